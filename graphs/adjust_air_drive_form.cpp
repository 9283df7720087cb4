/*
 * Lets the user pick new air drive and gas inlet pressures for the next graph. Two TPressureField
 * objects do the stepping, reading and limit checks, and write psig straight into the dialog's
 * DialogAirPressure and DialogInletPressure through references; bar exists only in the text. The
 * dialog's handlers pass arrow clicks, keystrokes and focus losses on to them. FormShow loads both
 * values from Shared when the dialog opens, and only the New Graph button writes a result back,
 * after checking whatever was typed last.
 */
#include "graphs/adjust_air_drive_form.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QShowEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include <utility>

#include "catalogue/numeric_entry.h"
#include "catalogue/shared_state.h"
#include "controls/form_style.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"

using form_style::MakeLabel;

namespace {

// The dialog's margin on an air-dependent inlet limit, below the graph's own 0.8: the dialog
// offers less inlet than the graph would draw. Its labels and its checks both use it.
constexpr double kDialogInletAirFactor = 0.75;

QString BarText(double psig) { return FormatFixed(psig / kPsiPerBar, 5, 1) + QStringLiteral(" barg"); }
QString PsigText(double psig) { return QStringLiteral("( ") + FormatFixed(psig, 5, 0) + QStringLiteral(" psig )"); }

// Called while a check runs, so a focus loss caused by the message starts no second check:
// checking_ is set then.
void Warn(const QString& text) {
  platform::AppDialogs().BeepAndMessage(platform::MessageKind::Warning, text, platform::MessageButtons::Ok);
}

}  // namespace

TSpinButton::TSpinButton(QWidget* parent) : QWidget(parent) {
  up_ = new QToolButton(this);
  down_ = new QToolButton(this);
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up_, down_}) {
    // A click on an arrow must not take the focus from the edit, or each step would first set off
    // the exit check on a half-typed entry.
    b->setFocusPolicy(Qt::NoFocus);
    // Holding an arrow down repeats clicked, and so repeats the step.
    b->setAutoRepeat(true);
    b->setAutoRaise(false);
  }
  connect(up_, &QToolButton::clicked, this, &TSpinButton::UpClick);
  connect(down_, &QToolButton::clicked, this, &TSpinButton::DownClick);
}

