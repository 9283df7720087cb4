#pragma once
// The pages of a report: the office's lines at top and bottom as on the list
// printout, the offer's reference and "Page n of N" on every page, and a cursor
// moving down the page. Every text that can be long wraps within its column, so
// nothing runs off a page. A report is laid out twice: once to count its pages,
// once to paint them; the first pass paints nothing.
#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "catalogue/shared_state.h"
#include "platform/canvas.h"
#include "platform/printer.h"

enum class ReportEnd {
  Written,
  NotListed,     // nothing was opened or written
  OutputFailed,  // the printer's ErrorString says why; a PDF file is left as it was
};
struct ReportResult {
  ReportEnd End = ReportEnd::Written;
  int Pages = 0;
};

inline const QString kReportDocumentTitle = QStringLiteral("Quorin gas boosters duty report");
inline const QString kReportTitle = QStringLiteral("Gas Booster  Duty report");

// What heads and closes every page.
struct PageHeading {
  TAddressData Office;
  QString Date;
  QString Reference;  // the offer's reference and revision as printed; empty for none
};

// The report's fonts: Arial 10 for the body, 12 bold for headings.
platform::Font BodyFont(bool bold = false, const QColor& color = Qt::black);
platform::Font HeadingFont(bool underline);

class ReportPages {
 public:
  ReportPages(platform::Printer& printer, const PageHeading& heading, bool paint, int total);

  int Left = 0, Right = 0;
  int Y = 0;
  int Page() const { return page_; }
  int Width() const { return Right - Left; }
  int PageWidth() const { return w_; }
  int Lh() const { return lh_; }
  int HeadingLh() const { return headingLh_; }
  // The last line of the page's content, above the footer.
  int Bottom() const { return h_ - 3 * lh_; }
  // Left + the page's width x fraction.
  int At(double fraction) const;

  int LineHeight(const platform::Font& font);
  int TextWidth(const QString& text, const platform::Font& font);
  // `text` in lines of at most `width` pixels, broken between words (inside a word
  // only when the word alone is wider); an empty text is one empty line.
  QStringList Wrap(const QString& text, const platform::Font& font, int width);

  void Text(int x, int y, const QString& text, const platform::Font& font);
  void Fill(const QRect& r, const QColor& color);
  void Frame(const QRect& r, const QColor& color);
  // A picture of width x height 96-dpi pixels painted as vectors into `target`.
  void Picture(const QRect& target, int width, int height, const std::function<void(platform::Picture&)>& paint);

  // A new page when `height` does not fit under the cursor.
  void Room(int height);
  // The same, for what fits on one page and reads better on it whole; longer goes on over pages.
  void KeepTogether(int height);
  void NextPage();
  void Finish();

  // A blue band across the page with its title in white, as the screens head their lists.
  void Band(const QString& title);
  int BandHeight() const { return headingLh_ + 2 * (lh_ / 4) + lh_ / 2; }  // with a one-line title
  // A label and its value, each wrapped in its column: the label from the left, the
  // value from 0.3 of the page's width.
  void Row(const QString& label, const QString& value, bool bold = false);
  // Lines across the page from `indent` pixels in.
  void Paragraph(const QString& text, const platform::Font& font, int indent = 0);
  // One row of a table: each cell wrapped between its column's x and the next's (the
  // last to the right edge), all in `fonts[i]` (the last font for any cell beyond).
  void TableRow(const std::vector<int>& columns, const QStringList& cells, const std::vector<platform::Font>& fonts);

 private:
  void Header();
  void Footer();
  // Draws `lines` from (x, y) a line apart.
  void Lines(int x, int y, const QStringList& lines, const platform::Font& font);

  platform::Printer& printer_;
  platform::Canvas& canvas_;
  const PageHeading& heading_;
  bool paint_;
  int total_;
  int page_ = 1;
  int w_ = 0, h_ = 0, lh_ = 0, headingLh_ = 0;
  int top_ = 0;  // where the page's content begins, under the header
};

// Prints a report on `printer`, its output already chosen: begins the document,
// lays `compose` out once to count the pages and once to paint them, and ends it.
ReportResult PrintReportPages(platform::Printer& printer, const PageHeading& heading,
                              const std::function<void(ReportPages&)>& compose);
