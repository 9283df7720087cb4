// quorin-booster select batch: every duty of a CSV or JSONL file through its
// search, on every core, with one record per duty written in the file's order
// as soon as the duties before it are done. Rows are read as the searches take
// them and only a few chunks are in flight, so memory stays flat however long
// the file.
#include <QFile>
#include <QThread>
#include <cstdio>
#include <deque>
#include <future>
#include <memory>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/help_text.h"
#include "platform/csv.h"
#include "platform/json_writer.h"
#include "platform/output_file.h"
#include "platform/work_queue.h"
#include "selection/duty_format.h"
#include "selection/duty_run.h"
#include "selection/selection_json.h"

namespace {

constexpr int kMaxJobs = 64;
constexpr int kBatchHelpWidth = 97;  // the help's lines are broken before they grow longer
constexpr int kChunkRows = 32;       // rows a search task takes at once
constexpr int kChunksPerJob = 4;     // chunks in flight per search thread
constexpr qint64 kMaxLineBytes = 1 << 20;

enum class OutputFormat { Jsonl, Csv };

struct BatchRow {
  int Row = 0;
  QByteArray Line;  // the row as read, without its line break
  QString Problem;  // why the line could not be taken as a row
};

// The duties' source: lines of a file or of standard input, the blank ones skipped;
// in a CSV file a quoted cell may hold line breaks, and its row goes on over them.
class DutyLines {
 public:
  explicit DutyLines(const QString& path) : stdin_(path == QLatin1String("-")), file_(stdin_ ? QString() : path) {}
  bool Open(QString& error) {
    if (stdin_ ? !file_.open(stdin, QIODevice::ReadOnly) : !file_.open(QIODevice::ReadOnly)) {
      error = file_.errorString();
      return false;
    }
    return true;
  }

  // The next line with something on it; false at the end or on a read error (see Error).
  bool Next(QByteArray& line, bool& tooLong) {
    while (true) {
      if (!ReadLine(line, tooLong)) return false;
      if (tooLong || !line.trimmed().isEmpty()) break;
    }
    if (csv_) ContinueRecord(line, tooLong);
    return true;
  }
  // From now on the lines are CSV records; `first`, the line read last, is completed as one.
  void ReadCsv(QByteArray& first, bool& tooLong) {
    csv_ = true;
    ContinueRecord(first, tooLong);
  }
  QString Error() const { return error_; }

