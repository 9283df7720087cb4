#pragma once
// The Gas Compressibility screen: explains the effect, warns about oxygen,
// shows the factors of all gases and lets the user choose the program's gas.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class ImageControl;
class ReadOnlyMemo;

class TgbCompressibilityForm : public QDialog {
  Q_OBJECT

 public:
  explicit TgbCompressibilityForm(QWidget* parent = nullptr);

  QLabel* Label1;
  ReadOnlyMemo* Memo1;
  QLabel* Label4;
  ImageControl* compressibilityImage;
  QLabel* Label2;
  ReadOnlyMemo* Memo2;
  QLabel* Label3;
  ReadOnlyMemo* Memo3;
  QComboBox* ComboBox1;
  QPushButton* CloseBitBtn;

  // Handlers, public so they can be driven directly.
  void FormShow();
  void ComboBox1Click();
  void CloseBitBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The chart of the program's gas, painted at the screen's density.
  void ShowChart();
};
