// A bounded monkey test of the whole program: seeded random clicks, keys and typed
// texts on whichever window is in front, from the main menu through every screen
// and the dialogs they open, with no crash, no hang and no sanitizer report.
//   QUORIN_MONKEY_SEED=n    another run; a failed run prints its seed
//   QUORIN_MONKEY_STEPS=n   more actions (default 3000)
//   QUORIN_MONKEY_TRACE=1   every action on stderr, to find the one that crashed
//   QUORIN_MONKEY_STALL_SECONDS=n   how long without an action is a hang (default 60)
// e.g. QUORIN_MONKEY_STEPS=20000 QUORIN_MONKEY_SEED=7 build/tests/monkey/monkey_tests
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <utility>

#include "app/form_set.h"
#include "app/main_form.h"
#include "catalogue/shared_state.h"
#include "controls/tab_list_box.h"
#include "selection/selection_form.h"
#include "tests/app/app_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

unsigned long EnvNumber(const char* name, unsigned long otherwise) {
  const char* text = std::getenv(name);
  if (!text || !*text) return otherwise;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 10);
  return end && *end == '\0' ? value : otherwise;
}

// Answers every question, the print dialog and the file dialogs at random, from a
// generator of its own so that the actions do not depend on how many questions came
// up; accepted printouts go to a PDF file in the test's folder, saved and opened
// duties to a duty file there.
class MonkeyDialogs : public RecordingDialogs {
 public:
  MonkeyDialogs(unsigned seed, const QString& pdfPath, const QString& dutyPath) : random_(seed), dutyPath_(dutyPath) {
    PdfPath = pdfPath;
  }

  platform::Answer Message(platform::MessageKind kind, const QString& text, platform::MessageButtons buttons) override {
    using platform::Answer;
    Answers.clear();
    if (buttons == platform::MessageButtons::OkCancel) Answers.push_back(Coin() ? Answer::Ok : Answer::Cancel);
    if (buttons == platform::MessageButtons::YesNo) Answers.push_back(Coin() ? Answer::Yes : Answer::No);
    if (Messages.size() > 1000) Messages.clear();  // nothing reads them here; kept short
    return RecordingDialogs::Message(kind, text, buttons);
  }
  bool ChoosePrinter(platform::Printer& printer) override {
    PrinterChoices = {Coin()};
    return RecordingDialogs::ChoosePrinter(printer);
  }
  QString AskFileName(platform::FileQuestion question, const QString& title, const QString& filter,
                      const QString& suffix, const QString& suggested) override {
    FileNames = {Coin() ? dutyPath_ : QString()};
    if (FileQuestions.size() > 1000) FileQuestions.clear();
    return RecordingDialogs::AskFileName(question, title, filter, suffix, suggested);
  }

 private:
  bool Coin() { return random_() % 2 == 0; }
  std::mt19937 random_;
  QString dutyPath_;
};

// Ends the program when no action has started for `limit`: a hang that no event
// of the program ends, where a failed expectation would never be reported. What
// the monkey was doing goes to stderr first.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void Beat(std::string status) {
    std::lock_guard lock(mutex_);
    last_ = Clock::now();
    status_ = std::move(status);
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return stop_; })) {
      if (Clock::now() - last_ > limit_) {
        std::fprintf(stderr, "monkey: no action for %lld s, the program hangs; %s\n",
                     static_cast<long long>(limit_.count()), status_.c_str());
        std::fflush(stderr);
        std::abort();
      }
    }
  }

  std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  Clock::time_point last_ = Clock::now();
  std::string status_ = "before the first action";
  std::thread thread_;  // last: starts once the rest is set
};

const char* const kTexts[] = {
    "12",         "90", "0",  "0.5", "6.2", "100.",        ".5",  "7079.2", "1e400", "1e308",  "1e-400",
    "-5",         "",   "  ", "abc", "12a", "99999999999", "1,5", "3,000",  "+3",    "  42  ", "1.7976931348623157e308",
    "0.000000001"};

