/*
 * Runs the selection screen, where a user picks an application type, types a duty and gets a list
 * of models with advice below it. ListSelectionsBitBtnClick reads the entries, runs the search,
 * keeps the outcome in lastOutcome_ and in Shared, fills the list and calls ShowAdvice. Sorting,
 * margins, comparison and arrangements then work from lastOutcome_ and find the result of a row by
 * the model its text names. Emptying the list resets its model, which runs ClearAdvice and drops
 * listed_, so the advice ends with the rows it describes.
 */
#include "selection/selection_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QShowEvent>
#include <cmath>
#include <optional>

#include "catalogue/gas_compressibility.h"
#include "catalogue/numeric_entry.h"
#include "catalogue/shared_state.h"
#include "catalogue/unit_texts.h"
#include "controls/form_style.h"
#include "controls/image_control.h"
#include "controls/interval_timer.h"
#include "controls/read_only_memo.h"
#include "controls/tab_list_box.h"
#include "graphs/gb_graph1_form.h"
#include "graphs/image_display_form.h"
#include "performance/performance_model.h"
#include "platform/app_paths.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "selection/advice_texts.h"
#include "selection/compare_form.h"
#include "selection/duty_format.h"

namespace {

using platform::MessageButtons;
using platform::MessageKind;

constexpr int kEditWidth = 69;
constexpr int kEditHeight = 26;
constexpr int kLabelWidth = 150;  // right-aligned, ending just left of its edit
constexpr int kLabelGap = 4;
// How long the searching notice stays up after results are listed; Timer1Timer then hides it.
constexpr int kNoticeMs = 1000;
const std::vector<std::int32_t> kListTabStops{24, 156, 250, 350, 450, 800};
constexpr double kTabStopFactor = 3.55;
constexpr int kListItemHeight = 18;

// Which application types show an edit, one bit per type.
constexpr unsigned TypeBit(std::uint8_t type) { return 1u << type; }
// Bits 0 to 3, one for each of the four application types.
constexpr unsigned kAllTypes = 0xF;

// One row per duty entry: its widgets' names, its place, both captions and the types that show it.
// Two rows may share a place if their Types have no bit in common, as Inlet and SupplyStart do at
// {168, 112}. Widening the Types of a row can therefore lay one edit over another.
struct EntryLayout {
  SelectionEntry Entry;
  const char* EditName;
  const char* LabelName;
  // The top left corner of the edit; MakeEntries works out the label's place from it.
  QPoint At;
  const char* Imperial;
  const char* Metric;
  unsigned Types;
};

// In the order the keyboard visits them: supply side first, then the outlet side.
// clang-format off
const EntryLayout kEntries[] = {
  {SelectionEntry::AirDrive,         "pAirDrivePsiEdit",     "AirDrivePsigLabel",     {168, 20},  "Air Drive psig",      "Air Drive barg",        kAllTypes},
  {SelectionEntry::AirAvailable,     "qAirScfmEdit",         "AirDriveFlowScfmLabel", {168, 48},  "Air Drive Flow scfm", "Air Drive Flow nl/min", kAllTypes},
  {SelectionEntry::Inlet,            "pSupplyPsiEdit",       "GasInletPsigLabel",     {168, 112}, "Gas Inlet psig",      "Gas Inlet barg",        TypeBit(kAppFlow) | TypeBit(kAppFillCyl)},
  {SelectionEntry::SupplyStart,      "InStartPsiEdit",       "InStartPsigLabel",      {168, 112}, "Initial psig",        "Initial barg",          TypeBit(kAppTransfer) | TypeBit(kAppEmptyCyl)},
  {SelectionEntry::SupplyMin,        "InMinimumPsiEdit",     "InMinimumPsigLabel",    {168, 144}, "Minimum psig",        "Minimum barg",          TypeBit(kAppTransfer) | TypeBit(kAppEmptyCyl)},
  {SelectionEntry::SupplyCapacity,   "InCapacityFt3Edit",    "InCapacityFt3Label",    {168, 176}, "Capacity ft.3",       "Capacity litres",       TypeBit(kAppTransfer) | TypeBit(kAppEmptyCyl)},
  {SelectionEntry::Outlet,           "pOutletPsiEdit",       "OutletPsigLabel",       {556, 68},  "Outlet psig",         "Outlet barg",           TypeBit(kAppFlow) | TypeBit(kAppEmptyCyl)},
  {SelectionEntry::FlowRequired,     "FlowrateReqdScfmEdit", "FlowRateScfmLabel",     {556, 100}, "Flow rate scfm",      "Flow rate nl/min",      TypeBit(kAppFlow)},
  {SelectionEntry::ReceiverStart,    "OutStartPsiEdit",      "OutStartPsigLabel",     {544, 80},  "Initial psig",        "Initial barg",          TypeBit(kAppFillCyl) | TypeBit(kAppTransfer)},
  {SelectionEntry::ReceiverFinal,    "OutFinalPsiEdit",      "OutFinalPsigLabel",     {544, 112}, "Final psig",          "Final barg",            TypeBit(kAppFillCyl) | TypeBit(kAppTransfer)},
  {SelectionEntry::ReceiverCapacity, "OutCapacityFt3Edit",   "OutCapacityFt3Label",   {544, 144}, "Capacity ft.3",       "Capacity litres",       TypeBit(kAppFillCyl) | TypeBit(kAppTransfer)},
};
// clang-format on

// The application type the screen shows; any value outside the four is "Flow".
std::uint8_t CurrentType() {
  // The bound matters beyond the heading: the result indexes kTypeCaptions and is taken as a
  // picture's number, so a stray value must not get through.
  return Shared.ApplicationType <= kAppEmptyCyl ? Shared.ApplicationType : std::uint8_t{kAppFlow};
}

size_t Index(SelectionEntry entry) { return static_cast<size_t>(entry); }

const QStringList kInstructions = {" 1. Select application type from ", "      above choices.",
                                   " 2. Enter appropriate conditions.", " 3. Choose selection options.",
                                   " 4. Click list sections button."};

// Indexed by position in the picture table of MakeTypeChoice, so both must keep the order Flow,
// Fill Cyl, Transfer, Empty Cyl.
const QString kTypeHints[] = {QStringLiteral("Constant pressure source feeding continuous process"),
                              QStringLiteral("Constant pressure source charging vessel or cylinder"),
                              QStringLiteral("Cylinder supply booster to higher cylinder pressure"),
                              QStringLiteral("Cylinder emptying to constant pressure")};

// The schematic's caption of each type and where it is written.
struct TypeCaption {
  const char* Text;
  QPoint At;
};
// Indexed by the application type in PaintSchematic. The two types fed from a supply cylinder
// start their caption further right, at 190 instead of 125.
const TypeCaption kTypeCaptions[] = {
    {"Constant pressure source feeding continuous process", {125, 203}},
    {"Constant pressure source charging vessel or cylinders", {125, 203}},
    {"Cylinder supply charging vessel or cylinders", {190, 203}},
    {"Cylinder emptying to constant pressure", {190, 203}},
};

// The air and total air headings: those of "Flow", and those the vessel types share.
struct Headings {
  const char* AirImperial;
  const char* AirMetric;
  // One text for both unit systems, since cycles per minute do not depend on them.
  const char* Cycles;
  const char* TotalImperial;
  const char* TotalMetric;
};
// Flow has no total air, so its fifth heading is empty in both unit systems; SortColumnClick
// refuses that column for the same reason.
const Headings kFlowHeadings{"Air Used Scfm", "Air used n.m3", "Cycles / Min", "", ""};
const Headings kVesselHeadings{"Average Air Used Scfm", "Average Air used n.m3", "Average    Cycles / Min",
                               "Total Air S.Cu.Ft", "Total Air     n.m3  "};

QImage Stored(const QString& name) { return QImage(QStringLiteral(":/selection/%1.png").arg(name)); }

// A type picture, loaded when first shown or read.
ImageControl::Filler StoredPicture(const QString& name) {
  // The name is captured by value: the filler runs when the picture is first needed, long after
  // the argument has gone.
  return [name](platform::Picture& picture) { picture.Image = Stored(name); };
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& place, const QString& caption) {
  return form_style::MakeButton(parent, QString::fromLatin1(name), place, caption);
}

// A column heading that breaks its lines only at blanks, as the headings were
// laid out to ("Flow rate nl/min" never splits "nl/min"); blanks inside a
// line are kept, so runs of blanks place the words as designed.
class HeadingLabel : public QLabel {
 public:
  using QLabel::QLabel;

  // What a click does, and the sort this column shows: 1 up, -1 down, 0 none.
  std::function<void()> OnClick;
  // A plain member, so whoever sets it must call update() for the triangle to appear or go.
  int SortMark = 0;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // Acts on the press, not on the release, and a heading without a handler ignores it.
    if (event->button() == Qt::LeftButton && OnClick) OnClick();
    QLabel::mousePressEvent(event);
  }

  // Breaks the text greedily into lines and draws them centred as a block. The base class does not
  // paint here, so the background is filled first. Widths are measured with the label's own font,
  // and a margin of two pixels is kept on either side.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const int available = width() - 2 * kMargin;
    QStringList lines;
    QString line;
    // Each match is a word with the blanks before it. Blanks after the last word belong to no
    // match and are dropped, so they do not push the centred text to the left.
    static const QRegularExpression word(QStringLiteral("( *)([^ ]+)"));
    for (const QRegularExpressionMatch& m : word.globalMatch(text())) {
      const QString joined = line + m.captured(1) + m.captured(2);
      // The test for an empty line lets a first word through even if it is wider than the label;
      // otherwise an empty line would be put out before it.
      if (!line.isEmpty() && metrics.horizontalAdvance(joined) > available) {
        lines << line;
        // The blanks before a word that starts a new line are left out, while those inside a line
        // stay as written.
        line = m.captured(2);
      } else {
        line = joined;
      }
    }
    if (!line.isEmpty()) lines << line;
    const int height = metrics.height();
    // Half of the height left over goes above the block: in a heading 41 high, two lines of 15
    // leave 11, so the text starts at 5. More lines than fit give a negative start and are cut
    // evenly at top and bottom.
    int y = (this->height() - height * static_cast<int>(lines.size())) / 2;
    for (const QString& l : lines) {
      painter.drawText(QRect(kMargin, y, available, height), Qt::AlignCenter, l);
      y += height;
    }
    if (SortMark != 0) {  // a small triangle in the top right corner, clear of the centred words
      // The triangle is 7 wide and 6 high and ends 3 pixels short of the right edge, as it starts
      // 3 below the top.
      const int x = width() - 10, top = 3;
      const QPolygon up({QPoint(x, top + 6), QPoint(x + 7, top + 6), QPoint(x + 3, top)});
      const QPolygon down({QPoint(x, top), QPoint(x + 7, top), QPoint(x + 3, top + 6)});
      painter.setPen(Qt::NoPen);
      painter.setBrush(palette().color(QPalette::WindowText));
      painter.drawPolygon(SortMark > 0 ? up : down);
    }
  }

 private:
  static constexpr int kMargin = 2;
};

