#include "web/server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDateTime>
#include <QString>
#include <algorithm>
#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/work_queue.h"
#include "web/answer_cache.h"

namespace web {

namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;

// After a refusal that closes, what the client still sends is read and dropped for this
// long (and at most so much), so that closing does not reset the connection before the
// client has read the answer.
constexpr std::chrono::milliseconds kDrainTime{1000};
constexpr std::size_t kDrainBytes = 1024 * 1024;
// What a request being read when the server stops still gets.
constexpr std::chrono::milliseconds kStopGrace{1000};
// Connections told "busy" (and their answer's read) at once; beyond them one is closed unanswered.
constexpr int kMostRefusing = 256;
// What one connection reads at a turn, into its thread's buffer.
constexpr std::size_t kReadBytes = 64 * 1024;

char* ReadBuffer() {
  thread_local std::unique_ptr<char[]> buffer(new char[kReadBytes]);
  return buffer.get();
}

ApiResponse BusyAnswer() {
  ApiResponse answer = ErrorAnswer(503, kBusyMessage);
  answer.Headers.emplace_back("Retry-After", "1");
  return answer;
}

std::string LogLine(std::string_view method, std::string_view path, int status,
                    std::optional<Clock::time_point> start) {
  const QString time = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
  char ms[32] = "-";
  if (start)
    std::snprintf(ms, sizeof ms, "%.2f", std::chrono::duration<double, std::milli>(Clock::now() - *start).count());
  return time.toStdString() + " " + LogSafe(method) + " " + LogSafe(path) + " " + std::to_string(status) + " " + ms +
         " ms";
}

}  // namespace

int DefaultThreads() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

int ListenBacklog() {
  std::ifstream file("/proc/sys/net/core/somaxconn");
  int most = 0;
  if (file >> most && most > 0) return most;
  return SOMAXCONN;
}

class Session;

// What the connections share with the server.
struct ServerState {
  ServerOptions Options;
  // One event loop per thread, each with its share of the connections: a connection's
  // handlers run on its loop's one thread, and no loop's queue is shared.
  std::vector<std::unique_ptr<asio::io_context>> Ios;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> Running;  // until Stop
  std::optional<tcp::acceptor> Acceptor;                                            // on the first loop
  std::optional<asio::steady_timer> AcceptPause;
  std::size_t NextIo = 0;
  std::unique_ptr<platform::WorkQueue> Work;
  std::unique_ptr<AnswerCache> Cache;  // with web::Answer only
  int BoundPort = 0;
  std::atomic<bool> Stopping{false};

  std::mutex Mutex;  // guards what follows
  std::unordered_map<Session*, std::weak_ptr<Session>> Sessions;
  std::unordered_map<std::string, int> PerClient;
  int Admitted = 0;  // sessions that serve requests; the others only say "busy"
  int Refusing = 0;

  void Accept();
  void OnAccept(const ErrorCode& ec, asio::io_context& io, tcp::socket socket);
  void Forget(Session* session, const std::optional<std::string>& client) {
    std::lock_guard lock(Mutex);
    Sessions.erase(session);
    if (!client) {
      --Refusing;
      return;
    }
    --Admitted;
    if (const auto it = PerClient.find(*client); it != PerClient.end() && --it->second <= 0) PerClient.erase(it);
  }
};

// One connection: its requests read as they arrive, each answered before the next is
// read (so pipelined requests are answered in order, once each), under one deadline at
// a time. Every handler runs on the one thread of the connection's event loop.
class Session : public std::enable_shared_from_this<Session> {
 public:
  // `client`: the address whose connections it counts among, none for a connection that
  // is only told "busy".
  Session(ServerState& server, asio::io_context& io, tcp::socket socket, std::optional<std::string> client)
      : server_(server),
        io_(io),
        socket_(std::move(socket)),
        timer_(socket_.get_executor()),
        reader_(server.Options.Limits),
        client_(std::move(client)) {}
  ~Session() { server_.Forget(this, client_); }

