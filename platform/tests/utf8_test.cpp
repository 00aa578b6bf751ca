// Tests of the one UTF-8 decoder and encoder: the boundaries of every sequence form.
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace platform {

namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  char32_t code_point;  // ignored where length is 0
  std::size_t length;   // 0: ill-formed
};

// Testing plan: each form's lowest and highest value, the second-byte ranges that the leads E0,
// ED, F0 and F4 narrow at both ends and one step outside them, the leads that start nothing (C0,
// C1, F5 to FF, a continuation byte), a sequence cut off by the end or by a byte that does not
// continue it, and bytes after a sequence that must not count.
TEST(Utf8Test, DecodesWellFormedSequencesOnly) {
  const DecodeCase cases[] = {
      {"empty", "", 0, 0},
      {"NUL", std::string(1, '\0'), 0, 1},
      {"highest one-byte", "\x7F", 0x7F, 1},
      {"only the first sequence", "ab", U'a', 1},
      {"lowest two-byte", "\xC2\x80", 0x80, 2},
      {"highest two-byte", "\xDF\xBF", 0x7FF, 2},
      {"overlong two-byte C0", "\xC0\x80", 0, 0},
      {"overlong two-byte C1", "\xC1\xBF", 0, 0},
      {"lowest three-byte", "\xE0\xA0\x80", 0x800, 3},
      {"overlong three-byte", "\xE0\x9F\xBF", 0, 0},
      {"E1 takes any second byte", "\xE1\x80\x80", 0x1000, 3},
      {"last before the surrogates", "\xED\x9F\xBF", 0xD7FF, 3},
      {"first surrogate", "\xED\xA0\x80", 0, 0},
      {"last surrogate", "\xED\xBF\xBF", 0, 0},
      {"first after the surrogates", "\xEE\x80\x80", 0xE000, 3},
      {"highest three-byte", "\xEF\xBF\xBF", 0xFFFF, 3},
      {"lowest four-byte", "\xF0\x90\x80\x80", 0x10000, 4},
      {"overlong four-byte", "\xF0\x8F\xBF\xBF", 0, 0},
      {"F3 takes any second byte", "\xF3\xBF\xBF\xBF", 0xFFFFF, 4},
      {"U+10FFFF", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"U+110000", "\xF4\x90\x80\x80", 0, 0},
      {"lead F5", "\xF5\x80\x80\x80", 0, 0},
      {"lead FF", "\xFF", 0, 0},
      {"stray continuation byte", "\x80", 0, 0},
      {"last continuation byte", "\xBF\x80", 0, 0},
      {"two-byte cut off", "\xC3", 0, 0},
      {"three-byte cut off", "\xE2\x82", 0, 0},
      {"four-byte cut off", "\xF0\x9F\x98", 0, 0},
      {"second byte not a continuation", "\xC3(", 0, 0},
      {"third byte not a continuation", "\xE2\x82z", 0, 0},
      {"fourth byte not a continuation", "\xF0\x9F\x98\xC3", 0, 0},
      {"new lead where a continuation belongs", "\xE2\xC3\xA9", 0, 0},
      {"bytes after a sequence", "\xC3\xA9\x80\x80", 0xE9, 2},
  };
  for (const DecodeCase& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    const std::optional<DecodedUtf8> decoded = DecodeUtf8(test_case.bytes);
    if (test_case.length == 0) {
      EXPECT_FALSE(decoded) << std::hex << static_cast<std::uint32_t>(decoded->code_point);
      continue;
    }
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->code_point, test_case.code_point);
    EXPECT_EQ(decoded->length, test_case.length);
  }
}

// The encoder writes the shortest form, which is the one form the decoder takes, so every scalar
// value goes through both unchanged and its encoding's length follows the form boundaries.
TEST(Utf8Test, EveryScalarValueRoundTrips) {
  for (char32_t code_point = 0; code_point <= 0x10FFFF; ++code_point) {
    if (code_point >= 0xD800 && code_point <= 0xDFFF) {
      continue;
    }
    std::string bytes;
    AppendUtf8(code_point, bytes);
    const std::size_t length = code_point < 0x80      ? 1
                               : code_point < 0x800   ? 2
                               : code_point < 0x10000 ? 3
                                                      : 4;
    const std::optional<DecodedUtf8> decoded = DecodeUtf8(bytes);
    ASSERT_EQ(bytes.size(), length) << std::hex << static_cast<std::uint32_t>(code_point);
    ASSERT_TRUE(decoded) << std::hex << static_cast<std::uint32_t>(code_point);
    ASSERT_EQ(decoded->code_point, code_point);
    ASSERT_EQ(decoded->length, length);
  }
}

// What the table's boundaries stand for, over every string of up to three bytes: whatever
// decodes is the shortest form of a scalar value, so no two byte strings give one code point.
TEST(Utf8Test, NoOtherBytesDecode) {
  std::size_t well_formed = 0;
  for (std::uint32_t value = 0; value < (1u << 24); ++value) {
    const std::string bytes = {static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                               static_cast<char>(value)};
    const std::optional<DecodedUtf8> decoded = DecodeUtf8(bytes);
    if (!decoded) {
      continue;
    }
    well_formed += decoded->length == 3 ? 1 : 0;
    std::string again;
    AppendUtf8(decoded->code_point, again);
    ASSERT_EQ(again, bytes.substr(0, decoded->length)) << std::hex << value;
  }
  // U+0800 to U+FFFF without the 2048 surrogates.
  EXPECT_EQ(well_formed, 0x10000u - 0x800u - 0x800u);
}

}  // namespace

}  // namespace platform
