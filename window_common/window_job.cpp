// The window's side of a job: its controls, its focus, its progress and its closing.
#include "window_common/window_job.h"

namespace window_common {

WindowJob::WindowJob(QWidget& window, QString title, std::chrono::milliseconds delay,
                     std::function<void(bool enabled)> set_controls_enabled)
    : window_(window),
      title_(std::move(title)),
      delay_(delay),
      set_controls_enabled_(std::move(set_controls_enabled)) {
  connect(&job_, &Job::Ended, this, &WindowJob::AfterEnd);
}

bool WindowJob::HoldClose() {
  if (!busy_) {
    return false;
  }
  close_when_ended_ = true;
  job_.Cancel();
  return true;
}

void WindowJob::Begin(const QString& label, const QString& first) {
  busy_ = true;
  focus_before_ = window_.focusWidget();
  set_controls_enabled_(false);
  progress_ = std::make_unique<JobProgress>(&window_, job_, title_, delay_, label, first);
}

// Alive, the progress would show itself over the message box once the delay had passed, and
// take the Enter meant for OK.
void WindowJob::EndProgress() {
  progress_.reset();
  set_controls_enabled_(true);
  if (focus_before_ != nullptr) {
    focus_before_->setFocus();
  }
}

void WindowJob::AfterEnd() {
  busy_ = false;
  emit Ended();
  if (close_when_ended_) {
    close_when_ended_ = false;
    window_.close();
  }
}

}  // namespace window_common
