/*
 * Prints the report of one chosen model from a finished search through a platform::Printer.
 * PrintDutyReport finds the model among the results, opens the document, runs Compose once to
 * count the pages and again to paint them, then ends the document. Both passes walk the same
 * section functions, which share one Pages cursor and ask it for room as they go. Layout must
 * therefore come out the same whether or not anything is painted, or the page total would be
 * wrong. Figures stay in psi, scfm and scf until the text functions turn them into metric ones.
 */
#include "report/duty_report.h"

#include <QPainter>
#include <algorithm>
#include <functional>

#include "catalogue/numeric_entry.h"
#include "drawings/model_drawing.h"
#include "graphs/model_data_text.h"
#include "performance/graph_drawing.h"
#include "performance/graph_settings.h"
#include "performance/operating_point.h"
#include "platform/named_colours.h"
#include "platform/numbers.h"
#include "report/pressure_time_plot.h"
#include "selection/selection_printout.h"

using platform::BrushStyle;

namespace {

// Where a fraction of the page's width puts the value of a label-and-value row.
constexpr double kValueAt = 0.3;

platform::Font Body(bool bold = false, const QColor& color = named_colour::Black) {
  return platform::Font{QStringLiteral("Arial"), 10, color, bold, false};
}
platform::Font Heading(bool underline) {
  return platform::Font{QStringLiteral("Arial"), 12, named_colour::Black, true, underline};
}

QString Fixed(double value, int decimals) { return FormatFixed(value, 10, decimals); }

// The report's pages: the office's lines at top and bottom as on the list printout,
// "Page n of N", and a cursor moving down the page. Laid out twice: once to count the
// pages, once to paint them; the first pass paints nothing.
class Pages {
 public:
  // Takes the printer's canvas, so BeginDoc must have succeeded. The two line heights are measured
  // before Header, which places its lines by them and sets the first Y.
  Pages(platform::Printer& printer, const DutyReport& report, bool paint, int total)
      : printer_(printer), canvas_(printer.PrinterCanvas()), report_(report), paint_(paint), total_(total) {
    w_ = printer.PageWidth();
    h_ = printer.PageHeight();
    // A sixteenth of the page is left free on each side: a page 4800 wide has Left 300, Right 4500
    // and a Width of 4200.
    Left = w_ / 16;
    Right = w_ - w_ / 16;
    lh_ = LineHeight(Body());
    headingLh_ = LineHeight(Heading(true));
    Header();
  }

  int Left = 0, Right = 0;
  int Y = 0;
  int Page() const { return page_; }
  int Width() const { return Right - Left; }
  int PageWidth() const { return w_; }
  int Lh() const { return lh_; }
  int HeadingLh() const { return headingLh_; }
  // The last line of the page's content, above the footer.
  int Bottom() const { return h_ - 3 * lh_; }
  // The fraction is of the whole page width but counts from Left: with a page 4800 wide, At(0.375)
  // is 300 + 1800 = 2100, and 0.875 already reaches Right.
  int At(double fraction) const { return Left + platform::TruncToInt(w_ * fraction); }

  // Measures on the real canvas in both passes, since the page breaks depend on it, and leaves
  // `font` set there. Text sets its own font each time, so this does not disturb it.
  int LineHeight(const platform::Font& font) {
    canvas_.CanvasFont() = font;
    return canvas_.TextHeight(QStringLiteral("ABC")) + 2;
  }
  int TextWidth(const QString& text, const platform::Font& font) {
    canvas_.CanvasFont() = font;
    return canvas_.TextWidth(text);
  }

