// The pack's blocks, filled ahead on the crew and written in order: the archive's bytes are those
// of one pass over the sources in list order, on one processor, two and all of them; a source
// that changed is the failure told, before a later one of the caller's; and the blocks in flight
// stay few.
#include "mod_archive/internal/packed_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "mod_archive/archive_entries.h"
#include "mod_archive/internal/archive_format.h"
#include "mod_archive/tests/processors_to_run_on.h"
#include "mod_archive/tests/test_support.h"
#include "platform/processors.h"

namespace mod_archive {
namespace {

// The archive of `files` as one pass in list order lays it out, drawing from `random`.
std::string OnePass(const std::vector<NamedContent>& files, RandomSource& random) {
  std::string archive(kSignature);
  archive += static_cast<char>(files.size());
  for (const auto& [name, content] : files) {
    archive += static_cast<char>(name.size());
    archive += name;
    std::size_t at = 0;
    while (true) {
      const Chunk chunk = NextChunk(content.size() - at, random);
      const std::size_t size = std::size_t{chunk.length_byte} + 1;
      archive += static_cast<char>(chunk.length_byte);
      archive.append(content, at, size);
      archive += static_cast<char>(chunk.continuation);
      at += size;
      if (chunk.continuation == 0) {
        break;
      }
    }
  }
  return archive;
}

class PackedBlocksTest : public ProcessorsToRunOnTest {
 protected:
  // Files of one byte to several blocks, many small ones between, so that blocks hold the
  // chunks of several files and a file's chunks lie in several blocks.
  static std::vector<NamedContent> Files() {
    constexpr std::size_t kSizes[] = {1, 255, 256, 300 << 10, 4096, 3 << 20, 57, 131072, 900};
    std::vector<NamedContent> files;
    for (std::uint32_t index = 0; index < 60; ++index) {
      files.emplace_back("file" + std::to_string(index),
                         PatternBytes(kSizes[index % std::size(kSizes)], index + 100));
    }
    return files;
  }

  TemporaryFolder folder_;
};

TEST_P(PackedBlocksTest, AnArchiveHoldsTheBytesOfOnePassInListOrder) {
  const std::vector<NamedContent> files = Files();
  const std::filesystem::path archive = PackFiles(folder_.Path(), "mod.dat", files);
  Mt19937RandomSource random;
  EXPECT_TRUE(ReadBytes(archive) == OnePass(files, random));
}

// Entries of an opened archive between the files: their bytes come from the caller, the files'
// from the crew, and the draws go on across both in list order.
TEST_P(PackedBlocksTest, OpenedEntriesBetweenFilesKeepTheOrderOfTheDraws) {
  const std::vector<NamedContent> files = Files();
  const std::vector<NamedContent> stored(files.begin(), files.begin() + 20);
  const auto entries = ReadArchiveEntries(PackFiles(folder_.Path(), "stored.dat", stored));
  ASSERT_TRUE(entries.has_value());
  std::filesystem::create_directory(folder_ / "more");
  std::vector<PackSource> sources;
  std::vector<NamedContent> listed;
  for (std::size_t index = 0; index < 40; ++index) {
    if (index % 2 == 0) {
      sources.emplace_back((*entries)[index / 2]);
      listed.push_back(stored[index / 2]);
    } else {
      const NamedContent& file = files[20 + index];
      WriteBytes(folder_ / "more" / file.first, file.second);
      sources.emplace_back(folder_ / "more" / file.first);
      listed.push_back(file);
    }
  }
  Mt19937RandomSource random;
  ASSERT_TRUE(Pack(folder_ / "mixed.dat", sources, random).has_value());
  Mt19937RandomSource again;
  EXPECT_TRUE(ReadBytes(folder_ / "mixed.dat") == OnePass(listed, again));
}

INSTANTIATE_TEST_SUITE_P(Processors, PackedBlocksTest, ::testing::Values(1U, 2U, 0U),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                           return info.param == 0 ? std::string("All")
                                                  : std::to_string(info.param);
                         });

// Blocks laid out straight: a file of many blocks, the bytes written after it, and a second file
// that turns out shorter than its chunks say, as a file cut while it is packed would.
class PackedBlocksLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto created = platform::FileHandle::CreateNew(folder_ / "out");
    ASSERT_TRUE(created.has_value());
    out_.emplace(std::move(*created));
  }

  // Lays out every chunk of `source` as drawn from `random`, for content of `size` bytes.
  static std::expected<void, ArchiveError> LayOut(PackedBlocks& blocks,
                                                  const std::shared_ptr<PackedFile>& file,
                                                  std::uint64_t size, RandomSource& random) {
    std::uint64_t offset = 0;
    while (true) {
      const Chunk chunk = NextChunk(size - offset, random);
      if (const auto laid = blocks.Chunk(file, offset, chunk); !laid) {
        return laid;
      }
      offset += std::size_t{chunk.length_byte} + 1;
      if (chunk.continuation == 0) {
        return {};
      }
    }
  }

  std::shared_ptr<PackedFile> Opened(const std::string& name, const CheckedSource& source) {
    auto file = platform::FileHandle::OpenForReading(folder_ / name);
    EXPECT_TRUE(file.has_value());
    return std::make_shared<PackedFile>(std::move(*file), source);
  }

  TemporaryFolder folder_;
  std::optional<platform::FileHandle> out_;
};

