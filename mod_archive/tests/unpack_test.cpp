// Unpacking hand-made archives: the files they give, what is refused, and what a failure leaves.
#include "mod_archive/unpack.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "mod_archive/tests/test_support.h"

namespace mod_archive {

namespace {

using namespace std::string_literals;
using Files = std::vector<std::pair<std::string, std::string>>;  // name, content

// The two archives of the format's own example: a.txt holding a, b, c.
const std::string kOneChunk =
    "PlumoFile\x01\x05"
    "a.txt\x02"
    "abc\x00"s;
const std::string kTwoChunks =
    "PlumoFile\x01\x05"
    "a.txt\x00"
    "a\x07\x01"
    "bc\x00"s;

class UnpackTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directory(out_); }

  std::expected<void, UnpackError> UnpackBytes(const std::string& bytes) {
    WriteBytes(archive_, bytes);
    return UnpackArchive(archive_, out_);
  }

  void ExpectFiles(const Files& files) {
    std::vector<std::string> names;
    for (const auto& [name, content] : files) {
      names.push_back(name);
      EXPECT_EQ(ReadBytes(out_ / PathOf(name)), content) << name;
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    EXPECT_EQ(EntryNames(out_), names);
  }

  static std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
  }

  std::string Shown(const std::filesystem::path& path) const {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
  }

  TemporaryFolder directory_;
  std::filesystem::path archive_ = directory_ / "archive.dat";
  std::filesystem::path out_ = directory_ / "out";
};

struct Good {
  const char* label;
  std::string archive;
  Files files;
};

const std::string k256Bytes = PatternBytes(256, 7);

// Testing plan: every non-zero continuation byte goes on (1, 7 in the
// format's examples below, 128, 255); the smallest and largest chunk; bytes
// after the last declared entry, including ones that look like more entries
// or would be refused; names that repeat; a name beyond ASCII.
const Good kGood[] = {
    {"Continuation1", ArchiveBytes(1).Name("a").Chunk("x", 1).Chunk("y", 0).Bytes(), {{"a", "xy"}}},
    {"Continuation128",
     ArchiveBytes(1).Name("a").Chunk("x", 128).Chunk("y", 0).Bytes(),
     {{"a", "xy"}}},
    {"Continuation255",
     ArchiveBytes(1).Name("a").Chunk("x", 255).Chunk("yz", 255).Chunk("!", 0).Bytes(),
     {{"a", "xyz!"}}},
    {"LengthByte0", ArchiveBytes(1).Name("one").Chunk("1", 0).Bytes(), {{"one", "1"}}},
    {"LengthByte255",
     ArchiveBytes(1).Name("big").Chunk(k256Bytes, 0).Bytes(),
     {{"big", k256Bytes}}},
    {"NoEntriesThenTrailingBytes",
     "PlumoFile\x00"
     "\x05"
     "a.txt\x02"
     "abc\x00"s,
     {}},
    {"TrailingBytes", kOneChunk + "trailing bytes that are no entry", {{"a.txt", "abc"}}},
    {"TrailingRefusedEntry",
     kOneChunk + ArchiveBytes(1).Name("../x").Chunk("x", 0).Bytes(),
     {{"a.txt", "abc"}}},
    {"TwoEntries",
     ArchiveBytes(2).Name("a.txt").Chunk("abc", 0).Name("b.bin").Chunk("\0"s, 0).Bytes(),
     {{"a.txt", "abc"}, {"b.bin", "\0"s}}},
    {"SameNameTwice",
     ArchiveBytes(2).Name("a.txt").Chunk("first, longer", 0).Name("a.txt").Chunk("2nd", 0).Bytes(),
     {{"a.txt", "2nd"}}},
    {"Windows1252Name",
     ArchiveBytes(1).Name("caf\xE9 \x80.txt").Chunk("abc", 0).Bytes(),
     {{"caf\xC3\xA9 \xE2\x82\xAC.txt", "abc"}}},
    {"HiddenAndDotted",
     ArchiveBytes(2).Name(".hidden").Chunk("h", 0).Name("..a").Chunk("a", 0).Bytes(),
     {{".hidden", "h"}, {"..a", "a"}}},
};

