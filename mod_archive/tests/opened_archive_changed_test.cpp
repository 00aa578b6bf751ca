// An archive changed between its opening and a later read of its entries, for every operation
// that reads opened entries: each change named with the archive and the entry, nothing written.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "mod_archive/archive_entries.h"
#include "mod_archive/content_prefix.h"
#include "mod_archive/extract_entries.h"
#include "mod_archive/internal/archive_stamp.h"
#include "mod_archive/pack.h"
#include "mod_archive/tests/test_support.h"
#include "mod_archive/unpack_entries.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace mod_archive {

namespace {

// Testing plan: entry 2 of three is the one read, so that its archive is read past entry 1 and
// stops before entry 3.
const std::vector<NamedContent> kEntries = {{"a.bin", PatternBytes(1, 1)},
                                            {"b.bin", PatternBytes(300, 2)},
                                            {"c.bin", PatternBytes(1000, 3)}};

// Size and time as they were, so that only reading the entry can tell.
void KeepingSizeAndTime(const std::filesystem::path& archive, std::size_t offset, char byte) {
  const auto modified = std::filesystem::last_write_time(archive);
  std::string bytes = ReadBytes(archive);
  bytes[offset] = byte;
  WriteBytes(archive, bytes);
  std::filesystem::last_write_time(archive, modified);
}

struct ChangeCase {
  const char* label;
  void (*change)(const std::filesystem::path& archive);
  ArchiveErrorCode code;
  std::errc reason = {};           // the system's, where the change makes the archive unreadable
  bool needs_permissions = false;  // root passes every permission check
};

const ChangeCase kChanges[] = {
    {"Removed", [](const auto& archive) { std::filesystem::remove(archive); },
     ArchiveErrorCode::kArchiveGone},
    {"RenamedAway",
     [](const auto& archive) {
       std::filesystem::rename(archive, archive.parent_path() / "moved.dat");
     },
     ArchiveErrorCode::kArchiveGone},
    {"Grown", [](const auto& archive) { WriteBytes(archive, ReadBytes(archive) + "x"); },
     ArchiveErrorCode::kArchiveChanged},
    {"TimeChanged",
     [](const auto& archive) {
       std::filesystem::last_write_time(
           archive, std::filesystem::last_write_time(archive) + std::chrono::seconds(10));
     },
     ArchiveErrorCode::kArchiveChanged},
    // "b.bin" becomes "x.bin": entry 2 is no longer the one listed.
    {"EntryRenamedInPlace",
     [](const auto& archive) {
       KeepingSizeAndTime(archive, ReadBytes(archive).find("b.bin"), 'x');
     },
     ArchiveErrorCode::kArchiveChanged},
    // Entry 2's last continuation byte no longer ends it: it runs on into entry 3's bytes.
    {"EntryContentChangedInPlace",
     [](const auto& archive) {
       KeepingSizeAndTime(archive,
                          ReadBytes(archive).find("\x05"
                                                  "c.bin") -
                              1,
                          '\x01');
     },
     ArchiveErrorCode::kArchiveChanged},
#ifndef _WIN32
    {"ReplacedByALoopOfLinks",
     [](const auto& archive) {
       std::filesystem::remove(archive);
       std::filesystem::create_symlink(archive.filename(), archive);
     },
     ArchiveErrorCode::kReadFailed, std::errc::too_many_symbolic_link_levels},
    {"FolderMadeUnsearchable",
     [](const auto& archive) {
       std::filesystem::permissions(archive.parent_path(), std::filesystem::perms::owner_read);
     },
     ArchiveErrorCode::kReadFailed, std::errc::permission_denied, true},
    {"MadeUnreadable",
     [](const auto& archive) {
       std::filesystem::permissions(archive, std::filesystem::perms::none);
     },
     ArchiveErrorCode::kOpenFailed, std::errc::permission_denied, true},
#endif
};

enum class Operation { kPack, kUnpackEntries, kExtractEntries, kReadEntryPrefix };

std::string CaseName(const ChangeCase& change, Operation operation) {
  switch (operation) {
    case Operation::kPack:
      return std::string(change.label) + "Pack";
    case Operation::kUnpackEntries:
      return std::string(change.label) + "UnpackEntries";
    case Operation::kExtractEntries:
      return std::string(change.label) + "ExtractEntries";
    case Operation::kReadEntryPrefix:
      break;
  }
  return std::string(change.label) + "ReadEntryPrefix";
}

class OpenedArchiveChangedTest
    : public ::testing::TestWithParam<std::tuple<ChangeCase, Operation>> {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_ / "mods");
    archive_ = PackFiles(folder_ / "mods", "mod.dat", kEntries);
    const auto entries = ReadArchiveEntries(archive_);
    ASSERT_TRUE(entries.has_value()) << ArchiveErrorText(entries.error());
    entry_ = entries->at(1);
  }

  void TearDown() override {
    // The temporary folder must be able to go.
    std::filesystem::permissions(folder_ / "mods", std::filesystem::perms::owner_all);
  }

  // Runs the operation on entry 2 and returns its error, once it has checked that the operation
  // wrote nothing and left the existing file it would have replaced.
  ArchiveError Failure(Operation operation) {
    switch (operation) {
      case Operation::kPack:
        return PackFailure();
      case Operation::kUnpackEntries:
        return UnpackFailure();
      case Operation::kExtractEntries:
        return ExtractFailure();
      case Operation::kReadEntryPrefix:
        break;
    }
    // More than the entry holds, so that the whole entry is read and its end checked.
    return ErrorOf(ReadEntryPrefix(entry_, entry_.size + 1));
  }

  std::filesystem::path archive_;
  ArchiveEntrySource entry_;

 private:
  template <typename Value>
  static ArchiveError ErrorOf(const std::expected<Value, ArchiveError>& result) {
    if (result) {
      ADD_FAILURE() << "the change went unnoticed";
      return {ArchiveErrorCode::kCancelled};
    }
    return result.error();
  }

  ArchiveError PackFailure() {
    const std::filesystem::path target = folder_ / "new.dat";
    WriteBytes(target, "old content");
    WriteBytes(folder_ / "f.txt", "a file");
    const std::vector<PackSource> sources = {folder_ / "f.txt", entry_};
    Mt19937RandomSource random;
    const auto packed = Pack(target, sources, random);
    EXPECT_EQ(ReadBytes(target), "old content");
    EXPECT_EQ(EntryNames(folder_.Path()), (std::vector<std::string>{"f.txt", "mods", "new.dat"}));
    return ErrorOf(packed);
  }

  ArchiveError UnpackFailure() {
    const std::filesystem::path out = folder_ / "out";
    std::filesystem::create_directories(out);
    WriteBytes(out / "b.bin", "old b");
    const auto unpacked = UnpackEntries(std::vector{entry_}, out, [](const auto& /*target*/) {
      return ExistingFileAnswer::kReplace;
    });
    EXPECT_EQ(EntryNames(out), std::vector<std::string>{"b.bin"});
    EXPECT_EQ(ReadBytes(out / "b.bin"), "old b");
    return ErrorOf(unpacked);
  }

  ArchiveError ExtractFailure() {
    const std::filesystem::path drag = folder_ / "drag";
    std::filesystem::create_directories(drag);
    const auto copied = ExtractEntries(std::vector{entry_}, drag);
    for (const auto& item : std::filesystem::recursive_directory_iterator(drag)) {
      EXPECT_FALSE(item.is_regular_file()) << item.path();
    }
    return ErrorOf(copied);
  }

  TemporaryFolder folder_;
};

