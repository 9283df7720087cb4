/*
 * gtest picks these overloads by argument type when it prints a value, as in a failed comparison.
 */
#pragma once
// Readable gtest output for Qt values; included into every test source.
#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '[';
  for (const QString& s : l) *os << '"' << s.toStdString() << "\" ";
  *os << ']';
}
// name() leaves out alpha, so colours that differ only in transparency print alike.
inline void PrintTo(const QColor& c, std::ostream* os) { *os << c.name().toStdString(); }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << '(' << p.x() << ", " << p.y() << ')'; }
