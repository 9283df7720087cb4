// The engineer's answer on the selection screen: the recommended line starred with
// its reason, the picked line's margins, several lines picked and compared, the
// list sorted by its columns and back, Enter and a double click opening the graph,
// "No selections" with the nearest models and the arrangements, the arrangements
// dialog and its stages' graphs, the help and the entries' hints.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>

#include "catalogue/shared_state.h"
#include "controls/tab_list_box.h"
#include "graphs/gb_graph1_form.h"
#include "graphs/image_display_form.h"
#include "offices/offices.h"
#include "selection/advice_texts.h"
#include "selection/arrangements_form.h"
#include "selection/compare_form.h"
#include "selection/selection_form.h"
#include "tests/selection/selection_screen_test.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_dialogs.h"
#include "tests/support/screen_duties.h"

namespace {

using platform::MessageKind;

// Model numbers as ModelOfLine and Shared.ModelIndex give them. They identify a model however the
// list is sorted, whereas a row does not.
constexpr int kKvd4 = 9, kKvd7 = 10;

// Drives the list as a user would, with clicks and keys, and finds rows through their model
// numbers. The tests mostly compare the screen with a second search run directly by RunSelection,
// so the expected values follow the catalogue and are not typed in.
class SelectionAdviceTest : public SelectionScreenTest {
 protected:
  // The base builds the screen first, then the window is activated so that focus and keys reach
  // it. A fatal failure inside Activate would only leave that function, so the macro carries it on
  // and ends the set-up here.
  void SetUp() override {
    SelectionScreenTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(Activate());
  }

