// The 255-run encoding of a character file value, written and read side by side.
#include "script_compiler/internal/value_encoding.h"

#include "script_compiler/file_buffer.h"

namespace script_compiler {

namespace {

constexpr std::uint8_t kRunByte = 255;

}  // namespace

void AppendEncodedValue(int value, std::vector<std::uint8_t>& bytes) {
  bytes.insert(bytes.end(), static_cast<std::size_t>(value / kRunByte), kRunByte);
  bytes.push_back(static_cast<std::uint8_t>(value % kRunByte));
}

std::expected<int, ValueReadError> ReadEncodedValue(std::span<const std::uint8_t> bytes,
                                                    std::size_t& offset) {
  int value = 0;
  std::size_t position = offset;
  while (position < bytes.size()) {
    const std::uint8_t byte = bytes[position++];
    value += byte;
    // Stopping at the first excess keeps the sum far from overflow, whatever the input.
    if (value > kMaxValue) {
      return std::unexpected(ValueReadError::kTooLarge);
    }
    if (byte < kRunByte) {
      offset = position;
      return value;
    }
  }
  return std::unexpected(ValueReadError::kTruncated);
}

}  // namespace script_compiler
