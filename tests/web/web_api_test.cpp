// The JSON API against a server on a free loopback port: every endpoint, the refusals
// with their statuses and messages, and the answers equal to the command line's.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/support/pdf_tools.h"
#include "tests/support/run_cli.h"
#include "tests/web/test_server.h"

namespace {

class WebApi : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new TestServer(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  static TestServer& Server() { return *server_; }

  static httplib::Result Get(const std::string& path) { return Server().Client().Get(path); }
  static httplib::Result Post(const std::string& path, const std::string& body) {
    return Server().Client().Post(path, body, "application/json");
  }
  static QString ErrorOf(const httplib::Result& r) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).object()["error"].toString();
  }

 private:
  static TestServer* server_;
};
TestServer* WebApi::server_ = nullptr;

// Text of a PDF's pages as pdftotext reads them, without the date line's date.
QString PdfTextOf(const QByteArray& pdf, QTemporaryDir& dir, const QString& name) {
  QFile file(dir.filePath(name));
  if (!file.open(QIODevice::WriteOnly)) return QString();
  file.write(pdf);
  file.close();
  return PdfText(file.fileName());
}

}  // namespace

TEST_F(WebApi, ModelsAndPerfAnswerExactlyWhatTheCommandLinePrints) {
  const auto models = Get("/api/models");
  ASSERT_TRUE(models);
  EXPECT_EQ(models->status, 200);
  EXPECT_EQ(models->get_header_value("Content-Type"), "application/json; charset=utf-8");
  const RunResult cliModels = RunCli({"models", "--json"});
  ASSERT_EQ(cliModels.Code, 0);
  EXPECT_EQ(QByteArray::fromStdString(models->body), cliModels.Out.trimmed());
  EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(models->body)).array().size(), 44);

  struct Case {
    const char* Query;
    QStringList Args;
  };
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

TEST_F(WebApi, RefusalsCarryTheirStatusAndTheCommandLinesMessage) {
  struct Case {
    const char* Method;
    std::string Path;
    int Status;
    QString Message;
  };
  const Case cases[] = {
      {"GET", "/api/perf?model=99&outlet=200&inlet=100&air=90", 400,
       R"(--model "99" is not a model: give a number 1..44 or a designation such as KV-15 or 8KVT-30/150)"},
      {"GET", "/api/perf?model=KV-15&outlet=2OO&inlet=100&air=90", 400,
       R"(--outlet "2OO" is not a pressure: write a number in psig with a point, such as 150 or -5.5)"},
      {"GET", "/api/perf?model=KV-15&outlet=1e999&inlet=100&air=90", 400,
       R"(--outlet "1e999" is not a pressure: write a number in psig with a point, such as 150 or -5.5)"},
      {"GET", "/api/perf?model=KV-15&outlet=200&inlet=100", 400, "option --air is required"},
      {"GET", "/api/perf", 400, "option --model is required"},
      {"GET", "/api/perf?model=KV-15&outlet=200&inlet=100&air=90&gas=xenon", 400,
       R"(--gas "xenon" is not a gas: give 0..6 or one of Perfect gas, Argon, CO2, Helium, Hydrogen, Natural gas, Nitrogen)"},
      {"GET", "/api/perf?model=KV-15&model=KV-16", 400, R"(parameter "model" is given more than once)"},
      {"GET", "/api/perf?model=KV-15&out=200", 400, R"(unknown parameter "out")"},
      {"GET", "/api/models?json=1", 400, R"(unknown parameter "json")"},
      {"GET", "/api/datasheet.pdf?model=1", 400, "datasheet: give either --graph or --drawing"},
      {"GET", "/api/datasheet.pdf?graph=1", 400, "datasheet: --model is required"},
      {"GET", "/api/datasheet.pdf?model=1&graph=1&inches=1", 400, "datasheet: --inches goes with --drawing"},
      {"GET", "/api/datasheet.pdf?model=1&drawing=1&air=90", 400, "datasheet: --air goes with --graph"},
      {"GET", "/api/datasheet.pdf?model=1&graph=1&air=9O", 400, R"(datasheet: --air "9O" is not a number)"},
      {"GET", "/api/datasheet.pdf?model=1&graph=1&gas=" + std::string(60, 'x'), 400,
       "datasheet: unknown gas \"" + QString(40, 'x') + "...\""},
      {"GET", "/api/datasheet.pdf?model=1&drawing=1&office=-1", 400,
       R"(datasheet: --office "-1" is not an office index 0..11)"},
      {"GET", "/api/chart.pdf?office=12", 400, R"(chart: --office "12" is not an office index 0..11)"},
      {"GET", "/api/chart.pdf?office=11", 400, "chart: office 11 has no entry in the office table"},
      {"GET", "/api/chart.pdf?imperial=perhaps", 400,
       R"(parameter "imperial" takes 1 or 0 (true or false), not "perhaps")"},
      {"GET", "/api/nothing", 404, "There is nothing at this address."},
      {"GET", "/api/../etc/passwd", 404, "There is nothing at this address."},
      {"GET", "/index.html", 404, "There is nothing at this address."},
      {"POST", "/api/models", 405, "/api/models takes GET, HEAD, not POST"},
      {"DELETE", "/api/perf", 405, "/api/perf takes GET, HEAD, not DELETE"},
      {"PUT", "/", 405, "/ takes GET, HEAD, not PUT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Method + (" " + c.Path));
    httplib::Client client = Server().Client();
    httplib::Request request;
    request.method = c.Method;
    request.path = c.Path;
    httplib::Response response;
    httplib::Error error = httplib::Error::Success;
    ASSERT_TRUE(client.send(request, response, error)) << httplib::to_string(error);
    EXPECT_EQ(response.status, c.Status);
    EXPECT_EQ(response.get_header_value("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(response.body)).object()["error"].toString(),
              c.Message);
    if (c.Status == 405) {
      EXPECT_EQ(response.get_header_value("Allow"), "GET, HEAD");
    }
  }
}

TEST_F(WebApi, EveryAnswerCarriesTheSafetyHeadersAndItsContentType) {
  struct Case {
    const char* Path;
    const char* ContentType;
  };
  const Case cases[] = {
      {"/", "text/html; charset=utf-8"},
      {"/app.js", "text/javascript; charset=utf-8"},
      {"/style.css", "text/css; charset=utf-8"},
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
    EXPECT_EQ(r->get_header_value("Content-Security-Policy"), "default-src 'self'");
    EXPECT_EQ(r->get_header_value("X-Content-Type-Options"), "nosniff");
  }
  // The page fetches nothing from elsewhere and runs no inline script.
  const auto page = Get("/");
  ASSERT_TRUE(page);
  EXPECT_NE(page->body.find("<script src=\"/app.js\""), std::string::npos);
  EXPECT_EQ(page->body.find("http"), std::string::npos);
  EXPECT_EQ(page->body.find("<script>"), std::string::npos);
  EXPECT_EQ(page->body.find("style="), std::string::npos);
}

TEST_F(WebApi, ChartIsTheCommandLinesChartForTheOfficeAsked) {
  QTemporaryDir dir;
  const auto web = Get("/api/chart.pdf?imperial=1&office=5");
  ASSERT_TRUE(web);
  ASSERT_EQ(web->status, 200);
  EXPECT_NE(web->get_header_value("Content-Disposition").find("attachment"), std::string::npos);
  const RunResult cli = RunCli({"chart", "--imperial", "--office", "5", "--out", dir.filePath("cli.pdf")});
  ASSERT_EQ(cli.Code, 0) << cli.Err.toStdString();
  const QString webText = PdfTextOf(QByteArray::fromStdString(web->body), dir, "web.pdf");
  EXPECT_TRUE(webText.contains("Quorin Booster Systems Inc."));
  EXPECT_EQ(webText, PdfText(dir.filePath("cli.pdf")));
}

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
    EXPECT_TRUE(text.contains(c.Text)) << text.toStdString();
    EXPECT_EQ(text, PdfText(dir.filePath("cli.pdf")));
  }
  const auto clamped = Get("/api/datasheet.pdf?model=KV-15&graph=1&air=200");
  ASSERT_TRUE(clamped);
  EXPECT_EQ(clamped->get_header_value("X-Picture-Warning"),
            "Air drive pressure is too high! Reset to maximum air drive pressure");
  EXPECT_EQ(clamped->get_header_value("Content-Disposition"), "attachment; filename=\"KV-15-data-sheet.pdf\"");
}

