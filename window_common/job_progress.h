// The progress dialog of a job that takes longer than about a second.
#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <chrono>

namespace window_common {

class Job;

inline constexpr std::chrono::milliseconds kProgressDelay{1000};

// Shows what the job reports, once it has run for `delay`: the dialog's own timer is never used,
// since it goes on while a question is open and would put the dialog over it. While a question
// is open the dialog is hidden and the delay waits. Its Cancel cancels the job. It belongs to one
// job and goes with it, before the job's result is shown.
class JobProgress {
 public:
  // `label` holds %1 for the text of the job's reports, `first` until the first one comes.
  JobProgress(QWidget* parent, Job& job, const QString& title, std::chrono::milliseconds delay,
              const QString& label, const QString& first);

  [[nodiscard]] QProgressDialog& Dialog() { return dialog_; }

 private:
  void Name(const QString& text);
  void Show();
  void PauseForQuestion();
  void ResumeAfterQuestion();

  QProgressDialog dialog_;
  QString label_;
  QString shown_text_;
  QTimer delay_;
  std::chrono::milliseconds delay_left_;
  QElapsedTimer since_resumed_;
  bool shown_ = false;
};

}  // namespace window_common
