// quorin-booster select's arrangements, recommendation and nearest models, run as a user would.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "performance/graph_compare.h"
#include "platform/canvas.h"
#include "tests/graphs/svg_check.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/run_cli.h"

namespace {

// The figures are passed as the text a user would type, and each test appends its own options to
// the list.
QStringList FlowArgs(const QString& air, const QString& available, const QString& inlet, const QString& outlet,
                     const QString& flow) {
  return {"select",  "flow", "--air",    air,    "--air-available", available,
          "--inlet", inlet,  "--outlet", outlet, "--flow",          flow};
}
// Three duties the tests share. The first is met by two stages in series, the second is more than
// one booster can do but several together can, and the third has single models listed for it.
const QStringList kMultiPump = FlowArgs("150", "3000", "87", "25000", "0.3");
const QStringList kTwoHundred = FlowArgs("90", "2500", "100", "200", "200");
const QStringList kTypical = FlowArgs("90", "250", "100", "200", "10");

// Output that is not JSON gives an empty object here and no error, so the callers check the exit
// code or the contents as well.
QJsonObject Json(const RunResult& r) { return QJsonDocument::fromJson(r.Out).object(); }
// Seventeen significant digits bring a double back exactly when it is read again. With fewer, perf
// would run at a slightly different pressure and the exact comparisons below could fail.
QString Full(double v) { return QString::number(v, 'g', 17); }

// The duty's "Done when": every figure of every listed arrangement is perf's at its pressures.
TEST(SelectAdvice, ArrangementsJsonIsPerfAtEveryStagesPressures) {
  const RunResult r = RunCli(kMultiPump + QStringList{"--arrangements", "--json"});
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  const QJsonObject o = Json(r);
  // keys() returns the names sorted, whatever their order in the output.
  EXPECT_EQ(o.keys(), QStringList({"arrangements", "type"}));
  EXPECT_EQ(o["type"].toString(), "flow");
  const QJsonArray arrangements = o["arrangements"].toArray();
  ASSERT_EQ(arrangements.size(), 20);
  // Set once the KVD-4 and KVT-32/152H pair is met, and checked after the loop; without it the
  // pressure range inside the loop could go untested.
  bool example = false;
  for (const QJsonValue& value : arrangements) {
    const QJsonObject a = value.toObject();
    const QJsonArray stages = a["stages"].toArray();
    SCOPED_TRACE(QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString());
    // The starting value is larger than any real flow, so the first stage always replaces it.
    double air = 0, least = 1e300;
    int units = 0;
    for (const QJsonValue& stageValue : stages) {
      const QJsonObject s = stageValue.toObject();
      // Each stage is run again on its own, at its own inlet and outlet and at the 150 psig of
      // drive air that kMultiPump gives.
      const RunResult perf =
          RunCli({"perf", "--model", QString::number(s["model"].toInt()), "--outlet", Full(s["outlet"].toDouble()),
                  "--inlet", Full(s["inlet"].toDouble()), "--air", "150"});
      ASSERT_EQ(perf.Code, 0) << perf.Err.toStdString();
      const QJsonObject p = Json(perf);
      EXPECT_EQ(s["designation"].toString(), p["designation"].toString());
      // Compared without a tolerance: select and perf must give the very same double, not merely a
      // close one.
      EXPECT_EQ(s["gas_flow"].toDouble(), p["gas_flow"].toDouble());
      EXPECT_EQ(s["air_used"].toDouble(), p["air_used"].toDouble());
      EXPECT_EQ(s["cycles_per_minute"].toDouble(), p["cycles_per_minute"].toDouble());
      // A stage standing still would have no place in an arrangement.
      EXPECT_GT(p["cycle_fraction"].toDouble(), 0);
      units += s["units"].toInt();
      // The figures of a stage are for one unit, so the arrangement's air is the sum over the
      // stages of units times air.
      air += s["units"].toInt() * s["air_used"].toDouble();
      // The gas passes through the stages one after another, so the stage that delivers least sets
      // the flow of a series.
      least = std::min(least, s["units"].toInt() * s["gas_flow"].toDouble());
    }
    EXPECT_EQ(a["units"].toInt(), units);
    // The sum may differ in its last bits with the order of adding, hence the small tolerance of
    // this comparison.
    EXPECT_DOUBLE_EQ(a["air_used"].toDouble(), air);
    // The duty's own limits: 3000 scfm of air available and more than 0.3 scfm of gas.
    EXPECT_LE(a["air_used"].toDouble(), 3000);
    EXPECT_GT(a["gas_flow"].toDouble(), 0.3);
    if (a["kind"].toString() == "series") {
      ASSERT_EQ(stages.size(), 2);
      // The first stage's outlet and the second's inlet must both be exactly this pressure,
      // between the duty's 87 psig inlet and 25000 psig outlet.
      const double p = a["interstage_pressure"].toDouble();
      EXPECT_EQ(stages[0].toObject()["inlet"].toDouble(), 87);
      EXPECT_EQ(stages[0].toObject()["outlet"].toDouble(), p);
      EXPECT_EQ(stages[1].toObject()["inlet"].toDouble(), p);
      EXPECT_EQ(stages[1].toObject()["outlet"].toDouble(), 25000);
      EXPECT_DOUBLE_EQ(a["gas_flow"].toDouble(), least);
      if (stages[0].toObject()["designation"].toString() == "KVD-4" &&
          stages[1].toObject()["designation"].toString() == "KVT-32/152H") {
        example = true;
        // The pressure between the two stages is held to a range and not to one figure.
        EXPECT_GE(p, 500);
        EXPECT_LE(p, 690);
      }
    } else {
      EXPECT_FALSE(a.contains("interstage_pressure"));
    }
  }
  EXPECT_TRUE(example);
}

TEST(SelectAdvice, ArrangementsAsATableWithTheirStages) {
  const RunResult r = RunCli(kTwoHundred + QStringList{"--arrangements"});
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  // Empty lines are dropped, so the indexes below count only lines with text.
  const QStringList lines = QString::fromUtf8(r.Out).split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[0].simplified(), "# Arrangement Units Flow rate Scfm Air Used Scfm Interstage psig");
  // Three units of 89.5 scfm give 268.5 and three of 132 scfm air give 396. Two units would give
  // 179, short of the 200 asked for.
  EXPECT_EQ(lines[1].simplified(), "1 3 x 8KVD-2 3 268.5 396");
  EXPECT_EQ(lines[2].simplified(), "3 x 8KVD-2, 100 to 200 psig, each 89.5 scfm, 132 scfm air, 153 cycles/min");
  // The list also holds arrangements of two stages, not only units side by side.
  EXPECT_TRUE(lines.filter("stage 2: ").size() > 0);

