// JSON text from values: string escapes, and the commas between members and elements.
#include "mod_creator_cli/internal/json_writer.h"

#include <cassert>
#include <optional>

#include "platform/utf8.h"

namespace mod_creator_cli {

namespace {

void AppendUnicodeEscape(std::string& json, char32_t code_point) {
  static constexpr char kDigits[] = "0123456789abcdef";
  json += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) {
    json += kDigits[(code_point >> shift) & 0xF];
  }
}

bool NeedsUnicodeEscape(char32_t code_point) {
  return code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F) || code_point == 0x2028 ||
         code_point == 0x2029;
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  json.reserve(text.size() + 2);
  while (!text.empty()) {
    const std::optional<platform::DecodedUtf8> decoded = platform::DecodeUtf8(text);
    if (!decoded) {
      platform::AppendUtf8(U'\uFFFD', json);
      text.remove_prefix(1);
      continue;
    }
    switch (decoded->code_point) {
      case '"':
        json += "\\\"";
        break;
      case '\\':
        json += "\\\\";
        break;
      case '\b':
        json += "\\b";
        break;
      case '\f':
        json += "\\f";
        break;
      case '\n':
        json += "\\n";
        break;
      case '\r':
        json += "\\r";
        break;
      case '\t':
        json += "\\t";
        break;
      default:
        if (NeedsUnicodeEscape(decoded->code_point)) {
          AppendUnicodeEscape(json, decoded->code_point);
        } else {
          json += text.substr(0, decoded->length);
        }
    }
    text.remove_prefix(decoded->length);
  }
  json += '"';
  return json;
}

void JsonWriter::BeginValue() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (!has_member_.empty()) {
    if (has_member_.back()) {
      out_ << ',';
    }
    has_member_.back() = true;
  }
}

void JsonWriter::BeginObject() {
  BeginValue();
  out_ << '{';
  has_member_.push_back(false);
}

void JsonWriter::EndObject() {
  assert(!has_member_.empty() && !after_key_);
  has_member_.pop_back();
  out_ << '}';
}

void JsonWriter::BeginArray() {
  BeginValue();
  out_ << '[';
  has_member_.push_back(false);
}

void JsonWriter::EndArray() {
  assert(!has_member_.empty() && !after_key_);
  has_member_.pop_back();
  out_ << ']';
}

void JsonWriter::Key(std::string_view key) {
  assert(!has_member_.empty() && !after_key_);
  BeginValue();
  out_ << JsonString(key) << ':';
  after_key_ = true;
}

void JsonWriter::String(std::string_view text) {
  BeginValue();
  out_ << JsonString(text);
}

void JsonWriter::Number(std::uint64_t value) {
  BeginValue();
  out_ << value;
}

void JsonWriter::Boolean(bool value) {
  BeginValue();
  out_ << (value ? "true" : "false");
}

void JsonWriter::Null() {
  BeginValue();
  out_ << "null";
}

}  // namespace mod_creator_cli
