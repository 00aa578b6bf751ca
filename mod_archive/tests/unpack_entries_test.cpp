// Unpacking chosen entries of an opened archive: which files appear, what an existing file's
// answer does, and what a cancel, a refused name or a changed archive leaves.
#include "mod_archive/unpack_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "mod_archive/archive_entries.h"
#include "mod_archive/internal/archive_stamp.h"
#include "mod_archive/tests/test_support.h"

namespace mod_archive {

namespace {

using namespace std::string_literals;
using Files = std::vector<std::pair<std::string, std::string>>;  // name, content

// Three entries; the middle one spans many progress reports.
const Files kContent = {{"a.txt", PatternBytes(70, 1)},
                        {"b.bin", PatternBytes(1024 * 1024, 2)},
                        {"c.txt", PatternBytes(300, 3)}};

std::string Shown(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

class UnpackEntriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_ / "sources");
    std::filesystem::create_directories(out_);
    std::vector<std::filesystem::path> sources;
    for (const auto& [name, content] : kContent) {
      WriteBytes(folder_ / "sources" / name, content);
      sources.push_back(folder_ / "sources" / name);
    }
    Mt19937RandomSource random;
    ASSERT_TRUE(Pack(archive_, sources, random).has_value());
    const auto entries = ReadArchiveEntries(archive_);
    ASSERT_TRUE(entries.has_value());
    entries_ = *entries;
  }

  // The entries of the 1-based indexes, in the order given.
  std::vector<ArchiveEntrySource> Chosen(const std::vector<int>& indexes) const {
    std::vector<ArchiveEntrySource> chosen;
    for (const int index : indexes) {
      chosen.push_back(entries_[static_cast<std::size_t>(index - 1)]);
    }
    return chosen;
  }

  // Each existing file asked about is answered in turn and noted by its name.
  std::expected<void, ArchiveError> Unpack(const std::vector<ArchiveEntrySource>& chosen,
                                           std::vector<ExistingFileAnswer> answers = {},
                                           const UnpackProgress& progress = {}) {
    return UnpackEntries(
        chosen, out_,
        [this, answers = std::move(answers)](const std::filesystem::path& target) {
          const std::u8string name = target.filename().u8string();
          asked_.emplace_back(name.begin(), name.end());
          if (asked_.size() > answers.size()) {
            ADD_FAILURE() << "asked more often than the " << answers.size() << " answers";
            return ExistingFileAnswer::kCancel;
          }
          return answers[asked_.size() - 1];
        },
        progress);
  }

