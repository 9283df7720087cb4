/*
 * Lays out a command's help as plain text from its request declaration. HelpText gathers the parts
 * in reading order and joins them with line breaks, leaving none at the end. OptionColumn fixes
 * where the descriptions start and TermLines sets each term against that column, so options line
 * up whatever their length. WrappedText stands apart: HelpText does not break its paragraphs with
 * it.
 */
#include "cli/help_text.h"

#include <algorithm>

namespace {

constexpr int kIndent = 2;
const QString kProgram = QStringLiteral("quorin-booster ");

}  // namespace

int OptionColumn(const platform::RequestDeclaration& declaration) {
  // A positive Column in the declaration wins. Otherwise a longest term of 9 characters gives 2 +
  // 9 + 2 = 13; options without a line of their own do not count.
  if (declaration.Column > 0) return declaration.Column;
  qsizetype longest = 0;
  for (const platform::OptionDeclaration* option : declaration.OptionsOf(platform::kCommandLine))
    if (option->OwnLine) longest = std::max(longest, option->Term().size());
  return kIndent + static_cast<int>(longest) + 2;
}

QString TermLines(const QString& term, const QString& text, int column, int gap) {
  QString line = QString(kIndent, QLatin1Char(' ')) + term;
  // With column 13 and gap 2, a 9-character term makes a line of 11 and gets 2 blanks. A
  // 15-character term makes 17, already past the column, and still gets the 2.
  line += QString(std::max<qsizetype>(gap, column - line.size()), QLatin1Char(' '));
  const QStringList lines = text.split(QLatin1Char('\n'));
  line += lines.front();
  for (qsizetype i = 1; i < lines.size(); ++i) line += QLatin1Char('\n') + QString(column, QLatin1Char(' ')) + lines[i];
  return line;
}

QString WrappedText(const QString& text, int width) {
  QStringList lines;
  QString line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    // The 1 is the blank before the word. At width 10, "alpha beta" fits exactly (5 + 1 + 4) and
    // "gamma" starts a new line. A word longer than the width is kept whole.
    if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
      lines << line;
      line.clear();
    }
    line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
  }
  lines << line;
  return lines.join(QLatin1Char('\n'));
}

QString HelpText(const platform::RequestDeclaration& declaration) {
  QStringList out;
  const QStringList usage = declaration.UsageLines();
  for (qsizetype i = 0; i < usage.size(); ++i) {
    // A line that begins with blanks goes on with the one before it.
    const QString& line = usage[i];
    if (i == 0)
      out << QStringLiteral("usage: ") + kProgram + line;
    else if (line.startsWith(QLatin1Char(' ')))
      out << QString(7, QLatin1Char(' ')) + line;
    else
      out << QString(7, QLatin1Char(' ')) + kProgram + line;
  }
  if (!declaration.Intro.isEmpty()) out << declaration.Intro;
  qsizetype longestItem = 0;
  for (const platform::HelpItem& item : declaration.Items) longestItem = std::max(longestItem, item.Term.size());
  for (const platform::HelpItem& item : declaration.Items)
    out << TermLines(item.Term, item.Text, kIndent + static_cast<int>(longestItem) + 1, 1);
  if (!declaration.Lead.isEmpty()) out << declaration.Lead;
  const int column = OptionColumn(declaration);
  for (const platform::OptionDeclaration* option : declaration.OptionsOf(platform::kCommandLine))
    if (option->OwnLine) out << TermLines(option->Term(), option->Help, column, 2);
  if (!declaration.Notes.isEmpty()) out << declaration.Notes;
  return out.join(QLatin1Char('\n'));
}
