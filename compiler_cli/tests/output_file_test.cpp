// Tests of writing an output file whole or not at all, on real files.
#include "compiler_cli/internal/output_file.h"

#include <gtest/gtest.h>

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

TEST(OutputFileTest, CreatesTheFile) {
  TemporaryFolder directory;
  const std::filesystem::path path = directory.Path() / "out.chr";
  ASSERT_TRUE(WriteFileWhole(path, "out.chr", Text(std::string("\x01\x06\r\n", 4))));
  EXPECT_EQ(ReadBytes(path), std::string("\x01\x06\r\n", 4));
  EXPECT_EQ(EntryNames(directory.Path()), std::vector<std::string>{"out.chr"});
}

TEST(OutputFileTest, ReplacesALongerFileWhole) {
  TemporaryFolder directory;
  const std::filesystem::path path = directory.Path() / "out.chr";
  WriteBytes(path, "an older and longer content");
  ASSERT_TRUE(WriteFileWhole(path, "out.chr", Text("new")));
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(EntryNames(directory.Path()), std::vector<std::string>{"out.chr"});
}

TEST(OutputFileTest, FailedWriteLeavesTheOldFileAndNoTemporary) {
  TemporaryFolder directory;
  const std::filesystem::path path = directory.Path() / "out.chr";
  WriteBytes(path, "old");
  const std::expected<void, CommandError> written = WriteFileWhole(path, "out.chr", FailHalfWay);
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().subject, "out.chr");
  EXPECT_TRUE(written.error().reason.starts_with("cannot write")) << written.error().reason;
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(EntryNames(directory.Path()), std::vector<std::string>{"out.chr"});
}

TEST(OutputFileTest, RefusesTargetsThatCannotBeFiles) {
  TemporaryFolder directory;
  std::filesystem::create_directory(directory.Path() / "folder");
  const struct {
    const char* name;
    std::filesystem::path path;
    std::string reason;
  } cases[] = {
      {"a directory", directory.Path() / "folder", "cannot write: is a directory"},
      {"a name ending in a separator", directory.Path() / "new" / "",
       "cannot write: not a file name"},
      {"a missing folder", directory.Path() / "missing" / "out.chr",
       "cannot create: No such file or directory"},
  };
  for (const auto& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    const std::expected<void, CommandError> written =
        WriteFileWhole(test_case.path, "target", Text("x"));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().reason, test_case.reason);
    EXPECT_EQ(EntryNames(directory.Path()), std::vector<std::string>{"folder"});
  }
}

#ifndef _WIN32
TEST(OutputFileTest, ALinkKeepsPointingAtTheNewContent) {
  TemporaryFolder directory;
  WriteBytes(directory.Path() / "real.chr", "old");
  std::filesystem::create_symlink("real.chr", directory.Path() / "link.chr");
  ASSERT_TRUE(WriteFileWhole(directory.Path() / "link.chr", "link.chr", Text("new")));
  EXPECT_TRUE(std::filesystem::is_symlink(directory.Path() / "link.chr"));
  EXPECT_EQ(ReadBytes(directory.Path() / "real.chr"), "new");
  EXPECT_EQ(EntryNames(directory.Path()), (std::vector<std::string>{"link.chr", "real.chr"}));
}

TEST(OutputFileTest, ADeviceIsWrittenNotReplaced) {
  ASSERT_TRUE(WriteFileWhole("/dev/null", "/dev/null", Text("bytes")));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}
#endif

}  // namespace

}  // namespace compiler_cli
