#pragma once
// Arrangements of two or more boosters for a duty: N identical units of one
// model in parallel (sharing inlet, outlet and drive air), or two stages in
// series, each of one or more identical units, the first stage's outlet the
// second's inlet. Every figure comes from the flow computation the searches
// use; a vessel duty's time, air and steps from their integration.
//
// What is listed:
// - every stage holds, at its own pressures, the limits the flow search holds a
//   single model to (minimum inlet with its 1 psi allowance, the inlet limit at
//   the air drive, maximum outlet, maximum compression ratio), no unit stands
//   still, and no figure is infinite or not a number; vessel types also hold
//   every unit to the vessel search's 0.3 scfm at the end point and 200 cycles a
//   minute at the start, and the run to its step time, total time and quantity;
// - the drive air of all units stays within the air available (at every step
//   of a vessel duty) unless "Ignore Air Available" is set;
// - flow duties: the arrangement delivers more than the required flow (unless
//   ignored) and needs all its units: a parallel arrangement has the fewest
//   units that deliver; a series is listed only when neither stage's model does
//   the duty on its own with at most as many units as its stage has, and one
//   unit fewer in either stage falls short. So a model that does the duty alone
//   is in no arrangement.
// Series balance: the interstage pressure is where both stages deliver the same
// standard flow (units x one unit's flow), found to 0.1% in flow by a bracketed
// root search (a scan of 33 pressures, geometric in absolute pressure, between
// the inlet and the outlet, then false position in each bracket); of several
// such pressures the one that delivers most. A flow duty's series is listed only
// when both stages balance between its inlet and outlet. A vessel duty's must
// balance at its end point (where the whole ratio is needed); at an earlier step
// with no balance between that step's pressures (a receiver starting at the
// supply's pressure, say) the interstage pressure is held at the end the
// imbalance drives it to (a booster whose inlet is above its outlet passes gas
// through its valves), and the stage that compresses alone sets the flow.
//
// Ranked: fewest units first, then (flow) least drive air per scfm delivered, or
// (vessel types) shortest time; at most kArrangementsListed.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "catalogue/gas_compressibility.h"
#include "performance/flow_model.h"
#include "selection/selection_search.h"

inline constexpr int kFewestUnits = 2;
inline constexpr int kDefaultMaxUnits = 4;
inline constexpr int kMostUnits = 10;
inline constexpr size_t kArrangementsListed = 20;

enum class ArrangementKind : std::uint8_t { Parallel, Series };
// "parallel", "series"
QString ArrangementKindName(ArrangementKind kind);

// One stage: identical units sharing its inlet and outlet. The figures are one unit's.
struct ArrangementStage {
  int Model = 0;
  QString Designation;  // trailing blanks removed
  int Units = 1;
  double Inlet = 0;    // psig
  double Outlet = 0;   // psig
  double GasFlow = 0;  // scfm
  double AirUsed = 0;  // scfm
  double CyclesPerMinute = 0;
  double CycleFraction = 0;
  double CompressionRatio = 0;
};

// A stage of `units` units of `model` between two pressures (psig), one unit's figures from `point`.
ArrangementStage StageOf(const TPumpRecord& model, int units, double inlet, double outlet, const FlowPoint& point);

struct Arrangement {
  ArrangementKind Kind = ArrangementKind::Parallel;
  int Units = 0;                             // all the units of all stages
  std::vector<ArrangementStage> Stages;      // one (parallel) or two (series); vessel types: at step 0
  double GasFlow = 0;                        // scfm the arrangement delivers (vessel types: at step 0)
  double AirUsed = 0;                        // scfm of drive air of all its units (vessel types: at step 0)
  std::optional<double> InterstagePressure;  // series: psig (vessel types: at step 0)
  // Vessel types, as a single model's result has them.
  int Minutes = 0;        // whole minutes shown
  double Time = 0;        // minutes
  double TotalAir = 0;    // scf
  double AverageAir = 0;  // total air / whole minutes
  std::vector<VesselStep> Steps;
  std::array<double, kFlowTablePoints> Flows{};       // scfm delivered at each step
  std::array<double, kFlowTablePoints> Interstage{};  // series: psig at each step

  // In words: "3 x 8KVD-2", "KVD-4 then KVT-32/152H", "2 x KVD-4 then KVT-32/152H".
  QString Name() const;
};

struct ArrangementList {
  std::vector<Arrangement> Listed;  // ranked, at most kArrangementsListed
  int Found = 0;                    // how many do the duty, listed or not
};

// The arrangements of 2 to `maxUnits` units (held to 2..10) that do the duty of
// a search that reached its models (End == Listed), whatever it listed: its duty
// as the search read and corrected it, and for vessel types its steps. At most
// `most` are listed.
ArrangementList FindArrangements(const SearchOutcome& outcome, int maxUnits = kDefaultMaxUnits,
                                 size_t most = kArrangementsListed);

// Where two stages balance between `inlet` and `outlet` (psig) at an air drive.
struct StageBalance {
  double Pressure = 0;    // the interstage pressure, psig
  FlowPoint First;        // one unit of the first stage, from the inlet to the interstage pressure
  FlowPoint Second;       // one unit of the second stage, from the interstage pressure to the outlet
  bool Balanced = false;  // both deliver the same flow (to 0.1%); false: held at an end
  double Flow = 0;        // scfm the arrangement delivers
};
struct SeriesStages {
  const TPumpRecord* First = nullptr;
  int FirstUnits = 1;
  const TPumpRecord* Second = nullptr;
  int SecondUnits = 1;
};
// nullopt when the stages' flows cross between the pressures without balancing
// (a jump of the flow computation, not a balance).
std::optional<StageBalance> BalanceStages(const SeriesStages& stages, double inlet, double outlet, double airDrive,
                                          const CompressibilityTable& gas);
