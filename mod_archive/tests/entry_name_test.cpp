// Hostile and awkward entry names: what each rule set lets through and why it refuses the rest.
#include "mod_archive/internal/entry_name.h"

#include <gtest/gtest.h>

#include <string>

#include "mod_archive/escaped_name.h"
#include "mod_archive/internal/windows1252.h"

namespace mod_archive {

namespace {

struct NameCase {
  std::string name;             // Windows-1252 bytes
  const char* posix_refusal;    // nullptr: accepted
  const char* windows_refusal;  // nullptr: accepted
};

using namespace std::string_literals;

const char* const kSeparator = "its name holds a path separator";
const char* const kDevice = "its name is a device name on Windows";
const char* const kWindowsCharacter = "its name holds one of < > : \" | ? *, which Windows refuses";
const char* const kControl = "its name holds a control character";
const char* const kTrailing = "its name ends in a dot or blank, which Windows drops";

// Testing plan: names that leave the directory (separators, dot names,
// absolute paths), a NUL that would cut the name short, the names that
// Windows cannot create, which POSIX can, and names of 255 Windows-1252 bytes
// or fewer that pass 255 bytes in UTF-8 (e9 takes two, 80 three), which only
// Windows can.
const NameCase kNames[] = {
    {"a.txt", nullptr, nullptr},
    {"caf\xE9.bmp", nullptr, nullptr},
    {"..a", nullptr, nullptr},
    {".hidden", nullptr, nullptr},
    {"a..b", nullptr, nullptr},
    {"console.txt", nullptr, nullptr},
    {"com10", nullptr, nullptr},
    {"lpt0.txt", nullptr, nullptr},
    {"", "its name is empty", "its name is empty"},
    {".", "its name is \".\", a folder", "its name is \".\", a folder"},
    {"..", "its name is \"..\", a folder", "its name is \"..\", a folder"},
    {"../../etc/passwd", kSeparator, kSeparator},
    {"anotherDir/../../file.txt", kSeparator, kSeparator},
    {"/etc/passwd", kSeparator, kSeparator},
    {"..\\..\\boot.ini", kSeparator, kSeparator},
    {"C:\\Windows\\win.ini", kSeparator, kSeparator},
    {"a\\b", kSeparator, kSeparator},
    {"a\0b"s, "its name holds a NUL byte", "its name holds a NUL byte"},
    {"CON", nullptr, kDevice},
    {"con", nullptr, kDevice},
    {"nul.txt", nullptr, kDevice},
    {"Aux.tar.gz", nullptr, kDevice},
    {"PRN", nullptr, kDevice},
    {"COM1", nullptr, kDevice},
    {"com9.log", nullptr, kDevice},
    {"LPT3", nullptr, kDevice},
    {"COM\xB9", nullptr, kDevice},
    {"NUL .txt", nullptr, kDevice},
    {"C:stream", nullptr, kWindowsCharacter},
    {"a<b", nullptr, kWindowsCharacter},
    {"what?", nullptr, kWindowsCharacter},
    {"star*", nullptr, kWindowsCharacter},
    {"pipe|", nullptr, kWindowsCharacter},
    {"quote\"", nullptr, kWindowsCharacter},
    {"tab\tname", nullptr, kControl},
    {"line\nbreak", nullptr, kControl},
    {"trailing.", nullptr, kTrailing},
    {"trailing ", nullptr, kTrailing},
    {std::string(127, '\xE9') + "a", nullptr, nullptr},
    {std::string(128, '\xE9'),
     "its name is 256 bytes long in UTF-8; file names here hold at most 255", nullptr},
    {std::string(85, '\x80'), nullptr, nullptr},
    {std::string(255, '\x80'),
     "its name is 765 bytes long in UTF-8; file names here hold at most 255", nullptr},
};

class EntryNameTest : public ::testing::TestWithParam<NameCase> {};

std::string Shown(const std::string& name) { return EscapedName(Utf8FromWindows1252(name)); }

void ExpectVerdict(const std::string& name, NameRules rules, const char* refusal) {
  const auto checked = CheckEntryName(name, rules);
  if (refusal == nullptr) {
    EXPECT_TRUE(checked.has_value()) << Shown(name) << ": " << checked.error();
  } else {
    ASSERT_FALSE(checked.has_value()) << Shown(name);
    EXPECT_EQ(checked.error(), refusal);
  }
}

TEST_P(EntryNameTest, PosixRules) {
  ExpectVerdict(GetParam().name, NameRules::kPosix, GetParam().posix_refusal);
}

TEST_P(EntryNameTest, WindowsRules) {
  ExpectVerdict(GetParam().name, NameRules::kWindows, GetParam().windows_refusal);
}

INSTANTIATE_TEST_SUITE_P(Names, EntryNameTest, ::testing::ValuesIn(kNames));

}  // namespace

}  // namespace mod_archive