// A duty of each application type, in imperial units, for which models are listed.
struct DutyEntry {
  SelectionEntry Entry;
  const char* Text;
};
const std::vector<DutyEntry> kListedDuties[] = {
    {{SelectionEntry::AirDrive, "90"}, {SelectionEntry::AirAvailable, "250"}, {SelectionEntry::Inlet, "100"},
     {SelectionEntry::Outlet, "200"}, {SelectionEntry::FlowRequired, "10"}},
    {{SelectionEntry::AirDrive, "90"}, {SelectionEntry::AirAvailable, "250"}, {SelectionEntry::Inlet, "1000"},
     {SelectionEntry::ReceiverStart, "1000"}, {SelectionEntry::ReceiverFinal, "3000"},
     {SelectionEntry::ReceiverCapacity, "14.5"}},
    {{SelectionEntry::AirDrive, "90"}, {SelectionEntry::AirAvailable, "250"}, {SelectionEntry::SupplyStart, "2000"},
     {SelectionEntry::SupplyMin, "500"}, {SelectionEntry::SupplyCapacity, "14.5"},
     {SelectionEntry::ReceiverStart, "0"}, {SelectionEntry::ReceiverFinal, "1500"},
     {SelectionEntry::ReceiverCapacity, "14.5"}},
    {{SelectionEntry::AirDrive, "90"}, {SelectionEntry::AirAvailable, "250"}, {SelectionEntry::SupplyStart, "200"},
     {SelectionEntry::SupplyMin, "100"}, {SelectionEntry::SupplyCapacity, "14.5"}, {SelectionEntry::Outlet, "300"}},
};

const Qt::Key kKeys[] = {Qt::Key_0,      Qt::Key_1,        Qt::Key_2,         Qt::Key_5,       Qt::Key_9,
                         Qt::Key_A,      Qt::Key_E,        Qt::Key_M,         Qt::Key_X,       Qt::Key_Period,
                         Qt::Key_Comma,  Qt::Key_Minus,    Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Return,
                         Qt::Key_Enter,  Qt::Key_Space,    Qt::Key_Backspace, Qt::Key_Delete,  Qt::Key_Left,
                         Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down,      Qt::Key_Home,    Qt::Key_End,
                         Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Escape,    Qt::Key_F1,      Qt::Key_Insert};

// Qt's warnings during the run, but for the offscreen platform's notes about what it
// cannot do.
QStringList& QtWarnings() {
  static QStringList warnings;
  return warnings;
}
void RecordQtWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith(QLatin1String("This plugin does not support")))
    return;
  std::fprintf(stderr, "%s\n", qPrintable(message));
  if (!QtWarnings().contains(message)) QtWarnings() << message;
}

class Monkey {
 public:
  Monkey(TGasBoostMainForm& main, std::vector<QPushButton*> menu, unsigned seed, unsigned long steps)
      : main_(main),
        menu_(std::move(menu)),
        seed_(seed),
        steps_(steps),
        trace_(EnvNumber("QUORIN_MONKEY_TRACE", 0) != 0),
        watchdog_(std::chrono::seconds(EnvNumber("QUORIN_MONKEY_STALL_SECONDS", 60))) {}

  // Runs the actions, then closes every window in front of the main one.
  void Run() {
    if (trace_) qApp->installEventFilter(&showTracer_);
    QTimer::singleShot(0, &context_, [this] { Step(); });
    loop_.exec();
  }
  // The windows that were in front when the monkey acted.
  const std::map<QWidget*, int>& Visits() const { return visits_; }
  std::string Status() const {
    return "seed " + std::to_string(seed_) + ", step " + std::to_string(step_) + " of " + std::to_string(steps_) +
           ", last action: " + lastAction_;
  }

