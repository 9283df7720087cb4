#pragma once
// The server's workers. A fixed number of threads serve the connections, taking them
// from a queue of bounded length; a connection that finds the queue full goes to one
// more thread that only answers "busy" (503), and when even that one's short queue is
// full the accepting thread answers it itself. So at most `workers` requests are in
// work at once and no queue grows without bound.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace web {

// What the thread serving a connection knows of it.
struct ConnectionTicket {
  bool Busy = false;  // answer every request "busy": the queue was full when it came
  // When it was queued; cleared once its first request has been checked against the time limit.
  std::optional<std::chrono::steady_clock::time_point> QueuedAt;
};
// The ticket of the connection the calling thread serves.
ConnectionTicket& CurrentConnection();

class WorkQueue final : public httplib::TaskQueue {
 public:
  // `waiting`: connections that may wait for a worker; as many again may wait to be told "busy".
  WorkQueue(int workers, std::size_t waiting);
  ~WorkQueue() override;
  void enqueue(std::function<void()> connection) override;
  // Serves what is queued, then ends the threads.
  void shutdown() override;

 private:
  struct Job {
    std::function<void()> Connection;
    std::chrono::steady_clock::time_point QueuedAt;
  };
  void Work(std::deque<Job>& jobs, bool busy);
  static void Run(Job& job, bool busy);

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Job> jobs_;
  std::deque<Job> refusals_;
  std::size_t waiting_;
  bool shutdown_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace web
