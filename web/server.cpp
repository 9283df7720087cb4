#include "web/server.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QDateTime>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include "web/api.h"
#include "web/work_queue.h"

namespace web {

namespace {

using Clock = std::chrono::steady_clock;

// A request line and its headers: the library limits a line to 8 kB; these bound the rest.
constexpr std::size_t kMaxHeaderCount = 64;
constexpr std::size_t kMaxHeaderBytes = 16 * 1024;

// When the request the calling thread serves reached the routing; unset for one the
// library refused before (a malformed request line, say).
std::optional<Clock::time_point>& RequestStart() {
  thread_local std::optional<Clock::time_point> start;
  return start;
}

void Send(httplib::Response& res, const ApiResponse& answer) {
  res.status = answer.Status;
  for (const auto& [name, value] : answer.Headers) res.set_header(name.c_str(), value);
  res.set_content(answer.Body, answer.ContentType.c_str());
}

// A refusal after which the connection is closed: what follows on it (a body left
// unread, a busy client's next request) must not be taken for another request. The
// library closes a connection whose answer's writer reports a failure, so the body is
// written whole and then the failure reported.
void Refuse(httplib::Response& res, const ApiResponse& answer) {
  res.status = answer.Status;
  for (const auto& [name, value] : answer.Headers) res.set_header(name.c_str(), value);
  res.set_header("Connection", "close");
  auto body = std::make_shared<const std::string>(answer.Body);
  res.set_content_provider(body->size(), answer.ContentType.c_str(),
                           [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                             sink.write(body->data() + offset, length);
                             return false;
                           });
}

void Refuse(httplib::Response& res, int status, const QString& message) { Refuse(res, ErrorAnswer(status, message)); }

QString TooLargeMessage(std::size_t limit) {
  return QStringLiteral("The request's body is larger than %1 kB.").arg(limit / 1024);
}

std::size_t HeaderBytes(const httplib::Request& req) {
  std::size_t bytes = 0;
  for (const auto& [name, value] : req.headers) bytes += name.size() + value.size() + 4;
  return bytes;
}

// The parameters come from the address's query alone: the library also reads a form-encoded
// body into its parameters, and a body is a duty, never parameters.
ApiRequest ToApiRequest(const httplib::Request& req) {
  ApiRequest request{req.method, req.path, {}, req.body};
  if (const std::size_t mark = req.target.find('?'); mark != std::string::npos) {
    httplib::Params params;
    httplib::detail::parse_query_text(req.target.substr(mark + 1), params);
    for (const auto& [name, value] : params) request.Query.emplace_back(name, value);
  }
  return request;
}

std::string LogLine(const httplib::Request& req, const httplib::Response& res) {
  const QString time = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
  std::string ms = "-";
  if (const std::optional<Clock::time_point>& start = RequestStart()) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::chrono::duration<double, std::milli>(Clock::now() - *start).count());
    ms = text;
  }
  RequestStart().reset();
  // Control characters of a hostile path stay out of the log.
  std::string path = req.path.empty() ? "-" : req.path;
  std::replace_if(
      path.begin(), path.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }, '?');
  std::string method = req.method.empty() ? "-" : req.method;
  std::replace_if(
      method.begin(), method.end(), [](unsigned char c) { return c <= 0x20 || c >= 0x7f; }, '?');
  return time.toStdString() + " " + method + " " + path + " " + std::to_string(res.status) + " " + ms + " ms";
}

}  // namespace

int DefaultThreads() { return std::max(8, 4 * static_cast<int>(std::thread::hardware_concurrency())); }

struct Server::Impl {
  ServerOptions Options;
  httplib::Server Http;
  int BoundPort = 0;
};

