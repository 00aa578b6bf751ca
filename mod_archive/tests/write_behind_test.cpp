// The writing thread: every block in its file and in order, and a failure told once, with
// nothing written after it.
#include "mod_archive/internal/write_behind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>

#include "mod_archive/tests/test_support.h"

namespace mod_archive {
namespace {

constexpr std::size_t kBlock = 4096;

platform::FileHandle Created(const std::filesystem::path& path) {
  auto file = platform::FileHandle::CreateNew(path);
  EXPECT_TRUE(file.has_value()) << file.error().message();
  return std::move(*file);
}

// Hands `content` over in pieces of changing size, full blocks and partial ones, refilling the
// block that each Hand leaves: a block still being written that came back to be filled would
// show as wrong bytes.
void HandOver(WriteBehind& behind, platform::FileHandle& file, PageAlignedBlock& block,
              std::string_view content) {
  constexpr std::size_t kPieceSizes[] = {kBlock, 1, kBlock - 1, 100, kBlock, kBlock};
  for (std::size_t at = 0, piece = 0; at < content.size(); ++piece) {
    const std::size_t size =
        std::min(kPieceSizes[piece % std::size(kPieceSizes)], content.size() - at);
    std::memcpy(block.Data(), content.data() + at, size);
    ASSERT_TRUE(behind.Hand(file, block, size).has_value());
    ASSERT_EQ(block.Size(), kBlock);
    at += size;
  }
}

TEST(WriteBehindTest, BlocksOfFilesInTurnArriveWholeAndInOrder) {
  const TemporaryFolder folder;
  // Many times the blocks that may be in flight, and a file of less than one block.
  const std::string first = PatternBytes(kBlock * WriteBehind::kMostInFlight * 5 + 123, 1);
  const std::string second = PatternBytes(kBlock * 3 + 7, 2);
  const std::string third = PatternBytes(10, 3);
  platform::FileHandle first_file = Created(folder / "first");
  platform::FileHandle second_file = Created(folder / "second");
  platform::FileHandle third_file = Created(folder / "third");
  {
    WriteBehind behind;
    PageAlignedBlock block(kBlock);
    HandOver(behind, first_file, block, first);
    ASSERT_TRUE(behind.Drain().has_value());
    HandOver(behind, second_file, block, second);
    ASSERT_TRUE(behind.Drain().has_value());
    // Dropped without Drain: the destructor still waits for the blocks.
    HandOver(behind, third_file, block, third);
  }
  for (platform::FileHandle* file : {&first_file, &second_file, &third_file}) {
    ASSERT_TRUE(file->Close().has_value());
  }
  EXPECT_EQ(ReadBytes(folder / "first"), first);
  EXPECT_EQ(ReadBytes(folder / "second"), second);
  EXPECT_EQ(ReadBytes(folder / "third"), third);
}

TEST(WriteBehindTest, FailureIsToldUntilDrainedAndNothingIsWrittenAfterIt) {
  const TemporaryFolder folder;
  WriteBytes(folder / "read-only", "");
  auto unwritable = platform::FileHandle::OpenForReading(folder / "read-only");
  ASSERT_TRUE(unwritable.has_value());
  platform::FileHandle after = Created(folder / "after");
  platform::FileHandle later = Created(folder / "later");
  WriteBehind behind;
  PageAlignedBlock block(kBlock);

  // Refused at once where the blocks are written in turn, or later on the writing thread.
  std::ignore = behind.Hand(*unwritable, block, kBlock);
  // Blocks for another file after the failure are refused, or dropped unwritten, until Drain.
  for (std::size_t index = 0; index < WriteBehind::kMostInFlight * 2; ++index) {
    std::ignore = behind.Hand(after, block, kBlock);
  }
  const auto drained = behind.Drain();
  ASSERT_FALSE(drained.has_value());
  EXPECT_TRUE(drained.error());
  EXPECT_EQ(ReadBytes(folder / "after"), "");

  // Drain told it, so the next file is written.
  const std::string content = PatternBytes(kBlock * 2, 4);
  HandOver(behind, later, block, content);
  ASSERT_TRUE(behind.Drain().has_value());
  ASSERT_TRUE(later.Close().has_value());
  EXPECT_EQ(ReadBytes(folder / "later"), content);
}

}  // namespace
}  // namespace mod_archive
