// Cutting a file into chunks: exact byte counts, the draw order, and the boundaries around 55.
#include "mod_archive/internal/chunking.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "mod_archive/tests/test_support.h"

namespace mod_archive {

namespace {

struct Cut {
  const char* label;
  std::uint64_t size;
  std::vector<double> draws;
  std::vector<std::pair<int, int>> chunks;  // length byte, continuation
};

// Testing plan: a drawn length L ends the random chunks when L + 1 bytes
// would leave nothing for a last chunk, so the boundaries sit at size L + 1
// and L + 2 for the smallest (55) and largest (254) drawn lengths; no file
// over 255 bytes is one chunk. Each random chunk spends two draws, the ending
// length one more.
const Cut kCuts[] = {
    {"OneByte", 1, {0.0}, {{0, 0}}},
    {"Bytes54", 54, {0.0}, {{53, 0}}},
    {"Bytes55", 55, {0.0}, {{54, 0}}},
    {"Bytes56ShortestDrawFillsIt", 56, {0.0}, {{55, 0}}},
    {"Bytes57OneByteLeft", 57, {0.0, 0.0, 0.0}, {{55, 1}, {0, 0}}},
    {"Bytes57LongestDraw", 57, {kLargestDraw}, {{56, 0}}},
    {"Bytes255LongestDraw", 255, {kLargestDraw}, {{254, 0}}},
    {"Bytes256LongestDraw", 256, {kLargestDraw, kLargestDraw, 0.0}, {{254, 255}, {0, 0}}},
    {"Bytes257LongestDraw", 257, {kLargestDraw, kLargestDraw, 0.0}, {{254, 255}, {1, 0}}},
    {"MixedDraws", 200, {0.25, 0.75, kLargestDraw}, {{105, 192}, {93, 0}}},
    {"ThreeRandomChunks",
     200,
     {0.0, 0.25, 0.0, 0.75, 0.0, 0.5, 0.0},
     {{55, 64}, {55, 192}, {55, 128}, {31, 0}}},
};

class ChunkingTest : public ::testing::TestWithParam<Cut> {};

TEST_P(ChunkingTest, CarriesExactlyTheFileInTheDrawOrder) {
  const Cut& cut = GetParam();
  ScriptedRandomSource random(cut.draws);
  std::vector<std::pair<int, int>> chunks;
  std::uint64_t remaining = cut.size;
  while (true) {
    const Chunk chunk = NextChunk(remaining, random);
    chunks.emplace_back(chunk.length_byte, chunk.continuation);
    ASSERT_LE(chunk.length_byte + 1u, remaining);
    remaining -= chunk.length_byte + 1u;
    if (chunk.continuation == 0) {
      break;
    }
    ASSERT_GT(remaining, 0u) << "a random chunk took the last byte";
  }
  EXPECT_EQ(remaining, 0u);
  EXPECT_EQ(chunks, cut.chunks);
  EXPECT_EQ(random.Used(), cut.draws.size());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChunkingTest, ::testing::ValuesIn(kCuts),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace

}  // namespace mod_archive