  void Start() {
    ErrorCode ec;
    socket_.set_option(tcp::no_delay(true), ec);
    socket_.non_blocking(true, ec);
    if (!client_) return Respond(BusyAnswer(), true);
    // A new connection's first request may be as late as a request's headers may take.
    SetDeadline(Clock::now() + server_.Options.HeadTimeout);
    Process();
  }

  void OnStop() {
    switch (phase_) {
      case Phase::Waiting:
        // A request whose first bytes are here, though not yet read, is in flight too.
        ReadAvailable(false);
        if (phase_ == Phase::Waiting) return CloseNow();
        if (phase_ == Phase::Reading && deadline_ > Clock::now() + kStopGrace) SetDeadline(Clock::now() + kStopGrace);
        break;
      case Phase::Reading:
        if (deadline_ > Clock::now() + kStopGrace) SetDeadline(Clock::now() + kStopGrace);
        break;
      case Phase::Closing:
        CloseNow();
        break;
      default:
        break;  // the answer in work or on its way closes the connection
    }
  }

  asio::any_io_executor Executor() { return socket_.get_executor(); }

 private:
  enum class Phase { Waiting, Reading, Working, Writing, Closing, Closed };

  void SetDeadline(Clock::time_point at) {
    deadline_ = at;
    timer_.expires_at(at);
    timer_.async_wait([self = shared_from_this()](const ErrorCode& ec) {
      if (!ec) self->OnDeadline();
    });
  }

  void OnDeadline() {
    if (Clock::now() < deadline_) return;  // a later deadline was set meanwhile
    switch (phase_) {
      case Phase::Reading:
        Respond(ErrorAnswer(408, QStringLiteral("The request did not arrive in time.")), true);
        break;
      case Phase::Working:
        break;
      default:
        CloseNow();
        break;
    }
  }

  void NoteStart() {
    if (phase_ != Phase::Waiting || !reader_.Started()) return;
    phase_ = Phase::Reading;
    start_ = Clock::now();
    SetDeadline(*start_ + server_.Options.HeadTimeout);
  }

  // Reads on in what has arrived, and waits for more when it needs it.
  void Process() {
    for (;;) {
      NoteStart();
      const RequestReader::Step step = reader_.Next();
      NoteStart();
      switch (step) {
        case RequestReader::Step::NeedBytes:
          if (peerClosed_) return CloseNow();
          return WaitForBytes();
        case RequestReader::Step::BodyFollows:
          SetDeadline(Clock::now() + server_.Options.BodyTimeout);
          if (reader_.WantsContinue()) {
            asio::async_write(socket_, asio::buffer(kContinueLine.data(), kContinueLine.size()),
                              [self = shared_from_this()](const ErrorCode& ec, std::size_t) {
                                if (ec) return self->CloseNow();
                                if (self->phase_ == Phase::Reading) self->Process();
                              });
            return;
          }
          continue;
        case RequestReader::Step::Request:
          return Dispatch(reader_.TakeRequest());
        case RequestReader::Step::Refused:
          return Respond(reader_.Refusal(), reader_.RefusalCloses());
      }
    }
  }

