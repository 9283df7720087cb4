/*
 * Writes the parts of a duty report at the cursor of a ReportPages, from the search held in a
 * ReportBasis and from results and models passed in. Small text functions turn figures held in
 * psig, scf and scfm into worded texts in the duty's units; the section functions put those texts
 * in rows, paragraphs, tables and pictures, moving p.Y down as they go. No state is kept between
 * calls: what a section draws follows from its arguments alone. That matters because a report is
 * laid out twice, once to count pages and once to paint, and both passes must break at the same
 * places.
 */
#include "report/report_sections.h"

#include <algorithm>
#include <cmath>

#include "catalogue/gas_compressibility.h"
#include "catalogue/numeric_entry.h"
#include "drawings/model_drawing.h"
#include "graphs/model_data_text.h"
#include "performance/graph_drawing.h"
#include "platform/named_colours.h"
#include "platform/numbers.h"
#include "report/pressure_time_plot.h"
#include "selection/duty_format.h"
#include "selection/selection_printout.h"

namespace {

constexpr double kLitresPerNormalCubicMetre = 1000;

// Converts by volume alone, with no step for temperature or pressure. A rate passes through it as
// well as a quantity: scfm in gives Nm³/min out.
double Nm3(double scf) { return scf * kLitresPerCubicFoot / kLitresPerNormalCubicMetre; }

// A typed number as the report shows it: up to four decimals, trailing zeros dropped.
QString Shortest(double value) {
  QString text = FormatFixed(value, 12, 4);
  const QChar separator = platform::DecimalSeparator();
  // Zeros are stripped only behind a separator, or a whole number would lose its own. 12.5000
  // becomes 12.5; 100.0000 stops at the bare separator, which is then chopped to leave 100.
  if (text.contains(separator)) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(separator)) text.chop(1);
  }
  return text;
}

// The application types as the selection screen names them, with its schematic's caption.
QString ScreenTypeText(std::uint8_t type) {
  switch (type) {
    case kAppFillCyl:
      return QStringLiteral("Fill Cyl: constant pressure source charging vessel or cylinders");
    case kAppTransfer:
      return QStringLiteral("Transfer: cylinder supply charging vessel or cylinders");
    case kAppEmptyCyl:
      return QStringLiteral("Empty Cyl: cylinder emptying to constant pressure");
    // Takes Flow and also any value not named above, so a new application type would read as Flow
    // until it has its own case.
    default:
      return QStringLiteral("Flow: constant pressure source feeding continuous process");
  }
}

// An index outside the list falls back to the first name, and value(0) gives an empty string
// rather than failing if the list itself is empty.
QString GasName(int gas) {
  const QStringList& names = GasNames();
  return gas >= 0 && gas < names.size() ? names[gas] : names.value(0);
}

QString YesNo(bool yes) { return yes ? QStringLiteral("yes") : QStringLiteral("no"); }

// The unit an entry is typed in.
QString EntryUnit(SelectionEntry entry, bool metric) {
  switch (entry) {
    case SelectionEntry::AirAvailable:
    case SelectionEntry::FlowRequired:
      return metric ? QStringLiteral("nl/min") : QStringLiteral("scfm");
    case SelectionEntry::SupplyCapacity:
    case SelectionEntry::ReceiverCapacity:
      return metric ? QStringLiteral("litres") : QString::fromUtf8("ft³");
    // Whatever is not named above is taken for a pressure; an entry of another kind needs a case
    // of its own, or it is printed with a pressure unit.
    default:
      return metric ? QStringLiteral("barg") : QStringLiteral("psig");
  }
}

bool Corrected(const SearchOutcome& outcome, SelectionEntry entry) {
  return std::any_of(outcome.Corrections.begin(), outcome.Corrections.end(),
                     [entry](const EntryCorrection& c) { return c.Entry == entry; });
}

