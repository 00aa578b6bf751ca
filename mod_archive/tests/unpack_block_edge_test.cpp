// Unpacking where the end of the reader's block falls at every kind of place in a chunk.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "mod_archive/archive_entries.h"
#include "mod_archive/extract_entries.h"
#include "mod_archive/internal/buffered_reader.h"
#include "mod_archive/list_archive.h"
#include "mod_archive/tests/test_support.h"
#include "mod_archive/unpack.h"
#include "mod_archive/unpack_entries.h"

namespace mod_archive {

namespace {

// A chunk of 256 data bytes takes 258 bytes of the archive: length byte, data, continuation.
constexpr std::size_t kFullChunk = 258;

struct EdgeArchive {
  std::string bytes;
  std::string first_content;  // of entry "e...e"; the second entry, "tail", holds "xyz"
  std::string first_name;
  std::size_t first_entry_end = 0;  // offset just past entry one's last continuation byte
};

// Entry one: a short chunk that sets the alignment, then full chunks, so that the block ends
// `into_chunk` bytes into one of them; that chunk is the entry's last when `ends_entry`.
EdgeArchive ArchiveAcrossBlockEdge(std::size_t into_chunk, bool ends_entry) {
  for (std::size_t name_length = 1; name_length <= 3; ++name_length) {
    for (std::size_t first = 1; first <= 256; ++first) {
      const std::size_t prefix = 10 + 1 + name_length + first + 2;
      if ((kReadBlockSize - prefix) % kFullChunk != into_chunk) {
        continue;
      }
      EdgeArchive archive;
      archive.first_name = std::string(name_length, 'e');
      ArchiveBytes bytes(2);
      bytes.Name(archive.first_name);
      archive.first_content = PatternBytes(first, 1);
      bytes.Chunk(archive.first_content, 1);
      const std::size_t before_edge = (kReadBlockSize - prefix) / kFullChunk;
      const std::size_t chunks = ends_entry ? before_edge + 1 : before_edge + 3;
      for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
        const std::string data = PatternBytes(256, static_cast<std::uint32_t>(chunk + 2));
        archive.first_content += data;
        bytes.Chunk(data, chunk + 1 == chunks ? 0 : 200);
      }
      archive.first_entry_end = bytes.Bytes().size();
      bytes.Name("tail").Chunk("xyz", 0);
      archive.bytes = bytes.Bytes();
      return archive;
    }
  }
  ADD_FAILURE() << "no layout puts the block's end " << into_chunk << " bytes into a chunk";
  return {};
}

struct Edge {
  std::size_t into_chunk;
  bool ends_entry;
};

// Testing plan: the block ends before a chunk, after its length byte, after one, two and all
// but one of its data bytes, and before its continuation byte; the chunk there goes on or ends
// the entry.
const Edge kEdges[] = {
    {0, false},   {1, false}, {2, false}, {3, false}, {128, false}, {256, false},
    {257, false}, {0, true},  {1, true},  {2, true},  {256, true},  {257, true},
};

class UnpackBlockEdgeTest : public ::testing::TestWithParam<Edge> {
 protected:
  void SetUp() override { std::filesystem::create_directory(out_); }

