/*
 * Turns a connection's bytes into whole requests or refusals ready to send, and answers into
 * bytes. Append adds to one buffer, and Next feeds its unread part to a Beast parser that exists
 * only while a request is being read. Once the head is in, it is checked against the limits and
 * the routes, so a request can be refused before its body is parsed. The method, path and flags
 * outlast the parser and describe the request last read until another begins. A finished request
 * or refusal must be taken before Next is called again, since the next one overwrites it.
 */
#include "web/http_reader.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>
#include <optional>

namespace web {

namespace http = boost::beast::http;

namespace {

using Parser = http::request_parser<http::string_body>;

// Beast's own limit on the whole head: above what our limits allow together, so that
// our checks, which name the limit passed, decide at the edges.
std::size_t HeadLimit(const HttpLimits& limits) { return limits.MaxTargetBytes + limits.MaxHeaderBytes + 1024; }

std::string_view View(boost::beast::string_view text) { return {text.data(), text.size()}; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// -1 marks a character that is no hex digit; PercentDecoded then keeps the escape as plain text.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

const QString kUnreadable = QStringLiteral("The request could not be read.");
const QString kBadFraming =
    QStringLiteral("The request's length is not clear: give one Content-Length, or Transfer-Encoding: chunked alone.");

}  // namespace

std::string PercentDecoded(std::string_view text, bool plusIsSpace) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Both digits must be there: in "a%2" the sign is at 1 and 1 + 2 < 3 fails, so it is copied as
    // it stands. For "%2F" the digits give 2 * 16 + 15 = 47, which is '/'.
    if (c == '%' && i + 2 < text.size()) {
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    decoded += (plusIsSpace && c == '+') ? ' ' : c;
  }
  return decoded;
}

// The text is split before it is decoded, so an escaped %26 or %3D stays inside its name or value.
// "a=1&&b=x=y" gives a with "1" and b with "x=y": empty pairs are skipped and only the first '='
// divides.
Params QueryParams(std::string_view query) {
  Params params;
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (pair.empty()) continue;
    const std::size_t eq = pair.find('=');
    params.emplace_back(PercentDecoded(pair.substr(0, eq), true),
                        eq == std::string_view::npos ? std::string() : PercentDecoded(pair.substr(eq + 1), true));
  }
  return params;
}

std::string LogSafe(std::string_view text) {
  if (text.empty()) return "-";
  std::string safe(text);
  for (char& c : safe)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
  return safe;
}

std::string WriteAnswer(const ApiResponse& answer, bool head, bool close) {
  // Control characters become spaces because a line break inside a value would otherwise end the
  // header and start another.
  const auto headerLine = [](std::string& out, std::string_view name, std::string_view value) {
    out.append(name).append(": ");
    for (const char c : value) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? ' ' : c;
    out.append("\r\n");
  };
  std::string out;
  out.reserve(256 + answer.Body.size());
  const std::string_view reason = View(http::obsolete_reason(static_cast<http::status>(answer.Status)));
  out.append("HTTP/1.1 ").append(std::to_string(answer.Status)).append(" ").append(reason).append("\r\n");
  if (!answer.ContentType.empty()) headerLine(out, "Content-Type", answer.ContentType);
  // Written for HEAD too, with the size of the body that is then left out.
  headerLine(out, "Content-Length", std::to_string(answer.Body.size()));
  // blob: images: the page shows the pictures it fetched by POST (the compare graph) from its own memory.
  headerLine(out, "Content-Security-Policy", "default-src 'self'; img-src 'self' blob:");
  headerLine(out, "X-Content-Type-Options", "nosniff");
  headerLine(out, "Referrer-Policy", "no-referrer");
  for (const auto& [name, value] : answer.Headers) headerLine(out, name, value);
  headerLine(out, "Connection", close ? "close" : "keep-alive");
  out.append("\r\n");
  if (!head) out.append(answer.Body);
  return out;
}

struct RequestReader::Impl {
  HttpLimits Limits;
  std::string Buffer;
  std::size_t Used = 0;       // bytes of Buffer the parser has taken
  std::size_t HeadStart = 0;  // where in Buffer the request being read begins
  // Set by Begin and emptied when the request is finished or refused; its presence is what tells
  // Next and Started that a request is under way.
  std::optional<Parser> Request;
  // Makes CheckHead run once for each request, though Next may pass the finished head many times
  // while the body arrives.
  bool HeadChecked = false;
  bool Continue = false;
  bool Keep = false;
  bool Head = false;
  ApiRequest Taken;
  ApiResponse Refused;
  bool RefusedCloses = true;
  std::string Method = "-";
  std::string Path = "-";

  std::string_view Unread() const { return std::string_view(Buffer).substr(Used); }

