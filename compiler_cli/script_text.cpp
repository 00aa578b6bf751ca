// A script file's content turned into the text the window would hold.
#include "compiler_cli/internal/script_text.h"

namespace compiler_cli {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string ScriptTextOf(std::string_view file_content) {
  if (file_content.starts_with(kByteOrderMark)) {
    file_content.remove_prefix(kByteOrderMark.size());
  }
  std::string text;
  text.reserve(file_content.size());
  for (std::size_t index = 0; index < file_content.size(); ++index) {
    const char character = file_content[index];
    if (character == '\n' && (index == 0 || file_content[index - 1] != '\r')) {
      text += '\r';
    }
    text += character;
  }
  return text;
}

}  // namespace compiler_cli
