// The words of the compiler's and the decoder's errors, which every front shows as they are.
#include "script_compiler/error_text.h"

#include <string_view>

namespace script_compiler {

namespace {

// The words before the line number; for a label, those after its name.
std::string_view WordsBeforeLineNumber(CompileErrorCode code) {
  switch (code) {
    case CompileErrorCode::kUnrecognizedLabel:
      return " on line ";
    case CompileErrorCode::kSetRectParameterCount:
      return "Function SetRect requires 5 parameters. Line: ";
    case CompileErrorCode::kBigChainParameterCount:
      return "Function BigChain requires 1 parameter. Line: ";
    case CompileErrorCode::kFrameParameterCount:
      return "Missing parameter or { on line ";
    case CompileErrorCode::kFrameNotClosed:
      return "{ without } on line ";
    case CompileErrorCode::kMoveParameterCount:
      return "Move requires five parameters. Line: ";
    case CompileErrorCode::kRotateParameterCount:
      return "Rotate requires five parameters. Line: ";
    case CompileErrorCode::kDrawRectParameterCount:
      return "DrawRect requires one parameter. Line: ";
    case CompileErrorCode::kNotANumber:
      return "Parameter is not a number on line ";
    case CompileErrorCode::kOutOfRange:
      return "Parameter out of range (0 to 32767) on line ";
    case CompileErrorCode::kFrameTooLong:
      return "Frame longer than 32767 lines on line ";
    case CompileErrorCode::kFileTooLong:
      return "Character file exceeds 32767 bytes on line ";
  }
  return " on line ";  // no other code is ever made
}

}  // namespace

std::string CompileErrorText(const CompileError& error) {
  std::string text;
  if (error.code == CompileErrorCode::kUnrecognizedLabel) {
    text = "Unrecognized label " + error.label;
  }
  text += WordsBeforeLineNumber(error.code);
  text += std::to_string(error.line);
  return text;
}

std::string DecodeErrorText(const DecodeError& error) {
  switch (error.code) {
    case DecodeErrorCode::kFileTooLong:
      return "file longer than 32767 bytes";
    case DecodeErrorCode::kUnknownRecordCode:
      return "unknown record code " + std::to_string(error.value);
    case DecodeErrorCode::kUnknownLabelCode:
      return "unknown label code " + std::to_string(error.value);
    case DecodeErrorCode::kValueTruncated:
      return "value cut off by the end of the file";
    case DecodeErrorCode::kValueTooLarge:
      return "value above 32767";
  }
  return "not a character file";  // no other code is ever made
}

}  // namespace script_compiler
