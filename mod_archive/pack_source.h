// What Pack stores as one entry: a file, an entry of an archive that was opened before, or a file
// under another name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

namespace mod_archive {

// What an archive looked like when its entries were read, so that a later pack can tell whether
// it still holds them.
struct ArchiveStamp {
  std::uint64_t size = 0;
  std::filesystem::file_time_type modified{};

  bool operator==(const ArchiveStamp&) const = default;
};

struct ArchiveEntrySource {
  std::filesystem::path archive;
  ArchiveStamp stamp;  // the archive's, when the entry was read
  int index = 0;       // 1-based, in archive order
  std::string name;    // UTF-8, as the archive stores it
  std::uint64_t size = 0;

  bool operator==(const ArchiveEntrySource&) const = default;
};

// A file stored under a name of its own rather than its file name: an entry replaced in place, or
// edited in a copy, keeps the name it had.
struct NamedFileSource {
  std::filesystem::path file;
  std::string name;  // UTF-8, as the archive is to store it

  bool operator==(const NamedFileSource&) const = default;
};

using PackSource = std::variant<std::filesystem::path, ArchiveEntrySource, NamedFileSource>;

}  // namespace mod_archive
