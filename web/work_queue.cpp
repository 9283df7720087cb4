/*
 * Stamps each connection with its arrival and queues it if there is room. Work() takes it out, and
 * Run() calls it with the thread's ticket set, which tells the request handler of a full queue or
 * a long wait.
 */
#include "web/work_queue.h"

namespace web {

ConnectionTicket& CurrentConnection() {
  thread_local ConnectionTicket ticket;
  return ticket;
}

WorkQueue::WorkQueue(int workers, std::size_t waiting) : waiting_(waiting) {
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(jobs_, false); });
  threads_.emplace_back([this] { Work(refusals_, true); });
}

WorkQueue::~WorkQueue() { shutdown(); }

void WorkQueue::Run(Job& job, bool busy) {
  CurrentConnection() = {busy, job.QueuedAt};
  job.Connection();
  CurrentConnection() = {};
}

void WorkQueue::enqueue(std::function<void()> connection) {
  Job job{std::move(connection), std::chrono::steady_clock::now()};
  {
    std::lock_guard lock(mutex_);
    std::deque<Job>* queue = nullptr;
    // With waiting_ at 128, the 129th waiting connection goes to refusals_.
    if (jobs_.size() < waiting_)
      queue = &jobs_;
    else if (refusals_.size() < waiting_)
      queue = &refusals_;
    if (queue) {
      queue->push_back(std::move(job));
      // Workers and the refusing thread share this condition; waking just one could pick a thread
      // whose own queue is empty.
      ready_.notify_all();
      return;
    }
  }
  // Everything is full: this thread answers it, and accepts no more meanwhile.
  Run(job, true);
}

void WorkQueue::Work(std::deque<Job>& jobs, bool busy) {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [&] { return shutdown_ || !jobs.empty(); });
      if (jobs.empty()) return;  // shut down and nothing left
      job = std::move(jobs.front());
      jobs.pop_front();
    }
    Run(job, busy);
  }
}

void WorkQueue::shutdown() {
  {
    std::lock_guard lock(mutex_);
    if (shutdown_ && threads_.empty()) return;
    shutdown_ = true;
  }
  ready_.notify_all();
  // Joined without the lock, which the threads need to drain their queues.
  for (std::thread& t : threads_) t.join();
  threads_.clear();
}

}  // namespace web