 private:
  // One action. The next step is queued first: an action that opens a modal
  // screen returns only when the screen closes, and the steps go on inside it.
  // Each step draws from a generator of its own, seeded by the seed and the step's
  // number, so that the steps inside a modal screen leave the outer one's draws alone.
  void Step() {
    if (done_) return;
    QTimer::singleShot(0, &context_, [this] { Step(); });
    // A button clicked through its accelerator shows itself pressed and clicks a
    // moment later; the next action waits for that click, as a user would, so
    // that the run does not depend on the machine's speed.
    if (AnyButtonDown()) {
      if (!buttonDownSince_.isValid()) buttonDownSince_.start();
      if (!buttonDownSince_.hasExpired(2000)) return;  // not for a button stuck down
    }
    buttonDownSince_.invalidate();
    // A step that starts while another is still acting runs in a loop of that
    // other's: a modal screen or a popup its action opened, where it acts; or the
    // other's own processing of pending events, where it waits. Once the window of
    // the loop has closed, the loop is about to end, and the step waits too, since
    // no user could act in between.
    if (!frames_.empty()) {
      Frame& frame = frames_.back();
      if (!frame.Loop && FrontOfLoops() != frame.Front) frame.Loop = FrontOfLoops();
      if (!frame.Loop || !frame.Loop->isVisible()) return;
    }
    ++step_;
    std::seed_seq stepSeed{seed_, static_cast<unsigned>(step_)};
    std::mt19937 random(stepSeed);
    std::mt19937* const outer = std::exchange(random_, &random);
    frames_.push_back({FrontOfLoops(), nullptr});
    // Whatever is pending goes first (the window system's activations, the program's
    // timers that are due), so that each action meets a settled program.
    QCoreApplication::processEvents();
    StepWith();
    frames_.pop_back();
    random_ = outer;
  }

  static QWidget* FrontOfLoops() {
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup : QApplication::activeModalWidget();
  }

  void StepWith() {
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* window = FrontWindow();
    if (step_ > steps_) {
      WindDown(popup, window);
      return;
    }
    if (popup) {
      ActOnPopup(popup);
      return;
    }
    if (!window) {  // the main window's Close button hid it
      Note("show the main window again");
      main_.show();
      QCoreApplication::processEvents();  // the window system's part of showing, before the next action
      QApplication::setActiveWindow(&main_);
      return;
    }
    if (!budget_.count(window)) {  // a new visit
      ++visits_[window];
      budget_[window] = 5 + Pick(60);
      // A dialog made for one opening (the duty report's) is gone once it closes.
      QObject::connect(window, &QObject::destroyed, &context_, [this, window] { budget_.erase(window); });
    }
    if (window != &main_ && --budget_[window] < 0) {
      Close(window);
      return;
    }
    // A window system gives the keyboard to the window in front; the offscreen one
    // leaves it where it was, and the main menu's accelerators would open screens
    // behind a modal one.
    if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
    Act(window);
  }

