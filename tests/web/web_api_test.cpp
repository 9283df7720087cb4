// The JSON API against a server on a free loopback port: every endpoint, the refusals
// with their statuses and messages, and the answers equal to the command line's.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include "tests/support/pdf_tools.h"
#include "tests/support/run_cli.h"
#include "tests/web/api_fixture.h"
#include "tests/web/test_server.h"

// Each duty goes two ways, posted to the server and written to a file for the select command, and
// the two JSON texts are compared byte for byte. Any change to key order, spacing or number
// formatting on one side alone therefore fails here, even where the JSON would mean the same.
TEST_F(WebApi, SelectAnswersWhatSelectJsonPrintsForTheSameDuty) {
  QTemporaryDir dir;
  struct Case {
    const char* Name;
    QByteArray Duty;
  };
  // The transfer case puts its answer into the fixture's text by replacing the opening {"format"
  // with {"answers": "yes", "format". QByteArray::replace leaves the bytes alone when it finds no
  // match, so if that constant's opening were spaced differently the duty would go out unanswered
  // and the status check would see 409 instead of 200.
  const Case cases[] = {
      {"typical flow", kTypicalDuty},
      {"metric fill of CO2",
       R"({"format": "quorin-duty", "version": 1, "type": "fill", "metric": true, "gas": "CO2",
           "entries": {"air": "6", "air-available": "7000", "inlet": "10", "receiver-start": "10",
                       "receiver-final": "150", "receiver-capacity": "50"}})"},
      {"transfer, question answered",
       QByteArray(kTransferDuty).replace("{\"format\"", "{\"answers\": \"yes\", \"format\"")},
      {"nothing qualifies",
       R"({"format": "quorin-duty", "version": 1, "type": "flow", "ignoreAir": true,
           "entries": {"air": "90", "air-available": "250", "inlet": "100", "outlet": "200", "flow": "100000"}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto web = Post("/api/select", c.Duty.toStdString());
    ASSERT_TRUE(web);
    // Asserted, not just expected: a refusal's body is a different text from the selection, so
    // comparing it further down would only add noise. The body is printed because it holds the
    // reason.
    ASSERT_EQ(web->status, 200) << web->body;
    EXPECT_EQ(web->get_header_value("Content-Type"), "application/json; charset=utf-8");
    const RunResult cli = RunCli({"select", "--duty", WriteDuty(dir, "duty.qduty", c.Duty), "--json"});
    ASSERT_EQ(cli.Code, 0) << cli.Err.toStdString();
    // Only the command line's output is trimmed, as a printed line ends with a newline that an
    // HTTP body does not need. The web's body is compared as it came, so stray white space around
    // it would fail.
    EXPECT_EQ(QByteArray::fromStdString(web->body), cli.Out.trimmed());
  }
  // The typical request lists the eight models of the README, KVD-4 second.
  const QJsonArray results = QJsonDocument::fromJson(QByteArray::fromStdString(Post("/api/select", kTypicalDuty)->body))
                                 .object()["results"]
                                 .toArray();
  ASSERT_EQ(results.size(), 8);
  EXPECT_EQ(results[1].toObject()["designation"].toString(), "KVD-4");
}

// The question is asked without any state kept between requests: the first post gets 409 and the
// question, and the second sends the whole duty again with the answer written into it. A front end
// must therefore hold on to the duty until the user has answered.
TEST_F(WebApi, SelectAsksTheSearchsQuestionUntilTheDutyAnswersIt) {
  const auto asked = Post("/api/select", kTransferDuty);
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->status, 409);
  const QJsonObject question = QJsonDocument::fromJson(QByteArray::fromStdString(asked->body)).object();
  EXPECT_EQ(question["question"].toString(),
            "Initial outlet pressure is lower than supply pressure!\nequalise pressures before starting booster.");
  // The command line asks the same, on standard error with exit code 3.
  QTemporaryDir dir;
  // The file holds the same unanswered duty. Exit code 3 sets a question apart from a refused
  // duty, which ends with 2 in the tests below, just as 409 is set apart from 400 on the web.
  const RunResult cli = RunCli({"select", "--duty", WriteDuty(dir, "t.qduty", kTransferDuty), "--json"});
  EXPECT_EQ(cli.Code, 3);
  // Trimming takes off the line end after the question but leaves the newline inside it, so both
  // lines of the text are compared.
  EXPECT_EQ(QString::fromUtf8(cli.Err.trimmed()), question["question"].toString());

  // The search text includes the quotes, so it meets the key: "type": becomes "answers": "yes",
  // "type": and the rest of the duty stays as it was. The order of keys differs from the earlier
  // transfer case, where the answer comes first in the object, and both are accepted.
  const auto answered = Post(
      "/api/select", QByteArray(kTransferDuty).replace("\"type\"", "\"answers\": \"yes\", \"type\"").toStdString());
  ASSERT_TRUE(answered);
  EXPECT_EQ(answered->status, 200);
  // A 200 alone could come with an empty list, as a duty that no model meets is also answered with
  // 200. The rows show that the search really went on after the answer.
  EXPECT_FALSE(
      QJsonDocument::fromJson(QByteArray::fromStdString(answered->body)).object()["results"].toArray().isEmpty());
}

TEST_F(WebApi, SelectRefusesBadDutiesWithTheScreensMessages) {
  struct Case {
    const char* Name;
    std::string Body;
    int Status;
    // Left empty where the wording is not pinned down in this test; the loop then asks only that
    // some error text is there. The texts for broken JSON and an unknown type are checked in full
    // in the table of refusals further down.
    QString Message;
  };
  // An unfinished object: each case adds the value of "entries" and the brace that closes the
  // duty. With {"outlet": "2OO"}} the first closing brace ends the entries and the second ends the
  // duty. The 2OO is a digit followed by two letters O, so it looks like a number but is none.
  const std::string flow = R"({"format": "quorin-duty", "version": 1, "type": "flow", "entries": )";
  const Case cases[] = {
      {"malformed entry", flow + R"({"outlet": "2OO"}})", 400, "outlet: 2OO is not valid value"},
      {"empty entry", flow + R"({"flow": ""}})", 400, "flow: Null is not valid value"},
      {"negative entry", flow + R"({"inlet": "-5"}})", 400, "inlet: -5 is not valid value"},
      {"not JSON", "air=90&flow=10", 400, ""},
      {"empty body", "", 400, ""},
      {"wrong format name", R"({"format": "other", "version": 1, "type": "flow"})", 400, ""},
      {"unknown type", R"({"format": "quorin-duty", "version": 1, "type": "pump"})", 400, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto r = Post("/api/select", c.Body);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, c.Status);
    const QString error = ErrorOf(r);
    EXPECT_FALSE(error.isEmpty());
    if (!c.Message.isEmpty()) {
      EXPECT_EQ(error, c.Message);
    }
  }
  // A refused duty says on the command line what it says here.
  QTemporaryDir dir;
  // The same text is sent to both sides, and the web's error is compared with the command's whole
  // error output. Nothing may be printed around the message here, neither the command's name nor
  // its help.
  const std::string bad = flow + R"({"outlet": "2OO"}})";
  const RunResult cli = RunCli({"select", "--duty", WriteDuty(dir, "bad.qduty", QByteArray::fromStdString(bad))});
  EXPECT_EQ(cli.Code, 2);
  EXPECT_EQ(QString::fromUtf8(cli.Err.trimmed()), ErrorOf(Post("/api/select", bad)));
}

