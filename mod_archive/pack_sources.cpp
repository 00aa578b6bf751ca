// Source checks: names first (they need no file system), then existence, type, size, access.
#include "mod_archive/internal/pack_sources.h"

#include <map>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "mod_archive/internal/archive_format.h"
#include "mod_archive/internal/archive_stamp.h"
#include "mod_archive/internal/entry_name.h"
#include "mod_archive/internal/windows1252.h"
#include "mod_archive/list_archive.h"
#include "mod_archive/pack.h"
#include "platform/file_handle.h"
#include "platform/same_file.h"
#include "platform/utf8_path.h"

namespace mod_archive {

namespace {

ArchiveError Refused(ArchiveErrorCode code, const std::filesystem::path& file) {
  return {code, file};
}

ArchiveError Unreadable(const std::filesystem::path& file, const std::error_code& reason) {
  ArchiveError error{ArchiveErrorCode::kReadFailed, file};
  error.system_error = reason;
  return error;
}

std::expected<std::uint64_t, ArchiveError> CheckFile(const std::filesystem::path& source) {
  std::error_code error;
  // status() reads the file's type without opening it, so a pipe cannot block here.
  const std::filesystem::file_status status = std::filesystem::status(source, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return std::unexpected(Refused(ArchiveErrorCode::kNoSuchFile, source));
  }
  if (error) {
    return std::unexpected(Unreadable(source, error));
  }
  if (status.type() != std::filesystem::file_type::regular) {
    return std::unexpected(Refused(ArchiveErrorCode::kNotRegularFile, source));
  }
  const std::uintmax_t size = std::filesystem::file_size(source, error);
  if (error) {
    return std::unexpected(Unreadable(source, error));
  }
  if (size == 0) {
    return std::unexpected(Refused(ArchiveErrorCode::kEmptyFile, source));
  }
  const auto opened = platform::FileHandle::OpenForReading(source);
  if (!opened) {
    return std::unexpected(Unreadable(source, opened.error()));
  }
  return size;
}

// Unpacking keeps only the later of two files of one name; on Windows, where the game runs, two
// names that differ only in letter case are one name.
class NamesSeen {
 public:
  // `entry_index` is 0 for a file, else the index of an entry of the archive `source`.
  std::expected<void, ArchiveError> Add(const std::filesystem::path& source, int entry_index,
                                        const std::string& name) {
    const auto [seen, added] =
        first_of_name_.try_emplace(LowerCaseWindows1252(name), source, entry_index);
    if (added) {
      return {};
    }
    ArchiveError error{ArchiveErrorCode::kDuplicateName, source};
    error.entry_index = entry_index;
    error.entry_name = Utf8FromWindows1252(name);
    error.first_file = seen->second.first;
    error.first_entry_index = seen->second.second;
    return std::unexpected(error);
  }

 private:
  // By the name's lower case: the source that first had it.
  std::map<std::string, std::pair<std::filesystem::path, int>> first_of_name_;
};

// The archives are for a Windows game: a name that its unpacker there refuses is refused here, on
// every system. After the file's own checks, so that a folder such as "." is named for what it is.
std::expected<void, ArchiveError> CheckCreatableOnWindows(const CheckedSource& source) {
  const auto creatable = CheckWindowsName(source.name);
  if (!creatable) {
    ArchiveError error{ArchiveErrorCode::kNameRefusedByWindows, source.path};
    error.entry_index = source.entry_index;
    error.entry_name = source.entry_name;
    error.name_refusal = creatable.error();
    return std::unexpected(error);
  }
  return {};
}

class SourceChecks {
 public:
  explicit SourceChecks(const std::filesystem::path& archive) : archive_(archive) {}

  std::expected<CheckedSource, ArchiveError> operator()(const std::filesystem::path& source) {
    return File(source, ArchiveNameOf(source));
  }

  std::expected<CheckedSource, ArchiveError> operator()(const NamedFileSource& source) {
    return File(source.file, StoredName(source.name, source.file));
  }

