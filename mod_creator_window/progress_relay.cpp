// Reports posted to the window's thread through a context object that the relay owns.
#include "mod_creator_window/progress_relay.h"

#include <QMetaObject>
#include <utility>

namespace mod_creator_window {

// Hands progress from a worker to the thread that owns the context object. Report overwrites one
// shared slot under the mutex and posts Deliver only when none is queued; three reports before a
// delivery thus show once, with the third's numbers.
ProgressRelay::ProgressRelay(ShowProgress show,
                             std::function<void(const std::filesystem::path&)> on_report)
    : show_(std::move(show)), on_report_(std::move(on_report)) {}

mod_archive::PackProgressAnswer ProgressRelay::Report(const std::filesystem::path& file,
                                                      std::uint64_t done, std::uint64_t total) {
  if (on_report_) {
    on_report_(file);
  }
  bool post = false;
  {
    const std::lock_guard lock(mutex_);
    latest_ = {file, done, total};
    post = !queued_;
    queued_ = true;
  }
  if (post) {
    QMetaObject::invokeMethod(
        &context_, [this] { Deliver(); }, Qt::QueuedConnection);
  }
  return cancelled_ ? mod_archive::PackProgressAnswer::kCancel
                    : mod_archive::PackProgressAnswer::kContinue;
}

void ProgressRelay::Deliver() {
  Latest latest;
  {
    const std::lock_guard lock(mutex_);
    latest = latest_;
    // Cleared before showing, so a report that arrives meanwhile queues its own delivery.
    queued_ = false;
  }
  // Called outside the lock, so the worker can go on reporting while the window draws.
  show_(latest.file, latest.done, latest.total);
}

}  // namespace mod_creator_window
