// Reading a script file into the text that the compiler takes, in bounded steps.
#include "compiler_cli/internal/script_input.h"

#include <cstddef>

#include "compiler_cli/internal/input_file.h"
#include "compiler_cli/internal/refusal_text.h"

namespace compiler_cli {

std::expected<std::string, CommandError> ReadScript(std::string_view name,
                                                    const script_compiler::ScriptFileRules& rules) {
  // The byte past the limit is what tells a larger file from one of exactly the limit.
  const std::size_t read_limit = rules.max_file_bytes == script_compiler::kNoLimit
                                     ? script_compiler::kNoLimit
                                     : rules.max_file_bytes + 1;
  const std::expected<std::string, CommandError> content = ReadInput(name, read_limit);
  if (!content) {
    return std::unexpected(content.error());
  }
  std::expected<std::string, script_compiler::ScriptFileError> text =
      script_compiler::ScriptTextOfFile(*content, rules);
  if (!text) {
    return std::unexpected(CommandError{InputDisplayName(name), ScriptFileReason(text.error())});
  }
  return std::move(*text);
}

}  // namespace compiler_cli
