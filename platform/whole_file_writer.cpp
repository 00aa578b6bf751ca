// Writing whole through a temporary file: on POSIX every call is relative to the target's open
// folder, so that all steps meet the same folder whatever happens to the path meanwhile; on
// Windows a write-through MoveFileExW.
#include "platform/whole_file_writer.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/internal/durable_steps.h"
#include "platform/internal/random_name.h"
#include "platform/internal/write_target.h"
#include "platform/windows_error.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#include <winternl.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/xattr.h>
#endif
#endif

namespace platform {

namespace {

constexpr int kNameAttempts = 100;

// 23 bytes whatever the target is called, so that it fits wherever the target's name fits; hidden
// on POSIX.
std::string TemporaryName() { return ".plumora-" + internal::RandomName(10) + ".tmp"; }

// What a rename onto "", "." or ".." would meet only after the whole file was written.
bool NamesAFileItself(const std::filesystem::path& target) {
  const std::filesystem::path name = target.filename();
  return !name.empty() && name != "." && name != "..";
}

// A replaced file is made anew, so the file's own write permission is never asked by the system:
// it is asked here, so that a file the user protected is not replaced behind their back.
bool IsReadOnly(const std::filesystem::path& file) {
#ifdef _WIN32
  const DWORD attributes = GetFileAttributesW(file.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
#else
  return access(file.c_str(), W_OK) != 0 && errno == EACCES;
#endif
}

}  // namespace

#ifdef _WIN32

namespace {

// The NUL device and consoles have nothing to flush, and say so (Wine's NUL by refusing access).
bool CannotBeSynced(const std::error_code& error) {
  return error == ErrorFromWindowsError(ERROR_INVALID_FUNCTION) ||
         error == ErrorFromWindowsError(ERROR_INVALID_HANDLE) ||
         error == ErrorFromWindowsError(ERROR_ACCESS_DENIED);
}

}  // namespace

std::expected<WholeFileWriter, WriteError> WholeFileWriter::CreateBeside(
    const std::filesystem::path& target, bool /*keep_attributes: the folder's rights apply*/) {
  if (!NamesAFileItself(target)) {
    return std::unexpected(WriteError{WriteStep::kCreate, target,
                                      std::make_error_code(std::errc::no_such_file_or_directory)});
  }
  std::error_code last_error = std::make_error_code(std::errc::file_exists);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = TemporaryName();
    std::filesystem::path path = target.parent_path() / name;
    const EndingSignalsHeldBack held_back;
    auto file = FileHandle::CreateNew(path);
    if (file) {
      WholeFileWriter writer(target, std::move(*file));
      writer.cleanup_ = TemporaryFileRegistration::Register(path);
      writer.temporary_name_ = std::move(name);
      writer.temporary_path_ = std::move(path);
      return writer;
    }
    last_error = file.error();
    if (last_error != std::errc::file_exists) {
      break;
    }
  }
  return std::unexpected(WriteError{WriteStep::kCreate, target, last_error});
}

std::expected<WholeFileWriter, WriteError> WholeFileWriter::OpenInPlace(
    const std::filesystem::path& target) {
  auto file = FileHandle::OpenForWriting(target);
  if (!file) {
    return std::unexpected(WriteError{WriteStep::kOpen, target, file.error()});
  }
  return WholeFileWriter(target, std::move(*file));
}

std::expected<void, WriteError> WholeFileWriter::RenameOntoTarget() {
  if (temporary_name_.empty()) {
    return {};
  }
  const EndingSignalsHeldBack held_back;
  if (MoveFileExW(temporary_path_.c_str(), target_.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
    const std::error_code error = ErrorFromWindowsError(GetLastError());
    Abandon();
    return std::unexpected(Failed(WriteStep::kReplace, error));
  }
  cleanup_.End();
  temporary_name_.clear();
  temporary_path_.clear();
  internal::TellDurableStep(internal::DurableStep::kRenamed, target_);
  return {};
}

bool WholeFileWriter::WriteOut(internal::FlushBuffersFileEx flush) {
  constexpr unsigned long kNoSync = 0x2;  // FLUSH_FLAGS_NO_SYNC
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file_.Descriptor()));
  IO_STATUS_BLOCK status{};
  // A file system that takes no such flush (FAT before Windows 10, a share) has the full one.
  if (temporary_name_.empty() || handle == INVALID_HANDLE_VALUE ||
      flush(handle, kNoSync, nullptr, 0, &status) < 0) {
    return false;
  }
  internal::TellDurableStep(internal::DurableStep::kFileWrittenOut, target_);
  return true;
}

