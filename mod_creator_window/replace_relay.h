// Asks the replace question on the window's thread for a worker that waits for the answer.
#pragma once

#include <QObject>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>

#include "mod_archive/unpack_entries.h"
#include "mod_creator_window/replace_question.h"

namespace mod_creator_window {

// Replace all holds for the rest of the unpack, across its archives too.
class ReplaceRelay {
 public:
  explicit ReplaceRelay(ReplaceQuestion& question) : question_(question) {}

  // On the worker: blocks until the window's thread has the answer, or the unpack is abandoned.
  mod_archive::ExistingFileAnswer Ask(const std::filesystem::path& target);

  // From the window's thread: a waiting Ask answers Cancel, and so does every later one.
  void Abandon();

 private:
  void AskNow(const std::filesystem::path& target);

  ReplaceQuestion& question_;
  std::mutex mutex_;
  std::condition_variable answered_;
  std::optional<mod_archive::ExistingFileAnswer> answer_;  // guarded by mutex_
  bool abandoned_ = false;                                 // guarded by mutex_
  bool replace_all_ = false;                               // the worker's own
  // Lives on the window's thread; a question still queued dies with it.
  QObject context_;
};

}  // namespace mod_creator_window
