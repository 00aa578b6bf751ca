// A window's job with what the window shows of it: the controls wait, the progress comes after a
// delay, and closing the window cancels the job and closes the window once it has ended.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>

#include "window_common/job.h"
#include "window_common/job_progress.h"

namespace window_common {

// A member of its window, declared after everything its work uses.
class WindowJob final : public QObject {
  Q_OBJECT

 public:
  // `set_controls_enabled` turns off, for the job's run, what would change the window's state
  // or start other work; the progress dialog bears `title`.
  WindowJob(QWidget& window, QString title, std::chrono::milliseconds delay,
            std::function<void(bool enabled)> set_controls_enabled);

  // Only while none runs. `label` holds %1 for the text of the job's reports, `first` until the
  // first one. `ended` runs on the window's thread once the progress has gone and the controls
  // are back, so that its messages take the keys.
  template <typename Result>
  void Start(const QString& label, const QString& first, std::function<Result(JobContext&)> work,
             std::function<void(Result)> ended) {
    Begin(label, first);
    job_.Start<Result>(std::move(work), [this, ended = std::move(ended)](Result result) {
      EndProgress();
      ended(std::move(result));
    });
  }

  // From the start until the job's messages have been shown.
  [[nodiscard]] bool Busy() const { return busy_; }
  [[nodiscard]] bool Cancelled() const { return job_.Cancelled(); }
  void Cancel() { job_.Cancel(); }

  // From the window's closeEvent: true while the job runs, which it then cancels; the window
  // closes once the job has ended.
  [[nodiscard]] bool HoldClose();

 signals:
  // The job has ended and its messages have been shown.
  void Ended();

 private:
  void Begin(const QString& label, const QString& first);
  void EndProgress();
  void AfterEnd();

  QWidget& window_;
  QString title_;
  std::chrono::milliseconds delay_;
  std::function<void(bool)> set_controls_enabled_;
  bool busy_ = false;
  bool close_when_ended_ = false;
  QPointer<QWidget> focus_before_;
  std::unique_ptr<JobProgress> progress_;
  // Last, so that it is the first to go: it cancels and waits for its work, which may use what
  // outlives it.
  Job job_;
};

}  // namespace window_common
