// The two posewright commands, each reading one input and writing one output.
#include "compiler_cli/internal/commands.h"

#include <cstdint>
#include <span>

#include "compiler_cli/internal/input_file.h"
#include "compiler_cli/internal/output_file.h"
#include "compiler_cli/internal/refusal_text.h"
#include "compiler_cli/internal/script_input.h"
#include "platform/fixed_path.h"
#include "platform/utf8_path.h"
#include "script_compiler/compile_script.h"
#include "script_compiler/decompile.h"
#include "script_compiler/error_text.h"
#include "script_compiler/file_buffer.h"

namespace compiler_cli {

namespace {

// Both commands follow the same path: read the input whole, turn it into a result in memory, and
// only then pass a callback to the output side. A result that the reader, compiler or decoder
// refuses therefore returns its error before an output is touched. WriteOutput takes "-" as
// standard output and turns another name from UTF-8 into a path, keeping the user's spelling for
// messages.
std::expected<void, CommandError> WriteOutput(const std::string& out, const WriteContent& write) {
  if (out == kStandardStream) {
    return WriteStandardOutput(write);
  }
  return WriteFileWhole(platform::PathFromUtf8(out), out, write);
}

}  // namespace

std::expected<void, CommandError> RunCompile(const std::string& script,
                                             const std::optional<std::string>& out) {
  const std::expected<std::string, CommandError> text = ReadScript(script, kScriptFileRules);
  if (!text) {
    return std::unexpected(text.error());
  }

  script_compiler::FileBuffer buffer;
  const std::expected<void, script_compiler::CompileError> compiled =
      script_compiler::CompileScript(*text, buffer);
  if (!compiled) {
    return std::unexpected(CommandError{InputDisplayName(script),
                                        script_compiler::CompileErrorText(compiled.error())});
  }

  // The callback holds buffer by reference, which works because both writers run it before they
  // return. write takes an explicit size, so zero bytes in a character file are kept.
  const WriteContent write = [&buffer](std::ostream& stream) {
    const std::span<const std::uint8_t> bytes = buffer.Content();
    stream.write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
  };
  if (out) {
    return WriteOutput(*out, write);
  }
  // Looked up only when no output was named, so a system without a drive C: can still compile with
  // -o. If the lookup fails there is no native path, and the error names the Windows path instead.
  const auto fixed_output = platform::NativePathOf(platform::kCharacterFilePath);
  if (!fixed_output) {
    return std::unexpected(
        CommandError{fixed_output.error().windows_path, fixed_output.error().reason});
  }
  return WriteFileWhole(*fixed_output, platform::DescribeFixedPath(platform::kCharacterFilePath),
                        write);
}

std::expected<void, CommandError> RunDecompile(const std::string& character_file,
                                               const std::optional<std::string>& out) {
  // One byte past the largest file is enough to refuse a longer one.
  const std::expected<std::string, CommandError> content =
      ReadInput(character_file, static_cast<std::size_t>(script_compiler::kMaxFileLength) + 1);
  if (!content) {
    return std::unexpected(content.error());
  }

  // A view of content's own bytes, made unsigned for the decoder; content must stay alive while it
  // is decoded.
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(content->data()), content->size());
  const std::expected<std::vector<script_compiler::CharacterRecord>, script_compiler::DecodeError>
      records = script_compiler::DecodeCharacterFile(bytes);
  if (!records) {
    return std::unexpected(
        CommandError{InputDisplayName(character_file), DecodeReason(records.error())});
  }

  const WriteContent write = [&records](std::ostream& stream) {
    script_compiler::WriteDecompiledScript(*records, stream);
    // A text file's last line ends like the others; the empty line after it compiles to nothing.
    if (!records->empty()) {
      stream << "\r\n";
    }
  };
  // An absent name becomes "-", which WriteOutput sends to standard output; unlike RunCompile, no
  // fixed file is involved.
  return WriteOutput(out.value_or(std::string(kStandardStream)), write);
}

}  // namespace compiler_cli
