#include "app/form_set.h"

#include "app/main_form.h"
#include "catalogue/shared_state.h"
#include "offices/offices.h"
#include "screens/images_form.h"

FormSet::FormSet(const StartUpOptions& options) {
  for (const FormSlot& slot : FormTable()) forms_.push_back({slot.ClassName, slot.Create(options)});
  mainForm_ = Find<TGasBoostMainForm>();
  Q_ASSERT(mainForm_);
  mainForm_->SetScreens([this](const QString& className) { return Screen(className); });
  mainForm_->SetPictureStore(Find<TgbImagesForm>());
}

// Forms go in the reverse order of their creation, the main window last.
FormSet::~FormSet() {
  while (!forms_.empty()) forms_.pop_back();
}

QWidget* FormSet::Form(const QString& className) const {
  for (const Entry& e : forms_)
    if (e.ClassName == className) return e.Form.Widget;
  return nullptr;
}

const void* FormSet::Object(const QString& className) const {
  for (const Entry& e : forms_)
    if (e.ClassName == className) return e.Form.Owner.get();
  return nullptr;
}

QDialog* FormSet::Screen(const QString& className) const { return qobject_cast<QDialog*>(Form(className)); }

QStringList FormSet::ClassNames() const {
  QStringList names;
  for (const Entry& e : forms_) names << e.ClassName;
  return names;
}

std::unique_ptr<FormSet> StartUp(const StartUpOptions& options) {
  InitialiseSharedState();
  FillBuiltInOffices();
  return std::make_unique<FormSet>(options);
}
