#pragma once
// The Applications and Benefits screen: six tabbed pages of applications with
// their pictures, and a panel of the boosters' benefits that always shows.
#include <QDialog>
#include <QFrame>
#include <vector>

class QLabel;
class QPushButton;
class ImageControl;
class ReadOnlyMemo;
class TTabSet;

// A panel with a lowered outer and a raised inner bevel.
class TBevelPanel : public QFrame {
  Q_OBJECT

 public:
  TBevelPanel(QWidget* parent, const QString& name, const QRect& geometry, const QColor& face);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TgbApplicationsForm : public QDialog {
  Q_OBJECT

 public:
  explicit TgbApplicationsForm(QWidget* parent = nullptr);

  ReadOnlyMemo* AppDescriptionMemo0;
  ReadOnlyMemo* AppDescriptionMemo1;
  ReadOnlyMemo* AppDescriptionMemo2;
  ReadOnlyMemo* AppDescriptionMemo3;
  ReadOnlyMemo* AppDescriptionMemo4;
  ReadOnlyMemo* AppDescriptionMemo5;
  TTabSet* TabSet1;
  TBevelPanel* benefitsPanel;
  QPushButton* CloseBitBtn;
  ImageControl* Application0Image;
  ImageControl* application1aImage;
  ImageControl* Application1bImage;
  ImageControl* Application2aImage;
  ImageControl* Application2bImage;
  ImageControl* Application2cImage;
  ImageControl* Application3aImage;
  ImageControl* Application3bImage;
  ImageControl* application4aImage;
  ImageControl* Application4bImage;
  ImageControl* Application5Image;

  const std::vector<ReadOnlyMemo*>& Pages() const { return pages_; }
  // The benefits panel's labels, heading first.
  const std::vector<QLabel*>& BenefitLabels() const { return benefitLabels_; }

  // Handlers, public so they can be driven directly.
  void FormCreate();
  void TabSet1Click();
  void CloseBitBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::vector<ReadOnlyMemo*> pages_;
  std::vector<QLabel*> benefitLabels_;
};
