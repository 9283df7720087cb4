#include "app/memory_upkeep.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPixmapCache>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// A window that closes has the heap trimmed once it is over; a control hiding
// inside a window that stays does not.
TEST(MemoryUpkeep, AClosedWindowHasTheHeapTrimmedAndTheStyleCacheStaysSmall) {
  const int previousLimit = QPixmapCache::cacheLimit();
  {
    const std::unique_ptr<MemoryUpkeep> upkeep = std::make_unique<MemoryUpkeep>(*qApp);
    EXPECT_EQ(QPixmapCache::cacheLimit(), MemoryUpkeep::kPixmapCacheKb);
    QDialog screen;
    auto* button = new QPushButton(QStringLiteral("&Print"), &screen);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    // The trim's timer fires on time only on an idle machine: wait for it, up to a deadline only a fault reaches.
    constexpr int kPatienceMs = 30000;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !upkeep->TrimPending(); }, kPatienceMs));
    button->hide();
    EXPECT_FALSE(upkeep->TrimPending());
    screen.hide();
    EXPECT_TRUE(upkeep->TrimPending());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !upkeep->TrimPending(); }, kPatienceMs)) << "trimmed once";
  }
  QPixmapCache::setCacheLimit(previousLimit);
}

}  // namespace
