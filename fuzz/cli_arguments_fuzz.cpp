// The command line as quorin-booster's commands read it: the options, then the
// model, gas, number and entry values, then the office choice. The input is
// split into arguments on NUL and newline.
#include <QByteArray>
#include <QStringList>
#include <cmath>
#include <cstdint>

#include "catalogue/gas_compressibility.h"
#include "catalogue/pump_record.h"
#include "catalogue/shared_state.h"
#include "cli/arguments.h"
#include "cli/command_table.h"
#include "fuzz/fuzz_support.h"
#include "selection/selection_search.h"

namespace {
// Every option and flag some command takes, from the commands' own declarations.
const platform::RequestDeclaration& EveryOption() {
  static const platform::RequestDeclaration declaration = [] {
    platform::RequestDeclaration every;
    every.Command = QStringLiteral("fuzz");
    QStringList names;
    for (const Command& command : Commands()) {
      std::vector<const platform::RequestDeclaration*> declarations = {&command.Declaration()};
      declarations.insert(declarations.end(), command.Declaration().Subcommands.begin(),
                          command.Declaration().Subcommands.end());
      for (const platform::RequestDeclaration* s : declarations)
        for (const platform::OptionDeclaration& option : s->Options)
          if (!names.contains(option.Name)) {
            names << option.Name;
            every.Options.push_back(option);
            every.Options.back().Fronts = platform::kCommandLine;
          }
    }
    return every;
  }();
  return declaration;
}

void CheckValue(const QString& value) {
  if (const std::optional<int> model = ParseModelOption(value)) FUZZ_CHECK(*model >= 1 && *model <= kModelCount);
  if (const std::optional<int> gas = ParseGasOption(value)) FUZZ_CHECK(*gas >= 0 && *gas < GasNames().size());
  if (const std::optional<double> number = ParseNumberOption(value)) FUZZ_CHECK(std::isfinite(*number));
  for (const EntryKind kind : {EntryKind::Pressure, EntryKind::FlowOrVolume}) {
    for (const bool metric : {false, true}) {
      const EntryReading reading = ReadEntryText(value, kind, metric);
      FUZZ_CHECK(reading.Value.has_value() == reading.Message.isEmpty());
      if (reading.Value) FUZZ_CHECK(std::isfinite(*reading.Value) && *reading.Value >= 0);
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Silent();
  ScratchExecutableDir();  // no office files: the built-in table
  QStringList args;
  for (const QByteArray& arg :
       QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).replace('\0', '\n').split('\n'))
    args << QString::fromUtf8(arg);

  Arguments options(EveryOption());
  const bool parsed = options.Parse(args);
  FUZZ_CHECK(parsed == options.Error().isEmpty());
  if (!parsed) return 0;
  for (const platform::OptionDeclaration& option : EveryOption().Options) {
    if (!option.TakesValue()) {
      FUZZ_CHECK(options.Has(option.Name) == options.Flag(option.Name));
      continue;
    }
    const std::optional<QString> value = options.Value(option.Name);
    FUZZ_CHECK(options.Has(option.Name) == value.has_value());
    if (value) CheckValue(*value);
  }
  // Every argument read as a value too, as a mistyped command line would give it.
  for (const QString& arg : args) CheckValue(arg);

  if (!ChooseStartUpOffice(options)) FUZZ_CHECK(Shared.OfficeIndex >= 0 && Shared.OfficeIndex < kOfficeCount);
  return 0;
}
