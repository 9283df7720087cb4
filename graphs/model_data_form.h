#pragma once
// The Model Selection Data dialog: the current model's limits, displacement
// and stall pressure formula.
#include <QDialog>

class QLabel;
class QPushButton;

class TGbModelDataForm : public QDialog {
  Q_OBJECT

 public:
  explicit TGbModelDataForm(QWidget* parent = nullptr);
  ~TGbModelDataForm() override;

  void FormShow();
  void BitBtn1Click();

  // Headings.
  QLabel* ModelNumberHdLabel;
  QLabel* minAirHdLabel;
  QLabel* maxAirHdLabel;
  QLabel* minInletHdLabel;
  QLabel* maxInletHdLabel;
  QLabel* interstageHdLabel;  // "Max inlet gas pressure to avoid Interstage stall"
  QLabel* dependentHdLabel;   // "Dependent on air drive pressure"
  QLabel* maxOutletHdLabel;
  QLabel* compressionHdLabel;
  QLabel* displacementHdLabel;
  QLabel* stallFormulaHdLabel;
  // Values, in blue.
  QLabel* pumpModelLabel;
  QLabel* minAirBarLabel;
  QLabel* minAirPsiLabel;
  QLabel* maxAirBarLabel;
  QLabel* maxAirPsiLabel;
  QLabel* minInletBarLabel;
  QLabel* minInletPsiLabel;
  QLabel* maxInletBarLabel;
  QLabel* maxInletPsiLabel;
  QLabel* interstageFormulaLabel;  // "less than 6.0 x pAir"
  QLabel* maxOutletBarLabel;
  QLabel* maxOutletPsiLabel;
  QLabel* compressionRatioLabel;
  QLabel* displacementLitreLabel;
  QLabel* displacementCuInLabel;
  QLabel* stallFormulaLabel1;
  QLabel* stallFormulaLabel2;
  QPushButton* BitBtn1;

 protected:
  void showEvent(QShowEvent* event) override;
};
