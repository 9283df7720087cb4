// The page in a headless Chromium, as a customer uses it: the duty, the list, a
// picked model's graph, drawing and margins, its printouts, a shared link, the
// keyboard, a phone's width, print, the three languages, and an accessibility
// check of every state. Skipped only when the browser is not installed
// (scripts/bootstrap installs it; CI runs it).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUrl>
#include <thread>
#include <utility>
#include <vector>

#include "tests/web/test_server.h"
#include "tests/web/webdriver.h"

#ifndef QUORIN_AXE
#error "the test target must define QUORIN_AXE as the path of axe.min.js"
#endif

namespace {

// The typical request: a continuous flow of 10 scfm from 100 to 200 psig on 90 psig air, 250 scfm of it.
const char kTypicalDuty[] =
    R"({"format":"quorin-duty","version":1,"type":"flow","metric":false,"entries":{"air":"90","air-available":"250",)"
    R"("inlet":"100","outlet":"200","flow":"10"},"gas":0,"ignoreAir":false,"ignoreFlow":false})";

class WebPage : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString missing = WebDriver::MissingBrowser();
    if (!missing.isEmpty()) GTEST_SKIP() << missing.toStdString();
    server_ = std::make_unique<TestServer>();
    ASSERT_TRUE(downloads_.isValid());
  }
  QString Url(const QString& pathAndQuery = QStringLiteral("/")) const {
    return QStringLiteral("http://127.0.0.1:%1").arg(server_->Port()) + pathAndQuery;
  }
  // A browser of this window size and these languages on the page at `path`.
  std::unique_ptr<WebDriver> Open(int width, int height, const QString& path = QStringLiteral("/"),
                                  const QString& languages = QStringLiteral("en-GB,en")) {
    auto browser = std::make_unique<WebDriver>(width, height, downloads_.path(), languages);
    if (!browser->Error().isEmpty()) return browser;
    browser->Navigate(Url(path));
    WaitForPage(*browser);
    return browser;
  }
  static void WaitForPage(WebDriver& b) {
    b.WaitFor("return document.readyState === 'complete' && document.getElementById('office').options.length > 0");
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

QString Js(WebDriver& b, const QString& expression) { return b.Execute("return " + expression).toString(); }

// Types a text into an entry as a person does: the old text selected away first.
void Enter(WebDriver& b, const QString& entry, const QString& text) {
  const QString element = b.Find("#e-" + entry);
  b.Clear(element);
  b.Type(element, text);
}

// Presses a key (a WebDriver key code) on the focused element.
void Press(WebDriver& b, const QString& key) {
  b.Type(b.Execute("return document.activeElement").toObject()["element-6066-11e4-a52e-4f735466cecf"].toString(), key);
}
const QString kEnterKey = QStringLiteral("\uE007");
const QString kTabKey = QStringLiteral("\uE004");
const QString kDownKey = QStringLiteral("\uE015");
const QString kUpKey = QStringLiteral("\uE013");
const QString kHomeKey = QStringLiteral("\uE011");
const QString kEndKey = QStringLiteral("\uE010");
const QString kSpaceKey = QStringLiteral("\uE00D");

QString ListedModels(WebDriver& b) {
  return Js(b,
            "[...document.querySelectorAll('#list-table tbody tr[data-index]')].map(e => e.dataset.model).join(' ')");
}
const char kTypicalList[] = "KVD-1.5 KVD-4 KVD-7 8KVD-2 8KVD-2.8 8KVD-5 8KVD-14 8KVT-5/14";

bool Listed(WebDriver& b, int rows) {
  return !b.WaitFor(QStringLiteral("return document.querySelectorAll('#list-table tbody tr[data-index]').length === %1 "
                                   "&& !document.getElementById('results').hidden")
                        .arg(rows))
              .isNull();
}

// Picks an application type and types its entries.
void EnterDuty(WebDriver& b, const QString& type, const std::vector<std::pair<QString, QString>>& entries) {
  b.Click(b.Find("#t-" + type));
  for (const auto& [entry, text] : entries) Enter(b, entry, text);
}

void ListTypical(WebDriver& b) {
  EnterDuty(b, "flow", {{"air", "90"}, {"air-available", "250"}, {"inlet", "100"}, {"outlet", "200"}, {"flow", "10"}});
  b.Click(b.Find("#list"));
}

// Whether an image of the page has loaded a picture of the screen's size.
QString Loaded(WebDriver& b, const QString& id) {
  return b
      .WaitFor(QStringLiteral("const i = document.getElementById('%1');"
                              "return i.complete && i.naturalWidth === 619 && i.naturalHeight === 461 ? i.src : '';")
                   .arg(id))
      .toString();
}

// 200 scfm from 100 to 200 psig on 90 psig air, 2500 scfm of it: no single booster, six arrangements of up to four.
const char kArrangedDuty[] =
    R"({"format":"quorin-duty","version":1,"type":"flow","metric":false,"entries":{"air":"90","air-available":"2500",)"
    R"("inlet":"100","outlet":"200","flow":"200"},"gas":0,"ignoreAir":false,"ignoreFlow":false})";
QString LinkOf(const char* duty) {
  return QStringLiteral("/?duty=") + QString::fromLatin1(QUrl::toPercentEncoding(duty));
}

// The arrangements' lines as the page lists them, each "name|units|flow|air|interstage".
QString ArrangementLines(WebDriver& b) {
  return Js(b,
            "[...document.querySelectorAll('#arrangements-table tbody tr')].map(r => [...r.children].map(c => "
            "c.textContent).join('|')).join('\\n')");
}

// Every line of a table, its heading's among them, as its cells' texts joined by |.
QString TableText(WebDriver& b, const QString& table) {
  return b
      .Execute(
          "return [...document.querySelectorAll(arguments[0] + ' tr')].map(r => [...r.children].map(c => "
          "c.textContent).join('|')).join('\\n')",
          {table})
      .toString();
}

// Waits, with a deadline, for a new PDF in `folder` whose name ends as `ending`; its first bytes.
QByteArray DownloadedPdf(const QString& folder, const QString& ending) {
  for (int i = 0; i < 300; ++i) {
    for (const QString& name : QDir(folder).entryList({"*" + ending}, QDir::Files)) {
      QFile file(QDir(folder).filePath(name));
      if (file.open(QIODevice::ReadOnly) && file.size() > 5) return file.read(5);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return {};
}

// The transfer whose receiver starts below the supply: the search asks to equalise first.
void EnterTransfer(WebDriver& b) {
  EnterDuty(b, "transfer",
            {{"supply-start", "2000"},
             {"supply-min", "500"},
             {"supply-capacity", "14.5"},
             {"receiver-start", "0"},
             {"receiver-final", "1500"},
             {"receiver-capacity", "14.5"}});
}

// axe-core's violations on the page as it stands, one line each; the script is put in once.
QStringList AxeViolations(WebDriver& b) {
  if (!b.Execute("return typeof window.axe !== 'undefined'").toBool()) {
    QFile file(QStringLiteral(QUORIN_AXE));
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("axe.min.js cannot be read")};
    b.Execute(QString::fromUtf8(file.readAll()) + QStringLiteral("\nreturn true;"));
  }
  const QJsonValue found = b.Execute(
      "return axe.run(document, {resultTypes: ['violations']}).then(r => r.violations.map(v => v.id + ': ' + v.help "
      "+ ' at ' + v.nodes.map(n => n.target.join(' ')).join(', ')))");
  if (!found.isArray()) return {QStringLiteral("axe did not run: ") + b.Error()};
  QStringList lines;
  for (const QJsonValue v : found.toArray()) lines << v.toString();
  return lines;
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
  // Clicking anywhere on a type's card picks it.
  b.Click(b.Find("label[for=t-transfer]"));
  ASSERT_TRUE(b.Error().isEmpty()) << b.Error().toStdString();
  EXPECT_EQ(Visible(b, "#e-inlet"), "no");
  EXPECT_EQ(Visible(b, "#e-supply-min"), "yes");
  EXPECT_EQ(Visible(b, "#e-receiver-capacity"), "yes");
  EXPECT_EQ(Visible(b, "#e-outlet"), "no");
  EXPECT_EQ(b.Execute("return document.getElementById('ignore-flow').disabled").toBool(), true);

  // As the screen converts: metric to one decimal, imperial pressures to whole numbers.
  b.Click(b.Find("#units"));
  EXPECT_EQ(b.Text(b.Find("#units")), "Change to Imperial Units");
  EXPECT_EQ(Js(b, "document.getElementById('e-air').value"), "6.2");
  EXPECT_EQ(Js(b, "document.getElementById('e-air-available').value"), "7079.2");
  EXPECT_EQ(Js(b, "document.querySelector('[data-entry=air] .unit').textContent"), "barg");
  // An entry is named by its caption and unit, and described by its help line.
  EXPECT_EQ(Js(b,
               "[...document.getElementById('e-air').labels].length + ' ' + "
               "document.getElementById('e-air').getAttribute('aria-labelledby').split(' ').map(id => "
               "document.getElementById(id).textContent).join(' ')"),
            "1 Air Drive barg");
  EXPECT_EQ(Js(b,
               "document.getElementById(document.getElementById('e-air-available')"
               ".getAttribute('aria-describedby')).textContent"),
            "The compressed air your supply can give the booster. A model that would use more is rated at what this "
            "air lets it deliver.");
  b.Click(b.Find("#units"));
  EXPECT_EQ(Js(b, "document.getElementById('e-air').value"), "90");
  EXPECT_EQ(Js(b, "document.querySelector('[data-entry=air] .unit').textContent"), "psig");
}

TEST_F(WebPage, APhoneOf360PixelsScrollsOnlyTheTablesAndOpensTheGraphFullSize) {
  auto browser = Open(360, 780);
  ASSERT_TRUE(browser->Error().isEmpty()) << browser->Error().toStdString();
  WebDriver& b = *browser;
  EXPECT_EQ(b.Execute("return window.innerWidth").toInt(), 360);
  const char* pageWidth = "return document.documentElement.scrollWidth";
  EXPECT_LE(b.Execute(pageWidth).toInt(), 360);
  // Every entry is on the screen and wide enough to type in.
  EXPECT_GE(b.Execute("return document.getElementById('e-air').getBoundingClientRect().width").toDouble(), 60);
  EXPECT_LE(b.Execute("return document.getElementById('e-flow').getBoundingClientRect().right").toDouble(), 360);

  // The transfer's five columns: within the page, the list scrolls in its box, and says so
  // whenever it is wider; scrolled to its end, the last column is on the screen.
  EnterTransfer(b);
  b.Click(b.Find("#list"));
  ASSERT_FALSE(b.WaitFor("return !document.getElementById('question').hidden").isNull());
  b.Click(b.Find("#question-yes"));
  ASSERT_FALSE(b.WaitFor("return document.querySelectorAll('#list-table tbody tr[data-index]').length > 0").isNull())
      << b.Text(b.Find("#message")).toStdString();
  EXPECT_LE(b.Execute(pageWidth).toInt(), 360);
  const bool wider =
      b.Execute("const w = document.getElementById('list-wrap'); return w.scrollWidth > w.clientWidth + 1").toBool();
  EXPECT_EQ(Visible(b, "#list-cue"), wider ? "yes" : "no");
  if (wider) {
    EXPECT_TRUE(b.Execute("return document.querySelector('.table-box').classList.contains('more-right')").toBool());
    b.Execute("const w = document.getElementById('list-wrap'); w.scrollLeft = w.scrollWidth;");
    ASSERT_FALSE(b.WaitFor("return document.querySelector('.table-box').classList.contains('more-left') && "
                           "!document.querySelector('.table-box').classList.contains('more-right')")
                     .isNull());
  }
  EXPECT_LE(b.Execute("return document.querySelector('#list-table thead th:last-child').getBoundingClientRect().right")
                .toDouble(),
            360.5);

  // A picked model: its graph scrolled onto the screen; a tap shows it at its own size or more.
  b.Click(b.Find("#list-table tbody tr[data-index]"));
  ASSERT_FALSE(b.WaitFor("return !document.getElementById('model').hidden").isNull());
  Loaded(b, "graph");
  EXPECT_LE(b.Execute(pageWidth).toInt(), 360);
  EXPECT_TRUE(b.Execute("const r = document.getElementById('model').getBoundingClientRect();"
                        "return r.top >= -1 && r.top < window.innerHeight")
                  .toBool());
  b.Click(b.Find("#graph-button"));
  ASSERT_FALSE(b.WaitFor("return document.getElementById('viewer').open").isNull());
  EXPECT_EQ(b.Execute("return Math.round(document.getElementById('viewer').getBoundingClientRect().width)").toInt(),
            360);
  ASSERT_FALSE(
      b.WaitFor("return document.getElementById('viewer-image').getBoundingClientRect().width >= 619").isNull());
  EXPECT_EQ(Js(b, "document.getElementById('viewer-image').src"), Js(b, "document.getElementById('graph').src"));
  EXPECT_EQ(b.Execute(pageWidth).toInt(), 360);
  b.Click(b.Find("#viewer-close"));
  EXPECT_FALSE(b.Execute("return document.getElementById('viewer').open").toBool());
}

TEST_F(WebPage, TheTypicalRequestListsEightModelsWithTheRecommendedOneAndShowsKvd4WithItsMarginsAndPrintouts) {
  auto browser = Open(1280, 900);
  ASSERT_TRUE(browser->Error().isEmpty()) << browser->Error().toStdString();
  WebDriver& b = *browser;
  ListTypical(b);
  ASSERT_TRUE(Listed(b, 8)) << b.Text(b.Find("#message")).toStdString();
  EXPECT_EQ(ListedModels(b), kTypicalList);
  // The columns as the screen heads them, the figures as it shows them.
  EXPECT_EQ(Js(b, "[...document.querySelectorAll('#list-table thead th')].map(e => e.textContent).join('|')"),
            "Model Number|Flow rate Scfm|Air Used Scfm|Cycles / Min");
  EXPECT_EQ(
      Js(b, "[...document.querySelectorAll('#list-table tbody tr')[1].children].map(e => e.textContent).join('|')"),
      "KVD-4|16.2|69|213");
  // The recommended model, marked in its line and named above the list with the server's reason.
  EXPECT_EQ(Js(b,
               "[...document.querySelectorAll('#list-table tbody tr .badge')].map(e => "
               "e.closest('tr').dataset.model).join(' ')"),
            "8KVD-2");
  EXPECT_EQ(b.Text(b.Find("#recommendation")),
            "Recommended 8KVD-2: least drive air at the duty among models with 10% flow in hand: 18 scfm");
  EXPECT_FALSE(
      b.WaitFor("return document.getElementById('status').textContent === '8 models listed. Recommended: 8KVD-2.'")
          .isNull());

  b.Click(b.Find("#list-table tbody tr[data-model='KVD-4']"));
  ASSERT_FALSE(b.WaitFor("return !document.getElementById('model').hidden").isNull());
  EXPECT_EQ(b.Text(b.Find("#model-title")), "KVD-4");
  EXPECT_TRUE(Loaded(b, "graph").contains("/api/graph.svg?model=9&duty="));
  EXPECT_TRUE(Loaded(b, "drawing").contains("/api/drawing.svg?model=9"));
  // Scrolled to and announced.
  EXPECT_TRUE(b.Execute("const r = document.getElementById('graph').getBoundingClientRect();"
                        "return r.top >= 0 && r.top < window.innerHeight")
                  .toBool());
  EXPECT_FALSE(b.WaitFor("return document.getElementById('status').textContent === "
                         "'KVD-4 picked: its graph, drawing and margins are shown below.'")
                   .isNull());
  // The margins the server gives for it, in words.
  EXPECT_EQ(
      Js(b,
         "[...document.querySelectorAll('#margins div')].map(e => e.children[0].textContent + ': ' + "
         "e.children[1].textContent).join('|')"),
      "Flow margin: 61.9% above the flow rate asked|Drive air at the duty: 45 scfm when giving just the flow rate "
      "asked|Cycle rate: 87% of its maximum|Compression ratio: 18.7% of its maximum|Held back by the air "
      "available: no");
  EXPECT_EQ(Visible(b, "#model-recommended"), "no");
  b.Click(b.Find("#list-table tbody tr[data-model='8KVD-2']"));
  ASSERT_FALSE(b.WaitFor("return document.getElementById('model-title').textContent === '8KVD-2'").isNull());
  EXPECT_EQ(Visible(b, "#model-recommended"), "yes");
  b.Click(b.Find("#list-table tbody tr[data-model='KVD-4']"));
  ASSERT_FALSE(b.WaitFor("return document.getElementById('model-title').textContent === 'KVD-4'").isNull());

  // The data sheet's link and the report's download are PDFs.
  const QString sheet = Js(b, "document.getElementById('datasheet').href");
  EXPECT_TRUE(sheet.contains("/api/datasheet.pdf?model=9&graph=1")) << sheet.toStdString();
  EXPECT_EQ(Js(b,
               "fetch(document.getElementById('datasheet').href).then(r => r.status + ' ' + "
               "r.headers.get('Content-Type'))"),
            "200 application/pdf");
  b.Click(b.Find("#report"));
  const QString report = QDir(downloads_.path()).filePath("KVD-4-duty-report.pdf");
  for (int i = 0; i < 200 && !QFile::exists(report); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  QFile file(report);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << b.Text(b.Find("#download-message")).toStdString();
  EXPECT_TRUE(file.read(5).startsWith("%PDF"));

  // Printed: the duty, the list and the pictures, none of the controls.
  b.Cdp("Emulation.setEmulatedMedia", {{"media", "print"}});
  const auto shown = [&](const QString& css) {
    return b
        .Execute(
            "const e = document.querySelector(arguments[0]); return getComputedStyle(e).display !== 'none' "
            "&& e.getBoundingClientRect().height > 0",
            {css})
        .toBool();
  };
  EXPECT_TRUE(shown("#print-duty"));
  EXPECT_EQ(Js(b,
               "[...document.querySelectorAll('#print-duty-list dt, #print-duty-list dd')].map(e => "
               "e.textContent).join('|')"),
            "Application type|Continuous flow|Air Drive|90 psig|Air Drive Flow|250 scfm|Gas Inlet|100 psig|Outlet|200 "
            "psig|Flow rate|10 scfm|Compressibility|Perfect gas");
  EXPECT_TRUE(shown("#list-table"));
  EXPECT_TRUE(shown("#graph"));
  EXPECT_TRUE(shown("#drawing"));
  EXPECT_TRUE(shown("#margins"));
  for (const char* control : {"#duty", "#list", "#sort", "#copy-link", "#report", "#office", "#language"})
    EXPECT_FALSE(shown(control)) << control;
  b.Cdp("Emulation.setEmulatedMedia", {{"media", ""}});
}

TEST_F(WebPage, ASharedLinkListsItsDutyAndTheAddressKeepsTheStateThroughReloadAndBack) {
  const QString link =
      QStringLiteral("/?duty=") + QString::fromLatin1(QUrl::toPercentEncoding(kTypicalDuty)) + "&model=KVD-4";
  auto browser = Open(1280, 900, link);
  ASSERT_TRUE(browser->Error().isEmpty()) << browser->Error().toStdString();
  WebDriver& b = *browser;
  // Entered and listed at once, the model picked.
  ASSERT_TRUE(Listed(b, 8)) << b.Text(b.Find("#message")).toStdString();
  EXPECT_EQ(ListedModels(b), kTypicalList);
  ASSERT_FALSE(b.WaitFor("return document.getElementById('model-title').textContent === 'KVD-4'").isNull());
  EXPECT_EQ(Js(b, "document.querySelector('tr[aria-selected=true]').dataset.model"), "KVD-4");
  EXPECT_EQ(Js(b,
               "['air', 'air-available', 'inlet', 'outlet', 'flow'].map(n => "
               "document.getElementById('e-' + n).value).join(' ')"),
            "90 250 100 200 10");
  // The address the page writes is the same link.
  EXPECT_EQ(Js(b, "new URLSearchParams(location.search).get('duty')"), kTypicalDuty);
  EXPECT_EQ(Js(b, "new URLSearchParams(location.search).get('model')"), "KVD-4");
  // "Copy link" gives it: to the clipboard, or selected in a field where there is none.
  b.Click(b.Find("#copy-link"));
  ASSERT_FALSE(b.WaitFor("return document.getElementById('copy-status').textContent").isNull());
  if (Visible(b, "#link-box") == "yes") {
    EXPECT_EQ(Js(b, "document.getElementById('link-field').value"), Js(b, "location.href"));
    EXPECT_EQ(Js(b, "document.activeElement.id"), "link-field");
  } else {
    EXPECT_EQ(Js(b, "document.getElementById('copy-status').textContent"), "Link copied.");
  }

  // A second duty listed is a new step of the history; picking only changes the step.
  Enter(b, "flow", "40");
  b.Click(b.Find("#list"));
  ASSERT_FALSE(
      b.WaitFor("return new URLSearchParams(location.search).get('duty').includes('\"flow\":\"40\"')").isNull());
  ASSERT_TRUE(Listed(b, 2)) << ListedModels(b).toStdString();
  EXPECT_EQ(Visible(b, "#model"), "no");
  b.Click(b.Find("#list-table tbody tr[data-model='8KVD-2']"));
  ASSERT_FALSE(b.WaitFor("return new URLSearchParams(location.search).get('model') === '8KVD-2'").isNull());
  const int steps = b.Execute("return history.length").toInt();

  // Reloaded, the same.
  b.Execute("location.reload()");
  WaitForPage(b);
  ASSERT_TRUE(Listed(b, 2));
  ASSERT_FALSE(b.WaitFor("return document.getElementById('model-title').textContent === '8KVD-2'").isNull());
  EXPECT_EQ(Js(b, "document.getElementById('e-flow').value"), "40");
  // Back: the first duty with its pick.
  b.Execute("history.back()");
  ASSERT_FALSE(b.WaitFor("return document.getElementById('e-flow').value === '10'").isNull());
  ASSERT_TRUE(Listed(b, 8));
  ASSERT_FALSE(b.WaitFor("return document.getElementById('model-title').textContent === 'KVD-4' && "
                         "!document.getElementById('model').hidden")
                   .isNull());
  EXPECT_EQ(b.Execute("return history.length").toInt(), steps);
}

TEST_F(WebPage, ALinkIsReadAsJsonAndCheckedSoThatAHostileOneCanDoNothing) {
  struct Case {
    const char* Duty;
    const char* Message;  // what the page says; empty when the server refuses an entry
  };
  const Case cases[] = {
      {"<script>window.hacked = 1</script>", "The link's duty cannot be read: it is no JSON."},
      {R"({"__proto__": {"hacked": 1}, "format": "quorin-duty", "version": 1})",
       "The link's duty has no application type this page knows."},
      {R"(["format", "quorin-duty"])", "The link holds no duty of this page."},
      {R"({"format": "quorin-duty", "version": 1, "type": "constructor", "entries": {}})",
       "The link's duty has no application type this page knows."},
      {R"({"format": "quorin-duty", "version": 1, "type": "flow", "entries": {"air": "90", "onclick": "x"}})",
       "The link's duty has an entry its application type does not take, or one that is no short text: onclick."},
      {R"({"format": "quorin-duty", "version": 1, "type": "flow", "entries": {"air": 90}})",
       "The link's duty has an entry its application type does not take, or one that is no short text: air."},
      {R"({"format": "quorin-duty", "version": 1, "type": "flow", "entries": {"air": "90"}})",
       "The link's duty lacks the entry air-available."},
      {R"({"format": "quorin-duty", "version": 1, "type": "flow", "gas": "1; hacked = 1", "entries": {"air": "90",)"
       R"("air-available": "250", "inlet": "100", "outlet": "200", "flow": "10"}})",
       "The link's duty has a wrong value for gas."},
      // Text that is markup reaches the page only as text, and is refused by the server naming its entry.
      {R"({"format": "quorin-duty", "version": 1, "type": "flow", "entries": {"air": "90", "air-available": "250",)"
       R"("inlet": "100", "outlet": "<img src=x onerror=hacked=1>", "flow": "10"}})",
       ""},
  };
  auto browser = Open(1280, 900);
  ASSERT_TRUE(browser->Error().isEmpty()) << browser->Error().toStdString();
  WebDriver& b = *browser;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Duty);
    b.Navigate(Url("/?duty=" + QString::fromLatin1(QUrl::toPercentEncoding(c.Duty))));
    WaitForPage(b);
    if (*c.Message) {
      ASSERT_FALSE(b.WaitFor("return !document.getElementById('message').hidden").isNull());
      EXPECT_EQ(Js(b, "document.getElementById('message-text').textContent"), c.Message);
    } else {
      ASSERT_FALSE(
          b.WaitFor("return document.getElementById('e-outlet').getAttribute('aria-invalid') === 'true'").isNull());
      EXPECT_EQ(Js(b, "document.getElementById('e-outlet-error').textContent"),
                "outlet: <img src=x onerror=hacked=1> is not valid value");
    }
    EXPECT_EQ(Visible(b, "#results"), "no");
    EXPECT_EQ(Js(b,
                 "typeof window.hacked + ' ' + typeof Object.prototype.hacked + ' ' + "
                 "document.querySelectorAll('img[src=x], script:not([src])').length"),
              "undefined undefined 0");
  }
}

TEST_F(WebPage, ARefusedEntryIsNamedMarkedAndFocusedAndARefusalWithoutAFieldIsSaidAboveTheList) {
  auto browser = Open(1280, 900);
  ASSERT_TRUE(browser->Error().isEmpty()) << browser->Error().toStdString();
  WebDriver& b = *browser;
  Enter(b, "outlet", "2OO");
  Press(b, kEnterKey);  // Enter lists, as the form's default button
  ASSERT_FALSE(
      b.WaitFor("return document.getElementById('e-outlet').getAttribute('aria-invalid') === 'true'").isNull());
  EXPECT_EQ(Js(b, "document.activeElement.id"), "e-outlet");
  EXPECT_EQ(Js(b, "document.getElementById('e-outlet').getAttribute('aria-describedby')"),
            "e-outlet-error e-outlet-help");
  EXPECT_EQ(Js(b, "document.getElementById('e-outlet-error').textContent"), "outlet: 2OO is not valid value");
  EXPECT_EQ(Visible(b, "#results"), "no");
  EXPECT_EQ(Visible(b, "#message"), "no");
  // Typing in it takes the mark away.
  Enter(b, "outlet", "200");
  EXPECT_EQ(Js(b, "String(document.getElementById('e-outlet').getAttribute('aria-invalid'))"), "null");
  EXPECT_EQ(Js(b, "String(document.getElementById('e-outlet-error'))"), "null");

  // A duty the search refuses as a whole: its message above the list, focused.
  Enter(b, "inlet", "300");
  b.Click(b.Find("#list"));
  ASSERT_FALSE(b.WaitFor("return !document.getElementById('message').hidden").isNull());
  EXPECT_EQ(b.Text(b.Find("#message")), "Refused: Outlet pressure must be greater\nthan inlet pressure!");
  EXPECT_EQ(Js(b, "document.activeElement.id"), "message");
  EXPECT_EQ(Js(b, "String(document.querySelectorAll('[aria-invalid]').length)"), "0");
  // A list refused later never comes back beside the refusal, in another language either.
  Enter(b, "inlet", "100");
  b.Click(b.Find("#list"));
  ASSERT_TRUE(Listed(b, 8));
  b.Execute("refuse({error: 'Drive air pressure is too low!'})");
  b.Execute("const s = document.getElementById('language'); s.value = 'de'; s.dispatchEvent(new Event('change'));");
  EXPECT_EQ(Visible(b, "#results"), "no");
  EXPECT_EQ(b.Text(b.Find("#message")), "Abgelehnt: Drive air pressure is too low!");
  b.Execute("const s = document.getElementById('language'); s.value = 'en'; s.dispatchEvent(new Event('change'));");

  // The control a refusal names: its "field" when it has one, else the entry before its colon.
  struct Case {
    const char* Body;
    const char* Focused;
  };
  const Case cases[] = {
      {R"({"error": "outlet: 12x is not valid value"})", "e-outlet"},
      {R"({"error": "Null is not valid value", "field": "air-available"})", "e-air-available"},
      {R"({"error": "flow: 5 is too small", "field": "ignoreAir"})", "ignore-air"},
      {R"({"error": "\"gas\" 9 is not a gas", "field": "gas"})", "gas"},
      {R"({"error": "\"type\" \"flox\" is not an application type", "field": "type"})", "t-flow"},
      {R"({"error": "receiver-final: 12x is not valid value"})", "message"},  // not an entry of this type
      {R"({"error": "model is required", "field": "model"})", "message"},
      {R"({"error": "Drive air pressure is too low!"})", "message"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Body);
    b.Execute(QStringLiteral("clearResults(); refuse(%1);").arg(c.Body));
    EXPECT_EQ(Js(b, "document.activeElement.id"), c.Focused);
    const bool message = std::string_view(c.Focused) == "message";
    EXPECT_EQ(Visible(b, "#message"), message ? "yes" : "no");
    if (!message) {
      EXPECT_EQ(Js(b, "document.activeElement.getAttribute('aria-invalid')"), "true");
      EXPECT_EQ(Js(b, "document.activeElement.getAttribute('aria-describedby').split(' ')[0]"),
                QStringLiteral("%1-error").arg(c.Focused));
    }
  }
}

