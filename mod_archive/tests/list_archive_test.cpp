// Listing an archive: names and sizes, the same refusals as unpacking, and nothing written.
#include "mod_archive/list_archive.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "mod_archive/tests/test_support.h"
#include "mod_archive/unpack.h"

namespace mod_archive {

namespace {

using namespace std::string_literals;

// Checks the listing by writing hand-built archive bytes to one file in a temporary folder and
// reading that file back through ListArchive. Successful listings are reduced to name and size
// pairs and compared with literal values. Failing archives are then given to UnpackArchive as
// well, and both errors must be equal. That second call reads the file ListBytes left behind, so
// ListBytes has to run first.
class ListArchiveTest : public ::testing::Test {
 protected:
  std::expected<std::vector<ArchiveEntry>, ArchiveError> ListBytes(const std::string& bytes) {
    WriteBytes(archive_, bytes);
    return ListArchive(archive_);
  }

  static std::vector<std::pair<std::string, std::uint64_t>> Pairs(
      const std::vector<ArchiveEntry>& entries) {
    std::vector<std::pair<std::string, std::uint64_t>> pairs;
    pairs.reserve(entries.size());
    for (const ArchiveEntry& entry : entries) {
      pairs.emplace_back(entry.name, entry.size);
    }
    return pairs;
  }

  TemporaryFolder directory_;
  // Initialised from directory_, so it must stay declared after it.
  std::filesystem::path archive_ = directory_ / "archive.dat";
};

TEST_F(ListArchiveTest, GivesEachEntrysNameAndUnpackedSizeInOrder) {
  // The first entry's size is the sum of its chunks, 256 + 4 = 260. The name byte E9 comes back as
  // UTF-8 C3 A9, the repeated "b.txt" stays a separate entry, and the bytes after the third entry
  // are ignored.
  const auto listed = ListBytes(ArchiveBytes(3)
                                    .Name("b.txt")
                                    .Chunk(PatternBytes(256, 1), 17)
                                    .Chunk("tail", 0)
                                    .Name("caf\xE9.bmp")
                                    .Chunk("x", 0)
                                    .Name("b.txt")
                                    .Chunk("abc", 0)
                                    .Raw("trailing")
                                    .Bytes());
  ASSERT_TRUE(listed.has_value()) << ArchiveErrorText(listed.error());
  const std::vector<std::pair<std::string, std::uint64_t>> expected = {
      {"b.txt", 260}, {"caf\xC3\xA9.bmp", 1}, {"b.txt", 3}};
  EXPECT_EQ(Pairs(*listed), expected);
  EXPECT_EQ(EntryNames(directory_.Path()), std::vector<std::string>{"archive.dat"});
}

TEST_F(ListArchiveTest, NoEntriesListsNothing) {
  // The s suffix keeps the zero byte; as a plain literal the string would end after the nine
  // signature bytes.
  const auto listed = ListBytes("PlumoFile\x00"s);
  ASSERT_TRUE(listed.has_value());
  EXPECT_TRUE(listed->empty());
}

struct Failure {
  const char* label;
  std::string archive;
  ArchiveErrorCode code;
};

// The cut at 14 bytes leaves five after the signature, so the entry breaks off before its end.
const Failure kFailures[] = {
    {"BadSignature", "PlumoFilf\x00"s, ArchiveErrorCode::kWrongSignature},
    {"BadName", ArchiveBytes(1).Name("../x").Chunk("x", 0).Bytes(),
     ArchiveErrorCode::kEntryNameRefused},
    {"Truncated", ArchiveBytes(1).Name("a").Chunk("xyz", 0).Bytes().substr(0, 14),
     ArchiveErrorCode::kTruncated},
};

class ListArchiveFailureTest : public ListArchiveTest,
                               public ::testing::WithParamInterface<Failure> {};

TEST_P(ListArchiveFailureTest, FailsWhereUnpackingWould) {
  const auto listed = ListBytes(GetParam().archive);
  ASSERT_FALSE(listed.has_value());
  EXPECT_EQ(listed.error().code, GetParam().code);
  const auto unpacked = UnpackArchive(archive_, directory_.Path());
  ASSERT_FALSE(unpacked.has_value());
  // Compares the whole errors, not just their codes.
  EXPECT_EQ(listed.error(), unpacked.error());
}

// Labels become part of the test names, so each must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Archives, ListArchiveFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace

}  // namespace mod_archive
