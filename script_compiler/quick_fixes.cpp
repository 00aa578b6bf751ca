// Quick fixes of one script line, each checked against the compiler's own reading of the line.
#include "script_compiler/quick_fixes.h"

#include <algorithm>
#include <expected>
#include <iterator>
#include <vector>

#include "script_compiler/compile_script.h"
#include "script_compiler/file_buffer.h"
#include "script_compiler/internal/letter_case.h"
#include "script_compiler/internal/record_table.h"
#include "script_compiler/internal/script_lines.h"
#include "script_compiler/internal/trim_blanks.h"
#include "script_compiler/line_class.h"

namespace script_compiler {

namespace {

bool IsAsciiLetter(char character) {
  const char lower = ToLowerAscii(character);
  return lower >= 'a' && lower <= 'z';
}

bool IsWord(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, IsAsciiLetter);
}

// A third of the word's letters may be wrong, and at least one: "fram" is frame, "rect" is
// neither setrect nor drawrect.
std::size_t EditsAllowed(std::string_view word) {
  return std::max<std::size_t>(1, word.size() / 3);
}

// The word of `words` nearest to `text` within the edits each allows; the first of equals.
template <typename Words, typename WordOf>
std::optional<std::string_view> Nearest(std::string_view text, const Words& words, WordOf word_of) {
  std::optional<std::string_view> nearest;
  std::size_t nearest_distance = 0;
  for (const auto& entry : words) {
    const std::string_view word = word_of(entry);
    if (word.empty()) {
      continue;
    }
    const std::optional<std::size_t> distance = SpellingDistance(text, word, EditsAllowed(word));
    if (distance && *distance > 0 && (!nearest || *distance < nearest_distance)) {
      nearest = word;
      nearest_distance = *distance;
    }
  }
  return nearest;
}

// The error of `line` compiled on its own, with a closing line after it for a frame.
std::optional<CompileError> ErrorOfLineAlone(std::string_view line) {
  std::string script(line);
  script += "\r\n}";
  FileBuffer scratch;
  std::expected<void, CompileError> compiled = CompileScript(script, scratch);
  if (compiled) {
    return std::nullopt;
  }
  return std::move(compiled.error());
}

// Pieces of `text` between blanks, tabs and commas, empty ones left out.
std::vector<std::string_view> Pieces(std::string_view text) {
  static constexpr std::string_view kSeparators = " \t,";
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::size_t start = text.find_first_not_of(kSeparators);
    if (start == std::string_view::npos) {
      break;
    }
    text.remove_prefix(start);
    const std::size_t end = std::min(text.find_first_of(kSeparators), text.size());
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return pieces;
}

// Lines that the compiler skips or refuses; a line it reads has nothing to fix.
bool HasProblemAlone(std::string_view line) {
  return KindOfLine(line) == LineKind::kIgnored || ErrorOfLineAlone(line).has_value();
}

}  // namespace

std::optional<std::size_t> SpellingDistance(std::string_view text, std::string_view other,
                                            std::size_t limit) {
  const std::size_t length_gap =
      text.size() > other.size() ? text.size() - other.size() : other.size() - text.size();
  if (length_gap > limit) {
    return std::nullopt;
  }
  // Optimal string alignment: three rows of the classic table. The lengths differ by at most
  // `limit`, and the commands and labels are short, so the table is small.
  std::vector<std::size_t> before_previous(other.size() + 1);
  std::vector<std::size_t> previous(other.size() + 1);
  std::vector<std::size_t> current(other.size() + 1);
  for (std::size_t column = 0; column <= other.size(); ++column) {
    previous[column] = column;
  }
  for (std::size_t row = 1; row <= text.size(); ++row) {
    current[0] = row;
    for (std::size_t column = 1; column <= other.size(); ++column) {
      const bool same = ToLowerAscii(text[row - 1]) == ToLowerAscii(other[column - 1]);
      current[column] = std::min(
          {previous[column] + 1, current[column - 1] + 1, previous[column - 1] + (same ? 0 : 1)});
      if (row > 1 && column > 1 && ToLowerAscii(text[row - 1]) == ToLowerAscii(other[column - 2]) &&
          ToLowerAscii(text[row - 2]) == ToLowerAscii(other[column - 1])) {
        current[column] = std::min(current[column], before_previous[column - 2] + 1);
      }
    }
    std::swap(before_previous, previous);
    std::swap(previous, current);
  }
  if (previous[other.size()] > limit) {
    return std::nullopt;
  }
  return previous[other.size()];
}

