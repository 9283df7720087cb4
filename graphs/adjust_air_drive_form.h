#pragma once
// The Adjust operating conditions dialog of the Dimensions & Graphs screen:
// the air drive pressure for every graph shown from now on and the gas inlet
// pressure of the model on display, each with spin buttons and limits.
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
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

// One pressure entry of the dialog: an edit showing psig or bar, steps of one
// whole psig, a lower and an upper limit, and the check made when it is left.
class TPressureField {
 public:
  // A limit read each time it is needed (it may follow other entries), and the warning that corrects to it.
  struct Limit {
    std::function<double()> At;
    QString Message;
  };
  // What an entry at or above the lower limit and above the upper one ends at when the upper limit
  // lies below the lower: the upper one (one warning), or the lower one after both warnings.
  enum class CrossedLimits { UpperStands, LowerWins };

  // `value` (psig) stays the owner's variable, which its callers read; the field reads and writes it.
  // `valueChanged` runs after a step, a keystroke or a correction changed it.
  TPressureField(QLineEdit* edit, double& value, Limit lower, Limit upper, CrossedLimits crossed,
                 std::function<void()> valueChanged = {});

  // The edit shows and takes bar instead of psig.
  void SetMetric(bool metric) { metric_ = metric; }
  QLineEdit* Edit() const { return edit_; }
  // Typed since the field last wrote or checked its edit.
  bool Typed() const { return typed_; }

  // The edit's text for `psig`: whole psig, or bar with one decimal.
  static QString Text(double psig, bool metric);

  // A value from outside, also the one restored after an entry that is no number.
  void Reset(double psig);
  // Writes `psig` into the edit (the value is left as it is); the text is the field's own again.
  void Show(double psig);
  // Truncate to whole psig, then one psig up or down unless at the limit.
  void StepUp();
  void StepDown();
  // The user changed the text: read with the number check (its message; no number counts as 0).
  void TextEdited();
  // The check on leaving the edit. False when the entry was corrected to a limit or, being no number,
  // restored; the focus is then back in the edit.
  bool CheckEntry();

 private:
  // The typed text in psig; empty, reported, when it is not a number.
  std::optional<double> ReadTyped() const;
  void Correct(double limit, const QString& message);

  QLineEdit* edit_;
  double& value_;
  Limit lower_;
  Limit upper_;
  CrossedLimits crossed_;
  std::function<void()> valueChanged_;
  bool metric_ = false;
  double lastGood_ = 0;
  bool typed_ = false;
};

class TGBAdjustAirDriveForm : public QDialog {
  Q_OBJECT

 public:
  explicit TGBAdjustAirDriveForm(QWidget* parent = nullptr);
  ~TGBAdjustAirDriveForm() override;

  // Set before showing: the dialog shows and takes bar when opened from the metric graph.
  void SetMetric(bool metric);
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
  // The max inlet labels, at the dialog's own air drive pressure.
  void ShowMaxInlet();

  // The inlet limit of the inlet controls, at the air drive pressure of the graph on display.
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
  // The exit checks; false when the entry had to be corrected or restored.
  bool CheckAirEntry();
  bool CheckInletEntry();

  bool metric_ = false;
  // While a check runs, the focus it moves (back to its edit) checks no other field.
  bool checking_ = false;
  // The two entries, over DialogAirPressure and DialogInletPressure.
  std::unique_ptr<TPressureField> air_;
  std::unique_ptr<TPressureField> inlet_;
};