// An entry as the customer gave it: the typed text, or for one a question changed,
// the value entered before the change.
QString GivenText(const ReportBasis& r, SelectionEntry entry) {
  // EntryTexts holds the texts as corrected, so it still shows what the customer typed only where
  // no correction touched the entry. A corrected entry has to be rebuilt from the duty as entered.
  if (!Corrected(r.Outcome, entry)) return r.EntryTexts[static_cast<size_t>(entry)].trimmed();
  SelectionDuty entered = r.Outcome.Entered;
  const double value = DutyValue(entered, entry);
  const bool metric = r.Outcome.Duty.Metric;
  if (!metric) return Shortest(value);
  // The entered duty is held in psig, cubic feet and scfm, so a metric one is converted back:
  // pressures are divided, volumes and flows multiplied. About 145 psig comes out near 10 barg.
  // The result carries no unit, since the caller prints that separately.
  return Shortest(KindOf(entry) == EntryKind::Pressure ? value / kPsiPerBar : value * kLitresPerCubicFoot);
}

// An entry as the search left it, with its unit.
QString ResultingText(const ReportBasis& r, SelectionEntry entry) {
  return r.EntryTexts[static_cast<size_t>(entry)].trimmed() + QLatin1Char(' ') +
         EntryUnit(entry, r.Outcome.Duty.Metric);
}

// What the search's corrections changed, in words.
QStringList Changes(const ReportBasis& r) {
  using E = SelectionEntry;
  const SearchOutcome& o = r.Outcome;
  QStringList changes;
  // Both starting pressures corrected in a transfer are told as one event. The sentence quotes the
  // supply's text for the two of them, which relies on the corrections having left both at the
  // same pressure.
  const bool equalised = o.Duty.Type == kAppTransfer && Corrected(o, E::SupplyStart) && Corrected(o, E::ReceiverStart);
  if (equalised)
    changes << QStringLiteral("The supply and receiver were equalised to %1.").arg(ResultingText(r, E::SupplyStart));
  for (const EntryCorrection& c : o.Corrections) {
    // These two are already covered by the equalising sentence; without the skip they would be
    // told again as a raise and a lowering. Other corrections still follow in the order the search
    // recorded them.
    if (equalised && (c.Entry == E::SupplyStart || c.Entry == E::ReceiverStart)) continue;
    switch (c.Entry) {
      case E::ReceiverStart:
        changes << QStringLiteral("The receiver's initial pressure was raised to the inlet's %1.")
                       .arg(ResultingText(r, E::ReceiverStart));
        break;
      case E::SupplyStart:
        changes << QStringLiteral("The supply's initial pressure was lowered to the outlet's %1.")
                       .arg(ResultingText(r, E::SupplyStart));
        break;
      case E::SupplyMin:
        changes << QStringLiteral("The supply's minimum pressure became %1, what the transfer leaves in it.")
                       .arg(ResultingText(r, E::SupplyMin));
        break;
      default:
        changes << QStringLiteral("The entry %1 became %2.").arg(EntryOptionName(c.Entry), ResultingText(r, c.Entry));
        break;
    }
  }
  return changes;
}

QString Answer(const AskedQuestion& q) {
  // An unconfirmed question is reported as such whatever its buttons were; only a confirmed one is
  // worded by them.
  if (!q.Confirmed) return QStringLiteral("not confirmed");
  return q.Buttons == platform::MessageButtons::YesNo ? QStringLiteral("Yes") : QStringLiteral("OK");
}

// The height of a picture of width x height pixels across the page's width.
int HeightAcross(const ReportPages& p, int width, int height) {
  // Works in double until the end so the proportion is not lost to integer division: a 640 x 480
  // picture on a page 1000 wide gets 750. Sections also use it to reserve space, so the height
  // they ask for agrees with the one PictureAcross draws. `width` must not be zero.
  return platform::TruncToInt(static_cast<double>(p.Width()) * height / width);
}

// A picture of width x height pixels across the page's width, in its proportions.
void PictureAcross(ReportPages& p, int width, int height, const std::function<void(platform::Picture&)>& paint) {
  const int pictureHeight = HeightAcross(p, width, height);
  // Comes before the rectangle is built, because a new page moves p.Y and the picture must be
  // placed from the new position.
  p.Room(pictureHeight);
  p.Picture(QRect(p.Left, p.Y, p.Width(), pictureHeight), width, height, paint);
  p.Y += pictureHeight + p.Lh();
}

}  // namespace

