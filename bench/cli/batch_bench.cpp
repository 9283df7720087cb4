// `select batch` over 10,000 generated duties, from the file to the written
// records, on every core: wall time, as a user waits for it.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "catalogue/shared_state.h"
#include "cli/commands.h"

namespace {

// Sets the rows in each generated file and also the duties/s counter, so the rate stays right when
// this changes.
constexpr int kDuties = 10000;

// Flow duties across the range: air 40..150 psig, inlets up to 2000 psig, each gas.
QByteArray FlowDuties() {
  // A constant seed repeats the same sequence on each run, so timings of two runs compare like
  // with like.
  std::mt19937 random(1);
  // Both bounds are inclusive, and each call advances the shared generator, so adding or
  // reordering calls changes every duty after it.
  auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  QByteArray csv = "type,air,air-available,inlet,outlet,flow,gas\n";
  for (int i = 0; i < kDuties; ++i) {
    // Kept in a variable because the outlet is built on it: 1 to 3000 above, so it is higher than
    // the inlet in every row.
    const int inlet = between(0, 2000);
    // The flow is joined from two whole numbers, 12 and 34 giving 12.34. Starting the second at 10
    // keeps it at two digits, so flows run from 0.10 to 49.99.
    csv += QStringLiteral("flow,%1,%2,%3,%4,%5.%6,%7\n")
               .arg(between(40, 150))
               .arg(between(1, 10) * 50)
               .arg(inlet)
               .arg(inlet + between(1, 3000))
               .arg(between(0, 49))
               .arg(between(10, 99))
               .arg(between(0, 6))
               .toUtf8();
  }
  return csv;
}

// Fills, transfers and emptyings in equal parts, their questions answered.
QByteArray VesselDuties() {
  std::mt19937 random(2);
  auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  QByteArray csv =
      "type,air,air-available,inlet,outlet,supply-start,supply-min,supply-capacity,receiver-start,receiver-final,"
      "receiver-capacity,gas,yes\n";
  // The remainder of i picks the type, giving 3,334 fills and 3,333 each of the other two. Each
  // row fills all 13 columns of the header, leaving empty those its type does not use.
  for (int i = 0; i < kDuties; ++i) {
    const int air = between(40, 150), available = between(1, 10) * 50, gas = between(0, 6);
    QString row;
    switch (i % 3) {
      case 0: {
        const int inlet = between(50, 2000);
        // %3 stands twice and one arg() replaces both, so the receiver starts at the inlet
        // pressure.
        row = QStringLiteral("fill,%1,%2,%3,,,,,%3,%4,%5,%6,yes")
                  .arg(air)
                  .arg(available)
                  .arg(inlet)
                  .arg(inlet + between(100, 3000))
                  .arg(between(1, 20))
                  .arg(gas);
        break;
      }
      case 1: {
        const int start = between(500, 3000);
        // The start is at least 500, so the range for the supply minimum, 100 to start - 100, is
        // never empty.
        row = QStringLiteral("transfer,%1,%2,,,%3,%4,%5,0,%6,%7,%8,yes")
                  .arg(air)
                  .arg(available)
                  .arg(start)
                  .arg(between(100, start - 100))
                  .arg(between(5, 50))
                  .arg(between(100, 2000))
                  .arg(between(1, 10))
                  .arg(gas);
        break;
      }
      default: {
        const int start = between(100, 1000);
        row = QStringLiteral("empty,%1,%2,,%3,%4,%5,%6,,,,%7,yes")
                  .arg(air)
                  .arg(available)
                  .arg(start + between(0, 2000))
                  .arg(start)
                  .arg(between(0, start - 50))
                  .arg(between(1, 50))
                  .arg(gas);
      }
    }
    csv += row.toUtf8() + '\n';
  }
  return csv;
}

// range(0): 0 flow duties, 1 vessel duties; range(1): search threads.
void BM_SelectBatch(benchmark::State& state) {
  InitialiseSharedState();
  QTemporaryDir dir;
  const QString duties = dir.filePath(QStringLiteral("duties.csv"));
  QFile file(duties);
  // A failed open skips the write, and a failed write returns -1; either ends the run before
  // anything is timed.
  if (!file.open(QIODevice::WriteOnly) || file.write(state.range(0) == 0 ? FlowDuties() : VesselDuties()) < 0) {
    state.SkipWithError("cannot write the duties");
    return;
  }
  // Flushes what QFile still buffers, as the command opens the file by its path.
  file.close();
  const QStringList args = {QStringLiteral("batch"),  duties,
                            QStringLiteral("--out"),  dir.filePath("records.jsonl"),
                            QStringLiteral("--jobs"), QString::number(state.range(1))};
  for (auto _ : state) {
    if (RunSelectCommand(args) != 0) state.SkipWithError("select batch failed");
  }
  // The count is multiplied by the iterations and divided by the elapsed time: three passes in 6 s
  // give 5,000 duties/s.
  state.counters["duties/s"] = benchmark::Counter(kDuties, benchmark::Counter::kIsIterationInvariantRate);
}
// Real time is needed because the default clock counts the CPU time of the main thread only and
// would miss work done on other threads.
BENCHMARK(BM_SelectBatch)
    ->ArgNames({"vessel", "jobs"})
    ->Args({0, 2})
    ->Args({1, 2})
    ->Args({0, 1})
    ->Args({1, 1})
    ->UseRealTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
