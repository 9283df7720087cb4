// The server's bounds on work and its stop: requests in work bounded with 503 beyond
// the queue, the time limit on waiting, requests in flight finished when it stops, and
// `quorin-booster serve` ending cleanly on SIGTERM.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <future>
#include <mutex>

#include "tests/support/run_cli.h"
#include "tests/web/test_server.h"

namespace {

const std::string kModelsRequest = "GET /api/models HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n";

std::string StatusLine(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }

// Holds the requests it answers until the test opens it.
class Gate {
 public:
  web::ApiResponse Pass(const web::ApiRequest& request) {
    std::unique_lock lock(mutex_);
    ++entered_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
    return web::Answer(request);
  }
  bool WaitEntered(int count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return entered_ >= count; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int entered_ = 0;
  bool open_ = false;
};

bool WaitFor(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace

// One worker, one request allowed to wait: while the worker answers one, the next
// waits, and the one after is told at once that the server is busy. The one that
// waited is served when the worker is free, or refused when it waited longer than the
// time limit.
TEST(WebServer, BoundsTheWorkAndAnswersBusyBeyondIt) {
  struct Case {
    std::chrono::milliseconds TimeLimit;
    const char* Waited;
  };
  for (const Case c : {Case{std::chrono::milliseconds(10000), "HTTP/1.1 200 OK"},
                       Case{std::chrono::milliseconds(300), "HTTP/1.1 503 Service Unavailable"}}) {
    SCOPED_TRACE(c.Waited);
    Gate gate;
    web::ServerOptions options;
    options.Threads = 1;
    options.MaxWaiting = 1;
    options.TimeLimit = c.TimeLimit;
    options.Answerer = [&gate](const web::ApiRequest& request) { return gate.Pass(request); };
    TestServer server(options);

    OpenConnection inWork(server.Port(), kModelsRequest);
    ASSERT_TRUE(gate.WaitEntered(1));
    OpenConnection waiting(server.Port(), kModelsRequest);
    ASSERT_TRUE(WaitFor([&] { return server.Server().Waiting() == 1; }));
    const auto start = std::chrono::steady_clock::now();
    const std::string busy = Exchange(server.Port(), kModelsRequest);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    EXPECT_EQ(StatusLine(busy), "HTTP/1.1 503 Service Unavailable");
    EXPECT_NE(busy.find("Retry-After: 1"), std::string::npos);
    EXPECT_NE(busy.find(R"({"error": "The server is busy: try again in a moment."})"), std::string::npos);

    // Long enough for the short limit to pass while the worker is held.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    gate.Open();
    EXPECT_EQ(StatusLine(inWork.ReadAll()), "HTTP/1.1 200 OK");
    EXPECT_EQ(StatusLine(waiting.ReadAll()), c.Waited);
  }
}

TEST(WebServer, StopFinishesTheRequestInFlight) {
  TestServer server;
  OpenConnection inFlight(server.Port(), "GET /api/models HTTP/1.1\r\nHost: test\r\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  auto stopped = std::async(std::launch::async, [&] { server.Stop(); });
  // Stopping waits for the request being read.
  EXPECT_EQ(stopped.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
  inFlight.Send("Connection: close\r\n\r\n");
  const std::string answer = inFlight.ReadAll();
  EXPECT_EQ(StatusLine(answer), "HTTP/1.1 200 OK");
  EXPECT_NE(answer.find("\"ModelNumber\": 44"), std::string::npos);
  EXPECT_EQ(stopped.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

TEST(WebServer, ServeCommandListensOnLoopbackAndStopsCleanlyOnSigterm) {
  QProcess serve;
  serve.start(QUORIN_CLI, {"serve", "--port", "0", "--threads", "2"});
  ASSERT_TRUE(serve.waitForStarted(10000));
  QByteArray err;
  const QRegularExpression listening(R"(serve: http://127\.0\.0\.1:(\d+)/ with 2 threads)");
  QRegularExpressionMatch match;
  for (int i = 0; i < 100 && !match.hasMatch(); ++i) {
    serve.waitForReadyRead(100);
    err += serve.readAllStandardError();
    match = listening.match(QString::fromUtf8(err));
  }
  ASSERT_TRUE(match.hasMatch()) << err.toStdString();
  const int port = match.captured(1).toInt();
  EXPECT_EQ(StatusLine(Exchange(port, kModelsRequest)), "HTTP/1.1 200 OK");

  ::kill(static_cast<pid_t>(serve.processId()), SIGTERM);
  ASSERT_TRUE(serve.waitForFinished(10000));
  err += serve.readAllStandardError();
  EXPECT_EQ(serve.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(serve.exitCode(), 0);
  EXPECT_TRUE(err.contains("GET /api/models 200")) << err.toStdString();
  EXPECT_TRUE(err.endsWith("serve: stopped\n")) << err.toStdString();
}

TEST(WebServer, ServeCommandRefusesBadOptions) {
  struct Case {
    QStringList Args;
    const char* Message;
  };
  const Case cases[] = {
      {{"--port", "70000"}, "serve: --port \"70000\" is not a port 0..65535"},
      {{"--threads", "0"}, "serve: --threads \"0\" is not a number 1..256"},
      {{"--per-client", "-1"}, "serve: --per-client \"-1\" is not a number 0..100000"},
      {{"--bind", ""}, "serve: --bind needs an address"},
      {{"--bind", "256.1.1.1", "--port", "0"}, "serve: cannot listen on 256.1.1.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Message);
    const RunResult r = RunCli(QStringList{"serve"} + c.Args);
    EXPECT_NE(r.Code, 0);
    EXPECT_TRUE(r.Err.startsWith(c.Message)) << r.Err.toStdString();
  }
}
