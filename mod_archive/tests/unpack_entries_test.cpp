// Unpacking chosen entries of an opened archive: which files appear, what an existing file's
// answer does and what the user is told of both files, the names kept beside existing files, the
// counts, and what a cancel, a refused name or a changed archive leaves.
#include "mod_archive/unpack_entries.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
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
  std::expected<UnpackOutcome, ArchiveError> Unpack(const std::vector<ArchiveEntrySource>& chosen,
                                                    std::vector<ExistingFileAnswer> answers = {},
                                                    const UnpackProgress& progress = {}) {
    return UnpackEntries(
        chosen, out_,
        [this, answers = std::move(answers)](const ExistingFileQuestion& question) {
          asked_.push_back(Shown(question.target.filename()));
          questions_.push_back(question);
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
  std::vector<ExistingFileQuestion> questions_;
};

// Chosen out of order, the entries still come in archive order; the others are not written.
TEST_F(UnpackEntriesTest, WritesOnlyTheChosenEntries) {
  const auto unpacked = Unpack(Chosen({3, 1, 3}));
  ASSERT_TRUE(unpacked.has_value());
  EXPECT_EQ(*unpacked, (UnpackOutcome{.written = 2}));
  ExpectFiles({kContent[0], kContent[2]});
  EXPECT_TRUE(asked_.empty());
}

struct AnswerCase {
  const char* name;
  std::vector<ExistingFileAnswer> answers;
  std::vector<std::string> asked;
  bool cancelled;
  Files files;                 // what the folder holds afterwards
  std::size_t kept = 0;        // of a cancelled unpack: the files written before it
  UnpackOutcome outcome = {};  // of one that ended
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
    ASSERT_TRUE(unpacked.has_value()) << ArchiveErrorText(unpacked.error());
    EXPECT_EQ(*unpacked, GetParam().outcome);
  }
  ExpectFiles(GetParam().files);
}

using enum ExistingFileAnswer;

INSTANTIATE_TEST_SUITE_P(
    Answers, UnpackEntriesAnswerTest,
    ::testing::Values(
        AnswerCase{"Replace",
                   {kReplace, kReplace},
                   {"a.txt", "c.txt"},
                   false,
                   kContent,
                   0,
                   {.written = 3}},
        AnswerCase{
            "ReplaceAllAsksOnce", {kReplaceAll}, {"a.txt"}, false, kContent, 0, {.written = 3}},
        AnswerCase{"Skip",
                   {kSkip, kReplace},
                   {"a.txt", "c.txt"},
                   false,
                   {{"a.txt", "old a"}, kContent[1], kContent[2]},
                   0,
                   {.written = 2, .skipped = 1}},
        AnswerCase{"SkipAllAsksOnce",
                   {kSkipAll},
                   {"a.txt"},
                   false,
                   {{"a.txt", "old a"}, kContent[1], {"c.txt", "old c"}},
                   0,
                   {.written = 1, .skipped = 2}},
        AnswerCase{"SkipAllAfterReplace",
                   {kReplace, kSkipAll},
                   {"a.txt", "c.txt"},
                   false,
                   {kContent[0], kContent[1], {"c.txt", "old c"}},
                   0,
                   {.written = 2, .skipped = 1}},
        AnswerCase{"KeepBothOfTwo",
                   {kKeepBoth, kKeepBoth},
                   {"a.txt", "c.txt"},
                   false,
                   {{"a.txt", "old a"},
                    {"a (2).txt", kContent[0].second},
                    kContent[1],
                    {"c.txt", "old c"},
                    {"c (2).txt", kContent[2].second}},
                   0,
                   {.written = 3, .kept_both = 2}},
        AnswerCase{"KeepBothThenSkip",
                   {kKeepBoth, kSkip},
                   {"a.txt", "c.txt"},
                   false,
                   {{"a.txt", "old a"},
                    {"a (2).txt", kContent[0].second},
                    kContent[1],
                    {"c.txt", "old c"}},
                   0,
                   {.written = 2, .skipped = 1, .kept_both = 1}},
        AnswerCase{"CancelKeepsWhatCameBefore",
                   {kReplace, kCancel},
                   {"a.txt", "c.txt"},
                   true,
                   {kContent[0], kContent[1], {"c.txt", "old c"}},
                   2},
        AnswerCase{"CancelKeepsWhatWasKeptBoth",
                   {kKeepBoth, kCancel},
                   {"a.txt", "c.txt"},
                   true,
                   {{"a.txt", "old a"},
                    {"a (2).txt", kContent[0].second},
                    kContent[1],
                    {"c.txt", "old c"}},
                   2}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// The user weighs both files: the existing one's size and time, and the entry's size with its
// archive's name and time; what cannot be sized or dated is left unsaid rather than made up.
TEST_F(UnpackEntriesTest, QuestionTellsBothFilesSizesAndDates) {
  const auto day = std::chrono::hours(24);
  const auto now =
      std::chrono::floor<std::chrono::seconds>(std::filesystem::file_time_type::clock::now());
  const std::filesystem::file_time_type archive_time = now - 400 * day;
  const std::filesystem::file_time_type file_time = now - 30 * day;
  std::filesystem::last_write_time(archive_, archive_time);
  const auto entries = ReadArchiveEntries(archive_);
  ASSERT_TRUE(entries.has_value());
  entries_ = *entries;
  WriteBytes(out_ / "a.txt", "old a");
  std::filesystem::last_write_time(out_ / "a.txt", file_time);
  std::filesystem::create_directory(out_ / "b.bin");
#ifndef _WIN32
  std::filesystem::create_symlink(out_ / "nowhere", out_ / "c.txt");
  const std::vector<int> chosen = {1, 2, 3};
#else
  const std::vector<int> chosen = {1, 2};
#endif

  const auto unpacked = Unpack(Chosen(chosen), {kSkip, kSkip, kSkip});
  ASSERT_TRUE(unpacked.has_value()) << ArchiveErrorText(unpacked.error());
  EXPECT_EQ(unpacked->skipped, chosen.size());
  ASSERT_EQ(questions_.size(), chosen.size());
  const ExistingFileQuestion& file = questions_[0];
  EXPECT_EQ(file.target, out_ / "a.txt");
  EXPECT_EQ(file.target_size, 5U);
  EXPECT_EQ(file.target_modified, file_time);
  EXPECT_EQ(file.entry, entries_[0]);
  EXPECT_EQ(file.entry.size, kContent[0].second.size());
  EXPECT_EQ(file.entry.archive, archive_);
  EXPECT_EQ(file.entry.stamp.modified, archive_time);
  const ExistingFileQuestion& folder = questions_[1];
  EXPECT_EQ(folder.target_size, std::nullopt);
  EXPECT_TRUE(folder.target_modified.has_value());
  EXPECT_EQ(folder.entry, entries_[1]);
#ifndef _WIN32
  const ExistingFileQuestion& link_to_nothing = questions_[2];
  EXPECT_EQ(link_to_nothing.target, out_ / "c.txt");
  EXPECT_EQ(link_to_nothing.target_size, std::nullopt);
  EXPECT_EQ(link_to_nothing.target_modified, std::nullopt);
#endif
}

struct KeepBothCase {
  const char* name;
  Files entries;   // of the archive, in its order
  Files existing;  // in the folder before the unpack
  std::vector<ExistingFileAnswer> answers;
  std::vector<std::string> asked;
  Files files;  // what the folder holds afterwards
  std::size_t kept_both;
};

// A failed case shows its name rather than its bytes.
void PrintTo(const KeepBothCase& kept, std::ostream* out) { *out << kept.name; }

class UnpackEntriesKeepBothTest : public UnpackEntriesTest,
                                  public ::testing::WithParamInterface<KeepBothCase> {};

// The existing file stays as it was, and the entry goes beside it under the first numbered name
// that is free: of the folder's files and of the entries written before, whose files may still
// wait for their names.
TEST_P(UnpackEntriesKeepBothTest, EntryGoesUnderTheFirstFreeNumberedName) {
  const KeepBothCase& kept = GetParam();
  ArchiveBytes bytes(static_cast<int>(kept.entries.size()));
  for (const auto& [name, content] : kept.entries) {
    bytes.Name(name).Chunk(content, 0);
  }
  const std::filesystem::path archive = folder_ / "kept.dat";
  WriteBytes(archive, bytes.Bytes());
  for (const auto& [name, content] : kept.existing) {
    WriteBytes(out_ / name, content);
  }
  const auto entries = ReadArchiveEntries(archive);
  ASSERT_TRUE(entries.has_value());

  const auto unpacked = Unpack(*entries, kept.answers);
  ASSERT_TRUE(unpacked.has_value()) << ArchiveErrorText(unpacked.error());
  EXPECT_EQ(asked_, kept.asked);
  EXPECT_EQ(unpacked->kept_both, kept.kept_both);
  EXPECT_EQ(unpacked->written, kept.entries.size());
  ExpectFiles(kept.files);
}

INSTANTIATE_TEST_SUITE_P(
    Names, UnpackEntriesKeepBothTest,
    ::testing::Values(
        KeepBothCase{"WithExtension",
                     {{"skin.bmp", "new"}},
                     {{"skin.bmp", "old"}},
                     {kKeepBoth},
                     {"skin.bmp"},
                     {{"skin.bmp", "old"}, {"skin (2).bmp", "new"}},
                     1},
        KeepBothCase{"WithoutExtension",
                     {{"readme", "new"}},
                     {{"readme", "old"}},
                     {kKeepBoth},
                     {"readme"},
                     {{"readme", "old"}, {"readme (2)", "new"}},
                     1},
        KeepBothCase{"PastAnExistingNumberedName",
                     {{"skin.bmp", "new"}},
                     {{"skin.bmp", "old"}, {"skin (2).bmp", "old 2"}},
                     {kKeepBoth},
                     {"skin.bmp"},
                     {{"skin.bmp", "old"}, {"skin (2).bmp", "old 2"}, {"skin (3).bmp", "new"}},
                     1},
        KeepBothCase{"FirstGapOfTheNumbers",
                     {{"readme", "new"}},
                     {{"readme", "old"}, {"readme (3)", "old 3"}},
                     {kKeepBoth},
                     {"readme"},
                     {{"readme", "old"}, {"readme (2)", "new"}, {"readme (3)", "old 3"}},
                     1},
        // The second and third find the first's file, which still waits for its name.
        KeepBothCase{"ThreeOfOneNameInOneUnpack",
                     {{"skin.bmp", "one"}, {"skin.bmp", "two"}, {"skin.bmp", "three"}},
                     {{"skin.bmp", "old"}},
                     {kKeepBoth, kKeepBoth, kKeepBoth},
                     {"skin.bmp", "skin.bmp", "skin.bmp"},
                     {{"skin.bmp", "old"},
                      {"skin (2).bmp", "one"},
                      {"skin (3).bmp", "two"},
                      {"skin (4).bmp", "three"}},
                     3},
        // A name the unpack has just given is an existing file for the entry of that name.
        KeepBothCase{"EntryOfTheNameJustKept",
                     {{"skin.bmp", "new"}, {"skin (2).bmp", "other"}},
                     {{"skin.bmp", "old"}},
                     {kKeepBoth, kKeepBoth},
                     {"skin.bmp", "skin (2).bmp"},
                     {{"skin.bmp", "old"}, {"skin (2).bmp", "new"}, {"skin (2) (2).bmp", "other"}},
                     2},
        // And the numbered name passes an entry of that name written before.
        KeepBothCase{"PastAnEntryWrittenBefore",
                     {{"skin (2).bmp", "first"}, {"skin.bmp", "new"}},
                     {{"skin.bmp", "old"}},
                     {kKeepBoth},
                     {"skin.bmp"},
                     {{"skin.bmp", "old"}, {"skin (2).bmp", "first"}, {"skin (3).bmp", "new"}},
                     1}),
    [](const ::testing::TestParamInfo<KeepBothCase>& info) { return info.param.name; });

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

  ASSERT_TRUE(UnpackEntries(*entries, out_, [this](const ExistingFileQuestion& question) {
                asked_.push_back(Shown(question.target.filename()));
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
