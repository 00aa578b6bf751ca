// Tests of the reasons posewright gives when its output file cannot be written; the writer
// itself is tested in platform/tests.
#include "compiler_cli/internal/output_file.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <cstring>

#include "platform/testing/temporary_folder.h"

namespace compiler_cli {

using platform::testing::EntryNames;
using platform::testing::ReadBytes;
using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

namespace {

WriteContent Text(const std::string& text) {
  return [text](std::ostream& stream) { stream << text; };
}

// A writer that fails half way, as a full disk would.
void FailHalfWay(std::ostream& stream) {
  stream << "half";
  stream.setstate(std::ios::badbit);
}

TEST(OutputFileTest, ReplacesALongerFileWhole) {
  TemporaryFolder directory;
  const std::filesystem::path path = directory.Path() / "out.chr";
  WriteBytes(path, "an older and longer content");
  ASSERT_TRUE(WriteFileWhole(path, "out.chr", Text(std::string("\x01\x06\r\n", 4))));
  EXPECT_EQ(ReadBytes(path), std::string("\x01\x06\r\n", 4));
  EXPECT_EQ(EntryNames(directory.Path()), std::vector<std::string>{"out.chr"});
}

TEST(OutputFileTest, FailedContentLeavesTheOldFileAndNoTemporary) {
  TemporaryFolder directory;
  const std::filesystem::path path = directory.Path() / "out.chr";
  WriteBytes(path, "old");
  const std::expected<void, CommandError> written = WriteFileWhole(path, "out.chr", FailHalfWay);
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().subject, "out.chr");
  EXPECT_EQ(written.error().reason, "cannot write");
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(EntryNames(directory.Path()), std::vector<std::string>{"out.chr"});
}

#ifndef _WIN32
// A socket is no file to write: it opens as a device would, and fails there.
void MakeSocket(const std::filesystem::path& path) {
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  close(listener);
}
#endif

// Testing plan: one row for each step at which the writer can refuse before writing, with the
// reason posewright gives for it.
TEST(OutputFileTest, RefusesTargetsThatCannotBeFiles) {
  TemporaryFolder directory;
  std::filesystem::create_directory(directory.Path() / "folder");
#ifndef _WIN32
  std::filesystem::create_symlink("loop.chr", directory.Path() / "loop.chr");
  MakeSocket(directory.Path() / "socket");
#endif
  const std::vector<std::string> before = EntryNames(directory.Path());
  const struct {
    const char* name;
    std::filesystem::path path;
    std::string reason;
  } cases[] = {
      {"a directory", directory.Path() / "folder",
       "cannot write: " + std::make_error_code(std::errc::is_a_directory).message()},
      {"a name ending in a separator", directory.Path() / "new" / "",
       "cannot write: not a file name"},
      {"a missing folder", directory.Path() / "missing" / "out.chr",
       "cannot create a file beside it: No such file or directory"},
#ifndef _WIN32
      {"a link to itself", directory.Path() / "loop.chr",
       "cannot write: Too many levels of symbolic links"},
      {"a name too long", directory.Path() / std::string(256, 'n'),
       "cannot create: File name too long"},
      {"a socket", directory.Path() / "socket", "cannot open: No such device or address"},
#endif
  };
  for (const auto& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    const std::expected<void, CommandError> written =
        WriteFileWhole(test_case.path, "target", Text("x"));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().reason, test_case.reason);
    EXPECT_EQ(EntryNames(directory.Path()), before);
  }
}

}  // namespace

}  // namespace compiler_cli
