#pragma once
// A request's query parameters read as a command's options: the options a request
// declaration gives the web, the same names without the dashes, a value for each value option
// and, for a switch, 1 or 0 (true or false, any case). A switch named without a value,
// bare (`&metric`) or empty (`&metric=`), is on, as the command line's `--metric` is: an
// address cannot tell the two apart. Unknown, repeated and malformed parameters are
// refused, naming the parameter.
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/option_texts.h"
#include "platform/request_declaration.h"
#include "web/api.h"

namespace web {

class ParamTexts : public platform::OptionTexts {
 public:
  ParamTexts(const Params& params, const std::vector<platform::OptionDeclaration>& options);
  // None when every parameter is known and well formed, else what is wrong.
  const std::optional<platform::Refusal>& Refused() const { return refused_; }

  std::optional<QString> Value(const QString& name) const override;
  bool Flag(const QString& name) const override;

 private:
  QList<std::pair<QString, QString>> given_;
  QStringList flagsOn_;
  std::optional<platform::Refusal> refused_;
};

}  // namespace web
