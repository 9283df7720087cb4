#pragma once
// The JSON API's tests share one server on a free loopback port, its helpers and the
// duties they ask about.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "tests/support/pdf_tools.h"
#include "tests/web/test_server.h"

class WebApi : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new TestServer(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  static TestServer& Server() { return *server_; }

  static HttpResult Get(const std::string& path) { return Server().Client().Get(path); }
  static HttpResult Post(const std::string& path, const std::string& body) {
    return Server().Client().Post(path, body, "application/json");
  }
  static QString ErrorOf(const HttpResult& r) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).object()["error"].toString();
  }

 private:
  static TestServer* server_;
};
inline TestServer* WebApi::server_ = nullptr;

// Text of a PDF's pages as pdftotext reads them, without the date line's date.
inline QString PdfTextOf(const QByteArray& pdf, QTemporaryDir& dir, const QString& name) {
  QFile file(dir.filePath(name));
  if (!file.open(QIODevice::WriteOnly)) return QString();
  file.write(pdf);
  file.close();
  return PdfText(file.fileName());
}

// The typical request: a continuous flow of 10 scfm from 100 to 200 psig on 90 psig air, 250 scfm of it.
inline const char kTypicalDuty[] =
    R"({"format": "quorin-duty", "version": 1, "type": "flow", "metric": false,
        "entries": {"air": "90", "air-available": "250", "inlet": "100", "outlet": "200", "flow": "10"},
        "gas": 0, "ignoreAir": false, "ignoreFlow": false})";
// A transfer whose receiver starts below the supply: the search asks to equalise first.
inline const char kTransferDuty[] =
    R"({"format": "quorin-duty", "version": 1, "type": "transfer", "entries": {"supply-start": "2000",
        "supply-min": "500", "supply-capacity": "14.5", "receiver-start": "0", "receiver-final": "1500",
        "receiver-capacity": "14.5"}})";

inline QString WriteDuty(QTemporaryDir& dir, const QString& name, const QByteArray& json) {
  QFile file(dir.filePath(name));
  if (!file.open(QIODevice::WriteOnly)) return QString();
  file.write(json);
  return file.fileName();
}
