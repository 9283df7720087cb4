#pragma once
// A fixed number of threads running jobs taken from a queue of bounded length: the web
// server's workers, the batch's searches. A job that finds the queue full is not queued
// (the server answers its request "busy" at once), so at most `workers` jobs are in work
// and no queue grows without bound. Only the standard library's threads and locks, which
// a ThreadSanitizer build sees through.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class WorkQueue {
 public:
  // `waiting`: jobs that may wait for a worker.
  WorkQueue(int workers, std::size_t waiting);
  ~WorkQueue();
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;

  // Queues the job; false when the queue is full or shut down, the job then left with the caller.
  bool TryPost(std::function<void()>& job);
  // Jobs waiting for a worker.
  std::size_t Waiting();
  // Runs what is queued, then ends the threads.
  void Shutdown();

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> jobs_;
  std::size_t waiting_;
  bool shutdown_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace platform
