// Tests of the whole-file writer that hold on every system: new and replaced files, the temporary
// file beside the target, and what a failure leaves.
#include "platform/whole_file_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/internal/console_control_handler.h"
#include "platform/internal/write_target.h"
#include "platform/testing/temporary_folder.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace platform {

namespace {

using platform::testing::EntryNames;
using platform::testing::IsTemporaryName;
using platform::testing::ReadBytes;
using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

std::span<const char> Bytes(const std::string& text) { return {text.data(), text.size()}; }

class WholeFileWriterTest : public ::testing::Test {
 protected:
  TemporaryFolder folder_;
  std::filesystem::path target_ = folder_ / "out.bin";
};

struct Replacement {
  const char* label;
  const char* old_content;  // nullptr: no file before
  std::string new_content;
};

// Testing plan: a new file; a longer old file, whose tail must not survive; a shorter one; and
// an empty content, which still replaces.
const Replacement kReplacements[] = {
    {"NewFile", nullptr, "abc"},
    {"LongerOldFile", "an older and much longer content", "new"},
    {"ShorterOldFile", "old", std::string(3 << 20, 'x')},
    {"EmptyContent", "old", ""},
};

class WholeFileWriterReplacementTest : public WholeFileWriterTest,
                                       public ::testing::WithParamInterface<Replacement> {};

TEST_P(WholeFileWriterReplacementTest, LeavesExactlyTheNewContent) {
  if (GetParam().old_content != nullptr) {
    WriteBytes(target_, GetParam().old_content);
  }
  const auto written = WriteWholeFile(target_, Bytes(GetParam().new_content));
  ASSERT_TRUE(written.has_value()) << written.error().reason.message();
  EXPECT_TRUE(ReadBytes(target_) == GetParam().new_content);
  EXPECT_EQ(EntryNames(folder_.Path()), std::vector<std::string>{"out.bin"});
}

INSTANTIATE_TEST_SUITE_P(Contents, WholeFileWriterReplacementTest,
                         ::testing::ValuesIn(kReplacements),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WholeFileWriterTest, TheNewContentAppearsOnlyAtCommit) {
  WriteBytes(target_, "old");
  auto writer = WholeFileWriter::Open(target_);
  ASSERT_TRUE(writer.has_value()) << writer.error().reason.message();
  ASSERT_TRUE(writer->Write(Bytes("new, ")).has_value());
  ASSERT_TRUE(writer->File().WriteAll(Bytes("in pieces")).has_value());

  EXPECT_EQ(ReadBytes(target_), "old");
  const std::vector<std::string> during = EntryNames(folder_.Path());
  ASSERT_EQ(during.size(), 2u);
  EXPECT_TRUE(IsTemporaryName(during[0])) << during[0];

  ASSERT_TRUE(writer->Commit().has_value());
  EXPECT_EQ(ReadBytes(target_), "new, in pieces");
  EXPECT_EQ(EntryNames(folder_.Path()), std::vector<std::string>{"out.bin"});
}

TEST_F(WholeFileWriterTest, WriterDroppedWithoutCommitLeavesTheOldFileAndNoTemporary) {
  WriteBytes(target_, "old");
  WriteBytes(folder_ / "other.bin", "untouched");
  {
    auto old_kept = WholeFileWriter::Open(target_);
    auto none_made = WholeFileWriter::Open(folder_ / "new.bin");
    ASSERT_TRUE(old_kept.has_value() && none_made.has_value());
    ASSERT_TRUE(old_kept->Write(Bytes("half of it")).has_value());
    ASSERT_TRUE(none_made->Write(Bytes("half of it")).has_value());
  }
  EXPECT_EQ(ReadBytes(target_), "old");
  EXPECT_EQ(EntryNames(folder_.Path()), (std::vector<std::string>{"other.bin", "out.bin"}));
}

TEST_F(WholeFileWriterTest, FolderIsRefusedBeforeAnythingIsMade) {
  std::filesystem::create_directory(target_);
  const auto writer = WholeFileWriter::Open(target_);
  ASSERT_FALSE(writer.has_value());
  EXPECT_EQ(writer.error().step, WriteStep::kInspect);
  EXPECT_EQ(writer.error().reason, std::errc::is_a_directory);
  EXPECT_TRUE(EntryNames(target_).empty());
}

// A file the user protected is not replaced behind their back, as the shell refuses to write it;
// an archive's entry, which stands in a folder the user chose to unpack into, replaces it.
TEST_F(WholeFileWriterTest, ReadOnlyFileIsRefusedUnlessItIsToBeReplaced) {
#ifndef _WIN32
  if (geteuid() == 0) {
    GTEST_SKIP() << "root may write a read-only file";
  }
#endif
  WriteBytes(target_, "old");
  const auto read_only = std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                         std::filesystem::perms::others_write;
  std::filesystem::permissions(target_, read_only, std::filesystem::perm_options::remove);

  const auto refused = WriteWholeFile(target_, Bytes("new"));
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().step, WriteStep::kCheckAccess);
  EXPECT_EQ(refused.error().file, target_);
  EXPECT_EQ(ReadBytes(target_), "old");
  EXPECT_EQ(EntryNames(folder_.Path()), std::vector<std::string>{"out.bin"});

