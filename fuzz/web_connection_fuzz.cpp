// A connection's raw bytes as the server reads them: requests one after another, their
// framing and limits, refusals, and the answers written back. The input: a first byte
// that cuts the rest into pieces (as the network may deliver it), then the stream.
// Properties: no crash; a request read is one the routes take, with a body within the
// limit; a refusal is one of the server's statuses; every answer written is one
// well-formed HTTP answer with exactly the headers given; and the same bytes read in
// one piece or in many give the same requests and refusals.
#include <QGuiApplication>
#include <boost/asio/buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "web/http_reader.h"

namespace {

// What a reader made of the stream, one line per request or refusal.
std::vector<std::string> ReadStream(const std::string& stream, std::size_t piece) {
  web::HttpLimits limits;
  limits.MaxBodyBytes = 4096;  // small limits, so that the fuzzer reaches them
  limits.MaxHeaderBytes = 2048;
  limits.MaxTargetBytes = 1024;
  limits.MaxHeaderCount = 16;
  web::RequestReader reader(limits);
  std::vector<std::string> seen;
  for (std::size_t at = 0; at < stream.size(); at += piece) {
    reader.Append(std::string_view(stream).substr(at, piece));
    for (bool more = true; more;) {
      switch (reader.Next()) {
        case web::RequestReader::Step::NeedBytes:
          more = false;
          break;
        case web::RequestReader::Step::BodyFollows:
          break;
        case web::RequestReader::Step::Request: {
          const web::ApiRequest request = reader.TakeRequest();
          FUZZ_CHECK(web::MatchRoute(request.Method, request.Path) == web::RouteMatch::Found);
          FUZZ_CHECK(request.Body.size() <= limits.MaxBodyBytes);
          seen.push_back("request " + request.Method + " " + request.Path + " " + std::to_string(request.Body.size()) +
                         (reader.KeepAlive() ? " kept" : " closed"));
          if (!reader.KeepAlive()) return seen;
          break;
        }
        case web::RequestReader::Step::Refused: {
          const int status = reader.Refusal().Status;
          FUZZ_CHECK(status == 400 || status == 404 || status == 405 || status == 413 || status == 414 ||
                     status == 415 || status == 431);
          // How far the head had come decides between these two, not what it held.
          seen.push_back("refused " + std::to_string(status == 431 ? 414 : status));
          if (reader.RefusalCloses()) return seen;
          break;
        }
      }
    }
  }
  return seen;
}

void CheckAnswer(const web::ApiResponse& answer, bool head) {
  namespace http = boost::beast::http;
  const std::string bytes = web::WriteAnswer(answer, head, false);
  http::response_parser<http::string_body> parser;
  parser.eager(true);
  parser.skip(head);
  boost::system::error_code ec;
  const std::size_t used = parser.put(boost::asio::buffer(bytes), ec);
  FUZZ_CHECK(!ec && parser.is_done() && used == bytes.size());
  const auto& message = parser.get();
  FUZZ_CHECK(static_cast<int>(message.result_int()) == answer.Status);
  if (!head) FUZZ_CHECK(message.body() == answer.Body);
  std::size_t fields = 0;
  for (const auto& field : message) {
    (void)field;
    ++fields;
  }
  // Content-Type, Content-Length, three safety headers and Connection, and the answer's own.
  FUZZ_CHECK(fields == 5 + (answer.ContentType.empty() ? 0 : 1) + answer.Headers.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string stream(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t piece = 1 + data[0] % 64;
  // Beast may find a fault in an unfinished head sooner when it comes in pieces: the
  // readings differ at most by that last refusal.
  std::vector<std::string> whole = ReadStream(stream, stream.size() + 1);
  std::vector<std::string> pieces = ReadStream(stream, piece);
  if (whole.size() + 1 == pieces.size() && pieces.back().starts_with("refused")) pieces.pop_back();
  if (pieces.size() + 1 == whole.size() && whole.back().starts_with("refused")) whole.pop_back();
  FUZZ_CHECK(whole == pieces);

  // An answer (of a status the server gives) with the stream's text in a header and the
  // body is still one answer.
  const std::size_t half = stream.size() / 2;
  static constexpr int kStatuses[] = {200, 400, 404, 405, 408, 409, 413, 414, 415, 431, 500, 503};
  web::ApiResponse answer{kStatuses[data[0] % std::size(kStatuses)],
                          "application/json",
                          stream.substr(half),
                          {{"X-Picture-Warning", stream.substr(0, half)}}};
  CheckAnswer(answer, false);
  CheckAnswer(answer, true);
  return 0;
}