TEST_F(WebPage, TheListIsOneTabStopMovedWithTheArrowKeysAndSortsByAColumn) {
  auto browser = Open(1280, 900);
  ASSERT_TRUE(browser->Error().isEmpty()) << browser->Error().toStdString();
  WebDriver& b = *browser;
  Enter(b, "flow", "10");
  Press(b, kEnterKey);
  ASSERT_FALSE(b.WaitFor("return document.activeElement.dataset.model === 'KVD-1.5'").isNull());
  const char* stops =
      "return [...document.querySelectorAll('#list-table tbody tr')].filter(r => r.tabIndex === 0)"
      ".map(r => r.dataset.model).join(' ')";
  EXPECT_EQ(b.Execute(stops).toString(), "KVD-1.5");
  EXPECT_EQ(Js(b, "document.getElementById('list-table').getAttribute('role')"), "grid");
  Press(b, kDownKey);
  EXPECT_EQ(Js(b, "document.activeElement.dataset.model"), "KVD-4");
  EXPECT_EQ(b.Execute(stops).toString(), "KVD-4");
  Press(b, kEndKey);
  EXPECT_EQ(Js(b, "document.activeElement.dataset.model"), "8KVT-5/14");
  Press(b, kUpKey);
  Press(b, kHomeKey);
  Press(b, kDownKey);
  EXPECT_EQ(Js(b, "document.activeElement.dataset.model"), "KVD-4");
  Press(b, kEnterKey);
  ASSERT_FALSE(b.WaitFor("return document.getElementById('model-title').textContent === 'KVD-4'").isNull());
  EXPECT_EQ(Js(b, "document.activeElement.dataset.model"), "KVD-4");
  // Shift+Tab leaves the list backwards, Tab comes back to the line that holds the stop, a second Tab leaves it.
  Press(b, QStringLiteral("\uE008\uE004\uE000"));
  EXPECT_EQ(Js(b, "document.activeElement.id"), "copy-link");
  Press(b, kTabKey);
  EXPECT_EQ(Js(b, "document.activeElement.dataset.model"), "KVD-4");
  Press(b, kTabKey);
  EXPECT_EQ(Js(b, "String(document.activeElement.closest('#list-table'))"), "null");

  // Sorted by a column: the line picked keeps the stop; a new listing is in the listed order again.
  b.Execute("const s = document.getElementById('sort'); s.value = '1:desc'; s.dispatchEvent(new Event('change'));");
  EXPECT_EQ(ListedModels(b), "8KVD-2 8KVD-2.8 8KVD-5 KVD-1.5 KVD-4 8KVT-5/14 8KVD-14 KVD-7");
  EXPECT_EQ(Js(b, "document.querySelector('#list-table thead th:nth-child(2)').getAttribute('aria-sort')"),
            "descending");
  EXPECT_EQ(b.Execute(stops).toString(), "KVD-4");
  b.Click(b.Find("#list-table thead th:nth-child(3)"));  // a heading sorts too: the air used, highest first
  EXPECT_EQ(ListedModels(b).split(' ').first(), "8KVD-14");
  b.Click(b.Find("#list-table thead th:nth-child(3)"));  // and again, lowest first
  EXPECT_EQ(ListedModels(b).split(' ').first(), "KVD-1.5");
  EXPECT_EQ(Js(b, "document.getElementById('sort').value"), "2:asc");
  b.Click(b.Find("#list"));
  ASSERT_FALSE(b.WaitFor("return document.getElementById('sort').value === ''").isNull());
  EXPECT_EQ(ListedModels(b), kTypicalList);
}

