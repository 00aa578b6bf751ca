// SHA-256 from its definition: message schedule, 64 rounds, and the padding of the last block;
// on x86 processors that have them, the rounds by the SHA extensions.
#include "mod_archive/internal/sha256.h"

#include <algorithm>
#include <bit>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#include <immintrin.h>
#define PLUMORA_SHA_EXTENSIONS 1
#endif

namespace mod_archive {

namespace {

constexpr std::size_t kBlockBytes = 64;

alignas(16) constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428A2F98, 0x71374491, 0xB5C0FBCF, 0xE9B5DBA5, 0x3956C25B, 0x59F111F1, 0x923F82A4, 0xAB1C5ED5,
    0xD807AA98, 0x12835B01, 0x243185BE, 0x550C7DC3, 0x72BE5D74, 0x80DEB1FE, 0x9BDC06A7, 0xC19BF174,
    0xE49B69C1, 0xEFBE4786, 0x0FC19DC6, 0x240CA1CC, 0x2DE92C6F, 0x4A7484AA, 0x5CB0A9DC, 0x76F988DA,
    0x983E5152, 0xA831C66D, 0xB00327C8, 0xBF597FC7, 0xC6E00BF3, 0xD5A79147, 0x06CA6351, 0x14292967,
    0x27B70A85, 0x2E1B2138, 0x4D2C6DFC, 0x53380D13, 0x650A7354, 0x766A0ABB, 0x81C2C92E, 0x92722C85,
    0xA2BFE8A1, 0xA81A664B, 0xC24B8B70, 0xC76C51A3, 0xD192E819, 0xD6990624, 0xF40E3585, 0x106AA070,
    0x19A4C116, 0x1E376C08, 0x2748774C, 0x34B0BCB5, 0x391C0CB3, 0x4ED8AA4A, 0x5B9CCA4F, 0x682E6FF3,
    0x748F82EE, 0x78A5636F, 0x84C87814, 0x8CC70208, 0x90BEFFFA, 0xA4506CEB, 0xBEF9A3F7, 0xC67178F2,
};

std::uint32_t BigEndianWord(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
         std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

void CompressPortably(std::array<std::uint32_t, 8>& state, const std::uint8_t* blocks,
                      std::size_t count) {
  std::array<std::uint32_t, 64> schedule{};
  for (; count > 0; --count, blocks += kBlockBytes) {
    for (std::size_t index = 0; index < 16; ++index) {
      schedule[index] = BigEndianWord(blocks + 4 * index);
    }
    for (std::size_t index = 16; index < 64; ++index) {
      const std::uint32_t early = schedule[index - 15];
      const std::uint32_t late = schedule[index - 2];
      const std::uint32_t sigma0 = std::rotr(early, 7) ^ std::rotr(early, 18) ^ (early >> 3);
      const std::uint32_t sigma1 = std::rotr(late, 17) ^ std::rotr(late, 19) ^ (late >> 10);
      schedule[index] = schedule[index - 16] + sigma0 + schedule[index - 7] + sigma1;
    }
    std::array<std::uint32_t, 8> working = state;
    for (std::size_t round = 0; round < 64; ++round) {
      const auto [a, b, c, d, e, f, g, h] = working;
      const std::uint32_t sum1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
      const std::uint32_t choice = (e & f) ^ (~e & g);
      const std::uint32_t first = h + sum1 + choice + kRoundConstants[round] + schedule[round];
      const std::uint32_t sum0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
      const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
      working = {first + sum0 + majority, a, b, c, d + first, e, f, g};
    }
    for (std::size_t index = 0; index < state.size(); ++index) {
      state[index] += working[index];
    }
  }
}

#ifdef PLUMORA_SHA_EXTENSIONS

// The instructions keep the state as two registers, ABEF and CDGH, and take the message four
// words at a time: each group of four rounds also extends the schedule by four words, in the four
// registers that hold its last sixteen.
__attribute__((target("sha,sse4.1,ssse3"))) void CompressWithShaExtensions(
    std::array<std::uint32_t, 8>& state, const std::uint8_t* blocks, std::size_t count) {
  const __m128i byte_order = _mm_set_epi64x(0x0C0D0E0F08090A0BLL, 0x0405060700010203LL);
  __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state.data()));
  __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state.data() + 4));
  const __m128i badc = _mm_shuffle_epi32(dcba, 0xB1);
  const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1B);
  __m128i abef = _mm_alignr_epi8(badc, efgh, 8);
  __m128i cdgh = _mm_blend_epi16(efgh, badc, 0xF0);

  for (; count > 0; --count, blocks += kBlockBytes) {
    const __m128i abef_before = abef;
    const __m128i cdgh_before = cdgh;
    // A plain array: std::array would drop the vector type's alignment attribute.
    __m128i words[4] = {};
#pragma GCC unroll 16
    for (std::size_t group = 0; group < 16; ++group) {
      __m128i& current = words[group % 4];
      if (group < 4) {
        current = _mm_shuffle_epi8(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(blocks + 16 * group)), byte_order);
      }
      __m128i message = _mm_add_epi32(
          current,
          _mm_load_si128(reinterpret_cast<const __m128i*>(kRoundConstants.data() + 4 * group)));
      cdgh = _mm_sha256rnds2_epu32(cdgh, abef, message);
      __m128i& previous = words[(group + 3) % 4];
      if (group >= 3 && group <= 14) {
        __m128i& next = words[(group + 1) % 4];
        next = _mm_add_epi32(next, _mm_alignr_epi8(current, previous, 4));
        next = _mm_sha256msg2_epu32(next, current);
      }
      message = _mm_shuffle_epi32(message, 0x0E);
      abef = _mm_sha256rnds2_epu32(abef, cdgh, message);
      if (group >= 1 && group <= 12) {
        previous = _mm_sha256msg1_epu32(previous, current);
      }
    }
    abef = _mm_add_epi32(abef, abef_before);
    cdgh = _mm_add_epi32(cdgh, cdgh_before);
  }

  const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
  const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
  dcba = _mm_blend_epi16(feba, dchg, 0xF0);
  hgfe = _mm_alignr_epi8(dchg, feba, 8);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state.data()), dcba);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state.data() + 4), hgfe);
}

