// The window's save through platform's writer, with the refusals and reasons it has always shown.
#include "compiler_window/write_whole_file.h"

#include <QFileInfo>
#include <QSaveFile>

#include "platform/whole_file_writer.h"

namespace compiler_window {

std::expected<void, QString> WriteWholeFile(const std::filesystem::path& path,
                                            std::span<const std::uint8_t> bytes) {
  // A file made read-only is kept from being saved over, as it was when QSaveFile wrote it; the
  // texts are QSaveFile's own, so its translations still apply.
  const QFileInfo existing(QString::fromStdU16String(path.u16string()));
  if (existing.exists() && !existing.isWritable()) {
    return std::unexpected(
        QSaveFile::tr("Existing file %1 is not writable").arg(existing.filePath()));
  }
  if (existing.isDir()) {
    return std::unexpected(QSaveFile::tr("Filename refers to a directory"));
  }
  const auto written = platform::WriteWholeFile(
      path, std::span(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!written) {
    return std::unexpected(QString::fromStdString(written.error().reason.message()));
  }
  return {};
}

}  // namespace compiler_window