// The object made is a HeadingLabel although the return type says QLabel. MakeResultList,
// ClearAdvice and SortList cast the five heading members back with static_cast, so these members
// must be made here and nowhere else.
QLabel* Heading(QWidget* parent, const char* name, int x, int width) {
  auto* label = new HeadingLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(x, 256, width, 41);
  label->setFont(form_style::ArialPixels(13, true));
  label->setTextFormat(Qt::PlainText);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, named_colour::Blue);
  palette.setColor(QPalette::WindowText, named_colour::White);
  label->setPalette(palette);
  label->setAutoFillBackground(true);
  return label;
}

QLabel* Band(QWidget* parent, const char* name, const QRect& place, const QString& text) {
  return form_style::BandLabel(parent, QString::fromLatin1(name), place, text, named_colour::Blue, named_colour::White,
                               form_style::ArialPixels(16, true));
}

// Sets three roles because widgets take their text colour from different ones: an edit from Text,
// a button from ButtonText, a label from WindowText. Setting all of them lets one helper serve
// every kind of widget used here, and the rest of the palette is kept.
void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Text, colour);
  palette.setColor(QPalette::ButtonText, colour);
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

// A question may offer OK and Cancel or Yes and No, so either agreeing answer counts.
bool Confirmed(platform::Answer answer) { return answer == platform::Answer::Ok || answer == platform::Answer::Yes; }

}  // namespace

TgasBoostSelectionForm::TgasBoostSelectionForm(TimageDisplayForm* display, QWidget* parent)
    : QDialog(parent), fontSizeImage(80, 40), display_(display) {
  setObjectName(QStringLiteral("TgasBoostSelectionForm"));
  form_style::SetUpForm(*this, kSelectionFormCaption, kSelectionFormWidth, kSelectionFormHeight);
  // In this order: what is made later lies over what was made before.
  MakeSchematic();
  // The edits need no list yet: their change handler empties SelectionTabListBox, which
  // MakeResultList makes later, but it is connected after the edit has its text.
  MakeEntries();
  MakeTypeChoice();
  MakeResultList();
  MakeOptions();
  MakeButtons();
  // Links widgets made by the four steps before it, so it must follow them. CreateReportButton and
  // MakeAdvice then insert their own buttons into this finished chain.
  SetKeyboardOrder();
  CreateReportButton();
  AddDutyShortcuts();
  MakeAdvice();
  AddListShortcuts();
  // Last, because it shows the first application type, which touches entries, headings, pictures,
  // hints and the list and so needs every widget to exist.
  FormCreate();
}

void TgasBoostSelectionForm::MakeSchematic() {
  // The schematic lies beneath the edits and labels that sit over it.
  SelectionLayoutImage = new ImageControl(this, QStringLiteral("SelectionLayoutImage"), {8, 4, 669, 245});

  NextStartPsiLabel = new QLabel(
      QStringLiteral("The pressure in the supply cylinder will be reduced to xxx psi  after this transfer"), this);
  NextStartPsiLabel->setObjectName(QStringLiteral("NextStartPsiLabel"));
  NextStartPsiLabel->setGeometry(20, 228, 601, 19);
  NextStartPsiLabel->setTextFormat(Qt::PlainText);
  NextStartPsiLabel->setFont(form_style::ArialPixels(13, true));
  // The label paints its own white ground, so the schematic does not show through the words.
  NextStartPsiLabel->setAutoFillBackground(true);
  {
    QPalette palette = NextStartPsiLabel->palette();
    palette.setColor(QPalette::Window, named_colour::White);
    palette.setColor(QPalette::WindowText, named_colour::Maroon);
    NextStartPsiLabel->setPalette(palette);
  }
  NextStartPsiLabel->hide();
}

// The edits of the duty with their labels, over the schematic.
void TgasBoostSelectionForm::MakeEntries() {
  for (const EntryLayout& e : kEntries) {
    // The label ends 4 pixels left of the edit. For the air drive edit at x 168 it starts at 168 -
    // 4 - 150 = 14 and ends at 164.
    auto* label = form_style::MakeLabel(this, {e.At.x() - kLabelGap - kLabelWidth, e.At.y(), kLabelWidth, kEditHeight},
                                        QString::fromLatin1(e.Imperial), Qt::black, Qt::AlignRight | Qt::AlignVCenter);
    label->setObjectName(QString::fromLatin1(e.LabelName));
    auto* edit = new QLineEdit(DefaultEntryText(e.Entry, false), this);
    edit->setObjectName(QString::fromLatin1(e.EditName));
    edit->setGeometry(e.At.x(), e.At.y(), kEditWidth, kEditHeight);
    edit->setFont(form_style::ArialPixels(16));
    SetTextColour(edit, named_colour::Blue);
    label->setBuddy(edit);
    // The two arrays are how the rest of the code reaches an entry by its SelectionEntry; the
    // named members set below point to the same widgets, which the form owns as their parent.
    entryEdits_[Index(e.Entry)] = edit;
    entryLabels_[Index(e.Entry)] = label;
    // Connected after the constructor has set the text. The handler clears the result list, which
    // does not exist yet at this point.
    connect(edit, &QLineEdit::textChanged, this, &TgasBoostSelectionForm::pOutletPsiEditChange);
  }
  pAirDrivePsiEdit = EntryEdit(SelectionEntry::AirDrive);
  qAirScfmEdit = EntryEdit(SelectionEntry::AirAvailable);
  pSupplyPsiEdit = EntryEdit(SelectionEntry::Inlet);
  InStartPsiEdit = EntryEdit(SelectionEntry::SupplyStart);
  InMinimumPsiEdit = EntryEdit(SelectionEntry::SupplyMin);
  InCapacityFt3Edit = EntryEdit(SelectionEntry::SupplyCapacity);
  pOutletPsiEdit = EntryEdit(SelectionEntry::Outlet);
  FlowrateReqdScfmEdit = EntryEdit(SelectionEntry::FlowRequired);
  OutStartPsiEdit = EntryEdit(SelectionEntry::ReceiverStart);
  OutFinalPsiEdit = EntryEdit(SelectionEntry::ReceiverFinal);
  OutCapacityFt3Edit = EntryEdit(SelectionEntry::ReceiverCapacity);
  AirDrivePsigLabel = EntryLabel(SelectionEntry::AirDrive);
  AirDriveFlowScfmLabel = EntryLabel(SelectionEntry::AirAvailable);
  GasInletPsigLabel = EntryLabel(SelectionEntry::Inlet);
  InStartPsigLabel = EntryLabel(SelectionEntry::SupplyStart);
  InMinimumPsigLabel = EntryLabel(SelectionEntry::SupplyMin);
  InCapacityFt3Label = EntryLabel(SelectionEntry::SupplyCapacity);
  OutletPsigLabel = EntryLabel(SelectionEntry::Outlet);
  FlowRateScfmLabel = EntryLabel(SelectionEntry::FlowRequired);
  OutStartPsigLabel = EntryLabel(SelectionEntry::ReceiverStart);
  OutFinalPsigLabel = EntryLabel(SelectionEntry::ReceiverFinal);
  OutCapacityFt3Label = EntryLabel(SelectionEntry::ReceiverCapacity);
}

// The four application-type pictures and the list of types beside the schematic.
void TgasBoostSelectionForm::MakeTypeChoice() {
  // Each type's plain and "x" pictures share a place, a hint and a handler.
  struct TypePictures {
    // The address of a form member, not its value: the control is made in the loop below and
    // stored through this pointer. Reading it in the table would copy a pointer that has not been
    // set.
    ImageControl** Plain;
    ImageControl** Crossed;
    const char* Name;
    const char* File;
    int Top;
    void (TgasBoostSelectionForm::*Click)();
  };
  const TypePictures pictures[] = {
      {&systemAImage, &systemAxImage, "systemA", "type_flow", 4, &TgasBoostSelectionForm::systemAImageClick},
      {&systemBImage, &systemBxImage, "systemB", "type_fill", 56, &TgasBoostSelectionForm::systemBImageClick},
      {&systemCImage, &systemCxImage, "systemC", "type_transfer", 109, &TgasBoostSelectionForm::systemCImageClick},
      {&systemDImage, &systemDxImage, "systemD", "type_empty", 161, &TgasBoostSelectionForm::systemDImageClick},
  };
  // The index doubles as the application type, so the row order of the table must match the type
  // numbers that ShowApplicationType compares with.
  for (size_t i = 0; i < std::size(pictures); ++i) {
    const TypePictures& p = pictures[i];
    const QString name = QString::fromLatin1(p.Name);
    *p.Plain = new ImageControl(this, name + QStringLiteral("Image"), {680, p.Top, 108, 49});
    *p.Crossed = new ImageControl(this, name + QStringLiteral("xImage"), {680, p.Top, 108, 49});
    (*p.Plain)->SetFiller(StoredPicture(QString::fromLatin1(p.File)));
    (*p.Crossed)->SetFiller(StoredPicture(QString::fromLatin1(p.File) + QStringLiteral("_x")));
    for (ImageControl* control : {*p.Plain, *p.Crossed}) {
      control->setToolTip(kTypeHints[i]);
      control->setCursor(Qt::PointingHandCursor);
      // Both pictures of a type react alike, since either may be on top when the user clicks.
      connect(control, &ImageControl::Clicked, this, p.Click);
    }
  }
  ApplicationTypeComboBox = new QComboBox(this);
  ApplicationTypeComboBox->setObjectName(QStringLiteral("ApplicationTypeComboBox"));
  ApplicationTypeComboBox->setGeometry(680, 217, 108, 26);
  // The position of an item is its application type; ApplicationTypeComboBoxClick casts the index
  // and ShowApplicationType sets it.
  ApplicationTypeComboBox->addItems({"Flow", "Fill Cyl", "Transfer", "Empty Cyl"});
  // The activated signal follows a choice by the user, not setCurrentIndex, so ShowApplicationType
  // can set the box without being called again from here.
  connect(ApplicationTypeComboBox, &QComboBox::activated, this, &TgasBoostSelectionForm::ApplicationTypeComboBoxClick);
}

