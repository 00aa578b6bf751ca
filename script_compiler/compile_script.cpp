// Compiles a character script into the records of a character file.
#include "script_compiler/compile_script.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "script_compiler/internal/closing_lines.h"
#include "script_compiler/internal/compile_line.h"
#include "script_compiler/internal/letter_case.h"
#include "script_compiler/internal/parameter_number.h"
#include "script_compiler/internal/record_table.h"
#include "script_compiler/internal/script_lines.h"

namespace script_compiler {

namespace {

using LineResult = std::expected<void, CompileError>;

std::unexpected<CompileError> Refuse(CompileErrorCode code, std::size_t line_number) {
  return std::unexpected(CompileError{code, line_number, {}});
}

// Appends the values of one line, turning each refusal into that line's error.
class RecordWriter {
 public:
  RecordWriter(FileBuffer& buffer, std::size_t line_number)
      : buffer_(buffer), line_number_(line_number) {}

  // `value` is 0 to 32767.
  LineResult Append(int value) {
    if (!buffer_.PutByte(static_cast<std::int16_t>(value))) {
      return Refuse(CompileErrorCode::kFileTooLong, line_number_);
    }
    return {};
  }

  LineResult AppendParameter(std::string_view text, CommaRemoval comma_removal) {
    const std::expected<std::int16_t, NumberError> number = ParseParameter(text, comma_removal);
    if (number) {
      return Append(*number);
    }
    if (number.error() == NumberError::kNotANumber) {
      return Refuse(CompileErrorCode::kNotANumber, line_number_);
    }
    return Refuse(CompileErrorCode::kOutOfRange, line_number_);
  }

 private:
  FileBuffer& buffer_;
  std::size_t line_number_;
};

LineResult CompileLabel(std::string_view line, std::size_t line_number, FileBuffer& buffer) {
  const std::string_view name = line.substr(1, line.size() - 2);
  // The lowered name is the one the error shows, moved into it, so that even a label line as
  // long as the script is lowered only once.
  std::string s_Label;
  s_Label.reserve(name.size());
  AppendLowerCase(name, s_Label);
  const std::optional<int> label_code = FindLabelCode(s_Label);
  if (!label_code) {
    return std::unexpected(
        CompileError{CompileErrorCode::kUnrecognizedLabel, line_number, std::move(s_Label)});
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
    return Refuse(CompileErrorCode::kFrameNotClosed, line_number);
  }
  RecordWriter writer(buffer, line_number);
  if (LineResult result = writer.Append(static_cast<int>(RecordCode::kFrame)); !result) {
    return result;
  }
  if (LineResult result =
          writer.AppendParameter(first_parameter, FormatOf(RecordCode::kFrame).comma_removal);
      !result) {
    return result;
  }
  const std::size_t line_count = *closing_line - line_number - 1;
  if (line_count > static_cast<std::size_t>(kMaxValue)) {
    return Refuse(CompileErrorCode::kFrameTooLong, line_number);
  }
  return writer.Append(static_cast<int>(line_count));
}

using Parameters = std::array<std::string_view, kMaxParameterCount>;

LineResult CompileNumbers(const RecordFormat& format, const Parameters& parameters,
                          std::size_t line_number, FileBuffer& buffer) {
  RecordWriter writer(buffer, line_number);
  if (LineResult result = writer.Append(static_cast<int>(format.code)); !result) {
    return result;
  }
  for (std::size_t index = 0; index < format.parameter_count; ++index) {
    if (LineResult result = writer.AppendParameter(parameters[index], format.comma_removal);
        !result) {
      return result;
    }
  }
  return {};
}

// The parameters of a command that takes `count` of them, or nothing when the line has more or
// fewer. Tokens are taken only as far as the count, so even a line of millions of blanks is
// refused without taking it apart.
std::optional<Parameters> TakeParameters(Tokens& tokens, std::size_t count) {
  Parameters parameters;
  for (std::size_t index = 0; index < count; ++index) {
    if (!tokens.Next(parameters[index])) {
      return std::nullopt;
    }
  }
  if (std::string_view extra; tokens.Next(extra)) {
    return std::nullopt;
  }
  return parameters;
}

LineResult CompileCommand(std::string_view line, std::size_t line_number,
                          ClosingLines& closing_lines, FileBuffer& buffer) {
  Tokens tokens(line);
  std::string_view keyword;
  const RecordFormat* format = tokens.Next(keyword) ? FindCommand(keyword) : nullptr;
  if (format == nullptr) {
    return {};
  }
  const std::optional<Parameters> parameters = TakeParameters(tokens, format->parameter_count);
  if (!parameters) {
    return Refuse(format->count_error, line_number);
  }
  if (format->layout == ParameterLayout::kFrame) {
    return CompileFrame(parameters->front(), line_number, closing_lines, buffer);
  }
  return CompileNumbers(*format, *parameters, line_number, buffer);
}

}  // namespace

std::expected<void, CompileError> CompileLine(std::string_view line, std::size_t line_number,
                                              ClosingLines& closing_lines, FileBuffer& buffer) {
  if (IsLabelLine(line)) {
    return CompileLabel(line, line_number, buffer);
  }
  if (line.empty()) {
    return {};
  }
  return CompileCommand(line, line_number, closing_lines, buffer);
}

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