// The lower button takes what the halving leaves over, so an odd height has no gap: 25 pixels
// split into 12 and 13.
void TSpinButton::resizeEvent(QResizeEvent*) {
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

// The field keeps a reference to the value and a plain pointer to the edit, so both must outlive
// it. Reset has to run before the first check: until then the value restored after a bad entry is
// 0.
TPressureField::TPressureField(QLineEdit* edit, double& value, Limit lower, Limit upper, CrossedLimits crossed,
                               std::function<void()> valueChanged)
    : edit_(edit),
      value_(value),
      lower_(std::move(lower)),
      upper_(std::move(upper)),
      crossed_(crossed),
      valueChanged_(std::move(valueChanged)) {}

// Rounding makes the bar text lossy: 120 psig shows as 8.3, which read back would be about 120.4.
// That is why typed_ decides whether the text or the stored value counts.
QString TPressureField::Text(double psig, bool metric) {
  return metric ? FormatFixed(psig / kPsiPerBar, 6, 1) : FormatFixed(psig, 5, 0);
}

// Leaves the edit and typed_ alone; FormShow follows it with ShowPressure to bring both into line.
void TPressureField::Reset(double psig) {
  value_ = psig;
  lastGood_ = psig;
}

void TPressureField::Show(double psig) {
  // setText does not emit textEdited, so writing here does not come back through TextEdited and
  // mark the text as typed.
  edit_->setText(Text(psig, metric_));
  // The value behind the field's own text stays exact; only typing makes the text the value.
  typed_ = false;
}

// With a limit of 100, 80.6 becomes 81 and 100 stays 100. The step is one psig in bar mode too, so
// the text may not change on a click: 120 and 121 psig both read 8.3. The result also becomes the
// value restored after a bad entry.
void TPressureField::StepUp() {
  value_ = std::trunc(value_);
  if (value_ < upper_.At()) value_ += 1;
  lastGood_ = value_;
  Show(value_);
  if (valueChanged_) valueChanged_();
}

// Truncation comes first, so 80.6 goes to 79, not 80; with a lower limit of 40, 40.5 ends at 40.
void TPressureField::StepDown() {
  value_ = std::trunc(value_);
  if (value_ > lower_.At()) value_ -= 1;
  lastGood_ = value_;
  Show(value_);
  if (valueChanged_) valueChanged_();
}

// Applies no limits, because the "1" on the way to "120" would already be too low. lastGood_ stays
// as it was, so CheckEntry can still go back to the value before the typing.
void TPressureField::TextEdited() {
  typed_ = true;
  QString text = edit_->text();
  bool valid = false;
  double value = 0;
  ValidateNumber(text, valid, true, value);
  value_ = metric_ ? value * kPsiPerBar : value;
  if (valueChanged_) valueChanged_();
}

// Reads the text again instead of using value_, since TextEdited stores a number even for text
// that is none, and the check has to tell the two apart.
std::optional<double> TPressureField::ReadTyped() const {
  const QString text = edit_->text();
  const std::optional<double> value = platform::ParseDecimal(text.trimmed().toStdString());
  if (!value) {
    Warn(QStringLiteral("'") + text + QStringLiteral("' is not a valid floating point value"));
    return std::nullopt;
  }
  return metric_ ? *value * kPsiPerBar : *value;
}

// Changes only the value; CheckEntry rewrites the edit once, after the last correction.
void TPressureField::Correct(double limit, const QString& message) {
  Warn(message);
  value_ = limit;
}

bool TPressureField::CheckEntry() {
  bool ok = true;
  // A shown value is taken exactly; a typed one is read from the text.
  if (const std::optional<double> entry = typed_ ? ReadTyped() : value_) {
    value_ = *entry;
    // Both limits are read once, so all comparisons and corrections of one check use the same
    // figures.
    const double lower = lower_.At();
    const double upper = upper_.At();
    if (value_ < lower) {
      Correct(lower, lower_.Message);
      ok = false;
    } else if (value_ > upper) {
      Correct(upper, upper_.Message);
      ok = false;
      // Example with a minimum of 100 and an upper limit of 75: an entry of 120 is cut to 75, then
      // raised to 100, with two warnings. An entry of 90 is below the minimum, so it goes to 100
      // in the first branch with one warning.
      if (crossed_ == CrossedLimits::LowerWins && value_ < lower) Correct(lower, lower_.Message);
    }
  } else {
    // Not a number: the value before it stays.
    value_ = lastGood_;
    ok = false;
  }
  if (!ok) {
    Show(value_);
    if (valueChanged_) valueChanged_();
    edit_->setFocus();
  }
  // A corrected value counts as good from here on, so a later entry that is no number returns to
  // it.
  lastGood_ = value_;
  typed_ = false;
  return ok;
}

TGBAdjustAirDriveForm::~TGBAdjustAirDriveForm() = default;

// The child widgets belong to the dialog through their Qt parent. The two fields are created after
// the edits they point to and before the connections and event filter whose handlers use them.
TGBAdjustAirDriveForm::TGBAdjustAirDriveForm(QWidget* parent) : QDialog(parent) {
  form_style::SetUpForm(*this, QStringLiteral("Adjust operating conditions"), 388, 258);

  // Headings on the left, bar values right-aligned in the middle, psig values on the right.
  ModelNumberLabel = MakeLabel(this, {12, 8, 176, 20}, QStringLiteral("Model number"));
  pumpModelLabel = MakeLabel(this, {190, 8, 190, 20}, QString());
  maxAirHdLabel = MakeLabel(this, {12, 32, 176, 20}, QStringLiteral("Max air drive pressure"));
  maxAirBarLabel = MakeLabel(this, {190, 32, 80, 20}, QString(), Qt::black, Qt::AlignRight | Qt::AlignVCenter);
  maxAirPsiLabel = MakeLabel(this, {278, 32, 104, 20}, QString());
  minInletHdLabel = MakeLabel(this, {12, 54, 176, 20}, QStringLiteral("Min gas inlet pressure"));
  minInletBarLabel = MakeLabel(this, {190, 54, 80, 20}, QString(), Qt::black, Qt::AlignRight | Qt::AlignVCenter);
  minInletPsiLabel = MakeLabel(this, {278, 54, 104, 20}, QString());
  maxInletHdLabel = MakeLabel(this, {12, 76, 176, 20}, QStringLiteral("Max gas inlet pressure"));
  maxInletBarLabel = MakeLabel(this, {190, 76, 80, 20}, QString(), Qt::black, Qt::AlignRight | Qt::AlignVCenter);
  maxInletPsiLabel = MakeLabel(this, {278, 76, 104, 20}, QString());

  AirDrivePressureLabel = MakeLabel(this, {12, 106, 176, 20}, QStringLiteral("Air drive pressure"));
  AdjustAirDrivePsiEdit = new QLineEdit(this);
  AdjustAirDrivePsiEdit->setGeometry(190, 104, 62, 24);
  AdjustAirDrivePsiEdit->setMaxLength(4);
  airDrivePsiSpinButton = new TSpinButton(this);
  airDrivePsiSpinButton->setGeometry(253, 104, 18, 24);
  psiBarLabel1 = MakeLabel(this, {278, 106, 60, 20}, QStringLiteral("psig"));

  GasInletPressureLabel = MakeLabel(this, {12, 134, 176, 20}, QStringLiteral("Gas inlet pressure"));
  AdjustInletPsiEdit = new QLineEdit(this);
  AdjustInletPsiEdit->setGeometry(190, 132, 62, 24);
  AdjustInletPsiEdit->setMaxLength(5);
  inletPsiSpinButton = new TSpinButton(this);
  inletPsiSpinButton->setGeometry(253, 132, 18, 24);
  psiBarLabel2 = MakeLabel(this, {278, 134, 60, 20}, QStringLiteral("psig"));

  NotesLabel1 = MakeLabel(this, {12, 164, 180, 58},
                          QStringLiteral("New air drive pressure will be applied to all graphs displayed"),
                          named_colour::Navy, Qt::AlignLeft | Qt::AlignTop);
  NotesLabel1->setWordWrap(true);
  notesLabel2 = MakeLabel(this, {200, 164, 180, 58},
                          QStringLiteral("Gas inlet pressure will only apply to this model number."),
                          named_colour::Navy, Qt::AlignLeft | Qt::AlignTop);
  notesLabel2->setWordWrap(true);

  newGraphBitBtn = new QPushButton(QStringLiteral("&New Graph"), this);
  newGraphBitBtn->setGeometry(196, 224, 88, 29);
  cancelBitBtn = new QPushButton(QStringLiteral("&Cancel"), this);
  cancelBitBtn->setGeometry(292, 224, 88, 29);
  // Return in an edit presses nothing; Escape cancels.
  for (QPushButton* b : {newGraphBitBtn, cancelBitBtn}) {
    // Push buttons in a QDialog are auto-default unless told otherwise, so clearing the default
    // flag alone would not be enough.
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  // Clicking Cancel leaves the field without checking it: nothing typed is kept anyway.
  cancelBitBtn->setFocusPolicy(Qt::TabFocus);

  setTabOrder(AdjustAirDrivePsiEdit, AdjustInletPsiEdit);
  setTabOrder(AdjustInletPsiEdit, newGraphBitBtn);
  setTabOrder(newGraphBitBtn, cancelBitBtn);

  // A too-high air drive entry stops at the model's maximum, whatever the minimum. The inlet's upper
  // limit follows the graph's air drive and may fall below the model's minimum inlet: the minimum wins.
  air_ = std::make_unique<TPressureField>(
      AdjustAirDrivePsiEdit, DialogAirPressure,
      TPressureField::Limit{[] { return kMinimumAirPressure; }, QStringLiteral("Air drive pressure is too low!")},
      TPressureField::Limit{[] { return Shared.CurrentModel.MaxAirPressure; },
                            QStringLiteral("Air drive pressure is too high!")},
      TPressureField::CrossedLimits::UpperStands, [this] { ShowMaxInlet(); });
  // Needs no change callback: no label depends on the inlet pressure, while the air field has to
  // refresh the max inlet labels. The limits read Shared.CurrentModel at each check, so they
  // follow a change of model.
  inlet_ = std::make_unique<TPressureField>(
      AdjustInletPsiEdit, DialogInletPressure,
      TPressureField::Limit{[] { return Shared.CurrentModel.MinInlet; },
                            QStringLiteral("Gas inlet pressure is too low!")},
      TPressureField::Limit{&InletLimit, QStringLiteral("Gas inlet pressure is too high!")},
      TPressureField::CrossedLimits::LowerWins);

  connect(airDrivePsiSpinButton, &TSpinButton::UpClick, this, &TGBAdjustAirDriveForm::airDrivePsiSpinButtonUpClick);
  connect(airDrivePsiSpinButton, &TSpinButton::DownClick, this,
          &TGBAdjustAirDriveForm::airDrivePsiSpinButtonDownClick);
  connect(inletPsiSpinButton, &TSpinButton::UpClick, this, &TGBAdjustAirDriveForm::inletPsiSpinButtonUpClick);
  connect(inletPsiSpinButton, &TSpinButton::DownClick, this, &TGBAdjustAirDriveForm::inletPsiSpinButtonDownClick);
  // Only the user's typing is checked as it happens; values the dialog writes are not read back.
  connect(AdjustAirDrivePsiEdit, &QLineEdit::textEdited, this, &TGBAdjustAirDriveForm::AdjustAirDrivePsiEditChange);
  connect(AdjustInletPsiEdit, &QLineEdit::textEdited, this, &TGBAdjustAirDriveForm::AdjustInletPsiEditChange);
  connect(newGraphBitBtn, &QPushButton::clicked, this, &TGBAdjustAirDriveForm::newGraphBitBtnClick);
  connect(cancelBitBtn, &QPushButton::clicked, this, &TGBAdjustAirDriveForm::cancelBitBtnClick);
  // An event filter is used because the exit check needs the reason for the focus loss, which the
  // edit's signals do not carry.
  AdjustAirDrivePsiEdit->installEventFilter(this);
  AdjustInletPsiEdit->installEventFilter(this);
}

void TGBAdjustAirDriveForm::SetMetric(bool metric) {
  metric_ = metric;
  air_->SetMetric(metric);
  inlet_->SetMetric(metric);
}

void TGBAdjustAirDriveForm::showEvent(QShowEvent* event) {
  // A spontaneous show comes from the window system, such as restoring a minimised window;
  // reloading then would throw away what the user had entered.
  if (!event->spontaneous()) {
    form_style::CentreOnScreen(*this);
    FormShow();
  }
  QDialog::showEvent(event);
  AdjustAirDrivePsiEdit->setFocus();
}

bool TGBAdjustAirDriveForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && !checking_ && isVisible()) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Leaving the field inside the dialog, not a message box or menu taking the focus.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      if (watched == AdjustAirDrivePsiEdit) AdjustAirDrivePsiEditExit();
      if (watched == AdjustInletPsiEdit) AdjustInletPsiEditExit();
    }
  }
  // The event is passed on, so the edit still does its own focus handling.
  return QDialog::eventFilter(watched, event);
}

