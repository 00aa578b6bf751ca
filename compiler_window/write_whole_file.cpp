// Writing a file through QSaveFile, so that a failure leaves the old content in place.
#include "compiler_window/write_whole_file.h"

#include <QSaveFile>

namespace compiler_window {

namespace {

// A full disk first shows as a short count and only on the next write as an error with a reason.
std::expected<void, QString> WriteAll(QSaveFile& file, std::span<const std::uint8_t> bytes) {
  const auto* data = reinterpret_cast<const char*>(bytes.data());
  auto remaining = static_cast<qint64>(bytes.size());
  while (remaining > 0) {
    const qint64 written = file.write(data, remaining);
    if (written <= 0) {
      return std::unexpected(file.errorString());
    }
    data += written;
    remaining -= written;
  }
  return {};
}

}  // namespace

std::expected<void, QString> WriteWholeFile(const std::filesystem::path& path,
                                            std::span<const std::uint8_t> bytes) {
  QSaveFile file(QString::fromStdU16String(path.u16string()));
  // Buffered, QSaveFile can lose the tail of a short write and still commit; unbuffered, every
  // count comes back to WriteAll.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return std::unexpected(file.errorString());
  }
  if (auto written = WriteAll(file, bytes); !written) {
    file.cancelWriting();
    return written;
  }
  if (!file.commit()) {
    return std::unexpected(file.errorString());
  }
  return {};
}

}  // namespace compiler_window
