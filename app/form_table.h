#pragma once
// Which class each of the program's fifteen forms is, in their fixed order.
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "app/start_up_options.h"

struct CreatedForm {
  std::shared_ptr<void> Owner;  // the form itself, deleted with its own type
  QWidget* Widget = nullptr;    // the form as a window; nullptr for a plain store class
};

using FormFactory = std::function<CreatedForm(const StartUpOptions&)>;

struct FormSlot {
  QString ClassName;
  FormFactory Create;
};

const std::vector<FormSlot>& FormTable();

template <class Form>
FormFactory Real() {
  return [](const StartUpOptions& options) {
    std::shared_ptr<Form> form;
    if constexpr (std::is_constructible_v<Form, const StartUpOptions&>)
      form = std::make_shared<Form>(options);
    else
      form = std::make_shared<Form>();
    QWidget* widget = nullptr;
    if constexpr (std::is_base_of_v<QWidget, Form>) widget = form.get();
    return CreatedForm{form, widget};
  };
}

// A store the program keeps itself and hands out through an accessor, which
// makes it when first called (by the set or by the drawings that read it); the
// program, not the set, owns it.
template <auto Accessor>
FormFactory ProgramStore() {
  return [](const StartUpOptions&) {
    const void* store = &Accessor();
    return CreatedForm{std::shared_ptr<void>(const_cast<void*>(store), [](void*) {}), nullptr};
  };
}
