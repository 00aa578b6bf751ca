// A window's long work: run on a worker, with progress, Cancel and questions, and its result
// handed back to the window's thread.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace window_common {

class Job;

// What the work sees of its job, on the worker.
class JobContext {
 public:
  // The latest progress: `text` names what is being worked on. False once the job is cancelled;
  // the work then stops at its next chance. Reports are cheap: the window shows a few a second.
  bool Report(const QString& text, std::uint64_t done, std::uint64_t total);

  [[nodiscard]] bool Cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

  // Runs `question` on the window's thread and waits for its answer; while it is open the job's
  // progress stays hidden. A job cancelled before or during the question gets `if_cancelled` at
  // once, and an answer that comes after that is dropped.
  template <typename Answer>
  Answer Ask(std::function<Answer()> question, Answer if_cancelled) {
    auto answer = std::make_shared<std::optional<Answer>>();
    if (!RunOnWindowThread([answer, question = std::move(question)] { *answer = question(); })) {
      return if_cancelled;
    }
    return std::move(**answer);
  }

 private:
  friend class Job;

  // What a question shares between the window's thread and the waiting worker, so that either may
  // go first without the other's memory.
  struct Question {
    std::function<void()> ask;
    bool answered = false;  // guarded by the context's mutex_
  };

  explicit JobContext(Job& job) : job_(job) {}

  void Begin(QPromise<void>& promise);
  // On the window's thread: wakes a worker that waits for an answer.
  void Cancel();
  [[nodiscard]] bool RunOnWindowThread(std::function<void()> ask);
  void Answered(Question& question);

  Job& job_;
  QPromise<void>* promise_ = nullptr;  // of the running work, set before it starts
  std::atomic<bool> cancelled_ = false;
  std::mutex mutex_;
  std::condition_variable answered_;
};

// One job at a time. The window starts it, may cancel it, and is told on its own thread when it
// ended, never while one of its questions is still open. Destroying the job cancels it and waits
// for the work, which therefore may use whatever outlives the job.
class Job final : public QObject {
  Q_OBJECT

 public:
  explicit Job(QObject* parent = nullptr);
  ~Job() override;

  // Only while none runs. `ended` runs on the window's thread with the work's result.
  template <typename Result>
  void Start(std::function<Result(JobContext&)> work, std::function<void(Result)> ended) {
    auto result = std::make_shared<std::optional<Result>>();
    StartWork([work = std::move(work), result](JobContext& context) { *result = work(context); },
              [ended = std::move(ended), result] { ended(std::move(**result)); });
  }

  // The work stops at its next report or question; `ended` still comes, with what it returned.
  void Cancel();

  [[nodiscard]] bool Running() const { return running_; }
  [[nodiscard]] bool Cancelled() const { return context_.Cancelled(); }
  [[nodiscard]] bool Asking() const { return asking_ > 0; }

 signals:
  // The latest report, a few times a second at most: `fraction` from 0 to 1.
  void Progressed(const QString& text, double fraction);
  void QuestionOpened();
  void QuestionClosed();
  // After `ended` has run.
  void Ended();

 private:
  friend class JobContext;

  void StartWork(std::function<void(JobContext&)> work, std::function<void()> ended);
  void WorkReturned();
  void Ask(const std::shared_ptr<JobContext::Question>& question);

  JobContext context_;
  // One thread: the work of a job waits for none but its own.
  QThreadPool worker_;
  QFutureWatcher<void> watcher_;
  std::function<void()> ended_;
  bool running_ = false;
  int asking_ = 0;            // questions open, one inside another's event loop included
  bool end_waiting_ = false;  // the work returned while a question was open
};

}  // namespace window_common
