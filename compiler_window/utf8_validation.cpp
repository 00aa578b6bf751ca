// Checking UTF-8 sequence by sequence, as the Unicode Standard's table of well-formed sequences
// lays them out.
#include "compiler_window/utf8_validation.h"

#include <cstdint>

namespace compiler_window {

namespace {

struct SequenceForm {
  int length = 0;  // 0: no sequence starts with this byte
  // Range of the second byte; the third and fourth are always 80 to BF.
  std::uint8_t second_low = 0x80;
  std::uint8_t second_high = 0xBF;
};

SequenceForm FormStartingWith(std::uint8_t lead) {
  if (lead <= 0x7F) {
    return {1};
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    return {2};
  }
  if (lead == 0xE0) {
    return {3, 0xA0, 0xBF};  // shorter forms are overlong
  }
  if (lead == 0xED) {
    return {3, 0x80, 0x9F};  // higher would be a surrogate
  }
  if (lead >= 0xE1 && lead <= 0xEF) {
    return {3};
  }
  if (lead == 0xF0) {
    return {4, 0x90, 0xBF};
  }
  if (lead >= 0xF1 && lead <= 0xF3) {
    return {4};
  }
  if (lead == 0xF4) {
    return {4, 0x80, 0x8F};  // higher is past U+10FFFF
  }
  return {};
}

bool IsContinuation(std::uint8_t byte) { return byte >= 0x80 && byte <= 0xBF; }

}  // namespace

std::optional<qsizetype> FirstInvalidUtf8Byte(QByteArrayView bytes) {
  qsizetype offset = 0;
  while (offset < bytes.size()) {
    const auto byte_at = [&](qsizetype index) { return static_cast<std::uint8_t>(bytes[index]); };
    const SequenceForm form = FormStartingWith(byte_at(offset));
    if (form.length == 0 || offset + form.length > bytes.size()) {
      return offset;
    }
    if (form.length > 1) {
      const std::uint8_t second = byte_at(offset + 1);
      if (second < form.second_low || second > form.second_high) {
        return offset;
      }
      for (qsizetype index = offset + 2; index < offset + form.length; ++index) {
        if (!IsContinuation(byte_at(index))) {
          return offset;
        }
      }
    }
    offset += form.length;
  }
  return std::nullopt;
}

}  // namespace compiler_window
