/*
 * Builds the API's description by walking Routes() and turning each route into an operation with
 * its parameters, body and answers. Operations that share a path are gathered in one path item.
 * Larger schemas are written once under the components and referred to by name, so each name given
 * to Ref must also be a key of the schemas in OpenApiDocument. OpenApiJson keeps the finished text
 * after the first call.
 */
#include "web/openapi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include "selection/duty_format.h"
#include "selection/selection_json.h"
#include "web/api.h"

namespace web {

namespace {

const QString kComponents = QStringLiteral("#/components/schemas/");
// Ref("Duty") gives {"$ref": "#/components/schemas/Duty"}. Nothing checks that the name exists, so
// a misspelt one leaves a reference that leads nowhere.
QJsonObject Ref(const QString& schema) { return {{"$ref", kComponents + schema}}; }

// A help text as one line, its options named as the address names them ("model", not "--model").
QString Described(const QString& help) {
  // The dashes go only where a small letter follows, so a "--" standing alone in a sentence stays.
  // "use --model\nor --gas" becomes "use model or gas".
  static const QRegularExpression dashes(QStringLiteral("--(?=[a-z])"));
  return QString(help).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(dashes, QString()).simplified();
}

// A parameter's value as its schema's type reads it.
QJsonValue Typed(const QString& text, const QString& type) {
  // A default is declared as text but must appear in the document with its schema's type: "5"
  // becomes the number 5 for an integer. Text that is no number becomes 0, and a boolean is true
  // only for exactly "1" or "true".
  if (type == QLatin1String("integer")) return text.toInt();
  if (type == QLatin1String("number")) return text.toDouble();
  if (type == QLatin1String("boolean")) return text == QLatin1String("1") || text == QLatin1String("true");
  return text;
}

QJsonObject ParameterSchema(const platform::OptionDeclaration& option) {
  using platform::OptionKind;
  QString type = QStringLiteral("string");
  // Every kind listed without a type of its own stays a string. Without a default label, a
  // compiler that warns about unhandled enumerators can point here when a kind is added.
  switch (option.Kind) {
    case OptionKind::Switch:
      type = QStringLiteral("boolean");
      break;
    case OptionKind::Number:
    case OptionKind::Pressure:
      type = QStringLiteral("number");
      break;
    case OptionKind::WholeNumber:
    case OptionKind::Office:
      type = QStringLiteral("integer");
      break;
    // Json is listed for completeness: Parameter describes that kind itself and does not call this
    // function for it.
    case OptionKind::Text:
    case OptionKind::Entry:
    case OptionKind::Model:
    case OptionKind::Gas:
    case OptionKind::File:
    case OptionKind::Choice:
    case OptionKind::Json:
      break;
  }
  QJsonObject schema{{"type", type}};
  // Tests whether a limit is declared, not its value, so a minimum of 0 is still written.
  if (option.Lowest) schema.insert(QStringLiteral("minimum"), *option.Lowest);
  if (option.Highest) schema.insert(QStringLiteral("maximum"), *option.Highest);
  if (option.Longest) schema.insert(QStringLiteral("maxLength"), *option.Longest);
  if (!option.Choices.isEmpty()) schema.insert(QStringLiteral("enum"), QJsonArray::fromStringList(option.Choices));
  // An empty default means none is declared, and the key is left out.
  if (!option.Default.isEmpty()) schema.insert(QStringLiteral("default"), Typed(option.Default, type));
  return schema;
}

QJsonObject Parameter(const platform::OptionDeclaration& option) {
  QJsonObject parameter{
      {"name", option.Name}, {"in", "query"}, {"required", option.Required}, {"description", Described(option.Help)}};
  // A parameter carries either "content" or "schema", not both, so the two branches must stay
  // apart.
  if (option.Kind == platform::OptionKind::Json) {
    // A duty's JSON in the address: the same schema as a body's.
    parameter.insert(QStringLiteral("content"),
                     QJsonObject{{"application/json", QJsonObject{{"schema", Ref("Duty")}}}});
  } else {
    parameter.insert(QStringLiteral("schema"), ParameterSchema(option));
    // A switch named bare (&metric) is on.
    if (option.Kind == platform::OptionKind::Switch) parameter.insert(QStringLiteral("allowEmptyValue"), true);
  }
  return parameter;
}

QJsonObject JsonContent(const QJsonObject& schema) { return {{"application/json", QJsonObject{{"schema", schema}}}}; }

// The schema of a route's answer when it succeeds.
QJsonObject AnswerSchema(const Route& route) {
  const std::string_view path = route.Path;
  // Compares only the start, so a type followed by "; charset=utf-8" still counts as JSON. Any
  // other type is described as binary data.
  if (!route.ContentType.starts_with("application/json")) return {{"type", "string"}, {"format", "binary"}};
  // Chosen by the end of the path, first match first. A new JSON route that matches none of these
  // is described as a plain object until it gets a line here.
  if (path.ends_with("/select")) return Ref("Selection");
  if (path.ends_with("/arrangements")) return Ref("Arrangements");
  if (path.ends_with("/models")) return {{"type", "array"}, {"items", QJsonObject{{"type", "object"}}}};
  return {{"type", "object"}};
}

// The text is read as Latin-1, so descriptions passed here must keep to those characters.
QJsonObject ErrorAnswer(const char* description) {
  return {{"description", QLatin1String(description)}, {"content", JsonContent(Ref("Error"))}};
}

// The statuses follow from what the route takes. One with neither a query nor a duty lists 200,
// 500 and 503; a query adds 400; a duty adds 400, 409 and 413. The order of the inserts does not
// matter, as QJsonObject sorts its keys.
QJsonObject Answers(const Route& route) {
  QJsonObject content;
  // The media type without its parameters, as the document names content types.
  const QString type = QString::fromStdString(route.ContentType).section(QLatin1Char(';'), 0, 0).trimmed();
  content.insert(type, QJsonObject{{"schema", AnswerSchema(route)}});
  QJsonObject answers{{"200", QJsonObject{{"description", QStringLiteral("The answer")}, {"content", content}}}};
  if (route.Query || route.TakesDuty)
    answers.insert(QStringLiteral("400"),
                   ErrorAnswer("A parameter or the duty is refused: \"field\" names the parameter, the duty's field "
                               "or its entry when the refusal concerns one"));
  if (route.TakesDuty) {
    answers.insert(QStringLiteral("409"),
                   QJsonObject{{"description", QStringLiteral("The search asks a question the duty does not answer: "
                                                              "give \"answers\": \"yes\" to answer OK or Yes")},
                               {"content", JsonContent(Ref("Question"))}});
    answers.insert(QStringLiteral("413"), ErrorAnswer("The body is larger than 64 kB"));
  }
  answers.insert(QStringLiteral("503"), ErrorAnswer("The server is busy: try again in a moment"));
  answers.insert(QStringLiteral("500"), ErrorAnswer("The request could not be answered"));
  return answers;
}

QJsonObject Operation(const Route& route) {
  // Lower case comes first because the pattern below treats capitals as separators. GET with
  // "/api/openapi.json" becomes "get_api_openapi_json". Ids must be unique in the document, and
  // paths that differ only in punctuation, such as "/a-b" and "/a_b", would get the same one.
  QString id = QString::fromStdString(route.Method + route.Path).toLower();
  id.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("_"));
  QJsonObject operation{{"operationId", id}, {"summary", QString::fromStdString(route.Summary)}};
  // A route may have no query declaration, and calling an empty one would fail, hence the test.
  if (route.Query) {
    QJsonArray parameters;
    // Options that the web does not take are left out, and if none remain the "parameters" key is
    // not written at all.
    for (const platform::OptionDeclaration& option : route.Query())
      if (option.TakenBy(platform::kWeb)) parameters.append(Parameter(option));
    if (!parameters.isEmpty()) operation.insert(QStringLiteral("parameters"), parameters);
  }
  if (route.TakesDuty)
    operation.insert(QStringLiteral("requestBody"),
                     QJsonObject{{"required", true},
                                 {"description", QStringLiteral("The duty, in the duty format")},
                                 {"content", JsonContent(Ref("Duty"))}});
  operation.insert(QStringLiteral("responses"), Answers(route));
  return operation;
}

}  // namespace

