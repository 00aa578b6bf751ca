// Reads a character file back into records, and into a script that compiles to the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace script_compiler {

enum class DecodeErrorCode : std::uint8_t {
  kFileTooLong,        // more than 32767 bytes
  kUnknownRecordCode,  // a code not in the record table (7 included)
  kUnknownLabelCode,   // a label code outside 1 to 6
  kValueTruncated,     // the file ends inside a value or before a record's last value
  kValueTooLarge,      // a value above 32767
};

// The parts of the reason that DecodeErrorText (script_compiler/error_text.h) forms.
struct DecodeError {
  DecodeErrorCode code;
  std::size_t offset;  // byte offset where the faulty value starts
  int value = 0;       // kUnknownRecordCode, kUnknownLabelCode: the code that is not known
};

struct CharacterRecord {
  int code;                 // 1 label, 2 setrect, 3 bigchain, 4 frame, 5 move, 6 rotate, 8 drawrect
  std::vector<int> values;  // the values after the code

  friend bool operator==(const CharacterRecord&, const CharacterRecord&) = default;
};

[[nodiscard]] std::expected<std::vector<CharacterRecord>, DecodeError> DecodeCharacterFile(
    std::span<const std::uint8_t> bytes);

// Writes the script of records as DecodeCharacterFile returns them: a readable script, lines joined
// by CR LF, that CompileScript turns back into exactly their bytes. A stream, for output too large
// to hold in memory: a frame's padding can run to tens of thousands of lines. Writing ends once
// the stream fails, so that a stream that holds only so much ends the work too.
void WriteDecompiledScript(std::span<const CharacterRecord> records, std::ostream& out);

}  // namespace script_compiler
