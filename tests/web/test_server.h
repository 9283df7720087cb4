#pragma once
// A server of the web front started by a test on a free loopback port, in this
// process, and stopped when the test ends; its request log is kept for the test.
#include <QString>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/web/http_client.h"
#include "web/api.h"
#include "web/server.h"

// Requests to one server; each gives up after ten seconds, so no test waits for ever.
class TestClient {
 public:
  explicit TestClient(int port) : port_(port) {}
  HttpResult Get(const std::string& target) const { return HttpCall(port_, "GET", target); }
  HttpResult Post(const std::string& target, const std::string& body, const std::string& contentType) const {
    return HttpCall(port_, "POST", target, body, contentType);
  }
  HttpResult Send(const std::string& method, const std::string& target) const {
    return HttpCall(port_, method, target);
  }

 private:
  int port_;
};

class TestServer {
 public:
  explicit TestServer(web::ServerOptions options = {}) {
    web::PrepareAnswers();
    options.Bind = "127.0.0.1";
    options.Port = 0;
    options.Log = [this](const std::string& line) {
      std::lock_guard lock(logMutex_);
      log_.push_back(line);
    };
    server_ = std::make_unique<web::Server>(options);
    std::string error;
    if (!server_->Bind(error)) throw std::runtime_error(error);
    thread_ = std::thread([this] { server_->Run(); });
  }
  ~TestServer() { Stop(); }

  void Stop() {
    if (!thread_.joinable()) return;
    server_->Stop();
    thread_.join();
  }
  int Port() const { return server_->Port(); }
  web::Server& Server() { return *server_; }
  TestClient Client() const { return TestClient(Port()); }

  // The log lines so far; the server writes a request's line before it sends the answer.
  std::vector<std::string> Log() {
    std::lock_guard lock(logMutex_);
    return log_;
  }

 private:
  std::unique_ptr<web::Server> server_;
  std::thread thread_;
  std::mutex logMutex_;
  std::vector<std::string> log_;
};
