// The command line's words for the core's refusals of an input file.
#pragma once

#include <string>

#include "script_compiler/decompile.h"
#include "script_compiler/script_file.h"

namespace compiler_cli {

// "byte N: " and the decoder's reason, for a character file that no script can produce.
[[nodiscard]] std::string DecodeReason(const script_compiler::DecodeError& error);

// The reason that follows "FILE: ", e.g. "is larger than 256 MiB, the most a script may be".
[[nodiscard]] std::string ScriptFileReason(const script_compiler::ScriptFileError& error);

}  // namespace compiler_cli