// The request is written out as raw bytes with its true Content-Length, so the server can tell
// from the head alone that the body is too long. The checks look at the whole reply on the
// connection, which a normal client would not show.
TEST_F(WebApi, BodiesOver64kBAreRefusedUnread) {
  std::string body = kTypicalDuty;
  // Inserting before the last character puts the padding inside the outermost object, which relies
  // on the duty's text ending with its closing brace and no newline. The padding is 70 * 1024 =
  // 71680 characters, over the limit before the duty itself is counted.
  body.insert(body.size() - 1, ", \"padding\": \"" + std::string(70 * 1024, 'x') + "\"");
  const std::string answer = Exchange(Server().Port(),
                                      "POST /api/select HTTP/1.1\r\nHost: x\r\nContent-Type: "
                                      "application/json\r\nContent-Length: " +
                                          std::to_string(body.size()) + "\r\n\r\n" + body);
  // Twelve characters are just the protocol version and the status, so the reason phrase after
  // them is left open.
  EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 413");
  EXPECT_NE(answer.find(R"({"error": "The request's body is larger than 64 kB."})"), std::string::npos);
  // The search starts at 1 to pass over the status line at 0. A second match would mean that the
  // server took the unread body for another request and answered that too.
  EXPECT_EQ(answer.find("HTTP/1.1", 1), std::string::npos);
  // Just under the limit it is read and answered.
  std::string fits = kTypicalDuty;
  // Here the padding is 60 * 1024 = 61440 characters, which leaves room for the duty below the
  // limit. The 200 also shows that an unknown field at the top of a duty is let through, whereas
  // an unknown name among its entries is refused.
  fits.insert(fits.size() - 1, ", \"padding\": \"" + std::string(60 * 1024, 'x') + "\"");
  const auto r = Post("/api/select", fits);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
}

// Each picture is fetched from the server and drawn again by the command line into a file, and the
// bytes must be equal. Both sides must thus draw and encode in a repeatable way: a time stamp or a
// random id in either format would break this test.
TEST_F(WebApi, PicturesAreTheCommandLinesPicturesInEitherFormat) {
  QTemporaryDir dir;
  struct Case {
    std::string Path;
    QStringList Args;
    const char* ContentType;
  };
  // A slash in a designation travels as %2F, so 8KVT-30%2F150 stands for the command line's
  // 8KVT-30/150. Switches that are bare options there, such as --metric, are given here as
  // metric=1. The last case names its model by number instead of by designation.
  const Case cases[] = {
      {"/api/graph.png?model=KVD-4", {"graph", "--model", "KVD-4"}, "image/png"},
      {"/api/graph.svg?model=8KVT-30%2F150&air=120&metric=1&gas=Helium&inlet-scale=0.5",
       {"graph", "--model", "8KVT-30/150", "--air", "120", "--metric", "--gas", "Helium", "--inlet-scale", "0.5"},
       "image/svg+xml"},
      {"/api/drawing.png?model=KVD-4&inches=1", {"drawing", "--model", "KVD-4", "--inches"}, "image/png"},
      {"/api/drawing.svg?model=44", {"drawing", "--model", "44"}, "image/svg+xml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Path);
    const auto web = Get(c.Path);
    ASSERT_TRUE(web);
    ASSERT_EQ(web->status, 200) << web->body;
    EXPECT_EQ(web->get_header_value("Content-Type"), c.ContentType);
    // The ending of the file name is the only thing in the arguments that tells PNG from SVG, so
    // it has to follow the expected type. The string_view makes this a comparison of texts; two
    // plain char pointers would be compared by address.
    const QString out = dir.filePath(std::string_view(c.ContentType) == "image/png" ? "p.png" : "p.svg");
    const RunResult cli = RunCli(c.Args + QStringList{"--out", out});
    ASSERT_EQ(cli.Code, 0) << cli.Err.toStdString();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray::fromStdString(web->body), file.readAll());
  }
  // The screen's warning comes with the picture, as the command line prints it beside it.
  const auto clamped = Get("/api/graph.png?model=KV-15&air=200");
  ASSERT_TRUE(clamped);
  EXPECT_EQ(clamped->status, 200);
  EXPECT_EQ(clamped->get_header_value("X-Picture-Warning"),
            "Air drive pressure is too high! Reset to maximum air drive pressure");
}
// A switch named without a value, bare or empty, is on; 1 and true are on, 0 and false
// off, as leaving it out is; anything else is refused.
TEST_F(WebApi, SwitchesAreOnWhenNamedWithoutAValue) {
  // Any failure becomes the word "refused", which equals no SVG, so the comparisons below fail on
  // a refusal without a status check of their own. The lambda captures nothing, so Get has to be
  // callable without the fixture object.
  const auto graph = [](const std::string& metric) {
    const auto r = Get("/api/graph.svg?model=KVD-4" + metric);
    return r && r->status == 200 ? r->body : std::string("refused");
  };
  const std::string on = graph("&metric=1");
  const std::string off = graph("");
  // The rest of the test rests on this: if the switch changed nothing, or both requests were
  // refused, the two texts would be equal and the comparisons below could not tell on from off.
  ASSERT_NE(on, off);
  // The value is read without regard to case, and %20, a single space, counts as empty, so it
  // turns the switch on like a bare name does.
  for (const char* given : {"&metric", "&metric=", "&metric=true", "&metric=TRUE", "&metric=%20"}) {
    SCOPED_TRACE(given);
    EXPECT_EQ(graph(given), on);
  }
  for (const char* given : {"&metric=0", "&metric=false"}) {
    SCOPED_TRACE(given);
    EXPECT_EQ(graph(given), off);
  }
  // Bare as the first parameter too.
  const auto inches = Get("/api/drawing.svg?inches&model=1");
  ASSERT_TRUE(inches);
  // The same two parameters in the other order and with a value give the same picture, so neither
  // the place nor the missing equals sign matters. The next check makes sure that the switch had
  // an effect at all, since an ignored one would pass this comparison.
  EXPECT_EQ(inches->body, Get("/api/drawing.svg?model=1&inches=1")->body);
  EXPECT_NE(inches->body, Get("/api/drawing.svg?model=1")->body);
  const auto refused = Get("/api/graph.svg?model=KVD-4&metric=yes");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 400);
  EXPECT_EQ(ErrorOf(refused), R"(parameter "metric" takes 1 or 0 (true or false), not "yes")");
}

// Both endpoints are held to the command line's own output, byte for byte after its line end is
// trimmed. The perf command needs no --json option, as its plain output is already the JSON that
// the web sends.
TEST_F(WebApi, ModelsAndPerfAnswerExactlyWhatTheCommandLinePrints) {
  const auto models = Get("/api/models");
  ASSERT_TRUE(models);
  EXPECT_EQ(models->status, 200);
  EXPECT_EQ(models->get_header_value("Content-Type"), "application/json; charset=utf-8");
  const RunResult cliModels = RunCli({"models", "--json"});
  ASSERT_EQ(cliModels.Code, 0);
  EXPECT_EQ(QByteArray::fromStdString(models->body), cliModels.Out.trimmed());
  // The count matches the range 1..44 that the refusal of an unknown model names, so a model added
  // to or taken from the table touches both.
  EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(models->body)).array().size(), 44);

  struct Case {
    const char* Query;
    QStringList Args;
  };
  // The cases cover what an address has to encode or could misread: a slash as %2F, a space as
  // %20, and an inlet of -5, which the command line must take as the value of --inlet and not as
  // another option. The gas is also given in small letters, and a model by its number.
  const Case cases[] = {
      {"model=KV-15&outlet=1000&inlet=300&air=90&gas=CO2",
       {"--model", "KV-15", "--outlet", "1000", "--inlet", "300", "--air", "90", "--gas", "CO2"}},
      {"model=8KVT-30%2F150&outlet=5000&inlet=-5&air=100",
       {"--model", "8KVT-30/150", "--outlet", "5000", "--inlet", "-5", "--air", "100"}},
      {"model=12&outlet=200&inlet=100&air=20&gas=natural%20gas",
       {"--model", "12", "--outlet", "200", "--inlet", "100", "--air", "20", "--gas", "natural gas"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Query);
    const auto perf = Get(std::string("/api/perf?") + c.Query);
    ASSERT_TRUE(perf);
    EXPECT_EQ(perf->status, 200);
    const RunResult cli = RunCli(QStringList{"perf"} + c.Args);
    ASSERT_EQ(cli.Code, 0) << cli.Err.toStdString();
    EXPECT_EQ(QByteArray::fromStdString(perf->body), cli.Out.trimmed());
  }
}

