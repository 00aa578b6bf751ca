// The archive being packed, laid out block by block: filled ahead on a crew, written in order.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <expected>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "mod_archive/archive_error.h"
#include "mod_archive/internal/chunking.h"
#include "mod_archive/internal/page_aligned_block.h"
#include "mod_archive/internal/pack_sources.h"
#include "platform/file_handle.h"
#include "platform/internal/thread_crew.h"

namespace mod_archive {

// A listed file, open for the crew, which reads its chunks where they lie.
struct PackedFile {
  platform::FileHandle file;
  const CheckedSource& source;  // for its errors
};

// The caller lays the archive out in order: the bytes it has (header, names, entries of opened
// archives) it copies in, and the chunks of listed files it only names, as drawn, by where they lie
// in their file. The crew reads and frames those into the blocks, several blocks at once, and one
// writer appends each block to the archive in turn: reading and framing, which one thread does
// faster than the system writes, keep up with the writer, which does nothing else. The blocks in
// flight are a fixed few, filled whole whatever the files' sizes, so memory stays flat. Where only
// one processor is there to run on, every block is filled and written on the caller's thread.
//
// A failure is the first in the archive's order, as if every byte had been read and written in
// turn: once a block has failed (a file that cannot be read, or changed size, or a write), nothing
// after it is written, and every later call returns that failure.
class PackedBlocks {
 public:
  PackedBlocks(const std::filesystem::path& archive, platform::FileHandle& file);
  PackedBlocks(const PackedBlocks&) = delete;
  PackedBlocks& operator=(const PackedBlocks&) = delete;
  // Waits for the blocks handed over, so that nothing runs on after the files' owners are gone.
  ~PackedBlocks();

  [[nodiscard]] std::expected<void, ArchiveError> Write(std::span<const char> bytes);
  [[nodiscard]] std::expected<void, ArchiveError> WriteByte(std::uint8_t byte) {
    const char value = static_cast<char>(byte);
    return Write(std::span<const char>(&value, 1));
  }
  // `bytes` with one byte before and one after, as a chunk of the archive is laid out: one check
  // of the room instead of three, for the million chunks of 150 MiB of opened entries.
  [[nodiscard]] std::expected<void, ArchiveError> WriteFramed(std::uint8_t before,
                                                              std::span<const char> bytes,
                                                              std::uint8_t after) {
    if (job_ != nullptr && bytes.size() + kFraming <= kBlockSize - job_->size) {
      char* const at = job_->block.Data() + job_->size;
      at[0] = static_cast<char>(before);
      std::memcpy(at + 1, bytes.data(), bytes.size());
      at[bytes.size() + 1] = static_cast<char>(after);
      job_->size += bytes.size() + kFraming;
      return {};
    }
    if (const auto first = WriteByte(before); !first) {
      return first;
    }
    if (const auto middle = Write(bytes); !middle) {
      return middle;
    }
    return WriteByte(after);
  }
  // The next chunk of `file`, whose data starts at `offset` in it; the last of the file (its
  // continuation byte 0) also has the file checked to end there.
  [[nodiscard]] std::expected<void, ArchiveError> Chunk(const std::shared_ptr<PackedFile>& file,
                                                        std::uint64_t offset,
                                                        const mod_archive::Chunk& chunk) {
    // Inline for the usual case, the next chunk of the piece being laid out, with room for it:
    // a million chunks per 150 MiB made a call per chunk cost a tenth of a pack's time.
    const std::size_t data = std::size_t{chunk.length_byte} + 1;
    if (job_ != nullptr && kBlockSize - job_->size >= data + kFraming && !job_->pieces.empty()) {
      Piece& piece = job_->pieces.back();
      if (piece.file == file && piece.offset + piece.data_size == offset &&
          piece.at + piece.data_size + kFraming * piece.chunk_count == job_->size) {
        job_->chunks.push_back(chunk);
        ++piece.chunk_count;
        piece.data_size += data;
        piece.ends_file = chunk.continuation == 0;
        job_->size += data + kFraming;
        return {};
      }
    }
    return ChunkInNewPiece(file, offset, chunk);
  }

  // Returns once every byte laid out is in the file: the first failure.
  [[nodiscard]] std::expected<void, ArchiveError> Finish();
  // After the caller's own failure: a failure of a block laid out before it, which came first.
  [[nodiscard]] ArchiveError FirstFailure(const ArchiveError& failure);

