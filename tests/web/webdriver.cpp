/*
 * Runs a headless Chromium by starting a chromedriver process and sending it WebDriver commands as
 * JSON over loopback HTTP. Construction starts the driver, waits until it reports ready and opens
 * one session, whose id is part of the path of the commands that follow; destruction ends the
 * session before the process. Commands share one request method that unwraps the answer's value.
 * Failures don't throw: they leave a text in the shared error field and give a null value, and a
 * later success doesn't clear that text.
 */
#include "tests/web/webdriver.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <random>
#include <thread>

#include "tests/web/http_client.h"

namespace {

// The key the WebDriver standard fixes for element references in JSON; it is the same for every
// element and session.
const QString kElementKey = QStringLiteral("element-6066-11e4-a52e-4f735466cecf");

// Debian's browser binary, behind its wrapper script.
QString BrowserBinary() {
  const QString binary = QStringLiteral("/usr/lib/chromium/chromium");
  if (QFileInfo(binary).isExecutable()) return binary;
  // Empty when nothing is found on the PATH, which MissingBrowser relies on.
  return QStandardPaths::findExecutable(QStringLiteral("chromium"));
}

// A loopback port nothing listens on now, below the system's range for outgoing
// connections: a port the system hands out could be taken by another test's client
// before the driver listens on it.
int FreePort() {
  std::random_device seed;
  std::mt19937 pick(seed());
  for (int attempt = 0; attempt < 1000; ++attempt) {
    // Both ends are included; 32000 stays below 32768, where Linux's range for outgoing
    // connections starts by default.
    const int port = std::uniform_int_distribution<int>(10000, 32000)(pick);
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Binding is the test: it fails while another socket listens on the port. The socket never
    // listens or connects, so closing it frees the port at once for the driver.
    const bool free = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) close(fd);
    if (free) return port;
  }
  return 0;
}

}  // namespace

QString WebDriver::MissingBrowser() {
  if (BrowserBinary().isEmpty()) return QStringLiteral("chromium is not installed (scripts/bootstrap installs it)");
  if (QStandardPaths::findExecutable(QStringLiteral("chromedriver")).isEmpty())
    return QStringLiteral("chromedriver is not installed (package chromium-driver; scripts/bootstrap installs it)");
  return QString();
}

WebDriver::WebDriver(int width, int height, const QString& downloads, const QString& languages) {
  // On failure the session id stays empty, so the destructor sends no DELETE.
  if (!StartDriver()) return;
  // As root the browser needs --no-sandbox; a closed network needs everything that
  // would call out switched off.
  const QJsonArray args = {QStringLiteral("--headless"),
                           QStringLiteral("--no-sandbox"),
                           QStringLiteral("--disable-gpu"),
                           QStringLiteral("--disable-quic"),
                           QStringLiteral("--no-first-run"),
                           QStringLiteral("--disable-background-networking"),
                           QStringLiteral("--disable-component-update"),
                           QStringLiteral("--disable-sync"),
                           QStringLiteral("--disable-dev-shm-usage"),
                           QStringLiteral("--user-data-dir=") + profile_.path(),
                           QStringLiteral("--window-size=%1,%2").arg(width).arg(height)};
  QJsonObject prefs = {{"download.default_directory", downloads},
                       {"download.prompt_for_download", false},
                       {"download.directory_upgrade", true}};
  if (!languages.isEmpty()) prefs["intl.accept_languages"] = languages;
  QJsonObject options = {{"binary", BrowserBinary()}, {"args", args}, {"prefs", prefs}};
  // A desktop window is never narrower than 500 pixels: a phone is emulated.
  if (width < 500)
    options["mobileEmulation"] = QJsonObject{
        {"deviceMetrics", QJsonObject{{"width", width}, {"height", height}, {"pixelRatio", 2}, {"touch", true}}}};
  const QJsonObject capabilities = {
      {"alwaysMatch", QJsonObject{{"browserName", "chrome"}, {"goog:chromeOptions", options}}}};
  // A failed call gives null, which turns into an empty object and then an empty id, so one check
  // on the id covers each kind of failure.
  session_ =
      Call("POST", QStringLiteral("/session"), {{"capabilities", capabilities}}).toObject()["sessionId"].toString();
  // Call has already set the error if it failed; this covers an answer that succeeded but held no
  // id.
  if (session_.isEmpty() && error_.isEmpty()) error_ = QStringLiteral("no browser session");
  if (!error_.isEmpty()) error_ += QStringLiteral("\n") + QString::fromUtf8(driver_.readAll());
}