QJsonObject OpenApiDocument() {
  QJsonObject paths;
  for (const Route& route : Routes()) {
    const QString path = QString::fromStdString(route.Path);
    // This is a copy, empty for a path not met before, so it has to be inserted again after the
    // change. Starting from the stored item keeps a path's GET when its POST is added.
    QJsonObject item = paths.value(path).toObject();
    item.insert(QString::fromStdString(route.Method).toLower(), Operation(route));
    paths.insert(path, item);
  }
  // Only "error" is required: a refusal that concerns no single field may omit "field".
  const QJsonObject error{
      {"type", "object"},
      {"required", QJsonArray{"error"}},
      {"properties",
       QJsonObject{{"error", QJsonObject{{"type", "string"}, {"description", "what is wrong, in words"}}},
                   {"field", QJsonObject{{"type", "string"},
                                         {"description", "the parameter, duty field or entry it concerns, if one"}}}}}};
  const QJsonObject question{{"type", "object"},
                             {"required", QJsonArray{"question"}},
                             {"properties", QJsonObject{{"question", QJsonObject{{"type", "string"}}}}}};
  const QJsonObject schemas{{"Duty", DutyJsonSchema()},
                            {"Error", error},
                            {"Question", question},
                            {"Selection", SelectionJsonSchema()},
                            {"Arrangements", ArrangementsJsonSchema()}};
  return {{"openapi", "3.0.3"},
          {"info", QJsonObject{{"title", "Quorin gas booster selection"},
                               {"version", "1"},
                               {"description",
                                "The selection of air-driven gas boosters: the catalogue, the flow "
                                "computation, the searches, arrangements, graphs, drawings and "
                                "printouts. Every path under /api/ is also under /api/v1/ with the "
                                "same answers. Figures in JSON are imperial (psig, scfm, scf)."}}},
          {"servers", QJsonArray{QJsonObject{{"url", "/"}}}},
          {"paths", paths},
          {"components", QJsonObject{{"schemas", schemas}}}};
}

std::string OpenApiJson() {
  // Built on the first call and kept for the life of the process; C++ makes this initialization
  // run once even if several threads arrive together. Each caller receives its own copy.
  static const std::string json = QJsonDocument(OpenApiDocument()).toJson(QJsonDocument::Indented).toStdString();
  return json;
}

}  // namespace web
