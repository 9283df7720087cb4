#pragma once
// A server of the web front started by a test on a free loopback port, in this
// process, and stopped when the test ends; its request log is kept for the test.
#include <httplib.h>

#include <QString>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "web/api.h"
#include "web/server.h"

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

  // A client that gives up after ten seconds, so no test waits for ever.
  httplib::Client Client() const {
    httplib::Client client("127.0.0.1", Port());
    client.set_connection_timeout(10);
    client.set_read_timeout(10);
    client.set_write_timeout(10);
    return client;
  }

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

// Sends `bytes` on a new connection and reads what comes back until the server closes
// it or `seconds` pass.
std::string Exchange(int port, const std::string& bytes, int seconds = 10);
// A connection left open after sending `bytes`, for tests of what it holds up.
class OpenConnection {
 public:
  OpenConnection(int port, const std::string& bytes);
  ~OpenConnection();
  void Send(const std::string& bytes);
  // What arrives until the server closes the connection or `seconds` pass.
  std::string ReadAll(int seconds = 10);

 private:
  int fd_ = -1;
};