// The column headings, the result list, the searching notice over it and the note below.
void TgasBoostSelectionForm::MakeResultList() {
  // The headings lie edge to edge: 8 + 140 = 148, 148 + 92 = 240, 240 + 104 = 344, 344 + 108 =
  // 452, and 452 + 117 = 569 is the right edge of the list at 8 + 561. A new width moves every
  // heading after it.
  modelHdLabel = Heading(this, "modelHdLabel", 8, 140);
  modelHdLabel->setText(QStringLiteral("Model          Number      "));
  FlowrateHdLabel = Heading(this, "FlowrateHdLabel", 148, 92);
  AirConsumpHdLabel = Heading(this, "AirConsumpHdLabel", 240, 104);
  cyclesMinHdLabel = Heading(this, "cyclesMinHdLabel", 344, 108);
  TotalAirConsumpHdLabel = Heading(this, "TotalAirConsumpHdLabel", 452, 117);

  SelectionTabListBox = new TTabListBox(this);
  SelectionTabListBox->setObjectName(QStringLiteral("SelectionTabListBox"));
  SelectionTabListBox->setGeometry(8, 296, 561, 221);
  SelectionTabListBox->setFont(form_style::ArialPixels(16));
  SelectionTabListBox->SetItemHeight(kListItemHeight);
  SelectionTabListBox->SetMultiSelection(true);
  connect(SelectionTabListBox, &QAbstractItemView::activated, this,
          &TgasBoostSelectionForm::SelectionTabListBoxActivated);
  // Covers picks by mouse and keyboard as well as the first row that a finished search selects by
  // code.
  connect(SelectionTabListBox, &QListWidget::itemSelectionChanged, this, &TgasBoostSelectionForm::ShowPickedMargins);
  // Whatever empties the list (an edit, an option, a type, a new search) takes its advice away.
  connect(SelectionTabListBox->model(), &QAbstractItemModel::modelReset, this, &TgasBoostSelectionForm::ClearAdvice);
  const std::array<QLabel*, 5> headings = {modelHdLabel, FlowrateHdLabel, AirConsumpHdLabel, cyclesMinHdLabel,
                                           TotalAirConsumpHdLabel};
  for (size_t i = 0; i < headings.size(); ++i) {
    auto* heading = static_cast<HeadingLabel*>(headings[i]);
    // The column is captured by value; it is the number SortColumnClick expects, 0 for the model.
    // The shortcut named in the hint is one higher, because Ctrl+0 stands for the order listed.
    heading->OnClick = [this, i] { SortColumnClick(static_cast<int>(i)); };
    heading->setCursor(Qt::PointingHandCursor);
    heading->setToolTip(QStringLiteral("Click to sort the list by this column (Ctrl+%1); again to reverse, a third "
                                       "time for the order listed (Ctrl+0)")
                            .arg(i + 1));
  }

  searchingMemo = new ReadOnlyMemo(this);
  searchingMemo->setObjectName(QStringLiteral("searchingMemo"));
  searchingMemo->setGeometry(151, 456, 306, 57);
  searchingMemo->setFrameStyle(QFrame::Box | QFrame::Plain);
  searchingMemo->setFont(form_style::ArialPixels(13, true));
  searchingMemo->setLineWrapMode(QTextEdit::NoWrap);
  searchingMemo->setPlainText(QStringLiteral("\n     Please wait.     Searching for options...."));
  // Showing the notice must not draw the keyboard away from the entries or the list.
  searchingMemo->setFocusPolicy(Qt::NoFocus);
  SetTextColour(searchingMemo, named_colour::Navy);
  {
    QPalette palette = searchingMemo->palette();
    palette.setColor(QPalette::Base, named_colour::Yellow);
    searchingMemo->setPalette(palette);
  }
  searchingMemo->hide();
  // Made with interval 0; StartNoticeTimer gives it its real time once results are listed.
  Timer1 = new IntervalTimer(this, QStringLiteral("Timer1"), 0);
  connect(Timer1, &IntervalTimer::Timer, this, &TgasBoostSelectionForm::Timer1Timer);

  Label1 = form_style::MakeLabel(this, {8, 520, 777, 20},
                                 QStringLiteral("Gas booster selection is for guidance only and will depend on final "
                                                "installation contact factory for certified flow rates"),
                                 named_colour::Blue);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(form_style::ArialPixels(13));
}

// The units button, the instructions, the gas and the two selection options.
void TgasBoostSelectionForm::MakeOptions() {
  metricImperialUnitsBitBtn =
      MakeButton(this, "metricImperialUnitsBitBtn", {580, 256, 205, 24}, QStringLiteral("Change to Metric &Units "));
  connect(metricImperialUnitsBitBtn, &QPushButton::clicked, this,
          &TgasBoostSelectionForm::metricImperialUnitsBitBtnClick);
  instructLabel = Band(this, "instructLabel", {580, 284, 205, 20}, QStringLiteral("Instructions"));
  InstructMemo = new ReadOnlyMemo(this);
  InstructMemo->setObjectName(QStringLiteral("InstructMemo"));
  InstructMemo->setGeometry(580, 304, 205, 82);
  InstructMemo->setFrameStyle(QFrame::Box | QFrame::Plain);
  InstructMemo->setFont(form_style::ArialPixels(13));
  InstructMemo->setLineWrapMode(QTextEdit::NoWrap);
  InstructMemo->setPlainText(kInstructions.join(QLatin1Char('\n')));
  SetTextColour(InstructMemo, named_colour::Blue);
  Label2 = Band(this, "Label2", {580, 390, 205, 20}, QStringLiteral("Compressibility"));
  GasTypeComboBox = new QComboBox(this);
  GasTypeComboBox->setObjectName(QStringLiteral("GasTypeComboBox"));
  GasTypeComboBox->setGeometry(580, 410, 205, 26);
  // The position in the box is the gas number used throughout, so the blank put before each name
  // changes its look and nothing else.
  for (const QString& gas : GasNames()) GasTypeComboBox->addItem(QStringLiteral(" ") + gas);
  GasTypeComboBox->setMaxVisibleItems(kGasCount);
  SetTextColour(GasTypeComboBox, named_colour::Blue);
  connect(GasTypeComboBox, &QComboBox::activated, this, &TgasBoostSelectionForm::GasTypeComboBoxClick);
  selectOptionsLabel = Band(this, "selectOptionsLabel", {580, 448, 205, 20}, QStringLiteral("Selection Options"));
  // Makes both check boxes. Unlike the combo boxes' activated, toggled also follows setChecked, so
  // a duty opened from a file empties the list through the same handler as a click, provided the
  // state changes.
  auto option = [this](const char* name, int top, const QString& caption, void (TgasBoostSelectionForm::*toggled)()) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(580, top, 205, 20);
    box->setFont(form_style::ArialPixels(13));
    connect(box, &QCheckBox::toggled, this, toggled);
    return box;
  };
  disableAirQtyLimitCheckBox =
      option("disableAirQtyLimitCheckBox", 472, QStringLiteral(" Ignore air available setting"),
             &TgasBoostSelectionForm::disableAirQtyLimitCheckBoxClick);
  disableFlowrateLimitCheckBox =
      option("disableFlowrateLimitCheckBox", 492, QStringLiteral(" Ignore flow rate setting"),
             &TgasBoostSelectionForm::disableFlowrateLimitCheckBoxClick);
}

void TgasBoostSelectionForm::MakeButtons() {
  PrintBitBtn = MakeButton(this, "PrintBitBtn", {8, 544, 129, 29}, QStringLiteral("&Print List"));
  ShowDrawingBitBtn = MakeButton(this, "ShowDrawingBitBtn", {144, 544, 133, 29}, QStringLiteral("Show &Drawing"));
  DrawGraphBitBtn = MakeButton(this, "DrawGraphBitBtn", {284, 544, 133, 29}, QStringLiteral("Show &Graph"));
  ListSelectionsBitBtn =
      MakeButton(this, "ListSelectionsBitBtn", {424, 544, 145, 29}, QStringLiteral("&List Selections"));
  ListSelectionsBitBtn->setFont(form_style::ArialPixels(16, true));
  ListSelectionsBitBtn->setToolTip(
      QStringLiteral("List the models that can do this duty (Ctrl+S saves the duty to a file, Ctrl+O opens one)"));
  SetTextColour(ListSelectionsBitBtn, named_colour::Purple);
  MainMenuBitBtn = MakeButton(this, "MainMenuBitBtn", {664, 544, 121, 29}, QStringLiteral("Main &Menu"));

  connect(PrintBitBtn, &QPushButton::clicked, this, &TgasBoostSelectionForm::PrintBitBtnClick);
  // Drawing and graph share one handler that tells them apart by the button passed in; a double
  // click in the list passes the graph button in the same way.
  connect(ShowDrawingBitBtn, &QPushButton::clicked, this, [this] { ShowDrawingBitBtnClick(ShowDrawingBitBtn); });
  connect(DrawGraphBitBtn, &QPushButton::clicked, this, [this] { ShowDrawingBitBtnClick(DrawGraphBitBtn); });
  connect(ListSelectionsBitBtn, &QPushButton::clicked, this, &TgasBoostSelectionForm::ListSelectionsBitBtnClick);
  connect(MainMenuBitBtn, &QPushButton::clicked, this, &TgasBoostSelectionForm::MainMenuBitBtnClick);
}

void TgasBoostSelectionForm::SetKeyboardOrder() {
  // The keyboard visits the entries, the list and the buttons before the pictures and options.
  QWidget* order[] = {pAirDrivePsiEdit,
                      qAirScfmEdit,
                      pSupplyPsiEdit,
                      InStartPsiEdit,
                      InMinimumPsiEdit,
                      InCapacityFt3Edit,
                      pOutletPsiEdit,
                      FlowrateReqdScfmEdit,
                      OutStartPsiEdit,
                      OutFinalPsiEdit,
                      OutCapacityFt3Edit,
                      ListSelectionsBitBtn,
                      SelectionTabListBox,
                      PrintBitBtn,
                      ShowDrawingBitBtn,
                      DrawGraphBitBtn,
                      MainMenuBitBtn,
                      ApplicationTypeComboBox,
                      metricImperialUnitsBitBtn,
                      GasTypeComboBox,
                      disableAirQtyLimitCheckBox,
                      disableFlowrateLimitCheckBox};
  // Joins each widget to the one before it. Hidden entries may stay in the chain, as Qt passes
  // over them, so one order serves all four types.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TgasBoostSelectionForm::CreateReportButton() {
  // "P" belongs to "Print List" on this screen: the report takes "R".
  ReportBitBtn = MakeButton(this, "ReportBitBtn", {576, 544, 81, 29}, QStringLiteral("&Report..."));
  ReportBitBtn->setToolTip(QStringLiteral("The duty report of the picked model: a PDF file or a printout"));
  connect(ReportBitBtn, &QPushButton::clicked, this, &TgasBoostSelectionForm::ReportBitBtnClick);
  // SetKeyboardOrder has already joined the graph button to the menu button; these two calls put
  // the report button between them, and so must come after it.
  setTabOrder(DrawGraphBitBtn, ReportBitBtn);
  setTabOrder(ReportBitBtn, MainMenuBitBtn);
}

TgasBoostSelectionForm::~TgasBoostSelectionForm() {
  // The list empties as it goes, after the headings and the footer have gone.
  disconnect(SelectionTabListBox->model(), nullptr, this, nullptr);
}

QLineEdit* TgasBoostSelectionForm::EntryEdit(SelectionEntry entry) const { return entryEdits_[Index(entry)]; }
QLabel* TgasBoostSelectionForm::EntryLabel(SelectionEntry entry) const { return entryLabels_[Index(entry)]; }

TimageDisplayForm& TgasBoostSelectionForm::ImageDisplay() { return display_.Get(); }

platform::Printer& TgasBoostSelectionForm::PrintDialog1() {
  // Made at the first print and kept for later ones, so each print works on the same printer
  // object.
  if (!printer_) printer_ = std::make_unique<platform::Printer>();
  return *printer_;
}

