// The API's newer routes against a server on a free loopback port: the arrangements, the
// compare graph and the report of an arrangement or with the offer's fields, each equal
// to the command line's; every path under /api/v1/ answering as its /api/ twin; and the
// OpenAPI document checked against the routes the server has and the answers it gives.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <set>

#include "tests/support/pdf_tools.h"
#include "tests/support/run_cli.h"
#include "tests/web/api_fixture.h"
#include "web/api.h"

namespace {

// The Multi Pump screen's example: 87 psig boosted to 25000 psig on 150 psig air.
const char kMultiPumpDuty[] =
    R"({"format": "quorin-duty", "version": 1, "type": "flow",
        "entries": {"air": "150", "air-available": "3000", "inlet": "87", "outlet": "25000", "flow": "0.3"}})";
// 200 scfm from 100 to 200 psig: no single model, three 8KVD-2 side by side.
const char kTwoHundredDuty[] =
    R"({"format": "quorin-duty", "version": 1, "type": "flow",
        "entries": {"air": "90", "air-available": "2500", "inlet": "100", "outlet": "200", "flow": "200"}})";
// The receiver starts at the inlet's own 100, and the tests expect a plain 200 for this duty as it
// stands, where kTransferDuty without its "answers" gets a 409.
const char kFillDuty[] =
    R"({"format": "quorin-duty", "version": 1, "type": "fill", "entries": {"air": "40", "air-available": "250",
        "inlet": "100", "receiver-start": "100", "receiver-final": "7000", "receiver-capacity": "1"}})";
// The entries are kTypicalDuty's. The offer names no engineer, so one found in a report made from
// this duty comes from the request's parameters, while the reference and the date can come from
// here.
const char kOfferDuty[] =
    R"({"format": "quorin-duty", "version": 1, "type": "flow",
        "entries": {"air": "90", "air-available": "250", "inlet": "100", "outlet": "200", "flow": "10"},
        "offer": {"reference": "Q-2026-0147", "customer": "Northwind Gas", "validUntil": "2027-03-31"}})";

// The request must have been answered, since `r` is read unchecked. A body that is not JSON gives
// an empty object, so lookups in it yield empty values and it is the caller's comparison that
// fails.
QJsonValue JsonOf(const HttpResult& r) {
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(r->body));
  return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// A file that cannot be opened gives no bytes, so comparing it with a picture the server sent
