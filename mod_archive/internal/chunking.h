// How the packer cuts a file into chunks, drawing their lengths from the random source.
#pragma once

#include <cstdint>

#include "mod_archive/random_source.h"

namespace mod_archive {

struct Chunk {
  std::uint8_t length_byte;   // the chunk carries length_byte + 1 data bytes
  std::uint8_t continuation;  // 0 ends the entry
};

// The rule of NextChunk, for a way of forming a length (55 to 254) and a continuation byte
// (1 to 255) from the source's next draw.
template <typename DrawLength, typename DrawContinuation>
[[nodiscard]] Chunk CutChunk(std::uint64_t remaining, DrawLength draw_length,
                             DrawContinuation draw_continuation) {
  const int length = draw_length();
  if (static_cast<std::uint64_t>(length) + 1 >= remaining) {
    // At most 255 bytes remain here, since length is at most 254.
    return {static_cast<std::uint8_t>(remaining - 1), 0};
  }
  const int continuation = draw_continuation();
  return {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(continuation)};
}

// The next chunk of a file that still has `remaining` bytes to store (at
// least 1). Draws a length and, unless that ends the random chunks, a
// continuation byte. A random chunk must leave at least one byte for the last
// chunk, so the chunks carry exactly the file's bytes and nothing more.
//
// Inline, and from the engine's words where the source has them: cutting 1 GiB so takes a fifth
// of the time it takes through Next() and doubles (bench: CutChunks).
[[nodiscard]] inline Chunk NextChunk(std::uint64_t remaining, RandomSource& random) {
  if (Mt19937* const words = random.Words()) {
    return CutChunk(
        remaining, [words] { return ChunkLengthFromWord((*words)()); },
        [words] { return ContinuationFromWord((*words)()); });
  }
  return CutChunk(
      remaining, [&random] { return ChunkLengthFromDraw(random.Next()); },
      [&random] { return ContinuationFromDraw(random.Next()); });
}

}  // namespace mod_archive
