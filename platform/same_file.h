// Whether two names stand for one file, whatever their spelling.
#pragma once

#include <filesystem>

namespace platform {

// True when both names lead, through links, `..` and (on Windows) letter case, to the same file:
// the same device and inode, or on Windows the same volume serial number and file index. False
// when either cannot be looked at, a missing file included.
[[nodiscard]] bool IsSameFile(const std::filesystem::path& first,
                              const std::filesystem::path& second);

}  // namespace platform