  void Text(int x, int y, const QString& text, const platform::Font& font) {
    if (!paint_) return;
    canvas_.CanvasBrush().Style = BrushStyle::Clear;
    canvas_.CanvasFont() = font;
    canvas_.TextOut(x, y, text);
  }
  void Fill(const QRect& r, const QColor& color) {
    if (!paint_) return;
    canvas_.CanvasBrush() = {color, BrushStyle::Solid};
    // QRect::right() is left + width - 1, so the 1 is added back to give the far edge: left 300
    // and width 4200 give 4499, then 4500. Frame does the same.
    canvas_.FillRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
  }
  void Frame(const QRect& r, const QColor& color) {
    if (!paint_) return;
    canvas_.CanvasBrush() = {color, BrushStyle::Solid};
    canvas_.FrameRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
  }
  // A picture of width x height 96-dpi pixels painted as vectors into `target`.
  void Picture(const QRect& target, int width, int height, const std::function<void(platform::Picture&)>& paint) {
    if (!paint_) return;
    platform::VectorPicture vector(printer_.PagePainter(), QRectF(target), width, height);
    paint(vector.Get());
  }

  // A new page when `height` does not fit under the cursor.
  void Room(int height) {
    // With a page 7000 high and lines of 100, Bottom is 6700: a line at 6600 still fits, one at
    // 6650 goes over. The test is made once, so a block has to be no taller than one page's
    // content.
    if (Y + height > Bottom()) NextPage();
  }
  // The footer goes first, while page_ still has the number of the page being left; Header then
  // puts Y back at the top. The counting pass must not call NewPage, because it runs in the same
  // open document and would leave blank pages in it.
  void NextPage() {
    Footer();
    if (paint_) printer_.NewPage();
    ++page_;
    Header();
  }
  void Finish() { Footer(); }

  // A blue band across the page with its title in white, as the screens head their lists.
  void Band(const QString& title) {
    const int pad = lh_ / 4;
    // Four lines more than the band itself are asked for, so that a title is not left alone at the
    // foot of a page.
    Room(headingLh_ + 2 * pad + 4 * lh_);
    Fill(QRect(Left, Y, Width(), headingLh_ + 2 * pad), named_colour::Blue);
    platform::Font font = Heading(false);
    font.Color = named_colour::White;
    Text(Left + pad, Y + pad, title, font);
    Y += headingLh_ + 2 * pad + lh_ / 2;
  }
  // A label and its value on one line.
  void Row(const QString& label, const QString& value, bool bold = false) {
    Room(lh_);
    Text(Left, Y, label, Body());
    Text(At(kValueAt), Y, QStringLiteral(":  ") + value, Body(bold));
    Y += lh_;
  }

 private:
  void Header() {
    const TAddressData& office = report_.Office;
    Text(Left, 0, office[1], Heading(true));
    const int y = 2 * (h_ / 240) + headingLh_;
    Text(Left, y, kReportTitle, Heading(false));
    Text(7 * (w_ / 8), y, report_.Date, Body());
    Y = y + 2 * headingLh_;
  }
  void Footer() {
    const TAddressData& office = report_.Office;
    // These two lines take up the last two line heights, and Bottom stops a line higher, so one
    // blank line parts them from the content.
    const int y = h_ - 2 * lh_;
    Text(Left, y, QStringLiteral("Please contact ") + office[1] + QStringLiteral(" if you require assistance."),
         Body());
    Text(Left, y + lh_, office[6] + QStringLiteral("    ") + office[7], Body());  // as the data sheet closes
    const QString page = QStringLiteral("Page %1 of %2").arg(page_).arg(std::max(total_, page_));
    Text(Right - TextWidth(page, Body()), y + lh_, page, Body());
  }

