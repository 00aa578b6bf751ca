// Reading a script file into the text that the compiler takes, in bounded steps.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "compiler_cli/internal/command_error.h"
#include "script_compiler/script_file.h"

namespace compiler_cli {

// A script file reads as the window's text box would hold it, except that a lone CR stays an
// ordinary character, as the compiler takes it; bytes that are not UTF-8 reach the compiler, which
// works on bytes.
inline constexpr script_compiler::ScriptFileRules kScriptFileRules = {
    .lone_carriage_return = script_compiler::LoneCarriageReturn::kCharacter,
    .invalid_utf8 = script_compiler::InvalidUtf8::kKept,
    .max_file_bytes = script_compiler::kMaxScriptFileBytes,
};

// The script in the file named by the UTF-8 argument `name` ("-": standard input). At most
// `rules.max_file_bytes` and one more byte are read, so that a larger file, a device such as
// /dev/zero or an endless pipe is refused without being held whole.
[[nodiscard]] std::expected<std::string, CommandError> ReadScript(
    std::string_view name, const script_compiler::ScriptFileRules& rules);

}  // namespace compiler_cli