Server::Server(ServerOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->Options = std::move(options);
  ServerOptions& o = impl_->Options;
  if (o.Threads <= 0) o.Threads = DefaultThreads();
  if (!o.Log) o.Log = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
  httplib::Server& http = impl_->Http;

  const int threads = o.Threads;
  const std::size_t waiting =
      static_cast<std::size_t>(std::max(1, o.WaitingPerThread)) * static_cast<std::size_t>(threads);
  http.new_task_queue = [threads, waiting] { return new WorkQueue(threads, waiting); };
  http.set_payload_max_length(o.MaxBodyBytes);
  // Headers and body go out in separate writes: without this each answer waits for the delayed ack.
  http.set_tcp_nodelay(true);
  http.set_read_timeout(std::chrono::duration_cast<std::chrono::microseconds>(o.ReadTimeout));
  http.set_write_timeout(std::chrono::duration_cast<std::chrono::microseconds>(o.WriteTimeout));
  http.set_keep_alive_timeout(o.KeepAliveSeconds);
  http.set_keep_alive_max_count(static_cast<std::size_t>(std::max(1, o.KeepAliveRequests)));
  http.set_default_headers({{"Content-Security-Policy", "default-src 'self'"},
                            {"X-Content-Type-Options", "nosniff"},
                            {"Referrer-Policy", "no-referrer"}});

  const std::chrono::milliseconds timeLimit = o.TimeLimit;
  http.set_pre_routing_handler([timeLimit](const httplib::Request& req, httplib::Response& res) {
    const Clock::time_point now = Clock::now();
    RequestStart() = now;
    ConnectionTicket& ticket = CurrentConnection();
    const std::optional<Clock::time_point> queuedAt = ticket.QueuedAt;
    ticket.QueuedAt.reset();
    if (ticket.Busy || (queuedAt && now - *queuedAt > timeLimit)) {
      Refuse(res, 503, kBusyMessage);
      res.set_header("Retry-After", "1");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (req.headers.size() > kMaxHeaderCount || HeaderBytes(req) > kMaxHeaderBytes) {
      Refuse(res, 431, QStringLiteral("The request's headers are too large."));
      return httplib::Server::HandlerResponse::Handled;
    }
    std::string allowed;
    switch (MatchRoute(req.method, req.path, &allowed)) {
      case RouteMatch::Found:
        return httplib::Server::HandlerResponse::Unhandled;
      case RouteMatch::NoSuchPath:
      case RouteMatch::WrongMethod:
        // The answer says which; the body, if any, is never read.
        Refuse(res, Answer(ToApiRequest(req)));
        return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  const auto handle = [](const httplib::Request& req, httplib::Response& res) { Send(res, Answer(ToApiRequest(req))); };
  http.Get(".*", handle);
  http.Post(".*", handle);

  const std::size_t maxBody = o.MaxBodyBytes;
  http.set_error_handler([maxBody](const httplib::Request&, httplib::Response& res) {
    if (res.has_header("Content-Type")) return;  // answered already
    switch (res.status) {
      case 413:
        Refuse(res, 413, TooLargeMessage(maxBody));
        break;
      case 404:
        Send(res, ErrorAnswer(404, kNotFoundMessage));
        break;
      default:
        Refuse(res, res.status, QStringLiteral("The request could not be read."));
        break;
    }
  });
  http.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    Send(res, ErrorAnswer(500, QStringLiteral("The request could not be answered.")));
  });
  http.set_logger([log = o.Log](const httplib::Request& req, const httplib::Response& res) { log(LogLine(req, res)); });
}

Server::~Server() { Stop(); }

bool Server::Bind(std::string& error) {
  const ServerOptions& o = impl_->Options;
  if (o.Port == 0) {
    impl_->BoundPort = impl_->Http.bind_to_any_port(o.Bind);
  } else if (impl_->Http.bind_to_port(o.Bind, o.Port)) {
    impl_->BoundPort = o.Port;
  } else {
    impl_->BoundPort = -1;
  }
  if (impl_->BoundPort <= 0) {
    error = "cannot listen on " + o.Bind + " port " + std::to_string(o.Port) +
            (errno ? std::string(": ") + std::strerror(errno) : std::string());
    return false;
  }
  return true;
}

int Server::Port() const { return impl_->BoundPort; }

void Server::Run() { impl_->Http.listen_after_bind(); }

void Server::Stop() { impl_->Http.stop(); }

namespace {

// SIGINT and SIGTERM write to a pipe; a thread reads it and stops the server, which
// cannot be done from a signal handler.
int gStopPipe[2] = {-1, -1};

extern "C" void OnStopSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(gStopPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

int Serve(const ServerOptions& options) {
  PrepareAnswers();
  Server server(options);
  std::string error;
  if (!server.Bind(error)) {
    std::fprintf(stderr, "serve: %s\n", error.c_str());
    return 1;
  }
  if (pipe2(gStopPipe, O_CLOEXEC) != 0) {
    std::fprintf(stderr, "serve: %s\n", std::strerror(errno));
    return 1;
  }
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  std::thread watcher([&server] {
    char byte = 0;
    while (read(gStopPipe[0], &byte, 1) < 0 && errno == EINTR) {
    }
    server.Stop();
  });

  const bool ipv6 = options.Bind.find(':') != std::string::npos;
  std::fprintf(stderr, "serve: http://%s%s%s:%d/ with %d threads; Ctrl+C or SIGTERM stops\n", ipv6 ? "[" : "",
               options.Bind.c_str(), ipv6 ? "]" : "", server.Port(),
               options.Threads > 0 ? options.Threads : DefaultThreads());
  server.Run();  // returns once the requests in work are answered

  OnStopSignal(0);  // ends the watcher when the server stopped for another reason
  watcher.join();
  signal(SIGINT, SIG_DFL);
  signal(SIGTERM, SIG_DFL);
  close(gStopPipe[0]);
  close(gStopPipe[1]);
  gStopPipe[0] = gStopPipe[1] = -1;
  std::fprintf(stderr, "serve: stopped\n");
  return 0;
}

}  // namespace web
