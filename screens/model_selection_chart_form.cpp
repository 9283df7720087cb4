/*
 * Shows a catalogue chart as a list under a band of headings, in metric or US units, and prints
 * it. ChartMetric drives both the unit labels and the lines: flipping it calls RebuildChart, which
 * refills the list and restores the selected line. The constructor places the controls and ends
 * with FormCreate, which only registers the first fill with the list. Printing takes the lines
 * straight from the list, so paper and screen show the same units. The two further dialogs are
 * fetched through collaborators when their buttons are pressed.
 */
#include "screens/model_selection_chart_form.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "catalogue/shared_state.h"
#include "controls/form_style.h"
#include "controls/read_only_memo.h"
#include "controls/tab_list_box.h"
#include "platform/app_paths.h"
#include "platform/dialogs.h"
#include "screens/chart_printout.h"
#include "screens/chart_rows.h"
#include "screens/info_pages.h"
#include "screens/model_letter_code_form.h"
#include "screens/multi_pump_form.h"

namespace {

// Below this line a kept selection is scrolled to the top of the list.
constexpr int kLastLineLeftInPlace = 22;
constexpr int kChartItemHeight = 18;

const QString kPaExplanation =
    QStringLiteral("   \u00a4 Pa = Air drive pressure          \u00a4 Ps = Supply Inlet gas pressure");

// A heading wraps within its width onto at most `lines` lines, so that it stays
// clear of the unit labels below it; where a font's words come out a pixel too
// wide for that, its letters are set a little closer.
QLabel* HeadingLabel(QWidget* form, const char* name, int x, int width, int lines, const QString& text) {
  // The label starts with no height, because the height follows from the wrapped text and is set
  // by the final resize.
  QLabel* label =
      form_style::BandLabel(form, QString::fromLatin1(name), QRect(x, 0, width, 0), text, QColor(), named_colour::White,
                            form_style::ArialPixels(13, true), Qt::AlignHCenter | Qt::AlignTop);
  label->setWordWrap(true);
  const int lineHeight = QFontMetrics(label->font()).lineSpacing();
  // Tightens by one percent at a time and stops as soon as the text fits. With lines = 2, a
  // heading that wraps onto three lines is tried at 99%, then 98%, down to 95%; if it is still too
  // tall then, it keeps its extra line.
  for (int percent = 99; percent >= 95 && label->heightForWidth(width) > lines * lineHeight; --percent) {
    QFont font = label->font();
    font.setLetterSpacing(QFont::PercentageSpacing, percent);
    label->setFont(font);
  }
  label->resize(width, label->heightForWidth(width));
  return label;
}

// A unit label is as wide as its text.
QLabel* UnitLabel(QWidget* form, const char* name, int x) {
  // Made with no text and no size, so nothing of it shows until SetUnitText has given it both.
  QLabel* label =
      form_style::BandLabel(form, QString::fromLatin1(name), QRect(x, 34, 0, 0), QString(), QColor(),
                            named_colour::White, form_style::ArialPixels(13, true), Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// The resize must follow each change of text, since the metric and US captions differ in width and
// the label would otherwise cut off the longer one.
void SetUnitText(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

}  // namespace

TgbModelSelectionChartForm::TgbModelSelectionChartForm(TmodelLetterCodeForm* modelLetterDialog,
                                                       TMultiPumpForm* multiPumpDialog, QWidget* parent)
    : QDialog(parent), modelLetterDialog_(modelLetterDialog), multiPumpDialog_(multiPumpDialog) {
  form_style::SetUpForm(*this, QStringLiteral("Quorin Air Driven gas boosters - Model Selection Chart"), 792, 573);
  setObjectName(QStringLiteral("TgbModelSelectionChartForm"));

  // Made before the headings and unit labels so that they are stacked above the band instead of
  // hidden by it.
  BackgroundLabel = form_style::BandLabel(this, QStringLiteral("BackgroundLabel"), {4, 0, 781, 61}, QString(),
                                          named_colour::Blue, named_colour::White, form_style::ArialPixels(13, true));
  ModelNoLabel = HeadingLabel(this, "ModelNoLabel", 12, 50, 2, QStringLiteral("Model Number"));
  maxRatedGasSupplyLabel =
      HeadingLabel(this, "maxRatedGasSupplyLabel", 112, 76, 2, QStringLiteral("Max. Rated Gas Supply"));
  maxRatedGasOuletLabel =
      HeadingLabel(this, "maxRatedGasOuletLabel", 196, 76, 2, QStringLiteral("Max. Rated Gas Outlet"));
  // Three lines are allowed here and for CompressionRatioLabel because neither column has a unit
  // label at y = 34 that a third line could run into.
  StallPressureLabel =
      HeadingLabel(this, "StallPressureLabel", 304, 82, 3, QStringLiteral("Static Outlet Pressure Formula"));
  PistonDisplacementLabel =
      HeadingLabel(this, "PistonDisplacementLabel", 408, 82, 2, QStringLiteral("Piston Displ. per Cycle"));
  MinInletGasPressureLabel =
      HeadingLabel(this, "MinInletGasPressureLabel", 498, 66, 2, QStringLiteral("Min. Inlet Gas Press."));
  MaxOutletGasPressureLabel =
      HeadingLabel(this, "MaxOutletGasPressureLabel", 576, 77, 2, QStringLiteral("Max. Outlet Gas Press."));
  CompressionRatioLabel = HeadingLabel(this, "CompressionRatioLabel", 660, 45, 3, QStringLiteral("Max. Comp. Ratio"));
  MaxAirDriveLabel = HeadingLabel(this, "MaxAirDriveLabel", 712, 57, 2, QStringLiteral("Max. Air Drive"));
  headings_ = {ModelNoLabel,
               maxRatedGasSupplyLabel,
               maxRatedGasOuletLabel,
               StallPressureLabel,
               PistonDisplacementLabel,
               MinInletGasPressureLabel,
               MaxOutletGasPressureLabel,
               CompressionRatioLabel,
               MaxAirDriveLabel};

  PsigLabel1 = UnitLabel(this, "PsigLabel1", 132);
  PsigLabel2 = UnitLabel(this, "PsigLabel2", 216);
  CuInLabel = UnitLabel(this, "CuInLabel", 428);
  PsigLabel3 = UnitLabel(this, "PsigLabel3", 512);
  psigLabel4 = UnitLabel(this, "psigLabel4", 584);
  psigLabel5 = UnitLabel(this, "psigLabel5", 720);
  units_ = {PsigLabel1, PsigLabel2, CuInLabel, PsigLabel3, psigLabel4, psigLabel5};

  TabListBox1 = new TTabListBox(this);
  TabListBox1->setObjectName(QStringLiteral("TabListBox1"));
  TabListBox1->setGeometry(4, 60, 781, 449);
  // Must be set before the list is filled, because RebuildChart measures the chart's texts in the
  // list's own font.
  TabListBox1->setFont(ChartListFont());

  PaExplanationMemo = InfoMemo(this, "PaExplanationMemo", {6, 512, 475, 29}, {kPaExplanation},
                               {named_colour::Aqua, named_colour::Blue});
  PaExplanationMemo->setLineWrapMode(QTextEdit::NoWrap);
  // The filter goes on the viewport, since a scroll area's mouse events arrive there and not at
  // the memo itself.
  PaExplanationMemo->viewport()->installEventFilter(this);

  // Makes a button and ties its click to a member of this form. The letters marked with & in the
  // captions become Alt shortcuts, so each must stay different: U, C, P, F and M are taken.
  auto button = [this](const char* name, const QRect& place, const QString& caption,
                       void (TgbModelSelectionChartForm::*handler)()) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    connect(b, &QPushButton::clicked, this, handler);
    return b;
  };
  MultiPumpBitBtn = button("MultiPumpBitBtn", {484, 512, 305, 29}, QStringLiteral("M&ulti Pump Applications"),
                           &TgbModelSelectionChartForm::MultiPumpBitBtnClick);
  ModelLetterBitBtn = button("ModelLetterBitBtn", {312, 544, 169, 29}, QStringLiteral("Model Letter &Codes"),
                             &TgbModelSelectionChartForm::ModelLetterBitBtnClick);
  PrintBitBtn = button("PrintBitBtn", {484, 544, 81, 29}, QStringLiteral("&Print"),
                       &TgbModelSelectionChartForm::PrintBitBtnClick);
  flipUnitBitBtn = button("flipUnitBitBtn", {568, 544, 97, 29}, QStringLiteral("&Flip Units"),
                          &TgbModelSelectionChartForm::flipUnitBitBtnClick);
  CloseBitBtn = button("CloseBitBtn", {668, 544, 121, 29}, QStringLiteral("Main &Menu"),
                       &TgbModelSelectionChartForm::CloseBitBtnClick);

  // Comes last because it writes to the unit labels and the list, which must exist by then.
  FormCreate();
}

TgbModelSelectionChartForm::~TgbModelSelectionChartForm() = default;

// The 44 lines are measured and laid out when the list is first shown or read:
// the screen is created at start-up and may never be opened in a run.
void TgbModelSelectionChartForm::FormCreate() {
  ChartMetric = true;
  ShowUnits();
  ChartSavedIndex = 0;
  // RebuildChart overwrites ChartSavedIndex with whatever index the list has at that moment, so
  // both the field and the selection are put on the first line afterwards.
  TabListBox1->SetPendingFill([this] {
    RebuildChart();
    ChartSavedIndex = 0;
    TabListBox1->SetItemIndex(0);
  });
}

void TgbModelSelectionChartForm::ShowUnits() {
  const QString pressure = ChartMetric ? QStringLiteral("(barg)") : QStringLiteral("(psig)");
  for (QLabel* label : {PsigLabel1, PsigLabel2, PsigLabel3, psigLabel4, psigLabel5}) SetUnitText(label, pressure);
  SetUnitText(CuInLabel, ChartMetric ? QStringLiteral("(litre)") : QStringLiteral("(Cu. In.)"));
}

void TgbModelSelectionChartForm::RebuildChart() {
  // Read before clear, which drops the selection along with the lines.
  ChartSavedIndex = TabListBox1->ItemIndex();
  ShowUnits();

  TabListBox1->clear();
  TabListBox1->SetTabStops(ChartTabStops(), kChartTabFactor);
  const QFontMetrics metrics(TabListBox1->font());
  for (const QString& line :
       ChartLines(ChartMetric, [&metrics](const QString& text) { return metrics.horizontalAdvance(text); }))
    TabListBox1->AddLine(line);
  // Rows 18 pixels high whatever the font's own height.
  TabListBox1->SetItemHeight(kChartItemHeight);

  TabListBox1->SetItemIndex(ChartSavedIndex);
  if (ChartSavedIndex > kLastLineLeftInPlace && ChartSavedIndex < TabListBox1->count())
    TabListBox1->scrollToItem(TabListBox1->item(ChartSavedIndex), QAbstractItemView::PositionAtTop);
}

void TgbModelSelectionChartForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) form_style::CentreOnScreen(*this);
}

