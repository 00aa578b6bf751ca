// Tests of the quick fixes: each fix's line before and after, and that the fixed line has no
// problem left and compiles to the bytes meant.
#include "script_compiler/quick_fixes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script_compiler/compile_script.h"
#include "script_compiler/error_text.h"
#include "script_compiler/file_buffer.h"
#include "script_compiler/script_problems.h"
#include "script_compiler/tests/bytes.h"

namespace script_compiler {

namespace {

// A closing line after it, so that a frame line compiles on its own.
std::string WithClosingLine(std::string_view line) { return std::string(line) + "\r\n}"; }

std::optional<std::string> Fix(QuickFixKind kind, std::string_view line) {
  switch (kind) {
    case QuickFixKind::kNearestCommand:
      return NearestCommandFix(line);
    case QuickFixKind::kNearestLabel:
      return NearestLabelFix(line);
    case QuickFixKind::kRemoveLeadingBlanks:
      return RemoveLeadingBlanksFix(line);
    case QuickFixKind::kLabelBlanks:
      return LabelBlanksFix(line);
    case QuickFixKind::kClosingBlanks:
      return ClosingBlanksFix(line);
    case QuickFixKind::kSeparateParameters:
      return SeparateParametersFix(line);
  }
  return std::nullopt;
}

struct FixCase {
  std::string_view before;
  QuickFixKind kind;
  std::string_view after;
  std::string_view bytes;  // of the line after the fix
};

constexpr QuickFixKind kCommand = QuickFixKind::kNearestCommand;
constexpr QuickFixKind kLabel = QuickFixKind::kNearestLabel;
constexpr QuickFixKind kLeading = QuickFixKind::kRemoveLeadingBlanks;
constexpr QuickFixKind kLabelBlanks = QuickFixKind::kLabelBlanks;
constexpr QuickFixKind kClosing = QuickFixKind::kClosingBlanks;
constexpr QuickFixKind kSeparate = QuickFixKind::kSeparateParameters;

// Testing plan: a misspelt keyword of each command by each kind of edit (a letter missing, one
// more, one changed, two swapped) and in capitals; blanks and tabs before a line, around a label
// and inside its brackets, beside a brace; the parameters of each command family joined by
// commas, tabs or doubled blanks, where the compiler refuses the line and where it skips it; a
// misspelt label.
const FixCase kFixCases[] = {
    {"setrec 0, 0, 64, 96, 1", kCommand, "setrect 0, 0, 64, 96, 1", "02 00 00 40 60 01"},
    {"fram 3 {", kCommand, "frame 3 {", "04 03 00"},
    {"drawrects 5", kCommand, "drawrect 5", "08 05"},
    {"mvoe 1 2 3 4 5", kCommand, "move 1 2 3 4 5", "05 01 02 03 04 05"},
    {"bigchian 7", kCommand, "bigchain 7", "03 07"},
    {"ROTATR 1, 2, 3, 4, 5", kCommand, "rotate 1, 2, 3, 4, 5", "06 01 02 03 04 05"},
    {" drawrect 1", kLeading, "drawrect 1", "08 01"},
    {"\t  setrect 0, 0, 64, 96, 1", kLeading, "setrect 0, 0, 64, 96, 1", "02 00 00 40 60 01"},
    {"  ", kLeading, "", ""},
    {" }", kClosing, "}", ""},
    {"} \t", kClosing, "}", ""},
    {" [normal]", kLabelBlanks, "[normal]", "01 02"},
    {"[die] ", kLabelBlanks, "[die]", "01 06"},
    {"\t[Combo]\t", kLabelBlanks, "[Combo]", "01 03"},
    {" [ chain ] ", kLabelBlanks, "[chain]", "01 04"},
    {"[ header]", kLabelBlanks, "[header]", "01 01"},
    {"[bigchain ]", kLabelBlanks, "[bigchain]", "01 05"},
    {"setrect 0,0,64,96,0", kSeparate, "setrect 0, 0, 64, 96, 0", "02 00 00 40 60 00"},
    {"move 2,0,0,0,4", kSeparate, "move 2, 0, 0, 0, 4", "05 02 00 00 00 04"},
    {"rotate 1,2 3,4\t5", kSeparate, "rotate 1, 2, 3, 4, 5", "06 01 02 03 04 05"},
    {"setrect,1,2,3,4,5", kSeparate, "setrect 1, 2, 3, 4, 5", "02 01 02 03 04 05"},
    {"Move 1, 2, 3, 4,  5", kSeparate, "Move 1, 2, 3, 4, 5", "05 01 02 03 04 05"},
    {"drawrect  1", kSeparate, "drawrect 1", "08 01"},
    {"drawrect 1 ", kSeparate, "drawrect 1", "08 01"},
    {"drawrect 300,", kSeparate, "drawrect 300", "08 FF 2D"},
    {"bigchain\t3", kSeparate, "bigchain 3", "03 03"},
    {"frame 3  {", kSeparate, "frame 3 {", "04 03 00"},
    {"frame\t3\t{", kSeparate, "frame 3 {", "04 03 00"},
    {"[nromal]", kLabel, "[normal]", "01 02"},
    {"[DEI]", kLabel, "[die]", "01 06"},
    {"[combos]", kLabel, "[combo]", "01 03"},
};

TEST(QuickFixesTest, EachFixMendsItsLine) {
  for (const FixCase& test_case : kFixCases) {
    SCOPED_TRACE(std::string(test_case.before));
    EXPECT_FALSE(FindProblems(WithClosingLine(test_case.before)).empty())
        << "a line without a problem needs no fix";
    EXPECT_EQ(Fix(test_case.kind, test_case.before), std::string(test_case.after));
    const std::vector<QuickFix> fixes = QuickFixesOf(test_case.before);
    ASSERT_FALSE(fixes.empty());
    EXPECT_EQ(fixes.front(), (QuickFix{test_case.kind, std::string(test_case.after)}));

    EXPECT_TRUE(FindProblems(WithClosingLine(test_case.after)).empty());
    FileBuffer buffer;
    const std::expected<void, CompileError> compiled =
        CompileScript(WithClosingLine(test_case.after), buffer);
    ASSERT_TRUE(compiled) << CompileErrorText(compiled.error());
    EXPECT_EQ(HexOf(ContentOf(buffer)), HexOf(Hex(test_case.bytes)));
  }
}

// Lines that the compiler reads, and problems that no edit of the line alone can mend or guess.
TEST(QuickFixesTest, NoFixWhereNoneMends) {
  const std::string_view lines[] = {
      "setrect 0, 0, 64, 96, 1",  // good lines
      "[normal]",
      "",
      "}",
      "frame 3 {",        // closed by a later line, or by none
      "sound swing.wav",  // far from every command
      "rect 1",
      "drawrect x",  // the number itself is wrong
      "drawrect 40000",
      "setrect 1, 2",  // numbers missing
      "drawrect 1 2",
      "[nosuch]",  // no label near
      "[ nosuch ]",
      "[]",
      "setrec,1",  // neither a word nor a command's parameters
  };
  for (const std::string_view line : lines) {
    SCOPED_TRACE(std::string(line));
    EXPECT_EQ(QuickFixesOf(line), std::vector<QuickFix>{});
  }
}

// A line with two problems offers the fix that mends both first, and one fixed line only once.
TEST(QuickFixesTest, FixesInOrderWithoutRepeats) {
  EXPECT_EQ(QuickFixesOf(" [normal]"),
            (std::vector<QuickFix>{{QuickFixKind::kLabelBlanks, "[normal]"}}));
  EXPECT_EQ(QuickFixesOf(" drawrect  1"),
            (std::vector<QuickFix>{{QuickFixKind::kSeparateParameters, "drawrect 1"},
                                   {QuickFixKind::kRemoveLeadingBlanks, "drawrect  1"}}));
  EXPECT_EQ(QuickFixesOf(" [ die ] "),
            (std::vector<QuickFix>{{QuickFixKind::kLabelBlanks, "[die]"},
                                   {QuickFixKind::kRemoveLeadingBlanks, "[ die ] "}}));
  // One problem at a time where no fix mends both.
  EXPECT_EQ(QuickFixesOf(" setrec 1, 2, 3, 4, 5"),
            (std::vector<QuickFix>{{QuickFixKind::kRemoveLeadingBlanks, "setrec 1, 2, 3, 4, 5"}}));
  EXPECT_EQ(QuickFixesOf("setrec 0,0,64,96,0"),
            (std::vector<QuickFix>{{QuickFixKind::kNearestCommand, "setrect 0,0,64,96,0"}}));
}

TEST(QuickFixesTest, SpellingDistance) {
  struct DistanceCase {
    std::string_view text;
    std::string_view other;
    std::size_t limit;
    std::optional<std::size_t> distance;
  };
  const std::string long_token(1000, 'a');
  const DistanceCase cases[] = {
      {"setrect", "setrect", 2, 0},
      {"SetRect", "setrect", 2, 0},
      {"setrec", "setrect", 2, 1},
      {"setrectt", "setrect", 2, 1},
      {"sedrect", "setrect", 2, 1},
      {"mvoe", "move", 1, 1},
      {"ab", "ba", 1, 1},
      {"kitten", "sitting", 3, 3},
      {"kitten", "sitting", 2, {}},
      {"x", "move", 1, {}},
      {"", "die", 3, 3},
      {long_token, "die", 2, {}},
  };
  for (const DistanceCase& test_case : cases) {
    SCOPED_TRACE(std::string(test_case.text) + " / " + std::string(test_case.other));
    EXPECT_EQ(SpellingDistance(test_case.text, test_case.other, test_case.limit),
              test_case.distance);
  }
}

}  // namespace

}  // namespace script_compiler
