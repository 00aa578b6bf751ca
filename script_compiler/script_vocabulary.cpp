// The editor's view of the command and label tables, derived from them at compile time.
#include "script_compiler/script_vocabulary.h"

#include <algorithm>
#include <array>

#include "script_compiler/file_buffer.h"
#include "script_compiler/internal/record_table.h"

namespace script_compiler {

namespace {

constexpr std::size_t kCommandCount = static_cast<std::size_t>(std::ranges::count_if(
    kRecordFormats, [](const RecordFormat& format) { return !format.keyword.empty(); }));

constexpr CommandWord WordOf(const RecordFormat& format) {
  const bool frame = format.layout == ParameterLayout::kFrame;
  return {format.keyword, frame ? CommandShape::kFrame : CommandShape::kNumbers,
          frame ? format.parameter_count - 1 : format.parameter_count,
          format.comma_removal == CommaRemoval::kYes};
}

constexpr std::array<CommandWord, kCommandCount> kCommandWords = [] {
  std::array<CommandWord, kCommandCount> words{};
  std::size_t next = 0;
  for (const RecordFormat& format : kRecordFormats) {
    if (!format.keyword.empty()) {
      words[next++] = WordOf(format);
    }
  }
  return words;
}();

static_assert(kLargestNumber == kMaxValue);

}  // namespace

std::span<const CommandWord> CommandWords() { return kCommandWords; }

const CommandWord* FindCommandWord(std::string_view token) {
  const RecordFormat* format = FindCommand(token);
  if (format == nullptr) {
    return nullptr;
  }
  const auto* word = std::ranges::find(kCommandWords, format->keyword, &CommandWord::keyword);
  return word == kCommandWords.end() ? nullptr : word;
}

std::span<const std::string_view> LabelNames() { return kLabelNames; }

}  // namespace script_compiler
