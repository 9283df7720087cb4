#pragma once
// One connection's bytes read as HTTP/1.1 requests, one after another, by Beast's strict
// parser under the server's limits, apart from any socket: the server feeds it what
// arrives and the fuzz target raw bytes. A request it refuses for its framing or its size
// is answered and the connection closed, since what follows cannot be trusted to be
// the next request. Answers are written here too, with the headers every answer carries.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "web/api.h"

namespace web {

struct HttpLimits {
  std::size_t MaxTargetBytes = 8 * 1024;  // the path and the query
  std::size_t MaxHeaderCount = 64;
  std::size_t MaxHeaderBytes = 16 * 1024;  // names and values, with ": " and the line end
  std::size_t MaxBodyBytes = 64 * 1024;    // whatever the framing
};

class RequestReader {
 public:
  enum class Step {
    NeedBytes,    // the request so far is incomplete (or none has begun)
    BodyFollows,  // its headers are read and accepted; its body is still to come
    Request,      // a whole request: TakeRequest
    Refused,      // answer Refusal(), then close if RefusalCloses()
  };

  explicit RequestReader(HttpLimits limits = {});
  ~RequestReader();
  RequestReader(const RequestReader&) = delete;
  RequestReader& operator=(const RequestReader&) = delete;

  void Append(std::string_view bytes);
  // Reads on in what has arrived. After Request or a Refused that keeps the connection,
  // the next call begins the next request with the bytes already here.
  Step Next();

  // Whether a byte of the request being read has arrived (blank lines before one do not count).
  bool Started() const;
  // After BodyFollows: the client waits for "100 Continue" before it sends the body.
  bool WantsContinue() const;
  // After Request: the request, and whether the connection stays open after its answer.
  ApiRequest TakeRequest();
  bool KeepAlive() const;
  // Whether the request last read (as far as its head) is HEAD: its answer has no body.
  bool IsHead() const;
  // After Refused.
  const ApiResponse& Refusal() const;
  bool RefusalCloses() const;
  // The method and decoded path of the request last read, as far as they were read ("-").
  const std::string& Method() const;
  const std::string& Path() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The answer as bytes: status line, the content type and length, the safety headers of
// every answer, the answer's own headers (control characters blanked), and the body
// unless the request was HEAD.
std::string WriteAnswer(const ApiResponse& answer, bool head, bool close);
inline constexpr std::string_view kContinueLine = "HTTP/1.1 100 Continue\r\n\r\n";

// %XX decoded (a malformed escape kept as it is); '+' is a space when `plusIsSpace`.
std::string PercentDecoded(std::string_view text, bool plusIsSpace);
// The query's name=value pairs in order, decoded; a name without '=' has an empty value.
Params QueryParams(std::string_view query);

// The request's path or method as the log writes it: anything but printable ASCII masked.
std::string LogSafe(std::string_view text);

}  // namespace web
