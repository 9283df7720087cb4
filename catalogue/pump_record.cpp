/*
 * Keeps the model catalogue as a compile-time table and hands out its rows as records with Qt
 * strings. The first CatalogueRow call has BuildRows convert the whole table once; later calls
 * index the converted copy. The name search goes through CatalogueRow and TrimmedDesignation for
 * one model number after another, while MaxInletAt and the designation functions work on whatever
 * record they are given. Position in the table stands for the model number, so the order of the
 * rows is part of the lookup.
 */
#include "catalogue/pump_record.h"

#include <array>
#include <cmath>

#include "catalogue/numeric_entry.h"

namespace {

// The literal form of TPumpRecord: plain character pointers instead of QString let the table be
// constexpr, so it is ready before any dynamic initialisation runs. The table rows fill these
// fields by position, so two neighbours of the same type could be exchanged without an error from
// the compiler.
struct CatalogueEntry {
  // Equals the row's position plus one, which CatalogueRow relies on without checking it.
  int ModelNumber;
  const char16_t* Series;
  // Many suffixes are padded with blanks, such as "-15 ", so comparisons need the trimmed
  // designation.
  const char16_t* Suffix;
  const char16_t* Construction;
  int AirHeads, Stages;
  // SupplyFactor is 0 in the "SA" rows. InterstageRatio and SecondStageRatio are 0 wherever Stages
  // is 1.
  double MaxAirPressure, SupplyFactor, AreaRatio, InterstageRatio, SecondStageRatio;
  // DisplacementRate is kept as its own figure because it is not always Displacement times
  // MaxCycleRate: model 19 stores 1320, while 13.1452 x 100 gives 1314.52.
  double Displacement, MaxCycleRate, DisplacementRate, EfficiencyRatio, MaxCompressionRatio;
  // MaxInlet is negative in the two-stage rows, where its size is a multiplier of the air drive
  // and not a pressure.
  double MinInlet, MaxInlet, MaxOutlet, GraphInletPressure;
};

// clang-format off
constexpr std::array<CatalogueEntry, kModelCount> kCatalogue = {{
//   no  Series    Suffix     Cons  AH St MaxAir Supply Area   Inter  2ndSt  Displ    MaxCyc DisplRate EffRatio MaxCR  MinIn  MaxIn    MaxOut   GraphIn
    {1, u"KV", u"-15 ", u"SA", 1, 1, 150.0, 0.0, 15.0, 0.0, 0.0, 6.2016, 124.0, 769.0, 22.05, 20.0, 50.0, 2250.0, 2250.0, 700.0},
    {2, u"KV", u"-30 ", u"SA", 1, 1, 150.0, 0.0, 30.0, 0.0, 0.0, 3.0968, 124.0, 384.0, 30.05, 25.0, 100.0, 4500.0, 4500.0, 1500.0},
    {3, u"KV", u"-62 ", u"SA", 2, 1, 150.0, 0.0, 60.0, 0.0, 0.0, 3.0968, 80.0, 248.0, 30.05, 25.0, 200.0, 9000.0, 9000.0, 2500.0},
    {4, u"KV", u"-75 ", u"SA", 1, 1, 150.0, 0.0, 75.0, 0.0, 0.0, 1.2016, 124.0, 149.0, 30.05, 25.0, 250.0, 11250.0, 11250.0, 2500.0},
    {5, u"KV", u"-152", u"SA", 2, 1, 150.0, 0.0, 150.0, 0.0, 0.0, 1.2016, 80.0, 96.0, 30.05, 25.0, 250.0, 20000.0, 20000.0, 8000.0},
    {6, u"KV", u"-233", u"SA", 3, 1, 130.0, 0.0, 225.0, 0.0, 0.0, 1.2016, 69.0, 84.0, 30.05, 25.0, 250.0, 22500.0, 22500.0, 12000.0},
    {7, u"KV", u"-303", u"SA", 3, 1, 130.0, 0.0, 300.0, 0.0, 0.0, 0.89, 77.0, 69.0, 22.05, 20.0, 500.0, 39000.0, 39000.0, 15000.0},
    {8, u"KVD", u"-1.5", u"DA", 1, 1, 130.0, 1.0, 1.5, 0.0, 0.0, 90.4, 128.0, 11571.0, 8.95, 10.0, 0.0, 300.0, 300.0, 100.0},
    {9, u"KVD", u"-4  ", u"DA", 1, 1, 150.0, 1.0, 4.0, 0.0, 0.0, 19.3061, 245.0, 4730.0, 11.66, 10.0, 0.0, 1250.0, 1250.0, 650.0},
    {10, u"KVD", u"-7  ", u"DA", 1, 1, 150.0, 1.0, 7.0, 0.0, 0.0, 26.4, 100.0, 2640.0, 22.05, 20.0, 25.0, 2500.0, 2500.0, 900.0},
    {11, u"KVD", u"-15 ", u"DA", 1, 1, 150.0, 1.0, 15.0, 0.0, 0.0, 12.4, 100.0, 1240.0, 22.05, 20.0, 50.0, 5000.0, 5000.0, 2700.0},
    {12, u"KVD", u"-30 ", u"DA", 1, 1, 150.0, 1.0, 30.0, 0.0, 0.0, 6.2, 100.0, 620.0, 30.05, 25.0, 100.0, 9000.0, 9000.0, 2950.0},
    {13, u"KVD", u"-32 ", u"DA", 2, 1, 150.0, 1.0, 30.0, 0.0, 0.0, 12.4, 69.0, 856.0, 22.05, 20.0, 50.0, 5000.0, 5000.0, 2950.0},
    {14, u"KVD", u"-62 ", u"DA", 2, 1, 150.0, 1.0, 60.0, 0.0, 0.0, 6.2, 69.0, 427.8, 30.05, 25.0, 200.0, 9000.0, 9000.0, 4000.0},
    {15, u"KVD", u"-75 ", u"DA", 1, 1, 150.0, 1.0, 75.0, 0.0, 0.0, 2.4, 100.0, 240.0, 30.05, 25.0, 250.0, 20000.0, 20000.0, 5000.0},
    {16, u"KVD", u"-152H", u"DA", 2, 1, 150.0, 1.0, 150.0, 0.0, 0.0, 2.4, 69.0, 165.6, 30.05, 25.0, 250.0, 25000.0, 25000.0, 12000.0},
    {17, u"KVT", u"-4  ", u"TS", 1, 1, 150.0, 1.0, 4.0, 0.0, 0.0, 10.0, 250.0, 2500.0, 101.0, 100.0, -10.8, 1250.0, 1250.0, 100.0},
    {18, u"KVT", u"-7/15 ", u"TS", 1, 2, 150.0, 2.1, 15.0, 6.0, 13.1, 13.1452, 100.0, 1320.0, 101.0, 50.0, 25.0, -6.0, 4000.0, 200.0},
    {19, u"KVT", u"-7/30 ", u"TS", 1, 2, 150.0, 4.2, 30.0, 2.0, 9.0, 13.1452, 100.0, 1320.0, 101.0, 100.0, 25.0, -2.0, 5500.0, 135.0},
    {20, u"KVT", u"-14/62 ", u"TS", 2, 2, 150.0, 4.2, 60.0, 4.0, 18.0, 13.1452, 70.0, 920.0, 101.0, 100.0, 50.0, -4.0, 9000.0, 250.0},
    {21, u"KVT", u"-15/30", u"TS", 1, 2, 150.0, 2.0, 30.0, 15.0, 30.0, 6.2, 100.0, 620.0, 101.0, 50.0, 50.0, -15.0, 8500.0, 900.0},
    {22, u"KVT", u"-15/75", u"TS", 1, 2, 150.0, 5.0, 75.0, 3.5, 19.0, 6.2, 100.0, 620.0, 101.0, 100.0, 50.0, -3.5, 13000.0, 230.0},
    {23, u"KVT", u"-32/62", u"TS", 2, 2, 150.0, 2.0, 60.0, 30.0, 60.0, 6.2, 69.0, 427.8, 101.0, 50.0, 100.0, -30.0, 9000.0, 1700.0},
    {24, u"KVT", u"-30/75", u"TS", 1, 2, 150.0, 2.5, 75.0, 20.0, 50.0, 3.1, 100.0, 310.0, 124.5, 60.0, 100.0, -20.0, 16000.0, 1300.0},
    {25, u"KVT", u"-32/152H", u"TS", 2, 2, 150.0, 5.0, 150.0, 7.6, 38.0, 6.2, 69.0, 427.8, 101.0, 100.0, 100.0, -7.0, 25000.0, 450.0},
    {26, u"KVT", u"-62/152H", u"TS", 2, 2, 150.0, 2.5, 150.0, 40.0, 60.0, 3.1, 69.0, 213.9, 125.4, 60.0, 100.0, -40.0, 25000.0, 2500.0},
    {27, u"8KVD", u"-1    ", u"DA", 1, 1, 130.0, 1.0, 1.0, 0.0, 0.0, 400.0, 105.0, 42000.0, 10.0, 25.0, 50.0, 300.0, 300.0, 100.0},
    {28, u"8KVD", u"-2    ", u"DA", 1, 1, 130.0, 1.0, 2.0, 0.0, 0.0, 200.0, 210.0, 42000.0, 4.5, 25.0, 50.0, 300.0, 300.0, 75.0},
    {29, u"8KVD", u"-2.8  ", u"DA", 1, 1, 130.0, 1.0, 2.8, 0.0, 0.0, 125.017, 115.0, 14376.0, 14.0, 25.0, 50.0, 800.0, 800.0, 300.0},
    {30, u"8KVD", u"-5    ", u"DA", 1, 1, 130.0, 1.0, 5.0, 0.0, 0.0, 70.8, 115.0, 8142.0, 20.0, 20.0, 50.0, 2500.0, 2500.0, 600.0},
    {31, u"8KVD", u"-14   ", u"DA", 1, 1, 130.0, 1.0, 14.0, 0.0, 0.0, 26.8, 115.0, 3082.0, 20.0, 20.0, 100.0, 5000.0, 5000.0, 2700.0},
    {32, u"8KVD", u"-30   ", u"DA", 1, 1, 130.0, 1.0, 30.0, 0.0, 0.0, 12.4, 115.0, 1426.0, 23.0, 23.0, 250.0, 5000.0, 5000.0, 2500.0},
    {33, u"8KVD", u"-60   ", u"DA", 1, 1, 130.0, 1.0, 60.0, 0.0, 0.0, 6.2, 115.0, 713.0, 28.0, 28.0, 300.0, 9000.0, 9000.0, 4200.0},
    {34, u"8KVD", u"-150  ", u"DA", 1, 1, 130.0, 1.0, 150.0, 0.0, 0.0, 2.4, 115.0, 276.0, 25.0, 25.0, 250.0, 20000.0, 20000.0, 11000.0},
    {35, u"8KVT", u"-5/14 ", u"TS", 1, 2, 130.0, 2.8, 14.0, 2.8, 7.8, 35.4, 115.0, 4071.0, 50.0, 50.0, 25.0, -2.8, 2500.0, 150.0},
    {36, u"8KVT", u"-5/30 ", u"TS", 1, 2, 130.0, 6.0, 30.0, 1.0, 6.0, 35.4, 115.0, 4071.0, 50.0, 50.0, 25.0, -1.0, 5000.0, 60.0},
    {37, u"8KVT", u"-14/30", u"TS", 1, 2, 130.0, 2.1, 30.0, 12.0, 26.0, 13.4, 115.0, 1541.0, 50.0, 50.0, 100.0, -12.2, 5000.0, 700.0},
    {38, u"8KVT", u"-14/60", u"TS", 1, 2, 130.0, 4.3, 60.0, 4.3, 18.0, 13.4, 115.0, 1541.0, 50.0, 50.0, 100.0, -4.3, 9000.0, 250.0},
    {39, u"8KVT", u"-30/60", u"TS", 1, 2, 130.0, 2.0, 60.0, 30.0, 60.0, 6.2, 115.0, 713.0, 100.0, 100.0, 250.0, -30.0, 9000.0, 1700.0},
    {40, u"8KVT", u"-30/150", u"TS", 1, 2, 130.0, 5.0, 150.0, 7.6, 38.0, 6.2, 115.0, 713.0, 120.0, 50.0, 250.0, -7.0, 20000.0, 450.0},
    {41, u"8KVT", u"-60/150", u"TS", 1, 2, 130.0, 2.5, 150.0, 37.0, 60.0, 3.1, 130.0, 403.0, 50.0, 100.0, 500.0, -40.0, 20000.0, 2500.0},
    {42, u"14KVD", u"-125 ", u"DA", 1, 1, 130.0, 1.0, 125.0, 0.0, 0.0, 8.87, 50.0, 444.0, -8.0, 10.0, 1000.0, 15000.0, 15000.0, 9000.0},
    {43, u"14KVD", u"-315 ", u"DA", 1, 1, 130.0, 1.0, 315.0, 0.0, 0.0, 3.53, 50.0, 176.5, -8.0, 10.0, 1000.0, 35000.0, 35000.0, 16000.0},
    {44, u"14KVT", u"-125/315", u"TS", 1, 2, 130.0, 2.5, 315.0, 125.0, 315.0, 4.44, 50.0, 222.0, 125.0, 40.0, 100.0, -82.0, 35000.0, 4100.0},
}};
// clang-format on

std::array<TPumpRecord, kModelCount> BuildRows() {
  std::array<TPumpRecord, kModelCount> rows;
  // The array size is fixed by kModelCount: a surplus table row would not compile, but a forgotten
  // one would leave a zeroed entry with null text pointers at the end.
  for (size_t i = 0; i < kCatalogue.size(); ++i) {
    const CatalogueEntry& e = kCatalogue[i];
    // Filled by position, so a new field has to take the same place in CatalogueEntry, in this
    // list and in TPumpRecord. The braces reject a double put into an int, but not two exchanged
    // doubles.
    rows[i] = TPumpRecord{e.ModelNumber, QString::fromUtf16(e.Series), QString::fromUtf16(e.Suffix),
                          QString::fromUtf16(e.Construction), e.AirHeads, e.Stages, e.MaxAirPressure,
                          e.SupplyFactor, e.AreaRatio, e.InterstageRatio, e.SecondStageRatio,
                          e.Displacement, e.MaxCycleRate, e.DisplacementRate, e.EfficiencyRatio,
                          e.MaxCompressionRatio, e.MinInlet, e.MaxInlet, e.MaxOutlet,
                          e.GraphInletPressure};
  }
  return rows;
}

}  // namespace

