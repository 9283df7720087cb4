#pragma once
// `quorin-booster serve`: an HTTP/1.1 server (cpp-httplib) over the JSON API and the
// page of web/api.h. Requests carry all they need: no sessions, no state kept
// between them, so any number of instances can serve side by side.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace web {

struct ServerOptions {
  std::string Bind = "127.0.0.1";  // loopback unless told otherwise
  int Port = 8080;                 // 0: any free port (read it back with Server::Port)
  int Threads = 0;                 // requests in work at once; 0: DefaultThreads()
  std::size_t MaxBodyBytes = 64 * 1024;
  // Connections that may wait for a thread, per thread; beyond them the answer is 503.
  int WaitingPerThread = 16;
  // A connection that waited longer than this for a thread is answered 503, not served late.
  std::chrono::milliseconds TimeLimit{10000};
  // How long one read or write of the request or the answer may stall.
  std::chrono::milliseconds ReadTimeout{5000};
  std::chrono::milliseconds WriteTimeout{5000};
  int KeepAliveSeconds = 2;
  int KeepAliveRequests = 100;
  // Where the request log goes, one line each (time, method, path, status, milliseconds);
  // standard error when empty.
  std::function<void(const std::string& line)> Log;
};

// Four times the processor count, at least eight: a kept-alive connection holds its
// thread while it waits for its next request, so threads wait more than they work.
int DefaultThreads();

class Server {
 public:
  explicit Server(ServerOptions options);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Binds the address and port; false with `error` set when it cannot.
  bool Bind(std::string& error);
  // The port bound.
  int Port() const;
  // Serves until Stop, then returns once every request in work has been answered.
  void Run();
  // Stops accepting; safe from any thread.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The `serve` command: binds, serves, and stops cleanly on SIGINT or SIGTERM after
// finishing the requests in flight. The process exit code.
int Serve(const ServerOptions& options);

}  // namespace web
