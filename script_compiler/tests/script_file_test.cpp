// Tests of the script text that a file's bytes give: line ends, byte order mark, UTF-8 and limits.
#include "script_compiler/script_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "script_compiler/tests/bytes.h"

namespace script_compiler {

namespace {

constexpr ScriptFileRules kCommandLine = {LoneCarriageReturn::kCharacter, InvalidUtf8::kKept,
                                          kNoLimit};
constexpr ScriptFileRules kTextBox = {LoneCarriageReturn::kEndsLine, InvalidUtf8::kRefused,
                                      kNoLimit};

struct TextCase {
  const char* name;
  std::string bytes;
  std::string command_line;  // with a lone CR an ordinary character
  std::string text_box;      // with a lone CR a line end
};

// Testing plan: each line end alone, at the start and at the end, a CR beside another CR or an LF
// (the one place where the two ways differ), and the byte order mark only where it leads.
TEST(ScriptFileTest, LineEndsBecomeCrLf) {
  const TextCase cases[] = {
      {"empty", "", "", ""},
      {"line feeds", "a\nb\n", "a\r\nb\r\n", "a\r\nb\r\n"},
      {"carriage return line feeds", "a\r\nb\r\n", "a\r\nb\r\n", "a\r\nb\r\n"},
      {"mixed", "a\nb\r\nc", "a\r\nb\r\nc", "a\r\nb\r\nc"},
      {"leading line feed", "\na", "\r\na", "\r\na"},
      {"empty lines", "\n\n", "\r\n\r\n", "\r\n\r\n"},
      {"lone carriage return", "a\rb\n", "a\rb\r\n", "a\r\nb\r\n"},
      {"lone carriage return at the end", "a\r", "a\r", "a\r\n"},
      {"leading lone carriage return", "\ra", "\ra", "\r\na"},
      {"carriage returns before a line feed", "a\r\r\n", "a\r\r\n", "a\r\n\r\n"},
      {"line feed carriage return", "a\n\rb", "a\r\n\rb", "a\r\n\r\nb"},
      {"byte order mark", "\xEF\xBB\xBF[die]\n", "[die]\r\n", "[die]\r\n"},
      {"byte order mark only at the start", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
      {"one byte order mark dropped", "\xEF\xBB\xBF\xEF\xBB\xBF", "\xEF\xBB\xBF", "\xEF\xBB\xBF"},
      {"UTF-8 kept", "[d\xC3\xAF\x65]\n", "[d\xC3\xAF\x65]\r\n", "[d\xC3\xAF\x65]\r\n"},
      {"NUL kept", std::string("a\0b", 3), std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const TextCase& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    const auto command_line = ScriptTextOfFile(test_case.bytes, kCommandLine);
    const auto text_box = ScriptTextOfFile(test_case.bytes, kTextBox);
    ASSERT_TRUE(command_line);
    ASSERT_TRUE(text_box);
    EXPECT_EQ(*command_line, test_case.command_line);
    EXPECT_EQ(*text_box, test_case.text_box);
  }
}

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::size_t offset;  // of the first byte that starts no UTF-8 character
};

// Which sequences are well-formed is the decoder's to test (platform/tests/utf8_test.cpp); here,
// that the offset counts from the file's start, byte order mark included, and points at the
// sequence's first byte, not the byte inside it that breaks it.
TEST(ScriptFileTest, TextThatIsNotUtf8IsRefusedWhereItStops) {
  const Utf8Case cases[] = {
      {"Windows-1252 u umlaut",
       "[m\xFC"
       "de]",
       2},
      {"after the byte order mark", "\xEF\xBB\xBF\xC3(", 3},
      {"sequence broken by its third byte", "ab\xE2\x82z", 2},
      {"cut off by the end", "\xC3\xBC\xF0\x9F\x98", 2},
      {"surrogate", "x\xED\xA0\x80", 1},
      {"byte order mark cut short", "\xEF\xBB", 0},
  };
  for (const Utf8Case& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    const auto refused = ScriptTextOfFile(test_case.bytes, kTextBox);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, ScriptFileErrorCode::kNotUtf8);
    EXPECT_EQ(refused.error().offset, test_case.offset);

    // The compiler takes the bytes as they are.
    const auto kept = ScriptTextOfFile(test_case.bytes, kCommandLine);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, test_case.bytes.starts_with("\xEF\xBB\xBF") ? test_case.bytes.substr(3)
                                                                 : test_case.bytes);
  }
}

// The limit is on the file as read, before the byte order mark is dropped or a line end grows.
TEST(ScriptFileTest, AFileLargerThanTheLimitIsRefused) {
  ScriptFileRules rules = kTextBox;
  rules.max_file_bytes = 8;
  EXPECT_TRUE(ScriptTextOfFile("\n\n\n\n\n\n\n\n", rules));
  EXPECT_TRUE(
      ScriptTextOfFile("\xEF\xBB\xBF"
                       "abcde",
                       rules));

  const auto refused = ScriptTextOfFile(
      "\xEF\xBB\xBF"
      "abcdef",
      rules);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().code, ScriptFileErrorCode::kFileTooLarge);
  EXPECT_EQ(refused.error().limit, 8u);
  // The size is refused before the content is looked at.
  EXPECT_EQ(ScriptTextOfFile(std::string(9, '\xFF'), rules).error().code,
            ScriptFileErrorCode::kFileTooLarge);
}

