/*
 * Builds two dialogs: a ranked list of booster arrangements for a duty, and the performance graph
 * of one stage of the picked arrangement. ShowArrangements stores the search outcome first; the
 * headings, the list and the picked arrangement's stages are then all derived from that stored
 * copy. A change of the most units runs FindArrangements again on it, with no new search. List
 * rows match positions in list_.Listed, and the graph and report handlers look the arrangement up
 * by row. The graph dialog is made on first use and is handed copies of the duty and arrangement.
 */
#include "selection/arrangements_form.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>

#include "catalogue/unit_texts.h"
#include "controls/form_style.h"
#include "controls/picture_view.h"
#include "controls/tab_list_box.h"
#include "performance/graph_drawing.h"
#include "platform/dialogs.h"
#include "selection/advice_texts.h"

namespace {

constexpr int kFormWidth = 792;
constexpr int kFormHeight = 573;
constexpr int kListLeft = 8;
constexpr int kListItemHeight = 18;
// Tab stops given in pixels: with this factor a stop lies at its position.
constexpr double kPixelStops = 4.0;
constexpr int kInset = 6;  // a column's text starts this far right of its heading's edge

// The columns' left edges and widths on the form: flow duties, then vessel duties.
struct Column {
  int Left;
  int Width;
};
// Each set tiles the list's 776 pixels from 8 to 784 without gaps: for flow duties 8 + 260 = 268,
// 268 + 60 = 328, and so on to 548 + 236 = 784. Changing one width means moving every column after
// it. The order must match that of ArrangementHeadings and ArrangementColumns, which are paired
// with these by index.
const std::vector<Column> kFlowColumns = {{8, 260}, {268, 60}, {328, 110}, {438, 110}, {548, 236}};
const std::vector<Column> kVesselColumns = {{8, 240}, {248, 56}, {304, 96}, {400, 110}, {510, 104}, {614, 170}};

// Every type other than flow takes the vessel columns. The reference is to a constant of this
// file, so callers may keep it.
const std::vector<Column>& ColumnsOf(const SelectionDuty& duty) {
  return duty.Type == kAppFlow ? kFlowColumns : kVesselColumns;
}

// The label starts empty and wraps at the width of `place`. Its height is fixed too, so longer
// text needs a taller rectangle.
QLabel* Note(QWidget* parent, const char* name, const QRect& place, bool bold = false) {
  QLabel* label = form_style::MakeLabel(parent, place, QString(), named_colour::Blue, Qt::AlignLeft | Qt::AlignTop);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(form_style::ArialPixels(13, bold));
  label->setWordWrap(true);
  return label;
}

// Each type names only the pressures that define it: a transfer has four (supply start and
// minimum, receiver start and final), a fill three. The air drive and the air available are
// appended for all types.
QString DutyWords(const SelectionDuty& d) {
  using unit_text::Pressure;
  const bool metric = d.Metric;
  QString words;
  switch (d.Type) {
    case kAppFlow:
      words = QStringLiteral("Flow: %1 from %2 to %3")
                  .arg(unit_text::GasFlow(d.FlowRequired, metric), unit_text::PressureNumber(d.Inlet, metric),
                       Pressure(d.Outlet, metric));
      break;
    case kAppFillCyl:
      words = QStringLiteral("Fill Cyl: from a %1 source, receiver %2 to %3")
                  .arg(Pressure(d.Inlet, metric), unit_text::PressureNumber(d.ReceiverStart, metric),
                       Pressure(d.ReceiverFinal, metric));
      break;
    case kAppTransfer:
      words = QStringLiteral("Transfer: supply %1 down to %2, receiver %3 to %4")
                  .arg(unit_text::PressureNumber(d.SupplyStart, metric), Pressure(d.SupplyMin, metric),
                       unit_text::PressureNumber(d.ReceiverStart, metric), Pressure(d.ReceiverFinal, metric));
      break;
    // Any type not named above is worded as emptying a cylinder, so a new application type needs
    // its own case here.
    default:
      words = QStringLiteral("Empty Cyl: supply %1 down to %2 into %3")
                  .arg(unit_text::PressureNumber(d.SupplyStart, metric), Pressure(d.SupplyMin, metric),
                       Pressure(d.Outlet, metric));
      break;
  }
  words += QStringLiteral(", air drive %1").arg(Pressure(d.AirDrive, metric));
  if (d.IgnoreAirAvailable)
    words += QStringLiteral(", air available ignored");
  else
    words += QStringLiteral(", %1 of it available").arg(unit_text::AirRate(d.AirAvailable, metric));
  return words;
}

}  // namespace