class UnpackGoodTest : public UnpackTest, public ::testing::WithParamInterface<Good> {};

TEST_P(UnpackGoodTest, RecreatesEveryDeclaredEntry) {
  const auto unpacked = UnpackBytes(GetParam().archive);
  ASSERT_TRUE(unpacked.has_value()) << UnpackErrorText(unpacked.error());
  ExpectFiles(GetParam().files);
}

INSTANTIATE_TEST_SUITE_P(Archives, UnpackGoodTest, ::testing::ValuesIn(kGood),
                         [](const auto& info) { return std::string(info.param.label); });

struct FormatExample {
  const char* label;
  std::vector<unsigned char> bytes;  // written out by hand from the format's tables
  std::size_t stated_size;           // as the format's description gives it
  Files files;
};

// The format's examples, byte by byte at the offsets its tables give.
const FormatExample kFormatExamples[] = {
    {"OneEntryOneChunk",
     {
         'P', 'l', 'u', 'm', 'o', 'F', 'i', 'l', 'e',  // 0-8 signature
         1,                                            // 9 entry count
         5,                                            // 10 name length
         'a', '.', 't', 'x', 't',                      // 11-15 name
         2,                                            // 16 length byte
         'a', 'b', 'c',                                // 17-19 data
         0,                                            // 20 continuation byte
     },
     21,
     {{"a.txt", "abc"}}},
    {"OneEntryTwoChunks",
     {
         'P', 'l', 'u', 'm', 'o', 'F', 'i', 'l', 'e',  // 0-8 signature
         1,                                            // 9 entry count
         5,                                            // 10 name length
         'a', '.', 't', 'x', 't',                      // 11-15 name
         0,   'a', 7,                                  // 16-18 one data byte, another chunk follows
         1,   'b', 'c', 0,                             // 19-22 two data bytes, the entry's last
     },
     23,
     {{"a.txt", "abc"}}},
    {"NoEntries",
     {
         'P', 'l', 'u', 'm', 'o', 'F', 'i', 'l', 'e',  // 0-8 signature
         0,                                            // 9 entry count
     },
     10,
     {}},
};

class UnpackFormatExampleTest : public UnpackTest,
                                public ::testing::WithParamInterface<FormatExample> {};

TEST_P(UnpackFormatExampleTest, GivesExactlyItsFiles) {
  const std::vector<unsigned char>& bytes = GetParam().bytes;
  ASSERT_EQ(bytes.size(), GetParam().stated_size);
  const auto unpacked = UnpackBytes(std::string(bytes.begin(), bytes.end()));
  ASSERT_TRUE(unpacked.has_value()) << UnpackErrorText(unpacked.error());
  ExpectFiles(GetParam().files);
}

INSTANTIATE_TEST_SUITE_P(Archives, UnpackFormatExampleTest, ::testing::ValuesIn(kFormatExamples),
                         [](const auto& info) { return std::string(info.param.label); });

struct Refused {
  const char* label;
  std::string archive;
  UnpackErrorCode code;
  std::string reason;  // the message after "<archive>: "
  Files files_left;
};

const std::string kGoodEntry = ArchiveBytes(1).Name("a.txt").Chunk("abc", 0).Bytes().substr(10);

std::string WithBadSecondName(const std::string& name) {
  return "PlumoFile\x02"s + kGoodEntry +
         ArchiveBytes(0).Name(name).Chunk("evil", 0).Bytes().substr(10);
}