// The dialog's own edits go through their field, so that typed_ is cleared with the new text;
// another edit just gets the text.
void TGBAdjustAirDriveForm::ShowPressure(QLineEdit* edit, double value) {
  for (TPressureField* field : {air_.get(), inlet_.get()}) {
    if (field->Edit() == edit) {
      field->Show(value);
      return;
    }
  }
  edit->setText(TPressureField::Text(value, metric_));
}

// Follows the air entry as it is typed, whereas InletLimit uses the graph's air. With the graph at
// 100 psig and 60 entered here, the labels are for 60 but the inlet is checked for 100.
void TGBAdjustAirDriveForm::ShowMaxInlet() {
  const double limit = MaxInletAt(Shared.CurrentModel, DialogAirPressure, kDialogInletAirFactor);
  maxInletBarLabel->setText(BarText(limit));
  maxInletPsiLabel->setText(PsigText(limit));
}

double TGBAdjustAirDriveForm::InletLimit() {
  // The graph's air, not the dialog's: a new air drive pressure applies only from the next graph on.
  return MaxInletAt(Shared.CurrentModel, Shared.AirDrivePressure, kDialogInletAirFactor);
}

void TGBAdjustAirDriveForm::FormShow() {
  pumpModelLabel->setText(Shared.CurrentModel.Series + Shared.CurrentModel.Suffix);
  maxAirBarLabel->setText(BarText(Shared.CurrentModel.MaxAirPressure));
  maxAirPsiLabel->setText(PsigText(Shared.CurrentModel.MaxAirPressure));
  minInletBarLabel->setText(BarText(Shared.CurrentModel.MinInlet));
  minInletPsiLabel->setText(PsigText(Shared.CurrentModel.MinInlet));
  const QString unit = Shared.DisplayState == kDisplayGraphMetric ? QStringLiteral("barg") : QStringLiteral("psig");
  psiBarLabel1->setText(unit);
  psiBarLabel2->setText(unit);
  // Reset writes DialogAirPressure, which the two calls after it read, so it must come first.
  air_->Reset(Shared.AirDrivePressure);
  ShowMaxInlet();
  ShowPressure(AdjustAirDrivePsiEdit, DialogAirPressure);
  inlet_->Reset(Shared.InletPressure);
  ShowPressure(AdjustInletPsiEdit, DialogInletPressure);
}

