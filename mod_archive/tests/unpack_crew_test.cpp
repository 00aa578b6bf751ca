// Unpacking on the crew of writers: the files and failures are those of an unpack written in turn,
// on one processor, on two (one writer beside the reader) and on all of them, and the crew holds
// no more entries than it has writers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mod_archive/archive_entries.h"
#include "mod_archive/internal/archive_reader.h"
#include "mod_archive/internal/directory_sink.h"
#include "mod_archive/tests/processors_to_run_on.h"
#include "mod_archive/tests/test_support.h"
#include "mod_archive/unpack.h"
#include "mod_archive/unpack_entries.h"
#include "platform/internal/durable_steps.h"
#include "platform/processors.h"

namespace mod_archive {
namespace {

class UnpackCrewTest : public ProcessorsToRunOnTest {
 protected:
  void SetUp() override {
    ProcessorsToRunOnTest::SetUp();
    std::filesystem::create_directory(out_);
  }

  // Many more entries than writers, of sizes from one byte to several blocks of the reader and
  // the writer, so that large and small ones are on the crew at once.
  static std::vector<NamedContent> ManyEntries() {
    constexpr std::size_t kSizes[] = {1, 700, 300 << 10, 5, 1 << 20, 4096, 131073, 70000};
    std::vector<NamedContent> files;
    for (std::uint32_t index = 0; index < 40; ++index) {
      files.emplace_back("entry" + std::to_string(index) + ".bin",
                         PatternBytes(kSizes[index % std::size(kSizes)], index));
    }
    return files;
  }

  void ExpectOnly(const std::vector<NamedContent>& files) {
    std::vector<std::string> names;
    for (const auto& [name, content] : files) {
      names.push_back(name);
      EXPECT_EQ(ReadBytes(out_ / name), content) << name;
    }
    std::ranges::sort(names);
    EXPECT_EQ(EntryNames(out_), names);
  }

