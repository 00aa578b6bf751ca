// Carries a worker's progress reports to the window's thread, and the window's Cancel back.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>

#include "mod_archive/pack.h"

namespace mod_creator_window {

// What the window's thread does with the latest report.
using ShowProgress =
    std::function<void(const std::filesystem::path& file, std::uint64_t done, std::uint64_t total)>;

// Reports come far more often than anyone can read them: only the latest waits to be shown, and
// at most one delivery is queued at a time, so the window's queue never fills with them.
class ProgressRelay {
 public:
  // `on_report` runs on the worker at each report; a test slows the work with it.
  ProgressRelay(ShowProgress show, std::function<void(const std::filesystem::path&)> on_report);

  // On the worker: what Pack and UnpackEntries take as their progress callback.
  mod_archive::PackProgressAnswer Report(const std::filesystem::path& file, std::uint64_t done,
                                         std::uint64_t total);

  // From any thread; the worker stops at its next report.
  void Cancel() { cancelled_ = true; }
  [[nodiscard]] bool Cancelled() const { return cancelled_; }

 private:
  struct Latest {
    std::filesystem::path file;
    std::uint64_t done = 0;
    std::uint64_t total = 0;
  };

  void Deliver();

  ShowProgress show_;
  std::function<void(const std::filesystem::path&)> on_report_;
  std::atomic<bool> cancelled_ = false;
  std::mutex mutex_;
  Latest latest_;        // guarded by mutex_
  bool queued_ = false;  // guarded by mutex_
  // Lives on the window's thread; deliveries still queued die with it.
  QObject context_;
};

}  // namespace mod_creator_window