// The buttons are made once here and only shown, hidden or renamed later, since the same dialog
// serves parallel and series arrangements.
TStageGraphForm::TStageGraphForm(QWidget* parent)
    : TPictureDialog(QStringLiteral("TStageGraphForm"), kStageGraphCaption, kFormWidth, kFormHeight, parent) {
  StageLabel = Note(this, "StageLabel", {88, 1, 617, 30});
  // Replaces the 13 pixel font that Note sets: Paint writes two lines here, the arrangement's name
  // and the stage's text, into a height of 30.
  StageLabel->setFont(form_style::ArialPixels(12, true));
  // Where the Selected Model display has its picture and buttons.
  GraphView->setGeometry(88, 32, 617, 485);
  CopyToClipboardBitBtn->setGeometry(508, 544, 78, 25);
  flipUnitsBitBtn->setGeometry(592, 544, 96, 25);
  OkBitBtn->setGeometry(696, 544, 89, 25);
  // Button k starts at 88 + 208k and is 200 wide: 88 to 288, then 296 to 496, which ends short of
  // the Copy button at 508.
  for (size_t k = 0; k < StageBitBtns.size(); ++k) {
    StageBitBtns[k] = form_style::MakeButton(this, QStringLiteral("Stage%1BitBtn").arg(k + 1),
                                             {88 + static_cast<int>(k) * 208, 544, 200, 25}, QString());
    // `k` is captured by value, since the loop variable is gone by the time a click arrives.
    connect(StageBitBtns[k], &QPushButton::clicked, this, [this, k] { StageBitBtnClick(k); });
  }
}

// Keeps copies of the duty and the arrangement, so later repaints do not depend on the caller's
// list, which is replaced when the arrangements are listed again. All the state is set before
// Paint, which reads it.
void TStageGraphForm::ShowStage(const SelectionDuty& duty, const Arrangement& arrangement, size_t stage, bool metric) {
  duty_ = duty;
  arrangement_ = arrangement;
  // A stage beyond the last one falls back to the first. With no stages at all this also gives 0,
  // and Paint then returns before indexing.
  stage_ = stage < arrangement.Stages.size() ? stage : 0;
  metric_ = metric;
  const bool series = arrangement.Stages.size() > 1;
  for (size_t k = 0; k < StageBitBtns.size(); ++k) {
    // A parallel arrangement has a single stage and nothing to switch to, so both buttons are
    // hidden.
    const bool shown = series && k < arrangement.Stages.size();
    StageBitBtns[k]->setVisible(shown);
    if (shown)
      StageBitBtns[k]->setText(QStringLiteral("Stage &%1: %2").arg(k + 1).arg(arrangement.Stages[k].Designation));
  }
  Paint();
}

// Redraws everything from the stored duty, arrangement, stage and units, so it can be called again
// after any one of them changes.
void TStageGraphForm::Paint() {
  if (arrangement_.Stages.empty()) return;
  const ArrangementStage& stage = arrangement_.Stages[stage_];
  // The button of the stage on view is disabled, leaving only the other one to press.
  for (size_t k = 0; k < StageBitBtns.size(); ++k) StageBitBtns[k]->setEnabled(k != stage_);
  StageLabel->setText(arrangement_.Name() + QLatin1Char('\n') + StageText(duty_, arrangement_, stage_));
  // The content is used twice: PaintGraph needs it intact for the picture, and only afterwards is
  // it moved into the repaint function. Moving it earlier would paint from a moved-from object.
  GraphContent content = ComputeGraphContent(StageGraphSettings(duty_, stage, metric_));
  platform::Picture picture(kGraphImageWidth, kGraphImageHeight);
  PaintGraph(picture, content);
  ShowPicture(std::move(picture), ::GraphRepaint(std::move(content)));
}

void TStageGraphForm::StageBitBtnClick(size_t stage) {
  // Unlike ShowStage, an unknown stage is ignored here and the graph on view stays.
  if (stage >= arrangement_.Stages.size()) return;
  stage_ = stage;
  Paint();
}

