// A window-modal QProgressDialog over a job's reports, with a delay of its own.
#include "window_common/job_progress.h"

#include <QCoreApplication>
#include <QDir>
#include <limits>

#include "window_common/elided_label.h"
#include "window_common/job.h"

namespace window_common {

namespace {

constexpr int kSteps = 1000;

}  // namespace

JobProgress::JobProgress(QWidget* parent, Job& job, const QString& title,
                         std::chrono::milliseconds delay, const QString& label,
                         const QString& first)
    : dialog_(parent), label_(label), delay_left_(delay) {
  dialog_.setWindowTitle(title);
  dialog_.setAccessibleName(QCoreApplication::translate("JobProgress", "Progress"));
  dialog_.setLabel(new ElidedLabel(&dialog_));
  dialog_.setWindowModality(Qt::WindowModal);
  dialog_.setAutoClose(false);
  dialog_.setAutoReset(false);
  dialog_.setRange(0, kSteps);
  // Never by itself: Show() decides. The dialog's constructor started a timer that shows it after
  // four seconds whatever it is set to afterwards, over a question too; reset() stops it.
  dialog_.setMinimumDuration(std::numeric_limits<int>::max());
  dialog_.reset();
  dialog_.hide();
  Name(first);
  delay_.setSingleShot(true);
  QObject::connect(&delay_, &QTimer::timeout, &dialog_, [this] { Show(); });
  QObject::connect(&dialog_, &QProgressDialog::canceled, &job, &Job::Cancel);
  QObject::connect(&job, &Job::Progressed, &dialog_, [this](const QString& text, double fraction) {
    if (!text.isEmpty() && text != shown_text_) {
      Name(text);
    }
    // Once cancelled, the dialog is gone for good: a late report must not bring it back.
    if (!dialog_.wasCanceled()) {
      dialog_.setValue(static_cast<int>(fraction * kSteps));
    }
  });
  QObject::connect(&job, &Job::QuestionOpened, &dialog_, [this] { PauseForQuestion(); });
  QObject::connect(&job, &Job::QuestionClosed, &dialog_, [this] { ResumeAfterQuestion(); });
  since_resumed_.start();
  delay_.start(delay_left_);
}

void JobProgress::Name(const QString& text) {
  shown_text_ = text;
  const QString shown = label_.arg(text);
  dialog_.setLabelText(shown);
  dialog_.setToolTip(shown);
}

void JobProgress::Show() {
  if (dialog_.wasCanceled()) {
    return;
  }
  shown_ = true;
  dialog_.show();
}

void JobProgress::PauseForQuestion() {
  if (delay_.isActive()) {
    delay_.stop();
    const auto waited = std::chrono::milliseconds(since_resumed_.elapsed());
    delay_left_ = std::max(std::chrono::milliseconds(0), delay_left_ - waited);
  }
  dialog_.hide();
}

void JobProgress::ResumeAfterQuestion() {
  if (shown_) {
    Show();
    return;
  }
  since_resumed_.start();
  delay_.start(delay_left_);
}

}  // namespace window_common
