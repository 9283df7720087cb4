#include "controls/hidden_button_guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

// Lets events run until `done` holds or five seconds pass.
bool WaitFor(const std::function<bool()>& done) {
  for (int waited = 0; !done() && waited < 5000; waited += 10) QTest::qWait(10);
  return done();
}

// The accelerator, then the screen closes before the button's delayed click.
TEST(HiddenButtonGuard, AnAcceleratorsClickNeverReachesAClosedScreen) {
  for (const bool guarded : {false, true}) {
    HiddenButtonGuard guard;
    if (guarded) qApp->installEventFilter(&guard);
    QDialog screen;
    auto* button = new QPushButton(QStringLiteral("&Adjust"), &screen);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    button->animateClick();  // what Alt+A does
    screen.hide();
    if (guarded) {
      QTest::qWait(250);  // well past the click's 100 ms
      EXPECT_EQ(clicks, 0);
      EXPECT_FALSE(button->isDown());
    } else {
      EXPECT_TRUE(WaitFor([&] { return clicks == 1; }));  // the fault the guard is for
    }

    // A button on screen is clicked as ever.
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    button->animateClick();
    EXPECT_TRUE(WaitFor([&] { return clicks == (guarded ? 1 : 2); }));
    if (guarded) qApp->removeEventFilter(&guard);
  }
}

}  // namespace