void TgasBoostSelectionForm::FormCreate() {
  fontSizeImage.State.CanvasFont = platform::Font{QStringLiteral("arial"), 12, Qt::black, false, false};
  // Also sets Shared.ApplicationType, so a new form starts as Flow whatever was there before. No
  // focus is asked for, as the form is not on the screen yet.
  ShowApplicationType(kAppFlow, false);
}

void TgasBoostSelectionForm::showEvent(QShowEvent* event) {
  // A window the system restores keeps its list; only an opening runs FormShow.
  if (!event->spontaneous()) {
    form_style::CentreOnScreen(*this);
    FormShow();
  }
  QDialog::showEvent(event);
}

// Each opening starts from the instructions: an earlier list and its note are gone, while the
// typed entries stay as they were.
void TgasBoostSelectionForm::FormShow() {
  NextStartPsiLabel->hide();
  ShowInstructions();
  // A stored gas number outside the list falls back to the first gas.
  GasTypeComboBox->setCurrentIndex(Shared.GasType < kGasCount ? Shared.GasType : 0);
  // setCurrentIndex does not emit activated, so the handler is called by hand to select the gas.
  GasTypeComboBoxClick();
}

void TgasBoostSelectionForm::systemAImageClick() { ShowApplicationType(kAppFlow, true); }
void TgasBoostSelectionForm::systemBImageClick() { ShowApplicationType(kAppFillCyl, true); }
void TgasBoostSelectionForm::systemCImageClick() { ShowApplicationType(kAppTransfer, true); }
void TgasBoostSelectionForm::systemDImageClick() { ShowApplicationType(kAppEmptyCyl, true); }

void TgasBoostSelectionForm::ApplicationTypeComboBoxClick() {
  const int item = ApplicationTypeComboBox->currentIndex();
  // An empty box has index -1, which must not reach the cast to an unsigned type.
  if (item >= kAppFlow && item <= kAppEmptyCyl) ShowApplicationType(static_cast<std::uint8_t>(item), true);
}

// Switches the whole screen to one application type. The type must be one of the four, which the
// callers see to, since it is used as a bit number and to choose a picture. Entries of other types
// are hidden but keep their text, so going back to a type brings its values back. With focus set,
// the keyboard goes to the air drive edit, the first in the tab order.
void TgasBoostSelectionForm::ShowApplicationType(std::uint8_t type, bool focus) {
  // Set first, because ShowHeadings and DrawSchematic read the type from Shared through
  // CurrentType.
  Shared.ApplicationType = type;
  ApplicationTypeComboBox->setCurrentIndex(type);
  const std::array<std::pair<ImageControl*, ImageControl*>, 4> pictures = {{{systemAImage, systemAxImage},
                                                                            {systemBImage, systemBxImage},
                                                                            {systemCImage, systemCxImage},
                                                                            {systemDImage, systemDxImage}}};
  // All eight pictures stay visible and the one on top counts: the plain picture for the chosen
  // type, the crossed one for the other three.
  for (size_t i = 0; i < pictures.size(); ++i) (i == type ? pictures[i].first : pictures[i].second)->raise();
  NextStartPsiLabel->hide();
  for (const EntryLayout& e : kEntries) {
    const bool shown = (e.Types & TypeBit(type)) != 0;
    EntryEdit(e.Entry)->setVisible(shown);
    EntryLabel(e.Entry)->setVisible(shown);
  }
  // Only Flow reads a required flow rate, so the option to ignore it is offered for that type
  // alone.
  disableFlowrateLimitCheckBox->setVisible(type == kAppFlow);
  if (focus) pAirDrivePsiEdit->setFocus();
  ShowUnitCaptions();
  ShowHeadings();
  DrawSchematic();
  // Replaces the rows of the former type, and clearing them takes their advice away too.
  ShowInstructions();
}

void TgasBoostSelectionForm::ShowUnitCaptions() {
  for (const EntryLayout& e : kEntries)
    EntryLabel(e.Entry)->setText(QString::fromLatin1(Shared.MetricUnits ? e.Metric : e.Imperial));
  // The hints state their ranges in the units shown, so they must change along with the captions.
  ShowEntryHints();
}

void TgasBoostSelectionForm::ShowHeadings() {
  const std::uint8_t type = CurrentType();
  const bool metric = Shared.MetricUnits;
  const Headings& h = type == kAppFlow ? kFlowHeadings : kVesselHeadings;
  // The text for both types that fill a receiver; the two tests below replace it for Flow and for
  // Empty Cyl.
  QString first = QStringLiteral("Fill Time Minutes");
  if (type == kAppFlow) first = metric ? QStringLiteral("Flow rate nl/min") : QStringLiteral("Flow rate Scfm");
  if (type == kAppEmptyCyl) first = QStringLiteral("Minutes to Empty");
  FlowrateHdLabel->setText(first);
  AirConsumpHdLabel->setText(QString::fromLatin1(metric ? h.AirMetric : h.AirImperial));
  cyclesMinHdLabel->setText(QString::fromLatin1(h.Cycles));
  TotalAirConsumpHdLabel->setText(QString::fromLatin1(metric ? h.TotalMetric : h.TotalImperial));
}

// Every drawing paints the whole picture over: only the last one noted counts.
void TgasBoostSelectionForm::DrawSchematic() {
  // The type is captured as it is now. The painting may run later, and reading Shared then could
  // draw a type chosen in the meantime.
  SelectionLayoutImage->SetPainting(
      [this, type = CurrentType()](platform::Picture& picture) { PaintSchematic(picture, type); });
}

void TgasBoostSelectionForm::PaintSchematic(platform::Picture& picture, std::uint8_t type) {
  // The nine images are loaded together at the first painting, so testing one of them is enough.
  if (KV256colImage.isNull()) {
    KV256colImage = Stored(QStringLiteral("booster"));
    GasPipeImage = Stored(QStringLiteral("gas_pipe"));
    RedArrowImage = Stored(QStringLiteral("red_arrow"));
    BlueArrowImage = Stored(QStringLiteral("blue_arrow"));
    OutCylinderImage = Stored(QStringLiteral("out_cylinder"));
    InCylinderImage = Stored(QStringLiteral("in_cylinder"));
    downPipeTopImage = Stored(QStringLiteral("down_pipe_top"));
    downPipeBtmImage = Stored(QStringLiteral("down_pipe_bottom"));
    AirPipeHorzImage = Stored(QStringLiteral("air_pipe"));
  }
  const bool supplyCylinder = type == kAppTransfer || type == kAppEmptyCyl;
  const bool receiverCylinder = type == kAppFillCyl || type == kAppTransfer;
  platform::Canvas canvas(picture);
  const int w = canvas.Width();
  const int h = canvas.Height();
  canvas.CanvasBrush() = platform::Brush{named_colour::White, platform::BrushStyle::Solid};
  canvas.CanvasPen() = platform::Pen{named_colour::Black, 1, platform::PenStyle::Solid};
  // The white ground covers everything painted before, which is what lets a new painting replace
  // an older one without clearing.
  canvas.FillRect(0, 0, w, h);
  canvas.CanvasBrush().Color = named_colour::Black;
  canvas.FrameRect(0, 0, w, h);
  canvas.CanvasBrush().Color = named_colour::White;

  // The left side shows where the gas comes from: a cylinder for Transfer and Empty Cyl, an arrow
  // for a constant supply. The right side follows the same pattern with receiverCylinder. Later
  // pieces lie over earlier ones, so the order of the Draw calls is part of the picture.
  if (supplyCylinder)
    canvas.Draw(13, 89, InCylinderImage);
  else
    canvas.Draw(12, 81, BlueArrowImage);
  canvas.Draw(229, 89, downPipeTopImage);
  canvas.Draw(242, 127, downPipeBtmImage);
  if (receiverCylinder)
    canvas.Draw(616, 49, OutCylinderImage);
  else
    canvas.Draw(619, 42, RedArrowImage);
  canvas.Draw(254, 40, KV256colImage);
  canvas.Draw(214, 24, AirPipeHorzImage);
  // One more piece of pipe reaches back to the cylinder, since the run that follows starts at x
  // 60.
  if (supplyCylinder) canvas.Draw(45, 90, GasPipeImage);
  // The inlet pipe is laid in steps of 40 pixels at y 90, the outlet pipe below in steps of 35 at
  // y 50.
  for (int x : {60, 100, 140, 180}) canvas.Draw(x, 90, GasPipeImage);
  for (int x : {426, 461, 496, 531, 566}) canvas.Draw(x, 50, GasPipeImage);

  canvas.CanvasFont() = platform::Font{QStringLiteral("Arial"), 12, named_colour::Blue, true, false};
  const TypeCaption& caption = kTypeCaptions[type];
  canvas.TextOut(caption.At.x(), caption.At.y(), QString::fromLatin1(caption.Text));
}

void TgasBoostSelectionForm::ShowInstructions() {
  // Clearing runs ClearAdvice, so listed_ is false while the instructions stand in the list.
  // Sorting, margins and comparison test that flag and leave these rows alone.
  SelectionTabListBox->clear();
  for (int i = 0; i < 3; ++i) SelectionTabListBox->AddLine(QStringLiteral(" "));
  SelectionTabListBox->AddLine(QStringLiteral("\t\tEnter data for this type of application"));
  SelectionTabListBox->AddLine(QStringLiteral("\t\tand click list selections to"));
  SelectionTabListBox->AddLine(QStringLiteral("\t\tdisplay possible options."));
}

void TgasBoostSelectionForm::GasTypeComboBoxClick() {
  // The gas is selected first; the rows listed for the former gas then give way to the
  // instructions.
  SelectGasType(GasTypeComboBox->currentIndex());
  ShowInstructions();
}

// A list must not outlive the entries it was worked out from. This runs for text set by code as
// well, so corrections, unit changes and opened duties empty the list too, and rows may be added
// only after the last setText.
void TgasBoostSelectionForm::pOutletPsiEditChange() { SelectionTabListBox->clear(); }
void TgasBoostSelectionForm::disableAirQtyLimitCheckBoxClick() { SelectionTabListBox->clear(); }
void TgasBoostSelectionForm::disableFlowrateLimitCheckBoxClick() { SelectionTabListBox->clear(); }

// Reads one edit in the units shown. Zero is returned both for a refused entry and for a typed 0,
// which some pressures allow, so the caller must test Shared.EntryValid and not the value. A
// hidden edit is refused without a message; bad text brings a warning and puts the keyboard in
// that edit.
double TgasBoostSelectionForm::ReadSelectionEntry(QLineEdit* edit, EntryKind kind) {
  Shared.EntryValid = true;
  // Showing on the form: the form itself need not be on the screen yet.
  if (!edit->isVisibleTo(this)) {
    Shared.EntryValid = false;
    return 0;
  }
  const EntryReading reading = ReadEntryText(edit->text(), kind, Shared.MetricUnits);
  if (!reading.Value) {
    platform::AppDialogs().BeepAndMessage(MessageKind::Warning, reading.Message, MessageButtons::Ok);
    edit->setFocus();
    Shared.EntryValid = false;
    return 0;
  }
  return *reading.Value;
}

