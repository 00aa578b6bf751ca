// Writes full blocks on a thread of its own while the caller fills the next ones.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <expected>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "mod_archive/internal/page_aligned_block.h"
#include "platform/file_handle.h"

namespace mod_archive {

// Reading and framing (or unframing) keep one processor busy, the system's copying of each block
// into the file another: apart, a pack or unpack takes about as long as the slower of the two
// instead of both together. The blocks in flight are few, so memory stays flat however large
// the files. Where only one processor is there to run on, every block is written at once on the
// caller's thread, since handing it over would cost time and overlap nothing.
class WriteBehind {
 public:
  enum class Mode : std::uint8_t {
    kBehind,  // on a thread of its own, where a second processor is there to run it
    // At once on the caller's thread, which is one of several writers: in the small blocks of a
    // write behind, so that the blocks of all the writers together stay few.
    kInTurnBesideOthers,
  };

  explicit WriteBehind(Mode mode = Mode::kBehind);
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;
  // Waits for the blocks handed over, so no write runs on after the files' owners are gone.
  ~WriteBehind();

  // Takes the first `size` bytes of `block` to be written to `file` after those handed over
  // before, and leaves an empty block of the same size in its place. `file` must stay open until
  // Drain returns. Once a write has failed, writes nothing more and returns that failure until
  // Drain has reported it.
  [[nodiscard]] std::expected<void, std::error_code> Hand(platform::FileHandle& file,
                                                          PageAlignedBlock& block,
                                                          std::size_t size);

  // Returns once every block handed over is in its file: the first write that failed, which is
  // then forgotten.
  [[nodiscard]] std::expected<void, std::error_code> Drain();

  // The size of the blocks to hand over.
  [[nodiscard]] std::size_t BlockSize() const { return block_size_; }

  // 128 KiB written in turn, as cp and cat write: 1 MiB blocks were no faster and, touched only
  // by large files, made the peak memory of a 1 GiB pack or unpack a fifth above that of a 1 MiB
  // one. A quarter of that handed over, four at most in flight: as fast, within the noise, as
  // eight blocks of 128 KiB or four of 64 KiB, and the peak memory of a 1 GiB unpack stays within
  // a fortieth of a 1 MiB one's, where those made it a quarter and a tenth more.
  static constexpr std::size_t kBlockWrittenInTurn = std::size_t{1} << 17;
  static constexpr std::size_t kBlockWrittenBehind = std::size_t{1} << 15;
  static constexpr std::size_t kMostInFlight = 4;
  // A thread that runs out of work sleeps until half of the most is there for it again, so that
  // neither is woken for every block.
  static constexpr std::size_t kWakeAfter = kMostInFlight / 2;

 private:
  struct Job {
    platform::FileHandle* file;
    PageAlignedBlock block;
    std::size_t size;
  };

  // False where the blocks are better written on the caller's thread.
  bool Started();
  std::expected<void, std::error_code> WriteHere(platform::FileHandle& file,
                                                 const PageAlignedBlock& block, std::size_t size);
  void WriteQueued();

  std::mutex mutex_;
  std::condition_variable queued_;   // the writing thread waits on it for work
  std::condition_variable written_;  // the caller waits on it for room and for Drain
  std::deque<Job> jobs_;             // handed over and not yet taken by the writing thread
  std::vector<PageAlignedBlock> spare_;
  std::size_t in_flight_ = 0;  // handed over and not yet written
  std::error_code failure_;
  bool draining_ = false;  // the caller waits for every block, however few are queued
  bool stopping_ = false;
  bool inline_ = false;  // every block written on the caller's thread
  std::size_t block_size_;
  std::thread thread_;   // started at the first block, so a small file never needs it
};

}  // namespace mod_archive
