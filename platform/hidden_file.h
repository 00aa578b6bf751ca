// Whether a file manager hides a file, so that taking a folder's files leaves it out.
#pragma once

#include <filesystem>

namespace platform {

// True for a name that begins with a dot, on every system (.DS_Store, and the ._ files that macOS
// leaves on shared drives), and on Windows also for a file with the hidden attribute (Thumbs.db).
// A file that cannot be looked at is not taken for hidden.
[[nodiscard]] bool IsHiddenFile(const std::filesystem::path& file);

}  // namespace platform
