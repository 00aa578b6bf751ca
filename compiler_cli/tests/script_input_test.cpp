// Tests of reading a script file in bounded steps: a file past the limit is refused, and read no
// further than one byte past it.
#include "compiler_cli/internal/script_input.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "platform/testing/temporary_folder.h"
#include "platform/utf8_path.h"

namespace compiler_cli {

using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

namespace {

struct LimitCase {
  const char* name;
  std::string path;  // "{dir}" stands for the test's folder
  std::size_t limit;
  std::optional<std::string> refusal;  // the reason; none for a script that is read
};

// Testing plan: a file of exactly the limit and one a byte over it, the limit in bytes and in
// whole mebibytes as the message shows it, and a device that never ends, which only a bounded
// read can refuse.
TEST(ScriptInputTest, AScriptPastTheLimitIsRefused) {
  TemporaryFolder directory;
  const std::string folder = platform::Utf8FromPath(directory.Path());
  WriteBytes(directory.Path() / "full.txt", "[die]\n[a]");
  WriteBytes(directory.Path() / "over.txt", "[die]\n[ab]");
  const LimitCase cases[] = {
      {"exactly the limit", folder + "/full.txt", 9, std::nullopt},
      {"one byte over", folder + "/over.txt", 9,
       "is larger than 9 bytes, the most a script may be"},
      {"one byte over a limit of one", folder + "/over.txt", 1,
       "is larger than 1 byte, the most a script may be"},
#ifdef __linux__
      {"endless device", "/dev/zero", 1024 * 1024,
       "is larger than 1 MiB, the most a script may be"},
#endif
  };
  for (const LimitCase& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    script_compiler::ScriptFileRules rules = kScriptFileRules;
    rules.max_file_bytes = test_case.limit;
    const std::expected<std::string, CommandError> script = ReadScript(test_case.path, rules);
    if (!test_case.refusal) {
      ASSERT_TRUE(script) << script.error().reason;
      EXPECT_EQ(*script, "[die]\r\n[a]");
      continue;
    }
    ASSERT_FALSE(script);
    EXPECT_EQ(script.error().subject, test_case.path);
    EXPECT_EQ(script.error().reason, *test_case.refusal);
  }
}

}  // namespace

}  // namespace compiler_cli