std::expected<void, WriteError> WholeFileWriter::CloseWrittenOut() {
  if (const auto closed = file_.Close(); !closed) {
    Abandon();
    return std::unexpected(Failed(WriteStep::kWrite, closed.error()));
  }
  return {};
}

// The write-through move has made the new name durable already.
std::expected<void, WriteError> WholeFileWriter::SyncFolder() { return {}; }

// Windows starts writing a closed file's cached bytes on its own.
void WholeFileWriter::StartWriteback() noexcept {}

void WholeFileWriter::Abandon() noexcept {
  file_.CloseQuietly();
  if (!temporary_name_.empty()) {
    const EndingSignalsHeldBack held_back;
    std::error_code ignored;
    std::filesystem::remove(temporary_path_, ignored);
    cleanup_.End();
    temporary_name_.clear();
  }
}

WholeFileWriter::WholeFileWriter(WholeFileWriter&& other) noexcept
    : target_(std::move(other.target_)),
      file_(std::move(other.file_)),
      temporary_name_(std::exchange(other.temporary_name_, {})),
      renamed_(std::exchange(other.renamed_, false)),
      temporary_path_(std::exchange(other.temporary_path_, {})),
      cleanup_(std::move(other.cleanup_)) {}

WholeFileWriter::~WholeFileWriter() { Abandon(); }

#else  // POSIX

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// Pipes, terminals and some devices have nothing to sync, and say so.
bool CannotBeSynced(const std::error_code& error) {
  return error == std::errc::invalid_argument || error == std::errc::not_supported;
}

// The whole file system, for a rename in a folder that cannot be opened to be synced itself.
bool SyncFileSystem(int descriptor) {
  if (descriptor < 0) {
    errno = EBADF;
    return false;
  }
#ifdef __linux__
  return syncfs(descriptor) == 0;
#else
  sync();
  return true;
#endif
}

struct Folder {
  int descriptor;
  bool syncs;  // opened for reading, which fsync needs
};

// A folder that lets files be made in it but not be listed can still take the temporary file;
// only its rename then cannot be synced.
std::expected<Folder, std::error_code> OpenFolder(const std::filesystem::path& target) {
  const std::filesystem::path parent = target.parent_path();
  const char* folder = parent.empty() ? "." : parent.c_str();
  const int descriptor = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0) {
    return Folder{descriptor, true};
  }
#ifdef O_PATH
  if (errno == EACCES) {
    const int names_only = open(folder, O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (names_only >= 0) {
      return Folder{names_only, false};
    }
  }
#endif
  return std::unexpected(LastError());
}

}  // namespace

namespace internal {

// A target's folder, open while a writer in it lives.
struct SharedFolder {
  SharedFolder(int opened, bool opened_to_sync, dev_t on_device, ino_t at_inode)
      : descriptor(opened), syncs(opened_to_sync), device(on_device), inode(at_inode) {}
  SharedFolder(const SharedFolder&) = delete;
  SharedFolder& operator=(const SharedFolder&) = delete;
  ~SharedFolder() {
    close(descriptor);
    if (const int kept = file_system.load(); kept >= 0) {
      close(kept);
    }
  }

  const int descriptor;
  const bool syncs;  // opened for reading, which fsync needs
  const dev_t device;
  const ino_t inode;
  // Where the folder cannot be opened for reading, fsync cannot make a rename durable: a
  // descriptor of the first file made in it lets syncfs do it for the file system that holds both.
  std::atomic<int> file_system{-1};
};

}  // namespace internal

