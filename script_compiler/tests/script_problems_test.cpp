// Tests of the problem finder: the first error exactly as CompileScript reports it, the errors of
// later lines, the lines the compiler skips and why, and their words.
#include "script_compiler/script_problems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "script_compiler/file_buffer.h"
#include "script_compiler/line_class.h"
#include "script_compiler/tests/script_text.h"

namespace script_compiler {

namespace {

struct Expected {
  std::size_t line;
  ProblemSeverity severity;
  std::string text;

  friend bool operator==(const Expected&, const Expected&) = default;
};

void PrintTo(const Expected& expected, std::ostream* out) {
  *out << expected.line
       << (expected.severity == ProblemSeverity::kError ? " error: " : " warning: ")
       << expected.text;
}

std::vector<Expected> Found(std::string_view script) {
  std::vector<Expected> found;
  for (const ScriptProblem& problem : FindProblems(script)) {
    found.push_back({problem.line, problem.Severity(), ProblemText(problem)});
  }
  return found;
}

constexpr ProblemSeverity kError = ProblemSeverity::kError;
constexpr ProblemSeverity kWarning = ProblemSeverity::kWarning;

const std::string kUnknown = "This line is ignored: its keyword \"";
const std::string kNotACommand = "\" is not a command.";
const std::string kLeadingBlank =
    "This line is ignored: it begins with a blank, so its keyword is empty, which is not a "
    "command.";
const std::string kLabelBlanks =
    "This line is ignored: the blanks outside its brackets make it no label.";
const std::string kClosingBlanks =
    "This line is ignored: the blanks beside its \"}\" make it no closing line, so it closes no "
    "frame.";

struct ProblemsCase {
  const char* name;
  std::string script;
  std::vector<Expected> problems;
};

// Testing plan: a good script and every line kind that gives nothing; each of the eight
// messages and the four of numbers and sizes, once as the first error and once after one; the
// frame's errors after a first one, closed and not, since they look ahead and not back; the file
// that grows too long, which only a first error can tell; each reason to skip a line, before and
// after an error, and the near misses that are not skipped ("}" alone, a label that is no label).
const ProblemsCase kCases[] = {
    {"empty script", "", {}},
    {"good script",
     Script({"[header]", "setrect 0, 0, 64, 96, 1", "", "[normal]", "frame 2 {", "move 2 0 0 0 4",
             "drawrect 1", "}"}),
     {}},
    {"every error after the first, each on its own",
     Script({"[header]", "setrect 1, 2", "[nosuch]", "bigchain", "frame 3", "move 1", "rotate 1",
             "drawrect 1 2", "drawrect x", "bigchain 40000", "setrect 0,0,64,96,0"}),
     {{2, kError, "Function SetRect requires 5 parameters. Line: 2"},
      {3, kError, "Unrecognized label nosuch on line 3"},
      {4, kError, "Function BigChain requires 1 parameter. Line: 4"},
      {5, kError, "Missing parameter or { on line 5"},
      {6, kError, "Move requires five parameters. Line: 6"},
      {7, kError, "Rotate requires five parameters. Line: 7"},
      {8, kError, "DrawRect requires one parameter. Line: 8"},
      {9, kError, "Parameter is not a number on line 9"},
      {10, kError, "Parameter out of range (0 to 32767) on line 10"},
      {11, kError, "Function SetRect requires 5 parameters. Line: 11"}}},
    {"a line's own checks in the compiler's order",
     Script({"drawrect x", "frame x", "frame x {", "frame 1 {", "setrect 1, 2, x, 40000, 5"}),
     {{1, kError, "Parameter is not a number on line 1"},
      {2, kError, "Missing parameter or { on line 2"},
      {3, kError, "{ without } on line 3"},
      {4, kError, "{ without } on line 4"},
      {5, kError, "Parameter is not a number on line 5"}}},
    {"a frame after the first error is closed by a } after it",
     Script({"drawrect x", "frame 3 {", "drawrect 1", "}", "frame x {", "}"}),
     {{1, kError, "Parameter is not a number on line 1"},
      {5, kError, "Parameter is not a number on line 5"}}},
    {"frames after the last } are not closed, however many",
     Script({"frame 1 {", "}", "move 1", "frame 2 {", "frame 3 {", "} ", "drawrect 1"}),
     {{3, kError, "Move requires five parameters. Line: 3"},
      {4, kError, "{ without } on line 4"},
      {5, kError, "{ without } on line 5"},
      {6, kWarning, kClosingBlanks}}},
    {"a frame longer than the format holds, after a first error",
     "move 1\r\nframe 1 {\r\n" + Repeated("", 32768) + "}",
     {{1, kError, "Move requires five parameters. Line: 1"},
      {2, kError, "Frame longer than 32767 lines on line 2"}}},
    // 51 lines of 646 bytes pass 32767 bytes.
    {"a file too long as the first error, and nothing of it after",
     Repeated("move 32767 32767 32767 32767 32767", 60) + "drawrect x",
     {{51, kError, "Character file exceeds 32767 bytes on line 51"},
      {61, kError, "Parameter is not a number on line 61"}}},
    {"no file too long after a first error",
     "drawrect x\r\n" + Repeated("move 32767 32767 32767 32767 32767", 60),
     {{1, kError, "Parameter is not a number on line 1"}}},
    {"skipped lines, each with its reason",
     Script({"setrec 0, 0, 64, 96, 1", " drawrect 1", " [normal]", "[normal] ", "\t[die]\t", "} ",
             " }", "  ", "fram 3 {", "drawrect\t1", "\tmove 1 2 3 4 5", "sound swing.wav",
             "[a] b"}),
     {{1, kWarning, kUnknown + "setrec" + kNotACommand},
      {2, kWarning, kLeadingBlank},
      {3, kWarning, kLabelBlanks},
      {4, kWarning, kLabelBlanks},
      {5, kWarning, kLabelBlanks},
      {6, kWarning, kClosingBlanks},
      {7, kWarning, kClosingBlanks},
      {8, kWarning, kLeadingBlank},
      {9, kWarning, kUnknown + "fram" + kNotACommand},
      {10, kWarning, kUnknown + "drawrect\\t1" + kNotACommand},
      {11, kWarning, kUnknown + "\\tmove" + kNotACommand},
      {12, kWarning, kUnknown + "sound" + kNotACommand},
      {13, kWarning, kUnknown + "[a]" + kNotACommand}}},
    {"skipped lines before and after the first error",
     Script({"wait 5", "rotate", "wait 5", "rotate"}),
     {{1, kWarning, kUnknown + "wait" + kNotACommand},
      {2, kError, "Rotate requires five parameters. Line: 2"},
      {3, kWarning, kUnknown + "wait" + kNotACommand},
      {4, kError, "Rotate requires five parameters. Line: 4"}}},
    {"control characters of a keyword written out",
     std::string("a\rb\x01\x7F c"),
     {{1, kWarning, kUnknown + "a\\rb\\x01\\x7F" + kNotACommand}}},
    {"lone LF stays in its line", "wait\n5", {{1, kWarning, kUnknown + "wait\\n5" + kNotACommand}}},
    {"what is not skipped",
     Script({"}", "[]", "", "[ normal ]"}),
     {{2, kError, "Unrecognized label  on line 2"},
      {4, kError, "Unrecognized label  normal  on line 4"}}},
};

TEST(ScriptProblemsTest, Problems) {
  for (const ProblemsCase& test_case : kCases) {
    SCOPED_TRACE(test_case.name);
    EXPECT_EQ(Found(test_case.script), test_case.problems);
  }
}

// The first error is the one Save shows, whatever comes after it.
TEST(ScriptProblemsTest, FirstErrorIsCompileScripts) {
  for (const ProblemsCase& test_case : kCases) {
    SCOPED_TRACE(test_case.name);
    FileBuffer buffer;
    const std::expected<void, CompileError> compiled = CompileScript(test_case.script, buffer);
    const std::vector<ScriptProblem> problems = FindProblems(test_case.script);
    const auto first_error =
        std::ranges::find(problems, ProblemSeverity::kError, &ScriptProblem::Severity);
    ASSERT_EQ(first_error != problems.end(), !compiled);
    if (!compiled) {
      EXPECT_EQ(std::get<CompileError>(first_error->what), compiled.error());
      EXPECT_EQ(first_error->line, compiled.error().line);
    }
  }
}

// The skipped lines are those that the line classification calls ignored, and no others.
TEST(ScriptProblemsTest, SkippedLineOfAgreesWithTheClassification) {
  const std::string_view lines[] = {"",       "[die]", "[x]",  "}",       "} ",
                                    " [die]", "move",  "Move", "move\t1", " move 1",
                                    "mov 1",  "[",     "]",    "[die] ",  "{"};
  for (const std::string_view line : lines) {
    SCOPED_TRACE(line);
    EXPECT_EQ(SkippedLineOf(line).has_value(), KindOfLine(line) == LineKind::kIgnored);
  }
}

}  // namespace

}  // namespace script_compiler
