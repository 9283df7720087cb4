#pragma once
// The program's forms, created once in their fixed order and kept until the
// program ends; the main window is the first.
#include <QDialog>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/form_table.h"
#include "app/start_up_options.h"

class TGasBoostMainForm;

class FormSet {
 public:
  explicit FormSet(const StartUpOptions& options = {});
  ~FormSet();
  FormSet(const FormSet&) = delete;
  FormSet& operator=(const FormSet&) = delete;

  TGasBoostMainForm& MainForm() const { return *mainForm_; }
  QWidget* Form(const QString& className) const;  // nullptr when absent or not a window
  QDialog* Screen(const QString& className) const;
  const void* Object(const QString& className) const;  // any form, a plain store class too
  QStringList ClassNames() const;                 // in creation order

  template <class T>
  T* Find() const {
    for (const Entry& e : forms_)
      if (auto* form = qobject_cast<T*>(e.Form.Widget)) return form;
    return nullptr;
  }

 private:
  struct Entry {
    QString ClassName;
    CreatedForm Form;
  };
  std::vector<Entry> forms_;
  TGasBoostMainForm* mainForm_ = nullptr;
};

// Program start: the shared state and the built-in office table first, then
// every form.
std::unique_ptr<FormSet> StartUp(const StartUpOptions& options = {});
