// The web API's answers to arbitrary requests: the path (one of the routes, or any
// text), the query parameters and the body. No answer is a crash or an internal
// error; a JSON answer is well-formed JSON and a refusal says why; a picture or a
// printout is what its content type says. The input: a byte picking the route, then
// the query (name=value pairs split on & and =) up to a NUL, then the body.
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <string>

#include "catalogue/shared_state.h"
#include "fuzz/fuzz_support.h"
#include "web/api.h"

namespace {

struct Route {
  const char* Method;
  const char* Path;
};
const Route kRoutes[] = {
    {"POST", "/api/select"},     {"POST", "/api/select"},   {"POST", "/api/select"},  // the duty body, most often
    {"GET", "/api/perf"},        {"GET", "/api/graph.png"}, {"GET", "/api/graph.svg"},     {"GET", "/api/drawing.png"},
    {"GET", "/api/drawing.svg"}, {"GET", "/api/models"},    {"GET", "/api/offices"},       {"GET", "/api/chart.pdf"},
    {"POST", "/api/models"},     {"GET", "/api/nothing"},   {"GET", "/api/datasheet.pdf"}, {"POST", "/api/report.pdf"},
};
constexpr size_t kRouteCount = sizeof kRoutes / sizeof kRoutes[0];

web::Params SplitQuery(const std::string& query) {
  web::Params params;
  size_t start = 0;
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string pair = query.substr(start, end - start);
    const size_t eq = pair.find('=');
    params.emplace_back(pair.substr(0, eq), eq == std::string::npos ? std::string() : pair.substr(eq + 1));
    start = end + 1;
  }
  return params;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  ScratchExecutableDir();
  Silent();
  InitialiseSharedState();
  web::PrepareAnswers();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const Route& route = kRoutes[data[0] % kRouteCount];
  const size_t nul = input.find('\0');
  web::ApiRequest request;
  request.Method = route.Method;
  request.Path = route.Path;
  request.Query = SplitQuery(input.substr(0, nul));
  if (nul != std::string::npos) request.Body = input.substr(nul + 1);

  const web::ApiResponse answer = web::Answer(request);
  FUZZ_CHECK(answer.Status == 200 || answer.Status == 400 || answer.Status == 404 || answer.Status == 405 ||
             answer.Status == 409);
  if (answer.ContentType.starts_with("application/json")) {
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(answer.Body), &error);
    FUZZ_CHECK(error.error == QJsonParseError::NoError);
    if (answer.Status == 400 || answer.Status == 404 || answer.Status == 405)
      FUZZ_CHECK(!json.object()["error"].toString().isEmpty());
    if (answer.Status == 409) FUZZ_CHECK(!json.object()["question"].toString().isEmpty());
    if (answer.Status == 200 && request.Path == "/api/select") FUZZ_CHECK(json.object()["results"].isArray());
  } else if (answer.ContentType == "application/pdf") {
    FUZZ_CHECK(answer.Status == 200 && answer.Body.starts_with("%PDF"));
  } else if (answer.ContentType == "image/png") {
    FUZZ_CHECK(answer.Status == 200 && answer.Body.starts_with("\x89PNG"));
  } else if (answer.ContentType == "image/svg+xml") {
    FUZZ_CHECK(answer.Status == 200 && answer.Body.find("<svg") != std::string::npos);
  } else {
    FUZZ_CHECK(false);  // an answer of no known type
  }
  return 0;
}
