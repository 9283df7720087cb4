// Every test program runs on the offscreen platform with a pinned decimal point, so
// displayed numbers do not depend on the machine: inside a QGuiApplication, or a
// QApplication for the programs that drive screens.
#ifdef QUORIN_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <gtest/gtest.h>

#include "platform/numbers.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  TestApplication app(argc, argv);
  platform::SetDecimalSeparator(QLatin1Char('.'));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