// Every refusal of one parameter, one duty field or one entry names it in "field", and
// says what is wrong in the web's words: the parameter by its name, the duty's fields and
// entries as the duty names them.
TEST_F(WebApi, RefusalsCarryTheirStatusWordsAndField) {
  struct Case {
    const char* Method;
    std::string Path;
    std::string Body;
    int Status;
    QString Message;
    QString Field;  // empty: none
  };
  // Left open as in the earlier test of bad duties: a case adds the entries and the closing brace,
  // and may put further fields between them. So {}, "gas": "Neon"} gives a duty with no entries
  // and a bad gas.
  const std::string flow = R"({"format": "quorin-duty", "version": 1, "type": "flow", "entries": )";
  // The three tails begin with a space because each case puts the name and the quoted value before
  // them: model "99" and this tail make the full sentence. Changing the range or the list of names
  // in a message means changing it here once.
  const QString notAModel = R"( is not a model: give a number 1..44 or a designation such as KV-15 or 8KVT-30/150)";
  const QString notAGas =
      R"( is not a gas: give 0..6 or one of Perfect gas, Argon, CO2, Helium, Hydrogen, Natural gas, Nitrogen)";
  const QString notAPressure = R"( is not a pressure: write a number in psig with a point, such as 150 or -5.5)";
  // Each row has one fault to find, or two where it shows which is reported: with KV-15 and KV-16
  // both given as model, the repeat is named although the pressures are missing too. A long value
  // is cut in the message: a gas of 60 letters x is quoted as its first 40 and three dots. The
  // number 1e999 does not fit a double, so it is refused as not being a number, while office 11
  // lies in the range 0..11 but has no entry.
  const Case cases[] = {
      {"GET", "/api/perf?model=99&outlet=200&inlet=100&air=90", "", 400, R"(model "99")" + notAModel, "model"},
      {"GET", "/api/perf?model=KV-15&outlet=2OO&inlet=100&air=90", "", 400, R"(outlet "2OO")" + notAPressure, "outlet"},
      {"GET", "/api/perf?model=KV-15&outlet=1e999&inlet=100&air=90", "", 400, R"(outlet "1e999")" + notAPressure,
       "outlet"},
      {"GET", "/api/perf?model=KV-15&outlet=200&inlet=100", "", 400, "air is required", "air"},
      {"GET", "/api/perf", "", 400, "model is required", "model"},
      {"GET", "/api/perf?model=KV-15&outlet=200&inlet=100&air=90&gas=xenon", "", 400, R"(gas "xenon")" + notAGas,
       "gas"},
      {"GET", "/api/perf?model=KV-15&model=KV-16", "", 400, R"(parameter "model" is given more than once)", "model"},
      {"GET", "/api/perf?model=KV-15&out=200", "", 400, R"(unknown parameter "out")", "out"},
      {"GET", "/api/models?json=1", "", 400, R"(unknown parameter "json")", "json"},
      {"GET", "/api/datasheet.pdf?model=1", "", 400, "give either graph or drawing", "graph"},
      {"GET", "/api/datasheet.pdf?graph=1", "", 400, "model is required", "model"},
      {"GET", "/api/datasheet.pdf?model=1&graph=1&inches=1", "", 400, "inches goes with drawing", "inches"},
      {"GET", "/api/datasheet.pdf?model=1&drawing=1&air=90", "", 400, "air goes with graph", "air"},
      {"GET", "/api/datasheet.pdf?model=1&graph=1&air=9O", "", 400, R"(air "9O" is not a number)", "air"},
      {"GET", "/api/datasheet.pdf?model=1&graph=1&gas=" + std::string(60, 'x'), "", 400,
       "gas \"" + QString(40, 'x') + "...\"" + notAGas, "gas"},
      {"GET", "/api/datasheet.pdf?model=1&drawing=1&office=-1", "", 400, R"(office "-1" is not an office index 0..11)",
       "office"},
      {"GET", "/api/graph.png?model=KV-99", "", 400, R"(model "KV-99")" + notAModel, "model"},
      {"GET", "/api/graph.svg?model=1&air=30", "", 400,
       "Air drive pressure is too low!\nThe lowest air drive pressure is 40 psig.", "air"},
      {"GET", "/api/graph.svg?model=1&inlet-scale=0", "", 400, "inlet-scale must be above 0", "inlet-scale"},
      {"GET", "/api/graph.svg", "", 400, "model is required", "model"},
      {"GET", "/api/graph.svg?model=9&air=90&duty=%7B%7D", "", 400, R"(parameter "air" does not go with "duty")",
       "air"},
      {"GET", "/api/drawing.png?model=x", "", 400, R"(model "x")" + notAModel, "model"},
      {"GET", "/api/drawing.svg?model=1&out=a.svg", "", 400, R"(unknown parameter "out")", "out"},
      {"GET", "/api/chart.pdf?office=12", "", 400, R"(office "12" is not an office index 0..11)", "office"},
      {"GET", "/api/chart.pdf?office=11", "", 400, "office 11 has no entry in the office table", "office"},
      {"GET", "/api/chart.pdf?imperial=perhaps", "", 400,
       R"(parameter "imperial" takes 1 or 0 (true or false), not "perhaps")", "imperial"},
      // The duty's own refusals: its fields, its entries, and the search's check of one entry.
      {"POST", "/api/select", flow + R"({"outlet": "12x"}})", 400, "outlet: 12x is not valid value", "outlet"},
      {"POST", "/api/select", flow + R"({"flow": ""}})", 400, "flow: Null is not valid value", "flow"},
      {"POST", "/api/select", flow + R"({"outlet": 200}})", 400, R"(entry "outlet" must be text, as typed, not 200)",
       "outlet"},
      {"POST", "/api/select", flow + R"({"outlt": "200"}})", 400, "outlt: no such entry; did you mean outlet?",
       "outlt"},
      {"POST", "/api/select", flow + R"({}, "gas": "Neon"})", 400, R"("gas" "Neon")" + notAGas, "gas"},
      {"POST", "/api/select", flow + R"({}, "ignoreAir": 1})", 400, R"("ignoreAir" must be true or false, not 1)",
       "ignoreAir"},
      {"POST", "/api/select", R"({"format": "quorin-duty", "version": 1, "type": "pump"})", 400,
       R"("type" "pump" is not an application type: give flow, fill, transfer or empty)", "type"},
      {"POST", "/api/select", R"({"format": "quorin-duty", "version": 2})", 400,
       R"("version" 2 is not one this program reads: it reads version 1)", "version"},
      {"POST", "/api/select", flow + R"({"air": "150.1"}})", 400, "Drive air pressure is too high!", "air"},
      {"POST", "/api/select", flow + R"({"flow": "0"}})", 400, "Flow rate cannot be zero!\nNo booster needed.", "flow"},
      // Refusals of the duty as a whole, of two entries at once, or of no parameter name none.
      {"POST", "/api/select", flow + R"({"inlet": "300"}})", 400,
       "Outlet pressure must be greater\nthan inlet pressure!", ""},
      {"POST", "/api/select", "air=90&flow=10", 400, "not JSON: illegal value at character 1", ""},
      // The report's options.
      {"POST", "/api/report.pdf", kTypicalDuty, 400, "model is required", "model"},
      {"POST", "/api/report.pdf?model=KV-15", kTypicalDuty, 400,
       "KV-15 is not one of the listed models: choose a model from the selection list.", "model"},
      {"POST", "/api/report.pdf?model=KVD-4&specific-power=20", kTypicalDuty, 400,
       "specific-power and energy-price go together", "specific-power"},
      {"POST", "/api/report.pdf?model=KVD-4&currency=EUR", kTypicalDuty, 400, "currency goes with energy-price",
       "currency"},
      {"POST", "/api/report.pdf?model=KVD-4&specific-power=x&energy-price=1", kTypicalDuty, 400, "x is not valid value",
       "specific-power"},
      {"POST", "/api/report.pdf?model=KVD-4&specific-power=1&energy-price=y", kTypicalDuty, 400, "y is not valid value",
       "energy-price"},
      // The arrangements', the compare graph's and the report's newer parameters, and the duty's offer.
      {"POST", "/api/arrangements?max-units=11", kTypicalDuty, 400,
       R"(max-units "11" is not a whole number from 2 to 10)", "max-units"},
      {"POST", "/api/arrangements?models=1,2", kTypicalDuty, 400, R"(unknown parameter "models")", "models"},
      {"POST", "/api/compare.svg", kTypicalDuty, 400, "models is required", "models"},
      {"POST", "/api/compare.svg?models=KVD-4", kTypicalDuty, 400,
       R"(models "KVD-4" names one model: give two to four models, by commas)", "models"},
      {"POST", "/api/compare.png?models=KVD-4,9", kTypicalDuty, 400, "models names KVD-4 twice", "models"},
      {"POST", "/api/compare.png?models=KVD-4,KV-15", kTypicalDuty, 400, "KV-15 is not listed for this duty.",
       "models"},
      {"POST", "/api/compare.svg?models=KVD-4,KVD-7", flow + R"({"outlet": "12x"}})", 400,
       "outlet: 12x is not valid value", "outlet"},
      {"POST", "/api/report.pdf?arrangement=0", kTypicalDuty, 400, R"(arrangement "0" is not a whole number from 1)",
       "arrangement"},
      {"POST", "/api/report.pdf?arrangement=1&model=KVD-4", kTypicalDuty, 400,
       "model and arrangement do not go together", "model"},
      {"POST", "/api/report.pdf?arrangement=99", kTypicalDuty, 400,
       "arrangement 99 is not listed: give 1 to 19, as the arrangements of up to 4 units are listed", "arrangement"},
      {"POST", "/api/report.pdf?arrangement=1&max-units=1", kTypicalDuty, 400,
       R"(max-units "1" is not a whole number from 2 to 10)", "max-units"},
      {"POST", "/api/report.pdf?model=KVD-4&max-units=3", kTypicalDuty, 400, "max-units goes with arrangement",
       "max-units"},
      {"POST", "/api/report.pdf?model=KVD-4&customer=" + std::string(161, 'c'), kTypicalDuty, 400,
       "customer is longer than 160 characters", "customer"},
      {"POST", "/api/report.pdf?model=KVD-4&valid-until=31%2F03%2F2027", kTypicalDuty, 400,
       R"(valid-until "31/03/2027" is not a date: give YYYY-MM-DD)", "valid-until"},
      {"POST", "/api/report.pdf?model=KVD-4&reference=Q%0A1", kTypicalDuty, 400,
       "reference holds U+000A, which cannot be printed on a line", "reference"},
      {"POST", "/api/report.pdf?model=KVD-4", flow + R"({}, "offer": {"validUntil": "tomorrow"}})", 400,
       R"("offer" "validUntil" "tomorrow" is not a date: give YYYY-MM-DD)", "validUntil"},
      {"POST", "/api/select", flow + R"({}, "offer": {"custmer": "Acme"}})", 400,
       "custmer: no such field of the offer; did you mean customer?", "offer"},
      {"POST", "/api/select", flow + R"({}, "offer": "Acme"})", 400,
       R"("offer" must be an object of texts, not "Acme")", "offer"},
      // The server's own answers concern no parameter.
      {"GET", "/api/select", "", 405, "/api/select takes POST, not GET", ""},
      {"GET", "/api/v1/select", "", 405, "/api/v1/select takes POST, not GET", ""},
      {"GET", "/api/v2/models", "", 404, "There is nothing at this address.", ""},
      {"GET", "/api/v1", "", 404, "There is nothing at this address.", ""},
      {"GET", "/api/nothing", "", 404, "There is nothing at this address.", ""},
      {"GET", "/api/../etc/passwd", "", 404, "There is nothing at this address.", ""},
      {"GET", "/index.html", "", 404, "There is nothing at this address.", ""},
      {"POST", "/api/models", "", 405, "/api/models takes GET, HEAD, not POST", ""},
      {"DELETE", "/api/perf", "", 405, "/api/perf takes GET, HEAD, not DELETE", ""},
      {"PUT", "/", "", 405, "/ takes GET, HEAD, not PUT", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Method + (" " + c.Path) + " " + c.Body);
    // Only a POST carries its body; the other methods go out through Send, which takes none, so a
    // body written in a row with another method would not be sent. The string_view again makes the
    // comparison one of texts and not of pointers.
    const HttpResult response = std::string_view(c.Method) == "POST"
                                    ? Server().Client().Post(c.Path, c.Body, "application/json")
                                    : Server().Client().Send(c.Method, c.Path);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, c.Status);
    EXPECT_EQ(response->get_header_value("Content-Type"), "application/json; charset=utf-8");
    // An answer that is not JSON parses to an empty object and gives an empty error text, which
    // fails the next check because each row expects some message.
    const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(response->body)).object();
    EXPECT_EQ(body["error"].toString(), c.Message);
    // Checked apart from the value: a missing key also reads as an empty string, so the line below
    // could not tell an absent "field" from an empty one. Where no single parameter is at fault,
    // the key has to be absent.
    EXPECT_EQ(body.contains("field"), !c.Field.isEmpty());
    EXPECT_EQ(body["field"].toString(), c.Field);
    if (c.Status == 405) {
      const QString allow = QString::fromStdString(response->get_header_value("Allow"));
      // The methods in the message and in the Allow header must be the same list, written alike.
      // For /api/models the header reads GET, HEAD, so the message has to contain " takes GET,
      // HEAD, not ".
      EXPECT_TRUE(c.Message.contains(" takes " + allow + ", not ")) << allow.toStdString();
    }
  }
}

