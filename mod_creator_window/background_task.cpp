// The work on a QThread, its end reported through the owner's event queue.
#include "mod_creator_window/background_task.h"

#include <utility>

namespace mod_creator_window {

BackgroundTask::BackgroundTask(QObject* parent) : QObject(parent) {}

BackgroundTask::~BackgroundTask() {
  if (thread_) {
    thread_->wait();
  }
}

void BackgroundTask::Start(std::function<void()> work) {
  if (thread_) {
    thread_->wait();
  }
  running_ = true;
  thread_.reset(QThread::create(std::move(work)));
  // Queued, so that Finished reaches the owner's thread after the work has returned.
  connect(
      thread_.get(), &QThread::finished, this,
      [this] {
        running_ = false;
        emit Finished();
      },
      Qt::QueuedConnection);
  thread_->start();
}

}  // namespace mod_creator_window
