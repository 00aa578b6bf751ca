// The first bytes of opened entries and listed files, for the window's preview: as many as asked
// for, no more read of the archive than they need, failures as the other readers name them.
#include "mod_archive/content_prefix.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "mod_archive/archive_entries.h"
#include "mod_archive/internal/archive_stamp.h"
#include "mod_archive/tests/test_support.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace mod_archive {

namespace {

// A failed row shows its label rather than its bytes.
template <typename Row>
requires requires(const Row& row) { row.label; }
void PrintTo(const Row& row, std::ostream* out) { *out << row.label; }

// Testing plan: a first, a middle and a last entry, so that the reader passes none, some and all
// of the others; prefixes inside the first chunk, across chunks (a chunk holds at most 256
// bytes), past the 64 KiB in which the copy gathers its bytes and across the reader's blocks;
// the whole entry exactly and more than it holds; nothing at all.
const std::string kBig = PatternBytes(3 * 1024 * 1024 + 11, 7);
const std::vector<NamedContent> kFiles = {
    {"first.bin", PatternBytes(1000, 1)}, {"big.bin", kBig}, {"last.txt", "the last entry"}};

struct PrefixCase {
  const char* label;
  int entry;  // 0-based
  std::uint64_t max_bytes;
  std::size_t expected_length;  // of the prefix, from the content's start
};

const PrefixCase kPrefixCases[] = {
    {"FirstEntryFirstBytes", 0, 16, 16},
    {"FirstEntryAcrossChunks", 0, 700, 700},
    {"FirstEntryWhole", 0, 1000, 1000},
    {"FirstEntryMaxLargerThanIt", 0, 1 << 20, 1000},
    {"NothingAskedFor", 0, 0, 0},
    {"MiddleEntryFirstBytes", 1, 64, 64},
    {"MiddleEntryPastGatheredRun", 1, (64 << 10) + 3, (64 << 10) + 3},
    {"MiddleEntryAcrossReaderBlocks", 1, 2 * 1024 * 1024 + 5, 2 * 1024 * 1024 + 5},
    {"MiddleEntryMaxLargerThanIt", 1, 8 << 20, kBig.size()},
    {"LastEntryFirstBytes", 2, 3, 3},
    {"LastEntryMaxLargerThanIt", 2, 1000, 14},
};

class EntryPrefixTest : public ::testing::TestWithParam<PrefixCase> {
 protected:
  static void SetUpTestSuite() {
    folder_ = new TemporaryFolder();
    PackFiles(folder_->Path(), "mod.dat", kFiles);
    auto read = ReadArchiveEntries(*folder_ / "mod.dat");
    ASSERT_TRUE(read.has_value()) << ArchiveErrorText(read.error());
    entries_ = new std::vector<ArchiveEntrySource>(std::move(*read));
  }

  static void TearDownTestSuite() {
    delete entries_;
    delete folder_;
  }

