// SHA-256 (FIPS 180-4), fed in pieces of any size: the digest by which diff tells contents apart.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace mod_archive {

using Sha256Digest = std::array<std::uint8_t, 32>;

// How the blocks are compressed: the same digest either way.
enum class Sha256Engine : std::uint8_t {
  kPortable,
  // The x86 SHA extensions, five times as fast: diff hashes both mods whole, and the portable code
  // made it several times slower than comparing the unpacked files byte by byte.
  kShaExtensions,
};

// Content arrives a chunk of at most 256 bytes at a time from an archive, so a short piece is the
// usual case: pieces gather in a buffer of many blocks, compressed together once it is full, since
// a call per block cost a sixth of the speed.
class Sha256 {
 public:
  // The SHA extensions where this processor has them.
  [[nodiscard]] static Sha256Engine FastestEngine();
  [[nodiscard]] static bool Supports(Sha256Engine engine);

  // `engine` must be supported here.
  explicit Sha256(Sha256Engine engine = FastestEngine());

  void Update(std::span<const char> bytes);
  // The digest of everything given so far; the object then starts over, empty.
  [[nodiscard]] Sha256Digest Finish();

 private:
  static constexpr std::size_t kBlockSize = 64;
  static constexpr std::size_t kBufferSize = 64 * kBlockSize;
  static constexpr std::array<std::uint32_t, 8> kInitialState = {0x6A09E667, 0xBB67AE85, 0x3C6EF372,
                                                                 0xA54FF53A, 0x510E527F, 0x9B05688C,
                                                                 0x1F83D9AB, 0x5BE0CD19};

  using Compress = void (*)(std::array<std::uint32_t, 8>& state, const std::uint8_t* blocks,
                            std::size_t count);

  Compress compress_;
  std::array<std::uint32_t, 8> state_ = kInitialState;
  // Filled up to kBufferSize; the block beyond takes the padding of a full last block.
  std::array<std::uint8_t, kBufferSize + kBlockSize> buffer_{};
  std::size_t buffered_ = 0;
  std::uint64_t length_ = 0;  // bytes given since the start
};

}  // namespace mod_archive
