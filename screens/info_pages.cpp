#include "screens/info_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include "controls/form_style.h"
#include "controls/read_only_memo.h"
#include "controls/image_control.h"
#include "screens/tab_set.h"

namespace {

// The memo's lines, one text line every `pixels` like the platform's memos
// (a font's own line spacing can come out a pixel taller), with tab stops at
// `columns` (pixels from the memo's left edge).
void SetLines(ReadOnlyMemo* memo, const QString& text, int pixels, const QList<qreal>& columns) {
  memo->setPlainText(text);
  QTextCursor cursor(memo->document());
  cursor.select(QTextCursor::Document);
  QTextBlockFormat format;
  format.setLineHeight(pixels, QTextBlockFormat::FixedHeight);
  if (!columns.isEmpty()) {
    // Lines start inside the frame and the document's margin.
    const qreal start = memo->frameWidth() + memo->document()->documentMargin();
    QList<QTextOption::Tab> tabs;
    for (qreal x : columns) tabs << QTextOption::Tab(x - start, QTextOption::LeftTab);
    format.setTabPositions(tabs);
  }
  cursor.mergeBlockFormat(format);
}

// Lines of Arial at 16 pixels are 18 pixels apart, as on the system the screens were laid out on.
int LinePitch(int fontPixels) { return fontPixels + (fontPixels + 4) / 8; }

}  // namespace

ReadOnlyMemo* InfoMemo(QWidget* form, const char* name, const QRect& geometry, const QStringList& lines,
                       const MemoLook& look) {
  auto* memo = new ReadOnlyMemo(form);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setGeometry(geometry);
  memo->setFrameStyle(QFrame::Box | QFrame::Plain);
  memo->setLineWidth(1);
  memo->document()->setDocumentMargin(2);
  const QFont font = form_style::ArialPixels(look.FontPixels);
  memo->setFont(font);
  memo->document()->setDefaultFont(font);
  QPalette palette = memo->palette();
  palette.setColor(QPalette::Base, look.Background);
  palette.setColor(QPalette::Text, look.Text);
  palette.setColor(QPalette::WindowText, named_colour::Black);  // the flat frame
  memo->setPalette(palette);
  memo->setFocusPolicy(look.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
  SetLines(memo, lines.join(QLatin1Char('\n')), LinePitch(look.FontPixels), look.Columns);
  return memo;
}

void KeepLinesWhole(ReadOnlyMemo* memo) {
  QTextDocument* doc = memo->document();
  // The width the lines get once the memo is laid out on the screen.
  doc->setTextWidth(memo->width() - 2 * memo->frameWidth());
  auto wraps = [doc] {
    doc->documentLayout()->documentSize();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
      if (block.layout()->lineCount() > 1) return true;
    return false;
  };
  for (int percent = 99; percent >= 97 && wraps(); --percent) {
    QFont font = memo->font();
    font.setLetterSpacing(QFont::PercentageSpacing, percent);
    memo->setFont(font);
    doc->setDefaultFont(font);
  }
}

ImageControl* PagePicture(ReadOnlyMemo* page, const char* name, const char* resource, QPoint at, QSize size) {
  auto* picture = new ImageControl(page->viewport(), QString::fromLatin1(name), QRect(at, size));
  picture->SetFiller(ImageControl::StoredPicture(QString::fromLatin1(resource)));
  picture->setCursor(Qt::ArrowCursor);
  return picture;
}

void ShowPage(const std::vector<ReadOnlyMemo*>& pages, int index, TTabSet* tabs) {
  if (index < 0 || index >= static_cast<int>(pages.size())) return;
  pages[static_cast<size_t>(index)]->raise();
  tabs->raise();
}

int PageInFront(const std::vector<ReadOnlyMemo*>& pages) {
  if (pages.empty() || !pages.front()->parentWidget()) return -1;
  const QObjectList& siblings = pages.front()->parentWidget()->children();
  for (qsizetype i = siblings.size() - 1; i >= 0; --i)
    for (size_t page = 0; page < pages.size(); ++page)
      if (siblings[i] == pages[page]) return static_cast<int>(page);
  return -1;
}
