// Tests of classifying a script line for an editor's colours.
#include "script_compiler/line_class.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script_compiler/compile_script.h"
#include "script_compiler/file_buffer.h"

namespace script_compiler {

namespace {

struct ClassCase {
  std::string_view line;
  LineKind kind;
  std::vector<LineSpan> spans;
};

constexpr SpanKind kLabel = SpanKind::kLabel;
constexpr SpanKind kKeyword = SpanKind::kKeyword;
constexpr SpanKind kNumber = SpanKind::kNumber;
constexpr SpanKind kBrace = SpanKind::kBrace;

// Testing plan: one row per line kind and per command family (five numbers with commas, one
// number, frame), then the edges where a near miss changes the kind: a typo in a keyword, a
// blank before it or a tab after it, blanks around a label or a brace. Numbers: commas that the
// command removes stay out of the span, commas that it keeps make a non-number, a value out of
// range is still drawn as a number, and parameters past the count get nothing.
const ClassCase kCases[] = {
    {"", LineKind::kEmpty, {}},
    {"[normal]", LineKind::kLabel, {{kLabel, 0, 8}}},
    {"[NoSuch]", LineKind::kLabel, {{kLabel, 0, 8}}},
    {"[]", LineKind::kLabel, {{kLabel, 0, 2}}},
    {" [normal]", LineKind::kIgnored, {}},
    {"[normal] ", LineKind::kIgnored, {}},
    {"setrect 0, 0, 64, 96, 1",
     LineKind::kCommand,
     {{kKeyword, 0, 7},
      {kNumber, 8, 1},
      {kNumber, 11, 1},
      {kNumber, 14, 2},
      {kNumber, 18, 2},
      {kNumber, 22, 1}}},
    {"Move 2 0 0 0 4",
     LineKind::kCommand,
     {{kKeyword, 0, 4},
      {kNumber, 5, 1},
      {kNumber, 7, 1},
      {kNumber, 9, 1},
      {kNumber, 11, 1},
      {kNumber, 13, 1}}},
    {"ROTATE 1.5, +2, 1,5, 4, 40000",
     LineKind::kCommand,
     {{kKeyword, 0, 6},
      {kNumber, 7, 3},
      {kNumber, 12, 2},
      {kNumber, 16, 3},
      {kNumber, 21, 1},
      {kNumber, 24, 5}}},
    {"drawrect 1", LineKind::kCommand, {{kKeyword, 0, 8}, {kNumber, 9, 1}}},
    {"drawrect 1,", LineKind::kCommand, {{kKeyword, 0, 8}}},
    {"bigchain x", LineKind::kCommand, {{kKeyword, 0, 8}}},
    {"bigchain 7 8", LineKind::kCommand, {{kKeyword, 0, 8}, {kNumber, 9, 1}}},
    {"frame 3 {", LineKind::kCommand, {{kKeyword, 0, 5}, {kNumber, 6, 1}, {kBrace, 8, 1}}},
    {"Frame 3", LineKind::kCommand, {{kKeyword, 0, 5}, {kNumber, 6, 1}}},
    {"frame 3 (", LineKind::kCommand, {{kKeyword, 0, 5}, {kNumber, 6, 1}}},
    {"setrect", LineKind::kCommand, {{kKeyword, 0, 7}}},
    {"}", LineKind::kClosing, {{kBrace, 0, 1}}},
    {"} ", LineKind::kIgnored, {}},
    {"setrec 0, 0, 64, 96, 1", LineKind::kIgnored, {}},
    {"fram 3 {", LineKind::kIgnored, {}},
    {" setrect 0, 0, 64, 96, 1", LineKind::kIgnored, {}},
    {"drawrect\t1", LineKind::kIgnored, {}},
    {"dra\xC5\xB5rect 1", LineKind::kIgnored, {}},
    {"sound swing.wav", LineKind::kIgnored, {}},
};

TEST(LineClassTest, KindsAndSpansFollowTheCompilersRules) {
  for (const ClassCase& test_case : kCases) {
    SCOPED_TRACE(std::string(test_case.line));
    const LineClass result = ClassifyLine(test_case.line);
    EXPECT_EQ(result.kind, test_case.kind);
    EXPECT_EQ(result.spans, test_case.spans);
  }
}

// The dimmed lines are exactly those the compiler skips: a line classified as ignored compiles
// to nothing, and every command line, even in a closed frame, makes the compile do something.
TEST(LineClassTest, IgnoredLinesAreThoseTheCompilerSkips) {
  for (const ClassCase& test_case : kCases) {
    SCOPED_TRACE(std::string(test_case.line));
    FileBuffer buffer;
    const std::string script = std::string(test_case.line) + "\r\n}";
    const auto compiled = CompileScript(script, buffer);
    const bool does_nothing = compiled.has_value() && buffer.i_FileLen == 0;
    const LineKind kind = ClassifyLine(test_case.line).kind;
    EXPECT_EQ(does_nothing,
              kind == LineKind::kIgnored || kind == LineKind::kEmpty || kind == LineKind::kClosing);
  }
}

}  // namespace

}  // namespace script_compiler
