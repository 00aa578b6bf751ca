// The fixes an editor offers for a script line's problem: each takes the line's text and gives
// the fixed line, or nothing where the line has no problem that it mends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script_compiler {

enum class QuickFixKind : std::uint8_t {
  kNearestCommand,       // a keyword that is no command becomes the command nearest in spelling
  kNearestLabel,         // likewise a label name that is no label
  kRemoveLeadingBlanks,  // the blanks and tabs before a keyword or a label go
  kLabelBlanks,          // the blanks and tabs around a label's brackets, and around its name, go
  kClosingBlanks,        // "} " becomes "}"
  kSeparateParameters,   // the parameters as the compiler reads them: one blank apart, and ", "
                         // where the command removes commas
};

struct QuickFix {
  QuickFixKind kind;
  std::string line;  // the fixed line

  friend bool operator==(const QuickFix&, const QuickFix&) = default;
};

// `line` is one script line without its CR LF; so is every fixed line.
[[nodiscard]] std::optional<std::string> NearestCommandFix(std::string_view line);
[[nodiscard]] std::optional<std::string> NearestLabelFix(std::string_view line);
[[nodiscard]] std::optional<std::string> RemoveLeadingBlanksFix(std::string_view line);
[[nodiscard]] std::optional<std::string> LabelBlanksFix(std::string_view line);
[[nodiscard]] std::optional<std::string> ClosingBlanksFix(std::string_view line);
[[nodiscard]] std::optional<std::string> SeparateParametersFix(std::string_view line);

// Every fix of `line`, each fixed line once: those that leave the line without a problem first,
// the likeliest first among them; none for a line without a problem of its own.
[[nodiscard]] std::vector<QuickFix> QuickFixesOf(std::string_view line);

// The edit distance of `text` and `other` (ASCII letters compared without case, two neighbours
// swapped counting as one edit), or nothing when it passes `limit`. Lengths that differ by more
// are refused before any work, so a long token costs nothing.
[[nodiscard]] std::optional<std::size_t> SpellingDistance(std::string_view text,
                                                          std::string_view other,
                                                          std::size_t limit);

}  // namespace script_compiler