TEST_P(OpenedArchiveChangedTest, IsNamedWithTheArchiveAndTheEntryAndWritesNothing) {
  const auto& [change, operation] = GetParam();
#ifndef _WIN32
  if (change.needs_permissions && geteuid() == 0) {
    GTEST_SKIP() << "root passes every permission check";
  }
#endif
  change.change(archive_);

  const ArchiveError error = Failure(operation);

  EXPECT_EQ(error.code, change.code) << ArchiveErrorText(error);
  EXPECT_EQ(error.file, archive_);
  EXPECT_EQ(error.entry_index, 2);
  EXPECT_EQ(error.entry_name, "b.bin");
  if (change.reason != std::errc{}) {
    EXPECT_EQ(error.system_error, change.reason) << error.system_error.message();
  }
  if (change.code == ArchiveErrorCode::kArchiveChanged ||
      change.code == ArchiveErrorCode::kArchiveGone) {
    const EntryUse uses[] = {EntryUse::kPack, EntryUse::kUnpack, EntryUse::kCopyOut,
                             EntryUse::kPreview};
    EXPECT_EQ(error.entry_use, uses[static_cast<int>(operation)]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, OpenedArchiveChangedTest,
    ::testing::Combine(::testing::ValuesIn(kChanges),
                       ::testing::Values(Operation::kPack, Operation::kUnpackEntries,
                                         Operation::kExtractEntries, Operation::kReadEntryPrefix)),
    [](const auto& info) { return CaseName(std::get<0>(info.param), std::get<1>(info.param)); });

// The entries with the stamp that `archive` has now: a change that kept size and time.
std::vector<ArchiveEntrySource> StampedNow(std::vector<ArchiveEntrySource> entries,
                                           const std::filesystem::path& archive) {
  const auto stamp = StampOf(archive);
  EXPECT_TRUE(stamp.has_value());
  for (ArchiveEntrySource& entry : entries) {
    entry.stamp = stamp.value_or(ArchiveStamp{});
  }
  return entries;
}

// Testing plan: an archive of two entries cut at every offset under the stamp it had when it was
// opened, so that only reading finds the cut: each operation names the entry it was reading or
// seeking, and keeps only what it had finished.
TEST(OpenedArchiveCutTest, EveryCutIsAChangeNamingTheEntryBeingRead) {
  const std::string whole =
      ArchiveBytes(2).Name("a.txt").Chunk("ab", 9).Chunk("c", 0).Name("bb").Chunk("xyz", 0).Bytes();
  constexpr std::size_t kFirstEntryEnd = 23;
  TemporaryFolder folder;
  const std::filesystem::path archive = folder / "mod.dat";
  WriteBytes(archive, whole);
  const auto opened = ReadArchiveEntries(archive);
  ASSERT_TRUE(opened.has_value());
  for (std::size_t size = 0; size < whole.size(); ++size) {
    SCOPED_TRACE("archive cut at " + std::to_string(size));
    WriteBytes(archive, whole.substr(0, size));
    const std::vector<ArchiveEntrySource> entries = StampedNow(*opened, archive);
    const int broken = size < kFirstEntryEnd ? 1 : 2;
    const std::filesystem::path round = folder / std::to_string(size);
    std::filesystem::create_directories(round / "out");
    std::filesystem::create_directories(round / "drag");

    const std::vector<PackSource> sources(entries.begin(), entries.end());
    Mt19937RandomSource random;
    const auto packed = Pack(round / "new.dat", sources, random);
    const auto unpacked = UnpackEntries(entries, round / "out", [](const auto& /*target*/) {
      return ExistingFileAnswer::kReplace;
    });
    const auto copied = ExtractEntries(entries, round / "drag");

    for (const auto* error :
         {packed ? nullptr : &packed.error(), unpacked ? nullptr : &unpacked.error(),
          copied ? nullptr : &copied.error()}) {
      ASSERT_NE(error, nullptr);
      EXPECT_EQ(error->code, ArchiveErrorCode::kArchiveChanged) << ArchiveErrorText(*error);
      EXPECT_EQ(error->entry_index, broken);
    }
    EXPECT_FALSE(std::filesystem::exists(round / "new.dat"));
    EXPECT_EQ(EntryNames(round / "out"),
              broken == 2 ? std::vector<std::string>{"a.txt"} : std::vector<std::string>{});
    if (broken == 2) {
      EXPECT_EQ(ReadBytes(round / "out" / "a.txt"), "abc");
    }
  }
}

}  // namespace

}  // namespace mod_archive
