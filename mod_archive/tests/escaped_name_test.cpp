// Entry names on one line: what is escaped, what is left alone, and that no control survives.
#include "mod_archive/escaped_name.h"

#include <gtest/gtest.h>

#include <string>

#include "mod_archive/internal/windows1252.h"

namespace mod_archive {

namespace {

using namespace std::string_literals;

struct Escape {
  std::string name;  // UTF-8
  const char* shown;
};

// Testing plan: the named escapes; either end of both control ranges (U+0000 and U+001F, U+007F
// and U+009F) and the characters just outside them (blank, tilde, U+00A0); the backslash, so that
// a name holding the text "\x41" cannot pass for an escaped one; characters beyond ASCII that
// stay as they are; bytes that are no UTF-8.
const Escape kEscapes[] = {
    {"a.txt", "a.txt"},
    {"", ""},
    {"line\nbreak", "line\\nbreak"},
    {"tab\there", "tab\\there"},
    {"cr\r", "cr\\r"},
    {"\x1B[2J", "\\x1b[2J"},
    {"nul\0byte"s, "nul\\x00byte"},
    {"\x1F", "\\x1f"},
    {" ~", " ~"},
    {"\x7F", "\\x7f"},
    {"\xC2\x80", "\\x80"},
    {"\xC2\x9B[2J", "\\x9b[2J"},  // the C1 control sequence introducer
    {"\xC2\x9D", "\\x9d"},
    {"\xC2\x9F", "\\x9f"},
    {"\xC2\xA0", "\xC2\xA0"},
    {"a\\b", "a\\\\b"},
    {"\\x41", "\\\\x41"},
    {"caf\xC3\xA9 \xE2\x82\xAC \xC5\xA0", "caf\xC3\xA9 \xE2\x82\xAC \xC5\xA0"},
    {"\x9B", "\\x9b"},
    {"cut \xC3", "cut \\xc3"},
};

class EscapedNameTest : public ::testing::TestWithParam<Escape> {};

TEST_P(EscapedNameTest, EscapesControlsAndTheBackslashOnly) {
  EXPECT_EQ(EscapedName(GetParam().name), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Names, EscapedNameTest, ::testing::ValuesIn(kEscapes));

// Whatever an archive's name holds, its shown form has no byte that a terminal acts on.
TEST(EscapedNameWholeCodePageTest, NoWindows1252ByteLeavesAControlBehind) {
  for (int value = 0; value < 256; ++value) {
    const std::string shown =
        EscapedName(Utf8FromWindows1252(std::string(1, static_cast<char>(value))));
    for (std::size_t at = 0; at < shown.size(); ++at) {
      const auto byte = static_cast<unsigned char>(shown[at]);
      const bool c1 = byte == 0xC2 && at + 1 < shown.size() &&
                      static_cast<unsigned char>(shown[at + 1]) <= 0x9F;
      EXPECT_TRUE(byte >= 0x20 && byte != 0x7F && !c1) << "byte " << value << " shows as " << shown;
    }
  }
}

}  // namespace

}  // namespace mod_archive