  // An entry may come from the archive being written: its old content is read before the new
  // archive replaces it. Whether its archive still holds it is the copy's to find, as it reads.
  std::expected<CheckedSource, ArchiveError> operator()(const ArchiveEntrySource& entry) {
    auto name = Windows1252FromUtf8(entry.name);
    if (!name) {
      return std::unexpected(EntryError(ArchiveErrorCode::kArchiveChanged, entry));
    }
    const auto unique = names_.Add(entry.archive, entry.index, *name);
    if (!unique) {
      return std::unexpected(unique.error());
    }
    CheckedSource checked{entry.archive, std::move(*name), entry.size, entry.index, entry.name};
    const auto creatable = CheckCreatableOnWindows(checked);
    if (!creatable) {
      return std::unexpected(creatable.error());
    }
    return checked;
  }

 private:
  std::expected<CheckedSource, ArchiveError> File(const std::filesystem::path& source,
                                                  std::expected<std::string, ArchiveError> name) {
    if (!name) {
      return std::unexpected(name.error());
    }
    const auto unique = names_.Add(source, 0, *name);
    if (!unique) {
      return std::unexpected(unique.error());
    }
    const auto size = CheckFile(source);
    if (!size) {
      return std::unexpected(size.error());
    }
    CheckedSource checked{source, std::move(*name), *size};
    const auto creatable = CheckCreatableOnWindows(checked);
    if (!creatable) {
      return std::unexpected(creatable.error());
    }
    // Replacing the archive would destroy this source, by whatever name the list gives it.
    if (platform::IsSameFile(archive_, source)) {
      ArchiveError error{ArchiveErrorCode::kArchiveIsListedFile, archive_};
      error.listed_file = source;
      return std::unexpected(error);
    }
    return checked;
  }

  const std::filesystem::path& archive_;
  NamesSeen names_;
};

}  // namespace

std::expected<std::string, ArchiveError> ArchiveNameOf(const std::filesystem::path& source) {
  // filename() splits at '/' here and at both '\' and '/' on Windows.
  const std::optional<std::string> exact = platform::ExactUtf8FromPath(source.filename());
  if (!exact) {
    return std::unexpected(Refused(ArchiveErrorCode::kNameNotUnicode, source));
  }
  return StoredName(*exact, source);
}

std::expected<std::string, ArchiveError> StoredName(const std::string& name,
                                                    const std::filesystem::path& source) {
  if (name.empty()) {
    return std::unexpected(Refused(ArchiveErrorCode::kNoFileName, source));
  }
  if (name.find('\\') != std::string::npos) {
    return std::unexpected(Refused(ArchiveErrorCode::kNameHasBackslash, source));
  }
  const auto converted = Windows1252FromUtf8(name);
  if (!converted) {
    return std::unexpected(Refused(converted.error() == Windows1252Error::kInvalidUtf8
                                       ? ArchiveErrorCode::kNameNotUtf8
                                       : ArchiveErrorCode::kNameNotWindows1252,
                                   source));
  }
  if (converted->size() > kMaxNameLength) {
    ArchiveError error{ArchiveErrorCode::kNameTooLong, source};
    error.name_length = converted->size();
    return std::unexpected(error);
  }
  return *converted;
}

std::expected<std::vector<CheckedSource>, ArchiveError> CheckPackSources(
    const std::filesystem::path& archive, std::span<const PackSource> sources) {
  if (sources.size() > static_cast<std::size_t>(kMaxEntries)) {
    ArchiveError error{ArchiveErrorCode::kTooManyFiles, archive};
    error.listed_count = sources.size();
    return std::unexpected(error);
  }
  std::vector<CheckedSource> checked;
  checked.reserve(sources.size());
  SourceChecks check(archive);
  for (const PackSource& source : sources) {
    auto passed = std::visit(check, source);
    if (!passed) {
      return std::unexpected(passed.error());
    }
    checked.push_back(std::move(*passed));
  }
  return checked;
}

}  // namespace mod_archive
