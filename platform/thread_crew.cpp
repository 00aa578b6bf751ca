// The crew's threads wait for tasks under one lock; Wait also takes tasks while it waits.
#include "platform/internal/thread_crew.h"

#include <system_error>
#include <utility>

namespace platform {

ThreadCrew::ThreadCrew(std::size_t size) {
  try {
    for (std::size_t index = 0; index < size; ++index) {
      threads_.emplace_back([this] { TakeTasks(); });
    }
  } catch (const std::system_error&) {  // NOLINT(bugprone-empty-catch)
    // Short of threads: those started, and the thread that waits, share the tasks.
  }
}

ThreadCrew::~ThreadCrew() {
  Wait();
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  posted_.notify_all();
  threads_.clear();
}

void ThreadCrew::Post(std::function<void()> task) {
  {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  posted_.notify_one();
}

void ThreadCrew::Wait() {
  std::unique_lock lock(mutex_);
  while (RunOne(lock)) {
  }
  done_.wait(lock, [this] { return tasks_.empty() && running_ == 0; });
}

void ThreadCrew::TakeTasks() {
  std::unique_lock lock(mutex_);
  while (true) {
    posted_.wait(lock, [this] { return !tasks_.empty() || stopping_; });
    if (!RunOne(lock)) {
      return;
    }
  }
}

bool ThreadCrew::RunOne(std::unique_lock<std::mutex>& lock) {
  if (tasks_.empty()) {
    return false;
  }
  std::function<void()> task = std::move(tasks_.front());
  tasks_.pop_front();
  ++running_;
  lock.unlock();
  task();
  lock.lock();
  --running_;
  if (tasks_.empty() && running_ == 0) {
    done_.notify_all();
  }
  return true;
}

}  // namespace platform
