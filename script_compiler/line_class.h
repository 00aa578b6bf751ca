// What a script line is to the compiler, and where its parts stand: for an editor's colours,
// decided by the compiler's own rules so that the colours never disagree with a compile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace script_compiler {

enum class LineKind : std::uint8_t {
  kEmpty,
  kLabel,    // "[name]", whether or not the name is a label
  kCommand,  // a keyword of the command table, whatever its parameters
  kClosing,  // exactly "}", which closes frames
  kIgnored,  // any other keyword: the compiler skips the line without a word
};

enum class SpanKind : std::uint8_t {
  kLabel,    // the whole label line, brackets included
  kKeyword,  // a command's keyword
  kNumber,   // a parameter that reads as a number, without the commas that its command removes
  kBrace,    // the "{" of a frame line, the "}" of a closing line
};

// Bytes of the line: [start, start + length).
struct LineSpan {
  SpanKind kind;
  std::size_t start;
  std::size_t length;

  friend bool operator==(const LineSpan&, const LineSpan&) = default;
};

struct LineClass {
  LineKind kind;
  // In the order they stand. Parameters past the command's count get none: the compile refuses
  // the line, and the editor marks it so.
  std::vector<LineSpan> spans;
};

// `line` is one line of a script, without its CR LF.
[[nodiscard]] LineClass ClassifyLine(std::string_view line);

// ClassifyLine's kind alone, without the spans: for a walk over every line of a long script.
[[nodiscard]] LineKind KindOfLine(std::string_view line);

}  // namespace script_compiler