  void ExpectFiles(const Files& files) {
    std::vector<std::string> names;
    for (const auto& [name, content] : files) {
      names.push_back(name);
      EXPECT_EQ(ReadBytes(out_ / name), content) << name;
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(EntryNames(out_), names);
  }

  TemporaryFolder folder_;
  std::filesystem::path archive_ = folder_ / "mod.dat";
  std::filesystem::path out_ = folder_ / "out";
  std::vector<ArchiveEntrySource> entries_;
  std::vector<std::string> asked_;
};

// Chosen out of order, the entries still come in archive order; the others are not written.
TEST_F(UnpackEntriesTest, WritesOnlyTheChosenEntries) {
  ASSERT_TRUE(Unpack(Chosen({3, 1})).has_value());
  ExpectFiles({kContent[0], kContent[2]});
  EXPECT_TRUE(asked_.empty());
}

struct AnswerCase {
  const char* name;
  std::vector<ExistingFileAnswer> answers;
  std::vector<std::string> asked;
  bool cancelled;
  Files files;           // what the folder holds afterwards
  std::size_t kept = 0;  // of a cancelled unpack: the files written before it
};

class UnpackEntriesAnswerTest : public UnpackEntriesTest,
                                public ::testing::WithParamInterface<AnswerCase> {};

// a.txt and c.txt exist before the unpack of all three entries.
TEST_P(UnpackEntriesAnswerTest, ExistingFilesGoOnlyAsAnswered) {
  WriteBytes(out_ / "a.txt", "old a");
  WriteBytes(out_ / "c.txt", "old c");
  const auto unpacked = Unpack(Chosen({1, 2, 3}), GetParam().answers);
  EXPECT_EQ(asked_, GetParam().asked);
  if (GetParam().cancelled) {
    ASSERT_FALSE(unpacked.has_value());
    EXPECT_EQ(unpacked.error().code, ArchiveErrorCode::kCancelled);
    EXPECT_EQ(unpacked.error().kept_count, GetParam().kept);
  } else {
    EXPECT_TRUE(unpacked.has_value()) << ArchiveErrorText(unpacked.error());
  }
  ExpectFiles(GetParam().files);
}

using enum ExistingFileAnswer;

INSTANTIATE_TEST_SUITE_P(
    Answers, UnpackEntriesAnswerTest,
    ::testing::Values(
        AnswerCase{"Replace", {kReplace, kReplace}, {"a.txt", "c.txt"}, false, kContent},
        AnswerCase{"ReplaceAllAsksOnce", {kReplaceAll}, {"a.txt"}, false, kContent},
        AnswerCase{"Skip",
                   {kSkip, kReplace},
                   {"a.txt", "c.txt"},
                   false,
                   {{"a.txt", "old a"}, kContent[1], kContent[2]}},
        AnswerCase{"CancelKeepsWhatCameBefore",
                   {kReplace, kCancel},
                   {"a.txt", "c.txt"},
                   true,
                   {kContent[0], kContent[1], {"c.txt", "old c"}},
                   2}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// Cancelled halfway through b.bin: its temporary file is gone and the old b.bin stays.
TEST_F(UnpackEntriesTest, CancelInsideAnEntryLeavesTheExistingFileAndNoTemporaryFile) {
  WriteBytes(out_ / "b.bin", "old b");
  std::uint64_t reported = 0;
  const auto unpacked = Unpack(
      Chosen({2}), {kReplace},
      [&](const std::filesystem::path& target, std::uint64_t done, std::uint64_t total) {
        EXPECT_EQ(target, out_ / "b.bin");
        EXPECT_EQ(total, kContent[1].second.size());
        reported = done;
        return done * 2 > total ? PackProgressAnswer::kCancel : PackProgressAnswer::kContinue;
      });
  ASSERT_FALSE(unpacked.has_value());
  EXPECT_EQ(unpacked.error().code, ArchiveErrorCode::kCancelled);
  EXPECT_GT(reported, 0U);
  EXPECT_LT(reported, kContent[1].second.size());
  ExpectFiles({{"b.bin", "old b"}});
}

// The entries finished before a Cancel keep their names, though they wait to get them together.
TEST_F(UnpackEntriesTest, CancelInsideAnEntryKeepsTheEntriesBeforeIt) {
  const auto unpacked = Unpack(
      Chosen({1, 2}), {}, [&](const std::filesystem::path& target, std::uint64_t, std::uint64_t) {
        return target == out_ / "b.bin" ? PackProgressAnswer::kCancel
                                        : PackProgressAnswer::kContinue;
      });
  ASSERT_FALSE(unpacked.has_value());
  EXPECT_EQ(unpacked.error().code, ArchiveErrorCode::kCancelled);
  EXPECT_EQ(unpacked.error().kept_count, 1U);
  ExpectFiles({kContent[0]});
}

// Each archive's entries together, in its order, the archives in the order of their first given
// entry: of two entries of one name, the one of the archive given first is replaced.
TEST_F(UnpackEntriesTest, EntriesOfSeveralArchivesComeArchiveByArchive) {
  const std::filesystem::path other = folder_ / "other.dat";
  WriteBytes(other,
             ArchiveBytes(2).Name("c.txt").Chunk("other c", 0).Name("d.txt").Chunk("d", 0).Bytes());
  const auto others = ReadArchiveEntries(other);
  ASSERT_TRUE(others.has_value());
  const std::vector<ArchiveEntrySource> chosen = {(*others)[1], entries_[2], (*others)[0],
                                                  entries_[0]};

  ASSERT_TRUE(Unpack(chosen, {ExistingFileAnswer::kReplaceAll}).has_value());
  EXPECT_EQ(asked_, std::vector<std::string>{"c.txt"});
  ExpectFiles({kContent[0], kContent[2], {"d.txt", "d"}});
}

// The second entry of a name finds the first one's file under it, as an existing file.
TEST_F(UnpackEntriesTest, AnEntryOfANameWrittenBeforeIsAskedAbout) {
  const std::filesystem::path twice = folder_ / "twice.dat";
  WriteBytes(twice,
             ArchiveBytes(2).Name("a.txt").Chunk("first", 0).Name("a.txt").Chunk("2nd", 0).Bytes());
  const auto entries = ReadArchiveEntries(twice);
  ASSERT_TRUE(entries.has_value());

  ASSERT_TRUE(UnpackEntries(*entries, out_, [this](const std::filesystem::path& target) {
                asked_.push_back(Shown(target.filename()));
                return ExistingFileAnswer::kSkip;
              }).has_value());
  EXPECT_EQ(asked_, std::vector<std::string>{"a.txt"});
  ExpectFiles({{"a.txt", "first"}});
}

// A long entry that is only read past answers Cancel too, naming the file to come; once the last
// chosen entry is written, the rest of the archive is not read at all.
TEST_F(UnpackEntriesTest, CancelAnswersWhileEntriesAreReadPastAndTheWalkEndsAfterTheLast) {
  std::vector<std::filesystem::path> named;
  const auto always_cancel = [&](const std::filesystem::path& target, std::uint64_t,
                                 std::uint64_t) {
    named.push_back(target);
    return PackProgressAnswer::kCancel;
  };
  const auto last = Unpack(Chosen({3}), {}, always_cancel);
  ASSERT_FALSE(last.has_value());
  EXPECT_EQ(last.error().code, ArchiveErrorCode::kCancelled);
  EXPECT_EQ(named, std::vector<std::filesystem::path>{out_ / "c.txt"});
  named.clear();
  EXPECT_TRUE(Unpack(Chosen({1}), {}, always_cancel).has_value());
  EXPECT_TRUE(named.empty());
  ExpectFiles({kContent[0]});
}

// The command line's name checks hold: a name that would leave the folder writes nothing of it.
TEST_F(UnpackEntriesTest, RefusedNamesAreNamedAndWriteNothing) {
  const std::vector<std::string> refused = {"..",
                                            "a/b",
                                            "a\\b"
#ifdef _WIN32
                                            ,
                                            "CON",
                                            "x?.txt",
                                            "dot."
#endif
  };
  for (const std::string& name : refused) {
    SCOPED_TRACE(name);
    WriteBytes(archive_,
               ArchiveBytes(2).Name("ok.txt").Chunk("ok", 0).Name(name).Chunk("evil", 0).Bytes());
    const auto stamp = StampOf(archive_);
    ASSERT_TRUE(stamp.has_value());
    const std::vector<ArchiveEntrySource> chosen = {{archive_, *stamp, 2, name, 4}};
    const auto unpacked = Unpack(chosen);
    ASSERT_FALSE(unpacked.has_value());
    EXPECT_EQ(unpacked.error().code, ArchiveErrorCode::kEntryNameRefused);
    EXPECT_EQ(unpacked.error().entry_index, 2);
    ExpectFiles({});
  }
}

// A stamp that still matches cannot hide an entry that is no longer where it was.
TEST_F(UnpackEntriesTest, EntryFoundChangedOnTheWayIsNamedAndNotWritten) {
  std::vector<ArchiveEntrySource> chosen = Chosen({2});
  chosen.front().name = "renamed.txt";
  const auto renamed = Unpack(chosen);
  ASSERT_FALSE(renamed.has_value());
  EXPECT_EQ(renamed.error().code, ArchiveErrorCode::kArchiveChanged);
  EXPECT_EQ(renamed.error().entry_index, 2);
  chosen = Chosen({2});
  chosen.front().size += 1;
  const auto resized = Unpack(chosen);
  ASSERT_FALSE(resized.has_value());
  EXPECT_EQ(resized.error().code, ArchiveErrorCode::kArchiveChanged);
  chosen = Chosen({2});
  chosen.front().index = 4;
  const auto missing = Unpack(chosen);
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error().entry_index, 4);
  ExpectFiles({});
}

}  // namespace

}  // namespace mod_archive