TEST_F(WebPage, AQuestionOfTheSearchIsAConfirmStepInSentenceCase) {
  auto browser = Open(1280, 900);
  ASSERT_TRUE(browser->Error().isEmpty()) << browser->Error().toStdString();
  WebDriver& b = *browser;
  EnterTransfer(b);
  b.Click(b.Find("#list"));
  ASSERT_FALSE(b.WaitFor("return !document.getElementById('question').hidden").isNull());
  EXPECT_EQ(b.Text(b.Find("#question-text")),
            "Initial outlet pressure is lower than supply pressure!\nEqualise pressures before starting booster.");
  EXPECT_EQ(b.Text(b.Find("#question-yes")), "Proceed and list");
  EXPECT_EQ(b.Text(b.Find("#question-no")), "Change the entries");
  EXPECT_EQ(Js(b, "document.activeElement.id"), "question-yes");
  // Changing the entries leaves things as they were, the focus in the entries.
  b.Click(b.Find("#question-no"));
  EXPECT_EQ(Visible(b, "#question"), "no");
  EXPECT_EQ(Visible(b, "#results"), "no");
  EXPECT_EQ(Js(b, "document.activeElement.id"), "e-air");
  // Asked again and confirmed, the list comes with the transfer's note.
  b.Click(b.Find("#list"));
  ASSERT_FALSE(b.WaitFor("return !document.getElementById('question').hidden").isNull());
  b.Click(b.Find("#question-yes"));
  ASSERT_FALSE(b.WaitFor("return document.querySelectorAll('#list-table tbody tr[data-index]').length > 0").isNull());
  EXPECT_TRUE(b.Text(b.Find("#transfer-note")).startsWith("The pressure in the supply cylinder will be reduced to "));
  EXPECT_EQ(Js(b, "document.querySelector('#list-table thead th:nth-child(2)').textContent"), "Fill Time Minutes");
}

