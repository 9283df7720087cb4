/*
 * Holds the drawings of models 27 to 44 to a table of expected texts and positions, and checks the
 * text layout of models 1 to 44. The fixture draws one model at a time into a single 619 x 461
 * picture whose text log is the `texts` member, so a test calls Draw first and then searches the
 * log with Find or compares pixels of the picture. Each Draw clears the log, which ends the life
 * of pointers Find gave out earlier. Pixel tests compare a patch of the canvas with the same patch
 * of the source bitmap, shifted by the place where the bitmap stands.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <utility>
#include <vector>

#include "catalogue/shared_state.h"
#include "drawings/drawing_bitmaps.h"
#include "drawings/model_drawing.h"
#include "tests/drawings/drawing_layout_check.h"

using platform::Picture;
using platform::TextRecord;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

using UnitTexts = std::pair<QString, QString>;  // millimetres, inches

// An expected text and the point its recorded TextOut call must start from, compared with
// TextRecord's X and Y exactly.
struct Placed {
  int X;
  int Y;
  QString Text;
};

// Selects the fixed callouts and the weight note a row expects. The two plan kinds share most
// callouts and one weight note; each side elevation has its own.
enum class Layout { SideElevation8, PlanDoubleActing, PlanTwoStage, SideElevation14 };

// One model's drawing as the catalogue's drawing tables give it.
struct ModelRow {
  // Passed to LoadModel, which is how a row is tied to its drawing.
  int Model;
  // Expected as the last text of the drawing, once the trailing blanks of the drawn title are
  // removed.
  const char* Designation;
  Layout Kind;
  std::vector<UnitTexts> Dimensions;  // every text that changes with the unit, in drawing order
  std::vector<Placed> PortNotes;
  std::vector<Placed> StageLabels;  // canvas positions
};

// Shared by the plan rows. The plan layout test also looks up "310 mm" by this exact wording.
const UnitTexts kEndHeight{"310 mm", "12.2\""};
const UnitTexts kPlanLeft{"178 mm", "7.0\""};

// The usual two-line note, inlet above outlet. A model with a single combined note lists its
// position itself instead of calling this.
std::vector<Placed> PortNotes(const char* inlet, const char* outlet) { return {{182, 424, inlet}, {180, 440, outlet}}; }
// Positions are given relative to the plan bitmap, which stands at (40, 175) on the canvas. The
// left label is fixed at (120, 263); the right one moves with the model, so 352, 90 becomes (392,
// 265).
std::vector<Placed> StageLabels(const char* left, int rightX, int rightY, const char* right) {
  return {{40 + 80, 175 + 88, left}, {40 + rightX, 175 + rightY, right}};
}

// Builds one row for each model from 27 to 44. The blanks inside the strings are part of the
// expected text, because the drawn texts are compared whole; tidying them away makes the
// comparison fail.
std::vector<ModelRow> Rows() {
  const UnitTexts e8Height{" 278 mm", "11.0\""}, e8Air{"  288 mm", " 11.4\""}, e8Foot{"  65 mm", " 2.6\""},
      e8Right{" 124 mm", "4.9\""};
  const std::vector<Placed> e8PortsThreeQuarter = {{202, 400, "Inlet Gas Ports: 3/4\" NPT (2ea.)"},
                                                   {200, 420, "Outlet Gas Ports: 3/4\" NPT (2ea.)"}};
  // Pairs used by several plan rows, named by their millimetre value. Changing one changes the
  // expectation of each row that lists it.
  const UnitTexts above406{"  406 mm", " 16.0\""}, above295{"  295 mm", " 11.6\""}, below775{"  775 mm", "  30.2\""},
      below816{"  816 mm", "  32.1\""}, below762{"  762 mm", "  30.0\""}, right335{" 335 mm", "13.2\""},
      right366{" 366 mm", "14.42\""}, second188{" 188 mm", "7.4\""}, right362{" 362 mm", "14.2\""};
  // Models 30 to 33 have the same dimensions and differ in their port notes and designation; model
  // 34 has its own list.
  const std::vector<UnitTexts> kvd5 = {kEndHeight, kPlanLeft, above406, below775, right362};
  // Common to models 42 to 44. The width note comes last because it is drawn after the other texts
  // that change with the unit.
  const std::vector<UnitTexts> fourteen = {
      {"  1060 mm", "  41.75\""}, {"  524 mm", "  20.625\""}, {"  270 mm", "  10.625\""},        {"432 mm", "17.0\""},
      {"  324 mm", " 12.75\""},   {"  321 mm", " 12.625\""},  {"Width  510 mm", "Width  20.0\""}};
  const std::vector<Placed> fourteenPorts = {{180, 440, "Inlet / Outlet Gas Port: 3/8\" Superpressure"}};
  using L = Layout;
  return {
      {27,
       "8KVD-1",
       L::SideElevation8,
       {e8Height,
        e8Air,
        e8Foot,
        {"  813 mm", "  32.0\""},
        {" 375 mm", " 14.8\""},
        {" 260 mm", " 10.2\""},
        {"  307 mm", " 12.1\""},
        e8Right},
       e8PortsThreeQuarter,
       {}},
      {28,
       "8KVD-2",
       L::SideElevation8,
       {e8Height, e8Air, e8Foot, {"  782 mm", "  30.8\""}, {"  635 mm", " 25.0\""}, {"  283 mm", " 11.1\""}, e8Right},
       e8PortsThreeQuarter,
       {}},
      {29,
       "8KVD-2.8",
       L::SideElevation8,
       {e8Height,
        e8Air,
        e8Foot,
        {"  782 mm", "  30.8\""},
        {" 409 mm", " 16.1\""},
        {" 191 mm", "7.5\""},
        {"  283 mm", " 11.1\""},
        e8Right},
       {{202, 400, "Inlet Gas Ports: 1/2\" NPT (2ea.)"}, {200, 420, "Outlet Gas Ports: 1/2\" NPT (2ea.)"}},
       {}},
      {30,
       "8KVD-5",
       L::PlanDoubleActing,
       kvd5,
       PortNotes("Inlet Gas Port: 3/4\" NPT", "Outlet Gas Port: 1/4\" NPT"),
       {}},
      {31,
       "8KVD-14",
       L::PlanDoubleActing,
       kvd5,
       PortNotes("Inlet Gas Port: 3/8\" NPT", "Outlet Gas Port: 1/4\" NPT"),
       {}},
      {32,
       "8KVD-30",
       L::PlanDoubleActing,
       kvd5,
       PortNotes("Inlet Gas Port: 1/4\" NPT", "Outlet Gas Port: 1/4\" NPT"),
       {}},
      {33,
       "8KVD-60",
       L::PlanDoubleActing,
       kvd5,
       PortNotes("Inlet Gas Port: 1/4\" NPT", "Outlet Gas Port: 1/4\" Superpressure"),
       {}},
      {34,
       "8KVD-150",
       L::PlanDoubleActing,
       {kEndHeight, kPlanLeft, {"  295 mm", " 11.62\""}, below762, {" 410 mm", "16.12\""}},
       {{182, 440, "Inlet / Outlet Gas Ports: 1/4\" Superpressure"}},
       {}},
      {35,
       "8KVT-5/14",
       L::PlanTwoStage,
       {kEndHeight, kPlanLeft, above406, below775, right335},
       PortNotes("Inlet Gas Port: 1/2\" NPT", "Outlet Gas Port: 1/4\" NPT"),
       StageLabels("-14", 352, 90, "-5")},
      {36,
       "8KVT-5/30",
       L::PlanTwoStage,
       {kEndHeight, kPlanLeft, above406, below816, right335},
       PortNotes("Inlet Gas Port: 3/8\" NPT", "Outlet Gas Port: 1/4\" NPT"),
       StageLabels("-30", 352, 90, "-5")},
      {37,
       "8KVT-14/30",
       L::PlanTwoStage,
       {kEndHeight, kPlanLeft, above406, below816, right335},
       PortNotes("Inlet Gas Port: 3/8\" NPT", "Outlet Gas Port: 1/4\" NPT"),
       StageLabels("-30", 347, 92, "-14")},
      {38,
       "8KVT-14/60",
       L::PlanTwoStage,
       {kEndHeight, kPlanLeft, above295, below816, right335},
       PortNotes("Inlet Gas Port: 3/8\" NPT", "Outlet Gas Port: 1/4\" Superpressure"),
       StageLabels("-60", 347, 92, "-14")},
      {39,
       "8KVT-30/60",
       L::PlanTwoStage,
       {kEndHeight, kPlanLeft, above295, below816, right335},
       PortNotes("Inlet Gas Port: 1/4\" NPT", "Outlet Gas Port: 1/4\" Superpressure"),
       StageLabels("-60", 347, 93, "-30")},
      {40,
       "8KVT-30/150",
       L::PlanTwoStage,
       {kEndHeight, kPlanLeft, above295, below816, right366, second188},
       PortNotes("Inlet Gas Port: 1/4\" NPT", "Outlet Gas Port: 1/4\" Superpressure"),
       StageLabels("-150", 347, 93, "-30")},
      {41,
       "8KVT-60/150",
       L::PlanTwoStage,
       {kEndHeight, kPlanLeft, above295, below762, right366, second188},
       PortNotes("Inlet Gas Port: 1/4\" NPT", "Outlet Gas Port: 1/4\" Superpressure"),
       StageLabels("-150", 347, 93, "-60")},
      {42, "14KVD-125", L::SideElevation14, fourteen, fourteenPorts, {}},
      {43, "14KVD-315", L::SideElevation14, fourteen, fourteenPorts, {}},
      {44, "14KVT-125/315", L::SideElevation14, fourteen, fourteenPorts, {}},
  };
}

// The lines are joined with '\r' and callers split them again, since the log holds each line as a
// text of its own. The default case serves both plan layouts.
QString WeightNote(Layout kind) {
  switch (kind) {
    case Layout::SideElevation8:
      return "Net weight 55 kg\rBoxed weight 60 kg\rBox size 100 x 60 x 40 cm";
    case Layout::SideElevation14:
      return "Net weight 70 kg\rBoxed weight 90 kg\rBox size 120 x 86 x 70 cm";
    default:
      return "Net weight 54.5 kg\rBoxed weight 61.5 kg\rBox size 91.5 x 51 x 40 cm";
  }
}

// Every text that reads the same in both units, in drawing order: callouts, headings,
// notes, stage labels and the title.
QStringList SameInBothUnits(const ModelRow& row) {
  // The caller compares this list as a whole with the drawn one, so the order of the steps below
  // is itself an expectation: callouts, port notes, weight lines, stage labels, title.
  QStringList texts;
  const bool plan = row.Kind == Layout::PlanDoubleActing || row.Kind == Layout::PlanTwoStage;
  const bool twoStage = row.Kind == Layout::PlanTwoStage;
  if (plan) {
    // "Gas Inlet" and "Gas Outlet" appear twice, first for the end elevation and then for the
    // plan. Only the double-acting end elevation pads its "Port" with four blanks, which widens
    // that line and so shifts the centred block.
    texts << "TYPICAL END"
          << "ELEVATION"
          << "PLAN"
          << "Air inlet"
          << "3/4\" NPT"
          << "Gas Inlet" << (twoStage ? "Port" : "Port    ") << "Gas Outlet"
          << "Port"
          << "Fixings holes"
          << "13.5 mm (17/32\")"
          << "Gas Inlet"
          << "Port"
          << "Gas Outlet"
          << "Port";
    if (twoStage)
      texts << "InterCooler /"
            << " Aftercooler";
    else
      texts << "Aftercooler";
  } else if (row.Kind == Layout::SideElevation8) {
    texts << "Fixings 6 holes"
          << "13.5 mm (17/32\")";
  } else {
    texts << "Fixings holes"
          << "13.5 mm (17/32\")"
          << "58317 Aftercooler";
  }
  for (const Placed& note : row.PortNotes) texts << note.Text;
  texts << WeightNote(row.Kind).split('\r');
  for (const Placed& label : row.StageLabels) texts << label.Text;
  texts << row.Designation;
  return texts;
}

// Shared is global and Draw changes it, so it is reset before each test and again afterwards,
// leaving no model or display state behind for the next one.
struct EightAndFourteenInchDrawings : ::testing::Test {
  EightAndFourteenInchDrawings() : picture(619, 461) {
    InitialiseSharedState();
    picture.TextLog = &texts;
  }
  ~EightAndFourteenInchDrawings() override { InitialiseSharedState(); }

  // The model's drawing as the screens ask for it: through DisplayState.
  std::vector<TextRecord> Draw(int model, bool metric) {
    // Without this the log would still hold the previous drawing's texts, and Find could return
    // one of them. The picture itself is not cleared here; tests that draw twice count on
    // DrawModelDrawing repainting it.
    texts.clear();
    LoadModel(model);
    Shared.DisplayState = metric ? kDisplayDrawingMm : kDisplayDrawingInches;
    DrawModelDrawing(picture);
    // Returned as a copy, so a test can keep the millimetre texts while it draws the same model in
    // inches.
    return texts;
  }
  // Returns the first text that matches exactly, blanks included, or nullptr. The pointer leads
  // into `texts`: adding 1 gives the text drawn next, and the following Draw makes it invalid.
  const TextRecord* Find(const QString& text) const {
    for (const TextRecord& r : texts)
      if (r.Text == text) return &r;
    return nullptr;
  }
  // Declared before `picture`, which keeps a pointer to it, so the log is built first and
  // destroyed last.
  std::vector<TextRecord> texts;
  Picture picture;
};

// QImage's equality also compares the pixel format, so the bitmaps are brought to RGB32 before
// they are compared with each other or with the canvas.
QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Removes trailing blanks only; leading ones stay and still count in a comparison.
QString Trimmed(const QString& title) {
  QString t = title;
  while (t.endsWith(' ')) t.chop(1);
  return t;
}

}  // namespace

TEST_F(EightAndFourteenInchDrawings, EveryModelDrawsItsTablesTextsInBothUnits) {
  for (const ModelRow& row : Rows()) {
    SCOPED_TRACE(row.Designation);
    const std::vector<TextRecord> metric = Draw(row.Model, true);
    const std::vector<TextRecord> inches = Draw(row.Model, false);
    // The loop below reads both logs at one index, so unequal counts have to stop the test here.
    ASSERT_EQ(metric.size(), inches.size());
    ASSERT_FALSE(metric.empty());

    std::vector<UnitTexts> changed;
    QStringList same;
    // Texts at the same index are taken as the same item in two units. A dimension that failed to
    // change with the unit would land in `same`, and both comparisons below would fail.
    for (std::size_t i = 0; i < metric.size(); ++i) {
      if (metric[i].Text != inches[i].Text)
        changed.emplace_back(metric[i].Text, inches[i].Text);
      else
        same << metric[i].Text;
    }
    EXPECT_EQ(changed, row.Dimensions);
    // The title is drawn last and may be padded with blanks that the table leaves out.
    same.last() = Trimmed(same.last());
    EXPECT_EQ(same, SameInBothUnits(row));

    // Notes at their canvas positions, on the highlight colour like every note after a dimension.
    const QStringList weight = WeightNote(row.Kind).split('\r');
    // The log now holds the inch drawing, the later of the two. The notes read the same in both
    // units, so it serves for them.
    const TextRecord* firstWeightLine = Find(weight[0]);
    ASSERT_NE(firstWeightLine, nullptr);
    std::vector<Placed> notes = row.PortNotes;
    // The weight lines stack from (10, 4) at the height of one line: if a line is 16 pixels high,
    // they stand at y 4, 20 and 36.
    for (int i = 0; i < weight.size(); ++i) notes.push_back({10, 4 + firstWeightLine->Height * i, weight[i]});
    for (const Placed& note : notes) {
      const TextRecord* r = Find(note.Text);
      ASSERT_NE(r, nullptr) << note.Text.toStdString();
      EXPECT_EQ(QPoint(r->X, r->Y), QPoint(note.X, note.Y)) << note.Text.toStdString();
      EXPECT_EQ(r->Background, kYellow) << note.Text.toStdString();
      EXPECT_FALSE(r->TextFont.Bold);
    }
    for (const Placed& label : row.StageLabels) {
      const TextRecord* r = Find(label.Text);
      ASSERT_NE(r, nullptr) << label.Text.toStdString();
      EXPECT_EQ(QPoint(r->X, r->Y), QPoint(label.X, label.Y)) << label.Text.toStdString();
      EXPECT_FALSE(r->Background.has_value()) << "stage labels are transparent";
      EXPECT_TRUE(r->TextFont.Bold);
      EXPECT_EQ(r->TextFont.Size, 12);
    }
  }
}

TEST_F(EightAndFourteenInchDrawings, PlanLayoutsShareTheFixedEndElevationGroupAndHeadings) {
  for (int model = 30; model <= 41; ++model) {
    SCOPED_TRACE(model);
    Draw(model, true);
    // The table's two-stage plans begin at model 35; models 30 to 34 are double-acting.
    const bool twoStage = model >= 35;
    // Headings come before any dimension and so stand on white, bold and underlined.
    for (const auto& [text, at] : {std::pair{"TYPICAL END", QPoint(300, 10)}, std::pair{"ELEVATION", QPoint(300, 25)},
                                   std::pair{"PLAN", QPoint(370, 418)}}) {
      const TextRecord* r = Find(text);
      ASSERT_NE(r, nullptr) << text;
      EXPECT_EQ(QPoint(r->X, r->Y), at) << text;
      EXPECT_EQ(r->Background, kWhite) << text;
      EXPECT_TRUE(r->TextFont.Bold && r->TextFont.Underline) << text;
    }
    // Callout labels are centred on their leader's end (label place 4): the block's x from
    // the width of its last line, its first line half a line above the end point.
    const TextRecord& airLast = *Find("3/4\" NPT");
    EXPECT_EQ(Find("Air inlet")->X, 347 - airLast.Width / 2);
    EXPECT_EQ(Find("Air inlet")->Y, 55 - airLast.Height / 2);
    const TextRecord* height = Find("310 mm");
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(height->X, 588 - height->Width / 2);
    // The label is centred in a span of 161 pixels from y 6, the top of the end bitmap, then
    // lowered by 30. A label 15 high gives 6 + 73 + 30 = 109.
    EXPECT_EQ(height->Y, 6 + (161 - height->Height) / 2 + 30);
    // The end elevation's gas callouts are the first of their texts; the plan's follow.
    const TextRecord* inlet = Find("Gas Inlet");
    const TextRecord* outlet = Find("Gas Outlet");
    ASSERT_TRUE(inlet && outlet);
    // The record after the heading is the second line of the same callout. Looking up "Port" by
    // name could return the line of another callout.
    const TextRecord& inletLast = *(inlet + 1);
    if (twoStage) {
      EXPECT_EQ(inletLast.Text, "Port");
      EXPECT_EQ(inlet->X, 565 - inletLast.Width / 2);
      EXPECT_EQ(inlet->Y, 69 - inletLast.Height / 2);
    } else {
      EXPECT_EQ(inletLast.Text, "Port    ");
      // The width here includes the four trailing blanks, which moves the block left; the expected
      // position adds 3 back.
      EXPECT_EQ(inlet->X, 577 - inletLast.Width / 2 + 3);
      EXPECT_EQ(inlet->Y, 38 - inletLast.Height / 2);
    }
    EXPECT_EQ(outlet->X, 319 - (outlet + 1)->Width / 2);
    EXPECT_EQ(outlet->Y, 108 - (outlet + 1)->Height / 2);

    // The end elevation bitmap at (375, 6): a patch of its air head nothing draws over.
    const QImage end = Rgb(GasBoostDrgImagesForm().Bitmap(twoStage ? "E8KVTend2Image" : "E8KVDend1Image"));
    EXPECT_EQ(picture.Image.copy(375 + 120, 6 + 100, 50, 40), end.copy(120, 100, 50, 40));
  }
}

// The pixel (578, 95) is (203, 89) within the end bitmap. Both models are drawn into the same
// picture, so the white result also shows that nothing of the first drawing remains there.
TEST_F(EightAndFourteenInchDrawings, DoubleActingEndViewShowsItsInletElbowTheTwoStageOneDoesNot) {
  Draw(30, true);
  EXPECT_NE(picture.Image.pixelColor(578, 95), kWhite);
  Draw(35, true);
  EXPECT_EQ(picture.Image.pixelColor(578, 95), kWhite);
}

TEST_F(EightAndFourteenInchDrawings, OnlyTheLargerAndSmallerVariantsOf8KVD2GetAnOverlay) {
  // The overlays redraw the right gas end from (x + 226, y + 60): their gas barrels differ in
  // bore. Compare a strip of the right barrel and cap that no dimension or callout crosses.
  const QRect inOverlay(100, 20, 65, 20);
  // The base bitmap stands at (100, 100) and an overlay 226, 60 further in, so the strip lies at
  // (426, 180) on the canvas and at (326, 80) in the base bitmap.
  const QRect onCanvas = inOverlay.translated(100 + 226, 100 + 60);
  const QImage base = Rgb(GasBoostDrgImagesForm().Bitmap("E8KVD2Image")).copy(inOverlay.translated(226, 60));
  const QImage overlay1 = Rgb(GasBoostDrgImagesForm().Bitmap("E8KVD1overlayImage")).copy(inOverlay);
  const QImage overlay28 = Rgb(GasBoostDrgImagesForm().Bitmap("E8KVD28overlayImage")).copy(inOverlay);
  // If an overlay matched the base in this strip, the comparisons below could not tell whether it
  // had been drawn.
  ASSERT_NE(overlay1, base);
  ASSERT_NE(overlay28, base);

  Draw(28, true);
  EXPECT_EQ(picture.Image.copy(onCanvas), base);
  Draw(27, true);
  EXPECT_EQ(picture.Image.copy(onCanvas), overlay1);
  Draw(29, true);
  EXPECT_EQ(picture.Image.copy(onCanvas), overlay28);
}

TEST_F(EightAndFourteenInchDrawings, EightKvd2HasOneSecondRowDimensionItsVariantsTwo) {
  // The second row holds the dimensions between the fixing holes, below the first row: one
  // label per dimension, and two arrowheads (runs of yellow along the line) for each.
  for (const auto& [model, count] : {std::pair{27, 2}, std::pair{28, 1}, std::pair{29, 2}}) {
    SCOPED_TRACE(model);
    Draw(model, true);
    // The "  288 mm" label marks the first row. Texts below it but above y 400 leave out the port
    // notes, and the " mm" ending keeps dimension labels only.
    const int firstRow = Find("  288 mm")->Y;
    std::vector<const TextRecord*> below;
    for (const TextRecord& r : texts)
      if (r.Y > firstRow && r.Y < 400 && r.Text.endsWith(" mm")) below.push_back(&r);
    // Stops the test on a wrong count, which also keeps front() below from being called on an
    // empty list.
    ASSERT_EQ(static_cast<int>(below.size()), count);
    for (const TextRecord* r : below) EXPECT_EQ(r->Y, below.front()->Y);
    const int lineY = below.front()->Y + below.front()->Height + 1;  // labels stand just above their line
    int arrowheads = 0;
    // Counts a yellow pixel only when its left neighbour is not yellow, so each run counts once
    // whatever its length. Starting at 1 keeps x - 1 inside the picture.
    for (int x = 1; x < 618; ++x)
      if (picture.Image.pixelColor(x, lineY) == kYellow && picture.Image.pixelColor(x - 1, lineY) != kYellow)
        ++arrowheads;
    EXPECT_EQ(arrowheads, 2 * count);
  }
}

TEST_F(EightAndFourteenInchDrawings, EightKvt60Over150HasItsOverlayAndAShorterOverallLength) {
  const QImage overlay = Rgb(GasBoostDrgImagesForm().Bitmap("E8KVT60150overlayImage"));
  const QImage plan = Rgb(GasBoostDrgImagesForm().Bitmap("E8KVT30150Image"));
  // A strip of the left gas end between the callouts and dimensions around it.
  const QRect inPlan(0, 60, 77, 40);
  const QRect strip = inPlan.translated(40, 175);
  // The strip must differ between the overlay and the plan, or the pixel checks below would pass
  // with or without the overlay.
  ASSERT_NE(overlay.copy(inPlan), plan.copy(inPlan));
  Draw(40, true);
  EXPECT_EQ(picture.Image.copy(strip), plan.copy(inPlan));
  for (const bool metric : {true, false}) {
    Draw(40, metric);
    const TextRecord* full = Find(metric ? "  816 mm" : "  32.1\"");
    ASSERT_NE(full, nullptr);
    // Copied out because the next Draw clears the log that `full` points into.
    const int fullX = full->X;
    Draw(41, metric);
    EXPECT_EQ(picture.Image.copy(strip), overlay.copy(inPlan));
    // The longer label must be gone, not merely joined by the shorter one.
    EXPECT_EQ(Find(metric ? "  816 mm" : "  32.1\""), nullptr);
    const TextRecord* shorter = Find(metric ? "  762 mm" : "  30.0\"");
    ASSERT_NE(shorter, nullptr);
    // Same width of label, a dimension 20 pixels shorter at its start: the centred label moves 10.
    EXPECT_EQ(shorter->X, fullX + 10);
  }
}

TEST_F(EightAndFourteenInchDrawings, EightKvd150WritesOneNoteForBothPortsOnTheLowerLine) {
  Draw(34, true);
  std::vector<const TextRecord*> atNotes;
  // Looks at both lines of the usual port note, at any x, so a second note left on the upper line
  // would be counted too.
  for (const TextRecord& r : texts)
    if (r.Y == 424 || r.Y == 440) atNotes.push_back(&r);
  ASSERT_EQ(atNotes.size(), 1u);
  EXPECT_EQ(atNotes[0]->Text, "Inlet / Outlet Gas Ports: 1/4\" Superpressure");
  EXPECT_EQ(QPoint(atNotes[0]->X, atNotes[0]->Y), QPoint(182, 440));
}

// Each unit is drawn afresh and the other unit's wording must be absent, so a note fixed in one
// unit fails in the other.
TEST_F(EightAndFourteenInchDrawings, FourteenInchWidthNoteFollowsTheUnitsInTheBottomLeftCorner) {
  for (int model : {42, 43, 44}) {
    for (const auto& [metric, text] : {std::pair{true, "Width  510 mm"}, std::pair{false, "Width  20.0\""}}) {
      Draw(model, metric);
      const TextRecord* r = Find(text);
      ASSERT_NE(r, nullptr) << model << " " << text;
      EXPECT_EQ(QPoint(r->X, r->Y), QPoint(20, 440));
      EXPECT_EQ(r->Background, kYellow);
      EXPECT_EQ(Find(metric ? "Width  20.0\"" : "Width  510 mm"), nullptr);
    }
  }
}

TEST_F(EightAndFourteenInchDrawings, EveryModelsTextsStayOnThePictureClearOfEachOtherAndOfLaterLines) {
  // The whole catalogue, so a change to a shared primitive shows wherever it crowds a drawing.
  for (int model = 1; model <= 44; ++model)
    for (const bool metric : {true, false}) {
      Draw(model, metric);
      EXPECT_TRUE(drawing_layout::TextLayoutIsClean(texts, 619, 461))
          << "model " << model << (metric ? " in mm" : " in inches");
      // The width group's centre line crosses the gap in "Ctr   Line" on purpose.
      EXPECT_TRUE(drawing_layout::NoTextDrawnOver(texts, picture.Image, {"Ctr   Line"}))
          << "model " << model << (metric ? " in mm" : " in inches");
    }
}
