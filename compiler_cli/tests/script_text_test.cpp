// Tests of turning a script file's content into the text the window would hold.
#include "compiler_cli/internal/script_text.h"

#include <gtest/gtest.h>

#include <string>

namespace compiler_cli {

namespace {

struct TextCase {
  const char* name;
  std::string content;
  std::string text;
};

// A line feed gains a carriage return only when none stands right before it, so "a\r\r\n" comes
// back unchanged while "a\rb\n" gains one at its end.
TEST(ScriptTextTest, LineFeedEndsALineAndALoneCarriageReturnStays) {
  // The e after \xAF is spelled \x65 because a hex escape takes in every hex digit that follows
  // it.
  const TextCase cases[] = {
      {"empty", "", ""},
      {"line feeds", "a\nb\n", "a\r\nb\r\n"},
      {"carriage return line feeds", "a\r\nb\r\n", "a\r\nb\r\n"},
      {"mixed", "a\nb\r\nc", "a\r\nb\r\nc"},
      {"leading line feed", "\na", "\r\na"},
      {"lone carriage return", "a\rb\n", "a\rb\r\n"},
      {"carriage returns before a line feed", "a\r\r\n", "a\r\r\n"},
      {"empty lines", "\n\n", "\r\n\r\n"},
      {"byte order mark", "\xEF\xBB\xBF[die]\n", "[die]\r\n"},
      {"byte order mark only at the start", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
      {"UTF-8 kept", "[d\xC3\xAF\x65]\n", "[d\xC3\xAF\x65]\r\n"},
  };
  for (const TextCase& test_case : cases) {
    // A failed EXPECT_EQ lets the loop go on, so the trace tells which row failed.
    SCOPED_TRACE(test_case.name);
    EXPECT_EQ(ScriptTextOf(test_case.content), test_case.text);
  }
}

}  // namespace

}  // namespace compiler_cli
