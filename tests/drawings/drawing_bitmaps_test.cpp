#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <vector>

#include "drawings/drawing_bitmaps.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kCyan(0, 255, 255);

bool IsGrey(const QColor& c) { return c.red() == c.green() && c.green() == c.blue(); }

QImage Bitmap(const char* name) { return GasBoostDrgImagesForm().Bitmap(name); }

}  // namespace

TEST(DrawingBitmaps, EmbeddedResourcesLoadWithoutAnyInitialisationCall) {
  // The store's library carries its resources as linked objects.
  ASSERT_TRUE(QFile::exists(":/drawings/KV15topImage.png"));
  const QImage direct(":/drawings/KV15topImage.png");
  EXPECT_EQ(direct.size(), QSize(120, 155));
}

TEST(DrawingBitmaps, StoreHoldsAllTwentySixAtTheirNaturalSizes) {
  const TGasBoostDrgImagesForm& store = GasBoostDrgImagesForm();
  for (const DrawingBitmapEntry& entry : kDrawingBitmaps) {
    SCOPED_TRACE(entry.Name);
    ASSERT_TRUE(store.Holds(entry.Name));
    EXPECT_EQ(store.Bitmap(entry.Name).size(), QSize(entry.Width, entry.Height));
  }
  EXPECT_FALSE(store.Holds("KV99Image"));
  EXPECT_TRUE(store.Bitmap("KV99Image").isNull());
  EXPECT_TRUE(store.Bitmap("").isNull());
}

// The bitmaps of the last drawing stay decoded for the next one; older ones are
// let go, so a session that draws every model does not hold all 26.
TEST(DrawingBitmaps, KeepsOnlyTheRecentlyUsedDecoded) {
  const TGasBoostDrgImagesForm store;
  const qint64 first = store.Bitmap("KV15topImage").cacheKey();
  for (size_t i = 0; i + 1 < TGasBoostDrgImagesForm::kKept; ++i) store.Bitmap(kDrawingBitmaps[i].Name);
  EXPECT_EQ(store.Bitmap("KV15topImage").cacheKey(), first) << "still among the recent ones";
  for (size_t i = 0; i < TGasBoostDrgImagesForm::kKept; ++i) store.Bitmap(kDrawingBitmaps[10 + i].Name);
  const QImage again = store.Bitmap("KV15topImage");
  EXPECT_NE(again.cacheKey(), first) << "let go and decoded again";
  EXPECT_EQ(again.size(), QSize(120, 155));
}

TEST(DrawingBitmaps, LineArtInGreysOnWhiteWithCyanAirCylinders) {
  // Pictures that show an air drive side on or in plan have cyan in them;
  // the end views, fixing plan and relief valve show none.
  const QStringList withoutCylinder = {"fixPlanImage", "KVTreliefValveImage", "E8KVDend1Image",
                                       "E8KVTend2Image", "E8KVD1overlayImage", "E8KVD28overlayImage",
                                       "E8KVT60150overlayImage", "KV15btmImage", "KVD1btmImage",
                                       "KV303btmImage", "KVD7RightImage", "KVT7RightImage"};
  for (const DrawingBitmapEntry& entry : kDrawingBitmaps) {
    SCOPED_TRACE(entry.Name);
    const QImage image = Bitmap(entry.Name);
    int cyan = 0, white = 0, other = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c == kCyan) ++cyan;
        else if (c == kWhite) ++white;
        else if (!IsGrey(c)) ++other;
      }
    EXPECT_EQ(other, 0);
    EXPECT_GT(white, 0);
    if (withoutCylinder.contains(entry.Name)) continue;
    EXPECT_GT(cyan, image.width() * image.height() / 20);
  }
}

