/*
 * Lays out six stored pictures in two rows on a fixed-size form. Each control gets its size at
 * once but its pixels later, through a filler, so building the form does not decode the pictures.
 */
#include "screens/images_form.h"

#include <QImageReader>

#include "controls/form_style.h"
#include "controls/image_control.h"

namespace {
// Sized from the picture's header; the picture itself is decoded when the
// slideshow first draws it.
ImageControl* StoredPicture(QWidget* form, const char* name, const char* resource, QPoint at) {
  const QString path = QString::fromLatin1(resource);
  // QImageReader gives an invalid size if the picture cannot be read, so the resource path must
  // match exactly.
  auto* control = new ImageControl(form, QString::fromLatin1(name), QRect(at, QImageReader(path).size()));
  control->SetFiller(ImageControl::StoredPicture(path));
  return control;
}
}  // namespace

TgbImagesForm::TgbImagesForm(QWidget* parent) : QDialog(parent) {
  form_style::SetUpFixedForm(*this, QStringLiteral("TgbImagesForm"), QStringLiteral("gbImagesForm"),
                             QSize(800, 560), named_colour::Silver, 16);
  // Positions are fixed while sizes come from the pictures: this one can be at most 184 pixels
  // wide before it reaches its neighbour at 192.
  SingleStageImage = StoredPicture(this, "SingleStageImage", ":/screens/single_stage.png", {8, 8});
  DoubleActingImage = StoredPicture(this, "DoubleActingImage", ":/screens/double_acting.png", {192, 8});
  HighPressurevalvesImage =
      StoredPicture(this, "HighPressurevalvesImage", ":/screens/high_pressure_valves.png", {412, 8});
  highPressureGaugesImage =
      StoredPicture(this, "highPressureGaugesImage", ":/screens/high_pressure_gauges.png", {8, 240});
  TwoStageImage = StoredPicture(this, "TwoStageImage", ":/screens/two_stage.png", {300, 240});
  SpecAssyImage = StoredPicture(this, "SpecAssyImage", ":/screens/built_systems.png", {516, 240});
}
