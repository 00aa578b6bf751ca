// Finding sections and frames in one walk over the script's lines.
#include "script_compiler/fold_ranges.h"

#include <algorithm>

#include "script_compiler/internal/frame_line.h"
#include "script_compiler/internal/script_lines.h"

namespace script_compiler {

namespace {

class SectionTracker {
 public:
  explicit SectionTracker(std::vector<FoldRange>& ranges) : ranges_(ranges) {}

  void Label(std::size_t line_number) {
    End();
    label_ = line_number;
    last_written_ = line_number;
  }

  void Written(std::size_t line_number) { last_written_ = line_number; }

  void End() {
    if (label_ != 0 && last_written_ > label_) {
      ranges_.push_back({FoldKind::kSection, label_, last_written_});
    }
    label_ = 0;
  }

 private:
  std::vector<FoldRange>& ranges_;
  // The section's label line; 0 before the first. (Not an optional: GCC 12 at -O2 takes its
  // value for uninitialised behind every check.)
  std::size_t label_ = 0;
  std::size_t last_written_ = 0;  // the section's last line that is not empty
};

}  // namespace

std::vector<FoldRange> FoldRanges(std::string_view script) {
  std::vector<FoldRange> ranges;
  SectionTracker section(ranges);
  // Frames that wait for the next closing line, which ends them all.
  std::vector<std::size_t> open_frames;
  ScriptLines lines(script);
  std::string_view line;
  for (std::size_t line_number = 1; lines.Next(line); ++line_number) {
    if (IsLabelLine(line)) {
      section.Label(line_number);
      continue;
    }
    if (line.empty()) {
      continue;
    }
    section.Written(line_number);
    if (IsClosingLine(line)) {
      for (const std::size_t frame : open_frames) {
        ranges.push_back({FoldKind::kFrame, frame, line_number});
      }
      open_frames.clear();
    } else if (FrameLineKind(line) == FrameLine::kOpening) {
      open_frames.push_back(line_number);
    }
  }
  section.End();
  // No two ranges share a first line.
  std::ranges::sort(ranges, {}, &FoldRange::first_line);
  return ranges;
}

}  // namespace script_compiler
