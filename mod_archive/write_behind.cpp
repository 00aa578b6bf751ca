// One writing thread fed through a short queue, the written blocks handed back to be refilled.
#include "mod_archive/internal/write_behind.h"

#include <utility>

#include "platform/processors.h"

namespace mod_archive {

WriteBehind::WriteBehind(Mode mode)
    : inline_(mode == Mode::kInTurnBesideOthers || platform::ProcessorsToRunOn() < 2),
      block_size_(mode == Mode::kBehind && inline_ ? kBlockWrittenInTurn : kBlockWrittenBehind) {
  // The writing thread gives the blocks back without allocating, which would give it a heap
  // arena of its own: a tenth of a 1 MiB unpack's memory.
  spare_.reserve(kMostInFlight + 1);
}

WriteBehind::~WriteBehind() {
  if (!thread_.joinable()) {
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_one();
  thread_.join();
}

std::expected<void, std::error_code> WriteBehind::Hand(platform::FileHandle& file,
                                                       PageAlignedBlock& block, std::size_t size) {
  std::unique_lock lock(mutex_);
  if (inline_ || !Started()) {
    return WriteHere(file, block, size);
  }
  written_.wait(lock, [this] { return in_flight_ < kMostInFlight || failure_; });
  if (failure_) {
    return std::unexpected(failure_);
  }
  const std::size_t block_size = block.Size();
  jobs_.push_back({&file, std::move(block), size});
  ++in_flight_;
  if (spare_.empty() || spare_.back().Size() != block_size) {
    block = PageAlignedBlock(block_size);
  } else {
    block = std::move(spare_.back());
    spare_.pop_back();
  }
  const bool wake = jobs_.size() == kWakeAfter;
  lock.unlock();
  if (wake) {
    queued_.notify_one();
  }
  return {};
}

std::expected<void, std::error_code> WriteBehind::Drain() {
  std::unique_lock lock(mutex_);
  if (in_flight_ > 0) {
    draining_ = true;
    queued_.notify_one();
    written_.wait(lock, [this] { return in_flight_ == 0; });
    draining_ = false;
  }
  const std::error_code failure = std::exchange(failure_, {});
  if (failure) {
    return std::unexpected(failure);
  }
  return {};
}

// As the writing thread does, so that a failure is told the same way either way.
std::expected<void, std::error_code> WriteBehind::WriteHere(platform::FileHandle& file,
                                                            const PageAlignedBlock& block,
                                                            std::size_t size) {
  if (!failure_) {
    const auto written = file.WriteAll(std::span<const char>(block.Data(), size));
    if (!written) {
      failure_ = written.error();
    }
  }
  if (failure_) {
    return std::unexpected(failure_);
  }
  return {};
}

bool WriteBehind::Started() {
  if (thread_.joinable()) {
    return true;
  }
  try {
    thread_ = std::thread([this] { WriteQueued(); });
  } catch (const std::system_error&) {
    // No thread to be had, with the system short of them: the blocks are written here.
    inline_ = true;
    return false;
  }
  return true;
}

void WriteBehind::WriteQueued() {
  std::unique_lock lock(mutex_);
  while (true) {
    // Once awake, the thread goes on while anything is queued.
    if (jobs_.empty()) {
      queued_.wait(lock, [this] {
        return jobs_.size() >= kWakeAfter || (draining_ && !jobs_.empty()) || stopping_;
      });
      if (jobs_.empty()) {
        return;
      }
    }
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    const bool failed_before = static_cast<bool>(failure_);
    lock.unlock();
    std::error_code reason;
    if (!failed_before) {
      const auto written = job.file->WriteAll(std::span<const char>(job.block.Data(), job.size));
      if (!written) {
        reason = written.error();
      }
    }
    lock.lock();
    const bool failed_now = reason && !failure_;
    if (failed_now) {
      failure_ = reason;
    }
    spare_.push_back(std::move(job.block));
    --in_flight_;
    if (failed_now || in_flight_ == kMostInFlight - kWakeAfter || in_flight_ == 0) {
      written_.notify_one();
    }
  }
}

}  // namespace mod_archive
