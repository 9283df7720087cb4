// A request's options declared once, and a refusal worded by each front end.
#include "platform/request_declaration.h"

#include <gtest/gtest.h>

namespace {

using platform::OptionKind;
using platform::Refusal;

// Holds one declaration of a request's options to what both fronts, the command line and the web,
// are to show of it, and a refusal to the wording each front gives it. Refusals and declarations
// carry bare option names; the two naming functions here are handed to platform::Worded, which
// puts the dashes in only for the command line. The second test makes a single declaration and
// derives the usage line, the option lists and the terms from it.
QString Dashed(const QString& name) { return QStringLiteral("--") + name; }
QString Plain(const QString& name) { return name; }

TEST(RequestDeclaration, EachFormOfARefusalIsWordedWithTheFrontsNames) {
  const struct {
    Refusal Given;
    const char* CommandLine;
    const char* Web;
    // True for the rows made by Screen and Entry. Said also reads the same on both fronts, yet
    // does not stand alone, so equal wording is not the test of it.
    bool StandsAlone;
    bool WantsUsage;
  } cases[] = {
      {Refusal::Missing("model"), "--model is required", "model is required", false, true},
      {Refusal::Value("outlet", R"("2OO" is not a pressure)"), R"(--outlet "2OO" is not a pressure)",
       R"(outlet "2OO" is not a pressure)", false, false},
      {Refusal::GoesWith("office", {"print", "report"}), "--office goes with --print or --report",
       "office goes with print or report", false, false},
      {Refusal::Together("specific-power", "energy-price"), "--specific-power and --energy-price go together",
       "specific-power and energy-price go together", false, false},
      {Refusal::Apart("model", "arrangement"), "--model and --arrangement do not go together",
       "model and arrangement do not go together", false, false},
      {Refusal::Either("graph", "drawing"), "give either --graph or --drawing", "give either graph or drawing", false,
       true},
      {Refusal::Said("office 11 has no entry in the office table", "office"),
       "office 11 has no entry in the office table", "office 11 has no entry in the office table", false, false},
      // The screen's own words are said as they stand, an entry by its own name.
      {Refusal::Screen("Drive air pressure is too high!", "air"), "Drive air pressure is too high!",
       "Drive air pressure is too high!", true, false},
      {Refusal::Entry("outlet", "12x is not valid value"), "outlet: 12x is not valid value",
       "outlet: 12x is not valid value", true, false},
  };
  for (const auto& c : cases) {
    // The rows share the expectations below, so the trace is what tells which row failed.
    SCOPED_TRACE(c.CommandLine);
    EXPECT_EQ(platform::Worded(c.Given, Dashed), c.CommandLine);
    EXPECT_EQ(platform::Worded(c.Given, Plain), c.Web);
    EXPECT_EQ(c.Given.StandsAlone(), c.StandsAlone);
    EXPECT_EQ(c.Given.WantsUsage(), c.WantsUsage);
  }
}

TEST(RequestDeclaration, UsageAndOptionsAreMadeFromTheDeclarations) {
  const platform::RequestDeclaration declaration{
      .Command = "perf",
      .Options = {{.Name = "model", .Kind = OptionKind::Model, .Value = "N", .Required = true},
                  {.Name = "duty", .Kind = OptionKind::Json, .Value = "JSON", .Fronts = platform::kWeb},
                  {.Name = "gas", .Kind = OptionKind::Gas, .Value = "G"},
                  {.Name = "metric", .Kind = OptionKind::Switch, .Value = "ignored"},
                  {.Name = "flow", .Kind = OptionKind::Entry, .Value = "Q", .Types = {"flow"}},
                  {.Name = "out", .Kind = OptionKind::File, .Value = "FILE", .Fronts = platform::kCommandLine}}};
  // The command line's options: the required bare, the others in brackets, the web's left out.
  EXPECT_EQ(declaration.UsageLines(), QStringList{"perf --model N [--gas G] [--metric] [--flow Q] [--out FILE]"});
  // OptionsOf gives pointers; comparing the names as a list checks the order of declaration too.
  const auto names = [](const std::vector<const platform::OptionDeclaration*>& options) {
    QStringList n;
    for (const platform::OptionDeclaration* o : options) n << o->Name;
    return n;
  };
  // With no type asked for, "flow" is listed although it is tied to a type; "out" is missing
  // because it belongs to the command line.
  EXPECT_EQ(names(declaration.OptionsOf(platform::kWeb)), QStringList({"model", "duty", "gas", "metric", "flow"}));
  // "flow" declares the type "flow" only, so "fill" drops it, while options that declare no types
  // stay.
  EXPECT_EQ(names(declaration.OptionsOf(platform::kCommandLine, "fill")),
            QStringList({"model", "gas", "metric", "out"}));
  EXPECT_EQ(names(declaration.OptionsOf(platform::kCommandLine, "flow")),
            QStringList({"model", "gas", "metric", "flow", "out"}));
  ASSERT_NE(declaration.Find("gas"), nullptr);
  EXPECT_EQ(declaration.Find("gas")->Term(), "--gas G");
  // A switch takes no value: its declared "ignored" shows neither here nor in the usage line.
  EXPECT_EQ(declaration.Find("metric")->Term(), "--metric");
  EXPECT_EQ(declaration.Find("nothing"), nullptr);
  // Given usage lines stand as they are.
  platform::RequestDeclaration given = declaration;
  // Differs on purpose from what the options would make, so a line made from them could not pass
  // for it.
  given.Usage = {"perf (--model N | --gas G)"};
  EXPECT_EQ(given.UsageLines(), given.Usage);
}

}  // namespace
