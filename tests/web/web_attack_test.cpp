// The server against the attacks an outsider tries, each on a server of its own on a free
// loopback port with short deadlines, so every test ends in seconds: slow clients beside a
// normal request, bodies over the limit whatever the framing, compressed bodies,
// conflicting framing, pipelining, connection floods, the backlog and idle connections.
// The limits are tried at their exact edges: the most a request may carry passes, one
// more is refused.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <boost/asio/buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>
#include <memory>
#include <thread>

#include "tests/web/test_server.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kHeadTimeout{1000};
constexpr milliseconds kBodyTimeout{1000};
constexpr milliseconds kIdleTimeout{500};
constexpr int kPerClient = 8;

web::ServerOptions ShortDeadlines() {
  web::ServerOptions options;
  options.Threads = 2;
  options.HeadTimeout = kHeadTimeout;
  options.BodyTimeout = kBodyTimeout;
  options.IdleTimeout = kIdleTimeout;
  options.MaxPerClient = kPerClient;
  return options;
}

const std::string kDuty =
    R"({"format": "quorin-duty", "version": 1, "type": "flow", "entries": {"air": "90", "air-available": "250",)"
    R"( "inlet": "100", "outlet": "200", "flow": "10"}})";

// The duty with blanks after it, `size` bytes in all: still the same duty.
std::string DutyOfSize(std::size_t size) { return kDuty + std::string(size - kDuty.size(), ' '); }

std::string Post(const std::string& body, const std::string& headers = "") {
  return "POST /api/select HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n" + headers +
         "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string Chunked(const std::string& body, std::size_t chunk) {
  std::string out;
  for (std::size_t at = 0; at < body.size(); at += chunk) {
    const std::string piece = body.substr(at, chunk);
    char size[32];
    std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
    out += size + piece + "\r\n";
  }
  return out + "0\r\n\r\n";
}

std::string PostChunked(const std::string& body, std::size_t chunk) {
  return "POST /api/select HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n" + Chunked(body, chunk);
}

const std::string kModels = "GET /api/models HTTP/1.1\r\nHost: x\r\n\r\n";
const std::string kModelsClose = "GET /api/models HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";

std::string StatusOf(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }
int AnswerCount(const std::string& bytes) {
  int count = 0;
  for (std::size_t at = bytes.find("HTTP/1.1 "); at != std::string::npos; at = bytes.find("HTTP/1.1 ", at + 1)) ++count;
  return count;
}

// The answers in a connection's bytes, in order.
std::vector<std::pair<int, std::string>> Answers(std::string bytes) {
  namespace http = boost::beast::http;
  std::vector<std::pair<int, std::string>> answers;
  while (!bytes.empty()) {
    http::response_parser<http::string_body> parser;
    parser.eager(true);
    parser.body_limit(16 * 1024 * 1024);
    boost::system::error_code ec;
    const std::size_t used = parser.put(boost::asio::buffer(bytes), ec);
    if (ec || !parser.is_done()) break;
    answers.emplace_back(parser.get().result_int(), parser.get().body());
    bytes.erase(0, used);
  }
  return answers;
}

QString ErrorIn(const std::string& answer) {
  const std::size_t body = answer.find("\r\n\r\n");
  return QJsonDocument::fromJson(QByteArray::fromStdString(answer.substr(body + 4))).object()["error"].toString();
}

}  // namespace