// fails instead of stopping the test.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Each duty goes both ways, posted to the server and written to a file for the command line. The
// two answers are compared as bytes, so the order of keys and the spacing count as well as the
// values.
TEST_F(WebApi, ArrangementsAnswerWhatSelectArrangementsJsonPrints) {
  QTemporaryDir dir;
  struct Case {
    const char* Duty;
    const char* MaxUnits;  // empty: not given
  };
  // The same duty comes with and without a bound, so the default bound of the server is held
  // against the command line's default too. The bound of 2 on kTwoHundredDuty asks for less than
  // its three units and must still be answered, with a 200.
  const Case cases[] = {{kMultiPumpDuty, ""},    {kMultiPumpDuty, "3"}, {kTwoHundredDuty, "2"},
                        {kTwoHundredDuty, "10"}, {kFillDuty, ""},       {kTypicalDuty, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Duty) + " max-units " + c.MaxUnits);
    // An empty MaxUnits leaves out both the query here and the --max-units option below. A case
    // that set it on one side only would compare two different searches.
    const std::string query = *c.MaxUnits ? std::string("?max-units=") + c.MaxUnits : std::string();
    const auto web = Post("/api/arrangements" + query, c.Duty);
    ASSERT_TRUE(web);
    ASSERT_EQ(web->status, 200) << web->body;
    EXPECT_EQ(web->get_header_value("Content-Type"), "application/json; charset=utf-8");
    // The file d.qduty is written anew on each pass. That works because RunCli returns only after
    // the program has ended, so no earlier run still reads it.
    QStringList args = {"select", "--duty", WriteDuty(dir, "d.qduty", c.Duty), "--arrangements", "--json"};
    if (*c.MaxUnits) args << "--max-units" << c.MaxUnits;
    const RunResult cli = RunCli(args);
    ASSERT_EQ(cli.Code, 0) << cli.Err.toStdString();
    // Only the command line's output is trimmed, of the line end a console program prints. The
    // server's body must match as sent, so a line end added there would fail.
    EXPECT_EQ(QByteArray::fromStdString(web->body), cli.Out.trimmed());
  }
  // The Multi Pump screen's example is listed; a bound of three units lists no four, and a
  // kept answer of one bound is never given for another.
  const QJsonArray example = JsonOf(Post("/api/arrangements", kMultiPumpDuty)).toObject()["arrangements"].toArray();
  // One match anywhere in the list is enough, but its stages must be exactly these two in this
  // order: the KVD-4 comes first, the KVT-32/152H second.
  EXPECT_TRUE(std::any_of(example.begin(), example.end(), [](const QJsonValue& a) {
    const QJsonArray stages = a.toObject()["stages"].toArray();
    return stages.size() == 2 && stages[0].toObject()["designation"] == "KVD-4" &&
           stages[1].toObject()["designation"] == "KVT-32/152H";
  }));
  // Gathers the different unit counts in an answer. Being a set, it ignores how many arrangements
  // share a count and in which order they stand.
  const auto units = [](const HttpResult& r) {
    QSet<int> seen;
    for (const QJsonValue& a : JsonOf(r).toObject()["arrangements"].toArray()) seen << a.toObject()["units"].toInt();
    return seen;
  };
  // The order of these requests matters. The bound of 3 is asked before and after the unbounded
  // request: an answer kept under the duty alone would show {3} on the second line, or {3, 4} on
  // the third.
  EXPECT_EQ(units(Post("/api/arrangements?max-units=3", kTwoHundredDuty)), QSet<int>{3});
  EXPECT_EQ(units(Post("/api/arrangements", kTwoHundredDuty)), (QSet<int>{3, 4}));
  EXPECT_EQ(units(Post("/api/arrangements?max-units=3", kTwoHundredDuty)), QSet<int>{3});
  // Three units are the fewest that do this duty, so a bound of 2 leaves an empty list. Asking
  // under /api/v1/ checks that the bound is heeded there too.
  EXPECT_EQ(units(Post("/api/v1/arrangements?max-units=2", kTwoHundredDuty)), QSet<int>{});
}

