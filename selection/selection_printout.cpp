/*
 * Lays out a finished gas booster search as one printed page, working downwards with a running y.
 * PrintSelectionList opens the print job, sets the canvas font and draws the title. It hands y to
 * PrintDuty for the conditions, then prints the table and the closing lines. The table's headings,
 * units and list lines are each split into five texts that share the x positions from
 * PrintColumnsFor. All drawing goes through the printer's one canvas, so a font change made in one
 * step holds for the next until it is put back.
 */
#include "selection/selection_printout.h"

#include "platform/numbers.h"

QString PrintedTypeDescription(std::uint8_t type) {
  switch (type) {
    case kAppFillCyl:
      return QStringLiteral("Constant pressure source charging vessel or cylinder");
    case kAppTransfer:
      return QStringLiteral("Cylinder supply charging vessel or cylinder");
    case kAppEmptyCyl:
      return QStringLiteral("Cylinder emptying to constant pressure");
    default:
      return QStringLiteral("Constant pressure source feeding continous process");
  }
}

QString PrintedGasName(int gas) {
  static const char* const kNames[] = {"Air", "Argon", "CO 2", "Helium", "Hydrogen", "Natural gas", "Nitrogen"};
  // Gas 0 and any number outside 1 to 6 print as the first name, so an unknown number never reads
  // past the table.
  return QString::fromLatin1(gas >= 1 && gas <= 6 ? kNames[gas] : kNames[0]);
}

PrintedUnits PrintedUnitsOf(bool metric) {
  if (metric) return {"barg", "nl/min", "n.m3", "litres"};
  return {"psig", "scfm", "scfm", "ft.3"};
}

// Row numbers count from the first duty row, and inlet and outlet entries share them: a transfer
// gives six entries but fills only rows 0 to 2, supply at the left edge and receiver at 0.375 of
// the page width. PrintDuty relies on no row going beyond 2.
std::vector<DutyRow> DutyRowsOf(std::uint8_t type) {
  using E = SelectionEntry;
  constexpr double kInlet = 0, kOutlet = 0.375;
  const DutyRow gasInlet{0, "Gas Inlet", E::Inlet, false, kInlet};
  const DutyRow gasOutlet{0, "Gas outlet", E::Outlet, false, kOutlet};
  const DutyRow receiver[] = {{0, "Initial outlet", E::ReceiverStart, false, kOutlet},
                              {1, "Final outlet", E::ReceiverFinal, false, kOutlet},
                              {2, "Vessel capacity", E::ReceiverCapacity, true, kOutlet}};
  const DutyRow supply[] = {{0, "Initial inlet", E::SupplyStart, false, kInlet},
                            {1, "Minimum inlet", E::SupplyMin, false, kInlet},
                            {2, "Vessel capacity", E::SupplyCapacity, true, kInlet}};
  switch (type) {
    case kAppFillCyl:
      return {gasInlet, receiver[0], receiver[1], receiver[2]};
    case kAppTransfer:
      return {receiver[0], receiver[1], receiver[2], supply[0], supply[1], supply[2]};
    case kAppEmptyCyl:
      return {gasOutlet, supply[0], supply[1], supply[2]};
    default:
      return {gasInlet, gasOutlet};
  }
}

// The offset is cut to whole pixels before x is added: on a page 4800 wide, 0.375 puts the text
// 1800 pixels right of x.
void PrintAt(platform::Printer& printer, int x, int y, const QString& text, double fraction) {
  printer.PrinterCanvas().TextOut(x + platform::TruncToInt(printer.PageWidth() * fraction), y, text);
}

std::array<QString, 5> PrintFields(const QString& line) {
  std::array<QString, 5> fields;
  QString rest = line;
  // A result line starts with a tab, so the first pass drops one character; later passes drop the
  // field just read and its tab. The model number after the sixth tab is never reached and so is
  // not printed.
  qsizetype p = 1;
  for (QString& field : fields) {
    rest.remove(0, p);
    const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
    // A line without tabs left gives empty fields from there on.
    p = tab < 0 ? rest.size() : tab + 1;
    field = tab < 0 ? QString() : rest.left(tab);
  }
  return fields;
}

// Whole-number division comes first, so the columns keep exact multiples of one step: a width of
// 4800 gives left 300 and step 240, hence 300, 1260, 1980, 2700 and 3420.
std::array<int, 5> PrintColumnsFor(int pageWidth) {
  const int left = pageWidth / 16, step = pageWidth / 20;
  return {left, left + 4 * step, left + 7 * step, left + 10 * step, left + 13 * step};
}

// A flow duty has no total, so its fifth heading stays empty, like the fifth unit and the empty
// last column of its result lines.
std::array<QString, 5> PrintedHeadings(std::uint8_t type) {
  return {QStringLiteral("Model No."),
          type == kAppFlow       ? QStringLiteral("Flow rate ")
          : type == kAppEmptyCyl ? QStringLiteral("Emptying Time")
                                 : QStringLiteral("Fill time"),
          QStringLiteral("Air Used "), QStringLiteral("Cycles / min"),
          type != kAppFlow ? QStringLiteral("Total Air Used") : QString()};
}

std::array<QString, 5> PrintedUnitRow(std::uint8_t type, bool metric) {
  const bool vessel = type != kAppFlow;
  const PrintedUnits units = PrintedUnitsOf(metric);
  return {QString(), vessel ? QStringLiteral("minutes") : units.Flow,
          vessel ? units.Air + QStringLiteral(" (average)") : units.Air, vessel ? QStringLiteral("(average)") : QString(),
          vessel ? units.Air : QString()};
}

