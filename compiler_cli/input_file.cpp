// Reading a command's input whole, from a file or from standard input.
#include "compiler_cli/internal/input_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <istream>

#include "platform/utf8_path.h"

namespace compiler_cli {

namespace {

std::expected<std::string, CommandError> ReadStream(std::istream& stream, std::string_view name,
                                                    std::size_t limit) {
  std::string content;
  std::array<char, 65536> block;
  while (content.size() < limit && stream) {
    const std::size_t wanted = std::min(block.size(), limit - content.size());
    errno = 0;
    stream.read(block.data(), static_cast<std::streamsize>(wanted));
    content.append(block.data(), static_cast<std::size_t>(stream.gcount()));
  }
  if (stream.bad()) {
    return std::unexpected(
        CommandError{InputDisplayName(name), ReasonWithErrno("cannot read", errno)});
  }
  return content;
}

}  // namespace

std::string InputDisplayName(std::string_view name) {
  return name == kStandardStream ? "standard input" : std::string(name);
}

std::expected<std::string, CommandError> ReadInput(std::string_view name, std::size_t limit) {
  if (name == kStandardStream) {
    return ReadStream(std::cin, name, limit);
  }

  const std::filesystem::path path = platform::PathFromUtf8(name);
  std::error_code status_error;
  const std::filesystem::file_status status = std::filesystem::status(path, status_error);
  // The same words on every system; Windows would otherwise give its own for a missing file.
  if (status.type() == std::filesystem::file_type::not_found) {
    return std::unexpected(
        CommandError{InputDisplayName(name), ReasonWithErrno("cannot read", ENOENT)});
  }
  if (status_error) {
    return std::unexpected(
        CommandError{InputDisplayName(name), "cannot read: " + status_error.message()});
  }
  // Opening a directory can succeed where reading it then fails with a vaguer reason.
  if (std::filesystem::is_directory(status)) {
    return std::unexpected(CommandError{InputDisplayName(name), "cannot read: is a directory"});
  }
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return std::unexpected(
        CommandError{InputDisplayName(name), ReasonWithErrno("cannot open", errno)});
  }
  return ReadStream(file, name, limit);
}

}  // namespace compiler_cli
