// Blocks of the archive being packed: laid out by the caller, filled by the framers, written in
// order by one writer thread.
#include "mod_archive/internal/packed_blocks.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/open_files.h"
#include "platform/processors.h"
#include "platform/whole_file_writer.h"

namespace mod_archive {

namespace {

ArchiveError Unreadable(const CheckedSource& source, const std::error_code& reason) {
  ArchiveError error{ArchiveErrorCode::kReadFailed, source.path};
  error.system_error = reason;
  return error;
}

ArchiveError Changed(const CheckedSource& source) {
  ArchiveError error{ArchiveErrorCode::kSourceChanged, source.path};
  error.expected_size = source.size;
  return error;
}

}  // namespace

PackedBlocks::PackedBlocks(const std::filesystem::path& archive, platform::FileHandle& file)
    : archive_(archive),
      file_(file),
      files_per_block_(platform::OpenFilesToHold(kBlocksInFlight + 1, kMostFilesOpen) /
                       (kBlocksInFlight + 1)) {
  const unsigned processors = platform::ProcessorsToRunOn();
  in_turn_ = processors < 2;
  if (in_turn_) {
    return;
  }
  framers_.emplace(std::min<std::size_t>(processors - 1, kMostFramers));
  returned_.reserve(kBlocksInFlight);
  try {
    if (framers_->Threads() > 0) {
      writer_ = std::thread([this] { WriteInOrder(); });
      return;
    }
  } catch (const std::system_error&) {  // NOLINT(bugprone-empty-catch)
  }
  // No threads to be had, with the system short of them: the blocks are filled and written here.
  framers_.reset();
  in_turn_ = true;
}

PackedBlocks::~PackedBlocks() {
  if (writer_.joinable()) {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    filled_.notify_one();
    writer_.join();
  }
  framers_.reset();
}

void PackedBlocks::StartJob() {
  if (free_.empty()) {
    jobs_.push_back(std::make_unique<Job>());
    free_.push_back(jobs_.back().get());
  }
  job_ = free_.back();
  free_.pop_back();
  job_->size = 0;
  job_->chunks.clear();
  job_->pieces.clear();
  job_->failure.reset();
  job_->files = 0;
  job_->filled = false;
}

std::expected<void, ArchiveError> PackedBlocks::Write(std::span<const char> bytes) {
  while (!bytes.empty()) {
    if (job_ == nullptr || job_->size == kBlockSize) {
      if (job_ != nullptr) {
        if (const auto handed = HandJob(); !handed) {
          return handed;
        }
      }
      StartJob();
    }
    const std::size_t taken = std::min(bytes.size(), kBlockSize - job_->size);
    std::memcpy(job_->block.Data() + job_->size, bytes.data(), taken);
    job_->size += taken;
    bytes = bytes.subspan(taken);
  }
  return {};
}

std::expected<void, ArchiveError> PackedBlocks::ChunkInNewPiece(
    const std::shared_ptr<PackedFile>& file, std::uint64_t offset,
    const mod_archive::Chunk& chunk) {
  const std::size_t data = std::size_t{chunk.length_byte} + 1;
  const bool another_file =
      job_ == nullptr || job_->pieces.empty() || job_->pieces.back().file != file;
  // A chunk lies whole in one block, so that the framer of that block reads all of it.
  if (job_ == nullptr || kBlockSize - job_->size < data + kFraming ||
      (another_file && job_->files >= files_per_block_)) {
    if (job_ != nullptr) {
      if (const auto handed = HandJob(); !handed) {
        return handed;
      }
    }
    StartJob();
  }
  job_->files += another_file ? 1 : 0;
  job_->pieces.push_back(Piece{file, offset, job_->size, job_->chunks.size(), 1, data,
                               chunk.continuation == 0});
  job_->chunks.push_back(chunk);
  job_->size += data + kFraming;
  return {};
}

std::expected<void, ArchiveError> PackedBlocks::HandJob() {
  Job& job = *std::exchange(job_, nullptr);
  if (in_turn_) {
    Fill(job);
    if (!failure_) {
      failure_ = job.failure ? job.failure : WriteJob(job);
    }
    free_.push_back(&job);
    most_in_flight_ = 1;
    return Failure();
  }
  std::unique_lock lock(mutex_);
  if (failure_) {
    free_.push_back(&job);
    return Failure();
  }
  queue_.push_back(&job);
  most_in_flight_ = std::max(most_in_flight_, queue_.size());
  if (job.pieces.empty() || !framers_) {
    if (!job.pieces.empty()) {
      Fill(job);
    }
    job.filled = true;
    WakeWriterFor(job);
  } else {
    lock.unlock();
    framers_->Post([this, &job] {
      Fill(job);
      const std::lock_guard filled(mutex_);
      job.filled = true;
      WakeWriterFor(job);
    });
    lock.lock();
  }
  // Room for the next jobs: once the blocks are all in flight, the caller waits until half of
  // them are written, so that the writer, which sets the pace, wakes it seldom.
  if (queue_.size() >= kBlocksInFlight) {
    caller_waiting_ = true;
    written_.wait(lock, [this] {
      return queue_.size() <= kBlocksInFlight / 2 || failure_.has_value();
    });
    caller_waiting_ = false;
  }
  TakeBackWritten();
  return Failure();
}

// Called with mutex_ held.
void PackedBlocks::WakeWriterFor(const Job& job) {
  if (writer_waiting_ && queue_.front() == &job) {
    filled_.notify_one();
  }
}

// Called with mutex_ held.
void PackedBlocks::TakeBackWritten() {
  while (!returned_.empty()) {
    free_.push_back(returned_.back());
    returned_.pop_back();
  }
}

// Each piece's data is read to the end of its framed place in the block, then moved forward
// chunk by chunk into place between the framing bytes: every move goes towards the block's start
// and by less than one chunk's framing, so nothing is overwritten before it is moved.
void PackedBlocks::Fill(Job& job) {
  for (const Piece& piece : job.pieces) {
    if (auto failure = FillPiece(job, piece)) {
      job.failure = std::move(failure);
      break;
    }
  }
  // A written block waits to be laid out again: its files are closed now, not then.
  job.pieces.clear();
}

std::optional<ArchiveError> PackedBlocks::FillPiece(Job& job, const Piece& piece) {
  const CheckedSource& source = piece.file->source;
  char* const framed = job.block.Data() + piece.at;
  // Read to where the place in memory has the offset in its page that the bytes have in their
  // file's: a read to another offset takes half as long again. The room past the block's end
  // holds the shift, for the last piece of a block only: the bytes after another one are laid
  // out already.
  const std::size_t earliest = piece.at + kFraming * piece.chunk_count;
  const std::size_t page = PageAlignedBlock::kPage;
  const bool last = earliest + piece.data_size == job.size;
  char* data = job.block.Data() + earliest +
               (last ? (static_cast<std::size_t>(piece.offset % page) + page - earliest % page) % page
                     : 0);
  std::size_t read = 0;
  while (read < piece.data_size) {
    const auto count = piece.file->file.ReadSomeAt(
        std::span<char>(data + read, piece.data_size - read), piece.offset + read);
    if (!count) {
      return Unreadable(source, count.error());
    }
    if (*count == 0) {
      return Changed(source);
    }
    read += *count;
  }
  if (piece.ends_file) {
    // A source that grew since it was measured would lose its tail unnoticed.
    char beyond = 0;
    const auto count = piece.file->file.ReadSomeAt(std::span<char>(&beyond, 1),
                                                   piece.offset + piece.data_size);
    if (!count) {
      return Unreadable(source, count.error());
    }
    if (*count != 0) {
      return Changed(source);
    }
  }
  char* at = framed;
  for (std::size_t index = 0; index < piece.chunk_count; ++index) {
    const mod_archive::Chunk& chunk = job.chunks[piece.first_chunk + index];
    const std::size_t size = std::size_t{chunk.length_byte} + 1;
    at[0] = static_cast<char>(chunk.length_byte);
    std::memmove(at + 1, data, size);
    at[size + 1] = static_cast<char>(chunk.continuation);
    at += size + kFraming;
    data += size;
  }
  return std::nullopt;
}

std::optional<ArchiveError> PackedBlocks::WriteJob(const Job& job) {
  const auto written = file_.WriteAll(std::span<const char>(job.block.Data(), job.size));
  if (written) {
    return std::nullopt;
  }
  // The blocks go to the whole-file writer's file, so they fail at its write step.
  ArchiveError error{ArchiveErrorCode::kWriteFailed, archive_};
  error.system_error = written.error();
  error.write_step = platform::WriteStep::kWrite;
  return error;
}

void PackedBlocks::WriteInOrder() {
  std::unique_lock lock(mutex_);
  while (true) {
    writer_waiting_ = true;
    filled_.wait(lock, [this] {
      return (!queue_.empty() && queue_.front()->filled) || (stopping_ && queue_.empty());
    });
    writer_waiting_ = false;
    if (queue_.empty()) {
      return;
    }
    Job& job = *queue_.front();
    const bool failed_before = failure_.has_value();
    lock.unlock();
    std::optional<ArchiveError> failure;
    if (!failed_before) {
      failure = job.failure ? job.failure : WriteJob(job);
    }
    lock.lock();
    if (failure && !failure_) {
      failure_ = std::move(failure);
    }
    queue_.pop_front();
    returned_.push_back(&job);
    if (caller_waiting_ && (queue_.size() <= kBlocksInFlight / 2 || failure_)) {
      written_.notify_one();
    }
  }
}

void PackedBlocks::Drain() {
  if (in_turn_) {
    return;
  }
  std::unique_lock lock(mutex_);
  caller_waiting_ = true;
  written_.wait(lock, [this] { return queue_.empty(); });
  caller_waiting_ = false;
  TakeBackWritten();
}

std::expected<void, ArchiveError> PackedBlocks::Finish() {
  if (job_ != nullptr && job_->size > 0) {
    if (const auto handed = HandJob(); !handed) {
      return handed;
    }
  }
  Drain();
  const std::lock_guard lock(mutex_);
  return Failure();
}

ArchiveError PackedBlocks::FirstFailure(const ArchiveError& failure) {
  Drain();
  const std::lock_guard lock(mutex_);
  return failure_ ? *failure_ : failure;
}

std::expected<void, ArchiveError> PackedBlocks::Failure() const {
  if (failure_) {
    return std::unexpected(*failure_);
  }
  return {};
}

std::size_t PackedBlocks::MostInFlight() const {
  const std::lock_guard lock(mutex_);
  return most_in_flight_;
}

}  // namespace mod_archive
