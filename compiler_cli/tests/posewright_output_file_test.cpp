// The built posewright writing its output through the whole-file writer: the longest name a
// folder takes, a link followed, a mode kept and a pipe written in place.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/testing/run_program.h"
#include "platform/testing/temporary_folder.h"

namespace compiler_cli {

namespace {

using platform::testing::EntryNames;
using platform::testing::ReadBytes;
using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

const std::string kScript = "[die]\n";
const std::string kCharacterFile = "\x01\x06";

class PosewrightOutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(work_ / "in.txt", kScript);
    WriteBytes(work_ / "in.chr", kCharacterFile);
  }

  platform::testing::ProgramOutcome Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), POSEWRIGHT_PATH);
    return platform::testing::RunProgram(arguments, {work_.Path(), std::nullopt});
  }

  TemporaryFolder work_;
};

// With a temporary name that grows with the target's, names near 255 bytes failed now and then.
TEST_F(PosewrightOutputFileTest, LongestNameAFolderTakesWorksEveryTime) {
  const std::string longest(255, 'n');
  for (int round = 0; round < 20; ++round) {
    const auto outcome = Run({"compile", "in.txt", "-o", longest});
    ASSERT_EQ(outcome.exit_status, 0) << round << ": " << outcome.err;
  }
  EXPECT_EQ(ReadBytes(work_ / longest), kCharacterFile);
  EXPECT_EQ(EntryNames(work_.Path()), (std::vector<std::string>{"in.chr", "in.txt", longest}));
}

TEST_F(PosewrightOutputFileTest, DanglingLinkLeadsToANewFileAndStays) {
  std::filesystem::create_symlink("real.chr", work_ / "out.chr");
  const auto outcome = Run({"compile", "in.txt", "-o", "out.chr"});
  EXPECT_EQ(outcome.exit_status, 0) << outcome.err;
  EXPECT_EQ(std::filesystem::read_symlink(work_ / "out.chr"), "real.chr");
  EXPECT_EQ(ReadBytes(work_ / "real.chr"), kCharacterFile);
}

TEST_F(PosewrightOutputFileTest, ReplacedFileKeepsItsMode) {
  WriteBytes(work_ / "out.chr", "old");
  ASSERT_EQ(chmod((work_ / "out.chr").c_str(), 0600), 0);
  const auto outcome = Run({"compile", "in.txt", "-o", "out.chr"});
  EXPECT_EQ(outcome.exit_status, 0) << outcome.err;
  struct stat status {};
  ASSERT_EQ(stat((work_ / "out.chr").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  EXPECT_EQ(ReadBytes(work_ / "out.chr"), kCharacterFile);
}

TEST_F(PosewrightOutputFileTest, DecompileOntoAPipeWritesThroughIt) {
  ASSERT_EQ(mkfifo((work_ / "script").c_str(), 0600), 0);
  // Open first, so that posewright's open does not wait; the script fits in the pipe.
  const int reader = open((work_ / "script").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const auto outcome = Run({"decompile", "in.chr", "-o", "script"});
  char received[64] = {};
  const ssize_t count = read(reader, received, sizeof received);
  close(reader);
  EXPECT_EQ(outcome.exit_status, 0) << outcome.err;
  EXPECT_EQ(std::string(received, count > 0 ? static_cast<std::size_t>(count) : 0), "[die]\r\n");
  EXPECT_TRUE(std::filesystem::is_fifo(work_ / "script"));
}

}  // namespace

}  // namespace compiler_cli
