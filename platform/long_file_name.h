// Whether an existing file is reached by its own name or through another one (an 8.3 short name).
#pragma once

#include <filesystem>

namespace platform {

// False when a file exists under `path` whose own long name is not `path`'s last component,
// letter case aside: on Windows "IMPO~ZG0.TXT" opens "important document.txt". True when no file
// is there, and always on other systems, where a name has no second spelling.
[[nodiscard]] bool NamesExistingFileByItsLongName(const std::filesystem::path& path);

}  // namespace platform
