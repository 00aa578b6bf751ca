// The one way both programs write a file: whole or not at all.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <system_error>

#include "platform/file_handle.h"
#include "platform/internal/durable_steps.h"
#include "platform/temporary_file_cleanup.h"

namespace platform {

namespace internal {
struct SharedFolder;
}  // namespace internal

// Where writing a file failed; WriteErrorText (write_error_text.h) turns it into the sentence.
enum class WriteStep : std::uint8_t {
  kInspect,      // finding what the name stands for: a folder, a loop of links, a name too long
  kCheckAccess,  // the file exists and the user may not write it: it is never replaced
  kCreate,       // creating the temporary file in the target's folder
  kOpen,         // opening a pipe or a device that is written in place
  kWrite,        // writing, or closing, which reports a late write error
  kSync,         // waiting for the disk to hold the bytes, before the rename
  kReplace,      // renaming the temporary file onto the target
  kSyncFolder,   // waiting for the disk to hold the rename: the target has its new content already
};

struct WriteError {
  WriteStep step;
  std::filesystem::path file;  // the file that was written: the name given, or its links' target
  std::error_code reason;
};

// What happens to a name that stands for something other than a regular file.
enum class ExistingTarget : std::uint8_t {
  // The name as a user gave it: a link leads to the file to write (created when missing) and
  // stays a link; a pipe or a device is written in place, never replaced; a file that the user
  // may not write is refused, as the shell refuses to write it.
  kFollow,
  // A name that comes from elsewhere, such as an archive's entry: whatever stands under it in its
  // folder, a link included, is replaced by the new file, so nothing outside the folder is
  // written and no pipe is waited for; a read-only file of that name is replaced too.
  kReplace,
};

// The bytes go to a temporary file in the target's folder, under a short name of its own (so it
// fits wherever the target's name fits). Commit syncs it to the disk, renames it onto the target
// and syncs the folder, so that the target holds its old content or the whole new one, also after
// a crash. A failure, a writer dropped without Commit, and the process ended from outside (a
// signal such as SIGINT, SIGTERM or SIGHUP; Ctrl-C or a closed console on Windows) remove the
// temporary file. The replaced file's permission bits, its owner and group where the process may
// set them, and on Linux its extended attributes and ACLs carry over; a new file gets 0666 less
// the umask. A device is written in place: on
// Windows NUL and CON too, which exist in every folder.
class WholeFileWriter {
 public:
  [[nodiscard]] static std::expected<WholeFileWriter, WriteError> Open(
      const std::filesystem::path& target, ExistingTarget existing = ExistingTarget::kFollow);

  WholeFileWriter(WholeFileWriter&& other) noexcept;
  WholeFileWriter& operator=(WholeFileWriter&&) = delete;
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;
  ~WholeFileWriter();

  // For a caller that writes through buffers of its own; its write errors are its own to report.
  [[nodiscard]] FileHandle& File() { return file_; }
  // The file the bytes are for: the name given, or the end of its chain of links.
  [[nodiscard]] const std::filesystem::path& Target() const { return target_; }

  [[nodiscard]] std::expected<void, WriteError> Write(std::span<const char> bytes);
  // On failure the temporary file is gone at once, and a replaced file keeps its old content
  // unless the step is kSyncFolder.
  [[nodiscard]] std::expected<void, WriteError> Commit();

  // Once the last byte is written: the disk starts taking the bytes now, so that a later sync
  // (one for many files, in WholeFileBatch) mostly finds them there already. Once per file: a
  // second call asks nothing more.
  void StartWriteback() noexcept;

 private:
  friend class WholeFileBatch;

  // Commit's three steps, which a batch takes for all its files at once.
  [[nodiscard]] std::expected<void, WriteError> SyncAndClose();
  [[nodiscard]] std::expected<void, WriteError> RenameOntoTarget();
  [[nodiscard]] std::expected<void, WriteError> SyncFolder();
#ifdef _WIN32
  // The sync without its flush of the disk's cache, which a later full sync of another file on
  // the same disk makes for both: false where the file system takes no such flush.
  [[nodiscard]] bool WriteOut(internal::FlushBuffersFileEx flush);
  // Once that later sync is made.
  [[nodiscard]] std::expected<void, WriteError> CloseWrittenOut();
#endif

  WholeFileWriter(std::filesystem::path target, FileHandle file);

  [[nodiscard]] static std::expected<WholeFileWriter, WriteError> OpenInPlace(
      const std::filesystem::path& target);
  [[nodiscard]] static std::expected<WholeFileWriter, WriteError> CreateBeside(
      const std::filesystem::path& target, bool keep_attributes);
  [[nodiscard]] std::expected<void, WriteError> CommitInPlace();
  [[nodiscard]] WriteError Failed(WriteStep step, std::error_code reason) const;
  void Abandon() noexcept;

  std::filesystem::path target_;
  FileHandle file_;
  std::string temporary_name_;  // in the target's folder; empty when in place or once done
  bool renamed_ = false;        // the folder has yet to be synced
#ifdef _WIN32
  std::filesystem::path temporary_path_;
#else
  // The target's folder, the base of every call on the names in it: one descriptor for all the
  // writers in that folder at a time.
  std::shared_ptr<internal::SharedFolder> folder_;
  bool writeback_started_ = false;
#endif
  TemporaryFileRegistration cleanup_;
};

// Open, Write and Commit in one.
[[nodiscard]] std::expected<void, WriteError> WriteWholeFile(
    const std::filesystem::path& target, std::span<const char> bytes,
    ExistingTarget existing = ExistingTarget::kFollow);

}  // namespace platform
