/*
 * Shows the graph form's picture in a dialog of its own, with buttons to print, copy and flip the
 * units. Each show or flip paints on the graph form's picture as Shared.DisplayState says, then
 * copies the image and its repaint here, so both forms hold the same picture. Copying uses this
 * form's pair, while printing is passed to the graph form.
 */
#include "graphs/image_display_form.h"

#include <QPushButton>
#include <QShowEvent>

#include "catalogue/shared_state.h"
#include "controls/form_style.h"
#include "controls/picture_view.h"
#include "drawings/model_drawing.h"
#include "graphs/gb_graph1_form.h"
#include "graphs/graph_warnings.h"
#include "performance/graph_settings.h"
#include "platform/clipboard.h"

// Only builds the widgets; the picture arrives with FormShow.
TimageDisplayForm::TimageDisplayForm(TgbGraph1Form* graphForm, QWidget* parent)
    : QDialog(parent), graphForm_(graphForm) {
  form_style::SetUpForm(*this, kImageDisplayCaption, kGraphFormWidth, kGraphFormHeight);
  PerformanceGraphView = new PictureView(this);
  PerformanceGraphView->setGeometry(88, 32, kImageDisplayWidth, kImageDisplayHeight);
  // The buttons share one row and differ in x and width. The first ends at 412 + 89 = 501, before
  // the next starts at 508, and the last ends at 785, inside the form's 792.
  auto button = [this](int x, int width, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setGeometry(x, 544, width, 25);
    b->setAutoDefault(false);
    return b;
  };
  // Each button ends before the next begins.
  printBitBtn = button(412, 89, QStringLiteral("&Print"));
  CopyToClipboardBitBtn = button(508, 78, QStringLiteral("&Copy"));
  CopyToClipboardBitBtn->setToolTip(QStringLiteral("Copy Image to Clipboard"));
  flipUnitsBitBtn = button(592, 96, QStringLiteral("&Flip Units"));
  OkBitBtn = button(696, 89, QStringLiteral("&OK"));
  connect(printBitBtn, &QPushButton::clicked, this, &TimageDisplayForm::printBitBtnClick);
  connect(CopyToClipboardBitBtn, &QPushButton::clicked, this, &TimageDisplayForm::CopyToClipboardBitBtnClick);
  connect(flipUnitsBitBtn, &QPushButton::clicked, this, &TimageDisplayForm::flipUnitsBitBtnClick);
  connect(OkBitBtn, &QPushButton::clicked, this, &TimageDisplayForm::OkBitBtnClick);
}

TimageDisplayForm::~TimageDisplayForm() = default;

TgbGraph1Form& TimageDisplayForm::GraphForm() { return graphForm_.Get(); }

void TimageDisplayForm::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    form_style::CentreOnScreen(*this);
    FormShow();
  }
  QDialog::showEvent(event);
}

void TimageDisplayForm::FormShow() {
  TgbGraph1Form& graphForm = GraphForm();
  // A reference, so the painting below replaces what the graph form holds.
  platform::Picture& picture = graphForm.PerformanceGraphImage;
  switch (Shared.DisplayState) {
    case kDisplayDrawingInches:
    case kDisplayDrawingMm:
      DrawModelDrawing(picture);
      graphForm.PerformanceGraphRepaint = DrawingRepaint(Shared.CurrentModel, DrawingIsMetric());
      break;
    case kDisplayGraphImperial:
    case kDisplayGraphMetric: {
      // The pressure captions live on the graph form's panels, so they are read from there and
      // written back.
      GraphPanelCaptions captions = GraphForm().PanelCaptions();
      GraphContent content;
      const GraphResult result = DrawSelectedModelGraph(picture, &captions, &content);
      graphForm.PerformanceGraphRepaint = GraphRepaint(std::move(content));
      GraphForm().ShowPanelCaptions(captions);
      ShowGraphWarnings(result);
      break;
    }
    default:
      return;  // nothing to show, nothing copied
  }
  // The graph form's picture was painted over, so its view is brought up to date too.
  GraphForm().RefreshPicture();
  PerformanceGraphImage = picture;
  // The copy took over the graph form's TextLog pointer; clearing it detaches the copy from that
  // log.
  PerformanceGraphImage.TextLog = nullptr;
  PerformanceGraphRepaint = graphForm.PerformanceGraphRepaint;
  PerformanceGraphView->ShowPicture(PerformanceGraphImage, PerformanceGraphRepaint.Paint);
}

// Changes the display state for the whole program. An unlisted state comes back unchanged, and
// FormShow then returns without drawing.
void TimageDisplayForm::flipUnitsBitBtnClick() {
  Shared.DisplayState = DisplayStateInOtherUnits(Shared.DisplayState);
  FormShow();
}

// Prints the same picture as shown here, because FormShow stored its repaint in the graph form.
void TimageDisplayForm::printBitBtnClick() { GraphForm().PrintBitBtnClick(); }

void TimageDisplayForm::CopyToClipboardBitBtnClick() {
  // Does nothing while no picture has been copied in and the image is still null.
  if (!PerformanceGraphImage.Image.isNull())
    platform::CopyPictureToClipboard(PerformanceGraphImage.Image,
                                     PictureSvg(PerformanceGraphImage, PerformanceGraphRepaint));
}

void TimageDisplayForm::OkBitBtnClick() { done(form_style::kModalResultOk); }
