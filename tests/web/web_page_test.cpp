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
    browser->WaitFor(
        "return document.readyState === 'complete' && document.getElementById('office').options.length > 0");
    return browser;
  }
  std::unique_ptr<TestServer> server_;
  QTemporaryDir downloads_;
};

QString Visible(WebDriver& b, const QString& css) {
  return b
      .Execute("const e = document.querySelector(arguments[0]); return e && !e.closest('[hidden]') ? 'yes' : 'no';",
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
  // So is the list, and a picked model with its printouts' office.
  b.Click(b.Find("#list"));
  ASSERT_FALSE(b.WaitFor("return document.querySelectorAll('#list-table tbody tr[tabindex]').length === 8").isNull());
  b.Click(b.Find("#list-table tbody tr[data-model='KVD-4']"));
  ASSERT_FALSE(b.WaitFor("return !document.getElementById('model').hidden").isNull());
  EXPECT_LE(b.Execute("return document.documentElement.scrollWidth").toInt(), 390);
  EXPECT_LE(b.Execute("return document.getElementById('list-table').getBoundingClientRect().right").toDouble(), 390);
}

namespace {

// Types a text into an entry as a person does: the old text selected away first.
void Enter(WebDriver& b, const QString& entry, const QString& text) {
  const QString element = b.Find("#e-" + entry);
  b.Clear(element);
  b.Type(element, text);
}

QStringList ListedModels(WebDriver& b) {
  QStringList models;
  for (const QJsonValue v :
       b.Execute("return [...document.querySelectorAll('#list-table tbody tr[tabindex] th')].map(e => e.textContent)")
           .toArray())
    models << v.toString();
  return models;
}

// Whether an image of the page has loaded a picture of the screen's size.
QString Loaded(WebDriver& b, const QString& id) {
  return b
      .WaitFor(QStringLiteral("const i = document.getElementById('%1');"
                              "return i.complete && i.naturalWidth === 619 && i.naturalHeight === 461 ? i.src : '';")
                   .arg(id))
      .toString();
}

}  // namespace

TEST_F(WebPage, TheTypicalRequestListsEightModelsAndShowsKvd4WithItsPrintouts) {
  auto browser = Open(1280, 1000);
  ASSERT_TRUE(browser->Error().isEmpty()) << browser->Error().toStdString();
  WebDriver& b = *browser;
  b.Click(b.Find("input[name=type][value=flow]"));
  Enter(b, "air", "90");
  Enter(b, "air-available", "250");
  Enter(b, "inlet", "100");
  Enter(b, "outlet", "200");
  Enter(b, "flow", "10");
  b.Click(b.Find("#list"));
  ASSERT_FALSE(b.WaitFor("return document.querySelectorAll('#list-table tbody tr[tabindex]').length === 8").isNull())
      << b.Text(b.Find("#message")).toStdString();
  EXPECT_EQ(ListedModels(b),
            QStringList({"KVD-1.5", "KVD-4", "KVD-7", "8KVD-2", "8KVD-2.8", "8KVD-5", "8KVD-14", "8KVT-5/14"}));
  // The columns as the screen heads them, the figures as it shows them.
  EXPECT_EQ(b.Execute("return [...document.querySelectorAll('#list-table thead th')].map(e => e.textContent).join('|')")
                .toString(),
            "Model Number|Flow rate Scfm|Air Used Scfm|Cycles / Min");
  EXPECT_EQ(b.Execute("return [...document.querySelectorAll('#list-table tbody tr')[1].children].map(e => "
                      "e.textContent).join('|')")
                .toString(),
            "KVD-4|16.2|69|213");

  b.Click(b.Find("#list-table tbody tr[data-model='KVD-4']"));
  ASSERT_FALSE(b.WaitFor("return !document.getElementById('model').hidden").isNull());
  EXPECT_EQ(b.Text(b.Find("#model-title")), "KVD-4");
  EXPECT_TRUE(Loaded(b, "graph").contains("/api/graph.svg?model=9&duty="));
  EXPECT_TRUE(Loaded(b, "drawing").contains("/api/drawing.svg?model=9"));

  // The data sheet's link and the report's download are PDFs.
  const QString sheet = b.Execute("return document.getElementById('datasheet').href").toString();
  EXPECT_TRUE(sheet.contains("/api/datasheet.pdf?model=9&graph=1")) << sheet.toStdString();
  EXPECT_EQ(b.Execute("return fetch(document.getElementById('datasheet').href).then(r => r.status + ' ' + "
                      "r.headers.get('Content-Type'))")
                .toString(),
            "200 application/pdf");
  b.Click(b.Find("#report"));
  const QString report = QDir(downloads_.path()).filePath("KVD-4-duty-report.pdf");
  for (int i = 0; i < 200 && !QFile::exists(report); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  QFile file(report);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << b.Text(b.Find("#download-message")).toStdString();
  EXPECT_TRUE(file.read(5).startsWith("%PDF"));
}

TEST_F(WebPage, WorksFromTheKeyboardAndSaysWhenAnEntryIsRefused) {
  auto browser = Open(1280, 1000);
  ASSERT_TRUE(browser->Error().isEmpty()) << browser->Error().toStdString();
  WebDriver& b = *browser;
  // A refused entry: its name and the screen's message, shown and focused, and no list.
  Enter(b, "outlet", "2OO");
  b.Type(b.Find("#e-outlet"), QStringLiteral("\uE007"));  // Enter lists, as the form's default button
  ASSERT_FALSE(b.WaitFor("return !document.getElementById('message').hidden").isNull());
  EXPECT_EQ(b.Execute("return document.getElementById('message').textContent").toString(),
            "outlet: 2OO is not valid value");
  EXPECT_EQ(b.Execute("return document.activeElement.id").toString(), "message");
  EXPECT_EQ(Visible(b, "#results"), "no");

  // Corrected, Enter lists; the arrow keys move down the list and Enter picks.
  Enter(b, "outlet", "200");
  b.Type(b.Find("#e-outlet"), QStringLiteral("\uE007"));
  ASSERT_FALSE(b.WaitFor("return document.activeElement.dataset.model === 'KVD-1.5'").isNull());
  EXPECT_EQ(Visible(b, "#message"), "no");
  b.Type(b.Execute("return document.activeElement").toObject()["element-6066-11e4-a52e-4f735466cecf"].toString(),
         QStringLiteral("\uE015"));  // arrow down
  const QString row = b.Find("#list-table tbody tr[data-model='KVD-4']");
  EXPECT_EQ(b.Execute("return document.activeElement.dataset.model").toString(), "KVD-4");
  b.Type(row, QStringLiteral("\uE007"));
  ASSERT_FALSE(b.WaitFor("return !document.getElementById('model').hidden").isNull());
  EXPECT_EQ(b.Text(b.Find("#model-title")), "KVD-4");
}

TEST_F(WebPage, AQuestionOfTheSearchIsAConfirmStep) {
  auto browser = Open(1280, 1000);
  ASSERT_TRUE(browser->Error().isEmpty()) << browser->Error().toStdString();
  WebDriver& b = *browser;
  b.Click(b.Find("input[name=type][value=transfer]"));
  Enter(b, "supply-start", "2000");
  Enter(b, "supply-min", "500");
  Enter(b, "supply-capacity", "14.5");
  Enter(b, "receiver-start", "0");
  Enter(b, "receiver-final", "1500");
  Enter(b, "receiver-capacity", "14.5");
  b.Click(b.Find("#list"));
  ASSERT_FALSE(b.WaitFor("return !document.getElementById('question').hidden").isNull());
  EXPECT_EQ(b.Text(b.Find("#question-text")),
            "Initial outlet pressure is lower than supply pressure!\nequalise pressures before starting booster.");
  EXPECT_EQ(b.Execute("return document.activeElement.id").toString(), "question-yes");
  // Cancel leaves things as they were.
  b.Click(b.Find("#question-no"));
  EXPECT_EQ(Visible(b, "#question"), "no");
  EXPECT_EQ(Visible(b, "#results"), "no");
  // Asked again and confirmed, the list comes with the transfer's note.
  b.Click(b.Find("#list"));
  ASSERT_FALSE(b.WaitFor("return !document.getElementById('question').hidden").isNull());
  b.Click(b.Find("#question-yes"));
  ASSERT_FALSE(b.WaitFor("return document.querySelectorAll('#list-table tbody tr[tabindex]').length > 0").isNull());
  EXPECT_TRUE(b.Text(b.Find("#transfer-note")).startsWith("The pressure in the supply cylinder will be reduced to "));
  EXPECT_EQ(b.Execute("return document.querySelector('#list-table thead th:nth-child(2)').textContent").toString(),
            "Fill Time Minutes");
}
