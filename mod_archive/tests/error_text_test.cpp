// The line a user reads for each archive error, from its parts: the one test of the words.
#include "mod_archive/error_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <system_error>
#include <utility>

#include "platform/utf8_path.h"

namespace mod_archive {

namespace {

// From UTF-8, as the fronts make paths: a char* path would be read in the ANSI code page on
// Windows.
std::filesystem::path File(const char* utf8) { return platform::PathFromUtf8(utf8); }

// For codes whose words need only the file. FolderMissing is built this way too: its "No such file
// or directory" comes from the code alone, as no system error is set here.
ArchiveError Error(ArchiveErrorCode code, const char* file) { return {code, File(file)}; }

// For codes whose line ends in the system's reason. An std::errc value names the condition
// portably, so no row depends on one system's error numbers.
ArchiveError WithReason(ArchiveErrorCode code, const char* file, std::errc reason) {
  ArchiveError error{code, File(file)};
  error.system_error = std::make_error_code(reason);
  return error;
}

// An index of 0 stands for a fault before any entry, and an empty name for one met before the name
// was read. So (0, "") gives "archive is truncated:", (1, "") gives "in entry 1:" and (2,
// "font.bmp") gives "in entry 2 (font.bmp):".
ArchiveError Truncated(int index, const char* name, ArchiveField field, std::uint64_t offset) {
  ArchiveError error{ArchiveErrorCode::kTruncated, "mod.dat"};
  error.entry_index = index;
  error.entry_name = name;
  // The field also chooses the verb: a name or chunk data "ends at" the offset, having possibly
  // begun, while the count, the two lengths and the continuation byte are "missing at" it.
  error.field = field;
  error.offset = offset;
  return error;
}

// The name is a std::string so that the NameNul row can pass ten bytes with a NUL among them; a
// char pointer would lose ".exe". `length` matters only to kTooLongHere, the one reason whose
// words give a number.
ArchiveError NameRefused(int index, std::string name, EntryNameRefusal refusal,
                         std::size_t length = 0) {
  ArchiveError error{ArchiveErrorCode::kEntryNameRefused, "mod.dat"};
  error.entry_index = index;
  error.entry_name = std::move(name);
  error.name_refusal = refusal;
  // Set apart from the name on purpose: the NameTooLongHere row pairs a name of two bytes with
  // 394, which shows that the text reports this field and does not measure the name.
  error.name_length = length;
  return error;
}

// The step decides the words and whether the reason is shown at all: kCreate gives "cannot create
// a file beside it" and the reason, kCheckAccess gives "the file is read-only" without it, and
// kWrite, kSync and kReplace all read "cannot write".
ArchiveError WriteFailed(const char* file, platform::WriteStep step, std::errc reason) {
  ArchiveError error = WithReason(ArchiveErrorCode::kWriteFailed, file, reason);
  error.write_step = step;
  return error;
}

// `file` is the later source and `first` the one that had the name before it, the order in which
// NamesSeen fills them. `name` is the stored name, which the line quotes and escapes; the two
// paths are shown as they are, so the newlines in DuplicateNameEscaped stay in them.
ArchiveError Duplicate(const char* file, const char* first, const char* name) {
  ArchiveError error{ArchiveErrorCode::kDuplicateName, File(file)};
  error.first_file = File(first);
  error.entry_name = name;
  return error;
}

// Either listed source may be an entry of an archive: then the archive and the entry's index.
ArchiveError DuplicateEntries(int entry_index, int first_entry_index) {
  // The paths are the same for every row, so only the indexes can change the words: (2, 0) puts
  // "(entry 2)" after my_mod.dat and nothing after old.dat, and (0, 3) does the reverse. An index
  // of 0 marks a plain file, whatever its extension.
  ArchiveError error = Duplicate("my_mod.dat", "old.dat", "skin.bmp");
  error.entry_index = entry_index;
  error.first_entry_index = first_entry_index;
  return error;
}

// Index and name are both set, but the code decides what is shown: kArchiveChanged and
// kArchiveGone print "entry 2 (name)", while kNameRefusedByWindows prints only "(entry 4)" after
// the archive.
ArchiveError OfEntry(ArchiveErrorCode code, int index, const char* name) {
  ArchiveError error{code, File("my_mod.dat")};
  error.entry_index = index;
  error.entry_name = name;
  return error;
}

// A cancel of `use`; an unpack's names the files it kept.
ArchiveError Cancelled(const char* file, EntryUse use, std::size_t kept = 0) {
  ArchiveError error{ArchiveErrorCode::kCancelled, File(file)};
  error.entry_use = use;
  error.kept_count = kept;
  return error;
}

// The same error met while the entry was read for another use than a pack.
ArchiveError ForUse(ArchiveError error, EntryUse use) {
  error.entry_use = use;
  return error;
}

// The text is the whole line, compared exactly, so a change of wording in ArchiveErrorText needs
// the same change here.
struct TextCase {
  // Becomes part of the gtest name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* label;
  ArchiveError error;
  std::string text;
};

// Only builds the error; neither file has to exist. The row spells one file in two ways, and the
// text must repeat the listed spelling, "mods/../mods/a.bmp", without normalising it, so that the
// user finds it in the list.
ArchiveError ArchiveIsListed(const char* archive, const char* source) {
  ArchiveError error{ArchiveErrorCode::kArchiveIsListedFile, File(archive)};
  error.listed_file = File(source);
  return error;
}

// For a listed file, so no entry index is set and the line begins with the path alone. The reason
// is worded as for a refused entry of an archive, for example "its name is a device name on
// Windows".
ArchiveError WindowsRefuses(const char* file, EntryNameRefusal refusal) {
  ArchiveError error{ArchiveErrorCode::kNameRefusedByWindows, File(file)};
  error.name_refusal = refusal;
  return error;
}

ArchiveError TooManyFiles() {
  ArchiveError error{ArchiveErrorCode::kTooManyFiles, "mod.dat"};
  // One more than kMaxEntries, the smallest count that CheckPackSources refuses.
  error.listed_count = 256;
  return error;
}

ArchiveError NameTooLong() {
  ArchiveError error{ArchiveErrorCode::kNameTooLong, "long.txt"};
  // The smallest length refused. ArchiveNameOf takes it from the Windows-1252 form, where a
  // character is one byte, so the line can speak of characters; the UTF-8 limit of kTooLongHere is
  // given in bytes.
  error.name_length = 256;
  return error;
}

ArchiveError SourceChanged() {
  ArchiveError error{ArchiveErrorCode::kSourceChanged, "skin.bmp"};
  // The size found when the source was checked, not the one met later; the line prints it without
  // digit grouping.
  error.expected_size = 200000;
  return error;
}

// Testing plan: one row per code, with the words the README's messages table gives; then the
// parts that change a code's words: every truncated field (the entry count before any entry, a
// name not yet read, a name read), every reason an entry name is refused, the writer's steps
// that read differently, and entry names whose control characters and backslashes must not
// reach the line unescaped.
const TextCase kTexts[] = {
    {"NoSuchFile", Error(ArchiveErrorCode::kNoSuchFile, "a.txt"), "a.txt: no such file"},
    {"ShorterThanSignature", Error(ArchiveErrorCode::kShorterThanSignature, "mod.dat"),
     "mod.dat: not a mod archive: shorter than the 9-byte signature"},
    {"WrongSignature", Error(ArchiveErrorCode::kWrongSignature, "mod.dat"),
     "mod.dat: not a mod archive: it does not begin with \"PlumoFile\""},
    {"EntryNameRefused", NameRefused(2, "../../evil", EntryNameRefusal::kPathSeparator),
     "mod.dat: entry 2 (../../evil) is refused: its name holds a path separator"},
    {"TooManyFiles", TooManyFiles(), "mod.dat: 256 files listed; an archive holds at most 255"},
    {"NotRegularFile", Error(ArchiveErrorCode::kNotRegularFile, "pipe"),
     "pipe: not a regular file"},
    {"EmptyFile", Error(ArchiveErrorCode::kEmptyFile, "empty.txt"),
     "empty.txt: the file is empty, and an archive cannot hold an empty file"},
    {"NoFileName", Error(ArchiveErrorCode::kNoFileName, "mods/"), "mods/: no file name to store"},
    {"NameNotUnicode", Error(ArchiveErrorCode::kNameNotUnicode, "x.txt"),
     "x.txt: its name is not valid Unicode"},
    {"NameNotUtf8", Error(ArchiveErrorCode::kNameNotUtf8, "x.txt"),
     "x.txt: its name is not valid UTF-8"},
    {"NameNotWindows1252", Error(ArchiveErrorCode::kNameNotWindows1252, "\xE6\x97\xA5.txt"),
     "\xE6\x97\xA5.txt: its name holds a character that Windows-1252 lacks"},
    {"NameHasBackslash", Error(ArchiveErrorCode::kNameHasBackslash, "a\\b.txt"),
     "a\\b.txt: its name holds a backslash, which Windows takes for a folder separator"},
    {"NameTooLong", NameTooLong(),
     "long.txt: its name is 256 characters long; an archive holds at most 255"},
    {"NameRefusedByWindows", WindowsRefuses("mods/a:b.bmp", EntryNameRefusal::kWindowsCharacter),
     "mods/a:b.bmp: its name holds one of < > : \" | ? *, which Windows refuses"},
    {"NameRefusedByWindowsAsDevice", WindowsRefuses("COM1.bmp", EntryNameRefusal::kDeviceName),
     "COM1.bmp: its name is a device name on Windows"},
    {"DuplicateName", Duplicate("SKIN.BMP", "skin.bmp", "SKIN.BMP"),
     "SKIN.BMP: has the same name as skin.bmp in the archive (\"SKIN.BMP\"); Windows sees one "
     "file"},
    {"DuplicateEntryOfFile", DuplicateEntries(2, 0),
     "my_mod.dat (entry 2): has the same name as old.dat in the archive (\"skin.bmp\"); Windows "
     "sees one file"},
    {"DuplicateFileOfEntry", DuplicateEntries(0, 3),
     "my_mod.dat: has the same name as old.dat (entry 3) in the archive (\"skin.bmp\"); Windows "
     "sees one file"},
    {"EntryNameRefusedByWindows",
     [] {
       ArchiveError error = OfEntry(ArchiveErrorCode::kNameRefusedByWindows, 4, "CON");
       error.name_refusal = EntryNameRefusal::kDeviceName;
       return error;
     }(),
     "my_mod.dat (entry 4): its name is a device name on Windows"},
    {"ArchiveChanged", OfEntry(ArchiveErrorCode::kArchiveChanged, 2, "skin\n.bmp"),
     "my_mod.dat: changed since it was opened, so entry 2 (skin\\n.bmp) cannot be packed from "
     "it; open the archive again"},
    {"ArchiveGone", OfEntry(ArchiveErrorCode::kArchiveGone, 1, "font.bmp"),
     "my_mod.dat: no longer exists, so entry 1 (font.bmp) cannot be packed from it"},
    {"ArchiveChangedForCopy",
     ForUse(OfEntry(ArchiveErrorCode::kArchiveChanged, 2, "skin.bmp"), EntryUse::kCopyOut),
     "my_mod.dat: changed since it was opened, so entry 2 (skin.bmp) cannot be copied from it; "
     "open the archive again"},
    {"ArchiveGoneForCopy",
     ForUse(OfEntry(ArchiveErrorCode::kArchiveGone, 1, "font.bmp"), EntryUse::kCopyOut),
     "my_mod.dat: no longer exists, so entry 1 (font.bmp) cannot be copied from it"},
    {"ArchiveChangedForPreview",
     ForUse(OfEntry(ArchiveErrorCode::kArchiveChanged, 2, "skin.bmp"), EntryUse::kPreview),
     "my_mod.dat: changed since it was opened, so entry 2 (skin.bmp) cannot be previewed from "
     "it; open the archive again"},
    {"ArchiveGoneForPreview",
     ForUse(OfEntry(ArchiveErrorCode::kArchiveGone, 1, "font.bmp"), EntryUse::kPreview),
     "my_mod.dat: no longer exists, so entry 1 (font.bmp) cannot be previewed from it"},
    {"ArchiveIsListedFile", ArchiveIsListed("mods/a.bmp", "mods/../mods/a.bmp"),
     "mods/a.bmp: is the same file as the listed file mods/../mods/a.bmp"},
    {"SourceChanged", SourceChanged(),
     "skin.bmp: the file changed size while it was read (200000 bytes expected)"},
    {"ReadFailed", WithReason(ArchiveErrorCode::kReadFailed, "a.txt", std::errc::permission_denied),
     "a.txt: cannot read: Permission denied"},
    {"OpenFailed",
     WithReason(ArchiveErrorCode::kOpenFailed, "mod.dat", std::errc::permission_denied),
     "mod.dat: cannot open: Permission denied"},
    {"Truncated", Truncated(2, "font.bmp", ArchiveField::kChunkData, 4100),
     "mod.dat: archive is truncated in entry 2 (font.bmp): chunk data ends at byte 4100"},
    {"FolderMissing", Error(ArchiveErrorCode::kFolderMissing, "out"),
     "out: cannot create a file in this folder: No such file or directory"},
    {"CannotCreateInFolder",
     WithReason(ArchiveErrorCode::kCannotCreateInFolder, "out", std::errc::permission_denied),
     "out: cannot create a file in this folder: Permission denied"},
    {"NotAFolder", Error(ArchiveErrorCode::kNotAFolder, "file.txt"), "file.txt: not a folder"},
    {"WriteFailed",
     WriteFailed("a.txt", platform::WriteStep::kWrite, std::errc::no_space_on_device),
     "a.txt: cannot write: No space left on device"},
    {"Cancelled", Error(ArchiveErrorCode::kCancelled, "mod.dat"),
     "mod.dat: saving was cancelled; nothing was written"},
    {"UnpackCancelledBeforeAnyFile", Cancelled("out", EntryUse::kUnpack),
     "out: unpacking was cancelled; no file was written before it"},
    {"UnpackCancelledAfterOneFile", Cancelled("out", EntryUse::kUnpack, 1),
     "out: unpacking was cancelled; the file written before it stays"},
    {"UnpackCancelledAfterThreeFiles", Cancelled("out", EntryUse::kUnpack, 3),
     "out: unpacking was cancelled; the 3 files written before it stay"},
    {"CopyCancelled", Cancelled("drag", EntryUse::kCopyOut),
     "drag: copying was cancelled; no file is handed over"},
    {"OpeningCancelled", Cancelled("mod.dat", EntryUse::kList), "mod.dat: opening was cancelled"},
    {"TestCancelled", Cancelled("mod.dat", EntryUse::kTest), "mod.dat: testing was cancelled"},
    {"PreviewCancelled", Cancelled("mod.dat", EntryUse::kPreview),
     "mod.dat: the preview was cancelled"},

    {"TruncatedInEntryCount", Truncated(0, "", ArchiveField::kEntryCount, 9),
     "mod.dat: archive is truncated: the entry count is missing at byte 9"},
    {"TruncatedInNameLength", Truncated(1, "", ArchiveField::kNameLength, 10),
     "mod.dat: archive is truncated in entry 1: name length is missing at byte 10"},
    {"TruncatedInName", Truncated(3, "", ArchiveField::kName, 14),
     "mod.dat: archive is truncated in entry 3: name ends at byte 14"},
    {"TruncatedInChunkLength", Truncated(1, "a.txt", ArchiveField::kChunkLength, 16),
     "mod.dat: archive is truncated in entry 1 (a.txt): chunk length is missing at byte 16"},
    {"TruncatedInContinuationByte", Truncated(1, "a.txt", ArchiveField::kContinuationByte, 19),
     "mod.dat: archive is truncated in entry 1 (a.txt): continuation byte is missing at byte 19"},
    {"TruncatedNameEscaped", Truncated(1, "a\nb\\c\x1B", ArchiveField::kChunkData, 20),
     "mod.dat: archive is truncated in entry 1 (a\\nb\\\\c\\x1b): chunk data ends at byte 20"},

    {"NameEmpty", NameRefused(2, "", EntryNameRefusal::kEmpty),
     "mod.dat: entry 2 is refused: its name is empty"},
    {"NameDot", NameRefused(2, ".", EntryNameRefusal::kFolderName),
     "mod.dat: entry 2 (.) is refused: its name is \".\", a folder"},
    {"NameDotDot", NameRefused(1, "..", EntryNameRefusal::kFolderName),
     "mod.dat: entry 1 (..) is refused: its name is \"..\", a folder"},
    {"NameNul", NameRefused(2, std::string("a.txt\0.exe", 10), EntryNameRefusal::kNulByte),
     "mod.dat: entry 2 (a.txt\\x00.exe) is refused: its name holds a NUL byte"},
    {"NameTooLongHere", NameRefused(1, "\xC3\xBF", EntryNameRefusal::kTooLongHere, 394),
     "mod.dat: entry 1 (\xC3\xBF) is refused: its name is 394 bytes long in UTF-8; file names "
     "here hold at most 255"},
    {"NameDevice", NameRefused(1, "nul.txt", EntryNameRefusal::kDeviceName),
     "mod.dat: entry 1 (nul.txt) is refused: its name is a device name on Windows"},
    {"NameWindowsCharacter", NameRefused(1, "what?", EntryNameRefusal::kWindowsCharacter),
     "mod.dat: entry 1 (what?) is refused: its name holds one of < > : \" | ? *, which Windows "
     "refuses"},
    {"NameControl", NameRefused(1, "tab\tname", EntryNameRefusal::kControlCharacter),
     "mod.dat: entry 1 (tab\\tname) is refused: its name holds a control character"},
    {"NameOtherFilesShortName",
     NameRefused(1, "IMPO~ZG0.TXT", EntryNameRefusal::kOtherFilesShortName),
     "mod.dat: entry 1 (IMPO~ZG0.TXT) is refused: its name is the short name of another file in "
     "the folder"},
    {"NameTrailing", NameRefused(1, "trailing.", EntryNameRefusal::kTrailingDotOrBlank),
     "mod.dat: entry 1 (trailing.) is refused: its name ends in a dot or blank, which Windows "
     "drops"},
    {"NameSeparatorEscaped", NameRefused(2, "..\\evil", EntryNameRefusal::kPathSeparator),
     "mod.dat: entry 2 (..\\\\evil) is refused: its name holds a path separator"},

    {"WriteFailedCreatingBeside",
     WriteFailed("mod.dat", platform::WriteStep::kCreate, std::errc::no_such_file_or_directory),
     "mod.dat: cannot create a file beside it: No such file or directory"},
    {"WriteFailedReadOnly",
     WriteFailed("mod.dat", platform::WriteStep::kCheckAccess, std::errc::permission_denied),
     "mod.dat: the file is read-only"},
    {"WriteFailedReplacing",
     WriteFailed("a.txt", platform::WriteStep::kReplace, std::errc::permission_denied),
     "a.txt: cannot write: Permission denied"},

    {"DuplicateNameEscaped", Duplicate("b/TWO\nLINES", "a/two\nlines", "TWO\nLINES"),
     "b/TWO\nLINES: has the same name as a/two\nlines in the archive (\"TWO\\nLINES\"); Windows "
     "sees one file"},
};

// The label, not the bytes, names a failing row.
void PrintTo(const TextCase& text_case, std::ostream* out) { *out << text_case.label; }

class ArchiveErrorTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ArchiveErrorTextTest, HasItsWords) {
  // No function for showing paths is passed, so this also fixes the default form: each path as it
  // was given.
  EXPECT_EQ(ArchiveErrorText(GetParam().error), GetParam().text);
}

// Names each test by its label, so that a failure reads
// "Errors/ArchiveErrorTextTest.HasItsWords/NameDot" and rows can be moved without renaming others.
INSTANTIATE_TEST_SUITE_P(Errors, ArchiveErrorTextTest, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.label); });

