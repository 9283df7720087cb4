#pragma once
// The Model Selection Chart screen: the range as a chart of 44 lines in psig
// and cubic inches or in barg and litres, printable, with the model letter and
// multi pump screens a button away.
#include <QDialog>
#include <memory>
#include <vector>

#include "controls/form_collaborator.h"
#include "platform/printer.h"

class QLabel;
class QPushButton;
class ReadOnlyMemo;
class TMultiPumpForm;
class TTabListBox;
class TmodelLetterCodeForm;

class TgbModelSelectionChartForm : public QDialog {
  Q_OBJECT

 public:
  // The two screens the chart opens; when not given, the form set's (SetDialogSources),
  // or failing those the chart's own.
  explicit TgbModelSelectionChartForm(TmodelLetterCodeForm* modelLetterDialog = nullptr,
                                      TMultiPumpForm* multiPumpDialog = nullptr, QWidget* parent = nullptr);
  ~TgbModelSelectionChartForm() override;

  // True: barg and litres. Starts true and keeps its value between openings.
  bool ChartMetric = true;
  // The list's selected line, kept across a rebuild.
  int ChartSavedIndex = 0;

  QLabel* BackgroundLabel;
  QLabel* ModelNoLabel;
  QLabel* maxRatedGasSupplyLabel;
  QLabel* maxRatedGasOuletLabel;
  QLabel* StallPressureLabel;
  QLabel* PistonDisplacementLabel;
  QLabel* MinInletGasPressureLabel;
  QLabel* MaxOutletGasPressureLabel;
  QLabel* CompressionRatioLabel;
  QLabel* MaxAirDriveLabel;
  QLabel* PsigLabel1;
  QLabel* PsigLabel2;
  QLabel* CuInLabel;
  QLabel* PsigLabel3;
  QLabel* psigLabel4;
  QLabel* psigLabel5;
  TTabListBox* TabListBox1;
  ReadOnlyMemo* PaExplanationMemo;
  QPushButton* MultiPumpBitBtn;
  QPushButton* ModelLetterBitBtn;
  QPushButton* PrintBitBtn;
  QPushButton* flipUnitBitBtn;
  QPushButton* CloseBitBtn;

  // Handlers, public so they can be driven directly.
  void FormCreate();
  void RebuildChart();
  void flipUnitBitBtnClick();
  void ModelLetterBitBtnClick();
  void MultiPumpBitBtnClick();
  void PrintBitBtnClick();
  void CloseBitBtnClick();
  void PaExplanationMemoClick();

  TmodelLetterCodeForm& ModelLetterDialog();
  TMultiPumpForm& MultiPumpDialog();
  void SetDialogSources(std::function<TmodelLetterCodeForm*()> modelLetter, std::function<TMultiPumpForm*()> multiPump);
  // The printer the print dialog sets up; kept, so the choice stays for the run.
  platform::Printer& PrintDialog1();

  // The column headings and the unit labels, left to right.
  const std::vector<QLabel*>& HeadingLabels() const { return headings_; }
  const std::vector<QLabel*>& UnitLabels() const { return units_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The unit labels for ChartMetric.
  void ShowUnits();

  FormCollaborator<TmodelLetterCodeForm> modelLetterDialog_;
  FormCollaborator<TMultiPumpForm> multiPumpDialog_;
  std::unique_ptr<platform::Printer> printer_;
  std::vector<QLabel*> headings_;
  std::vector<QLabel*> units_;
};