// A refusal is one value that each front end words in its own terms: the web names the
// parameter as its address does, the command line the option with its dashes after the
// command's name. Figures that are numbers but make no sense are refused so by name:
// pressures beyond the models' tables, air beyond the drive range, energy figures beyond
// theirs, a currency that would garble the printed line; and a missing model or an
// unknown gas are worded alike everywhere.
TEST_F(WebApi, TheWebAndTheCommandLineWordTheSameRefusal) {
  QTemporaryDir dir;
  const QString duty = WriteDuty(dir, "typical.qduty", kTypicalDuty);
  // The start of a valid report command for a listed model. The cases add only the energy options,
  // so the refusal can come from nothing else, and no report is expected at that path.
  const QStringList report = {"select", "--duty", duty, "--report", dir.filePath("no.pdf"), "--model", "KVD-4"};
  struct Case {
    // The part of the address after /api/. Its first letters choose the request: what begins with
    // "report" is posted with the typical duty, and the rest is fetched with GET.
    std::string Web;  // a GET query, or a report query with the typical duty
    QStringList Cli;
    QString Field;
    QString Problem;  // after the field's name
  };
  const QStringList perf = {"perf", "--model", "KV-15"};
  const QStringList pressures = {"--outlet", "200", "--inlet", "100", "--air", "90"};
  const QString gases = "give 0..6 or one of Perfect gas, Argon, CO2, Helium, Hydrogen, Natural gas, Nitrogen";
  // The figures sit just past an edge: 100000.5 over 100000, -15 under -14.7, 150.1 over 150,
  // 100001 over 100000. The value 1e308 still fits a double, so it is read as a number and fails
  // on its range, unlike 1e999 in the table above. The currency bytes %E2%80%AE are U+202E in
  // UTF-8, a direction mark, and EURO-DOLLAR has 11 characters where 8 are allowed.
  const Case cases[] = {
      {"perf?model=KV-15&outlet=1e308&inlet=100&air=90",
       perf + QStringList{"--outlet", "1e308", "--inlet", "100", "--air", "90"}, "outlet",
       R"("1e308" is beyond the models' tables: give -14.7..100000 psig)"},
      {"perf?model=KV-15&outlet=200&inlet=100000.5&air=90",
       perf + QStringList{"--outlet", "200", "--inlet", "100000.5", "--air", "90"}, "inlet",
       R"("100000.5" is beyond the models' tables: give -14.7..100000 psig)"},
      {"perf?model=KV-15&outlet=200&inlet=-15&air=90",
       perf + QStringList{"--outlet", "200", "--inlet", "-15", "--air", "90"}, "inlet",
       R"("-15" is beyond the models' tables: give -14.7..100000 psig)"},
      {"perf?model=KV-15&outlet=200&inlet=100&air=150.1",
       perf + QStringList{"--outlet", "200", "--inlet", "100", "--air", "150.1"}, "air",
       R"("150.1" is beyond the air drive range: give 0..150 psig)"},
      {"perf?model=KV-15&outlet=200&inlet=100&air=-1",
       perf + QStringList{"--outlet", "200", "--inlet", "100", "--air", "-1"}, "air",
       R"("-1" is beyond the air drive range: give 0..150 psig)"},
      {"perf?outlet=200&inlet=100&air=90", QStringList{"perf"} + pressures, "model", "is required"},
      {"graph.svg?air=90", {"graph", "--air", "90", "--texts"}, "model", "is required"},
      {"drawing.svg?inches=1", {"drawing", "--inches", "--texts"}, "model", "is required"},
      {"datasheet.pdf?graph=1", {"datasheet", "--graph", "--out", "x.pdf"}, "model", "is required"},
      {"perf?model=KV-15&outlet=200&inlet=100&air=90&gas=Neon", perf + pressures + QStringList{"--gas", "Neon"}, "gas",
       R"("Neon" is not a gas: )" + gases},
      {"graph.svg?model=1&gas=Neon",
       {"graph", "--model", "1", "--gas", "Neon", "--texts"},
       "gas",
       R"("Neon" is not a gas: )" + gases},
      {"datasheet.pdf?model=1&graph=1&gas=8",
       {"datasheet", "--model", "1", "--graph", "--gas", "8", "--out", "x.pdf"},
       "gas",
       R"("8" is not a gas: )" + gases},
      {"report.pdf?model=KVD-4&specific-power=1e308&energy-price=1",
       report + QStringList{"--specific-power", "1e308", "--energy-price", "1"}, "specific-power",
       R"("1e308" is beyond 0..1000 kW)"},
      {"report.pdf?model=KVD-4&specific-power=20&energy-price=100001",
       report + QStringList{"--specific-power", "20", "--energy-price", "100001"}, "energy-price",
       R"("100001" is beyond 0..100000 per kWh)"},
      {"report.pdf?model=KVD-4&specific-power=20&energy-price=1&currency=%E2%80%AEEUR",
       report + QStringList{"--specific-power", "20", "--energy-price", "1", "--currency",
                            QString::fromUtf8("\u202e"
                                              "EUR")},
       "currency", "holds U+202E, which is no letter, digit or symbol"},
      {"report.pdf?model=KVD-4&specific-power=20&energy-price=1&currency=EU%0AR",
       report + QStringList{"--specific-power", "20", "--energy-price", "1", "--currency", "EU\nR"}, "currency",
       "holds U+000A, which is no letter, digit or symbol"},
      {"report.pdf?model=KVD-4&specific-power=20&energy-price=1&currency=EURO-DOLLAR",
       report + QStringList{"--specific-power", "20", "--energy-price", "1", "--currency", "EURO-DOLLAR"}, "currency",
       "is longer than 8 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Web);
    const auto web = c.Web.starts_with("report") ? Post("/api/" + c.Web, kTypicalDuty) : Get("/api/" + c.Web);
    ASSERT_TRUE(web);
    EXPECT_EQ(web->status, 400);
    const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(web->body)).object();
    // The web's text is the field's name, a space and the problem. The command line's first error
    // line is built from the same two parts, with the command's name and the dashes added, so a
    // case states the shared wording once.
    EXPECT_EQ(body["error"].toString(), c.Field + " " + c.Problem);
    EXPECT_EQ(body["field"].toString(), c.Field);
    const RunResult cli = RunCli(c.Cli);
    // A refused option ends with 2, the same code as a refused duty.
    EXPECT_EQ(cli.Code, 2);
    // A missing option's refusal is followed by the command's help.
    EXPECT_EQ(QString::fromUtf8(cli.Err).section('\n', 0, 0), c.Cli[0] + ": --" + c.Field + " " + c.Problem);
  }
  // The edges themselves are figures.
  EXPECT_EQ(Get("/api/perf?model=KV-15&outlet=100000&inlet=-14.7&air=150")->status, 200);
  // The currency decodes to a rupee sign, a pound sign, a dollar sign, a point and 1234. That is 8
  // characters but 3 + 2 + 6 = 11 bytes in UTF-8, so the limit of 8 must count characters. Both
  // energy figures are at their upper edge, which shows that the ranges include their ends.
  const auto edges =
      Post("/api/report.pdf?model=KVD-4&specific-power=1000&energy-price=100000&currency=%E2%82%B9%C2%A3$.1234",
           kTypicalDuty);
  ASSERT_TRUE(edges);
  EXPECT_EQ(edges->status, 200) << edges->body;
}

