/*
 * Turns a request into a complete response held in memory: a page file, JSON, a picture or a PDF.
 * Answer matches the method and path against the table that Routes builds once, AnswerRoute reads
 * the query by the route's declared parameters, and the handler then reads its options, runs the
 * duty if it takes one and wraps the result. A step that refuses ends the request there with a
 * JSON answer. PrepareAnswers must run before the first request, since handlers read the office
 * table and the start-up office without a lock.
 */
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
#include "report/arrangement_report.h"
#include "report/duty_report.h"
#include "report/report_options.h"
#include "screens/chart_printout.h"
#include "screens/chart_rows.h"
#include "selection/advice_options.h"
#include "selection/advice_texts.h"
#include "selection/arrangements.h"
#include "selection/duty_format.h"
#include "selection/duty_run.h"
#include "selection/selection_json.h"
#include "web/openapi.h"
#include "web/params.h"

namespace web {

namespace {

constexpr char kJson[] = "application/json; charset=utf-8";
constexpr char kPdf[] = "application/pdf";

// The office a request without `office` gets: the one the program starts with.
int& StartUpOffice() {
  // Returned by reference so that PrepareAnswers can assign it. It is a plain int without a lock,
  // so it must be set before threads answer requests; until then it is 1.
  static int office = 1;
  return office;
}

ApiResponse JsonAnswer(std::string json) { return {200, kJson, std::move(json), {}}; }

// A designation or an arrangement's name as a file name: 8KVT-30/150 becomes 8KVT-30-150,
// "KVD-4 then KVT-32/152H" KVD-4-then-KVT-32-152H.
QString FileNameOf(QString name) {
  // The + makes a whole run of other characters one hyphen, so "A / B" becomes "A-B". Only ASCII
  // letters, digits, dots and hyphens remain, so no quote or line break can end the quoted name in
  // PdfAnswer's header early.
  return name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("-"));
}

ApiResponse PdfAnswer(const QByteArray& pdf, const QString& fileName) {
  // toStdString copies the byte array by its length, so zero bytes inside the PDF do not cut the
  // body short.
  return {200,
          kPdf,
          pdf.toStdString(),
          {{"Content-Disposition", "attachment; filename=\"" + fileName.toStdString() + "\""}}};
}

// A file of the page, compiled in.
ApiResponse PageFile(const char* name, const char* contentType) {
  QFile file(QStringLiteral(":/web/") + QLatin1String(name));
  // The ":/" prefix reads from the Qt resources inside the program. A failure therefore concerns
  // the build and not the address asked for, hence 500 and not 404.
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
  // The pattern of the handlers here: a Read function returns nothing when it refuses and leaves
  // the reason in refusal, which becomes a 400.
  if (!query) return ErrorAnswer(400, refusal);
  return JsonAnswer(FlowQueryJson(*query));
}

// The offices a printout can name: index, region and company, and the one a request without `office` gets.
ApiResponse Offices(const ApiRequest&, const ParamTexts&) {
  platform::JsonWriter json;
  json.BeginObject().Key("offices").BeginArray();
  for (int i = 0; i < kOfficeCount; ++i) {
    const TAddressData& office = Shared.Offices[static_cast<size_t>(i)];
    // An entry with a blank company is left out, but the others keep their place in the table as
    // index. When entry 2 is skipped the list goes from 1 to 3, so a client must send back the
    // index and not the position in the list.
    if (!IsListedOffice(i) || office[1].trimmed().isEmpty()) continue;
    json.BeginObject()
        .Field("index", i)
        .Field("region", office[0].trimmed())
        .Field("company", office[1].trimmed())
        .EndObject();
  }
  // The default is written whether or not the loop listed that office.
  json.EndArray().Field("default", StartUpOffice()).EndObject();
  return JsonAnswer(json.Text());
}

ApiResponse ChartPdf(const ApiRequest&, const ParamTexts& params) {
  platform::Refusal refusal;
  const std::optional<int> office = ReadOfficeOption(params, StartUpOffice(), refusal);
  if (!office) return ErrorAnswer(400, refusal);
  const bool metric = !params.Flag("imperial");
  // The buffer is declared before the printer so that it is destroyed after it: the printer is
  // given this buffer to write to. It is read only once printing has reported success.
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
  // A line break inside a header value would end the header, so each run of them becomes one space
  // after the warnings are joined.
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
  // The picture is made before printing: its Repaint draws the sheet on the printer, and its
  // Warnings go into the header of the finished answer.
  const PaintedPicture picture = DataSheetPicture(*sheet);
  QByteArray pdf;
  platform::Printer printer;
  printer.SetPdfOutput(pdf);
  if (!PrintDataSheet(printer, picture.Repaint, Shared.Offices[static_cast<size_t>(*office)],
                      platform::ShortDateToday()))
    return ErrorAnswer(500, printer.FailureMessage(kDataSheetPrintFailed));
  // The file is named after the catalogue's designation and not after the text of the request:
  // 8KVT-30/150 gives 8KVT-30-150-data-sheet.pdf.
  ApiResponse answer =
      PdfAnswer(pdf, FileNameOf(TrimmedDesignation(*CatalogueRow(sheet->Model))) + QStringLiteral("-data-sheet.pdf"));
  AddWarnings(answer, picture.Warnings);
  return answer;
}

// The result list's font measure; each thread has its own, as it keeps what it measured.
const TextMeasure& ThreadMeasure() {
  // Built on a thread's first call and reused by its later ones, so no lock is needed. The
  // reference is good only while that thread lives and should not be handed to another.
  thread_local const TextMeasure measure = ListFontMeasure();
  return measure;
}

// A duty read from its JSON and run: its outcome, or the answer that refuses it (400) or
// asks its question (409, unless the duty says "answers": "yes"); a refusal names the
// duty's field or entry it concerns.
struct RanDuty {
  // Either Outcome is set or Refusal holds the answer to send, so callers test Outcome and return
  // Refusal without looking further. Duty is set whenever Outcome is, and also when the duty was
  // read but its run was refused or raised a question.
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
  // The duty moves into the result before it is run, because ReportPdf still needs its entries and
  // its offer afterwards.
  ran.Duty = std::move(reading.Duty);
  DutyRun run = RunDuty(*ran.Duty, ThreadMeasure());
  switch (run.Outcome) {
    case DutyOutcome::Refused:
      ran.Refusal = ErrorAnswer(400, run.Message, run.Field);
      break;
    case DutyOutcome::Question: {
      // Built by hand and not by ErrorAnswer because the text goes under "question" and not
      // "error". A client can thus tell a duty it may send again with its consent from one it has
      // to correct.
      platform::JsonWriter json;
      json.BeginObject().Field("question", run.Message).EndObject();
      ran.Refusal = {409, kJson, json.Text(), {}};
      break;
    }
    // None is handed on like Listed, as an outcome and not as a refusal. Select therefore answers
    // it with 200, while handlers that need a particular model look for it in the results and
    // refuse with 400 when it is not there.
    case DutyOutcome::Listed:
    case DutyOutcome::None:
      ran.Outcome = std::move(run.Search);
      break;
  }
  return ran;
}

ApiResponse Select(const ApiRequest& request, const ParamTexts&) {
  const RanDuty ran = RunDutyJson(QByteArray::fromStdString(request.Body));
  // A missing outcome means that Refusal is already a complete answer, with its status and content
  // type.
  if (!ran.Outcome) return ran.Refusal;
  return JsonAnswer(SelectionJson(*ran.Outcome));
}

ApiResponse PictureAnswer(const PaintedPicture& picture, PictureFormat format) {
  // The same format chooses the content type and the encoding, so the two cannot disagree.
  // Warnings travel in a header, as the body is the image itself.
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
const std::vector<platform::OptionDeclaration>& GraphQuery() {
  // A static local, because Route::Query returns a reference that must outlive the call. The
  // graph's own options come first and duty is added to them, so one address serves both kinds of
  // graph.
  static const std::vector<platform::OptionDeclaration> options = platform::Joined(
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
  // The loop runs over GraphOptions and not GraphQuery, so duty itself is not refused. Of the
  // graph's own options only model may accompany it; the first other one present, in declared
  // order, is named in the refusal.
  for (const platform::OptionDeclaration& option : GraphOptions())
    if (option.Name != QLatin1String("model") && params.Has(option.Name))
      return ErrorAnswer(
          400, platform::Refusal::Said(
                   QStringLiteral("parameter \"%1\" does not go with \"%2\"").arg(option.Name, kDuty), option.Name));
  platform::Refusal refusal;
  const std::optional<int> model = ReadModelOption(params, refusal);
  if (!model) return ErrorAnswer(400, refusal);
  // Dereferenced without a test: Graph calls this function only when duty has a value. The model
  // was read first, so a bad model is refused without the cost of a search.
  const RanDuty ran = RunDutyJson(params.Value(kDuty)->toUtf8());
  if (!ran.Outcome) return ran.Refusal;
  // The graph marks a result of the search, so a model that exists in the catalogue but that this
  // duty did not list is refused under the field "model".
  const auto chosen = std::find_if(ran.Outcome->Results.begin(), ran.Outcome->Results.end(),
                                   [&](const SelectionResult& r) { return r.Model == *model; });
  if (chosen == ran.Outcome->Results.end())
    return ErrorAnswer(400, platform::Refusal::Said(NotListedMessage(TrimmedDesignation(*CatalogueRow(*model))),
                                                    QStringLiteral("model")));
  // chosen points into ran.Outcome, so ran has to stay alive until the picture is painted.
  return PictureAnswer(DutyGraphPicture(*ran.Outcome, *chosen, format), format);
}

ApiResponse Graph(const ParamTexts& params, PictureFormat format) {
  // The presence of duty alone decides the path. From here on ReadGraphOptions is not used for
  // such a request, and DutyGraph checks the parameters by its own rules.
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

// The duty report's parameters: the report's options (a listed model or arrangement,
// the energy estimate), the offer's fields and the office that heads it.
const std::vector<platform::OptionDeclaration>& ReportQuery() {
  // Parameters of both kinds of report are declared together, as they share one address. Which of
  // them go together is checked later, in ReportQueryRefusal; the help of max-units is prefixed to
  // say that it needs arrangement.
  static const std::vector<platform::OptionDeclaration> options = platform::Joined(
      {ReportOptions(),
       {ArrangementOption(),
        platform::WithHelp(MaxUnitsOption(), QStringLiteral("with arrangement: ") + MaxUnitsOption().Help)},
       OfferOptions(),
       {OfficeOption()}});
  return options;
}

// A report's refusals of its parameters before the duty runs: of a model's report or an arrangement's.
std::optional<platform::Refusal> ReportQueryRefusal(const ParamTexts& params, int& maxUnits) {
  // The presence of arrangement chooses the rules for the whole request. Nothing returned means
  // that the parameters are accepted.
  const bool arrangement = params.Has(QStringLiteral("arrangement"));
  if (std::optional<platform::Refusal> refusal =
          arrangement ? ArrangementOptionsRefusal(params) : ReportOptionsRefusal(params))
    return refusal;
  // Checked before the value is read, so max-units without arrangement is refused for being there,
  // whatever its value. With arrangement it goes on to ReadMaxUnits.
  if (!arrangement && params.Has(QStringLiteral("max-units")))
    return platform::Refusal::GoesWith(QStringLiteral("max-units"), {QStringLiteral("arrangement")});
  platform::Refusal refusal;
  const std::optional<int> units = ReadMaxUnits(params, refusal);
  if (!units) return refusal;
  // Set only once the earlier checks have passed; on an earlier refusal the caller's value stays
  // as it was.
  maxUnits = *units;
  return OfferOptionsRefusal(params);
}

ApiResponse ReportAnswer(platform::Printer& printer, const QByteArray& pdf, ReportEnd end, const QString& fileName) {
  // The printer is asked for its failure message only here, after the caller's print call has
  // returned its end. NotListed is the request's doing and gives 400; an end other than Written
  // gives 500. The pdf arrives by reference, so it shows what the printing wrote.
  if (end == ReportEnd::NotListed)
    return ErrorAnswer(400, QStringLiteral("The report cannot be made of what was listed."));
  if (end != ReportEnd::Written) return ErrorAnswer(500, printer.FailureMessage(kReportFailed));
  return PdfAnswer(pdf, fileName);
}

// The duty report of a listed model, or of a listed arrangement, for the duty in the
// body, in memory; the duty's "offer" under the offer's parameters.
ApiResponse ReportPdf(const ApiRequest& request, const ParamTexts& params) {
  int maxUnits = kDefaultMaxUnits;
  // Everything that can be refused from the query is checked before the duty runs, so a mistyped
  // parameter does not cost a search. It also means that a request wrong in both its query and its
  // body hears of the query first.
  if (const std::optional<platform::Refusal> refusal = ReportQueryRefusal(params, maxUnits))
    return ErrorAnswer(400, *refusal);
  platform::Refusal refusal;
  const std::optional<int> office = ReadOfficeOption(params, StartUpOffice(), refusal);
  if (!office) return ErrorAnswer(400, refusal);
  const RanDuty ran = RunDutyJson(QByteArray::fromStdString(request.Body));
  if (!ran.Outcome) return ran.Refusal;
  // Both dereferences rely on the test above: an outcome is set only after the duty was read.
  const std::array<QString, kSelectionEntryCount> entryTexts = CorrectedEntryTexts(*ran.Duty, *ran.Outcome);
  const TAddressData& heading = Shared.Offices[static_cast<size_t>(*office)];
  QByteArray pdf;
  platform::Printer printer;
  if (params.Has(QStringLiteral("arrangement"))) {
    const ArrangementReportRequest asked = ArrangementReportOf(params, *ran.Outcome, entryTexts, maxUnits, heading,
                                                               platform::ShortDateToday(), ran.Duty->Offer);
    // Without a report there is normally a reason in Refusal; when that is empty too, the answer
    // says that arrangement is missing.
    if (!asked.Report) return ErrorAnswer(400, asked.Refusal.value_or(platform::Refusal::Missing("arrangement")));
    printer.SetPdfOutput(pdf);
    return ReportAnswer(printer, pdf, PrintArrangementReport(printer, *asked.Report).End,
                        FileNameOf(asked.Report->Chosen.Name()) + QStringLiteral("-duty-report.pdf"));
  }
  const DutyReport report =
      DutyReportOf(params, *ran.Outcome, entryTexts, heading, platform::ShortDateToday(), ran.Duty->Offer);
  // Must come before printing: a duty can run well and still not list the model the parameters ask
  // for, which is a 400 and not a failed print.
  if (!ChosenResult(report)) return ErrorAnswer(400, ReportNotListed(report));
  printer.SetPdfOutput(pdf);
  return ReportAnswer(printer, pdf, PrintDutyReport(printer, report).End,
                      FileNameOf(TrimmedDesignation(*CatalogueRow(report.Model))) + QStringLiteral("-duty-report.pdf"));
}

// max-units: the arrangements' bound.
const std::vector<platform::OptionDeclaration>& ArrangementsQuery() {
  static const std::vector<platform::OptionDeclaration> options = {MaxUnitsOption()};
  return options;
}

// The arrangements of several boosters that do the duty in the body, as select --arrangements --json.
ApiResponse Arrangements(const ApiRequest& request, const ParamTexts& params) {
  platform::Refusal refusal;
  // An absent or valid max-units gives a number here; a refused one ends the request before the
  // duty in the body is run.
  const std::optional<int> maxUnits = ReadMaxUnits(params, refusal);
  if (!maxUnits) return ErrorAnswer(400, refusal);
  const RanDuty ran = RunDutyJson(QByteArray::fromStdString(request.Body));
  if (!ran.Outcome) return ran.Refusal;
  return JsonAnswer(ArrangementsJson(*ran.Outcome, FindArrangements(*ran.Outcome, *maxUnits)));
}

const QString kModels = QStringLiteral("models");

// models: the listed models compared.
const std::vector<platform::OptionDeclaration>& CompareQuery() {
  static const std::vector<platform::OptionDeclaration> options = {[] {
    // The lambda marks its own copy of the declaration as required before it goes into the
    // constant list, so the option as ComparedModelsOption declares it elsewhere is unchanged.
    platform::OptionDeclaration models = ComparedModelsOption(
        kModels, QStringLiteral("two to four models the duty lists (numbers or designations, by commas)"));
    models.Required = true;
    return models;
  }()};
  return options;
}

// Two to four listed models of the duty in the body on one graph, the duty marked.
ApiResponse Compare(const ApiRequest& request, const ParamTexts& params, PictureFormat format) {
  platform::Refusal refusal;
  // Only the parameter's own form can be judged here. Whether the duty lists these models is known
  // after the run, so CompareListed checks that below.
  const std::optional<std::vector<int>> models = ReadComparedModels(params, kModels, refusal);
  if (!models) return ErrorAnswer(400, refusal);
  const RanDuty ran = RunDutyJson(QByteArray::fromStdString(request.Body));
  if (!ran.Outcome) return ran.Refusal;
  const Comparison comparison = CompareListed(*ran.Outcome, *models);
  // CompareListed reports its refusal as text, where empty means none. It is wrapped under
  // "models" so that the client can point at the parameter concerned.
  if (!comparison.Refusal.isEmpty()) return ErrorAnswer(400, platform::Refusal::Said(comparison.Refusal, kModels));
  return PictureAnswer(PaintComparePicture(comparison.Graph, nullptr, format), format);
}
ApiResponse CompareSvg(const ApiRequest& request, const ParamTexts& params) {
  return Compare(request, params, PictureFormat::Svg);
}
ApiResponse ComparePng(const ApiRequest& request, const ParamTexts& params) {
  return Compare(request, params, PictureFormat::Png);
}

ApiResponse OpenApi(const ApiRequest&, const ParamTexts&) { return JsonAnswer(OpenApiJson()); }

const std::vector<platform::OptionDeclaration>& NoParameters() {
  // One shared empty list: it serves routes that refuse every parameter, and AnswerRoute uses it
  // for the routes that declare no query at all.
  static const std::vector<platform::OptionDeclaration> none;
  return none;
}

constexpr char kPng[] = "image/png";
constexpr char kSvg[] = "image/svg+xml";

using Handler = ApiResponse (*)(const ApiRequest&, const ParamTexts&);
using QueryDeclaration = const std::vector<platform::OptionDeclaration>& (*)();

// A route as declared; the body of a POST is a duty.
Route Declared(const char* method, const char* path, Handler handle, QueryDeclaration query, const char* summary,
               const char* type, bool pure) {
  // TakesDuty follows from the method alone, so a new POST route is described as taking a duty
  // even if its handler reads something else from the body.
  return Route{method, path, handle, query, summary, type, std::string_view(method) == "POST", pure};
}

// The routes as declared: a path under /api/ is served under /api/v1/ too. The page's
// files have no parameters: their query is never read.
std::vector<Route> DeclaredRoutes() {
  // The last argument may be true only where equal requests get equal answers for as long as the
  // program runs. The chart prints today's date and is false; the offices are true because their
  // table is loaded before the first request and must not change afterwards.
  return {
      Declared("GET", "/", Page, nullptr, "The selection page", "text/html; charset=utf-8", true),
      Declared("GET", "/app.js", Script, nullptr, "The page's script", "text/javascript; charset=utf-8", true),
      Declared("GET", "/style.css", Style, nullptr, "The page's style sheet", "text/css; charset=utf-8", true),
      Declared("GET", "/strings.js", Strings, nullptr, "The page's texts in its languages",
               "text/javascript; charset=utf-8", false),
      Declared("GET", "/favicon.svg", Favicon, nullptr, "The page's icon", kSvg, false),
      Declared("GET", "/api/openapi.json", OpenApi, NoParameters, "This description of the API (OpenAPI 3)", kJson,
               true),
      Declared("GET", "/api/models", Models, NoParameters, "The catalogue: every model's record, as models --json",
               kJson, true),
      Declared("GET", "/api/perf", Perf, FlowQueryOptions, "One flow computation, as perf", kJson, true),
      Declared("POST", "/api/select", Select, NoParameters, "The models that do a duty, as select --json", kJson, true),
      Declared("POST", "/api/arrangements", Arrangements, ArrangementsQuery,
               "The arrangements of two or more boosters that do a duty, as select --arrangements --json", kJson, true),
      Declared("POST", "/api/compare.svg", CompareSvg, CompareQuery,
               "Two to four listed models of a duty on one performance graph, as select --compare", kSvg, false),
      Declared("POST", "/api/compare.png", ComparePng, CompareQuery,
               "Two to four listed models of a duty on one performance graph, as select --compare", kPng, false),
      Declared("GET", "/api/graph.png", GraphPng, GraphQuery, "A model's performance graph, as graph", kPng, false),
      Declared("GET", "/api/graph.svg", GraphSvg, GraphQuery, "A model's performance graph, as graph", kSvg, false),
      Declared("GET", "/api/drawing.png", DrawingPng, DrawingOptions, "A model's dimension drawing, as drawing", kPng,
               false),
      Declared("GET", "/api/drawing.svg", DrawingSvg, DrawingOptions, "A model's dimension drawing, as drawing", kSvg,
               false),
      Declared("GET", "/api/offices", Offices, NoParameters, "The offices a printout can name", kJson, true),
      Declared("GET", "/api/chart.pdf", ChartPdf, ChartOptions, "The model selection chart, as chart", kPdf, false),
      Declared("GET", "/api/datasheet.pdf", DataSheetPdf, DataSheetOptions, "A model's data sheet, as datasheet", kPdf,
               false),
      Declared("POST", "/api/report.pdf", ReportPdf, ReportQuery,
               "The duty report of a listed model or arrangement, as select --report", kPdf, false),
  };
}

// The route's answer: its query read by the route's parameters (refused as a whole when
// one is unknown, repeated or malformed), then its handler.
ApiResponse AnswerRoute(const Route& route, const ApiRequest& request) {
  // A null Query and NoParameters differ. With null the request's query is replaced by an empty
  // one, so /app.js?x=1 still gets the script; with NoParameters the query is read against an
  // empty list, so /api/models?x=1 is refused.
  const ParamTexts params(route.Query ? request.Query : Params(), route.Query ? route.Query() : NoParameters());
  // Tested before the handler is called, so handlers deal only with parameters their route
  // declares.
  if (params.Refused()) return ErrorAnswer(400, *params.Refused());
  return route.Handle(request, params);
}

bool MethodFits(std::string_view routeMethod, std::string_view method) {
  // HEAD fits a GET route and runs the same handler, which builds the full body.
  return method == routeMethod || (routeMethod == "GET" && method == "HEAD");
}

}  // namespace

const std::vector<Route>& Routes() {
  // Built on the first call, which the language makes safe between threads, and constant
  // afterwards. The pointers FindRoute gives out therefore stay valid while the program runs.
  static const std::vector<Route> routes = [] {
    std::vector<Route> all = DeclaredRoutes();
    const std::string api = kApiPrefix;
    // The count is taken before the loop because the loop appends to the same vector. The copies
    // start with /api/ as well, so testing all.size() each time would version them again without
    // end.
    for (size_t i = 0, declared = all.size(); i < declared; ++i) {
      if (!all[i].Path.starts_with(api)) continue;
      // A copy and not a reference, since push_back may move the vector's elements. For /api/perf,
      // substr drops the five characters of the prefix, and /api/v1/ with "perf" gives
      // /api/v1/perf.
      Route versioned = all[i];
      versioned.Path = kApiVersionPrefix + versioned.Path.substr(api.size());
      all.push_back(std::move(versioned));
    }
    return all;
  }();
  return routes;
}

const Route* FindRoute(std::string_view method, std::string_view path) {
  // The path must match exactly, letter case and a trailing slash included: /api/models/ is not
  // /api/models.
  for (const Route& route : Routes())
    if (path == route.Path && MethodFits(route.Method, method)) return &route;
  return nullptr;
}

RouteMatch MatchRoute(std::string_view method, std::string_view path, std::string* allowed) {
  RouteMatch match = RouteMatch::NoSuchPath;
  std::string methods;
  for (const Route& route : Routes()) {
    if (path != route.Path) continue;
    if (MethodFits(route.Method, method)) return RouteMatch::Found;
    // The search goes on after a wrong method, as a later route may have the same path with the
    // right one. Meanwhile the methods are collected: DELETE on /api/perf gives "GET, HEAD", and
    // GET on /api/select gives "POST".
    match = RouteMatch::WrongMethod;
    if (!methods.empty()) methods += ", ";
    methods += route.Method;
    if (route.Method == "GET") methods += ", HEAD";
  }
  // Reached only when nothing was found. For an unknown path the text is empty; on Found the
  // function has already returned and the caller's string is untouched.
  if (allowed) *allowed = methods;
  return match;
}

ApiResponse ErrorAnswer(int status, const QString& message, const QString& field) {
  platform::JsonWriter json;
  // The copy is needed because replace changes the string in place. A carriage return that breaks
  // a message into lines goes out as a newline.
  json.BeginObject().Field("error", QString(message).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  if (!field.isEmpty()) json.Field("field", field);
  json.EndObject();
  return {status, kJson, json.Text(), {}};
}

ApiResponse ErrorAnswer(int status, const platform::Refusal& refusal) {
  // The wording and the field travel separately: the text is for a reader, the field lets a client
  // mark the parameter or duty entry concerned.
  return ErrorAnswer(status, WebWords(refusal), refusal.Field);
}

QString WebWords(const platform::Refusal& refusal) {
  // The function passed in turns a parameter's name into the way this front writes it. Here the
  // name is returned unchanged, with nothing put before or after it.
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
        // HTTP requires a 405 to name the methods the address does take, so the list MatchRoute
        // collected goes into the header as well as the message.
        answer.Headers.emplace_back("Allow", allowed);
        return answer;
      }
      case RouteMatch::Found:
        break;
    }
    // MatchRoute tells only whether a route exists, so it is looked up again here. Both use the
    // same table and the same MethodFits, so after Found this finds one.
    if (const Route* route = FindRoute(request.Method, request.Path)) return AnswerRoute(*route, request);
  } catch (const std::exception&) {
  }
  // Reached after an exception derived from std::exception, thrown while matching, reading the
  // query or running the handler. Its text is not passed on to the client.
  return ErrorAnswer(500, QStringLiteral("The request could not be answered."));
}

void PrepareAnswers() {
  // The order matters: OfficeIndex is read only after the loading has had its chance to set it.
  // Later changes to OfficeIndex do not reach the answers, as StartUpOffice holds a copy.
  LoadStartUpOffices();
  StartUpOffice() = Shared.OfficeIndex;
}

}  // namespace web
