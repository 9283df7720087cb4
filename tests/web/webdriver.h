#pragma once
// A headless Chromium driven through chromedriver's W3C WebDriver HTTP API, for tests
// of the page as a person uses it. Everything runs on loopback and in a temporary
// profile; the browser and the driver end with the object.
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class WebDriver {
 public:
  // The browser and its driver, or why they are missing (empty when both are there).
  static QString MissingBrowser();

  // Starts chromedriver and a headless browser of that window size, downloading into `downloads`,
  // whose languages are `languages` ("de-DE,de"; empty: the browser's own).
  WebDriver(int width, int height, const QString& downloads, const QString& languages = {});
  ~WebDriver();
  WebDriver(const WebDriver&) = delete;
  WebDriver& operator=(const WebDriver&) = delete;

  // Empty when the session started, else why not.
  const QString& Error() const { return error_; }

  void Navigate(const QString& url);
  // The element the CSS selector finds first; empty when none.
  QString Find(const QString& css);
  void Click(const QString& element);
  void Clear(const QString& element);
  void Type(const QString& element, const QString& text);
  QString Text(const QString& element);  // its rendered text
  // Runs `script` (a function body) in the page with `args`; its return value.
  QJsonValue Execute(const QString& script, const QJsonArray& args = {});
  // A command of the browser's DevTools protocol ("Emulation.setEmulatedMedia"); its result.
  QJsonValue Cdp(const QString& command, const QJsonObject& params = {});
  // Runs Execute until it returns something truthy or `timeout` passes; that value or null.
  QJsonValue WaitFor(const QString& script, std::chrono::milliseconds timeout = std::chrono::seconds(20));

 private:
  QJsonValue Call(const char* method, const QString& path, const QJsonObject& body = {});
  bool StartDriver();

  QTemporaryDir profile_;
  QProcess driver_;
  int port_ = 0;
  QString session_;
  QString error_;
};
