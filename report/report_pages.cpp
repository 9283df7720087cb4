/*
 * Lays out a report as text, bands, tables and pictures flowing down numbered pages. The composing
 * function runs twice over the same document: a first pass measures and counts the pages without
 * drawing, and a second draws them with the total known for "Page 1 of 3". Y is the shared cursor:
 * Band, Row, Paragraph and TableRow wrap their text, ask for room, draw at Y and move it down,
 * while Text, Lines, Fill, Frame and Picture draw where they are told and leave it alone.
 * Measuring and page breaks must not depend on the pass, or the total would be wrong.
 */
#include "report/report_pages.h"

#include <algorithm>

#include "platform/named_colours.h"
#include "platform/numbers.h"

using platform::BrushStyle;

namespace {

// Where a fraction of the page's width puts the value of a label-and-value row.
constexpr double kValueAt = 0.3;

// The longest beginning of `word` no wider than `width` (at least one character, never half a pair).
qsizetype FittingPart(const QString& word, const std::function<int(const QString&)>& measure, int width) {
  qsizetype fits = 0;
  for (qsizetype n = 1; n <= word.size(); ++n) {
    // A cut here would fall inside a surrogate pair, so this length is not considered.
    if (n < word.size() && word[n - 1].isHighSurrogate() && word[n].isLowSurrogate()) continue;
    if (measure(word.left(n)) > width) break;
    fits = n;
  }
  // Even a column narrower than one character gets one, or both halves of a pair; Wrap's loop
  // relies on this to shorten the word each time round.
  if (fits == 0) fits = word.size() > 1 && word[0].isHighSurrogate() ? 2 : 1;
  return std::min(fits, word.size());
}

}  // namespace

platform::Font BodyFont(bool bold, const QColor& color) {
  return platform::Font{QStringLiteral("Arial"), 10, color, bold, false};
}
platform::Font HeadingFont(bool underline) {
  return platform::Font{QStringLiteral("Arial"), 12, named_colour::Black, true, underline};
}

// Header runs last because it needs the page size, the margins and both line heights. The sizes
// are measured in the counting pass too.
ReportPages::ReportPages(platform::Printer& printer, const PageHeading& heading, bool paint, int total)
    : printer_(printer), canvas_(printer.PrinterCanvas()), heading_(heading), paint_(paint), total_(total) {
  w_ = printer.PageWidth();
  h_ = printer.PageHeight();
  Left = w_ / 16;
  Right = w_ - w_ / 16;
  lh_ = LineHeight(BodyFont());
  headingLh_ = LineHeight(HeadingFont(true));
  Header();
}

// The fraction is of the whole page's width but starts at the left margin. On a page 4800 wide,
// Left is 300 and 0.3 gives 300 + 1440 = 1740; the right margin lies at about 0.875.
int ReportPages::At(double fraction) const { return Left + platform::TruncToInt(w_ * fraction); }

int ReportPages::LineHeight(const platform::Font& font) {
  // Measuring leaves this font set on the canvas, so Text sets its own before drawing.
  canvas_.CanvasFont() = font;
  return canvas_.TextHeight(QStringLiteral("ABC")) + 2;
}

int ReportPages::TextWidth(const QString& text, const platform::Font& font) {
  canvas_.CanvasFont() = font;
  return canvas_.TextWidth(text);
}

QStringList ReportPages::Wrap(const QString& text, const platform::Font& font, int width) {
  canvas_.CanvasFont() = font;
  const auto measure = [this](const QString& t) { return canvas_.TextWidth(t); };
  QStringList lines;
  QString line;
  // Runs of spaces collapse to one, since empty parts are skipped.
  for (QString word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (measure(joined) <= width) {
      line = joined;
      continue;
    }
    if (!line.isEmpty()) lines << line;
    // A word wider than the column goes on in pieces that fit.
    while (measure(word) > width) {
      const qsizetype part = FittingPart(word, measure, width);
      lines << word.left(part);
      word.remove(0, part);
    }
    // What is left of a broken word opens the next line, and later words may still join it.
    line = word;
  }
  // An empty text gives one empty line, so a row with an empty value still takes up height.
  if (!line.isEmpty() || lines.isEmpty()) lines << line;
  return lines;
}

