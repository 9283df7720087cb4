#pragma once
// The web front's answers, as plain functions of a request: the page, the JSON API
// and the pictures and printouts, over the same code as the command-line program,
// whose messages they repeat. No file is read or written for a request; the office
// table is the one the server read when it started.
#include <QString>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/request_declaration.h"

namespace web {

using Params = std::vector<std::pair<std::string, std::string>>;

struct ApiRequest {
  std::string Method;  // GET, HEAD or POST
  std::string Path;    // decoded, without the query
  Params Query;        // decoded, in order, repeats kept
  std::string Body;
};

struct ApiResponse {
  int Status = 200;
  std::string ContentType;
  std::string Body;
  std::vector<std::pair<std::string, std::string>> Headers;  // beyond the content type
};

class ParamTexts;

// A path the server answers, with one method, and what describes it: the parameters its
// query takes, declared once (none: the query is never read, as the page's files'), its
// body and what it answers. Each path of the API is served under /api/ and again under
// /api/v1/, with the same handler and the same answers.
struct Route {
  std::string Method;  // GET (which answers HEAD too) or POST
  std::string Path;
  ApiResponse (*Handle)(const ApiRequest&, const ParamTexts&) = nullptr;
  const std::vector<platform::OptionDeclaration>& (*Query)() = nullptr;
  std::string Summary;
  std::string ContentType;  // of the answer when it succeeds
  bool TakesDuty = false;   // the body is a duty's JSON
  // The answer is a function of the request alone (nothing dated, nothing painted), so
  // the answer cache may keep it.
  bool Pure = false;
};
// Every route, in the order the description lists them.
const std::vector<Route>& Routes();
// The route of a request's method and path; none when there is no such route.
const Route* FindRoute(std::string_view method, std::string_view path);

inline constexpr char kApiPrefix[] = "/api/";
inline constexpr char kApiVersionPrefix[] = "/api/v1/";

enum class RouteMatch { Found, NoSuchPath, WrongMethod };
// Whether a request goes anywhere, decided before its body is read; `allowed` gets the
// path's methods ("GET, HEAD") when the method is wrong.
RouteMatch MatchRoute(std::string_view method, std::string_view path, std::string* allowed = nullptr);

// The answer to a request; never throws. Unknown paths are 404, wrong methods 405.
ApiResponse Answer(const ApiRequest& request);

// {"error": message, "field": field} with the status; no "field" when it is empty.
ApiResponse ErrorAnswer(int status, const QString& message, const QString& field = QString());
// A refusal of a request's parameters or its duty in the web's words (each parameter
// named as it is in the address: "model is required"), with the field it concerns.
ApiResponse ErrorAnswer(int status, const platform::Refusal& refusal);
QString WebWords(const platform::Refusal& refusal);

// What every answer needs set up once, before the first request: the offices the
// program starts with (built-in table, office file, index file).
void PrepareAnswers();

// Texts of the answers the server gives itself.
inline const QString kBusyMessage = QStringLiteral("The server is busy: try again in a moment.");
inline const QString kNotFoundMessage = QStringLiteral("There is nothing at this address.");

}  // namespace web