int PrintDuty(platform::Printer& printer, int left, int y, int lh, const SelectionReport& report) {
  const PrintedUnits units = PrintedUnitsOf(report.Metric);
  // This is the canvas's own font, not a copy: the underline set for the two headings must be
  // cleared again or the rest of the page would be underlined.
  platform::Font& font = printer.PrinterCanvas().CanvasFont();
  PrintAt(printer, left, y, QStringLiteral("Application type"), 0);
  PrintAt(printer, left, y, QStringLiteral(":  ") + PrintedTypeDescription(report.Type), 0.175);
  y += lh;
  PrintAt(printer, left, y, QStringLiteral("Gas to be boosted"), 0);
  PrintAt(printer, left, y, QStringLiteral(":  ") + PrintedGasName(report.GasType), 0.175);
  y += 2 * lh;
  font.Underline = true;
  PrintAt(printer, left, y, QStringLiteral("Inlet conditions"), 0);
  PrintAt(printer, left, y, QStringLiteral("Outlet conditions"), 0.375);
  font.Underline = false;
  y += lh;
  const auto text = [&report](SelectionEntry e) { return report.EntryTexts[static_cast<size_t>(e)]; };
  PrintAt(printer, left, y, QStringLiteral("Air Drive"), 0);
  PrintAt(printer, left, y, text(SelectionEntry::AirDrive), 0.175);
  PrintAt(printer, left, y, units.Pressure, 0.25);
  y += lh;
  // Rows are placed from this fixed y by their row number, not by counting up, because two entries
  // may stand side by side on one row.
  const int r = y;
  for (const DutyRow& row : DutyRowsOf(report.Type)) {
    const int rowY = r + row.Row * lh;
    PrintAt(printer, left, rowY, QString::fromLatin1(row.Label), row.At);
    PrintAt(printer, left, rowY, text(row.Entry), row.At + 0.175);
    PrintAt(printer, left, rowY, row.Volume ? units.Volume : units.Pressure, row.At + 0.25);
  }

  // Three rows at most are used, so four line heights leave one blank line before what follows.
  return r + 4 * lh;
}

std::optional<SelectionPrintLayout> PrintSelectionList(platform::Printer& printer, const SelectionReport& report,
                                                       const TAddressData& office, const QString& date) {
  printer.SetTitle(kSelectionDocumentTitle);
  // When the job cannot be opened, nothing is measured or drawn.
  if (!printer.BeginDoc()) return std::nullopt;
  const int w = printer.PageWidth();
  const int h = printer.PageHeight();
  const int left = w / 16;
  SelectionPrintLayout layout;
  layout.PrintColumns = PrintColumnsFor(w);

  platform::Canvas& canvas = printer.PrinterCanvas();
  canvas.CanvasPen().Width = 1;
  canvas.CanvasBrush().Style = platform::BrushStyle::Solid;
  platform::Font& font = canvas.CanvasFont();
  font = platform::Font{QStringLiteral("Arial"), 12, Qt::black, true, true};
  canvas.TextOut(0, 0, QString());
  // The line height is measured after the font is set, since it depends on it; the 2 adds a little
  // space between lines.
  const int lh = canvas.TextHeight(QStringLiteral("ABC")) + 2;

  canvas.TextOut(left, 0, office[1]);
  font.Underline = false;
  int y = 2 * (h / 240) + lh;
  canvas.TextOut(left, y, QStringLiteral("Gas Booster  Selection choices"));
  font.Bold = false;
  canvas.TextOut(7 * (w / 8), y, date);

  y = PrintDuty(printer, left, y + 2 * lh, lh, report);
  if (report.Type == kAppTransfer) {
    canvas.TextOut(left, y, report.TransferNote);
    y += 2 * lh;
  }
  const std::array<QString, 5> headings = PrintedHeadings(report.Type);
  const std::array<QString, 5> unitRow = PrintedUnitRow(report.Type, report.Metric);
  for (size_t i = 0; i < 5; ++i) canvas.TextOut(layout.PrintColumns[i], y, headings[i]);
  y += lh;
  for (size_t i = 0; i < 5; ++i) canvas.TextOut(layout.PrintColumns[i], y, unitRow[i]);
  y += lh;
  for (const QString& line : report.Lines) {
    // Lines that are not results, such as the one for an empty list, give five empty fields but
    // still take up a line.
    const std::array<QString, 5> fields = PrintFields(line);
    for (size_t i = 0; i < 5; ++i) canvas.TextOut(layout.PrintColumns[i], y, fields[i]);
    y += lh;
  }

  y += lh;
  canvas.TextOut(left, y, QStringLiteral("Gas booster selection is for guidance only and will depend"));
  y += lh;
  canvas.TextOut(left, y, QStringLiteral("on final installation contact factory for certified flow rates."));
  y += lh;
  canvas.TextOut(left, y,
                 QStringLiteral("Please contact ") + office[1] + QStringLiteral(" if you require assistance."));
  y += lh;
  canvas.TextOut(left, y, QStringLiteral("Tel ") + office[6] + QStringLiteral("    Fax ") + office[7]);
  // The layout is returned only when the job also closes properly; a failure here gives the same
  // empty answer as one at the start.
  if (!printer.EndDoc()) return std::nullopt;
  return layout;
}