  // At most four units unless asked; up to ten when asked.
  const auto mostUnits = [](const RunResult& run) {
    // Stays 0 when the list is empty, so a run that found nothing fails the comparisons below.
    int most = 0;
    for (const QJsonValue& a : Json(run)["arrangements"].toArray())
      most = std::max(most, a.toObject()["units"].toInt());
    return most;
  };
  EXPECT_EQ(mostUnits(RunCli(kTwoHundred + QStringList{"--arrangements", "--json"})), 4);
  EXPECT_GT(mostUnits(RunCli(kTwoHundred + QStringList{"--arrangements", "--json", "--max-units", "10"})), 4);
  // The value may also be joined to the option by an equals sign.
  EXPECT_EQ(mostUnits(RunCli(kTwoHundred + QStringList{"--arrangements", "--json", "--max-units=3"})), 3);

  // An outlet no booster reaches.
  const RunResult none = RunCli(FlowArgs("150", "3000", "87", "60000", "0.3") + QStringList{"--arrangements"});
  // A duty that nothing can do is an answer and not an error, so the exit code is 0.
  ASSERT_EQ(none.Code, 0);
  EXPECT_EQ(none.Out, "No arrangements of up to 4 units do this duty\n");
  const RunResult noneJson =
      RunCli(FlowArgs("150", "3000", "87", "60000", "0.3") + QStringList{"--arrangements", "--json"});
  // Compared as text, so the blanks and the order of the keys count here, and the list is present
  // though empty.
  EXPECT_EQ(noneJson.Out, "{\"type\": \"flow\", \"arrangements\": []}\n");