bool HasShaExtensions() {
  unsigned eax = 0;
  unsigned ebx = 0;
  unsigned ecx = 0;
  unsigned edx = 0;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) {
    return false;
  }
  const bool has_sse41 = (ecx & bit_SSE4_1) != 0;
  const bool has_ssse3 = (ecx & bit_SSSE3) != 0;
  if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) == 0) {
    return false;
  }
  return has_sse41 && has_ssse3 && (ebx & bit_SHA) != 0;
}

#endif

}  // namespace

Sha256Engine Sha256::FastestEngine() {
  static const Sha256Engine fastest = Supports(Sha256Engine::kShaExtensions)
                                          ? Sha256Engine::kShaExtensions
                                          : Sha256Engine::kPortable;
  return fastest;
}

bool Sha256::Supports(Sha256Engine engine) {
#ifdef PLUMORA_SHA_EXTENSIONS
  static const bool has_extensions = HasShaExtensions();
  return engine == Sha256Engine::kPortable || has_extensions;
#else
  return engine == Sha256Engine::kPortable;
#endif
}

Sha256::Sha256(Sha256Engine engine) : compress_(CompressPortably) {
#ifdef PLUMORA_SHA_EXTENSIONS
  if (engine == Sha256Engine::kShaExtensions) {
    compress_ = CompressWithShaExtensions;
  }
#else
  static_cast<void>(engine);
#endif
}

void Sha256::Update(std::span<const char> bytes) {
  length_ += bytes.size();
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  std::size_t left = bytes.size();
  if (buffered_ > 0 || left < kBufferSize) {
    const std::size_t taken = std::min(left, kBufferSize - buffered_);
    std::copy_n(data, taken, buffer_.begin() + static_cast<std::ptrdiff_t>(buffered_));
    buffered_ += taken;
    data += taken;
    left -= taken;
    if (buffered_ < kBufferSize) {
      return;
    }
    compress_(state_, buffer_.data(), kBufferSize / kBlockSize);
    buffered_ = 0;
  }
  // Whole blocks straight from the caller's bytes: no copy for the bulk of a large piece.
  const std::size_t whole = left / kBlockSize;
  if (whole > 0) {
    compress_(state_, data, whole);
    data += whole * kBlockSize;
    left -= whole * kBlockSize;
  }
  std::copy_n(data, left, buffer_.begin());
  buffered_ = left;
}

Sha256Digest Sha256::Finish() {
  const std::uint64_t bit_length = length_ * 8;
  // The buffered whole blocks, then the last one: a 1 bit, zeros, and the length in bits as the
  // last 8 bytes of a block, in a block of its own where the message leaves no room.
  const std::size_t last = buffered_ / kBlockSize * kBlockSize;
  std::size_t end = buffered_;
  buffer_[end++] = 0x80;
  const std::size_t padded = last + (end - last > kBlockSize - 8 ? 2 : 1) * kBlockSize;
  std::fill(buffer_.begin() + static_cast<std::ptrdiff_t>(end),
            buffer_.begin() + static_cast<std::ptrdiff_t>(padded - 8), 0);
  for (std::size_t index = 0; index < 8; ++index) {
    buffer_[padded - 1 - index] = static_cast<std::uint8_t>(bit_length >> (8 * index));
  }
  compress_(state_, buffer_.data(), padded / kBlockSize);

  Sha256Digest digest{};
  for (std::size_t word = 0; word < state_.size(); ++word) {
    for (std::size_t byte = 0; byte < 4; ++byte) {
      digest[word * 4 + byte] = static_cast<std::uint8_t>(state_[word] >> (24 - 8 * byte));
    }
  }
  state_ = kInitialState;
  buffered_ = 0;
  length_ = 0;
  return digest;
}

}  // namespace mod_archive