  void WaitForBytes() {
    socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](const ErrorCode& ec) {
      if (ec || (self->phase_ != Phase::Waiting && self->phase_ != Phase::Reading)) return;
      self->ReadAvailable();
    });
  }

  // Reads what has arrived; then reads on in it unless `process` is false and no request has begun.
  void ReadAvailable(bool process = true) {
    char* buffer = ReadBuffer();
    std::size_t total = 0;
    while (total < kReadBytes) {
      ErrorCode ec;
      const std::size_t n = socket_.read_some(asio::buffer(buffer, kReadBytes), ec);
      if (ec == asio::error::would_block || ec == asio::error::try_again) break;
      if (ec) {
        // The client closed (or broke) its side: what it sent whole is still answered.
        peerClosed_ = true;
        break;
      }
      reader_.Append(std::string_view(buffer, n));
      total += n;
    }
    if (process || reader_.Started()) Process();
  }

  void Dispatch(ApiRequest request) {
    phase_ = Phase::Working;
    head_ = reader_.IsHead();
    keepAlive_ = reader_.KeepAlive();
    method_ = request.Method;
    path_ = request.Path;
    timer_.cancel();
    const bool keep = server_.Cache && AnswerCache::Keeps(request);
    if (keep) {
      if (const std::optional<ApiResponse> known = server_.Cache->Find(request)) return Respond(*known, false);
    }
    std::function<void()> job = [self = shared_from_this(), request = std::move(request), queued = Clock::now(),
                                 guard = asio::make_work_guard(io_), keep]() {
      ApiResponse answer;
      bool busy = false;
      if (Clock::now() - queued > self->server_.Options.TimeLimit) {
        answer = BusyAnswer();
        busy = true;
      } else {
        try {
          answer = self->server_.Options.Answerer(request);
          if (keep) self->server_.Cache->Keep(request, answer);
        } catch (const std::exception&) {
          answer = ErrorAnswer(500, QStringLiteral("The request could not be answered."));
        }
      }
      asio::post(self->Executor(), [self, answer = std::move(answer), busy]() { self->Respond(answer, busy); });
    };
    if (!server_.Work->TryPost(job)) Respond(BusyAnswer(), true);
  }

  void Respond(const ApiResponse& answer, bool close) {
    if (phase_ == Phase::Working) {
      close = close || !keepAlive_ || peerClosed_ || server_.Stopping;
    } else {
      // Refused while being read: what the reader read of it.
      head_ = reader_.IsHead();
      method_ = reader_.Method();
      path_ = reader_.Path();
    }
    if (client_) server_.Options.Log(LogLine(method_, path_, answer.Status, start_));
    out_ = WriteAnswer(answer, head_, close);
    phase_ = Phase::Writing;
    SetDeadline(Clock::now() + server_.Options.WriteTimeout);
    asio::async_write(
        socket_, asio::buffer(out_),
        [self = shared_from_this(), close](const ErrorCode& ec, std::size_t) { self->OnWritten(ec, close); });
  }

  void OnWritten(const ErrorCode& ec, bool close) {
    if (phase_ != Phase::Writing) return;
    std::string().swap(out_);  // a printout's memory goes back at once
    if (ec) return CloseNow();
    if (close) return CloseGracefully();
    if (server_.Stopping) return CloseNow();
    phase_ = Phase::Waiting;
    start_.reset();
    SetDeadline(Clock::now() + server_.Options.IdleTimeout);
    Process();
  }

  void CloseGracefully() {
    phase_ = Phase::Closing;
    ErrorCode ec;
    socket_.shutdown(tcp::socket::shutdown_send, ec);
    if (server_.Stopping) return CloseNow();
    SetDeadline(Clock::now() + kDrainTime);
    Drain();
  }

  void Drain() {
    socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](const ErrorCode& ec) {
      if (ec || self->phase_ != Phase::Closing) return;
      char* buffer = ReadBuffer();
      for (;;) {
        ErrorCode readError;
        const std::size_t n = self->socket_.read_some(asio::buffer(buffer, kReadBytes), readError);
        if (readError == asio::error::would_block || readError == asio::error::try_again) break;
        self->drained_ += n;
        if (readError || self->drained_ > kDrainBytes) return self->CloseNow();
      }
      self->Drain();
    });
  }

  void CloseNow() {
    phase_ = Phase::Closed;
    ErrorCode ec;
    timer_.cancel();
    socket_.close(ec);
  }

  ServerState& server_;
  asio::io_context& io_;
  tcp::socket socket_;
  asio::steady_timer timer_;
  RequestReader reader_;
  const std::optional<std::string> client_;
  Phase phase_ = Phase::Waiting;
  Clock::time_point deadline_;
  std::optional<Clock::time_point> start_;  // the first byte of the request being read
  bool peerClosed_ = false;
  bool head_ = false;
  bool keepAlive_ = false;
  std::string method_;
  std::string path_;
  std::string out_;
  std::size_t drained_ = 0;
};

void ServerState::Accept() {
  asio::io_context& io = *Ios[NextIo++ % Ios.size()];
  Acceptor->async_accept(io,
                         [this, &io](const ErrorCode& ec, tcp::socket socket) { OnAccept(ec, io, std::move(socket)); });
}

