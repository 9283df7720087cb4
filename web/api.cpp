#include "web/api.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "catalogue/catalogue_json.h"
#include "catalogue/option_values.h"
#include "catalogue/pump_record.h"
#include "catalogue/shared_state.h"
#include "graphs/data_sheet.h"
#include "graphs/picture_bytes.h"
#include "graphs/picture_options.h"
#include "offices/offices.h"
#include "performance/flow_query.h"
#include "performance/graph_options.h"
#include "platform/app_paths.h"
#include "platform/json_writer.h"
#include "platform/printer.h"
#include "report/duty_report.h"
#include "report/report_options.h"
#include "screens/chart_printout.h"
#include "screens/chart_rows.h"
#include "selection/duty_format.h"
#include "selection/duty_run.h"
#include "selection/selection_json.h"
#include "web/params.h"

namespace web {

namespace {

constexpr char kJson[] = "application/json; charset=utf-8";
constexpr char kPdf[] = "application/pdf";

// The office a request without `office` gets: the one the program starts with.
int& StartUpOffice() {
  static int office = 1;
  return office;
}

ApiResponse JsonAnswer(std::string json) { return {200, kJson, std::move(json), {}}; }

// A designation as a file name: 8KVT-30/150 becomes 8KVT-30-150.
QString FileNameOf(const TPumpRecord& model) {
  return TrimmedDesignation(model).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("-"));
}

ApiResponse PdfAnswer(const QByteArray& pdf, const QString& fileName) {
  return {200,
          kPdf,
          pdf.toStdString(),
          {{"Content-Disposition", "attachment; filename=\"" + fileName.toStdString() + "\""}}};
}

// A file of the page, compiled in.
ApiResponse PageFile(const char* name, const char* contentType) {
  QFile file(QStringLiteral(":/web/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) return ErrorAnswer(500, QStringLiteral("The page is missing from the program."));
  return {200, contentType, file.readAll().toStdString(), {}};
}

// The page reads its own address (?duty=...&model=...) in the browser; the server never looks at it.
ApiResponse Page(const ApiRequest&, const ParamTexts&) { return PageFile("index.html", "text/html; charset=utf-8"); }
ApiResponse Script(const ApiRequest&, const ParamTexts&) {
  return PageFile("app.js", "text/javascript; charset=utf-8");
}
ApiResponse Style(const ApiRequest&, const ParamTexts&) { return PageFile("style.css", "text/css; charset=utf-8"); }
ApiResponse Strings(const ApiRequest&, const ParamTexts&) {
  return PageFile("strings.js", "text/javascript; charset=utf-8");
}
ApiResponse Favicon(const ApiRequest&, const ParamTexts&) { return PageFile("favicon.svg", "image/svg+xml"); }

ApiResponse Models(const ApiRequest&, const ParamTexts&) { return JsonAnswer(CatalogueJson()); }

ApiResponse Perf(const ApiRequest&, const ParamTexts& params) {
  platform::Refusal refusal;
  const std::optional<FlowQuery> query = ReadFlowQuery(params, refusal);
  if (!query) return ErrorAnswer(400, refusal);
  return JsonAnswer(FlowQueryJson(*query));
}

// The offices a printout can name: index, region and company, and the one a request without `office` gets.
ApiResponse Offices(const ApiRequest&, const ParamTexts&) {
  platform::JsonWriter json;
  json.BeginObject().Key("offices").BeginArray();
  for (int i = 0; i < kOfficeCount; ++i) {
    const TAddressData& office = Shared.Offices[static_cast<size_t>(i)];
    if (!IsListedOffice(i) || office[1].trimmed().isEmpty()) continue;
    json.BeginObject()
        .Field("index", i)
        .Field("region", office[0].trimmed())
        .Field("company", office[1].trimmed())
        .EndObject();
  }
  json.EndArray().Field("default", StartUpOffice()).EndObject();
  return JsonAnswer(json.Text());
}

ApiResponse ChartPdf(const ApiRequest&, const ParamTexts& params) {
  platform::Refusal refusal;
  const std::optional<int> office = ReadOfficeOption(params, StartUpOffice(), refusal);
  if (!office) return ErrorAnswer(400, refusal);
  const bool metric = !params.Flag("imperial");
  QByteArray pdf;
  platform::Printer printer;
  printer.SetOrientation(platform::Orientation::Portrait);
  printer.SetPdfOutput(pdf);
  if (!PrintModelSelectionChart(printer, ChartLines(metric), metric, Shared.Offices[static_cast<size_t>(*office)],
                                platform::ShortDateToday()))
    return ErrorAnswer(500, printer.FailureMessage(kChartPrintFailed));
  return PdfAnswer(pdf, QStringLiteral("model-selection-chart.pdf"));
}

// What the screen would have said while painting a picture (the air clamp, say), on one line.
void AddWarnings(ApiResponse& answer, const QStringList& warnings) {
  if (warnings.isEmpty()) return;
  answer.Headers.emplace_back("X-Picture-Warning",
                              warnings.join(QLatin1Char(' '))
                                  .replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "))
                                  .toStdString());
}

ApiResponse DataSheetPdf(const ApiRequest&, const ParamTexts& params) {
  platform::Refusal refusal;
  const std::optional<DataSheetRequest> sheet = ReadDataSheetOptions(params, refusal);
  if (!sheet) return ErrorAnswer(400, refusal);
  const std::optional<int> office = ReadOfficeOption(params, StartUpOffice(), refusal);
  if (!office) return ErrorAnswer(400, refusal);
  const PaintedPicture picture = DataSheetPicture(*sheet);
  QByteArray pdf;
  platform::Printer printer;
  printer.SetPdfOutput(pdf);
  if (!PrintDataSheet(printer, picture.Repaint, Shared.Offices[static_cast<size_t>(*office)],
                      platform::ShortDateToday()))
    return ErrorAnswer(500, printer.FailureMessage(kDataSheetPrintFailed));
  ApiResponse answer = PdfAnswer(pdf, FileNameOf(*CatalogueRow(sheet->Model)) + QStringLiteral("-data-sheet.pdf"));
  AddWarnings(answer, picture.Warnings);
  return answer;
}

// The result list's font measure; each thread has its own, as it keeps what it measured.
const TextMeasure& ThreadMeasure() {
  thread_local const TextMeasure measure = ListFontMeasure();
  return measure;
}

// A duty read from its JSON and run: its outcome, or the answer that refuses it (400) or
// asks its question (409, unless the duty says "answers": "yes"); a refusal names the
// duty's field or entry it concerns.
struct RanDuty {
  std::optional<TypedDuty> Duty;
  std::optional<SearchOutcome> Outcome;
  ApiResponse Refusal;
};
RanDuty RunDutyJson(const QByteArray& json) {
  RanDuty ran;
  DutyReading reading = ReadDutyJson(json);
  if (!reading.Duty) {
    ran.Refusal = ErrorAnswer(400, reading.Message, reading.Field);
    return ran;
  }
  ran.Duty = std::move(reading.Duty);
  DutyRun run = RunDuty(*ran.Duty, ThreadMeasure());
  switch (run.Outcome) {
    case DutyOutcome::Refused:
      ran.Refusal = ErrorAnswer(400, run.Message, run.Field);
      break;
    case DutyOutcome::Question: {
      platform::JsonWriter json;
      json.BeginObject().Field("question", run.Message).EndObject();
      ran.Refusal = {409, kJson, json.Text(), {}};
      break;
    }
    case DutyOutcome::Listed:
    case DutyOutcome::None:
      ran.Outcome = std::move(run.Search);
      break;
  }
  return ran;
}

ApiResponse Select(const ApiRequest& request, const ParamTexts&) {
  const RanDuty ran = RunDutyJson(QByteArray::fromStdString(request.Body));
  if (!ran.Outcome) return ran.Refusal;
  return JsonAnswer(SelectionJson(*ran.Outcome));
}

ApiResponse PictureAnswer(const PaintedPicture& picture, PictureFormat format) {
  ApiResponse answer{200,
                     format == PictureFormat::Svg ? "image/svg+xml" : "image/png",
                     PictureBytes(picture, format).toStdString(),
                     {}};
  AddWarnings(answer, picture.Warnings);
  return answer;
}

const QString kDuty = QStringLiteral("duty");

// A graph's parameters: a model's graph as the Dimensions & Graphs screen draws it, or
// with `duty` a listed model's graph with its duty marked.
const std::vector<platform::OptionSpec>& GraphQuery() {
  static const std::vector<platform::OptionSpec> options = platform::Joined(
      {GraphOptions(),
       {{.Name = kDuty,
         .Kind = platform::OptionKind::Json,
         .Help = QStringLiteral("a duty (its JSON): the graph of the listed model with the duty marked, as the "
                                "selection screen's Show Graph draws it; with model alone"),
         .Fronts = platform::kWeb}}});
  return options;
}

// A listed model's graph with its duty marked, as the selection screen's Show Graph draws
// it for the same search; the duty's JSON in the parameter `duty`.
ApiResponse DutyGraph(const ParamTexts& params, PictureFormat format) {
  for (const platform::OptionSpec& option : GraphOptions())
    if (option.Name != QLatin1String("model") && params.Has(option.Name))
      return ErrorAnswer(
          400, platform::Refusal::Said(
                   QStringLiteral("parameter \"%1\" does not go with \"%2\"").arg(option.Name, kDuty), option.Name));
  platform::Refusal refusal;
  const std::optional<int> model = ReadModelOption(params, refusal);
  if (!model) return ErrorAnswer(400, refusal);
  const RanDuty ran = RunDutyJson(params.Value(kDuty)->toUtf8());
  if (!ran.Outcome) return ran.Refusal;
  const auto chosen = std::find_if(ran.Outcome->Results.begin(), ran.Outcome->Results.end(),
                                   [&](const SelectionResult& r) { return r.Model == *model; });
  if (chosen == ran.Outcome->Results.end())
    return ErrorAnswer(400, platform::Refusal::Said(NotListedMessage(TrimmedDesignation(*CatalogueRow(*model))),
                                                    QStringLiteral("model")));
  return PictureAnswer(DutyGraphPicture(*ran.Outcome, *chosen, format), format);
}

ApiResponse Graph(const ParamTexts& params, PictureFormat format) {
  if (params.Value(kDuty)) return DutyGraph(params, format);
  platform::Refusal refusal;
  const std::optional<GraphRequest> graph = ReadGraphOptions(params, refusal);
  if (!graph) return ErrorAnswer(400, refusal);
  return PictureAnswer(PaintGraphPicture(*graph, nullptr, format), format);
}
ApiResponse GraphPng(const ApiRequest&, const ParamTexts& params) { return Graph(params, PictureFormat::Png); }
ApiResponse GraphSvg(const ApiRequest&, const ParamTexts& params) { return Graph(params, PictureFormat::Svg); }

ApiResponse Drawing(const ParamTexts& params, PictureFormat format) {
  platform::Refusal refusal;
  const std::optional<DrawingRequest> drawing = ReadDrawingOptions(params, refusal);
  if (!drawing) return ErrorAnswer(400, refusal);
  return PictureAnswer(PaintDrawingPicture(drawing->Model, drawing->Inches, nullptr, format), format);
}
ApiResponse DrawingPng(const ApiRequest&, const ParamTexts& params) { return Drawing(params, PictureFormat::Png); }
ApiResponse DrawingSvg(const ApiRequest&, const ParamTexts& params) { return Drawing(params, PictureFormat::Svg); }

// The duty report's parameters: the report's options and the office that heads it.
const std::vector<platform::OptionSpec>& ReportQuery() {
  static const std::vector<platform::OptionSpec> options = platform::Joined({ReportOptions(), {OfficeOption()}});
  return options;
}

// The duty report of a listed model for the duty in the body, in memory.
ApiResponse ReportPdf(const ApiRequest& request, const ParamTexts& params) {
  if (const std::optional<platform::Refusal> refusal = ReportOptionsRefusal(params)) return ErrorAnswer(400, *refusal);
  platform::Refusal refusal;
  const std::optional<int> office = ReadOfficeOption(params, StartUpOffice(), refusal);
  if (!office) return ErrorAnswer(400, refusal);
  const RanDuty ran = RunDutyJson(QByteArray::fromStdString(request.Body));
  if (!ran.Outcome) return ran.Refusal;
  const DutyReport report = DutyReportOf(params, *ran.Outcome, CorrectedEntryTexts(*ran.Duty, *ran.Outcome),
                                         Shared.Offices[static_cast<size_t>(*office)], platform::ShortDateToday());
  if (!ChosenResult(report)) return ErrorAnswer(400, ReportNotListed(report));
  QByteArray pdf;
  platform::Printer printer;
  printer.SetPdfOutput(pdf);
  if (PrintDutyReport(printer, report).End != ReportEnd::Written)
    return ErrorAnswer(500, printer.FailureMessage(kReportFailed));
  return PdfAnswer(pdf, FileNameOf(*CatalogueRow(report.Model)) + QStringLiteral("-duty-report.pdf"));
}

const std::vector<platform::OptionSpec>& NoParameters() {
  static const std::vector<platform::OptionSpec> none;
  return none;
}

// A route: its method (GET answers HEAD too), its path, its handler and the parameters
// its query takes, declared once (none: the query is never read, as the page's files').
struct Route {
  const char* Method;
  const char* Path;
  ApiResponse (*Handle)(const ApiRequest&, const ParamTexts&);
  const std::vector<platform::OptionSpec>& (*Query)();
};

const Route kRoutes[] = {
    {"GET", "/", Page, nullptr},
    {"GET", "/app.js", Script, nullptr},
    {"GET", "/style.css", Style, nullptr},
    {"GET", "/strings.js", Strings, nullptr},
    {"GET", "/favicon.svg", Favicon, nullptr},
    {"GET", "/api/models", Models, NoParameters},
    {"GET", "/api/perf", Perf, FlowQueryOptions},
    {"POST", "/api/select", Select, NoParameters},
    {"GET", "/api/graph.png", GraphPng, GraphQuery},
    {"GET", "/api/graph.svg", GraphSvg, GraphQuery},
    {"GET", "/api/drawing.png", DrawingPng, DrawingOptions},
    {"GET", "/api/drawing.svg", DrawingSvg, DrawingOptions},
    {"GET", "/api/offices", Offices, NoParameters},
    {"GET", "/api/chart.pdf", ChartPdf, ChartOptions},
    {"GET", "/api/datasheet.pdf", DataSheetPdf, DataSheetOptions},
    {"POST", "/api/report.pdf", ReportPdf, ReportQuery},
};

// The route's answer: its query read by the route's parameters (refused as a whole when
// one is unknown, repeated or malformed), then its handler.
ApiResponse AnswerRoute(const Route& route, const ApiRequest& request) {
  const ParamTexts params(route.Query ? request.Query : Params(), route.Query ? route.Query() : NoParameters());
  if (params.Refused()) return ErrorAnswer(400, *params.Refused());
  return route.Handle(request, params);
}

bool MethodFits(std::string_view routeMethod, std::string_view method) {
  return method == routeMethod || (routeMethod == "GET" && method == "HEAD");
}

}  // namespace

RouteMatch MatchRoute(std::string_view method, std::string_view path, std::string* allowed) {
  RouteMatch match = RouteMatch::NoSuchPath;
  std::string methods;
  for (const Route& route : kRoutes) {
    if (path != route.Path) continue;
    if (MethodFits(route.Method, method)) return RouteMatch::Found;
    match = RouteMatch::WrongMethod;
    if (!methods.empty()) methods += ", ";
    methods += route.Method;
    if (std::string_view(route.Method) == "GET") methods += ", HEAD";
  }
  if (allowed) *allowed = methods;
  return match;
}

ApiResponse ErrorAnswer(int status, const QString& message, const QString& field) {
  platform::JsonWriter json;
  json.BeginObject().Field("error", QString(message).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  if (!field.isEmpty()) json.Field("field", field);
  json.EndObject();
  return {status, kJson, json.Text(), {}};
}

ApiResponse ErrorAnswer(int status, const platform::Refusal& refusal) {
  return ErrorAnswer(status, WebWords(refusal), refusal.Field);
}

QString WebWords(const platform::Refusal& refusal) {
  return platform::Worded(refusal, [](const QString& name) { return name; });
}

ApiResponse Answer(const ApiRequest& request) {
  try {
    std::string allowed;
    switch (MatchRoute(request.Method, request.Path, &allowed)) {
      case RouteMatch::NoSuchPath:
        return ErrorAnswer(404, kNotFoundMessage);
      case RouteMatch::WrongMethod: {
        ApiResponse answer =
            ErrorAnswer(405, QStringLiteral("%1 takes %2, not %3")
                                 .arg(QString::fromStdString(request.Path), QString::fromStdString(allowed),
                                      QString::fromStdString(request.Method)));
        answer.Headers.emplace_back("Allow", allowed);
        return answer;
      }
      case RouteMatch::Found:
        break;
    }
    for (const Route& route : kRoutes)
      if (request.Path == route.Path && MethodFits(route.Method, request.Method)) return AnswerRoute(route, request);
  } catch (const std::exception&) {
  }
  return ErrorAnswer(500, QStringLiteral("The request could not be answered."));
}

void PrepareAnswers() {
  LoadStartUpOffices();
  StartUpOffice() = Shared.OfficeIndex;
}

}  // namespace web