// Slow clients from other addresses, sending a header line (or a body byte) now and
// then, hold nothing up: a normal request is answered beside them at once, each slow one
// is cut off with 408 when its deadline passes, and one address cannot open more than
// its share of connections.
TEST(WebAttack, SlowClientsAreCutOffAndANormalRequestIsAnsweredBesideThem) {
  web::ServerOptions options = ShortDeadlines();
  options.HeadTimeout = options.BodyTimeout = milliseconds(2000);
  TestServer server(options);
  std::vector<std::unique_ptr<OpenConnection>> slowHeads;
  std::vector<std::unique_ptr<OpenConnection>> slowBodies;
  for (int i = 0; i < kPerClient; ++i) {
    slowHeads.push_back(std::make_unique<OpenConnection>(server.Port(), "GET /api/models HTTP/1.1\r\n", "127.0.0.2"));
    slowBodies.push_back(std::make_unique<OpenConnection>(
        server.Port(), "POST /api/select HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n{", "127.0.0.3"));
  }
  // One connection more from a full address is told at once.
  OpenConnection extra(server.Port(), kModelsClose, "127.0.0.2");
  const std::string refused = extra.ReadAll(2);
  EXPECT_EQ(StatusOf(refused), "HTTP/1.1 503 Service Unavailable");

  const auto start = Clock::now();
  for (int round = 0; round < 3; ++round) {
    for (auto& c : slowHeads) c->Send("X-Slow: 1\r\n");
    for (auto& c : slowBodies) c->Send(" ");
    const auto asked = Clock::now();
    const HttpResult normal = server.Client().Get("/api/models");
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->status, 200);
    EXPECT_LT(Clock::now() - asked, milliseconds(1000));
    std::this_thread::sleep_for(milliseconds(100));  // the attackers' pace
  }
  // Still within the deadlines: the slow ones are still open.
  ASSERT_LT(Clock::now() - start, options.HeadTimeout);
  for (auto* group : {&slowHeads, &slowBodies}) {
    for (auto& c : *group) {
      const std::string answer = c->ReadAll(5);
      EXPECT_EQ(StatusOf(answer), "HTTP/1.1 408 Request Timeout");
      EXPECT_EQ(ErrorIn(answer), "The request did not arrive in time.");
      EXPECT_NE(answer.find("Connection: close"), std::string::npos);
    }
  }
  EXPECT_GE(Clock::now() - start, options.HeadTimeout - milliseconds(50));
  EXPECT_LT(Clock::now() - start, options.HeadTimeout + milliseconds(3000));
  // The address is free again once the server has closed its connections.
  slowHeads.clear();
  std::string after;
  for (const auto end = Clock::now() + std::chrono::seconds(10); Clock::now() < end;) {
    OpenConnection again(server.Port(), kModelsClose, "127.0.0.2");
    after = again.ReadAll();
    if (StatusOf(after) == "HTTP/1.1 200 OK") break;
    std::this_thread::sleep_for(milliseconds(20));
  }
  EXPECT_EQ(StatusOf(after), "HTTP/1.1 200 OK");
}

// A kept-alive connection with nothing more to ask is closed after the idle time; a new
// one that says nothing, after the time a request's headers may take.
TEST(WebAttack, IdleConnectionsAreClosed) {
  TestServer server(ShortDeadlines());
  OpenConnection kept(server.Port(), kModels);
  EXPECT_EQ(StatusOf(kept.ReadUntil("\"ModelNumber\": 44")), "HTTP/1.1 200 OK");
  auto start = Clock::now();
  EXPECT_TRUE(kept.ClosedWithin(5));
  EXPECT_GE(Clock::now() - start, kIdleTimeout - milliseconds(50));

  OpenConnection silent(server.Port(), "");
  start = Clock::now();
  EXPECT_TRUE(silent.ClosedWithin(5));
  EXPECT_GE(Clock::now() - start, kHeadTimeout - milliseconds(50));
  // Connections that wait, then ask, within that time are answered.
  std::vector<std::unique_ptr<OpenConnection>> late;
  for (int i = 0; i < 20; ++i)
    late.push_back(std::make_unique<OpenConnection>(server.Port(), "", ("127.0.1." + std::to_string(i)).c_str()));
  std::this_thread::sleep_for(kHeadTimeout / 2);
  for (auto& c : late) c->Send(kModelsClose);
  for (auto& c : late) EXPECT_EQ(StatusOf(c->ReadAll()), "HTTP/1.1 200 OK");
}