  TTabListBox& List() const { return *form->SelectionTabListBox; }
  QStringList Lines() const { return List().Lines(); }
  // A line that holds no model gives 0 and is not skipped, which keeps the index in this vector
  // equal to the row in the list.
  std::vector<int> ModelsShown() const {
    std::vector<int> models;
    for (const QString& line : Lines()) models.push_back(ModelOfLine(line).value_or(0));
    return models;
  }
  // Gives -1 when the model is not listed. The result changes with each sort, so it has to be
  // asked for again after one.
  int RowOf(int model) const {
    const std::vector<int> models = ModelsShown();
    const auto it = std::find(models.begin(), models.end(), model);
    return it == models.end() ? -1 : static_cast<int>(it - models.begin());
  }
  // The centre is in the viewport's coordinates, which is why the mouse events are sent to the
  // viewport and not to the list itself.
  QPoint Centre(int row) const { return List().visualItemRect(List().item(row)).center(); }
  // Without a modifier the click picks this line alone and drops the earlier picks; with Ctrl it
  // adds the line to them.
  void Click(int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(List().viewport(), Qt::LeftButton, modifiers, Centre(row));
  }
  // Setting a text counts as a change of the entry, so whatever was listed is emptied and the test
  // has to list again.
  void Type(const std::vector<std::pair<QLineEdit*, const char*>>& entries) {
    for (const auto& [edit, text] : entries) edit->setText(QString::fromLatin1(text));
  }
  // The Multi Pump screen's example: 0.3 scfm from 87 to 25000 psig at 150 psig of air, 3000 scfm of it.
  void TypeMultiPumpDuty() {
    Type({{form->pAirDrivePsiEdit, "150"},
          {form->qAirScfmEdit, "3000"},
          {form->pSupplyPsiEdit, "87"},
          {form->pOutletPsiEdit, "25000"},
          {form->FlowrateReqdScfmEdit, "0.3"}});
  }
  // The typical request, as the screen lists it.
  SearchOutcome ListTypical() {
    // The button fills the screen's list, and the direct search with the same default entries
    // gives the figures to compare it with. The two agree only while the entries still hold their
    // defaults.
    form->ListSelectionsBitBtn->click();
    return RunSelection(ScreenDefaultDuty(kAppFlow), nullptr, ListFontMeasure());
  }
};

// The reason and the margins are worked out again with Recommend and Margins, so the test checks
// that the screen passes them on unchanged and in the right place.
TEST_F(SelectionAdviceTest, TheRecommendedLineIsStarredWithItsReasonAndThePickedLinesMarginsShow) {
  const SearchOutcome o = ListTypical();
  // Runs parallel to o.Results: margins[2] belongs to o.Results[2]. That matches the rows as long
  // as the list is in its listed order.
  const std::vector<ResultMargins> margins = Margins(o);
  const std::optional<Recommendation> r = Recommend(o, margins);
  ASSERT_TRUE(r.has_value());
  ASSERT_EQ(r->Designation, "8KVD-2");
  ASSERT_TRUE(form->ShownRecommendation().has_value());
  EXPECT_EQ(form->ShownRecommendation()->Model, r->Model);
  for (int row = 0; row < List().count(); ++row) {
    const QListWidgetItem* item = List().item(row);
    // ModelOfLine gives an optional, and an empty one is unequal to any number, so a line without
    // a model counts as not recommended.
    const bool recommended = ModelOfLine(item->text()) == r->Model;
    // The star, the tag and the tool tip must agree on each row: all three on the recommended
    // line, none of them on the others.
    EXPECT_EQ(item->data(TTabListBox::kMarkRole).isValid(), recommended) << row;
    EXPECT_EQ(item->data(TTabListBox::kTagRole).toString(), recommended ? "recommended" : "") << row;
    EXPECT_EQ(item->toolTip().contains(r->Reason), recommended) << row;
  }
  EXPECT_EQ(form->RecommendLabel->text(), QStringLiteral("\u2605 Recommended: 8KVD-2 \u2013 ") + r->Reason);
  // The picked line's margins follow the pick.
  EXPECT_EQ(form->MarginsLabel->text(), MarginsLine(o.Duty, o.Results[0], margins[0]));
  // The first line is picked as soon as the list appears, so the margins above needed no click.
  // This one moves the pick to KVD-7.
  Click(2);
  EXPECT_EQ(form->MarginsLabel->text(), MarginsLine(o.Duty, o.Results[2], margins[2]));
  EXPECT_TRUE(form->MarginsLabel->text().startsWith("KVD-7: flow margin 3"));
  // Row 4 joins row 2. Margins belong to a single line, so with two picked the label gives their
  // number and points to the comparison.
  Click(4, Qt::ControlModifier);
  EXPECT_EQ(form->MarginsLabel->text(), "2 lines picked: Compare... shows them on one graph");

  // A changed entry empties the list, and no advice is left beside it.
  form->FlowrateReqdScfmEdit->setText("11");
  EXPECT_TRUE(Lines().isEmpty());
  EXPECT_TRUE(form->RecommendLabel->text().isEmpty());
  EXPECT_TRUE(form->MarginsLabel->text().isEmpty());
  // The hint is the one text that stays, back to the keys, while the recommendation and the
  // margins go with the lines they spoke of.
  EXPECT_EQ(form->HintLabel->text(), kSelectionKeysHint);
  EXPECT_FALSE(form->ShownRecommendation().has_value());
}

// The advice lies in the list's own frame, below its rows: no stated control moves or is covered.
TEST_F(SelectionAdviceTest, TheAdviceLiesInsideTheListBelowItsRows) {
  ListTypical();
  // The same rectangle that the form's own test states. The advice has to find its room inside it
  // and may not push the list, its headings or the buttons.
  EXPECT_EQ(List().geometry(), QRect(8, 296, 561, 221));
  EXPECT_EQ(form->modelHdLabel->geometry(), QRect(8, 256, 140, 41));
  EXPECT_EQ(form->ListSelectionsBitBtn->pos(), QPoint(424, 544));
  const QRect list = List().geometry();
  for (QWidget* w : std::initializer_list<QWidget*>{form->AdviceFooter, form->CompareBitBtn, form->ArrangementsBitBtn,
                                                    form->RecommendLabel, form->HintLabel}) {
    // The advice controls are nested in the list, so their corners are mapped to the form before
    // they are compared with the list's geometry, which is in the form's coordinates.
    const QRect place(w->mapTo(form.get(), QPoint(0, 0)), w->size());
    EXPECT_TRUE(list.contains(place)) << w->objectName().toStdString();
    EXPECT_TRUE(w->isVisibleTo(form.get())) << w->objectName().toStdString();
  }
  // Every line of the typical request shows whole above the footer.
  const int footerTop = form->AdviceFooter->y() - List().viewport()->y();  // in the rows' own coordinates
  // Fatal, because the lines below ask for the eighth row. At 18 pixels a row, eight rows take 144
  // of the list's 221 pixels.
  ASSERT_EQ(List().count(), 8);
  EXPECT_LE(List().visualItemRect(List().item(7)).bottom(), footerTop);
  EXPECT_LE(List().visualItemRect(List().item(7)).bottom(), List().viewport()->height());
}

// A heading cycles through three states: least first, largest first, then the listed order again.
// The expected order is sorted here from the search's own figures.
TEST_F(SelectionAdviceTest, SortedByAnyColumnAndBackToTheListedOrderOnEveryListing) {
  const SearchOutcome o = ListTypical();
  std::vector<int> listed;
  for (const SelectionResult& r : o.Results) listed.push_back(r.Model);
  ASSERT_EQ(ModelsShown(), listed);
  // The models ordered by a figure, as the list should show them.
  const auto by = [&](double SelectionResult::*figure, bool descending) {
    // Sorts a copy, so o.Results keeps the listed order that the later checks need.
    std::vector<SelectionResult> results = o.Results;
    // Stable, and with the comparison turned round for the descending case instead of reversing
    // the result, so models with equal figures stay in their listed order in both directions.
    std::stable_sort(results.begin(), results.end(), [&](const SelectionResult& a, const SelectionResult& b) {
      return descending ? a.*figure > b.*figure : a.*figure < b.*figure;
    });
    std::vector<int> models;
    for (const SelectionResult& r : results) models.push_back(r.Model);
    return models;
  };
  // Column is the number that ListSort holds: 0 is the model column, then flow, air and cycles.
  // The Ctrl keys count one higher, so Ctrl+2 sorts by column 1, the flow.
  const struct {
    QLabel* Heading;
    int Column;
    double SelectionResult::*Figure;
  } columns[] = {{form->FlowrateHdLabel, 1, &SelectionResult::GasFlow},
                 {form->AirConsumpHdLabel, 2, &SelectionResult::AirUsed},
                 {form->cyclesMinHdLabel, 3, &SelectionResult::CyclesPerMinute}};
  for (const auto& c : columns) {
    SCOPED_TRACE(c.Column);
    QTest::mouseClick(c.Heading, Qt::LeftButton);
    EXPECT_EQ(form->Sort(), (ListSort{c.Column, false}));
    EXPECT_EQ(ModelsShown(), by(c.Figure, false));
    EXPECT_TRUE(form->HintLabel->text().contains("least first")) << form->HintLabel->text().toStdString();
    // The second click on the same heading turns the order round, and the third clears the sort,
    // which equals a default ListSort.
    QTest::mouseClick(c.Heading, Qt::LeftButton);
    EXPECT_EQ(ModelsShown(), by(c.Figure, true));
    EXPECT_TRUE(form->HintLabel->text().contains("largest first"));
    QTest::mouseClick(c.Heading, Qt::LeftButton);
    EXPECT_EQ(form->Sort(), ListSort{});
    EXPECT_EQ(ModelsShown(), listed);
  }
  // The model column in natural order: 8KVD-5 before 8KVD-14; the empty column sorts nothing.
  QTest::mouseClick(form->modelHdLabel, Qt::LeftButton);
  const std::vector<int> models = ModelsShown();
  const auto rowNamed = [&](const char* designation) { return RowOf(FindModelByDesignation(designation)); };
  // Compared as plain text "8KVD-14" would come first, since '1' sorts before '5'. Natural order
  // compares 5 with 14.
  EXPECT_LT(rowNamed("8KVD-5"), rowNamed("8KVD-14")) << "natural order of the numbers";
  EXPECT_LT(rowNamed("8KVD-2"), rowNamed("8KVD-2.8"));
  EXPECT_LT(rowNamed("8KVT-5/14"), rowNamed("KVD-1.5"));
  EXPECT_LT(rowNamed("KVD-1.5"), rowNamed("KVD-4"));
  // This heading is blank for a flow duty, so a click on it has to leave both the order and the
  // sorted column, still 0, as they are.
  QTest::mouseClick(form->TotalAirConsumpHdLabel, Qt::LeftButton);
  EXPECT_EQ(ModelsShown(), models);
  EXPECT_EQ(form->Sort().Column, 0);

  // The picked lines follow their models; Ctrl+2 sorts by the flow, Ctrl+0 gives the listed order.
  Click(RowOf(kKvd4));
  Click(RowOf(kKvd7), Qt::ControlModifier);
  QTest::keyClick(&List(), Qt::Key_2, Qt::ControlModifier);
  EXPECT_EQ(ModelsShown(), by(&SelectionResult::GasFlow, false));
  // The picks are read from top to bottom and not in the order of the clicks: KVD-4 was clicked
  // first but now lies below KVD-7.
  EXPECT_EQ(form->PickedModels(), (std::vector<int>{kKvd7, kKvd4}));  // top to bottom: 10.3 then 16.2 scfm
  QTest::keyClick(&List(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(ModelsShown(), listed);

  // A new listing comes in the listed order, whatever the last sort.
  QTest::mouseClick(form->AirConsumpHdLabel, Qt::LeftButton);
  // Makes sure the sort really moved lines. Otherwise finding the listed order after the next
  // listing would prove nothing.
  ASSERT_NE(ModelsShown(), listed);
  form->ListSelectionsBitBtn->click();
  EXPECT_EQ(ModelsShown(), listed);
  EXPECT_EQ(form->Sort(), ListSort{});
  EXPECT_EQ(form->HintLabel->text(), kSelectionKeysHint);
  QTest::mouseClick(form->cyclesMinHdLabel, Qt::LeftButton);
  // The new list has its first line picked, and with a line picked the unit switch searches again,
  // which also clears the sort.
  form->metricImperialUnitsBitBtnClick();  // lists again in the other units
  EXPECT_EQ(ModelsShown(), listed);
  EXPECT_EQ(form->Sort(), ListSort{});

  // A vessel list sorts by its time.
  form->metricImperialUnitsBitBtnClick();
  // The units were switched back just before, because the expected search below takes the default
  // duty in imperial units. This type fills a vessel, so its first column is a time and not a
  // flow.
  form->systemBImageClick();
  form->ListSelectionsBitBtn->click();
  const SearchOutcome fill = RunSelection(ScreenDefaultDuty(kAppFillCyl), nullptr, ListFontMeasure());
  ASSERT_GT(fill.Results.size(), 2u);
  QTest::mouseClick(form->FlowrateHdLabel, Qt::LeftButton);
  double previous = -1;
  for (int model : ModelsShown()) {
    // Each model shown is traced back to its search result, so the order is checked on the
    // result's Time and not on the text in the list.
    const auto r = std::find_if(fill.Results.begin(), fill.Results.end(),
                                [&](const SelectionResult& x) { return x.Model == model; });
    ASSERT_NE(r, fill.Results.end());
    EXPECT_GE(r->Time, previous);
    previous = r->Time;
  }
}

TEST_F(SelectionAdviceTest, EnterOrADoubleClickOnALineOpensItsGraph) {
  const SearchOutcome o = ListTypical();
  const int kvd7 = RowOf(kKvd7);
  List().SetItemIndex(kvd7);
  List().setFocus();
  {
    // The guard has to stand before the key press. The display is modal, so the key press does not
    // come back until the callback has clicked OK.
    ModalGuard shown(*display, [&] { display->OkBitBtn->click(); });
    QTest::keyClick(&List(), Qt::Key_Return);
  }
  EXPECT_EQ(Shared.ModelIndex, kKvd7);
  EXPECT_EQ(Shared.DisplayState, kDisplayGraphImperial);
  // Nothing has been sorted since the listing, so the row also serves as the index into the
  // results.
  const SelectionResult& picked = o.Results[static_cast<size_t>(kvd7)];
  EXPECT_NEAR(Shared.GasFlow, picked.GasFlow, 1e-9);
  {
    ModalGuard shown(*display, [&] { display->OkBitBtn->click(); });
    // As a window system gives it: press, release, then the double click and its release.
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, Centre(RowOf(kKvd4)));
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, Centre(RowOf(kKvd4)));
  }
  // The release that ends the double click reaches the list only after the display has closed, and
  // it must not open it again.
  QTest::mouseRelease(List().viewport(), Qt::LeftButton, {}, Centre(RowOf(kKvd4)));
  EXPECT_EQ(Shared.ModelIndex, kKvd4);
  {
    NoModalDialog once;  // the double click opened it once
    // Runs whatever is still queued while the guard forbids a dialog, so a second opening would be
    // caught here.
    QApplication::processEvents();
  }
  EXPECT_TRUE(dialogs->Messages.empty());
}

// The limits are tested from both sides: one line is too few, two and three open the dialog, five
// are too many.
TEST_F(SelectionAdviceTest, CompareShowsTheTwoToFourPickedLinesSideBySide) {
  ListTypical();
  // One line, or none listed, is refused with how to pick several.
  form->CompareBitBtn->click();
  // Only the first line is picked after listing, which is too few to compare, so one message and
  // one beep come instead of the dialog.
  ASSERT_EQ(dialogs->Messages.size(), 1u);
  EXPECT_TRUE(dialogs->Messages[0].Text.startsWith(kCompareHowMany));
  EXPECT_TRUE(dialogs->Messages[0].Text.contains("Ctrl+click"));
  EXPECT_EQ(dialogs->Beeps, 1);

  // The plain click drops the pick on the first line, so that exactly two lines go into the
  // comparison.
  Click(RowOf(kKvd4));
  Click(RowOf(kKvd7), Qt::ControlModifier);
  ASSERT_EQ(form->PickedModels(), (std::vector<int>{kKvd4, kKvd7}));
  {
    ModalGuard shown(form->CompareDialog(), [&] {
      TCompareForm& c = form->CompareDialog();
      EXPECT_EQ(c.ColumnTitles(), QStringList({"KVD-4", "KVD-7"}));
      const std::vector<QStringList> rows = c.Rows();
      // Fatal, since rows 0 and 3 are read below. A row is its caption followed by one figure for
      // each column.
      ASSERT_GE(rows.size(), 7u);
      EXPECT_EQ(rows[0], QStringList({"Flow rate", "16.2 scfm", "10.3 scfm"}));
      EXPECT_EQ(rows[3][0], "Flow margin");
      EXPECT_FALSE(c.GraphImage.Image.isNull());
      EXPECT_EQ(c.GraphRepaint.Title, "KVD-4, KVD-7 compared");
      c.flipUnitsBitBtn->click();
      // The metric row is worked out from the unrounded flows. From the rounded ones, 16.2 x
      // 28.316847 = 458.7 and 10.3 x 28.316847 = 291.7 would give 459 and 292 by rounding or 458
      // and 291 by cutting off, and neither pair is shown.
      EXPECT_EQ(c.Rows()[0], QStringList({"Flow rate", "458 nl/min", "292 nl/min"}));
      c.OkBitBtn->click();
    });
    form->CompareBitBtn->click();
  }
  // The recommended model is starred in its column's title; five lines are refused.
  Click(RowOf(FindModelByDesignation("8KVD-2")), Qt::ControlModifier);
  {
    ModalGuard shown(form->CompareDialog(), [&] {
      EXPECT_TRUE(form->CompareDialog().ColumnTitles().contains("\u2605 8KVD-2 (recommended)"));
      form->CompareDialog().OkBitBtn->click();
    });
    form->CompareBitBtn->click();
  }
  // The first click has no modifier and clears the three earlier picks; the four Ctrl clicks then
  // bring the count to five.
  for (int row = 0; row < 5; ++row) Click(row, row == 0 ? Qt::NoModifier : Qt::ControlModifier);
  dialogs->Messages.clear();
  form->CompareBitBtn->click();
  ASSERT_EQ(dialogs->Messages.size(), 1u);
  EXPECT_TRUE(dialogs->Messages[0].Text.startsWith(kCompareHowMany));
}

// Two duties without a booster. The first can be done by several boosters together, the second
// cannot, and the nearest models are shown for both.
TEST_F(SelectionAdviceTest, NoSelectionsShowsTheNearestModelsAndTheArrangementsThatDo) {
  TypeMultiPumpDuty();
  form->ListSelectionsBitBtn->click();
  ASSERT_EQ(Lines(), QStringList({kNoSelections}));
  // The arguments stand in the order air drive, air available, inlet, outlet, flow, with the same
  // figures as typed on the screen.
  const SearchOutcome o = RunSelection(FlowDutyOf(150, 3000, 87, 25000, 0.3), nullptr, ListFontMeasure());
  const std::vector<NearMiss> misses = NearMisses(o);
  ASSERT_FALSE(misses.empty());
  ASSERT_TRUE(form->NearMissesLabel->isVisibleTo(form.get()));
  for (const NearMiss& m : misses) EXPECT_TRUE(form->NearMissesLabel->text().contains(m.Text)) << m.Text.toStdString();
  const int found = FindArrangements(o).Found;
  // More than one, because the sentence expected below is worded in the plural.
  ASSERT_GT(found, 1);
  EXPECT_EQ(
      form->RecommendLabel->text(),
      QStringLiteral("%1 arrangements of two or more boosters do this duty: Arrangements... lists them").arg(found));
  // The nearest models lie in the list's empty rows, below "No selections".
  const QRect noSelections = List().visualItemRect(List().item(0));
  // The label lies over the list's empty rows, so it may not touch the row above it nor the footer
  // below. The footer's y is counted from the list's edge, and taking off the viewport's offset
  // makes it comparable.
  EXPECT_GT(form->NearMissesLabel->geometry().top(), noSelections.bottom());
  EXPECT_LE(form->NearMissesLabel->geometry().bottom(), form->AdviceFooter->y() - List().viewport()->y());

  // 200 scfm with 250 scfm of air: no booster, and no arrangement either.
  Type({{form->pAirDrivePsiEdit, "90"},
        {form->qAirScfmEdit, "250"},
        {form->pSupplyPsiEdit, "100"},
        {form->pOutletPsiEdit, "200"},
        {form->FlowrateReqdScfmEdit, "200"}});
  // Typing a new duty takes the old near misses away at once, before anything is listed again.
  EXPECT_FALSE(form->NearMissesLabel->isVisibleTo(form.get()));
  form->ListSelectionsBitBtn->click();
  EXPECT_EQ(form->RecommendLabel->text(), "No arrangement of up to 4 boosters does this duty either");
  EXPECT_TRUE(form->NearMissesLabel->text().contains("8KVD-2: 89.5 of the 200 scfm"));
}

// Follows one arrangement from the screen through the dialog, its stages and their graphs to the
// report action, with checks made inside the open dialogs.
TEST_F(SelectionAdviceTest, TheArrangementsDialogListsTheMultiPumpExampleAndGraphsItsStages) {
  TypeMultiPumpDuty();
  // Not listed yet: "Arrangements..." lists the duty first.
  ASSERT_TRUE(Lines().isEmpty());
  // What the report action was handed, kept so that it can be checked after the dialog has closed.
  struct Call {
    QString Name;
    int Number = 0;
    QWidget* Parent = nullptr;
    QString Inlet;
  };
  std::vector<Call> calls;
  TArrangementsForm& dialog = form->ArrangementsDialog();
  // A fatal check inside the lambda leaves only the lambda. This flag is set near its end, so the
  // test body can tell whether the checks ran through.
  bool checked = false;
  {
    ModalGuard shown(dialog, [&] {
      EXPECT_EQ(dialog.DutyLabel->text(),
                "Flow: 0.3 scfm from 87 to 25000 psig, air drive 150 psig, 3000 scfm of it available");
      EXPECT_FALSE(dialog.ReportBitBtn->isVisibleTo(&dialog)) << "no report action set";
      // A line begins with a tab, so field 0 is empty, field 1 is the name, field 2 the number of
      // units and field 5 the pressure between the stages. Five tabs make the six fields expected
      // below.
      const QStringList lines = dialog.ArrangementsListBox->Lines();
      const auto row = std::find_if(lines.begin(), lines.end(),
                                    [](const QString& l) { return l.startsWith("\tKVD-4 then KVT-32/152H\t"); });
      ASSERT_NE(row, lines.end()) << lines.join('\n').toStdString();
      const QStringList fields = row->split('\t');
      ASSERT_EQ(fields.size(), 6);
      EXPECT_EQ(fields[2].trimmed(), "2");
      const double interstage = fields[5].trimmed().toDouble();
      EXPECT_GT(interstage, 500);
      EXPECT_LT(interstage, 690);
      // Picking it shows its two stages; Show Graph the picked stage's graph.
      dialog.ArrangementsListBox->SetItemIndex(static_cast<int>(row - lines.begin()));
      // The handler is called directly after the row is set, and it fills the list of stages for
      // the picked arrangement.
      dialog.ArrangementsListBoxClick();
      ASSERT_EQ(dialog.StagesListBox->count(), 2);
      EXPECT_TRUE(dialog.StagesListBox->Lines()[0].startsWith("\tStage 1: 1 x KVD-4, 87 to "));
      dialog.StagesListBox->SetItemIndex(1);
      {
        // A second guard inside the first one's callback, because the stage's graph opens on top
        // of the arrangements dialog.
        ModalGuard graphShown(dialog.StageGraph(), [&] {
          TStageGraphForm& stage = dialog.StageGraph();
          // Stages are counted from 0 in the code and from 1 in the texts, so stage 1 here reads
          // "Stage 2" in the label.
          EXPECT_EQ(stage.Stage(), 1u);
          EXPECT_TRUE(stage.StageLabel->text().startsWith("KVD-4 then KVT-32/152H\nStage 2: 1 x KVT-32/152H"));
          EXPECT_FALSE(stage.GraphImage.Image.isNull());
          EXPECT_TRUE(stage.StageBitBtns[0]->isVisibleTo(&stage));
          stage.StageBitBtns[0]->click();
          EXPECT_EQ(stage.Stage(), 0u);
          EXPECT_TRUE(stage.StageLabel->text().contains("Stage 1: 1 x KVD-4"));
          stage.OkBitBtn->click();
        });
        dialog.ShowGraphBitBtn->click();
      }
      // Once the report area sets its action, "Report..." shows and hands it the picked arrangement.
      form->SetArrangementReportAction([&](const SearchOutcome& outcome,
                                           const std::array<QString, kSelectionEntryCount>& texts, const Arrangement& a,
                                           int number, QWidget* parent) {
        EXPECT_EQ(outcome.Duty.Outlet, 25000);
        calls.push_back({a.Name(), number, parent, texts[static_cast<size_t>(SelectionEntry::Inlet)]});
      });
      // The button appears in the dialog that is already open as soon as the action is set.
      EXPECT_TRUE(dialog.ReportBitBtn->isVisibleTo(&dialog));
      dialog.ReportBitBtn->click();
      checked = true;
      dialog.CloseBitBtn->click();
    });
    form->ArrangementsBitBtn->click();
  }
  ASSERT_TRUE(checked);
  // The arrangements button ran the search for the screen as well, so the list that was empty
  // before now says that no single booster fits.
  EXPECT_EQ(Lines(), QStringList({kNoSelections}));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Name, "KVD-4 then KVT-32/152H");
  EXPECT_EQ(calls[0].Parent, &dialog);
  EXPECT_EQ(calls[0].Inlet, "87");
  const ArrangementList list =
      FindArrangements(RunSelection(FlowDutyOf(150, 3000, 87, 25000, 0.3), nullptr, ListFontMeasure()));
  ASSERT_GE(calls[0].Number, 1);
  // The number counts from 1 as a user reads it, so one is taken off for the index. This holds
  // only if the dialog and a fresh search list the arrangements in the same order.
  EXPECT_EQ(list.Listed[static_cast<size_t>(calls[0].Number - 1)].Name(), calls[0].Name) << "numbered from 1";

