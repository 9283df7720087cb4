#pragma once
// The four selection searches as functions of a duty: no window and no shared
// state. The selection screen reads its edits into a duty, runs the search and
// writes the outcome back into the shared state; the command-line program runs
// the very same search from its options.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "catalogue/gas_compressibility.h"
#include "catalogue/pump_record.h"
#include "catalogue/shared_state.h"
#include "platform/dialogs.h"
#include "selection/model_limits.h"
#include "selection/vessel_integration.h"

// What the user asks of a booster, in imperial units (psig, scfm, ft3) whatever
// the screen shows; `Metric` only says how result lines and corrected entries read.
struct SelectionDuty {
  std::uint8_t Type = kAppFlow;  // kAppFlow, kAppFillCyl, kAppTransfer, kAppEmptyCyl
  double AirDrive = 0;           // psig
  double AirAvailable = 0;       // scfm
  double Inlet = 0;              // Flow, Fill Cyl: the constant source
  double Outlet = 0;             // Flow, Empty Cyl: the line
  double FlowRequired = 0;       // Flow
  double SupplyStart = 0;        // Transfer, Empty Cyl: the supply cylinder
  double SupplyMin = 0;
  double SupplyCapacity = 0;
  double ReceiverStart = 0;  // Fill Cyl, Transfer: the receiver
  double ReceiverFinal = 0;
  double ReceiverCapacity = 0;
  bool IgnoreAirAvailable = false;
  bool IgnoreFlowRate = false;
  int GasType = 0;
  bool Metric = false;
};

// The air drive pressures every search takes, psig; outside them it refuses the duty.
inline constexpr double kMinAirDrive = 40;
inline constexpr double kMaxAirDrive = 150;

// The entries of the selection screen, in the order the unit switch converts them.
enum class SelectionEntry : std::uint8_t {
  AirDrive,          // pAirDrivePsiEdit
  AirAvailable,      // qAirScfmEdit
  Inlet,             // pSupplyPsiEdit
  SupplyStart,       // InStartPsiEdit
  SupplyMin,         // InMinimumPsiEdit
  SupplyCapacity,    // InCapacityFt3Edit
  FlowRequired,      // FlowrateReqdScfmEdit
  Outlet,            // pOutletPsiEdit
  ReceiverStart,     // OutStartPsiEdit
  ReceiverFinal,     // OutFinalPsiEdit
  ReceiverCapacity,  // OutCapacityFt3Edit
};
inline constexpr int kSelectionEntryCount = 11;
enum class EntryKind : std::uint8_t { Pressure, FlowOrVolume };
EntryKind KindOf(SelectionEntry entry);
// The duty's value of an entry, and the order in which each type's search reads them.
double& DutyValue(SelectionDuty& duty, SelectionEntry entry);
const std::vector<SelectionEntry>& EntriesRead(std::uint8_t type);

// Reads a typed entry as the screen does: blanks around it ignored; empty,
// malformed and negative entries refused with the message the screen shows
// ("Null is not valid value", the text followed by " is not valid value").
// Metric entries are converted to psig, scfm or ft3.
// A number as an entry shows it: fixed notation with the given decimals, and a
// point whatever the system's separator, so that it reads back.
QString EntryText(double value, int decimals);

struct EntryReading {
  std::optional<double> Value;
  QString Message;  // when refused
};
// The screen quotes a refused entry whole; the command line, whose entries may be
// of any length, quotes its beginning (platform::EchoedText).
enum class EntryEcho : std::uint8_t { Whole, Abbreviated };
EntryReading ReadEntryText(const QString& text, EntryKind kind, bool metric, EntryEcho echo = EntryEcho::Whole);

// An entry the search corrected, in the screen's units, for the screen to show.
struct EntryCorrection {
  SelectionEntry Entry;
  QString Text;
};

// One listed model.
struct SelectionResult {
  int Model = 0;
  QString Designation;  // Series + Suffix, trailing blanks kept
  double GasFlow = 0;   // Flow: scfm
  double AirUsed = 0;   // Flow: scfm
  double CyclesPerMinute = 0;
  bool AirLimited = false;
  int Minutes = 0;                // vessel types: the whole minutes shown
  double Time = 0;                // vessel types: unrounded minutes
  double TotalAir = 0;            // vessel types: scf
  double AverageAir = 0;          // vessel types: total air / whole minutes
  double AverageCycles = 0;       // vessel types: cycles per minute over the unrounded time
  std::vector<VesselStep> Steps;  // vessel types: the steps as the search integrated them
  QString Line;                   // the list line
};

// A question the search asked before it evaluated the models, and the answer it got.
struct AskedQuestion {
  QString Text;  // lines apart by '\r', as the box shows them
  platform::MessageButtons Buttons = platform::MessageButtons::OkCancel;
  bool Confirmed = false;  // OK or Yes
};

enum class SearchEnd : std::uint8_t {
  Listed,    // the models were evaluated; Results may be empty ("No selections")
  Refused,   // a duty error or warning stopped the search before the models: see Message
  Declined,  // a question was not confirmed: nothing more is said
};