std::optional<std::string> NearestCommandFix(std::string_view line) {
  if (KindOfLine(line) != LineKind::kIgnored) {
    return std::nullopt;
  }
  Tokens tokens(line);
  std::string_view keyword;
  if (!tokens.Next(keyword) || !IsWord(keyword)) {
    return std::nullopt;
  }
  const std::optional<std::string_view> command =
      Nearest(keyword, kRecordFormats, [](const RecordFormat& format) { return format.keyword; });
  if (!command) {
    return std::nullopt;
  }
  std::string fixed(*command);
  fixed += line.substr(keyword.size());
  return fixed;
}

std::optional<std::string> NearestLabelFix(std::string_view line) {
  if (KindOfLine(line) != LineKind::kLabel) {
    return std::nullopt;
  }
  const std::string name = LowerCase(line.substr(1, line.size() - 2));
  if (FindLabelCode(name) || !IsWord(name)) {
    return std::nullopt;
  }
  const std::optional<std::string_view> label =
      Nearest(name, kLabelNames, [](std::string_view label_name) { return label_name; });
  if (!label) {
    return std::nullopt;
  }
  return "[" + std::string(*label) + "]";
}

std::optional<std::string> RemoveLeadingBlanksFix(std::string_view line) {
  const std::string_view rest = TrimLeadingBlanks(line);
  if (rest.size() == line.size() || KindOfLine(line) != LineKind::kIgnored) {
    return std::nullopt;
  }
  return std::string(rest);
}

std::optional<std::string> LabelBlanksFix(std::string_view line) {
  const LineKind kind = KindOfLine(line);
  const std::string_view label = kind == LineKind::kLabel ? line : TrimBlanks(line);
  if ((kind != LineKind::kLabel && kind != LineKind::kIgnored) || !IsLabelLine(label)) {
    return std::nullopt;
  }
  const std::string_view name = label.substr(1, label.size() - 2);
  if (kind == LineKind::kLabel && FindLabelCode(LowerCase(name))) {
    return std::nullopt;
  }
  // Blanks inside the brackets belong to the name, which is then no label: they go too, where
  // the name without them is one.
  const std::string_view bare_name = TrimBlanks(name);
  if (bare_name.size() != name.size() && FindLabelCode(LowerCase(bare_name))) {
    return "[" + std::string(bare_name) + "]";
  }
  if (kind == LineKind::kLabel) {
    return std::nullopt;
  }
  return std::string(label);
}

std::optional<std::string> ClosingBlanksFix(std::string_view line) {
  if (KindOfLine(line) != LineKind::kIgnored || !IsClosingLine(TrimBlanks(line))) {
    return std::nullopt;
  }
  return std::string(TrimBlanks(line));
}

std::optional<std::string> SeparateParametersFix(std::string_view line) {
  const std::vector<std::string_view> pieces = Pieces(line);
  const RecordFormat* format = pieces.empty() ? nullptr : FindCommand(pieces.front());
  if (format == nullptr || pieces.size() != format->parameter_count + 1) {
    return std::nullopt;
  }
  const std::string_view separator = format->comma_removal == CommaRemoval::kYes ? ", " : " ";
  std::string fixed(pieces.front());
  for (std::size_t index = 1; index < pieces.size(); ++index) {
    fixed += index == 1 ? std::string_view(" ") : separator;
    fixed += pieces[index];
  }
  // Only where the line was wrong and the parameters so parted are right.
  if (fixed == line || !HasProblemAlone(line) || HasProblemAlone(fixed)) {
    return std::nullopt;
  }
  return fixed;
}

std::vector<QuickFix> QuickFixesOf(std::string_view line) {
  const std::pair<QuickFixKind, std::optional<std::string> (*)(std::string_view)> kFixes[] = {
      {QuickFixKind::kLabelBlanks, LabelBlanksFix},
      {QuickFixKind::kClosingBlanks, ClosingBlanksFix},
      {QuickFixKind::kRemoveLeadingBlanks, RemoveLeadingBlanksFix},
      {QuickFixKind::kSeparateParameters, SeparateParametersFix},
      {QuickFixKind::kNearestCommand, NearestCommandFix},
      {QuickFixKind::kNearestLabel, NearestLabelFix},
  };
  std::vector<QuickFix> fixes;
  for (const auto& [kind, fix] : kFixes) {
    std::optional<std::string> fixed = fix(line);
    if (fixed &&
        std::ranges::none_of(fixes, [&](const QuickFix& other) { return other.line == *fixed; })) {
      fixes.push_back({kind, std::move(*fixed)});
    }
  }
  // A fix that leaves the line right comes before one that leaves another problem for later.
  std::vector<QuickFix> ordered;
  std::vector<QuickFix> partial;
  for (QuickFix& fix : fixes) {
    (HasProblemAlone(fix.line) ? partial : ordered).push_back(std::move(fix));
  }
  std::ranges::move(partial, std::back_inserter(ordered));
  return ordered;
}

}  // namespace script_compiler
