// Lays decoded records out as a script that compiles back to the same bytes.
#include "script_compiler/decompile.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "script_compiler/internal/record_table.h"

namespace script_compiler {

namespace {

constexpr std::string_view kLineSeparator = "\r\n";

// One line per record. Frames close at the first "}" after them, so all open frames share one
// closing line; a frame that cannot end there has to start after it.
class ScriptLayout {
 public:
  explicit ScriptLayout(std::ostream& out) : out_(out) {}

  void Place(const CharacterRecord& record) {
    if (FindRecordFormat(record.code)->layout == ParameterLayout::kFrame) {
      PlaceFrame(record);
    } else {
      if (closing_line_ == next_line_) {
        CloseOpenFrames();
      }
      WriteLine(RecordLine(record));
    }
  }

  void Finish() {
    if (closing_line_ != 0) {
      CloseOpenFrames();
    }
  }

 private:
  void PlaceFrame(const CharacterRecord& record) {
    const auto line_count = static_cast<std::size_t>(record.values[1]);
    if (closing_line_ != 0 && closing_line_ != next_line_ + line_count + 1) {
      CloseOpenFrames();
    }
    closing_line_ = next_line_ + line_count + 1;
    WriteLine(RecordLine(record));
  }

  void CloseOpenFrames() {
    WriteEmptyLines(closing_line_ - next_line_);
    WriteLine("}");
    closing_line_ = 0;
  }

  void WriteLine(std::string_view text) {
    if (next_line_ > 1) {
      out_ << kLineSeparator;
    }
    out_ << text;
    ++next_line_;
  }

  // Frames may need tens of thousands of padding lines: write them in blocks.
  void WriteEmptyLines(std::size_t count) {
    static constexpr std::array<char, 512> kSeparators = [] {
      std::array<char, 512> separators{};
      for (std::size_t index = 0; index < separators.size(); index += 2) {
        separators[index] = '\r';
        separators[index + 1] = '\n';
      }
      return separators;
    }();
    // Padding only ever follows a frame's line, so every empty line has a separator before it.
    next_line_ += count;
    for (std::size_t bytes = count * 2; bytes > 0;) {
      const std::size_t block = std::min(bytes, kSeparators.size());
      out_.write(kSeparators.data(), static_cast<std::streamsize>(block));
      bytes -= block;
    }
  }

  // The line that compiles to `record`, laid out as its record's format says.
  static std::string RecordLine(const CharacterRecord& record) {
    const RecordFormat& format = *FindRecordFormat(record.code);
    switch (format.layout) {
      case ParameterLayout::kLabelName:
        return "[" + std::string(kLabelNames[static_cast<std::size_t>(record.values[0] - 1)]) + "]";
      case ParameterLayout::kFrame:
        return std::string(format.keyword) + " " + std::to_string(record.values[0]) + " {";
      case ParameterLayout::kNumbers:
        break;
    }
    const std::string_view separator = format.comma_removal == CommaRemoval::kYes ? ", " : " ";
    std::string line(format.keyword);
    for (std::size_t index = 0; index < record.values.size(); ++index) {
      line += index == 0 ? " " : separator;
      line += std::to_string(record.values[index]);
    }
    return line;
  }

  std::ostream& out_;
  std::size_t next_line_ = 1;  // number of the line written next
  // Where the open frames' "}" has to stand; 0 while no frame is open. (Not an optional: GCC 12
  // at -O2 takes its value for uninitialised behind every check.)
  std::size_t closing_line_ = 0;
};

}  // namespace

void WriteDecompiledScript(std::span<const CharacterRecord> records, std::ostream& out) {
  ScriptLayout layout(out);
  for (const CharacterRecord& record : records) {
    if (!out) {
      return;
    }
    layout.Place(record);
  }
  layout.Finish();
}

}  // namespace script_compiler
