// The draws and the chunk length and continuation bytes formed from them.
#include "mod_archive/random_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

#include "mod_archive/internal/chunking.h"
#include "mod_archive/tests/test_support.h"

namespace mod_archive {

namespace {

struct Draw {
  double u;
  int length;
  int continuation;
};

// Testing plan: both ends of the range of draws; the exact halves where the
// continuation rounds to even (0.25 -> 64.5 -> 64, 0.75 -> 191.5 -> 192); the
// first draw of an unseeded std::mt19937 (3499211612 / 2^32).
constexpr Draw kDraws[] = {
    {0.0, 55, 1},     {kLargestDraw, 254, 255}, {0.25, 105, 64},
    {0.75, 205, 192}, {0.5, 155, 128},          {3499211612.0 / 4294967296.0, 217, 208},
};

class DrawTest : public ::testing::TestWithParam<Draw> {};

TEST_P(DrawTest, FormsLengthAndContinuation) {
  EXPECT_EQ(ChunkLengthFromDraw(GetParam().u), GetParam().length);
  EXPECT_EQ(ContinuationFromDraw(GetParam().u), GetParam().continuation);
}

INSTANTIATE_TEST_SUITE_P(Draws, DrawTest, ::testing::ValuesIn(kDraws));

TEST(DrawTest, DrawsOutsideTheRangeStillGiveBytesTheLayoutAllows) {
  for (const double u : {-1.0, 1.0, 7.5, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_GE(ChunkLengthFromDraw(u), 55) << u;
    EXPECT_LE(ChunkLengthFromDraw(u), 254) << u;
    EXPECT_GE(ContinuationFromDraw(u), 1) << u;
    EXPECT_LE(ContinuationFromDraw(u), 255) << u;
  }
}

constexpr double kTwoTo32 = 4294967296.0;

struct WordDraw {
  std::uint32_t x;
  int length;
  int continuation;
};

// Testing plan: the ends of the range; the two exact halves of 254 u + 1 (x = 2^30 and 3 * 2^30,
// ties to even); the words on either side of the first and last length steps (200 x crosses
// 2^32 at x = 21474836.48, and 199 * 2^32 at x = 4273492459.52); the words around the first
// and last rounding steps of the continuation byte, where 254 x / 2^32 passes 0.5 and 253.5.
constexpr WordDraw kWordDraws[] = {
    {0, 55, 1},
    {4294967295U, 254, 255},
    {1U << 30, 105, 64},
    {3U << 30, 205, 192},
    {1U << 31, 155, 128},
    {21474836, 55, 2},
    {21474837, 56, 2},
    {4273492459U, 253, 254},
    {4273492460U, 254, 254},
    {8454660, 55, 1},
    {8454661, 55, 2},
    {4286512635U, 254, 254},
    {4286512636U, 254, 255},
};

class WordDrawTest : public ::testing::TestWithParam<WordDraw> {};

TEST_P(WordDrawTest, FormsTheBytesOfTheDrawXOver2To32) {
  const WordDraw& draw = GetParam();
  EXPECT_EQ(ChunkLengthFromWord(draw.x), draw.length);
  EXPECT_EQ(ContinuationFromWord(draw.x), draw.continuation);
  EXPECT_EQ(ChunkLengthFromDraw(draw.x / kTwoTo32), draw.length);
  EXPECT_EQ(ContinuationFromDraw(draw.x / kTwoTo32), draw.continuation);
}

INSTANTIATE_TEST_SUITE_P(Words, WordDrawTest, ::testing::ValuesIn(kWordDraws));

// Both bytes are steps in x; the integer and the floating-point forms can differ only next to a
// step, so every step of both is checked from both sides.
TEST(WordDrawTest, AgreesWithTheDrawAroundEveryStep) {
  const auto agree_near = [](std::uint64_t step) {
    for (std::uint64_t x = step > 0 ? step - 1 : 0; x <= step + 1 && x <= 0xFFFFFFFFU; ++x) {
      const auto word = static_cast<std::uint32_t>(x);
      ASSERT_EQ(ChunkLengthFromWord(word), ChunkLengthFromDraw(word / kTwoTo32)) << x;
      ASSERT_EQ(ContinuationFromWord(word), ContinuationFromDraw(word / kTwoTo32)) << x;
    }
  };
  // Length k + 55 from x = k * 2^32 / 200 on.
  for (std::uint64_t k = 1; k < 200; ++k) {
    agree_near((k << 32) / 200);
    agree_near(((k << 32) + 199) / 200);
  }
  // The continuation byte goes up where 254 x / 2^32 passes n + 1/2.
  for (std::uint64_t n = 0; n < 254; ++n) {
    agree_near(((2 * n + 1) << 31) / 254);
    agree_near((((2 * n + 1) << 31) + 253) / 254);
  }
}

// Run once by hand (--gtest_also_run_disabled_tests), some seconds in a release build: proves the
// integer forms equal to the floating-point ones for every word.
TEST(WordDrawTest, DISABLED_AgreesWithTheDrawForEveryWord) {
  std::uint64_t differences = 0;
  for (std::uint64_t x = 0; x <= 0xFFFFFFFFU; ++x) {
    const auto word = static_cast<std::uint32_t>(x);
    const double u = word / kTwoTo32;
    differences += static_cast<std::uint64_t>(ChunkLengthFromWord(word) != ChunkLengthFromDraw(u));
    differences +=
        static_cast<std::uint64_t>(ContinuationFromWord(word) != ContinuationFromDraw(u));
  }
  EXPECT_EQ(differences, 0u);
}

// The same draws without the engine's words, so that chunks come from the draws u.
class DrawsOnly final : public RandomSource {
 public:
  double Next() override { return source_.Next(); }

 private:
  Mt19937RandomSource source_;
};

// The process's source forms its chunks from the words; they must be the chunks the draws give,
// for chunks that end a file and chunks that go on, over many twists of the engine.
TEST(WordDrawTest, ChunksFromTheWordsAreTheChunksFromTheDraws) {
  Mt19937RandomSource words;
  DrawsOnly draws;
  std::mt19937 sizes(7);
  for (int file = 0; file < 2000; ++file) {
    std::uint64_t remaining = sizes() % 4000 + 1;
    while (true) {
      const Chunk from_words = NextChunk(remaining, words);
      const Chunk from_draws = NextChunk(remaining, draws);
      ASSERT_EQ(from_words.length_byte, from_draws.length_byte) << file;
      ASSERT_EQ(from_words.continuation, from_draws.continuation) << file;
      remaining -= from_words.length_byte + 1u;
      if (from_words.continuation == 0) {
        break;
      }
    }
  }
}

// The engine is written out by hand: 100000 draws take it through 160 twists of its state.
TEST(Mt19937RandomSourceTest, DrawsAreTheUnseededEngineOutputsOver2To32) {
  Mt19937RandomSource source;
  std::mt19937 reference;
  for (int draw = 0; draw < 100000; ++draw) {
    const double u = source.Next();
    ASSERT_EQ(u * 4294967296.0, static_cast<double>(reference())) << draw;
    ASSERT_LT(u, 1.0);
  }
}

}  // namespace

}  // namespace mod_archive
