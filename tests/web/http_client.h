#pragma once
// A plain HTTP/1.1 client for the tests (the server's and chromedriver's): one request
// per connection, bounded in time, and raw connections for the tests that send bytes
// a client library would never send.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct HttpResponse {
  int status = 0;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  // The first header of that name (any case), empty when there is none.
  std::string get_header_value(std::string_view name) const;
  bool has_header(std::string_view name) const;
};
using HttpResult = std::optional<HttpResponse>;

// Sends one request to 127.0.0.1:port and reads its answer; nullopt (and `error` said)
// when none came whole within `seconds`.
HttpResult HttpCall(int port, std::string_view method, std::string_view target, std::string_view body = {},
                    std::string_view contentType = {}, int seconds = 10, std::string* error = nullptr);
// A query parameter's value as an address carries it.
std::string UrlEncoded(std::string_view text);

// A connection to 127.0.0.1:port (from the loopback address `from`, default 127.0.0.1)
// left open after sending `bytes`, for tests of what it holds up.
class OpenConnection {
 public:
  OpenConnection(int port, const std::string& bytes, const char* from = nullptr);
  ~OpenConnection();
  OpenConnection(const OpenConnection&) = delete;
  OpenConnection& operator=(const OpenConnection&) = delete;
  // False once the server has closed its side.
  bool Send(const std::string& bytes);
  // What arrives until the server closes the connection or `seconds` pass.
  std::string ReadAll(int seconds = 10);
  // What arrives until `text` has arrived (and `count` times), the server closes, or `seconds` pass.
  std::string ReadUntil(std::string_view text, int count = 1, int seconds = 10);
  // What arrives next, within `seconds`; empty when the server closed or nothing came.
  std::string ReadSome(int seconds = 10);
  // Whether the server closed the connection within `seconds` (what it sent before is dropped).
  bool ClosedWithin(double seconds);

 private:
  int fd_ = -1;
  std::string received_;
};

// Sends `bytes` on a new connection and reads what comes back until the server closes
// it or `seconds` pass.
std::string Exchange(int port, const std::string& bytes, int seconds = 10);