// The pointer refers to static storage, so callers may keep it without owning it, and repeated
// calls for one number give the same address.
const TPumpRecord* CatalogueRow(int number) {
  // Built on first use, and only once even with several threads calling. Being local to the
  // function, it is also ready for the default CurrentModel of the global Shared, whatever order
  // the source files are initialised in.
  static const std::array<TPumpRecord, kModelCount> rows = BuildRows();
  if (number < 1 || number > kModelCount) return nullptr;
  // Model 1 is at index 0 and model 44 at index 43.
  return &rows[static_cast<size_t>(number - 1)];
}

// The sign of MaxInlet picks the rule. Model 1 stores 2250 and gives 2250 at any air drive; model
// 39 stores -30, so 100 psig of air and a factor of 0.8 give 30 x 100 x 0.8 = 2400. The result is
// not capped by MaxOutlet.
double MaxInletAt(const TPumpRecord& model, double airDrive, double airFactor) {
  return model.MaxInlet >= 0 ? model.MaxInlet : std::fabs(model.MaxInlet) * airDrive * airFactor;
}

QString Designation(const TPumpRecord& model) { return model.Series + model.Suffix; }

QString TrimmedDesignation(const TPumpRecord& model) {
  QString text = Designation(model);
  TrimTrailingSpaces(text);
  return text;
}

// Compares whole designations without regard to case, so "kvd-152h" finds model 16 and "KV-15"
// does not stop at KV-152. Leading blanks are not removed here.
int FindModelByDesignation(const QString& text) {
  QString wanted = text;
  TrimTrailingSpaces(wanted);
  // These bounds keep CatalogueRow from returning nullptr, which is why its result is dereferenced
  // unchecked.
  for (int n = 1; n <= kModelCount; ++n)
    if (TrimmedDesignation(*CatalogueRow(n)).compare(wanted, Qt::CaseInsensitive) == 0) return n;
  return 0;
}
