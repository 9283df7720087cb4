#include "controls/program_forms.h"

#include <utility>

namespace program_forms {
namespace {
Provider& Current() {
  static Provider provider;
  return provider;
}
}  // namespace

void SetProvider(Provider provider) { Current() = std::move(provider); }

QWidget* Form(const QString& className) { return Current() ? Current()(className) : nullptr; }

}  // namespace program_forms
