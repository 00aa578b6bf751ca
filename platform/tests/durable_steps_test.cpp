// The order in which a batch makes its files durable, as the system is asked: every file's bytes
// on the disk before the first rename, the renames in the order the files were added, each folder
// synced once after them. On Windows, with the flush that leaves the disk's cache alone, each file
// but the last is written out and the last one synced in full; without it, or where it fails,
// each file is synced in full.
#include "platform/internal/durable_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/temporary_folder.h"
#include "platform/whole_file_batch.h"

namespace platform {
namespace {

using internal::DurableStep;
using Step = std::pair<DurableStep, std::filesystem::path>;

std::mutex g_steps_mutex;
std::vector<Step> g_steps;

void Record(DurableStep step, const std::filesystem::path& target) {
  const std::lock_guard lock(g_steps_mutex);
  g_steps.emplace_back(step, target);
}

// Five files in one folder and two in another, added in the order of `targets_`.
class DurableStepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(folder_ / "one");
    std::filesystem::create_directory(folder_ / "two");
    for (const char* name : {"one/a", "one/b", "two/c", "one/d", "one/e", "two/f", "one/g"}) {
      targets_.push_back(folder_ / name);
    }
    g_steps.clear();
    internal::ObserveDurableSteps(Record);
  }
  void TearDown() override {
    internal::ObserveDurableSteps(nullptr);
#ifdef _WIN32
    internal::RestoreFlushWithoutDeviceFlush();
#endif
  }

  std::vector<Step> Commit() {
    WholeFileBatch batch;
    for (const std::filesystem::path& target : targets_) {
      auto writer = WholeFileWriter::Open(target, ExistingTarget::kReplace);
      EXPECT_TRUE(writer.has_value());
      EXPECT_TRUE(writer->Write(std::string_view("content")).has_value());
      EXPECT_TRUE(batch.Add(std::move(*writer)).has_value());
    }
    EXPECT_TRUE(batch.Commit().has_value());
    const std::lock_guard lock(g_steps_mutex);
    return g_steps;
  }

  static std::vector<std::filesystem::path> Of(const std::vector<Step>& steps, DurableStep step) {
    std::vector<std::filesystem::path> targets;
    for (const auto& [taken, target] : steps) {
      if (taken == step) {
        targets.push_back(target);
      }
    }
    return targets;
  }

  // The renames come after every file's sync, in the order added, and nothing else after them
  // but the folders' syncs, one per folder.
  void ExpectRenamesInOrderAfterTheSyncs(const std::vector<Step>& steps) const {
    const auto first_rename = std::ranges::find_if(
        steps, [](const Step& step) { return step.first == DurableStep::kRenamed; });
    const std::vector<Step> renames_on(first_rename, steps.end());
    EXPECT_EQ(Of(renames_on, DurableStep::kRenamed), targets_);
    EXPECT_TRUE(Of(renames_on, DurableStep::kFileSynced).empty());
    EXPECT_TRUE(Of(renames_on, DurableStep::kFileWrittenOut).empty());
    std::vector<std::filesystem::path> folders;
    for (const std::filesystem::path& folder : Of(renames_on, DurableStep::kFolderSynced)) {
      folders.push_back(folder.parent_path());
    }
    std::ranges::sort(folders);
#ifdef _WIN32
    // The write-through moves make the new names durable themselves.
    EXPECT_TRUE(folders.empty());
#else
    EXPECT_EQ(folders, (std::vector<std::filesystem::path>{folder_ / "one", folder_ / "two"}));
#endif
  }

  static std::vector<std::filesystem::path> Sorted(std::vector<std::filesystem::path> paths) {
    std::ranges::sort(paths);
    return paths;
  }

  testing::TemporaryFolder folder_;
  std::vector<std::filesystem::path> targets_;
};

