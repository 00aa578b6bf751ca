// The words of the compiler's and the decoder's errors, which every front shows as they are.
#pragma once

#include <string>

#include "script_compiler/compile_script.h"
#include "script_compiler/decompile.h"

namespace script_compiler {

// The whole message, its line number last: "Function SetRect requires 5 parameters. Line: 6".
[[nodiscard]] std::string CompileErrorText(const CompileError& error);

// The reason without the offset, which each front places in its own way: "unknown record code 7".
[[nodiscard]] std::string DecodeErrorText(const DecodeError& error);

}  // namespace script_compiler
