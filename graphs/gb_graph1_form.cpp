/*
 * Runs a screen that shows one model at a time as a drawing or as a performance graph. The
 * handlers first change the program-wide state in Shared (display state, model, gas, inlet scale)
 * and then redraw from it. Redrawing paints PerformanceGraphImage, stores a matching
 * PerformanceGraphRepaint and hands both to the view; copying uses the pair, and printing uses the
 * repaint. The free functions at the top map a display state to its button captions and to the
 * state that a button press leads to.
 */
#include "graphs/gb_graph1_form.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTextCursor>

#include "catalogue/gas_compressibility.h"
#include "catalogue/shared_state.h"
#include "controls/form_style.h"
#include "controls/picture_view.h"
#include "controls/read_only_memo.h"
#include "controls/tab_list_box.h"
#include "drawings/model_drawing.h"
#include "graphs/adjust_air_drive_form.h"
#include "graphs/data_sheet.h"
#include "graphs/graph_warnings.h"
#include "graphs/model_data_form.h"
#include "performance/graph_settings.h"
#include "platform/app_paths.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

using named_colour::Blue;
using named_colour::White;

namespace {

// Model list tab stops: Series at the first, Suffix at the second.
const std::vector<std::int32_t> kModelListTabStops{5, 69};
constexpr double kTabStopFactor = 3.55;

QPushButton* MakeButton(QWidget* parent, const QRect& place, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(place);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
  // one of them.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

bool ShowsGraph(int displayState) {
  return displayState == kDisplayGraphImperial || displayState == kDisplayGraphMetric;
}

// Each caption names what the next press brings, so it has to agree with
// DisplayStateForGraphButton and DisplayStateForDrawingButton. For the imperial graph the first
// button offers bar and l/min, and pressing it does give kDisplayGraphMetric. A single & marks the
// shortcut letter and && shows an ampersand. The letters used here stay clear of C, P, M and A,
// which the screen's other buttons take.
DisplayButtonCaptions CaptionsForDisplayState(int displayState) {
  switch (displayState) {
    case kDisplayGraphImperial:
      return {QStringLiteral("Show &Bar && l/min"), QStringLiteral("Show &Drawing")};
    case kDisplayGraphMetric:
      return {QStringLiteral("Sho&w Psi && Scfm"), QStringLiteral("Show &Drawing")};
    case kDisplayDrawingInches:
      return {QStringLiteral("Show &Graph"), QStringLiteral("S&how mm")};
    // Serves the drawing in mm and any unlisted state, as from both the buttons lead to the
    // imperial graph and to the drawing in inches.
    default:
      return {QStringLiteral("Show &Graph"), QStringLiteral("Show &inches")};
  }
}

// One test is enough, because the metric graph and all the drawings go to the imperial graph
// alike.
int DisplayStateForGraphButton(int displayState) {
  return displayState == kDisplayGraphImperial ? kDisplayGraphMetric : kDisplayGraphImperial;
}

int DisplayStateForDrawingButton(int displayState) {
  return displayState == kDisplayDrawingInches ? kDisplayDrawingMm : kDisplayDrawingInches;
}

// Applying this twice gives back the starting state, so a drawing stays a drawing and a graph
// stays a graph.
int DisplayStateInOtherUnits(int displayState) {
  switch (displayState) {
    case kDisplayDrawingInches:
      return kDisplayDrawingMm;
    case kDisplayDrawingMm:
      return kDisplayDrawingInches;
    case kDisplayGraphImperial:
      return kDisplayGraphMetric;
    case kDisplayGraphMetric:
      return kDisplayGraphImperial;
    default:
      return displayState;
  }
}

// The widgets are children of the form, so Qt deletes them with it and the plain pointers need no
// clean-up.
TgbGraph1Form::TgbGraph1Form(TGBAdjustAirDriveForm* adjustDialog, TGbModelDataForm* modelDataDialog, QWidget* parent)
    : QDialog(parent),
      PerformanceGraphImage(kGraphImageWidth, kGraphImageHeight),
      adjustDialog_(adjustDialog),
      modelDataDialog_(modelDataDialog) {
  form_style::SetUpForm(*this, kGraphFormCaption, kGraphFormWidth, kGraphFormHeight);

  PerformanceGraphView = new PictureView(this);
  PerformanceGraphView->setGeometry(4, 8, kGraphImageWidth, kGraphImageHeight);

  modelNumPanel = form_style::MakePanel(this, {628, 8, 161, 25}, QStringLiteral("Model Number"), named_colour::Blue,
                                        named_colour::White, true, false);
  TabListBox1 = new TTabListBox(this);
  TabListBox1->setGeometry(628, 33, 161, 380);
  CompressibilityHdPanel = form_style::MakePanel(this, {628, 418, 161, 25}, QStringLiteral("Compressibility"),
                                                 named_colour::Blue, named_colour::White, true, false);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setGeometry(628, 442, 161, 26);
  // The position in this list is used directly as the gas type by FormShow and ComboBox1Click, so
  // adding, dropping or sorting entries here would select the wrong gas.
  for (const QString& gas : GasNames()) ComboBox1->addItem(QStringLiteral(" ") + gas);
  {
    QPalette palette = ComboBox1->palette();
    palette.setColor(QPalette::Text, named_colour::Blue);
    palette.setColor(QPalette::ButtonText, named_colour::Blue);
    ComboBox1->setPalette(palette);
  }
  CopyToClipboardBitBtn = MakeButton(this, {628, 476, 161, 29}, QStringLiteral("&Copy"));
  CopyToClipboardBitBtn->setToolTip(QStringLiteral("Copy Image to Clipboard"));
  PrintBitBtn = MakeButton(this, {628, 512, 161, 29}, QStringLiteral("&Print"));
  CloseBitBtn = MakeButton(this, {628, 544, 161, 29}, QStringLiteral("Main &Menu"));

  ModelTypePanel = form_style::MakePanel(this, {4, 472, 205, 25}, QStringLiteral("    Model Type"), named_colour::Blue,
                                         named_colour::White, true, false);
  ModelDetailsMemo = new ReadOnlyMemo(this);
  ModelDetailsMemo->setGeometry(4, 496, 205, 76);
  {
    QPalette palette = ModelDetailsMemo->palette();
    palette.setColor(QPalette::Base, named_colour::White);
    palette.setColor(QPalette::Text, named_colour::Blue);
    ModelDetailsMemo->setPalette(palette);
  }

  // The two pressure panels start hidden and the Adjust button disabled, since they belong to a
  // graph; ShowDisplayStateControls turns them on.
  DrivePressurePanel =
      form_style::MakePanel(this, {228, 472, 193, 23}, QString(), named_colour::Silver, Qt::black, false, false);
  DrivePressurePanel->hide();
  GasInletPressurePanel =
      form_style::MakePanel(this, {228, 492, 193, 23}, QString(), named_colour::Silver, Qt::black, false, false);
  GasInletPressurePanel->hide();
  AdjustAirDriveBitBtn = MakeButton(this, {228, 512, 193, 29}, QStringLiteral("&Adjust pressure"));
  AdjustAirDriveBitBtn->setEnabled(false);
  ShowDataBitBtn = MakeButton(this, {228, 544, 193, 29}, QStringLiteral("Model Selection Data"));
  DrawGraphBitBtn = MakeButton(this, {428, 512, 173, 29}, QStringLiteral("Show &Graph"));
  ShowDrawingBitBtn = MakeButton(this, {427, 544, 174, 29}, QStringLiteral("Show &inches"));

  connect(TabListBox1, &TTabListBox::Clicked, this, &TgbGraph1Form::TabListBox1Click);
  connect(ComboBox1, &QComboBox::activated, this, &TgbGraph1Form::ComboBox1Click);
  connect(DrawGraphBitBtn, &QPushButton::clicked, this, &TgbGraph1Form::DrawGraphBitBtnClick);
  connect(ShowDrawingBitBtn, &QPushButton::clicked, this, &TgbGraph1Form::ShowDrawingBitBtnClick);
  connect(AdjustAirDriveBitBtn, &QPushButton::clicked, this, &TgbGraph1Form::AdjustAirDriveBitBtnClick);
  connect(ShowDataBitBtn, &QPushButton::clicked, this, &TgbGraph1Form::ShowDataBitBtnClick);
  connect(CopyToClipboardBitBtn, &QPushButton::clicked, this, &TgbGraph1Form::CopyToClipboardBitBtnClick);
  connect(PrintBitBtn, &QPushButton::clicked, this, &TgbGraph1Form::PrintBitBtnClick);
  connect(CloseBitBtn, &QPushButton::clicked, this, &TgbGraph1Form::CloseBitBtnClick);

  // Fills the list and restyles the heading panels, so those widgets must exist by now. Nothing is
  // drawn here; FormShow does that when the screen is shown.
  FormCreate();
  RefreshPicture();
}

TgbGraph1Form::~TgbGraph1Form() = default;

TGBAdjustAirDriveForm& TgbGraph1Form::AdjustDialog() { return adjustDialog_.Get(this); }

TGbModelDataForm& TgbGraph1Form::ModelDataDialog() { return modelDataDialog_.Get(this); }

void TgbGraph1Form::SetDialogSources(std::function<TGBAdjustAirDriveForm*()> adjust,
                                     std::function<TGbModelDataForm*()> modelData) {
  adjustDialog_.SetSource(std::move(adjust));
  modelDataDialog_.SetSource(std::move(modelData));
}

// Made at the first call and owned by the form, so the returned reference stays valid as long as
// the form does.
platform::Printer& TgbGraph1Form::PrintDialog1() {
  if (!printer_) printer_ = std::make_unique<platform::Printer>();
  return *printer_;
}

void TgbGraph1Form::FormCreate() {
  TabListBox1->SetTabStops(kModelListTabStops, kTabStopFactor);
  // Read from the catalogue rows: creating the screen leaves the current model alone.
  for (int n = 1; n <= kModelCount; ++n) {
    const TPumpRecord& row = *CatalogueRow(n);
    TabListBox1->AddLine(QStringLiteral("\t") + row.Series + QStringLiteral("\t") + row.Suffix);
  }
  TabListBox1->SetItemIndex(0);
  // The heading panels are flat.
  for (QLabel* panel : {ModelTypePanel, modelNumPanel, CompressibilityHdPanel}) {
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(1);
  }
}

// A show made by the program counts as a new visit: FormShow reloads the state and draws before
// the base class handles the event.
void TgbGraph1Form::showEvent(QShowEvent* event) {
  // Shows the window system raises (a minimised window restored) keep the
  // picture and the adjusted inlet as they are.
  if (!event->spontaneous()) {
    form_style::CentreOnScreen(*this);
    FormShow();
  }
  QDialog::showEvent(event);
}

// Brings the screen in line with Shared, which other screens may have changed since the last
// visit.
void TgbGraph1Form::FormShow() {
  // The gas of the whole program, as another screen may have chosen it.
  const int gas = Shared.GasType < kGasCount ? Shared.GasType : 0;
  // Setting the index from code does not emit activated, so ComboBox1Click does not run and the
  // gas has to be selected explicitly.
  ComboBox1->setCurrentIndex(gas);
  SelectGasType(gas);
  // One redraw for the visit (selecting the gas would otherwise draw a first
  // time, repeating any warning the drawing gives).
  Shared.GraphInletScale = 1.0;
  Shared.ShowDuty = false;
  // Comes before the redraw, because the drawing is made from Shared.CurrentModel.
  LoadListModel();
  ShowDisplayStateControls();
  RedrawPicture();
}

// A missing selection (row -1) or a row past the end falls back to the first row, which is also
// selected in the list. Row 0 gives ModelIndex 1. The model is loaded before the memo is filled,
// as the memo text comes from Shared.CurrentModel.
void TgbGraph1Form::LoadListModel() {
  int row = TabListBox1->ItemIndex();
  if (row < 0 || row >= kModelCount) {
    row = 0;
    TabListBox1->SetItemIndex(row);
  }
  Shared.ModelIndex = row + 1;
  LoadModel(Shared.ModelIndex);
  FillModelDetailsMemo();
}

void TgbGraph1Form::FillModelDetailsMemo() {
  ModelDetailsMemo->setPlainText(ModelTypeLines(Shared.CurrentModel).join(QLatin1Char('\n')));
  // Keeps the first line in view after the text is replaced.
  ModelDetailsMemo->moveCursor(QTextCursor::Start);
}

// Setting the inlet scale back to 1.0 keeps an adjustment made for one model from carrying over to
// the next. Clicking the current row again resets it too.
void TgbGraph1Form::TabListBox1Click() {
  LoadListModel();
  Shared.GraphInletScale = 1.0;
  RedrawPicture();
}

// The gas must be selected first, since the model click then reloads the model, resets the inlet
// scale and redraws once for both changes.
void TgbGraph1Form::ComboBox1Click() {
  SelectGasType(ComboBox1->currentIndex());
  TabListBox1Click();
}

void TgbGraph1Form::RedrawPicture() {
  if (ShowsGraph(Shared.DisplayState))
    DrawGraphSettings();
  else
    DrawDrawing();
}

// The image and its repaint have to change together: with an old repaint, Copy would pair the new
// bitmap with the previous picture as SVG, and Print would print the previous one.
void TgbGraph1Form::DrawDrawing() {
  DrawModelDrawing(PerformanceGraphImage);
  PerformanceGraphRepaint = DrawingRepaint(Shared.CurrentModel, DrawingIsMetric());
  RefreshPicture();
}

void TgbGraph1Form::DrawGraphSettings() {
  // Starts from the texts now on the panels, so a caption the drawing leaves alone stays as it is.
  GraphPanelCaptions captions = PanelCaptions();
  GraphContent content;
  const GraphResult result = DrawGraphAtSettings(PerformanceGraphImage, &captions, &content);
  // The content is moved into the repaint and must not be used after this line.
  PerformanceGraphRepaint = GraphRepaint(std::move(content));
  ShowPanelCaptions(captions);
  RefreshPicture();
  // Comes last, so the finished graph and its captions are already in place when a warning
  // appears.
  ShowGraphWarnings(result);
}

GraphPanelCaptions TgbGraph1Form::PanelCaptions() const {
  return {DrivePressurePanel->text(), GasInletPressurePanel->text()};
}

void TgbGraph1Form::ShowPanelCaptions(const GraphPanelCaptions& captions) {
  // The panels are narrow for the form's font: a long caption gets a smaller one, never a clipped text.
  for (const auto& [panel, text] : {std::pair{DrivePressurePanel, captions.DrivePressure},
                                    std::pair{GasInletPressurePanel, captions.GasInletPressure}}) {
    panel->setText(text);
    // pixelSize is -1 for a font set in points, hence the fallback to 16. Each text starts again
    // from the full size, so a short caption after a long one is large again.
    int pixels = font().pixelSize() > 0 ? font().pixelSize() : 16;
    QFont fitted = form_style::ArialPixels(pixels);
    // A panel 193 pixels wide leaves 187 for the text. The size drops one pixel at a time, from 16
    // to 15 and so on, and goes no lower than 10.
    while (pixels > 10 && QFontMetrics(fitted).horizontalAdvance(text) > panel->width() - 6)
      fitted = form_style::ArialPixels(--pixels);
    panel->setFont(fitted);
  }
}

void TgbGraph1Form::RefreshPicture() {
  PerformanceGraphView->ShowPicture(PerformanceGraphImage, PerformanceGraphRepaint.Paint);
}

// Has to follow each change of DisplayState made on this screen, or the captions would offer the
// wrong step. A change made elsewhere is picked up at the next FormShow.
void TgbGraph1Form::ShowDisplayStateControls() {
  const DisplayButtonCaptions captions = CaptionsForDisplayState(Shared.DisplayState);
  DrawGraphBitBtn->setText(captions.DrawGraph);
  ShowDrawingBitBtn->setText(captions.ShowDrawing);
  const bool graph = ShowsGraph(Shared.DisplayState);
  AdjustAirDriveBitBtn->setEnabled(graph);
  DrivePressurePanel->setVisible(graph);
  GasInletPressurePanel->setVisible(graph);
}

// The new state is a graph whatever the old one was, so the graph is drawn directly. The inlet
// scale is left alone, and an adjusted operating point survives a change of units.
void TgbGraph1Form::DrawGraphBitBtnClick() {
  Shared.DisplayState = DisplayStateForGraphButton(Shared.DisplayState);
  ShowDisplayStateControls();
  DrawGraphSettings();
}

// The new state is a drawing in either case, so no choice between drawing and graph is needed.
void TgbGraph1Form::ShowDrawingBitBtnClick() {
  Shared.DisplayState = DisplayStateForDrawingButton(Shared.DisplayState);
  ShowDisplayStateControls();
  DrawDrawing();
}

void TgbGraph1Form::AdjustAirDriveBitBtnClick() {
  // The operating point the dialog starts from exists only while a graph is shown.
  if (!ShowsGraph(Shared.DisplayState)) return;
  TGBAdjustAirDriveForm& dialog = AdjustDialog();
  // Set before each exec, because the units may have changed since the dialog was last open.
  dialog.SetMetric(Shared.DisplayState == kDisplayGraphMetric);
  // Any result other than Yes leaves the picture as it is. No values are handed over here; the
  // graph is drawn again from the current settings.
  if (dialog.exec() == form_style::kModalResultYes) DrawGraphSettings();
}

void TgbGraph1Form::ShowDataBitBtnClick() { ModelDataDialog().exec(); }

void TgbGraph1Form::CopyToClipboardBitBtnClick() {
  platform::CopyPictureToClipboard(PerformanceGraphImage.Image,
                                   PictureSvg(PerformanceGraphImage, PerformanceGraphRepaint));
}

// The memo hands the focus on by itself whenever it receives it.
void TgbGraph1Form::ModelDetailsMemoEnter() { ModelDetailsMemo->PassFocusOn(); }

void TgbGraph1Form::CloseBitBtnClick() { close(); }

// Prints from the stored repaint, so the sheet shows the picture last drawn. TimageDisplayForm
// prints through this handler as well. Cancelling the printer choice ends quietly, while an empty
// result from PrintDataSheet is reported. The returned layout itself is not needed.
void TgbGraph1Form::PrintBitBtnClick() {
  platform::Printer& printer = PrintDialog1();
  if (!platform::AppDialogs().ChoosePrinter(printer)) return;
  if (!PrintDataSheet(printer, PerformanceGraphRepaint, SelectedOffice(), platform::ShortDateToday()))
    platform::AppDialogs().BeepAndMessage(platform::MessageKind::Error,
                                          printer.FailureMessage(kDataSheetPrintFailed),
                                          platform::MessageButtons::Ok);
}