  // A parser reads a single message, so each request gets a new one, and its limits must be set
  // before the first bytes go in. With the default limits the head may take 8192 + 16384 + 1024 =
  // 25600 bytes.
  void Begin() {
    HeadStart = Used;
    Request.emplace();
    Request->header_limit(static_cast<std::uint32_t>(HeadLimit(Limits)));
    Request->body_limit(Limits.MaxBodyBytes);
    HeadChecked = false;
    Continue = false;
    Keep = false;
    Head = false;
    Method.assign(1, '-');
    Path.assign(1, '-');
  }

  // Dropping the parser frees the message as well, so views into it must not be used after this
  // call.
  Step Refuse(int status, const QString& message, bool close = true) {
    Refused = ErrorAnswer(status, message);
    RefusedCloses = close;
    Request.reset();
    return Step::Refused;
  }

  // A head too large for Beast: the request line's target, or the headers.
  Step RefuseHeadLimit() {
    // Finds which limit was passed by measuring the first line from the request's start. The 64
    // bytes over the target limit leave room for the method and the version on that line: by
    // default, a line end found beyond 8256 bytes, or none at all, blames the address.
    const std::size_t lineEnd = std::string_view(Buffer).substr(HeadStart).find('\n');
    if (lineEnd == std::string_view::npos || lineEnd > Limits.MaxTargetBytes + 64)
      return Refuse(414,
                    QStringLiteral("The request's address is longer than %1 kB.").arg(Limits.MaxTargetBytes / 1024));
    return Refuse(431, QStringLiteral("The request's headers are too large."));
  }

  Step RefuseParse(const boost::system::error_code& ec) {
    if (ec == http::error::header_limit) return RefuseHeadLimit();
    if (ec == http::error::body_limit)
      return Refuse(413, QStringLiteral("The request's body is larger than %1 kB.").arg(Limits.MaxBodyBytes / 1024));
    if (ec == http::error::bad_content_length || ec == http::error::bad_transfer_encoding)
      return Refuse(400, kBadFraming);
    return Refuse(400, kUnreadable);
  }

  // The checks once the head is read; nullopt when the request may go on.
  std::optional<Step> CheckHead() {
    const auto& message = Request->get();
    const std::string_view target = View(message.target());
    const std::size_t mark = target.find('?');
    // The method and path are stored before any check, so that a refusal can still be logged with
    // them.
    Method = std::string(View(message.method_string()));
    Head = message.method() == http::verb::head;
    Path = PercentDecoded(target.substr(0, mark), false);
    // Counts the target as it was sent, still encoded: "%20" is three bytes here.
    if (target.size() > Limits.MaxTargetBytes)
      return Refuse(414,
                    QStringLiteral("The request's address is longer than %1 kB.").arg(Limits.MaxTargetBytes / 1024));
    std::size_t count = 0;
    std::size_t bytes = 0;
    for (const auto& field : message) {
      ++count;
      // The 4 stands for ": " and the line end, so "Host: a" counts as 4 + 1 + 4 = 9 bytes.
      bytes += field.name_string().size() + field.value().size() + 4;
    }
    if (count > Limits.MaxHeaderCount || bytes > Limits.MaxHeaderBytes)
      return Refuse(431, QStringLiteral("The request's headers are too large."));
    if (message.method() == http::verb::unknown) return Refuse(400, kUnreadable);
    // Only chunked framing is read: any other transfer coding leaves the length unclear.
    if (const auto te = message.find(http::field::transfer_encoding); te != message.end()) {
      // The whole value must be "chunked": a list such as "gzip, chunked" is refused, and so is a
      // repeated field.
      if (!EqualsNoCase(Trimmed(View(te->value())), "chunked") || message.count(http::field::transfer_encoding) > 1)
        return Refuse(400, kBadFraming);
    }
    for (const auto& field : message) {
      if (field.name() != http::field::content_encoding) continue;
      if (!EqualsNoCase(Trimmed(View(field.value())), "identity"))
        return Refuse(415, QStringLiteral("The request's body must not be compressed (no Content-Encoding)."));
    }
    // "Content-Length: 0" counts as no body, while chunked framing counts as one even if it turns
    // out to be empty.
    const bool hasBody = Request->chunked() || (Request->content_length() && *Request->content_length() > 0);
    Keep = message.keep_alive();
    if (const RouteMatch match = MatchRoute(Method, Path); match != RouteMatch::Found) {
      // The answer says which; a body is never read, and the connection closes when one was sent.
      Refused = Answer({Method, Path, QueryParams(mark == std::string_view::npos ? "" : target.substr(mark + 1)), {}});
      // The one refusal that can leave the connection open: without a body, the next request
      // starts right after this head. The answer is built before the parser is dropped because
      // target points into the parser's message.
      RefusedCloses = hasBody || !Keep;
      Request.reset();
      return Step::Refused;
    }
    if (hasBody) {
      if (const auto expect = message.find(http::field::expect); expect != message.end())
        Continue = EqualsNoCase(Trimmed(View(expect->value())), "100-continue");
    }
    return std::nullopt;
  }
};

