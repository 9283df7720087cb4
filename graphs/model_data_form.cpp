/*
 * Lays out a fixed grid of labels once and refills its value labels each time the program shows
 * the dialog. The constructor creates the headings with their text and the values empty. showEvent
 * centres the window and calls FormShow, which has ModelDataTextOf turn Shared.CurrentModel into
 * finished strings and copies them into the labels, so no number is formatted here. A model chosen
 * while the dialog is open appears when FormShow next runs.
 */
#include "graphs/model_data_form.h"

#include <QLabel>
#include <QShowEvent>
#include <QPushButton>

#include "catalogue/shared_state.h"
#include "controls/form_style.h"
#include "graphs/model_data_text.h"

using form_style::MakeLabel;

namespace {

// Rows 20 pixels apart; headings on the left, barg and psig values to their right.
constexpr int kHeadingX = 12;
// The heading column ends at 12 + 236 = 248, two pixels short of the bar column.
constexpr int kHeadingWidth = 236;
constexpr int kBarX = 250;
constexpr int kBarWidth = 96;
constexpr int kPsiX = 356;
constexpr int kPsiWidth = 130;
// Top of row i: row 0 lies at 6 and the last row, 10, at 206, so its label ends at 226 in the
// 258-pixel form.
int Row(int i) { return 6 + 20 * i; }

}  // namespace

TGbModelDataForm::~TGbModelDataForm() = default;

TGbModelDataForm::TGbModelDataForm(QWidget* parent) : QDialog(parent) {
  form_style::SetUpForm(*this, QStringLiteral("Model Selection Data"), 491, 258);
  const QColor value = named_colour::Blue;
  auto heading = [this](int row, const QString& text, int width = kHeadingWidth) {
    return MakeLabel(this, {kHeadingX, Row(row), width, 20}, text);
  };
  // Right-aligned in a column that ends at 250 + 96 = 346, ten pixels before the psi column
  // begins.
  auto bar = [&](int row) {
    return MakeLabel(this, {kBarX, Row(row), kBarWidth, 20}, QString(), value, Qt::AlignRight | Qt::AlignVCenter);
  };
  auto psi = [&](int row) { return MakeLabel(this, {kPsiX, Row(row), kPsiWidth, 20}, QString(), value); };

  ModelNumberHdLabel = heading(0, QStringLiteral("Model number"));
  pumpModelLabel = MakeLabel(this, {kBarX, Row(0), 236, 20}, QString(), value);
  minAirHdLabel = heading(1, QStringLiteral("Min air drive pressure"));
  minAirBarLabel = bar(1);
  minAirPsiLabel = psi(1);
  maxAirHdLabel = heading(2, QStringLiteral("Max air drive pressure"));
  maxAirBarLabel = bar(2);
  maxAirPsiLabel = psi(2);
  minInletHdLabel = heading(3, QStringLiteral("Min inlet gas pressure"));
  minInletBarLabel = bar(3);
  minInletPsiLabel = psi(3);
  maxInletHdLabel = heading(4, QStringLiteral("Max inlet gas pressure"));
  maxInletBarLabel = bar(4);
  maxInletPsiLabel = psi(4);
  // The air-dependent inlet limit of two-stage models takes the same rows.
  interstageHdLabel = heading(4, QStringLiteral("Max inlet gas pressure to avoid Interstage stall"), 470);
  // Row 5 has text just for the air-dependent limit; with a fixed limit it stays blank.
  dependentHdLabel = heading(5, QStringLiteral("Dependent on air drive pressure"));
  interstageFormulaLabel = MakeLabel(this, {kBarX, Row(5), 236, 20}, QString(), value);
  maxOutletHdLabel = heading(6, QStringLiteral("Max outlet gas pressure"));
  maxOutletBarLabel = bar(6);
  maxOutletPsiLabel = psi(6);
  compressionHdLabel = heading(7, QStringLiteral("Max compression ratio"));
  compressionRatioLabel = MakeLabel(this, {kBarX, Row(7), kBarWidth, 20}, QString(), value,
                                    Qt::AlignRight | Qt::AlignVCenter);
  displacementHdLabel = heading(8, QStringLiteral("Piston displacement / cycle"));
  displacementLitreLabel = bar(8);
  displacementCuInLabel = psi(8);
  stallFormulaHdLabel = heading(9, QStringLiteral("Stall pressure formula"));
  stallFormulaLabel1 = MakeLabel(this, {kBarX, Row(9), 236, 20}, QString(), value);
  stallFormulaLabel2 = MakeLabel(this, {kBarX, Row(10), 236, 20}, QString(), value);

  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  // Level with the second formula line, but it ends at x = 101, well left of the formulas at 250.
  BitBtn1->setGeometry(kHeadingX, Row(10) + 2, 89, 29);
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &TGbModelDataForm::BitBtn1Click);
}

void TGbModelDataForm::showEvent(QShowEvent* event) {
  // A spontaneous show event comes from the window system, for instance when a minimised window is
  // restored; the dialog then keeps its place and its texts.
  if (!event->spontaneous()) {
    form_style::CentreOnScreen(*this);
    FormShow();
  }
  QDialog::showEvent(event);
}

void TGbModelDataForm::FormShow() {
  const ModelDataText t = ModelDataTextOf(Shared.CurrentModel);
  pumpModelLabel->setText(t.Model);
  minAirBarLabel->setText(t.MinAirBar);
  minAirPsiLabel->setText(t.MinAirPsi);
  maxAirBarLabel->setText(t.MaxAirBar);
  maxAirPsiLabel->setText(t.MaxAirPsi);
  minInletBarLabel->setText(t.MinInletBar);
  minInletPsiLabel->setText(t.MinInletPsi);

  // Both groups are switched on every call, since one dialog may show a fixed-limit model first
  // and a two-stage one next. The labels overlap in row 4, so the two groups must not be visible
  // together.
  maxInletHdLabel->setVisible(t.FixedInletLimit);
  maxInletBarLabel->setVisible(t.FixedInletLimit);
  maxInletPsiLabel->setVisible(t.FixedInletLimit);
  interstageHdLabel->setVisible(!t.FixedInletLimit);
  dependentHdLabel->setVisible(!t.FixedInletLimit);
  interstageFormulaLabel->setVisible(!t.FixedInletLimit);
  // The hidden group keeps its earlier text, so this choice must follow the same flag as the
  // visibility above.
  if (t.FixedInletLimit) {
    maxInletBarLabel->setText(t.MaxInletBar);
    maxInletPsiLabel->setText(t.MaxInletPsi);
  } else {
    interstageFormulaLabel->setText(t.InterstageFormula);
  }

  maxOutletBarLabel->setText(t.MaxOutletBar);
  maxOutletPsiLabel->setText(t.MaxOutletPsi);
  compressionRatioLabel->setText(t.CompressionRatio);
  displacementLitreLabel->setText(t.DisplacementLitre);
  displacementCuInLabel->setText(t.DisplacementCuIn);
  stallFormulaLabel1->setText(t.StallFormula1);
  stallFormulaLabel2->setText(t.StallFormula2);
  // A one-line formula hides the second label; a later model with two lines brings it back.
  stallFormulaLabel2->setVisible(!t.StallFormula2.isEmpty());
}

// Closes the dialog with the OK result, which a caller running it modally gets from exec().
void TGbModelDataForm::BitBtn1Click() { done(form_style::kModalResultOk); }
