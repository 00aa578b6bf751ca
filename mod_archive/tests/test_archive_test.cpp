// Testing archives: what is sound, the error for what is not (the one unpacking gives), progress
// and cancel, and nothing written.
#include "mod_archive/test_archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mod_archive/internal/entry_name.h"
#include "mod_archive/tests/test_support.h"
#include "mod_archive/unpack.h"
#include "platform/utf8_path.h"

namespace mod_archive {

namespace {

using namespace std::string_literals;

class TestArchiveTest : public ::testing::Test {
 protected:
  std::expected<TestedArchive, ArchiveError> TestBytes(const std::string& bytes) {
    WriteBytes(archive_, bytes);
    return TestArchive(archive_);
  }

  TemporaryFolder directory_;
  std::filesystem::path archive_ = directory_ / "mod.dat";
};

struct Sound {
  const char* label;
  std::string archive;
  TestedArchive tested;
};

// Testing plan: the entries count and their content adds up across chunks of every length byte;
// what unpacking takes without complaint (bytes after the last entry, one name twice, a dotted
// name) is sound too.
const Sound kSound[] = {
    {"NoEntries", "PlumoFile\x00"s, {0, 0}},
    {"OneChunk", ArchiveBytes(1).Name("a.txt").Chunk("abc", 0).Bytes(), {1, 3}},
    {"ChunksOfEveryEnd",
     ArchiveBytes(2)
         .Name("big.bin")
         .Chunk(PatternBytes(256, 1), 1)
         .Chunk("x", 255)
         .Chunk(PatternBytes(200, 2), 0)
         .Name("small")
         .Chunk("\0"s, 0)
         .Bytes(),
     {2, 458}},
    {"TrailingBytes", ArchiveBytes(1).Name("a").Chunk("x", 0).Raw("no entry").Bytes(), {1, 1}},
    {"SameNameTwice",
     ArchiveBytes(2).Name("a.txt").Chunk("first", 0).Name("A.TXT").Chunk("2nd", 0).Bytes(),
     {2, 8}},
    {"DottedNames",
     ArchiveBytes(2).Name(".hidden").Chunk("h", 0).Name("..a").Chunk("a", 0).Bytes(),
     {2, 2}},
};

class TestArchiveSoundTest : public TestArchiveTest, public ::testing::WithParamInterface<Sound> {};

TEST_P(TestArchiveSoundTest, CountsEntriesAndTheirBytesAndWritesNothing) {
  const auto tested = TestBytes(GetParam().archive);
  ASSERT_TRUE(tested.has_value()) << ArchiveErrorText(tested.error());
  EXPECT_EQ(*tested, GetParam().tested);
  EXPECT_EQ(EntryNames(directory_.Path()), std::vector<std::string>{"mod.dat"});
}

INSTANTIATE_TEST_SUITE_P(Archives, TestArchiveSoundTest, ::testing::ValuesIn(kSound),
                         [](const auto& info) { return std::string(info.param.label); });

// Which rules refuse the row's archive: those of unpacking on every system, or only Windows'.
enum class RefusedBy : std::uint8_t { kUnpackEverywhere, kUnpackOnWindows };

struct Damaged {
  const char* label;
  std::string archive;
  std::string text;  // ArchiveErrorText, the archive being mod.dat
  RefusedBy refused_by = RefusedBy::kUnpackEverywhere;
};

const std::string kGoodFirst = ArchiveBytes(2).Name("a.txt").Chunk("abc", 0).Bytes();

// Testing plan: the signature, a cut in each field of the layout (the reader's fields, each at
// its own offset), a name that leaves the folder, and each of Windows' rules, refused on every
// system by name and reason once the entries before it have been read.
const Damaged kDamaged[] = {
    {"Empty", "", "mod.dat: not a mod archive: shorter than the 9-byte signature"},
    {"WrongSignature", "PlumoFilf\x00"s,
     "mod.dat: not a mod archive: it does not begin with \"PlumoFile\""},
    {"NoEntryCount", "PlumoFile",
     "mod.dat: archive is truncated: the entry count is missing at byte 9"},
    {"NoNameLength", "PlumoFile\x01"s,
     "mod.dat: archive is truncated in entry 1: name length is missing at byte 10"},
    {"NameCut",
     "PlumoFile\x01\x05"
     "a.t"s,
     "mod.dat: archive is truncated in entry 1: name ends at byte 14"},
    {"NoChunkLength",
     kGoodFirst + "\x01"
                  "b",
     "mod.dat: archive is truncated in entry 2 (b): chunk length is missing at byte 23"},
    {"ChunkDataCut",
     ArchiveBytes(1).Name("a.txt").Chunk(PatternBytes(256, 3), 0).Bytes().substr(0, 200),
     "mod.dat: archive is truncated in entry 1 (a.txt): chunk data ends at byte 200"},
    {"NoContinuationByte", ArchiveBytes(1).Name("a.txt").Chunk("abc", 7).Bytes().substr(0, 20),
     "mod.dat: archive is truncated in entry 1 (a.txt): continuation byte is missing at byte 20"},
    {"LastEntryMissing", kGoodFirst,
     "mod.dat: archive is truncated in entry 2: name length is missing at byte 21"},
    {"ParentPath", kGoodFirst + ArchiveBytes(0).Name("../x").Chunk("x", 0).Bytes().substr(10),
     "mod.dat: entry 2 (../x) is refused: its name holds a path separator"},
    {"EmptyName", kGoodFirst + ArchiveBytes(0).Name("").Chunk("x", 0).Bytes().substr(10),
     "mod.dat: entry 2 is refused: its name is empty"},
    {"DeviceName", kGoodFirst + ArchiveBytes(0).Name("nul.txt").Chunk("x", 0).Bytes().substr(10),
     "mod.dat: entry 2 (nul.txt) is refused: its name is a device name on Windows",
     RefusedBy::kUnpackOnWindows},
    {"WindowsCharacter", ArchiveBytes(1).Name("a:b").Chunk("x", 0).Bytes(),
     "mod.dat: entry 1 (a:b) is refused: its name holds one of < > : \" | ? *, which Windows "
     "refuses",
     RefusedBy::kUnpackOnWindows},
    {"ControlCharacter", ArchiveBytes(1).Name("tab\there").Chunk("x", 0).Bytes(),
     "mod.dat: entry 1 (tab\\there) is refused: its name holds a control character",
     RefusedBy::kUnpackOnWindows},
    {"TrailingDot", ArchiveBytes(1).Name("skin.").Chunk("x", 0).Bytes(),
     "mod.dat: entry 1 (skin.) is refused: its name ends in a dot or blank, which Windows drops",
     RefusedBy::kUnpackOnWindows},
};

class TestArchiveDamagedTest : public TestArchiveTest,
                               public ::testing::WithParamInterface<Damaged> {};

TEST_P(TestArchiveDamagedTest, GivesTheErrorThatUnpackingGives) {
  const auto tested = TestBytes(GetParam().archive);
  ASSERT_FALSE(tested.has_value());
  EXPECT_EQ(
      ArchiveErrorText(tested.error(),
                       [](const std::filesystem::path& file) { return file.filename().string(); }),
      GetParam().text);
  EXPECT_EQ(EntryNames(directory_.Path()), std::vector<std::string>{"mod.dat"});

  if (GetParam().refused_by == RefusedBy::kUnpackOnWindows &&
      kHostNameRules != NameRules::kWindows) {
    return;
  }
  const std::filesystem::path out = directory_ / "out";
  std::filesystem::create_directory(out);
  const auto unpacked = UnpackArchive(archive_, out);
  ASSERT_FALSE(unpacked.has_value());
  EXPECT_EQ(unpacked.error(), tested.error());
}

INSTANTIATE_TEST_SUITE_P(Archives, TestArchiveDamagedTest, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(TestArchiveTest, AMissingArchiveOrAFolderIsNamedAsUnpackingNamesIt) {
  const auto missing = TestArchive(directory_ / "gone.dat");
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error(),
            (ArchiveError{ArchiveErrorCode::kNoSuchFile, directory_ / "gone.dat"}));
  const auto folder = TestArchive(directory_.Path());
  ASSERT_FALSE(folder.has_value());
  EXPECT_EQ(folder.error(), (ArchiveError{ArchiveErrorCode::kNotRegularFile, directory_.Path()}));
}

// Progress tells how far into the archive the test is, often enough to answer Cancel within a
// large entry, and Cancel ends the test there.
TEST_F(TestArchiveTest, ProgressTellsTheBytesReadAndCancelEndsTheTest) {
  const std::filesystem::path archive =
      PackFiles(directory_.Path(), "big.dat", {{"big.bin", PatternBytes(1 << 20, 4)}, {"x", "x"}});
  const std::uint64_t size = std::filesystem::file_size(archive);
  std::vector<std::uint64_t> offsets;
  const auto tested = TestArchive(
      archive, [&](const std::filesystem::path& file, std::uint64_t done, std::uint64_t total) {
        EXPECT_EQ(file, archive);
        EXPECT_EQ(total, size);
        offsets.push_back(done);
        return PackProgressAnswer::kContinue;
      });
  ASSERT_TRUE(tested.has_value()) << ArchiveErrorText(tested.error());
  EXPECT_EQ(*tested, (TestedArchive{2, (1 << 20) + 1}));
  ASSERT_GE(offsets.size(), 10U);
  EXPECT_TRUE(std::ranges::is_sorted(offsets));
  EXPECT_LE(offsets.back(), size);

  int calls = 0;
  const auto cancelled =
      TestArchive(archive, [&](const std::filesystem::path&, std::uint64_t, std::uint64_t) {
        ++calls;
        return PackProgressAnswer::kCancel;
      });
  ASSERT_FALSE(cancelled.has_value());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ArchiveErrorText(cancelled.error()),
            platform::Utf8FromPath(archive) + ": testing was cancelled");
}

}  // namespace

}  // namespace mod_archive
