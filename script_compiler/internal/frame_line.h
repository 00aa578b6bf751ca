// Which lines open frames, as the compiler decides it.
#pragma once

#include <cstdint>
#include <string_view>

namespace script_compiler {

enum class FrameLine : std::uint8_t {
  kNone,        // not a frame command: a label, an empty line, any other keyword
  kMiscounted,  // the keyword "frame" with other than its two parameters, which the compile refuses
  kOpening,     // a frame command whose closing line the compile looks for
};

// `line` is one line of a script, without its CR LF. Parameters are counted only as far as one
// past the frame's two, so even a line of millions of blanks costs nothing to tell.
[[nodiscard]] FrameLine FrameLineKind(std::string_view line);

}  // namespace script_compiler
