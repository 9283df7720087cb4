#pragma once
// A request's query parameters read as a command's options: the same names without
// the dashes, a value for each value option and, for a switch, 1 or 0 (true or false,
// any case). A switch named without a value, bare (`&metric`) or empty (`&metric=`), is
// on, as the command line's `--metric` is: an address cannot tell the two apart.
// Unknown, repeated and malformed parameters are refused.
#include <QStringList>

#include "platform/option_texts.h"
#include "web/api.h"

namespace web {

class ParamTexts : public platform::OptionTexts {
 public:
  ParamTexts(const Params& params, QStringList values, QStringList flags);
  // Empty when every parameter is known and well formed, else what is wrong.
  const QString& Error() const { return error_; }

  std::optional<QString> Value(const QString& name) const override;
  bool Flag(const QString& name) const override;

 private:
  QList<std::pair<QString, QString>> given_;
  QStringList flagsOn_;
  QString error_;
};

}  // namespace web