 private:
  bool ReadLine(QByteArray& line, bool& tooLong) {
    if (!pending_.empty()) {
      line = std::move(pending_.front().Text);
      tooLong = pending_.front().TooLong;
      pending_.pop_front();
      return true;
    }
    tooLong = false;
    line = file_.readLine(kMaxLineBytes);
    if (line.isEmpty()) {
      if (!file_.atEnd() && file_.error() != QFileDevice::NoError) error_ = file_.errorString();
      return false;
    }
    if (!line.endsWith('\n') && !file_.atEnd()) {
      // Longer than any duty: the rest of the line is passed over.
      tooLong = true;
      while (!file_.atEnd() && !file_.readLine(kMaxLineBytes).endsWith('\n')) {
      }
    }
    if (first_) {
      first_ = false;
      if (line.startsWith("\xEF\xBB\xBF")) line.remove(0, 3);  // a byte order mark
    }
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    return true;
  }
  // While the record ends inside a quoted cell, the next line belongs to it. A quote
  // still open at the end of the file or past the longest record, or one whose cell
  // ends in the middle of a later row, was a stray one: the record is its first line
  // alone, and the lines after it are read again as rows of their own.
  void ContinueRecord(QByteArray& record, bool& tooLong) {
    if (tooLong) return;  // its quotes are not known
    platform::CsvQuoteState quotes;
    quotes.Feed(record);
    std::deque<PendingLine> lines;
    qsizetype size = record.size();
    PendingLine next;
    while (quotes.InQuotedCell() && size <= kMaxLineBytes && ReadLine(next.Text, next.TooLong)) {
      quotes.Feed("\n");
      quotes.Feed(next.Text);
      size += 1 + next.Text.size() + (next.TooLong ? kMaxLineBytes : 0);
      lines.push_back(std::move(next));
    }
    QByteArray joined = record;
    for (const PendingLine& l : lines) joined += '\n' + l.Text;
    // A quote that closes only where text follows it (a later row's stray quote) opened no cell either.
    QStringList cells;
    if (quotes.InQuotedCell() || size > kMaxLineBytes ||
        (!lines.empty() && !platform::SplitCsvLine(QString::fromUtf8(joined), cells))) {
      pending_.insert(pending_.begin(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
      return;
    }
    record = std::move(joined);
  }

  struct PendingLine {
    QByteArray Text;
    bool TooLong = false;
  };
  bool stdin_;
  QFile file_;
  bool first_ = true;
  bool csv_ = false;
  std::deque<PendingLine> pending_;  // lines to be read again
  QString error_;
};

struct BatchSettings {
  OutputFormat Format = OutputFormat::Jsonl;
  bool AnswerYes = false;
  std::shared_ptr<const DutyTableColumns> Columns;  // CSV; none: JSONL
};

QString Number(double value) { return QString::fromStdString(platform::JsonWriter::Number(value)); }

// The CSV lines of one duty: one per listed model, or one telling the outcome.
void AppendCsvRecord(std::string& out, int row, const DutyRun& run) {
  const QString head = QString::number(row) + QLatin1Char(',') + DutyOutcomeName(run.Outcome) + QLatin1Char(',') +
                       platform::CsvCell(run.Message) + QLatin1Char(',');
  if (!run.Search || run.Search->Results.empty()) {
    out += (head + QStringLiteral(",,,,,,,,,,,")).toStdString() + '\n';
    return;
  }
  const bool vessel = run.Search->Duty.Type != kAppFlow;
  const QString supplyEnd = run.Search->Duty.Type == kAppTransfer ? Number(run.Search->SupplyEndPressure) : QString();
  for (const SelectionResult& r : run.Search->Results) {
    QStringList cells{QString::number(r.Model), platform::CsvCell(r.Designation.trimmed())};
    if (vessel)
      cells << QString() << QString() << QString() << QString::number(r.Minutes) << Number(r.Time) << Number(r.TotalAir)
            << Number(r.AverageAir) << Number(r.AverageCycles);
    else
      cells << Number(r.GasFlow) << Number(r.AirUsed) << Number(r.CyclesPerMinute) << QString() << QString()
            << QString() << QString() << QString();
    cells << (r.AirLimited ? QStringLiteral("true") : QStringLiteral("false")) << supplyEnd;
    out += (head + cells.join(QLatin1Char(','))).toStdString() + '\n';
  }
}

const char* kCsvHeader =
    "row,outcome,message,model,designation,gas_flow,air_used,cycles_per_minute,minutes,time,total_air,"
    "average_air,average_cycles,air_limited,supply_end_pressure\n";

// The records of a chunk of rows. Runs on a search thread: everything it calls is a
// function of its arguments, and the list font is measured with this task's own font.
std::string RunChunk(const std::vector<BatchRow>& rows, const BatchSettings& settings) {
  const TextMeasure measure = ListFontMeasure();
  std::string out;
  for (const BatchRow& row : rows) {
    DutyReading reading;
    if (!row.Problem.isEmpty())
      reading.Message = row.Problem;
    else if (settings.Columns) {
      QStringList cells;
      if (platform::SplitCsvLine(QString::fromUtf8(row.Line), cells))
        reading = settings.Columns->ReadRow(cells);
      else
        reading.Message = QStringLiteral("the row's quotes are not closed, or text follows a closing quote");
    } else {
      reading = ReadDutyRow(row.Line, row.Row);
    }
    if (reading.Duty && settings.AnswerYes) reading.Duty->AnswerYes = true;
    const DutyRun run =
        reading.Duty ? RunDuty(*reading.Duty, measure) : DutyRun{DutyOutcome::Refused, reading.Message, std::nullopt};
    if (settings.Format == OutputFormat::Csv) {
      AppendCsvRecord(out, row.Row, run);
    } else {
      platform::JsonWriter json;
      json.BeginObject().Field("row", row.Row);
      WriteDutyRunFields(json, reading.Duty ? &*reading.Duty : nullptr, run);
      json.EndObject();
      out += json.Text();
      out += '\n';
    }
  }
  return out;
}

// Where the records go: standard output, or a file that stands only once all is written.
class RecordSink {
 public:
  explicit RecordSink(const std::optional<QString>& path) {
    if (path) file_ = std::make_unique<platform::OutputFile>(*path);
  }
  bool Open() { return !file_ || file_->Open(); }
  bool Write(const std::string& text) {
    if (text.empty()) return true;
    if (file_)
      return file_->Device().write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  }
  bool Commit() { return file_ ? file_->Commit() : std::fflush(stdout) == 0; }
  QString ErrorString() const {
    return file_ ? file_->ErrorString() : QStringLiteral("standard output cannot be written");
  }
  QString Name() const { return file_ ? file_->Path() : QStringLiteral("standard output"); }

 private:
  std::unique_ptr<platform::OutputFile> file_;
};

int BatchFailure(int code, const QString& message) {
  return FailCommand(code, SelectBatchCommandDeclaration(), message);
}

// The options beside the duties' file: the records' format, the searches at once, the answers, the output.
struct BatchOptions {
  BatchSettings Settings;
  int Jobs = 1;
  std::optional<QString> Out;
};
std::optional<int> ReadBatchOptions(const Arguments& options, BatchOptions& batch) {
  batch.Settings.AnswerYes = options.Flag("yes");
  if (const std::optional<QString> format = options.Value("format")) {
    if (*format == QLatin1String("csv"))
      batch.Settings.Format = OutputFormat::Csv;
    else if (*format != QLatin1String("jsonl"))
      return BatchFailure(kExitInvalid, QStringLiteral("--format \"%1\" is not jsonl or csv").arg(*format));
  }
  batch.Jobs = std::max(1, QThread::idealThreadCount());
  if (const std::optional<QString> text = options.Value("jobs")) {
    bool ok = false;
    batch.Jobs = text->trimmed().toInt(&ok);
    if (!ok || batch.Jobs < 1 || batch.Jobs > kMaxJobs)
      return BatchFailure(kExitInvalid, QStringLiteral("--jobs \"%1\" is not a number 1..%2").arg(*text).arg(kMaxJobs));
  }
  batch.Out = options.Value("out");
  if (batch.Out && batch.Out->isEmpty()) return BatchFailure(kExitInvalid, QStringLiteral("--out needs a file name"));
  return std::nullopt;
}

// The duties' file opened and its first row read (a CSV file's header before it, which
// sets the columns): the reading, where `line` is the first row when `more`.
struct DutySource {
  explicit DutySource(const QString& path) : Path(path), Lines(path) {}
  QString Path;
  DutyLines Lines;
  QByteArray Line;
  bool TooLong = false;
  bool More = false;
};
std::optional<int> OpenDuties(DutySource& source, BatchSettings& settings) {
  const QString& path = source.Path;
  QString error;
  if (!source.Lines.Open(error))
    return BatchFailure(kExitInvalid, QStringLiteral("cannot read \"%1\": %2").arg(path, error));
  source.More = source.Lines.Next(source.Line, source.TooLong);
  // A JSONL file's rows are JSON; anything else begins with a CSV header.
  const QByteArray first = source.Line.trimmed();
  const bool jsonl = source.More && (first.startsWith('{') || first.startsWith('['));
  if (source.More && !jsonl) {
    source.Lines.ReadCsv(source.Line, source.TooLong);
    QStringList names;
    QString message;
    if (source.TooLong || !platform::SplitCsvLine(QString::fromUtf8(source.Line), names))
      message = QStringLiteral("its first line is not a CSV header");
    const DutyTableColumns columns =
        message.isEmpty() ? DutyTableColumns::FromHeader(names, message) : DutyTableColumns();
    if (!message.isEmpty())
      return BatchFailure(kExitInvalid, QStringLiteral("cannot read \"%1\": %2").arg(path, message));
    settings.Columns = std::make_shared<const DutyTableColumns>(columns);
    source.More = source.Lines.Next(source.Line, source.TooLong);
  }
  if (!source.Lines.Error().isEmpty())
    return BatchFailure(kExitInvalid, QStringLiteral("cannot read \"%1\": %2").arg(path, source.Lines.Error()));
  if (!source.More)
    return BatchFailure(kExitInvalid, QStringLiteral("\"%1\" holds no duty%2")
                                          .arg(path, settings.Columns ? QStringLiteral(", only a header") : QString()));
  return std::nullopt;
}

// Every row through its search on `jobs` threads, the records written in the rows' order
// as soon as those before are: false once they cannot be written (no more duties are
// started then). `rows` counts the rows read.
bool RunRows(DutySource& source, const BatchSettings& settings, int jobs, RecordSink& sink, int& rows) {
  bool written = settings.Format != OutputFormat::Csv || sink.Write(kCsvHeader);
  const size_t window = static_cast<size_t>(jobs) * kChunksPerJob;
  // No more chunks are in flight than may wait, so each is taken at once.
  platform::WorkQueue pool(jobs, window);
  std::deque<std::future<std::string>> inFlight;
  auto writeFirst = [&] {
    const std::string records = inFlight.front().get();
    inFlight.pop_front();
    written = written && sink.Write(records);
  };
  while (source.More && written) {
    std::vector<BatchRow> chunk;
    while (source.More && chunk.size() < static_cast<size_t>(kChunkRows)) {
      BatchRow r;
      r.Row = ++rows;
      if (source.TooLong)
        r.Problem = QStringLiteral("the row is longer than %1 bytes").arg(kMaxLineBytes);
      else
        r.Line = source.Line;
      chunk.push_back(std::move(r));
      source.More = source.Lines.Next(source.Line, source.TooLong);
    }
    if (inFlight.size() >= window) writeFirst();
    auto records = std::make_shared<std::promise<std::string>>();
    inFlight.push_back(records->get_future());
    std::function<void()> job = [chunk = std::move(chunk), &settings, records] {
      try {
        records->set_value(RunChunk(chunk, settings));
      } catch (...) {
        records->set_exception(std::current_exception());
      }
    };
    if (!pool.TryPost(job)) job();
  }
  while (!inFlight.empty()) writeFirst();
  return written;
}

}  // namespace

const platform::RequestDeclaration& SelectBatchCommandDeclaration() {
  static const platform::RequestDeclaration declaration = [] {
    using platform::OptionKind;
    // A table's columns: the entries, then the type and the duty's options.
    const QStringList columns = DutyTableColumns::FieldNames();
    platform::RequestDeclaration s;
    s.Command = QStringLiteral("select batch");
    s.Summary = QStringLiteral("every duty of a CSV or JSONL file, or - for standard input (see select batch --help)");
    s.Usage = {QStringLiteral("select batch DUTIES [--out FILE] [--format jsonl|csv] [--jobs N] [--yes]")};
    s.Intro =
        QStringLiteral(
            "Runs every duty of DUTIES as select does and writes one record per duty, in the file's order.\n") +
        WrappedText(
            QStringLiteral("DUTIES is a CSV file whose header names the duty's fields (%1 and the entries: %2), one "
                           "duty a line, or a JSONL file of duty objects as --save-duty writes them; - reads standard "
                           "input. An empty cell or a field left out takes the selection screen's opening value; "
                           "blank lines are skipped.")
                .arg(columns.mid(kSelectionEntryCount).join(QStringLiteral(", ")),
                     columns.mid(0, kSelectionEntryCount).join(QStringLiteral(", "))),
            kBatchHelpWidth);
    s.Options = {
        {.Name = QStringLiteral("out"),
         .Kind = OptionKind::File,
         .Value = QStringLiteral("FILE"),
         .Help = QStringLiteral("write the records to FILE instead of standard output"),
         .Fronts = platform::kCommandLine},
        {.Name = QStringLiteral("format"),
         .Kind = OptionKind::Choice,
         .Value = QStringLiteral("F"),
         .Help = QStringLiteral("jsonl (default): {\"row\", \"duty\", \"outcome\", \"message\", \"results\"} a line;\n"
                                "csv: a line per listed model, or one for a duty with none"),
         .Fronts = platform::kCommandLine,
         .Default = QStringLiteral("jsonl"),
         .Choices = {QStringLiteral("jsonl"), QStringLiteral("csv")}},
        {.Name = QStringLiteral("jobs"),
         .Kind = OptionKind::WholeNumber,
         .Value = QStringLiteral("N"),
         .Help = QStringLiteral("searches run at once (default: one per core)"),
         .Fronts = platform::kCommandLine,
         .Lowest = 1,
         .Highest = kMaxJobs},
        {.Name = QStringLiteral("yes"),
         .Kind = OptionKind::Switch,
         .Help = QStringLiteral("answer every question of every search OK or Yes"),
         .Fronts = platform::kCommandLine},
    };
    s.Notes = QStringLiteral(
        "A row that cannot be read or run is told in its own record. Exit 0 when every row was read,\n"
        "2 when the file cannot be or holds no duty, 1 when the records cannot be written.");
    s.Column = 20;
    return s;
  }();
  return declaration;
}

int RunSelectBatchCommand(const QStringList& args) {
  const platform::RequestDeclaration& declaration = SelectBatchCommandDeclaration();
  // DUTIES comes first; "-" is a name, not an option.
  if (args.isEmpty())
    return BatchFailure(kExitInvalid, QStringLiteral("give the duties file\n") + HelpText(declaration));
  const bool named = args.front() == QLatin1String("-") || !args.front().startsWith(QLatin1String("--"));
  Arguments options(declaration);
  if (const std::optional<int> exitCode = ParseCommandOptions(options, args.mid(named ? 1 : 0))) return *exitCode;
  if (!named) return BatchFailure(kExitInvalid, QStringLiteral("give the duties file first\n") + HelpText(declaration));

  BatchOptions batch;
  if (const std::optional<int> refused = ReadBatchOptions(options, batch)) return *refused;
  DutySource source(args.front());
  if (const std::optional<int> refused = OpenDuties(source, batch.Settings)) return *refused;
  RecordSink sink(batch.Out);
  if (!sink.Open())
    return BatchFailure(kExitFailure, QStringLiteral("cannot write \"%1\": %2").arg(*batch.Out, sink.ErrorString()));

  int rows = 0;
  const bool written = RunRows(source, batch.Settings, batch.Jobs, sink, rows);
  if (!source.Lines.Error().isEmpty())
    return BatchFailure(
        kExitInvalid,
        QStringLiteral("cannot read \"%1\" after row %2: %3").arg(source.Path).arg(rows).arg(source.Lines.Error()));
  // Committed even after a failed write: that is where the file says why.
  if (!sink.Commit() || !written)
    return BatchFailure(kExitFailure, QStringLiteral("cannot write \"%1\": %2").arg(sink.Name(), sink.ErrorString()));
  return kExitSuccess;
}
