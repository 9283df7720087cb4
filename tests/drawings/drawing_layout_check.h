#pragma once
// Layout check over the recorded text calls of a drawing: every text wholly on the picture,
// no two text boxes overlapping. A box is what the text paints: the whole text cell as TextOut
// recorded it (x, y, width, height) when drawn on a background, and the cell without its
// leading and trailing blanks when drawn transparently (a label padded with blanks paints
// nothing there). Boxes that only touch do not overlap; texts that paint nothing are not checked.
//
//   EXPECT_TRUE(TextLayoutIsClean(texts, 619, 461)) << "model " << n;
#include <gtest/gtest.h>

#include <QRect>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"

namespace drawing_layout {

// A pair of texts that a drawing has to place where they touch (a stated position); the
// check lets the pair pass, in either order.
using AllowedOverlap = std::pair<QString, QString>;

// The part of the picture the text paints; empty when it paints nothing.
inline QRect TextBox(const platform::TextRecord& r) {
  if (r.Text.isEmpty()) return QRect();
  const QRect cell(r.X, r.Y, r.Width, r.Height);
  if (r.Background) return cell;
  qsizetype first = 0;
  while (first < r.Text.size() && r.Text[first] == QLatin1Char(' ')) ++first;
  if (first == r.Text.size()) return QRect();
  qsizetype end = r.Text.size();
  while (r.Text[end - 1] == QLatin1Char(' ')) --end;
  // Measured with the canvas that drew it, so the blanks have the drawn widths.
  platform::Picture scratch(1, 1);
  scratch.State.CanvasFont = r.TextFont;
  const platform::Canvas canvas(scratch);
  const int lead = canvas.TextWidth(r.Text.left(first));
  const int trail = canvas.TextWidth(r.Text.mid(end));
  return QRect(r.X + lead, r.Y, r.Width - lead - trail, r.Height);
}

inline std::string Describe(const platform::TextRecord& r) {
  QString text = r.Text;
  text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
  return QStringLiteral("\"%1\" at (%2, %3) size %4 x %5")
      .arg(text)
      .arg(r.X)
      .arg(r.Y)
      .arg(r.Width)
      .arg(r.Height)
      .toStdString();
}

// One readable line per problem; empty when the layout is clean.
inline std::vector<std::string> TextLayoutProblems(const std::vector<platform::TextRecord>& texts, int width,
                                                   int height, const std::vector<AllowedOverlap>& allowed = {}) {
  std::vector<std::string> problems;
  const QRect picture(0, 0, width, height);
  std::vector<const platform::TextRecord*> drawn;
  for (const platform::TextRecord& r : texts)
    if (!TextBox(r).isEmpty()) drawn.push_back(&r);
  for (const platform::TextRecord* r : drawn)
    if (!picture.contains(TextBox(*r)))
      problems.push_back("off the " + std::to_string(width) + " x " + std::to_string(height) +
                         " picture: " + Describe(*r));
  auto isAllowed = [&](const QString& a, const QString& b) {
    for (const AllowedOverlap& pair : allowed)
      if ((pair.first == a && pair.second == b) || (pair.first == b && pair.second == a)) return true;
    return false;
  };
  for (std::size_t i = 0; i < drawn.size(); ++i)
    for (std::size_t j = i + 1; j < drawn.size(); ++j)
      if (TextBox(*drawn[i]).intersects(TextBox(*drawn[j])) && !isAllowed(drawn[i]->Text, drawn[j]->Text))
        problems.push_back("overlapping: " + Describe(*drawn[i]) + " and " + Describe(*drawn[j]));
  return problems;
}

// GoogleTest form of the check, listing every problem in its message.
inline ::testing::AssertionResult TextLayoutIsClean(const std::vector<platform::TextRecord>& texts, int width,
                                                    int height, const std::vector<AllowedOverlap>& allowed = {}) {
  const std::vector<std::string> problems = TextLayoutProblems(texts, width, height, allowed);
  if (problems.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << problems.size() << " layout problem(s):";
  for (const std::string& problem : problems) failure << "\n  " << problem;
  return failure;
}

}  // namespace drawing_layout
