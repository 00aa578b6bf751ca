// Two mods compared entry by entry: each an archive or a folder, by entry name and content.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "mod_archive/archive_error.h"

namespace mod_archive {

// A folder is a mod of the files a drop of it on the window lists (folder_files.h); anything else
// is read as an archive, and is told by its signature.
enum class ModForm : std::uint8_t { kArchive, kFolder };

struct ModEntry {
  std::string name;  // UTF-8: as the archive stores it, or as the system names the folder's file
  std::uint64_t size = 0;
  int position = 0;  // 1-based, in archive order; 0 for a folder's file, which has none
  std::array<std::uint8_t, 32> sha256{};  // of the content

  bool operator==(const ModEntry&) const = default;
};

enum class DifferenceKind : std::uint8_t {
  kRemoved,  // only A holds the name
  kAdded,    // only B holds the name
  kChanged,  // both hold the name, with other content
  // Same name and content, but its place among the entries of the same content that both archives
  // hold changed; only between two archives. Of the entries that could be taken for moved, the
  // fewest are (a longest run in one order in both stays put), and where choices are equally few,
  // those earlier in A stay.
  kMoved,
  // The name differs only in letter case, which Windows, where the game runs, takes for one file:
  // the entries are compared as one, and this tells the other spelling besides what else differs.
  kRenamed,
};

struct ModDifference {
  DifferenceKind kind;
  std::optional<ModEntry> a;  // the entry in A; none for kAdded
  std::optional<ModEntry> b;  // the entry in B; none for kRemoved

  bool operator==(const ModDifference&) const = default;
};

struct ModComparison {
  ModForm a_form = ModForm::kArchive;
  ModForm b_form = ModForm::kArchive;
  // By kind in the order of DifferenceKind, then by name as a folder lists names
  // (NameComesBefore): A's name for kRemoved, B's for the others.
  std::vector<ModDifference> differences;

  [[nodiscard]] bool Equal() const { return differences.empty(); }
};

// Names match with letter case aside (see kRenamed). Of entries of one name in one mod (letter
// case aside), the last one is the mod's, as unpacking on Windows leaves its file. Each side is
// read once, front to back, the two at once, each entry's content only hashed (SHA-256) on its way,
// so memory does not grow with the entries' sizes. An archive is held to everything TestArchive
// checks: a side that fails is the error, naming the file and the reason.
[[nodiscard]] std::expected<ModComparison, ArchiveError> DiffMods(const std::filesystem::path& a,
                                                                  const std::filesystem::path& b);

}  // namespace mod_archive