  platform::Printer& printer_;
  platform::Canvas& canvas_;
  const DutyReport& report_;
  bool paint_;
  int total_;
  int page_ = 1;
  int w_ = 0, h_ = 0, lh_ = 0, headingLh_ = 0;
};

// CatalogueRow's result is dereferenced without a test; PrintDutyReport has already turned away a
// model outside 1..kModelCount.
const TPumpRecord& ModelOf(const SelectionResult& result) { return *CatalogueRow(result.Model); }

// Both units are gauge pressures, so a division is enough and no atmosphere is added or taken off.
QString PressureText(double psig, bool metric) {
  return metric ? Fixed(psig / kPsiPerBar, 2) + QStringLiteral(" barg") : Fixed(psig, 0) + QStringLiteral(" psig");
}
QString FlowText(double scfm, bool metric) {
  return metric ? Fixed(scfm * kLitresPerCubicFoot, 0) + QStringLiteral(" nl/min") : Fixed(scfm, 1) + QStringLiteral(" scfm");
}
QString AirFlowText(double scfm, bool metric) {
  return metric ? Fixed(scfm * kLitresPerCubicFoot / 1000, 2) + QStringLiteral(" n.m3/min")
                : Fixed(scfm, 0) + QStringLiteral(" scfm");
}
QString AirVolumeText(double scf, bool metric) {
  return metric ? Fixed(scf * kLitresPerCubicFoot / 1000, 2) + QStringLiteral(" n.m3") : Fixed(scf, 0) + QStringLiteral(" scf");
}

QString YesNo(bool yes) { return yes ? QStringLiteral("yes") : QStringLiteral("no"); }

// The enquiry: the duty as typed, the gas and the options.
void Enquiry(Pages& p, const DutyReport& r) {
  const SelectionDuty& duty = r.Outcome.Duty;
  // The entries are printed as they were typed, not converted, so the units beside them must be
  // those of the duty.
  const PrintedUnits units = PrintedUnitsOf(duty.Metric);
  p.Band(QStringLiteral("The enquiry"));
  p.Row(QStringLiteral("Application type"), PrintedTypeDescription(duty.Type));
  p.Row(QStringLiteral("Gas to be boosted"), PrintedGasName(duty.GasType));
  p.Row(QStringLiteral("Ignore air available setting"), YesNo(duty.IgnoreAirAvailable));
  if (duty.Type == kAppFlow) p.Row(QStringLiteral("Ignore flow rate setting"), YesNo(duty.IgnoreFlowRate));
  p.Y += p.Lh() / 2;

  // The duty's rows as the list printout lays them out: inlet side left, outlet side right.
  p.Room(6 * p.Lh());
  platform::Font underlined = Body();
  underlined.Underline = true;
  p.Text(p.At(0), p.Y, QStringLiteral("Inlet conditions"), underlined);
  p.Text(p.At(0.375), p.Y, QStringLiteral("Outlet conditions"), underlined);
  p.Y += p.Lh();
  const auto text = [&r](SelectionEntry e) { return r.EntryTexts[static_cast<size_t>(e)]; };
  // Places a row by its number below a fixed p.Y without moving the cursor, so that inlet and
  // outlet entries can share a line. It asks for no room itself: the rows rely on the six lines
  // reserved above.
  const auto entry = [&](int row, const QString& label, const QString& value, const QString& unit, double at) {
    const int y = p.Y + row * p.Lh();
    p.Text(p.At(at), y, label, Body());
    p.Text(p.At(at + 0.175), y, value, Body(true));
    p.Text(p.At(at + 0.25), y, unit, Body());
  };
  entry(0, QStringLiteral("Air Drive"), text(SelectionEntry::AirDrive), units.Pressure, 0);
  entry(0, QStringLiteral("Air available"), text(SelectionEntry::AirAvailable), units.Flow, 0.375);
  int rows = 1;
  for (const DutyRow& row : DutyRowsOf(duty.Type)) {
    entry(row.Row + 1, QString::fromLatin1(row.Label), text(row.Entry), row.Volume ? units.Volume : units.Pressure,
          row.At);
    rows = std::max(rows, row.Row + 2);
  }
  if (duty.Type == kAppFlow) {
    entry(2, QStringLiteral("Flow rate"), text(SelectionEntry::FlowRequired), units.Flow, 0.375);
    rows = std::max(rows, 3);
  }
  p.Y += rows * p.Lh() + p.Lh() / 2;
}

// The whole list as Print List has it, the chosen model's line marked.
void SelectionList(Pages& p, const DutyReport& r) {
  const SelectionDuty& duty = r.Outcome.Duty;
  p.Band(QStringLiteral("The selection"));
  if (duty.Type == kAppTransfer && !r.Outcome.TransferNote.isEmpty()) {
    p.Text(p.Left, p.Y, r.Outcome.TransferNote, Body());
    p.Y += 3 * p.Lh() / 2;
  }
  const std::array<int, 5> columns = PrintColumnsFor(p.PageWidth());
  const auto headings = [&] {
    const std::array<QString, 5> names = PrintedHeadings(duty.Type);
    const std::array<QString, 5> units = PrintedUnitRow(duty.Type, duty.Metric);
    for (size_t i = 0; i < 5; ++i) {
      p.Text(columns[i], p.Y, names[i], Body(true));
      p.Text(columns[i], p.Y + p.Lh(), units[i], Body());
    }
    p.Y += 2 * p.Lh();
  };
  // Two heading lines and one result, so the headings do not end a page by themselves.
  p.Room(3 * p.Lh());
  headings();
  const QString chosen = QStringLiteral("chosen");
  for (const SelectionResult& result : r.Outcome.Results) {
    // Room does not say whether it turned the page; comparing the page number before and after
    // tells.
    const int page = p.Page();
    p.Room(p.Lh());
    if (p.Page() != page) headings();  // the list goes on under its headings
    const bool marked = result.Model == r.Model;
    if (marked) {
      // The frame stands out a quarter of a line on either side: with lines of 100 it starts 25
      // left of Left and is 50 wider than the text area.
      const QRect row(p.Left - p.Lh() / 4, p.Y - 2, p.Width() + p.Lh() / 2, p.Lh() + 2);
      p.Frame(row, named_colour::Blue);
      p.Text(p.Right - p.TextWidth(chosen, Body(true, named_colour::Blue)), p.Y, chosen,
             Body(true, named_colour::Blue));
    }
    const std::array<QString, 5> fields = PrintFields(result.Line);
    for (size_t i = 0; i < 5; ++i) p.Text(columns[i], p.Y, fields[i], Body(marked));
    p.Y += p.Lh();
  }
  p.Y += p.Lh() / 2;
  p.Room(2 * p.Lh());
  p.Text(p.Left, p.Y, QStringLiteral("Gas booster selection is for guidance only and will depend"), Body());
  p.Text(p.Left, p.Y + p.Lh(), QStringLiteral("on final installation contact factory for certified flow rates."),
         Body());
  p.Y += 5 * p.Lh() / 2;
}

// The chosen model's figures at the duty.
void ChosenModel(Pages& p, const DutyReport& r, const SelectionResult& chosen) {
  const SelectionDuty& duty = r.Outcome.Duty;
  const bool metric = duty.Metric;
  p.Band(QStringLiteral("The chosen model:  ") + chosen.Designation.trimmed());
  // A flow duty has a steady rate and cycle speed to show; the other duties have a time, averages
  // and a total instead.
  if (duty.Type == kAppFlow) {
    p.Row(QStringLiteral("Gas flow at the duty"), FlowText(chosen.GasFlow, metric), true);
    p.Row(QStringLiteral("Drive air used"), AirFlowText(chosen.AirUsed, metric));
    p.Row(QStringLiteral("Cycles per minute"), Fixed(chosen.CyclesPerMinute, 0));
  } else {
    const QString time = duty.Type == kAppEmptyCyl ? QStringLiteral("Emptying time") : QStringLiteral("Fill time");
    p.Row(time, QStringLiteral("%1 minutes  (%2 min)").arg(chosen.Minutes).arg(Fixed(chosen.Time, 2)), true);
    p.Row(QStringLiteral("Average air used"), AirFlowText(chosen.AverageAir, metric));
    p.Row(QStringLiteral("Total air used"), AirVolumeText(chosen.TotalAir, metric));
    p.Row(QStringLiteral("Average cycles per minute"), Fixed(chosen.AverageCycles, 0));
    if (duty.Type == kAppTransfer)
      p.Row(QStringLiteral("Supply cylinder after the transfer"), PressureText(r.Outcome.SupplyEndPressure, metric));
  }
  QString air;
  // The setting is tested first: when the air available is ignored, AirLimited is not looked at
  // and no available figure is printed.
  if (duty.IgnoreAirAvailable)
    air = QStringLiteral("not considered (ignore air available setting)");
  else if (chosen.AirLimited)
    air = QStringLiteral("limits this model: derated to the ") + AirFlowText(duty.AirAvailable, metric) +
          QStringLiteral(" available");
  else
    air = QStringLiteral("does not limit this model (") + AirFlowText(duty.AirAvailable, metric) +
          QStringLiteral(" available)");
  p.Row(QStringLiteral("Air supply"), air);
  p.Y += p.Lh() / 2;
}

void RunningCostSection(Pages& p, const DutyReport& r, const SelectionResult& chosen) {
  const SelectionDuty& duty = r.Outcome.Duty;
  // The converted tariff serves both the calculation and the rows below, so the printed price and
  // power are the ones the cost came from.
  const std::optional<EnergyTariff> tariff =
      r.Tariff ? std::optional<EnergyTariff>(InUnitsOf(*r.Tariff, duty.Metric)) : std::nullopt;
  const RunningCost cost = ComputeRunningCost(duty, chosen, tariff);
  const QString per = cost.PerFill ? duty.Type == kAppEmptyCyl   ? QStringLiteral("per emptying")
                                     : duty.Type == kAppTransfer ? QStringLiteral("per transfer")
                                                                 : QStringLiteral("per fill")
                                   : QStringLiteral("per hour of running");
  p.Band(QStringLiteral("Running cost"));
  p.Row(QStringLiteral("Drive air ") + per,
        Fixed(cost.AirScf, 0) + QStringLiteral(" scf   (") + Fixed(cost.AirNm3, 2) + QString::fromUtf8(" Nm³)"));
  // Without a tariff, or when no energy or cost was worked out, the section ends after the drive
  // air; the test also covers the dereferences below.
  if (!tariff || !cost.EnergyKWh || !cost.Cost) return;
  const QString powerUnit =
      tariff->PerNormalCubicMetre ? QString::fromUtf8("kW per Nm³/min") : QStringLiteral("kW per 100 scfm");
  p.Row(QStringLiteral("Air supply's specific power"), Fixed(tariff->SpecificPower, 2) + QLatin1Char(' ') + powerUnit);
  p.Row(QStringLiteral("Price of electricity"),
        tariff->Currency + QLatin1Char(' ') + Fixed(tariff->PricePerKWh, 4) + QStringLiteral(" per kWh"));
  p.Row(QStringLiteral("Energy ") + per, Fixed(*cost.EnergyKWh, 2) + QStringLiteral(" kWh   (estimate)"));
  p.Row(QStringLiteral("Energy cost ") + per,
        tariff->Currency + QLatin1Char(' ') + Fixed(*cost.Cost, 2) + QStringLiteral("   (estimate)"), true);
  p.Room(p.Lh());
  p.Text(p.Left, p.Y,
         QStringLiteral("Estimate: the drive air at the duty times the air supply's specific power and price, as given."),
         Body(false, named_colour::Navy));
  p.Y += p.Lh();
}

// A picture of width x height pixels across the page's width, in its proportions.
void PictureAcross(Pages& p, int width, int height, const std::function<void(platform::Picture&)>& paint) {
  // Keeps the picture's proportions at full text width: a Width of 4200 and a picture of 800 x 600
  // give a height of 3150. Room then moves it whole to a new page if it does not fit.
  const int pictureHeight = platform::TruncToInt(static_cast<double>(p.Width()) * height / width);
  p.Room(pictureHeight);
  p.Picture(QRect(p.Left, p.Y, p.Width(), pictureHeight), width, height, paint);
  p.Y += pictureHeight + p.Lh();
}

// The graph exactly as "Show Graph" draws it for this model and search, in the duty's units, and the model's data.
void Performance(Pages& p, const DutyReport& r, const SelectionResult& chosen) {
  const SelectionDuty& duty = r.Outcome.Duty;
  const TPumpRecord& model = ModelOf(chosen);
  const GraphSettings settings = ReportGraphSettings(r.Outcome, chosen);
  const GraphContent content = ComputeGraphContent(settings);
  // The inlet is read back from the graph's settings, where ReportGraphSettings worked it out from
  // the type, inlet and supply start, so title and graph agree.
  const double inlet = settings.Inlet;

  p.Band(QStringLiteral("Performance:  ") + chosen.Designation.trimmed() + QStringLiteral(" at ") +
         PressureText(duty.AirDrive, duty.Metric) + QStringLiteral(" air drive, ") +
         PressureText(inlet, duty.Metric) + QStringLiteral(" gas inlet"));
  PictureAcross(p, kGraphImageWidth, kGraphImageHeight,
                [&content](platform::Picture& picture) { PaintGraph(picture, content); });

  p.Room(p.HeadingLh() + 4 * p.Lh());
  p.Text(p.Left, p.Y, QStringLiteral("Model Selection Data"), Heading(true));
  p.Y += p.HeadingLh();
  QStringList type = ModelTypeLines(model);
  for (QString& line : type) line = line.trimmed();
  p.Row(QStringLiteral("Construction"), type.join(QStringLiteral(", ")));
  for (const auto& [heading, value] : ModelDataRows(ModelDataTextOf(model))) p.Row(heading, value);
}

void Dimensions(Pages& p, const SelectionResult& chosen, bool metric) {
  const TPumpRecord& model = ModelOf(chosen);
  p.Band(QStringLiteral("Dimensions:  ") + chosen.Designation.trimmed() +
         (metric ? QStringLiteral(", in millimetres") : QStringLiteral(", in inches")));
  PictureAcross(p, kGraphImageWidth, kGraphImageHeight,
                [&model, metric](platform::Picture& picture) { DrawModelDrawing(picture, model, metric); });
}

void PressureAgainstTime(Pages& p, const DutyReport& r, const SelectionResult& chosen) {
  const SelectionDuty& duty = r.Outcome.Duty;
  const PressureTimePlot plot = ComputePressureTimePlot(duty, chosen);
  p.Band(QStringLiteral("Pressure against time:  ") + chosen.Designation.trimmed());
  PictureAcross(p, kPlotImageWidth, kPlotImageHeight,
                [&plot](platform::Picture& picture) { PaintPressureTimePlot(picture, plot); });

  // The steps themselves.
  const int columns[] = {p.At(0), p.At(0.1), p.At(0.3), p.At(0.5)};
  p.Room(2 * p.Lh());
  const QString unit = duty.Metric ? QStringLiteral("barg") : QStringLiteral("psig");
  const QString heads[] = {QStringLiteral("Step"), QStringLiteral("Time  min"),
                           QStringLiteral("Supply  ") + unit, QStringLiteral("Receiver  ") + unit};
  for (size_t i = 0; i < std::size(heads); ++i) p.Text(columns[i], p.Y, heads[i], Body(true));
  p.Y += p.Lh();
  // The unit stands in the column heading, so the cells hold bare figures, with the decimals
  // PressureText uses.
  const auto pressure = [&duty](double psig) { return duty.Metric ? Fixed(psig / kPsiPerBar, 2) : Fixed(psig, 0); };
  for (size_t s = 0; s < chosen.Steps.size(); ++s) {
    p.Room(p.Lh());
    const VesselStep& step = chosen.Steps[s];
    const QString cells[] = {QString::number(s), Fixed(step.Time, 2), pressure(step.Supply), pressure(step.Receiver)};
    for (size_t i = 0; i < std::size(cells); ++i) p.Text(columns[i], p.Y, cells[i], Body());
    p.Y += p.Lh();
  }
}

// Lays the whole report out; returns the number of pages.
int Compose(platform::Printer& printer, const DutyReport& r, const SelectionResult& chosen, bool paint, int total) {
  // A new Pages each time starts both passes from page 1 at the same Y. `paint` goes nowhere else,
  // so no section can lay itself out differently while counting.
  Pages p(printer, r, paint, total);
  Enquiry(p, r);
  SelectionList(p, r);
  ChosenModel(p, r, chosen);
  RunningCostSection(p, r, chosen);
  p.NextPage();
  Performance(p, r, chosen);
  p.NextPage();
  Dimensions(p, chosen, r.Outcome.Duty.Metric);
  // A flow duty, or a result without steps, has no pressure-time page, and the report ends with
  // the dimensions.
  if (r.Outcome.Duty.Type != kAppFlow && !chosen.Steps.empty()) {
    p.NextPage();
    PressureAgainstTime(p, r, chosen);
  }
  p.Finish();
  // Pages are numbered from 1, so the last page's number is the count.
  return p.Page();
}

}  // namespace

