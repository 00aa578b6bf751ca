// Source checks: names first (they need no file system), then existence, type, size, access.
#include "mod_archive/internal/pack_sources.h"

#include <map>
#include <optional>
#include <system_error>

#include "mod_archive/escaped_name.h"
#include "mod_archive/internal/archive_format.h"
#include "mod_archive/internal/windows1252.h"
#include "platform/file_handle.h"
#include "platform/utf8_path.h"

namespace mod_archive {

namespace {

PackError Refused(PackErrorCode code, const std::filesystem::path& file,
                  const std::string& reason) {
  return {code, file, reason, {}};
}

std::expected<std::uint64_t, PackError> CheckFile(const std::filesystem::path& source) {
  std::error_code error;
  // status() reads the file's type without opening it, so a pipe cannot block here.
  const std::filesystem::file_status status = std::filesystem::status(source, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return std::unexpected(Refused(PackErrorCode::kSourceMissing, source, "no such file"));
  }
  if (error) {
    return std::unexpected(
        Refused(PackErrorCode::kSourceUnreadable, source, "cannot read: " + error.message()));
  }
  if (status.type() != std::filesystem::file_type::regular) {
    return std::unexpected(Refused(PackErrorCode::kSourceNotRegular, source, "not a regular file"));
  }
  const std::uintmax_t size = std::filesystem::file_size(source, error);
  if (error) {
    return std::unexpected(
        Refused(PackErrorCode::kSourceUnreadable, source, "cannot read: " + error.message()));
  }
  if (size == 0) {
    return std::unexpected(Refused(PackErrorCode::kSourceEmpty, source,
                                   "the file is empty, and an archive cannot hold an empty file"));
  }
  const auto opened = platform::FileHandle::OpenForReading(source);
  if (!opened) {
    return std::unexpected(Refused(PackErrorCode::kSourceUnreadable, source,
                                   "cannot read: " + opened.error().message()));
  }
  return size;
}

// Unpacking keeps only the later of two files of one name; on Windows, where the game runs, two
// names that differ only in letter case are one name.
class NamesSeen {
 public:
  std::expected<void, PackError> Add(const std::filesystem::path& source, const std::string& name) {
    const auto [seen, added] = first_of_name_.try_emplace(LowerCaseWindows1252(name), source);
    if (added) {
      return {};
    }
    return std::unexpected(PackError{PackErrorCode::kDuplicateName, source,
                                     EscapedName(Utf8FromWindows1252(name)), seen->second});
  }

 private:
  std::map<std::string, std::filesystem::path> first_of_name_;  // by the name's lower case
};

}  // namespace

std::expected<std::string, PackError> ArchiveNameOf(const std::filesystem::path& source) {
  // filename() splits at '/' here and at both '\' and '/' on Windows.
  const std::optional<std::string> exact = platform::ExactUtf8FromPath(source.filename());
  if (!exact) {
    return std::unexpected(
        Refused(PackErrorCode::kNameNotWindows1252, source, "its name is not valid Unicode"));
  }
  const std::string& name = *exact;
  if (name.empty()) {
    return std::unexpected(Refused(PackErrorCode::kNameEmpty, source, "no file name to store"));
  }
  if (name.find('\\') != std::string::npos) {
    return std::unexpected(
        Refused(PackErrorCode::kNameHasSeparator, source,
                "its name holds a backslash, which Windows takes for a folder separator"));
  }
  const auto converted = Windows1252FromUtf8(name);
  if (!converted) {
    return std::unexpected(Refused(PackErrorCode::kNameNotWindows1252, source,
                                   converted.error() == Windows1252Error::kInvalidUtf8
                                       ? "its name is not valid UTF-8"
                                       : "its name holds a character that Windows-1252 lacks"));
  }
  if (converted->size() > kMaxNameLength) {
    return std::unexpected(Refused(PackErrorCode::kNameTooLong, source,
                                   "its name is " + std::to_string(converted->size()) +
                                       " characters long; an archive holds at most 255"));
  }
  return *converted;
}

std::expected<std::vector<PackSource>, PackError> CheckPackSources(
    const std::filesystem::path& archive, std::span<const std::filesystem::path> sources) {
  if (sources.size() > static_cast<std::size_t>(kMaxEntries)) {
    return std::unexpected(
        Refused(PackErrorCode::kTooManyFiles, archive,
                std::to_string(sources.size()) + " files listed; an archive holds at most 255"));
  }
  std::vector<PackSource> checked;
  checked.reserve(sources.size());
  NamesSeen names;
  for (const std::filesystem::path& source : sources) {
    auto name = ArchiveNameOf(source);
    if (!name) {
      return std::unexpected(name.error());
    }
    const auto unique = names.Add(source, *name);
    if (!unique) {
      return std::unexpected(unique.error());
    }
    const auto size = CheckFile(source);
    if (!size) {
      return std::unexpected(size.error());
    }
    checked.push_back({source, std::move(*name), *size});
  }
  return checked;
}

}  // namespace mod_archive