TEST_F(WebApi, OfficesListTheTableWithTheStartUpOffice) {
  const auto r = Get("/api/offices");
  ASSERT_TRUE(r);
  const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).object();
  const QJsonArray offices = o["offices"].toArray();
  ASSERT_EQ(offices.size(), 10);
  EXPECT_EQ(offices[5].toObject()["region"].toString(), "USA - East");
  EXPECT_EQ(o["default"].toInt(), 1);
}

TEST_F(WebApi, LogsOneLinePerRequestWithTimeMethodPathStatusAndMilliseconds) {
  const size_t before = Server().Log().size();
  ASSERT_TRUE(Get("/api/perf?model=KV-15&outlet=200&inlet=100&air=90"));
  ASSERT_TRUE(Get("/nowhere"));
  const std::vector<std::string> log = Server().Log();
  ASSERT_EQ(log.size(), before + 2);
  const QRegularExpression line(
      R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (GET) (\S+) (\d{3}) (\d+\.\d\d) ms$)");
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
  const std::string smuggled = "GET /api/models HTTP/1.1\r\nHost: x\r\n\r\n";
  struct Case {
    const char* Name;
    std::string Bytes;
    const char* Status;
  };
  const Case cases[] = {
      {"garbage", "NOT HTTP AT ALL\r\n\r\n", "HTTP/1.1 400"},
      {"a request line past 8 kB", "GET /api/models?x=" + std::string(9000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n",
       "HTTP/1.1 414"},
      {"too many headers", "GET /api/models HTTP/1.1\r\n" + [] {
         std::string headers;
         for (int i = 0; i < 100; ++i) headers += "X-H" + std::to_string(i) + ": v\r\n";
         return headers;
       }() + "\r\n",
       "HTTP/1.1 431"},
      {"a body behind a wrong method",
       "POST /api/models HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(smuggled.size()) + "\r\n\r\n" +
           smuggled,
       "HTTP/1.1 405"},
      {"a body behind an unknown path",
       "POST /api/nothing HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(smuggled.size()) +
           "\r\n\r\n" + smuggled,
       "HTTP/1.1 404"},
      {"an unknown method", "BREW /api/models HTTP/1.1\r\nHost: x\r\n\r\n" + smuggled, "HTTP/1.1 400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto start = std::chrono::steady_clock::now();
    const std::string answer = Exchange(Server().Port(), c.Bytes);
    // Closed at once, not left to time out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    EXPECT_EQ(answer.substr(0, 12), c.Status) << answer.substr(0, 200);
    EXPECT_EQ(answer.find("HTTP/1.1", 1), std::string::npos) << answer;
    EXPECT_NE(answer.find("Connection: close"), std::string::npos);
  }
}
