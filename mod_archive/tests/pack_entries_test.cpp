// Pack with entries of opened archives: their content read back from the archive, in fresh chunks,
// and a failed save over that archive leaving it whole (opened_archive_changed_test.cpp has the
// changes to the archive).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "mod_archive/archive_entries.h"
#include "mod_archive/list_archive.h"
#include "mod_archive/pack.h"
#include "mod_archive/tests/test_support.h"
#include "mod_archive/unpack.h"

namespace mod_archive {

namespace {

using namespace std::string_literals;

// Testing plan: a 1-byte entry (one chunk), one of a few chunks, and one of 3 MiB that crosses the
// reader's 128 KiB blocks, in one archive; a second archive to merge with it; a plain file.
const std::vector<NamedContent> kFirst = {{"a.bin", PatternBytes(1, 1)},
                                          {"b.bin", PatternBytes(300, 2)},
                                          {"c.bin", PatternBytes(3 * 1024 * 1024 + 7, 3)}};
const std::vector<NamedContent> kSecond = {{"d.bin", PatternBytes(57, 4)},
                                           {"e.bin", PatternBytes(256, 5)}};
const NamedContent kFile = {"f.txt", PatternBytes(54, 6)};

class PackEntriesTest : public ::testing::Test {
 protected:
  // The files in a folder of their own, packed into `archive` with the process's sequence.
  std::filesystem::path MakeArchive(const std::string& archive,
                                    const std::vector<NamedContent>& files) {
    return PackFiles(directory_.Path(), archive, files);
  }

  std::vector<ArchiveEntrySource> Open(const std::filesystem::path& archive) {
    auto entries = ReadArchiveEntries(archive);
    EXPECT_TRUE(entries.has_value()) << ArchiveErrorText(entries.error());
    return entries.value_or(std::vector<ArchiveEntrySource>{});
  }

  std::filesystem::path PlainFile() {
    WriteBytes(directory_ / kFile.first, kFile.second);
    return directory_ / kFile.first;
  }

  // The archive's entries in its order, each with what unpacking it writes.
  std::vector<NamedContent> Unpacked(const std::filesystem::path& archive) {
    const std::filesystem::path out = directory_ / "out";
    std::filesystem::remove_all(out);
    std::filesystem::create_directory(out);
    const auto unpacked = UnpackArchive(archive, out);
    EXPECT_TRUE(unpacked.has_value()) << ArchiveErrorText(unpacked.error());
    std::vector<NamedContent> files;
    for (const ArchiveEntry& entry : ListArchive(archive).value_or(std::vector<ArchiveEntry>{})) {
      files.emplace_back(entry.name, ReadBytes(out / entry.name));
    }
    return files;
  }

  void ExpectNoTemporaryFiles() {
    for (const std::string& name : EntryNames(directory_.Path())) {
      EXPECT_EQ(name.rfind(".plumora-", 0), std::string::npos) << name;
    }
  }