  // A vessel duty's arrangements carry their times.
  const RunResult fill =
      RunCli({"select", "fill", "--air", "40", "--air-available", "250", "--inlet", "100", "--receiver-start", "100",
              "--receiver-final", "7000", "--receiver-capacity", "1", "--arrangements", "--json"});
  ASSERT_EQ(fill.Code, 0) << fill.Err.toStdString();
  const QJsonArray filled = Json(fill)["arrangements"].toArray();
  ASSERT_FALSE(filled.isEmpty());
  const QJsonObject first = filled[0].toObject();
  // The time is rounded up to whole minutes except for a very small excess: 3.5 gives 4.48 and so
  // 4, while 3.01 gives 3.99 and stays 3.
  EXPECT_EQ(first["minutes"].toInt(), static_cast<int>(first["time"].toDouble() + 0.98));
  // The average is taken over the whole minutes, not over the exact time.
  EXPECT_DOUBLE_EQ(first["average_air"].toDouble(), first["total_air"].toDouble() / first["minutes"].toInt());
}

TEST(SelectAdvice, MaxUnitsIsBoundedAndGoesWithArrangements) {
  // 1 and 11 lie just outside the range on either side; a fraction and an empty value are refused
  // with the same message. The last row has a good number but no --arrangements for it to go with.
  const struct {
    QStringList Extra;
    const char* Error;
  } refused[] = {
      {{"--arrangements", "--max-units", "1"}, "select: --max-units \"1\" is not a whole number from 2 to 10"},
      {{"--arrangements", "--max-units", "11"}, "select: --max-units \"11\" is not a whole number from 2 to 10"},
      {{"--arrangements", "--max-units", "2.5"}, "select: --max-units \"2.5\" is not a whole number from 2 to 10"},
      {{"--arrangements", "--max-units", ""}, "select: --max-units \"\" is not a whole number from 2 to 10"},
      {{"--max-units", "3"}, "select: --max-units goes with --arrangements"},
  };
  for (const auto& c : refused) {
    const RunResult r = RunCli(kTwoHundred + c.Extra);
    EXPECT_EQ(r.Code, 2) << c.Extra.join(' ').toStdString();
    EXPECT_EQ(QString::fromUtf8(r.Err).trimmed(), c.Error);
    EXPECT_TRUE(r.Out.isEmpty());
  }
  // Both ends of the range are accepted, and blanks around the number are ignored.
  for (const char* units : {"2", "10", " 4 "})
    EXPECT_EQ(RunCli(kTwoHundred + QStringList{"--arrangements", "--max-units", units}).Code, 0) << units;

  const RunResult help = RunCli({"select", "--help"});
  EXPECT_TRUE(help.Out.contains("--arrangements"));
  EXPECT_TRUE(help.Out.contains("--max-units N"));
  EXPECT_TRUE(help.Out.contains("at least 10% flow in hand"));
  EXPECT_TRUE(help.Out.contains("at most twice the shortest"));
}

