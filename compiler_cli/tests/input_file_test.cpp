// Tests of reading a command's input file whole, and its refusals.
#include "compiler_cli/internal/input_file.h"

#include <gtest/gtest.h>

#include "platform/testing/temporary_folder.h"
#include "platform/utf8_path.h"

namespace compiler_cli {

using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

namespace {

// Checks ReadInput against files of known bytes in a temporary folder and against names that it
// must refuse. Names are passed as UTF-8 text, because ReadInput turns its argument from UTF-8
// into a path, and a refusal must repeat that text unchanged as its subject.
std::string Utf8(const std::filesystem::path& path) { return platform::Utf8FromPath(path); }

TEST(InputFileTest, ReadsEveryByteUnchanged) {
  TemporaryFolder directory;
  // The length is given because the zero byte would otherwise end the string. CR LF and 1A are
  // bytes that a text mode read on Windows would change or stop at.
  const std::string bytes("a\r\nb\n\0\xFF\x1A", 8);
  WriteBytes(directory.Path() / "in.txt", bytes);
  const std::expected<std::string, CommandError> content =
      ReadInput(Utf8(directory.Path() / "in.txt"));
  ASSERT_TRUE(content) << content.error().reason;
  EXPECT_EQ(*content, bytes);
}

TEST(InputFileTest, ReadsANameInUtf8) {
  TemporaryFolder directory;
  const std::filesystem::path path =
      directory.Path() / platform::PathFromUtf8("ch\xC3\xA2teau.txt");
  WriteBytes(path, "[die]");
  const std::expected<std::string, CommandError> content = ReadInput(Utf8(path));
  ASSERT_TRUE(content) << content.error().reason;
  EXPECT_EQ(*content, "[die]");
}

TEST(InputFileTest, StopsAtTheLimit) {
  TemporaryFolder directory;
  // The limit is below ReadStream's block of 65536 bytes, so its first read must be cut to
  // min(65536, 32768) = 32768.
  WriteBytes(directory.Path() / "big", std::string(200000, 'x'));
  const std::expected<std::string, CommandError> content =
      ReadInput(Utf8(directory.Path() / "big"), 32768);
  ASSERT_TRUE(content);
  EXPECT_EQ(content->size(), 32768u);
}

TEST(InputFileTest, RefusesWhatCannotBeRead) {
  TemporaryFolder directory;
  const struct {
    std::string name;
    std::string reason;
  } cases[] = {
      {Utf8(directory.Path() / "missing.txt"), "cannot read: No such file or directory"},
      {Utf8(directory.Path()), "cannot read: is a directory"},
  };
  for (const auto& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    const std::expected<std::string, CommandError> content = ReadInput(test_case.name);
    ASSERT_FALSE(content);
    EXPECT_EQ(content.error().subject, test_case.name);
    EXPECT_EQ(content.error().reason, test_case.reason);
  }
}

TEST(InputFileTest, StandardInputIsNamedAsSuch) {
  EXPECT_EQ(InputDisplayName("-"), "standard input");
  // Only the exact name "-" means the stream; "./-" reaches a file of that name.
  EXPECT_EQ(InputDisplayName("./-"), "./-");
}

}  // namespace

}  // namespace compiler_cli