PageHeading HeadingOf(const ReportBasis& report) {
  PageHeading h{report.Office, report.Date, QString()};
  // Trimmed first, so a field holding only blanks counts as empty. Reference Q7 with revision B
  // gives "Ref. Q7  rev. B", the revision alone gives "Rev. B", and neither leaves the heading's
  // reference empty.
  const OfferFields offer = Trimmed(report.Offer);
  if (!offer.Reference.isEmpty()) {
    h.Reference = QStringLiteral("Ref. ") + offer.Reference;
    if (!offer.Revision.isEmpty()) h.Reference += QStringLiteral("  rev. ") + offer.Revision;
  } else if (!offer.Revision.isEmpty()) {
    h.Reference = QStringLiteral("Rev. ") + offer.Revision;
  }
  return h;
}

QString ReportFixed(double value, int decimals) { return FormatFixed(value, 10, decimals); }

// Two decimals in barg but none in psig: a bar is some 14.5 psi, so whole bars would be far
// coarser than whole psi.
QString ReportPressure(double psig, bool metric) {
  return metric ? ReportFixed(psig / kPsiPerBar, 2) + QStringLiteral(" barg")
                : ReportFixed(psig, 0) + QStringLiteral(" psig");
}
QString ReportGasFlow(double scfm, bool metric) {
  return metric ? ReportFixed(scfm * kLitresPerCubicFoot, 0) + QStringLiteral(" nl/min")
                : ReportFixed(scfm, 1) + QStringLiteral(" scfm");
}
// Drive air is given in Nm³/min when metric, where ReportGasFlow stays in nl/min. 100 scfm, at
// some 28.3 litres to the cubic foot, prints as 2.83 Nm³/min.
QString ReportAirFlow(double scfm, bool metric) {
  return metric ? ReportFixed(Nm3(scfm), 2) + QString::fromUtf8(" Nm³/min")
                : ReportFixed(scfm, 0) + QStringLiteral(" scfm");
}
QString ReportAirVolume(double scf, bool metric) {
  return metric ? ReportFixed(Nm3(scf), 2) + QString::fromUtf8(" Nm³") : ReportFixed(scf, 0) + QStringLiteral(" scf");
}
// Calls the same function twice, the second time with `metric` turned round, so the bracketed
// figure follows the other system's own decimals.
QString ReportVolumeBoth(double scf, bool metric) {
  return ReportAirVolume(scf, metric) + QStringLiteral("  (") + ReportAirVolume(scf, !metric) + QLatin1Char(')');
}

// `share` is a fraction supplied by the caller, not worked out from the two texts: 0.5 prints as
// 50%. The texts are filled in with a single arg call, so a percent sign inside one is not taken
// for a placeholder.
QString OfMaximum(const QString& value, const QString& maximum, double share) {
  return QStringLiteral("%1 of its %2 maximum  (%3%)").arg(value, maximum, ReportFixed(share * 100, 0));
}

QString ReportPercent(double fraction) { return ReportFixed(fraction * 100, 0) + QLatin1Char('%'); }
QString ReportRatio(double ratio) { return ReportFixed(ratio, 1) + QStringLiteral(" : 1"); }

QString TimeLabel(std::uint8_t type) {
  return type == kAppEmptyCyl ? QStringLiteral("Emptying time") : QStringLiteral("Fill time");
}
QString TimeText(int minutes, double time) {
  // The first arg fills %1 with the whole minutes, the second fills %2 and %3 together. The whole
  // minutes and the exact time are separate arguments; neither is derived from the other here.
  return QStringLiteral("%1 %2  (%3 min)")
      .arg(minutes)
      .arg(minutes == 1 ? QStringLiteral("minute") : QStringLiteral("minutes"), ReportFixed(time, 2));
}

