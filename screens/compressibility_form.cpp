/*
 * Builds the gas compressibility dialog at fixed pixel positions and ties its drop-down list to
 * the program-wide Shared.GasType. Showing the window and choosing from the list both end in
 * ComboBox1Click, which passes the choice to SelectGasType, brings the list back in line with the
 * shared value and redraws the chart. The shared value, not the list, decides which gas is drawn.
 */
#include "screens/compressibility_form.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "catalogue/gas_compressibility.h"
#include "catalogue/shared_state.h"
#include "controls/form_style.h"
#include "controls/read_only_memo.h"
#include "screens/compressibility_chart.h"
#include "controls/image_control.h"

namespace {
const QStringList kExplanation = {
    " Performance data is based on a 'perfect gas' where ",
    " the result of  pressure x volume = constant.",
    "",
    " With actual gases at high pressures the actual ",
    " quantity of gas contained in a given receiver is",
    " considerably less than the theoretical value.",
    "",
    " The graph shows some examples of the actual ",
    " content in 'standard volumes' in a unit volume",
    " container for some common  gases which are",
    " compressed to high pressure.",
    "",
    " At inlet supply pressures below 400 bar (6000 psi)",
    " the effect of  gas compressibility is small and",
    " may usually be ignored."};

const QStringList kOxygenWarning = {" The maximum safe working pressure ",
                                    " for Oxygen is 345 bar (5000 psi).", "", " DO NOT EXCEED this figure."};

const QStringList kInstruction = {" Choose a different gas from drop down list.",
                                  " This will change display of performance graphs and",
                                  " selection choices, where compressibility may be a factor."};

// The form is the parent and so deletes the memo. Each entry of `lines` becomes a line of its own,
// and an empty entry leaves a blank one.
ReadOnlyMemo* Memo(QWidget* form, const char* name, const QRect& geometry, const QStringList& lines) {
  auto* memo = new ReadOnlyMemo(form);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setGeometry(geometry);
  memo->setFrameStyle(QFrame::Box | QFrame::Plain);
  memo->setLineWidth(1);
  memo->setPlainText(lines.join(QLatin1Char('\n')));
  memo->setFont(form_style::ArialPixels(16));
  QPalette palette = memo->palette();
  palette.setColor(QPalette::Base, named_colour::White);
  palette.setColor(QPalette::Text, named_colour::Blue);
  memo->setPalette(palette);
  return memo;
}
}  // namespace

TgbCompressibilityForm::TgbCompressibilityForm(QWidget* parent) : QDialog(parent) {
  // Outer size 800 x 600: a client area of 792 x 573 inside the dialog frame.
  using namespace form_style;
  SetUpFixedForm(*this, QStringLiteral("TgbCompressibilityForm"),
                 QStringLiteral("Quorin Air Driven Gas Boosters - Gas Compressibility"), QSize(792, 573), named_colour::Silver, 16);
  Label1 = BandLabel(this, "Label1", {8, 8, 393, 20}, "Gas Compressibility", named_colour::Blue, named_colour::White, ArialPixels(16, true));
  Memo1 = Memo(this, "Memo1", {8, 28, 393, 349}, kExplanation);
  Label4 = BandLabel(this, "Label4", {408, 8, 377, 20}, "Compressibility Chart", named_colour::Blue, named_colour::White,
                     ArialPixels(13, true));
  compressibilityImage = new ImageControl(this, QStringLiteral("compressibilityImage"), {408, 28, 377, 348});
  Label2 = BandLabel(this, "Label2", {8, 388, 305, 20}, "Warning     (O2)", named_colour::Red, named_colour::White, ArialPixels(16, true));
  Memo2 = Memo(this, "Memo2", {8, 408, 305, 133}, kOxygenWarning);
  Label3 = BandLabel(this, "Label3", {324, 388, 457, 20}, "Change Gas ", named_colour::Blue, named_colour::White, ArialPixels(16, true));
  Memo3 = Memo(this, "Memo3", {324, 408, 457, 133}, kInstruction);

  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  // This lies inside Memo3's rectangle. The list stays visible because a sibling created later is
  // stacked on top, so it must be created after the memo.
  ComboBox1->setGeometry(332, 496, 165, 26);
  // An entry's index is used directly as the gas type, so the names must stay in gas type order.
  ComboBox1->addItems(GasNames());
  ComboBox1->setMaxVisibleItems(kGasCount);
  // `activated` fires only when the user picks an entry, even the current one, and not on
  // setCurrentIndex. The handler can therefore correct the list without calling itself again.
  connect(ComboBox1, &QComboBox::activated, this, [this](int) { ComboBox1Click(); });

  CloseBitBtn = new QPushButton(QStringLiteral("Main &Menu"), this);
  CloseBitBtn->setObjectName(QStringLiteral("CloseBitBtn"));
  CloseBitBtn->setGeometry(676, 544, 113, 29);
  connect(CloseBitBtn, &QPushButton::clicked, this, &TgbCompressibilityForm::CloseBitBtnClick);

  // Controls in the order the keyboard visits them.
  setTabOrder(Memo1, Memo2);
  // Each call places its second widget directly after its first, so the chain is built from front
  // to back. A new control has to be linked in at its place here.
  setTabOrder(Memo2, Memo3);
  setTabOrder(Memo3, ComboBox1);
  setTabOrder(ComboBox1, CloseBitBtn);
  // The chart of the gas chosen now, drawn when first shown or read.
  ShowChart();
}

void TgbCompressibilityForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored. Skipping them keeps the window where the user moved it and leaves the focus alone.
  if (event->spontaneous()) return;
  form_style::CentreOnScreen(*this);
  FormShow();
}

// The list shows the program's gas, and choosing runs the common gas action.
void TgbCompressibilityForm::FormShow() {
  // A gas type beyond the list shows as no selection (-1).
  ComboBox1->setCurrentIndex(Shared.GasType < kGasCount ? Shared.GasType : -1);
  // Called directly because setCurrentIndex does not emit `activated`.
  ComboBox1Click();
  ComboBox1->setFocus();
}

void TgbCompressibilityForm::ComboBox1Click() {
  SelectGasType(ComboBox1->currentIndex());
  // Reads the shared value back instead of assuming the choice was taken: if entry 5 is picked and
  // Shared.GasType is still 2 afterwards, the list returns to 2 and the chart shows gas 2.
  if (ComboBox1->currentIndex() != Shared.GasType) ComboBox1->setCurrentIndex(Shared.GasType);
  ShowChart();
}

void TgbCompressibilityForm::ShowChart() {
  // The gas is captured by value, so this painting stays with the gas of this call. After
  // Shared.GasType changes, ShowChart must run again for the chart to follow.
  compressibilityImage->SetPainting(
      [gas = Shared.GasType](platform::Picture& picture) { DrawCompressibilityChart(picture, gas); });
}

// Closing undoes nothing: a gas was already passed on when it was picked.
void TgbCompressibilityForm::CloseBitBtnClick() { reject(); }
