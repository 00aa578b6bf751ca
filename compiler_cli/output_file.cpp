// Writing a command's output whole or not at all, to a file or to standard output.
#include "compiler_cli/internal/output_file.h"

#include <iostream>
#include <sstream>
#include <utility>

#include "platform/whole_file_writer.h"
#include "platform/write_error_text.h"

namespace compiler_cli {

std::expected<void, CommandError> WriteFileWhole(const std::filesystem::path& path,
                                                 const std::string& display_name,
                                                 const WriteContent& write) {
  if (path.filename().empty()) {
    return std::unexpected(CommandError{display_name, "cannot write: not a file name"});
  }
  // A character file holds at most 32767 bytes and its script not many more, so the content is
  // made whole before the file is touched: content that fails to come leaves nothing behind.
  std::ostringstream content;
  write(content);
  if (!content) {
    return std::unexpected(CommandError{display_name, "cannot write"});
  }
  const std::string bytes = std::move(content).str();
  const auto written = platform::WriteWholeFile(path, bytes);
  if (!written) {
    return std::unexpected(
        CommandError{display_name, platform::WriteErrorReason(written.error())});
  }
  return {};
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
