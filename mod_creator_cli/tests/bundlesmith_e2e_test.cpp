// The built bundlesmith, run as a user runs it: each command, its output and its exit status.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "mod_archive/tests/test_support.h"
#include "mod_creator_cli/tests/run_bundlesmith.h"

namespace mod_creator_cli {

namespace {

using namespace std::string_literals;

// A whole archive of 21 bytes: the signature in bytes 0 to 8, the entry count at 9, the name's
// length at 10, the name in 11 to 15, the chunk's length byte at 16, its data in 17 to 19 and a
// closing 00. The length byte is one less than the data, 2 for "abc". The literal is split because
// a, b and c are hex digits and would be read as part of the escape before them. The s suffix
// keeps the final 00, which a plain C string would lose.
const std::string kOneChunk =
    "PlumoFile\x01\x05"
    "a.txt\x02"
    "abc\x00"s;

// Gives each test a temporary folder with `work` in it, the current folder of the runs. The Wine
// prefix lies beside `work`, not inside it, so the listing of `work` shows nothing but the test's
// own files and what the command made.
class BundlesmithTest : public ::testing::Test {
 protected:
  // Only `work` is created. A test that needs the drive makes the folders under `wine` itself, and
  // one test relies on their absence.
  void SetUp() override { std::filesystem::create_directory(work_); }

  // Points WINEPREFIX into the temporary folder, so unpack-graphics cannot reach the Wine prefix
  // of whoever runs the tests.
  Outcome Run(const std::vector<std::string>& arguments) {
    return RunBundlesmith(arguments, work_, {{"WINEPREFIX", (directory_ / "wine").string()}});
  }

