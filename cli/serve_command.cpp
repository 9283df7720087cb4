// quorin-booster serve: the JSON API and the selection page over HTTP (web/).
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "web/server.h"

namespace {

constexpr const char* kServeHelp =
    "usage: quorin-booster serve [--bind ADDR] [--port N] [--threads N] [--per-client N]\n"
    "Serves the selection page at / and the JSON API under /api/ over HTTP/1.1, one log line\n"
    "per request on standard error, until SIGINT (Ctrl+C) or SIGTERM, finishing the requests\n"
    "in work. Requests carry all they need: instances can run side by side.\n"
    "  --bind ADDR   the address to listen on (default 127.0.0.1, this machine only)\n"
    "  --port N      the port (default 8080; 0 takes any free port)\n"
    "  --threads N   requests in work at once, 1..256 (default one per processor);\n"
    "                beyond them and a bounded queue the answer is 503\n"
    "  --per-client N  open connections from one client address, 0..100000 (default 64;\n"
    "                0: no bound, for instances behind a proxy that bounds them itself)";

std::optional<int> ReadWholeNumber(const Arguments& options, const QString& name, int low, int high) {
  const std::optional<QString> text = options.Value(name);
  if (!text) return std::nullopt;
  bool ok = false;
  const int value = text->trimmed().toInt(&ok);
  if (!ok || value < low || value > high) return low - 1;
  return value;
}

}  // namespace

int RunServeCommand(const QStringList& args) {
  Arguments options({"bind", "port", "threads", "per-client"}, {});
  if (const std::optional<int> exitCode = ParseCommandOptions(options, args, kServeHelp)) return *exitCode;
  web::ServerOptions server;
  if (const std::optional<QString> bind = options.Value("bind")) {
    if (bind->trimmed().isEmpty()) return Fail(kExitInvalid, QStringLiteral("serve: --bind needs an address"));
    server.Bind = bind->trimmed().toStdString();
  }
  if (const std::optional<int> port = ReadWholeNumber(options, "port", 0, 65535)) {
    if (*port < 0)
      return Fail(kExitInvalid, QStringLiteral("serve: --port \"%1\" is not a port 0..65535")
                                    .arg(platform::EchoedText(*options.Value("port"))));
    server.Port = *port;
  }
  if (const std::optional<int> threads = ReadWholeNumber(options, "threads", 1, 256)) {
    if (*threads < 1)
      return Fail(kExitInvalid, QStringLiteral("serve: --threads \"%1\" is not a number 1..256")
                                    .arg(platform::EchoedText(*options.Value("threads"))));
    server.Threads = *threads;
  }
  if (const std::optional<int> perClient = ReadWholeNumber(options, "per-client", 0, 100000)) {
    if (*perClient < 0)
      return Fail(kExitInvalid, QStringLiteral("serve: --per-client \"%1\" is not a number 0..100000")
                                    .arg(platform::EchoedText(*options.Value("per-client"))));
    server.MaxPerClient = *perClient;
  }
  return web::Serve(server);
}
