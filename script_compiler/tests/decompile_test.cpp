// Tests of the decompiled script: its layout, and compiling it back to the same bytes.
#include "script_compiler/decompile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script_compiler/compile_script.h"
#include "script_compiler/error_text.h"
#include "script_compiler/script_file.h"
#include "script_compiler/tests/bytes.h"

namespace script_compiler {

namespace {

std::expected<std::string, ScriptFileError> Decompiled(std::span<const std::uint8_t> bytes) {
  return ScriptTextOfCharacterFile(bytes, kNoLimit);
}

// Why `error` refused a character file, for a failed assertion.
std::string ReasonOf(const ScriptFileError& error) {
  return "byte " + std::to_string(error.decode.offset) + ": " + DecodeErrorText(error.decode);
}

struct LayoutCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  std::string script;
};

// Testing plan: a frame's records go inside its braces as far as its count allows; a frame that
// cannot share the open frames' "}" starts after it; the last open frame is padded to its "}".
TEST(DecompileTest, OneLinePerRecordWithFramesAroundTheirLines) {
  const LayoutCase cases[] = {
      {"empty file", {}, ""},
      {"label", Hex("01 06"), "[die]"},
      {"every label", Hex("01 01 01 02 01 03 01 04 01 05"),
       "[header]\r\n[normal]\r\n[combo]\r\n[chain]\r\n[bigchain]"},
      {"five values", Hex("02 01 02 03 04 05 05 0A 14 1E 28 FF 2D 06 00 00 00 00 00"),
       "setrect 1, 2, 3, 4, 5\r\nmove 10, 20, 30, 40, 300\r\nrotate 0, 0, 0, 0, 0"},
      {"one value", Hex("03 07 08 FF 00"), "bigchain 7\r\ndrawrect 255"},
      {"frame padded to its count", Hex("04 03 03 05 01 02 03 04 05 08 02"),
       "frame 3 {\r\nmove 1, 2, 3, 4, 5\r\ndrawrect 2\r\n\r\n}"},
      {"frame of count 0", Hex("04 01 00 08 02"), "frame 1 {\r\n}\r\ndrawrect 2"},
      {"records past the count follow the brace", Hex("04 01 01 08 02 08 03"),
       "frame 1 {\r\ndrawrect 2\r\n}\r\ndrawrect 3"},
      {"frames sharing a brace", Hex("04 01 02 04 02 01 08 05"),
       "frame 1 {\r\nframe 2 {\r\ndrawrect 5\r\n}"},
      {"frame ending before the open one", Hex("04 01 05 04 02 01"),
       "frame 1 {\r\n\r\n\r\n\r\n\r\n\r\n}\r\nframe 2 {\r\n\r\n}"},
      {"frame ending after the open one", Hex("04 01 01 04 02 05"),
       "frame 1 {\r\n\r\n}\r\nframe 2 {\r\n\r\n\r\n\r\n\r\n\r\n}"},
  };
  for (const LayoutCase& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    const std::expected<std::string, ScriptFileError> script = Decompiled(test_case.bytes);
    ASSERT_TRUE(script) << ReasonOf(script.error());
    EXPECT_EQ(*script, test_case.script);
  }
}

// Every record a script line can produce, written out by hand from the character file's format:
// the record code, then one byte per value (each below 255). A wrong code, value count or line
// layout in the record table shows here; the generator below draws its records from these rows,
// so a new command needs its row here and nowhere else in this file.
struct RecordSample {
  std::string_view keyword;  // empty for a label line
  std::string line;
  std::vector<std::uint8_t> bytes;
};

const std::vector<RecordSample>& RecordSamples() {
  static const std::vector<RecordSample> samples = {
      {"", "[chain]", Hex("01 04")},
      {"setrect", "setrect 1, 2, 3, 4, 5", Hex("02 01 02 03 04 05")},
      {"bigchain", "bigchain 7", Hex("03 07")},
      {"frame", "frame 9 {\r\n}", Hex("04 09 00")},
      {"move", "move 10, 20, 30, 40, 50", Hex("05 0A 14 1E 28 32")},
      {"rotate", "rotate 5, 4, 3, 2, 1", Hex("06 05 04 03 02 01")},
      {"drawrect", "drawrect 254", Hex("08 FE")},
  };
  return samples;
}

TEST(DecompileTest, EveryRecordCompilesAndDecompilesAsWrittenOut) {
  for (const RecordSample& sample : RecordSamples()) {
    SCOPED_TRACE(sample.line);
    FileBuffer buffer;
    const std::expected<void, CompileError> compiled = CompileScript(sample.line, buffer);
    ASSERT_TRUE(compiled) << CompileErrorText(compiled.error());
    EXPECT_EQ(HexOf(ContentOf(buffer)), HexOf(sample.bytes));
    const std::expected<std::string, ScriptFileError> script = Decompiled(sample.bytes);
    ASSERT_TRUE(script) << ReasonOf(script.error());
    EXPECT_EQ(*script, sample.line);
  }
}

// The decoder knows exactly the codes written out above: no more, no fewer.
TEST(DecompileTest, OnlyTheWrittenOutCodesAreRecords) {
  for (int code = 0; code < 255; ++code) {
    SCOPED_TRACE(code);
    const bool sampled = std::ranges::any_of(RecordSamples(), [code](const RecordSample& sample) {
      return sample.bytes.front() == code;
    });
    const std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(code), 1, 1, 1, 1, 1};
    const std::expected<std::vector<CharacterRecord>, DecodeError> records =
        DecodeCharacterFile(bytes);
    const bool unknown = !records && records.error().code == DecodeErrorCode::kUnknownRecordCode &&
                         records.error().offset == 0;
    EXPECT_EQ(unknown, !sampled);
  }
}

