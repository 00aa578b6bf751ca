// Block writing: one system call per block, however small the pieces written.
#include "buffered_writer.h"

#include <cstring>

BufferedWriter::BufferedWriter(FileHandle& file)
    : file_(file), block_(std::make_unique_for_overwrite<char[]>(kWriteBlockSize)) {}

std::expected<void, std::error_code> BufferedWriter::Write(std::span<const char> bytes) {
  if (bytes.empty()) {
    return {};
  }
  if (bytes.size() > kWriteBlockSize - size_) {
    const auto flushed = Flush();
    if (!flushed) {
      return flushed;
    }
    if (bytes.size() >= kWriteBlockSize) {
      return file_.WriteAll(bytes);
    }
  }
  std::memcpy(block_.get() + size_, bytes.data(), bytes.size());
  size_ += bytes.size();
  return {};
}

std::expected<void, std::error_code> BufferedWriter::WriteByte(std::uint8_t byte) {
  const char value = static_cast<char>(byte);
  return Write(std::span<const char>(&value, 1));
}

std::expected<void, std::error_code> BufferedWriter::Flush() {
  const auto written = file_.WriteAll(std::span<const char>(block_.get(), size_));
  size_ = 0;
  return written;
}
