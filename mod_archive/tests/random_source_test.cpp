// The draws and the chunk length and continuation bytes formed from them.
#include "mod_archive/random_source.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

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
