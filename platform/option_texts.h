#pragma once
// Named texts a caller gives a computation: the command line's options or a web
// request's parameters. What reads them (the model, a pressure, the office) is
// written once against this and says the same in both places.
#include <QString>
#include <optional>

namespace platform {

class OptionTexts {
 public:
  virtual ~OptionTexts() = default;
  // The text given for `name` (possibly empty); nullopt when it was not given.
  virtual std::optional<QString> Value(const QString& name) const = 0;
  // Whether the switch `name` is on.
  virtual bool Flag(const QString& name) const = 0;
  bool Has(const QString& name) const { return Value(name).has_value() || Flag(name); }
};

}  // namespace platform
