#pragma once
// The program makes each of its forms when it is first wanted and keeps it to
// the end. A form that opens another finds it here, which makes it at that
// moment; without a running program (a test of one screen) there is none and
// the form falls back on its own.
#include <QString>
#include <QWidget>
#include <functional>

namespace program_forms {

// The program's form of a class name, made now if it was not yet; nullptr for none.
using Provider = std::function<QWidget*(const QString& className)>;

// The program installs its provider while its forms live and puts the one it
// replaced back when they go; returns the replaced one.
Provider SetProvider(Provider provider);

QWidget* Form(const QString& className);

template <class T>
T* Find() {
  return qobject_cast<T*>(Form(QString::fromLatin1(T::staticMetaObject.className())));
}

}  // namespace program_forms
