#pragma once
// The Model Letter / Numbering Example screen: an example designation with a
// leader from each of its parts to the note that explains that part.
#include <QDialog>

class QPushButton;
class ImageControl;
class ReadOnlyMemo;

class TmodelLetterCodeForm : public QDialog {
  Q_OBJECT

 public:
  explicit TmodelLetterCodeForm(QWidget* parent = nullptr);
  ~TmodelLetterCodeForm() override;

  ImageControl* Image1;  // 249 x 130
  ReadOnlyMemo* Memo1;
  ReadOnlyMemo* Memo2;
  ReadOnlyMemo* Memo3;
  ReadOnlyMemo* Memo4;
  ReadOnlyMemo* Memo5;
  QPushButton* BitBtn1;

  void BitBtn1Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool shownBefore_ = false;
};
