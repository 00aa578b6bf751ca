// The one line a user reads for an archive error, formed where the error is shown.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "mod_archive/archive_error.h"

namespace mod_archive {

// How the front that shows an error names a file: by its path in UTF-8, or, for one of the
// game's fixed paths, by its Windows form.
using ShowPath = std::function<std::string(const std::filesystem::path&)>;

// "FILE: reason", with every file as `show` names it and every entry name escaped as
// EscapedName shows it.
[[nodiscard]] std::string ArchiveErrorText(const ArchiveError& error, const ShowPath& show);

// The same, with every file named by its path in UTF-8.
[[nodiscard]] std::string ArchiveErrorText(const ArchiveError& error);

// What a list of `count` sources, more than an archive holds, is told at once, before any save:
// the sources stay listed so that the user can choose which to take off.
[[nodiscard]] std::string ListTooLongText(std::size_t count);

}  // namespace mod_archive