TEST_F(WebPage, NothingListedShowsTheNearestModelsWithTheLimitEachFails) {
  auto browser = Open(1280, 900);
  ASSERT_TRUE(browser->Error().isEmpty()) << browser->Error().toStdString();
  WebDriver& b = *browser;
  Enter(b, "outlet", "30000");
  b.Click(b.Find("#list"));
  ASSERT_FALSE(b.WaitFor("return !document.getElementById('near-misses').hidden").isNull());
  EXPECT_EQ(Js(b, "document.querySelector('#list-table tbody td').textContent"), "No selections");
  EXPECT_EQ(Visible(b, "#recommendation"), "no");
  const QString misses = Js(b, "[...document.querySelectorAll('#near-list li')].map(e => e.textContent).join('|')");
  EXPECT_EQ(misses,
            "KVT-32/152H — Compression ratio: ratio 262.1 above its maximum of 100|KVT-62/152H — Compression ratio: "
            "ratio 262.1 above its maximum of 60|KVT-15/75 — Drive air pressure: stands still below 393 psig of drive "
            "air, 90 psig given|KVT-30/75 — Drive air pressure: stands still below 397 psig of drive air, 90 psig "
            "given|8KVT-60/150 — Minimum inlet pressure: inlet 100 psig below its minimum of 500 psig");
  // In metric units, the same in barg.
  b.Click(b.Find("#units"));
  b.Click(b.Find("#list"));
  ASSERT_FALSE(
      b.WaitFor("return document.querySelector('#near-list li:last-child').textContent.includes('barg')").isNull());
  EXPECT_EQ(Js(b, "document.querySelector('#near-list li:last-child').textContent"),
            "8KVT-60/150 — Minimum inlet pressure: inlet 6.9 barg below its minimum of 34.5 barg");
}

