// Unpacking hand-made archives: the files they give, what is refused, and what a failure leaves.
#include "mod_archive/unpack.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "mod_archive/tests/test_support.h"
#include "platform/testing/short_name.h"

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

  std::expected<void, ArchiveError> UnpackBytes(const std::string& bytes) {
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
  ASSERT_TRUE(unpacked.has_value()) << ArchiveErrorText(unpacked.error());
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
  ASSERT_TRUE(unpacked.has_value()) << ArchiveErrorText(unpacked.error());
  ExpectFiles(GetParam().files);
}

INSTANTIATE_TEST_SUITE_P(Archives, UnpackFormatExampleTest, ::testing::ValuesIn(kFormatExamples),
                         [](const auto& info) { return std::string(info.param.label); });

struct Refused {
  const char* label;
  std::string archive;
  ArchiveError parts;  // all but the file, which is the archive
  Files files_left;
};

ArchiveError Code(ArchiveErrorCode code) { return {code, {}}; }

ArchiveError NameRefused(int index, std::string name, EntryNameRefusal refusal) {
  ArchiveError error{ArchiveErrorCode::kEntryNameRefused, {}};
  error.entry_index = index;
  error.entry_name = std::move(name);
  error.name_refusal = refusal;
  return error;
}

const std::string kGoodEntry = ArchiveBytes(1).Name("a.txt").Chunk("abc", 0).Bytes().substr(10);

std::string WithBadSecondName(const std::string& name) {
  return "PlumoFile\x02"s + kGoodEntry +
         ArchiveBytes(0).Name(name).Chunk("evil", 0).Bytes().substr(10);
}

// Testing plan: every refusal answers before anything of its entry is
// written, and leaves the files of the entries before it complete.
const Refused kRefused[] = {
    {"Empty", "", Code(ArchiveErrorCode::kShorterThanSignature), {}},
    {"EightBytes", "PlumoFil", Code(ArchiveErrorCode::kShorterThanSignature), {}},
    {"LowerCase", "plumoFile\x00"s, Code(ArchiveErrorCode::kWrongSignature), {}},
    {"UpperCase",
     "PLUMOFILE\x01\x05"
     "a.txt\x02"
     "abc\x00"s,
     Code(ArchiveErrorCode::kWrongSignature),
     {}},
    {"OtherFile",
     "\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR"s,
     Code(ArchiveErrorCode::kWrongSignature),
     {}},
    {"ParentPath",
     WithBadSecondName("../../evil"),
     NameRefused(2, "../../evil", EntryNameRefusal::kPathSeparator),
     {{"a.txt", "abc"}}},
    {"AbsolutePath",
     WithBadSecondName("/tmp/evil"),
     NameRefused(2, "/tmp/evil", EntryNameRefusal::kPathSeparator),
     {{"a.txt", "abc"}}},
    {"Backslash",
     WithBadSecondName("..\\evil"),
     NameRefused(2, "..\\evil", EntryNameRefusal::kPathSeparator),
     {{"a.txt", "abc"}}},
    {"DotDot",
     WithBadSecondName(".."),
     NameRefused(2, "..", EntryNameRefusal::kFolderName),
     {{"a.txt", "abc"}}},
    {"Dot",
     WithBadSecondName("."),
     NameRefused(2, ".", EntryNameRefusal::kFolderName),
     {{"a.txt", "abc"}}},
    {"EmptyName",
     WithBadSecondName(""),
     NameRefused(2, "", EntryNameRefusal::kEmpty),
     {{"a.txt", "abc"}}},
    {"NulInName",
     WithBadSecondName("a.txt\0.exe"s),
     NameRefused(2, "a.txt\0.exe"s, EntryNameRefusal::kNulByte),
     {{"a.txt", "abc"}}},
    {"FirstEntry",
     ArchiveBytes(1).Name("x/y").Chunk("abc", 0).Bytes(),
     NameRefused(1, "x/y", EntryNameRefusal::kPathSeparator),
     {}},
};

