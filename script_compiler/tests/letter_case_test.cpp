// Tests of letter case: Unicode lower case for label names, ASCII folding for keywords.
#include "script_compiler/internal/letter_case.h"

#include <gtest/gtest.h>

#include <string>

namespace script_compiler {

namespace {

struct LowerCaseCase {
  const char* name;
  std::string text;
  std::string lower;
};

// Testing plan: the first and last letter of every run of the table, the letters beside a run
// that must stay (× between Ö and Ø, ı after İ, ſ after Ž), the mappings that leave their block
// or change length (İ, Ÿ, ϴ, Ͽ), and bytes that are not UTF-8, which must come out unchanged.
TEST(LetterCaseTest, LowerCaseMapsEachLetterOnItsOwn) {
  const LowerCaseCase cases[] = {
      {"ASCII and its neighbours", "@AZ[`az{", "@az[`az{"},
      {"ASCII word", "HeAdEr", "header"},
      {"Latin-1 first", "À", "à"},
      {"Latin-1 before the multiplication sign", "Ö", "ö"},
      {"multiplication sign", "×", "×"},
      {"Latin-1 after it", "Ø", "ø"},
      {"Latin-1 last", "Þ", "þ"},
      {"sharp s has no single lower case", "ß", "ß"},
      {"Latin-1 already lower", "àöøþÿ", "àöøþÿ"},
      {"word", "ÉCLAIR", "éclair"},
      {"Latin Extended-A first pair", "Āā", "āā"},
      {"Latin Extended-A last of the first run", "Į", "į"},
      {"dotted capital I", "İ", "i"},
      {"dotless small i", "ı", "ı"},
      {"pair after İ", "Ĳ", "ĳ"},
      {"runs that start on odd code points", "ĹŇ", "ĺň"},
      {"n preceded by apostrophe", "ŉ", "ŉ"},
      {"runs that start on even code points again", "ŊŶ", "ŋŷ"},
      {"Y with diaeresis leaves its block", "Ÿ", "ÿ"},
      {"Latin Extended-A last", "ŹŽ", "źž"},
      {"long s", "ſ", "ſ"},
      {"Greek capital alpha and omega", "ΑΩ", "αω"},
      {"sigma has no final form here", "ΟΔΥΣΣΕΥΣ", "οδυσσευσ"},
      {"final sigma stays", "ς", "ς"},
      {"Greek with tonos", "ΆΈΉΊΌΎΏ", "άέήίόύώ"},
      {"Greek with dialytika", "ΪΫ", "ϊϋ"},
      {"Greek archaic letters", "ͰͲͶϘϮ", "ͱͳͷϙϯ"},
      {"Greek letters that leave their run", "ͿϏϴϹ", "ϳϗθϲ"},
      {"Greek last", "ϷϺϽϾϿ", "ϸϻͻͼͽ"},
      {"Cyrillic first and last of the Ѐ run", "ЀЁЏ", "ѐёџ"},
      {"Cyrillic А to Я", "АБВЯ", "абвя"},
      {"Cyrillic word", "ЁЖИК", "ёжик"},
      {"Cyrillic historic pairs", "ѠҀҊҾ", "ѡҁҋҿ"},
      {"palochka", "Ӏ", "ӏ"},
      {"Cyrillic last runs", "ӁӍӐӾ", "ӂӎӑӿ"},
      {"Cyrillic already lower", "ёжикӿ", "ёжикӿ"},
      {"beyond the table", "ԱＡ𝐀", "ԱＡ𝐀"},
      {"stray continuation byte",
       "\x80"
       "A",
       "\x80"
       "a"},
      {"lead byte at the end", "A\xC3", "a\xC3"},
      {"lead byte before ASCII",
       "\xC3"
       "A",
       "\xC3"
       "a"},
      {"overlong A is not A", "\xC1\x81", "\xC1\x81"},
      {"overlong NUL", "\xC0\x80", "\xC0\x80"},
      {"cut three-byte sequence before À",
       "\xE0"
       "À",
       "\xE0"
       "à"},
      {"encoded surrogate", "\xED\xA0\x80", "\xED\xA0\x80"},
      {"bytes never in UTF-8", "\xFE\xFF", "\xFE\xFF"},
      {"empty", "", ""},
  };
  for (const LowerCaseCase& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    EXPECT_EQ(LowerCase(test_case.text), test_case.lower);
  }
}

// An offset that lands on another capital would show as a second lowering that changes more.
TEST(LetterCaseTest, LowerCaseOfLowerCaseIsTheSame) {
  for (char32_t code_point = 0x80; code_point < 0x800; ++code_point) {
    const std::string text = {static_cast<char>(0xC0 | (code_point >> 6)),
                              static_cast<char>(0x80 | (code_point & 0x3F))};
    const std::string lower = LowerCase(text);
    ASSERT_EQ(LowerCase(lower), lower) << std::hex << static_cast<int>(code_point);
  }
}

TEST(LetterCaseTest, KeywordsFoldOnlyAsciiLetters) {
  EXPECT_TRUE(EqualIgnoringAsciiCase("SetRect", "setrect"));
  EXPECT_TRUE(EqualIgnoringAsciiCase("", ""));
  EXPECT_FALSE(EqualIgnoringAsciiCase("setrec", "setrect"));
  EXPECT_FALSE(EqualIgnoringAsciiCase("setrectt", "setrect"));
  EXPECT_FALSE(EqualIgnoringAsciiCase("BİGCHAIN", "bigchain"));  // İ lowers to i, but not here
  EXPECT_FALSE(EqualIgnoringAsciiCase("drawrect\t", "drawrect"));
}

}  // namespace

}  // namespace script_compiler
