#pragma once
// The Selected Model display: the drawing or the graph (with the duty
// marked) of the model picked from the selection list, painted on the
// Dimensions & Graphs screen's picture and shown here, with unit flip, print
// and copy.
#include <QDialog>
#include <memory>

#include "graphs/picture_bytes.h"
#include "platform/canvas.h"

class PictureView;
class QPushButton;
class TgbGraph1Form;

inline const QString kImageDisplayCaption = QStringLiteral("Quorin Air Driven Gas Boosters - Selected Model");
inline constexpr int kImageDisplayWidth = 617;
inline constexpr int kImageDisplayHeight = 485;

class TimageDisplayForm;
// The program's Selected Model display: the last one created, while it lives.
inline TimageDisplayForm* imageDisplayForm = nullptr;

class TimageDisplayForm : public QDialog {
  Q_OBJECT

 public:
  // `graphForm` owns the picture everything is painted on, and the printing;
  // when not given, the program's Dimensions & Graphs screen (program_forms, else gbGraph1Form)
  // at the time it is needed.
  explicit TimageDisplayForm(TgbGraph1Form* graphForm = nullptr, QWidget* parent = nullptr);
  ~TimageDisplayForm() override;

  TgbGraph1Form& GraphForm();

  // A copy of the Dimensions & Graphs screen's picture, as last shown, and what paints it again.
  platform::Picture PerformanceGraphImage;
  PictureRepaint PerformanceGraphRepaint;

  void FormShow();
  void flipUnitsBitBtnClick();
  void printBitBtnClick();
  void CopyToClipboardBitBtnClick();
  void OkBitBtnClick();

  PictureView* PerformanceGraphView;  // shows PerformanceGraphImage from its top left, at the screen's ratio
  QPushButton* printBitBtn;
  QPushButton* CopyToClipboardBitBtn;
  QPushButton* flipUnitsBitBtn;
  QPushButton* OkBitBtn;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TgbGraph1Form* graphForm_;
  std::unique_ptr<TgbGraph1Form> ownGraphForm_;
};
