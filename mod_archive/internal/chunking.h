// How the packer cuts a file into chunks, drawing their lengths from the random source.
#pragma once

#include <cstdint>

#include "mod_archive/random_source.h"

namespace mod_archive {

struct Chunk {
  std::uint8_t length_byte;   // the chunk carries length_byte + 1 data bytes
  std::uint8_t continuation;  // 0 ends the entry
};

// The next chunk of a file that still has `remaining` bytes to store (at
// least 1). Draws a length and, unless that ends the random chunks, a
// continuation byte. A random chunk must leave at least one byte for the last
// chunk, so the chunks carry exactly the file's bytes and nothing more.
[[nodiscard]] inline Chunk NextChunk(std::uint64_t remaining, RandomSource& random) {
  const int length = random.NextChunkLength();
  if (static_cast<std::uint64_t>(length) + 1 >= remaining) {
    // At most 255 bytes remain here, since length is at most 254.
    return {static_cast<std::uint8_t>(remaining - 1), 0};
  }
  const int continuation = random.NextContinuation();
  return {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(continuation)};
}

}  // namespace mod_archive