// The body's limit holds whatever the framing: 64 kB with a length or in chunks is read,
// one byte more is refused, before the rest of the body is read; a compressed body is
// refused unread.
TEST(WebAttack, BodyLimitsHoldWhateverTheFraming) {
  TestServer server(ShortDeadlines());
  const std::size_t limit = 64 * 1024;
  struct Case {
    const char* Name;
    std::string Bytes;
    const char* Status;
  };
  const Case cases[] = {
      {"64 kB with a length", Post(DutyOfSize(limit)), "HTTP/1.1 200 OK"},
      {"64 kB and a byte with a length", Post(DutyOfSize(limit + 1)), "HTTP/1.1 413 Payload Too Large"},
      {"64 kB in chunks", PostChunked(DutyOfSize(limit), 1000), "HTTP/1.1 200 OK"},
      {"64 kB and a byte in chunks", PostChunked(DutyOfSize(limit + 1), 1000), "HTTP/1.1 413 Payload Too Large"},
      {"a chunk of 64 MB announced",
       "POST /api/select HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n4000000\r\n",
       "HTTP/1.1 413 Payload Too Large"},
      {"gzip", Post(std::string("\x1f\x8b\x08\x00", 4) + std::string(100, 'x'), "Content-Encoding: gzip\r\n"),
       "HTTP/1.1 415 Unsupported Media Type"},
      {"deflate in chunks",
       "POST /api/select HTTP/1.1\r\nHost: x\r\nContent-Encoding: deflate\r\nTransfer-Encoding: chunked\r\n\r\n" +
           Chunked(std::string(100, 'x'), 10),
       "HTTP/1.1 415 Unsupported Media Type"},
      {"identity", Post(kDuty, "Content-Encoding: identity\r\n"), "HTTP/1.1 200 OK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    OpenConnection connection(server.Port(), c.Bytes);
    const std::string answer =
        connection.ReadUntil(std::string_view(c.Status).substr(0, 12) == "HTTP/1.1 200" ? "]}" : "\"}");
    EXPECT_EQ(StatusOf(answer), c.Status) << answer.substr(0, 300);
    if (std::string_view(c.Status) != "HTTP/1.1 200 OK") {
      EXPECT_NE(answer.find("Connection: close"), std::string::npos);
      EXPECT_TRUE(connection.ClosedWithin(3));
    }
  }
  // A thousand chunks of 64 kB: refused within the first, the rest never read.
  OpenConnection bomb(server.Port(), "POST /api/select HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n");
  const std::string chunk = "10000\r\n" + std::string(64 * 1024, 'x') + "\r\n";
  int sent = 0;
  while (sent < 1000 && bomb.Send(chunk)) ++sent;
  EXPECT_LT(sent, 1000);
  EXPECT_EQ(StatusOf(bomb.ReadAll()), "HTTP/1.1 413 Payload Too Large");
}

// Framing that two readers could take two ways is refused and the connection closed, so
// no request can hide behind another.
TEST(WebAttack, ConflictingFramingIsRefusedAndTheConnectionClosed) {
  TestServer server(ShortDeadlines());
  const std::string hidden = "GET /api/models HTTP/1.1\r\nHost: x\r\n\r\n";
  const std::string body = kDuty + hidden;
  const std::string head = "POST /api/select HTTP/1.1\r\nHost: x\r\n";
  const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
  const std::string dutyLength = "Content-Length: " + std::to_string(kDuty.size()) + "\r\n";
  struct Case {
    const char* Name;
    std::string Bytes;
  };
  const Case cases[] = {
      {"two lengths that differ", head + dutyLength + length + "\r\n" + body},
      {"a list of lengths that differ", head + "Content-Length: " + std::to_string(kDuty.size()) + ", " +
                                            std::to_string(body.size()) + "\r\n\r\n" + body},
      {"a length, then chunked", head + length + "Transfer-Encoding: chunked\r\n\r\n" + Chunked(body, 50)},
      {"chunked, then a length", head + "Transfer-Encoding: chunked\r\n" + length + "\r\n" + Chunked(body, 50)},
      {"a length with a sign", head + "Content-Length: +" + std::to_string(body.size()) + "\r\n\r\n" + body},
      {"a negative length", head + "Content-Length: -1\r\n\r\n" + body},
      {"a hexadecimal length", head + "Content-Length: 0x10\r\n\r\n" + body},
      {"a length with a space inside", head + "Content-Length: 1 0\r\n\r\n" + body},
      {"a length past any size", head + "Content-Length: 99999999999999999999999\r\n\r\n" + body},
      {"a transfer coding other than chunked", head + "Transfer-Encoding: gzip\r\n\r\n" + body},
      {"chunked twice", head + "Transfer-Encoding: chunked, chunked\r\n\r\n" + Chunked(body, 50)},
      {"chunked in two headers",
       head + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n" + Chunked(body, 50)},
      {"a malformed chunk size", head + "Transfer-Encoding: chunked\r\n\r\nzz\r\n" + body},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    OpenConnection connection(server.Port(), c.Bytes);
    const auto start = Clock::now();
    const std::string answer = connection.ReadAll(5);
    EXPECT_LT(Clock::now() - start, milliseconds(2000)) << "closed only when the client gave up";
    EXPECT_EQ(StatusOf(answer), "HTTP/1.1 400 Bad Request") << answer.substr(0, 300);
    EXPECT_FALSE(ErrorIn(answer).isEmpty());
    EXPECT_EQ(AnswerCount(answer), 1) << answer;
    EXPECT_NE(answer.find("Connection: close"), std::string::npos);
  }
  // The same length twice is one length.
  const std::string twice =
      Exchange(server.Port(), head + dutyLength + dutyLength + "Connection: close\r\n\r\n" + kDuty);
  EXPECT_EQ(StatusOf(twice), "HTTP/1.1 200 OK");
}

// Requests sent together are answered in order, each once, and a client that sends its
// next request before reading the answer is answered as one that waits.
TEST(WebAttack, PipelinedRequestsAreAnsweredInOrderEachOnce) {
  TestServer server(ShortDeadlines());
  std::string requests;
  std::vector<std::string> expected;
  for (int i = 0; i < 200; ++i) {
    const int model = 1 + i % 44;
    const std::string query =
        "model=" + std::to_string(model) + "&outlet=" + std::to_string(200 + i) + "&inlet=100&air=90";
    if (i % 10 == 9) {
      requests += Post(kDuty);
      expected.push_back(web::Answer({"POST", "/api/select", {}, kDuty}).Body);
    } else {
      requests +=
          "GET /api/perf?" + query + " HTTP/1.1\r\nHost: x\r\n" + (i == 199 ? "Connection: close\r\n" : "") + "\r\n";
      expected.push_back(web::Answer({"GET", "/api/perf", web::QueryParams(query), {}}).Body);
    }
  }
  const std::vector<std::pair<int, std::string>> answers = Answers(Exchange(server.Port(), requests));
  ASSERT_EQ(answers.size(), expected.size());
  for (std::size_t i = 0; i < answers.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(answers[i].first, 200);
    EXPECT_EQ(answers[i].second, expected[i]);
  }
  // HEAD answers have no body, found or not: the next answer follows the head at once.
  for (const char* path : {"/api/offices", "/nowhere"}) {
    SCOPED_TRACE(path);
    const std::string bytes =
        Exchange(server.Port(), "HEAD " + std::string(path) + " HTTP/1.1\r\nHost: x\r\n\r\n" +
                                    "GET /api/offices HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    EXPECT_NE(bytes.find("\r\n\r\nHTTP/1.1 200 OK\r\n"), std::string::npos) << bytes;
    EXPECT_EQ(AnswerCount(bytes), 2);
  }
  // Two in one write, the second after a refusal that keeps the connection.
  const std::vector<std::pair<int, std::string>> two =
      Answers(Exchange(server.Port(), "GET /nowhere HTTP/1.1\r\nHost: x\r\n\r\n" + kModelsClose));
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].first, 404);
  EXPECT_EQ(two[1].first, 200);
}

// A burst of connections at once is taken without the client's retries (a second's wait
// each when the listen queue overflows), and each is answered.
TEST(WebAttack, ABurstOfConnectionsIsTakenAtOnce) {
  web::ServerOptions options = ShortDeadlines();
  options.MaxPerClient = 0;
  TestServer server(options);
  EXPECT_GE(web::ListenBacklog(), 128);
  std::vector<std::unique_ptr<OpenConnection>> burst;
  const auto start = Clock::now();
  for (int i = 0; i < 400; ++i) burst.push_back(std::make_unique<OpenConnection>(server.Port(), ""));
  EXPECT_LT(Clock::now() - start, milliseconds(900));
  for (auto& c : burst) c->Send("GET /api/offices HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  int answered = 0;
  for (auto& c : burst) answered += StatusOf(c->ReadAll()) == "HTTP/1.1 200 OK";
  EXPECT_EQ(answered, 400);
}

// The request's address, its headers' count and their size, and the body, each at its
// limit and one over.
TEST(WebAttack, HeadLimitsHoldAtTheirExactEdges) {
  TestServer server(ShortDeadlines());
  const auto headers = [](int count) {
    std::string h = "Host: x\r\n";  // one of the count
    for (int i = 1; i < count; ++i) h += "X-H" + std::to_string(i) + ": v\r\n";
    return h;
  };
  // Header bytes: each name and value with ": " and the line end; Host: x is 9 of them.
  const auto headerBytes = [](std::size_t bytes) {
    return "Host: x\r\nX-Pad: " + std::string(bytes - 9 - 9, 'p') + "\r\n";
  };
  const auto target = [](std::size_t bytes) { return "/api/models?" + std::string(bytes - 12, 'q'); };
  struct Case {
    const char* Name;
    std::string Bytes;
    const char* Status;
  };
  const Case cases[] = {
      {"64 headers", "GET /api/offices HTTP/1.1\r\n" + headers(64) + "\r\n", "HTTP/1.1 200"},
      {"65 headers", "GET /api/offices HTTP/1.1\r\n" + headers(65) + "\r\n", "HTTP/1.1 431"},
      {"16 kB of headers", "GET /api/offices HTTP/1.1\r\n" + headerBytes(16 * 1024) + "\r\n", "HTTP/1.1 200"},
      {"16 kB and a byte of headers", "GET /api/offices HTTP/1.1\r\n" + headerBytes(16 * 1024 + 1) + "\r\n",
       "HTTP/1.1 431"},
      // The query is not one the route takes: the address was read whole.
      {"an address of 8 kB", "GET " + target(8 * 1024) + " HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 400"},
      {"an address of 8 kB and a byte", "GET " + target(8 * 1024 + 1) + " HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 414"},
      {"an address of 100 kB", "GET " + target(100 * 1024) + " HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 414"},
      {"headers of 100 kB", "GET /api/offices HTTP/1.1\r\n" + headerBytes(100 * 1024) + "\r\n", "HTTP/1.1 431"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    OpenConnection connection(server.Port(), c.Bytes);
    const std::string answer = connection.ReadUntil("}");
    EXPECT_EQ(answer.substr(0, 12), c.Status) << answer.substr(0, 300);
    if (std::string_view(c.Status) != "HTTP/1.1 200" && std::string_view(c.Status) != "HTTP/1.1 400") {
      EXPECT_TRUE(connection.ClosedWithin(3));
    }
  }
}

// A client that asks to be told before it sends its body is told, and answered.
TEST(WebAttack, ExpectContinueIsAnswered) {
  TestServer server(ShortDeadlines());
  OpenConnection connection(server.Port(),
                            "POST /api/select HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nConnection: close\r\n"
                            "Content-Length: " +
                                std::to_string(kDuty.size()) + "\r\n\r\n");
  EXPECT_EQ(connection.ReadUntil("\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n");
  connection.Send(kDuty);
  EXPECT_EQ(StatusOf(connection.ReadAll()), "HTTP/1.1 200 OK");
}