// The list mixes the page's own files, JSON answers, a PDF and an unknown path, because the
// headers must be on a refusal as well as on a success. The status is not looked at here.
TEST_F(WebApi, EveryAnswerCarriesTheSafetyHeadersAndItsContentType) {
  struct Case {
    const char* Path;
    const char* ContentType;
  };
  const Case cases[] = {
      {"/", "text/html; charset=utf-8"},
      {"/app.js", "text/javascript; charset=utf-8"},
      {"/style.css", "text/css; charset=utf-8"},
      {"/strings.js", "text/javascript; charset=utf-8"},
      {"/favicon.svg", "image/svg+xml"},
      {"/api/models", "application/json; charset=utf-8"},
      {"/api/offices", "application/json; charset=utf-8"},
      {"/api/chart.pdf", "application/pdf"},
      {"/missing", "application/json; charset=utf-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Path);
    const auto r = Get(c.Path);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->get_header_value("Content-Type"), c.ContentType);
    // The browser may load things only from this server, and inline scripts and styles are blocked
    // as well. The blob: source is there for images alone, so a script can show a picture that it
    // fetched itself. The text is compared whole, so any change to the policy has to be made here
    // too.
    EXPECT_EQ(r->get_header_value("Content-Security-Policy"), "default-src 'self'; img-src 'self' blob:");
    // Tells the browser to go by the Content-Type as sent and not to guess a type from the
    // content, which is why the types in the table above have to be right.
    EXPECT_EQ(r->get_header_value("X-Content-Type-Options"), "nosniff");
  }
  // The page fetches nothing from elsewhere and runs no inline script.
  const auto page = Get("/");
  ASSERT_TRUE(page);
  EXPECT_NE(page->body.find("<script src=\"/app.js\""), std::string::npos);
  // Stricter than a check of links: the four letters may not occur anywhere in the page, not even
  // in a comment or in the namespace of an inline SVG.
  EXPECT_EQ(page->body.find("http"), std::string::npos);
  // This and the next check keep the page in line with the policy above, under which a browser
  // would drop an inline script or a style attribute without the server noticing.
  EXPECT_EQ(page->body.find("<script>"), std::string::npos);
  EXPECT_EQ(page->body.find("style="), std::string::npos);
  EXPECT_NE(page->body.find("<link rel=\"icon\" href=\"/favicon.svg\""), std::string::npos);
  // The page's address may say anything: the server answers the page itself, never reading it.
  for (const char* query :
       {"?duty=%7B%22type%22%3A%22flow%22%7D&model=KVD-4", "?duty=%3Cscript%3Ealert(1)%3C%2Fscript%3E",
        "?duty=", "?model=../../etc/passwd&duty=%00", "?"}) {
    // The queries hold an encoded duty, a script tag, an empty value, a path with dots and a zero
    // byte, and a lone question mark. The body must equal the plain page's each time, so nothing
    // from the address may be echoed into the page.
    SCOPED_TRACE(query);
    const auto linked = Get(std::string("/") + query);
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->status, 200);
    EXPECT_EQ(linked->body, page->body);
  }
}

