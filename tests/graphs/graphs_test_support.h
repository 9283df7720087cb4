#pragma once
// Shared set-up of the screen tests: a clean shared state as at start-up, and
// texts a picture drew.
#include <QDate>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "catalogue/gas_compressibility.h"
#include "catalogue/shared_state.h"
#include "offices/offices.h"
#include "platform/canvas.h"
#include "tests/support/pdf_tools.h"

inline void StartUpState() {
  InitialiseSharedState();
  FillBuiltInOffices();
  Shared.OfficeIndex = 1;
  Shared.DisplayState = 0;
}

inline QStringList TextsOf(const std::vector<platform::TextRecord>& log) {
  QStringList texts;
  for (const platform::TextRecord& r : log) texts << r.Text;
  return texts;
}

// Whether `text` holds `date` as a short date in some order: the day, the month
// (a number or its English abbreviation) and the year (two or four digits),
// separated by points, slashes, dashes or blanks.
inline bool HoldsShortDate(const QString& text, const QDate& date) {
  static const QStringList months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // A lookahead, so that every run of three words is tried.
  const QRegularExpression token(QStringLiteral("\\b(?=(\\w+)[./\\- ](\\w+)[./\\- ](\\w+)\\b)"));
  auto it = token.globalMatch(text);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    QStringList parts = {m.captured(1), m.captured(2), m.captured(3)};
    auto take = [&](const QStringList& forms) {
      const auto found = std::find_if(parts.begin(), parts.end(), [&](const QString& p) { return forms.contains(p); });
      if (found == parts.end()) return false;
      parts.erase(found);
      return true;
    };
    const QString day = QString::number(date.day()), month = QString::number(date.month());
    const QString year = QString::number(date.year());
    if (take({day, day.rightJustified(2, '0')}) &&
        take({month, month.rightJustified(2, '0'), months[date.month() - 1]}) && take({year, year.right(2)}))
      return true;
  }
  return false;
}
