// Tests of the batch of whole-file writes: nothing gets its name before the commit, and what a
// drop or a failure part-way leaves.
#include "platform/whole_file_batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/temporary_folder.h"

namespace platform {

namespace {

using platform::testing::EntryNames;
using platform::testing::IsTemporaryName;
using platform::testing::ReadBytes;
using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

std::size_t TemporaryFilesIn(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for (const std::string& name : EntryNames(folder)) {
    count += IsTemporaryName(name) ? 1 : 0;
  }
  return count;
}

// Three targets, the first and the last with an old file each, written and added in order.
class WholeFileBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(folder_ / "a", "old a");
    WriteBytes(folder_ / "c", "old c");
    for (const char* name : {"a", "b", "c"}) {
      auto writer = WholeFileWriter::Open(folder_ / name, ExistingTarget::kReplace);
      ASSERT_TRUE(writer.has_value()) << name;
      ASSERT_TRUE(writer->Write(std::string("new ") + name).has_value());
      ASSERT_TRUE(batch_->Add(std::move(*writer)).has_value());
    }
  }

  TemporaryFolder folder_;
  std::optional<WholeFileBatch> batch_{std::in_place};
};

TEST_F(WholeFileBatchTest, FilesGetTheirNamesOnlyAtTheCommit) {
  EXPECT_EQ(ReadBytes(folder_ / "a"), "old a");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "b"));
  EXPECT_EQ(TemporaryFilesIn(folder_.Path()), 3U);

  const auto committed = batch_->Commit();
  ASSERT_TRUE(committed.has_value()) << committed.error().reason.message();
  EXPECT_EQ(EntryNames(folder_.Path()), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(ReadBytes(folder_ / "a"), "new a");
  EXPECT_EQ(ReadBytes(folder_ / "b"), "new b");
  EXPECT_EQ(ReadBytes(folder_ / "c"), "new c");
}

TEST_F(WholeFileBatchTest, ADroppedBatchLeavesTheOldFilesAndNoTemporaryOne) {
  batch_.reset();
  EXPECT_EQ(EntryNames(folder_.Path()), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(ReadBytes(folder_ / "a"), "old a");
  EXPECT_EQ(ReadBytes(folder_ / "c"), "old c");
}

// A folder that took b's name while the files were written cannot be renamed over: the file
// before it keeps its new content, the one after it its old one.
TEST_F(WholeFileBatchTest, AFailedRenameStopsTheBatchThereAndRemovesTheRest) {
  std::filesystem::create_directory(folder_ / "b");
  WriteBytes(folder_ / "b" / "inside", "x");

  const auto committed = batch_->Commit();
  ASSERT_FALSE(committed.has_value());
  EXPECT_EQ(committed.error().step, WriteStep::kReplace);
  EXPECT_EQ(committed.error().file, folder_ / "b");
  EXPECT_EQ(EntryNames(folder_.Path()), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(ReadBytes(folder_ / "a"), "new a");
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "b"));
  EXPECT_EQ(ReadBytes(folder_ / "c"), "old c");
}

// A full batch commits what it holds before it takes one more, so that the open descriptors stay
// few: the files before it have their names, the new one waits for the next commit.
TEST(WholeFileBatchLimitTest, AFullBatchCommitsItsFilesBeforeTakingAnother) {
  const TemporaryFolder folder;
  WholeFileBatch batch;
  const std::size_t count = WholeFileBatch::kMostHeld + 1;
  for (std::size_t index = 0; index < count; ++index) {
    const std::string name = "f" + std::to_string(index);
    auto writer = WholeFileWriter::Open(folder / name);
    ASSERT_TRUE(writer.has_value()) << name;
    ASSERT_TRUE(writer->Write(name).has_value());
    ASSERT_TRUE(batch.Add(std::move(*writer)).has_value()) << name;
  }
  EXPECT_EQ(TemporaryFilesIn(folder.Path()), 1U);
  EXPECT_EQ(ReadBytes(folder / "f0"), "f0");
  EXPECT_FALSE(std::filesystem::exists(folder / ("f" + std::to_string(count - 1))));

  ASSERT_TRUE(batch.Commit().has_value());
  EXPECT_EQ(TemporaryFilesIn(folder.Path()), 0U);
  EXPECT_EQ(EntryNames(folder.Path()).size(), count);
}

#ifdef __linux__
std::size_t OpenDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}

// However many files it holds, a batch keeps at most OpenAtOnce() of them open, and the files of
// one folder share one descriptor of it.
TEST(WholeFileBatchLimitTest, AHeldFileNeitherKeepsItsOwnDescriptorNorOneOfItsFolder) {
  const TemporaryFolder folder;
  WholeFileBatch batch;
  const std::size_t before = OpenDescriptors();
  std::size_t most = 0;
  for (std::size_t index = 0; index < WholeFileBatch::kMostHeld; ++index) {
    const std::string name = "f" + std::to_string(index);
    auto writer = WholeFileWriter::Open(folder / name);
    ASSERT_TRUE(writer.has_value()) << name;
    ASSERT_TRUE(writer->Write(name).has_value());
    ASSERT_TRUE(batch.Add(std::move(*writer)).has_value()) << name;
    most = std::max(most, OpenDescriptors() - before);
  }
  EXPECT_LE(most, batch.OpenAtOnce() + 1);
  ASSERT_TRUE(batch.Commit().has_value());
  EXPECT_EQ(EntryNames(folder.Path()).size(), WholeFileBatch::kMostHeld);
  EXPECT_EQ(OpenDescriptors(), before);
}
#endif

}  // namespace

}  // namespace platform