void ServerState::OnAccept(const ErrorCode& ec, asio::io_context& io, tcp::socket socket) {
  if (ec == asio::error::operation_aborted || Stopping || !Acceptor->is_open()) return;
  if (ec) {
    // Out of file descriptors, say: a pause rather than a busy loop.
    AcceptPause->expires_after(std::chrono::milliseconds(50));
    AcceptPause->async_wait([this](const ErrorCode& waited) {
      if (!waited && !Stopping) Accept();
    });
    return;
  }
  ErrorCode addressError;
  const std::string client = socket.remote_endpoint(addressError).address().to_string();
  std::shared_ptr<Session> session;
  {
    std::lock_guard lock(Mutex);
    // Stop sets the flag before it takes the lock to tell every session: none is missed.
    if (Stopping) return;
    const auto known = PerClient.find(client);
    const int fromClient = known == PerClient.end() ? 0 : known->second;
    if (!addressError && Admitted < Options.MaxConnections &&
        (Options.MaxPerClient <= 0 || fromClient < Options.MaxPerClient)) {
      ++Admitted;
      ++PerClient[client];
      session = std::make_shared<Session>(*this, io, std::move(socket), client);
    } else if (Refusing < kMostRefusing) {
      ++Refusing;
      session = std::make_shared<Session>(*this, io, std::move(socket), std::nullopt);
    }
    if (session) Sessions.emplace(session.get(), session);
  }
  // Beyond even the connections told "busy", a connection is closed unanswered.
  if (session) asio::post(session->Executor(), [session] { session->Start(); });
  Accept();
}

struct Server::Impl : ServerState {};

Server::Server(ServerOptions options) : impl_(std::make_unique<Impl>()) {
  ServerOptions& o = impl_->Options;
  o = std::move(options);
  if (o.Threads <= 0) o.Threads = DefaultThreads();
  if (!o.Log) o.Log = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
  if (!o.Answerer) {
    o.Answerer = Answer;
    if (o.CachedAnswers > 0) impl_->Cache = std::make_unique<AnswerCache>(o.CachedAnswers);
  }
  impl_->Work = std::make_unique<platform::WorkQueue>(o.Threads, o.MaxWaiting);
  for (int i = 0; i < o.Threads; ++i) {
    impl_->Ios.push_back(std::make_unique<asio::io_context>(1));
    impl_->Running.push_back(asio::make_work_guard(*impl_->Ios.back()));
  }
  impl_->Acceptor.emplace(*impl_->Ios.front());
  impl_->AcceptPause.emplace(*impl_->Ios.front());
}

Server::~Server() {
  Stop();
  impl_->Work->Shutdown();
}

bool Server::Bind(std::string& error) {
  const ServerOptions& o = impl_->Options;
  const auto fail = [&](const std::string& why) {
    error = "cannot listen on " + o.Bind + " port " + std::to_string(o.Port) + ": " + why;
    return false;
  };
  ErrorCode ec;
  const asio::ip::address address = asio::ip::make_address(o.Bind, ec);
  if (ec) return fail("not an address");
  if (o.Port < 0 || o.Port > 65535) return fail("not a port");
  const tcp::endpoint endpoint(address, static_cast<unsigned short>(o.Port));
  tcp::acceptor& acceptor = *impl_->Acceptor;
  if (acceptor.open(endpoint.protocol(), ec)) return fail(ec.message());
  acceptor.set_option(asio::socket_base::reuse_address(true), ec);
  if (acceptor.bind(endpoint, ec) || acceptor.listen(ListenBacklog(), ec)) {
    const std::string why = ec.message();
    acceptor.close(ec);
    return fail(why);
  }
  impl_->BoundPort = acceptor.local_endpoint(ec).port();
  return true;
}

int Server::Port() const { return impl_->BoundPort; }

std::size_t Server::Waiting() const { return impl_->Work->Waiting(); }

void Server::Run() {
  Impl& d = *impl_;
  if (d.Stopping || !d.Acceptor->is_open()) return;
  asio::post(d.Acceptor->get_executor(), [&d] { d.Accept(); });
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < d.Ios.size(); ++i) threads.emplace_back([&d, i] { d.Ios[i]->run(); });
  d.Ios.front()->run();
  for (std::thread& t : threads) t.join();
}

