#pragma once
// `quorin-booster serve`: an HTTP/1.1 server (Boost.Asio, Beast's parser) over the JSON API
// and the page of web/api.h. A few threads run every connection's reads and writes as
// events, so a slow client holds no thread; the workers answer whole requests only.
// Requests carry all they need: no sessions, no state kept between them, so any number
// of instances can serve side by side.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "web/api.h"
#include "web/http_reader.h"

namespace web {

struct ServerOptions {
  std::string Bind = "127.0.0.1";  // loopback unless told otherwise
  int Port = 8080;                 // 0: any free port (read it back with Server::Port)
  // Requests in work at once, and as many threads for the connections; 0: DefaultThreads().
  int Threads = 0;
  HttpLimits Limits;
  // Whole requests that may wait for a worker; beyond them the answer is 503 at once.
  std::size_t MaxWaiting = 1024;
  // A request that waited longer than this for a worker is answered 503, not served late.
  std::chrono::milliseconds TimeLimit{10000};
  // A request's headers must all arrive within this of its first byte, and its body within
  // this of its headers: else 408 and the connection closed.
  std::chrono::milliseconds HeadTimeout{10000};
  std::chrono::milliseconds BodyTimeout{10000};
  // A kept-alive connection with no request begun is closed after this.
  std::chrono::milliseconds IdleTimeout{5000};
  // An answer must be taken by the client within this.
  std::chrono::milliseconds WriteTimeout{10000};
  // Open connections from one client address (0: no bound) and in all; beyond them a new
  // connection is told 503 and closed.
  int MaxPerClient = 64;
  int MaxConnections = 2048;
  // Where the request log goes, one line each (time, method, path, status, milliseconds),
  // written before the answer is sent; standard error when empty.
  std::function<void(const std::string& line)> Log;
  // What answers a whole request: web::Answer unless a test says otherwise.
  std::function<ApiResponse(const ApiRequest&)> Answerer;
  // Recent answers of web::Answer kept for requests asked again (0: none kept).
  std::size_t CachedAnswers = 1024;
};

// The processor count, at least 1.
int DefaultThreads();
// The listen backlog: the system's maximum (net.core.somaxconn).
int ListenBacklog();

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
  // Whole requests waiting for a worker now.
  std::size_t Waiting() const;
  // Serves until Stop, then returns once every request in work has been answered.
  void Run();
  // Stops accepting and closes the idle connections; requests being read get at most a
  // second more. Safe from any thread.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The `serve` command: binds, serves, and stops cleanly on SIGINT or SIGTERM after
// finishing the requests in flight. The process exit code.
int Serve(const ServerOptions& options);

}  // namespace web