// The graph is drawn once by the server and once by the command line from the same duty and
// models, and the two files must be equal byte for byte. A date or anything else that varies
// between runs would break this.
TEST_F(WebApi, CompareIsTheCommandLinesCompareGraph) {
  QTemporaryDir dir;
  // Puts the answer to the equalising question into the duty by inserting it before its "type"
  // key: `"version": 1, "type": "transfer"` becomes `"version": 1, "answers": "yes", "type":
  // "transfer"`. The quotes in the pattern keep it from matching anything but the key.
  const QByteArray transfer = QByteArray(kTransferDuty).replace("\"type\"", "\"answers\": \"yes\", \"type\"");
  // The models to compare are taken from the server's own selection for this duty, so the case
  // does not depend on which models happen to suit the transfer.
  const QByteArray transferList = QByteArray::fromStdString(Post("/api/select", transfer.toStdString())->body);
  const QJsonArray transferResults = QJsonDocument::fromJson(transferList).object()["results"].toArray();
  ASSERT_GE(transferResults.size(), 2);
  // The first model is given by its number and the second by its designation, so one list mixes
  // both ways of naming a model.
  const QString firstTwo = QString::number(transferResults[0].toObject()["model"].toInt()) + "," +
                           transferResults[1].toObject()["designation"].toString();
  struct Case {
    QByteArray Duty;
    QString Models;
    const char* Format;
  };
  const Case cases[] = {
      {kTypicalDuty, "KVD-4,KVD-7", "svg"}, {kTypicalDuty, "9,10,KVD-1.5", "png"}, {transfer, firstTwo, "svg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Models.toStdString() + " " + c.Format);
    // The list goes through UrlEncoded because its commas, and whatever a designation may hold,
    // must arrive as one value of `models`. The command line below gets the same list unencoded.
    const auto web = Post("/api/compare." + std::string(c.Format) + "?models=" + UrlEncoded(c.Models.toStdString()),
                          c.Duty.toStdString());
    ASSERT_TRUE(web);
    ASSERT_EQ(web->status, 200) << web->body;
    EXPECT_EQ(web->get_header_value("Content-Type"),
              std::string_view(c.Format) == "svg" ? "image/svg+xml" : "image/png");
    // The file's suffix is all that tells the command line which format to write, so it has to be
    // the format asked of the server.
    const QString out = dir.filePath(QStringLiteral("cli.") + c.Format);
    const RunResult cli =
        RunCli({"select", "--duty", WriteDuty(dir, "d.qduty", c.Duty), "--compare", c.Models, "--out", out});
    ASSERT_EQ(cli.Code, 0) << cli.Err.toStdString();
    EXPECT_EQ(QByteArray::fromStdString(web->body), FileBytes(out));
  }
  // Here kTransferDuty goes without its answer, so the server has to ask its question, a 409,
  // instead of drawing the graph.
  EXPECT_EQ(Post("/api/compare.svg?models=KV-30,KVD-4", kTransferDuty)->status, 409);
}

// Each case states its request twice, as a query for the server and as arguments for the command
// line. A parameter added to one needs its counterpart in the other, or the texts of the two
// reports differ.
TEST_F(WebApi, ReportsOfAnArrangementAndWithTheOffersFieldsAreTheCommandLines) {
  QTemporaryDir dir;
  const QString multiPump = WriteDuty(dir, "multi.qduty", kMultiPumpDuty);
  const QString offered = WriteDuty(dir, "offer.qduty", kOfferDuty);
  struct Case {
    std::string Query;
    const char* Body;
    QStringList Args;
    const char* FileName;
    QStringList FirstPage;  // texts page 1 holds
  };
  // In the last case the query's customer, Contoso Cryogenics, must win over the duty's Northwind
  // Gas, while the reference and the date, which the query leaves out, still come from the duty.
  // The query is percent-encoded and the arguments are plain: `%20` there is a space here.
  const Case cases[] = {
      {"arrangement=2&max-units=3&customer=Contoso",
       kMultiPumpDuty,
       {"--duty", multiPump, "--arrangements", "--max-units", "3", "--arrangement", "2", "--customer", "Contoso"},
       nullptr,
       {"The arrangement: ", "Contoso"}},
      {"arrangement=1",
       kTwoHundredDuty,
       {"--duty", WriteDuty(dir, "200.qduty", kTwoHundredDuty), "--arrangements", "--arrangement", "1"},
       "3-x-8KVD-2-duty-report.pdf",
       {"The arrangement: 3 x 8KVD-2"}},
      // The duty's offer under the parameters given.
      {"model=KVD-4&customer=Contoso%20Cryogenics&engineer=A.%20Engineer",
       kOfferDuty,
       {"--duty", offered, "--model", "KVD-4", "--customer", "Contoso Cryogenics", "--engineer", "A. Engineer"},
       "KVD-4-duty-report.pdf",
       {"Contoso Cryogenics", "Q-2026-0147", "A. Engineer", "2027-03-31"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Query);
    const auto web = Post("/api/report.pdf?" + c.Query, c.Body);
    ASSERT_TRUE(web);
    ASSERT_EQ(web->status, 200) << web->body;
    EXPECT_EQ(web->get_header_value("Content-Type"), "application/pdf");
    // A null FileName leaves the name of the download unchecked for that case.
    if (c.FileName) {
      EXPECT_EQ(web->get_header_value("Content-Disposition"),
                std::string("attachment; filename=\"") + c.FileName + "\"");
    }
    const RunResult cli = RunCli(QStringList{"select"} + c.Args + QStringList{"--report", dir.filePath("cli.pdf")});
    ASSERT_EQ(cli.Code, 0) << cli.Err.toStdString();
    // Should pdftotext fail, both texts would be empty and so equal. The search for the expected
    // words on page 1 is what fails then.
    const QString text = PdfTextOf(QByteArray::fromStdString(web->body), dir, "web.pdf");
    EXPECT_EQ(text, PdfText(dir.filePath("cli.pdf")));
    // pdftotext ends each page with a form feed, so the part before the first one is page 1.
    const QString first = text.section(QLatin1Char('\f'), 0, 0);
    for (const QString& expected : c.FirstPage) EXPECT_TRUE(first.contains(expected)) << expected.toStdString();
  }
  // The duty's reference heads every page.
  const QStringList pages =
      PdfTextOf(QByteArray::fromStdString(Post("/api/report.pdf?model=KVD-4", kOfferDuty)->body), dir, "offer.pdf")
          .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  // Beyond the page count, this keeps the loop below from passing on an empty list, which is what
  // an unreadable PDF would give.
  ASSERT_GE(pages.size(), 3);
  for (const QString& page : pages) EXPECT_TRUE(page.contains("Ref. Q-2026-0147"));
}

// Each route of the API answers under /api/v1/ exactly as under /api/, refusals too.
TEST_F(WebApi, EveryVersionedPathAnswersAsItsTwin) {
  // The body also decides the method: a sample without one is sent as a GET, one with a body as a
  // POST.
  struct Sample {
    const char* Path;  // after /api/
    std::string Query;
    std::string Body;
  };
  const Sample samples[] = {
      {"openapi.json", "", ""},
      {"models", "", ""},
      {"perf", "model=KV-15&outlet=200&inlet=100&air=90", ""},
      {"select", "", kTypicalDuty},
      {"arrangements", "max-units=3", kMultiPumpDuty},
      {"compare.svg", "models=KVD-4,KVD-7", kTypicalDuty},
      {"compare.png", "models=KVD-4,KVD-7", kTypicalDuty},
      {"graph.png", "model=KVD-4", ""},
      {"graph.svg", "model=KVD-4&duty=" + UrlEncoded(kTypicalDuty), ""},
      {"drawing.png", "model=KVD-4", ""},
      {"drawing.svg", "model=KVD-4&inches", ""},
      {"offices", "", ""},
      {"chart.pdf", "office=2", ""},
      {"datasheet.pdf", "model=KVD-4&graph=1", ""},
      {"report.pdf", "arrangement=1&reference=Q-1", kTwoHundredDuty},
  };
  // The samples cover the API's routes, no more and no fewer.
  std::set<std::string> routes, sampled;
  // The versioned prefix begins with the plain one, so the versioned routes have to be left out by
  // name. The rest lose their prefix to match the samples: /api/models becomes `models`. A route
  // added to the server fails this comparison until it has a sample.
  for (const web::Route& route : web::Routes())
    if (route.Path.starts_with(web::kApiPrefix) && !route.Path.starts_with(web::kApiVersionPrefix))
      routes.insert(route.Path.substr(std::string_view(web::kApiPrefix).size()));
  for (const Sample& s : samples) sampled.insert(s.Path);
  EXPECT_EQ(sampled, routes);

  QTemporaryDir dir;
  for (const Sample& s : samples) {
    // Each sample is sent as it stands and again with a parameter the server does not know:
    // `model=KVD-4` becomes `model=KVD-4&zz=1`, and an empty query becomes `zz=1`. The second must
    // be refused with a 400, which gives a refusal to compare for each route.
    for (const std::string& query : {s.Query, s.Query + (s.Query.empty() ? "" : "&") + "zz=1"}) {
      const std::string target = s.Path + (query.empty() ? "" : "?" + query);
      SCOPED_TRACE(target);
      const auto call = [&](const std::string& prefix) {
        return s.Body.empty() ? Get(prefix + target) : Post(prefix + target, s.Body);
      };
      const auto api = call(web::kApiPrefix);
      const auto v1 = call(web::kApiVersionPrefix);
      ASSERT_TRUE(api);
      ASSERT_TRUE(v1);
      EXPECT_EQ(api->status, query.ends_with("zz=1") ? 400 : 200) << api->body.substr(0, 200);
      EXPECT_EQ(v1->status, api->status);
      EXPECT_EQ(v1->get_header_value("Content-Type"), api->get_header_value("Content-Type"));
      // A header that neither answer has reads as empty on both sides and so compares equal. One
      // that only one of the twins sends fails.
      EXPECT_EQ(v1->get_header_value("Content-Disposition"), api->get_header_value("Content-Disposition"));
      // The type of the answer decides here, not the ending of the path, so a refusal from a .pdf
      // route that comes as JSON is compared as a whole body.
      if (api->get_header_value("Content-Type") == "application/pdf") {
        // A PDF holds the moment it was made: its pages' text is compared.
        EXPECT_EQ(PdfTextOf(QByteArray::fromStdString(v1->body), dir, "v1.pdf"),
                  PdfTextOf(QByteArray::fromStdString(api->body), dir, "api.pdf"));
      } else {
        EXPECT_EQ(v1->body, api->body);
      }
    }
  }
}

namespace {

// Why `value` does not fit `schema` (in the document's dialect: $ref, type, nullable,
// enum, oneOf, properties, required, items, minimum, maximum, maxLength); empty when it fits.
QString Misfit(const QJsonValue& value, const QJsonObject& schema, const QJsonObject& document, const QString& at) {
  // Only the last part of the reference is looked up: `#/components/schemas/Duty` finds `Duty`. A
  // schema that is there but empty counts as missing. The recursion follows the value, so a schema
  // may come back to itself through its properties or items, but not through a bare chain of
  // references.
  if (schema.contains("$ref")) {
    const QString ref = schema["$ref"].toString();
    const QJsonObject target = document["components"].toObject()["schemas"].toObject()[ref.section('/', -1)].toObject();
    if (!ref.startsWith("#/components/schemas/") || target.isEmpty()) return at + ": no such schema " + ref;
    return Misfit(value, target, document, at);
  }
  // This has to come before the type check, since a null is of none of the types listed there.
  if (value.isNull() && schema["nullable"].toBool()) return QString();
  // Exactly one option may fit, not at least one: a value of 3 offered an integer and a number
  // fits both and is refused with "fits 2 of oneOf". Keys beside oneOf are not looked at.
  if (schema.contains("oneOf")) {
    int fits = 0;
    for (const QJsonValue& option : schema["oneOf"].toArray())
      fits += Misfit(value, option.toObject(), document, at).isEmpty() ? 1 : 0;
    return fits == 1 ? QString() : at + ": fits " + QString::number(fits) + " of oneOf";
  }
  const QString type = schema["type"].toString();
  // JSON has a single kind of number, so an integer is known by its value: 3.0 passes and 2.5,
  // whose floor is 2, does not. A schema without a type, or a value that is not there at all, ends
  // in the last branch and does not fit.
  const bool fitsType = type == "object"    ? value.isObject()
                        : type == "array"   ? value.isArray()
                        : type == "string"  ? value.isString()
                        : type == "boolean" ? value.isBool()
                        : type == "number"  ? value.isDouble()
                        : type == "integer" ? value.isDouble() && value.toDouble() == std::floor(value.toDouble())
                                            : false;
  if (!fitsType) return at + ": not of type \"" + type + "\"";
  if (schema.contains("enum") && !schema["enum"].toArray().contains(value)) return at + ": not one of its enum";
  // Both bounds are inclusive: with a minimum of 1, a 1 fits and a 0 does not.
  if (schema.contains("minimum") && value.toDouble() < schema["minimum"].toDouble()) return at + ": below its minimum";
  if (schema.contains("maximum") && value.toDouble() > schema["maximum"].toDouble()) return at + ": above its maximum";
  if (schema.contains("maxLength") && value.toString().size() > schema["maxLength"].toInt()) return at + ": too long";
  if (value.isObject()) {
    const QJsonObject object = value.toObject();
    for (const QJsonValue& key : schema["required"].toArray())
      if (!object.contains(key.toString())) return at + ": " + key.toString() + " is missing";
    const QJsonObject properties = schema["properties"].toObject();
    // A member the schema does not name is passed over, as JSON Schema does by default. `at` grows
    // on the way down, so a reason reads like `/api/select.results[0].model: not of type
    // "integer"`, and the first one found is returned.
    for (auto i = object.begin(); i != object.end(); ++i)
      if (properties.contains(i.key()))
        if (QString why = Misfit(i.value(), properties[i.key()].toObject(), document, at + "." + i.key());
            !why.isEmpty())
          return why;
  }
  if (value.isArray()) {
    const QJsonArray items = value.toArray();
    // With no items in the schema, each element would be held against an empty schema and fail for
    // want of a type. SchemaFault demands items of an array for that reason.
    for (qsizetype i = 0; i < items.size(); ++i)
      if (QString why = Misfit(items[i], schema["items"].toObject(), document, at + QStringLiteral("[%1]").arg(i));
          !why.isEmpty())
        return why;
  }
  return QString();
}

// Why a schema of the document is not one: each object schema names a known type, a
// $ref or oneOf; an array has its items; what is required is among the properties.
QString SchemaFault(const QJsonObject& schema, const QString& at) {
  // These are the types Misfit can judge, and the two lists must change together. There is no
  // "null" among them because this dialect says `nullable` instead.
  static const QStringList types = {"object", "array", "string", "number", "integer", "boolean"};
  // OpenAPI 3.0 ignores keys beside a $ref, so a limit written there would have no effect. The
  // reference is not followed here, which also keeps schemas that refer to each other from
  // recursing without end; Misfit reports one that leads nowhere.
  if (schema.contains("$ref")) return schema.size() == 1 ? QString() : at + ": $ref beside other keys";
  if (schema.contains("oneOf")) {
    for (const QJsonValue& option : schema["oneOf"].toArray())
      if (QString fault = SchemaFault(option.toObject(), at + ".oneOf"); !fault.isEmpty()) return fault;
    return QString();
  }
  if (!types.contains(schema["type"].toString())) return at + ": no known type";
  if (schema["type"] == "array") {
    if (!schema["items"].isObject()) return at + ": an array without items";
    return SchemaFault(schema["items"].toObject(), at + ".items");
  }
  // A string, number or boolean schema normally has neither key, so both loops run over nothing
  // and it passes on its type alone.
  const QJsonObject properties = schema["properties"].toObject();
  for (const QJsonValue& key : schema["required"].toArray())
    if (!properties.contains(key.toString())) return at + ": requires " + key.toString() + ", no property of it";
  for (auto i = properties.begin(); i != properties.end(); ++i)
    if (QString fault = SchemaFault(i.value().toObject(), at + "." + i.key()); !fault.isEmpty()) return fault;
  return QString();
}

}  // namespace

// The document describes the routes the server has, no more and no fewer, with the
// parameters their declarations declare, and the answers they give fit it.
TEST_F(WebApi, TheOpenApiDocumentDescribesEveryRouteAsTheServerAnswersIt) {
  const auto served = Get("/api/openapi.json");
  ASSERT_TRUE(served);
  ASSERT_EQ(served->status, 200);
  EXPECT_EQ(served->get_header_value("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(Get("/api/v1/openapi.json")->body, served->body);
  QJsonParseError error;
  const QJsonObject document = QJsonDocument::fromJson(QByteArray::fromStdString(served->body), &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError);

  // Its frame.
  EXPECT_TRUE(document["openapi"].toString().startsWith("3.0.")) << document["openapi"].toString().toStdString();
  EXPECT_FALSE(document["info"].toObject()["title"].toString().isEmpty());
  EXPECT_FALSE(document["info"].toObject()["version"].toString().isEmpty());
  const QJsonObject schemas = document["components"].toObject()["schemas"].toObject();
  // These are asserted, not just expected, because the checks further down look schemas up by
  // these names.
  for (const char* name : {"Duty", "Error", "Question", "Selection", "Arrangements"}) {
    ASSERT_TRUE(schemas[name].isObject()) << name;
    EXPECT_EQ(SchemaFault(schemas[name].toObject(), name), QString());
  }

  // Every route is there and nothing else.
  const QJsonObject paths = document["paths"].toObject();
  // Both sets hold pairs of path and method. The document writes its methods in lower case, so the
  // routes' are lowered to match. Each key directly under a path is taken for a method, so a
  // summary or shared parameters placed there would show up as a route the server lacks.
  std::set<std::pair<std::string, std::string>> documented, routed;
  for (auto p = paths.begin(); p != paths.end(); ++p)
    for (const QString& method : p.value().toObject().keys())
      documented.insert({p.key().toStdString(), method.toStdString()});
  for (const web::Route& route : web::Routes())
    routed.insert({route.Path, QString::fromStdString(route.Method).toLower().toStdString()});
  EXPECT_EQ(documented, routed);

  // The ids must differ over the whole document, and a path and its /api/v1/ twin are two
  // operations, so the twins need ids of their own.
  QSet<QString> operationIds;
  for (const web::Route& route : web::Routes()) {
    SCOPED_TRACE(route.Method + " " + route.Path);
    const QJsonObject operation =
        paths[QString::fromStdString(route.Path)].toObject()[QString::fromStdString(route.Method).toLower()].toObject();
    const QString id = operation["operationId"].toString();
    EXPECT_FALSE(id.isEmpty());
    EXPECT_FALSE(operationIds.contains(id));
    operationIds << id;
    EXPECT_FALSE(operation["summary"].toString().isEmpty());

    // The parameters the route's declaration gives the web, each as declared.
    std::vector<const platform::OptionDeclaration*> declared;
    // A route without a Query takes no parameters. The pointers gathered here are used after the
    // loop has ended, so Query() has to hand out declarations that last, not a list made for the
    // call.
    if (route.Query)
      for (const platform::OptionDeclaration& option : route.Query())
        if (option.TakenBy(platform::kWeb)) declared.push_back(&option);
    const QJsonArray parameters = operation["parameters"].toArray();
    // The parameters are matched by position below, so the document must list them in the order of
    // their declarations. The count is asserted first to keep the index within both lists.
    ASSERT_EQ(parameters.size(), static_cast<qsizetype>(declared.size()));
    for (size_t i = 0; i < declared.size(); ++i) {
      const platform::OptionDeclaration& option = *declared[i];
      const QJsonObject p = parameters[static_cast<qsizetype>(i)].toObject();
      SCOPED_TRACE(option.Name.toStdString());
      EXPECT_EQ(p["name"].toString(), option.Name);
      EXPECT_EQ(p["in"].toString(), "query");
      EXPECT_EQ(p["required"].toBool(), option.Required);
      EXPECT_FALSE(p["description"].toString().isEmpty());
      // Parameters of the web have bare names. A `--` in the text would be the spelling of a
      // command-line option.
      EXPECT_FALSE(p["description"].toString().contains("--"));
      // OpenAPI lets a parameter have either a schema or a content, never both. Comparing the two
      // flags for inequality asks for exactly one of them.
      EXPECT_NE(p.contains("schema"), p.contains("content"));
      // A parameter with content carries JSON inside the query, as the `duty` of graph.svg does.
      // It has no schema of its own to check, hence the `continue`.
      if (p.contains("content")) {
        EXPECT_EQ(p["content"].toObject()["application/json"].toObject()["schema"].toObject()["$ref"],
                  "#/components/schemas/Duty");
        continue;
      }
      const QJsonObject schema = p["schema"].toObject();
      EXPECT_EQ(SchemaFault(schema, option.Name), QString());
      // The test is whether a limit was declared, not what it is, so a declared limit of 0 is
      // compared too.
      if (option.Lowest) {
        EXPECT_EQ(schema["minimum"].toDouble(), *option.Lowest);
      }
      if (option.Highest) {
        EXPECT_EQ(schema["maximum"].toDouble(), *option.Highest);
      }
      if (option.Longest) {
        EXPECT_EQ(schema["maxLength"].toInt(), *option.Longest);
      }
      // The default must satisfy the schema it stands in: a "10" in quotes would fail for an
      // integer. One declared but left out of the document fails as well, since a missing value is
      // of no type.
      if (!option.Default.isEmpty()) {
        EXPECT_EQ(Misfit(schema["default"], schema, document, "default"), QString());
      }
    }

    // Its body and its answers.
    EXPECT_EQ(operation.contains("requestBody"), route.TakesDuty);
    if (route.TakesDuty) {
      EXPECT_EQ(operation["requestBody"]
                    .toObject()["content"]
                    .toObject()["application/json"]
                    .toObject()["schema"]
                    .toObject()["$ref"],
                "#/components/schemas/Duty");
    }
    const QJsonObject responses = operation["responses"].toObject();
    for (auto r = responses.begin(); r != responses.end(); ++r) {
      // OpenAPI would also accept keys such as `default` or `2XX`; here each answer has to be
      // given under a plain status code.
      EXPECT_TRUE(QRegularExpression("^[1-5][0-9][0-9]$").match(r.key()).hasMatch()) << r.key().toStdString();
      EXPECT_FALSE(r.value().toObject()["description"].toString().isEmpty()) << r.key().toStdString();
      const QJsonObject content = r.value().toObject()["content"].toObject();
      for (auto c = content.begin(); c != content.end(); ++c)
        EXPECT_EQ(SchemaFault(c.value().toObject()["schema"].toObject(), r.key() + " " + c.key()), QString());
      // Answers other than 200 share two schemas: a 409 carries the question to be answered, the
      // rest carry an error.
      if (r.key() != "200") {
        EXPECT_EQ(content.begin().value().toObject()["schema"].toObject()["$ref"],
                  r.key() == "409" ? "#/components/schemas/Question" : "#/components/schemas/Error");
      }
    }
    // The document's key is the bare type: `application/json; charset=utf-8` is cut at the
    // semicolon to `application/json`. The 200 answer must list that type and no other.
    const QString type = QString::fromStdString(route.ContentType).section(';', 0, 0);
    EXPECT_EQ(responses["200"].toObject()["content"].toObject().keys(), QStringList{type});
    // A 400 is documented exactly where the caller sends something to refuse, declared parameters
    // or a duty. A 409 needs a duty, as the question is about one.
    EXPECT_EQ(responses.contains("400"), route.Query != nullptr || route.TakesDuty);
    EXPECT_EQ(responses.contains("409"), route.TakesDuty);
  }

  // The answers fit what the document says of them.
  const auto fits = [&](const HttpResult& r, const QString& path, const QString& method, int status) {
    // A step missing on this way down gives an empty object instead of an error, so a wrong path,
    // method or status ends in the check for an empty schema below, which names the path and
    // status.
    const QJsonObject schema = paths[path]
                                   .toObject()[method]
                                   .toObject()["responses"]
                                   .toObject()[QString::number(status)]
                                   .toObject()["content"]
                                   .toObject()["application/json"]
                                   .toObject()["schema"]
                                   .toObject();
    EXPECT_FALSE(schema.isEmpty()) << path.toStdString() << " " << status;
    EXPECT_EQ(r->status, status) << r->body.substr(0, 200);
    return Misfit(JsonOf(r), schema, document, path);
  };
  const QByteArray transfer = QByteArray(kTransferDuty).replace("\"type\"", "\"answers\": \"yes\", \"type\"");
  // Requests under /api/v1/ are judged by the versioned path's own entry here, while the
  // arrangements below use the plain path's, so both sets of entries meet real answers.
  for (const char* duty : {kTypicalDuty, kTwoHundredDuty, kFillDuty, transfer.constData()})
    EXPECT_EQ(fits(Post("/api/v1/select", duty), "/api/v1/select", "post", 200), QString()) << duty;
  for (const char* duty : {kMultiPumpDuty, kTwoHundredDuty, kFillDuty})
    EXPECT_EQ(fits(Post("/api/arrangements", duty), "/api/arrangements", "post", 200), QString()) << duty;
  EXPECT_EQ(fits(Get("/api/models"), "/api/models", "get", 200), QString());
  EXPECT_EQ(fits(Post("/api/select", kTransferDuty), "/api/select", "post", 409), QString());
  // Refusals are JSON even on routes that answer with a PDF or a picture, so the same lookup under
  // application/json works for them.
  EXPECT_EQ(fits(Post("/api/report.pdf?model=KV-15", kTypicalDuty), "/api/report.pdf", "post", 400), QString());
  EXPECT_EQ(fits(Post("/api/compare.svg?models=1", kTypicalDuty), "/api/compare.svg", "post", 400), QString());
  // The duties the tests send are duties as the document describes them; one that is no duty is not.
  for (const char* duty : {kTypicalDuty, kOfferDuty, kFillDuty, transfer.constData()})
    EXPECT_EQ(Misfit(QJsonDocument::fromJson(duty).object(), schemas["Duty"].toObject(), document, "duty"), QString());
  // The good duties above would also pass a schema that accepts anything; these two show that it
  // refuses. The first has `true` for a gas where kTypicalDuty has 0, the second holds nothing but
  // a version. That some reason comes back is checked, not which one.
  EXPECT_NE(Misfit(QJsonDocument::fromJson(R"({"format": "quorin-duty", "version": 1, "gas": true})").object(),
                   schemas["Duty"].toObject(), document, "duty"),
            QString());
  EXPECT_NE(Misfit(QJsonDocument::fromJson(R"({"version": 1})").object(), schemas["Duty"].toObject(), document, "duty"),
            QString());
}