// Rewrites an edit in the other unit system. Shared.MetricUnits must already name the new system:
// it says what to convert to, not from. Text that is no finite number brings a message and stays
// as it is.
void TgasBoostSelectionForm::ConvertEntryUnits(QLineEdit* edit, EntryKind kind) {
  const QString text = edit->text();
  const std::optional<double> value = platform::ParseDecimal(text.trimmed().toStdString());
  if (!value || !std::isfinite(*value)) {
    platform::AppDialogs().BeepAndMessage(MessageKind::Error, text + QStringLiteral(" is not a valid value!"),
                                          MessageButtons::Ok);
    return;
  }
  const bool pressure = kind == EntryKind::Pressure;
  // Pressures go by psi per bar; capacities and flows alike go by cubic feet per litre. At about
  // 14.5 psi to the bar, 100 psig becomes 6.9 barg, and 10 scfm becomes 283.2 nl/min.
  const double factor = pressure ? kPsiPerBar : kCubicFeetPerLitre;
  if (Shared.MetricUnits)
    edit->setText(EntryText(*value / factor, 1));
  else
    edit->setText(EntryText(*value * factor, pressure ? 0 : 1));
}

// Changes the flag and the button's caption, which names the system the next click leads to.
// Captions, hints and entry texts are left to the caller.
void TgasBoostSelectionForm::SetUnits(bool metric) {
  metricImperialUnitsBitBtn->setText(metric ? QStringLiteral("Change to Imperial &Units")
                                            : QStringLiteral("Change to Metric &Units"));
  Shared.MetricUnits = metric;
}

void TgasBoostSelectionForm::metricImperialUnitsBitBtnClick() {
  // Read before anything else: converting the first entry changes its text, and that empties the
  // list and loses the selection.
  const int selected = SelectionTabListBox->ItemIndex();
  // Must come before the loop, because ConvertEntryUnits takes the flag as its target.
  SetUnits(!Shared.MetricUnits);
  ShowUnitCaptions();
  // The order of the entries is the order they are converted in.
  for (int i = 0; i < kSelectionEntryCount; ++i) {
    const auto entry = static_cast<SelectionEntry>(i);
    // All entries are converted, hidden ones included, so that every edit is in the same units
    // when another type is shown.
    ConvertEntryUnits(EntryEdit(entry), KindOf(entry));
  }
  // Shows the same type again to renew the column headings, which carry units as well.
  ShowApplicationType(CurrentType(), true);
  // A list with a selected line is worked out again in the new units; without one, the
  // instructions stay.
  if (selected >= 0) ListSelectionsBitBtnClick();
}

void TgasBoostSelectionForm::StartNoticeTimer() { Timer1->SetInterval(kNoticeMs); }

void TgasBoostSelectionForm::Timer1Timer() { searchingMemo->hide(); }

void TgasBoostSelectionForm::MainMenuBitBtnClick() { close(); }

// Runs a search from the screen to the filled list. It stops early, with the list empty, when an
// entry is refused or when the search does not end as Listed. ShowDuty, the units button and the
// arrangements button use it too, so it relies on nothing but the state of the screen and Shared.
void TgasBoostSelectionForm::ListSelectionsBitBtnClick() {
  NextStartPsiLabel->hide();
  // Empties the list and its advice at once, so that a search which stops early leaves nothing of
  // the former one to sort or compare.
  SelectionTabListBox->clear();
  SelectionTabListBox->SetTabStops(kListTabStops, kTabStopFactor);
  SelectionTabListBox->clear();
  SelectionTabListBox->show();

  SelectionDuty duty;
  duty.Type = CurrentType();
  duty.Metric = Shared.MetricUnits;
  duty.GasType = Shared.GasType;
  duty.IgnoreAirAvailable = disableAirQtyLimitCheckBox->isChecked();
  duty.IgnoreFlowRate = disableFlowrateLimitCheckBox->isChecked();
  // EntriesRead must name entries that the type shows: a hidden edit reads as invalid without a
  // message, and the search would end with no word to the user.
  for (SelectionEntry entry : EntriesRead(duty.Type)) {
    const double value = ReadSelectionEntry(EntryEdit(entry), KindOf(entry));
    // The message has been given by the read. lastOutcome_ still holds the former search here,
    // which is why other methods look at listed_ first.
    if (!Shared.EntryValid) return;
    DutyValue(duty, entry) = value;
  }

  // The notice stands for the model loop: questions come before it, and a
  // search refused before its loop never shows it.
  searchingMemo->show();
  // The notice makes way for a question and comes back if the answer lets the search go on. After
  // a refusal it stays hidden.
  const SelectionQuestion ask = [this](const QString& text, MessageButtons buttons) {
    searchingMemo->hide();
    const bool yes = Confirmed(platform::AppDialogs().BeepAndMessage(MessageKind::Warning, text, buttons));
    if (yes) searchingMemo->show();
    return yes;
  };
  const SearchOutcome outcome = RunSelection(duty, ask, ListFontMeasure());
  // After a listing the notice is left to the timer started below, so that even a quick search
  // lets it be seen for a moment.
  if (outcome.End != SearchEnd::Listed) searchingMemo->hide();

  // Corrections are written back however the search ended, so the edits show the values it settled
  // on. Each setText empties the list, which is why the rows are added further down.
  for (const EntryCorrection& c : outcome.Corrections) {
    // An empty correction of the receiver's initial pressure copies the source's text as typed.
    if (c.Entry == SelectionEntry::ReceiverStart && c.Text.isEmpty())
      OutStartPsiEdit->setText(pSupplyPsiEdit->text());
    else
      EntryEdit(c.Entry)->setText(c.Text);
  }
  StoreInSharedState(outcome);
  // Kept for every end of a search, not just a listing; the advice methods rely on listed_ to know
  // whether its results are the rows on the screen.
  lastOutcome_ = outcome;
  if (outcome.End == SearchEnd::Refused)
    platform::AppDialogs().BeepAndMessage(outcome.MessageKind, outcome.Message, MessageButtons::Ok);
  // An end that is neither Refused nor Listed leaves here without a message.
  if (outcome.End != SearchEnd::Listed) return;

  StartNoticeTimer();
  SelectionTabListBox->clear();  // a corrected entry's change handler has already emptied it
  for (const QString& line : outcome.Lines()) SelectionTabListBox->AddLine(line);
  // After the rows, because it reads them to attach marks and hints, and before the first row is
  // selected, because that selection shows margins which this call works out.
  ShowAdvice(outcome);
  // An outcome without results still has lines to show, but none of them is selected.
  if (!outcome.Results.empty()) {
    SelectionTabListBox->SetItemIndex(0);
    SelectionTabListBox->setFocus();
  }
  if (!outcome.TransferNote.isEmpty()) {
    NextStartPsiLabel->setText(outcome.TransferNote);
    NextStartPsiLabel->show();
  }
}

// Takes down the screen as it stands: the texts of all entries, hidden ones included, and the list
// in its present order, sorted or not. Nothing is parsed or worked out again.
SelectionReport TgasBoostSelectionForm::Report() const {
  SelectionReport report;
  report.Type = Shared.ApplicationType;
  report.Metric = Shared.MetricUnits;
  report.GasType = Shared.GasType;
  for (int i = 0; i < kSelectionEntryCount; ++i)
    report.EntryTexts[static_cast<size_t>(i)] = EntryEdit(static_cast<SelectionEntry>(i))->text();
  // Only the note of the list on the screen: a hidden note belongs to an earlier search or none.
  if (NextStartPsiLabel->isVisibleTo(this)) report.TransferNote = NextStartPsiLabel->text();
  report.Lines = SelectionTabListBox->Lines();
  return report;
}

void TgasBoostSelectionForm::PrintBitBtnClick() {
  // Printing the list asks for a selected row; the row need not name a model, as it must for the
  // report and the drawing.
  if (SelectionTabListBox->ItemIndex() < 0) {
    platform::AppDialogs().BeepAndMessage(MessageKind::Warning, kNoPumpSelectedPrint, MessageButtons::Ok);
    return;
  }
  platform::Printer& printer = PrintDialog1();
  printer.SetOrientation(platform::Orientation::Portrait);
  // Cancelling the printer choice ends quietly.
  if (!platform::AppDialogs().ChoosePrinter(printer)) return;
  if (!PrintSelectionList(printer, Report(), SelectedOffice(), platform::ShortDateToday()))
    platform::AppDialogs().BeepAndMessage(MessageKind::Error, printer.FailureMessage(kSelectionPrintFailed),
                                          MessageButtons::Ok);
}

// The model named by the current row, or nothing when no row is current, when its text names none
// or when the number is outside 1 to kModelCount. Callers pass the result straight on as a
// catalogue number, so the range is tested here once for all of them.
std::optional<int> TgasBoostSelectionForm::PickedModel() const {
  const int row = SelectionTabListBox->ItemIndex();
  const std::optional<int> model = row >= 0 && row < SelectionTabListBox->count()
                                       ? ModelOfLine(SelectionTabListBox->item(row)->text())
                                       : std::nullopt;
  if (!model || *model < 1 || *model > kModelCount) return std::nullopt;
  return model;
}

void TgasBoostSelectionForm::ReportBitBtnClick() {
  const std::optional<int> model = PickedModel();
  if (!model) {
    platform::AppDialogs().BeepAndMessage(MessageKind::Warning, kNoPumpSelectedPrint, MessageButtons::Ok);
    return;
  }
  // Without an action set, the button does nothing. Editing an entry empties the list, so as long
  // as a model can be picked the entry texts still belong to the search in lastOutcome_.
  if (reportAction_) reportAction_(lastOutcome_, Report().EntryTexts, *model);
}

// Opens the display window on the picked model, as a graph or as a drawing depending on the button
// passed. What the window shows is handed over through Shared, so all of it must be set before
// exec.
void TgasBoostSelectionForm::ShowDrawingBitBtnClick(QObject* sender) {
  const std::optional<int> model = PickedModel();
  if (!model) {
    platform::AppDialogs().BeepAndMessage(MessageKind::Warning, kNoPumpSelectedShow, MessageButtons::Ok);
    return;
  }
  // Comes first, since the calculations for the graph take the loaded model from
  // Shared.CurrentModel.
  LoadModel(*model);
  Shared.ModelIndex = *model;
  Shared.GraphInletScale = 1.0;
  if (sender == DrawGraphBitBtn) {
    if (Shared.DisplayState < 6) Shared.DisplayState = kDisplayGraphImperial;
    // The graph marks the duty of the last search on this model: the flow is
    // worked out again from what that search read, not from the edits.
    if (Shared.ApplicationType == kAppFlow) {
      Shared.GasFactor = CompressibilityFactor(Shared.InletPressure);
      Shared.GasFlow = GasFlowRate(Shared.OutletPressure, Shared.InletPressure, Shared.AirDrivePressure);
      Shared.AirUsed = AirConsumption(Shared.AirDrivePressure, Shared.CycleFraction);
      // Cleared first, so that the mark of an earlier model is not carried over when the air limit
      // is ignored.
      Shared.AirLimited = false;
      if (!Shared.IgnoreAirAvailable) {
        const AirLimitedPoint p =
            LimitByAirSupply(Shared.CurrentModel, Shared.GasFactor, Shared.GasFlow, Shared.AirUsed,
                             Shared.CycleFraction, Shared.InletPressure, Shared.AirDrivePressure, Shared.AirAvailable);
        // Flow, air and cycle fraction are replaced together: they describe one working point, and
        // a mix of limited and unlimited figures would mark a point that does not exist.
        Shared.GasFlow = p.Flow;
        Shared.AirUsed = p.Air;
        Shared.AirLimited = p.Limited;
        Shared.CycleFraction = p.CycleFraction;
      }
    }
  } else {
    Shared.DisplayState = DisplayStateForDrawingButton(Shared.DisplayState);
  }
  ImageDisplay().exec();
}