  static TemporaryFolder* folder_;
  static std::vector<ArchiveEntrySource>* entries_;
};

TemporaryFolder* EntryPrefixTest::folder_ = nullptr;
std::vector<ArchiveEntrySource>* EntryPrefixTest::entries_ = nullptr;

TEST_P(EntryPrefixTest, HoldsTheFirstBytesAndTheListedSize) {
  const PrefixCase& row = GetParam();
  const ArchiveEntrySource& entry = entries_->at(static_cast<std::size_t>(row.entry));

  const auto prefix = ReadEntryPrefix(entry, row.max_bytes);

  ASSERT_TRUE(prefix.has_value()) << ArchiveErrorText(prefix.error());
  const std::string& content = kFiles[static_cast<std::size_t>(row.entry)].second;
  EXPECT_EQ(prefix->bytes.size(), row.expected_length);
  EXPECT_TRUE(prefix->bytes == content.substr(0, row.expected_length));
  EXPECT_EQ(prefix->size, content.size());
}

INSTANTIATE_TEST_SUITE_P(Prefixes, EntryPrefixTest, ::testing::ValuesIn(kPrefixCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The entries with the stamp that `archive` has now: a cut that kept the archive's look.
std::vector<ArchiveEntrySource> StampedNow(std::vector<ArchiveEntrySource> entries,
                                           const std::filesystem::path& archive) {
  const auto stamp = StampOf(archive);
  EXPECT_TRUE(stamp.has_value());
  for (ArchiveEntrySource& entry : entries) {
    entry.stamp = stamp.value_or(ArchiveStamp{});
  }
  return entries;
}

struct CutCase {
  const char* label;
  int entry;  // 0-based
  std::uint64_t max_bytes;
  std::size_t needed;  // the archive's bytes that the prefix needs
  const char* expected;
};

// Testing plan: the archive cut at every offset under the stamp it had when it was opened, so
// that only reading can find the cut. Entry 1 ("a.txt") holds "ab" then "c" and ends at byte
// 23, entry 2 ("bb") holds "xyz" from byte 27 and ends at 31. A prefix reads up to its last
// byte, and to the entry's final continuation byte only when the whole entry is asked for: a cut
// before that is a change naming the entry; one after it goes unread.
const CutCase kCutCases[] = {
    {"FirstEntryFirstChunk", 0, 2, 19, "ab"},
    {"FirstEntryWhole", 0, 3, 23, "abc"},
    {"SecondEntryFirstByte", 1, 1, 28, "x"},
    {"SecondEntryWhole", 1, 100, 31, "xyz"},
};

class EntryPrefixCutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(EntryPrefixCutTest, ReadsTheArchiveOnlyAsFarAsThePrefixNeeds) {
  const CutCase& row = GetParam();
  const std::string whole =
      ArchiveBytes(2).Name("a.txt").Chunk("ab", 9).Chunk("c", 0).Name("bb").Chunk("xyz", 0).Bytes();
  TemporaryFolder folder;
  const std::filesystem::path archive = folder / "mod.dat";
  WriteBytes(archive, whole);
  const auto opened = ReadArchiveEntries(archive);
  ASSERT_TRUE(opened.has_value());
  for (std::size_t size = 0; size <= whole.size(); ++size) {
    SCOPED_TRACE("archive cut at " + std::to_string(size));
    WriteBytes(archive, whole.substr(0, size));
    const ArchiveEntrySource entry =
        StampedNow(*opened, archive).at(static_cast<std::size_t>(row.entry));

    const auto prefix = ReadEntryPrefix(entry, row.max_bytes);

    if (size < row.needed) {
      ASSERT_FALSE(prefix.has_value());
      EXPECT_EQ(prefix.error().code, ArchiveErrorCode::kArchiveChanged)
          << ArchiveErrorText(prefix.error());
      EXPECT_EQ(prefix.error().entry_index, row.entry + 1);
      EXPECT_EQ(prefix.error().entry_use, EntryUse::kPreview);
    } else {
      ASSERT_TRUE(prefix.has_value()) << ArchiveErrorText(prefix.error());
      EXPECT_EQ(prefix->bytes, row.expected);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cuts, EntryPrefixCutTest, ::testing::ValuesIn(kCutCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Reading past a large entry answers Cancel, as a preview that is no longer wanted asks.
TEST(EntryPrefixCancelTest, CancelWhileReadingPastEarlierEntriesEndsTheRead) {
  TemporaryFolder folder;
  PackFiles(folder.Path(), "mod.dat", {{"big.bin", kBig}, {"small.txt", "small"}});
  const auto entries = ReadArchiveEntries(folder / "mod.dat");
  ASSERT_TRUE(entries.has_value());
  int asked = 0;

  const auto prefix = ReadEntryPrefix(entries->at(1), 100, [&asked](const auto&, auto, auto) {
    ++asked;
    return PackProgressAnswer::kCancel;
  });

  ASSERT_FALSE(prefix.has_value());
  EXPECT_EQ(prefix.error().code, ArchiveErrorCode::kCancelled);
  EXPECT_EQ(prefix.error().entry_use, EntryUse::kPreview);
  EXPECT_EQ(asked, 1);
}

struct FileCase {
  const char* label;
  std::string content;
  std::uint64_t max_bytes;
  std::size_t expected_length;
};

// Testing plan: as for entries, a file read in the copy's 64 KiB blocks: inside the first one,
// across one, exactly the file, more than it; an empty file, which no archive can hold but the
// list can.
const FileCase kFileCases[] = {
    {"FirstBytes", PatternBytes(1000, 2), 10, 10},
    {"AcrossABlock", PatternBytes(200000, 3), (64 << 10) + 1, (64 << 10) + 1},
    {"WholeFile", PatternBytes(1000, 4), 1000, 1000},
    {"MaxLargerThanIt", PatternBytes(1000, 5), 1 << 20, 1000},
    {"EmptyFile", "", 100, 0},
    {"NothingAskedFor", "abc", 0, 0},
};

class FilePrefixTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(FilePrefixTest, HoldsTheFirstBytesAndTheFilesSize) {
  const FileCase& row = GetParam();
  TemporaryFolder folder;
  WriteBytes(folder / "file.bin", row.content);

  const auto prefix = ReadSourcePrefix(PackSource(folder / "file.bin"), row.max_bytes);

  ASSERT_TRUE(prefix.has_value()) << ArchiveErrorText(prefix.error());
  EXPECT_TRUE(prefix->bytes == row.content.substr(0, row.expected_length));
  EXPECT_EQ(prefix->size, row.content.size());
}

INSTANTIATE_TEST_SUITE_P(Files, FilePrefixTest, ::testing::ValuesIn(kFileCases),
                         [](const auto& info) { return std::string(info.param.label); });

struct FileFailureCase {
  const char* label;
  void (*make)(const std::filesystem::path& file);
  ArchiveErrorCode code;
  std::errc reason = {};
  bool needs_permissions = false;  // root passes every permission check
};

const FileFailureCase kFileFailures[] = {
    {"Missing", [](const auto& /*file*/) {}, ArchiveErrorCode::kNoSuchFile},
    {"Folder", [](const auto& file) { std::filesystem::create_directory(file); },
     ArchiveErrorCode::kNotRegularFile},
#ifndef _WIN32
    // A pipe with no writer would keep a read waiting for ever.
    {"Pipe", [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
     ArchiveErrorCode::kNotRegularFile},
    {"Unreadable",
     [](const auto& file) {
       WriteBytes(file, "secret");
       std::filesystem::permissions(file, std::filesystem::perms::none);
     },
     ArchiveErrorCode::kOpenFailed, std::errc::permission_denied, true},
#endif
};

class FilePrefixFailureTest : public ::testing::TestWithParam<FileFailureCase> {};

TEST_P(FilePrefixFailureTest, NamesTheFileAndTheReason) {
  const FileFailureCase& row = GetParam();
#ifndef _WIN32
  if (row.needs_permissions && geteuid() == 0) {
    GTEST_SKIP() << "root passes every permission check";
  }
#endif
  TemporaryFolder folder;
  const std::filesystem::path file = folder / "skin.bmp";
  row.make(file);

  const auto prefix = ReadFilePrefix(file, 100);

  ASSERT_FALSE(prefix.has_value());
  EXPECT_EQ(prefix.error().code, row.code) << ArchiveErrorText(prefix.error());
  EXPECT_EQ(prefix.error().file, file);
  if (row.reason != std::errc{}) {
    EXPECT_EQ(prefix.error().system_error, row.reason) << prefix.error().system_error.message();
  }
}

INSTANTIATE_TEST_SUITE_P(Failures, FilePrefixFailureTest, ::testing::ValuesIn(kFileFailures),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace

}  // namespace mod_archive