  // Fewer units allowed: fewer listed; none at all says so.
  dialog.ShowArrangements(form->LastOutcome(), {});
  // Filled through ShowArrangements without running the dialog, so no guard is needed from here
  // on.
  const int all = dialog.ArrangementsListBox->count();
  dialog.MaxUnitsSpinBox->setValue(2);
  EXPECT_LE(dialog.ArrangementsListBox->count(), all);
  // An arrangement has two or more boosters, so a limit of two leaves exactly two.
  for (const Arrangement& a : dialog.Arrangements().Listed) EXPECT_EQ(a.Units, 2);
  form->systemAImageClick();
  Type({{form->pAirDrivePsiEdit, "90"},
        {form->qAirScfmEdit, "250"},
        {form->pOutletPsiEdit, "200"},
        {form->pSupplyPsiEdit, "100"},
        {form->FlowrateReqdScfmEdit, "200"}});
  form->ListSelectionsBitBtn->click();
  dialog.ShowArrangements(form->LastOutcome(), {});
  // The limit of 2 set above still holds, hence "up to 2 units" here where the screen's own text
  // speaks of 4.
  EXPECT_EQ(dialog.ArrangementsListBox->Lines(), QStringList({"\tNo arrangements of up to 2 units do this duty"}));
  EXPECT_FALSE(dialog.PickedArrangement().has_value());
  dialogs->Messages.clear();
  // From here to the end of the test no dialog may open: without a picked arrangement there is
  // only the message.
  NoModalDialog none;
  dialog.ShowGraphBitBtnClick();
  EXPECT_EQ(dialogs->Texts(), QStringList({kNoArrangementPicked}));
}

