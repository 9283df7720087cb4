#pragma once
// A form a screen opens or draws on: the one its constructor was given, else the one
// the program's form set hands out (made when first wanted), else, for a screen made on
// its own (a test of that screen), one the screen makes for itself.
#include <functional>
#include <memory>
#include <utility>

template <class Form>
class FormCollaborator {
 public:
  explicit FormCollaborator(Form* given = nullptr) : given_(given != nullptr) {
    if (given) source_ = [given] { return given; };
  }
  // Where the form set's form comes from; ignored when the constructor gave one.
  void SetSource(std::function<Form*()> source) {
    if (!given_) source_ = std::move(source);
  }
  // The form, its own made with `args` when nothing else gives one.
  template <class... Args>
  Form& Get(Args&&... args) {
    if (source_)
      if (Form* form = source_()) return *form;
    if (!own_) own_ = std::make_unique<Form>(std::forward<Args>(args)...);
    return *own_;
  }

 private:
  bool given_;
  std::function<Form*()> source_;
  std::unique_ptr<Form> own_;
};
