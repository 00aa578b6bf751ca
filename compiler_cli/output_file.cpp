// Writing a command's output whole or not at all, to a file or to standard output.
#include "compiler_cli/internal/output_file.h"

#include <cerrno>
#include <fstream>
#include <iostream>
#include <random>

namespace compiler_cli {

namespace {

// Beside the target, so that the rename stays on one file system; random, so that two runs
// writing the same file never share one.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
  std::random_device random;
  const unsigned long long suffix =
      (static_cast<unsigned long long>(random()) << 32) ^ static_cast<unsigned long long>(random());
  std::filesystem::path temporary = path;
  temporary += ".tmp" + std::to_string(suffix);
  return temporary;
}

std::ios::openmode NewFileMode() {
#if defined(__cpp_lib_ios_noreplace) && !defined(_WIN32)
  // Never write into a file that something else created under the temporary name.
  return std::ios::binary | std::ios::noreplace;
#else
  return std::ios::binary;
#endif
}

// Fills the open temporary file; false when any write or the close fails.
bool FillAndClose(std::ofstream& file, const WriteContent& write, int& error_number) {
  errno = 0;
  write(file);
  file.flush();
  error_number = errno;
  file.close();
  return static_cast<bool>(file);
}

std::expected<void, CommandError> WriteInPlace(const std::filesystem::path& path,
                                               const std::string& display_name,
                                               const WriteContent& write) {
  errno = 0;
  std::ofstream file(path, std::ios::binary);
  if (!file) {
    return std::unexpected(CommandError{display_name, ReasonWithErrno("cannot open", errno)});
  }
  int error_number = 0;
  if (!FillAndClose(file, write, error_number)) {
    return std::unexpected(
        CommandError{display_name, ReasonWithErrno("cannot write", error_number)});
  }
  return {};
}

}  // namespace

std::expected<void, CommandError> WriteFileWhole(const std::filesystem::path& path,
                                                 const std::string& display_name,
                                                 const WriteContent& write) {
  if (path.filename().empty()) {
    return std::unexpected(CommandError{display_name, "cannot write: not a file name"});
  }
  std::error_code status_error;
  const std::filesystem::file_status status = std::filesystem::status(path, status_error);
  // Renaming onto a directory would fail too, but with a vaguer reason.
  if (std::filesystem::is_directory(status)) {
    return std::unexpected(CommandError{display_name, "cannot write: is a directory"});
  }
  // A device or a pipe has no content to keep, and renaming over it would replace it.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    return WriteInPlace(path, display_name, write);
  }
  // Through a link, the file it names is the one to replace; the link stays.
  std::filesystem::path target = path;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, status_error))) {
    std::error_code link_error;
    target = std::filesystem::weakly_canonical(path, link_error);
    if (link_error) {
      return std::unexpected(CommandError{display_name, "cannot write: " + link_error.message()});
    }
  }

  const std::filesystem::path temporary = TemporaryPathFor(target);
  errno = 0;
  std::ofstream file(temporary, NewFileMode());
  if (!file) {
    return std::unexpected(CommandError{display_name, ReasonWithErrno("cannot create", errno)});
  }

  // From here on the temporary file is ours, and every failure removes it.
  int error_number = 0;
  std::expected<void, CommandError> written;
  std::error_code rename_error;
  if (!FillAndClose(file, write, error_number)) {
    written =
        std::unexpected(CommandError{display_name, ReasonWithErrno("cannot write", error_number)});
  } else if (std::filesystem::rename(temporary, target, rename_error); rename_error) {
    written =
        std::unexpected(CommandError{display_name, "cannot write: " + rename_error.message()});
  } else {
    return {};
  }
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  return written;
}

std::expected<void, CommandError> WriteStandardOutput(const WriteContent& write) {
  write(std::cout);
  std::cout.flush();
  if (!std::cout) {
    return std::unexpected(CommandError{"standard output", "cannot write"});
  }
  return {};
}

}  // namespace compiler_cli