TEST_F(WebPage, TheLanguageComesFromTheBrowserWithASwitchAndADecimalCommaWhereItIsWritten) {
  auto browser = Open(1280, 900, QStringLiteral("/"), QStringLiteral("de-DE,de,en"));
  ASSERT_TRUE(browser->Error().isEmpty()) << browser->Error().toStdString();
  WebDriver& b = *browser;
  EXPECT_EQ(Js(b, "document.documentElement.lang"), "de");
  EXPECT_EQ(Js(b, "document.getElementById('language').value"), "de");
  EXPECT_EQ(b.Text(b.Find("label[for=t-fill]")), "Behälter füllen");
  // The screen's own captions stay as the program states them.
  EXPECT_EQ(b.Text(b.Find("label[for=e-air-available]")), "Air Drive Flow");
  EXPECT_EQ(b.Text(b.Find("#list")), "List Selections");
  // Every text of the page, and every one the script writes, in each language.
  for (const char* language : {"de", "fr"})
    EXPECT_EQ(Js(b, QStringLiteral("[...new Set([...document.querySelectorAll('[data-i18n]')].map(e => "
                                   "e.dataset.i18n).concat(Object.keys(kStrings.en)))].filter(k => "
                                   "!Object.hasOwn(kStrings.%1, k)).join(' ')")
                        .arg(language)),
              "")
        << language;

  // A decimal comma is a point for the server; the refusal of what is no number keeps what was typed.
  Enter(b, "flow", "10,5");
  b.Click(b.Find("#list"));
  ASSERT_TRUE(Listed(b, 7)) << Js(b, "document.getElementById('e-flow-error')?.textContent").toStdString();
  EXPECT_TRUE(Js(b, "new URLSearchParams(location.search).get('duty')").contains(R"("flow":"10.5")"));
  EXPECT_EQ(b.Text(b.Find("#results-title")), "Passende Modelle");
  EXPECT_EQ(Js(b, "document.querySelector('#list-table tbody th .badge').textContent"), "Empfohlen");
  Enter(b, "flow", "1,2,3");
  b.Click(b.Find("#list"));
  ASSERT_FALSE(b.WaitFor("return document.getElementById('e-flow-error')").isNull());
  EXPECT_EQ(Js(b, "document.getElementById('e-flow-error').textContent"), "flow: 1,2,3 is not valid value");

  // Switched to French, kept through a reload; in English a comma is no decimal mark.
  b.Execute("const s = document.getElementById('language'); s.value = 'fr'; s.dispatchEvent(new Event('change'));");
  EXPECT_EQ(b.Text(b.Find("label[for=t-fill]")), "Remplir un réservoir");
  b.Execute("location.reload()");
  WaitForPage(b);
  EXPECT_EQ(Js(b, "document.documentElement.lang"), "fr");
  b.Execute("const s = document.getElementById('language'); s.value = 'en'; s.dispatchEvent(new Event('change'));");
  EXPECT_EQ(b.Text(b.Find("label[for=t-fill]")), "Fill a vessel");
  Enter(b, "flow", "10,5");
  b.Click(b.Find("#list"));
  ASSERT_FALSE(b.WaitFor("return document.getElementById('e-flow-error')").isNull());
  EXPECT_EQ(Js(b, "document.getElementById('e-flow-error').textContent"), "flow: 10,5 is not valid value");
}