// Where the drawings set pieces side by side, nothing on the left piece stops dead
// at the joint: every row the left piece's last column draws on, the right piece's
// first column draws on too.
TEST(DrawingBitmaps, PiecesSetSideBySideJoinWithoutGaps) {
  struct Joint {
    const char* Left;
    int LeftWidth;  // columns of the left piece that stay visible
    const char* Right;
  };
  const Joint joints[] = {
      {"KV15topImage", 120, "KV15btmImage"},   {"KV15topImage", 120, "KV62ctrImage"},
      {"KV62ctrImage", 106, "KV62ctrImage"},   {"KV62ctrImage", 106, "KV15btmImage"},
      {"KV15topImage", 106, "KV62ctrImage"},   {"KV62ctrImage", 106, "KV303btmImage"},
      {"KV15topImage", 120, "KVD1btmImage"},   {"KVD7LeftImage", 259, "KVD7RightImage"},
      {"KVD7LeftImage", 259, "KVD32ctrImage"}, {"KVD32ctrImage", 106, "KVD7RightImage"},
      {"KVT7LeftImage", 259, "KVT7RightImage"}, {"KVT7LeftImage", 259, "KVD32ctrImage"},
      {"KVD32ctrImage", 106, "KVT7RightImage"}};
  for (const Joint& j : joints) {
    SCOPED_TRACE(std::string(j.Left) + " | " + j.Right);
    const QImage left = Bitmap(j.Left);
    const QImage right = Bitmap(j.Right);
    ASSERT_EQ(left.height(), right.height());
    int shared = 0;
    for (int y = 0; y < left.height(); ++y) {
      if (left.pixelColor(j.LeftWidth - 1, y) == kWhite) continue;
      ++shared;
      EXPECT_NE(right.pixelColor(0, y), kWhite) << "row " << y;
    }
    EXPECT_GT(shared, 100);
  }
}

// Overlays are laid over part of a larger picture; along the edges where they meet it
// they must carry on exactly what lies beneath.
TEST(DrawingBitmaps, OverlaysMatchThePictureTheyCoverAlongTheirInnerEdges) {
  struct Overlay {
    const char* Name;
    const char* Base;
    int X, Y;
    bool TopEdge, LeftEdge, RightEdge;
  };
  const Overlay overlays[] = {{"E8KVD1overlayImage", "E8KVD2Image", 226, 60, true, true, false},
                              {"E8KVD28overlayImage", "E8KVD2Image", 226, 60, true, true, false},
                              {"E8KVT60150overlayImage", "E8KVT30150Image", 0, 0, false, false, true}};
  for (const Overlay& o : overlays) {
    SCOPED_TRACE(o.Name);
    const QImage overlay = Bitmap(o.Name);
    const QImage& base = Bitmap(o.Base);
    const auto check = [&](int ox, int oy) {
      const int bx = o.X + ox, by = o.Y + oy;
      if (bx >= base.width() || by >= base.height()) return;
      EXPECT_EQ(overlay.pixelColor(ox, oy), base.pixelColor(bx, by)) << ox << "," << oy;
    };
    if (o.TopEdge)
      for (int x = 0; x < overlay.width(); ++x) check(x, 0);
    if (o.LeftEdge)
      for (int y = 0; y < overlay.height(); ++y) check(0, y);
    if (o.RightEdge)
      for (int y = 0; y < overlay.height(); ++y) check(overlay.width() - 1, y);
  }
}

// The fixing holes of the 8-inch side elevations are hidden outlines in the base frame:
// nothing on the frame's rows may stick out past its two ends, as each variant is drawn
// (the bare elevation, or an overlay over it).
TEST(DrawingBitmaps, EightInchElevationsKeepTheirFixingHolesInsideTheBaseFrame) {
  for (const char* overlay : {"", "E8KVD1overlayImage", "E8KVD28overlayImage"}) {
    SCOPED_TRACE(*overlay ? overlay : "E8KVD2Image alone");
    QImage elevation(440, 200, QImage::Format_RGB32);
    elevation.fill(kWhite);
    {
      QPainter p(&elevation);
      p.drawImage(0, 0, Bitmap("E8KVD2Image"));
      if (*overlay) p.drawImage(226, 60, Bitmap(overlay));
    }
    // The frame's top and bottom lines: the black rows of its left part, below the booster.
    const int column = 50;
    std::vector<int> lines;
    for (int y = 150; y < elevation.height(); ++y)
      if (elevation.pixelColor(column, y) == Qt::black) lines.push_back(y);
    ASSERT_EQ(lines.size(), 2u);
    int start = column, end = column;
    while (elevation.pixelColor(start - 1, lines[0]) == Qt::black) --start;
    while (elevation.pixelColor(end + 1, lines[0]) == Qt::black) ++end;
    std::vector<QPoint> outside;
    for (int y = lines[0]; y <= lines[1]; ++y)
      for (int x = 0; x < elevation.width(); ++x)
        if ((x < start || x > end) && elevation.pixelColor(x, y) != kWhite) outside.emplace_back(x, y);
    if (!outside.empty())
      ADD_FAILURE() << outside.size() << " pixels past the frame's ends " << start << " and " << end
                    << ", the first at (" << outside.front().x() << ", " << outside.front().y() << ")";
  }
}