// Testing plan: every refusal answers before anything of its entry is
// written, and leaves the files of the entries before it complete.
const Refused kRefused[] = {
    {"Empty",
     "",
     UnpackErrorCode::kBadSignature,
     "not a mod archive: shorter than the 9-byte signature",
     {}},
    {"EightBytes",
     "PlumoFil",
     UnpackErrorCode::kBadSignature,
     "not a mod archive: shorter than the 9-byte signature",
     {}},
    {"LowerCase",
     "plumoFile\x00"s,
     UnpackErrorCode::kBadSignature,
     "not a mod archive: it does not begin with \"PlumoFile\"",
     {}},
    {"UpperCase",
     "PLUMOFILE\x01\x05"
     "a.txt\x02"
     "abc\x00"s,
     UnpackErrorCode::kBadSignature,
     "not a mod archive: it does not begin with \"PlumoFile\"",
     {}},
    {"OtherFile",
     "\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR"s,
     UnpackErrorCode::kBadSignature,
     "not a mod archive: it does not begin with \"PlumoFile\"",
     {}},
    {"ParentPath",
     WithBadSecondName("../../evil"),
     UnpackErrorCode::kBadEntryName,
     "entry 2 (../../evil) is refused: its name holds a path separator",
     {{"a.txt", "abc"}}},
    {"AbsolutePath",
     WithBadSecondName("/tmp/evil"),
     UnpackErrorCode::kBadEntryName,
     "entry 2 (/tmp/evil) is refused: its name holds a path separator",
     {{"a.txt", "abc"}}},
    {"Backslash",
     WithBadSecondName("..\\evil"),
     UnpackErrorCode::kBadEntryName,
     "entry 2 (..\\\\evil) is refused: its name holds a path separator",
     {{"a.txt", "abc"}}},
    {"DotDot",
     WithBadSecondName(".."),
     UnpackErrorCode::kBadEntryName,
     "entry 2 (..) is refused: its name is \"..\", a folder",
     {{"a.txt", "abc"}}},
    {"Dot",
     WithBadSecondName("."),
     UnpackErrorCode::kBadEntryName,
     "entry 2 (.) is refused: its name is \".\", a folder",
     {{"a.txt", "abc"}}},
    {"EmptyName",
     WithBadSecondName(""),
     UnpackErrorCode::kBadEntryName,
     "entry 2 is refused: its name is empty",
     {{"a.txt", "abc"}}},
    {"NulInName",
     WithBadSecondName("a.txt\0.exe"s),
     UnpackErrorCode::kBadEntryName,
     "entry 2 (a.txt\\x00.exe) is refused: its name holds a NUL byte",
     {{"a.txt", "abc"}}},
    {"FirstEntry",
     ArchiveBytes(1).Name("x/y").Chunk("abc", 0).Bytes(),
     UnpackErrorCode::kBadEntryName,
     "entry 1 (x/y) is refused: its name holds a path separator",
     {}},
};

class UnpackRefusedTest : public UnpackTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(UnpackRefusedTest, RefusesAndKeepsOnlyEarlierEntries) {
  const auto unpacked = UnpackBytes(GetParam().archive);
  ASSERT_FALSE(unpacked.has_value());
  EXPECT_EQ(unpacked.error().code, GetParam().code);
  EXPECT_EQ(unpacked.error().kind, UnpackErrorKind::kRefusal);
  EXPECT_EQ(UnpackErrorText(unpacked.error()), Shown(archive_) + ": " + GetParam().reason);
  EXPECT_EQ(unpacked.error().file, archive_);
  ExpectFiles(GetParam().files_left);
  EXPECT_FALSE(std::filesystem::exists(directory_ / "evil"));
}

