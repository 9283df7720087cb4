#pragma once
// The engineer's answer to a search, below the screens: how much each listed
// model has in hand, the one model to offer and why, and when nothing is listed
// the models that came nearest with the limit each one fails.
//
// The recommendation rule:
// - flow duties: the least drive air at the duty among the models with at least
//   10% flow in hand (delivered / required - 1 >= 0.10); when none has 10%, the
//   largest flow margin;
// - vessel duties: the least total drive air among the models whose time is at
//   most twice the shortest listed time.
// Ties go to the model listed first.
//
// Nearest: a model misses one or more limits; how far it is from the duty is its
// largest relative shortfall |need - has| / max(|need|, |has|) over the limits it
// misses (0: on the limit, 1: nothing of it), and that limit is the one named. A
// booster standing still for want of drive air is as far as its stall air
// pressure is above the air drive (its want of flow follows from that); one
// standing still for any other reason counts 1. The nearest have the smallest shortfall; ties go to
// catalogue order.
#include <QString>
#include <optional>
#include <vector>

#include "selection/model_limits.h"
#include "selection/selection_search.h"

inline constexpr double kFlowInHand = 0.10;  // the flow margin the recommendation asks for
inline constexpr double kTimeAllowance = 2;  // times the shortest time
inline constexpr size_t kNearMissesShown = 5;

struct ResultMargins {
  double CycleShare = 0;  // cycles a minute at the duty (vessel types: the average) over MaxCycleRate
  double RatioShare = 0;  // the duty's compression ratio (vessel types: the highest of the steps) over the maximum
  std::optional<double> FlowMargin;  // flow duties: delivered / required - 1
  // Flow duties that deliver the required flow: scfm of drive air when the model
  // delivers just that (its cycle fraction scaled by required over delivered).
  std::optional<double> AirAtDuty;
};
ResultMargins MarginsOf(const SelectionDuty& duty, const SelectionResult& result);
// One per listed result, in the list's order.
std::vector<ResultMargins> Margins(const SearchOutcome& outcome);

// The listed results (indices into the outcome's) in the order the rule prefers
// them: flow duties, the models with 10% flow in hand by least drive air at the
// duty, then the others by largest flow margin; vessel duties, the models within
// twice the shortest time by least total drive air, then the others by shortest
// time. Ties keep the list's order; a figure that is not a number comes last.
// `margins` are Margins(outcome).
std::vector<size_t> RankedByRule(const SearchOutcome& outcome, const std::vector<ResultMargins>& margins);

struct Recommendation {
  size_t Index = 0;  // in the outcome's results
  int Model = 0;
  QString Designation;  // trailing blanks removed
  QString Reason;       // in words, in the duty's units
};
// nullopt when nothing is listed. `margins` are Margins(outcome).
std::optional<Recommendation> Recommend(const SearchOutcome& outcome, const std::vector<ResultMargins>& margins);

struct NearMiss {
  int Model = 0;
  QString Designation;  // trailing blanks removed
  LimitMiss Miss;       // the limit named, what the duty needs and what the model has (imperial)
  double Shortfall = 0;
  bool AirLimited = false;  // a flow short because the model was derated to the air available
  QString Text;             // "KVD-4: outlet 3000 psig above its 1250 maximum", in the duty's units
};
// The nearest models, at most kNearMissesShown, when the search reached the
// models and listed none; otherwise none. A duty that moves no gas (a vessel's
// final pressure equal to its first) has none either: no model is nearer.
std::vector<NearMiss> NearMisses(const SearchOutcome& outcome);

// The relative shortfall of a miss, 0..1.
double ShortfallOf(const LimitMiss& miss);