TEST_F(PackedBlocksLayoutTest, FramesEveryChunkInOrderWithFewBlocksInFlight) {
  const std::string content = PatternBytes(std::size_t{5} << 20, 7);
  WriteBytes(folder_ / "big", content);
  const CheckedSource source{folder_ / "big", "big", content.size()};
  Mt19937RandomSource random;
  {
    PackedBlocks blocks(folder_ / "out", *out_);
    ASSERT_TRUE(blocks.Write(std::string_view("head")).has_value());
    ASSERT_TRUE(LayOut(blocks, Opened("big", source), content.size(), random).has_value());
    ASSERT_TRUE(blocks.Write(std::string_view("tail")).has_value());
    ASSERT_TRUE(blocks.Finish().has_value());
    EXPECT_GE(blocks.MostInFlight(), 1U);
    EXPECT_LE(blocks.MostInFlight(), PackedBlocks::kBlocksInFlight);
  }
  ASSERT_TRUE(out_->Close().has_value());
  Mt19937RandomSource again;
  const std::string framed = OnePass({{"big", content}}, again);
  // OnePass's header and name, then the chunks.
  EXPECT_TRUE(ReadBytes(folder_ / "out") == "head" + framed.substr(kSignature.size() + 5) + "tail");
}

TEST_F(PackedBlocksLayoutTest, AFileShorterThanMeasuredIsToldBeforeTheCallersLaterFailure) {
  WriteBytes(folder_ / "first", PatternBytes(400 << 10, 1));
  WriteBytes(folder_ / "cut", PatternBytes(200 << 10, 2));
  const CheckedSource first{folder_ / "first", "first", 400 << 10};
  // Measured at 300 KiB: the file has lost 100 KiB since.
  const CheckedSource cut{folder_ / "cut", "cut", 300 << 10};
  Mt19937RandomSource random;
  PackedBlocks blocks(folder_ / "out", *out_);
  ASSERT_TRUE(LayOut(blocks, Opened("first", first), first.size, random).has_value());
  std::ignore = LayOut(blocks, Opened("cut", cut), cut.size, random);
  const ArchiveError cancelled{ArchiveErrorCode::kCancelled, folder_ / "out"};
  const ArchiveError told = blocks.FirstFailure(cancelled);
  EXPECT_EQ(told.code, ArchiveErrorCode::kSourceChanged);
  EXPECT_EQ(told.file, folder_ / "cut");
  EXPECT_EQ(told.expected_size, cut.size);
  // It stays the answer, and nothing from the failing block on is written.
  std::ignore = blocks.Write(std::string_view("more"));
  const auto finished = blocks.Finish();
  ASSERT_FALSE(finished.has_value());
  EXPECT_EQ(finished.error().code, ArchiveErrorCode::kSourceChanged);
  EXPECT_LT(std::filesystem::file_size(folder_ / "out"), std::uintmax_t{700} << 10);
}

TEST_F(PackedBlocksLayoutTest, AFileLongerThanMeasuredIsAFailure) {
  WriteBytes(folder_ / "grown", PatternBytes(70000, 3));
  const CheckedSource grown{folder_ / "grown", "grown", 60000};
  Mt19937RandomSource random;
  PackedBlocks blocks(folder_ / "out", *out_);
  ASSERT_TRUE(LayOut(blocks, Opened("grown", grown), grown.size, random).has_value());
  const auto finished = blocks.Finish();
  ASSERT_FALSE(finished.has_value());
  EXPECT_EQ(finished.error().code, ArchiveErrorCode::kSourceChanged);
  EXPECT_EQ(finished.error().file, folder_ / "grown");
}

}  // namespace
}  // namespace mod_archive
