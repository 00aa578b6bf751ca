// The records of a character file and the script lines that produce them: the one table that
// the compiler and the decompiler both read.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "script_compiler/compile_script.h"
#include "script_compiler/internal/letter_case.h"
#include "script_compiler/internal/parameter_number.h"

namespace script_compiler {

enum class RecordCode : std::uint8_t {
  kLabel = 1,
  kSetRect = 2,
  kBigChain = 3,
  kFrame = 4,
  kMove = 5,
  kRotate = 6,
  kDrawRect = 8,  // 7 is not used by any record
};

// How a record's script line holds its values.
enum class ParameterLayout : std::uint8_t {
  kLabelName,  // "[name]"; one value, the label code
  kNumbers,    // the keyword and its numbers; one value per number
  kFrame,      // the keyword, a number and "{"; values: the number, then the frame's line count
};

struct RecordFormat {
  RecordCode code;
  std::string_view keyword;  // in lower case; empty for the label, which no keyword produces
  ParameterLayout layout;
  std::size_t parameter_count;  // tokens after the keyword
  // Also how the decompiler separates the numbers: ", " reads back only where commas go.
  CommaRemoval comma_removal;
  // A line whose parameter count differs is refused with this code.
  CompileErrorCode count_error;
};

inline constexpr std::array<RecordFormat, 7> kRecordFormats = {{
    {RecordCode::kLabel, "", ParameterLayout::kLabelName, 0, CommaRemoval::kNo,
     CompileErrorCode::kUnrecognizedLabel},
    {RecordCode::kSetRect, "setrect", ParameterLayout::kNumbers, 5, CommaRemoval::kYes,
     CompileErrorCode::kSetRectParameterCount},
    {RecordCode::kBigChain, "bigchain", ParameterLayout::kNumbers, 1, CommaRemoval::kNo,
     CompileErrorCode::kBigChainParameterCount},
    {RecordCode::kFrame, "frame", ParameterLayout::kFrame, 2, CommaRemoval::kNo,
     CompileErrorCode::kFrameParameterCount},
    {RecordCode::kMove, "move", ParameterLayout::kNumbers, 5, CommaRemoval::kYes,
     CompileErrorCode::kMoveParameterCount},
    {RecordCode::kRotate, "rotate", ParameterLayout::kNumbers, 5, CommaRemoval::kYes,
     CompileErrorCode::kRotateParameterCount},
    {RecordCode::kDrawRect, "drawrect", ParameterLayout::kNumbers, 1, CommaRemoval::kNo,
     CompileErrorCode::kDrawRectParameterCount},
}};

// The label names in the order of their codes: "header" is 1, "die" is 6.
inline constexpr std::array<std::string_view, 6> kLabelNames = {
    "header", "normal", "combo", "chain", "bigchain", "die",
};

// Values that follow the record code in the file.
[[nodiscard]] constexpr std::size_t ValueCount(const RecordFormat& format) {
  switch (format.layout) {
    case ParameterLayout::kLabelName:
      return 1;
    case ParameterLayout::kNumbers:
      return format.parameter_count;
    case ParameterLayout::kFrame:
      return 2;
  }
  return 0;
}

// The most parameters any command line takes, so that a line's parameters fit a fixed array.
inline constexpr std::size_t kMaxParameterCount =
    std::ranges::max_element(kRecordFormats, {}, &RecordFormat::parameter_count)->parameter_count;

[[nodiscard]] constexpr const RecordFormat* FindRecordFormat(int code) {
  const auto* format = std::ranges::find_if(kRecordFormats, [code](const RecordFormat& entry) {
    return static_cast<int>(entry.code) == code;
  });
  return format == kRecordFormats.end() ? nullptr : format;
}

[[nodiscard]] constexpr const RecordFormat& FormatOf(RecordCode code) {
  return *FindRecordFormat(static_cast<int>(code));
}

// The command whose keyword `token` is, in any ASCII letter case, or nullptr. Only ASCII letters
// fold, so that no other spelling of a keyword ever produces a record.
[[nodiscard]] constexpr const RecordFormat* FindCommand(std::string_view token) {
  const auto* format = std::ranges::find_if(kRecordFormats, [token](const RecordFormat& entry) {
    return !entry.keyword.empty() && EqualIgnoringAsciiCase(token, entry.keyword);
  });
  return format == kRecordFormats.end() ? nullptr : format;
}

// 1 to 6, or nothing for a name that is not a label.
[[nodiscard]] constexpr std::optional<int> FindLabelCode(std::string_view name) {
  const auto* label = std::ranges::find(kLabelNames, name);
  if (label == kLabelNames.end()) {
    return std::nullopt;
  }
  return static_cast<int>(label - kLabelNames.begin()) + 1;
}

[[nodiscard]] constexpr auto HasCode(RecordCode code) {
  return [code](const RecordFormat& format) { return format.code == code; };
}

[[nodiscard]] constexpr bool RecordTableIsConsistent() {
  for (std::size_t index = 0; index < kRecordFormats.size(); ++index) {
    const RecordFormat& format = kRecordFormats[index];
    const bool is_label = format.layout == ParameterLayout::kLabelName;
    if (is_label != (format.code == RecordCode::kLabel) || is_label != format.keyword.empty()) {
      return false;
    }
    if (format.layout == ParameterLayout::kFrame && format.parameter_count != 2) {
      return false;  // the number and "{"
    }
    if (std::ranges::any_of(format.keyword,
                            [](char letter) { return letter < 'a' || letter > 'z'; })) {
      return false;  // FindCommand folds the script's token, never the table's keyword
    }
    for (std::size_t other = index + 1; other < kRecordFormats.size(); ++other) {
      if (kRecordFormats[other].code == format.code ||
          kRecordFormats[other].keyword == format.keyword) {
        return false;
      }
    }
  }
  // FormatOf() is asked for these two by code. (Compared by code, not through FindRecordFormat:
  // GCC's UndefinedBehaviorSanitizer makes a pointer's test against null no constant.)
  return std::ranges::any_of(kRecordFormats, HasCode(RecordCode::kLabel)) &&
         std::ranges::any_of(kRecordFormats, HasCode(RecordCode::kFrame));
}
static_assert(RecordTableIsConsistent());

}  // namespace script_compiler
