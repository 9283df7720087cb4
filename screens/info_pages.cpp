#include "screens/info_pages.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include "controls/form_style.h"
#include "controls/read_only_memo.h"
#include "screens/image_control.h"
#include "screens/tab_set.h"

namespace {

// The memo's lines, one text line every `pixels` like the platform's memos
// (a font's own line spacing can come out a pixel taller).
void SetLines(ReadOnlyMemo* memo, const QString& text, int pixels) {
  memo->setPlainText(text);
  QTextCursor cursor(memo->document());
  cursor.select(QTextCursor::Document);
  QTextBlockFormat format;
  format.setLineHeight(pixels, QTextBlockFormat::FixedHeight);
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
  SetLines(memo, lines.join(QLatin1Char('\n')), LinePitch(look.FontPixels));
  return memo;
}

void SetMemoTabStops(ReadOnlyMemo* memo, const QList<qreal>& positions) {
  QTextOption option = memo->document()->defaultTextOption();
  const qreal margin = memo->document()->documentMargin();
  QList<qreal> stops;
  for (qreal p : positions) stops << p - margin;
  option.setTabArray(stops);
  memo->document()->setDefaultTextOption(option);
  // Lines already laid out keep their old stops.
  SetLines(memo, memo->toPlainText(), LinePitch(memo->font().pixelSize()));
}

ImageControl* PagePicture(ReadOnlyMemo* page, const char* name, const char* resource, QPoint at, QSize size) {
  auto* picture = new ImageControl(page->viewport(), QString::fromLatin1(name), QRect(at, size));
  const QImage image(QString::fromLatin1(resource));
  if (!image.isNull()) picture->SetBitmap(image.convertToFormat(QImage::Format_RGB32));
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
