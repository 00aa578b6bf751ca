// Tests of FileBuffer: the 255-run encoding PutByte appends, its refusals, and ClearFile.
#include "script_compiler/file_buffer.h"

#include <gtest/gtest.h>

#include "script_compiler/tests/bytes.h"

namespace script_compiler {

namespace {

// Testing plan: the run length changes at multiples of 255, so the values on either side of
// 255 and 510 find an off-by-one in the run; 32767 is the largest value and takes 129 bytes.
struct EncodingCase {
  std::int16_t value;
  std::vector<std::uint8_t> bytes;
};

TEST(FileBufferTest, PutByteAppendsTheRunEncoding) {
  const EncodingCase cases[] = {
      {0, Hex("00")},
      {7, Hex("07")},
      {254, Hex("FE")},
      {255, Hex("FF 00")},
      {256, Hex("FF 01")},
      {509, Hex("FF FE")},
      {510, Hex("FF FF 00")},
      {1000, Hex("FF FF FF EB")},
      {32767, Repeat(0xFF, 128) + Hex("7F")},
  };
  for (const EncodingCase& test_case : cases) {
    SCOPED_TRACE(test_case.value);
    FileBuffer buffer;
    ASSERT_TRUE(buffer.PutByte(test_case.value));
    EXPECT_EQ(HexOf(buffer.b_File), HexOf(test_case.bytes));
    EXPECT_EQ(buffer.i_FileLen, static_cast<std::int16_t>(test_case.bytes.size()));
  }
}

TEST(FileBufferTest, PutByteAppendsAfterTheContent) {
  FileBuffer buffer;
  ASSERT_TRUE(buffer.PutByte(8));
  ASSERT_TRUE(buffer.PutByte(300));
  EXPECT_EQ(HexOf(buffer.b_File), "08 FF 2D");
  EXPECT_EQ(buffer.i_FileLen, 3);
}

TEST(FileBufferTest, ClearFileEmptiesTheBuffer) {
  FileBuffer buffer;
  ASSERT_TRUE(buffer.PutByte(1000));
  buffer.ClearFile();
  EXPECT_EQ(buffer.i_FileLen, 0);
  EXPECT_TRUE(buffer.b_File.empty());
  ASSERT_TRUE(buffer.PutByte(7));
  EXPECT_EQ(HexOf(buffer.b_File), "07");
}

TEST(FileBufferTest, StaleBytesPastTheLengthAreDropped) {
  FileBuffer buffer;
  for (int index = 0; index < 20; ++index) {
    ASSERT_TRUE(buffer.PutByte(9));
  }
  buffer.i_FileLen = 0;
  ASSERT_TRUE(buffer.PutByte(3));
  EXPECT_EQ(HexOf(buffer.b_File), "03");
  EXPECT_EQ(buffer.i_FileLen, 1);
}

// The window sets i_FileLen to 0 before a compile, so b_File may hold bytes that are not the
// file's; a length that b_File cannot back must not reach past it.
TEST(FileBufferTest, ContentIsTheFirstFileLenBytes) {
  const struct {
    std::int16_t file_length;
    const char* content;
  } cases[] = {{3, "08 FF 2D"}, {1, "08"}, {0, ""}, {4, "08 FF 2D"}, {-1, ""}};
  for (const auto& test_case : cases) {
    SCOPED_TRACE(test_case.file_length);
    FileBuffer buffer;
    ASSERT_TRUE(buffer.PutByte(8));
    ASSERT_TRUE(buffer.PutByte(300));
    buffer.i_FileLen = test_case.file_length;
    const std::span<const std::uint8_t> content = buffer.Content();
    EXPECT_EQ(HexOf({content.begin(), content.end()}), test_case.content);
    EXPECT_EQ(content.data(), buffer.b_File.data());
  }
}

// A buffer filled to `length` bytes with values of one byte each.
FileBuffer FilledTo(int length) {
  FileBuffer buffer;
  for (int index = 0; index < length; ++index) {
    if (!buffer.PutByte(1)) {
      ADD_FAILURE() << "could not fill to " << length;
    }
  }
  return buffer;
}

struct RefusalCase {
  const char* name;
  int filled_length;
  std::int16_t value;
  PutByteError error;
};

// Testing plan: the limit is on the bytes appended, not the value, so a two-byte value is
// refused one byte earlier than a one-byte value; a negative value is refused anywhere.
TEST(FileBufferTest, PutByteRefusesWithoutChangingTheBuffer) {
  const RefusalCase cases[] = {
      {"negative", 0, -1, PutByteError::kValueOutOfRange},
      {"most negative", 5, -32768, PutByteError::kValueOutOfRange},
      {"one byte past the limit", 32767, 0, PutByteError::kFileTooLong},
      {"two bytes with one left", 32766, 255, PutByteError::kFileTooLong},
      {"129 bytes with 128 left", 32767 - 128, 32767, PutByteError::kFileTooLong},
  };
  for (const RefusalCase& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    FileBuffer buffer = FilledTo(test_case.filled_length);
    const std::vector<std::uint8_t> before = buffer.b_File;
    const std::expected<void, PutByteError> result = buffer.PutByte(test_case.value);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), test_case.error);
    EXPECT_EQ(buffer.b_File, before);
    EXPECT_EQ(buffer.i_FileLen, test_case.filled_length);
  }
}

TEST(FileBufferTest, FillsToExactlyTheLimit) {
  const struct {
    int filled_length;
    std::int16_t value;
  } cases[] = {{32766, 0}, {32765, 255}, {32767 - 129, 32767}};
  for (const auto& test_case : cases) {
    SCOPED_TRACE(test_case.filled_length);
    FileBuffer buffer = FilledTo(test_case.filled_length);
    ASSERT_TRUE(buffer.PutByte(test_case.value));
    EXPECT_EQ(buffer.i_FileLen, kMaxFileLength);
    EXPECT_EQ(buffer.b_File.size(), static_cast<std::size_t>(kMaxFileLength));
  }
}

}  // namespace

}  // namespace script_compiler
