// Pack then unpack gives back exactly the files, for sizes around every chunk boundary.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mod_archive/list_archive.h"
#include "mod_archive/pack.h"
#include "mod_archive/tests/test_support.h"
#include "mod_archive/unpack.h"

namespace mod_archive {

namespace {

// Packs files into an archive, unpacks it into an empty folder, and compares names, bytes and
// listed size with what went in. The enum picks the draws that cut a file into chunks, and
// SourceOf turns it into the random source Pack takes, so each size runs with ordinary, shortest
// and longest chunks. A second test packs several files at once, with names outside ASCII.
enum class Draws { kProcessSequence, kShortestChunks, kLongestChunks };

// A draw of 0.0 gives length byte 55, so 56 data bytes; kLargestDraw gives 254, so 255 bytes. The
// process's sequence is unseeded and so repeats on every run.
std::unique_ptr<RandomSource> SourceOf(Draws draws) {
  switch (draws) {
    case Draws::kShortestChunks:
      return std::make_unique<ConstantRandomSource>(0.0);
    case Draws::kLongestChunks:
      return std::make_unique<ConstantRandomSource>(kLargestDraw);
    case Draws::kProcessSequence:
      break;
  }
  return std::make_unique<Mt19937RandomSource>();
}

// Testing plan: one byte; either side of the smallest drawn chunk (54 to 57
// bytes); either side of the largest single chunk (255 to 257); and a few
// megabytes, which cross the reader's and writer's block boundaries.
constexpr std::size_t kSizes[] = {1, 54, 55, 56, 57, 255, 256, 257, 3 * 1024 * 1024 + 7};

class RoundTripTest : public ::testing::TestWithParam<std::tuple<std::size_t, Draws>> {};

TEST_P(RoundTripTest, GivesBackExactlyTheFile) {
  const auto [size, draws] = GetParam();
  TemporaryFolder directory;
  const std::filesystem::path out = directory / "out";
  std::filesystem::create_directory(out);
  // Seeded with the size, so each size has its own content and a failure can be repeated.
  const std::string content = PatternBytes(size, static_cast<std::uint32_t>(size));
  WriteBytes(directory / "data.bin", content);
  const std::vector<std::filesystem::path> sources = {directory / "data.bin"};

  const auto random = SourceOf(draws);
  const auto packed = Pack(directory / "mod.dat", sources, *random);
  ASSERT_TRUE(packed.has_value()) << ArchiveErrorText(packed.error());
  const auto unpacked = UnpackArchive(directory / "mod.dat", out);
  ASSERT_TRUE(unpacked.has_value()) << ArchiveErrorText(unpacked.error());

  // The archive and the source lie outside `out`, so the unpacked file must be the only name
  // there.
  EXPECT_EQ(EntryNames(out), std::vector<std::string>{"data.bin"});
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings, megabytes for the
  // largest size.
  EXPECT_TRUE(ReadBytes(out / "data.bin") == content) << "content differs";
  const auto listed = ListArchive(directory / "mod.dat");
  ASSERT_TRUE(listed.has_value());
  ASSERT_EQ(listed->size(), 1u);
  EXPECT_EQ((*listed)[0].size, size);
}

// Nine sizes times three kinds of draws make 27 tests.
INSTANTIATE_TEST_SUITE_P(Sizes, RoundTripTest,
                         ::testing::Combine(::testing::ValuesIn(kSizes),
                                            ::testing::Values(Draws::kProcessSequence,
                                                              Draws::kShortestChunks,
                                                              Draws::kLongestChunks)));

TEST(RoundTripManyTest, NamesBeyondAsciiComeBack) {
  TemporaryFolder directory;
  const std::filesystem::path out = directory / "out";
  std::filesystem::create_directories(out);
  // The euro sign and S with caron are bytes 0x80 and 0x8A in Windows-1252, where Latin-1 has
  // control codes; e acute is 0xE9 in both.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"caf\xC3\xA9.txt", PatternBytes(1000, 1)},
      {"\xE2\x82\xAC uro \xC5\xA0.bin", PatternBytes(70000, 2)},
      {"plain", "x"},
  };
  std::vector<std::filesystem::path> sources;
  for (const auto& [name, content] : files) {
    WriteBytes(directory / name, content);
    sources.push_back(directory / name);
  }

  Mt19937RandomSource random;
  ASSERT_TRUE(Pack(directory / "mod.dat", sources, random).has_value());
  ASSERT_TRUE(UnpackArchive(directory / "mod.dat", out).has_value());

  // Expected in byte order, not packing order: 'c' is 0x63, 'p' is 0x70, and the euro sign's UTF-8
  // starts with 0xE2.
  EXPECT_EQ(EntryNames(out), (std::vector<std::string>{"caf\xC3\xA9.txt", "plain",
                                                       "\xE2\x82\xAC uro \xC5\xA0.bin"}));
  // Through TemporaryFolder, which reads the names as UTF-8 also on Windows.
  EXPECT_EQ(ReadBytes(directory / "out/caf\xC3\xA9.txt"), files[0].second);
  EXPECT_EQ(ReadBytes(directory / "out/\xE2\x82\xAC uro \xC5\xA0.bin"), files[1].second);
  EXPECT_EQ(ReadBytes(out / "plain"), "x");
}

}  // namespace

}  // namespace mod_archive
