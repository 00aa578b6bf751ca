// Fuzz target: the decompiler on arbitrary bytes; whatever it accepts must compile back to them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>

#include "fuzz/fuzz_check.h"
#include "script_compiler/compile_script.h"
#include "script_compiler/decompile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const auto records = script_compiler::DecodeCharacterFile(bytes);
  const auto script = script_compiler::DecompileCharacterFile(bytes);
  FuzzCheck(records.has_value() == script.has_value(),
            "the decoder and the decompiler accept the same files");
  if (!script) {
    FuzzCheck(script.error().offset <= size, "a refusal points into the file",
              script.error().message);
    return 0;
  }

  std::ostringstream streamed;
  script_compiler::WriteDecompiledScript(*records, streamed);
  FuzzCheck(streamed.str() == *script, "the streamed script is the decompiled one");

  script_compiler::FileBuffer buffer;
  const auto compiled = script_compiler::CompileScript(*script, buffer);
  FuzzCheck(compiled.has_value(), "a decompiled script compiles",
            compiled ? std::string() : compiled.error().message);
  FuzzCheck(buffer.b_File.size() == size &&
                std::equal(buffer.b_File.begin(), buffer.b_File.end(), bytes.begin()),
            "a decompiled script compiles to exactly the bytes it came from");
  return 0;
}