// Lays out the fixed parts only. The column headings depend on the duty's type and are made by
// ShowHeadings.
TArrangementsForm::TArrangementsForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TArrangementsForm"));
  form_style::SetUpForm(*this, kArrangementsCaption, kFormWidth, kFormHeight);
  DutyLabel = Note(this, "DutyLabel", {8, 6, 776, 20}, true);
  ArrangementsListBox = new TTabListBox(this);
  ArrangementsListBox->setObjectName(QStringLiteral("ArrangementsListBox"));
  // Room for 15 rows: 15 x 18 + 4 = 274 pixels, from 71 (where the headings end, 30 + 41) to 345,
  // just above the stages' band at 352. Further rows scroll.
  ArrangementsListBox->setGeometry(kListLeft, 71, 776, 15 * kListItemHeight + 4);
  ArrangementsListBox->setFont(form_style::ArialPixels(16));
  ArrangementsListBox->SetItemHeight(kListItemHeight);
  connect(ArrangementsListBox, &TTabListBox::Clicked, this, &TArrangementsForm::ArrangementsListBoxClick);
  connect(ArrangementsListBox, &QAbstractItemView::activated, this, &TArrangementsForm::ShowGraphBitBtnClick);

  StagesLabel = form_style::BandLabel(this, QStringLiteral("StagesLabel"), {8, 352, 776, 20},
                                      QStringLiteral("Stages of the picked arrangement, one unit's figures"),
                                      named_colour::Blue, named_colour::White, form_style::ArialPixels(16, true));
  StagesListBox = new TTabListBox(this);
  StagesListBox->setObjectName(QStringLiteral("StagesListBox"));
  // Two rows are enough, since an arrangement has one stage or two.
  StagesListBox->setGeometry(kListLeft, 372, 776, 2 * kListItemHeight + 4);
  StagesListBox->setFont(form_style::ArialPixels(16));
  StagesListBox->SetItemHeight(kListItemHeight);
  StagesListBox->SetTabStops({kInset}, kPixelStops);
  connect(StagesListBox, &QAbstractItemView::activated, this, &TArrangementsForm::ShowGraphBitBtnClick);
  NoteLabel = Note(this, "NoteLabel", {8, 420, 776, 116});

  MaxUnitsLabel = form_style::MakeLabel(this, {8, 544, 130, 29}, QStringLiteral("Most &units"), Qt::black,
                                        Qt::AlignRight | Qt::AlignVCenter);
  MaxUnitsLabel->setObjectName(QStringLiteral("MaxUnitsLabel"));
  MaxUnitsSpinBox = new QSpinBox(this);
  MaxUnitsSpinBox->setObjectName(QStringLiteral("MaxUnitsSpinBox"));
  MaxUnitsSpinBox->setGeometry(144, 544, 60, 29);
  MaxUnitsSpinBox->setRange(kFewestUnits, kMostUnits);
  MaxUnitsSpinBox->setValue(kDefaultMaxUnits);
  MaxUnitsSpinBox->setToolTip(
      QStringLiteral("The most boosters an arrangement may have, %1 to %2").arg(kFewestUnits).arg(kMostUnits));
  // A label cannot take the focus itself: the buddy makes Alt+U, the mnemonic in its text, go to
  // the spin box.
  MaxUnitsLabel->setBuddy(MaxUnitsSpinBox);
  // Connected after the range and the default are set, so that setting them up does not list
  // anything before there is a search outcome.
  connect(MaxUnitsSpinBox, &QSpinBox::valueChanged, this, &TArrangementsForm::MaxUnitsSpinBoxChange);

  ShowGraphBitBtn = form_style::MakeButton(this, QStringLiteral("ShowGraphBitBtn"), {376, 544, 133, 29},
                                           QStringLiteral("Show &Graph"));
  ShowGraphBitBtn->setToolTip(QStringLiteral("The picked stage's performance graph with its operating point (Enter)"));
  ReportBitBtn =
      form_style::MakeButton(this, QStringLiteral("ReportBitBtn"), {516, 544, 141, 29}, QStringLiteral("&Report..."));
  ReportBitBtn->setToolTip(QStringLiteral("The duty report of the picked arrangement: a PDF file or a printout"));
  // Stays hidden until SetReportAction supplies something for it to do.
  ReportBitBtn->hide();
  CloseBitBtn =
      form_style::MakeButton(this, QStringLiteral("CloseBitBtn"), {664, 544, 121, 29}, QStringLiteral("&Close"));
  connect(ShowGraphBitBtn, &QPushButton::clicked, this, &TArrangementsForm::ShowGraphBitBtnClick);
  connect(ReportBitBtn, &QPushButton::clicked, this, &TArrangementsForm::ReportBitBtnClick);
  connect(CloseBitBtn, &QPushButton::clicked, this, &QDialog::accept);
  // Each call places its second widget after its first, so the pairs must follow one another as a
  // chain to give the whole order.
  setTabOrder(ArrangementsListBox, StagesListBox);
  setTabOrder(StagesListBox, MaxUnitsSpinBox);
  setTabOrder(MaxUnitsSpinBox, ShowGraphBitBtn);
  setTabOrder(ShowGraphBitBtn, ReportBitBtn);
  setTabOrder(ReportBitBtn, CloseBitBtn);
}

