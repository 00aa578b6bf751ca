// The labels and frames of a script with their line numbers, for an editor's outline and its way
// to them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace script_compiler {

enum class OutlineKind : std::uint8_t {
  kLabel,  // "[name]", whether or not the name is a label: the compile names the unknown ones
  kFrame,  // a line whose keyword is "frame", whatever its parameters
};

struct OutlineEntry {
  OutlineKind kind;
  std::size_t line;  // 1-based, as the compiler's messages count
  // The line as written, cut at a character's end after kOutlineTextLimit bytes, with "…".
  std::string text;

  friend bool operator==(const OutlineEntry&, const OutlineEntry&) = default;
};

// Enough for any label or frame line a person writes; a longer line is shown shortened, so that a
// line of millions of characters costs the outline no more than any other.
inline constexpr std::size_t kOutlineTextLimit = 80;

// Lines separated by CR LF only, as the compiler splits them. In the order they stand.
[[nodiscard]] std::vector<OutlineEntry> ScriptOutline(std::string_view script);

}  // namespace script_compiler