  TemporaryFolder directory_;
};

// Which listed source: an entry (0-based) of the first or second archive, or the plain file.
struct Pick {
  enum class From : std::uint8_t { kFirst, kSecond, kFile } from;
  int entry = 0;
};

struct OrderCase {
  const char* label;
  std::vector<Pick> picks;
};

// In archive order one reader serves every entry; backwards, each entry opens the archive again;
// two archives interleaved keep a reader each.
const OrderCase kOrders[] = {
    {"InArchiveOrder", {{Pick::From::kFirst, 0}, {Pick::From::kFirst, 1}, {Pick::From::kFirst, 2}}},
    {"Backwards", {{Pick::From::kFirst, 2}, {Pick::From::kFirst, 1}, {Pick::From::kFirst, 0}}},
    {"LastEntryAlone", {{Pick::From::kFirst, 2}}},
    {"TwoArchivesAndAFileInterleaved",
     {{Pick::From::kSecond, 1},
      {Pick::From::kFirst, 0},
      {Pick::From::kFile},
      {Pick::From::kSecond, 0},
      {Pick::From::kFirst, 2}}},
};

class PackEntriesOrderTest : public PackEntriesTest,
                             public ::testing::WithParamInterface<OrderCase> {};

// The same draws give the same archive as packing the original files: entries are chunked afresh,
// exactly as a file of their content.
TEST_P(PackEntriesOrderTest, GivesTheArchiveThatTheOriginalFilesGive) {
  const std::vector<ArchiveEntrySource> first = Open(MakeArchive("first.dat", kFirst));
  const std::vector<ArchiveEntrySource> second = Open(MakeArchive("second.dat", kSecond));
  const std::filesystem::path file = PlainFile();
  std::vector<PackSource> sources;
  std::vector<std::filesystem::path> originals;
  std::vector<NamedContent> expected;
  for (const Pick& pick : GetParam().picks) {
    switch (pick.from) {
      case Pick::From::kFirst:
        sources.emplace_back(first.at(pick.entry));
        originals.push_back(directory_ / "first.dat.files" / kFirst.at(pick.entry).first);
        expected.push_back(kFirst.at(pick.entry));
        break;
      case Pick::From::kSecond:
        sources.emplace_back(second.at(pick.entry));
        originals.push_back(directory_ / "second.dat.files" / kSecond.at(pick.entry).first);
        expected.push_back(kSecond.at(pick.entry));
        break;
      case Pick::From::kFile:
        sources.emplace_back(file);
        originals.push_back(file);
        expected.push_back(kFile);
        break;
    }
  }

  Mt19937RandomSource random;
  const auto packed = Pack(directory_ / "merged.dat", sources, random);
  ASSERT_TRUE(packed.has_value()) << ArchiveErrorText(packed.error());
  Mt19937RandomSource same_draws;
  ASSERT_TRUE(Pack(directory_ / "from_files.dat", originals, same_draws).has_value());

  EXPECT_TRUE(ReadBytes(directory_ / "merged.dat") == ReadBytes(directory_ / "from_files.dat"));
  EXPECT_TRUE(Unpacked(directory_ / "merged.dat") == expected);
}

INSTANTIATE_TEST_SUITE_P(Orders, PackEntriesOrderTest, ::testing::ValuesIn(kOrders),
                         [](const auto& info) { return std::string(info.param.label); });

// Chunks that no packer of ours writes (one byte, 256 bytes, continuation bytes other than 1) are
// read across as any others.
TEST_F(PackEntriesTest, ReadsEntriesOfAnyChunking) {
  const std::string long_chunk = PatternBytes(256, 7);
  WriteBytes(directory_ / "odd.dat", ArchiveBytes(2)
                                         .Name("x.bin")
                                         .Chunk("a", 7)
                                         .Chunk(long_chunk, 255)
                                         .Chunk("bc", 0)
                                         .Name("y.bin")
                                         .Chunk("z", 0)
                                         .Bytes());
  const std::vector<ArchiveEntrySource> entries = Open(directory_ / "odd.dat");
  ASSERT_EQ(entries.size(), 2u);
  const std::vector<PackSource> sources = {entries[1], entries[0]};

  ConstantRandomSource shortest(0.0);
  const auto packed = Pack(directory_ / "new.dat", sources, shortest);
  ASSERT_TRUE(packed.has_value()) << ArchiveErrorText(packed.error());

  const std::vector<NamedContent> expected = {{"y.bin", "z"}, {"x.bin", "a" + long_chunk + "bc"}};
  EXPECT_TRUE(Unpacked(directory_ / "new.dat") == expected);
}

TEST_F(PackEntriesTest, SavesOverTheArchiveItsEntriesComeFrom) {
  const std::filesystem::path archive = MakeArchive("mod.dat", kFirst);
  const std::vector<ArchiveEntrySource> entries = Open(archive);
  const std::vector<PackSource> sources = {entries[2], PlainFile(), entries[0]};

  Mt19937RandomSource random;
  const auto packed = Pack(archive, sources, random);

  ASSERT_TRUE(packed.has_value()) << ArchiveErrorText(packed.error());
  EXPECT_TRUE(Unpacked(archive) == (std::vector<NamedContent>{kFirst[2], kFile, kFirst[0]}));
  ExpectNoTemporaryFiles();
}

// A save over the archive that fails after the new archive has begun leaves the old one whole.
struct FailureCase {
  const char* label;
  // Answers the pack's progress, and may change a source on the way.
  PackProgressAnswer (*progress)(const std::filesystem::path& source, std::uint64_t bytes_done,
                                 const std::filesystem::path& file);
  ArchiveErrorCode code;
};

const FailureCase kFailures[] = {
    {"CancelledInTheLastEntry",
     [](const auto& /*source*/, std::uint64_t bytes_done, const auto& /*file*/) {
       return bytes_done > kFile.second.size() + kFirst[0].second.size()
                  ? PackProgressAnswer::kCancel
                  : PackProgressAnswer::kContinue;
     },
     ArchiveErrorCode::kCancelled},
    {"ListedFileGrowsAfterTheFirstEntry",
     [](const auto& source, std::uint64_t /*bytes_done*/, const auto& file) {
       if (source == file) {
         WriteBytes(file, kFile.second + "more");
       }
       return PackProgressAnswer::kContinue;
     },
     ArchiveErrorCode::kSourceChanged},
};

class PackEntriesFailureTest : public PackEntriesTest,
                               public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PackEntriesFailureTest, LeavesTheArchiveItReadsFromWhole) {
  const std::filesystem::path archive = MakeArchive("mod.dat", kFirst);
  const std::string before = ReadBytes(archive);
  const std::vector<ArchiveEntrySource> entries = Open(archive);
  const std::filesystem::path file = PlainFile();
  const std::vector<PackSource> sources = {entries[0], file, entries[1], entries[2]};

  Mt19937RandomSource random;
  const auto packed =
      Pack(archive, sources, random,
           [&file](const std::filesystem::path& source, std::uint64_t done,
                   std::uint64_t /*total*/) { return GetParam().progress(source, done, file); });

  ASSERT_FALSE(packed.has_value());
  EXPECT_EQ(packed.error().code, GetParam().code) << ArchiveErrorText(packed.error());
  EXPECT_TRUE(ReadBytes(archive) == before);
  ExpectNoTemporaryFiles();
}

INSTANTIATE_TEST_SUITE_P(Failures, PackEntriesFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.label); });

