// The work on a one-thread pool, its progress and end through a QFutureWatcher, its questions
// posted to the window's thread.
#include "window_common/job.h"

#include <QMetaObject>
#include <QPointer>

namespace window_common {

namespace {

constexpr int kSteps = 1000;

int StepOf(std::uint64_t done, std::uint64_t total) {
  if (total == 0 || done >= total) {
    return kSteps;
  }
  return static_cast<int>(static_cast<double>(done) / static_cast<double>(total) * kSteps);
}

}  // namespace

bool JobContext::Report(const QString& text, std::uint64_t done, std::uint64_t total) {
  if (Cancelled()) {
    return false;
  }
  // Qt keeps the latest value and sends on only a few a second.
  promise_->setProgressValueAndText(StepOf(done, total), text);
  return !Cancelled();
}

void JobContext::Begin(QPromise<void>& promise) { promise_ = &promise; }

void JobContext::Cancel() {
  {
    const std::lock_guard lock(mutex_);
    cancelled_ = true;
  }
  answered_.notify_all();
}

bool JobContext::RunOnWindowThread(std::function<void()> ask) {
  auto question = std::make_shared<Question>(Question{std::move(ask)});
  std::unique_lock lock(mutex_);
  if (Cancelled()) {
    return false;
  }
  // The job is the context: a question still queued when it goes is never asked.
  QMetaObject::invokeMethod(
      &job_, [job = &job_, question] { job->Ask(question); }, Qt::QueuedConnection);
  answered_.wait(lock, [this, &question] { return question->answered || Cancelled(); });
  return question->answered;
}

void JobContext::Answered(Question& question) {
  {
    const std::lock_guard lock(mutex_);
    question.answered = true;
  }
  answered_.notify_all();
}

Job::Job(QObject* parent) : QObject(parent), context_(*this) {
  worker_.setMaxThreadCount(1);
  connect(&watcher_, &QFutureWatcherBase::finished, this, &Job::WorkReturned);
  const auto progressed = [this] {
    emit Progressed(watcher_.progressText(),
                    static_cast<double>(watcher_.progressValue()) / static_cast<double>(kSteps));
  };
  connect(&watcher_, &QFutureWatcherBase::progressValueChanged, this, progressed);
  connect(&watcher_, &QFutureWatcherBase::progressTextChanged, this, progressed);
}

Job::~Job() {
  context_.Cancel();
  watcher_.disconnect(this);
  worker_.waitForDone();
}

void Job::Cancel() {
  if (!running_) {
    return;
  }
  context_.Cancel();
  watcher_.future().cancel();
}

void Job::StartWork(std::function<void(JobContext&)> work, std::function<void()> ended) {
  ended_ = std::move(ended);
  running_ = true;
  end_waiting_ = false;
  context_.cancelled_ = false;
  auto promise = std::make_shared<QPromise<void>>();
  promise->setProgressRange(0, kSteps);
  watcher_.setFuture(promise->future());
  promise->start();
  worker_.start([this, promise, work = std::move(work)] {
    context_.Begin(*promise);
    work(context_);
    promise->finish();
  });
}

// Never inside an open question: its answer would come to a job that has gone on.
void Job::WorkReturned() {
  if (asking_ > 0) {
    end_waiting_ = true;
    return;
  }
  running_ = false;
  const auto ended = std::move(ended_);
  ended_ = nullptr;
  ended();
  emit Ended();
}

void Job::Ask(const std::shared_ptr<JobContext::Question>& question) {
  if (context_.Cancelled()) {
    return;
  }
  const QPointer<Job> alive(this);
  if (++asking_ == 1) {
    emit QuestionOpened();
  }
  question->ask();
  if (alive == nullptr) {
    return;
  }
  context_.Answered(*question);
  if (--asking_ == 0) {
    emit QuestionClosed();
    if (end_waiting_) {
      end_waiting_ = false;
      WorkReturned();
    }
  }
}

}  // namespace window_common
