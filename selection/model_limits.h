#pragma once
// The limits the searches hold a booster to at a duty, and what a failed one
// says: what the duty needs beside what the model has. The searches list a
// model only when it misses none; an arrangement holds each of its stages to
// the same limits at the stage's own pressures; the near misses tell a user why
// nothing was listed.
#include <QString>
#include <array>
#include <cstdint>

#include "catalogue/pump_record.h"

// A flow at or below this is a booster standing still (the flow computation gives 0.001).
inline constexpr double kStalledFlow = 0.0015;

enum class Limit : std::uint8_t {
  Flow,          // need: the required flow (scfm); has: the flow the model gives
  Stall,         // the model stands still (compression, or derated); need: the flow wanted (scfm), has: 0
  DriveAir,      // the model stands still for want of drive air; need: its stall air pressure, has: the air drive
  MinimumInlet,  // need: the lowest inlet (psig); has: MinInlet, 1 psi below which is allowed
  MaximumInlet,  // need: the highest inlet (psig); has: the inlet limit at the air drive
  Outlet,        // need: the highest outlet (psig); has: MaxOutlet
  Ratio,         // need: the compression ratio; has: MaxCompressionRatio
  EndFlow,       // vessel types; need: 0.3 scfm at the end point, has: the flow there
  StartCycles,   // vessel types; need: at most 200 cycles a minute at the start, has: the rate there
  StepTime,      // vessel types; need: at most 500 minutes a step, has: the longest step
  Time,          // vessel types; need: more than 0.033 minutes in all, has: the time
};
inline constexpr int kLimitCount = 11;

// The name of a limit in JSON: "flow", "stall", "minimum_inlet", "maximum_inlet",
// "drive_air", "outlet", "ratio", "end_flow", "start_cycles", "step_time", "time".
QString LimitName(Limit limit);

struct LimitMiss {
  Limit Which = Limit::Flow;
  double Need = 0;
  double Has = 0;
};

// The limits one model misses, each once, in the order they were tested.
class LimitMisses {
 public:
  void Add(Limit which, double need, double has);
  bool Empty() const { return count_ == 0; }
  const LimitMiss* begin() const { return misses_.data(); }
  const LimitMiss* end() const { return misses_.data() + count_; }

 private:
  std::array<LimitMiss, kLimitCount> misses_{};
  size_t count_ = 0;
};

// The pressures a model works between over a duty, which its limits must hold.
struct WorkingPressures {
  double LowestInlet = 0;
  double HighestInlet = 0;
  double HighestOutlet = 0;
  double Ratio = 0;  // the compression ratio at its hardest point
};

// The inlet limit of a model at an air drive pressure: MaxInlet, or for the
// two-stage models that give theirs per psi of air |MaxInlet| x air x 0.95.
double InletLimit(const TPumpRecord& model, double airDrive);

// The catalogue's pressure limits: the minimum inlet (1 psi below it allowed),
// the inlet limit, the maximum outlet and the maximum compression ratio.
void AddPressureMisses(const TPumpRecord& model, double airDrive, const WorkingPressures& at, LimitMisses& misses);
