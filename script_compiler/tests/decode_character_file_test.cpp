// Tests of DecodeCharacterFile: records read back, and files that no script can produce.
#include <gtest/gtest.h>

#include <algorithm>

#include "script_compiler/decompile.h"
#include "script_compiler/error_text.h"
#include "script_compiler/tests/bytes.h"

namespace script_compiler {

namespace {

TEST(DecodeCharacterFileTest, ReadsEveryRecord) {
  const std::vector<std::uint8_t> bytes =
      Hex("01 06 02 01 02 03 04 05 03 FF 00 04 03 02 05 0A 14 1E 28 FF 2D 06 00 00 00 00 00 08 02");
  const std::vector<CharacterRecord> expected = {
      {1, {6}},    {2, {1, 2, 3, 4, 5}},       {3, {255}},
      {4, {3, 2}}, {5, {10, 20, 30, 40, 300}}, {6, {0, 0, 0, 0, 0}},
      {8, {2}},
  };
  const std::expected<std::vector<CharacterRecord>, DecodeError> records =
      DecodeCharacterFile(bytes);
  ASSERT_TRUE(records) << DecodeErrorText(records.error());
  EXPECT_EQ(*records, expected);
}

TEST(DecodeCharacterFileTest, EmptyFileHasNoRecords) {
  const std::expected<std::vector<CharacterRecord>, DecodeError> records = DecodeCharacterFile({});
  ASSERT_TRUE(records);
  EXPECT_TRUE(records->empty());
}

struct RefusalCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  DecodeErrorCode code;
  std::size_t offset;
  int value = 0;  // the unknown code, for the reasons that name one
};

// Testing plan: every refusal names the offset where its faulty value starts, including a value
// that is missing altogether (its offset is the file's end) and a code that itself needs runs.
TEST(DecodeCharacterFileTest, RefusesFilesNoScriptCanProduce) {
  const RefusalCase cases[] = {
      {"code 7", Hex("07"), DecodeErrorCode::kUnknownRecordCode, 0, 7},
      {"code 0 after a record", Hex("01 06 00"), DecodeErrorCode::kUnknownRecordCode, 2, 0},
      {"code 9", Hex("09 00"), DecodeErrorCode::kUnknownRecordCode, 0, 9},
      {"code of two bytes", Hex("FF 01"), DecodeErrorCode::kUnknownRecordCode, 0, 256},
      {"label code 0", Hex("01 00"), DecodeErrorCode::kUnknownLabelCode, 1, 0},
      {"label code 7", Hex("01 01 01 07"), DecodeErrorCode::kUnknownLabelCode, 3, 7},
      {"label code 255", Hex("01 FF 00"), DecodeErrorCode::kUnknownLabelCode, 1, 255},
      {"code alone", Hex("08"), DecodeErrorCode::kValueTruncated, 1},
      {"record short of values", Hex("02 01 02"), DecodeErrorCode::kValueTruncated, 3},
      {"value cut inside its runs", Hex("08 FF FF"), DecodeErrorCode::kValueTruncated, 1},
      {"code cut inside its runs", Hex("FF"), DecodeErrorCode::kValueTruncated, 0},
      {"value 32768", Hex("03") + Repeat(0xFF, 128) + Hex("80"), DecodeErrorCode::kValueTooLarge,
       1},
      {"129 runs", Hex("04 00") + Repeat(0xFF, 129) + Hex("00"), DecodeErrorCode::kValueTooLarge,
       2},
      {"code above 32767", Repeat(0xFF, 200), DecodeErrorCode::kValueTooLarge, 0},
      {"32768 bytes", Repeat(0x00, 32768), DecodeErrorCode::kFileTooLong, 32767},
      {"valid records past 32767 bytes", Repeat(0x08, 32768), DecodeErrorCode::kFileTooLong, 32767},
  };
  for (const RefusalCase& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    const std::expected<std::vector<CharacterRecord>, DecodeError> records =
        DecodeCharacterFile(test_case.bytes);
    ASSERT_FALSE(records);
    EXPECT_EQ(records.error().code, test_case.code);
    EXPECT_EQ(records.error().offset, test_case.offset);
    EXPECT_EQ(records.error().value, test_case.value);
  }
}

TEST(DecodeCharacterFileTest, AcceptsExactly32767Bytes) {
  // 16382 two-byte records and one three-byte record.
  std::vector<std::uint8_t> bytes;
  for (int index = 0; index < 16382; ++index) {
    bytes.insert(bytes.end(), {0x08, 0x00});
  }
  bytes.insert(bytes.end(), {0x08, 0xFF, 0x00});
  ASSERT_EQ(bytes.size(), 32767u);
  const std::expected<std::vector<CharacterRecord>, DecodeError> records =
      DecodeCharacterFile(bytes);
  ASSERT_TRUE(records) << DecodeErrorText(records.error());
  EXPECT_EQ(records->size(), 16383u);
  EXPECT_EQ(records->back().values, std::vector<int>{255});
}

// Cutting a valid file at every offset finds a reader that misses a short read: each cut either
// falls on a record boundary or is reported as cut off.
TEST(DecodeCharacterFileTest, EveryCutIsABoundaryOrTruncation) {
  const std::vector<std::uint8_t> bytes =
      Hex("01 06 04 01 02 02 FF 00 01 02 03 FF FF 00 08 FF 2D 03 07");
  const std::size_t boundaries[] = {0, 2, 5, 14, 17, 19};
  for (std::size_t length = 0; length <= bytes.size(); ++length) {
    SCOPED_TRACE(length);
    const std::expected<std::vector<CharacterRecord>, DecodeError> records =
        DecodeCharacterFile(std::span(bytes).first(length));
    const bool on_boundary =
        std::find(std::begin(boundaries), std::end(boundaries), length) != std::end(boundaries);
    if (on_boundary) {
      EXPECT_TRUE(records);
    } else {
      ASSERT_FALSE(records);
      EXPECT_EQ(records.error().code, DecodeErrorCode::kValueTruncated);
      EXPECT_LE(records.error().offset, length);
    }
  }
}

}  // namespace

}  // namespace script_compiler