  TemporaryFolder directory_;
  std::filesystem::path archive_ = directory_ / "archive.dat";
  std::filesystem::path out_ = directory_ / "out";
};

TEST_P(UnpackBlockEdgeTest, GivesBackEveryByteAndListsTheSameSizes) {
  const EdgeArchive archive = ArchiveAcrossBlockEdge(GetParam().into_chunk, GetParam().ends_entry);
  ASSERT_GT(archive.bytes.size(), kReadBlockSize);
  WriteBytes(archive_, archive.bytes);

  const auto unpacked = UnpackArchive(archive_, out_);
  ASSERT_TRUE(unpacked.has_value()) << ArchiveErrorText(unpacked.error());
  EXPECT_EQ(ReadBytes(out_ / archive.first_name), archive.first_content);
  EXPECT_EQ(ReadBytes(out_ / "tail"), "xyz");
  EXPECT_EQ(EntryNames(out_), (std::vector<std::string>{archive.first_name, "tail"}));

  const auto listed = ListArchive(archive_);
  ASSERT_TRUE(listed.has_value()) << ArchiveErrorText(listed.error());
  ASSERT_EQ(listed->size(), 2u);
  EXPECT_EQ((*listed)[0].size, archive.first_content.size());
  EXPECT_EQ((*listed)[1].size, 3u);
}

TEST_P(UnpackBlockEdgeTest, CutAtTheBlocksEndIsTruncatedAndKeepsOnlyCompleteEntries) {
  const EdgeArchive archive = ArchiveAcrossBlockEdge(GetParam().into_chunk, GetParam().ends_entry);
  for (const std::size_t cut : {kReadBlockSize - 1, kReadBlockSize, kReadBlockSize + 1}) {
    SCOPED_TRACE("archive cut at " + std::to_string(cut));
    WriteBytes(archive_, archive.bytes.substr(0, cut));
    const auto unpacked = UnpackArchive(archive_, out_);
    ASSERT_FALSE(unpacked.has_value());
    EXPECT_EQ(unpacked.error().code, ArchiveErrorCode::kTruncated);
    EXPECT_EQ(unpacked.error().offset, cut);
    EXPECT_EQ(EntryNames(out_), cut >= archive.first_entry_end
                                    ? std::vector<std::string>{archive.first_name}
                                    : std::vector<std::string>{});
  }
}

// The opened-entries path reads across the edge as the unpack does: chosen entries given last
// first, a drag of the first one alone, and the archive saved again from its entries.
TEST_P(UnpackBlockEdgeTest, OpenedEntriesGiveBackEveryByteForEveryUse) {
  const EdgeArchive archive = ArchiveAcrossBlockEdge(GetParam().into_chunk, GetParam().ends_entry);
  WriteBytes(archive_, archive.bytes);
  const auto entries = ReadArchiveEntries(archive_);
  ASSERT_TRUE(entries.has_value()) << ArchiveErrorText(entries.error());
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[0].size, archive.first_content.size());

  const std::vector<ArchiveEntrySource> backwards = {(*entries)[1], (*entries)[0]};
  const auto unpacked = UnpackEntries(
      backwards, out_, [](const auto& /*target*/) { return ExistingFileAnswer::kReplace; });
  ASSERT_TRUE(unpacked.has_value()) << ArchiveErrorText(unpacked.error());
  EXPECT_EQ(ReadBytes(out_ / archive.first_name), archive.first_content);
  EXPECT_EQ(ReadBytes(out_ / "tail"), "xyz");

  const std::filesystem::path drag = directory_ / "drag";
  std::filesystem::create_directory(drag);
  const auto copied = ExtractEntries(std::vector{(*entries)[0]}, drag);
  ASSERT_TRUE(copied.has_value()) << ArchiveErrorText(copied.error());
  EXPECT_EQ(ReadBytes(copied->front()), archive.first_content);

  const std::vector<PackSource> sources(entries->rbegin(), entries->rend());
  Mt19937RandomSource random;
  const auto packed = Pack(directory_ / "again.dat", sources, random);
  ASSERT_TRUE(packed.has_value()) << ArchiveErrorText(packed.error());
  const std::filesystem::path again = directory_ / "again";
  std::filesystem::create_directory(again);
  ASSERT_TRUE(UnpackArchive(directory_ / "again.dat", again).has_value());
  EXPECT_EQ(ReadBytes(again / archive.first_name), archive.first_content);
  EXPECT_EQ(ReadBytes(again / "tail"), "xyz");
}

INSTANTIATE_TEST_SUITE_P(Edges, UnpackBlockEdgeTest, ::testing::ValuesIn(kEdges),
                         [](const ::testing::TestParamInfo<Edge>& info) {
                           return std::to_string(info.param.into_chunk) +
                                  (info.param.ends_entry ? "IntoLastChunk" : "IntoChunk");
                         });

}  // namespace

}  // namespace mod_archive
