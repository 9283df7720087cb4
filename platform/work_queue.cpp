/*
 * Worker threads loop in Work, taking jobs first in, first out from jobs_. mutex_ guards jobs_ and
 * shutdown_, and a job runs with the lock released so that others can post or take meanwhile.
 */
#include "platform/work_queue.h"

#include <algorithm>

namespace platform {

WorkQueue::WorkQueue(int workers, std::size_t waiting) : waiting_(std::max<std::size_t>(1, waiting)) {
  for (int i = 0; i < std::max(1, workers); ++i) threads_.emplace_back([this] { Work(); });
}

WorkQueue::~WorkQueue() { Shutdown(); }

bool WorkQueue::TryPost(std::function<void()>& job) {
  {
    std::lock_guard lock(mutex_);
    if (shutdown_ || jobs_.size() >= waiting_) return false;
    jobs_.push_back(std::move(job));
  }
  ready_.notify_one();
  return true;
}

std::size_t WorkQueue::Waiting() {
  std::lock_guard lock(mutex_);
  return jobs_.size();
}

void WorkQueue::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      // The condition is tested under the lock before sleeping, so a job posted earlier is not
      // missed.
      ready_.wait(lock, [&] { return shutdown_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // shut down and nothing left
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

void WorkQueue::Shutdown() {
  {
    std::lock_guard lock(mutex_);
    shutdown_ = true;
  }
  ready_.notify_all();
  for (std::thread& t : threads_)
    if (t.joinable()) t.join();
  // Cleared so that the destructor's Shutdown finds nothing left to join after an explicit one.
  threads_.clear();
}

}  // namespace platform