// A front that shows a file by something other than its path, as the command line shows the
// game's fixed paths by their Windows form.
std::string Bracketed(const std::filesystem::path& file) { return "[" + file.string() + "]"; }

// The function passed as second argument must be applied to each path in the line, not just the
// leading one. The cases therefore include the two codes that name a second file.
TEST(ArchiveErrorTextShowPathTest, NamesEveryFileAsTheFrontShowsIt) {
  // The second path comes from listed_file, a field apart from the error's own file, and must be
  // bracketed too.
  EXPECT_EQ(ArchiveErrorText(ArchiveIsListed("a.bmp", "link.bmp"), Bracketed),
            "[a.bmp]: is the same file as the listed file [link.bmp]");
  EXPECT_EQ(ArchiveErrorText(Error(ArchiveErrorCode::kNoSuchFile, "a.txt"), Bracketed),
            "[a.txt]: no such file");
  // Only the paths get brackets: the stored name in quotes is text from the archive, not a file to
  // be shown, even where it is spelled like the path.
  EXPECT_EQ(ArchiveErrorText(Duplicate("SKIN.BMP", "skin.bmp", "SKIN.BMP"), Bracketed),
            "[SKIN.BMP]: has the same name as [skin.bmp] in the archive (\"SKIN.BMP\"); "
            "Windows sees one file");
  // The expected reason is asked of the library instead of written out, since the message for
  // io_error differs between standard libraries. It is also the only case for kSync, which shares
  // the words of kWrite.
  EXPECT_EQ(ArchiveErrorText(WriteFailed("g.dat", platform::WriteStep::kSync, std::errc::io_error),
                             Bracketed),
            "[g.dat]: cannot write: " + std::make_error_code(std::errc::io_error).message());
}

// The warning for a list that is already too long before Save is tried, while kTooManyFiles is the
// refusal from Pack itself; both begin with the same words.
TEST(ListTooLongTextTest, SaysHowManyToRemove) {
  // The second number is the excess over the limit, 257 - 255 = 2.
  EXPECT_EQ(ListTooLongText(257),
            "257 files listed; an archive holds at most 255, so Save will refuse the list until 2 "
            "of them are removed");
}

}  // namespace

}  // namespace mod_archive
