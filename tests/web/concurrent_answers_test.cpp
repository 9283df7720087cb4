// The web paints on all its threads at once: every kind of picture and printout,
// answered by many threads side by side, comes out byte for byte as one thread
// alone answers it.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <random>
#include <thread>
#include <vector>

#include "web/api.h"

namespace {

// The same text serves twice: as the body of a report POST and, in Requests(), as the `duty` query
// value of a graph GET.
constexpr char kFlowDuty[] =
    R"({"format": "quorin-duty", "version": 1, "type": "flow", "metric": false,
        "entries": {"air": "90", "air-available": "250", "inlet": "100", "outlet": "200", "flow": "10"}})";
constexpr char kFillDuty[] =
    R"({"format": "quorin-duty", "version": 1, "type": "fill", "metric": true, "gas": 2,
        "entries": {"air": "6", "air-available": "7000", "inlet": "70", "receiver-start": "70",
                    "receiver-final": "200", "receiver-capacity": "400"}})";
constexpr char kEmptyDuty[] =
    R"({"format": "quorin-duty", "version": 1, "type": "empty", "answers": "yes",
        "entries": {"air": "90", "air-available": "250", "supply-start": "200", "supply-min": "100",
                    "supply-capacity": "14.5", "outlet": "300"}})";

web::ApiRequest Get(const std::string& path, web::Params query) { return {"GET", path, std::move(query), {}}; }
web::ApiRequest Post(const std::string& path, web::Params query, const std::string& body) {
  return {"POST", path, std::move(query), body};
}

// Every picture and printout the web makes, over models, units, gases and duties.
std::vector<web::ApiRequest> Requests() {
  // The loop gives 6 models times 4 pictures, 24 requests, and the lines after it add 9, so the
  // list holds 33. The test refers to a request by its index here.
  std::vector<web::ApiRequest> r;
  for (const char* model : {"1", "9", "20", "34", "40", "44"}) {
    r.push_back(Get("/api/graph.png", {{"model", model}}));
    r.push_back(Get("/api/graph.svg", {{"model", model}, {"metric", ""}, {"gas", "CO2"}, {"air", "120"}}));
    r.push_back(Get("/api/drawing.png", {{"model", model}, {"inches", ""}}));
    r.push_back(Get("/api/drawing.svg", {{"model", model}}));
  }
  r.push_back(Get("/api/datasheet.pdf", {{"model", "KV-15"}, {"graph", ""}, {"metric", ""}}));
  r.push_back(Get("/api/datasheet.pdf", {{"model", "8KVT-30/150"}, {"drawing", ""}, {"inches", ""}, {"office", "5"}}));
  r.push_back(Get("/api/chart.pdf", {}));
  r.push_back(Get("/api/chart.pdf", {{"imperial", ""}, {"office", "3"}}));
  r.push_back(
      Post("/api/report.pdf", {{"model", "KVD-4"}, {"specific-power", "20"}, {"energy-price", "0.15"}}, kFlowDuty));
  r.push_back(Post("/api/report.pdf", {{"model", "KV-152"}}, kFillDuty));
  r.push_back(Post("/api/report.pdf", {{"model", "KV-15"}}, kEmptyDuty));
  r.push_back(Get("/api/graph.png", {{"model", "KVD-4"}, {"duty", kFlowDuty}}));
  r.push_back(Get("/api/graph.svg", {{"model", "KV-152"}, {"duty", kFillDuty}}));
  return r;
}

// An answer as bytes, its PDF creation date (which ticks) set aside.
std::string Comparable(const web::ApiResponse& answer) {
  std::string body = answer.Body;
  // Built on the first call, which the test makes from its single-threaded pass before any thread
  // starts; later calls share it.
  static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
  // Latin-1 maps each byte to one character and back, so the binary parts of a PDF survive the
  // trip through QString. A UTF-8 decoding would replace invalid sequences and could hide a
  // difference.
  if (answer.ContentType == "application/pdf")
    body = QString::fromLatin1(body.data(), static_cast<qsizetype>(body.size())).remove(date).toLatin1().toStdString();
  std::string headers;
  for (const auto& [name, value] : answer.Headers) headers += name + ": " + value + "\n";
  return std::to_string(answer.Status) + " " + answer.ContentType + "\n" + headers + body;
}

}  // namespace

TEST(ConcurrentAnswers, ManyThreadsPaintEveryPictureAndPrintoutAsOneThreadDoes) {
  web::PrepareAnswers();
  const std::vector<web::ApiRequest> requests = Requests();
  std::vector<std::string> alone;
  for (const web::ApiRequest& request : requests) {
    const web::ApiResponse answer = web::Answer(request);
    // Stops the test before any thread starts, so that an error answer never becomes the reference
    // the threads are compared with.
    ASSERT_EQ(answer.Status, 200) << request.Path << ": " << answer.Body;
    alone.push_back(Comparable(answer));
  }

  // Each thread answers every request twice, in an order of its own, so that different
  // kinds of painting overlap.
  constexpr int kThreads = 8;
  // All threads raise this one counter, hence the atomic. The paths need no lock, because each
  // thread writes only its own slot and the vector is never resized.
  std::atomic<int> differing{0};
  std::vector<std::string> firstDifference(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // `t` is captured by value because the loop goes on changing it; the rest is captured by
    // reference and outlives the threads, which are joined below.
    threads.emplace_back([&, t] {
      std::vector<size_t> order;
      for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < requests.size(); ++i) order.push_back(i);
      // Shuffling after both rounds are listed mixes them: 66 entries, each index twice, possibly
      // back to back. The seed is the thread's number, so a thread keeps its order from run to
      // run.
      std::shuffle(order.begin(), order.end(), std::mt19937(static_cast<unsigned>(t)));
      for (size_t i : order) {
        if (Comparable(web::Answer(requests[i])) == alone[i]) continue;
        ++differing;
        if (firstDifference[static_cast<size_t>(t)].empty()) firstDifference[static_cast<size_t>(t)] = requests[i].Path;
      }
    });
  }
  // The joins must come before the slots are read, since only then are the threads' writes
  // finished and visible here.
  for (std::thread& thread : threads) thread.join();
  std::string where;
  for (const std::string& path : firstDifference) where += path.empty() ? "" : path + " ";
  EXPECT_EQ(differing.load(), 0) << "answers that differed from the single thread's, first in: " << where;
}