// The rules for files hold for entries: one name once, letter case aside; and a listed file that
// is the archive is refused, while the archive's own entries are not.
TEST_F(PackEntriesTest, RefusesWhatItRefusesForFiles) {
  const std::filesystem::path archive = MakeArchive("mod.dat", kFirst);
  const std::vector<ArchiveEntrySource> entries = Open(archive);
  WriteBytes(directory_ / "A.BIN", "other");

  Mt19937RandomSource random;
  const std::vector<PackSource> same_name = {entries[0], directory_ / "A.BIN"};
  const auto duplicate = Pack(directory_ / "new.dat", same_name, random);
  ArchiveError expected{ArchiveErrorCode::kDuplicateName, directory_ / "A.BIN"};
  expected.entry_name = "A.BIN";
  expected.first_file = archive;
  expected.first_entry_index = 1;
  ASSERT_FALSE(duplicate.has_value());
  EXPECT_EQ(duplicate.error(), expected);

  const std::vector<PackSource> archive_listed = {entries[0], archive};
  const auto itself = Pack(archive, archive_listed, random);
  ASSERT_FALSE(itself.has_value());
  EXPECT_EQ(itself.error().code, ArchiveErrorCode::kArchiveIsListedFile);
}

// An entry replaced in place by a file keeps the entry's name and position; the file's own name
// is not stored.
TEST_F(PackEntriesTest, StoresANamedFileUnderItsName) {
  const std::filesystem::path archive = MakeArchive("mod.dat", kFirst);
  const std::vector<ArchiveEntrySource> entries = Open(archive);
  const std::filesystem::path replacement = directory_ / "new skin.png";
  WriteBytes(replacement, "replaced");
  const std::vector<PackSource> sources = {entries[0], NamedFileSource{replacement, "b.bin"},
                                           entries[2]};
  Mt19937RandomSource random;
  const auto packed = Pack(directory_ / "new.dat", sources, random);
  ASSERT_TRUE(packed.has_value()) << ArchiveErrorText(packed.error());
  const std::vector<NamedContent> expected = {kFirst[0], {"b.bin", "replaced"}, kFirst[2]};
  EXPECT_EQ(Unpacked(directory_ / "new.dat"), expected);
}

