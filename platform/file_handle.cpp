// File descriptors through POSIX calls, or through the Windows C runtime with wide names.
#include "platform/file_handle.h"

#include <cerrno>
#include <cstdint>
#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/windows_error.h"

namespace platform {

namespace {

// Reads errno, so it must run straight after the failing call, before another library call can
// overwrite the value. The generic category fits because errno holds POSIX codes, which callers
// can compare with std::errc.
std::error_code LastError() { return {errno, std::generic_category()}; }

#ifdef _WIN32

int OpenRead(const std::filesystem::path& path) {
  // Without _O_BINARY the runtime would turn CR LF into LF and take Ctrl-Z for the end of the
  // file. _O_NOINHERIT keeps the descriptor out of child processes.
  return _wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

// As the C runtime maps the failures of the files it opens itself.
int ErrnoOf(DWORD error) {
  // Several system codes fold into one errno value: a sharing violation and a write-protected disk
  // both come out as EACCES. A code not listed here becomes EINVAL.
  switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_NETWORK_ACCESS_DENIED:
      return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    default:
      return EINVAL;
  }
}

// Shared for deletion, which the C runtime cannot ask for: the console handler must be able to
// remove a temporary file that is still being written.
int OpenNew(const std::filesystem::path& path) {
  // CREATE_NEW checks for the name and creates the file in one step, so two programs cannot both
  // succeed. An existing file fails with ERROR_FILE_EXISTS, which ErrnoOf turns into EEXIST.
  const HANDLE handle =
      CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    // CreateFileW reports through GetLastError and leaves errno alone, while CreateNew reads errno
    // through LastError.
    errno = ErrnoOf(GetLastError());
    return -1;
  }
  // Binary, as every descriptor of ours: only _O_TEXT would make it a text file.
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), 0);
  // Until a descriptor takes it over, the handle is still ours to close. The file can be deleted
  // because CREATE_NEW has just made it, and otherwise an empty file would stay behind.
  if (descriptor < 0) {
    CloseHandle(handle);
    DeleteFileW(path.c_str());
    errno = EMFILE;
  }
  return descriptor;
}

int OpenExisting(const std::filesystem::path& path) {
  return _wopen(path.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT);
}

long long ReadOnce(int descriptor, char* buffer, std::size_t size) {
  // The cast loses nothing, because ReadSome never asks for more than kLargestCall, 2^30 bytes.
  return _read(descriptor, buffer, static_cast<unsigned int>(size));
}

// WriteFile itself, not the C runtime's _write: _write takes a write that stops short (as one
// does when the disk fills up) for a failure, with an errno made from an unrelated last error
// ("Invalid argument"), where the next call would have told the real reason.
std::expected<std::size_t, std::error_code> WriteOnce(int descriptor, const char* bytes,
                                                      std::size_t size) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  if (handle == INVALID_HANDLE_VALUE) {
    return std::unexpected(std::make_error_code(std::errc::bad_file_descriptor));
  }
  DWORD written = 0;
  if (WriteFile(handle, bytes, static_cast<DWORD>(size), &written, nullptr) == 0) {
    return std::unexpected(ErrorFromWindowsError(GetLastError()));
  }
  // Nothing written and no error: the C runtime's own reading of it too.
  if (written == 0) {
    return std::unexpected(std::make_error_code(std::errc::no_space_on_device));
  }
  return written;
}

// An offset given to ReadFile on a handle opened for plain reads: the read waits as any other,
// from that offset. It moves the handle's own position, which no reader of ours uses.
std::expected<std::size_t, std::error_code> ReadOnceAt(int descriptor, char* buffer,
                                                       std::size_t size, std::uint64_t offset) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  if (handle == INVALID_HANDLE_VALUE) {
    return std::unexpected(std::make_error_code(std::errc::bad_file_descriptor));
  }
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFU);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD read = 0;
  if (ReadFile(handle, buffer, static_cast<DWORD>(size), &read, &at) == 0) {
    const DWORD error = GetLastError();
    if (error == ERROR_HANDLE_EOF) {
      return 0;
    }
    return std::unexpected(ErrorFromWindowsError(error));
  }
  return read;
}

int CloseDescriptor(int descriptor) { return _close(descriptor); }

std::expected<void, std::error_code> Sync(int descriptor) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  if (handle == INVALID_HANDLE_VALUE || FlushFileBuffers(handle) == 0) {
    return std::unexpected(ErrorFromWindowsError(GetLastError()));
  }
  return {};
}

#else

