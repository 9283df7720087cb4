#include "app/form_set.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include "app/main_form.h"
#include "controls/hidden_button_guard.h"
#include "catalogue/shared_state.h"
#include "offices/offices.h"
#include "report/duty_report_form.h"
#include "screens/images_form.h"
#include "selection/selection_form.h"

namespace {

// Every screen lives for the whole run, but a closed one need not keep its
// window-system window and the backing store behind it (1.8 MB for a full
// screen); showing it again makes new ones. Without this the program's memory
// grows with each screen visited until it holds all of them at once.
class ClosedScreenReleaser : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* screen = qobject_cast<QWidget*>(watched);
    if (screen && event->type() == QEvent::Hide && screen->isWindow()) {
      // Once the hiding is over; a screen shown again or only minimised meanwhile keeps its
      // window. Qt may have let the window go already and kept the backing store.
      QTimer::singleShot(0, this, [screen = QPointer<QWidget>(screen)] {
        if (screen && screen->isHidden()) Release(*screen);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // QWidget::destroy() is protected: named through a class derived from QWidget.
  struct Window : QWidget {
    static void Release(QWidget& widget) { (widget.*&Window::destroy)(true, true); }
  };
  static void Release(QWidget& widget) { Window::Release(widget); }
};

}  // namespace

FormSet::FormSet(const StartUpOptions& options) {
  for (const FormSlot& slot : FormTable()) forms_.push_back({slot.ClassName, slot.Create(options)});
  mainForm_ = Find<TGasBoostMainForm>();
  Q_ASSERT(mainForm_);
  auto* releaser = new ClosedScreenReleaser(mainForm_);
  for (const Entry& e : forms_)
    if (auto* screen = qobject_cast<QDialog*>(e.Form.Widget)) screen->installEventFilter(releaser);
  qApp->installEventFilter(new HiddenButtonGuard(mainForm_));
  mainForm_->SetScreens([this](const QString& className) { return Screen(className); });
  mainForm_->SetPictureStore(Find<TgbImagesForm>());
  if (auto* selection = Find<TgasBoostSelectionForm>())
    selection->SetReportAction([selection](const SearchOutcome& outcome,
                                           const std::array<QString, kSelectionEntryCount>& entryTexts,
                                           int model) { OpenDutyReport(outcome, entryTexts, model, selection); });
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
