// The selection screen as the user drives it: the layout of each application
// type, reading and converting the entries, listing through the real button,
// and what the list leads to (printout, drawing, graph).
#include "selection/selection_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "catalogue/gas_compressibility.h"
#include "catalogue/numeric_entry.h"
#include "catalogue/shared_state.h"
#include "controls/image_control.h"
#include "controls/interval_timer.h"
#include "controls/read_only_memo.h"
#include "controls/tab_list_box.h"
#include "graphs/gb_graph1_form.h"
#include "graphs/image_display_form.h"
#include "offices/offices.h"
#include "platform/numbers.h"
#include "tests/selection/selection_screen_test.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/screen_density.h"
#include "tests/support/screen_duties.h"

namespace {

using platform::MessageButtons;
using platform::MessageKind;

// A listed line has six tabs: one before the first field and one before the model number, which
// comes last and out of sight.
int Tabs(const QString& line) { return static_cast<int>(line.count(QLatin1Char('\t'))); }

// Works on the form through its buttons and handlers and compares the list with a search run
// directly. Messages are recorded by the dialogs object, so a test can read their texts and set
// the next answer.
class SelectionFormTest : public SelectionScreenTest {
 protected:
  // Asks whether the widget would show once the form does, so the answer does not depend on the
  // form being on the screen.
  bool Shown(QWidget* w) const { return w->isVisibleTo(form.get()); }
  QStringList Lines() const { return form->SelectionTabListBox->Lines(); }
  // Puts the flow type in place and lists with the entries as they are. The fatal checks leave
  // only this helper, so a caller runs on after a failure here.
  void ListTypicalRequest() {
    form->systemAImageClick();
    form->ListSelectionsBitBtn->click();
    ASSERT_GT(Lines().size(), 0);
    ASSERT_NE(Lines().front(), kNoSelections);
  }
};

// Pins the screen as it opens: places, texts, default entries and what is hidden at first. Later
// tests build on these defaults through ScreenDefaultDuty.
TEST_F(SelectionFormTest, FormAndItsFixedControls) {
  EXPECT_EQ(form->windowTitle(), "Quorin Air Driven Gas Boosters  -  Selection");
  EXPECT_EQ(form->size(), QSize(792, 573));
  EXPECT_EQ(form->font().pixelSize(), 16);
  EXPECT_EQ(form->palette().color(QPalette::Window), named_colour::Silver);
  EXPECT_EQ(form->SelectionLayoutImage->geometry(), QRect(8, 4, 669, 245));
  EXPECT_EQ(form->SelectionTabListBox->geometry(), QRect(8, 296, 561, 221));
  EXPECT_EQ(form->searchingMemo->geometry(), QRect(151, 456, 306, 57));
  EXPECT_EQ(form->NextStartPsiLabel->geometry(), QRect(20, 228, 601, 19));
  EXPECT_EQ(form->metricImperialUnitsBitBtn->geometry(), QRect(580, 256, 205, 24));
  EXPECT_EQ(form->ListSelectionsBitBtn->pos(), QPoint(424, 544));
  EXPECT_EQ(form->MainMenuBitBtn->pos(), QPoint(664, 544));
  // The text at the start ends in a blank. The one written by the unit switch does not, so the two
  // are compared separately.
  EXPECT_EQ(form->metricImperialUnitsBitBtn->text(), "Change to Metric &Units ");
  EXPECT_EQ(form->modelHdLabel->text(), "Model          Number      ");
  EXPECT_EQ(
      form->InstructMemo->Lines(),
      QStringList({" 1. Select application type from ", "      above choices.", " 2. Enter appropriate conditions.",
                   " 3. Choose selection options.", " 4. Click list sections button."}));
  EXPECT_FALSE(Shown(form->searchingMemo));
  EXPECT_FALSE(Shown(form->NextStartPsiLabel));
  EXPECT_FALSE(form->Timer1->Running());
  // The position in this box is the gas number that goes into Shared.GasType, so the order of the
  // items matters. The text begins with a blank.
  EXPECT_EQ(form->GasTypeComboBox->itemText(4), " Hydrogen");
  // Some edits share a place, such as the gas inlet and the supply cylinder's initial pressure at
  // (168, 112). They belong to different application types and are not shown together.
  const struct {
    QLineEdit* Edit;
    QPoint At;
    const char* Text;
  } edits[] = {{form->pAirDrivePsiEdit, {168, 20}, "90"},     {form->qAirScfmEdit, {168, 48}, "250"},
               {form->pSupplyPsiEdit, {168, 112}, "100"},     {form->InStartPsiEdit, {168, 112}, "1000"},
               {form->InMinimumPsiEdit, {168, 144}, "100"},   {form->InCapacityFt3Edit, {168, 176}, "5.0"},
               {form->pOutletPsiEdit, {556, 68}, "200"},      {form->FlowrateReqdScfmEdit, {556, 100}, "10.00"},
               {form->OutStartPsiEdit, {544, 80}, "100"},     {form->OutFinalPsiEdit, {544, 112}, "1000"},
               {form->OutCapacityFt3Edit, {544, 144}, "1.00"}};
  for (const auto& e : edits) {
    EXPECT_EQ(e.Edit->geometry(), QRect(e.At, QSize(69, 26))) << e.Edit->objectName().toStdString();
    EXPECT_EQ(e.Edit->text(), e.Text) << e.Edit->objectName().toStdString();
  }
}

// Each type shows its own edits, headings, picture and schematic.
TEST_F(SelectionFormTest, LayoutOfEachType) {
  // One row for each application type: the handler to call and what the screen must look like
  // afterwards. An edit left out of Shown is expected to be hidden, together with its label.
  const struct {
    void (TgasBoostSelectionForm::*Click)();
    std::uint8_t Type;
    std::vector<QLineEdit*> Shown;
    QStringList Imperial;  // the four changing headings
    QStringList Metric;
    ImageControl* Plain;
    const char* Caption;
    QPoint CaptionAt;
    bool SupplyCylinder, ReceiverCylinder;
  } cases[] = {
      {&TgasBoostSelectionForm::systemAImageClick,
       kAppFlow,
       {form->pAirDrivePsiEdit, form->qAirScfmEdit, form->pSupplyPsiEdit, form->pOutletPsiEdit,
        form->FlowrateReqdScfmEdit},
       {"Flow rate Scfm", "Air Used Scfm", "Cycles / Min", ""},
       {"Flow rate nl/min", "Air used n.m3", "Cycles / Min", ""},
       form->systemAImage,
       "Constant pressure source feeding continuous process",
       {125, 203},
       false,
       false},
      {&TgasBoostSelectionForm::systemBImageClick,
       kAppFillCyl,
       {form->pAirDrivePsiEdit, form->qAirScfmEdit, form->pSupplyPsiEdit, form->OutStartPsiEdit, form->OutFinalPsiEdit,
        form->OutCapacityFt3Edit},
       {"Fill Time Minutes", "Average Air Used Scfm", "Average    Cycles / Min", "Total Air S.Cu.Ft"},
       {"Fill Time Minutes", "Average Air used n.m3", "Average    Cycles / Min", "Total Air     n.m3  "},
       form->systemBImage,
       "Constant pressure source charging vessel or cylinders",
       {125, 203},
       false,
       true},
      {&TgasBoostSelectionForm::systemCImageClick,
       kAppTransfer,
       {form->pAirDrivePsiEdit, form->qAirScfmEdit, form->InStartPsiEdit, form->InMinimumPsiEdit,
        form->InCapacityFt3Edit, form->OutStartPsiEdit, form->OutFinalPsiEdit, form->OutCapacityFt3Edit},
       {"Fill Time Minutes", "Average Air Used Scfm", "Average    Cycles / Min", "Total Air S.Cu.Ft"},
       {"Fill Time Minutes", "Average Air used n.m3", "Average    Cycles / Min", "Total Air     n.m3  "},
       form->systemCImage,
       "Cylinder supply charging vessel or cylinders",
       {190, 203},
       true,
       true},
      {&TgasBoostSelectionForm::systemDImageClick,
       kAppEmptyCyl,
       {form->pAirDrivePsiEdit, form->qAirScfmEdit, form->InStartPsiEdit, form->InMinimumPsiEdit,
        form->InCapacityFt3Edit, form->pOutletPsiEdit},
       {"Minutes to Empty", "Average Air Used Scfm", "Average    Cycles / Min", "Total Air S.Cu.Ft"},
       {"Minutes to Empty", "Average Air used n.m3", "Average    Cycles / Min", "Total Air     n.m3  "},
       form->systemDImage,
       "Cylinder emptying to constant pressure",
       {190, 203},
       true,
       false},
  };
  // Direct children only, so that an edit inside another control would not be counted as an entry.
  const QList<QLineEdit*> all = form->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(all.size(), kSelectionEntryCount);
  const QList<ImageControl*> plains{form->systemAImage, form->systemBImage, form->systemCImage, form->systemDImage};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Caption);
    // Start from another type, so every change is made by this handler.
    form->ApplicationTypeComboBox->setCurrentIndex((c.Type + 1) % 4);
    // Setting the index does not stand for the user's choice, so the handler is called as well.
    // The remainder turns the step after the last type into the first.
    form->ApplicationTypeComboBoxClick();
    std::vector<platform::TextRecord> drawn;
    // The picture records the texts painted into it while this pointer is set. It is cleared right
    // after the handler, because the vector dies with this pass of the loop and the unit switch
    // further down must not add to it.
    form->SelectionLayoutImage->Picture().TextLog = &drawn;
    (form.get()->*c.Click)();
    form->SelectionLayoutImage->Picture().TextLog = nullptr;

