// Unicode lower case for the alphabets a label name is likely written in, without a locale.
#include "script_compiler/internal/letter_case.h"

#include <array>
#include <cstdint>
#include <optional>

#include "platform/utf8.h"

namespace script_compiler {

namespace {

// Code points from first to last, every `stride`-th one from first, map to themselves plus
// `offset`: the simple lower-case mappings of UnicodeData.txt for the blocks below U+0500.
struct LowerCaseRun {
  char32_t first;
  char32_t last;
  int offset;
  int stride;  // 2 where upper and lower case letters alternate
};

constexpr LowerCaseRun kLowerCaseRuns[] = {
    // ASCII
    {U'\u0041', U'\u005A', 32, 1},
    // Latin-1 Supplement
    {U'\u00C0', U'\u00D6', 32, 1},
    {U'\u00D8', U'\u00DE', 32, 1},
    // Latin Extended-A
    {U'\u0100', U'\u012E', 1, 2},
    {U'\u0130', U'\u0130', 0x0069 - 0x0130, 1},  // İ to i
    {U'\u0132', U'\u0136', 1, 2},
    {U'\u0139', U'\u0147', 1, 2},
    {U'\u014A', U'\u0176', 1, 2},
    {U'\u0178', U'\u0178', 0x00FF - 0x0178, 1},  // Ÿ to ÿ
    {U'\u0179', U'\u017D', 1, 2},
    // Greek and Coptic
    {U'\u0370', U'\u0372', 1, 2},
    {U'\u0376', U'\u0376', 1, 1},
    {U'\u037F', U'\u037F', 0x03F3 - 0x037F, 1},
    {U'\u0386', U'\u0386', 0x03AC - 0x0386, 1},
    {U'\u0388', U'\u038A', 0x03AD - 0x0388, 1},
    {U'\u038C', U'\u038C', 0x03CC - 0x038C, 1},
    {U'\u038E', U'\u038F', 0x03CD - 0x038E, 1},
    {U'\u0391', U'\u03A1', 32, 1},
    {U'\u03A3', U'\u03AB', 32, 1},  // Σ to σ: a simple mapping knows no final sigma
    {U'\u03CF', U'\u03CF', 0x03D7 - 0x03CF, 1},
    {U'\u03D8', U'\u03EE', 1, 2},
    {U'\u03F4', U'\u03F4', 0x03B8 - 0x03F4, 1},
    {U'\u03F7', U'\u03F7', 1, 1},
    {U'\u03F9', U'\u03F9', 0x03F2 - 0x03F9, 1},
    {U'\u03FA', U'\u03FA', 1, 1},
    {U'\u03FD', U'\u03FF', 0x037B - 0x03FD, 1},
    // Cyrillic
    {U'\u0400', U'\u040F', 80, 1},
    {U'\u0410', U'\u042F', 32, 1},
    {U'\u0460', U'\u0480', 1, 2},
    {U'\u048A', U'\u04BE', 1, 2},
    {U'\u04C0', U'\u04C0', 0x04CF - 0x04C0, 1},
    {U'\u04C1', U'\u04CD', 1, 2},
    {U'\u04D0', U'\u04FE', 1, 2},
};

constexpr char32_t kTableEnd = 0x0500;

// One entry per code point below kTableEnd, so a lookup costs one index whatever the name.
constexpr std::array<char16_t, kTableEnd> kLowerCase = [] {
  std::array<char16_t, kTableEnd> table{};
  for (char32_t code_point = 0; code_point < kTableEnd; ++code_point) {
    table[code_point] = static_cast<char16_t>(code_point);
  }
  for (const LowerCaseRun& run : kLowerCaseRuns) {
    for (char32_t code_point = run.first; code_point <= run.last; code_point += run.stride) {
      table[code_point] = static_cast<char16_t>(static_cast<int>(code_point) + run.offset);
    }
  }
  return table;
}();

static_assert(kLowerCase[U'\u00DE'] == U'\u00FE' && kLowerCase[U'\u00D7'] == U'\u00D7');
static_assert(kLowerCase[U'\u0130'] == U'i' && kLowerCase[U'\u0131'] == U'\u0131');
static_assert(kLowerCase[U'\u03A3'] == U'\u03C3' && kLowerCase[U'\u03A2'] == U'\u03A2');
static_assert(kLowerCase[U'\u0401'] == U'\u0451' && kLowerCase[U'\u042F'] == U'\u044F');

}  // namespace

void AppendLowerCase(std::string_view text, std::string& out) {
  for (std::size_t index = 0; index < text.size();) {
    const auto byte = static_cast<unsigned char>(text[index]);
    if (byte < 0x80) {
      out += static_cast<char>(kLowerCase[byte]);
      ++index;
      continue;
    }
    const std::optional<platform::DecodedUtf8> decoded = platform::DecodeUtf8(text.substr(index));
    if (!decoded) {
      // A byte that starts no well-formed sequence goes through on its own, unchanged; the
      // bytes after it may still start one.
      out += text[index];
      ++index;
      continue;
    }
    if (decoded->code_point < kTableEnd) {
      platform::AppendUtf8(kLowerCase[decoded->code_point], out);
    } else {
      out += text.substr(index, decoded->length);
    }
    index += decoded->length;
  }
}

std::string LowerCase(std::string_view text) {
  std::string lower;
  lower.reserve(text.size());
  AppendLowerCase(text, lower);
  return lower;
}

}  // namespace script_compiler
