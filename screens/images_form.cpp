#include "screens/images_form.h"

#include "controls/form_style.h"
#include "screens/image_control.h"

namespace {
ImageControl* StoredPicture(QWidget* form, const char* name, const char* resource, QPoint at) {
  const QImage image(QString::fromLatin1(resource));
  auto* control = new ImageControl(form, QString::fromLatin1(name), QRect(at, image.size()));
  control->SetBitmap(image.convertToFormat(QImage::Format_RGB32));
  return control;
}
}  // namespace

TgbImagesForm::TgbImagesForm(QWidget* parent) : QDialog(parent) {
  form_style::SetUpFixedForm(*this, QStringLiteral("TgbImagesForm"), QStringLiteral("gbImagesForm"),
                             QSize(800, 560), named_colour::Silver, 16);
  SingleStageImage = StoredPicture(this, "SingleStageImage", ":/screens/single_stage.png", {8, 8});
  DoubleActingImage = StoredPicture(this, "DoubleActingImage", ":/screens/double_acting.png", {192, 8});
  HighPressurevalvesImage =
      StoredPicture(this, "HighPressurevalvesImage", ":/screens/high_pressure_valves.png", {412, 8});
  highPressureGaugesImage =
      StoredPicture(this, "highPressureGaugesImage", ":/screens/high_pressure_gauges.png", {8, 240});
  TwoStageImage = StoredPicture(this, "TwoStageImage", ":/screens/two_stage.png", {300, 240});
  SpecAssyImage = StoredPicture(this, "SpecAssyImage", ":/screens/built_systems.png", {516, 240});
}
