// Tests of CompileScript: the bytes of every line kind, frames, and every message.
#include "script_compiler/compile_script.h"

#include <gtest/gtest.h>

#include <string>

#include "script_compiler/error_text.h"
#include "script_compiler/tests/bytes.h"
#include "script_compiler/tests/script_text.h"

namespace script_compiler {

namespace {

struct BytesCase {
  const char* name;
  std::string script;
  // The whole content expected in the buffer, not just its start; empty for a script that compiles
  // to nothing.
  std::vector<std::uint8_t> bytes;
};

// Each case gets its own buffer, so no bytes carry over. A failed ASSERT returns from this helper
// only; the caller's loop goes on with the next case, and the trace names the one that failed.
void ExpectBytes(const BytesCase& test_case) {
  SCOPED_TRACE(test_case.name);
  FileBuffer buffer;
  const std::expected<void, CompileError> result = CompileScript(test_case.script, buffer);
  // The streamed text is evaluated only on failure, which matters because error() may not be
  // called on a result that succeeded.
  ASSERT_TRUE(result) << CompileErrorText(result.error());
  // Comparing hexadecimal text makes a failure print both byte strings in the notation of the
  // cases.
  EXPECT_EQ(HexOf(ContentOf(buffer)), HexOf(test_case.bytes));
}

// Such lines are skipped without an error. A keyword must be the whole first token, and only a
// blank ends a token: " drawrect 1" starts with an empty token, and "drawrect\t1" is one long
// unknown word. A label must have its brackets as the very first and last characters, so a blank,
// CR or LF beside them makes the line an unknown one.
TEST(CompileScriptTest, LinesThatProduceNothing) {
  const BytesCase cases[] = {
      {"empty script", "", {}},
      {"empty lines", Script({"", "", ""}), {}},
      {"unknown keywords", Script({"jump 1", "setrectangle 1", "#", "{"}), {}},
      {"closing lines", Script({"}", "}"}), {}},
      {"leading blank", " drawrect 1", {}},
      {"tab after keyword", "drawrect\t1", {}},
      {"blank before label", " [die]", {}},
      {"blank after label", "[die] ", {}},
      {"lone bracket", "[", {}},
      {"lone carriage return ends no label", "[die]\r", {}},
      {"line feed ends no label", "[die]\n", {}},
      {"keywords fold ASCII letters only", "BİGCHAIN 7", {}},
      {"a long line of blanks after a word", "note" + std::string(100000, ' '), {}},
  };
  for (const BytesCase& test_case : cases) {
    ExpectBytes(test_case);
  }
}

// A record is its code followed by its values. Each value is written as one FF for every full 255
// and then a byte with the remainder, which is there even when it is 0: 300 is FF 2D (255 + 45),
// 255 is FF 00, and 32767 is 128 times FF and then 7F (32640 + 127). The commas of setrect and
// move parameters are dropped before the number is read, so "1,5" is 15, or 0F.
TEST(CompileScriptTest, LabelAndCommandRecords) {
  const BytesCase cases[] = {
      {"header", "[header]", Hex("01 01")},
      {"header in mixed case", "[HeAdER]", Hex("01 01")},
      {"dotted capital I lowers to i", "[DİE]", Hex("01 06")},
      {"every label", Script({"[normal]", "[combo]", "[chain]", "[bigchain]", "[die]"}),
       Hex("01 02 01 03 01 04 01 05 01 06")},
      {"setrect with commas", "setrect 1, 2, 3, 4, 5", Hex("02 01 02 03 04 05")},
      {"setrect without commas", "SetRect 1 2 3 4 5", Hex("02 01 02 03 04 05")},
      {"comma inside a number", "setrect 1,5 2 3 4 5,", Hex("02 0F 02 03 04 05")},
      {"move", "move 10, 20, 30, 40, 300", Hex("05 0A 14 1E 28 FF 2D")},
      {"rotate", "ROTATE 0, 254, 255, 509, 510", Hex("06 00 FE FF 00 FF FE FF FF 00")},
      {"bigchain", "bigchain 7", Hex("03 07")},
      {"bigchain 255", "bigchain 255", Hex("03 FF 00")},
      {"drawrect", "drawrect 300", Hex("08 FF 2D")},
      {"largest value", "drawrect 32767", Hex("08") + Repeat(0xFF, 128) + Hex("7F")},
      {"rounded parameter", "drawrect 2.5", Hex("08 02")},
      {"long parameter with commas", "move 1, 2, 3, 4, " + std::string(100000, '0') + ",,7,",
       Hex("05 01 02 03 04 07")},
      {"trailing line end", "[die]\r\n", Hex("01 06")},
      {"records in line order", Script({"[die]", "", "drawrect 2", "jump", "bigchain 3"}),
       Hex("01 06 08 02 03 03")},
  };
  for (const BytesCase& test_case : cases) {
    ExpectBytes(test_case);
  }
}

// A frame's second value is the number of lines between it and the first later line that is
// exactly "}". Lines that produce no bytes count as well, and so do nested frame lines. In the
// nested case the outer frame counts "frame 2 {" and "drawrect 3", giving 2, the inner one counts
// 1, and the second "}" closes nothing.
TEST(CompileScriptTest, FramesCountTheLinesUpToTheirClosingLine) {
  const BytesCase cases[] = {
      {"frame holding an empty line",
       Script({"frame 3 {", "move 1 2 3 4 5", "", "drawrect 2", "}"}),
       Hex("04 03 03 05 01 02 03 04 05 08 02")},
      {"count 0", Script({"frame 9 {", "}"}), Hex("04 09 00")},
      {"brace text is never examined", Script({"Frame 1 anything", "}"}), Hex("04 01 00")},
      {"nested frames share the first closing line",
       Script({"frame 1 {", "frame 2 {", "drawrect 3", "}", "}"}), Hex("04 01 02 04 02 01 08 03")},
      {"label and unknown lines count", Script({"frame 1 {", "[die]", "jump", "}"}),
       Hex("04 01 02 01 06")},
      {"a blank beside the brace does not close", Script({"frame 1 {", "} ", " }", "}"}),
       Hex("04 01 02")},
      {"each frame finds its own closing line",
       Script({"frame 1 {", "}", "frame 2 {", "", "}", "frame 3 {", "}"}),
       Hex("04 01 00 04 02 01 04 03 00")},
      {"records after the closing line follow", Script({"frame 1 {", "}", "drawrect 4"}),
       Hex("04 01 00 08 04")},
      {"255 lines", "frame 1 {\r\n" + Repeated("", 255) + "}", Hex("04 01 FF 00")},
      {"32767 lines", "frame 1 {\r\n" + Repeated("", 32767) + "}",
       Hex("04 01") + Repeat(0xFF, 128) + Hex("7F")},
  };
  for (const BytesCase& test_case : cases) {
    ExpectBytes(test_case);
  }
}

// All the frames end at the one "}", so each counts the frame lines below it: the first has 299,
// written FF 2C, and the last has 0. The counts thus pass through 255, where a second byte becomes
// necessary.
TEST(CompileScriptTest, ManyFramesShareOneClosingLine) {
  constexpr int kFrames = 300;
  const std::string script = Repeated("frame 0 {", kFrames) + "}";
  std::vector<std::uint8_t> expected;
  FileBuffer reference;
  for (int frame = 0; frame < kFrames; ++frame) {
    ASSERT_TRUE(reference.PutByte(4));
    ASSERT_TRUE(reference.PutByte(0));
    // PutByte does the splitting into runs of FF here, so this test checks the counts, while the
    // cases above check the encoding against bytes written by hand.
    ASSERT_TRUE(reference.PutByte(static_cast<std::int16_t>(kFrames - frame - 1)));
  }
  ExpectBytes({"300 frames", script, ContentOf(reference)});
}

// The parts of the message; its words are CompileErrorText's (error_text_test.cpp).
struct ErrorCase {
  const char* name;
  std::string script;
  CompileErrorCode code;
  // Counted from 1, with CR LF as the only line end; skipped and empty lines count too.
  std::size_t line;
  // ExpectError compares this in every case, so the default also checks that errors other than an
  // unknown label leave the label empty.
  std::string label = {};  // as the message shows it
};

void ExpectError(const ErrorCase& test_case) {
  SCOPED_TRACE(test_case.name);
  FileBuffer buffer;
  const std::expected<void, CompileError> result = CompileScript(test_case.script, buffer);
  // This has to be an ASSERT: the lines below call error(), which is valid only on a failed
  // result.
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().code, test_case.code);
  EXPECT_EQ(result.error().line, test_case.line);
  EXPECT_EQ(result.error().label, test_case.label);
}

// Parameters are counted as the tokens after the keyword. "setrect 1,2,3,4,5" therefore has one, a
// trailing or doubled blank adds an empty one, and a frame needs two, its number and the brace. A
// label is all that stands between the outer brackets, shown in lower case, even across a lone LF.
// The \xC3 literals are split in two because a hexadecimal escape would swallow the letters D and
// d that follow.
TEST(CompileScriptTest, TheEightScriptErrors) {
  const ErrorCase cases[] = {
      {"unknown label", "[walk]", CompileErrorCode::kUnrecognizedLabel, 1, "walk"},
      {"label shown in lower case", Script({"", "[WALK]"}), CompileErrorCode::kUnrecognizedLabel, 2,
       "walk"},
      {"label with blanks", "[ die ]", CompileErrorCode::kUnrecognizedLabel, 1, " die "},
      {"label lowered beyond ASCII", "[ÉCLAIR]", CompileErrorCode::kUnrecognizedLabel, 1, "éclair"},
      {"Greek and Cyrillic label", "[ΣΑΣ ЁЖ]", CompileErrorCode::kUnrecognizedLabel, 1, "σασ ёж"},
      {"label bytes that are not UTF-8 are kept",
       "[\xC3"
       "DIE]",
       CompileErrorCode::kUnrecognizedLabel, 1,
       "\xC3"
       "die"},
      {"empty label", "[]", CompileErrorCode::kUnrecognizedLabel, 1, ""},
      {"label holding a line feed", "[die]\n[die]", CompileErrorCode::kUnrecognizedLabel, 1,
       "die]\n[die"},
      {"setrect joined by commas", "setrect 1,2,3,4,5", CompileErrorCode::kSetRectParameterCount,
       1},
      {"setrect with six", "setrect 1 2 3 4 5 6", CompileErrorCode::kSetRectParameterCount, 1},
      {"bigchain with none", "bigchain", CompileErrorCode::kBigChainParameterCount, 1},
      {"frame with one", Script({"frame 1", "}"}), CompileErrorCode::kFrameParameterCount, 1},
      {"frame with three", Script({"frame 1 { x", "}"}), CompileErrorCode::kFrameParameterCount, 1},
      {"frame never closed", "frame 1 {", CompileErrorCode::kFrameNotClosed, 1},
      {"frame closed only by '} '", Script({"frame 1 {", "} "}), CompileErrorCode::kFrameNotClosed,
       1},
      {"second frame never closed", Script({"frame 1 {", "}", "frame 2 {", "drawrect 1"}),
       CompileErrorCode::kFrameNotClosed, 3},
      {"move with four", "move 1, 2, 3, 4", CompileErrorCode::kMoveParameterCount, 1},
      {"rotate with trailing blank", "rotate 1 2 3 4 5 ", CompileErrorCode::kRotateParameterCount,
       1},
      {"drawrect with trailing blank", "drawrect 1 ", CompileErrorCode::kDrawRectParameterCount, 1},
      {"drawrect with two blanks", "drawrect  1", CompileErrorCode::kDrawRectParameterCount, 1},
      {"a long line of blanks after a keyword", "drawrect 1" + std::string(100000, ' '),
       CompileErrorCode::kDrawRectParameterCount, 1},
      {"fourth line after three good ones",
       Script({"[header]", "drawrect 1", "bigchain 2", "move 1"}),
       CompileErrorCode::kMoveParameterCount, 4},
      {"only the first of two faults", Script({"", "[x]", "[y]"}),
       CompileErrorCode::kUnrecognizedLabel, 2, "x"},
  };
  for (const ErrorCase& test_case : cases) {
    ExpectError(test_case);
  }
}

// These lines have the right number of parameters, so the check of a value is what fails. "setrect
// 1  2 3 4" has five, the second one empty, and the last "," of the move line is empty once its
// comma is dropped. The parameters of bigchain and frame keep their commas, so "1,5" is no number
// there.
TEST(CompileScriptTest, NumbersTheFormatCannotHold) {
  const ErrorCase cases[] = {
      {"letters", "drawrect x", CompileErrorCode::kNotANumber, 1},
      {"empty parameter", "setrect 1  2 3 4", CompileErrorCode::kNotANumber, 1},
      {"only a comma", "move 1, 2, 3, 4, ,", CompileErrorCode::kNotANumber, 1},
      {"bigchain keeps its commas", "bigchain 1,5", CompileErrorCode::kNotANumber, 1},
      {"frame keeps its commas", Script({"frame 1, {", "}"}), CompileErrorCode::kNotANumber, 1},
      {"line feed inside a parameter", "bigchain 1\n", CompileErrorCode::kNotANumber, 1},
      {"negative", "drawrect -1", CompileErrorCode::kOutOfRange, 1},
      {"rounds past the top", "drawrect 32767.5", CompileErrorCode::kOutOfRange, 1},
      {"huge", Script({"", "drawrect 99999999999999999999.5"}), CompileErrorCode::kOutOfRange, 2},
      {"frame longer than 32767 lines", "frame 1 {\r\n" + Repeated("", 32768) + "}",
       CompileErrorCode::kFrameTooLong, 1},
  };
  for (const ErrorCase& test_case : cases) {
    ExpectError(test_case);
  }
}

// The checks of a line run in the order its values are appended: a parameter count first, then
// a frame's closing line, then each parameter, then a frame's line count.
TEST(CompileScriptTest, TheFirstFailingCheckOfALineGivesTheMessage) {
  // Closes a frame after 32768 lines, one more than a value can hold. A frame line with this tail
  // always has a line count fault, so a second fault in its number shows which check runs first.
  const std::string long_frame_tail = "\r\n" + Repeated("", 32768) + "}";
  const ErrorCase cases[] = {
      {"count before numbers", "setrect x y", CompileErrorCode::kSetRectParameterCount, 1},
      {"frame count before closing line", "frame x", CompileErrorCode::kFrameParameterCount, 1},
      {"closing line before the number", "frame x {", CompileErrorCode::kFrameNotClosed, 1},
      {"parameters in order, not a number first", "setrect 1, x, -1, 2, 3",
       CompileErrorCode::kNotANumber, 1},
      {"parameters in order, out of range first", "setrect 1, -1, x, 2, 3",
       CompileErrorCode::kOutOfRange, 1},
      {"frame number before its line count", "frame x {" + long_frame_tail,
       CompileErrorCode::kNotANumber, 1},
      {"frame range before its line count", "frame 40000 {" + long_frame_tail,
       CompileErrorCode::kOutOfRange, 1},
  };
  for (const ErrorCase& test_case : cases) {
    ExpectError(test_case);
  }
}

// Testing plan: a file of exactly 32767 bytes compiles; one byte more is refused on the line
// whose value would cross the limit, whether that value is a record code or a parameter.
TEST(CompileScriptTest, FileSizeLimit) {
  // 16382 two-byte records and one three-byte record: 32767 bytes.
  const std::string full = Repeated("drawrect 0", 16382) + "drawrect 255";
  FileBuffer buffer;
  // The last record is 08 FF 00, which brings 16382 * 2 = 32764 bytes to exactly 32767.
  ASSERT_TRUE(CompileScript(full, buffer));
  EXPECT_EQ(buffer.i_FileLen, kMaxFileLength);

  const ErrorCase cases[] = {
      {"parameter one byte past", Repeated("drawrect 0", 16382) + "drawrect 510",
       CompileErrorCode::kFileTooLong, 16383},
      {"record code one byte past", full + "\r\n[die]", CompileErrorCode::kFileTooLong, 16384},
      {"size before the parameter's number", full + "\r\n\r\ndrawrect x",
       CompileErrorCode::kFileTooLong, 16385},
      {"later lines that produce nothing are fine", full + "\r\n\r\njump\r\n}\r\n[header]",
       CompileErrorCode::kFileTooLong, 16387},
  };
  for (const ErrorCase& test_case : cases) {
    ExpectError(test_case);
  }
}

// Values are appended one by one as they are read, with no rollback. The label, the setrect code
// and the values 1 and 2 are in the buffer when x fails; 4 and 5 are not. A caller must not take
// the content for a complete file after an error.
TEST(CompileScriptTest, ErrorLeavesWhatWasAppendedBefore) {
  FileBuffer buffer;
  ASSERT_FALSE(CompileScript(Script({"[die]", "setrect 1, 2, x, 4, 5"}), buffer));
  EXPECT_EQ(HexOf(ContentOf(buffer)), "01 06 02 01 02");
}

TEST(CompileScriptTest, KeepsNoStateBetweenCompiles) {
  const std::string script = Script({"frame 1 {", "drawrect 2", "}"});
  FileBuffer buffer;
  ASSERT_TRUE(CompileScript(script, buffer));
  const std::vector<std::uint8_t> first = ContentOf(buffer);
  // Only the length is reset. The second compile has to write over the old bytes from the start.
  buffer.i_FileLen = 0;
  ASSERT_TRUE(CompileScript(script, buffer));
  EXPECT_EQ(ContentOf(buffer), first);
  // Equal content alone would not show bytes piling up behind it: b_File must still hold just the
  // five bytes 04 01 01 08 02.
  EXPECT_EQ(buffer.b_File.size(), first.size());
}

}  // namespace

}  // namespace script_compiler
