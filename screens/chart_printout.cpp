/*
 * Draws the model selection chart from top to bottom on a printer page, with `y` as the running
 * position. Offsets are fractions of the page's device pixels or multiples of the measured line
 * height, so the layout follows the printer's resolution. Each position is also recorded in the
 * ChartPrintLayout that is returned. BeginDoc has to succeed before the page is measured, and
 * EndDoc before the layout is handed back.
 */
#include "screens/chart_printout.h"

#include "offices/offices.h"

namespace {

// Column starts in column steps from the left margin.
constexpr std::array<int, 9> kColumnSteps = {0, 6, 9, 12, 19, 22, 25, 28, 31};

// Four heading rows, one entry per column; empty entries print nothing.
const std::array<std::array<const char*, 9>, 4> kHeadings = {{
    {"Model", "Max.", "Max.", "Static Outlet", "Piston", "Min.", "Max.", "Max.", "Max. Air"},
    {"Number", "Rated", "Rated", "Pressure", "Displ.", "Inlet", "Outlet", "Comp.", "Drive"},
    {"", "Gas", "Gas", "Formula", "Per", "Gas", "Gas", "Ratio", ""},
    {"", "Supply", "Outlet", "", "Cycle", "Press.", "Press.", "", ""},
}};

}  // namespace

// `metric` changes the unit row alone; the caller must pass lines already converted to the same
// units.
std::optional<ChartPrintLayout> PrintModelSelectionChart(platform::Printer& printer, const QStringList& lines,
                                                         bool metric, const TAddressData& office, const QString& date) {
  printer.SetTitle(kChartDocumentTitle);
  if (!printer.BeginDoc()) return std::nullopt;
  ChartPrintLayout layout;
  layout.PageWidth = printer.PageWidth();
  layout.PageHeight = printer.PageHeight();
  const int W = layout.PageWidth;
  const int a = layout.Margin = W / 16;
  const int b = layout.ColumnStep = W / 40;
  const int v = layout.Unit = layout.PageHeight / 320;
  // Integer division throughout: a page 2480 pixels wide gives a = 155 and b = 62, so the last
  // column starts at 155 + 31 * 62 = 2077.
  for (size_t k = 0; k < kColumnSteps.size(); ++k) layout.Columns[k] = a + kColumnSteps[k] * b;

  platform::Canvas& canvas = printer.PrinterCanvas();
  canvas.CanvasPen().Width = 1;
  canvas.CanvasBrush().Style = platform::BrushStyle::Solid;
  // The screen's print font: Arial 13 pixels, which is 10 points.
  platform::Font& font = canvas.CanvasFont();
  font = platform::Font{QStringLiteral("Arial"), 10, Qt::black, false, false};
  // Measured after the font is set, because the vertical steps build on it. With v = 10 and h = 50
  // the title lands at 70, the headings at 170, the unit row at 370 and the first line at 470.
  const int h = layout.LineHeight = canvas.TextHeight(QStringLiteral("Wg")) + 1;

  canvas.TextOut(a, 0, office[1]);

  int y = 2 * v + h;
  layout.TitleY = y;
  font.Bold = true;
  canvas.TextOut(a, y, kChartTitle);
  font.Bold = false;
  canvas.TextOut(7 * (W / 8), y, date);

  y += 2 * h;
  layout.HeadingY = y;
  font.Bold = true;
  for (const auto& row : kHeadings) {
    for (size_t k = 0; k < row.size(); ++k)
      if (*row[k]) canvas.TextOut(layout.Columns[k], y, QString::fromLatin1(row[k]));
    y += h;
  }

  layout.UnitRowY = y;
  font.Bold = false;
  const QString pressure = metric ? QStringLiteral("(barg)") : QStringLiteral("(psig)");
  // The pressure columns, counted from 0. Model, formula and compression ratio (0, 3 and 7) have
  // no unit.
  for (size_t k : {1, 2, 5, 6, 8}) canvas.TextOut(layout.Columns[k], y, pressure);
  canvas.TextOut(layout.Columns[4], y, metric ? QStringLiteral("(litre)") : QStringLiteral("(Cu. In.)"));

  y += 2 * h;
  layout.FirstLineY = y;
  for (const QString& line : lines) {
    // A line holds a tab before each field; the aligning blanks print too.
    const QStringList fields = (line.startsWith(QLatin1Char('\t')) ? line.mid(1) : line).split(QLatin1Char('\t'));
    // Dropping the one leading tab above keeps the first field in column 0; left in, it would make
    // an empty first field and shift the row right. Fields past the ninth have no column and are
    // not printed.
    for (qsizetype k = 0; k < fields.size() && k < static_cast<qsizetype>(layout.Columns.size()); ++k)
      canvas.TextOut(layout.Columns[static_cast<size_t>(k)], y, fields[k]);
    y += h;
  }

  y += h;
  layout.KeyY = y;
  canvas.TextOut(a, y, kChartKey);

  font.Bold = true;
  y += 5 * v + h;
  layout.ContactY = y;
  canvas.TextOut(a, y, QStringLiteral("Please contact ") + office[1] + QStringLiteral(" if you require assistance."));
  canvas.TextOut(a, y + h, QStringLiteral("Tel ") + office[6] + QStringLiteral("    Fax ") + office[7]);
  // A failure here discards the layout although everything was drawn, so a caller sees a result
  // only for a finished document.
  if (!printer.EndDoc()) return std::nullopt;
  return layout;
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const std::vector<platform::OptionDeclaration>& ChartOptions() {
  static const std::vector<platform::OptionDeclaration> options = {
      {.Name = QStringLiteral("imperial"),
       .Kind = platform::OptionKind::Switch,
       .Help = QStringLiteral("psig and cubic inches (default: barg and litres, as the screen first shows)")},
      OfficeOption(),
  };
  return options;
}
