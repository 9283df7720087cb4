#pragma once
// The Adjust operating conditions dialog of the Dimensions & Graphs screen:
// the air drive pressure for every graph shown from now on and the gas inlet
// pressure of the model on display, each with spin buttons and limits.
#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Up/down spin buttons beside an edit; they never take the focus from it.
class TSpinButton : public QWidget {
  Q_OBJECT
 public:
  explicit TSpinButton(QWidget* parent = nullptr);
  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }
 signals:
  void UpClick();
  void DownClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
};

class TGBAdjustAirDriveForm;
// The program's Adjust operating conditions dialog: the last one created, while it lives.
inline TGBAdjustAirDriveForm* GBAdjustAirDriveForm = nullptr;

class TGBAdjustAirDriveForm : public QDialog {
  Q_OBJECT

 public:
  explicit TGBAdjustAirDriveForm(QWidget* parent = nullptr);
  ~TGBAdjustAirDriveForm() override;

  // Set before showing: the dialog shows and takes bar when opened from the metric graph.
  void SetMetric(bool metric) { metric_ = metric; }
  bool Metric() const { return metric_; }

  double DialogAirPressure = 0;    // psig
  double DialogInletPressure = 0;  // psig
  static constexpr double kMinimumAirPressure = 40;

  // Handlers.
  void FormShow();
  void airDrivePsiSpinButtonUpClick();
  void airDrivePsiSpinButtonDownClick();
  void AdjustAirDrivePsiEditChange();
  void AdjustAirDrivePsiEditExit();
  void inletPsiSpinButtonUpClick();
  void inletPsiSpinButtonDownClick();
  void AdjustInletPsiEditChange();
  void AdjustInletPsiEditExit();
  void newGraphBitBtnClick();
  void cancelBitBtnClick();

  void ShowPressure(QLineEdit* edit, double value);
  void ShowMaxInlet();

  // The inlet limit of the inlet controls: MaxInlet, or for an air-dependent
  // limit 0.75 x the air drive pressure of the graph on display.
  static double InletLimit();

  QLabel* ModelNumberLabel;
  QLabel* pumpModelLabel;
  QLabel* maxAirHdLabel;
  QLabel* maxAirBarLabel;
  QLabel* maxAirPsiLabel;
  QLabel* minInletHdLabel;
  QLabel* minInletBarLabel;
  QLabel* minInletPsiLabel;
  QLabel* maxInletHdLabel;
  QLabel* maxInletBarLabel;
  QLabel* maxInletPsiLabel;
  QLabel* AirDrivePressureLabel;
  QLineEdit* AdjustAirDrivePsiEdit;
  TSpinButton* airDrivePsiSpinButton;
  QLabel* psiBarLabel1;
  QLabel* GasInletPressureLabel;
  QLineEdit* AdjustInletPsiEdit;
  TSpinButton* inletPsiSpinButton;
  QLabel* psiBarLabel2;
  QLabel* NotesLabel1;
  QLabel* notesLabel2;
  QPushButton* newGraphBitBtn;
  QPushButton* cancelBitBtn;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Reads an edit as the exit check does: psig, converted from bar in metric
  // mode; empty when the text is not a number (reported).
  std::optional<double> ReadEdit(QLineEdit* edit);
  // The exit checks; false when the entry had to be corrected or restored.
  bool CheckAirEntry();
  bool CheckInletEntry();

  bool metric_ = false;
  // The values last known good, restored when an edit is left holding no number.
  double lastGoodAir_ = 0;
  double lastGoodInlet_ = 0;
  bool checking_ = false;
  // Typed since the dialog last wrote or checked the edit.
  bool airTyped_ = false;
  bool inletTyped_ = false;
};
