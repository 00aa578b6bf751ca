// Tests of a script's outline: its label and frame lines, numbered as the compiler numbers them.
#include "script_compiler/script_outline.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace script_compiler {

void PrintTo(const OutlineEntry& entry, std::ostream* out) {
  *out << (entry.kind == OutlineKind::kLabel ? "label" : "frame") << " on line " << entry.line
       << ": \"" << entry.text << '"';
}

namespace {

constexpr OutlineKind kLabel = OutlineKind::kLabel;
constexpr OutlineKind kFrame = OutlineKind::kFrame;

struct OutlineCase {
  const char* name;
  std::string script;
  std::vector<OutlineEntry> entries;
};

// Testing plan: the kinds the compiler tells apart (a label line in any case, known or not; a
// frame keyword in any case, with or without its parameters) against their near misses (blanks
// around a label or before a keyword, a tab after it, "}"), and line numbers as the compiler
// counts them: only CR LF ends a line, so a lone LF or CR does not move the number on.
TEST(ScriptOutlineTest, ListsLabelsAndFramesWithTheirLines) {
  const OutlineCase cases[] = {
      {"empty script", "", {}},
      {"no labels or frames", "setrect 1, 2, 3, 4, 5\r\n\r\n}", {}},
      {"a small script",
       "[header]\r\nsetrect 0, 0, 64, 96, 1\r\n[Normal]\r\nframe 3 {\r\nmove 2, 0, 0, 0, 4\r\n"
       "}\r\n[die]",
       {{kLabel, 1, "[header]"},
        {kLabel, 3, "[Normal]"},
        {kFrame, 4, "frame 3 {"},
        {kLabel, 7, "[die]"}}},
      {"unknown and empty labels", "[nosuch]\r\n[]", {{kLabel, 1, "[nosuch]"}, {kLabel, 2, "[]"}}},
      {"frames the compile refuses",
       "FRAME 3 {\r\nframe\r\nframe 1 { }",
       {{kFrame, 1, "FRAME 3 {"}, {kFrame, 2, "frame"}, {kFrame, 3, "frame 1 { }"}}},
      {"near misses", " [die]\r\n[die] \r\n frame 1 {\r\nframe\t1 {\r\nframes 1 {\r\n[", {}},
      {"lone LF and CR",
       "drawrect 1\n[die]\r\n[combo]\r\n[a\rb]\r\nframe 1 {\n}",
       {{kLabel, 2, "[combo]"}, {kLabel, 3, "[a\rb]"}, {kFrame, 4, "frame 1 {\n}"}}},
      {"after an empty last line", "\r\n\r\n[die]\r\n", {{kLabel, 3, "[die]"}}},
  };
  for (const OutlineCase& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    EXPECT_EQ(ScriptOutline(test_case.script), test_case.entries);
  }
}

// A long line is cut where a character ends, never inside one.
TEST(ScriptOutlineTest, ShortensLongLinesAtACharacterEnd) {
  const std::string ellipsis = "\xE2\x80\xA6";
  const std::string frame = "frame 1 {" + std::string(kOutlineTextLimit, ' ');
  std::string label = "[" + std::string(kOutlineTextLimit - 2, 'a');
  label += "\xC3\xA9\xC3\xA9]";  // "éé]": the limit falls inside the first é
  const std::string exact = "[" + std::string(kOutlineTextLimit - 2, 'b') + "]";
  const std::vector<OutlineEntry> entries = ScriptOutline(frame + "\r\n" + label + "\r\n" + exact);
  ASSERT_EQ(entries.size(), 3U);
  EXPECT_EQ(entries[0].text, frame.substr(0, kOutlineTextLimit) + ellipsis);
  EXPECT_EQ(entries[1].text, label.substr(0, kOutlineTextLimit - 1) + ellipsis);
  EXPECT_EQ(entries[2].text, exact);
}

}  // namespace

}  // namespace script_compiler