namespace {

std::mutex g_folders_mutex;
// The folders open for writers, each until its last writer is gone; few at any time.
std::vector<std::weak_ptr<internal::SharedFolder>> g_folders;

// The folder open already when it is still the one under its name, found by what it is rather
// than by its name; else opened anew. One descriptor per folder rather than per file: a batch
// of 255 files held one per file, which ran out under a limit of 256.
std::expected<std::shared_ptr<internal::SharedFolder>, std::error_code> SharedFolderOf(
    const std::filesystem::path& target) {
  const std::filesystem::path parent = target.parent_path();
  struct stat status {};
  if (stat(parent.empty() ? "." : parent.c_str(), &status) == 0) {
    const std::lock_guard lock(g_folders_mutex);
    for (const std::weak_ptr<internal::SharedFolder>& open : g_folders) {
      if (std::shared_ptr<internal::SharedFolder> folder = open.lock();
          folder && folder->device == status.st_dev && folder->inode == status.st_ino) {
        return folder;
      }
    }
  }
  const auto opened = OpenFolder(target);
  if (!opened) {
    return std::unexpected(opened.error());
  }
  if (fstat(opened->descriptor, &status) != 0) {
    const std::error_code error = LastError();
    close(opened->descriptor);
    return std::unexpected(error);
  }
  auto folder = std::make_shared<internal::SharedFolder>(opened->descriptor, opened->syncs,
                                                         status.st_dev, status.st_ino);
  const std::lock_guard lock(g_folders_mutex);
  std::erase_if(g_folders, [](const auto& open) { return open.expired(); });
  g_folders.push_back(folder);
  return folder;
}

struct Attributes {
  mode_t permissions;
  uid_t owner;
  gid_t group;
};

std::optional<Attributes> AttributesOf(int folder, const std::filesystem::path& name) {
  struct stat status {};
  if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  return Attributes{static_cast<mode_t>(status.st_mode & 0777), status.st_uid, status.st_gid};
}

// The owner first: changing it may clear mode bits. Only root may give a file away; others may
// still keep its group when it is one of theirs, and otherwise the file becomes theirs.
std::expected<void, std::error_code> CarryOver(int descriptor, const Attributes& attributes) {
  if (fchown(descriptor, attributes.owner, attributes.group) != 0) {
    if (errno != EPERM) {
      return std::unexpected(LastError());
    }
    if (fchown(descriptor, static_cast<uid_t>(-1), attributes.group) != 0 && errno != EPERM) {
      return std::unexpected(LastError());
    }
  }
  // A file system without modes of its own (FAT) refuses them; the file stays owner-only then.
  if (fchmod(descriptor, attributes.permissions) != 0 && errno != EPERM && errno != ENOTSUP) {
    return std::unexpected(LastError());
  }
  return {};
}

#ifdef __linux__
// Extended attributes, ACLs among them (system.posix_acl_access), as far as the file system and
// the process's rights allow: an attribute refused here (a trusted.* one without the right, one
// the new file's file system lacks) stays behind, as a copy leaves it. The old file is reached
// through its folder, without opening it for reading, which its mode may forbid.
void CarryOverExtendedAttributes(int folder, const std::filesystem::path& name, int descriptor) {
  const int old_file = openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (old_file < 0) {
    return;
  }
  const std::string path = "/proc/self/fd/" + std::to_string(old_file);
  std::vector<char> names;
  ssize_t length = 0;
  while ((length = listxattr(path.c_str(), nullptr, 0)) > 0) {
    names.resize(static_cast<std::size_t>(length));
    length = listxattr(path.c_str(), names.data(), names.size());
    if (length >= 0 || errno != ERANGE) {
      break;
    }
  }
  names.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  std::vector<char> value;
  for (std::size_t start = 0; start < names.size();) {
    const char* attribute = names.data() + start;
    start += std::strlen(attribute) + 1;
    const ssize_t size = getxattr(path.c_str(), attribute, nullptr, 0);
    if (size < 0) {
      continue;
    }
    value.resize(static_cast<std::size_t>(size));
    const ssize_t read = getxattr(path.c_str(), attribute, value.data(), value.size());
    if (read >= 0) {
      fsetxattr(descriptor, attribute, value.data(), static_cast<std::size_t>(read), 0);
    }
  }
  close(old_file);
}
#endif

struct CreatedFile {
  FileHandle file;
  std::string name;
};

std::expected<CreatedFile, std::error_code> CreateExclusive(int folder, mode_t permissions) {
  std::error_code last_error = std::make_error_code(std::errc::file_exists);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = TemporaryName();
    const int descriptor =
        openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    if (descriptor >= 0) {
      return CreatedFile{FileHandle::FromDescriptor(descriptor), std::move(name)};
    }
    last_error = LastError();
    if (errno != EEXIST) {
      break;
    }
  }
  return std::unexpected(last_error);
}

}  // namespace

