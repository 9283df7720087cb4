#pragma once
// The program's forms, in their fixed order; the main window is made at once,
// every other form when it is first wanted (opened, or asked for by another form
// it was handed to), and each is kept until the program ends.
#include <QDialog>
#include <QStringList>
#include <functional>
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
  // A form by its class name, made now if it was not yet.
  QWidget* Form(const QString& className) const;  // nullptr when absent or not a window
  QDialog* Screen(const QString& className) const;
  const void* Object(const QString& className) const;  // any form, a plain store class too
  QStringList ClassNames() const;                 // in the table's order
  bool Made(const QString& className) const;      // whether the form exists yet

  template <class T>
  T* Find() const {
    return qobject_cast<T*>(Form(QString::fromLatin1(T::staticMetaObject.className())));
  }

  // Runs `setUp` on a form as soon as it is made, or now if it already is; what
  // the program wires between forms goes here, so that no form is made for it.
  void WhenMade(const QString& className, std::function<void(QWidget&)> setUp);
  template <class T>
  void WhenMade(std::function<void(T&)> setUp) {
    WhenMade(QString::fromLatin1(T::staticMetaObject.className()),
             [setUp = std::move(setUp)](QWidget& form) { setUp(*qobject_cast<T*>(&form)); });
  }

 private:
  struct Entry {
    QString ClassName;
    FormFactory Create;
    CreatedForm Form;
    bool Made = false;
    std::vector<std::function<void(QWidget&)>> SetUps;  // to run when it is made
  };
  Entry* EntryOf(const QString& className, bool make) const;

  StartUpOptions options_;
  mutable std::vector<Entry> forms_;
  mutable std::vector<Entry*> creationOrder_;
  TGasBoostMainForm* mainForm_ = nullptr;
  QObject* closedScreenReleaser_ = nullptr;
};

// Program start: the shared state and the built-in office table first, then
// the main window.
std::unique_ptr<FormSet> StartUp(const StartUpOptions& options = {});

// The stored pictures the main window shows as it first appears (its cover and
// the slideshow's first page), for main() to have decoded ahead.
QStringList FirstWindowPictures();