TEST(ScriptFileTest, ACharacterFileGivesItsScript) {
  const auto script = ScriptTextOfCharacterFile(Hex("01 06 04 02 02 08 FF 2D"), kNoLimit);
  ASSERT_TRUE(script);
  EXPECT_EQ(*script, "[die]\r\nframe 2 {\r\ndrawrect 300\r\n\r\n}");

  const auto refused = ScriptTextOfCharacterFile(Hex("01 06 07"), kNoLimit);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().code, ScriptFileErrorCode::kNotACharacterFile);
  EXPECT_EQ(refused.error().decode.code, DecodeErrorCode::kUnknownRecordCode);
  EXPECT_EQ(refused.error().decode.offset, 2u);
}

// A frame of 32767 lines takes 131 bytes of the file and 64 KiB of padding in its script, so a
// full file of them gives 16 MiB: the limit ends the script exactly where it says.
TEST(ScriptFileTest, TheScriptEndsAtItsLimit) {
  const std::vector<std::uint8_t> frame = Hex("04 00") + Repeat(0xFF, 128) + Hex("7F");
  const auto whole = ScriptTextOfCharacterFile(frame, kNoLimit);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->size(),
            std::string("frame 0 {").size() + 2 * 32767 + std::string("\r\n}").size());

  EXPECT_TRUE(ScriptTextOfCharacterFile(frame, whole->size()));
  const auto one_short = ScriptTextOfCharacterFile(frame, whole->size() - 1);
  ASSERT_FALSE(one_short);
  EXPECT_EQ(one_short.error().code, ScriptFileErrorCode::kScriptTooLarge);
  EXPECT_EQ(one_short.error().limit, whole->size() - 1);

  std::vector<std::uint8_t> full_file;
  while (full_file.size() + frame.size() <= static_cast<std::size_t>(kMaxFileLength)) {
    full_file.insert(full_file.end(), frame.begin(), frame.end());
  }
  const auto refused = ScriptTextOfCharacterFile(full_file, 4 * 1024 * 1024);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().code, ScriptFileErrorCode::kScriptTooLarge);
}

struct LineEndCase {
  const char* name;
  std::string bytes;
  std::optional<LineEnd> line_end;
};

// Testing plan: the first LF decides, whatever follows; a CR counts only right before it.
TEST(ScriptFileTest, TheFirstLineFeedTellsTheLineEnd) {
  const LineEndCase cases[] = {
      {"empty", "", std::nullopt},
      {"one line", "[die]", std::nullopt},
      {"only lone carriage returns", "a\rb\r", std::nullopt},
      {"line feed", "a\nb", LineEnd::kLf},
      {"leading line feed", "\na", LineEnd::kLf},
      {"carriage return line feed", "a\r\nb", LineEnd::kCrLf},
      {"leading carriage return line feed", "\r\n", LineEnd::kCrLf},
      {"line feed first, then CR LF", "a\nb\r\nc\r\n", LineEnd::kLf},
      {"CR LF first, then line feed", "a\r\nb\nc\n", LineEnd::kCrLf},
      {"lone carriage return before a line feed", "a\rb\nc", LineEnd::kLf},
  };
  for (const LineEndCase& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    EXPECT_EQ(LineEndOfFile(test_case.bytes), test_case.line_end);
  }
}

struct FileBytesCase {
  const char* name;
  std::string script;
  std::string lf_file;
};

// Written and read again, a script comes back as it was, in either line end; a lone CR, which
// the command line keeps as a character, stays one.
TEST(ScriptFileTest, AScriptWrittenWithEitherLineEndReadsBackTheSame) {
  const FileBytesCase cases[] = {
      {"empty", "", ""},
      {"one line", "[die]", "[die]"},
      {"lines", "[die]\r\nframe 1 {\r\n}", "[die]\nframe 1 {\n}"},
      {"empty lines and a last line end", "\r\n\r\na\r\n", "\n\na\n"},
      {"lone carriage return", "a\rb\r\nc\r", "a\rb\nc\r"},
      {"UTF-8", "[m\xC3\xBC\x64\x65]\r\n", "[m\xC3\xBC\x64\x65]\n"},
  };
  for (const FileBytesCase& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    EXPECT_EQ(ScriptFileBytes(test_case.script, LineEnd::kLf), test_case.lf_file);
    EXPECT_EQ(ScriptFileBytes(test_case.script, LineEnd::kCrLf), test_case.script);
    for (const LineEnd line_end : {LineEnd::kLf, LineEnd::kCrLf}) {
      const auto read_back =
          ScriptTextOfFile(ScriptFileBytes(test_case.script, line_end), kCommandLine);
      ASSERT_TRUE(read_back);
      EXPECT_EQ(*read_back, test_case.script);
    }
  }
}

}  // namespace

}  // namespace script_compiler