// The graph dialog is both a member and a Qt child of this one. Members are destroyed first, and
// the dialog then takes itself off its parent's list of children, so it is not deleted twice.
TArrangementsForm::~TArrangementsForm() = default;

void TArrangementsForm::showEvent(QShowEvent* event) {
  // A spontaneous event comes from the window system, such as a restore after minimising. Only a
  // show made by the program centres the dialog, so a window the user has moved keeps its place.
  if (!event->spontaneous()) form_style::CentreOnScreen(*this);
  QDialog::showEvent(event);
}

// An empty action hides the button again.
void TArrangementsForm::SetReportAction(ReportAction action) {
  reportAction_ = std::move(action);
  ReportBitBtn->setVisible(static_cast<bool>(reportAction_));
}

TStageGraphForm& TArrangementsForm::StageGraph() {
  if (!stageGraph_) stageGraph_ = std::make_unique<TStageGraphForm>(this);
  return *stageGraph_;
}

// The outcome must be stored before the two calls at the end, which read it and not the argument.
// The entry texts are not used for the listing, only passed on to the report action.
void TArrangementsForm::ShowArrangements(const SearchOutcome& outcome,
                                         const std::array<QString, kSelectionEntryCount>& entryTexts) {
  outcome_ = outcome;
  entryTexts_ = entryTexts;
  DutyLabel->setText(DutyWords(outcome.Duty));
  ShowHeadings();
  ListArrangements();
}

void TArrangementsForm::ShowHeadings() {
  // Deleting a label also takes it off the dialog, so headings from an earlier duty with other
  // columns do not remain underneath.
  for (QLabel* heading : Headings) delete heading;
  Headings.clear();
  const std::vector<Column>& columns = ColumnsOf(outcome_.Duty);
  const QStringList texts = ArrangementHeadings(outcome_.Duty);
  std::vector<std::int32_t> stops;
  for (qsizetype i = 0; i < texts.size() && i < static_cast<qsizetype>(columns.size()); ++i) {
    const Column& c = columns[static_cast<size_t>(i)];
    QLabel* heading = form_style::BandLabel(this, QStringLiteral("Heading%1").arg(i), {c.Left, 30, c.Width, 41},
                                            texts[i].simplified(), named_colour::Blue, named_colour::White,
                                            form_style::ArialPixels(13, true));
    heading->setWordWrap(true);
    // A child made while its parent is already visible stays hidden until shown, which happens
    // when a second duty is listed.
    heading->show();
    Headings.push_back(heading);
    // Stops count from the list's left edge, not the form's: the flow columns at 8 and 268 give 8
    // - 8 + 6 = 6 and 268 - 8 + 6 = 266.
    stops.push_back(c.Left - kListLeft + kInset);
  }
  ArrangementsListBox->SetTabStops(stops, kPixelStops);
}

