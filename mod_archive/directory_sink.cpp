// Each entry through a temporary file in the folder, renamed onto its name once complete.
#include "mod_archive/internal/directory_sink.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>

#include "platform/long_file_name.h"
#include "platform/open_files.h"
#include "platform/processors.h"
#include "platform/same_file.h"
#include "platform/utf8_path.h"

namespace mod_archive {

namespace {

ArchiveError WriteFailed(const std::filesystem::path& file, platform::WriteStep step,
                         const std::error_code& reason) {
  ArchiveError error{ArchiveErrorCode::kWriteFailed, file};
  error.write_step = step;
  error.system_error = reason;
  return error;
}

ArchiveError CannotCreateIn(const std::filesystem::path& directory, const std::error_code& reason) {
  ArchiveError error{ArchiveErrorCode::kCannotCreateInFolder, directory};
  error.system_error = reason;
  return error;
}

// Before the first entry, so that an archive without entries is held to it too.
std::expected<void, ArchiveError> CheckTargetFolder(const std::filesystem::path& directory) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(directory, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return std::unexpected(ArchiveError{ArchiveErrorCode::kFolderMissing, directory});
  }
  if (error) {
    return std::unexpected(CannotCreateIn(directory, error));
  }
  if (status.type() != std::filesystem::file_type::directory) {
    return std::unexpected(ArchiveError{ArchiveErrorCode::kNotAFolder, directory});
  }
  return {};
}

std::string FoldedCase(std::string_view name) {
  std::string folded(name);
  std::ranges::transform(folded, folded.begin(), [](char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                                : character;
  });
  return folded;
}

// Windows' short names hold a tilde ("LONGNA~1.TXT"); folders that ignore letter case exist on
// every system.
bool MayMeet(const std::string& folded_name, const std::vector<std::string>& finished) {
  return folded_name.find('~') != std::string::npos ||
         std::ranges::find(finished, folded_name) != finished.end();
}

std::size_t WritersFor(unsigned processors) {
  return processors < 2 ? 0 : std::min<std::size_t>(processors - 1, DirectorySink::kMostWriters);
}

// The temporary file goes in the folder, so the folder is what refuses it; unless the process has
// no descriptor left for it, which is told of the entry's file.
ArchiveError OpenFailed(const std::filesystem::path& directory, const std::filesystem::path& target,
                        const platform::WriteError& failure) {
  const bool out_of_descriptors = failure.reason == std::errc::too_many_files_open ||
                                  failure.reason == std::errc::too_many_files_open_in_system;
  if (failure.step == platform::WriteStep::kCreate && !out_of_descriptors) {
    return CannotCreateIn(directory, failure.reason);
  }
  return WriteFailed(target, failure.step, failure.reason);
}

}  // namespace

DirectorySink::DirectorySink(std::filesystem::path archive, std::filesystem::path directory)
    : archive_(std::move(archive)),
      directory_(std::move(directory)),
      most_waiting_(platform::OpenFilesToHold(2, kMostWaiting)),
      writers_(WritersFor(platform::ProcessorsToRunOn())) {}

DirectorySink::~DirectorySink() {
  // The entries not committed are abandoned, and their files go: no write may still be on its way.
  for (const std::unique_ptr<Slot>& slot : slots_) {
    slot->abandoned = true;
  }
  crew_.reset();
  std::ignore = behind_.Drain();
}

std::expected<void, ArchiveError> DirectorySink::BeginArchive() {
  return CheckTargetFolder(directory_);
}

std::expected<void, ArchiveError> DirectorySink::BeginEntry(const EntryHeader& entry,
                                                            const ArchiveReader* content) {
  // A failure on the crew comes before this entry: nothing after it would appear anyway.
  if (const auto moved = MoveWritten(); !moved) {
    return moved;
  }
  if (const auto settled = SettleBefore(entry); !settled) {
    return settled;
  }
  const std::filesystem::path target = TargetOf(entry);
  // Replacing through a short name would destroy a file that the archive never named.
  if (!platform::NamesExistingFileByItsLongName(target)) {
    ArchiveError error{ArchiveErrorCode::kEntryNameRefused, archive_};
    error.entry_index = entry.index;
    error.entry_name = entry.name;
    error.name_refusal = EntryNameRefusal::kOtherFilesShortName;
    return std::unexpected(error);
  }
  entry_name_ = FoldedCase(entry.name);
  // Entries written here wait behind one still on the crew, each with its file open: so that
  // descriptors stay few, they wait for the first of them once there are a few.
  if (slots_.size() >= most_waiting_) {
    WaitForFirst();
    if (const auto moved = MoveWritten(); !moved) {
      return moved;
    }
  }
  auto created = platform::WholeFileWriter::Open(target, platform::ExistingTarget::kReplace);
  if (!created) {
    return std::unexpected(OpenFailed(directory_, target, created.error()));
  }
  entry_ = std::make_unique<OpenEntry>(std::move(*created), target, behind_);
  // An entry that lies whole in the bytes read already, and is small, stays here.
  content_ = writers_ > 0 && content != nullptr && !content->BufferedContentSize(kWrittenHereUpTo)
                 ? content
                 : nullptr;
  written_here_ = 0;
  return {};
}

