#pragma once
// The Multi Pump Applications screen: how boosters are combined in series or
// in parallel, and an offer of help.
#include <QDialog>

class QPushButton;
class ReadOnlyMemo;

class TMultiPumpForm : public QDialog {
  Q_OBJECT

 public:
  explicit TMultiPumpForm(QWidget* parent = nullptr);
  ~TMultiPumpForm() override;

  ReadOnlyMemo* Memo1;
  ReadOnlyMemo* Memo2;
  QPushButton* BitBtn1;

  // A click on a memo hands the focus on, as receiving it does.
  void Memo1Click();
  void Memo2Click();
  void BitBtn1Click();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};
