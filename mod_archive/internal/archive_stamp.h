// The size and modification time of an archive, taken without opening it.
#pragma once

#include <expected>
#include <filesystem>
#include <system_error>

#include "mod_archive/pack_source.h"

namespace mod_archive {

[[nodiscard]] std::expected<ArchiveStamp, std::error_code> StampOf(
    const std::filesystem::path& archive);

}  // namespace mod_archive
