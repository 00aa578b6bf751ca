// The one line a user reads for a pack or unpack error, formed where the error is shown.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "mod_archive/pack.h"
#include "mod_archive/unpack.h"

namespace mod_archive {

// How the front that shows an error names a file: by its path in UTF-8, or, for one of the
// game's fixed paths, by its Windows form.
using ShowPath = std::function<std::string(const std::filesystem::path&)>;

// "FILE: reason", with every file as `show` names it.
[[nodiscard]] std::string PackErrorText(const PackError& error, const ShowPath& show);
[[nodiscard]] std::string UnpackErrorText(const UnpackError& error, const ShowPath& show);

// The same, with every file named by its path in UTF-8.
[[nodiscard]] std::string PackErrorText(const PackError& error);
[[nodiscard]] std::string UnpackErrorText(const UnpackError& error);

}  // namespace mod_archive
