// The words of every compile and decode error, as the fronts show them.
#include "script_compiler/error_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace script_compiler {

namespace {

// Pins the exact wording of error messages by comparing whole strings, so a changed blank, capital
// or full stop fails a row. Each table pairs the parts of an error with its expected text, and a
// loop passes them to CompileErrorText or DecodeErrorText. Compile rows hold the code, line and
// label apart and join them in the call, while decode rows hold a ready DecodeError.
struct CompileTextCase {
  CompileErrorCode code;
  // The last row's 4294967296 is 2^32, so the table compiles only where std::size_t is wider than
  // 32 bits: in a braced initializer a narrowing constant is an error.
  std::size_t line;
  std::string label;
  std::string text;
};

// Testing plan: every code once, with the label's name where its message has one (empty, with
// blanks, not UTF-8), and a line number past what an int holds, which the text keeps in full.
TEST(ErrorTextTest, EachCompileErrorHasItsMessage) {
  const CompileTextCase cases[] = {
      {CompileErrorCode::kUnrecognizedLabel, 1, "walk", "Unrecognized label walk on line 1"},
      {CompileErrorCode::kUnrecognizedLabel, 2, "", "Unrecognized label  on line 2"},
      {CompileErrorCode::kUnrecognizedLabel, 3, " die ", "Unrecognized label  die  on line 3"},
      {CompileErrorCode::kUnrecognizedLabel, 1, "\xC3x", "Unrecognized label \xC3x on line 1"},
      {CompileErrorCode::kSetRectParameterCount, 6, "",
       "Function SetRect requires 5 parameters. Line: 6"},
      {CompileErrorCode::kBigChainParameterCount, 1, "",
       "Function BigChain requires 1 parameter. Line: 1"},
      {CompileErrorCode::kFrameParameterCount, 12, "", "Missing parameter or { on line 12"},
      {CompileErrorCode::kFrameNotClosed, 3, "", "{ without } on line 3"},
      {CompileErrorCode::kMoveParameterCount, 2, "", "Move requires five parameters. Line: 2"},
      {CompileErrorCode::kRotateParameterCount, 1, "", "Rotate requires five parameters. Line: 1"},
      {CompileErrorCode::kDrawRectParameterCount, 1, "",
       "DrawRect requires one parameter. Line: 1"},
      {CompileErrorCode::kNotANumber, 1, "", "Parameter is not a number on line 1"},
      {CompileErrorCode::kOutOfRange, 7, "", "Parameter out of range (0 to 32767) on line 7"},
      {CompileErrorCode::kFrameTooLong, 1, "", "Frame longer than 32767 lines on line 1"},
      {CompileErrorCode::kFileTooLong, 16384, "",
       "Character file exceeds 32767 bytes on line 16384"},
      {CompileErrorCode::kFileTooLong, 4294967296, "",
       "Character file exceeds 32767 bytes on line 4294967296"},
  };
  for (const CompileTextCase& test_case : cases) {
    SCOPED_TRACE(test_case.text);
    // The braces fill the error by position: code, line, label. EXPECT lets the later rows run
    // after a mismatch.
    EXPECT_EQ(CompileErrorText({test_case.code, test_case.line, test_case.label}), test_case.text);
  }
}

struct DecodeTextCase {
  DecodeError error;
  std::string text;
};

TEST(ErrorTextTest, EachDecodeErrorHasItsReason) {
  // The unknown-code texts print the third number of the row, not the second: {2, 7} gives 7. 256
  // is one more than a byte holds, so a code narrowed to eight bits would print 0.
  const DecodeTextCase cases[] = {
      {{DecodeErrorCode::kFileTooLong, 32767}, "file longer than 32767 bytes"},
      {{DecodeErrorCode::kUnknownRecordCode, 2, 7}, "unknown record code 7"},
      {{DecodeErrorCode::kUnknownRecordCode, 0, 256}, "unknown record code 256"},
      {{DecodeErrorCode::kUnknownLabelCode, 1, 0}, "unknown label code 0"},
      {{DecodeErrorCode::kValueTruncated, 3}, "value cut off by the end of the file"},
      {{DecodeErrorCode::kValueTooLarge, 1}, "value above 32767"},
  };
  for (const DecodeTextCase& test_case : cases) {
    SCOPED_TRACE(test_case.text);
    EXPECT_EQ(DecodeErrorText(test_case.error), test_case.text);
  }
}

}  // namespace

}  // namespace script_compiler
