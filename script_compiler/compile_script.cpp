// Compiles a character script into the records of a character file.
#include "script_compiler/compile_script.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "script_compiler/internal/character_format.h"
#include "script_compiler/internal/closing_lines.h"
#include "script_compiler/internal/command_table.h"
#include "script_compiler/internal/parameter_number.h"
#include "script_compiler/internal/script_lines.h"

namespace script_compiler {

namespace {

constexpr std::string_view kUnrecognizedLabelMessage = "Unrecognized label ";
constexpr std::string_view kLabelLineMessage = " on line ";
constexpr std::string_view kFrameNotClosedMessage = "{ without } on line ";
constexpr std::string_view kNotANumberMessage = "Parameter is not a number on line ";
constexpr std::string_view kOutOfRangeMessage = "Parameter out of range (0 to 32767) on line ";
constexpr std::string_view kFrameTooLongMessage = "Frame longer than 32767 lines on line ";
constexpr std::string_view kFileTooLongMessage = "Character file exceeds 32767 bytes on line ";

using LineResult = std::expected<void, CompileError>;

CompileError MakeError(CompileErrorCode code, std::string_view text, std::size_t line_number) {
  std::string message(text);
  message += std::to_string(line_number);
  // The message always holds the true number; only the field saturates on absurdly long scripts.
  const int line = static_cast<int>(std::min<std::size_t>(line_number, INT_MAX));
  return {code, std::move(message), line};
}

// Appends the values of one line, turning each refusal into that line's message.
class RecordWriter {
 public:
  RecordWriter(FileBuffer& buffer, std::size_t line_number)
      : buffer_(buffer), line_number_(line_number) {}

  // `value` is 0 to 32767.
  LineResult Append(int value) {
    if (!buffer_.PutByte(static_cast<std::int16_t>(value))) {
      return std::unexpected(
          MakeError(CompileErrorCode::kFileTooLong, kFileTooLongMessage, line_number_));
    }
    return {};
  }

  LineResult AppendParameter(std::string_view text) {
    const std::expected<std::int16_t, NumberError> number = ParseParameter(text);
    if (number) {
      return Append(*number);
    }
    if (number.error() == NumberError::kNotANumber) {
      return std::unexpected(
          MakeError(CompileErrorCode::kNotANumber, kNotANumberMessage, line_number_));
    }
    return std::unexpected(
        MakeError(CompileErrorCode::kOutOfRange, kOutOfRangeMessage, line_number_));
  }

 private:
  FileBuffer& buffer_;
  std::size_t line_number_;
};

LineResult CompileLabel(std::string_view line, std::size_t line_number, FileBuffer& buffer) {
  const std::string s_Label = ToLowerAscii(line.substr(1, line.size() - 2));
  const std::optional<int> label_code = FindLabelCode(s_Label);
  if (!label_code) {
    std::string text(kUnrecognizedLabelMessage);
    text += s_Label;
    text += kLabelLineMessage;
    return std::unexpected(MakeError(CompileErrorCode::kUnrecognizedLabel, text, line_number));
  }
  RecordWriter writer(buffer, line_number);
  if (LineResult result = writer.Append(static_cast<int>(RecordCode::kLabel)); !result) {
    return result;
  }
  return writer.Append(*label_code);
}

// The second parameter stands for "{" but is never examined.
LineResult CompileFrame(std::string_view first_parameter, std::size_t line_number,
                        ClosingLines& closing_lines, FileBuffer& buffer) {
  const std::optional<std::size_t> closing_line = closing_lines.After(line_number);
  if (!closing_line) {
    return std::unexpected(
        MakeError(CompileErrorCode::kFrameNotClosed, kFrameNotClosedMessage, line_number));
  }
  RecordWriter writer(buffer, line_number);
  if (LineResult result = writer.Append(static_cast<int>(RecordCode::kFrame)); !result) {
    return result;
  }
  if (LineResult result = writer.AppendParameter(first_parameter); !result) {
    return result;
  }
  const std::size_t line_count = *closing_line - line_number - 1;
  if (line_count > static_cast<std::size_t>(kMaxValue)) {
    return std::unexpected(
        MakeError(CompileErrorCode::kFrameTooLong, kFrameTooLongMessage, line_number));
  }
  return writer.Append(static_cast<int>(line_count));
}

LineResult CompileParameters(const Command& command, std::span<const std::string_view> parameters,
                             std::size_t line_number, FileBuffer& buffer) {
  RecordWriter writer(buffer, line_number);
  if (LineResult result = writer.Append(static_cast<int>(command.record_code)); !result) {
    return result;
  }
  for (std::string_view parameter : parameters) {
    std::string text(parameter);
    if (command.comma_removal == CommaRemoval::kYes) {
      std::erase(text, ',');
    }
    if (LineResult result = writer.AppendParameter(text); !result) {
      return result;
    }
  }
  return {};
}

LineResult CompileCommand(std::string_view line, std::size_t line_number,
                          ClosingLines& closing_lines, FileBuffer& buffer) {
  const std::vector<std::string_view> tokens = SplitTokens(line);
  const std::optional<Command> command = FindCommand(ToLowerAscii(tokens.front()));
  if (!command) {
    return {};
  }
  const std::span<const std::string_view> parameters = std::span(tokens).subspan(1);
  if (parameters.size() != command->parameter_count) {
    return std::unexpected(MakeError(command->count_error, command->count_message, line_number));
  }
  if (command->record_code == RecordCode::kFrame) {
    return CompileFrame(parameters.front(), line_number, closing_lines, buffer);
  }
  return CompileParameters(*command, parameters, line_number, buffer);
}

LineResult CompileLine(std::string_view line, std::size_t line_number, ClosingLines& closing_lines,
                       FileBuffer& buffer) {
  if (IsLabelLine(line)) {
    return CompileLabel(line, line_number, buffer);
  }
  if (line.empty()) {
    return {};
  }
  return CompileCommand(line, line_number, closing_lines, buffer);
}

}  // namespace

std::expected<void, CompileError> CompileScript(std::string_view script, FileBuffer& buffer) {
  ClosingLines closing_lines(script);
  ScriptLines lines(script);
  std::string_view line;
  for (std::size_t line_number = 1; lines.Next(line); ++line_number) {
    if (LineResult result = CompileLine(line, line_number, closing_lines, buffer); !result) {
      return result;
    }
  }
  return {};
}

}  // namespace script_compiler
