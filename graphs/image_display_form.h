#pragma once
// The Selected Model display: the drawing or the graph (with the duty
// marked) of the model picked from the selection list, painted on the
// Dimensions & Graphs screen's picture and shown here, with unit flip, print
// and copy.
#include <QDialog>
#include <memory>

#include "controls/form_collaborator.h"
#include "graphs/picture_bytes.h"
#include "platform/canvas.h"

class PictureView;
class QPushButton;
class TgbGraph1Form;

inline const QString kImageDisplayCaption = QStringLiteral("Quorin Air Driven Gas Boosters - Selected Model");
inline constexpr int kImageDisplayWidth = 617;
inline constexpr int kImageDisplayHeight = 485;

class TimageDisplayForm : public QDialog {
  Q_OBJECT

 public:
  // `graphForm` owns the picture everything is painted on, and the printing;
  // when not given, the form set's Dimensions & Graphs screen (SetGraphFormSource) at
  // the time it is needed, or failing that one of the display's own.
  explicit TimageDisplayForm(TgbGraph1Form* graphForm = nullptr, QWidget* parent = nullptr);
  ~TimageDisplayForm() override;

  TgbGraph1Form& GraphForm();
  void SetGraphFormSource(std::function<TgbGraph1Form*()> source) { graphForm_.SetSource(std::move(source)); }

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
  FormCollaborator<TgbGraph1Form> graphForm_;
};