// Seven files, and more than the batch holds open at once, whose first ones are synced and
// closed while later ones are added: still all on the disk before the first rename.
TEST_F(DurableStepsTest, EveryFileIsOnTheDiskBeforeTheFirstRename) {
  ASSERT_LT(WholeFileBatch().OpenAtOnce(), WholeFileBatch::kMostHeld);
  std::vector<std::filesystem::path> many;
  for (std::size_t index = 0; index < WholeFileBatch::kMostHeld; ++index) {
    many.push_back(folder_ / (index % 3 == 0 ? "two" : "one") / ("f" + std::to_string(index)));
  }
  for (std::vector<std::filesystem::path> targets : {targets_, many}) {
    SCOPED_TRACE(targets.size());
    targets_ = std::move(targets);
    g_steps.clear();
    const std::vector<Step> steps = Commit();
    std::vector<std::filesystem::path> on_disk = Of(steps, DurableStep::kFileSynced);
    for (const std::filesystem::path& target : Of(steps, DurableStep::kFileWrittenOut)) {
      on_disk.push_back(target);
    }
    EXPECT_EQ(Sorted(on_disk), Sorted(targets_));
    ExpectRenamesInOrderAfterTheSyncs(steps);
  }
}

#ifdef _WIN32
struct FlushCall {
  void* file;
  unsigned long flags;
};
std::vector<FlushCall> g_flush_calls;

long __stdcall RecordedFlush(void* file, unsigned long flags, void* /*parameters*/,
                             unsigned long /*parameters_size*/, void* /*io_status*/) {
  const std::lock_guard lock(g_steps_mutex);
  g_flush_calls.push_back({file, flags});
  return 0;  // STATUS_SUCCESS
}

long __stdcall RefusedFlush(void* /*file*/, unsigned long /*flags*/, void* /*parameters*/,
                            unsigned long /*parameters_size*/, void* /*io_status*/) {
  return static_cast<long>(0xC0000010UL);  // STATUS_INVALID_DEVICE_REQUEST
}

TEST_F(DurableStepsTest, WithTheFlushWithoutDeviceFlushOnlyTheLastFileIsSyncedInFull) {
  g_flush_calls.clear();
  internal::ReplaceFlushWithoutDeviceFlush(RecordedFlush);
  const std::vector<Step> steps = Commit();
  // One call per file but the last, each without the device's flush (FLUSH_FLAGS_NO_SYNC).
  ASSERT_EQ(g_flush_calls.size(), targets_.size() - 1);
  for (const FlushCall& call : g_flush_calls) {
    EXPECT_EQ(call.flags, 0x2UL);
  }
  EXPECT_EQ(Sorted(Of(steps, DurableStep::kFileWrittenOut)),
            Sorted({targets_.begin(), targets_.end() - 1}));
  EXPECT_EQ(Of(steps, DurableStep::kFileSynced),
            std::vector<std::filesystem::path>{targets_.back()});
  // The full sync comes after every file was written out.
  const auto full = std::ranges::find_if(
      steps, [](const Step& step) { return step.first == DurableStep::kFileSynced; });
  EXPECT_TRUE(Of({full, steps.end()}, DurableStep::kFileWrittenOut).empty());
  ExpectRenamesInOrderAfterTheSyncs(steps);
}

TEST_F(DurableStepsTest, WithoutTheFlushOrWhereItFailsEveryFileIsSyncedInFull) {
  for (const internal::FlushBuffersFileEx flush :
       {internal::FlushBuffersFileEx{nullptr}, internal::FlushBuffersFileEx{RefusedFlush}}) {
    g_steps.clear();
    internal::ReplaceFlushWithoutDeviceFlush(flush);
    const std::vector<Step> steps = Commit();
    EXPECT_TRUE(Of(steps, DurableStep::kFileWrittenOut).empty());
    EXPECT_EQ(Sorted(Of(steps, DurableStep::kFileSynced)), Sorted(targets_));
    ExpectRenamesInOrderAfterTheSyncs(steps);
    for (const std::filesystem::path& target : targets_) {
      std::filesystem::remove(target);
    }
  }
}
#endif

}  // namespace
}  // namespace platform
