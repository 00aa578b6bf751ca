// A small JSON writer for the command line's --json output: one document, written as it is built.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace mod_creator_cli {

// `text` (UTF-8) as a JSON string, quotes included. Escaped: " and \, the control characters
// U+0000 to U+001F (\b \f \n \r \t, else \u00XX) and U+007F to U+009F, which a terminal takes
// for commands, and U+2028 and U+2029, which end a line in JavaScript. Each byte that is not part
// of well-formed UTF-8 (platform::DecodeUtf8) becomes one U+FFFD, so the document is always valid
// UTF-8 and the same bytes always give the same text.
[[nodiscard]] std::string JsonString(std::string_view text);

// Compact, without blanks: the caller opens and closes objects and arrays in turn and gives each
// member's key before its value; commas go where they belong. Misuse is the caller's fault and is
// not checked beyond debug assertions.
class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) {}

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view key);
  void String(std::string_view text);
  void Number(std::uint64_t value);
  void Boolean(bool value);
  void Null();

 private:
  // Before a value: the comma after the one before it in an array.
  void BeginValue();

  std::ostream& out_;
  // Per open object or array: whether a member or element is already written.
  std::vector<bool> has_member_;
  bool after_key_ = false;
};

}  // namespace mod_creator_cli
