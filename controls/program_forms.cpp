/*
 * Holds the one current provider in a static made at first use, and asks it for forms by class
 * name.
 */
#include "controls/program_forms.h"

#include <utility>

namespace program_forms {
namespace {
Provider& Current() {
  static Provider provider;
  return provider;
}
}  // namespace

Provider SetProvider(Provider provider) { return std::exchange(Current(), std::move(provider)); }

QWidget* Form(const QString& className) { return Current() ? Current()(className) : nullptr; }

}  // namespace program_forms
