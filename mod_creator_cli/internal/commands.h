// The bundlesmith commands; each failure comes back as the one line that the command line prints.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "mod_creator_cli/internal/output_forms.h"

namespace mod_creator_cli {

// A file as the program finds it, and as a message shows it.
struct ShownPath {
  std::filesystem::path native;
  std::string shown;
};

// The game's graphics archive and its folder: "C:\temp\qorvant\graphics.dat"
// and "C:\temp\qorvant", found on this system.
struct GraphicsLocation {
  ShownPath archive;
  ShownPath folder;
};

// Fails with the line that names the path when this system has no drive C:.
[[nodiscard]] std::expected<GraphicsLocation, std::string> FixedGraphicsLocation();

// Paths are UTF-8, as the command line gives them.
[[nodiscard]] std::expected<void, std::string> RunPack(const std::string& archive,
                                                       const std::vector<std::string>& files);
[[nodiscard]] std::expected<void, std::string> RunUnpack(const std::string& archive,
                                                         const std::string& directory);
// The entries as WriteEntriesText or WriteEntriesJson (output_forms.h) print them.
[[nodiscard]] std::expected<void, std::string> RunList(const std::string& archive, OutputForm form,
                                                       std::ostream& out);
// What `test` found of its archives.
enum class TestOutcome : std::uint8_t { kAllSound, kSomeDamaged };

// Each archive read through (mod_archive::TestArchive): one line on `out` per damaged one, the
// error's text as unpacking gives it, then "N archives tested: S sound, D damaged". Fails only
// when `out` cannot take the lines.
[[nodiscard]] std::expected<TestOutcome, std::string> RunTest(
    const std::vector<std::string>& archives, std::ostream& out);
// What `diff` found of its two mods.
enum class DiffOutcome : std::uint8_t { kEqual, kDifferent };

// The two mods compared (mod_archive::DiffMods) and the differences printed as WriteComparisonText
// or WriteComparisonJson print them. Fails when a side cannot be read, naming it and the reason, or
// when `out` cannot take the output.
[[nodiscard]] std::expected<DiffOutcome, std::string> RunDiff(const std::string& a,
                                                              const std::string& b, OutputForm form,
                                                              std::ostream& out);

// Reports where it unpacked to on `out`.
[[nodiscard]] std::expected<void, std::string> RunUnpackGraphics(const GraphicsLocation& location,
                                                                 std::ostream& out);

}  // namespace mod_creator_cli
