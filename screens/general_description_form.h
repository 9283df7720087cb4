#pragma once
// The General Description screen: six tabbed pages on the boosters'
// construction, the three designs, operating temperatures and suitable gases,
// with a short introduction below the tabs.
#include <QDialog>
#include <vector>

class QPushButton;
class ImageControl;
class ReadOnlyMemo;
class TTabSet;

class TgbGeneralDescriptionForm : public QDialog {
  Q_OBJECT

 public:
  explicit TgbGeneralDescriptionForm(QWidget* parent = nullptr);

  ReadOnlyMemo* GenDescriptionMemo0;
  ReadOnlyMemo* GenDescriptionMemo1;
  ReadOnlyMemo* genDescriptionMemo2;
  ReadOnlyMemo* genDescriptionMemo3;
  ReadOnlyMemo* genDescriptionMemo4;
  ReadOnlyMemo* genDescriptionMemo5;
  TTabSet* TabSet1;
  ReadOnlyMemo* generalDescriptionMemo9;
  ImageControl* SectionImage;      // 223 x 294, on the general overview page
  ImageControl* singleStageImage;  // 356 x 200, on the single stage page
  ImageControl* DoubleStageImage;  // 457 x 243, on the double acting page
  ImageControl* twoStageImage;     // 435 x 231, on the two stage page
  QPushButton* CloseBitBtn;

  // The page memos in tab order.
  const std::vector<ReadOnlyMemo*>& Pages() const { return pages_; }

  // Handlers, public so they can be driven directly.
  void FormCreate();
  void TabSet1Click();
  void CloseBitBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::vector<ReadOnlyMemo*> pages_;
};