// Charts are compared by the text taken from the two PDFs, not by their bytes as the pictures are.
// A difference in lines, colours or fonts alone would not show here.
TEST_F(WebApi, ChartIsTheCommandLinesChartForTheOfficeAsked) {
  QTemporaryDir dir;
  const auto web = Get("/api/chart.pdf?imperial=1&office=5");
  ASSERT_TRUE(web);
  ASSERT_EQ(web->status, 200);
  // The attachment disposition makes a browser save the chart instead of opening it in place of
  // the page.
  EXPECT_NE(web->get_header_value("Content-Disposition").find("attachment"), std::string::npos);
  const RunResult cli = RunCli({"chart", "--imperial", "--office", "5", "--out", dir.filePath("cli.pdf")});
  ASSERT_EQ(cli.Code, 0) << cli.Err.toStdString();
  const QString webText = PdfTextOf(QByteArray::fromStdString(web->body), dir, "web.pdf");
  // Comparing the two texts is not enough, since two empty ones would be equal. This name proves
  // that text was extracted and that the office asked for was used.
  EXPECT_TRUE(webText.contains("Quorin Booster Systems Inc."));
  EXPECT_EQ(webText, PdfText(dir.filePath("cli.pdf")));
}

// One sheet carries a graph and one a drawing, as the two go with different options: air goes with
// a graph, inches with a drawing. As with the chart, it is the extracted texts that must agree.
TEST_F(WebApi, DataSheetsAreTheCommandLinesSheets) {
  QTemporaryDir dir;
  struct Case {
    std::string Query;
    QStringList Args;
    const char* Text;  // a text only this sheet holds
  };
  const Case cases[] = {
      {"model=KVD-4&graph=1&metric=1&air=100&office=2",
       {"--model", "KVD-4", "--graph", "--metric", "--air", "100", "--office", "2"},
       "Halvorsen Drucktechnik GmbH"},
      {"model=8KVT-30%2F150&drawing=1&inches=1", {"--model", "8KVT-30/150", "--drawing", "--inches"}, "8KVT-30/150"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Query);
    const auto web = Get("/api/datasheet.pdf?" + c.Query);
    ASSERT_TRUE(web);
    ASSERT_EQ(web->status, 200) << web->body;
    EXPECT_EQ(web->get_header_value("Content-Type"), "application/pdf");
    const RunResult cli = RunCli(QStringList{"datasheet"} + c.Args + QStringList{"--out", dir.filePath("cli.pdf")});
    ASSERT_EQ(cli.Code, 0) << cli.Err.toStdString();
    const QString text = PdfTextOf(QByteArray::fromStdString(web->body), dir, "web.pdf");
    // Looks for the case's own text before the two sheets are compared, so that a failed
    // extraction on both sides, or an office left out by both, cannot pass as agreement.
    EXPECT_TRUE(text.contains(c.Text)) << text.toStdString();
    EXPECT_EQ(text, PdfText(dir.filePath("cli.pdf")));
  }
  // A data sheet treats air above the range like a graph does: it is set to the maximum and the
  // warning goes into the header, as the body is a PDF. The file name offered for saving begins
  // with the model's designation.
  const auto clamped = Get("/api/datasheet.pdf?model=KV-15&graph=1&air=200");
  ASSERT_TRUE(clamped);
  EXPECT_EQ(clamped->get_header_value("X-Picture-Warning"),
            "Air drive pressure is too high! Reset to maximum air drive pressure");
  EXPECT_EQ(clamped->get_header_value("Content-Disposition"), "attachment; filename=\"KV-15-data-sheet.pdf\"");
}

