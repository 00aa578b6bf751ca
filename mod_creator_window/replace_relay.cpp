// The question posted to the window's thread; the worker waits on a condition variable.
#include "mod_creator_window/replace_relay.h"

#include <QDir>
#include <QMetaObject>

#include "window_common/path_text.h"

namespace mod_creator_window {

using mod_archive::ExistingFileAnswer;

// Lets a worker block on a question that the window's thread asks. Ask posts AskNow and sleeps
// until an answer or Abandon wakes it; after a Replace all, later calls return at once.
ExistingFileAnswer ReplaceRelay::Ask(const std::filesystem::path& target) {
  if (replace_all_) {
    return ExistingFileAnswer::kReplace;
  }
  std::unique_lock lock(mutex_);
  // A leftover answer from the previous file would end the wait immediately.
  answer_.reset();
  QMetaObject::invokeMethod(
      &context_, [this, target] { AskNow(target); }, Qt::QueuedConnection);
  // Waiting releases the mutex, which AskNow and Abandon need.
  answered_.wait(lock, [this] { return answer_.has_value() || abandoned_; });
  const ExistingFileAnswer answer = abandoned_ ? ExistingFileAnswer::kCancel : *answer_;
  replace_all_ = answer == ExistingFileAnswer::kReplaceAll;
  return answer;
}

void ReplaceRelay::Abandon() {
  const std::lock_guard lock(mutex_);
  abandoned_ = true;
  answered_.notify_all();
}

void ReplaceRelay::AskNow(const std::filesystem::path& target) {
  {
    const std::lock_guard lock(mutex_);
    if (abandoned_) {
      return;
    }
  }
  // Asked without the lock, so Abandon can still run while the question is open.
  const ExistingFileAnswer answer =
      question_.Ask(QDir::toNativeSeparators(window_common::TextFromPath(target)));
  const std::lock_guard lock(mutex_);
  answer_ = answer;
  answered_.notify_all();
}

}  // namespace mod_creator_window
