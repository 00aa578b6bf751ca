// Tests of splitting a script into lines (at CR LF only) and a command line into tokens.
#include "script_compiler/internal/script_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace script_compiler {

namespace {

// Drains the two walkers into vectors so that each table row can compare a whole split, in order,
// with its expected pieces. Both walkers are built over the text and then asked for Next until it
// returns false. The pieces are views, so the characters must outlive them, as the tables' string
// literals do.
std::vector<std::string_view> LinesOf(std::string_view script) {
  std::vector<std::string_view> lines;
  ScriptLines walker(script);
  std::string_view line;
  while (walker.Next(line)) {
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string_view> TokensOf(std::string_view line) {
  std::vector<std::string_view> tokens;
  Tokens walker(line);
  std::string_view token;
  while (walker.Next(token)) {
    tokens.push_back(token);
  }
  return tokens;
}

struct SplitCase {
  std::string_view text;
  std::vector<std::string_view> pieces;
};

// An empty script has no lines; otherwise n separators give n + 1 lines, so two in a row give
// three empty ones. In "a\r\r\nb" only the second CR pairs with the LF, and the first stays in the
// line.
TEST(ScriptLinesTest, SplitsAtCarriageReturnLineFeedOnly) {
  const SplitCase cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"\r\n", {"", ""}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\n", {"a", ""}},
      {"a\nb", {"a\nb"}},
      {"a\rb", {"a\rb"}},
      {"a\r\r\nb", {"a\r", "b"}},
      {"a\n\r\nb", {"a\n", "b"}},
      {"\r\n\r\n", {"", "", ""}},
  };
  for (const SplitCase& test_case : cases) {
    SCOPED_TRACE(std::string(test_case.text));
    EXPECT_EQ(LinesOf(test_case.text), test_case.pieces);
  }
}

// Unlike an empty script, an empty line yields one token, itself empty. Blanks are not merged, and
// neither tabs nor commas split.
TEST(ScriptLinesTest, EveryBlankSeparatesAToken) {
  const SplitCase cases[] = {
      {"", {""}},
      {" ", {"", ""}},
      {"drawrect", {"drawrect"}},
      {"drawrect 1", {"drawrect", "1"}},
      {"drawrect  1", {"drawrect", "", "1"}},
      {"drawrect 1 ", {"drawrect", "1", ""}},
      {" drawrect", {"", "drawrect"}},
      {"drawrect\t1", {"drawrect\t1"}},
      {"setrect 1, 2,3", {"setrect", "1,", "2,3"}},
  };
  for (const SplitCase& test_case : cases) {
    SCOPED_TRACE(std::string(test_case.text));
    EXPECT_EQ(TokensOf(test_case.text), test_case.pieces);
  }
}

// A lone "[" cannot serve as both brackets.
TEST(ScriptLinesTest, RecognisesLabelAndClosingLines) {
  EXPECT_TRUE(IsLabelLine("[]"));
  EXPECT_TRUE(IsLabelLine("[ die ]"));
  EXPECT_FALSE(IsLabelLine("["));
  EXPECT_FALSE(IsLabelLine("]"));
  EXPECT_FALSE(IsLabelLine(" [die]"));
  EXPECT_FALSE(IsLabelLine("[die] "));
  EXPECT_TRUE(IsClosingLine("}"));
  EXPECT_FALSE(IsClosingLine("} "));
  EXPECT_FALSE(IsClosingLine(" }"));
  EXPECT_FALSE(IsClosingLine("}}"));
}

}  // namespace

}  // namespace script_compiler