TEST_F(WebPage, TwoModelsTickedFromTheListAreComparedOnOneGraphWithTheirFiguresSideBySide) {
  auto browser = Open(1280, 900);
  ASSERT_TRUE(browser->Error().isEmpty()) << browser->Error().toStdString();
  WebDriver& b = *browser;
  ListTypical(b);
  ASSERT_TRUE(Listed(b, 8));
  // Too few ticked: the button says how to tick.
  b.Click(b.Find("#compare-button"));
  EXPECT_EQ(b.Text(b.Find("#compare-status")),
            "Tick 2 to 4 lines of the list to compare them (their boxes, or Space on a line).");
  EXPECT_EQ(Visible(b, "#compare"), "no");
  // One by its box, one by Space on its line: the list stays one tab stop, the line keeps it.
  b.Click(b.Find("#list-table tbody tr[data-model='KVD-4'] input.tick"));
  EXPECT_EQ(Js(b, "document.activeElement.dataset.model"), "KVD-4");
  Press(b, kDownKey);
  Press(b, kDownKey);
  Press(b, kUpKey);
  Press(b, kSpaceKey);
  EXPECT_EQ(Js(b,
               "[...document.querySelectorAll('#list-table tbody tr')].filter(r => r.tabIndex === 0).map(r => "
               "r.dataset.model).join(' ') + ' ' + document.querySelectorAll('#list-table input.tick').length + ' ' + "
               "[...document.querySelectorAll('#list-table input.tick')].filter(e => e.tabIndex === 0).length"),
            "KVD-7 8 0");
  EXPECT_EQ(
      Js(b, "[...document.querySelectorAll('input.tick:checked')].map(e => e.closest('tr').dataset.model).join(' ')"),
      "KVD-4 KVD-7");
  EXPECT_EQ(Visible(b, "#model"), "no");  // ticking picks nothing
  EXPECT_EQ(b.Text(b.Find("#compare-button")), "Compare the ticked (2)");
  // What the page asks the server for, and whether the picture it gets names both models.
  b.Execute(
      "const f = window.fetch; window.asked = []; window.fetch = (u, o) => f(u, o).then(r => { if "
      "(String(u).includes('compare')) r.clone().text().then(t => window.asked.push(u + ' ' + t.includes('KVD-4') + ' "
      "' "
      "+ t.includes('KVD-7'))); return r; });");
  b.Click(b.Find("#compare-button"));
  ASSERT_FALSE(b.WaitFor("return !document.getElementById('compare').hidden").isNull())
      << b.Text(b.Find("#compare-status")).toStdString();
  EXPECT_TRUE(Loaded(b, "compare-graph").startsWith("blob:"));
  EXPECT_EQ(b.Text(b.Find("#compare-title")), "KVD-4, KVD-7 compared");
  EXPECT_EQ(Js(b, "document.getElementById('compare-graph').alt"),
            "Performance graph comparing KVD-4, KVD-7 at the duty");
  EXPECT_FALSE(b.WaitFor("return document.getElementById('status').textContent === "
                         "'KVD-4, KVD-7 compared: the graph and their figures are shown below.'")
                   .isNull());
  // Their figures as the list shows them, then their margins, a column each.
  EXPECT_EQ(TableText(b, "#compare-table"),
            "Figure|KVD-4|KVD-7\n"
            "Flow rate Scfm|16.2|10.3\n"
            "Air Used Scfm|69|71\n"
            "Cycles / Min|213|92\n"
            "Flow margin|61.9% above the flow rate asked|3.1% above the flow rate asked\n"
            "Drive air at the duty|45 scfm when giving just the flow rate asked|70 scfm when giving just the flow rate "
            "asked\n"
            "Cycle rate|87% of its maximum|92.3% of its maximum\n"
            "Compression ratio|18.7% of its maximum|9.4% of its maximum\n"
            "Held back by the air available|no|no");
  // The graph is the server's compare graph of both (models 9 and 10), at the duty.
  EXPECT_EQ(b.WaitFor("return window.asked.join('|')").toString(), "/api/compare.svg?models=9%2C10 true true");

  // Four at most: a fifth is refused and stays unticked; the comparison shown stays.
  for (const char* model : {"8KVD-2", "8KVD-5", "8KVD-14"})
    b.Click(b.Find(QStringLiteral("#list-table tbody tr[data-model='%1'] input.tick").arg(model)));
  EXPECT_EQ(b.Text(b.Find("#compare-status")), "At most 4 models can be compared: untick one first.");
  EXPECT_EQ(Js(b, "String(document.querySelectorAll('input.tick:checked').length)"), "4");
  EXPECT_EQ(Js(b, "String(document.querySelector(\"tr[data-model='8KVD-14'] input.tick\").checked)"), "false");
  b.Click(b.Find("#compare-button"));
  ASSERT_FALSE(b.WaitFor("return document.getElementById('compare-title').textContent === "
                         "'KVD-4, KVD-7, 8KVD-2, 8KVD-5 compared'")
                   .isNull());
  EXPECT_EQ(Js(b, "String(document.querySelectorAll('#compare-table thead th').length)"), "5");
  // In German, the page's words translated, the program's figures and captions as they are.
  b.Execute("const s = document.getElementById('language'); s.value = 'de'; s.dispatchEvent(new Event('change'));");
  EXPECT_EQ(b.Text(b.Find("#compare-title")), "KVD-4, KVD-7, 8KVD-2, 8KVD-5 im Vergleich");
  EXPECT_TRUE(Js(b, "document.querySelector('#compare-table tbody tr:nth-child(4)').textContent")
                  .startsWith(QStringLiteral("Förderreserve")));
  // Printed: the comparison without the ticks and tools.
  b.Cdp("Emulation.setEmulatedMedia", {{"media", "print"}});
  EXPECT_TRUE(
      b.Execute("return getComputedStyle(document.getElementById('compare-graph')).display !== 'none'").toBool());
  for (const char* control : {"#compare-button", "#arrangements-button", "input.tick"})
    EXPECT_EQ(Js(b, QStringLiteral("String(document.querySelector(\"%1\").getClientRects().length)").arg(control)), "0")
        << control;
  b.Cdp("Emulation.setEmulatedMedia", {{"media", ""}});
  // A new listing drops the ticks and the comparison (the old list stays until the new one is there).
  b.Click(b.Find("#list"));
  EXPECT_FALSE(b.WaitFor("return document.getElementById('compare').hidden && "
                         "document.querySelectorAll('input.tick:checked').length === 0")
                   .isNull());
  EXPECT_TRUE(Listed(b, 8));
}