  // Checks the content of each file and then the full list of names, so an extra file, such as a
  // temporary one left behind, fails the test as well. `files` may come in any order, since the
  // names are sorted before they are compared.
  void ExpectFiles(const std::filesystem::path& folder,
                   const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<std::string> names;
    for (const auto& [name, content] : files) {
      names.push_back(name);
      // Going through u8string makes the path read the name as UTF-8. From a plain string, Windows
      // would take it in its own code page, and the name with an accent would not be found.
      EXPECT_EQ(ReadBytes(folder / std::filesystem::path(std::u8string(name.begin(), name.end()))),
                content)
          << name;
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(EntryNames(folder), names);
  }

  // Must stay declared before work_, whose initializer uses it: members are initialized in the
  // order of their declaration.
  TemporaryFolder directory_;
  std::filesystem::path work_ = directory_ / "work";
};

TEST_F(BundlesmithTest, PackListUnpackGiveBackTheFiles) {
  // 1 << 20 is 1048576, the size that the listing below has to show.
  const std::string big = PatternBytes(1 << 20, 1);
  WriteBytes(work_ / "skin.bmp", big);
  WriteBytes(work_ / "caf\xC3\xA9.txt", "caf\xC3\xA9");
  std::filesystem::create_directory(work_ / "sub");
  WriteBytes(work_ / "sub" / "one", "1");

  // The last source lies in a subfolder to show that only its bare name, "one", is stored.
  const Outcome packed = Run({"pack", "my.dat", "skin.bmp", "caf\xC3\xA9.txt", "sub/one"});
  EXPECT_EQ(packed.status, 0) << packed.err;
  EXPECT_EQ(packed.out, "");
  EXPECT_EQ(packed.err, "");

  const Outcome listed = Run({"list", "my.dat"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  // Sizes count bytes, not characters: the second file holds four characters, and its last one
  // takes two bytes, which makes 5. The lines follow the order of the pack arguments.
  EXPECT_EQ(listed.out, "1048576\tskin.bmp\n5\tcaf\xC3\xA9.txt\n1\tone\n");

  std::filesystem::create_directory(work_ / "out");
  const Outcome unpacked = Run({"unpack", "my.dat", "out"});
  EXPECT_EQ(unpacked.status, 0) << unpacked.err;
  EXPECT_EQ(unpacked.out + unpacked.err, "");
  ExpectFiles(work_ / "out", {{"skin.bmp", big}, {"caf\xC3\xA9.txt", "caf\xC3\xA9"}, {"one", "1"}});
}

TEST_F(BundlesmithTest, UnpackWithoutAFolderWritesIntoTheCurrentOne) {
  WriteBytes(work_ / "m.dat", kOneChunk);
  const Outcome unpacked = Run({"unpack", "m.dat"});
  EXPECT_EQ(unpacked.status, 0) << unpacked.err;
  // The archive lies in the folder it is unpacked into, so it is expected there too, unchanged.
  ExpectFiles(work_, {{"m.dat", kOneChunk}, {"a.txt", "abc"}});
}

// Each Run is a process of its own, and pack draws on the process's random source. Equal archives
// show that this source starts from the same state each time, so seeding it from the clock, for
// example, would fail here.
TEST_F(BundlesmithTest, FirstArchiveIsTheSameInEveryRun) {
  WriteBytes(work_ / "skin.bmp", PatternBytes(100000, 2));
  ASSERT_EQ(Run({"pack", "first.dat", "skin.bmp"}).status, 0);
  ASSERT_EQ(Run({"pack", "second.dat", "skin.bmp"}).status, 0);
  // A plain comparison, because EXPECT_EQ would print both archives in full when they differ.
  EXPECT_TRUE(ReadBytes(work_ / "first.dat") == ReadBytes(work_ / "second.dat"));
}

TEST_F(BundlesmithTest, UnpackGraphicsUnpacksTheGamesArchiveIntoItsFolder) {
  // Where C:\temp\qorvant lies under the WINEPREFIX that Run sets: drive_c stands for the drive,
  // and the rest of the path follows it.
  const std::filesystem::path folder = directory_ / "wine" / "drive_c" / "temp" / "qorvant";
  std::filesystem::create_directories(folder);
  WriteBytes(folder / "graphics.dat", kOneChunk);
  const Outcome unpacked = Run({"unpack-graphics"});
  EXPECT_EQ(unpacked.status, 0) << unpacked.err;
  EXPECT_EQ(unpacked.out, "unpacked C:\\temp\\qorvant\\graphics.dat (" +
                              (folder / "graphics.dat").string() + ") into C:\\temp\\qorvant (" +
                              folder.string() + ")\n");
  // The unpacked file appears next to graphics.dat, since the target is the archive's own folder.
  ExpectFiles(folder, {{"graphics.dat", kOneChunk}, {"a.txt", "abc"}});
}

TEST_F(BundlesmithTest, UnpackGraphicsFindsDriveCInHomeWithoutAWinePrefix) {
  const std::filesystem::path folder = directory_ / ".wine" / "drive_c" / "temp" / "qorvant";
  std::filesystem::create_directories(folder);
  WriteBytes(folder / "graphics.dat", kOneChunk);
  // Calls RunBundlesmith directly because Run would set WINEPREFIX. An empty value counts as not
  // set, so the drive is looked for in .wine under HOME.
  const Outcome unpacked =
      RunBundlesmith({"unpack-graphics"}, work_, {{"WINEPREFIX", ""}, {"HOME", directory_.Path()}});
  EXPECT_EQ(unpacked.status, 0) << unpacked.err;
  EXPECT_EQ(ReadBytes(folder / "a.txt"), "abc");
}

TEST_F(BundlesmithTest, UnpackGraphicsWithoutDriveCNamesTheArchive) {
  // With both variables empty there is no native path to give, so the message holds the Windows
  // form alone, without parentheses.
  const Outcome outcome =
      RunBundlesmith({"unpack-graphics"}, work_, {{"WINEPREFIX", ""}, {"HOME", ""}});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err,
            "bundlesmith: C:\\temp\\qorvant\\graphics.dat: cannot find drive C: neither "
            "WINEPREFIX nor HOME is set\n");
  EXPECT_TRUE(EntryNames(work_).empty());
}

// One refused run. `files` serves twice: it is written before the run and compared with the folder
// afterwards, so each row also checks that its files keep their content. An empty list means that
// the folder must end up empty.
struct Refusal {
  // Becomes part of the test's name, so it must be unique in the table and made of letters, digits
  // or underscores, as GoogleTest demands.
  const char* label;
  std::vector<std::pair<std::string, std::string>> files;  // made in the work folder first
  std::vector<std::string> arguments;
  std::string err;  // exact standard error
};

// Testing plan: one row per way a command is refused, each with its one
// line that names the file and the reason; files that the row made are all
// that the work folder holds afterwards.
const Refusal kRefusals[] = {
    {"PackMissingSource",
     {},
     {"pack", "m.dat", "nope.txt"},
     "bundlesmith: nope.txt: no such file\n"},
    {"PackEmptySource",
     {{"empty.txt", ""}},
     {"pack", "m.dat", "empty.txt"},
     "bundlesmith: empty.txt: the file is empty, and an archive cannot hold an empty file\n"},
    {"PackKeepsTheOldArchive",
     {{"m.dat", "old"}},
     {"pack", "m.dat", "nope.txt"},
     "bundlesmith: nope.txt: no such file\n"},
    {"PackFolder", {}, {"pack", "m.dat", "."}, "bundlesmith: .: not a regular file\n"},
    {"UnpackMissingArchive", {}, {"unpack", "gone.dat"}, "bundlesmith: gone.dat: no such file\n"},
    {"UnpackNotAnArchive",
     {{"m.dat", "plumofile\x00"s}},
     {"unpack", "m.dat"},
     "bundlesmith: m.dat: not a mod archive: it does not begin with \"PlumoFile\"\n"},
    {"UnpackTruncated",
     {{"m.dat", kOneChunk.substr(0, 18)}},
     {"unpack", "m.dat"},
     "bundlesmith: m.dat: archive is truncated in entry 1 (a.txt): chunk data ends at byte 18\n"},
    {"UnpackHostileName",
     {{"m.dat", "PlumoFile\x01\x06../a.b\x00x\x00"s}},
     {"unpack", "m.dat"},
     "bundlesmith: m.dat: entry 1 (../a.b) is refused: its name holds a path separator\n"},
    {"PackSamePathTwice",
     {{"skin.bmp", "x"}},
     {"pack", "m.dat", "skin.bmp", "skin.bmp"},
     "bundlesmith: skin.bmp: has the same name as skin.bmp in the archive (\"skin.bmp\"); "
     "Windows sees one file\n"},
    {"PackNamesDifferingInCase",
     {{"skin.bmp", "x"}, {"font.bmp", "f"}, {"SKIN.BMP", "y"}},
     {"pack", "m.dat", "skin.bmp", "font.bmp", "SKIN.BMP"},
     "bundlesmith: SKIN.BMP: has the same name as skin.bmp in the archive (\"SKIN.BMP\"); "
     "Windows sees one file\n"},
    {"UnpackMissingFolder",
     {{"m.dat", kOneChunk}},
     {"unpack", "m.dat", "nowhere"},
     "bundlesmith: nowhere: cannot create a file in this folder: No such file or directory\n"},
    {"UnpackNoEntriesIntoAMissingFolder",
     {{"m.dat", "PlumoFile\x00"s}},
     {"unpack", "m.dat", "nowhere"},
     "bundlesmith: nowhere: cannot create a file in this folder: No such file or directory\n"},
    {"UnpackIntoAFile",
     {{"m.dat", kOneChunk}, {"file.txt", "kept"}},
     {"unpack", "m.dat", "file.txt"},
     "bundlesmith: file.txt: not a folder\n"},
    {"UnpackNoEntriesIntoAFile",
     {{"m.dat", "PlumoFile\x00"s}, {"file.txt", "kept"}},
     {"unpack", "m.dat", "file.txt"},
     "bundlesmith: file.txt: not a folder\n"},
    {"ListNotAnArchive",
     {{"m.dat", "not an archive"}},
     {"list", "m.dat"},
     "bundlesmith: m.dat: not a mod archive: it does not begin with \"PlumoFile\"\n"},
    {"ListTruncated",
     {{"m.dat", "PlumoFile"}},
     {"list", "m.dat"},
     "bundlesmith: m.dat: archive is truncated: the entry count is missing at byte 9\n"},
};

// Takes the runs and folders from the fixture and the row from GetParam(). Each row is a test of
// its own with a fresh folder, so no row sees the files of another.
class BundlesmithRefusalTest : public BundlesmithTest,
                               public ::testing::WithParamInterface<Refusal> {};

TEST_P(BundlesmithRefusalTest, ExitsWithOneAndOneLineNamingTheFile) {
  for (const auto& [name, content] : GetParam().files) {
    WriteBytes(work_ / name, content);
  }
  // The rows name files without a folder, which works because the command runs inside work_; the
  // expected messages repeat the names as they were given.
  const Outcome outcome = Run(GetParam().arguments);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, GetParam().err);
  // For the pack rows this also shows that a refused pack leaves no new m.dat, and that an old one
  // still holds "old".
  ExpectFiles(work_, GetParam().files);
}

// Without this function the tests would be numbered; the label lets a failure name its row.
INSTANTIATE_TEST_SUITE_P(Commands, BundlesmithRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.label); });

// Unpacking on Windows, or anywhere, would keep only the second file.
TEST_F(BundlesmithTest, PackRefusesOneNameFromTwoFoldersNamingBoth) {
  // The two paths differ, but the bare name that pack stores is the same for both.
  std::filesystem::create_directories(work_ / "a");
  std::filesystem::create_directories(work_ / "b");
  WriteBytes(work_ / "a" / "skin.bmp", "first");
  WriteBytes(work_ / "b" / "skin.bmp", "second");
  WriteBytes(work_ / "out.dat", "old");
  const Outcome packed = Run({"pack", "out.dat", "a/skin.bmp", "b/skin.bmp"});
  EXPECT_EQ(packed.status, 1);
  EXPECT_EQ(packed.out, "");
  EXPECT_EQ(packed.err,
            "bundlesmith: b/skin.bmp: has the same name as a/skin.bmp in the archive "
            "(\"skin.bmp\"); Windows sees one file\n");
  // The refusal must leave the earlier archive as it was. The list of names after it, which counts
  // folders too, shows that no temporary file stayed beside it.
  EXPECT_EQ(ReadBytes(work_ / "out.dat"), "old");
  EXPECT_EQ(EntryNames(work_), (std::vector<std::string>{"a", "b", "out.dat"}));
}

// A name could otherwise fake entries of its own, or send the terminal its commands.
TEST_F(BundlesmithTest, ListShowsEachEntryOnOneLineWithControlsEscaped) {
  // The names are bytes of Windows-1252, not UTF-8. Byte E9 is listed as C3 A9, and 80, the euro
  // sign, as E2 82 AC. Byte 9D has no character there and becomes the control character U+009D, so
  // it is escaped like 1B, 07 and 7F. The 6 has to match the number of names that follow.
  WriteBytes(work_ / "m.dat", ArchiveBytes(6)
                                  .Name("two\nlines")
                                  .Chunk("x", 0)
                                  .Name("\x1B]0;title\x07")
                                  .Chunk("xy", 0)
                                  .Name("tab\tand\rreturn")
                                  .Chunk("x", 0)
                                  .Name("c1 \x9D")
                                  .Chunk("x", 0)
                                  .Name("del\x7F")
                                  .Chunk("x", 0)
                                  .Name("caf\xE9 \x80")
                                  .Chunk("x", 0)
                                  .Bytes());
  const Outcome listed = Run({"list", "m.dat"});
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out,
            "1\ttwo\\nlines\n"
            "2\t\\x1b]0;title\\x07\n"
            "1\ttab\\tand\\rreturn\n"
            "1\tc1 \\x9d\n"
            "1\tdel\\x7f\n"
            "1\tcaf\xC3\xA9 \xE2\x82\xAC\n");
  EXPECT_EQ(listed.err, "");
}

