// What a name given to the whole-file writer stands for, found before anything is written.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <system_error>

#include "platform/whole_file_writer.h"

namespace platform::internal {

enum class TargetKind : std::uint8_t {
  kMissing,       // created; also whatever ExistingTarget::kReplace puts a new file in place of
  kRegularFile,   // replaced, keeping its permission bits and owner
  kPipeOrDevice,  // written in place: a pipe, a terminal, a device
};

struct WriteTarget {
  std::filesystem::path path;  // the file itself: with kFollow the end of the chain of links
  TargetKind kind;
};

// As many links as Linux follows in one path.
inline constexpr int kMostLinks = 40;

// A folder is refused with errc::is_a_directory, a chain of more than kMostLinks links with
// errc::too_many_symbolic_link_levels. A name that cannot be looked at for a reason that creating
// it would meet as well (no such folder, no right to search it) counts as missing, so that the
// creation reports it; so does a missing name that ends in a separator, whose folder is missing.
[[nodiscard]] std::expected<WriteTarget, std::error_code> FindWriteTarget(
    const std::filesystem::path& name, ExistingTarget existing);

}  // namespace platform::internal
