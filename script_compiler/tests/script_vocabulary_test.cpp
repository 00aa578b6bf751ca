// Tests of the words an editor offers: each compiles as the compiler's tables say.
#include "script_compiler/script_vocabulary.h"

#include <gtest/gtest.h>

#include <string>

#include "script_compiler/compile_script.h"
#include "script_compiler/file_buffer.h"

namespace script_compiler {

namespace {

// A command line of `word` with `numbers` parameters that read as numbers, "{" after a frame's;
// each number is followed by a comma where `commas` says so.
std::string CommandLine(const CommandWord& word, std::size_t numbers, bool commas) {
  std::string line(word.keyword);
  for (std::size_t index = 0; index < numbers; ++index) {
    line += commas ? " 1," : " 1";
  }
  if (word.shape == CommandShape::kFrame) {
    line += " {\r\n}";
  }
  return line;
}

bool Compiles(const std::string& script) {
  FileBuffer buffer;
  return CompileScript(script, buffer).has_value();
}

// The hint's count is the compiler's: that many numbers compile, one fewer or more does not.
TEST(ScriptVocabularyTest, EachCommandTakesTheNumbersItSays) {
  ASSERT_EQ(CommandWords().size(), 6U);
  for (const CommandWord& word : CommandWords()) {
    SCOPED_TRACE(std::string(word.keyword));
    EXPECT_TRUE(Compiles(CommandLine(word, word.number_count, false)));
    EXPECT_FALSE(Compiles(CommandLine(word, word.number_count - 1, false)));
    EXPECT_FALSE(Compiles(CommandLine(word, word.number_count + 1, false)));
    // "1," is a number only where the command removes commas.
    EXPECT_EQ(Compiles(CommandLine(word, word.number_count, true)), word.commas_ignored);
  }
}

TEST(ScriptVocabularyTest, NumbersRangeAsTheCompilerReadsThem) {
  const CommandWord* drawrect = FindCommandWord("drawrect");
  ASSERT_NE(drawrect, nullptr);
  const auto compiles_with = [](int number) {
    return Compiles("drawrect " + std::to_string(number));
  };
  EXPECT_TRUE(compiles_with(kSmallestNumber));
  EXPECT_TRUE(compiles_with(kLargestNumber));
  EXPECT_FALSE(compiles_with(kSmallestNumber - 1));
  EXPECT_FALSE(compiles_with(kLargestNumber + 1));
}

TEST(ScriptVocabularyTest, FindsKeywordsInAnyAsciiCaseOnly) {
  struct Case {
    std::string_view token;
    std::string_view keyword;  // empty: no command
  };
  const Case cases[] = {
      {"setrect", "setrect"},
      {"SetRect", "setrect"},
      {"FRAME", "frame"},
      {"bigchain", "bigchain"},
      {"setrec", ""},
      {"setrect,", ""},
      {"", ""},
      {"}", ""},
      {"\xC5\xBF"
       "etrect",
       ""},  // long s
  };
  for (const Case& test_case : cases) {
    SCOPED_TRACE(std::string(test_case.token));
    const CommandWord* word = FindCommandWord(test_case.token);
    EXPECT_EQ(word == nullptr ? std::string_view() : word->keyword, test_case.keyword);
  }
}

TEST(ScriptVocabularyTest, EveryLabelNameIsALabel) {
  ASSERT_EQ(LabelNames().size(), 6U);
  for (const std::string_view name : LabelNames()) {
    SCOPED_TRACE(std::string(name));
    EXPECT_TRUE(Compiles("[" + std::string(name) + "]"));
  }
  EXPECT_FALSE(Compiles("[" + std::string(LabelNames().front()) + "s]"));
}

}  // namespace

}  // namespace script_compiler