void TgasBoostSelectionForm::AddDutyShortcuts() {
  SaveDutyShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
  OpenDutyShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
  connect(SaveDutyShortcut, &QShortcut::activated, this, &TgasBoostSelectionForm::SaveDutyShortcutActivated);
  connect(OpenDutyShortcut, &QShortcut::activated, this, &TgasBoostSelectionForm::OpenDutyShortcutActivated);
}

// Collects the duty as typed, without parsing, so text that a search would refuse is carried as
// well. The entries read for the type are filled in and the others keep their defaults.
TypedDuty TgasBoostSelectionForm::ScreenDuty() const {
  TypedDuty duty;
  duty.Type = CurrentType();
  duty.Metric = Shared.MetricUnits;
  for (SelectionEntry e : EntriesRead(duty.Type)) duty.Entries[Index(e)] = EntryEdit(e)->text();
  const int gas = GasTypeComboBox->currentIndex();
  duty.GasType = gas >= 0 && gas < kGasCount ? gas : 0;
  duty.IgnoreAir = disableAirQtyLimitCheckBox->isChecked();
  duty.IgnoreFlow = disableFlowrateLimitCheckBox->isChecked();
  // The screen shows no offer fields; they are carried along from the duty last opened, so saving
  // it again does not lose them.
  duty.Offer = dutyOffer_;
  return duty;
}

// Puts a duty on the screen and runs its search. The order matters: the units before the type,
// which draws captions and headings in them; the type before the entries, since it decides which
// are read; the search last, since the steps before it empty the list.
void TgasBoostSelectionForm::ShowDuty(const TypedDuty& duty) {
  // The entries are not converted here, because the duty's texts are already in its own units.
  if (duty.Metric != Shared.MetricUnits) SetUnits(duty.Metric);
  ShowApplicationType(duty.Type <= kAppEmptyCyl ? duty.Type : std::uint8_t{kAppFlow}, true);
  // Goes by CurrentType, not duty.Type, which may lie outside the four and has then been shown as
  // Flow.
  for (SelectionEntry e : EntriesRead(CurrentType())) EntryEdit(e)->setText(duty.EntryText(e));
  GasTypeComboBox->setCurrentIndex(duty.GasType >= 0 && duty.GasType < kGasCount ? duty.GasType : 0);
  GasTypeComboBoxClick();
  disableAirQtyLimitCheckBox->setChecked(duty.IgnoreAir);
  disableFlowrateLimitCheckBox->setChecked(duty.IgnoreFlow);
  // Replaced even by an empty offer, so that the heading of one duty does not end up on the next.
  dutyOffer_ = duty.Offer;
  ListSelectionsBitBtnClick();
}

void TgasBoostSelectionForm::SaveDutyShortcutActivated() {
  // Taken before the file question, so the suggested name and the saved contents come from the
  // same state of the screen.
  const TypedDuty duty = ScreenDuty();
  const QString suggested =
      platform::InLastFileFolder(ApplicationTypeName(duty.Type) + QStringLiteral(" duty.") + kDutyFileSuffix);
  const QString path = platform::AppDialogs().AskFileName(platform::FileQuestion::Save, kSaveDutyTitle, kDutyFileFilter,
                                                          kDutyFileSuffix, suggested);
  if (path.isEmpty()) return;
  // WriteDutyFile answers with the reason of a failure, and an empty text means that the file was
  // written.
  if (const QString error = WriteDutyFile(duty, path); !error.isEmpty()) {
    platform::AppDialogs().BeepAndMessage(MessageKind::Error,
                                          QStringLiteral("The duty could not be saved to %1:\r%2").arg(path, error),
                                          MessageButtons::Ok);
    return;
  }
  // Remembered after success alone, so a folder that could not be written to is not suggested next
  // time.
  platform::NoteFileFolder(path);
  platform::AppDialogs().Message(MessageKind::Information, kDutySavedTo.arg(QFileInfo(path).absoluteFilePath()),
                                 MessageButtons::Ok);
}

void TgasBoostSelectionForm::OpenDutyShortcutActivated() {
  const QString path = platform::AppDialogs().AskFileName(platform::FileQuestion::Open, kOpenDutyTitle, kDutyFileFilter,
                                                          kDutyFileSuffix, platform::LastFileFolder());
  if (path.isEmpty()) return;
  const DutyReading reading = ReadDutyFile(path);
  // The screen has not been touched yet, so a file that cannot be read leaves the present duty and
  // its list as they were.
  if (!reading.Duty) {
    platform::AppDialogs().BeepAndMessage(
        MessageKind::Error, QStringLiteral("The duty %1 could not be opened:\r%2").arg(path, reading.Message),
        MessageButtons::Ok);
    return;
  }
  platform::NoteFileFolder(path);
  ShowDuty(*reading.Duty);
}

// Fixed text shown by F1. The shortcuts, the 10% flow in hand and the two to four lines of a
// comparison are written out in words here, so a change to any of them in the code must be
// repeated in this text.
const QString kSelectionHelp = QStringLiteral(
    "Selection: the boosters that can do a duty.\r"
    "1. Pick the application type with its picture or the list; 2. type the duty; 3. choose the gas and the "
    "options; 4. List Selections (Alt+L).\r\r"
    "In the list: Enter or a double click shows the line's performance graph (Show Graph). Ctrl+click or "
    "Shift+click picks several lines; Compare... (Alt+C) shows two to four of them on one graph with their "
    "figures and margins side by side. Click a column's heading (or Ctrl+1 to Ctrl+5) to sort by it, again to "
    "reverse; Ctrl+0 and every new listing give the order listed.\r\r"
    "The star marks the recommended model: for Flow, the least drive air at the duty among the models with at "
    "least 10% flow in hand (when none has 10%, the largest flow margin); for the vessel types, the least total "
    "drive air among the models whose time is at most twice the shortest. Below the list: the reason, and the "
    "margins of the picked line (flow margin, drive air at duty, cycle share and ratio share of the model's "
    "maximum).\r\r"
    "When nothing is listed, the nearest models show with the limit each one fails, and Arrangements... "
    "(Alt+A) lists parallel and series arrangements of two or more boosters for the duty.\r\r"
    "Ctrl+S saves the duty to a file, Ctrl+O opens a saved one. Print List (Alt+P) prints the list, Report... "
    "(Alt+R) writes the picked model's duty report.");

namespace {

// The list is 221 high: 221 - 75 = 146, and eight rows of 18 take 144. The footer's own content
// needs 3 + 32 + 16 + 21 + 2 = 74.
constexpr int kFooterHeight = 75;  // four lines: the list keeps eight whole rows above them
const QColor kAdviceGreen = named_colour::Green;

// A one-line label that shows its text cut with an ellipsis when the text is too long,
// and then all of it as its hint.
class ElidedLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, width());
    // Set while painting, since only here are both the width and the text in force known. A text
    // that fits clears the hint, so that it does not repeat what can be read.
    setToolTip(shown == text() ? QString() : text());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), static_cast<int>(alignment()), shown);
  }
};

// The footer's face: the list's white, under a rule that sets it off from the rows.
class FooterPanel : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), named_colour::White);
    painter.setPen(named_colour::Silver);
    painter.drawLine(0, 0, width() - 1, 0);
  }
};

// Makes a footer line of fixed height, which the sum behind kFooterHeight relies on. Long text is
// cut with an ellipsis and does not wrap.
ElidedLabel* FooterLine(QWidget* parent, const char* name, const QColor& colour, bool bold) {
  auto* label = new ElidedLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setFont(form_style::ArialPixels(13, bold));
  label->setFixedHeight(16);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

// The range an entry takes, in the units shown.
QString EntryHint(SelectionEntry entry, bool metric) {
  // Worked out at the first call and kept, so the catalogue has to be complete by then. The search
  // starts from the first model's inlet limit, not from 0, which would beat every real limit.
  static const auto [lowestInlet, highestOutlet] = [] {
    double low = CatalogueRow(1)->MinInlet, high = 0;
    for (int n = 1; n <= kModelCount; ++n) {
      low = std::min(low, CatalogueRow(n)->MinInlet);
      high = std::max(high, CatalogueRow(n)->MaxOutlet);
    }
    return std::pair{low, high};
  }();
  using unit_text::Pressure;
  const QString zero = Pressure(0, metric);
  const QString quantity = metric ? QStringLiteral("litres") : QStringLiteral("ft.3");
  switch (entry) {
    case SelectionEntry::AirDrive:
      return QStringLiteral("Air drive pressure: %1 to %2")
          .arg(unit_text::PressureNumber(kMinAirDrive, metric), Pressure(kMaxAirDrive, metric));
    case SelectionEntry::AirAvailable:
      return QStringLiteral(
                 "Drive air available, more than 0 %1: no listed booster or arrangement uses more, "
                 "unless \"Ignore air available setting\" is ticked")
          .arg(metric ? QStringLiteral("nl/min") : QStringLiteral("scfm"));
    case SelectionEntry::Inlet:
      return QStringLiteral("Gas inlet pressure: %1 or more, below the outlet; the models take from %2")
          .arg(zero, Pressure(lowestInlet, metric));
    case SelectionEntry::SupplyStart:
      return QStringLiteral("The supply cylinder's initial pressure: above its minimum");
    case SelectionEntry::SupplyMin:
      return QStringLiteral("The supply cylinder's minimum pressure: %1 or more, below its initial pressure").arg(zero);
    case SelectionEntry::SupplyCapacity:
    case SelectionEntry::ReceiverCapacity:
      return QStringLiteral("The cylinder's capacity: more than 0 %1").arg(quantity);
    case SelectionEntry::FlowRequired:
      return QStringLiteral("The flow rate required: more than 0 %1")
          .arg(metric ? QStringLiteral("nl/min") : QStringLiteral("scfm"));
    case SelectionEntry::Outlet:
      return QStringLiteral("Outlet pressure: above the gas inlet, up to %1 (the highest maximum outlet of the models)")
          .arg(Pressure(highestOutlet, metric));
    case SelectionEntry::ReceiverStart:
      return QStringLiteral("The receiver's initial pressure: %1 or more, below its final pressure").arg(zero);
    case SelectionEntry::ReceiverFinal:
      return QStringLiteral("The receiver's final pressure: above its initial pressure, up to %1")
          .arg(Pressure(highestOutlet, metric));
  }
  // Every entry has its case above; this return serves a value outside the enumeration.
  return QString();
}

// Designations in natural order: runs of digits compare as numbers, so 8KVD-5
// comes before 8KVD-14; the rest compares without regard to case. <0, 0 or >0.
int CompareDesignations(const QString& a, const QString& b) {
  qsizetype i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i].isDigit() && b[j].isDigit()) {
      qsizetype ei = i, ej = j;
      while (ei < a.size() && a[ei].isDigit()) ++ei;
      while (ej < b.size() && b[ej].isDigit()) ++ej;
      // Takes leading zeros off but leaves the last digit: 007 becomes 7 and 000 becomes 0.
      const QString x = a.mid(i, ei - i).remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
      const QString y = b.mid(j, ej - j).remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
      // Without leading zeros the longer run is the larger number. In 8KVD-5 and 8KVD-14 the 8 and
      // the KVD- match, then 5 has one digit and 14 has two, so the first comes earlier. Comparing
      // texts this way cannot overflow, however long the run.
      if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
      if (const int c = x.compare(y); c != 0) return c;
      i = ei;
      j = ej;
      continue;
    }
    const QChar x = a[i].toCaseFolded(), y = b[j].toCaseFolded();
    if (x != y) return x < y ? -1 : 1;
    ++i;
    ++j;
  }
  // One text has run out: the one with something left comes later, so 8KVD against 8KVD-5 gives 0
  // - 1 = -1, and two finished texts give 0.
  return (a.size() - i > 0) - (b.size() - j > 0);
}

