// Windows-1252 names: every byte has one character, and only those characters convert back.
#include "mod_archive/internal/windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace mod_archive {

namespace {

struct Mapping {
  const char* utf8;
  const char* windows1252;
};

// Testing plan: ASCII and Latin-1 letters map to themselves; the bytes 80 to
// 9F are where the code page departs from Latin-1, including the five it
// leaves undefined, which Windows maps to the C1 controls of the same value.
constexpr Mapping kMappings[] = {
    {"a.txt", "a.txt"},
    {"caf\xC3\xA9.bmp", "caf\xE9.bmp"},
    {"\xC3\x80\xC3\xBF\xC2\xA0", "\xC0\xFF\xA0"},
    {"\xE2\x82\xAC", "\x80"},  // euro sign
    {"\xC2\x81", "\x81"},      // undefined byte
    {"\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", "\x8D\x8F\x90\x9D"},
    {"\xE2\x80\x9A", "\x82"},  // single low-9 quotation mark
    {"\xC6\x92", "\x83"},      // f with hook
    {"\xC5\xA0\xC5\x92\xC5\xBD", "\x8A\x8C\x8E"},
    {"\xE2\x84\xA2", "\x99"},  // trade mark sign
    {"\xC5\xB8", "\x9F"},      // Y with diaeresis
    {"", ""},
};

class Windows1252MappingTest : public ::testing::TestWithParam<Mapping> {};

TEST_P(Windows1252MappingTest, ConvertsBothWays) {
  const auto [utf8, windows1252] = GetParam();
  const auto converted = Windows1252FromUtf8(utf8);
  ASSERT_TRUE(converted.has_value());
  EXPECT_EQ(*converted, windows1252);
  EXPECT_EQ(Utf8FromWindows1252(windows1252), utf8);
}

INSTANTIATE_TEST_SUITE_P(Names, Windows1252MappingTest, ::testing::ValuesIn(kMappings));

TEST(Windows1252Test, EveryByteRoundTripsThroughUtf8) {
  for (int value = 0; value < 256; ++value) {
    const std::string byte(1, static_cast<char>(value));
    const auto back = Windows1252FromUtf8(Utf8FromWindows1252(byte));
    ASSERT_TRUE(back.has_value()) << value;
    EXPECT_EQ(*back, byte) << value;
  }
}

struct Refusal {
  const char* utf8;
  Windows1252Error error;
};

constexpr Refusal kRefusals[] = {
    {"\xC2\x80", Windows1252Error::kNotInWindows1252},          // U+0080: not one of the five
    {"\xC4\x80", Windows1252Error::kNotInWindows1252},          // U+0100
    {"\xE2\x82\xAD", Windows1252Error::kNotInWindows1252},      // U+20AD, next to the euro
    {"\xE6\x97\xA5.txt", Windows1252Error::kNotInWindows1252},  // CJK
    {"\xF0\x9F\x98\x80", Windows1252Error::kNotInWindows1252},  // emoji
    {"\xE9.txt", Windows1252Error::kInvalidUtf8},               // a Latin-1 byte, not UTF-8
    {"\x80", Windows1252Error::kInvalidUtf8},                   // lone continuation
    {"\xC0\xAF", Windows1252Error::kInvalidUtf8},               // overlong '/'
    {"\xE0\x80\xAF", Windows1252Error::kInvalidUtf8},           // overlong '/'
    {"\xED\xA0\x80", Windows1252Error::kInvalidUtf8},           // surrogate
    {"\xF4\x90\x80\x80", Windows1252Error::kInvalidUtf8},       // beyond U+10FFFF
    {"\xC3", Windows1252Error::kInvalidUtf8},                   // cut short
    {"\xE2\x82", Windows1252Error::kInvalidUtf8},               // cut short
};

class Windows1252RefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(Windows1252RefusalTest, RefusesWhatTheCodePageCannotHold) {
  const auto converted = Windows1252FromUtf8(GetParam().utf8);
  ASSERT_FALSE(converted.has_value());
  EXPECT_EQ(converted.error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Names, Windows1252RefusalTest, ::testing::ValuesIn(kRefusals));

}  // namespace

}  // namespace mod_archive