TEST(DecompileTest, RefusesWhatDecodingRefuses) {
  const std::expected<std::string, ScriptFileError> script = Decompiled(Hex("01 06 07"));
  ASSERT_FALSE(script);
  EXPECT_EQ(script.error().code, ScriptFileErrorCode::kNotACharacterFile);
  EXPECT_EQ(script.error().decode.code, DecodeErrorCode::kUnknownRecordCode);
  EXPECT_EQ(script.error().decode.offset, 2u);
}

// Decompiles `bytes`, compiles the script, and checks that the same bytes come back.
void ExpectRoundTrip(const std::vector<std::uint8_t>& bytes) {
  const std::expected<std::string, ScriptFileError> script = Decompiled(bytes);
  ASSERT_TRUE(script) << ReasonOf(script.error()) << " in " << HexOf(bytes);
  FileBuffer buffer;
  const std::expected<void, CompileError> compiled = CompileScript(*script, buffer);
  ASSERT_TRUE(compiled) << CompileErrorText(compiled.error()) << " in " << HexOf(bytes);
  ASSERT_TRUE(ContentOf(buffer) == bytes)
      << HexOf(ContentOf(buffer)) << " instead of " << HexOf(bytes);
}

// Valid character files: random records whose values lean on the encoding's boundaries and
// whose frames mix short counts, which overlap the following frames, with long ones.
class CharacterFileGenerator {
 public:
  explicit CharacterFileGenerator(std::uint32_t seed) : random_(seed) {}

  std::vector<std::uint8_t> Next() {
    return Next(Uniform(0, 1) == 0 ? Uniform(0, 12) : Uniform(0, 400));
  }

  // Records until `record_count` or until the next one does not fit.
  std::vector<std::uint8_t> Next(std::size_t record_count) {
    FileBuffer buffer;
    for (std::size_t index = 0; index < record_count; ++index) {
      if (!AppendRecord(buffer)) {
        break;  // the file is full
      }
    }
    return ContentOf(buffer);
  }

 private:
  std::size_t Uniform(std::size_t low, std::size_t high) {
    return std::uniform_int_distribution<std::size_t>(low, high)(random_);
  }

  int Value() {
    static constexpr int kBoundaries[] = {0, 1, 254, 255, 256, 509, 510, 32766, 32767};
    const std::size_t kind = Uniform(0, 9);
    if (kind == 0) {
      return kBoundaries[Uniform(0, std::size(kBoundaries) - 1)];
    }
    if (kind == 1) {
      return static_cast<int>(Uniform(0, 32767));
    }
    return static_cast<int>(Uniform(0, 20));
  }

  int LineCount() {
    if (Uniform(0, 100) == 0) {
      return Value();
    }
    return static_cast<int>(Uniform(0, 6));
  }

  bool AppendRecord(FileBuffer& buffer) {
    const RecordSample& sample = RecordSamples()[Uniform(0, RecordSamples().size() - 1)];
    const int code = sample.bytes.front();
    std::vector<int> values;
    if (sample.keyword.empty()) {
      values = {static_cast<int>(Uniform(1, 6))};
    } else if (sample.keyword == "frame") {
      values = {Value(), LineCount()};
    } else {
      for (std::size_t index = 1; index < sample.bytes.size(); ++index) {
        values.push_back(Value());
      }
    }
    // A record that does not fit would leave part of it behind: check it whole first.
    int length = 1;
    for (int value : values) {
      length += value / 255 + 1;
    }
    if (buffer.i_FileLen + length > kMaxFileLength) {
      return false;
    }
    if (!buffer.PutByte(static_cast<std::int16_t>(code))) {
      return false;
    }
    for (int value : values) {
      if (!buffer.PutByte(static_cast<std::int16_t>(value))) {
        return false;
      }
    }
    return true;
  }

  std::mt19937 random_;
};

TEST(DecompileTest, GeneratedFilesCompileBackToTheirBytes) {
  CharacterFileGenerator generator(20240611);
  for (int file = 0; file < 3000; ++file) {
    SCOPED_TRACE(file);
    ASSERT_NO_FATAL_FAILURE(ExpectRoundTrip(generator.Next()));
  }
}

TEST(DecompileTest, FullFilesCompileBackToTheirBytes) {
  CharacterFileGenerator generator(7);
  for (int file = 0; file < 5; ++file) {
    const std::vector<std::uint8_t> bytes = generator.Next(SIZE_MAX);
    ASSERT_GT(bytes.size(), 32000u);
    ASSERT_NO_FATAL_FAILURE(ExpectRoundTrip(bytes));
  }
}

// Random bytes, mostly small so that many decode: whatever decodes must also round trip.
TEST(DecompileTest, DecodableRandomBytesCompileBackToTheirBytes) {
  std::mt19937 random(99);
  std::uniform_int_distribution<int> small_byte(0, 9);
  std::uniform_int_distribution<int> any_byte(0, 255);
  std::uniform_int_distribution<std::size_t> length(0, 40);
  int decodable = 0;
  for (int file = 0; file < 20000; ++file) {
    std::vector<std::uint8_t> bytes(length(random));
    for (std::uint8_t& byte : bytes) {
      byte =
          static_cast<std::uint8_t>(any_byte(random) < 32 ? any_byte(random) : small_byte(random));
    }
    if (!DecodeCharacterFile(bytes)) {
      continue;
    }
    ++decodable;
    ASSERT_NO_FATAL_FAILURE(ExpectRoundTrip(bytes));
  }
  EXPECT_GT(decodable, 500);
}

}  // namespace

}  // namespace script_compiler