bool TgbModelSelectionChartForm::eventFilter(QObject* watched, QEvent* event) {
  // Acts on the release, after the press has given the memo the focus. The event is not consumed
  // here but goes on to the base class.
  if (watched == PaExplanationMemo->viewport() && event->type() == QEvent::MouseButtonRelease) PaExplanationMemoClick();
  return QDialog::eventFilter(watched, event);
}

void TgbModelSelectionChartForm::PaExplanationMemoClick() { PaExplanationMemo->PassFocusOn(); }

void TgbModelSelectionChartForm::flipUnitBitBtnClick() {
  // Flipped first, since RebuildChart reads the new value for the labels and the lines alike.
  ChartMetric = !ChartMetric;
  RebuildChart();
}

TmodelLetterCodeForm& TgbModelSelectionChartForm::ModelLetterDialog() { return modelLetterDialog_.Get(this); }

TMultiPumpForm& TgbModelSelectionChartForm::MultiPumpDialog() { return multiPumpDialog_.Get(this); }

// Takes functions rather than forms and calls neither here, so setting the sources does not itself
// create a dialog.
void TgbModelSelectionChartForm::SetDialogSources(std::function<TmodelLetterCodeForm*()> modelLetter,
                                                  std::function<TMultiPumpForm*()> multiPump) {
  modelLetterDialog_.SetSource(std::move(modelLetter));
  multiPumpDialog_.SetSource(std::move(multiPump));
}

