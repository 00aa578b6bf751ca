// The records of a character file: their codes, value counts and the label codes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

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

struct RecordLayout {
  RecordCode code;
  std::string_view keyword;  // the script keyword that produces it; empty for a label
  int value_count;           // values after the code
};

inline constexpr std::array<RecordLayout, 7> kRecordLayouts = {{
    {RecordCode::kLabel, "", 1},
    {RecordCode::kSetRect, "setrect", 5},
    {RecordCode::kBigChain, "bigchain", 1},
    {RecordCode::kFrame, "frame", 2},
    {RecordCode::kMove, "move", 5},
    {RecordCode::kRotate, "rotate", 5},
    {RecordCode::kDrawRect, "drawrect", 1},
}};

// The label names in the order of their codes: "header" is 1, "die" is 6.
inline constexpr std::array<std::string_view, 6> kLabelNames = {
    "header", "normal", "combo", "chain", "bigchain", "die",
};

[[nodiscard]] constexpr std::optional<RecordLayout> FindRecordLayout(int code) {
  for (const RecordLayout& layout : kRecordLayouts) {
    if (static_cast<int>(layout.code) == code) {
      return layout;
    }
  }
  return std::nullopt;
}

// 1 to 6, or nothing for a name that is not a label.
[[nodiscard]] constexpr std::optional<int> FindLabelCode(std::string_view name) {
  for (std::size_t index = 0; index < kLabelNames.size(); ++index) {
    if (kLabelNames[index] == name) {
      return static_cast<int>(index) + 1;
    }
  }
  return std::nullopt;
}

}  // namespace script_compiler
