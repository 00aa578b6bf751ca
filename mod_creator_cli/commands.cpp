// The bundlesmith commands over Pack, UnpackArchive, ListArchive, TestArchive and DiffMods.
#include "mod_creator_cli/internal/commands.h"

#include "mod_archive/diff_mods.h"
#include "mod_archive/error_text.h"
#include "mod_archive/list_archive.h"
#include "mod_archive/pack.h"
#include "mod_archive/random_source.h"
#include "mod_archive/test_archive.h"
#include "mod_archive/unpack.h"
#include "platform/fixed_path.h"
#include "platform/utf8_path.h"

namespace mod_creator_cli {

namespace {

constexpr const char* kCannotWriteOutput = "standard output: cannot write";

bool Flushed(std::ostream& out) {
  out.flush();
  return static_cast<bool>(out);
}

// The game's fixed paths in their Windows form, beside the native path; any other file by its path.
mod_archive::ShowPath FixedPathNames(const GraphicsLocation& location) {
  // The function returned keeps a reference, so it must not outlive `location`. RunUnpackGraphics
  // uses it up within its own call.
  return [&location](const std::filesystem::path& file) {
    for (const ShownPath* fixed : {&location.archive, &location.folder}) {
      // Only the archive and the folder themselves match. A file inside the folder compares
      // unequal to both and is shown by its native path.
      if (file == fixed->native) {
        return fixed->shown;
      }
    }
    return platform::Utf8FromPath(file);
  };
}

}  // namespace

std::expected<GraphicsLocation, std::string> FixedGraphicsLocation() {
  // Looked up before the folder, so without a drive C: the message names the archive.
  const auto archive = platform::NativePathOf(platform::kGraphicsArchivePath);
  if (!archive) {
    return std::unexpected(platform::FormatFixedPathError(archive.error()));
  }
  const auto folder = platform::NativePathOf(platform::kGraphicsFolderPath);
  if (!folder) {
    return std::unexpected(platform::FormatFixedPathError(folder.error()));
  }
  // The shown text carries both forms, the Windows path first and the native one after it in
  // parentheses. The native path alone is used to open files.
  return GraphicsLocation{{*archive, platform::DescribeFixedPath(platform::kGraphicsArchivePath)},
                          {*folder, platform::DescribeFixedPath(platform::kGraphicsFolderPath)}};
}

std::expected<void, std::string> RunPack(const std::string& archive,
                                         const std::vector<std::string>& files) {
  // Keeps the order of the command line, which is the order of the entries in the archive.
  std::vector<std::filesystem::path> sources;
  sources.reserve(files.size());
  for (const std::string& file : files) {
    sources.push_back(platform::PathFromUtf8(file));
  }
  const auto packed = mod_archive::Pack(platform::PathFromUtf8(archive), sources,
                                        mod_archive::ProcessRandomSource());
  if (!packed) {
    return std::unexpected(mod_archive::ArchiveErrorText(packed.error()));
  }
  return {};
}

std::expected<void, std::string> RunUnpack(const std::string& archive,
                                           const std::string& directory) {
  const auto unpacked = mod_archive::UnpackArchive(platform::PathFromUtf8(archive),
                                                   platform::PathFromUtf8(directory));
  if (!unpacked) {
    return std::unexpected(mod_archive::ArchiveErrorText(unpacked.error()));
  }
  return {};
}

std::expected<void, std::string> RunList(const std::string& archive, OutputForm form,
                                         std::ostream& out) {
  const auto entries = mod_archive::ListArchive(platform::PathFromUtf8(archive));
  if (!entries) {
    return std::unexpected(mod_archive::ArchiveErrorText(entries.error()));
  }
  if (form == OutputForm::kJson) {
    WriteEntriesJson(archive, *entries, out);
  } else {
    WriteEntriesText(*entries, out);
  }
  if (!Flushed(out)) {
    return std::unexpected(std::string(kCannotWriteOutput));
  }
  return {};
}

std::expected<DiffOutcome, std::string> RunDiff(const std::string& a, const std::string& b,
                                                OutputForm form, std::ostream& out) {
  const auto compared = mod_archive::DiffMods(platform::PathFromUtf8(a), platform::PathFromUtf8(b));
  if (!compared) {
    return std::unexpected(mod_archive::ArchiveErrorText(compared.error()));
  }
  if (form == OutputForm::kJson) {
    WriteComparisonJson(a, b, *compared, out);
  } else {
    WriteComparisonText(*compared, out);
  }
  if (!Flushed(out)) {
    return std::unexpected(std::string(kCannotWriteOutput));
  }
  return compared->Equal() ? DiffOutcome::kEqual : DiffOutcome::kDifferent;
}

std::expected<TestOutcome, std::string> RunTest(const std::vector<std::string>& archives,
                                                std::ostream& out) {
  std::size_t damaged = 0;
  for (const std::string& archive : archives) {
    const auto tested = mod_archive::TestArchive(platform::PathFromUtf8(archive));
    if (!tested) {
      ++damaged;
      out << mod_archive::ArchiveErrorText(tested.error()) << '\n';
    }
  }
  out << archives.size() << (archives.size() == 1 ? " archive" : " archives")
      << " tested: " << archives.size() - damaged << " sound, " << damaged << " damaged\n";
  if (!Flushed(out)) {
    return std::unexpected(std::string(kCannotWriteOutput));
  }
  return damaged == 0 ? TestOutcome::kAllSound : TestOutcome::kSomeDamaged;
}

std::expected<void, std::string> RunUnpackGraphics(const GraphicsLocation& location,
                                                   std::ostream& out) {
  // On failure the error's paths go through FixedPathNames, so the user sees the same two forms as
  // in the success line.
  const auto unpacked = mod_archive::UnpackArchive(location.archive.native, location.folder.native);
  if (!unpacked) {
    return std::unexpected(
        mod_archive::ArchiveErrorText(unpacked.error(), FixedPathNames(location)));
  }
  out << "unpacked " << location.archive.shown << " into " << location.folder.shown << '\n';
  return {};
}

}  // namespace mod_creator_cli
