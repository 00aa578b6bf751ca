// A few threads kept for a batch's lifetime, taking posted tasks in turn.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// For work that waits on the disk rather than on a processor, so it pays on one processor too.
// Threads are started once and reused: starting and ending one cost a tenth of a millisecond
// (its stack mapped and unmapped), as much as a small file's whole write.
class ThreadCrew {
 public:
  // With no thread to be had, the tasks run on the thread that waits for them.
  explicit ThreadCrew(std::size_t size);
  ThreadCrew(const ThreadCrew&) = delete;
  ThreadCrew& operator=(const ThreadCrew&) = delete;
  // Runs what is still posted, then ends the threads.
  ~ThreadCrew();

  void Post(std::function<void()> task);
  // The threads started: fewer than asked for, down to none, where the system had no more.
  [[nodiscard]] std::size_t Threads() const { return threads_.size(); }
  // Returns once every task posted so far has run.
  void Wait();

 private:
  void TakeTasks();
  // Runs one posted task, if there is one; called with `lock` held, and returns with it held.
  bool RunOne(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable posted_;
  std::condition_variable done_;
  std::deque<std::function<void()>> tasks_;
  std::size_t running_ = 0;
  bool stopping_ = false;
  std::vector<std::jthread> threads_;  // last: they end before the members they use
};

}  // namespace platform
