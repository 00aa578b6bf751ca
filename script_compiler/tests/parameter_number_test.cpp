// Tests of reading a parameter as a number: forms, exact rounding and the range.
#include "script_compiler/internal/parameter_number.h"

#include <gtest/gtest.h>

#include <string>

namespace script_compiler {

namespace {

// Checks how ParseParameter turns text into a 16-bit number or a NumberError. One table holds
// texts that must give a value, one holds texts that must be refused with a given error, and a
// third passes CommaRemoval::kYes and mixes both outcomes. The rows are independent, since each
// call gets its whole input as arguments.
struct NumberCase {
  std::string text;
  int value;
};

// Testing plan: ties go to the even neighbour on both sides of zero, a digit past a tie breaks
// it however far away, and leading zeros or long fractions never make a value overflow.
TEST(ParameterNumberTest, ReadsAndRoundsExactly) {
  // 2.5000000000000000001 must give 3, yet the nearest double is exactly 2.5, which would round to
  // the even 2; the digits themselves have to decide. 32766.5 is a tie that goes down to 32766.
  const NumberCase cases[] = {
      {"0", 0},
      {"7", 7},
      {"+7", 7},
      {"-0", 0},
      {"+0.0", 0},
      {"32767", 32767},
      {"0.5", 0},
      {"1.5", 2},
      {"2.5", 2},
      {"3.5", 4},
      {"2.4999999999999999999", 2},
      {"2.5000000000000000001", 3},
      {"2.50000000000000000000", 2},
      {"2.6", 3},
      {"-0.5", 0},
      {"-0.4999", 0},
      {"32767.4", 32767},
      {"32766.5", 32766},
      {"00000000000000000000000000000001", 1},
      {"000000000000000000000000000032767.49", 32767},
      {"1.00000000000000000000000000000000000000000000000000000001", 1},
      {"254.5", 254},
      {"255.5", 256},
  };
  for (const NumberCase& test_case : cases) {
    SCOPED_TRACE(test_case.text);
    const std::expected<std::int16_t, NumberError> number = ParseParameter(test_case.text);
    // Reading the value of an expected that holds an error is undefined, so a refusal ends the
    // test here, before the dereference.
    ASSERT_TRUE(number);
    EXPECT_EQ(*number, test_case.value);
  }
}

struct RefusalCase {
  std::string text;
  NumberError error;
};

TEST(ParameterNumberTest, RefusesWhatIsNotANumberOrOutOfRange) {
  // The range applies to the rounded value: -0.5 becomes 0 and is accepted above, but -0.6 becomes
  // -1 and is refused, and 32767.5 ties to the even 32768, one too many. 65537 would wrap to 1 in
  // 16 bits, and the 100000 nines overflow any built-in integer type.
  const RefusalCase cases[] = {
      {"", NumberError::kNotANumber},
      {"+", NumberError::kNotANumber},
      {"-", NumberError::kNotANumber},
      {".", NumberError::kNotANumber},
      {".5", NumberError::kNotANumber},
      {"5.", NumberError::kNotANumber},
      {"-.5", NumberError::kNotANumber},
      {"1.2.3", NumberError::kNotANumber},
      {"++1", NumberError::kNotANumber},
      {"+-1", NumberError::kNotANumber},
      {"1-", NumberError::kNotANumber},
      {"1e3", NumberError::kNotANumber},
      {"0x10", NumberError::kNotANumber},
      {"1,5", NumberError::kNotANumber},
      {"1,", NumberError::kNotANumber},
      {"{", NumberError::kNotANumber},
      {"abc", NumberError::kNotANumber},
      {" 1", NumberError::kNotANumber},
      {"1\t", NumberError::kNotANumber},
      {"1\r", NumberError::kNotANumber},
      {"\xD9\xA1", NumberError::kNotANumber},  // ARABIC-INDIC DIGIT ONE
      {"-1", NumberError::kOutOfRange},
      {"-0.6", NumberError::kOutOfRange},
      {"-1.5", NumberError::kOutOfRange},
      {"-32768", NumberError::kOutOfRange},
      {"32768", NumberError::kOutOfRange},
      {"32767.5", NumberError::kOutOfRange},
      {"32767.500000000000000000001", NumberError::kOutOfRange},
      {"65537", NumberError::kOutOfRange},
      {"99999.5", NumberError::kOutOfRange},
      {"100000", NumberError::kOutOfRange},
      {"99999999999999999999.5", NumberError::kOutOfRange},
      {"-99999999999999999999", NumberError::kOutOfRange},
      {std::string(100000, '9'), NumberError::kOutOfRange},
  };
  for (const RefusalCase& test_case : cases) {
    // Cuts the row of 100000 nines to 40 characters in a failure message; shorter texts, the empty
    // one included, stay whole.
    SCOPED_TRACE(test_case.text.substr(0, 40));
    const std::expected<std::int16_t, NumberError> number = ParseParameter(test_case.text);
    ASSERT_FALSE(number);
    EXPECT_EQ(number.error(), test_case.error);
  }
}

struct CommaCase {
  std::string text;
  // Holds a value or an error, so one comparison of the whole expected covers both outcomes and
  // needs no check beforehand.
  std::expected<std::int16_t, NumberError> result;
};

// Commas are skipped wherever they stand, as if removed first: around the sign and the point too.
TEST(ParameterNumberTest, CommaRemovalReadsTheTextWithoutItsCommas) {
  // Rounding and refusal follow the text left after removal: "3.,5" reads as 3.5 and gives 4,
  // "1.," leaves "1." with no digit after the point, and "," leaves nothing.
  const CommaCase cases[] = {
      {"1,", 1},
      {"1,5", 15},
      {",,1,,", 1},
      {"-,0", 0},
      {",+,3", 3},
      {"2,.,5", 2},
      {"3.,5", 4},
      {"3,2,7,6,7", 32767},
      {"3,2,7,6,8", std::unexpected(NumberError::kOutOfRange)},
      {",", std::unexpected(NumberError::kNotANumber)},
      {"", std::unexpected(NumberError::kNotANumber)},
      {"1,x", std::unexpected(NumberError::kNotANumber)},
      {"1;5", std::unexpected(NumberError::kNotANumber)},
      {"1.,", std::unexpected(NumberError::kNotANumber)},
  };
  for (const CommaCase& test_case : cases) {
    SCOPED_TRACE(test_case.text);
    EXPECT_EQ(ParseParameter(test_case.text, CommaRemoval::kYes), test_case.result);
  }
  // The same text gives 15 in the table above, so the argument alone decides whether a comma is
  // skipped or makes the text a non-number.
  EXPECT_EQ(ParseParameter("1,5", CommaRemoval::kNo), std::unexpected(NumberError::kNotANumber));
}

}  // namespace

}  // namespace script_compiler
