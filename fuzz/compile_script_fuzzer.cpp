// Fuzz target: CompileScript on arbitrary text; whatever compiles must decompile and compile back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "script_compiler/compile_script.h"
#include "script_compiler/error_text.h"
#include "script_compiler/script_file.h"

namespace {

std::size_t LineCount(std::string_view script) {
  if (script.empty()) {
    return 0;
  }
  std::size_t lines = 1;
  // Only the pair CR LF starts a new line: "a\r\nb" gives 2, "a\r\n" also gives 2 for the empty
  // line at the end, and a lone CR or LF adds none.
  for (std::size_t at = script.find("\r\n"); at != std::string_view::npos;
       at = script.find("\r\n", at + 2)) {
    ++lines;
  }
  return lines;
}

void CheckError(const script_compiler::CompileError& error, std::string_view script) {
  const std::string message = script_compiler::CompileErrorText(error);
  // LineCount is 0 for an empty script, so no line number passes and refusing an empty script
  // counts as broken.
  FuzzCheck(error.line >= 1 && error.line <= LineCount(script),
            "an error names a line of the script", message);
  FuzzCheck(message.ends_with(" " + std::to_string(error.line)),
            "a message ends with a blank and its line number", message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  script_compiler::FileBuffer buffer;
  const auto compiled = script_compiler::CompileScript(script, buffer);
  // Checked before the result is looked at, so it must hold after a failed compile too.
  FuzzCheck(
      buffer.i_FileLen >= 0 && static_cast<std::size_t>(buffer.i_FileLen) == buffer.b_File.size(),
      "b_File holds exactly i_FileLen bytes");
  if (!compiled) {
    CheckError(compiled.error(), script);
    return 0;
  }

  const auto decompiled =
      script_compiler::ScriptTextOfCharacterFile(buffer.Content(), script_compiler::kNoLimit);
  // The detail is built even when the check holds, so error() may be asked for only when there is
  // no value.
  FuzzCheck(
      decompiled.has_value(), "every compiled file decompiles",
      decompiled ? std::string() : script_compiler::DecodeErrorText(decompiled.error().decode));
  script_compiler::FileBuffer again;
  const auto recompiled = script_compiler::CompileScript(*decompiled, again);
  FuzzCheck(recompiled.has_value(), "a decompiled script compiles",
            recompiled ? std::string() : script_compiler::CompileErrorText(recompiled.error()));
  FuzzCheck(again.b_File == buffer.b_File, "a decompiled script compiles to the same bytes");
  return 0;
}