  static bool AnyButtonDown() {
    for (QWidget* window : QApplication::topLevelWidgets())
      for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isDown()) return true;
    return false;
  }

  // The modal window in front, else any other window shown, else the main window.
  QWidget* FrontWindow() {
    for (auto it = budget_.begin(); it != budget_.end();)  // closed windows start afresh
      it = it->first->isVisible() ? std::next(it) : budget_.erase(it);
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const Qt::WindowType type = w->windowType();
      if (w != &main_ && w->isVisible() && (type == Qt::Window || type == Qt::Dialog)) return w;
    }
    return main_.isVisible() ? &main_ : nullptr;
  }

  void Act(QWidget* window) {
    auto* selection = qobject_cast<TgasBoostSelectionForm*>(window);
    if (selection && Pick(10) == 0) {
      ListDuty(selection);
      return;
    }
    const int dice = Pick(100);
    if (window == &main_ && dice < 30) {
      MenuClick();
    } else if (dice < 38) {
      Click(window, RandomPoint<QWidget>(window), Qt::LeftButton, false);
    } else if (dice < 46) {
      Click(window, QPoint(Pick(window->width()), Pick(window->height())), Qt::LeftButton, false);
    } else if (dice < 56) {
      Click(window, RandomPoint<QAbstractButton>(window), Qt::LeftButton, false);
    } else if (dice < 59) {
      Click(window, RandomPoint<QWidget>(window), Qt::LeftButton, true);
    } else if (dice < 61) {
      Click(window, RandomPoint<QWidget>(window), Qt::RightButton, false);
    } else if (dice < 63) {
      const QPoint at(Pick(window->width()), Pick(window->height()));
      Note(Describe(window) + " move to " + Point(at));
      qt_handleMouseEvent(window->windowHandle(), at, window->mapToGlobal(QPointF(at)), {}, Qt::NoButton,
                          QEvent::MouseMove, {}, ++timestamp_);
    } else if (dice < 80) {
      RandomKey(window);
    } else if (dice < 95) {
      TypeText(window);
    } else {
      FillIn(window);
    }
  }

  // The main menu's buttons, the least opened first, so that every screen comes up.
  void MenuClick() {
    QPushButton* least = nullptr;
    int leastCount = 0;
    for (QPushButton* button : menu_) {
      const int count = menuClicks_[button] * 8 + Pick(8);
      if (!least || count < leastCount) {
        least = button;
        leastCount = count;
      }
    }
    ++menuClicks_[least];
    Click(&main_, least->mapTo(&main_, least->rect().center()), Qt::LeftButton, false);
  }

  void ActOnPopup(QWidget* popup) {
    if (popup != lastPopup_) popupSteps_ = 0;
    lastPopup_ = popup;
    if (++popupSteps_ > 12) {  // a popup left open too long
      Key(popup, Qt::Key_Escape, Qt::NoModifier);
      if (popup->isVisible()) popup->hide();
      popupSteps_ = 0;
      return;
    }
    const int dice = Pick(10);
    if (dice < 4) {
      Click(popup, QPoint(Pick(popup->width()), Pick(popup->height())), Qt::LeftButton, false);
    } else if (dice < 9) {
      const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_Escape, Qt::Key_A, Qt::Key_End};
      Key(popup, keys[Pick(std::size(keys))], Qt::NoModifier);
    } else {
      Key(popup, Qt::Key_Escape, Qt::NoModifier);
    }
  }

  void RandomKey(QWidget* window) {
    const int dice = Pick(100);
    if (dice < 15) {  // an accelerator, as the captions' & letters give them
      Key(window, static_cast<Qt::Key>(Qt::Key_A + Pick(26)), Qt::AltModifier);
    } else if (dice < 20) {
      const Qt::Key keys[] = {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_P, Qt::Key_S, Qt::Key_O};
      Key(window, keys[Pick(std::size(keys))], Qt::ControlModifier);
    } else {
      Key(window, kKeys[Pick(std::size(kKeys))], dice < 25 ? Qt::ShiftModifier : Qt::NoModifier);
    }
  }

  // Into an edit of the window: focus it with a click, keep or replace what it
  // holds, type, and sometimes leave it with Tab or Return.
  void TypeText(QWidget* window) {
    std::vector<QWidget*> edits;
    for (QWidget* w : window->findChildren<QWidget*>())
      if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)) && Reachable(w, window))
        edits.push_back(w);
    if (edits.empty()) {
      RandomKey(window);
      return;
    }
    QWidget* edit = edits[static_cast<size_t>(Pick(edits.size()))];
    Click(window, edit->mapTo(window, QPoint(Pick(edit->width()), Pick(edit->height()))), Qt::LeftButton, false);
    if (!window->isVisible() || QApplication::activePopupWidget()) return;
    if (Pick(3) > 0) Key(window, Qt::Key_A, Qt::ControlModifier);
    const char* text = kTexts[Pick(std::size(kTexts))];
    Note(Describe(window) + " type \"" + text + "\"");
    for (const char* c = text; *c && window->isVisible(); ++c)
      Press(window, QChar::fromLatin1(*c).toUpper().unicode(), {}, QString(QChar::fromLatin1(*c)));
    if (!window->isVisible()) return;
    const int leave = Pick(4);
    if (leave == 0) Key(window, Qt::Key_Tab, Qt::NoModifier);
    if (leave == 1) Key(window, Qt::Key_Return, Qt::NoModifier);
  }

  // Every edit of the window with a plausible number, as a user fills in a duty.
  void FillIn(QWidget* window) {
    static const char* const kPlausible[] = {"10", "90", "100", "120", "250", "500"};
    Note(Describe(window) + " fill in");
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
      if (!window->isVisible() || QApplication::activePopupWidget()) return;
      if (Reachable(edit, window)) Replace(window, edit, kPlausible[Pick(std::size(kPlausible))]);
    }
  }

  // The text of an edit replaced by `text`, typed.
  void Replace(QWidget* window, QLineEdit* edit, const char* text) {
    Click(window, edit->mapTo(window, edit->rect().center()), Qt::LeftButton, false);
    Key(window, Qt::Key_A, Qt::ControlModifier);
    for (const char* c = text; *c; ++c) Press(window, *c, {}, QString(QChar::fromLatin1(*c)));
  }

  // A duty that lists models, entered and listed as a user would, and often the
  // graph or drawing of a listed model straight after: random entries seldom
  // list anything, and nothing leads on from an empty list.
  void ListDuty(TgasBoostSelectionForm* form) {
    Note(Describe(form) + " list a duty");
    if (Shared.MetricUnits) Click(form, form->metricImperialUnitsBitBtn->geometry().center(), Qt::LeftButton, false);
    const std::uint8_t type = Shared.ApplicationType <= kAppEmptyCyl ? Shared.ApplicationType : std::uint8_t{kAppFlow};
    for (const DutyEntry& entry : kListedDuties[type]) {
      if (!form->isVisible() || QApplication::activePopupWidget() || Shared.MetricUnits) return;
      QLineEdit* edit = form->EntryEdit(entry.Entry);
      if (Reachable(edit, form)) Replace(form, edit, entry.Text);
    }
    if (!form->isVisible() || QApplication::activePopupWidget()) return;
    Click(form, form->ListSelectionsBitBtn->geometry().center(), Qt::LeftButton, false);
    if (!form->isVisible() || form->SelectionTabListBox->ItemIndex() < 0 || Pick(3) == 0) return;
    QPushButton* show = Pick(2) == 0 ? form->DrawGraphBitBtn : form->ShowDrawingBitBtn;
    Click(form, show->geometry().center(), Qt::LeftButton, false);
  }

  void WindDown(QWidget* popup, QWidget* window) {
    if (step_ > steps_ + 200) {
      ADD_FAILURE() << "the windows in front of the main window do not close; " << Status();
      done_ = true;
      loop_.quit();
      return;
    }
    if (popup) {
      Key(popup, Qt::Key_Escape, Qt::NoModifier);
      if (popup->isVisible()) popup->hide();
    } else if (window && window != &main_) {
      Close(window);
    } else {
      done_ = true;
      loop_.quit();
    }
  }

  // Closes a screen as Escape or its close box would.
  void Close(QWidget* window) {
    Note(Describe(window) + " close");
    if (auto* dialog = qobject_cast<QDialog*>(window))
      dialog->reject();
    else
      window->close();
    if (window->isVisible()) window->hide();
  }

  // A point of a widget of the window, of the given kind when it has one.
  template <class Kind>
  QPoint RandomPoint(QWidget* window) {
    std::vector<QWidget*> targets;
    for (QWidget* w : window->findChildren<QWidget*>())
      if (qobject_cast<Kind*>(w) && Reachable(w, window)) targets.push_back(w);
    if (targets.empty()) targets.push_back(window);
    QWidget* target = targets[static_cast<size_t>(Pick(targets.size()))];
    return target->mapTo(window, QPoint(Pick(target->width()), Pick(target->height())));
  }

  static bool Reachable(QWidget* w, QWidget* window) {
    return w->window() == window && w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0;
  }

  // Input goes in as the window system delivers it, to the window, through its
  // popups, modality and shortcuts; unlike QTest's functions, without processing
  // further events, which would run the next steps inside this one.
  void Click(QWidget* window, QPoint at, Qt::MouseButton button, bool twice) {
    Note(Describe(window) +
         (twice                       ? " double-click "
          : button == Qt::RightButton ? " right-click "
                                      : " click ") +
         Point(at) + " on " + Describe(window->childAt(at)));
    const QPointer<QWindow> target = window->windowHandle();
    const QPointF global = window->mapToGlobal(QPointF(at));
    timestamp_ += 1000;  // no double click with the click before
    // Nothing reaches a window that the first click closed.
    for (int i = 0; i < (twice ? 2 : 1) && target && target->isVisible(); ++i) {
      qt_handleMouseEvent(target, at, global, button, button, QEvent::MouseButtonPress, {}, ++timestamp_);
      if (target && target->isVisible())
        qt_handleMouseEvent(target, at, global, {}, button, QEvent::MouseButtonRelease, {}, ++timestamp_);
    }
  }

  void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    Note(Describe(window) + " key " + QKeySequence(key | modifiers).toString().toStdString() + " to " +
         Describe(QApplication::focusWidget()));
    Press(window, key, modifiers, KeyText(key, modifiers));
  }

  void Press(QWidget* window, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const QPointer<QWindow> target = window->windowHandle();
    if (!target || !target->isVisible()) return;
    qt_handleKeyEvent(target, QEvent::KeyPress, key, modifiers, text);
    if (target && target->isVisible()) qt_handleKeyEvent(target, QEvent::KeyRelease, key, modifiers, text);
  }

  // The text a key types, as a keyboard gives it.
  static QString KeyText(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::AltModifier) return QString();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
      if (modifiers & Qt::ControlModifier) return QChar(key - Qt::Key_A + 1);
      return modifiers & Qt::ShiftModifier ? QChar(key) : QChar(key).toLower();
    }
    if (modifiers & Qt::ControlModifier) return QString();
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return QChar(key);
    switch (key) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return QStringLiteral("\r");
      case Qt::Key_Tab:
        return QStringLiteral("\t");
      case Qt::Key_Backspace:
        return QStringLiteral("\b");
      case Qt::Key_Escape:
        return QStringLiteral("\x1b");
      default:
        return QString();
    }
  }

  void Note(std::string action) {
    lastAction_ = std::move(action);
    if (trace_)
      std::fprintf(stderr, "monkey %lu: %s [depth %zu active %s]\n", step_, lastAction_.c_str(), frames_.size(),
                   Describe(QApplication::activeWindow()).c_str());
    watchdog_.Beat(Status());
  }

  static std::string Describe(const QWidget* w) {
    if (!w) return "nothing";
    const QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return name.toStdString();
  }
  // Formatted by Qt: GCC 12's -Wrestrict misreads "(" + std::to_string(...) at -O3.
  static std::string Point(QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()).toStdString(); }
  int Pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(*random_); }
  int Pick(size_t n) { return Pick(static_cast<int>(n)); }

  struct ShowTracer : QObject {
    bool eventFilter(QObject* o, QEvent* e) override {
      auto* w = qobject_cast<QWidget*>(o);
      if (w && w->isWindow() && (e->type() == QEvent::Show || e->type() == QEvent::Hide))
        std::fprintf(stderr, "   %s %s\n", e->type() == QEvent::Show ? "show" : "hide", Describe(w).c_str());
      return false;
    }
  } showTracer_;
  TGasBoostMainForm& main_;
  std::vector<QPushButton*> menu_;
  unsigned seed_;
  unsigned long steps_;
  std::mt19937* random_ = nullptr;  // the running step's
  bool trace_;
  Watchdog watchdog_;
  QObject context_;
  QEventLoop loop_;
  unsigned long step_ = 0;
  bool done_ = false;
  QPointer<QWidget> lastPopup_;
  int popupSteps_ = 0;
  int timestamp_ = 0;
  struct Frame {
    QPointer<QWidget> Front;  // the popup or modal window in front as the step began
    QPointer<QWidget> Loop;   // the window whose loop the step's action opened
  };
  std::vector<Frame> frames_;      // the steps acting, one inside the other
  QElapsedTimer buttonDownSince_;  // invalid while no button is down
  std::string lastAction_ = "none";
  std::map<QWidget*, int> budget_;  // actions left on each window shown
  std::map<QWidget*, int> visits_;
  std::map<QPushButton*, int> menuClicks_;
};

