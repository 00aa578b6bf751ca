// The script text that a file's bytes give: a script file as the compiler reads it, or a character
// file decompiled.
#include "script_compiler/script_file.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <streambuf>
#include <utility>
#include <vector>

#include "platform/utf8.h"

namespace script_compiler {

namespace {

// Bytes become CR LF script text by two routes. Script bytes pass a size check, lose a leading
// byte order mark, may be checked as UTF-8 and then get uniform line ends, while character file
// bytes are decoded to records and written through a stream buffer with a size limit. For the way
// back, LineEndOfFile tells which line end a file uses and ScriptFileBytes writes a script with
// it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Where `text` stops being UTF-8, or nothing when all of it is. ASCII, most of any script, is
// passed over a byte at a time without decoding.
std::optional<std::size_t> FirstInvalidUtf8Byte(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    if (static_cast<unsigned char>(text[offset]) < 0x80) {
      ++offset;
      continue;
    }
    const std::optional<platform::DecodedUtf8> decoded = platform::DecodeUtf8(text.substr(offset));
    if (!decoded) {
      return offset;
    }
    offset += decoded->length;
  }
  return std::nullopt;
}

std::string WithCrLfLineEnds(std::string_view text, LoneCarriageReturn lone_carriage_return) {
  std::string script;
  // Room for one added CR per 16 bytes: 1600 bytes reserve 1700. Text with shorter lines only
  // costs a reallocation.
  script.reserve(text.size() + text.size() / 16);
  for (std::size_t index = 0; index < text.size(); ++index) {
    const char character = text[index];
    // Neighbours are looked up in the input, not in the output, so an existing CR LF is copied
    // unchanged. Under kEndsLine, CR CR LF gives two line ends: the first CR is alone, the second
    // belongs to its LF.
    const bool line_feed_alone = character == '\n' && (index == 0 || text[index - 1] != '\r');
    const bool carriage_return_alone = character == '\r' &&
                                       lone_carriage_return == LoneCarriageReturn::kEndsLine &&
                                       (index + 1 == text.size() || text[index + 1] != '\n');
    if (line_feed_alone || carriage_return_alone) {
      script += "\r\n";
    } else {
      script += character;
    }
  }
  return script;
}

// Holds at most `limit` characters; the stream fails once more are offered, which ends the
// decompile there.
class BoundedText final : public std::streambuf {
 public:
  explicit BoundedText(std::size_t limit) : limit_(limit) {}

  [[nodiscard]] bool Overflowed() const { return overflowed_; }
  [[nodiscard]] std::string TakeText() { return std::move(text_); }

 protected:
  // No put area is ever set, so single characters arrive here and share the limit check in xsputn.
  int_type overflow(int_type character) override {
    if (traits_type::eq_int_type(character, traits_type::eof())) {
      return traits_type::not_eof(character);
    }
    const char as_char = traits_type::to_char_type(character);
    return xsputn(&as_char, 1) == 1 ? character : traits_type::eof();
  }

  std::streamsize xsputn(const char* characters, std::streamsize count) override {
    const auto offered = static_cast<std::size_t>(count);
    // The text never grows past the limit, so the subtraction cannot wrap. With a limit of 10 and
    // 8 held, an offer of 5 appends 2 and sets the flag; filling the limit exactly does not.
    const std::size_t taken = std::min(offered, limit_ - text_.size());
    text_.append(characters, taken);
    overflowed_ = overflowed_ || taken < offered;
    return static_cast<std::streamsize>(taken);
  }

 private:
  std::size_t limit_;
  std::string text_;
  bool overflowed_ = false;
};

}  // namespace

std::expected<std::string, ScriptFileError> ScriptTextOfFile(std::string_view bytes,
                                                             const ScriptFileRules& rules) {
  // The limit counts the file's bytes, mark included; the result may be longer, as each lone LF
  // grows to two bytes.
  if (bytes.size() > rules.max_file_bytes) {
    return std::unexpected(
        ScriptFileError{.code = ScriptFileErrorCode::kFileTooLarge, .limit = rules.max_file_bytes});
  }
  std::string_view text = bytes;
  // A mark left in place would stand before the "[" of a first label line, which would then be no
  // label.
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  if (rules.invalid_utf8 == InvalidUtf8::kRefused) {
    if (const std::optional<std::size_t> invalid = FirstInvalidUtf8Byte(text)) {
      // Counted from the start of the file: after a 3-byte mark, a bad byte at 4 in the text is
      // reported as 7.
      return std::unexpected(ScriptFileError{.code = ScriptFileErrorCode::kNotUtf8,
                                             .offset = bytes.size() - text.size() + *invalid});
    }
  }
  return WithCrLfLineEnds(text, rules.lone_carriage_return);
}

std::expected<std::string, ScriptFileError> ScriptTextOfCharacterFile(
    std::span<const std::uint8_t> bytes, std::size_t max_script_bytes) {
  const std::expected<std::vector<CharacterRecord>, DecodeError> records =
      DecodeCharacterFile(bytes);
  if (!records) {
    return std::unexpected(ScriptFileError{.code = ScriptFileErrorCode::kNotACharacterFile,
                                           .decode = records.error()});
  }
  BoundedText text(max_script_bytes);
  std::ostream stream(&text);
  WriteDecompiledScript(*records, stream);
  // A cut-off script is dropped whole, never returned in part.
  if (text.Overflowed()) {
    return std::unexpected(
        ScriptFileError{.code = ScriptFileErrorCode::kScriptTooLarge, .limit = max_script_bytes});
  }
  return text.TakeText();
}

// The first LF decides for the whole file; without one there is no answer, even if lone CRs occur.
std::optional<LineEnd> LineEndOfFile(std::string_view bytes) {
  const std::size_t line_feed = bytes.find('\n');
  if (line_feed == std::string_view::npos) {
    return std::nullopt;
  }
  return line_feed > 0 && bytes[line_feed - 1] == '\r' ? LineEnd::kCrLf : LineEnd::kLf;
}

std::string ScriptFileBytes(std::string_view script, LineEnd line_end) {
  if (line_end == LineEnd::kCrLf) {
    return std::string(script);
  }
  std::string bytes;
  bytes.reserve(script.size());
  for (std::size_t index = 0; index < script.size(); ++index) {
    // Only the CR of a CR LF goes: a lone CR is a character of its line.
    if (script[index] == '\r' && index + 1 < script.size() && script[index + 1] == '\n') {
      continue;
    }
    bytes += script[index];
  }
  return bytes;
}

}  // namespace script_compiler
