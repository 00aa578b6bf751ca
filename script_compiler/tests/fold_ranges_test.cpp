// Tests of the ranges an editor folds: sections from label to label, frames to their closing line.
#include "script_compiler/fold_ranges.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace script_compiler {

void PrintTo(const FoldRange& range, std::ostream* out) {
  *out << (range.kind == FoldKind::kSection ? "section " : "frame ") << range.first_line << " to "
       << range.last_line;
}

namespace {

constexpr FoldKind kSection = FoldKind::kSection;
constexpr FoldKind kFrame = FoldKind::kFrame;

std::string Script(std::initializer_list<std::string_view> lines) {
  std::string script;
  bool first = true;
  for (std::string_view line : lines) {
    if (!first) {
      script += "\r\n";
    }
    script += line;
    first = false;
  }
  return script;
}

struct FoldCase {
  const char* name;
  std::string script;
  std::vector<FoldRange> ranges;
};

// Testing plan: a section ends before the next label and keeps no empty lines at its end, and a
// label alone folds nothing; a frame ends at the first "}" line after it, as the compiler's frame
// count does, whatever lies between (labels included), so frames in frames share their end, and
// a frame the compile refuses (no closing line, a parameter too few or too many, a "}" with a
// blank) folds nothing; ranges come in the order of their first lines.
TEST(FoldRangesTest, FoldsSectionsAndFramesAsTheCompilerReadsThem) {
  const FoldCase cases[] = {
      {"empty script", "", {}},
      {"no labels", Script({"setrect 1, 2, 3, 4, 5", "drawrect 1"}), {}},
      {"two sections",
       Script({"[header]", "drawrect 1", "[die]", "drawrect 2", "move 1 2 3 4 5"}),
       {{kSection, 1, 2}, {kSection, 3, 5}}},
      {"empty lines end no section",
       Script({"[header]", "", "drawrect 1", "", "", "[die]", ""}),
       {{kSection, 1, 3}}},
      {"a label alone", Script({"[header]", "", "[die]"}), {}},
      {"ignored lines belong to it", Script({"[normal]", "wait 5 5"}), {{kSection, 1, 2}}},
      {"lines before the first label",
       Script({"drawrect 1", "[die]", "drawrect 2"}),
       {{kSection, 2, 3}}},
      {"a frame in a section",
       Script({"[normal]", "frame 3 {", "move 1 2 3 4 5", "", "drawrect 1", "}", "[die]"}),
       {{kSection, 1, 6}, {kFrame, 2, 6}}},
      {"a frame closed at once", Script({"frame 0 {", "}"}), {{kFrame, 1, 2}}},
      {"frames share a closing line",
       Script({"frame 1 {", "frame 2 {", "drawrect 1", "}", "frame 3 {", "}"}),
       {{kFrame, 1, 4}, {kFrame, 2, 4}, {kFrame, 5, 6}}},
      {"a frame runs past a label",
       Script({"[normal]", "frame 1 {", "drawrect 1", "[combo]", "drawrect 2", "}"}),
       {{kSection, 1, 3}, {kFrame, 2, 6}, {kSection, 4, 6}}},
      {"frames the compile refuses",
       Script({"frame 1", "frame 1 { x", "Frame 1 {", "} ", " }", "drawrect 1"}),
       {}},
      {"a keyword in any case", Script({"FRAME 1 {", "}"}), {{kFrame, 1, 2}}},
      {"not a frame", Script({"frame\t1 {", " frame 1 {", "[frame 1 {]", "}"}), {{kSection, 3, 4}}},
      {"lone LF and CR stay inside a line",
       "[normal]\r\nframe 1 {\r\n}\n\r\n}\r\n\r\r\n[die]\n",
       {{kSection, 1, 6}, {kFrame, 2, 4}}},
  };
  for (const FoldCase& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    EXPECT_EQ(FoldRanges(test_case.script), test_case.ranges);
  }
}

}  // namespace

}  // namespace script_compiler
