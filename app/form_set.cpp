#include "app/form_set.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <utility>

#include "app/main_form.h"
#include "catalogue/shared_state.h"
#include "controls/hidden_button_guard.h"
#include "graphs/adjust_air_drive_form.h"
#include "graphs/gb_graph1_form.h"
#include "graphs/image_display_form.h"
#include "graphs/model_data_form.h"
#include "offices/offices.h"
#include "report/duty_report_form.h"
#include "screens/images_form.h"
#include "screens/model_letter_code_form.h"
#include "screens/model_selection_chart_form.h"
#include "screens/multi_pump_form.h"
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

FormSet::FormSet(const StartUpOptions& options) : options_(options) {
  for (const FormSlot& slot : FormTable()) forms_.push_back({slot.ClassName, slot.Create, {}, false, {}});
  mainForm_ = qobject_cast<TGasBoostMainForm*>(EntryOf(forms_.front().ClassName, true)->Form.Widget);
  Q_ASSERT(mainForm_);
  closedScreenReleaser_ = new ClosedScreenReleaser(mainForm_);
  qApp->installEventFilter(new HiddenButtonGuard(mainForm_));
  mainForm_->SetScreens([this](const QString& className) { return Screen(className); });
  // The slideshow draws from the picture store as the main window first shows.
  mainForm_->SetPictureStore(Find<TgbImagesForm>());
  // Each screen gets the forms it opens from this set, made when first asked for.
  WhenMade<TgbGraph1Form>([this](TgbGraph1Form& graphs) {
    graphs.SetDialogSources([this] { return Find<TGBAdjustAirDriveForm>(); },
                            [this] { return Find<TGbModelDataForm>(); });
  });
  WhenMade<TimageDisplayForm>(
      [this](TimageDisplayForm& display) { display.SetGraphFormSource([this] { return Find<TgbGraph1Form>(); }); });
  WhenMade<TgasBoostSelectionForm>([this](TgasBoostSelectionForm& selection) {
    selection.SetImageDisplaySource([this] { return Find<TimageDisplayForm>(); });
  });
  WhenMade<TgbModelSelectionChartForm>([this](TgbModelSelectionChartForm& chart) {
    chart.SetDialogSources([this] { return Find<TmodelLetterCodeForm>(); }, [this] { return Find<TMultiPumpForm>(); });
  });
  // The report sits above the selection screen, which reaches it through this action.
  WhenMade<TgasBoostSelectionForm>([](TgasBoostSelectionForm& selection) {
    // The report dialog starts from the opened duty's offer.
    selection.SetReportAction(
        [form = &selection](const SearchOutcome& outcome, const std::array<QString, kSelectionEntryCount>& entryTexts,
                            int model) { OpenDutyReport(outcome, entryTexts, model, form, form->DutyOffer()); });
    selection.SetArrangementReportAction(
        [form = &selection](const SearchOutcome& outcome, const std::array<QString, kSelectionEntryCount>& entryTexts,
                            const Arrangement& arrangement, int /*number*/, QWidget* parent) {
          OpenArrangementReport(outcome, entryTexts, arrangement, parent, form->DutyOffer());
        });
  });
}

// Forms go in the reverse order of their making, the main window last; none is
// made while they go.
FormSet::~FormSet() {
  while (!creationOrder_.empty()) {
    creationOrder_.back()->Form = {};
    creationOrder_.pop_back();
  }
}

FormSet::Entry* FormSet::EntryOf(const QString& className, bool make) const {
  for (Entry& e : forms_) {
    if (e.ClassName != className) continue;
    if (!e.Made && make) {
      e.Made = true;  // a form that looks itself up while it is being made gets nothing
      e.Form = e.Create(options_);
      creationOrder_.push_back(&e);
      if (auto* screen = qobject_cast<QDialog*>(e.Form.Widget)) screen->installEventFilter(closedScreenReleaser_);
      if (e.Form.Widget)
        for (const auto& setUp : std::exchange(e.SetUps, {})) setUp(*e.Form.Widget);
    }
    return &e;
  }
  return nullptr;
}

QWidget* FormSet::Form(const QString& className) const {
  const Entry* e = EntryOf(className, true);
  return e ? e->Form.Widget : nullptr;
}

const void* FormSet::Object(const QString& className) const {
  const Entry* e = EntryOf(className, true);
  return e ? e->Form.Owner.get() : nullptr;
}

QDialog* FormSet::Screen(const QString& className) const { return qobject_cast<QDialog*>(Form(className)); }

QStringList FormSet::ClassNames() const {
  QStringList names;
  for (const Entry& e : forms_) names << e.ClassName;
  return names;
}

void FormSet::WhenMade(const QString& className, std::function<void(QWidget&)> setUp) {
  Entry* e = EntryOf(className, false);
  if (!e) return;
  if (e->Form.Widget)
    setUp(*e->Form.Widget);
  else if (!e->Form.Owner)  // not made yet, or being made
    e->SetUps.push_back(std::move(setUp));
}

bool FormSet::Made(const QString& className) const {
  const Entry* e = EntryOf(className, false);
  return e && e->Made;
}

std::unique_ptr<FormSet> StartUp(const StartUpOptions& options) {
  InitialiseSharedState();
  FillBuiltInOffices();
  return std::make_unique<FormSet>(options);
}

QStringList FirstWindowPictures() {
  return {QStringLiteral(":/app/front_cover.png"), QStringLiteral(":/app/cover_decoration.png"),
          QStringLiteral(":/app/red_ball.png"), QStringLiteral(":/screens/single_stage.png")};
}
