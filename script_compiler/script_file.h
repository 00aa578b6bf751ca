// The script text that a file's bytes give: a script file as the compiler reads it, or a character
// file decompiled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "script_compiler/decompile.h"

namespace script_compiler {

inline constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

// The largest script file that the command line compiles: far above any real script, and a bound
// on what a device or an endless pipe named as the script makes it read.
inline constexpr std::size_t kMaxScriptFileBytes = std::size_t{256} * 1024 * 1024;

// How a CR that no LF follows reads. LF and CR LF always end a line.
enum class LoneCarriageReturn : std::uint8_t {
  kEndsLine,   // as a text box shows it, which cannot hold one inside a line
  kCharacter,  // as the compiler, which ends lines only at CR LF, takes a lone CR of its text
};

// Bytes that are not UTF-8 cannot be shown as text; the compiler works on bytes and takes them.
enum class InvalidUtf8 : std::uint8_t { kRefused, kKept };

struct ScriptFileRules {
  LoneCarriageReturn lone_carriage_return;
  InvalidUtf8 invalid_utf8;
  std::size_t max_file_bytes;  // byte order mark included
};

enum class ScriptFileErrorCode : std::uint8_t {
  kFileTooLarge,       // more than `limit` bytes
  kNotUtf8,            // `offset` is the first byte, counted from the file's start, that starts
                       // no UTF-8 character
  kNotACharacterFile,  // `decode` says why
  kScriptTooLarge,     // the decompiled script would be longer than `limit` bytes
};

// The parts of a refusal; each front forms its own words from them.
struct ScriptFileError {
  ScriptFileErrorCode code;
  std::size_t offset = 0;
  std::size_t limit = 0;
  DecodeError decode{};
};

// What ends the lines of a script file. The script itself always has CR LF between its lines.
enum class LineEnd : std::uint8_t { kLf, kCrLf };

// A new script file ends its lines as the system's own text files do.
#ifdef _WIN32
inline constexpr LineEnd kSystemLineEnd = LineEnd::kCrLf;
#else
inline constexpr LineEnd kSystemLineEnd = LineEnd::kLf;
#endif

// The script that a script file's `bytes` hold, its lines joined by CR LF as CompileScript splits
// them: a leading UTF-8 byte order mark is not part of it, LF and CR LF end a line.
[[nodiscard]] std::expected<std::string, ScriptFileError> ScriptTextOfFile(
    std::string_view bytes, const ScriptFileRules& rules);

// The script that compiles back to exactly the character file `bytes`, lines joined by CR LF and
// the last one without a line end. Frame padding lets a small file give hundreds of MiB of
// script: the decompile stops once the script passes `max_script_bytes`.
[[nodiscard]] std::expected<std::string, ScriptFileError> ScriptTextOfCharacterFile(
    std::span<const std::uint8_t> bytes, std::size_t max_script_bytes);

// How the script file `bytes` ends its lines, judged by its first LF: a file of one line has no
// line end to keep, and a lone CR is none that a script file is written with.
[[nodiscard]] std::optional<LineEnd> LineEndOfFile(std::string_view bytes);

// The bytes of a script file that holds `script` (lines joined by CR LF, as ScriptTextOfFile
// gives it) with its lines ended by `line_end`: ScriptTextOfFile reads them back as `script`.
[[nodiscard]] std::string ScriptFileBytes(std::string_view script, LineEnd line_end);

}  // namespace script_compiler