// Twice as many entries as writers: a writer that ends its entry finds the next one waiting,
// rather than sleeping until it is handed one, and each wakeup costs about as much as writing a
// small file.
bool DirectorySink::HasRoomOnCrew() {
  if (writers_ == 0) {
    return false;
  }
  if (!crew_) {
    crew_.emplace(writers_);
    // Short of threads, the caller writes every entry itself.
    if (crew_->Threads() == 0) {
      writers_ = 0;
      return false;
    }
  }
  const std::lock_guard lock(mutex_);
  return busy_ < 2 * writers_;
}

void DirectorySink::WaitForFirst() {
  std::unique_lock lock(mutex_);
  first_waited_ = slots_.front().get();
  slot_done_.wait(lock, [this] { return first_waited_->done; });
  first_waited_ = nullptr;
}

// On a writer of the crew: the same steps as the caller's, in the same order, each failure kept
// for its turn.
void DirectorySink::CopyOnCrew(Slot& slot) {
  {
    std::optional<ArchiveReader> content = std::exchange(slot.content, std::nullopt);
    std::optional<platform::WholeFileWriter> file = std::exchange(slot.file, std::nullopt);
    if (!content || !file) {
      return Done(slot);
    }
    WriteBehind in_turn(WriteBehind::Mode::kInTurnBesideOthers);
    BufferedWriter writer(file->File(), in_turn);
    while (!slot.abandoned.load(std::memory_order_relaxed)) {
      const auto piece = content->ReadContent();
      if (!piece) {
        slot.read_failure = piece.error();
        break;
      }
      if (piece->empty()) {
        if (const auto flushed = writer.Flush(); !flushed) {
          slot.failure = WriteFailed(slot.target, platform::WriteStep::kWrite, flushed.error());
          break;
        }
        // The disk takes this file's bytes while the next entries are read and written.
        file->StartWriteback();
        slot.file.emplace(std::move(*file));
        break;
      }
      if (const auto written = writer.Write(*piece); !written) {
        slot.failure = WriteFailed(slot.target, platform::WriteStep::kWrite, written.error());
        break;
      }
    }
  }  // the archive's file closes with its last reader, before the entry is done
  Done(slot);
}

void DirectorySink::Done(Slot& slot) {
  const std::lock_guard lock(mutex_);
  slot.done = true;
  --busy_;
  if (first_waited_ == &slot) {
    slot_done_.notify_one();
  }
}

std::expected<EntryCopier, ArchiveError> DirectorySink::WriteData(std::span<const char> data) {
  const auto written = entry_->writer.Write(data);
  if (!written) {
    return std::unexpected(
        WriteFailed(entry_->target, platform::WriteStep::kWrite, written.error()));
  }
  written_here_ += data.size();
  if (content_ == nullptr || written_here_ < kWrittenHereUpTo || !HasRoomOnCrew()) {
    return EntryCopier::kCaller;
  }
  if (const auto handed = HandRestToCrew(); !handed) {
    return std::unexpected(handed.error());
  }
  return EntryCopier::kCrew;
}

// The bytes written so far go into the file first, so that the crew's writer appends the rest.
std::expected<void, ArchiveError> DirectorySink::HandRestToCrew() {
  const std::unique_ptr<OpenEntry> entry = std::move(entry_);
  if (const auto flushed = entry->writer.Flush(); !flushed) {
    return std::unexpected(
        WriteFailed(entry->target, platform::WriteStep::kWrite, flushed.error()));
  }
  Slot& slot = *slots_.emplace_back(std::make_unique<Slot>(entry->target));
  slot.file.emplace(std::move(entry->output));
  slot.content.emplace(content_->ContentReader());
  content_ = nullptr;
  {
    const std::lock_guard lock(mutex_);
    ++busy_;
    most_busy_ = std::max(most_busy_, busy_);
  }
  if (!crew_) {  // HasRoomOnCrew started it
    CopyOnCrew(slot);
  } else {
    crew_->Post([this, &slot] { CopyOnCrew(slot); });
  }
  on_crew_ = &slot;
  return {};
}