TEST(SelectAdvice, NothingListedNamesTheNearestModelsAndTheArrangements) {
  const RunResult r = RunCli(kTwoHundred);
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  const QStringList lines = QString::fromUtf8(r.Out).split('\n', Qt::SkipEmptyParts);
  // The heading, "No selections", the line above the models, five models and the closing count of
  // arrangements.
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[1], "No selections");
  EXPECT_EQ(lines[2], "Nearest models:");
  EXPECT_EQ(lines[3], "  8KVD-1: stands still below 100 psig of drive air, 90 given");
  // The 89.5 scfm is what one unit gives in the arrangements of the same duty.
  EXPECT_EQ(lines[4], "  8KVD-2: 89.5 of the 200 scfm");
  // As many as --arrangements lists.
  const qsizetype found =
      Json(RunCli(kTwoHundred + QStringList{"--arrangements", "--json"}))["arrangements"].toArray().size();
  // The count is taken from a second run, so the hint and the list cannot drift apart.
  EXPECT_EQ(lines[8],
            QString("%1 arrangements of two or more boosters do this duty: --arrangements lists them.").arg(found));

  // The JSON's nearest models are the text's.
  const QJsonArray misses = Json(RunCli(kTwoHundred + QStringList{"--json"}))["near_misses"].toArray();
  ASSERT_EQ(misses.size(), 5);
  // Index 1 is the second model in the text, so the order is the same in both; the need is the
  // flow asked for.
  EXPECT_EQ(misses[1].toObject()["designation"].toString(), "8KVD-2");
  EXPECT_EQ(misses[1].toObject()["limit"].toString(), "flow");
  EXPECT_EQ(misses[1].toObject()["need"].toDouble(), 200);

  // Metric entries: the nearest models in bar and nl/min.
  const RunResult metric = RunCli({"select", "flow", "--air", "6.2", "--air-available", "70792", "--inlet", "6.9",
                                   "--outlet", "13.8", "--flow", "5663", "--metric"});
  // The entries are about the same duty in metric units: 6.2 bar is some 90 psi and 5663 nl/min
  // some 200 scfm, so again nothing is listed and the nearest models are printed.
  ASSERT_EQ(metric.Code, 0) << metric.Err.toStdString();
  EXPECT_TRUE(metric.Out.contains(" nl/min\n")) << metric.Out.toStdString();
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  // A file that cannot be opened gives no bytes, so a picture that was not written shows up as
  // texts that are not found.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The graph names both models and draws both curves, each in its colour; the figures are
// select --json's for those models, in the order named.
TEST(SelectAdvice, CompareWritesTheGraphOfTheModelsNamedAndTheirFiguresSideBySide) {
  QTemporaryDir dir;
  const QString svg = dir.filePath("c.svg");
  // Models may be named by designation or by number in one list; 9 is KVD-4.
  const RunResult r = RunCli(kTypical + QStringList{"--compare", "KVD-7,9", "--out", svg, "--json"});
  ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
  const QByteArray picture = FileBytes(svg);
  const QStringList texts = ReadSvg(picture).TextStrings();
  EXPECT_TRUE(texts.contains("KVD-4")) << texts.join('|').toStdString();
  EXPECT_TRUE(texts.contains("KVD-7")) << texts.join('|').toStdString();
  // KVD-7 was named first: its curve is in the first colour.
  EXPECT_GE(StrokedLines(picture, platform::ColorName(ComparedColour(0)), "2"), 10);
  EXPECT_GE(StrokedLines(picture, platform::ColorName(ComparedColour(1)), "2"), 10);
  // Two models take the first two colours, so a line in the third would be a curve nobody asked
  // for.
  EXPECT_EQ(StrokedLines(picture, platform::ColorName(ComparedColour(2)), "2"), 0);

  const QJsonObject compared = Json(r);
  // With --compare the object holds the compared models and nothing of the usual list.
  EXPECT_EQ(compared.keys(), QStringList{"models"});
  const QJsonArray models = compared["models"].toArray();
  ASSERT_EQ(models.size(), 2);
  // The plain run's results by designation, so that each compared model can be set against its own
  // whatever the order of the list.
  QJsonObject listed;
  for (const QJsonValue& v : Json(RunCli(kTypical + QStringList{"--json"}))["results"].toArray())
    listed[v.toObject()["designation"].toString()] = v;
  // Whole objects are compared, so a field missing from either side or differing in value fails.
  EXPECT_EQ(models[0].toObject(), listed["KVD-7"].toObject());
  EXPECT_EQ(models[1].toObject(), listed["KVD-4"].toObject());
  // A designation not in the list would look up as an empty object; this field shows that the
  // comparison was of real figures.
  EXPECT_TRUE(models[1].toObject().contains("flow_margin"));

  // A PNG for any other name; without --json the figures as a table, the models as its columns.
  const QString png = dir.filePath("c.png");
  const RunResult table = RunCli(kTypical + QStringList{"--compare", "KVD-4,KVD-7", "--out", png});
  ASSERT_EQ(table.Code, 0) << table.Err.toStdString();
  // A picture that is missing or cannot be read has a size of 0 by 0 and fails here.
  EXPECT_EQ(QImage(png).size(), QSize(619, 461));
  const QStringList lines = QString::fromUtf8(table.Out).split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 8);
  // The columns follow the order named, which is the reverse of the run above.
  EXPECT_EQ(lines[0].simplified(), "At the duty KVD-4 KVD-7");
  EXPECT_EQ(lines[1].simplified(), "Flow rate 16.2 scfm 10.3 scfm");
  // The margin is the flow above the 10 scfm asked for, so 10.3 gives about 3%. It comes from the
  // unrounded flow, which is why 16.2 shows as 61.9% and not 62.0%. The plus signs in the pattern
  // repeat the blank before them and are not part of the output.
  EXPECT_TRUE(lines.filter(QRegularExpression("^Flow margin +61.9% +3.1%$")).size() == 1) << table.Out.toStdString();
}

