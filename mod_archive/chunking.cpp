// Chunk lengths and continuation bytes in the packer's draw order.
#include "mod_archive/internal/chunking.h"

namespace mod_archive {

Chunk NextChunk(std::uint64_t remaining, RandomSource& random) {
  const int length = ChunkLengthFromDraw(random.Next());
  if (static_cast<std::uint64_t>(length) + 1 >= remaining) {
    // At most 255 bytes remain here, since length is at most 254.
    return {static_cast<std::uint8_t>(remaining - 1), 0};
  }
  const int continuation = ContinuationFromDraw(random.Next());
  return {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(continuation)};
}

}  // namespace mod_archive