// The duty is posted as the body and the options go in the query, while the command line reads the
// same duty from a file. A report needs a model from the duty's own selection, so the cases use
// one that the typical duty lists.
TEST_F(WebApi, ReportIsTheCommandLinesReportOfTheListedModel) {
  QTemporaryDir dir;
  const QString duty = WriteDuty(dir, "typical.qduty", kTypicalDuty);
  struct Case {
    std::string Query;
    QStringList Args;
  };
  const Case cases[] = {
      {"model=KVD-4&office=2", {"--model", "KVD-4", "--office", "2"}},
      {"model=9&specific-power=20&energy-price=0.15&currency=EUR",
       {"--model", "9", "--specific-power", "20", "--energy-price", "0.15", "--currency", "EUR"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Query);
    const auto web = Post("/api/report.pdf?" + c.Query, kTypicalDuty);
    ASSERT_TRUE(web);
    ASSERT_EQ(web->status, 200) << web->body;
    EXPECT_EQ(web->get_header_value("Content-Type"), "application/pdf");
    // Both cases expect the same name although the second gives the model as 9: that is KVD-4's
    // number, and the file is named by the designation whichever way the model was given.
    EXPECT_EQ(web->get_header_value("Content-Disposition"), "attachment; filename=\"KVD-4-duty-report.pdf\"");
    const RunResult cli = RunCli(QStringList{"select", "--duty", duty, "--report", dir.filePath("cli.pdf")} + c.Args);
    ASSERT_EQ(cli.Code, 0) << cli.Err.toStdString();
    const QString text = PdfTextOf(QByteArray::fromStdString(web->body), dir, "web.pdf");
    EXPECT_TRUE(text.contains("KVD-4")) << text.toStdString();
    EXPECT_EQ(text, PdfText(dir.filePath("cli.pdf")));
  }
  // Refusals say what select --report says, each in its own terms.
  struct Refused {
    std::string Query;
    QStringList Args;
    QString Web;
    QString Cli;
  };
  // The first two faults are worded for each side, with the command's name and the dashes on the
  // command line. The third is the message for a badly typed figure, which reads the same in both
  // and does not name the parameter in its text.
  const Refused refusals[] = {
      {"model=KV-15",
       {"--model", "KV-15"},
       "KV-15 is not one of the listed models: choose a model from the selection list.",
       "select: KV-15 is not one of the listed models: choose a model from the selection list."},
      {"model=KVD-4&specific-power=20",
       {"--model", "KVD-4", "--specific-power", "20"},
       "specific-power and energy-price go together",
       "select: --specific-power and --energy-price go together"},
      {"model=KVD-4&specific-power=x&energy-price=1",
       {"--model", "KVD-4", "--specific-power", "x", "--energy-price", "1"},
       "x is not valid value",
       "x is not valid value"},
  };
  for (const Refused& r : refusals) {
    SCOPED_TRACE(r.Query);
    const auto web = Post("/api/report.pdf?" + r.Query, kTypicalDuty);
    ASSERT_TRUE(web);
    EXPECT_EQ(web->status, 400);
    EXPECT_EQ(ErrorOf(web), r.Web);
    const RunResult cli = RunCli(QStringList{"select", "--duty", duty, "--report", dir.filePath("no.pdf")} + r.Args);
    EXPECT_EQ(cli.Code, 2);
    // Only the end of the error output is compared, because other lines may be printed before the
    // message. The added newline makes sure that the message is the last line and complete.
    EXPECT_TRUE(QString::fromUtf8(cli.Err).endsWith(r.Cli + "\n")) << cli.Err.toStdString();
  }
  // The command line's model goes with --report; the web's report always needs one.
  EXPECT_EQ(ErrorOf(Post("/api/report.pdf", kTypicalDuty)), "model is required");
  // A report runs the same search, so a duty with an open question is answered with 409 here too
  // and no report is made until the duty holds the answer.
  EXPECT_EQ(Post("/api/report.pdf?model=KV-30", kTransferDuty)->status, 409);
}

// The duty goes along in the address, encoded, because a graph is fetched with GET. With a duty
// the model must be one that the duty lists; without one any model can be drawn, as KV-15 is in
// the picture test.
TEST_F(WebApi, GraphWithADutyIsTheListedModelsGraphWithTheDutyMarked) {
  const std::string duty = UrlEncoded(kTypicalDuty);
  const auto marked = Get("/api/graph.png?model=KVD-4&duty=" + duty);
  ASSERT_TRUE(marked);
  ASSERT_EQ(marked->status, 200) << marked->body;
  EXPECT_EQ(marked->get_header_value("Content-Type"), "image/png");
  const QImage withDuty = QImage::fromData(QByteArray::fromStdString(marked->body));
  // The size also proves that the bytes were a readable PNG: data that cannot be decoded gives a
  // null image of size 0 by 0.
  EXPECT_EQ(withDuty.size(), QSize(619, 461));
  // The same model's graph at the same air, without the duty, differs only by the duty's marks.
  const auto plain = Get("/api/graph.png?model=KVD-4&air=90");
  ASSERT_TRUE(plain);
  EXPECT_NE(QImage::fromData(QByteArray::fromStdString(plain->body)), withDuty);
  // Model 9 is asked for by number, and the SVG has to hold the designation KVD-4, so the number
  // was resolved against the duty's list and the name drawn as text.
  const auto svg = Get("/api/graph.svg?model=9&duty=" + duty);
  ASSERT_TRUE(svg);
  EXPECT_EQ(svg->status, 200);
  EXPECT_NE(svg->body.find("KVD-4"), std::string::npos);

  const auto notListed = Get("/api/graph.svg?model=KV-15&duty=" + duty);
  ASSERT_TRUE(notListed);
  EXPECT_EQ(notListed->status, 400);
  EXPECT_EQ(ErrorOf(notListed), "KV-15 is not one of the listed models: choose a model from the selection list.");
  // The two kinds of failure stay apart here as well: a readable duty with an open question gives
  // 409, while %7B, a lone opening brace and so broken JSON, gives 400 on the next line.
  EXPECT_EQ(Get("/api/graph.svg?model=KV-30&duty=" + UrlEncoded(kTransferDuty))->status, 409);
  EXPECT_EQ(Get("/api/graph.svg?model=9&duty=%7B")->status, 400);
}

TEST_F(WebApi, OfficesListTheTableWithTheStartUpOffice) {
  const auto r = Get("/api/offices");
  ASSERT_TRUE(r);
  const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).object();
  const QJsonArray offices = o["offices"].toArray();
  // The table has ten entries although office indices run from 0 to 11: an index can be in range
  // and still have no entry, as 11 does in the refusals above. The number is asserted before an
  // entry is read by its place.
  ASSERT_EQ(offices.size(), 10);
  EXPECT_EQ(offices[5].toObject()["region"].toString(), "USA - East");
  // toInt gives 0 for a key that is missing or not a number, so the expected 1 also shows that the
  // key is there.
  EXPECT_EQ(o["default"].toInt(), 1);
}