class UnpackRefusedTest : public UnpackTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(UnpackRefusedTest, RefusesAndKeepsOnlyEarlierEntries) {
  const auto unpacked = UnpackBytes(GetParam().archive);
  ASSERT_FALSE(unpacked.has_value());
  ArchiveError expected = GetParam().parts;
  expected.file = archive_;
  EXPECT_EQ(unpacked.error(), expected);
  EXPECT_TRUE(UnpackRefuses(unpacked.error().code));
  ExpectFiles(GetParam().files_left);
  EXPECT_FALSE(std::filesystem::exists(directory_ / "evil"));
}

INSTANTIATE_TEST_SUITE_P(Archives, UnpackRefusedTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(UnpackTest, MissingArchiveIsRefusedAndCreatesNothing) {
  const auto unpacked = UnpackArchive(archive_, out_);
  ASSERT_FALSE(unpacked.has_value());
  EXPECT_EQ(unpacked.error(), (ArchiveError{ArchiveErrorCode::kNoSuchFile, archive_}));
  EXPECT_TRUE(UnpackRefuses(unpacked.error().code));
  EXPECT_FALSE(std::filesystem::exists(archive_));
  ExpectFiles({});
}

// Two entries of two chunks and one chunk: every field of the layout at least once.
const std::string kSmallArchive =
    ArchiveBytes(2).Name("a.txt").Chunk("ab", 9).Chunk("c", 0).Name("bb").Chunk("xyz", 0).Bytes();

// Where the archive ends inside each field of the layout above: every size
// up to `last` (from the previous row's on) breaks off in this field of this entry, whose name
// is known once it is read.
struct Cut {
  std::size_t last;
  int entry_index;
  const char* entry_name;
  ArchiveField field;
};

constexpr Cut kCuts[] = {
    {9, 0, "", ArchiveField::kEntryCount},
    {10, 1, "", ArchiveField::kNameLength},
    {15, 1, "", ArchiveField::kName},
    {16, 1, "a.txt", ArchiveField::kChunkLength},
    {18, 1, "a.txt", ArchiveField::kChunkData},
    {19, 1, "a.txt", ArchiveField::kContinuationByte},
    {20, 1, "a.txt", ArchiveField::kChunkLength},
    {21, 1, "a.txt", ArchiveField::kChunkData},
    {22, 1, "a.txt", ArchiveField::kContinuationByte},
    {23, 2, "", ArchiveField::kNameLength},
    {25, 2, "", ArchiveField::kName},
    {26, 2, "bb", ArchiveField::kChunkLength},
    {29, 2, "bb", ArchiveField::kChunkData},
    {30, 2, "bb", ArchiveField::kContinuationByte},
};

ArchiveError TruncationOf(const std::filesystem::path& archive, std::size_t size) {
  ArchiveError error{ArchiveErrorCode::kTruncated, archive};
  error.offset = size;
  for (const Cut& cut : kCuts) {
    if (size <= cut.last) {
      error.entry_index = cut.entry_index;
      error.entry_name = cut.entry_name;
      error.field = cut.field;
      break;
    }
  }
  return error;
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
      EXPECT_EQ(unpacked.error().code, ArchiveErrorCode::kShorterThanSignature);
    } else {
      EXPECT_EQ(unpacked.error(), TruncationOf(archive_, size));
      EXPECT_FALSE(UnpackRefuses(unpacked.error().code));
    }
    ExpectFiles(size >= kFirstEntryEnd ? Files{{"a.txt", "abc"}} : Files{});
  }
  const auto whole = UnpackBytes(kSmallArchive);
  ASSERT_TRUE(whole.has_value()) << ArchiveErrorText(whole.error());
  ExpectFiles({{"a.txt", "abc"}, {"bb", "xyz"}});
}

