#pragma once
// A dialog that shows a painted picture as the Selected Model display shows its
// graph, sharp at the screen's density, with Copy (the picture and its SVG to the
// clipboard), Flip Units and OK; what it shows and where its buttons go are its
// subclass's.
#include <QDialog>

#include "graphs/picture_bytes.h"

class PictureView;
class QPushButton;

class TPictureDialog : public QDialog {
  Q_OBJECT

 public:
  void flipUnitsBitBtnClick();
  void CopyToClipboardBitBtnClick();
  // Bar and l/min rather than psig and scfm.
  bool Metric() const { return metric_; }

  platform::Picture GraphImage;  // 619 x 461, as painted
  PictureRepaint GraphRepaint;
  PictureView* GraphView;
  QPushButton* CopyToClipboardBitBtn;
  QPushButton* flipUnitsBitBtn;
  QPushButton* OkBitBtn;

 protected:
  TPictureDialog(const QString& className, const QString& caption, int width, int height, QWidget* parent);
  void showEvent(QShowEvent* event) override;
  // Paints the picture again in the units of Metric().
  virtual void Paint() = 0;
  // Shows what was painted and what paints it again.
  void ShowPicture(platform::Picture picture, PictureRepaint repaint);

  bool metric_ = false;
};