// Puts the monkey's dialogs in place of the fixture's recorder for one test.
class ScopedMonkeyDialogs {
 public:
  ScopedMonkeyDialogs(unsigned seed, const QString& pdfPath, const QString& dutyPath)
      : previous_(platform::SetAppDialogs(std::make_unique<MonkeyDialogs>(seed, pdfPath, dutyPath))) {}
  ~ScopedMonkeyDialogs() { platform::SetAppDialogs(std::move(previous_)); }

 private:
  std::unique_ptr<platform::Dialogs> previous_;
};

class MonkeyTest : public AppFixture {
 protected:
  void TearDown() override {
    QApplication::setQuitOnLastWindowClosed(true);
    AppFixture::TearDown();
  }
};

TEST_F(MonkeyTest, RandomInputOnEveryScreenNeitherCrashesNorHangs) {
  const auto seed = static_cast<unsigned>(EnvNumber("QUORIN_MONKEY_SEED", 20261215));
  const unsigned long steps = EnvNumber("QUORIN_MONKEY_STEPS", 3000);
  std::fprintf(stderr, "monkey: seed %u, %lu actions\n", seed, steps);
  const ScopedMonkeyDialogs dialogs(seed, Dir() + QStringLiteral("/printout.pdf"),
                                    Dir() + QStringLiteral("/duty.qduty"));
  QApplication::setQuitOnLastWindowClosed(false);  // the main menu's Close button ends no test

  const std::unique_ptr<FormSet> forms = StartUp(Options());
  TGasBoostMainForm& main = forms->MainForm();
  const std::vector<QPushButton*> menu = {
      main.QuorinIntroBitBtn, main.ApplicationsBitBtn, main.GeneralDescriptionBitBtn, main.ModelSelectionChartBitBtn,
      main.SelectionBitBtn,   main.DimensionsBitBtn,   main.GasCompressibilityBitBtn};
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  QtWarnings().clear();
  const QtMessageHandler previousHandler = qInstallMessageHandler(RecordQtWarning);
  {
    Monkey monkey(main, menu, seed, steps);
    monkey.Run();
    SCOPED_TRACE(monkey.Status());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "back at the main menu";
    // Seven screens are reached after seven menu clicks at most; any run but a very
    // short one has made them.
    if (steps >= 500) {
      for (const QString& name : TGasBoostMainForm::MenuScreens())
        EXPECT_TRUE(monkey.Visits().count(forms->Screen(name))) << name.toStdString() << " never came up";
      // The Selected Model display, reached from a listed duty.
      EXPECT_TRUE(monkey.Visits().count(forms->Screen(QStringLiteral("TimageDisplayForm"))))
          << "the Selected Model display never came up";
    }
  }
  qInstallMessageHandler(previousHandler);
  EXPECT_EQ(QtWarnings(), QStringList());
  if (HasFailure())
    std::fprintf(stderr, "monkey: rerun with QUORIN_MONKEY_SEED=%u QUORIN_MONKEY_STEPS=%lu\n", seed, steps);
}

}  // namespace
