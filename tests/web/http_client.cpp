/*
 * Speaks HTTP to a loopback server over plain blocking sockets, with poll() bounding each wait for
 * data. An OpenConnection owns one socket: its constructor connects and sends the first bytes, its
 * read methods collect what comes back, and its destructor closes it. HttpCall writes a request by
 * hand and feeds what ReadSome returns to a Beast parser until the answer is whole, while Exchange
 * returns the raw bytes unparsed.
 */
#include "tests/web/http_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

bool SameName(std::string_view a, std::string_view b) {
  // The sizes are compared first because strncasecmp looks at only the given number of characters,
  // so a mere prefix would match otherwise.
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::string HttpResponse::get_header_value(std::string_view name) const {
  for (const auto& [n, v] : headers)
    if (SameName(n, name)) return v;
  return {};
}

bool HttpResponse::has_header(std::string_view name) const {
  for (const auto& [n, v] : headers)
    if (SameName(n, name)) return true;
  return false;
}

std::string UrlEncoded(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // isalnum is undefined for negative values, which a plain char can hold for bytes from 0x80
    // up. Such bytes are escaped one by one.
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += c;
    } else {
      out += '%';
      // The high four bits give the first digit and the low four the second: '/' is 0x2F, so 2 and
      // 15 give "%2F".
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

OpenConnection::OpenConnection(int port, const std::string& bytes, const char* from) {
  fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) throw std::runtime_error("no socket");
  if (from) {
    // The port stays zero, which lets the kernel pick a free one; only the source address is
    // fixed.
    sockaddr_in source{};
    source.sin_family = AF_INET;
    inet_pton(AF_INET, from, &source.sin_addr);
    if (bind(fd_, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0)
      throw std::runtime_error(std::string("cannot connect from ") + from);
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    throw std::runtime_error("cannot connect to the test server");
  Send(bytes);
}

OpenConnection::~OpenConnection() {
  if (fd_ >= 0) close(fd_);
}

bool OpenConnection::Send(const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // send may take only part of the bytes, hence the loop. Without MSG_NOSIGNAL, writing to a
    // closed connection would raise SIGPIPE and end the test process.
    const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;  // the server closed it: what it said is still to be read
    sent += static_cast<size_t>(n);
  }
  return true;
}

std::string OpenConnection::ReadUntil(std::string_view text, int count, int seconds) {
  const auto found = [&] {
    // ReadAll passes an empty text to mean "no match ends this". find() would report an empty text
    // at position 0 and end the read at once.
    if (text.empty()) return false;
    int seen = 0;
    // Matches don't overlap: "aa" is seen twice in "aaaa". The search covers the whole buffer each
    // time, so a text split between two reads is still found.
    for (size_t at = received_.find(text); at != std::string::npos; at = received_.find(text, at + text.size()))
      if (++seen >= count) return true;
    return false;
  };
  // One deadline for the whole call, so a server that trickles bytes can't extend it.
  const auto end = Clock::now() + std::chrono::seconds(seconds);
  while (!found()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) break;
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[65536];
    const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    received_.append(buffer, static_cast<size_t>(n));
  }
  std::string out;
  // Hands over everything received, including bytes after the text, and leaves the buffer empty.
  // After a timeout or a close it returns what had come, so the caller must check for the text
  // itself.
  out.swap(received_);
  return out;
}

std::string OpenConnection::ReadAll(int seconds) { return ReadUntil({}, 1, seconds); }

std::string OpenConnection::ReadSome(int seconds) {
  if (!received_.empty()) return std::exchange(received_, {});
  pollfd p{fd_, POLLIN, 0};
  if (poll(&p, 1, seconds * 1000) <= 0) return {};
  char buffer[65536];
  const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

bool OpenConnection::ClosedWithin(double seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    char buffer[65536];
    // A close shows only after the bytes sent before it are read, so they are read and dropped. An
    // error such as a reset counts as closed too.
    if (recv(fd_, buffer, sizeof buffer, 0) <= 0) return true;
  }
}

std::string Exchange(int port, const std::string& bytes, int seconds) {
  OpenConnection connection(port, bytes);
  return connection.ReadAll(seconds);
}

HttpResult HttpCall(int port, std::string_view method, std::string_view target, std::string_view body,
                    std::string_view contentType, int seconds, std::string* error) {
  std::string request = std::string(method) + " " + std::string(target) +
                        " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\nConnection: close\r\n";
  if (!contentType.empty()) request += "Content-Type: " + std::string(contentType) + "\r\n";
  // A POST without a body still states its length, as "Content-Length: 0".
  if (!body.empty() || method == "POST") request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  request += "\r\n";
  request += body;
  namespace http = boost::beast::http;
  http::response_parser<http::string_body> parser;
  parser.body_limit(64 * 1024 * 1024);
  // The answer to a HEAD may state a length but carries no body; without this the parser would
  // wait for one.
  parser.skip(method == "HEAD");
  // Lets one put() go on from the header into the body instead of stopping between them.
  parser.eager(true);
  boost::system::error_code ec;
  try {
    // Read until the answer is whole: a server may keep the connection open after it.
    OpenConnection connection(port, request);
    std::string bytes;
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (!parser.is_done() && Clock::now() < end) {
      // The cast drops the fraction, so one is added to keep the wait above zero: 0.4 s left
      // becomes 1. The call can thus overrun its limit by up to a second.
      const int left =
          static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(end - Clock::now()).count()) + 1;
      const std::string more = connection.ReadSome(left);
      if (more.empty()) {
        // An answer with no stated length ends where the connection does, and this completes it;
        // one cut short of its Content-Length sets an error instead.
        parser.put_eof(ec);
        break;
      }
      bytes += more;
      const std::size_t used = parser.put(boost::asio::buffer(bytes), ec);
      // Bytes the parser did not use, such as half a header line, stay in front of the next ones.
      // need_more only reports that state, so it is cleared below.
      bytes.erase(0, used);
      if (ec == http::error::need_more) ec = {};
      if (ec) break;
    }
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
  if (ec || !parser.is_done()) {
    if (error) *error = "no whole answer: " + (ec ? ec.message() : std::string("time out"));
    return std::nullopt;
  }
  HttpResponse response;
  const auto& message = parser.get();
  response.status = static_cast<int>(message.result_int());
  response.body = message.body();
  // A repeated header keeps an entry for each occurrence; get_header_value returns the first.
  for (const auto& field : message)
    response.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
  return response;
}