void TgbModelSelectionChartForm::ModelLetterBitBtnClick() { ModelLetterDialog().exec(); }

void TgbModelSelectionChartForm::MultiPumpBitBtnClick() { MultiPumpDialog().exec(); }

platform::Printer& TgbModelSelectionChartForm::PrintDialog1() {
  // Made on the first print and owned by the form; later calls return the same object, so the
  // reference stays valid as long as the form lives.
  if (!printer_) printer_ = std::make_unique<platform::Printer>();
  return *printer_;
}

void TgbModelSelectionChartForm::PrintBitBtnClick() {
  platform::Printer& printer = PrintDialog1();
  // Set on every press and before the choice, because the printer object is kept from one print to
  // the next.
  printer.SetOrientation(platform::Orientation::Portrait);
  // A cancelled choice ends the print quietly; only a failed printout brings up the error message
  // below.
  if (!platform::AppDialogs().ChoosePrinter(printer)) return;
  if (!PrintModelSelectionChart(printer, TabListBox1->Lines(), ChartMetric, SelectedOffice(),
                                platform::ShortDateToday()))
    platform::AppDialogs().BeepAndMessage(platform::MessageKind::Error, printer.FailureMessage(kChartPrintFailed),
                                          platform::MessageButtons::Ok);
}

// Opens no menu itself: accept hides the dialog and control returns to whoever showed it. The
// units and the selected line stay as they are.
void TgbModelSelectionChartForm::CloseBitBtnClick() { accept(); }
