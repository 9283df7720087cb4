// quorin-booster serve: the JSON API and the selection page over HTTP (web/).
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "web/server.h"

namespace {

// Sets both Lowest and Highest, which ReadWholeNumber dereferences without a test.
platform::OptionDeclaration WholeNumberOption(const char* name, int lowest, int highest, const char* help) {
  return {.Name = QLatin1String(name),
          .Kind = platform::OptionKind::WholeNumber,
          .Value = QStringLiteral("N"),
          .Help = QLatin1String(help),
          .Fronts = platform::kCommandLine,
          .Lowest = lowest,
          .Highest = highest};
}

// A whole number option within its declared range: none when not given, else the
// number or the refusal (`what` names what it is: "a port").
std::optional<int> ReadWholeNumber(const Arguments& options, const QString& name, const char* what,
                                   std::optional<platform::Refusal>& refusal) {
  // `name` must be one the declaration holds, with both bounds set: the option found and its
  // bounds are dereferenced unchecked.
  const std::optional<QString> text = options.Value(name);
  if (!text) return std::nullopt;
  const platform::OptionDeclaration& option = *options.Declaration().Find(name);
  const int low = static_cast<int>(*option.Lowest), high = static_cast<int>(*option.Highest);
  bool ok = false;
  // toInt gives 0 for text that is no number or overflows an int, and 0 is within the range of the
  // port and per-client options, so only `ok` tells "abc" from "0".
  const int value = text->trimmed().toInt(&ok);
  if (ok && value >= low && value <= high) return value;
  // For --port 70000 the number parses but lies above 65535, and the text ends in: is not a port
  // 0..65535.
  refusal = platform::Refusal::Value(name, QStringLiteral("\"%1\" is not %2 %3..%4")
                                               .arg(platform::EchoedText(*text), QLatin1String(what))
                                               .arg(low)
                                               .arg(high));
  // The same result as for an option not given: the caller has to look at `refusal` to tell the
  // two apart.
  return std::nullopt;
}

}  // namespace

const platform::RequestDeclaration& ServeCommandDeclaration() {
  // Built on the first call and kept for the rest of the run, so the reference returned stays
  // valid.
  static const platform::RequestDeclaration declaration = {
      .Command = QStringLiteral("serve"),
      .Summary = QStringLiteral("the selection on the web: a JSON API and a page, over HTTP"),
      .Intro =
          QStringLiteral("Serves the selection page at / and the JSON API under /api/ over HTTP/1.1, one log line\n"
                         "per request on standard error, until SIGINT (Ctrl+C) or SIGTERM, finishing the requests\n"
                         "in work. Requests carry all they need: instances can run side by side."),
      .Options = {{.Name = QStringLiteral("bind"),
                   .Kind = platform::OptionKind::Text,
                   .Value = QStringLiteral("ADDR"),
                   .Help = QStringLiteral("the address to listen on (default 127.0.0.1, this machine only)"),
                   .Fronts = platform::kCommandLine,
                   .Default = QStringLiteral("127.0.0.1")},
                  WholeNumberOption("port", 0, 65535, "the port (default 8080; 0 takes any free port)"),
                  WholeNumberOption("threads", 1, 256,
                                    "requests in work at once, 1..256 (default one per processor);\n"
                                    "beyond them and a bounded queue the answer is 503"),
                  WholeNumberOption("per-client", 0, 100000,
                                    "open connections from one client address, 0..100000 (default 64;\n"
                                    "0: no bound, for instances behind a proxy that bounds them itself)")},
      .Column = 16,
  };
  return declaration;
}

// Values given on the command line overwrite the fields of ServerOptions, and whatever is not
// given keeps the default set there. Everything is read and checked before Serve is called, so a
// refused option ends the command before any serving begins.
int RunServeCommand(const QStringList& args) {
  const platform::RequestDeclaration& declaration = ServeCommandDeclaration();
  Arguments options(declaration);
  // An exit code here means the command is already over; none means the options were parsed and
  // can be read.
  if (const std::optional<int> exitCode = ParseCommandOptions(options, args)) return *exitCode;
  web::ServerOptions server;
  if (const std::optional<QString> bind = options.Value("bind")) {
    // An address of blanks alone counts as empty, since the value is trimmed before use.
    if (bind->trimmed().isEmpty())
      return FailCommand(kExitInvalid, declaration, QStringLiteral("--bind needs an address"));
    server.Bind = bind->trimmed().toStdString();
  }
  // Shared by the three reads below: once one has set it, the later ones are skipped, so the first
  // refusal is the one reported. With --port 70000 --threads 0 that is the port's.
  std::optional<platform::Refusal> refusal;
  const std::optional<int> port = ReadWholeNumber(options, "port", "a port", refusal);
  const std::optional<int> threads = refusal ? std::nullopt : ReadWholeNumber(options, "threads", "a number", refusal);
  const std::optional<int> perClient =
      refusal ? std::nullopt : ReadWholeNumber(options, "per-client", "a number", refusal);
  // Has to come before the values are applied: a refused option reads as none, and without this
  // return the server would start on its default instead.
  if (refusal) return FailOptions(*refusal, declaration);
  // Tests whether a number was given, not whether it is zero, so --port 0 and --per-client 0 reach
  // the server as 0.
  if (port) server.Port = *port;
  if (threads) server.Threads = *threads;
  if (perClient) server.MaxPerClient = *perClient;
  return web::Serve(server);
}