void ReportPages::Text(int x, int y, const QString& text, const platform::Font& font) {
  // The counting pass stops here, as in Fill, Frame and Picture; none of them moves Y, so the
  // layout comes out the same.
  if (!paint_) return;
  canvas_.CanvasBrush().Style = BrushStyle::Clear;
  canvas_.CanvasFont() = font;
  canvas_.TextOut(x, y, text);
}

void ReportPages::Lines(int x, int y, const QStringList& lines, const platform::Font& font) {
  for (const QString& line : lines) {
    Text(x, y, line, font);
    // The step is the body font's line height whatever the font, which is why Band draws its
    // larger lines itself.
    y += lh_;
  }
}

void ReportPages::Fill(const QRect& r, const QColor& color) {
  if (!paint_) return;
  canvas_.CanvasBrush() = {color, BrushStyle::Solid};
  // QRect's right() and bottom() are the last pixels inside, so 1 is added to cover the full size:
  // 10 wide from 0 has right() 9 and is filled to 10.
  canvas_.FillRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

void ReportPages::Frame(const QRect& r, const QColor& color) {
  if (!paint_) return;
  canvas_.CanvasBrush() = {color, BrushStyle::Solid};
  canvas_.FrameRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

void ReportPages::Picture(const QRect& target, int width, int height,
                          const std::function<void(platform::Picture&)>& paint) {
  if (!paint_) return;
  // The callback draws in a picture of `width` by `height`, which is placed in `target` on the
  // page. The caller makes the room and moves Y.
  platform::VectorPicture vector(printer_.PagePainter(), QRectF(target), width, height);
  paint(vector.Get());
}

void ReportPages::Room(int height) {
  // A block that ends exactly at the bottom still stays on this page.
  if (Y + height > Bottom()) NextPage();
}

void ReportPages::KeepTogether(int height) {
  // A block taller than a whole page's room is left to break where it falls; a new page would not
  // hold it either.
  if (height <= Bottom() - top_) Room(height);
}

void ReportPages::NextPage() {
  // The footer goes first, while page_ still has the number of the page being closed. Pages are
  // counted in both passes, but the printer is advanced only when painting.
  Footer();
  if (paint_) printer_.NewPage();
  ++page_;
  Header();
}

// NextPage closes the earlier pages; the last one gets its footer here.
void ReportPages::Finish() { Footer(); }

void ReportPages::Band(const QString& title) {
  const int pad = lh_ / 4;
  platform::Font font = HeadingFont(false);
  font.Color = named_colour::White;
  const QStringList lines = Wrap(title, font, Width() - 2 * pad);
  const int height = static_cast<int>(lines.size()) * headingLh_ + 2 * pad;
  // Four body lines more than the band needs are asked for, so a heading is not left alone at the
  // foot of a page. With lh_ 20 and headingLh_ 24, a one-line band is 34 high and asks for 114.
  Room(height + 4 * lh_);
  Fill(QRect(Left, Y, Width(), height), named_colour::Blue);
  int y = Y + pad;
  for (const QString& line : lines) {
    Text(Left + pad, y, line, font);
    y += headingLh_;
  }
  Y += height + lh_ / 2;
}

void ReportPages::Row(const QString& label, const QString& value, bool bold) {
  const int valueX = At(kValueAt);
  const QString colon = QStringLiteral(":  ");
  const int colonWidth = TextWidth(colon, BodyFont());
  const QStringList labels = Wrap(label, BodyFont(), valueX - Left - lh_ / 2);
  const QStringList values = Wrap(value, BodyFont(bold), Right - valueX - colonWidth);
  // The longer column sets the height, and the room is asked for the whole row, so label and value
  // start on the same page.
  const int rows = static_cast<int>(std::max(labels.size(), values.size()));
  Room(rows * lh_);
  Lines(Left, Y, labels, BodyFont());
  Text(valueX, Y, colon, BodyFont());
  Lines(valueX + colonWidth, Y, values, BodyFont(bold));
  Y += rows * lh_;
}

void ReportPages::Paragraph(const QString& text, const platform::Font& font, int indent) {
  const QStringList lines = Wrap(text, font, Width() - indent);
  Room(static_cast<int>(lines.size()) * lh_);
  Lines(Left + indent, Y, lines, font);
  Y += static_cast<int>(lines.size()) * lh_;
}

void ReportPages::TableRow(const std::vector<int>& columns, const QStringList& cells,
                           const std::vector<platform::Font>& fonts) {
  std::vector<QStringList> wrapped;
  qsizetype rows = 1;
  // Columns past the end of `fonts` use its last font; with no fonts given, they use the body
  // font.
  const auto fontOf = [&fonts](size_t i) { return fonts.empty() ? BodyFont() : fonts[std::min(i, fonts.size() - 1)]; };
  for (size_t i = 0; i < columns.size() && i < static_cast<size_t>(cells.size()); ++i) {
    // A column ends half a line height before the next begins, and the last one at the right
    // margin. Cells without a column are dropped.
    const int end = i + 1 < columns.size() ? columns[i + 1] - lh_ / 2 : Right;
    wrapped.push_back(Wrap(cells[static_cast<qsizetype>(i)], fontOf(i), end - columns[i]));
    rows = std::max(rows, wrapped.back().size());
  }
  Room(static_cast<int>(rows) * lh_);
  for (size_t i = 0; i < wrapped.size(); ++i) Lines(columns[i], Y, wrapped[i], fontOf(i));
  Y += static_cast<int>(rows) * lh_;
}

void ReportPages::Header() {
  const TAddressData& office = heading_.Office;
  const int y = 2 * (h_ / 240) + headingLh_;
  Text(Left, 0, office[1], HeadingFont(true));
  Text(Left, y, kReportTitle, HeadingFont(false));
  const int dateX = 7 * (w_ / 8);
  Text(dateX, y, heading_.Date, BodyFont());
  // top_ marks where the content starts, and KeepTogether measures a page's room from it; it is
  // set again below if the reference takes a line of its own.
  Y = top_ = y + 2 * headingLh_;
  if (heading_.Reference.isEmpty()) return;
  // The reference at the right of the office's line, or under the title when the office's name reaches it.
  const int right = std::max(Right, dateX + TextWidth(heading_.Date, BodyFont()));
  const int width = TextWidth(heading_.Reference, BodyFont(true));
  const int x = std::max(Left, right - width);
  // With Left 300, x 3600 and lh_ 20, an office name 2000 wide ends at 2300 and leaves room; one
  // 3400 wide ends at 3700, so the reference goes under the title and the content starts a line
  // lower.
  if (x > Left + TextWidth(office[1], HeadingFont(true)) + lh_) {
    Text(x, 0, heading_.Reference, BodyFont(true));
  } else {
    Text(Left, y + headingLh_, heading_.Reference, BodyFont(true));
    Y += lh_;
  }
  top_ = Y;
}

void ReportPages::Footer() {
  const TAddressData& office = heading_.Office;
  const int y = h_ - 2 * lh_;
  Text(Left, y, QStringLiteral("Please contact ") + office[1] + QStringLiteral(" if you require assistance."),
       BodyFont());
  Text(Left, y + lh_, office[6] + QStringLiteral("    ") + office[7], BodyFont());  // as the data sheet closes
  // The total is 0 while counting; taking the larger number keeps it from falling below the
  // current page.
  const QString page = QStringLiteral("Page %1 of %2").arg(page_).arg(std::max(total_, page_));
  Text(Right - TextWidth(page, BodyFont()), y + lh_, page, BodyFont());
}

ReportResult PrintReportPages(platform::Printer& printer, const PageHeading& heading,
                              const std::function<void(ReportPages&)>& compose) {
  // Set before the document begins and before ReportPages reads the page's width and height.
  printer.SetOrientation(platform::Orientation::Portrait);
  printer.SetTitle(kReportDocumentTitle);
  if (!printer.BeginDoc()) return {ReportEnd::OutputFailed, 0};
  const auto layOut = [&](bool paint, int total) {
    // A new object for each pass starts again at page 1. `compose` is called twice and must lay
    // out the same content both times, so it must not use up its data in the first call.
    ReportPages pages(printer, heading, paint, total);
    compose(pages);
    pages.Finish();
    return pages.Page();
  };
  const int pages = layOut(false, 0);
  layOut(true, pages);
  if (!printer.EndDoc()) return {ReportEnd::OutputFailed, 0};
  return {ReportEnd::Written, pages};
}