struct NamedFileRefusal {
  const char* label;
  std::string name;
  ArchiveErrorCode code;
};

// Testing plan: the name it is given passes the rules of a file's name, and counts among the
// list's names.
const NamedFileRefusal kNamedFileRefusals[] = {
    {"Empty", "", ArchiveErrorCode::kNoFileName},
    {"NotWindows1252", "\xe2\x98\x83.bmp", ArchiveErrorCode::kNameNotWindows1252},
    {"TooLong", std::string(300, 'a'), ArchiveErrorCode::kNameTooLong},
    {"RefusedByWindows", "con.bmp", ArchiveErrorCode::kNameRefusedByWindows},
    {"NameOfAnotherEntry", "A.BIN", ArchiveErrorCode::kDuplicateName},
};

class NamedFileRefusalTest : public ::testing::TestWithParam<NamedFileRefusal> {};

TEST_P(NamedFileRefusalTest, IsRefusedAsAFileOfThatName) {
  TemporaryFolder directory;
  const std::filesystem::path archive =
      PackFiles(directory.Path(), "mod.dat", {{"a.bin", "first"}});
  const auto entries = ReadArchiveEntries(archive);
  ASSERT_TRUE(entries.has_value());
  WriteBytes(directory / "replacement", "content");
  const std::vector<PackSource> sources = {entries->front(),
                                           NamedFileSource{directory / "replacement",
                                                           GetParam().name}};
  Mt19937RandomSource random;
  const auto packed = Pack(directory / "new.dat", sources, random);
  ASSERT_FALSE(packed.has_value());
  EXPECT_EQ(packed.error().code, GetParam().code) << ArchiveErrorText(packed.error());
  EXPECT_FALSE(std::filesystem::exists(directory / "new.dat"));
}

INSTANTIATE_TEST_SUITE_P(Names, NamedFileRefusalTest, ::testing::ValuesIn(kNamedFileRefusals),
                         [](const auto& info) { return std::string(info.param.label); });

struct SignatureCase {
  const char* label;
  std::string bytes;
  bool archive;
};

// Testing plan: the signature is read, never the name (every file here is "x.txt"); nine bytes
// suffice, damaged or not; one byte fewer, or another letter case, is no archive.
const SignatureCase kSignatures[] = {
    {"EmptyArchive", "PlumoFile\x00"s, true},
    {"SignatureAlone", "PlumoFile", true},
    {"DamagedAfterTheSignature", "PlumoFile\x03\x05"s, true},
    {"OneByteShort", "PlumoFil", false},
    {"OtherLetterCase", "plumofile\x00"s, false},
    {"Empty", "", false},
    {"Text", "Just some text", false},
};

class SignatureTest : public ::testing::TestWithParam<SignatureCase> {};

TEST_P(SignatureTest, TellsAnArchiveByItsFirstBytes) {
  TemporaryFolder directory;
  WriteBytes(directory / "x.txt", GetParam().bytes);
  EXPECT_EQ(HasArchiveSignature(directory / "x.txt"), GetParam().archive);
}

INSTANTIATE_TEST_SUITE_P(Files, SignatureTest, ::testing::ValuesIn(kSignatures),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(SignatureOfOtherThingsTest, IsNoArchive) {
  TemporaryFolder directory;
  EXPECT_FALSE(HasArchiveSignature(directory.Path()));
  EXPECT_FALSE(HasArchiveSignature(directory / "missing.dat"));
}

}  // namespace

}  // namespace mod_archive
