/*
 * Splits a CSV record into cells, tracks across chunks whether a quoted cell is still open, and
 * quotes cells for writing. SplitCsvLine undoes the quoting that CsvCell applies.
 */
#include "platform/csv.h"

namespace platform {

bool SplitCsvLine(QStringView line, QStringList& cells) {
  cells.clear();
  QString cell;
  qsizetype i = 0;
  const qsizetype n = line.size();
  while (true) {
    cell.clear();
    if (i < n && line[i] == QLatin1Char('"')) {
      ++i;
      while (true) {
        if (i >= n) return false;  // the quote is never closed
        if (line[i] == QLatin1Char('"')) {
          if (i + 1 < n && line[i + 1] == QLatin1Char('"')) {
            cell += QLatin1Char('"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        cell += line[i++];
      }
      if (i < n && line[i] != QLatin1Char(',')) return false;
    } else {
      const qsizetype comma = line.indexOf(QLatin1Char(','), i);
      const qsizetype end = comma < 0 ? n : comma;
      cell = line.mid(i, end - i).toString();
      i = end;
    }
    cells << cell;
    // Tested before the comma is skipped, so "a," still gives a second, empty cell.
    if (i >= n) return true;
    ++i;  // the comma
  }
}

void CsvQuoteState::Feed(QByteArrayView text) {
  for (const char c : text) {
    // Only the next byte tells a closing quote from a doubled one, and it may arrive in a later
    // Feed.
    if (quoteSeen_) {
      quoteSeen_ = false;
      if (c == '"') continue;  // a doubled quote: still inside
      quoted_ = false;         // the closing quote
    }
    if (quoted_) {
      quoteSeen_ = c == '"';
      continue;
    }
    // Inside an unquoted cell, as in a"b, a quote is plain text.
    if (c == '"' && cellStart_) quoted_ = true;
    cellStart_ = c == ',';
  }
}

QString CsvCell(const QString& text) {
  if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
      !text.contains(QLatin1Char('\r')))
    return text;
  // replace edits in place, hence the copy; a"b becomes "a""b".
  return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

}  // namespace platform