  TemporaryFolder folder_;
  std::filesystem::path out_ = folder_ / "out";
};

TEST_P(UnpackCrewTest, GivesEveryEntryWhole) {
  const std::vector<NamedContent> files = ManyEntries();
  const auto unpacked = UnpackArchive(PackFiles(folder_.Path(), "mod.dat", files), out_);
  ASSERT_TRUE(unpacked.has_value()) << ArchiveErrorText(unpacked.error());
  ExpectOnly(files);
}

// Entry 17 cannot be created (a folder stands under its name) while the entries around it are
// on the crew: the failure named is its own, the entries before it get their names, none after.
TEST_P(UnpackCrewTest, AFailureInTheMiddleKeepsExactlyTheEntriesBeforeIt) {
  const std::vector<NamedContent> files = ManyEntries();
  const std::filesystem::path archive = PackFiles(folder_.Path(), "mod.dat", files);
  std::filesystem::create_directory(out_ / files[17].first);
  WriteBytes(out_ / files[17].first / "inside", "kept");

  const auto unpacked = UnpackArchive(archive, out_);
  ASSERT_FALSE(unpacked.has_value());
  EXPECT_EQ(unpacked.error().code, ArchiveErrorCode::kWriteFailed);
  EXPECT_EQ(unpacked.error().file, out_ / files[17].first);
  EXPECT_EQ(unpacked.error().write_step, platform::WriteStep::kInspect);
  std::filesystem::remove_all(out_ / files[17].first);
  ExpectOnly({files.begin(), files.begin() + 17});
}

// The same through the opened entries' copy, as the window unpacks them.
TEST_P(UnpackCrewTest, ChosenEntriesAreWrittenWholeAndCounted) {
  const std::vector<NamedContent> files = ManyEntries();
  const auto entries = ReadArchiveEntries(PackFiles(folder_.Path(), "mod.dat", files));
  ASSERT_TRUE(entries.has_value());
  const auto unpacked = UnpackEntries(*entries, out_, [](const ExistingFileQuestion&) {
    ADD_FAILURE() << "asked about a file that does not exist";
    return ExistingFileAnswer::kCancel;
  });
  ASSERT_TRUE(unpacked.has_value()) << ArchiveErrorText(unpacked.error());
  EXPECT_EQ(unpacked->written, files.size());
  ExpectOnly(files);
}

// The archive cut inside a large entry that the crew copies: the cut is told with the entry's
// name, and the complete entries before it stay.
TEST_P(UnpackCrewTest, AnArchiveCutInsideAnEntryOnTheCrewKeepsTheEntriesBeforeIt) {
  const std::vector<NamedContent> files = ManyEntries();
  const std::filesystem::path archive = PackFiles(folder_.Path(), "mod.dat", files);
  // Entry 12 is 1 MiB: the archive cut about half-way into it (the chunks' framing before it, two
  // bytes in a few hundred, moves the cut by far less than half of it).
  std::uintmax_t before = 10;  // signature and count, then each entry's name and content
  for (std::size_t index = 0; index < 12; ++index) {
    before += 1 + files[index].first.size() + files[index].second.size();
  }
  std::filesystem::resize_file(archive, before + (files[12].second.size() / 2));

  const auto unpacked = UnpackArchive(archive, out_);
  ASSERT_FALSE(unpacked.has_value());
  EXPECT_EQ(unpacked.error().code, ArchiveErrorCode::kTruncated);
  EXPECT_EQ(unpacked.error().entry_index, 13);
  ExpectOnly({files.begin(), files.begin() + 12});
}

std::mutex g_steps_mutex;
std::vector<std::pair<platform::internal::DurableStep, std::filesystem::path>> g_steps;

void Record(platform::internal::DurableStep step, const std::filesystem::path& target) {
  const std::lock_guard lock(g_steps_mutex);
  g_steps.emplace_back(step, target);
}

// Whatever thread wrote each entry: every entry's bytes on the disk before the first rename, the
// renames in archive order, the folder synced once after them.
TEST_P(UnpackCrewTest, MakesTheEntriesDurableBeforeRenamingThemInArchiveOrder) {
  using platform::internal::DurableStep;
  const std::vector<NamedContent> files = ManyEntries();
  const std::filesystem::path archive = PackFiles(folder_.Path(), "mod.dat", files);
  g_steps.clear();
  platform::internal::ObserveDurableSteps(Record);
  const auto unpacked = UnpackArchive(archive, out_);
  platform::internal::ObserveDurableSteps(nullptr);
  ASSERT_TRUE(unpacked.has_value()) << ArchiveErrorText(unpacked.error());

  std::vector<std::filesystem::path> synced;
  std::vector<std::filesystem::path> renamed;
  std::size_t folder_syncs = 0;
  for (const auto& [step, target] : g_steps) {
    switch (step) {
      case DurableStep::kFileSynced:
      case DurableStep::kFileWrittenOut:
        EXPECT_TRUE(renamed.empty()) << target << " synced after a rename";
        synced.push_back(target);
        break;
      case DurableStep::kRenamed:
        EXPECT_EQ(folder_syncs, 0U) << target << " renamed after the folder was synced";
        renamed.push_back(target);
        break;
      case DurableStep::kFolderSynced:
        ++folder_syncs;
        break;
    }
  }
  std::vector<std::filesystem::path> in_order;
  for (const auto& [name, content] : files) {
    in_order.push_back(out_ / name);
  }
  EXPECT_EQ(renamed, in_order);
  std::ranges::sort(synced);
  std::ranges::sort(in_order);
  EXPECT_EQ(synced, in_order);
#ifdef _WIN32
  EXPECT_EQ(folder_syncs, 0U);  // the write-through moves are durable themselves
#else
  EXPECT_EQ(folder_syncs, 1U);
#endif
}

INSTANTIATE_TEST_SUITE_P(Processors, UnpackCrewTest, ::testing::Values(1U, 2U, 0U),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                           return info.param == 0 ? std::string("All")
                                                  : std::to_string(info.param);
                         });

// The sink driven as the unpack drives it: the crew never holds more than twice as many entries as
// it has writers, so that what is in flight stays a few blocks per writer whatever the entries'
// sizes.
TEST(DirectorySinkCrewTest, HoldsNoMoreEntriesThanTwiceItsWriters) {
  if (platform::ProcessorsToRunOn() < 2) {
    GTEST_SKIP() << "one processor: every entry is written by the reader";
  }
  const TemporaryFolder folder;
  std::vector<NamedContent> files;
  for (std::uint32_t index = 0; index < 3 * DirectorySink::kMostWriters; ++index) {
    files.emplace_back("f" + std::to_string(index), PatternBytes(std::size_t{600} << 10, index));
  }
  const std::filesystem::path archive = PackFiles(folder.Path(), "mod.dat", files);
  std::filesystem::create_directory(folder / "out");
  auto reader = ArchiveReader::Open(archive);
  ASSERT_TRUE(reader.has_value());
  DirectorySink sink(archive, folder / "out");
  ASSERT_TRUE(sink.BeginArchive().has_value());
  std::size_t on_crew = 0;
  while (true) {
    const auto next = reader->NextEntry();
    ASSERT_TRUE(next.has_value());
    if (!*next) {
      break;
    }
    ASSERT_TRUE(sink.BeginEntry(reader->Current(), &*reader).has_value());
    while (true) {
      const auto piece = reader->ReadContent();
      ASSERT_TRUE(piece.has_value());
      if (piece->empty()) {
        break;
      }
      const auto written = sink.WriteData(*piece);
      ASSERT_TRUE(written.has_value());
      if (*written == EntryCopier::kCrew) {
        ++on_crew;
        ASSERT_TRUE(reader->SkipContent().has_value());
        break;
      }
    }
    ASSERT_TRUE(sink.EndEntry().has_value());
  }
  ASSERT_TRUE(sink.Commit().has_value());
  EXPECT_GT(on_crew, 0U);
  EXPECT_GE(sink.MostEntriesOnCrew(), 1U);
  EXPECT_LE(sink.MostEntriesOnCrew(),
            2 * std::min<std::size_t>(DirectorySink::kMostWriters,
                                      platform::ProcessorsToRunOn() - 1));
  for (const auto& [name, content] : files) {
    EXPECT_EQ(ReadBytes(folder / "out" / name), content) << name;
  }
}

}  // namespace
}  // namespace mod_archive