std::expected<WholeFileWriter, WriteError> WholeFileWriter::CreateBeside(
    const std::filesystem::path& target, bool keep_attributes) {
  const auto failed = [&target](std::error_code reason) {
    return std::unexpected(WriteError{WriteStep::kCreate, target, reason});
  };
  auto folder = SharedFolderOf(target);
  if (!folder) {
    return failed(folder.error());
  }
  if (!NamesAFileItself(target)) {
    return failed(std::make_error_code(std::errc::no_such_file_or_directory));
  }
  WholeFileWriter writer(target, FileHandle::FromDescriptor(-1));
  writer.folder_ = std::move(*folder);
  const int in = writer.folder_->descriptor;
  const std::optional<Attributes> attributes =
      keep_attributes ? AttributesOf(in, target.filename()) : std::nullopt;
  {
    const EndingSignalsHeldBack held_back;
    // Until the replaced file's permissions are on it, no one else may open it.
    auto created = CreateExclusive(in, attributes ? 0600 : 0666);
    if (!created) {
      return failed(created.error());
    }
    writer.file_ = std::move(created->file);
    writer.temporary_name_ = std::move(created->name);
    if (!writer.folder_->syncs && writer.folder_->file_system.load() < 0) {
      const int file_system = fcntl(writer.file_.Descriptor(), F_DUPFD_CLOEXEC, 0);
      int none = -1;
      if (file_system >= 0 &&
          !writer.folder_->file_system.compare_exchange_strong(none, file_system)) {
        close(file_system);
      }
    }
    writer.cleanup_ = TemporaryFileRegistration::Register(in, writer.temporary_name_);
  }
  if (attributes) {
    const auto carried = CarryOver(writer.file_.Descriptor(), *attributes);
    if (!carried) {
      return failed(carried.error());
    }
#ifdef __linux__
    // After the mode: an ACL holds the group bits of the mode it came with.
    CarryOverExtendedAttributes(in, target.filename(), writer.file_.Descriptor());
#endif
  }
  return writer;
}

std::expected<WholeFileWriter, WriteError> WholeFileWriter::OpenInPlace(
    const std::filesystem::path& target) {
  auto file = FileHandle::OpenForWriting(target);
  if (!file) {
    return std::unexpected(WriteError{WriteStep::kOpen, target, file.error()});
  }
  struct stat status {};
  if (fstat(file->Descriptor(), &status) == 0 && S_ISREG(status.st_mode)) {
    // A regular file took the pipe's place since it was looked at: written into, it would not be
    // written whole.
    return CreateBeside(target, true);
  }
  return WholeFileWriter(target, std::move(*file));
}

std::expected<void, WriteError> WholeFileWriter::RenameOntoTarget() {
  if (temporary_name_.empty()) {
    return {};
  }
  const EndingSignalsHeldBack held_back;
  const int in = folder_->descriptor;
  if (renameat(in, temporary_name_.c_str(), in, target_.filename().c_str()) != 0) {
    const std::error_code error = LastError();
    Abandon();
    return std::unexpected(Failed(WriteStep::kReplace, error));
  }
  cleanup_.End();
  temporary_name_.clear();
  renamed_ = true;
  internal::TellDurableStep(internal::DurableStep::kRenamed, target_);
  return {};
}

std::expected<void, WriteError> WholeFileWriter::SyncFolder() {
  if (!renamed_) {
    return {};
  }
  renamed_ = false;
  if (folder_->syncs && fsync(folder_->descriptor) != 0 && !CannotBeSynced(LastError())) {
    return std::unexpected(Failed(WriteStep::kSyncFolder, LastError()));
  }
  if (!folder_->syncs && !SyncFileSystem(folder_->file_system.load())) {
    return std::unexpected(Failed(WriteStep::kSyncFolder, LastError()));
  }
  internal::TellDurableStep(internal::DurableStep::kFolderSynced, target_);
  return {};
}

void WholeFileWriter::Abandon() noexcept {
  file_.CloseQuietly();
  if (!temporary_name_.empty()) {
    const EndingSignalsHeldBack held_back;
    unlinkat(folder_->descriptor, temporary_name_.c_str(), 0);
    cleanup_.End();
    temporary_name_.clear();
  }
}