// Windows cannot replace a file that is open: the entry of the archive's own name gets it only
// once the archive is closed, also when the batch of finished files is committed on the way.
TEST_F(UnpackTest, EntryOfTheArchivesOwnNameReplacesItInItsFolderAfterAFullBatch) {
  constexpr int kEntries = 200;
  constexpr int kOwnName = 5;
  ArchiveBytes bytes(kEntries);
  Files files;
  for (int index = 1; index <= kEntries; ++index) {
    const std::string name = index == kOwnName ? "mod.dat" : "e" + std::to_string(index);
    const std::string content = "content of entry " + std::to_string(index);
    bytes.Name(name).Chunk(content, 0);
    files.emplace_back(name, content);
  }
  const std::filesystem::path archive = out_ / "mod.dat";
  WriteBytes(archive, bytes.Bytes());

  const auto unpacked = UnpackArchive(archive, out_);

  ASSERT_TRUE(unpacked.has_value()) << ArchiveErrorText(unpacked.error());
  ExpectFiles(files);
}

// Cancel answers between chunks; the files finished before it stay, and the error counts them.
TEST_F(UnpackTest, CancelledUnpackKeepsTheFilesBeforeItAndCountsThem) {
  ArchiveBytes bytes(3);
  bytes.Name("a.txt").Chunk("a", 0).Name("b.txt").Chunk("b", 0).Name("big.bin");
  for (int chunk = 0; chunk < 1024; ++chunk) {
    bytes.Chunk(PatternBytes(256, static_cast<std::uint32_t>(chunk)), chunk == 1023 ? 0 : 1);
  }
  WriteBytes(archive_, bytes.Bytes());
  std::vector<std::filesystem::path> named;

  const auto unpacked = UnpackArchive(
      archive_, out_,
      [&](const std::filesystem::path& file, std::uint64_t done, std::uint64_t total) {
        named.push_back(file);
        EXPECT_LE(done, total);
        return PackProgressAnswer::kCancel;
      });

  ASSERT_FALSE(unpacked.has_value());
  ArchiveError expected{ArchiveErrorCode::kCancelled, out_};
  expected.entry_use = EntryUse::kUnpack;
  expected.kept_count = 2;
  EXPECT_EQ(unpacked.error(), expected);
  EXPECT_EQ(named, std::vector<std::filesystem::path>{out_ / "big.bin"});
  ExpectFiles({{"a.txt", "a"}, {"b.txt", "b"}});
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

// Windows opens an existing file by its 8.3 short name too: an entry of that name must not
// replace a file that the archive never named.
TEST_F(UnpackTest, EntryNamedLikeAnotherFilesShortNameIsRefusedAndTheFileKept) {
#ifndef _WIN32
  GTEST_SKIP() << "only Windows gives a file a second, short name";
#else
  const std::filesystem::path important = out_ / "important document.txt";
  WriteBytes(important, "must stay");
  const std::optional<std::filesystem::path> short_name = platform::testing::ShortNameOf(important);
  if (!short_name) {
    GTEST_SKIP() << "this file system keeps no 8.3 short names, so none can be misused";
  }
  const std::string entry_name = Shown(*short_name);
  const auto unpacked = UnpackBytes(ArchiveBytes(1).Name(entry_name).Chunk("evil", 0).Bytes());
  ASSERT_FALSE(unpacked.has_value());
  ArchiveError expected{ArchiveErrorCode::kEntryNameRefused, archive_};
  expected.entry_index = 1;
  expected.entry_name = entry_name;
  expected.name_refusal = EntryNameRefusal::kOtherFilesShortName;
  EXPECT_EQ(unpacked.error(), expected);
  EXPECT_EQ(ReadBytes(important), "must stay");
#endif
}

// The long name compares without letter case, as Windows opens it.
TEST_F(UnpackTest, ExistingFileOfTheEntrysNameInAnotherLetterCaseIsReplaced) {
#ifndef _WIN32
  GTEST_SKIP() << "here names of another letter case are other files";
#else
  WriteBytes(out_ / "a.txt", "old");
  ASSERT_TRUE(UnpackBytes(ArchiveBytes(1).Name("A.TXT").Chunk("new", 0).Bytes()).has_value());
  EXPECT_EQ(ReadBytes(out_ / "a.txt"), "new");
#endif
}

struct BadTarget {
  const char* label;
  // Makes what the target path names, if anything; returns that path.
  std::filesystem::path (*make)(const TemporaryFolder& directory);
  std::string archive;
  ArchiveErrorCode code;
};

std::filesystem::path Missing(const TemporaryFolder& directory) { return directory / "missing"; }

std::filesystem::path AFile(const TemporaryFolder& directory) {
  WriteBytes(directory / "file.txt", "kept");
  return directory / "file.txt";
}

// Testing plan: a folder that is not there and a file where the folder should
// be, each for an archive with entries and one without, which would otherwise
// have nothing to write and so nothing to fail.
const BadTarget kBadTargets[] = {
    {"Missing", Missing, kOneChunk, ArchiveErrorCode::kFolderMissing},
    {"MissingForNoEntries", Missing, "PlumoFile\x00"s, ArchiveErrorCode::kFolderMissing},
    {"MissingBelowAFile", [](const TemporaryFolder& directory) { return AFile(directory) / "sub"; },
     kOneChunk, ArchiveErrorCode::kFolderMissing},
    {"AFile", AFile, kOneChunk, ArchiveErrorCode::kNotAFolder},
    {"AFileForNoEntries", AFile, "PlumoFile\x00"s, ArchiveErrorCode::kNotAFolder},
};

class UnpackBadTargetTest : public UnpackTest, public ::testing::WithParamInterface<BadTarget> {};

TEST_P(UnpackBadTargetTest, FailsNamingTheFolderBeforeWritingAnything) {
  const std::filesystem::path target = GetParam().make(directory_);
  WriteBytes(archive_, GetParam().archive);
  const auto unpacked = UnpackArchive(archive_, target);
  ASSERT_FALSE(unpacked.has_value());
  EXPECT_EQ(unpacked.error(), (ArchiveError{GetParam().code, target}));
  EXPECT_FALSE(UnpackRefuses(unpacked.error().code));
  std::vector<std::string> names = {"archive.dat", "out"};
  if (std::filesystem::exists(directory_ / "file.txt")) {
    EXPECT_EQ(ReadBytes(directory_ / "file.txt"), "kept");
    names.insert(names.begin() + 1, "file.txt");
  }
  EXPECT_EQ(EntryNames(directory_.Path()), names);
}

INSTANTIATE_TEST_SUITE_P(Targets, UnpackBadTargetTest, ::testing::ValuesIn(kBadTargets),
                         [](const auto& info) { return std::string(info.param.label); });

// The archive is looked at first, so that clsFile answers false for what is no
// archive whatever the folder: a refusal of the input, not a failure to write.
TEST_F(UnpackTest, ArchiveIsJudgedBeforeTheFolder) {
  WriteBytes(archive_, "plumofile\x00"s);
  const auto unpacked = UnpackArchive(archive_, directory_ / "missing");
  ASSERT_FALSE(unpacked.has_value());
  EXPECT_EQ(unpacked.error().code, ArchiveErrorCode::kWrongSignature);
}

TEST_F(UnpackTest, EntryNamedLikeAFolderFailsAndLeavesNoTemporaryFile) {
  std::filesystem::create_directory(out_ / "a.txt");
  WriteBytes(out_ / "a.txt" / "inside", "kept");
  const auto unpacked = UnpackBytes(kOneChunk);
  ASSERT_FALSE(unpacked.has_value());
  EXPECT_EQ(unpacked.error().code, ArchiveErrorCode::kWriteFailed);
  EXPECT_EQ(unpacked.error().file, out_ / "a.txt");
  // A folder in the entry's place is found before any temporary file is made.
  EXPECT_EQ(unpacked.error().write_step, platform::WriteStep::kInspect);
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

TEST_P(UnpackNotAFileTest, IsAFailureBeforeAnyRead) {
  GetParam().make(archive_);
  const auto unpacked = UnpackArchive(archive_, out_);
  ASSERT_FALSE(unpacked.has_value());
  EXPECT_EQ(unpacked.error(), (ArchiveError{ArchiveErrorCode::kNotRegularFile, archive_}));
  EXPECT_FALSE(UnpackRefuses(unpacked.error().code));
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
    EXPECT_EQ(failure.error().code, ArchiveErrorCode::kTruncated);
    EXPECT_EQ(std::string(failure.what()), ArchiveErrorText(failure.error()));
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
