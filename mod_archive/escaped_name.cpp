// The one escaping of entry names, for listings and messages alike.
#include "mod_archive/escaped_name.h"

#include <optional>

#include "mod_archive/internal/windows1252.h"

namespace mod_archive {

namespace {

// Decodes a name one UTF-8 character at a time from its front, copies what can be shown as it
// stands and turns the rest into escapes, so the loop in EscapedName ends once the whole name is
// consumed.
bool IsControl(char32_t code_point) {
  return code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F);
}

void AppendEscaped(std::string& shown, unsigned value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  switch (value) {
    case '\n':
      shown += "\\n";
      return;
    case '\t':
      shown += "\\t";
      return;
    case '\r':
      shown += "\\r";
      return;
    case '\\':
      shown += "\\\\";
      return;
    // Two digits are enough, as the callers pass a single byte or a code point up to U+009F: 0x9B
    // gives 9 and b, shown as \x9b.
    default:
      shown += "\\x";
      shown += kDigits[(value >> 4) & 0xF];
      shown += kDigits[value & 0xF];
  }
}

}  // namespace

std::string EscapedName(std::string_view name) {
  std::string shown;
  shown.reserve(name.size());
  while (!name.empty()) {
    const std::optional<DecodedUtf8> decoded = DecodeUtf8(name);
    // Only one byte is dropped here, so decoding can resume at a valid character right after it.
    if (!decoded) {
      AppendEscaped(shown, static_cast<unsigned char>(name.front()));
      name.remove_prefix(1);
      continue;
    }
    if (IsControl(decoded->code_point) || decoded->code_point == '\\') {
      AppendEscaped(shown, decoded->code_point);
    } else {
      shown += name.substr(0, decoded->length);
    }
    name.remove_prefix(decoded->length);
  }
  return shown;
}

}  // namespace mod_archive
