// UTF-8 one code point at a time: the one decoder and encoder of both programs.
#include "platform/utf8.h"

#include <cstdint>

namespace platform {

namespace {

// The lead byte fixes the sequence's length and the range of its second byte; the bounds of that
// range are what keep overlong forms, surrogates and values past U+10FFFF out. The third and
// fourth bytes are any continuation byte.
struct LeadForm {
  std::uint8_t length;  // 0: no sequence starts with this byte
  std::uint8_t second_low;
  std::uint8_t second_high;
};

constexpr LeadForm FormOf(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) {
    return {2, 0x80, 0xBF};
  }
  if (lead == 0xE0) {
    return {3, 0xA0, 0xBF};
  }
  if (lead == 0xED) {
    return {3, 0x80, 0x9F};
  }
  if (lead >= 0xE1 && lead <= 0xEF) {
    return {3, 0x80, 0xBF};
  }
  if (lead == 0xF0) {
    return {4, 0x90, 0xBF};
  }
  if (lead >= 0xF1 && lead <= 0xF3) {
    return {4, 0x80, 0xBF};
  }
  if (lead == 0xF4) {
    return {4, 0x80, 0x8F};
  }
  return {0, 0, 0};
}

constexpr bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::optional<DecodedUtf8> DecodeUtf8(std::string_view text) {
  if (text.empty()) {
    return std::nullopt;
  }
  const auto lead = static_cast<std::uint8_t>(text[0]);
  if (lead < 0x80) {
    return DecodedUtf8{lead, 1};
  }
  const LeadForm form = FormOf(lead);
  if (form.length == 0 || text.size() < form.length) {
    return std::nullopt;
  }
  const auto second = static_cast<std::uint8_t>(text[1]);
  if (second < form.second_low || second > form.second_high) {
    return std::nullopt;
  }
  // The lead keeps 7 - length bits of the value: 5 for two bytes, 4 for three, 3 for four.
  char32_t code_point = lead & (0x7Fu >> form.length);
  code_point = (code_point << 6) | (second & 0x3Fu);
  for (std::size_t index = 2; index < form.length; ++index) {
    const auto next = static_cast<std::uint8_t>(text[index]);
    if (!IsContinuation(next)) {
      return std::nullopt;
    }
    code_point = (code_point << 6) | (next & 0x3Fu);
  }
  return DecodedUtf8{code_point, form.length};
}

void AppendUtf8(char32_t code_point, std::string& out) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
    return;
  }
  if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | (code_point >> 6));
  } else if (code_point < 0x10000) {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code_point >> 18));
    out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (code_point & 0x3F));
}

}  // namespace platform
