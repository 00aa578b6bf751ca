// The fixed fields of the mod archive layout, shared by the packer and the unpacker.
#pragma once

#include <cstddef>
#include <string_view>

namespace mod_archive {

inline constexpr std::string_view kSignature = "PlumoFile";
inline constexpr std::size_t kMaxNameLength = 255;
// A chunk's length byte L announces L + 1 data bytes.
inline constexpr std::size_t kMaxChunkData = 256;

}  // namespace mod_archive