// A result's figure in a column of the list: the designation, or the number under the heading.
double ColumnValue(const SelectionResult& r, std::uint8_t type, int column) {
  if (type == kAppFlow) {
    switch (column) {
      case 1:
        return r.GasFlow;
      case 2:
        return r.AirUsed;
      default:
        return r.CyclesPerMinute;
    }
  }
  switch (column) {
    case 1:
      return r.Time;
    case 2:
      return r.AverageAir;
    case 3:
      return r.AverageCycles;
    default:
      return r.TotalAir;
  }
}

}  // namespace

// Builds the footer below the list and the label for near misses. ClearAdvice takes a set
// AdviceFooter as the sign that all of this exists, so the list must not be emptied between the
// first line here and the last.
void TgasBoostSelectionForm::MakeAdvice() {
  AdviceFooter = new FooterPanel(this);
  AdviceFooter->setObjectName(QStringLiteral("AdviceFooter"));
  auto* grid = new QGridLayout(AdviceFooter);
  grid->setContentsMargins(4, 3, 4, 2);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(0);
  // The reason may take two lines.
  RecommendLabel = new QLabel(AdviceFooter);
  RecommendLabel->setObjectName(QStringLiteral("RecommendLabel"));
  RecommendLabel->setTextFormat(Qt::PlainText);
  RecommendLabel->setFont(form_style::ArialPixels(13, true));
  RecommendLabel->setWordWrap(true);
  // Room for two lines of 16 pixels; the height is fixed, so the footer does not grow with a short
  // or long reason.
  RecommendLabel->setFixedHeight(32);
  RecommendLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetTextColour(RecommendLabel, kAdviceGreen);
  MarginsLabel = FooterLine(AdviceFooter, "MarginsLabel", named_colour::Navy, false);
  HintLabel = FooterLine(AdviceFooter, "HintLabel", named_colour::Blue, false);
  HintLabel->setFont(form_style::ArialPixels(12));
  CompareBitBtn =
      form_style::MakeButton(AdviceFooter, QStringLiteral("CompareBitBtn"), {}, QStringLiteral("&Compare..."));
  CompareBitBtn->setToolTip(
      QStringLiteral("The two to four picked lines (Ctrl+click or Shift+click) on one graph, "
                     "with their figures and margins side by side"));
  ArrangementsBitBtn = form_style::MakeButton(AdviceFooter, QStringLiteral("ArrangementsBitBtn"), {},
                                              QStringLiteral("&Arrangements..."));
  ArrangementsBitBtn->setToolTip(
      QStringLiteral("Parallel and series arrangements of two or more boosters for this duty"));
  for (QPushButton* button : {CompareBitBtn, ArrangementsBitBtn}) {
    button->setFont(form_style::ArialPixels(13));
    button->setFixedHeight(21);
  }
  grid->addWidget(RecommendLabel, 0, 0, 1, 3);
  grid->addWidget(MarginsLabel, 1, 0, 1, 3);
  grid->addWidget(HintLabel, 2, 0);
  grid->addWidget(CompareBitBtn, 2, 1);
  grid->addWidget(ArrangementsBitBtn, 2, 2);
  // The hint takes up the spare width, which keeps both buttons at the right edge.
  grid->setColumnStretch(0, 1);
  SelectionTabListBox->SetFooter(AdviceFooter, kFooterHeight);
  connect(CompareBitBtn, &QPushButton::clicked, this, &TgasBoostSelectionForm::CompareBitBtnClick);
  connect(ArrangementsBitBtn, &QPushButton::clicked, this, &TgasBoostSelectionForm::ArrangementsBitBtnClick);
  // Inserts the two buttons between the list and the print button, in the chain that
  // SetKeyboardOrder made.
  setTabOrder(SelectionTabListBox, CompareBitBtn);
  setTabOrder(CompareBitBtn, ArrangementsBitBtn);
  setTabOrder(ArrangementsBitBtn, PrintBitBtn);

  // Over the empty rows below "No selections"; clicks go through to the list.
  NearMissesLabel = new QLabel(SelectionTabListBox->viewport());
  NearMissesLabel->setObjectName(QStringLiteral("NearMissesLabel"));
  NearMissesLabel->setTextFormat(Qt::PlainText);
  NearMissesLabel->setFont(form_style::ArialPixels(13));
  NearMissesLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The label covers rows of the list, and without this it would swallow the clicks meant for
  // them.
  NearMissesLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Starts below the first row, at 18 + 6 = 24, and is 104 high, so it ends at 128, above the
  // footer, which begins near 146.
  NearMissesLabel->setGeometry(20, kListItemHeight + 6, 530, 6 * 16 + 8);  // a heading and five models
  SetTextColour(NearMissesLabel, named_colour::Maroon);
  NearMissesLabel->hide();
  // Puts the key hint in the footer and blanks the rest, as after any emptying of the list.
  ClearAdvice();
}

void TgasBoostSelectionForm::AddListShortcuts() {
  HelpShortcut = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(HelpShortcut, &QShortcut::activated, this, &TgasBoostSelectionForm::HelpShortcutActivated);
  for (size_t i = 0; i < SortShortcuts.size(); ++i) {
    // The digit keys have consecutive codes in Qt, so adding the index gives Ctrl+0, Ctrl+1 and so
    // on. Index 0 restores the order listed and index 1 sorts column 0, hence the 1 taken off in
    // the handler.
    SortShortcuts[i] = new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + i)), this);
    connect(SortShortcuts[i], &QShortcut::activated, this, [this, i] {
      if (i == 0)
        SortList({});
      else
        SortColumnClick(static_cast<int>(i) - 1);
    });
  }
}

void TgasBoostSelectionForm::ShowEntryHints() {
  for (int i = 0; i < kSelectionEntryCount; ++i) {
    const auto entry = static_cast<SelectionEntry>(i);
    const QString hint = EntryHint(entry, Shared.MetricUnits);
    // The label gets the hint as well, so it shows wherever the pointer rests on the entry.
    EntryEdit(entry)->setToolTip(hint);
    EntryLabel(entry)->setToolTip(hint);
  }
}

// Finds the result a row stands for by the model in its text, not by its position, so it still
// holds after the list has been sorted. The index returned counts in the order listed and fits
// margins_ as well as lastOutcome_.Results. A line without a model, or with one the last search
// did not list, gives nothing.
std::optional<size_t> TgasBoostSelectionForm::ResultOfLine(const QString& line) const {
  const std::optional<int> model = ModelOfLine(line);
  if (!model) return std::nullopt;
  const std::vector<SelectionResult>& results = lastOutcome_.Results;
  const auto it =
      std::find_if(results.begin(), results.end(), [&](const SelectionResult& r) { return r.Model == *model; });
  if (it == results.end()) return std::nullopt;
  return static_cast<size_t>(it - results.begin());
}

// Puts everything that describes the listed rows back to its empty state. It runs at each reset of
// the list's model, so it must not empty the list itself. lastOutcome_ stays, and with listed_
// false the methods that sort, compare or show margins leave it alone.
void TgasBoostSelectionForm::ClearAdvice() {
  if (!AdviceFooter) return;  // still being made
  listed_ = false;
  margins_.clear();
  recommendation_.reset();
  // Reset together with the marks below, or the headings would show a sort that the next list does
  // not have.
  sort_ = {};
  for (QLabel* heading : {modelHdLabel, FlowrateHdLabel, AirConsumpHdLabel, cyclesMinHdLabel, TotalAirConsumpHdLabel}) {
    static_cast<HeadingLabel*>(heading)->SortMark = 0;
    heading->update();
  }
  RecommendLabel->clear();
  MarginsLabel->clear();
  HintLabel->setText(kSelectionKeysHint);
  NearMissesLabel->hide();
}

