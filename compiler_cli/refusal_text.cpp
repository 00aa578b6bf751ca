// The command line's words for the core's refusals of an input file.
#include "compiler_cli/internal/refusal_text.h"

#include <cstddef>

#include "script_compiler/error_text.h"

namespace compiler_cli {

namespace {

constexpr std::size_t kMebibyte = std::size_t{1024} * 1024;

// A limit in whole mebibytes reads as such ("256 MiB"); any other in bytes.
std::string SizeText(std::size_t bytes) {
  if (bytes >= kMebibyte && bytes % kMebibyte == 0) {
    return std::to_string(bytes / kMebibyte) + " MiB";
  }
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

}  // namespace

std::string DecodeReason(const script_compiler::DecodeError& error) {
  return "byte " + std::to_string(error.offset) + ": " + script_compiler::DecodeErrorText(error);
}

std::string ScriptFileReason(const script_compiler::ScriptFileError& error) {
  switch (error.code) {
    case script_compiler::ScriptFileErrorCode::kFileTooLarge:
      return "is larger than " + SizeText(error.limit) + ", the most a script may be";
    case script_compiler::ScriptFileErrorCode::kNotUtf8:
      return "not UTF-8 text: byte " + std::to_string(error.offset) + " starts no UTF-8 character";
    case script_compiler::ScriptFileErrorCode::kNotACharacterFile:
      return DecodeReason(error.decode);
    case script_compiler::ScriptFileErrorCode::kScriptTooLarge:
      return "its script would be larger than " + SizeText(error.limit);
  }
  return "cannot read";
}

}  // namespace compiler_cli