  // The most blocks in flight at once (laid out and not yet written), for tests: never more than
  // kBlocksInFlight.
  [[nodiscard]] std::size_t MostInFlight() const;

  // 128 KiB, as files are read and written elsewhere: 64 KiB blocks made a 1 GiB pack a tenth
  // slower. Six in flight keep the writer fed (four made it a quarter slower) and, since a 1 MiB
  // archive fills most of them too, keep the peak memory of a 1 GiB pack within a twentieth of a
  // 1 MiB one's, where eight made it a tenth more.
  static constexpr std::size_t kBlockSize = std::size_t{1} << 17;
  static constexpr std::size_t kBlocksInFlight = 6;
  // Readers and framers beside the writer: one thread frames faster than the system writes, and
  // a second covers the waits of its reads.
  static constexpr std::size_t kMostFramers = 3;
  // A framed chunk: its length byte, its data and its continuation byte.
  static constexpr std::size_t kFraming = 2;
  // Listed files held open at once by the blocks laid out and not yet filled, under the usual
  // limits of open files: a block of 4 KiB files holds 32. Under a low limit fewer
  // (platform::OpenFilesToHold), and a block is handed over before it is full once it holds its
  // share of them: a block of 1-byte files would hold tens of thousands.
  static constexpr std::size_t kMostFilesOpen = 256;

 private:
  // Chunks of one file, one after another in it, framed one after another in the block.
  struct Piece {
    std::shared_ptr<PackedFile> file;
    std::uint64_t offset;     // in the file, of the first chunk's data
    std::size_t at;           // in the block, of the first chunk's length byte
    std::size_t first_chunk;  // in Job::chunks
    std::size_t chunk_count;
    std::size_t data_size;  // of all its chunks
    bool ends_file;         // holds the file's last chunk
  };

  struct Job {
    PageAlignedBlock block{kBlockSize + PageAlignedBlock::kPage};
    std::size_t size = 0;
    std::vector<mod_archive::Chunk> chunks;
    std::vector<Piece> pieces;
    std::optional<ArchiveError> failure;
    std::size_t files = 0;  // the listed files its pieces hold open, until it is filled
    bool filled = false;    // under mutex_ once handed over
  };

  void StartJob();
  [[nodiscard]] std::expected<void, ArchiveError> ChunkInNewPiece(
      const std::shared_ptr<PackedFile>& file, std::uint64_t offset,
      const mod_archive::Chunk& chunk);
  // Hands the job being laid out over to be filled and written, and waits for room for another.
  [[nodiscard]] std::expected<void, ArchiveError> HandJob();
  // Reads and frames the job's chunks, then lets go of its files.
  static void Fill(Job& job);
  static std::optional<ArchiveError> FillPiece(Job& job, const Piece& piece);
  [[nodiscard]] std::optional<ArchiveError> WriteJob(const Job& job);
  void WriteInOrder();
  void WakeWriterFor(const Job& job);
  void TakeBackWritten();
  // Waits until every job handed over is written or passed over.
  void Drain();
  [[nodiscard]] std::expected<void, ArchiveError> Failure() const;

  const std::filesystem::path& archive_;
  platform::FileHandle& file_;
  bool in_turn_;                 // every block filled and written on the caller's thread
  std::size_t files_per_block_;  // each laid-out block's share of the open files

  Job* job_ = nullptr;  // being laid out
  std::vector<std::unique_ptr<Job>> jobs_;
  std::vector<Job*> free_;  // written, to be laid out again

  mutable std::mutex mutex_;
  std::condition_variable filled_;   // the writer waits on it for the next job
  std::condition_variable written_;  // the caller waits on it for room and for Drain
  std::deque<Job*> queue_;           // handed over, in order, not yet written
  std::vector<Job*> returned_;       // written, for the caller to take back
  std::optional<ArchiveError> failure_;
  std::size_t most_in_flight_ = 0;
  bool caller_waiting_ = false;
  bool writer_waiting_ = false;
  bool stopping_ = false;

  std::optional<platform::ThreadCrew> framers_;
  std::thread writer_;  // last: it ends before the members it uses
};

}  // namespace mod_archive