    EXPECT_EQ(Shared.ApplicationType, c.Type);
    EXPECT_EQ(form->ApplicationTypeComboBox->currentIndex(), c.Type);
    for (QLineEdit* edit : all) {
      const bool expected = std::find(c.Shown.begin(), c.Shown.end(), edit) != c.Shown.end();
      EXPECT_EQ(Shown(edit), expected) << edit->objectName().toStdString();
      const QList<QLabel*> labels = form->findChildren<QLabel*>();
      for (QLabel* label : labels) {
        // A label is tied to its edit by the buddy link, so it has to be shown and hidden together
        // with it.
        if (label->buddy() != edit) continue;
        EXPECT_EQ(Shown(label), expected) << label->objectName().toStdString();
      }
    }
    EXPECT_EQ(Shown(form->disableFlowrateLimitCheckBox), c.Type == kAppFlow);
    // Each type puts the focus on the air drive pressure, the first entry they all have.
    EXPECT_EQ(form->focusWidget(), form->pAirDrivePsiEdit);
    EXPECT_EQ(QStringList({form->FlowrateHdLabel->text(), form->AirConsumpHdLabel->text(),
                           form->cyclesMinHdLabel->text(), form->TotalAirConsumpHdLabel->text()}),
              c.Imperial);
    // The plain picture of this type lies on top, the "x" pictures of the others.
    for (ImageControl* plain : plains) {
      // The widget on top at the picture's centre tells which one the user sees. For the chosen
      // type it is the plain picture, for the others something else covers it.
      QWidget* top = form->childAt(plain->geometry().center());
      EXPECT_EQ(top == plain, plain == c.Plain) << plain->objectName().toStdString();
    }
    // The schematic: its caption, and the supply and delivery symbols of the type.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].Text, c.Caption);
    EXPECT_EQ(QPoint(drawn[0].X, drawn[0].Y), c.CaptionAt);
    EXPECT_TRUE(drawn[0].TextFont.Bold);
    EXPECT_EQ(drawn[0].TextFont.Color, named_colour::Blue);
    const QImage& schematic = form->SelectionLayoutImage->Bitmap();
    // Single points stand for whole symbols: a point that is not white means the symbol was drawn
    // there. Moving a symbol in the schematic means choosing new points.
    EXPECT_EQ(schematic.pixelColor(30, 150) != Qt::white, c.SupplyCylinder);     // the supply cylinder's body
    EXPECT_EQ(schematic.pixelColor(640, 120) != Qt::white, c.ReceiverCylinder);  // the receiver's body
    EXPECT_NE(schematic.pixelColor(300, 70), Qt::white);                         // the booster
    EXPECT_EQ(schematic.pixelColor(0, 100), Qt::black);                          // the frame
    // The last line of the instructions, so changing the type has replaced the list with them.
    EXPECT_EQ(Lines().last(), "\t\tdisplay possible options.");