// The driver's port was free a moment before it starts; another program may take it
// first, and then the driver ends without listening: it is started again on another.
bool WebDriver::StartDriver() {
  // With the channels merged, readAll also returns what the driver writes to standard error, for
  // the error texts.
  driver_.setProcessChannelMode(QProcess::MergedChannels);
  const QString program = QStandardPaths::findExecutable(QStringLiteral("chromedriver"));
  QString output;
  for (int attempt = 0; attempt < 3; ++attempt) {
    port_ = FreePort();
    driver_.start(program, {QStringLiteral("--port=%1").arg(port_), QStringLiteral("--allowed-ips=127.0.0.1")});
    if (!driver_.waitForStarted(10000)) {
      error_ = QStringLiteral("chromedriver did not start");
      return false;
    }
    // It takes a moment to listen, longer on a busy machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Tells a driver that exited, which is worth another port, from one that still runs but never
    // got ready.
    bool ended = false;
    while (!ended && std::chrono::steady_clock::now() < deadline) {
      // Polls made before the driver listens fail and set the error; without this, a successful
      // start would still look failed to the constructor.
      error_.clear();
      if (Call("GET", QStringLiteral("/status")).toObject()["ready"].toBool()) return true;
      // Serves as the pause between polls too: it returns early if the driver exits.
      ended = driver_.waitForFinished(100);
    }
    output += QString::fromUtf8(driver_.readAll());
    // Still running after the full minute: another port would not help, and QProcess can't start a
    // second program while the first runs.
    if (!ended) break;
  }
  error_ = QStringLiteral("chromedriver did not listen: ") + error_ + QStringLiteral("\n") + output;
  return false;
}

WebDriver::~WebDriver() {
  // Must come before terminate, while the driver can still answer and close its browser.
  if (!session_.isEmpty()) Call("DELETE", QStringLiteral("/session/") + session_);
  driver_.terminate();
  if (!driver_.waitForFinished(5000)) {
    driver_.kill();
    driver_.waitForFinished(5000);
  }
}

// The body is sent only with POST, and an empty one goes out as {}, since WebDriver expects a JSON
// object even for commands without parameters, such as a click. A null result can also be a
// command's real value, so only the error field tells the two apart.
QJsonValue WebDriver::Call(const char* method, const QString& path, const QJsonObject& body) {
  const std::string json =
      std::string_view(method) == "POST" ? QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString() : "";
  std::string failure;
  const HttpResult response =
      HttpCall(port_, method, path.toStdString(), json, json.empty() ? "" : "application/json", 60, &failure);
  if (!response) {
    error_ = QStringLiteral("no answer from chromedriver: ") + QString::fromStdString(failure);
    return QJsonValue();
  }
  const QJsonObject answer = QJsonDocument::fromJson(QByteArray::fromStdString(response->body)).object();
  if (response->status != 200) {
    error_ = QStringLiteral("%1 %2: %3").arg(method, path, QString::fromStdString(response->body));
    return QJsonValue();
  }
  return answer["value"];
}

void WebDriver::Navigate(const QString& url) {
  Call("POST", QStringLiteral("/session/%1/url").arg(session_), {{"url", url}});
}

// Asks for all matches because the single-element command answers with an error when nothing
// matches; here that is an empty list, giving an empty string and leaving the error untouched.
QString WebDriver::Find(const QString& css) {
  const QJsonArray found =
      Call("POST", QStringLiteral("/session/%1/elements").arg(session_), {{"using", "css selector"}, {"value", css}})
          .toArray();
  return found.isEmpty() ? QString() : found[0].toObject()[kElementKey].toString();
}

void WebDriver::Click(const QString& element) {
  Call("POST", QStringLiteral("/session/%1/element/%2/click").arg(session_, element));
}

void WebDriver::Clear(const QString& element) {
  Call("POST", QStringLiteral("/session/%1/element/%2/clear").arg(session_, element));
}

// Adds to what the field already holds, so call Clear first to replace it.
void WebDriver::Type(const QString& element, const QString& text) {
  Call("POST", QStringLiteral("/session/%1/element/%2/value").arg(session_, element), {{"text", text}});
}

QString WebDriver::Text(const QString& element) {
  return Call("GET", QStringLiteral("/session/%1/element/%2/text").arg(session_, element)).toString();
}

// The script is run as a function body: it needs a return statement to give a value, and reads
// args as arguments[0] and so on.
QJsonValue WebDriver::Execute(const QString& script, const QJsonArray& args) {
  return Call("POST", QStringLiteral("/session/%1/execute/sync").arg(session_), {{"script", script}, {"args", args}});
}

QJsonValue WebDriver::Cdp(const QString& command, const QJsonObject& params) {
  return Call("POST", QStringLiteral("/session/%1/goog/cdp/execute").arg(session_),
              {{"cmd", command}, {"params", params}});
}

// The script runs at least once, even with a zero timeout, as the deadline is checked after each
// try. With 250 ms and a quick script, tries come at about 0, 100, 200 and 300 ms, and the last
// one gives up with null.
QJsonValue WebDriver::WaitFor(const QString& script, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const QJsonValue value = Execute(script);
    // False, 0, an empty string and null keep the wait going; arrays and objects end it even when
    // empty. A script returning a count thus waits through 0 and returns 3 once there are three.
    const bool truthy = value.isBool()     ? value.toBool()
                        : value.isDouble() ? value.toDouble() != 0
                        : value.isString() ? !value.toString().isEmpty()
                                           : !value.isNull() && !value.isUndefined();
    if (truthy) return value;
    if (std::chrono::steady_clock::now() > end) return QJsonValue();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}