// What the screen, the graph and the printout need once the search is over.
struct SearchOutcome {
  SearchEnd End = SearchEnd::Listed;
  platform::MessageKind MessageKind = platform::MessageKind::Error;
  QString Message;                             // Refused: the box's text
  std::optional<SelectionEntry> RefusedEntry;  // Refused: the entry the text is about, when one alone
  SelectionDuty Duty;                          // the duty as the search used it, corrections applied
  std::vector<EntryCorrection> Corrections;
  // RunSelection: the duty as given, before any question changed it, and the questions in the order asked.
  SelectionDuty Entered;
  std::vector<AskedQuestion> Questions;
  std::vector<SelectionResult> Results;
  // The flows at the eleven pressure steps of every model a vessel search
  // evaluated this time (the others keep what an earlier search left).
  std::array<std::optional<std::array<double, kFlowTablePoints>>, kModelCount> FlowRows;
  double SupplyEndPressure = 0;  // Transfer: psig
  // Vessel types that reached the models: the steps every model was integrated over.
  std::optional<VesselSteps> Steps;
  QString TransferNote;  // Transfer with models listed: the note under the schematic
  // The figures the last evaluated model (model 44) leaves, as the screens expect them.
  double GasFactor = 0;
  double GasFlow = 0;
  double AirUsed = 0;
  bool AirLimited = false;
  double CycleFraction = 0;
  double CompressionRatio = 0;

  // The list's lines: one per result, or the single line "No selections".
  QStringList Lines() const;
};

// Asked before the models are evaluated; true when the user confirms (OK or Yes).
// The buttons say which pair the question offers.
using SelectionQuestion = std::function<bool(const QString& text, platform::MessageButtons buttons)>;

// Measures a text in the result list's font (Arial 12 point) in pixels.
using TextMeasure = std::function<int(const QString& text)>;
// The measure of the screen's scratch canvas; needs a GUI application.
TextMeasure ListFontMeasure();

SearchOutcome SelectForFlow(const SelectionDuty& duty, const TextMeasure& measure);
SearchOutcome SelectForFill(const SelectionDuty& duty, const SelectionQuestion& ask, const TextMeasure& measure);
SearchOutcome SelectForTransfer(const SelectionDuty& duty, const SelectionQuestion& ask, const TextMeasure& measure);
SearchOutcome SelectForEmptying(const SelectionDuty& duty, const SelectionQuestion& ask, const TextMeasure& measure);
// The search of the duty's type, with the duty as given and the questions it asked.
SearchOutcome RunSelection(const SelectionDuty& duty, const SelectionQuestion& ask, const TextMeasure& measure);

// A model derated to the air available.
struct AirLimitedPoint {
  double Flow = 0;
  double Air = 0;
  bool Limited = false;
  double CycleFraction = 0;
};
// Raises the outlet from the inlet towards stall in 50 steps until the model's
// air use falls to `airAvailable`; the flow and air become the derated ones when
// they give less flow than `flow`. `cycleFraction` is the fraction before the call.
AirLimitedPoint LimitByAirSupply(const TPumpRecord& model, double gasFactor, double flow, double air,
                                 double cycleFraction, double inletPressure, double airPressure, double airAvailable);

// The gauge pressure whose real-gas content matches an ideal-gas gauge pressure.
double RealGasPressure(const CompressibilityTable& gas, double p);

// One model at a flow duty as the flow search evaluates it: at the duty, derated
// to the air available unless that is ignored, then held to its limits.
struct FlowEvaluation {
  double Flow = 0;  // scfm, derated
  double Air = 0;   // scfm, derated
  double Cycles = 0;
  bool Limited = false;
  double GasFactor = 0;
  double CycleFraction = 0;     // derated
  double CompressionRatio = 0;  // the duty's
  LimitMisses Misses;
  bool Finite = true;  // flow, air and cycles are numbers
  bool Qualifies() const { return Misses.Empty() && Finite; }
};
// `gasFactor` is the gas's compressibility factor at the duty's inlet.
FlowEvaluation EvaluateForFlow(const SelectionDuty& duty, const TPumpRecord& model, double gasFactor);

// One model over a vessel duty's steps as the vessel searches evaluate it.
struct VesselEvaluation {
  bool Integrated = false;  // its flow at the end point reached 0.3 scfm, so its run was integrated
  double EndFlow = 0;       // scfm at step 10
  VesselRun Run;            // when integrated
  // The flow, air and air limit the run ended with (not integrated: at the end point, free-running).
  double GasFlow = 0;
  double AirUsed = 0;
  bool Limited = false;
  // As the model's last flow computation left them.
  double GasFactor = 0;
  double CycleFraction = 0;
  double CompressionRatio = 0;
  LimitMisses Misses;
  bool Finite = true;           // the time, total air and cycles are numbers
  bool StepLargeEnough = true;  // the duty moves more than 0.01 scf a step
  bool Qualifies() const { return Integrated && Misses.Empty() && Finite && StepLargeEnough; }
};
VesselEvaluation EvaluateForVessel(const SelectionDuty& duty, const VesselSteps& steps, const TPumpRecord& model);

// A result line: a tab, the designation, a tab, four value columns and the
// model number, each padded with leading blanks to about 50 pixels.
QString FormatSelectionLine(std::uint8_t type, bool metric, int modelNumber, const QString& series,
                            const QString& suffix, double cycles, double air, double first, const TextMeasure& measure);
// Puts blanks in front of `text` until it measures at least 50 pixels. The
// field's trailing tab is not measured: a tab has no width of its own in a line.
void PadField(QString& text, const TextMeasure& measure);
// The same to `pixels`: figures laid out this way stand at the right of their columns.
void PadToWidth(QString& text, int pixels, const TextMeasure& measure);
// The model number at the end of a result line; nullopt for other lines.
std::optional<int> ModelOfLine(const QString& line);

inline const QString kNoSelections = QStringLiteral("No selections");

// The five column headings above the result list, as the screen captions them.
std::array<QString, 5> ColumnHeadings(std::uint8_t type, bool metric);

// Leaves the search's duty and figures in the shared state, as the screens that
// follow expect them: the operating conditions, the options' flags, the last
// model evaluated (44), the flow table rows of the evaluated models and the
// transfer's supply end pressure.
void StoreInSharedState(const SearchOutcome& outcome);