RequestReader::RequestReader(HttpLimits limits) : impl_(std::make_unique<Impl>()) { impl_->Limits = limits; }
// Defined here, where Impl is complete, as unique_ptr needs the whole type to delete it.
RequestReader::~RequestReader() = default;

void RequestReader::Append(std::string_view bytes) {
  Impl& d = *impl_;
  // Bytes already parsed are dropped only once they are at least half of the buffer, so the tail
  // that moves is never longer than what is removed. With 600 of 1000 bytes used, 400 move to the
  // front and Used returns to 0. Views from Unread do not survive this call.
  if (d.Used > 0 && d.Used >= d.Buffer.size() / 2) {
    d.Buffer.erase(0, d.Used);
    d.HeadStart -= std::min(d.HeadStart, d.Used);
    d.Used = 0;
  }
  d.Buffer.append(bytes);
}

bool RequestReader::Started() const {
  const std::string_view unread = impl_->Unread();
  return impl_->Request || unread.find_first_not_of("\r\n") != std::string_view::npos;
}

RequestReader::Step RequestReader::Next() {
  Impl& d = *impl_;
  if (!d.Request) {
    // Blank lines before a request are ignored, as clients may send one after a body.
    const std::size_t start = d.Unread().find_first_not_of("\r\n");
    if (start == std::string_view::npos) {
      // Only line ends are waiting; marking them used lets the next Append drop them.
      d.Used = d.Buffer.size();
      return Step::NeedBytes;
    }
    d.Used += start;
    d.Begin();
  }
  for (;;) {
    boost::system::error_code ec;
    const std::string_view unread = d.Unread();
    const std::size_t used = d.Request->put(boost::asio::const_buffer(unread.data(), unread.size()), ec);
    // Added whatever ec says, since bytes the parser took before it stopped must not be handed to
    // it again.
    d.Used += used;
    if (ec == http::error::need_more) {
      // Beast needs a head or a chunk's line whole: no more than the head's limit waits unparsed.
      if (d.Unread().size() > HeadLimit(d.Limits))
        return d.HeadChecked ? d.Refuse(400, kUnreadable) : d.RefuseHeadLimit();
      return Step::NeedBytes;
    }
    if (ec) return d.RefuseParse(ec);
    if (d.Request->is_header_done() && !d.HeadChecked) {
      d.HeadChecked = true;
      if (const std::optional<Step> refused = d.CheckHead()) return *refused;
      // Until now the parser stopped after the head, which let CheckHead run first. From here one
      // put may go on through the body and its chunks. BodyFollows is returned even if body bytes
      // are already buffered, so the caller must call Next again rather than wait for the socket
      // first.
      d.Request->eager(true);
      if (!d.Request->is_done()) return Step::BodyFollows;
    }
    if (d.Request->is_done()) {
      // The message is moved out before the parser goes, and must live until the query is parsed
      // because target points into it.
      auto message = d.Request->release();
      d.Request.reset();
      const std::string_view target = View(message.target());
      const std::size_t mark = target.find('?');
      d.Taken = ApiRequest{d.Method, d.Path, QueryParams(mark == std::string_view::npos ? "" : target.substr(mark + 1)),
                           std::move(message.body())};
      // An idle connection keeps no large buffer.
      if (d.Used == d.Buffer.size() && d.Buffer.capacity() > 16 * 1024) {
        // Swapping with an empty string gives the memory back, which clear() need not do. Both
        // offsets must then return to 0.
        std::string().swap(d.Buffer);
        d.Used = d.HeadStart = 0;
      }
      return Step::Request;
    }
    // Without progress the loop would put the same bytes for ever.
    if (used == 0) return Step::NeedBytes;
  }
}

bool RequestReader::WantsContinue() const { return impl_->Continue; }
// Moves the request out, so it is to be called once for each Step::Request.
ApiRequest RequestReader::TakeRequest() { return std::move(impl_->Taken); }
bool RequestReader::KeepAlive() const { return impl_->Keep; }
bool RequestReader::IsHead() const { return impl_->Head; }
const ApiResponse& RequestReader::Refusal() const { return impl_->Refused; }
bool RequestReader::RefusalCloses() const { return impl_->RefusedCloses; }
const std::string& RequestReader::Method() const { return impl_->Method; }
const std::string& RequestReader::Path() const { return impl_->Path; }

}  // namespace web