std::expected<void, ArchiveError> DirectorySink::EndEntry() {
  Slot* slot = std::exchange(on_crew_, nullptr);
  content_ = nullptr;
  if (slot == nullptr) {
    const std::unique_ptr<OpenEntry> entry = std::move(entry_);
    const auto flushed = entry->writer.Flush();
    if (!flushed) {
      return std::unexpected(
          WriteFailed(entry->target, platform::WriteStep::kWrite, flushed.error()));
    }
    entry->output.StartWriteback();
    slot = slots_.emplace_back(std::make_unique<Slot>(entry->target)).get();
    slot->file.emplace(std::move(entry->output));
    slot->done = true;
  }
  slot->ended = true;
  slot->waits_for_archive = MustWaitForArchive(slot->target);
  if (slot->waits_for_archive) {
    waiting_names_.push_back(entry_name_);
  }
  finished_names_.push_back(std::move(entry_name_));
  ++finished_count_;
  return MoveWritten();
}

std::expected<void, ArchiveError> DirectorySink::MoveWritten() {
  while (!slots_.empty()) {
    Slot& slot = *slots_.front();
    {
      const std::lock_guard lock(mutex_);
      if (!slot.done || !slot.ended) {
        break;
      }
    }
    const std::unique_ptr<Slot> moved = std::move(slots_.front());
    slots_.pop_front();
    // After the first failure nothing appears: the slot's file goes with it.
    if (failure_) {
      continue;
    }
    if (slot.failure) {
      failure_ = std::move(slot.failure);
    } else if (slot.read_failure) {
      failure_ = std::move(slot.read_failure);
    } else if (!slot.file) {
      continue;  // abandoned, as only an entry never ended is: it gets no name
    } else if (slot.waits_for_archive) {
      waiting_.push_back(std::move(*slot.file));
    } else if (const auto added = finished_.Add(std::move(*slot.file)); !added) {
      failure_ = WriteFailed(added.error().file, added.error().step, added.error().reason);
    }
  }
  if (failure_) {
    return std::unexpected(*failure_);
  }
  return {};
}

void DirectorySink::WaitForCrew() {
  if (on_crew_ != nullptr) {
    on_crew_->abandoned = true;
  }
  if (crew_) {
    crew_->Wait();
  }
}

// The batch may commit while the archive is still read, and Windows cannot replace an open file.
// A later entry of a waiting one's name waits too, so that the later one still wins.
bool DirectorySink::MustWaitForArchive(const std::filesystem::path& target) const {
  return std::ranges::find(waiting_names_, entry_name_) != waiting_names_.end() ||
         platform::IsSameFile(target, archive_);
}

std::expected<void, ArchiveError> DirectorySink::Settle() {
  if (on_crew_ != nullptr) {
    // The crew's copy stops at the same fault, unless its own write failed first.
    if (crew_) {
      crew_->Wait();
    }
    if (on_crew_->failure) {
      return std::unexpected(*on_crew_->failure);
    }
    return {};
  }
  const auto drained = behind_.Drain();
  if (!drained && entry_) {
    return std::unexpected(
        WriteFailed(entry_->target, platform::WriteStep::kWrite, drained.error()));
  }
  return {};
}

std::expected<void, ArchiveError> DirectorySink::Commit() {
  WaitForCrew();
  std::ignore = MoveWritten();
  // An entry begun and not ended never appears.
  if (on_crew_ != nullptr) {
    slots_.pop_back();
    on_crew_ = nullptr;
  }
  finished_names_.clear();
  const auto committed = finished_.Commit();
  if (!committed) {
    waiting_.clear();
    return std::unexpected(
        WriteFailed(committed.error().file, committed.error().step, committed.error().reason));
  }
  // Each on its own, as it came: few, and only for an archive that holds its own name.
  std::vector<platform::WholeFileWriter> waiting = std::move(waiting_);
  waiting_.clear();
  waiting_names_.clear();
  for (platform::WholeFileWriter& writer : waiting) {
    if (const auto replaced = writer.Commit(); !replaced) {
      return std::unexpected(
          WriteFailed(replaced.error().file, replaced.error().step, replaced.error().reason));
    }
  }
  if (failure_) {
    return std::unexpected(*failure_);
  }
  return {};
}

std::expected<void, ArchiveError> DirectorySink::SettleBefore(const EntryHeader& entry) {
  // A waiting entry needs no commit here: its name is the archive's, whose file stands under it.
  if ((finished_.Held() == 0 && slots_.empty()) ||
      !MayMeet(FoldedCase(entry.name), finished_names_)) {
    return {};
  }
  return Commit();
}

std::filesystem::path DirectorySink::TargetOf(const EntryHeader& entry) const {
  return directory_ / platform::PathFromUtf8(entry.name);
}

std::size_t DirectorySink::MostEntriesOnCrew() const {
  const std::lock_guard lock(mutex_);
  return most_busy_;
}

}  // namespace mod_archive
