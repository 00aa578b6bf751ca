// The window's save through platform's writer, which refuses folders and read-only files itself.
#include "compiler_window/write_whole_file.h"

#include "platform/whole_file_writer.h"
#include "platform/write_error_text.h"

namespace compiler_window {

std::expected<void, QString> WriteWholeFile(const std::filesystem::path& path,
                                            std::span<const std::uint8_t> bytes) {
  const auto written = platform::WriteWholeFile(
      path, std::span(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!written) {
    const QString reason = QString::fromStdString(platform::WriteErrorReason(written.error()));
    // A sentence of its own below the file's name.
    return std::unexpected(reason.left(1).toUpper() + reason.mid(1));
  }
  return {};
}

}  // namespace compiler_window