    // Metric headings and captions follow the unit switch; back to imperial afterwards.
    form->metricImperialUnitsBitBtnClick();
    EXPECT_EQ(QStringList({form->FlowrateHdLabel->text(), form->AirConsumpHdLabel->text(),
                           form->cyclesMinHdLabel->text(), form->TotalAirConsumpHdLabel->text()}),
              c.Metric);
    form->metricImperialUnitsBitBtnClick();
  }
}

TEST_F(SelectionFormTest, UnitCaptions) {
  const struct {
    QLabel* Label;
    const char* Imperial;
    const char* Metric;
  } labels[] = {{form->AirDrivePsigLabel, "Air Drive psig", "Air Drive barg"},
                {form->AirDriveFlowScfmLabel, "Air Drive Flow scfm", "Air Drive Flow nl/min"},
                {form->GasInletPsigLabel, "Gas Inlet psig", "Gas Inlet barg"},
                {form->InStartPsigLabel, "Initial psig", "Initial barg"},
                {form->InMinimumPsigLabel, "Minimum psig", "Minimum barg"},
                {form->InCapacityFt3Label, "Capacity ft.3", "Capacity litres"},
                {form->OutletPsigLabel, "Outlet psig", "Outlet barg"},
                {form->FlowRateScfmLabel, "Flow rate scfm", "Flow rate nl/min"},
                {form->OutStartPsigLabel, "Initial psig", "Initial barg"},
                {form->OutFinalPsigLabel, "Final psig", "Final barg"},
                {form->OutCapacityFt3Label, "Capacity ft.3", "Capacity litres"}};
  // The captions are read three times: as the form opens, after the switch to metric and after the
  // switch back, so a caption forgotten in one direction shows up.
  for (const auto& l : labels) EXPECT_EQ(l.Label->text(), l.Imperial);
  form->metricImperialUnitsBitBtnClick();
  EXPECT_TRUE(Shared.MetricUnits);
  EXPECT_EQ(form->metricImperialUnitsBitBtn->text(), "Change to Imperial &Units");
  for (const auto& l : labels) EXPECT_EQ(l.Label->text(), l.Metric);
  form->metricImperialUnitsBitBtnClick();
  EXPECT_FALSE(Shared.MetricUnits);
  EXPECT_EQ(form->metricImperialUnitsBitBtn->text(), "Change to Metric &Units");
  for (const auto& l : labels) EXPECT_EQ(l.Label->text(), l.Imperial);
}

