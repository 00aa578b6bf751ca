// SHA-256 against the standard test vectors, whole and fed in pieces.
#include "mod_archive/internal/sha256.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace mod_archive {

namespace {

std::string Hex(const Sha256Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const std::uint8_t byte : digest) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

struct Vector {
  const char* label;
  std::string message;
  const char* digest;
};

// Testing plan: FIPS 180-2's examples (empty, "abc", the 448- and 896-bit messages, a million
// "a"), which with 55, 64, 4095 and 4152 bytes (digests from Python's hashlib) meet every case of
// the padding: the length fits behind the message in its last block (0, 3, 55, 112, 4152), it
// needs a block of its own (56, and 4095, one byte short of the full 4 KiB buffer), the message
// fills its blocks exactly (64, 1,000,000).
const Vector kVectors[] = {
    {"Empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"Abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"Bits448", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"Bits896",
     "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnop"
     "q"
     "rsmnopqrstnopqrstu",
     "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
    {"MillionA", std::string(1000000, 'a'),
     "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    {"LengthJustFits", std::string(55, 'a'),
     "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
    {"OneWholeBlock", std::string(64, 'a'),
     "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    {"BufferAlmostFull", std::string(4095, 'a'),
     "e2e8bab8dad4a3879ffed30a624fee2310f39141d454c57f89e908e527dfd8cd"},
    {"PastTheBuffer", std::string(4152, 'a'),
     "4f8834b962ae37bf0d48f0e99f9d60d7de8023caec9348a0468e8745d7cf1168"},
};

// Each vector through each engine this processor has.
class Sha256VectorTest : public ::testing::TestWithParam<std::tuple<Vector, Sha256Engine>> {
 protected:
  void SetUp() override {
    if (!Sha256::Supports(Engine())) {
      GTEST_SKIP() << "this processor lacks the SHA extensions";
    }
  }

  static const std::string& Message() { return std::get<0>(GetParam()).message; }
  static const char* Digest() { return std::get<0>(GetParam()).digest; }
  static Sha256Engine Engine() { return std::get<1>(GetParam()); }
};

TEST_P(Sha256VectorTest, GivesTheStandardDigest) {
  Sha256 sha(Engine());
  sha.Update(Message());
  EXPECT_EQ(Hex(sha.Finish()), Digest());
}

// An archive hands content over a chunk at a time, a folder's file 128 KiB at a time: every cut of
// the message, pieces of every size up to two blocks, and pieces about the buffer's size give the
// digest of the whole.
TEST_P(Sha256VectorTest, GivesTheSameDigestFedInPieces) {
  const std::string_view message = Message();
  if (message.size() <= 200) {
    for (std::size_t cut = 0; cut <= message.size(); ++cut) {
      Sha256 sha(Engine());
      sha.Update(message.substr(0, cut));
      sha.Update(message.substr(cut));
      EXPECT_EQ(Hex(sha.Finish()), Digest()) << "cut at " << cut;
    }
  }
  std::vector<std::size_t> pieces = {1000, 4095, 4096, 4097, 10000};
  for (std::size_t piece = 1; piece <= 128; ++piece) {
    pieces.push_back(piece);
  }
  for (const std::size_t piece : pieces) {
    Sha256 sha(Engine());
    for (std::size_t at = 0; at < message.size(); at += piece) {
      sha.Update(message.substr(at, piece));
    }
    EXPECT_EQ(Hex(sha.Finish()), Digest()) << "pieces of " << piece;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fips180, Sha256VectorTest,
    ::testing::Combine(::testing::ValuesIn(kVectors),
                       ::testing::Values(Sha256Engine::kPortable, Sha256Engine::kShaExtensions)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).label) +
             (std::get<1>(info.param) == Sha256Engine::kPortable ? "_Portable" : "_ShaExtensions");
    });

TEST(Sha256Test, StartsOverAfterFinish) {
  Sha256 sha;
  sha.Update(std::string_view("something else first"));
  static_cast<void>(sha.Finish());
  sha.Update(std::string_view("abc"));
  EXPECT_EQ(Hex(sha.Finish()), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace

}  // namespace mod_archive