TEST_F(BundlesmithTest, UnpackGraphicsWithoutTheArchiveNamesItInBothForms) {
  // No folder is made under `wine`, yet the message gives the native path. Finding the drive
  // succeeds from the variable alone, and it is the opening of the archive that fails.
  const Outcome outcome = Run({"unpack-graphics"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, "bundlesmith: C:\\temp\\qorvant\\graphics.dat (" +
                             (directory_ / "wine/drive_c/temp/qorvant/graphics.dat").string() +
                             "): no such file\n");
}

struct Checked {
  const char* label;
  std::vector<std::pair<std::string, std::string>> files;  // made in the work folder first
  std::vector<std::string> arguments;
  int status;
  std::string out;  // exact standard output; standard error stays empty
};

const std::string kTruncated = kOneChunk.substr(0, 18);

// Testing plan: all sound, one damaged among sound ones (the order of the arguments kept), every
// archive damaged, a missing one, and a name that only Windows refuses, which unpacking here
// takes: the archives are for a Windows game.
const Checked kTests[] = {
    {"OneSound",
     {{"a.dat", kOneChunk}},
     {"test", "a.dat"},
     0,
     "1 archive tested: 1 sound, 0 damaged\n"},
    {"AllSound",
     {{"a.dat", kOneChunk}, {"b.dat", "PlumoFile\x00"s}},
     {"test", "a.dat", "b.dat"},
     0,
     "2 archives tested: 2 sound, 0 damaged\n"},
    {"OneDamaged",
     {{"a.dat", kOneChunk}, {"cut.dat", kTruncated}, {"c.dat", kOneChunk}},
     {"test", "a.dat", "cut.dat", "c.dat"},
     1,
     "cut.dat: archive is truncated in entry 1 (a.txt): chunk data ends at byte 18\n"
     "3 archives tested: 2 sound, 1 damaged\n"},
    {"EveryOneDamaged",
     {{"cut.dat", kTruncated}, {"text.txt", "not an archive"}},
     {"test", "text.txt", "missing.dat", "cut.dat"},
     1,
     "text.txt: not a mod archive: it does not begin with \"PlumoFile\"\n"
     "missing.dat: no such file\n"
     "cut.dat: archive is truncated in entry 1 (a.txt): chunk data ends at byte 18\n"
     "3 archives tested: 0 sound, 3 damaged\n"},
    {"NameOnlyWindowsRefuses",
     {{"con.dat", ArchiveBytes(2).Name("a.txt").Chunk("a", 0).Name("CON").Chunk("x", 0).Bytes()}},
     {"test", "con.dat"},
     1,
     "con.dat: entry 2 (CON) is refused: its name is a device name on Windows\n"
     "1 archive tested: 0 sound, 1 damaged\n"},
};

class BundlesmithTestCommandTest : public BundlesmithTest,
                                   public ::testing::WithParamInterface<Checked> {};

TEST_P(BundlesmithTestCommandTest, SaysWhatIsDamagedAndWritesNothing) {
  for (const auto& [name, content] : GetParam().files) {
    WriteBytes(work_ / name, content);
  }
  const Outcome outcome = Run(GetParam().arguments);
  EXPECT_EQ(outcome.status, GetParam().status);
  EXPECT_EQ(outcome.out, GetParam().out);
  EXPECT_EQ(outcome.err, "");
  ExpectFiles(work_, GetParam().files);
}

INSTANTIATE_TEST_SUITE_P(Archives, BundlesmithTestCommandTest, ::testing::ValuesIn(kTests),
                         [](const auto& info) { return std::string(info.param.label); });

struct Compared {
  const char* label;
  // Made in the work folder first; a name with a slash makes its folder.
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<std::string> arguments;
  int status;
  std::string out;  // exact standard output
  std::string err;  // exact standard error
};

const std::string kTwoEntries =
    ArchiveBytes(2).Name("skin.bmp").Chunk("skin", 0).Name("font.bmp").Chunk("font", 0).Bytes();

// Testing plan: the three statuses, as cmp and diff give them: equal mods (archive and folder, in
// another order), each kind of difference in its line and place, a name whose tab the line
// escapes, and a side that cannot be read, damaged or missing, with or without --json, which then
// prints nothing.
const Compared kDiffs[] = {
    {"ArchiveEqualToFolder",
     {{"m.dat", kTwoEntries}, {"mod/font.bmp", "font"}, {"mod/skin.bmp", "skin"}},
     {"diff", "m.dat", "mod"},
     0,
     "",
     ""},
    {"EveryKind",
     {{"old.dat", ArchiveBytes(4)
                      .Name("skin.bmp")
                      .Chunk("skin", 0)
                      .Name("font.bmp")
                      .Chunk("font", 0)
                      .Name("gone.txt")
                      .Chunk("gone", 0)
                      .Name("Read Me.txt")
                      .Chunk("old", 0)
                      .Bytes()},
      {"new.dat", ArchiveBytes(4)
                      .Name("font.bmp")
                      .Chunk("font", 0)
                      .Name("skin.bmp")
                      .Chunk("skin", 0)
                      .Name("read me.TXT")
                      .Chunk("newer", 0)
                      .Name("new.txt")
                      .Chunk("n", 0)
                      .Bytes()}},
     {"diff", "old.dat", "new.dat"},
     1,
     "removed\t4\tgone.txt\n"
     "added\t1\tnew.txt\n"
     "changed\t3\t5\tread me.TXT\n"
     "moved\t2\t1\tfont.bmp\n"
     "renamed\tRead Me.txt\tread me.TXT\n",
     ""},
    {"NameWithATab",
     {{"a/plain", "p"}, {"b/plain", "p"}, {"b/tab\there", "t"}},
     {"diff", "a", "b"},
     1,
     "added\t1\ttab\\there\n",
     ""},
    {"DamagedSide",
     {{"m.dat", kTwoEntries}, {"cut.dat", kTwoEntries.substr(0, 37)}},
     {"diff", "m.dat", "cut.dat"},
     2,
     "",
     "bundlesmith: cut.dat: archive is truncated in entry 2 (font.bmp): chunk data ends at byte "
     "37\n"},
    {"MissingSide",
     {{"m.dat", kTwoEntries}},
     {"diff", "missing", "m.dat", "--json"},
     2,
     "",
     "bundlesmith: missing: no such file\n"},
    {"NoArchive",
     {{"m.dat", kTwoEntries}, {"notes.txt", "these are my notes"}},
     {"diff", "--json", "m.dat", "notes.txt"},
     2,
     "",
     "bundlesmith: notes.txt: not a mod archive: it does not begin with \"PlumoFile\"\n"},
};

class BundlesmithDiffTest : public BundlesmithTest,
                            public ::testing::WithParamInterface<Compared> {};

TEST_P(BundlesmithDiffTest, ExitsAsCmpDoesAndWritesNothing) {
  std::set<std::string> top_level;
  for (const auto& [name, content] : GetParam().files) {
    const std::filesystem::path file = work_ / std::filesystem::path(name);
    std::filesystem::create_directories(file.parent_path());
    WriteBytes(file, content);
    top_level.insert(name.substr(0, name.find('/')));
  }
  const Outcome outcome = Run(GetParam().arguments);
  EXPECT_EQ(outcome.status, GetParam().status);
  EXPECT_EQ(outcome.out, GetParam().out);
  EXPECT_EQ(outcome.err, GetParam().err);
  EXPECT_EQ(EntryNames(work_), std::vector<std::string>(top_level.begin(), top_level.end()));
}

INSTANTIATE_TEST_SUITE_P(Mods, BundlesmithDiffTest, ::testing::ValuesIn(kDiffs),
                         [](const auto& info) { return std::string(info.param.label); });

// One run that ends while the arguments are parsed, before any command starts.
struct Usage {
  const char* label;
  std::vector<std::string> arguments;
  int status;
  // An empty text is found in any output, so rows that leave it empty check nothing about standard
  // output.
  std::string out_holds;  // part of standard output
  std::string err;        // exact standard error
};

const Usage kUsages[] = {
    {"Version", {"--version"}, 0, "bundlesmith 1.0.0\n", ""},
    {"Help", {"--help"}, 0, "unpack-graphics", ""},
    {"CommandHelp", {"pack", "--help"}, 0, "ARCHIVE", ""},
    // Two words: a lone one is a file that the window would open.
    {"UnknownCommand",
     {"bogus", "x.dat"},
     2,
     "",
     "bundlesmith: The following arguments were not expected: x.dat bogus (see bundlesmith "
     "--help)\n"},
    {"PackWithoutArchive",
     {"pack"},
     2,
     "",
     "bundlesmith: ARCHIVE is required (see bundlesmith --help)\n"},
    {"UnpackTooManyArguments",
     {"unpack", "a.dat", "dir", "extra"},
     2,
     "",
     "bundlesmith: The following argument was not expected: extra (see bundlesmith --help)\n"},
    {"UnknownOption",
     {"list", "--long", "a.dat"},
     2,
     "",
     "bundlesmith: The following argument was not expected: --long (see bundlesmith --help)\n"},
    {"ListHelpTellsOfEscapes", {"--help"}, 0, "its name (control characters and \\ escaped)", ""},
    {"UnpackIntoAnEmptyFolderName",
     {"unpack", "a.dat", ""},
     2,
     "",
     "bundlesmith: DIR: must not be empty; give . for the current folder (see bundlesmith "
     "--help)\n"},
    {"TestWithoutArchive",
     {"test"},
     2,
     "",
     "bundlesmith: ARCHIVE is required (see bundlesmith --help)\n"},
    {"DiffOfOneMod",
     {"diff", "a.dat"},
     2,
     "",
     "bundlesmith: B is required (see bundlesmith --help)\n"},
    {"DiffOfThreeMods",
     {"diff", "a.dat", "b.dat", "c.dat"},
     2,
     "",
     "bundlesmith: The following argument was not expected: c.dat (see bundlesmith --help)\n"},
    {"UnpackGraphicsTakesNoArguments",
     {"unpack-graphics", "x.dat"},
     2,
     "",
     "bundlesmith: The following argument was not expected: x.dat (see bundlesmith --help)\n"},
};

// Separate from the refusal tests because here the status differs from row to row and standard
// output need only contain the expected part.
class BundlesmithUsageTest : public BundlesmithTest, public ::testing::WithParamInterface<Usage> {};

TEST_P(BundlesmithUsageTest, AnswersWithTheStatusOfItsKind) {
  const Outcome outcome = Run(GetParam().arguments);
  EXPECT_EQ(outcome.status, GetParam().status);
  EXPECT_NE(outcome.out.find(GetParam().out_holds), std::string::npos) << outcome.out;
  EXPECT_EQ(outcome.err, GetParam().err);
  // None of these runs may leave a file behind, not even the ones that begin with pack or unpack.
  EXPECT_TRUE(EntryNames(work_).empty());
}

INSTANTIATE_TEST_SUITE_P(Arguments, BundlesmithUsageTest, ::testing::ValuesIn(kUsages),
                         [](const auto& info) { return std::string(info.param.label); });

// The lone ARCHIVE is the window's: the command line built alone must not offer it.
TEST_F(BundlesmithTest, HelpTellsOfTheLoneArchiveOnlyWhereThereIsAWindow) {
  const Outcome outcome = Run({"--help"});
  EXPECT_EQ(outcome.status, 0);
#ifdef BUNDLESMITH_HAS_WINDOW
  EXPECT_NE(outcome.out.find("bundlesmith ARCHIVE opens the window"), std::string::npos)
      << outcome.out;
#else
  EXPECT_EQ(outcome.out.find("ARCHIVE opens"), std::string::npos) << outcome.out;
#endif
}

#ifdef BUNDLESMITH_HAS_WINDOW
// A lone argument is a file for the window: one that is missing or a folder is said as such, and
// no window opens.
TEST_F(BundlesmithTest, LoneArgumentNamingNoFileIsSaid) {
  std::filesystem::create_directory(work_ / "folder");
  const Outcome missing = Run({"missing.dat"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "bundlesmith: missing.dat: no such file\n");
  const Outcome folder = Run({"folder"});
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.err, "bundlesmith: folder: is a folder\n");
}
#else
TEST_F(BundlesmithTest, WithoutArgumentsPrintsTheUsage) {
  const Outcome outcome = Run({});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_NE(outcome.out.find("Usage: bundlesmith"), std::string::npos) << outcome.out;
}
#endif

}  // namespace

}  // namespace mod_creator_cli