// The server writes a request's line before it sends the answer, so the line is there
// once the answer is.
TEST_F(WebApi, LogsOneLinePerRequestWithTimeMethodPathStatusAndMilliseconds) {
  // Lines are counted from here, so whatever was logged on this server before does not matter.
  // Requests sent by something else at the same time would upset the count.
  const size_t before = Server().Log().size();
  ASSERT_TRUE(Get("/api/perf?model=KV-15&outlet=200&inlet=100&air=90"));
  ASSERT_TRUE(Get("/nowhere"));
  // Control, direction and other characters of a hostile path are masked.
  ASSERT_TRUE(Get("/x%1B%5B31m%E2%80%AE%0D%0Ay"));
  // A copy, taken under the log's lock, so the lines can be read while the server's thread goes on
  // adding to its own list.
  const std::vector<std::string> log = Server().Log();
  ASSERT_EQ(log.size(), before + 3);
  // Masking works byte by byte. The escape byte %1B becomes one question mark and [31m is left, as
  // those are plain characters. Then come the three bytes of %E2%80%AE and the carriage return and
  // line feed, which make the five question marks before the y. One line per request depends on
  // this, as a raw line feed would split the entry.
  EXPECT_TRUE(log[before + 2].find(" GET /x?[31m?????y 404 ") != std::string::npos) << log[before + 2];
  // The anchors make this the whole line: a UTC time with milliseconds, the method, the path
  // without spaces, the status and the duration with two decimals. Path and status are read back
  // below as groups 2 and 3, so a group added before them would shift those numbers.
  const QRegularExpression line(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (GET) (\S+) (\d{3}) (\d+\.\d\d) ms$)");
  const QRegularExpressionMatch first = line.match(QString::fromStdString(log[before]));
  ASSERT_TRUE(first.hasMatch()) << log[before];
  EXPECT_EQ(first.captured(2), "/api/perf");  // the query stays out of the log
  EXPECT_EQ(first.captured(3), "200");
  const QRegularExpressionMatch second = line.match(QString::fromStdString(log[before + 1]));
  ASSERT_TRUE(second.hasMatch()) << log[before + 1];
  EXPECT_EQ(second.captured(3), "404");
}

// A refused request's connection is closed at once: nothing after it (an unread body
// that holds another request, say) is ever answered on it.
TEST_F(WebApi, MalformedRequestsAreRefusedAndTheConnectionClosed) {
  // A complete and valid request that would be answered with 200 if it were ever read as one. The
  // cases put it where a server that kept the connection open might take it for the next request.
  const std::string smuggled = "GET /api/models HTTP/1.1\r\nHost: x\r\n\r\n";
  struct Case {
    const char* Name;
    std::string Bytes;
    const char* Status;
  };
  // Content-Length is the exact size of the hidden request, so it is an honest body, yet its bytes
  // would also parse as a request if they were left on the connection. The case with the unknown
  // method has no length at all: there the second request simply follows the first. The long
  // target has 9000 letters, more than 8 kB by itself.
  const Case cases[] = {
      {"garbage", "NOT HTTP AT ALL\r\n\r\n", "HTTP/1.1 400"},
      {"a request line past 8 kB", "GET /api/models?x=" + std::string(9000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n",
       "HTTP/1.1 414"},
      {"too many headers",
       "GET /api/models HTTP/1.1\r\n" +
           [] {
             std::string headers;
             // Makes the lines X-H0 to X-H99, each with its own line end. The empty line added
             // after the lambda closes the head, so the request is well formed and only the number
             // of headers is wrong.
             for (int i = 0; i < 100; ++i) headers += "X-H" + std::to_string(i) + ": v\r\n";
             return headers;
           }() +
           "\r\n",
       "HTTP/1.1 431"},
      {"a body behind a wrong method",
       "POST /api/models HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(smuggled.size()) + "\r\n\r\n" +
           smuggled,
       "HTTP/1.1 405"},
      {"a body behind an unknown path",
       "POST /api/nothing HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(smuggled.size()) + "\r\n\r\n" +
           smuggled,
       "HTTP/1.1 404"},
      {"an unknown method", "BREW /api/models HTTP/1.1\r\nHost: x\r\n\r\n" + smuggled, "HTTP/1.1 400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The steady clock is not moved by changes to the system's time, so the measured span is the
    // real length of the exchange, connecting included.
    const auto start = std::chrono::steady_clock::now();
    const std::string answer = Exchange(Server().Port(), c.Bytes);
    // Closed at once, not left to time out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    EXPECT_EQ(answer.substr(0, 12), c.Status) << answer.substr(0, 200);
    // As in the test of large bodies, the search skips the status line at 0, and a second one
    // would be an answer to the hidden request.
    EXPECT_EQ(answer.find("HTTP/1.1", 1), std::string::npos) << answer;
    // The client is also told of the close in the answer's head, so it does not send a further
    // request on a connection that is about to end.
    EXPECT_NE(answer.find("Connection: close"), std::string::npos);
  }
}