TEST_F(SelectionFormTest, ReadsEntries) {
  // The text is trimmed first, and a comma or a minus sign is refused. Zero passes here, since it
  // is a number; whether a duty may hold it is settled later, in the search.
  const struct {
    const char* Text;
    bool Metric;
    EntryKind Kind;
    bool Valid;
    double Value;
    const char* Message;
  } cases[] = {
      {"  12  ", false, EntryKind::Pressure, true, 12, ""},
      {"12a", false, EntryKind::Pressure, false, 0, "12a is not valid value"},
      {"1,5", false, EntryKind::Pressure, false, 0, "1,5 is not valid value"},
      {"-5", false, EntryKind::Pressure, false, 0, "-5 is not valid value"},
      {"0", false, EntryKind::Pressure, true, 0, ""},
      {"", false, EntryKind::Pressure, false, 0, "Null is not valid value"},
      {"6.2", true, EntryKind::Pressure, true, 6.2 * 14.50377, ""},
      {"7079.2", true, EntryKind::FlowOrVolume, true, 7079.2 / 28.316847, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    // Set directly and not with the button, so that the entries are not converted along with it.
    // The values come back in psig and scfm: 6.2 barg reads as 89.92.
    Shared.MetricUnits = c.Metric;
    dialogs->Messages.clear();
    dialogs->Beeps = 0;
    // The focus starts on another edit, so it can be seen to move to the refused entry and to stay
    // put for a good one.
    form->pAirDrivePsiEdit->setFocus();
    form->qAirScfmEdit->setText(QString::fromLatin1(c.Text));
    // The same edit is used for each row: it is Kind that chooses the conversion factor and not
    // the edit that is read.
    const double value = form->ReadSelectionEntry(form->qAirScfmEdit, c.Kind);
    EXPECT_EQ(Shared.EntryValid, c.Valid);
    EXPECT_DOUBLE_EQ(value, c.Value);
    if (c.Valid) {
      EXPECT_EQ(dialogs->Beeps, 0);
      EXPECT_TRUE(dialogs->Messages.empty());
      EXPECT_EQ(form->focusWidget(), form->pAirDrivePsiEdit);
    } else {
      EXPECT_EQ(dialogs->Beeps, 1);
      ASSERT_EQ(dialogs->Messages.size(), 1u);
      EXPECT_EQ(dialogs->Messages[0].Text, c.Message);
      EXPECT_EQ(dialogs->Messages[0].Kind, MessageKind::Warning);
      EXPECT_EQ(dialogs->Messages[0].Buttons, MessageButtons::Ok);
      EXPECT_EQ(form->focusWidget(), form->qAirScfmEdit);
    }
  }
  // An edit the type does not show reads as invalid, silently.
  dialogs->Messages.clear();
  // The flow type hides the supply cylinder's edits, so this one is not in use and must give 0
  // without a message or a beep.
  form->systemAImageClick();
  EXPECT_EQ(form->ReadSelectionEntry(form->InStartPsiEdit, EntryKind::Pressure), 0);
  EXPECT_FALSE(Shared.EntryValid);
  EXPECT_TRUE(dialogs->Messages.empty());
}

// The search stops at the bad entry: one message, no list, no searching notice, and the focus on
// the entry that has to be filled in.
TEST_F(SelectionFormTest, AnEmptyEntryStopsTheSearchWithOneMessage) {
  form->FlowrateReqdScfmEdit->setText(QString());
  form->ListSelectionsBitBtn->click();
  EXPECT_EQ(dialogs->Texts(), QStringList({"Null is not valid value"}));
  EXPECT_TRUE(Lines().isEmpty());
  EXPECT_FALSE(Shown(form->searchingMemo));
  EXPECT_EQ(form->focusWidget(), form->FlowrateReqdScfmEdit);
}

// The conversion writes rounded texts, so going there and back can shift an entry slightly. The
// numbers below show which entries come back and which do not.
TEST_F(SelectionFormTest, UnitSwitchTwiceRestoresTheEntries) {
  form->metricImperialUnitsBitBtnClick();
  // 90 / 14.50377 = 6.205, written with one decimal. The flow is 250 x 28.316847 = 7079.2.
  EXPECT_EQ(form->pAirDrivePsiEdit->text(), "6.2");
  EXPECT_EQ(form->qAirScfmEdit->text(), "7079.2");
  EXPECT_EQ(form->InCapacityFt3Edit->text(), "141.6");
  EXPECT_EQ(form->OutFinalPsiEdit->text(), "68.9");
  form->activateWindow();
  // A widget takes the focus only in an active window, so the test waits for that before setting
  // it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->SelectionTabListBox->setFocus();  // a current row, but no line picked
  form->metricImperialUnitsBitBtnClick();
  EXPECT_EQ(form->pAirDrivePsiEdit->text(), "90");
  EXPECT_EQ(form->qAirScfmEdit->text(), "250.0");
  EXPECT_EQ(form->InCapacityFt3Edit->text(), "5.0");
  // The loss of rounding: 1000 psig became 68.9 barg, and 68.9 x 14.50377 = 999.3 is written
  // without decimals. The air drive comes back as 90 because 6.2 barg is 89.92 psig.
  EXPECT_EQ(form->OutFinalPsiEdit->text(), "999");
  EXPECT_TRUE(dialogs->Messages.empty());
  // No line picked: the instructions, not a new list.
  EXPECT_EQ(Lines().last(), "\t\tdisplay possible options.");

  // A text that is no number stays as it is, reported once; the others are converted.
  form->OutCapacityFt3Edit->setText("abc");
  form->metricImperialUnitsBitBtnClick();
  // One message for the whole switch, and the conversion goes on past the bad text to the other
  // entries.
  EXPECT_EQ(dialogs->Texts(), QStringList({"abc is not a valid value!"}));
  EXPECT_EQ(dialogs->Messages[0].Kind, MessageKind::Error);
  EXPECT_EQ(form->OutCapacityFt3Edit->text(), "abc");
  EXPECT_EQ(form->pAirDrivePsiEdit->text(), "6.2");
}

// The conversions always write a point, whatever the system shows numbers with,
// so the converted entries read back.
TEST_F(SelectionFormTest, ConvertedEntriesReadBackUnderACommaSeparator) {
  // The separator is set outside the form, so it is put back as soon as the conversion is done and
  // does not reach the checks or the next test.
  platform::SetDecimalSeparator(QLatin1Char(','));
  form->metricImperialUnitsBitBtnClick();
  platform::SetDecimalSeparator(QLatin1Char('.'));
  EXPECT_EQ(form->pAirDrivePsiEdit->text(), "6.2");
  EXPECT_EQ(form->qAirScfmEdit->text(), "7079.2");
}

TEST_F(SelectionFormTest, TypicalRequestListsModels) {
  ListTypicalRequest();
  const QStringList lines = Lines();
  // Six tabs on each line, one for each of the tab stops checked below, so the fields stand under
  // their headings.
  for (const QString& line : lines) EXPECT_EQ(Tabs(line), 6) << line.toStdString();
  // The screen lists what the search gives for the duty its entries hold.
  EXPECT_EQ(lines, RunSelection(ScreenDefaultDuty(kAppFlow), nullptr, ListFontMeasure()).Lines());
  // The first line is picked and the list has the focus, so the keyboard can go on from there
  // without a click.
  EXPECT_EQ(form->SelectionTabListBox->ItemIndex(), 0);
  EXPECT_EQ(form->focusWidget(), form->SelectionTabListBox);
  EXPECT_EQ(form->SelectionTabListBox->TabStopPixels().size(), 6u);
  // Rows 18 pixels high, whatever the font's own height.
  ASSERT_GE(lines.size(), 2);
  const TTabListBox& list = *form->SelectionTabListBox;
  EXPECT_EQ(list.visualItemRect(list.item(0)).height(), 18);
  // The distance from one row to the next is checked beside the height, so no gap may come between
  // the rows.
  EXPECT_EQ(list.visualItemRect(list.item(1)).top() - list.visualItemRect(list.item(0)).top(), 18);
  // The search leaves the duty in the shared state in psig and scfm, where the graph takes it
  // from.
  EXPECT_DOUBLE_EQ(Shared.AirDrivePressure, 90);
  EXPECT_DOUBLE_EQ(Shared.FlowRequired, 10);
  EXPECT_TRUE(dialogs->Messages.empty());

  // The searching notice shows after the search until the timer hides it.
  EXPECT_TRUE(Shown(form->searchingMemo));
  EXPECT_TRUE(form->Timer1->Running());
  EXPECT_EQ(form->Timer1->Interval(), 1000);
  // The timer runs for 1000 ms; waiting for up to 5000 leaves room for a slow machine without a
  // fixed delay.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Shown(form->searchingMemo); }, 5000));

  // Metric with a line selected: the list comes again in the new units.
  form->metricImperialUnitsBitBtnClick();
  // The duty expected is read back from the converted texts and not from the first entries. The
  // air drive is 6.2 barg, which is 89.92 psig and not 90, and the flow is 283.2 nl/min, which is
  // 10.001 scfm.
  SelectionDuty metric = ScreenDefaultDuty(kAppFlow);
  metric.Metric = true;
  metric.AirDrive = 6.2 * kPsiPerBar;
  metric.AirAvailable = 7079.2 / kLitresPerCubicFoot;
  metric.Inlet = 6.9 * kPsiPerBar;
  metric.Outlet = 13.8 * kPsiPerBar;
  metric.FlowRequired = 283.2 / kLitresPerCubicFoot;
  EXPECT_EQ(Lines(), RunSelection(metric, nullptr, ListFontMeasure()).Lines());
  // The new list must differ from the old one, otherwise the comparison above could pass with a
  // list that was left as it was.
  EXPECT_NE(Lines(), lines);
}

// The schematic's caption is painted at the screen's density, as sharp as the edits over it.
TEST_F(SelectionFormTest, ShowsTheSchematicAtTheScreensDensity) {
  // The ratio is read once the window is exposed, when it is really on a screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  const qreal ratio = form->SelectionLayoutImage->devicePixelRatioF();
  // Fatal: if the platform did not take up the ratio asked for, the picture comparison below would
  // say nothing about it.
  ASSERT_EQ(ratio, AskedScreenRatio());
  for (void (TgasBoostSelectionForm::*type)() :
       {&TgasBoostSelectionForm::systemAImageClick, &TgasBoostSelectionForm::systemCImageClick}) {
    (form.get()->*type)();
    // Only the image is taken over from the layout's bitmap; the comparison then sets it against
    // what the widget paints. Two types are used whose captions stand at different places.
    platform::Picture schematic;
    schematic.Image = form->SelectionLayoutImage->Bitmap();
    ExpectShownAtRatio(form->SelectionLayoutImage->grab().toImage(), schematic, nullptr, ratio);
  }
}

// The list never scrolls sideways: every field a heading stands over fits in its
// visible width, however long the list (a vertical bar narrows it), and the
// model number after the last tab lies beyond it, unseen.
TEST_F(SelectionFormTest, ALongListFitsUnderItsHeadingsAndHidesTheModelNumber) {
  TTabListBox& list = *form->SelectionTabListBox;
  EXPECT_EQ(list.geometry(), QRect(8, 296, 561, 221));
  // With both limits ignored far more models are listed, enough for the vertical bar to appear.
  form->disableAirQtyLimitCheckBox->setChecked(true);
  form->disableFlowrateLimitCheckBox->setChecked(true);
  for (void (TgasBoostSelectionForm::*type)() :
       {&TgasBoostSelectionForm::systemAImageClick, &TgasBoostSelectionForm::systemBImageClick}) {
    (form.get()->*type)();
    form->ListSelectionsBitBtnClick();
    // Lets the list lay itself out, so that the bars and the width of the viewport are up to date
    // before they are read.
    QApplication::processEvents();
    const QStringList lines = Lines();
    // Without a list longer than the viewport there is no vertical bar, and the narrow case that
    // this test is about would not be tested.
    ASSERT_GT(lines.size() * 18, list.viewport()->height()) << "a list longer than the screen shows";
    ASSERT_TRUE(list.verticalScrollBar()->isVisible());
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
    // The viewport is already narrowed by the vertical bar, so this is the width that is left for
    // the fields.
    const int visible = list.viewport()->width();
    for (const QString& line : lines) {
      const qsizetype lastTab = line.lastIndexOf(QLatin1Char('\t'));
      const std::vector<int> x = list.CharacterPositions(line);
      ASSERT_EQ(Tabs(line), 6) << line.toStdString();
      // Everything before the last tab, with the text margin added, has to end inside the visible
      // width.
      EXPECT_LE(list.LineWidth(line.left(lastTab)) + TTabListBox::kTextMargin, visible) << line.toStdString();
      // The character after the last tab is the first of the model number, and it must begin at or
      // beyond the right edge. Widening the list or moving the last tab stop to the left would
      // bring it into view.
      EXPECT_GE(x[static_cast<size_t>(lastTab) + 1], visible) << line.toStdString();
    }
  }
}

TEST_F(SelectionFormTest, ChangesEmptyTheList) {
  ListTypicalRequest();
  // Goes through all the entries, also the hidden ones. A line is put in before each change so
  // that there is something to empty, and the added "0" makes sure that the text differs.
  for (QLineEdit* edit : form->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
    form->SelectionTabListBox->AddLine("line");
    edit->setText(edit->text() + "0");
    EXPECT_TRUE(Lines().isEmpty()) << edit->objectName().toStdString();
  }
  for (QCheckBox* box : {form->disableAirQtyLimitCheckBox, form->disableFlowrateLimitCheckBox}) {
    form->SelectionTabListBox->AddLine("line");
    // A click and not setChecked, so the box changes the way a user changes it. Either direction
    // has to empty the list.
    box->click();
    EXPECT_TRUE(Lines().isEmpty()) << box->objectName().toStdString();
  }
  // Choosing a gas: the program's gas, and the instructions again.
  form->GasTypeComboBox->setCurrentIndex(4);
  // The choice goes into the shared state together with the compressibility table of that gas, and
  // the list shows its six lines of instructions again.
  form->GasTypeComboBoxClick();
  EXPECT_EQ(Shared.GasType, 4);
  EXPECT_EQ(Shared.CompressibilityTable, CompressibilityTableOf(4));
  EXPECT_EQ(Lines().size(), 6);
}

// The boxes are read when the list is made. The search expected below has both flags set and must
// give the same lines.
TEST_F(SelectionFormTest, OptionsGoIntoTheSearch) {
  form->disableAirQtyLimitCheckBox->setChecked(true);
  form->disableFlowrateLimitCheckBox->setChecked(true);
  form->ListSelectionsBitBtnClick();
  EXPECT_TRUE(Shared.IgnoreAirAvailable);
  EXPECT_TRUE(Shared.IgnoreFlowRate);
  SelectionDuty duty = ScreenDefaultDuty(kAppFlow);
  duty.IgnoreAirAvailable = duty.IgnoreFlowRate = true;
  EXPECT_EQ(Lines(), RunSelection(duty, nullptr, ListFontMeasure()).Lines());
}

TEST_F(SelectionFormTest, RefusedAndDeclinedSearches) {
  // A duty error: one error box, no list, no notice.
  form->FlowrateReqdScfmEdit->setText("0");
  // Zero was a valid number for the entry, and it is the search that refuses it. The old lines
  // stay away and the searching notice is hidden again.
  form->ListSelectionsBitBtnClick();
  EXPECT_EQ(dialogs->Texts(), QStringList({"Flow rate cannot be zero!\rNo booster needed."}));
  EXPECT_EQ(dialogs->Messages[0].Kind, MessageKind::Error);
  EXPECT_EQ(dialogs->Beeps, 1);
  EXPECT_TRUE(Lines().isEmpty());
  EXPECT_FALSE(Shown(form->searchingMemo));

  // "Fill Cyl" with the receiver below the source: Cancel stops, OK copies the source's text.
  form->systemBImageClick();
  // The receiver at 50 lies below the source at 100, which makes the search ask before it goes on.
  form->OutStartPsiEdit->setText("50");
  // The blanks around the number show below that OK copies the text as it was typed and does not
  // write the number anew.
  form->pSupplyPsiEdit->setText(" 100 ");
  dialogs->Messages.clear();
  dialogs->SetNextAnswer(platform::Answer::Cancel);
  form->ListSelectionsBitBtnClick();
  ASSERT_EQ(dialogs->Messages.size(), 1u);
  EXPECT_EQ(dialogs->Messages[0].Buttons, MessageButtons::OkCancel);
  EXPECT_EQ(dialogs->Messages[0].Kind, MessageKind::Warning);
  EXPECT_EQ(form->OutStartPsiEdit->text(), "50");
  EXPECT_TRUE(Lines().isEmpty());
  EXPECT_FALSE(Shown(form->searchingMemo));
  // No answer is set for this second listing, and the question is taken as accepted: the receiver
  // now starts at the source's pressure and the models are listed.
  form->ListSelectionsBitBtnClick();
  EXPECT_EQ(form->OutStartPsiEdit->text(), " 100 ");
  EXPECT_FALSE(Lines().isEmpty());
}

// The supply holds 5 ft.3 at 1000 psig and the receiver 1 ft.3 at 100, so the pressures meet at (5
// x 1000 + 1 x 100) / 6 = 850. Both entries are rewritten before the search runs.
TEST_F(SelectionFormTest, TransferEqualisesAndShowsTheSupplyNote) {
  form->systemCImageClick();
  form->ListSelectionsBitBtnClick();
  EXPECT_EQ(dialogs->Texts(),
            QStringList({"Initial outlet pressure is lower than supply pressure!\requalise pressures before "
                         "starting booster."}));
  EXPECT_EQ(form->InStartPsiEdit->text(), "850");
  EXPECT_EQ(form->OutStartPsiEdit->text(), "850");
  // The screen's duty with both cylinders equalised.
  SelectionDuty duty = ScreenDefaultDuty(kAppTransfer);
  duty.SupplyStart = 850;
  duty.ReceiverStart = 850;
  // Searching directly with 850 on both sides has to give the screen's lines, which shows that the
  // search used the equalised pressures and not the ones first typed.
  const SearchOutcome expected = RunSelection(duty, nullptr, ListFontMeasure());
  EXPECT_EQ(Lines(), expected.Lines());
  // The note about the supply cylinder depends on the result: it appears only when some model can
  // do the transfer.
  EXPECT_EQ(Shown(form->NextStartPsiLabel), !expected.Results.empty());
  if (!expected.Results.empty()) {
    // The 820 agrees with the volumes: raising 1 ft.3 from 850 to 1000 psig takes 150, which is 30
    // from a supply of 5 ft.3.
    EXPECT_EQ(form->NextStartPsiLabel->text(),
              "The pressure in the supply cylinder will be reduced to 820 psig after this transfer.");
  }
  // Another type hides the note.
  form->systemDImageClick();
  EXPECT_FALSE(Shown(form->NextStartPsiLabel));
}

TEST_F(SelectionFormTest, NoPumpSelected) {
  // Stands for the whole test: none of the three calls below may open the display.
  NoModalDialog noDisplay;
  // Reaching the list with the keyboard picks no line.
  form->activateWindow();
  // The window must be active for the list to get the focus, and the focus is what gives it a
  // current row without a pick.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->SelectionTabListBox->setFocus();
  ASSERT_TRUE(form->SelectionTabListBox->hasFocus());
  form->PrintBitBtnClick();
  form->ShowDrawingBitBtnClick(form->ShowDrawingBitBtn);
  // An instruction line holds no model.
  form->SelectionTabListBox->SetItemIndex(4);
  // One handler serves both buttons and is told by its argument which of them was pressed. Row 4
  // is picked, but it is a line of instructions and so holds no model.
  form->ShowDrawingBitBtnClick(form->DrawGraphBitBtn);
  EXPECT_EQ(dialogs->Texts(), QStringList({"No pump selected", "No pump selected...", "No pump selected..."}));
  for (const RecordedMessage& m : dialogs->Messages) EXPECT_EQ(m.Kind, MessageKind::Warning);
  EXPECT_EQ(dialogs->Beeps, 3);
  // The refusals come before anything is changed, so the shared state still says that nothing is
  // displayed.
  EXPECT_EQ(Shared.DisplayState, kDisplayNothing);
}

TEST_F(SelectionFormTest, ShowDrawingAlternatesUnitsAndShowGraphMarksTheDuty) {
  ListTypicalRequest();
  const SearchOutcome outcome = RunSelection(ScreenDefaultDuty(kAppFlow), nullptr, ListFontMeasure());
  ASSERT_FALSE(outcome.Results.empty());
  // The last line, so that a handler which took the first one, picked by default, would be found
  // out.
  const int row = static_cast<int>(outcome.Results.size()) - 1;
  const SelectionResult& picked = outcome.Results.back();
  form->SelectionTabListBox->SetItemIndex(row);

  // Each button opens the Selected Model display, closed here with its OK button.
  const auto showWith = [&](QPushButton* button) {
    // The guard is set up before the click because the display is modal: the click comes back only
    // after OK has been pressed.
    ModalGuard shown(*display, [&] { display->OkBitBtn->click(); });
    button->click();
  };
  // The drawing starts in inches, and each further press of the same button changes the unit, so
  // the third is in inches again.
  for (std::uint8_t expected : {kDisplayDrawingInches, kDisplayDrawingMm, kDisplayDrawingInches}) {
    showWith(form->ShowDrawingBitBtn);
    EXPECT_EQ(Shared.DisplayState, expected);
  }
  EXPECT_EQ(Shared.ModelIndex, picked.Model);
  EXPECT_EQ(Shared.CurrentModel.ModelNumber, picked.Model);
  EXPECT_FALSE(display->PerformanceGraphImage.Image.isNull());

  // A scale left over from an earlier graph. Opening the graph for a listed model has to set it
  // back to 1, as checked below.
  Shared.GraphInletScale = 2.0;
  showWith(form->DrawGraphBitBtn);
  EXPECT_EQ(Shared.DisplayState, kDisplayGraphImperial);
  EXPECT_DOUBLE_EQ(Shared.GraphInletScale, 1.0);
  EXPECT_TRUE(Shared.ShowDuty);
  // The duty marked is the listed model's at the search's duty.
  EXPECT_NEAR(Shared.GasFlow, picked.GasFlow, 1e-9);
  EXPECT_NEAR(Shared.AirUsed, picked.AirUsed, 1e-9);
  EXPECT_EQ(Shared.AirLimited, picked.AirLimited);
  EXPECT_TRUE(dialogs->Messages.empty());
}

TEST_F(SelectionFormTest, PrintsTheListToPdf) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ListTypicalRequest();
  const QString pdf = dir.filePath("list.pdf");
  // The recorded print dialog sends the output to this file, whose text is then read back.
  dialogs->PdfPath = pdf;
  form->PrintBitBtnClick();
  EXPECT_TRUE(dialogs->Messages.empty());
  // Beside the fixed texts the first model's name is looked for. A line begins with a tab, so the
  // name is field 1 and not field 0.
  const QString printed = PdfText(pdf);
  for (const QString& expected : {QString("Constant pressure source feeding continous process"),
                                  QString("Gas to be boosted"), QString("Application type"), QString("Flow rate"),
                                  QString("scfm"), QString("psig"), Lines().front().section('\t', 1, 1).trimmed()})
    EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << "\n" << printed.toStdString();
  EXPECT_EQ(form->PrintDialog1().PageOrientation(), platform::Orientation::Portrait);

  // A cancelled print dialog prints nothing; an output that cannot be written says why.
  QFile::remove(pdf);
  // The first printout was deleted just before, so a file found now could only come from the
  // cancelled print.
  dialogs->PrinterChoices.push_back(false);
  form->PrintBitBtnClick();
  EXPECT_FALSE(QFile::exists(pdf));
  // The folder "missing" does not exist in the temporary directory, so the file cannot be opened
  // for writing.
  dialogs->PdfPath = dir.filePath("missing/list.pdf");
  form->PrintBitBtnClick();
  // Exactly one message in the whole test: neither the good print nor the cancelled one said
  // anything.
  ASSERT_EQ(dialogs->Messages.size(), 1u);
  EXPECT_TRUE(dialogs->Messages[0].Text.startsWith(kSelectionPrintFailed)) << dialogs->Messages[0].Text.toStdString();
  EXPECT_EQ(dialogs->Messages[0].Kind, MessageKind::Error);
}

TEST_F(SelectionFormTest, MainMenuClosesTheScreen) {
  // The form is hidden first because it is now run as a modal dialog, the way the program leaves
  // it with the main menu's Alt+M.
  form->hide();
  ExecModal(*form, [&] { QTest::keyClick(form.get(), Qt::Key_M, Qt::AltModifier); });
  EXPECT_FALSE(form->isVisible());
  // Shown again, the screen keeps its type and entries and shows the program's gas.
  Shared.GasType = 6;
  // The type and an entry are changed while the form is hidden. Showing it must keep both and take
  // over the gas set in the shared state.
  form->systemDImageClick();
  form->pAirDrivePsiEdit->setText("100");
  form->show();
  EXPECT_EQ(form->GasTypeComboBox->currentIndex(), 6);
  EXPECT_EQ(Shared.ApplicationType, kAppEmptyCyl);
  EXPECT_EQ(form->pAirDrivePsiEdit->text(), "100");
  EXPECT_EQ(Lines().last(), "\t\tdisplay possible options.");
}

}  // namespace
