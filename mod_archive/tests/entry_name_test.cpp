// Hostile and awkward entry names: what each rule set lets through and why it refuses the rest.
#include "mod_archive/internal/entry_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "mod_archive/escaped_name.h"
#include "mod_archive/internal/windows1252.h"

namespace mod_archive {

namespace {

// Both tests read this one table, so a row states the verdict of each rule set side by side. The
// row for "CON" must pass under the POSIX rules and be refused as a device name under the Windows
// rules.
struct NameCase {
  // A std::string rather than a char pointer, so that a name can hold a NUL: "a\0b"s keeps its
  // three bytes, where a plain literal would end at the NUL and test the harmless name "a".
  std::string name;                                 // Windows-1252 bytes
  std::optional<EntryNameRefusal> posix_refusal;    // nullopt: accepted
  std::optional<EntryNameRefusal> windows_refusal;  // nullopt: accepted
};

using namespace std::string_literals;

constexpr std::nullopt_t kAccepted = std::nullopt;
constexpr EntryNameRefusal kEmpty = EntryNameRefusal::kEmpty;
constexpr EntryNameRefusal kFolder = EntryNameRefusal::kFolderName;
// Both slashes count under both rule sets, though a backslash is an ordinary character in a POSIX
// file name. A separator also outranks a forbidden character: "C:\\Windows\\win.ini" holds a colon
// too, yet expects this reason.
constexpr EntryNameRefusal kSeparator = EntryNameRefusal::kPathSeparator;
constexpr EntryNameRefusal kNul = EntryNameRefusal::kNulByte;
// The limit is 255 bytes of UTF-8: 127 times e9 and an "a" make 2 * 127 + 1 = 255 and pass, while
// 128 times e9 make 256 and do not.
constexpr EntryNameRefusal kTooLongHere = EntryNameRefusal::kTooLongHere;
// Letter case, an extension and blanks before the dot do not hide a device, as "ConOut$ .log"
// shows, but a longer word such as "com10" is free. "CONIN$." also ends in a dot and still expects
// this reason, not kTrailing.
constexpr EntryNameRefusal kDevice = EntryNameRefusal::kDeviceName;
constexpr EntryNameRefusal kWindowsCharacter = EntryNameRefusal::kWindowsCharacter;
constexpr EntryNameRefusal kControl = EntryNameRefusal::kControlCharacter;
constexpr EntryNameRefusal kTrailing = EntryNameRefusal::kTrailingDotOrBlank;

// Testing plan: names that leave the directory (separators, dot names,
// absolute paths), a NUL that would cut the name short, the names that
// Windows cannot create, which POSIX can, and names of 255 Windows-1252 bytes
// or fewer that pass 255 bytes in UTF-8 (e9 takes two, 80 three), which only
// Windows can.
const NameCase kNames[] = {
    {"a.txt", kAccepted, kAccepted},
    {"caf\xE9.bmp", kAccepted, kAccepted},
    {"..a", kAccepted, kAccepted},
    {".hidden", kAccepted, kAccepted},
    {"a..b", kAccepted, kAccepted},
    {"console.txt", kAccepted, kAccepted},
    {"com10", kAccepted, kAccepted},
    {"conin", kAccepted, kAccepted},
    {"CONIN$x", kAccepted, kAccepted},
    {"", kEmpty, kEmpty},
    {".", kFolder, kFolder},
    {"..", kFolder, kFolder},
    {"../../etc/passwd", kSeparator, kSeparator},
    {"anotherDir/../../file.txt", kSeparator, kSeparator},
    {"/etc/passwd", kSeparator, kSeparator},
    {"..\\..\\boot.ini", kSeparator, kSeparator},
    {"C:\\Windows\\win.ini", kSeparator, kSeparator},
    {"a\\b", kSeparator, kSeparator},
    {"a\0b"s, kNul, kNul},
    {"CON", kAccepted, kDevice},
    {"con", kAccepted, kDevice},
    {"nul.txt", kAccepted, kDevice},
    {"Aux.tar.gz", kAccepted, kDevice},
    {"PRN", kAccepted, kDevice},
    {"COM1", kAccepted, kDevice},
    {"com9.log", kAccepted, kDevice},
    {"LPT3", kAccepted, kDevice},
    {"lpt0.txt", kAccepted, kDevice},
    {"COM0", kAccepted, kDevice},
    {"CONIN$", kAccepted, kDevice},
    {"conout$.txt", kAccepted, kDevice},
    {"ConOut$ .log", kAccepted, kDevice},
    {"CONIN$.", kAccepted, kDevice},
    {"COM\xB9", kAccepted, kDevice},
    {"NUL .txt", kAccepted, kDevice},
    {"C:stream", kAccepted, kWindowsCharacter},
    {"a<b", kAccepted, kWindowsCharacter},
    {"what?", kAccepted, kWindowsCharacter},
    {"star*", kAccepted, kWindowsCharacter},
    {"pipe|", kAccepted, kWindowsCharacter},
    {"quote\"", kAccepted, kWindowsCharacter},
    {"tab\tname", kAccepted, kControl},
    {"line\nbreak", kAccepted, kControl},
    {"trailing.", kAccepted, kTrailing},
    {"trailing ", kAccepted, kTrailing},
    {std::string(127, '\xE9') + "a", kAccepted, kAccepted},
    {std::string(128, '\xE9'), kTooLongHere, kAccepted},
    {std::string(85, '\x80'), kAccepted, kAccepted},
    {std::string(255, '\x80'), kTooLongHere, kAccepted},
};

class EntryNameTest : public ::testing::TestWithParam<NameCase> {};

std::string Shown(const std::string& name) { return EscapedName(Utf8FromWindows1252(name)); }

// An empty `refusal` means that the name must be accepted. The rule set is an argument, so the
// Windows verdicts are tested on every system.
void ExpectVerdict(const std::string& name, NameRules rules,
                   std::optional<EntryNameRefusal> refusal) {
  const auto checked = CheckEntryName(name, rules);
  if (!refusal) {
    // The message may call error() because gtest evaluates what is streamed only after the check
    // has failed, and then there is an error to read.
    EXPECT_TRUE(checked.has_value())
        << Shown(name) << ": refused for reason " << static_cast<int>(checked.error());
  } else {
    // This must stop the function: the next check calls error(), which is undefined on a result
    // that holds a value.
    ASSERT_FALSE(checked.has_value()) << Shown(name);
    EXPECT_EQ(checked.error(), *refusal) << Shown(name);
  }
}

TEST_P(EntryNameTest, PosixRules) {
  ExpectVerdict(GetParam().name, NameRules::kPosix, GetParam().posix_refusal);
}

TEST_P(EntryNameTest, WindowsRules) {
  ExpectVerdict(GetParam().name, NameRules::kWindows, GetParam().windows_refusal);
}

// Without a name generator gtest numbers the rows from 0, so a row put in the middle shifts the
// test names of those after it.
INSTANTIATE_TEST_SUITE_P(Names, EntryNameTest, ::testing::ValuesIn(kNames));

}  // namespace

}  // namespace mod_archive
