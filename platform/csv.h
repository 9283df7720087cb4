#pragma once
// Comma-separated values, one record a line: a cell that holds a comma or a
// double quote is written in double quotes, a quote inside it twice.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform {

// The cells of one line (its line break already removed); false when a quoted
// cell is not closed, or when text follows a closing quote before the next comma.
bool SplitCsvLine(QStringView line, QStringList& cells);
// A cell as written: quoted when it holds a comma, a quote or a line break.
QString CsvCell(const QString& text);

}  // namespace platform
