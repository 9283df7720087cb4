/*
 * Prints a one-page sheet and turns option texts into the picture that goes on it.
 * ReadDataSheetOptions checks which options fit together and fills a request, DataSheetPicture
 * makes a repaintable picture from that request, and PrintDataSheet paints such a picture between
 * a heading and a contact line. The vertical position runs through page.PrintY, which moves down
 * as the parts are printed, so the order of the printing steps is the layout.
 */
#include "graphs/data_sheet.h"

#include "catalogue/option_values.h"
#include "drawings/model_drawing.h"
#include "offices/offices.h"
#include "performance/graph_drawing.h"
#include "performance/graph_options.h"
#include "performance/graph_settings.h"
#include "platform/numbers.h"

namespace {
// The printed picture keeps the proportions of the Selected Model display's image.
constexpr int kPictureRatioWidth = 617;
constexpr int kPictureRatioHeight = 485;
}  // namespace

PageLayout DataSheetPageLayout() {
  PageLayout page;
  page.LeftMargin = 0.5;
  page.RightMargin = 0.5;
  page.TopMargin = 0.5;
  page.BottomMargin = 0;
  return page;
}

// Works in device pixels taken from the printer, so the same proportions come out at another
// resolution. A failure of BeginDoc or of EndDoc gives nullopt; a returned layout means both
// succeeded.
std::optional<DataSheetLayout> PrintDataSheet(platform::Printer& printer, const PictureRepaint& picture,
                                              const TAddressData& office, const QString& date) {
  printer.SetTitle(kDataSheetDocumentTitle);
  if (!printer.BeginDoc()) return std::nullopt;
  platform::Canvas& canvas = printer.PrinterCanvas();
  // The print font: Arial 13 pixels on the screen, which is 10 points.
  canvas.CanvasFont() = platform::Font{QStringLiteral("Arial"), 10, Qt::black, false, false};
  DataSheetLayout layout;
  layout.Page = DataSheetPageLayout();
  PageLayout& page = layout.Page;
  PrintMetrics(printer, page);

  bool wide = false;
  PageMetrics(printer, layout.PageWidth, layout.PageHeight, wide);
  // Whole-number division: a page 3300 pixels high gives a gap of 10, and one under 320 gives 0.
  layout.Gap = layout.PageHeight / 320;

  // A reference to the canvas's own font, so changing Bold or Underline below affects the TextOut
  // calls that follow.
  platform::Font& font = canvas.CanvasFont();
  font = platform::Font{QStringLiteral("Arial"), 12, Qt::black, true, true};
  // Measured once the heading font is set, because the text height depends on it. The later lines
  // keep this step although they drop the underline.
  layout.LineStep = canvas.TextHeight(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) + 2;
  const int s = layout.LineStep;

  canvas.TextOut(page.PrintX, page.PrintY, office[1]);
  page.PrintY += 2 * layout.Gap + s;
  layout.TitleY = page.PrintY;
  canvas.TextOut(page.PrintX, page.PrintY, kDataSheetTitle);
  font.Bold = false;
  font.Underline = false;
  // The division comes first and drops its remainder: a width of 2475 gives 412 * 5 = 2060.
  layout.DateX = (layout.PageWidth / 6) * 5;
  canvas.TextOut(layout.DateX, page.PrintY, date);
  page.PrintY += 3 * s;

  // With a width of 2550 at 300 pixels an inch, two half-inch margins leave 2550 - 150 - 150 =
  // 2250.
  layout.PictureWidth = platform::TruncToInt(layout.PageWidth - page.PrintPixelsPerInch * page.LeftMargin -
                                             page.PrintPixelsPerInch * page.RightMargin);
  // Calculated in double so the ratio is not cut to a whole number: a width of 2250 gives 2250 *
  // 485 / 617 = 1768.6, truncated to 1768.
  layout.PictureHeight =
      platform::TruncToInt(static_cast<double>(layout.PictureWidth) * kPictureRatioHeight / kPictureRatioWidth);
  // The rectangle's right and bottom are its last pixels; the picture is
  // scaled over right - left by bottom - top device pixels.
  const int right = page.PrintX + layout.PictureWidth - 1;
  const int bottom = page.PrintY + layout.PictureHeight - 1;
  layout.PictureArea = QRect(QPoint(page.PrintX, page.PrintY), QPoint(right, bottom));
  // Without a repaint function, or with less than two pixels either way, nothing is painted here
  // and the text below still prints.
  if (picture && right > page.PrintX && bottom > page.PrintY) {
    platform::VectorPicture vector(printer.PagePainter(),
                                   QRectF(page.PrintX, page.PrintY, right - page.PrintX, bottom - page.PrintY),
                                   kGraphImageWidth, kGraphImageHeight);
    picture.Paint(vector.Get());
  }

  font.Bold = true;
  // Moves on by the full picture height even when no picture was painted, so the contact line
  // stays in the same place.
  page.PrintY += layout.PictureHeight + s + 5 * layout.Gap;
  layout.ContactY = page.PrintY;
  canvas.TextOut(page.PrintX, page.PrintY,
                 QStringLiteral("Please contact ") + office[1] + QStringLiteral(" if you require assistance."));
  page.PrintY += s;
  canvas.TextOut(page.PrintX, page.PrintY, office[6] + QStringLiteral("    ") + office[7]);
  if (!printer.EndDoc()) return std::nullopt;
  return layout;
}

