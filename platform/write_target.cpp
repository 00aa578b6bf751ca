// Following a chain of links one readlink at a time, so that a link whose file does not exist yet
// still leads somewhere.
#include "platform/internal/write_target.h"

namespace platform::internal {

namespace {

bool CreatingWouldFailAlike(const std::error_code& error) {
  return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory ||
         error == std::errc::permission_denied;
}

// A relative target is relative to the folder that holds the link, as the system reads it.
std::filesystem::path LinkedPath(const std::filesystem::path& link,
                                 const std::filesystem::path& target) {
  return target.is_absolute() ? target : link.parent_path() / target;
}

}  // namespace

std::expected<WriteTarget, std::error_code> FindWriteTarget(const std::filesystem::path& name,
                                                            ExistingTarget existing) {
  std::filesystem::path path = name;
  for (int links = 0; links <= kMostLinks; ++links) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (error) {
      if (CreatingWouldFailAlike(error)) {
        return WriteTarget{path, TargetKind::kMissing};
      }
      return std::unexpected(error);
    }
    switch (status.type()) {
      case std::filesystem::file_type::regular:
        return WriteTarget{path, TargetKind::kRegularFile};
      case std::filesystem::file_type::directory:
        return std::unexpected(std::make_error_code(std::errc::is_a_directory));
      case std::filesystem::file_type::not_found:
        return WriteTarget{path, TargetKind::kMissing};
      case std::filesystem::file_type::symlink:
        if (existing == ExistingTarget::kReplace) {
          return WriteTarget{path, TargetKind::kMissing};
        }
        {
          const std::filesystem::path target = std::filesystem::read_symlink(path, error);
          if (error) {
            return std::unexpected(error);
          }
          path = LinkedPath(path, target);
        }
        break;
      default:
        // Under kReplace a pipe or a device gives way to a new file, with a new file's mode.
        if (existing == ExistingTarget::kReplace) {
          return WriteTarget{path, TargetKind::kMissing};
        }
        return WriteTarget{path, TargetKind::kPipeOrDevice};
    }
  }
  return std::unexpected(std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

}  // namespace platform::internal
