#include "cli/arguments.h"

#include <cstdio>

#include "catalogue/shared_state.h"
#include "cli/exit_codes.h"
#include "offices/offices.h"

Arguments::Arguments(QStringList valueOptions, QStringList flags)
    : valueOptions_(std::move(valueOptions)), knownFlags_(std::move(flags)) {
  knownFlags_ << QStringLiteral("help");
}

bool Arguments::Parse(const QStringList& args) {
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (!arg.startsWith(QLatin1String("--"))) {
      error_ = QStringLiteral("unexpected argument \"%1\"").arg(arg);
      return false;
    }
    QString name = arg.mid(2);
    std::optional<QString> attached;
    if (const qsizetype eq = name.indexOf(QLatin1Char('=')); eq >= 0) {
      attached = name.mid(eq + 1);
      name.truncate(eq);
    }
    if (valueOptions_.contains(name)) {
      if (attached) {
        values_[name] = *attached;
      } else if (i + 1 < args.size()) {
        values_[name] = args[++i];
      } else {
        error_ = QStringLiteral("option --%1 needs a value").arg(name);
        return false;
      }
    } else if (knownFlags_.contains(name)) {
      if (attached) {
        error_ = QStringLiteral("option --%1 takes no value").arg(name);
        return false;
      }
      flags_.insert(name);
    } else {
      error_ = QStringLiteral("unknown option \"%1\"").arg(arg);
      return false;
    }
  }
  return true;
}

std::optional<QString> Arguments::Value(const QString& name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return *it;
}

int Fail(int code, const QString& message) {
  std::fprintf(stderr, "%s\n",
               QString(message).replace(QLatin1Char('\r'), QLatin1Char('\n')).toLocal8Bit().constData());
  return code;
}

void PrintWarnings(const QStringList& warnings) {
  for (const QString& warning : warnings)
    std::fprintf(stderr, "%s\n",
                 QString(warning).replace(QLatin1Char('\r'), QLatin1Char('\n')).toLocal8Bit().constData());
}

void PrintOut(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

std::optional<int> ParseCommandOptions(Arguments& options, const QStringList& args, const char* usage) {
  if (!options.Parse(args)) return Fail(kExitInvalid, options.Error() + "\n" + usage);
  if (options.Flag("help")) {
    PrintOut(usage);
    return kExitSuccess;
  }
  return std::nullopt;
}

QString ChooseStartUpOffice(const Arguments& options) {
  LoadStartUpOffices();
  QString error;
  const std::optional<int> office = ReadOfficeOption(options, Shared.OfficeIndex, error);
  if (office) Shared.OfficeIndex = *office;
  return error;
}

int FailOptions(const platform::OptionError& error, const char* usage) {
  return Fail(kExitInvalid, error.WithUsage ? error.Message + "\n" + usage : error.Message);
}
