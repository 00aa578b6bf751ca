// Tests of reading a 255-run value: where it ends, truncation and overflow.
#include "script_compiler/internal/value_encoding.h"

#include <gtest/gtest.h>

#include "script_compiler/tests/bytes.h"

namespace script_compiler {

namespace {

TEST(ValueEncodingTest, EveryValueReadsBackFromItsEncoding) {
  for (int value = 0; value <= kMaxValue; ++value) {
    std::vector<std::uint8_t> bytes;
    AppendEncodedValue(value, bytes);
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(EncodedLength(value))) << value;
    std::size_t offset = 0;
    const std::expected<int, ValueReadError> read = ReadEncodedValue(bytes, offset);
    ASSERT_TRUE(read) << value;
    ASSERT_EQ(*read, value);
    ASSERT_EQ(offset, bytes.size()) << value;
  }
}

TEST(ValueEncodingTest, ReadingStopsAtTheFirstByteBelow255) {
  const std::vector<std::uint8_t> bytes = Hex("07 FF 00 FE FF FF 02");
  const int expected[] = {7, 255, 254, 512};
  std::size_t offset = 0;
  for (int value : expected) {
    const std::expected<int, ValueReadError> read = ReadEncodedValue(bytes, offset);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, value);
  }
  EXPECT_EQ(offset, bytes.size());
}

struct RefusalCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  ValueReadError error;
};

// Testing plan: 128 runs and 7F is the largest value, so one more in the last byte or a 129th
// run must be refused, and a run with no end must be refused however long it is.
TEST(ValueEncodingTest, RefusesTruncatedAndTooLargeValues) {
  const RefusalCase cases[] = {
      {"nothing", {}, ValueReadError::kTruncated},
      {"one run", Hex("FF"), ValueReadError::kTruncated},
      {"128 runs", Repeat(0xFF, 128), ValueReadError::kTruncated},
      {"32768", Repeat(0xFF, 128) + Hex("80"), ValueReadError::kTooLarge},
      {"129 runs", Repeat(0xFF, 129) + Hex("00"), ValueReadError::kTooLarge},
      {"endless runs", Repeat(0xFF, 40000), ValueReadError::kTooLarge},
  };
  for (const RefusalCase& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    std::size_t offset = 0;
    const std::expected<int, ValueReadError> read = ReadEncodedValue(test_case.bytes, offset);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), test_case.error);
    EXPECT_EQ(offset, 0u);
  }
}

}  // namespace

}  // namespace script_compiler