// Rebuilds list_ and both list boxes together, so that a row number always refers to the present
// list. A search that ended in any other way gives an empty list and the message for it.
void TArrangementsForm::ListArrangements() {
  list_ = outcome_.End == SearchEnd::Listed ? FindArrangements(outcome_, MaxUnitsSpinBox->value()) : ArrangementList{};
  ArrangementsListBox->clear();
  StagesListBox->clear();
  const std::vector<Column>& columns = ColumnsOf(outcome_.Duty);
  const QFontMetrics metrics(ArrangementsListBox->font());
  const TextMeasure measure = [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
  for (const Arrangement& a : list_.Listed) {
    const QStringList texts = ArrangementColumns(outcome_.Duty, a);
    QString line = QStringLiteral("\t") + texts.front();
    // Figures stand in the middle of their columns, under their centred headings.
    for (qsizetype i = 1; i < texts.size() && i < static_cast<qsizetype>(columns.size()); ++i) {
      QString field = texts[i];
      // Centres by widening the field: text of width w in a column of width W should end at (W +
      // w) / 2, less the inset where its tab stop already lies. With W = 60 and w = 20 the field
      // becomes 40 - 6 = 34 wide, so the text starts 6 + 14 = 20 from the column's edge, with 20
      // left after it.
      PadToWidth(field, (columns[static_cast<size_t>(i)].Width + measure(field)) / 2 - kInset, measure);
      line += QStringLiteral("\t") + field;
    }
    ArrangementsListBox->AddLine(line);
  }
  QStringList notes;
  if (list_.Listed.empty()) {
    ArrangementsListBox->AddLine(
        QStringLiteral("\tNo arrangements of up to %1 units do this duty").arg(MaxUnitsSpinBox->value()));
    notes << QStringLiteral(
        "Raise the most units, or change the duty: each stage is held to the limits a single "
        "booster is held to.");
  } else {
    ArrangementsListBox->SetItemIndex(0);
    // Fills the stages for the first row. The handler clears before it adds, so running it again
    // does not double the lines.
    ArrangementsListBoxClick();
    if (list_.Found > static_cast<int>(list_.Listed.size()))
      notes << QStringLiteral("%1 arrangements do this duty: the first %2 are listed.")
                   .arg(list_.Found)
                   .arg(list_.Listed.size());
    notes << QStringLiteral(
        "Ranked by fewest units, then least drive air per unit of gas delivered (vessel duties: "
        "shortest time). Drive air is that of all units together.");
    notes << QStringLiteral("In series the interstage pressure is where both stages deliver the same flow.");
    if (outcome_.Duty.Type != kAppFlow)
      notes << QStringLiteral(
          "Vessel duties: the stages' pressures and flows at the start of the run, the "
          "interstage pressure from the start to the end.");
    notes << QStringLiteral("Enter or a double click shows the picked stage's graph.");
  }
  NoteLabel->setText(notes.join(QLatin1Char('\n')));
}

// The row is checked against the list as well as for -1, because the message shown for an empty
// list is itself a row 0 that can be selected.
std::optional<size_t> TArrangementsForm::PickedArrangement() const {
  const int row = ArrangementsListBox->ItemIndex();
  if (row < 0 || static_cast<size_t>(row) >= list_.Listed.size()) return std::nullopt;
  return static_cast<size_t>(row);
}

void TArrangementsForm::ArrangementsListBoxClick() {
  StagesListBox->clear();
  const std::optional<size_t> picked = PickedArrangement();
  if (!picked) return;
  const Arrangement& a = list_.Listed[*picked];
  for (size_t k = 0; k < a.Stages.size(); ++k)
    StagesListBox->AddLine(QStringLiteral("\t") + StageText(outcome_.Duty, a, k));
  // Picks the first stage, so the graph button has a stage to show straight away.
  StagesListBox->SetItemIndex(0);
}

// Computes the arrangements afresh for the new limit. The pick goes back to the first row, as the
// old row may now hold another arrangement.
void TArrangementsForm::MaxUnitsSpinBoxChange() {
  if (outcome_.End == SearchEnd::Listed) ListArrangements();
}

std::optional<size_t> TArrangementsForm::PickedOrWarned() const {
  const std::optional<size_t> picked = PickedArrangement();
  if (!picked)
    platform::AppDialogs().BeepAndMessage(platform::MessageKind::Warning, kNoArrangementPicked,
                                          platform::MessageButtons::Ok);
  return picked;
}

void TArrangementsForm::ShowGraphBitBtnClick() {
  const std::optional<size_t> picked = PickedOrWarned();
  if (!picked) return;
  const int stage = StagesListBox->ItemIndex();
  // Rows of the stages' list follow the stage order, so the row is the stage index, and -1 (none
  // picked) becomes 0. The units are passed anew each time, so the graph opens in the duty's units
  // even if they were flipped when it was last open.
  StageGraph().ShowStage(outcome_.Duty, list_.Listed[*picked], stage > 0 ? static_cast<size_t>(stage) : 0,
                         outcome_.Duty.Metric);
  // Blocks until the graph is closed, so the stage has to be painted before this.
  StageGraph().exec();
}

void TArrangementsForm::ReportBitBtnClick() {
  const std::optional<size_t> picked = PickedOrWarned();
  if (!picked) return;
  // Calling an empty std::function would throw, hence the test. Row 0 is reported as number 1.
  if (reportAction_) reportAction_(outcome_, entryTexts_, list_.Listed[*picked], static_cast<int>(*picked) + 1, this);
}
