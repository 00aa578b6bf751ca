// The command line's JSON writer: string escapes, invalid UTF-8, and commas in nested values.
#include "mod_creator_cli/internal/json_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace mod_creator_cli {

namespace {

using namespace std::string_literals;

struct Escape {
  const char* label;
  std::string text;
  std::string json;
};

// Testing plan: what JSON requires escaped (quote, backslash, every control character below
// U+0020, with its short form where it has one), what it allows but a terminal or JavaScript would
// take for more (DEL, the C1 controls, U+2028, U+2029), what passes as it is (the slash, non-ASCII
// letters, a character outside the BMP), and bytes that are not UTF-8: a lone continuation byte,
// a cut sequence, an overlong form, a surrogate, one U+FFFD per byte.
const Escape kEscapes[] = {
    {"Plain", "skin.bmp", "\"skin.bmp\""},
    {"Empty", "", "\"\""},
    {"QuoteAndBackslash", "say \"hi\\\"", "\"say \\\"hi\\\\\\\"\""},
    {"Slash", "a/b", "\"a/b\""},
    {"ShortForms", "\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
    {"OtherControls", "\x00\x01\x1B\x1F"s, "\"\\u0000\\u0001\\u001b\\u001f\""},
    {"DeleteAndC1", "\x7F\xC2\x80\xC2\x9D\xC2\x9F", "\"\\u007f\\u0080\\u009d\\u009f\""},
    {"NoBreakSpaceStays", "\xC2\xA0", "\"\xC2\xA0\""},
    {"LineAndParagraphSeparators", "\xE2\x80\xA8\xE2\x80\xA9", "\"\\u2028\\u2029\""},
    {"NonAscii", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
     "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
    {"LoneContinuationByte", "a\x80z", "\"a\xEF\xBF\xBDz\""},
    {"CutSequence", "\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
    {"Overlong", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
    {"Surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    {"Windows1252Byte", "caf\xE9", "\"caf\xEF\xBF\xBD\""},
};

class JsonStringTest : public ::testing::TestWithParam<Escape> {};

TEST_P(JsonStringTest, EscapesWhatMustNotStandAsItIs) {
  EXPECT_EQ(JsonString(GetParam().text), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(Strings, JsonStringTest, ::testing::ValuesIn(kEscapes),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(JsonWriterTest, PutsCommasBetweenMembersAndElementsAtEveryDepth) {
  std::ostringstream out;
  JsonWriter json(out);
  json.BeginObject();
  json.Key("empty");
  json.BeginArray();
  json.EndArray();
  json.Key("entries");
  json.BeginArray();
  json.BeginObject();
  json.Key("name");
  json.String("a\"b");
  json.Key("size");
  json.Number(18446744073709551615ULL);
  json.EndObject();
  json.BeginObject();
  json.EndObject();
  json.Null();
  json.Boolean(true);
  json.EndArray();
  json.Key("equal");
  json.Boolean(false);
  json.EndObject();
  EXPECT_EQ(out.str(),
            "{\"empty\":[],\"entries\":[{\"name\":\"a\\\"b\",\"size\":18446744073709551615},{},"
            "null,true],\"equal\":false}");
}

}  // namespace

}  // namespace mod_creator_cli