// Adds the advice to rows already in the list: a hint on every row with a result, a star line for
// the recommended model or, with no results, what comes nearest. The labels are blank on entry,
// since emptying the list cleared them; results without a recommendation therefore leave the first
// line empty.
void TgasBoostSelectionForm::ShowAdvice(const SearchOutcome& outcome) {
  if (outcome.End != SearchEnd::Listed) return;
  listed_ = true;
  const SelectionDuty& duty = outcome.Duty;
  // Holds one entry per result at the same index, which is how rows, results and margins are
  // matched from here on.
  margins_ = Margins(outcome);
  recommendation_ = Recommend(outcome, margins_);
  for (int row = 0; row < SelectionTabListBox->count(); ++row) {
    QListWidgetItem* item = SelectionTabListBox->item(row);
    const std::optional<size_t> index = ResultOfLine(item->text());
    // Lines that name no listed model, such as the one saying that nothing was found, get no hint
    // and no mark.
    if (!index || *index >= margins_.size()) continue;
    QString hint = MarginsLine(duty, outcome.Results[*index], margins_[*index]);
    if (recommendation_ && recommendation_->Index == *index) {
      // The mark and the tag are kept as data of the item, not in its text, because ResultOfLine
      // and the printed list read the text.
      item->setData(TTabListBox::kMarkRole, kAdviceGreen);
      item->setData(TTabListBox::kTagRole, QStringLiteral("recommended"));
      hint += QStringLiteral("\nRecommended: ") + recommendation_->Reason;
    }
    item->setToolTip(hint);
  }
  if (recommendation_) {
    SetTextColour(RecommendLabel, kAdviceGreen);
    RecommendLabel->setText(
        QStringLiteral("\u2605 Recommended: %1 \u2013 %2").arg(recommendation_->Designation, recommendation_->Reason));
  } else if (outcome.Results.empty()) {
    const ArrangementList arrangements = FindArrangements(outcome);
    const int found = arrangements.Found;
    // The same label serves both messages, so its colour is set each time: green for a way to do
    // the duty, maroon for none.
    SetTextColour(RecommendLabel, found > 0 ? kAdviceGreen : named_colour::Maroon);
    // Chooses singular or plural in three places: 1 gives "1 arrangement ... does this duty:
    // Arrangements... lists it", and 3 gives "3 arrangements ... do this duty: Arrangements...
    // lists them".
    RecommendLabel->setText(
        found > 0 ? QStringLiteral("%1 %2 of two or more boosters %3 this duty: Arrangements... lists %4")
                        .arg(found)
                        .arg(QLatin1String(found == 1 ? "arrangement" : "arrangements"),
                             QLatin1String(found == 1 ? "does" : "do"), QLatin1String(found == 1 ? "it" : "them"))
                  : QStringLiteral("No arrangement of up to %1 boosters does this duty either").arg(kDefaultMaxUnits));
    QStringList lines;
    for (const NearMiss& m : NearMisses(outcome)) lines << QStringLiteral("   ") + m.Text;
    if (!lines.isEmpty()) {
      NearMissesLabel->setText(QStringLiteral("The nearest models, each with the limit it fails:\n") +
                               lines.join(QLatin1Char('\n')));
      NearMissesLabel->show();
    }
  }
  // No row is selected yet after a new search, so this blanks the line; selecting the first row
  // calls it again.
  ShowPickedMargins();
  ShowSortHint();
}

// Shows the margins of one picked row or, with several, what Compare would make of them. It
// follows every change of the selection, including those made while instructions stand in the
// list, where listed_ keeps it blank.
void TgasBoostSelectionForm::ShowPickedMargins() {
  // The selection signal is connected before MakeAdvice has made the label.
  if (!MarginsLabel) return;
  if (!listed_ || margins_.empty()) {
    MarginsLabel->clear();
    return;
  }
  const std::vector<int> rows = SelectionTabListBox->SelectedRows();
  if (rows.size() > 1) {
    // Up to kMostCompared rows can go on one graph; with more, the line says how many to pick
    // instead.
    MarginsLabel->setText(rows.size() <= kMostCompared
                              ? QStringLiteral("%1 lines picked: Compare... shows them on one graph").arg(rows.size())
                              : QStringLiteral("%1 lines picked: pick two to four to compare").arg(rows.size()));
    return;
  }
  const std::optional<size_t> index =
      rows.empty() ? std::nullopt : ResultOfLine(SelectionTabListBox->item(rows.front())->text());
  // Reached with no row selected or with a line that names no result.
  if (!index) {
    MarginsLabel->clear();
    return;
  }
  MarginsLabel->setText(MarginsLine(lastOutcome_.Duty, lastOutcome_.Results[*index], margins_[*index]));
}

void TgasBoostSelectionForm::ShowSortHint() {
  // A negative column stands for the order listed, and the line then goes back to the general key
  // hint.
  if (sort_.Column < 0) {
    HintLabel->setText(kSelectionKeysHint);
    return;
  }
  const std::array<QString, 5> headings = ColumnHeadings(lastOutcome_.Duty.Type, lastOutcome_.Duty.Metric);
  // The column headings hold runs of blanks that place their words; simplified() folds them to
  // single blanks for use in a sentence.
  const QString name =
      sort_.Column == 0 ? QStringLiteral("Model") : headings[static_cast<size_t>(sort_.Column)].simplified();
  const QString direction = sort_.Column == 0
                                ? (sort_.Descending ? QStringLiteral("Z to A") : QStringLiteral("A to Z"))
                                : (sort_.Descending ? QStringLiteral("largest first") : QStringLiteral("least first"));
  HintLabel->setText(QStringLiteral("Sorted by %1, %2  \u2022  Ctrl+0: as listed").arg(name, direction));
}

// Steps one column through its three states. Clicks on the same column give least first, then
// largest first, then the order listed; another column starts again at least first. Without
// results in the list a click does nothing.
void TgasBoostSelectionForm::SortColumnClick(int column) {
  if (!listed_ || lastOutcome_.Results.empty() || column < 0 || column > 4) return;
  if (column == 4 && lastOutcome_.Duty.Type == kAppFlow) return;  // the empty column
  ListSort next{column, false};
  // With column 2 sorted upwards, a click on 2 gives {2, true} and the next gives the default,
  // which is the order listed. A click on 3 in either state gives {3, false}.
  if (sort_.Column == column) next = sort_.Descending ? ListSort{} : ListSort{column, true};
  SortList(next);
}

// Reorders the rows in place, leaving lastOutcome_ as the search gave it, so the order listed can
// be had back at any time. order holds, for each new position, the present row to put there;
// results holds the result index of each present row.
void TgasBoostSelectionForm::SortList(ListSort sort) {
  if (!listed_ || lastOutcome_.Results.empty()) return;
  const int rows = SelectionTabListBox->count();
  std::vector<int> order(static_cast<size_t>(rows));
  std::vector<size_t> results(static_cast<size_t>(rows));
  for (int row = 0; row < rows; ++row) {
    order[static_cast<size_t>(row)] = row;
    const std::optional<size_t> index = ResultOfLine(SelectionTabListBox->item(row)->text());
    // One foreign row ends the sort before anything has been moved, so the list and its marks stay
    // as they agree now.
    if (!index) return;  // not the last search's lines
    results[static_cast<size_t>(row)] = *index;
  }
  // The order listed first, so that equal figures stay in it.
  std::sort(order.begin(), order.end(),
            [&](int a, int b) { return results[static_cast<size_t>(a)] < results[static_cast<size_t>(b)]; });
  // Column -1 skips this step and leaves the order listed, which the first sort has just restored.
  if (sort.Column >= 0) {
    const std::vector<SelectionResult>& r = lastOutcome_.Results;
    const std::uint8_t type = lastOutcome_.Duty.Type;
    // Stable, so rows with equal figures stay in the order listed. Listed figures 5, 3, 5 come out
    // descending as the first, the third, then the second.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      const SelectionResult& x = r[results[static_cast<size_t>(a)]];
      const SelectionResult& y = r[results[static_cast<size_t>(b)]];
      const double c = sort.Column == 0 ? CompareDesignations(x.Designation.trimmed(), y.Designation.trimmed())
                                        : ColumnValue(x, type, sort.Column) - ColumnValue(y, type, sort.Column);
      // Descending swaps the test and does not reverse the finished order, which would turn equal
      // rows round as well. Both tests are false for equal figures, as the sort requires.
      return sort.Descending ? c > 0 : c < 0;
    });
  }
  SelectionTabListBox->ReorderRows(order);
  sort_ = sort;
  const std::array<QLabel*, 5> headings = {modelHdLabel, FlowrateHdLabel, AirConsumpHdLabel, cyclesMinHdLabel,
                                           TotalAirConsumpHdLabel};
  for (size_t i = 0; i < headings.size(); ++i) {
    // Sets all five marks, so the triangle leaves the former column when another is sorted.
    static_cast<HeadingLabel*>(headings[i])->SortMark =
        sort_.Column == static_cast<int>(i) ? (sort_.Descending ? -1 : 1) : 0;
    headings[i]->update();
  }
  ShowSortHint();
}

// The models of all selected rows, in the order SelectedRows gives them. Rows without a model
// number in the catalogue's range are left out, so the result may be shorter than the selection.
std::vector<int> TgasBoostSelectionForm::PickedModels() const {
  std::vector<int> models;
  for (int row : SelectionTabListBox->SelectedRows())
    if (const std::optional<int> model = ModelOfLine(SelectionTabListBox->item(row)->text());
        model && *model >= 1 && *model <= kModelCount)
      models.push_back(*model);
  return models;
}

// Passing the graph button makes Enter or a double click do the same as Show Graph.
void TgasBoostSelectionForm::SelectionTabListBoxActivated() { ShowDrawingBitBtnClick(DrawGraphBitBtn); }

void TgasBoostSelectionForm::CompareBitBtnClick() {
  // Without a listing, a comparison holding just the refusal is made on the spot, so both cases go
  // through the one message below.
  const Comparison comparison =
      listed_ ? CompareListed(lastOutcome_, PickedModels()) : Comparison{{}, {}, kCompareHowMany};
  if (!comparison.Refusal.isEmpty()) {
    QString text = comparison.Refusal;
    // The hint on how to pick several lines is added only where their number was the trouble;
    // other refusals stand as worded.
    if (text == kCompareHowMany) text += QStringLiteral("\rPick the lines with Ctrl+click or Shift+click.");
    platform::AppDialogs().BeepAndMessage(MessageKind::Warning, text, MessageButtons::Ok);
    return;
  }
  // The dialog is filled before exec, which does not return until it is closed. CompareDialog
  // gives the same object both times.
  CompareDialog().ShowComparison(lastOutcome_, comparison);
  CompareDialog().exec();
}

void TgasBoostSelectionForm::ArrangementsBitBtnClick() {
  // Saves the user a click by running the search first. It may end without a listing, because of a
  // refused entry for instance, hence the second test.
  if (!listed_) ListSelectionsBitBtnClick();
  if (!listed_ || lastOutcome_.End != SearchEnd::Listed) return;
  // The texts are taken after that search, so they include any corrections it wrote back to the
  // edits.
  ArrangementsDialog().ShowArrangements(lastOutcome_, Report().EntryTexts);
  ArrangementsDialog().exec();
}

void TgasBoostSelectionForm::HelpShortcutActivated() {
  platform::AppDialogs().Message(MessageKind::Information, kSelectionHelp, MessageButtons::Ok);
}

// The action may be set before or after the dialog is made: it is kept for ArrangementsDialog to
// pass on, and a dialog that already exists gets it at once.
void TgasBoostSelectionForm::SetArrangementReportAction(TArrangementsForm::ReportAction action) {
  arrangementReportAction_ = std::move(action);
  if (arrangements_) arrangements_->SetReportAction(arrangementReportAction_);
}

TArrangementsForm& TgasBoostSelectionForm::ArrangementsDialog() {
  if (!arrangements_) {
    // The form is both Qt parent and owner by unique_ptr. The members go before the base class
    // deletes its children, and a dialog deleted that way leaves its parent's list, so it is not
    // deleted twice.
    arrangements_ = std::make_unique<TArrangementsForm>(this);
    arrangements_->SetReportAction(arrangementReportAction_);
  }
  return *arrangements_;
}

TCompareForm& TgasBoostSelectionForm::CompareDialog() {
  // Made at the first comparison and kept, with the same double tie to the form as the
  // arrangements dialog; ShowComparison fills it anew each time.
  if (!compare_) compare_ = std::make_unique<TCompareForm>(this);
  return *compare_;
}
