#pragma once
// Layout checks over the recorded text calls of a drawing: every text wholly on the picture,
// no two text boxes overlapping, and no line drawn across a text after it. A box is what the
// text paints: the whole text cell as TextOut recorded it (x, y, width, height) when drawn on
// a background, and the cell without its leading and trailing blanks when drawn transparently
// (a label padded with blanks paints nothing there). Boxes that only touch do not overlap;
// texts that paint nothing are not checked.
//
//   EXPECT_TRUE(TextLayoutIsClean(texts, 619, 461)) << "model " << n;
//   EXPECT_TRUE(NoTextDrawnOver(texts, picture.Image)) << "model " << n;
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdlib>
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

// The largest difference between two colours in any one channel, 0 to 255.
inline int ColourDistance(const QColor& a, const QColor& b) {
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// Texts that something drawn after them crosses: a leader or line painted over a label.
// Each text is drawn again alone, as the canvas drew it, and compared with what the picture
// shows in its cell: on a background, every pixel of the cell exactly; transparent, the
// pixels its letters cover at least three quarters, which keep near the text's colour over
// whatever lies beneath (the letters' smoothed edges blend with it). Parts of the cell under
// a later text are left to the overlap check. `allowed` names texts a later line crosses on
// purpose.
inline std::vector<std::string> TextsDrawnOver(const std::vector<platform::TextRecord>& texts, const QImage& picture,
                                               const std::vector<QString>& allowed = {}) {
  std::vector<std::string> problems;
  std::vector<QRect> boxes;
  for (const platform::TextRecord& r : texts) boxes.push_back(TextBox(r));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const platform::TextRecord& r = texts[i];
    if (boxes[i].isEmpty() || std::find(allowed.begin(), allowed.end(), r.Text) != allowed.end()) continue;
    const QColor ink = r.TextFont.Color;
    platform::Picture alone(r.Width, r.Height);
    alone.Image.fill(r.Background.value_or(QColor(ink.rgb() ^ 0xffffff)));
    alone.State.CanvasFont = r.TextFont;
    alone.State.CanvasBrush = platform::Brush{r.Background.value_or(ink),
                                              r.Background ? platform::BrushStyle::Solid : platform::BrushStyle::Clear};
    platform::Canvas(alone).TextOut(0, 0, r.Text);
    const QRect cell(r.X, r.Y, r.Width, r.Height);
    std::vector<QRect> later;
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      if (boxes[j].intersects(cell)) later.push_back(boxes[j]);
    int crossed = 0;
    for (int y = 0; y < r.Height; ++y)
      for (int x = 0; x < r.Width; ++x) {
        const QPoint at(r.X + x, r.Y + y);
        if (!picture.rect().contains(at)) continue;
        const QColor expected = alone.Image.pixelColor(x, y);
        const bool letter = ColourDistance(expected, ink) <= 64;
        if (!r.Background && !letter) continue;
        if (std::any_of(later.begin(), later.end(), [&](const QRect& box) { return box.contains(at); })) continue;
        const QColor shown = picture.pixelColor(at);
        if (r.Background ? shown != expected : ColourDistance(shown, ink) > 96) ++crossed;
      }
    if (crossed > 0) problems.push_back("drawn over after it (" + std::to_string(crossed) + " pixels): " + Describe(r));
  }
  return problems;
}

// GoogleTest forms of the checks, listing every problem in the message.
inline ::testing::AssertionResult NoProblems(const std::vector<std::string>& problems) {
  if (problems.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << problems.size() << " layout problem(s):";
  for (const std::string& problem : problems) failure << "\n  " << problem;
  return failure;
}

inline ::testing::AssertionResult TextLayoutIsClean(const std::vector<platform::TextRecord>& texts, int width,
                                                    int height, const std::vector<AllowedOverlap>& allowed = {}) {
  return NoProblems(TextLayoutProblems(texts, width, height, allowed));
}

inline ::testing::AssertionResult NoTextDrawnOver(const std::vector<platform::TextRecord>& texts, const QImage& picture,
                                                  const std::vector<QString>& allowed = {}) {
  return NoProblems(TextsDrawnOver(texts, picture, allowed));
}

}  // namespace drawing_layout