const std::vector<platform::OptionDeclaration>& DataSheetOptions() {
  using platform::OptionKind;
  static const std::vector<platform::OptionDeclaration> options = {
      ModelOption(),
      {.Name = QStringLiteral("graph"),
       .Kind = OptionKind::Switch,
       .Help = QStringLiteral("the performance graph (psig and scfm; --metric: bar and l/min)")},
      {.Name = QStringLiteral("metric"),
       .Kind = OptionKind::Switch,
       .Help = QStringLiteral("with --graph: bar and l/min")},
      AirSettingOption(QStringLiteral("air drive pressure setting of the graph in psig, 40 or more (default 90)")),
      {.Name = QStringLiteral("drawing"),
       .Kind = OptionKind::Switch,
       .Help = QStringLiteral("the dimension drawing (millimetres; --inches: inches)")},
      {.Name = QStringLiteral("inches"), .Kind = OptionKind::Switch, .Help = QStringLiteral("with --drawing: inches")},
      GasOption(),
      OfficeOption(),
  };
  return options;
}

// The first problem found ends the reading, and refusal then holds its reason.
std::optional<DataSheetRequest> ReadDataSheetOptions(const platform::OptionTexts& options, platform::Refusal& refusal) {
  using platform::Refusal;
  DataSheetRequest request;
  const std::optional<int> model = ReadModelOption(options, refusal);
  if (!model) return std::nullopt;
  request.Model = *model;

  const bool graph = options.Flag(QStringLiteral("graph"));
  const bool drawing = options.Flag(QStringLiteral("drawing"));
  const auto refuse = [&](const Refusal& why) {
    refusal = why;
    return std::nullopt;
  };
  // Equal flags mean both or neither was given; exactly one is required.
  if (graph == drawing) return refuse(Refusal::Either(QStringLiteral("graph"), QStringLiteral("drawing")));
  if (graph && options.Flag(QStringLiteral("inches")))
    return refuse(Refusal::GoesWith(QStringLiteral("inches"), {QStringLiteral("drawing")}));
  if (drawing && options.Flag(QStringLiteral("metric")))
    return refuse(Refusal::GoesWith(QStringLiteral("metric"), {QStringLiteral("graph")}));
  if (drawing && options.Has(QStringLiteral("air")))
    return refuse(Refusal::GoesWith(QStringLiteral("air"), {QStringLiteral("graph")}));
  // Graph alone records the choice, since the check above left drawing as its opposite.
  request.Graph = graph;
  request.Metric = options.Flag(QStringLiteral("metric"));
  request.Inches = options.Flag(QStringLiteral("inches"));

  const std::optional<double> air = ReadAirSettingOption(options, refusal);
  if (!air) return std::nullopt;
  request.Air = *air;
  // A gas is accepted with a drawing too, but DataSheetPicture uses it just for a graph.
  const std::optional<int> gas = ReadGasOption(options, refusal);
  if (!gas) return std::nullopt;
  request.Gas = *gas;
  return request;
}

// Graph decides which fields count: Air, Metric and Gas for a graph, Inches for a drawing.
PaintedPicture DataSheetPicture(const DataSheetRequest& request) {
  // The sheet paints the picture again as vectors: as for an SVG, no image is painted.
  if (request.Graph)
    return PaintGraphPicture({request.Model, request.Air, 1.0, request.Metric, request.Gas}, nullptr,
                             PictureFormat::Svg);
  return PaintDrawingPicture(request.Model, request.Inches, nullptr, PictureFormat::Svg);
}