TEST_F(WebPage, WhenNothingSingleFitsTheArrangementsAreListedAndAPickedOneIsInTheAddressWithItsStagesAndReport) {
  auto browser = Open(1280, 900);
  ASSERT_TRUE(browser->Error().isEmpty()) << browser->Error().toStdString();
  WebDriver& b = *browser;
  EnterDuty(b, "flow",
            {{"air", "90"}, {"air-available", "2500"}, {"inlet", "100"}, {"outlet", "200"}, {"flow", "200"}});
  b.Click(b.Find("#list"));
  ASSERT_FALSE(b.WaitFor("return !document.getElementById('arrangements').hidden").isNull())
      << b.Text(b.Find("#message")).toStdString();
  EXPECT_EQ(Js(b, "document.querySelector('#list-table tbody td').textContent"), "No selections");
  EXPECT_EQ(Visible(b, "#near-misses"), "yes");
  EXPECT_EQ(b.Text(b.Find("#arrangements-note")), "6 arrangements listed.");
  // Three 8KVD-2 in parallel first: three times one unit's 89.5 scfm and 132 scfm of air.
  const QStringList lines = ArrangementLines(b).split('\n');
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], "3 x 8KVD-2|3|268.5 scfm|396 scfm|—");
  EXPECT_EQ(lines[1], "2 x 8KVD-1 then 8KVD-1|3|213.6 scfm|374 scfm|161 psig");
  EXPECT_EQ(Js(b, "document.querySelector('#arrangements-table thead tr').textContent"),
            "ArrangementBoostersGas flowDrive airInterstage pressure");
  EXPECT_FALSE(b.WaitFor("return document.getElementById('status').textContent === "
                         "'No model listed. 6 arrangements of two or more boosters do this duty.'")
                   .isNull());

  // Picked with the keyboard: one tab stop, the arrow keys, Enter.
  b.Execute("document.querySelector('#arrangements-table tbody tr[tabindex=\"0\"]').focus()");
  Press(b, kDownKey);
  Press(b, kEnterKey);
  ASSERT_FALSE(b.WaitFor("return !document.getElementById('arrangement').hidden").isNull());
  EXPECT_EQ(Js(b, "new URLSearchParams(location.search).get('arrangement')"), "2");
  EXPECT_EQ(b.Text(b.Find("#arrangement-title")), "2 x 8KVD-1 then 8KVD-1");
  EXPECT_EQ(Js(b, "[...document.querySelectorAll('#stages h4')].map(e => e.textContent).join('|')"),
            "Stage 1: 8KVD-1|Stage 2: 8KVD-1");
  EXPECT_EQ(Js(b,
               "[...document.querySelectorAll('#stages .stage:first-child .margins div')].map(e => "
               "e.children[1].textContent).join('|')"),
            "2|100 psig|161 psig|106.8 scfm|115 scfm|67 cycles/min");
  // Each stage's graph with its operating point: the stage's model at its own pressures.
  ASSERT_FALSE(b.WaitFor("return [...document.querySelectorAll('#stages img')].filter(i => i.complete && "
                         "i.naturalWidth === 619).length === 2")
                   .isNull())
      << Js(b, "document.getElementById('stages').textContent").toStdString();
  EXPECT_TRUE(
      Js(b, "decodeURIComponent(document.querySelectorAll('#stages img')[1].src)").contains(R"("inlet":"161.2)"));
  EXPECT_EQ(Js(b, "String(document.querySelector('#arrangement-downloads #report') !== null)"), "true");

  // In German: the page's words translated, the pick kept.
  const char* toLanguage =
      "const s = document.getElementById('language'); s.value = arguments[0]; s.dispatchEvent(new Event('change'));";
  b.Execute(toLanguage, {"de"});
  EXPECT_EQ(b.Text(b.Find("#arrangements-note")), "6 Anordnungen gelistet.");
  EXPECT_EQ(b.Text(b.Find("#arrangement-title")), "2 x 8KVD-1, danach 8KVD-1");
  EXPECT_EQ(Js(b, "document.querySelector('#stages h4').textContent"), "Stufe 1: 8KVD-1");
  EXPECT_EQ(Js(b, "document.querySelector('#arrangements-table tr[aria-selected=true] td:nth-child(3)').textContent"),
            "213,6 scfm");
  b.Execute(toLanguage, {"en"});

  // Printed: the arrangement's stages and graphs, without the bound, the offer's form and the report's button.
  b.Cdp("Emulation.setEmulatedMedia", {{"media", "print"}});
  for (const char* control : {"#max-units", "#offer", "#report"})
    EXPECT_EQ(Js(b, QStringLiteral("String(document.querySelector(\"%1\").getClientRects().length)").arg(control)), "0")
        << control;
  EXPECT_EQ(Js(b, "String(document.querySelector('#stages img').getClientRects().length)"), "1");
  b.Cdp("Emulation.setEmulatedMedia", {{"media", ""}});

  // Its report, headed by the offer: the server's PDF of the arrangement.
  b.Click(b.Find("#offer summary"));
  b.Type(b.Find("#o-customer"), "Northwind Gas");
  b.Type(b.Find("#o-valid-until"), "2027-03-31");
  b.Click(b.Find("#report"));
  EXPECT_TRUE(DownloadedPdf(downloads_.path(), "-duty-report.pdf").startsWith("%PDF"))
      << b.Text(b.Find("#download-message")).toStdString();
  EXPECT_EQ(Js(b, "String(document.querySelectorAll('[aria-invalid]').length)"), "0");

  // Reloaded, and opened from a link: the same arrangement picked.
  b.Execute("location.reload()");
  WaitForPage(b);
  ASSERT_FALSE(b.WaitFor("return document.getElementById('arrangement-title').textContent === '2 x 8KVD-1 then 8KVD-1'")
                   .isNull());
  EXPECT_EQ(Js(b, "document.querySelector('#arrangements-table tr[aria-selected=true] th').textContent"),
            "2 x 8KVD-1 then 8KVD-1");
  b.Navigate(Url(LinkOf(kArrangedDuty) + "&arrangement=1"));
  WaitForPage(b);
  ASSERT_FALSE(b.WaitFor("return document.getElementById('arrangement-title').textContent === '3 x 8KVD-2' && "
                         "!document.getElementById('arrangement').hidden")
                   .isNull());
  EXPECT_EQ(Js(b, "[...document.querySelectorAll('#stages h4')].map(e => e.textContent).join('|')"),
            "Each of the 3 boosters: 8KVD-2");
  EXPECT_EQ(Js(b, "document.getElementById('e-flow').value"), "200");
  // Back: the arrangement picked before.
  b.Execute("history.back()");
  ASSERT_FALSE(b.WaitFor("return document.getElementById('arrangement-title').textContent === '2 x 8KVD-1 then 8KVD-1'")
                   .isNull());

  // Fewer boosters allowed: none of three units is listed, and the address keeps the bound with a pick.
  b.Execute("const s = document.getElementById('max-units'); s.value = '3'; s.dispatchEvent(new Event('change'));");
  ASSERT_FALSE(b.WaitFor("return document.getElementById('arrangements-note').textContent === "
                         "'5 arrangements listed.'")
                   .isNull());
  EXPECT_EQ(Visible(b, "#arrangement"), "no");
  b.Click(b.Find("#arrangements-table tbody tr:last-child"));
  ASSERT_FALSE(b.WaitFor("return new URLSearchParams(location.search).get('max-units') === '3'").isNull());
  EXPECT_EQ(Js(b, "new URLSearchParams(location.search).get('arrangement')"), "5");
  b.Execute("const s = document.getElementById('max-units'); s.value = '2'; s.dispatchEvent(new Event('change'));");
  ASSERT_FALSE(b.WaitFor("return document.getElementById('arrangements-note').textContent === "
                         "'No arrangement of up to 2 boosters does this duty.'")
                   .isNull());
  EXPECT_EQ(Visible(b, "#arrangements-table"), "no");

  // A link to an arrangement that is not listed, or no number: said, nothing picked.
  struct Case {
    const char* Query;
    const char* Message;
  };
  const Case cases[] = {
      {"&arrangement=7", "The link's arrangement 7 is not listed for this duty."},
      {"&arrangement=x1", "The link's arrangement is no whole number in its range."},
      {"&arrangement=1&max-units=11", "The link's max-units is no whole number in its range."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Query);
    b.Navigate(Url(LinkOf(kArrangedDuty) + c.Query));
    WaitForPage(b);
    ASSERT_FALSE(b.WaitFor("return !document.getElementById('message').hidden").isNull());
    EXPECT_EQ(Js(b, "document.getElementById('message-text').textContent"), c.Message);
    EXPECT_EQ(Visible(b, "#arrangement"), "no");
  }
}