INSTANTIATE_TEST_SUITE_P(Archives, UnpackRefusedTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(UnpackTest, MissingArchiveIsRefusedAndCreatesNothing) {
  const auto unpacked = UnpackArchive(archive_, out_);
  ASSERT_FALSE(unpacked.has_value());
  EXPECT_EQ(unpacked.error().code, UnpackErrorCode::kArchiveMissing);
  EXPECT_EQ(unpacked.error().kind, UnpackErrorKind::kRefusal);
  EXPECT_EQ(UnpackErrorText(unpacked.error()), Shown(archive_) + ": no such file");
  EXPECT_FALSE(std::filesystem::exists(archive_));
  ExpectFiles({});
}

// Two entries of two chunks and one chunk: every field of the layout at least once.
const std::string kSmallArchive =
    ArchiveBytes(2).Name("a.txt").Chunk("ab", 9).Chunk("c", 0).Name("bb").Chunk("xyz", 0).Bytes();

// Where the archive ends inside each field of the layout above: every size
// up to `last` (from the previous row's on) gives this message.
struct Cut {
  std::size_t last;
  const char* message;
};

constexpr Cut kCuts[] = {
    {9, "archive is truncated: the entry count is missing"},
    {10, "archive is truncated in entry 1: name length is missing"},
    {15, "archive is truncated in entry 1: name ends"},
    {16, "archive is truncated in entry 1 (a.txt): chunk length is missing"},
    {18, "archive is truncated in entry 1 (a.txt): chunk data ends"},
    {19, "archive is truncated in entry 1 (a.txt): continuation byte is missing"},
    {20, "archive is truncated in entry 1 (a.txt): chunk length is missing"},
    {21, "archive is truncated in entry 1 (a.txt): chunk data ends"},
    {22, "archive is truncated in entry 1 (a.txt): continuation byte is missing"},
    {23, "archive is truncated in entry 2: name length is missing"},
    {25, "archive is truncated in entry 2: name ends"},
    {26, "archive is truncated in entry 2 (bb): chunk length is missing"},
    {29, "archive is truncated in entry 2 (bb): chunk data ends"},
    {30, "archive is truncated in entry 2 (bb): continuation byte is missing"},
};

std::string TruncationOf(std::size_t size) {
  for (const Cut& cut : kCuts) {
    if (size <= cut.last) {
      return cut.message + " at byte "s + std::to_string(size);
    }
  }
  return "whole";
}

TEST_F(UnpackTest, ArchiveCutAtEveryOffsetFailsNamingTheEntryAndKeepsCompleteEntries) {
  ASSERT_EQ(kSmallArchive.size(), 31u);
  constexpr std::size_t kFirstEntryEnd = 23;
  for (std::size_t size = 0; size < kSmallArchive.size(); ++size) {
    SCOPED_TRACE("archive cut at " + std::to_string(size));
    std::filesystem::remove_all(out_);
    std::filesystem::create_directory(out_);
    const auto unpacked = UnpackBytes(kSmallArchive.substr(0, size));
    ASSERT_FALSE(unpacked.has_value());
    if (size < 9) {
      EXPECT_EQ(unpacked.error().code, UnpackErrorCode::kBadSignature);
      EXPECT_EQ(unpacked.error().kind, UnpackErrorKind::kRefusal);
    } else {
      EXPECT_EQ(unpacked.error().code, UnpackErrorCode::kTruncated);
      EXPECT_EQ(unpacked.error().kind, UnpackErrorKind::kFailure);
      EXPECT_EQ(UnpackErrorText(unpacked.error()), Shown(archive_) + ": " + TruncationOf(size));
    }
    ExpectFiles(size >= kFirstEntryEnd ? Files{{"a.txt", "abc"}} : Files{});
  }
  const auto whole = UnpackBytes(kSmallArchive);
  ASSERT_TRUE(whole.has_value()) << UnpackErrorText(whole.error());
  ExpectFiles({{"a.txt", "abc"}, {"bb", "xyz"}});
}

TEST_F(UnpackTest, ReplacesALongerExistingFileWhole) {
  WriteBytes(out_ / "a.txt", "a much longer file that was there before");
  ASSERT_TRUE(UnpackBytes(kOneChunk).has_value());
  ExpectFiles({{"a.txt", "abc"}});
}

TEST_F(UnpackTest, ReplacesALinkOfTheEntryNameInsteadOfWritingThroughIt) {
  const std::filesystem::path outside = directory_ / "outside.txt";
  WriteBytes(outside, "must stay");
  std::error_code link_error;
  std::filesystem::create_symlink(outside, out_ / "a.txt", link_error);
#ifdef _WIN32
  // Windows lets only privileged users and developer mode make links; Wine none at all.
  if (link_error) GTEST_SKIP() << "no symbolic links here: " << link_error.message();
#endif
  ASSERT_FALSE(link_error) << link_error.message();
  ASSERT_TRUE(UnpackBytes(kOneChunk).has_value());
  EXPECT_EQ(ReadBytes(outside), "must stay");
  EXPECT_FALSE(std::filesystem::is_symlink(out_ / "a.txt"));
  ExpectFiles({{"a.txt", "abc"}});
}

struct BadTarget {
  const char* label;
  // Makes what the target path names, if anything; returns that path.
  std::filesystem::path (*make)(const TemporaryFolder& directory);
  std::string archive;
  UnpackErrorCode code;
  std::string reason;
};

std::filesystem::path Missing(const TemporaryFolder& directory) { return directory / "missing"; }

std::filesystem::path AFile(const TemporaryFolder& directory) {
  WriteBytes(directory / "file.txt", "kept");
  return directory / "file.txt";
}

const std::string kNoFolder = "cannot create a file in this folder: No such file or directory";

// Testing plan: a folder that is not there and a file where the folder should
// be, each for an archive with entries and one without, which would otherwise
// have nothing to write and so nothing to fail.
const BadTarget kBadTargets[] = {
    {"Missing", Missing, kOneChunk, UnpackErrorCode::kFolderMissing, kNoFolder},
    {"MissingForNoEntries", Missing, "PlumoFile\x00"s, UnpackErrorCode::kFolderMissing, kNoFolder},
    {"MissingBelowAFile", [](const TemporaryFolder& directory) { return AFile(directory) / "sub"; },
     kOneChunk, UnpackErrorCode::kFolderMissing, kNoFolder},
    {"AFile", AFile, kOneChunk, UnpackErrorCode::kNotAFolder, "not a folder"},
    {"AFileForNoEntries", AFile, "PlumoFile\x00"s, UnpackErrorCode::kNotAFolder, "not a folder"},
};

class UnpackBadTargetTest : public UnpackTest, public ::testing::WithParamInterface<BadTarget> {};

TEST_P(UnpackBadTargetTest, FailsNamingTheFolderBeforeWritingAnything) {
  const std::filesystem::path target = GetParam().make(directory_);
  WriteBytes(archive_, GetParam().archive);
  const auto unpacked = UnpackArchive(archive_, target);
  ASSERT_FALSE(unpacked.has_value());
  EXPECT_EQ(unpacked.error().code, GetParam().code);
  EXPECT_EQ(unpacked.error().kind, UnpackErrorKind::kFailure);
  EXPECT_EQ(unpacked.error().file, target);
  EXPECT_EQ(UnpackErrorText(unpacked.error()), Shown(target) + ": " + GetParam().reason);
  std::vector<std::string> names = {"archive.dat", "out"};
  if (std::filesystem::exists(directory_ / "file.txt")) {
    EXPECT_EQ(ReadBytes(directory_ / "file.txt"), "kept");
    names.insert(names.begin() + 1, "file.txt");
  }
  EXPECT_EQ(EntryNames(directory_.Path()), names);
}

INSTANTIATE_TEST_SUITE_P(Targets, UnpackBadTargetTest, ::testing::ValuesIn(kBadTargets),
                         [](const auto& info) { return std::string(info.param.label); });

// The archive is looked at first: clsFile answers false for what is no
// archive, whatever the folder, as it always has.
TEST_F(UnpackTest, ArchiveIsJudgedBeforeTheFolder) {
  WriteBytes(archive_, "plumofile\x00"s);
  const auto unpacked = UnpackArchive(archive_, directory_ / "missing");
  ASSERT_FALSE(unpacked.has_value());
  EXPECT_EQ(unpacked.error().code, UnpackErrorCode::kBadSignature);
}

TEST_F(UnpackTest, EntryNamedLikeAFolderFailsAndLeavesNoTemporaryFile) {
  std::filesystem::create_directory(out_ / "a.txt");
  WriteBytes(out_ / "a.txt" / "inside", "kept");
  const auto unpacked = UnpackBytes(kOneChunk);
  ASSERT_FALSE(unpacked.has_value());
  EXPECT_EQ(unpacked.error().code, UnpackErrorCode::kWriteFailed);
  EXPECT_EQ(unpacked.error().file, out_ / "a.txt");
  EXPECT_EQ(UnpackErrorText(unpacked.error()).rfind(Shown(out_ / "a.txt") + ": cannot write: ", 0),
            0u)
      << UnpackErrorText(unpacked.error());
  EXPECT_EQ(EntryNames(out_), std::vector<std::string>{"a.txt"});
  EXPECT_EQ(ReadBytes(out_ / "a.txt" / "inside"), "kept");
}

struct NotAFile {
  const char* label;
  void (*make)(const std::filesystem::path& archive);
};

// A pipe without a writer would block an open that waits, and a directory
// would fail only at reading: both are refused up front, and nothing hangs.
const NotAFile kNotAFile[] = {
    {"Directory", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
#ifndef _WIN32  // Windows keeps its named pipes outside the file system
    {"Pipe", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
#endif
};

class UnpackNotAFileTest : public UnpackTest, public ::testing::WithParamInterface<NotAFile> {};

TEST_P(UnpackNotAFileTest, IsAReadFailure) {
  GetParam().make(archive_);
  const auto unpacked = UnpackArchive(archive_, out_);
  ASSERT_FALSE(unpacked.has_value());
  EXPECT_EQ(unpacked.error().code, UnpackErrorCode::kReadFailed);
  EXPECT_EQ(unpacked.error().kind, UnpackErrorKind::kFailure);
  EXPECT_EQ(UnpackErrorText(unpacked.error()), Shown(archive_) + ": not a regular file");
  ExpectFiles({});
}

INSTANTIATE_TEST_SUITE_P(Archives, UnpackNotAFileTest, ::testing::ValuesIn(kNotAFile),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(UnpackTest, ClsFileAnswersTrueFalseOrThrows) {
  clsFile file;
  const std::string archive = Shown(archive_);
  const std::string out = Shown(out_);

  WriteBytes(archive_, kTwoChunks);
  EXPECT_TRUE(file.Unpack(archive, out));
  ExpectFiles({{"a.txt", "abc"}});

  WriteBytes(archive_, "plumofile\x00"s);
  EXPECT_FALSE(file.Unpack(archive, out));
  WriteBytes(archive_, ArchiveBytes(1).Name("../x").Chunk("x", 0).Bytes());
  EXPECT_FALSE(file.Unpack(archive, out));
  EXPECT_FALSE(file.Unpack(archive + ".missing", out));

  WriteBytes(archive_, kTwoChunks.substr(0, 20));
  try {
    static_cast<void>(file.Unpack(archive, out));
    ADD_FAILURE() << "a truncated archive gave a result";
  } catch (const UnpackFailure& failure) {
    EXPECT_EQ(failure.error().code, UnpackErrorCode::kTruncated);
    EXPECT_EQ(std::string(failure.what()), UnpackErrorText(failure.error()));
  }
  ExpectFiles({{"a.txt", "abc"}});
}

TEST_F(UnpackTest, ClsFileTakesUtf8Paths) {
  const std::filesystem::path folder = directory_ / "d\xC3\xA9j\xC3\xA0";
  std::filesystem::create_directory(folder);
  WriteBytes(folder /
                 "m\xC3\xB6"
                 "d.dat",
             kOneChunk);
  clsFile file;
  EXPECT_TRUE(file.Unpack(Shown(folder / "m\xC3\xB6"
                                         "d.dat"),
                          Shown(folder)));
  EXPECT_EQ(ReadBytes(folder / "a.txt"), "abc");
}

}  // namespace

}  // namespace mod_archive
