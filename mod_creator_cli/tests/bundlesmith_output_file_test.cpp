// The built bundlesmith writing its archive and unpacked files through the whole-file writer: a
// pipe written in place, a link followed, and the file-size limit a user may set with ulimit -f.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/testing/run_program.h"
#include "platform/testing/temporary_folder.h"

namespace mod_creator_cli {

namespace {

using namespace std::string_literals;
using platform::testing::EntryNames;
using platform::testing::ReadBytes;
using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

// One draw ends the chunks of a three-byte file, so the archive of a.txt is the same every run.
const std::string kArchiveOfA =
    "PlumoFile\x01\x05"
    "a.txt\x02"
    "abc\x00"s;

class BundlesmithOutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(work_ / "a.txt", "abc"); }

  platform::testing::ProgramOutcome Run(std::vector<std::string> arguments,
                                        std::optional<rlim_t> file_size_limit = std::nullopt) {
    arguments.insert(arguments.begin(), BUNDLESMITH_EXECUTABLE);
    return platform::testing::RunProgram(arguments, {work_.Path(), file_size_limit});
  }

  TemporaryFolder work_;
};

TEST_F(BundlesmithOutputFileTest, PackOntoAPipeWritesThroughItAndLeavesThePipe) {
  ASSERT_EQ(mkfifo((work_ / "out.dat").c_str(), 0600), 0);
  // Open first, so that bundlesmith's open does not wait; the archive fits in the pipe.
  const int reader = open((work_ / "out.dat").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const auto outcome = Run({"pack", "out.dat", "a.txt"});
  char received[64] = {};
  const ssize_t count = read(reader, received, sizeof received);
  close(reader);
  EXPECT_EQ(outcome.exit_status, 0) << outcome.err;
  EXPECT_EQ(std::string(received, count > 0 ? static_cast<std::size_t>(count) : 0), kArchiveOfA);
  EXPECT_TRUE(std::filesystem::is_fifo(work_ / "out.dat"));
  EXPECT_EQ(EntryNames(work_.Path()), (std::vector<std::string>{"a.txt", "out.dat"}));
}

TEST_F(BundlesmithOutputFileTest, PackThroughADanglingLinkCreatesItsTargetAndKeepsTheLink) {
  std::filesystem::create_symlink("real.dat", work_ / "out.dat");
  const auto outcome = Run({"pack", "out.dat", "a.txt"});
  EXPECT_EQ(outcome.exit_status, 0) << outcome.err;
  EXPECT_EQ(std::filesystem::read_symlink(work_ / "out.dat"), "real.dat");
  EXPECT_EQ(ReadBytes(work_ / "real.dat"), kArchiveOfA);
}

// Past the limit the system would end the process by SIGXFSZ and leave the temporary file; an
// error names the file instead, and the temporary file goes.
TEST_F(BundlesmithOutputFileTest, FileSizeLimitIsAnErrorThatLeavesNoTemporaryFile) {
  constexpr rlim_t kLimit = 64 << 10;
  WriteBytes(work_ / "big.bin", std::string(1 << 20, 'b'));
  ASSERT_EQ(Run({"pack", "big.dat", "big.bin"}).exit_status, 0);
  WriteBytes(work_ / "old.dat", "the old archive");
  std::filesystem::create_directory(work_ / "out");

  const auto packed = Run({"pack", "old.dat", "big.bin"}, kLimit);
  EXPECT_EQ(packed.exit_status, 1);
  EXPECT_EQ(packed.err, "bundlesmith: old.dat: cannot write: File too large\n");
  EXPECT_EQ(ReadBytes(work_ / "old.dat"), "the old archive");

  const auto unpacked = Run({"unpack", "big.dat", "out"}, kLimit);
  EXPECT_EQ(unpacked.exit_status, 1);
  EXPECT_EQ(unpacked.err, "bundlesmith: out/big.bin: cannot write: File too large\n");
  EXPECT_TRUE(EntryNames(work_ / "out").empty());

  EXPECT_EQ(EntryNames(work_.Path()),
            (std::vector<std::string>{"a.txt", "big.bin", "big.dat", "old.dat", "out"}));
}

}  // namespace

}  // namespace mod_creator_cli