void TGBAdjustAirDriveForm::airDrivePsiSpinButtonUpClick() { air_->StepUp(); }

void TGBAdjustAirDriveForm::airDrivePsiSpinButtonDownClick() { air_->StepDown(); }

void TGBAdjustAirDriveForm::AdjustAirDrivePsiEditChange() { air_->TextEdited(); }

bool TGBAdjustAirDriveForm::CheckAirEntry() {
  checking_ = true;
  // Brings the labels up to the entry before any warning appears; a correction refreshes them
  // again through the field's callback.
  ShowMaxInlet();
  const bool ok = air_->CheckEntry();
  checking_ = false;
  return ok;
}

void TGBAdjustAirDriveForm::AdjustAirDrivePsiEditExit() { CheckAirEntry(); }

void TGBAdjustAirDriveForm::inletPsiSpinButtonUpClick() { inlet_->StepUp(); }

void TGBAdjustAirDriveForm::inletPsiSpinButtonDownClick() { inlet_->StepDown(); }

void TGBAdjustAirDriveForm::AdjustInletPsiEditChange() { inlet_->TextEdited(); }

bool TGBAdjustAirDriveForm::CheckInletEntry() {
  checking_ = true;
  const bool ok = inlet_->CheckEntry();
  checking_ = false;
  return ok;
}

void TGBAdjustAirDriveForm::AdjustInletPsiEditExit() { CheckInletEntry(); }

void TGBAdjustAirDriveForm::newGraphBitBtnClick() {
  // A button pressed by its accelerator leaves no field: check what was typed
  // and not yet checked, so no unchecked value reaches the graph.
  if (air_->Typed() && !CheckAirEntry()) return;
  // A failed check keeps the dialog open with the corrected value shown. That value no longer
  // counts as typed, so pressing the button again accepts it.
  if (inlet_->Typed() && !CheckInletEntry()) return;
  Shared.GraphAirSetting = DialogAirPressure;
  // The inlet is passed on as a ratio to the model's own graph inlet pressure: 150 chosen against
  // 200 gives 0.75. When that pressure is zero the division is skipped and the earlier scale
  // stays.
  if (Shared.CurrentModel.GraphInletPressure > 0)
    Shared.GraphInletScale = DialogInletPressure / Shared.CurrentModel.GraphInletPressure;
  done(form_style::kModalResultYes);
}

// Shared is left untouched, and FormShow overwrites the dialog's values at the next opening.
void TGBAdjustAirDriveForm::cancelBitBtnClick() { done(form_style::kModalResultCancel); }