TEST(SelectAdvice, CompareRefusesWhatCannotBeComparedAndWritesNothing) {
  QTemporaryDir dir;
  // Every row that names an output uses this one path, so a picture written by any of them is
  // caught by the check at the end of the loop.
  const QString out = dir.filePath("c.svg");
  const struct {
    QStringList Args;
    const char* Error;
  } refused[] = {
      {kTypical + QStringList{"--compare", "KVD-4,KV-15", "--out", out}, "select: KV-15 is not listed for this duty."},
      {kTypical + QStringList{"--compare", "KVD-4", "--out", out},
       R"(select: --compare "KVD-4" names one model: give two to four models, by commas)"},
      {kTypical + QStringList{"--compare", "1,2,3,4,5", "--out", out},
       R"(select: --compare "1,2,3,4,5" names 5 models: give two to four models, by commas)"},
      {kTypical + QStringList{"--compare", "KVD-4,9", "--out", out}, "select: --compare names KVD-4 twice"},
      {kTypical + QStringList{"--compare", "KVD-4,KV-99", "--out", out},
       R"(select: --compare "KV-99" is not a model: give a number 1..44 or a designation such as KV-15 or 8KVT-30/150)"},
      {kTypical + QStringList{"--compare", "KVD-4,KVD-7"}, "select: --compare needs --out FILE.svg or FILE.png"},
      {kTypical + QStringList{"--out", out}, "select: --out goes with --compare"},
      {kTypical + QStringList{"--compare", "KVD-4,KVD-7", "--out", out, "--arrangements"},
       "select: --compare and --arrangements do not go together"},
      // Nothing listed: nothing to compare.
      {kTwoHundred + QStringList{"--compare", "8KVD-2,8KVD-1", "--out", out},
       "select: 8KVD-2 is not listed for this duty."},
  };
  // A refusal has exit code 2, one message on standard error, nothing on standard output and no
  // file. Where several models are not listed, as in the last row, the message names the first one
  // given.
  for (const auto& c : refused) {
    SCOPED_TRACE(c.Args.join(' ').toStdString());
    const RunResult r = RunCli(c.Args);
    EXPECT_EQ(r.Code, 2);
    EXPECT_EQ(QString::fromUtf8(r.Err).trimmed(), c.Error);
    EXPECT_TRUE(r.Out.isEmpty());
    EXPECT_FALSE(QFile::exists(out));
  }
}