QString FlowInHandText(double delivered, double required, bool metric) {
  // 16.2 delivered against 10.0 required gives 0.62, printed as "for" and "62% in hand"; 8 against
  // 10 gives -0.2, printed as "of" and "20% short". The words carry the sign, so the figure is
  // printed without one. A requirement of zero or less would make the division meaningless and
  // counts as a margin of 0.
  const double margin = required > 0 ? delivered / required - 1 : 0;
  return QStringLiteral("%1 delivered %2 the %3 required:  %4 %5")
      .arg(ReportGasFlow(delivered, metric), margin >= 0 ? QStringLiteral("for") : QStringLiteral("of"),
           ReportGasFlow(required, metric), ReportPercent(std::abs(margin)),
           margin >= 0 ? QStringLiteral("in hand") : QStringLiteral("short"));
}

QString AirSupplyText(const SelectionDuty& duty, bool limited) {
  // Tested before `limited`, so a duty that ignores the air supply never reports it as a limit.
  if (duty.IgnoreAirAvailable) return QStringLiteral("not considered (ignore air available setting)");
  if (limited)
    return QStringLiteral("limits this model: derated to the ") + ReportAirFlow(duty.AirAvailable, duty.Metric) +
           QStringLiteral(" available");
  return QStringLiteral("does not limit this model (") + ReportAirFlow(duty.AirAvailable, duty.Metric) +
         QStringLiteral(" available)");
}

void OfferSection(ReportPages& p, const OfferFields& given) {
  const OfferFields offer = Trimmed(given);
  if (offer.Empty()) return;
  p.Band(QStringLiteral("Technical offer"));
  for (const OfferField f : {OfferField::Customer, OfferField::Project, OfferField::Reference, OfferField::Engineer,
                             OfferField::ValidUntil}) {
    QString value = offer.Field(f);
    // The revision has no row of its own and shares the reference's. Adding it before the test for
    // an empty value lets a revision without a reference still be printed.
    if (f == OfferField::Reference && !offer.Revision.isEmpty())
      value = value.isEmpty() ? QStringLiteral("revision ") + offer.Revision
                              : value + QStringLiteral(",  revision ") + offer.Revision;
    if (!value.isEmpty()) p.Row(OfferLabel(f), value, f == OfferField::Customer);
  }
  p.Y += p.Lh() / 2;
}

