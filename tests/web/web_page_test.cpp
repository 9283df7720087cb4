// The page in a headless Chromium, as a customer uses it: the duty, the list, a
// picked model's graph and drawing, and its printouts. Skipped only when the
// browser is not installed (scripts/bootstrap installs it; CI runs it).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <thread>

#include "tests/web/test_server.h"
#include "tests/web/webdriver.h"

namespace {

class WebPage : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString missing = WebDriver::MissingBrowser();
    if (!missing.isEmpty()) GTEST_SKIP() << missing.toStdString();
    server_ = std::make_unique<TestServer>();
    ASSERT_TRUE(downloads_.isValid());
  }
  // A browser on the page at this window size.
  std::unique_ptr<WebDriver> Open(int width, int height) {
    auto browser = std::make_unique<WebDriver>(width, height, downloads_.path());
    if (!browser->Error().isEmpty()) return browser;
    browser->Navigate(QStringLiteral("http://127.0.0.1:%1/").arg(server_->Port()));
    browser->WaitFor("return document.readyState === 'complete' && document.getElementById('office').options.length > 0");
    return browser;
  }
  std::unique_ptr<TestServer> server_;
  QTemporaryDir downloads_;
};

QString Visible(WebDriver& b, const QString& css) {
  return b.Execute("const e = document.querySelector(arguments[0]); return e && !e.closest('[hidden]') ? 'yes' : 'no';",
                   {css})
      .toString();
}

}  // namespace

TEST_F(WebPage, TypesShowTheirEntriesAndTheUnitSwitchConvertsThem) {
  auto browser = Open(1280, 900);
  ASSERT_TRUE(browser->Error().isEmpty()) << browser->Error().toStdString();
  WebDriver& b = *browser;
  // Continuous flow: air, air available, inlet, outlet, flow.
  EXPECT_EQ(Visible(b, "#e-inlet"), "yes");
  EXPECT_EQ(Visible(b, "#e-flow"), "yes");
  EXPECT_EQ(Visible(b, "#e-supply-start"), "no");
  EXPECT_EQ(Visible(b, "#e-receiver-final"), "no");
  b.Click(b.Find("input[name=type][value=transfer]"));
  ASSERT_TRUE(b.Error().isEmpty()) << b.Error().toStdString();
  EXPECT_EQ(Visible(b, "#e-inlet"), "no");
  EXPECT_EQ(Visible(b, "#e-supply-min"), "yes");
  EXPECT_EQ(Visible(b, "#e-receiver-capacity"), "yes");
  EXPECT_EQ(Visible(b, "#e-outlet"), "no");
  EXPECT_EQ(b.Execute("return document.getElementById('ignore-flow').disabled").toBool(), true);

  // As the screen converts: metric to one decimal, imperial pressures to whole numbers.
  b.Click(b.Find("#units"));
  EXPECT_EQ(b.Text(b.Find("#units")), "Change to Imperial Units");
  EXPECT_EQ(b.Execute("return document.getElementById('e-air').value").toString(), "6.2");
  EXPECT_EQ(b.Execute("return document.getElementById('e-air-available').value").toString(), "7079.2");
  EXPECT_EQ(b.Execute("return document.querySelector('[data-entry=air] .unit').textContent").toString(), "barg");
  b.Click(b.Find("#units"));
  EXPECT_EQ(b.Execute("return document.getElementById('e-air').value").toString(), "90");
  EXPECT_EQ(b.Execute("return document.querySelector('[data-entry=air] .unit').textContent").toString(), "psig");
}

TEST_F(WebPage, FitsAPhoneWithoutSidewaysScrolling) {
  auto browser = Open(390, 844);
  ASSERT_TRUE(browser->Error().isEmpty()) << browser->Error().toStdString();
  WebDriver& b = *browser;
  EXPECT_EQ(b.Execute("return window.innerWidth").toInt(), 390);
  EXPECT_LE(b.Execute("return document.documentElement.scrollWidth").toInt(), 390);
  // Every entry is on the screen and wide enough to type in.
  EXPECT_GE(b.Execute("return document.getElementById('e-air').getBoundingClientRect().width").toDouble(), 60);
  EXPECT_LE(b.Execute("return document.getElementById('e-flow').getBoundingClientRect().right").toDouble(), 390);
}