// The Multi Pump screen's example: the report of KVD-4 then KVT-32/152H, picked by its
// place in the list --arrangements prints with the same --max-units.
TEST(SelectAdvice, TheReportOfAnArrangementIsOfTheOneListedAtItsPlace) {
  QTemporaryDir dir;
  // The place of the pair is looked up anew for each limit, since a different limit may give a
  // different list.
  for (const char* units : {"4", "3"}) {
    SCOPED_TRACE(units);
    // The same arguments serve for the list and for the report; a place only has a meaning within
    // the list made with the same limit.
    const QStringList asked = kMultiPump + QStringList{"--arrangements", "--max-units", units};
    const QJsonArray listed = Json(RunCli(asked + QStringList{"--json"}))["arrangements"].toArray();
    // Places count from 1, so 0 means not yet found and also ends the loop at the first match.
    qsizetype k = 0;
    for (qsizetype i = 0; i < listed.size() && k == 0; ++i) {
      const QJsonArray stages = listed[i].toObject()["stages"].toArray();
      if (stages.size() == 2 && stages[0].toObject()["designation"] == "KVD-4" &&
          stages[1].toObject()["designation"] == "KVT-32/152H")
        k = i + 1;
    }
    // Without a place there is no report to ask for, so the test stops here.
    ASSERT_GT(k, 0);
    const QString pdf = dir.filePath(QStringLiteral("arrangement-%1.pdf").arg(units));
    const RunResult r = RunCli(asked + QStringList{"--report", pdf, "--arrangement", QString::number(k)});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    EXPECT_TRUE(r.Out.contains("KVD-4 then KVT-32/152H"));  // the list is printed as ever
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains("The arrangement: KVD-4 then KVT-32/152H")) << text.toStdString();
    // The two stages stand side by side as columns; the pattern allows any run of white space
    // between them, as the text taken from a PDF need not keep the layout's blanks.
    EXPECT_TRUE(text.contains(QRegularExpression("Model\\s+KVD-4\\s+KVT-32/152H")));
    EXPECT_TRUE(text.contains("Performance: KVT-32/152H"));
    EXPECT_FALSE(PdfImages(pdf, true).join('\n').contains("jpeg"));

    const QString beyond = dir.filePath("beyond.pdf");
    // One past the end is the nearest place that must be refused. The message gives both the
    // length of the list and the limit it was made with, so it differs between the two rounds.
    const RunResult out =
        RunCli(asked + QStringList{"--report", beyond, "--arrangement", QString::number(listed.size() + 1)});
    EXPECT_EQ(out.Code, 2);
    EXPECT_EQ(QString::fromUtf8(out.Err).trimmed(),
              QStringLiteral("select: --arrangement %1 is not listed: give 1 to %2, as the arrangements of up to %3 "
                             "units are listed")
                  .arg(listed.size() + 1)
                  .arg(listed.size())
                  .arg(units));
    // The place is checked before anything is written.
    EXPECT_FALSE(QFile::exists(beyond));
  }
  const QString pdf = dir.filePath("refused.pdf");
  // The options depend on one another: a report of an arrangement needs --arrangement, which in
  // turn needs both --arrangements and --report and excludes --model. The last row gives a valid
  // place for a duty with an empty list, and its message names the limit of 4 that holds when
  // --max-units is not given.
  const struct {
    QStringList Args;
    const char* Error;
  } refused[] = {
      {kMultiPump + QStringList{"--arrangements", "--report", pdf},
       "select: --report with --arrangements needs --arrangement K, one of the listed arrangements"},
      {kMultiPump + QStringList{"--report", pdf, "--arrangement", "1"},
       "select: --arrangement goes with --arrangements"},
      {kMultiPump + QStringList{"--arrangements", "--arrangement", "1"}, "select: --arrangement goes with --report"},
      {kMultiPump + QStringList{"--arrangements", "--report", pdf, "--arrangement", "1", "--model", "KVD-4"},
       "select: --model and --arrangement do not go together"},
      {kMultiPump + QStringList{"--arrangements", "--report", pdf, "--arrangement", "0"},
       R"(select: --arrangement "0" is not a whole number from 1)"},
      {FlowArgs("150", "3000", "87", "60000", "0.3") +
           QStringList{"--arrangements", "--report", pdf, "--arrangement", "1"},
       "select: no arrangement of up to 4 units does this duty"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.Args.join(' ').toStdString());
    const RunResult r = RunCli(c.Args);
    EXPECT_EQ(r.Code, 2);
    EXPECT_EQ(QString::fromUtf8(r.Err).trimmed(), c.Error);
    // One path serves all the rows, so a report left by any of them would be found here.
    EXPECT_FALSE(QFile::exists(pdf));
  }
}

}  // namespace