TEST_F(SelectionAdviceTest, F1OpensTheHelpAndTheEntriesSayWhatTheyTake) {
  // The key goes to an entry and not to the form, so the help must also open while the user is
  // typing.
  QTest::keyClick(form->pAirDrivePsiEdit, Qt::Key_F1);
  ASSERT_EQ(dialogs->Messages.size(), 1u);
  EXPECT_EQ(dialogs->Messages[0].Text, kSelectionHelp);
  EXPECT_EQ(dialogs->Messages[0].Kind, MessageKind::Information);
  for (const char* key : {"Ctrl+S", "Ctrl+O", "Compare...", "Arrangements...", "10% flow in hand", "Enter"})
    EXPECT_TRUE(kSelectionHelp.contains(key)) << key;
  // Ctrl+S and Ctrl+O where a user looks: below the list and on the button that lists.
  EXPECT_TRUE(form->HintLabel->text().contains("Ctrl+O") && form->HintLabel->text().contains("Ctrl+S"));
  EXPECT_TRUE(form->ListSelectionsBitBtn->toolTip().contains("Ctrl+S"));

  // Model numbers run from 1 to kModelCount, both included. The outlet hint is expected to follow
  // the highest pressure in the catalogue, so a new model needs no change here.
  double highest = 0;
  for (int n = 1; n <= kModelCount; ++n) highest = std::max(highest, CatalogueRow(n)->MaxOutlet);
  // The metric limits are the imperial ones divided by 14.50377 and rounded to one decimal: 40
  // psig gives 2.76 and so 2.8, 150 psig gives 10.34 and so 10.3.
  const struct {
    QLineEdit* Edit;
    QString Imperial;
    QString Metric;
  } hints[] = {
      {form->pAirDrivePsiEdit, "Air drive pressure: 40 to 150 psig", "Air drive pressure: 2.8 to 10.3 barg"},
      {form->FlowrateReqdScfmEdit, "The flow rate required: more than 0 scfm",
       "The flow rate required: more than 0 nl/min"},
      {form->pOutletPsiEdit, QStringLiteral("up to %1 psig").arg(highest),
       QStringLiteral("up to %1 barg").arg(std::round(highest / 14.50377 * 10) / 10)},
      {form->OutCapacityFt3Edit, "more than 0 ft.3", "more than 0 litres"},
  };
  for (const auto& h : hints) {
    EXPECT_TRUE(h.Edit->toolTip().contains(h.Imperial)) << h.Edit->toolTip().toStdString();
  }
  // The tool tips have to be rewritten by the switch, like the captions. The same table is gone
  // through again for the metric texts.
  form->metricImperialUnitsBitBtnClick();
  for (const auto& h : hints) {
    EXPECT_TRUE(h.Edit->toolTip().contains(h.Metric)) << h.Edit->toolTip().toStdString();
  }
  // Goes through all the entries, also those that the present application type hides.
  for (int i = 0; i < kSelectionEntryCount; ++i)
    EXPECT_FALSE(form->EntryEdit(static_cast<SelectionEntry>(i))->toolTip().isEmpty()) << i;
}

}  // namespace
