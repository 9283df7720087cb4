#pragma once
// Comma-separated values, one record a line: a cell that holds a comma, a double
// quote or a line break is written in double quotes, a quote inside it twice; a
// line break inside quotes belongs to the cell, and the record goes on.
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform {

// The cells of one line (its line break already removed); false when a quoted
// cell is not closed, or when text follows a closing quote before the next comma.
bool SplitCsvLine(QStringView line, QStringList& cells);
// Whether a record's text ends inside a quoted cell, so that the line break after
// it belongs to the cell. Fed line by line, the line breaks between them included.
class CsvQuoteState {
 public:
  void Feed(QByteArrayView text);
  bool InQuotedCell() const { return quoted_ && !quoteSeen_; }

 private:
  bool quoted_ = false;
  bool cellStart_ = true;
  bool quoteSeen_ = false;  // in a quoted cell, a quote that may be the first of a doubled pair
};

// A cell as written: quoted when it holds a comma, a quote or a line break.
QString CsvCell(const QString& text);

}  // namespace platform
