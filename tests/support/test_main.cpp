// Every test program runs inside a QApplication on the offscreen platform,
// with a pinned decimal point so displayed numbers do not depend on the machine.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/numbers.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  platform::SetDecimalSeparator(QLatin1Char('.'));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