TEST_F(WebPage, TheArrangementsComeOnRequestAndAnOfferFieldTheReportRefusesIsMarkedAndFocused) {
  auto browser = Open(1280, 900);
  ASSERT_TRUE(browser->Error().isEmpty()) << browser->Error().toStdString();
  WebDriver& b = *browser;
  ListTypical(b);
  ASSERT_TRUE(Listed(b, 8));
  EXPECT_EQ(Visible(b, "#arrangements"), "no");
  b.Click(b.Find("#arrangements-button"));
  ASSERT_FALSE(b.WaitFor("return !document.getElementById('arrangements').hidden").isNull());
  EXPECT_TRUE(ArrangementLines(b).startsWith("8KVD-1 then "));
  EXPECT_EQ(Js(b, "String(document.activeElement.closest('#arrangements-table') !== null)"), "true");

  // A model's report: each offer field the server refuses is marked where it was typed.
  b.Click(b.Find("#list-table tbody tr[data-model='KVD-4']"));
  ASSERT_FALSE(b.WaitFor("return !document.getElementById('model').hidden").isNull());
  EXPECT_EQ(Visible(b, "#arrangement"), "no");
  b.Click(b.Find("#offer summary"));
  struct Case {
    const char* Field;
    QString Text;
    const char* Refusal;
  };
  const Case cases[] = {
      {"valid-until", QStringLiteral("2025-13-45"), R"(valid-until "2025-13-45" is not a date: give YYYY-MM-DD)"},
      {"customer", QString(161, 'x'), "customer is longer than 160 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Field);
    const QString field = b.Find(QStringLiteral("#o-%1").arg(c.Field));
    b.Clear(field);
    b.Type(field, c.Text);
    b.Click(b.Find("#report"));
    ASSERT_FALSE(b.WaitFor(QStringLiteral("return document.getElementById('o-%1').getAttribute('aria-invalid') === "
                                          "'true'")
                               .arg(c.Field))
                     .isNull())
        << b.Text(b.Find("#download-message")).toStdString();
    EXPECT_EQ(Js(b, "document.activeElement.id"), QStringLiteral("o-%1").arg(c.Field));
    EXPECT_EQ(Js(b, "document.activeElement.getAttribute('aria-describedby').split(' ')[0]"),
              QStringLiteral("o-%1-error").arg(c.Field));
    EXPECT_EQ(Js(b, QStringLiteral("document.getElementById('o-%1-error').textContent").arg(c.Field)), c.Refusal);
    EXPECT_EQ(AxeViolations(b).join('\n').toStdString(), "") << "refused offer field";
    b.Clear(field);  // cleared, the mark goes
    b.Type(field, "A");
    EXPECT_EQ(
        Js(b, QStringLiteral("String(document.getElementById('o-%1').getAttribute('aria-invalid'))").arg(c.Field)),
        "null");
    b.Clear(field);
  }
}

// axe-core on every state of the page: empty, listed, picked, compared, the arrangements,
// refused, asking, nothing listed; at desktop width in English and at a phone's in German.
TEST_F(WebPage, AxeFindsNoViolationInAnyState) {
  for (const auto& [width, languages] : {std::pair{1280, "en-GB,en"}, std::pair{360, "de-DE,de"}}) {
    SCOPED_TRACE(languages);
    auto browser = Open(width, 900, QStringLiteral("/"), QString::fromLatin1(languages));
    ASSERT_TRUE(browser->Error().isEmpty()) << browser->Error().toStdString();
    WebDriver& b = *browser;
    EXPECT_EQ(AxeViolations(b).join('\n').toStdString(), "") << "empty";
    ListTypical(b);
    ASSERT_TRUE(Listed(b, 8));
    EXPECT_EQ(AxeViolations(b).join('\n').toStdString(), "") << "listed";
    b.Click(b.Find("#list-table tbody tr[data-model='8KVD-2']"));
    Loaded(b, "graph");
    EXPECT_EQ(AxeViolations(b).join('\n').toStdString(), "") << "picked";
    b.Click(b.Find("#graph-button"));
    ASSERT_FALSE(b.WaitFor("return document.getElementById('viewer').open").isNull());
    EXPECT_EQ(AxeViolations(b).join('\n').toStdString(), "") << "enlarged";
    b.Click(b.Find("#viewer-close"));
    for (const char* model : {"KVD-4", "KVD-7"})
      b.Click(b.Find(QStringLiteral("#list-table tbody tr[data-model='%1'] input.tick").arg(model)));
    b.Click(b.Find("#compare-button"));
    Loaded(b, "compare-graph");
    EXPECT_EQ(AxeViolations(b).join('\n').toStdString(), "") << "compared";
    b.Click(b.Find("#arrangements-button"));
    ASSERT_FALSE(b.WaitFor("return !document.getElementById('arrangements').hidden").isNull());
    EXPECT_EQ(AxeViolations(b).join('\n').toStdString(), "") << "arrangements on request";
    Enter(b, "outlet", "2OO");
    b.Click(b.Find("#list"));
    ASSERT_FALSE(b.WaitFor("return document.getElementById('e-outlet-error')").isNull());
    EXPECT_EQ(AxeViolations(b).join('\n').toStdString(), "") << "refused entry";
    Enter(b, "outlet", "30000");
    b.Click(b.Find("#list"));
    ASSERT_FALSE(b.WaitFor("return !document.getElementById('near-misses').hidden").isNull());
    EXPECT_EQ(AxeViolations(b).join('\n').toStdString(), "") << "nothing listed";
    Enter(b, "outlet", "200");
    Enter(b, "air-available", "2500");
    Enter(b, "flow", "200");
    b.Click(b.Find("#list"));
    ASSERT_FALSE(b.WaitFor("return document.querySelectorAll('#arrangements-table tbody tr').length === 6").isNull());
    b.Click(b.Find("#arrangements-table tbody tr:nth-child(2)"));
    ASSERT_FALSE(b.WaitFor("return [...document.querySelectorAll('#stages img')].filter(i => i.complete && "
                           "i.naturalWidth === 619).length === 2")
                     .isNull());
    b.Click(b.Find("#offer summary"));
    EXPECT_EQ(AxeViolations(b).join('\n').toStdString(), "") << "arrangement picked, offer open";
    Enter(b, "air-available", "250");
    Enter(b, "flow", "10");
    Enter(b, "outlet", "100");
    Enter(b, "inlet", "200");
    b.Click(b.Find("#list"));
    ASSERT_FALSE(b.WaitFor("return !document.getElementById('message').hidden").isNull());
    EXPECT_EQ(AxeViolations(b).join('\n').toStdString(), "") << "refused duty";
    EnterTransfer(b);
    b.Click(b.Find("#list"));
    ASSERT_FALSE(b.WaitFor("return !document.getElementById('question').hidden").isNull());
    EXPECT_EQ(AxeViolations(b).join('\n').toStdString(), "") << "question";
  }
}