void Server::Stop() {
  Impl& d = *impl_;
  if (d.Stopping.exchange(true)) return;
  asio::post(d.Acceptor->get_executor(), [&d] {
    ErrorCode ec;
    d.Acceptor->close(ec);
    d.AcceptPause->cancel();
  });
  std::vector<std::shared_ptr<Session>> open;
  {
    std::lock_guard lock(d.Mutex);
    for (const auto& [raw, weak] : d.Sessions)
      if (std::shared_ptr<Session> session = weak.lock()) open.push_back(std::move(session));
  }
  for (std::shared_ptr<Session>& session : open) asio::post(session->Executor(), [session] { session->OnStop(); });
  // Each loop ends once its connections have ended.
  for (auto& running : d.Running) running.reset();
}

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

// The request log on standard error, written by a thread of its own a few times a second
// rather than a write per request; what is left is written when it ends.
class StderrLog {
 public:
  StderrLog()
      : thread_([this] {
          std::unique_lock lock(mutex_);
          while (!done_) {
            changed_.wait_for(lock, std::chrono::milliseconds(100));
            Flush(lock);
          }
        }) {}
  ~StderrLog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  void Write(const std::string& line) {
    std::lock_guard lock(mutex_);
    pending_ += line;
    pending_ += '\n';
  }

 private:
  void Flush(std::unique_lock<std::mutex>& lock) {
    if (pending_.empty()) return;
    std::string out;
    out.swap(pending_);
    lock.unlock();
    std::fwrite(out.data(), 1, out.size(), stderr);
    lock.lock();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::string pending_;
  bool done_ = false;
  std::thread thread_;
};

// Stops the server on SIGINT or SIGTERM, through that pipe, while it lives.
class StopOnSignals {
 public:
  explicit StopOnSignals(Server& server) : server_(server) {}
  // False with the reason when the pipe cannot be made.
  bool Start(std::string& error) {
    if (pipe2(gStopPipe, O_CLOEXEC) != 0) {
      error = std::strerror(errno);
      return false;
    }
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    watcher_ = std::thread([this] {
      char byte = 0;
      while (read(gStopPipe[0], &byte, 1) < 0 && errno == EINTR) {
      }
      server_.Stop();
    });
    return true;
  }
  ~StopOnSignals() {
    if (!watcher_.joinable()) return;
    OnStopSignal(0);  // ends the watcher when the server stopped for another reason
    watcher_.join();
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    close(gStopPipe[0]);
    close(gStopPipe[1]);
    gStopPipe[0] = gStopPipe[1] = -1;
  }

 private:
  Server& server_;
  std::thread watcher_;
};

void PrintListening(const ServerOptions& options, int port) {
  const bool ipv6 = options.Bind.find(':') != std::string::npos;
  std::fprintf(stderr, "serve: http://%s%s%s:%d/ with %d threads; Ctrl+C or SIGTERM stops\n", ipv6 ? "[" : "",
               options.Bind.c_str(), ipv6 ? "]" : "", port, options.Threads > 0 ? options.Threads : DefaultThreads());
}

}  // namespace

int Serve(const ServerOptions& given) {
  PrepareAnswers();
  ServerOptions options = given;
  std::optional<StderrLog> log;
  if (!options.Log) options.Log = [&log](const std::string& line) { log->Write(line); };
  log.emplace();
  {
    Server server(options);
    std::string error;
    if (!server.Bind(error)) {
      std::fprintf(stderr, "serve: %s\n", error.c_str());
      return 1;
    }
    StopOnSignals stopper(server);
    if (!stopper.Start(error)) {
      std::fprintf(stderr, "serve: %s\n", error.c_str());
      return 1;
    }
    PrintListening(options, server.Port());
    server.Run();  // returns once the requests in work are answered
  }
  log.reset();  // the last lines written
  std::fprintf(stderr, "serve: stopped\n");
  return 0;
}

}  // namespace web