void EnquirySection(ReportPages& p, const ReportBasis& r) {
  const SelectionDuty& duty = r.Outcome.Duty;
  const bool metric = duty.Metric;
  p.Band(QStringLiteral("The enquiry"));
  p.Row(QStringLiteral("Application type"), ScreenTypeText(duty.Type));
  p.Row(QStringLiteral("Gas to be boosted"), GasName(duty.GasType));
  p.Row(QStringLiteral("Ignore air available setting"), YesNo(duty.IgnoreAirAvailable));
  // The flow rate is an entry of the Flow type alone, as further down, so the setting is shown
  // only there.
  if (duty.Type == kAppFlow) p.Row(QStringLiteral("Ignore flow rate setting"), YesNo(duty.IgnoreFlowRate));
  p.Y += p.Lh() / 2;

  // The entries as given, laid out as the list printout lays them: inlet side left, outlet side right.
  p.Room(6 * p.Lh());
  platform::Font underlined = BodyFont();
  underlined.Underline = true;
  p.Text(p.At(0), p.Y, QStringLiteral("Inlet conditions, as given"), underlined);
  p.Text(p.At(0.375), p.Y, QStringLiteral("Outlet conditions, as given"), underlined);
  p.Y += p.Lh();
  // Draws label, value and unit on a line counted down from p.Y and leaves p.Y where it is, so the
  // inlet and outlet sides can fill the same lines in whatever order. `at` is the group's left
  // edge as a fraction of the page's width.
  const auto entry = [&](int row, const QString& label, SelectionEntry e, double at) {
    const int y = p.Y + row * p.Lh();
    p.Text(p.At(at), y, label, BodyFont());
    p.Text(p.At(at + 0.175), y, GivenText(r, e), BodyFont(true));
    p.Text(p.At(at + 0.25), y, EntryUnit(e, metric), BodyFont());
  };
  entry(0, QStringLiteral("Air Drive"), SelectionEntry::AirDrive, 0);
  entry(0, QStringLiteral("Air available"), SelectionEntry::AirAvailable, 0.375);
  int rows = 1;
  for (const DutyRow& row : DutyRowsOf(duty.Type)) {
    entry(row.Row + 1, QString::fromLatin1(row.Label), row.Entry, row.At);
    rows = std::max(rows, row.Row + 2);
  }
  if (duty.Type == kAppFlow) {
    entry(2, QStringLiteral("Flow rate"), SelectionEntry::FlowRequired, 0.375);
    rows = std::max(rows, 3);
  }
  // The cursor passes the whole block at once, by the lowest line used on either side plus half a
  // line.
  p.Y += rows * p.Lh() + p.Lh() / 2;

  // What the search asked and what the answers changed.
  const QStringList changes = Changes(r);
  if (r.Outcome.Questions.empty() && changes.isEmpty()) {
    p.Paragraph(QStringLiteral("The search asked no questions and changed no entry."), BodyFont());
  } else {
    // Keeps the heading on the same page as at least the first line under it.
    p.Room(2 * p.Lh());
    p.Text(p.Left, p.Y, QStringLiteral("What the search asked and changed"), underlined);
    p.Y += p.Lh();
    for (const AskedQuestion& q : r.Outcome.Questions) {
      QString text = q.Text;
      // Line breaks in the question's text become spaces, so that Paragraph wraps it to the page's
      // width instead.
      text.replace(QLatin1Char('\r'), QLatin1Char(' '));
      p.Paragraph(QString::fromUtf8("“%1”  Answered: %2.").arg(text, Answer(q)), BodyFont());
    }
    for (const QString& change : changes) p.Paragraph(change, BodyFont(true));
  }
  p.Y += p.Lh() / 2;
}

void RunningCostSection(ReportPages& p, const ReportBasis& r, const SelectionResult& air) {
  const SelectionDuty& duty = r.Outcome.Duty;
  const bool metric = duty.Metric;
  const std::optional<EnergyTariff> tariff =
      r.Tariff ? std::optional<EnergyTariff>(InUnitsOf(*r.Tariff, metric)) : std::nullopt;
  const RunningCost cost = ComputeRunningCost(duty, air, tariff);
  // A cost not counted per fill is per hour. Otherwise the wording follows the type: emptying,
  // transfer, or fill for the rest.
  const QString per = cost.PerFill ? duty.Type == kAppEmptyCyl   ? QStringLiteral("per emptying")
                                     : duty.Type == kAppTransfer ? QStringLiteral("per transfer")
                                                                 : QStringLiteral("per fill")
                                   : QStringLiteral("per hour of running");
  p.Band(QStringLiteral("Running cost"));
  p.Row(QStringLiteral("Drive air ") + per, ReportVolumeBoth(cost.AirScf, metric));
  // Without a tariff or either figure the section ends after the drive air. The lines below
  // dereference all three, so they depend on this test.
  if (!tariff || !cost.EnergyKWh || !cost.Cost) {
    p.Y += p.Lh() / 2;
    return;
  }
  const QString powerUnit = metric ? QString::fromUtf8("kW per Nm³/min") : QStringLiteral("kW per 100 scfm");
  p.Row(QStringLiteral("Air supply's specific power"),
        ReportFixed(tariff->SpecificPower, 2) + QLatin1Char(' ') + powerUnit);
  p.Row(QStringLiteral("Price of electricity"),
        tariff->Currency + QLatin1Char(' ') + ReportFixed(tariff->PricePerKWh, 4) + QStringLiteral(" per kWh"));
  // Figures beyond what a double holds mean nothing: said so rather than printed as INF.
  if (!std::isfinite(*cost.EnergyKWh) || !std::isfinite(*cost.Cost)) {
    p.Row(QStringLiteral("Energy cost ") + per, QStringLiteral("too large to compute from the figures given"));
    p.Y += p.Lh() / 2;
    return;
  }
  p.Row(QStringLiteral("Energy ") + per, ReportFixed(*cost.EnergyKWh, 2) + QStringLiteral(" kWh   (estimate)"));
  p.Row(QStringLiteral("Energy cost ") + per,
        tariff->Currency + QLatin1Char(' ') + ReportFixed(*cost.Cost, 2) + QStringLiteral("   (estimate)"), true);
  p.Paragraph(
      QStringLiteral("Estimate: the drive air above times the air supply's specific power and price, as given."),
      BodyFont(false, named_colour::Navy));
  p.Y += p.Lh() / 2;
}