GraphSettings ReportGraphSettings(const SearchOutcome& outcome, const SelectionResult& chosen) {
  const SelectionDuty& duty = outcome.Duty;
  GraphDuty marked;
  marked.ApplicationType = duty.Type;
  marked.Outlet = duty.Outlet;
  marked.Flow = chosen.GasFlow;  // what "Show Graph" works out again from the same search
  marked.ReceiverStart = duty.ReceiverStart;
  marked.ReceiverFinal = duty.ReceiverFinal;
  // The clamp keeps the index below between 0 and kModelCount - 1: model 1 uses row 0, the last
  // model the last row.
  const int number = std::clamp(chosen.Model, 1, kModelCount);  // a listed model is always in range
  const size_t row = static_cast<size_t>(number - 1);
  if (outcome.FlowRows[row]) marked.StepFlows = *outcome.FlowRows[row];
  return SelectedModelGraphSettings(*CatalogueRow(number), duty.Metric, duty.AirDrive,
                                    SelectedModelInlet(duty.Type, duty.Inlet, duty.SupplyStart), duty.GasType, marked);
}

// Null when the search did not end in a list or no result has the report's model number. The
// pointer goes into report.Outcome.Results, so it holds only while the report lives and that list
// is unchanged.
const SelectionResult* ChosenResult(const DutyReport& report) {
  if (report.Outcome.End != SearchEnd::Listed) return nullptr;
  const auto& results = report.Outcome.Results;
  const auto it =
      std::find_if(results.begin(), results.end(), [&](const SelectionResult& r) { return r.Model == report.Model; });
  return it == results.end() ? nullptr : &*it;
}

QString NotListedMessage(const QString& model) {
  return QStringLiteral("%1 is not one of the listed models: choose a model from the selection list.").arg(model);
}

ReportResult PrintDutyReport(platform::Printer& printer, const DutyReport& report) {
  const SelectionResult* chosen = ChosenResult(report);
  // The range check is what allows the sections to dereference CatalogueRow; it is done before
  // BeginDoc, so a refused report leaves no output.
  if (!chosen || chosen->Model < 1 || chosen->Model > kModelCount) return {ReportEnd::NotListed, 0};
  printer.SetOrientation(platform::Orientation::Portrait);
  printer.SetTitle(kReportDocumentTitle);
  if (!printer.BeginDoc()) return {ReportEnd::OutputFailed, 0};
  // Counting needs the open document, since text is measured on its canvas. The count is then
  // handed to the painting pass for its "Page n of N".
  const int pages = Compose(printer, report, *chosen, false, 0);
  Compose(printer, report, *chosen, true, pages);
  // A write may fail as late as the closing of the file, so success and the page count are
  // reported only after EndDoc.
  if (!printer.EndDoc()) return {ReportEnd::OutputFailed, 0};
  return {ReportEnd::Written, pages};
}