int OpenRead(const std::filesystem::path& path) {
  // With O_NONBLOCK, opening a pipe that has no writer returns at once instead of waiting. Reads
  // from regular files are not changed by it.
  return open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

int OpenNew(const std::filesystem::path& path) {
  // O_EXCL together with O_CREAT fails with EEXIST when the name is taken, even by a dangling
  // symbolic link. The umask narrows the mode: 0666 under umask 022 gives 0644.
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

int OpenExisting(const std::filesystem::path& path) {
  // Leaving out O_CREAT makes a missing file an error, and leaving out O_TRUNC keeps the existing
  // content. O_NOCTTY stops a terminal opened here from becoming the process's controlling
  // terminal.
  return open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
}

long long ReadOnce(int descriptor, char* buffer, std::size_t size) {
  return read(descriptor, buffer, size);
}

std::expected<std::size_t, std::error_code> WriteOnce(int descriptor, const char* bytes,
                                                      std::size_t size) {
  const ssize_t written = write(descriptor, bytes, size);
  if (written < 0) {
    return std::unexpected(LastError());
  }
  return static_cast<std::size_t>(written);
}

std::expected<std::size_t, std::error_code> ReadOnceAt(int descriptor, char* buffer,
                                                       std::size_t size, std::uint64_t offset) {
  while (true) {
    const ssize_t count = pread(descriptor, buffer, size, static_cast<off_t>(offset));
    if (count >= 0) {
      return static_cast<std::size_t>(count);
    }
    if (errno != EINTR) {
      return std::unexpected(LastError());
    }
  }
}

int CloseDescriptor(int descriptor) { return close(descriptor); }

std::expected<void, std::error_code> Sync(int descriptor) {
  if (fsync(descriptor) != 0) {
    return std::unexpected(LastError());
  }
  return {};
}

#endif

// Windows has a read and write limit of its own, and both systems may return
// early; whole blocks of this size keep the number of calls small.
constexpr std::size_t kLargestCall = std::size_t{1} << 30;

}  // namespace

std::expected<FileHandle, std::error_code> FileHandle::OpenForReading(
    const std::filesystem::path& path) {
  const int descriptor = OpenRead(path);
  if (descriptor < 0) {
    return std::unexpected(LastError());
  }
  return FileHandle(descriptor);
}

std::expected<FileHandle, std::error_code> FileHandle::CreateNew(
    const std::filesystem::path& path) {
  const int descriptor = OpenNew(path);
  if (descriptor < 0) {
    return std::unexpected(LastError());
  }
  return FileHandle(descriptor);
}

std::expected<FileHandle, std::error_code> FileHandle::OpenForWriting(
    const std::filesystem::path& path) {
  while (true) {
    const int descriptor = OpenExisting(path);
    if (descriptor >= 0) {
      return FileHandle(descriptor);
    }
    // A signal may interrupt the wait for a pipe's reader.
    if (errno != EINTR) {
      return std::unexpected(LastError());
    }
  }
}

// The source is left with -1, so its destructor closes nothing and the descriptor has one owner.
FileHandle::FileHandle(FileHandle&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  // Without this check a self-move would close the very file it should keep. Otherwise the old
  // file is closed first and its error dropped; call Close beforehand where that error matters.
  if (this != &other) {
    CloseQuietly();
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

FileHandle::~FileHandle() { CloseQuietly(); }

std::expected<std::size_t, std::error_code> FileHandle::ReadSome(std::span<char> buffer) {
  // A 3 GiB buffer gets at most 1 GiB from one call, so callers loop until they have enough or
  // reach the end.
  const std::size_t wanted = buffer.size() < kLargestCall ? buffer.size() : kLargestCall;
  while (true) {
    const long long count = ReadOnce(descriptor_, buffer.data(), wanted);
    if (count >= 0) {
      return static_cast<std::size_t>(count);
    }
    if (errno != EINTR) {
      return std::unexpected(LastError());
    }
  }
}

std::expected<std::size_t, std::error_code> FileHandle::ReadSomeAt(std::span<char> buffer,
                                                                   std::uint64_t offset) const {
  const std::size_t wanted = buffer.size() < kLargestCall ? buffer.size() : kLargestCall;
  return ReadOnceAt(descriptor_, buffer.data(), wanted, offset);
}

std::expected<void, std::error_code> FileHandle::WriteAll(std::span<const char> bytes) {
  while (!bytes.empty()) {
    const std::size_t wanted = bytes.size() < kLargestCall ? bytes.size() : kLargestCall;
    const auto count = WriteOnce(descriptor_, bytes.data(), wanted);
    if (!count) {
      if (count.error() == std::errc::interrupted) {
        continue;
      }
      return std::unexpected(count.error());
    }
    bytes = bytes.subspan(*count);
  }
  return {};
}

std::expected<void, std::error_code> FileHandle::SyncToDisk() { return Sync(descriptor_); }

void FileHandle::CloseQuietly() noexcept {
  if (descriptor_ >= 0) {
    // The member becomes -1 before the close, so a repeated call or the destructor does nothing.
    CloseDescriptor(std::exchange(descriptor_, -1));
  }
}

std::expected<void, std::error_code> FileHandle::Close() {
  if (descriptor_ < 0) {
    return {};
  }
  // Given up even when closing fails: the system may already have handed the same number to
  // another file, which a second attempt would close.
  const int descriptor = std::exchange(descriptor_, -1);
  if (CloseDescriptor(descriptor) != 0) {
    return std::unexpected(LastError());
  }
  return {};
}

}  // namespace platform
