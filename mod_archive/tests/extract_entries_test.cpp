// Entries of opened archives copied out as files: their bytes and names, each in its own folder
// (opened_archive_changed_test.cpp has the archives changed since they were opened).
#include "mod_archive/extract_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "mod_archive/archive_entries.h"
#include "mod_archive/pack.h"
#include "mod_archive/tests/test_support.h"

namespace mod_archive {

namespace {

class ExtractEntriesTest : public ::testing::Test {
 protected:
  std::vector<ArchiveEntrySource> MakeArchive(const std::string& archive,
                                              const std::vector<NamedContent>& files) {
    PackFiles(folder_.Path(), archive, files);
    auto entries = ReadArchiveEntries(folder_ / archive);
    EXPECT_TRUE(entries.has_value()) << ArchiveErrorText(entries.error());
    return entries.value_or(std::vector<ArchiveEntrySource>{});
  }

  std::filesystem::path Target() {
    std::filesystem::create_directories(folder_ / "drag");
    return folder_ / "drag";
  }

  TemporaryFolder folder_;
};

// Testing plan: entries out of archive order and across two archives (the reader only moves
// forward), one entry twice, two of one name from different archives, a 3 MiB entry across the
// reader's blocks.
TEST_F(ExtractEntriesTest, WritesEachEntrysBytesUnderItsNameInAFolderOfItsOwn) {
  const std::string big = PatternBytes(3 * 1024 * 1024 + 7, 3);
  const auto first =
      MakeArchive("first.dat",
                  {{"a.bin", PatternBytes(1, 1)}, {"b.bin", PatternBytes(300, 2)}, {"c.bin", big}});
  const auto second = MakeArchive("second.dat", {{"a.bin", PatternBytes(57, 4)}});
  const std::vector<ArchiveEntrySource> chosen = {first[2], second[0], first[0], first[2]};
  const std::filesystem::path target = Target();

  const auto files = ExtractEntries(chosen, target);

  ASSERT_TRUE(files.has_value()) << ArchiveErrorText(files.error());
  const std::vector<std::filesystem::path> expected = {
      target / "1" / "c.bin", target / "2" / "a.bin", target / "3" / "a.bin",
      target / "4" / "c.bin"};
  EXPECT_EQ(*files, expected);
  EXPECT_EQ(ReadBytes(expected[0]), big);
  EXPECT_EQ(ReadBytes(expected[1]), PatternBytes(57, 4));
  EXPECT_EQ(ReadBytes(expected[2]), PatternBytes(1, 1));
  EXPECT_EQ(ReadBytes(expected[3]), big);
  // Nothing but the files: no temporary file is left beside them.
  for (const char* folder : {"1", "2", "3", "4"}) {
    EXPECT_EQ(EntryNames(target / folder).size(), 1U) << folder;
  }
}

// An entry that claims a name the archive does not hold, such as one that would leave the folder,
// writes nothing anywhere.
TEST_F(ExtractEntriesTest, EntryOfAHostileNameWritesNothing) {
  auto entries = MakeArchive("mod.dat", {{"a.bin", PatternBytes(10, 1)}});
  for (const char* name : {"../a.bin", "..", "sub/a.bin"}) {
    ArchiveEntrySource forged = entries[0];
    forged.name = name;
    const std::filesystem::path target = Target();

    const auto files = ExtractEntries(std::vector{forged}, target);

    ASSERT_FALSE(files.has_value()) << name;
    EXPECT_EQ(files.error().code, ArchiveErrorCode::kArchiveChanged) << name;
    EXPECT_TRUE(EntryNames(target).empty()) << name;
    EXPECT_FALSE(std::filesystem::exists(folder_ / "a.bin")) << name;
  }
}

}  // namespace

}  // namespace mod_archive