void PerformanceSection(ReportPages& p, const QString& title, const GraphSettings& settings, const TPumpRecord& model,
                        double airDrive) {
  // Computed once, before painting; the paint function below only reads it through a reference, so
  // it must outlive the PictureAcross call.
  const GraphContent content = ComputeGraphContent(settings);
  QStringList type = ModelTypeLines(model);
  for (QString& line : type) line = line.trimmed();
  // The rows are collected before anything is drawn because their number goes into the height
  // asked of KeepTogether. The construction heads them, its type lines joined by commas.
  std::vector<std::pair<QString, QString>> rows = {{QStringLiteral("Construction"), type.join(QStringLiteral(", "))}};
  const ModelDataText data = ModelDataTextOf(model);
  for (auto [heading, value] : ModelDataRows(data)) {
    // The air-dependent inlet limit with its value at the duty's air drive.
    if (!data.FixedInletLimit && value.endsWith(data.InterstageFormula))
      value += QStringLiteral(",  that is %1 at the duty's %2 air drive")
                   .arg(ReportPressure(model.InterstageRatio * airDrive, settings.Metric),
                        ReportPressure(airDrive, settings.Metric));
    // `value` is a copy of the model's row, so the figure added above stays in this report. With
    // an interstage ratio of 2 and 100 psig of air drive, the added limit is 200 psig.
    rows.emplace_back(heading, value);
  }
  // The graph with its data, on one page (a wrapped row or two allowed for).
  p.KeepTogether(p.BandHeight() + HeightAcross(p, kGraphImageWidth, kGraphImageHeight) + p.Lh() + p.HeadingLh() +
                 static_cast<int>(rows.size() + 2) * p.Lh());
  // The band is drawn only once KeepTogether has settled the page; drawn earlier, it could be left
  // behind at the foot of the previous one.
  p.Band(title);
  PictureAcross(p, kGraphImageWidth, kGraphImageHeight,
                [&content](platform::Picture& picture) { PaintGraph(picture, content); });
  // Matters when the section is longer than a page and so was not kept together: the heading still
  // gets four lines of data beneath it.
  p.Room(p.HeadingLh() + 4 * p.Lh());
  p.Text(p.Left, p.Y, QStringLiteral("Model Selection Data"), HeadingFont(true));
  p.Y += p.HeadingLh();
  for (const auto& [heading, value] : rows) p.Row(heading, value);
  p.Y += p.Lh();
}

void DimensionsSection(ReportPages& p, const TPumpRecord& model, bool metric) {
  // Asks for the band and the drawing together, so the title cannot end one page while its picture
  // starts the next.
  p.KeepTogether(p.BandHeight() + HeightAcross(p, kGraphImageWidth, kGraphImageHeight));
  p.Band(QStringLiteral("Dimensions:  ") + TrimmedDesignation(model) +
         (metric ? QStringLiteral(", in millimetres") : QStringLiteral(", in inches")));
  PictureAcross(p, kGraphImageWidth, kGraphImageHeight,
                [&model, metric](platform::Picture& picture) { DrawModelDrawing(picture, model, metric); });
}

