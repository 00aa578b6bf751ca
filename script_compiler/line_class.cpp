// Classifying a script line with the compiler's line kinds, tokens and command table.
#include "script_compiler/line_class.h"

#include <expected>

#include "script_compiler/internal/parameter_number.h"
#include "script_compiler/internal/record_table.h"
#include "script_compiler/internal/script_lines.h"

namespace script_compiler {

namespace {

constexpr std::string_view kOpeningBrace = "{";

// Where `token`, a view into `line`, starts in it.
std::size_t OffsetIn(std::string_view line, std::string_view token) {
  return static_cast<std::size_t>(token.data() - line.data());
}

// A number that is out of range is still a number to the eye; the compile refuses it.
bool ReadsAsNumber(std::string_view token, CommaRemoval comma_removal) {
  const std::expected<std::int16_t, NumberError> number = ParseParameter(token, comma_removal);
  return number || number.error() == NumberError::kOutOfRange;
}

// The commas that the command removes after a number ("64,") are not part of its colour.
std::string_view WithoutTrailingCommas(std::string_view token, CommaRemoval comma_removal) {
  if (comma_removal == CommaRemoval::kYes) {
    while (!token.empty() && token.back() == ',') {
      token.remove_suffix(1);
    }
  }
  return token;
}

void AddParameterSpans(std::string_view line, const RecordFormat& format, Tokens& tokens,
                       std::vector<LineSpan>& spans) {
  std::string_view token;
  for (std::size_t index = 0; index < format.parameter_count && tokens.Next(token); ++index) {
    const std::size_t start = OffsetIn(line, token);
    if (format.layout == ParameterLayout::kFrame && index == 1) {
      if (token == kOpeningBrace) {
        spans.push_back({SpanKind::kBrace, start, token.size()});
      }
    } else if (ReadsAsNumber(token, format.comma_removal)) {
      spans.push_back(
          {SpanKind::kNumber, start, WithoutTrailingCommas(token, format.comma_removal).size()});
    }
  }
}

LineClass ClassifyCommandLine(std::string_view line) {
  Tokens tokens(line);
  std::string_view keyword;
  const RecordFormat* format = tokens.Next(keyword) ? FindCommand(keyword) : nullptr;
  if (format == nullptr) {
    return {LineKind::kIgnored, {}};
  }
  LineClass result{LineKind::kCommand, {{SpanKind::kKeyword, 0, keyword.size()}}};
  AddParameterSpans(line, *format, tokens, result.spans);
  return result;
}

}  // namespace

LineClass ClassifyLine(std::string_view line) {
  switch (KindOfLine(line)) {
    case LineKind::kLabel:
      return {LineKind::kLabel, {{SpanKind::kLabel, 0, line.size()}}};
    case LineKind::kClosing:
      return {LineKind::kClosing, {{SpanKind::kBrace, 0, line.size()}}};
    case LineKind::kCommand:
      return ClassifyCommandLine(line);
    case LineKind::kEmpty:
      return {LineKind::kEmpty, {}};
    case LineKind::kIgnored:
      break;
  }
  return {LineKind::kIgnored, {}};
}

LineKind KindOfLine(std::string_view line) {
  // The compiler's order of kinds: a label first, then an empty line, then a command.
  if (IsLabelLine(line)) {
    return LineKind::kLabel;
  }
  if (line.empty()) {
    return LineKind::kEmpty;
  }
  if (IsClosingLine(line)) {
    return LineKind::kClosing;
  }
  Tokens tokens(line);
  std::string_view keyword;
  return tokens.Next(keyword) && FindCommand(keyword) != nullptr ? LineKind::kCommand
                                                                 : LineKind::kIgnored;
}

}  // namespace script_compiler