void WholeFileWriter::StartWriteback() noexcept {
#ifdef __linux__
  if (!temporary_name_.empty() && !std::exchange(writeback_started_, true)) {
    // Only a request: a failure shows in the sync that follows.
    sync_file_range(file_.Descriptor(), 0, 0, SYNC_FILE_RANGE_WRITE);
  }
#endif
}

WholeFileWriter::WholeFileWriter(WholeFileWriter&& other) noexcept
    : target_(std::move(other.target_)),
      file_(std::move(other.file_)),
      temporary_name_(std::exchange(other.temporary_name_, {})),
      renamed_(std::exchange(other.renamed_, false)),
      folder_(std::move(other.folder_)),
      writeback_started_(other.writeback_started_),
      cleanup_(std::move(other.cleanup_)) {}

// The folder closes after the temporary file's registration ends, which names it.
WholeFileWriter::~WholeFileWriter() { Abandon(); }

#endif

WholeFileWriter::WholeFileWriter(std::filesystem::path target, FileHandle file)
    : target_(std::move(target)), file_(std::move(file)) {}

std::expected<WholeFileWriter, WriteError> WholeFileWriter::Open(
    const std::filesystem::path& target, ExistingTarget existing) {
  InstallTemporaryFileCleanup();
  const auto found = internal::FindWriteTarget(target, existing);
  if (!found) {
    return std::unexpected(WriteError{WriteStep::kInspect, target, found.error()});
  }
  switch (found->kind) {
    case internal::TargetKind::kPipeOrDevice:
      return OpenInPlace(found->path);
    case internal::TargetKind::kRegularFile:
      if (existing == ExistingTarget::kFollow && IsReadOnly(found->path)) {
        return std::unexpected(WriteError{WriteStep::kCheckAccess, found->path,
                                          std::make_error_code(std::errc::permission_denied)});
      }
      return CreateBeside(found->path, true);
    case internal::TargetKind::kMissing:
      break;
  }
  return CreateBeside(found->path, false);
}

std::expected<void, WriteError> WholeFileWriter::Write(std::span<const char> bytes) {
  const auto written = file_.WriteAll(bytes);
  if (!written) {
    return std::unexpected(Failed(WriteStep::kWrite, written.error()));
  }
  return {};
}

std::expected<void, WriteError> WholeFileWriter::Commit() {
  if (const auto closed = SyncAndClose(); !closed) {
    return closed;
  }
  if (const auto renamed = RenameOntoTarget(); !renamed) {
    return renamed;
  }
  return SyncFolder();
}

std::expected<void, WriteError> WholeFileWriter::SyncAndClose() {
  if (temporary_name_.empty()) {
    return CommitInPlace();
  }
  if (const auto synced = file_.SyncToDisk(); !synced) {
    Abandon();
    return std::unexpected(Failed(WriteStep::kSync, synced.error()));
  }
  internal::TellDurableStep(internal::DurableStep::kFileSynced, target_);
  if (const auto closed = file_.Close(); !closed) {
    Abandon();
    return std::unexpected(Failed(WriteStep::kWrite, closed.error()));
  }
  return {};
}

std::expected<void, WriteError> WholeFileWriter::CommitInPlace() {
  const auto synced = file_.SyncToDisk();
  if (!synced && !CannotBeSynced(synced.error())) {
    file_.CloseQuietly();
    return std::unexpected(Failed(WriteStep::kSync, synced.error()));
  }
  if (const auto closed = file_.Close(); !closed) {
    return std::unexpected(Failed(WriteStep::kWrite, closed.error()));
  }
  return {};
}

WriteError WholeFileWriter::Failed(WriteStep step, std::error_code reason) const {
  return {step, target_, reason};
}

std::expected<void, WriteError> WriteWholeFile(const std::filesystem::path& target,
                                               std::span<const char> bytes,
                                               ExistingTarget existing) {
  auto writer = WholeFileWriter::Open(target, existing);
  if (!writer) {
    return std::unexpected(writer.error());
  }
  if (const auto written = writer->Write(bytes); !written) {
    return written;
  }
  return writer->Commit();
}

}  // namespace platform