void PressureTimeSection(ReportPages& p, const SelectionDuty& duty, const SelectionResult& run,
                         const std::optional<std::array<double, kFlowTablePoints>>& interstage) {
  const PressureTimePlot plot = ComputePressureTimePlot(duty, run);
  // Counts a line for each step, one for the table's head and one for the gap PictureAcross
  // leaves: 11 steps ask for 13 lines. Longer tables run on over pages.
  p.KeepTogether(p.BandHeight() + HeightAcross(p, kPlotImageWidth, kPlotImageHeight) +
                 static_cast<int>(run.Steps.size() + 2) * p.Lh());
  p.Band(QStringLiteral("Pressure against time:  ") + run.Designation.trimmed());
  PictureAcross(p, kPlotImageWidth, kPlotImageHeight,
                [&plot](platform::Picture& picture) { PaintPressureTimePlot(picture, plot); });

  // The steps themselves.
  std::vector<int> columns = {p.At(0), p.At(0.1), p.At(0.3), p.At(0.5)};
  const QString unit = duty.Metric ? QStringLiteral("barg") : QStringLiteral("psig");
  QStringList heads = {QStringLiteral("Step"), QStringLiteral("Time  min"), QStringLiteral("Supply  ") + unit,
                       QStringLiteral("Receiver  ") + unit};
  // The column and its head are added together, since TableRow matches cells to columns by
  // position.
  if (interstage) {
    columns.push_back(p.At(0.7));
    heads << QStringLiteral("Interstage  ") + unit;
  }
  p.Room(2 * p.Lh());
  p.TableRow(columns, heads, {BodyFont(true)});
  // The unit stands in the column's head, so the cells hold bare figures, with the same decimals
  // as ReportPressure.
  const auto pressure = [&duty](double psig) {
    return duty.Metric ? ReportFixed(psig / kPsiPerBar, 2) : ReportFixed(psig, 0);
  };
  for (size_t s = 0; s < run.Steps.size(); ++s) {
    const VesselStep& step = run.Steps[s];
    QStringList cells = {QString::number(s), ReportFixed(step.Time, 2), pressure(step.Supply), pressure(step.Receiver)};
    // Entry s of the array belongs to step s. A step beyond the array's end gets no interstage
    // cell, and its row is simply one shorter.
    if (interstage && s < interstage->size()) cells << pressure((*interstage)[s]);
    p.TableRow(columns, cells, {BodyFont()});
  }
}

// Each step moves the same volume, so the total is a plain product; an outcome without steps moved
// nothing and gives 0.
double GasMoved(const SearchOutcome& outcome) { return outcome.Steps ? outcome.Steps->StepVolume * kVesselSteps : 0; }

double KilogramsPerNormalCubicMetre(int gas) {
  // In GasType order: the perfect gas (as air), argon, CO2, helium, hydrogen, natural gas (typical), nitrogen.
  constexpr double kDensity[kGasCount] = {1.2929, 1.7837, 1.9768, 0.1786, 0.0899, 0.8, 1.2506};
  // An index out of range takes the nearest end of the table: a negative one gives the density of
  // air, one too high that of nitrogen. The table must stay in the order of the gas index.
  return kDensity[std::clamp(gas, 0, kGasCount - 1)];
}

QString GasMovedText(const SearchOutcome& outcome) {
  const double scf = GasMoved(outcome);
  const int gas = outcome.Duty.GasType;
  // Litres are already turned to Nm³, so the mass is volume times density: 1000 scf of nitrogen is
  // about 28.3 Nm³, or 35.4 kg. The second decimal depends on the volume, not the mass: 5 Nm³ of
  // helium shows 0.89 kg.
  const QString kg = ReportFixed(Nm3(scf) * KilogramsPerNormalCubicMetre(gas), Nm3(scf) < 10 ? 2 : 1);
  // Gas 0 is the perfect gas, weighed with the density of air, so the text says so instead of
  // naming a gas.
  const QString of = gas == 0 ? QStringLiteral(" taken as air") : QStringLiteral(" of ") + GasName(gas);
  return ReportVolumeBoth(scf, outcome.Duty.Metric) + QStringLiteral(",  ") + kg + QStringLiteral(" kg") + of;
}
