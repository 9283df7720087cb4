#pragma once
// Pieces the information screens share: read-only text memos in the screens'
// manner, pictures placed inside a page memo so they come to the front with
// it, and pages stacked at one place behind a tab set.
#include <QColor>
#include <QRect>
#include <QStringList>
#include <vector>

class ImageControl;
class ReadOnlyMemo;
class TTabSet;
class QWidget;

struct MemoLook {
  QColor Background;
  QColor Text;
  int FontPixels = 16;
  bool TabStop = false;       // reached by Tab; any memo can still be clicked, and passes the focus on
  QList<qreal> Columns = {};  // stops for lines laid out in columns, pixels from the memo's left edge
};

// A flat-bordered, read-only memo with an arrow cursor holding `lines`.
ReadOnlyMemo* InfoMemo(QWidget* form, const char* name, const QRect& geometry, const QStringList& lines,
                       const MemoLook& look);

// Where a given line would run a few pixels past the memo's edge and wrap, sets
// the letters a little closer (by at most 3%) so that each line stays whole.
void KeepLinesWhole(ReadOnlyMemo* memo);

// A stored picture (resource path) shown at its own size inside a page memo,
// `at` counted from the memo's client area; a missing picture leaves a white
// area of `size`.
ImageControl* PagePicture(ReadOnlyMemo* page, const char* name, const char* resource, QPoint at, QSize size);

// Brings the page `index` to the front and then the tab set, which overlaps the
// pages' bottom edge and must stay in view. An index outside the pages is ignored.
void ShowPage(const std::vector<ReadOnlyMemo*>& pages, int index, TTabSet* tabs);

// The page memo in front: the one highest among its siblings; -1 with none.
int PageInFront(const std::vector<ReadOnlyMemo*>& pages);