  const auto replaced = WriteWholeFile(target_, Bytes("new"), ExistingTarget::kReplace);
  ASSERT_TRUE(replaced.has_value()) << replaced.error().reason.message();
  EXPECT_EQ(ReadBytes(target_), "new");
  std::filesystem::permissions(target_, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

TEST_F(WholeFileWriterTest, MissingFolderIsACreateFailureAndStaysMissing) {
  const std::filesystem::path missing = folder_ / "missing";
  const auto writer = WholeFileWriter::Open(missing / "out.bin");
  ASSERT_FALSE(writer.has_value());
  EXPECT_EQ(writer.error().step, WriteStep::kCreate);
  EXPECT_EQ(writer.error().reason, std::errc::no_such_file_or_directory);
  EXPECT_EQ(writer.error().file, missing / "out.bin");
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// A folder that took the target's place while the file was written: the rename fails, and the
// folder and what it holds are left as they are.
TEST_F(WholeFileWriterTest, FailedRenameRemovesTheTemporaryFile) {
  auto writer = WholeFileWriter::Open(target_);
  ASSERT_TRUE(writer.has_value());
  ASSERT_TRUE(writer->Write(Bytes("new")).has_value());
  std::filesystem::create_directory(target_);
  WriteBytes(target_ / "inside", "kept");

  const auto committed = writer->Commit();
  ASSERT_FALSE(committed.has_value());
  EXPECT_EQ(committed.error().step, WriteStep::kReplace);
  EXPECT_EQ(committed.error().file, target_);
  EXPECT_EQ(EntryNames(folder_.Path()), std::vector<std::string>{"out.bin"});
  EXPECT_EQ(ReadBytes(target_ / "inside"), "kept");
}

#ifdef _WIN32
// NUL and CON are in every folder, though the file system calls them missing: they are written in
// place, with no temporary file that could never be renamed onto them.
TEST_F(WholeFileWriterTest, DevicesAreWrittenInPlace) {
  for (const std::filesystem::path& device :
       {std::filesystem::path("NUL"), std::filesystem::path("nul"), folder_ / "NUL"}) {
    const auto written = WriteWholeFile(device, Bytes("x"));
    EXPECT_TRUE(written.has_value()) << device << ": " << written.error().reason.message();
  }
  EXPECT_EQ(EntryNames(folder_.Path()), std::vector<std::string>{});
  for (const char* device : {"CON", "CONOUT$", "NUL"}) {
    const auto found = internal::FindWriteTarget(device, ExistingTarget::kFollow);
    ASSERT_TRUE(found.has_value()) << device;
    EXPECT_EQ(found->kind, internal::TargetKind::kPipeOrDevice) << device;
    // An archive's entry of such a name is never written to the device.
    EXPECT_EQ(internal::FindWriteTarget(device, ExistingTarget::kReplace)->kind,
              internal::TargetKind::kMissing)
        << device;
  }
}

// Ctrl-C, Ctrl-Break, a closed console, logoff and shutdown reach the handler, which the child
// calls itself (Wine sends no console events to a process without a console) and then ends as the
// system's handler would.
TEST_F(WholeFileWriterTest, ConsoleEventRemovesTheTemporaryFileAndKeepsTheOldOne) {
  WriteBytes(target_, "old");
  for (const bool event_before_open : {false, true}) {
    EXPECT_EXIT(
        {
          if (event_before_open) {
            internal::RemoveTemporaryFilesOnConsoleEvent(CTRL_C_EVENT);
          }
          auto writer = WholeFileWriter::Open(target_);
          if (!writer || !writer->Write(Bytes(std::string(1 << 20, 'n')))) {
            ExitProcess(1);
          }
          internal::RemoveTemporaryFilesOnConsoleEvent(CTRL_BREAK_EVENT);
          ExitProcess(3);
        },
        ::testing::ExitedWithCode(3), "")
        << "event before open: " << event_before_open;
    EXPECT_EQ(EntryNames(folder_.Path()), std::vector<std::string>{"out.bin"});
    EXPECT_EQ(ReadBytes(target_), "old");
  }
}

// Windows refuses to replace a file that another program holds open without sharing its deletion.
TEST_F(WholeFileWriterTest, TargetHeldOpenKeepsItsContentAndLeavesNoTemporary) {
  WriteBytes(target_, "old");
  std::ifstream held(target_, std::ios::binary);
  ASSERT_TRUE(held.is_open());
  const auto written = WriteWholeFile(target_, Bytes("new"));
  held.close();
  ASSERT_FALSE(written.has_value());
  EXPECT_EQ(written.error().step, WriteStep::kReplace);
  EXPECT_EQ(ReadBytes(target_), "old");
  EXPECT_EQ(EntryNames(folder_.Path()), std::vector<std::string>{"out.bin"});
}
#else
// The temporary name is as long whatever the target's name, so the longest name a folder takes
// works every time, not only when the temporary name happens to be short.
TEST_F(WholeFileWriterTest, LongestNameWorksEveryTime) {
  const std::filesystem::path longest = folder_ / std::string(255, 'n');
  for (int round = 0; round < 20; ++round) {
    const std::string content = "round " + std::to_string(round);
    const auto written = WriteWholeFile(longest, Bytes(content));
    ASSERT_TRUE(written.has_value()) << round << ": " << written.error().reason.message();
    EXPECT_EQ(ReadBytes(longest), content);
  }
  EXPECT_EQ(EntryNames(folder_.Path()), std::vector<std::string>{std::string(255, 'n')});

  const auto too_long = WriteWholeFile(folder_ / std::string(256, 'n'), Bytes("x"));
  ASSERT_FALSE(too_long.has_value());
  EXPECT_EQ(too_long.error().step, WriteStep::kInspect);
  EXPECT_EQ(too_long.error().reason, std::errc::filename_too_long);
  EXPECT_EQ(EntryNames(folder_.Path()).size(), 1u);
}
#endif

}  // namespace

}  // namespace platform
