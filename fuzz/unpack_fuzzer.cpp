// Fuzz target: unpacking, testing and comparing arbitrary archive bytes, held to a model reader.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/archive_model.h"
#include "fuzz/folder_files.h"
#include "fuzz/fuzz_check.h"
#include "mod_archive/archive_entries.h"
#include "mod_archive/diff_mods.h"
#include "mod_archive/error_text.h"
#include "mod_archive/extract_entries.h"
#include "mod_archive/internal/entry_name.h"
#include "mod_archive/internal/name_case.h"
#include "mod_archive/internal/windows1252.h"
#include "mod_archive/list_archive.h"
#include "mod_archive/test_archive.h"
#include "mod_archive/unpack.h"
#include "mod_archive/unpack_entries.h"
#include "platform/testing/temporary_folder.h"

namespace {

// Runs UnpackArchive, ListArchive and clsFile::Unpack on the same archive bytes and holds each to
// what the plain model read. The model's outcome is turned into an expected error code, and its
// entries into the files that must be on disk. Each unpack gets its own target folder, and the
// items beside them are counted after each, so the counts depend on the order in which the folders
// are created.
std::string Describe(const std::expected<void, mod_archive::ArchiveError>& result) {
  if (result) {
    return "success";
  }
  return "code " + std::to_string(static_cast<int>(result.error().code)) + ": " +
         mod_archive::ArchiveErrorText(result.error());
}

// The one error code the real reader must give where the model stopped; none for a complete
// archive.
std::expected<void, mod_archive::ArchiveErrorCode> ExpectedResult(const ArchiveModel& model,
                                                                  std::string_view bytes) {
  switch (model.outcome) {
    case ModelOutcome::kComplete:
      return {};
    case ModelOutcome::kBadSignature:
      // The model has one outcome for both cases, so the size decides: the 8 bytes "PlumoFil" are
      // too short, while 9 or more bytes that start otherwise have a wrong signature.
      return std::unexpected(bytes.size() < 9 ? mod_archive::ArchiveErrorCode::kShorterThanSignature
                                              : mod_archive::ArchiveErrorCode::kWrongSignature);
    case ModelOutcome::kBadEntryName:
      return std::unexpected(mod_archive::ArchiveErrorCode::kEntryNameRefused);
    case ModelOutcome::kTruncated:
      return std::unexpected(mod_archive::ArchiveErrorCode::kTruncated);
  }
  // Each enumerator returns above, so only a value outside the enum gets here.
  return std::unexpected(mod_archive::ArchiveErrorCode::kReadFailed);
}

void CheckSameOutcome(const std::expected<void, mod_archive::ArchiveErrorCode>& expected,
                      const std::expected<void, mod_archive::ArchiveError>& result,
                      std::string_view who) {
  // Two successes match, and so do two failures with the same code. error() is read only after
  // both sides are known to have failed.
  const bool same = expected.has_value()
                        ? result.has_value()
                        : !result.has_value() && result.error().code == expected.error();
  FuzzCheck(same, who, "got " + Describe(result));
}

// Counts direct children only, a folder as one item whatever it holds.
std::size_t ItemCount(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& item : std::filesystem::directory_iterator(folder)) {
    ++count;
  }
  return count;
}

void WriteArchive(const std::filesystem::path& path, std::string_view bytes) {
  // An empty input still creates a file, of zero bytes, so the readers meet a short archive and
  // not a missing one.
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  FuzzCheck(out.good(), "the fuzz input can be written as an archive file", path.string());
}

// The entries of an opened archive read again, as unpacking chosen entries and a drag read them:
// the same reader, moved to each entry and held to the listing on the way.
void CheckOpenedEntries(const std::expected<void, mod_archive::ArchiveErrorCode>& expected,
                        const ArchiveModel& model, const std::filesystem::path& archive,
                        const std::filesystem::path& work) {
  const auto entries = mod_archive::ReadArchiveEntries(archive);
  const std::expected<void, mod_archive::ArchiveError> opened =
      entries ? std::expected<void, mod_archive::ArchiveError>{} : std::unexpected(entries.error());
  CheckSameOutcome(expected, opened, "ReadArchiveEntries refuses and fails where Unpack does");
  if (!entries) {
    return;
  }
  const std::filesystem::path chosen_folder = work / "chosen";
  std::filesystem::create_directories(chosen_folder);
  // Given backwards, they are still written in archive order: the later of one name stays.
  const std::vector<mod_archive::ArchiveEntrySource> backwards(entries->rbegin(), entries->rend());
  const auto unpacked = mod_archive::UnpackEntries(
      backwards, chosen_folder, [](const mod_archive::ExistingFileQuestion&) {
        return mod_archive::ExistingFileAnswer::kReplace;
      });
  FuzzCheck(unpacked.has_value(), "UnpackEntries writes every entry of an opened archive",
            unpacked ? std::string() : mod_archive::ArchiveErrorText(unpacked.error()));
  FuzzCheck(*unpacked == mod_archive::UnpackOutcome{.written = entries->size()},
            "UnpackEntries counts every entry as written");
  const FolderFiles first_pass = ReadFolderFiles(chosen_folder);
  FuzzCheck(first_pass == ExpectedFiles(model.entries),
            "UnpackEntries of every entry leaves what UnpackArchive leaves");

  // Again into the same folder, keeping both each time: every entry meets a file of its name and
  // goes beside it under a name of its own, however long or odd its name, and no file goes.
  std::size_t asked = 0;
  const auto kept = mod_archive::UnpackEntries(backwards, chosen_folder,
                                               [&asked](const mod_archive::ExistingFileQuestion&) {
                                                 ++asked;
                                                 return mod_archive::ExistingFileAnswer::kKeepBoth;
                                               });
  FuzzCheck(kept.has_value(), "UnpackEntries keeps both of every entry of an opened archive",
            kept ? std::string() : mod_archive::ArchiveErrorText(kept.error()));
  FuzzCheck(
      asked == entries->size() && *kept == mod_archive::UnpackOutcome{.written = entries->size(),
                                                                      .kept_both = entries->size()},
      "every entry is asked about once and counted as kept both");
  const FolderFiles both = ReadFolderFiles(chosen_folder);
  FuzzCheck(both.size() == first_pass.size() + entries->size(),
            "each entry kept both is a new file", "got " + DescribeNames(both));
  for (const auto& [name, content] : first_pass) {
    FuzzCheck(both.contains(name) && both.at(name) == content,
              "keeping both leaves every existing file as it was", name);
  }

  // Every other entry, last first, as a drag may take them.
  std::vector<mod_archive::ArchiveEntrySource> dragged;
  for (std::size_t index = entries->size(); index-- > 0;) {
    if (index % 2 == 0) {
      dragged.push_back((*entries)[index]);
    }
  }
  const std::filesystem::path drag_folder = work / "drag";
  std::filesystem::create_directories(drag_folder);
  const auto copied = mod_archive::ExtractEntries(dragged, drag_folder);
  FuzzCheck(copied.has_value() && copied->size() == dragged.size(),
            "ExtractEntries copies every entry of an opened archive",
            copied ? std::string() : mod_archive::ArchiveErrorText(copied.error()));
  for (std::size_t position = 0; position < dragged.size(); ++position) {
    const ModelEntry& entry = model.entries[static_cast<std::size_t>(dragged[position].index - 1)];
    FuzzCheck(ReadWholeFile((*copied)[position]) == entry.content &&
                  ItemCount((*copied)[position].parent_path()) == 1,
              "ExtractEntries writes each entry's content, and only it, in its folder");
  }
}

// Testing promises an unpack here and on Windows: the error unpacking gives, or for the first
// name that only Windows refuses that refusal; else every entry, counted. A sound archive compares
// equal to itself, and to the folder it unpacked into where that folder holds each entry as a file
// of its own that a folder's comparison takes (no two names one on Windows, no hidden name).
void CheckTestAndDiff(const ArchiveModel& model,
                      const std::expected<void, mod_archive::ArchiveError>& unpacked,
                      const std::filesystem::path& archive, const std::filesystem::path& target) {
  const auto tested = mod_archive::TestArchive(archive);
  int first_refused_by_windows = 0;
  std::uint64_t total = 0;
  std::set<std::string> folded;
  bool folder_holds_each = true;
  for (std::size_t index = 0; index < model.entries.size(); ++index) {
    const std::string& name = model.entries[index].name;
    if (first_refused_by_windows == 0 && !mod_archive::CheckWindowsName(name)) {
      first_refused_by_windows = static_cast<int>(index) + 1;
    }
    total += model.entries[index].content.size();
    folder_holds_each =
        folder_holds_each && name.front() != '.' &&
        folded.insert(mod_archive::FoldedName(mod_archive::Utf8FromWindows1252(name))).second;
  }
  if (first_refused_by_windows != 0) {
    FuzzCheck(!tested && tested.error().code == mod_archive::ArchiveErrorCode::kEntryNameRefused &&
                  tested.error().entry_index == first_refused_by_windows,
              "TestArchive refuses the first name that Windows refuses");
    return;
  }
  if (!unpacked) {
    const int entry_at_fault = static_cast<int>(model.entries.size()) + 1;
    FuzzCheck(
        !tested && (tested.error() == unpacked.error() ||
                    (tested.error().code == mod_archive::ArchiveErrorCode::kEntryNameRefused &&
                     tested.error().entry_index == entry_at_fault)),
        "TestArchive fails where UnpackArchive does, with its error",
        tested ? std::string("success") : mod_archive::ArchiveErrorText(tested.error()));
    return;
  }
  FuzzCheck(
      tested.has_value() &&
          *tested == mod_archive::TestedArchive{static_cast<int>(model.entries.size()), total},
      "TestArchive counts every entry of an archive that unpacks on Windows too");
  const auto itself = mod_archive::DiffMods(archive, archive);
  FuzzCheck(itself.has_value() && itself->Equal(),
            "DiffMods finds a sound archive equal to itself");
  if (folder_holds_each) {
    const auto unpacked_folder = mod_archive::DiffMods(archive, target);
    FuzzCheck(unpacked_folder.has_value() && unpacked_folder->Equal() &&
                  unpacked_folder->b_form == mod_archive::ModForm::kFolder,
              "DiffMods finds an archive equal to the folder it unpacked into");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ArchiveModel model = ReadArchiveModel(bytes);
  const std::expected<void, mod_archive::ArchiveErrorCode> expected = ExpectedResult(model, bytes);

  const platform::testing::TemporaryFolder folder(
      platform::testing::TemporaryFolder::Storage::kMemory);
  const std::filesystem::path archive = folder.Path() / "archive.dat";
  const std::filesystem::path target = folder.Path() / "out";
  WriteArchive(archive, bytes);
  std::filesystem::create_directory(target);

  const std::expected<void, mod_archive::ArchiveError> unpacked =
      mod_archive::UnpackArchive(archive, target);
  CheckSameOutcome(expected, unpacked,
                   "UnpackArchive succeeds exactly for a complete archive, and otherwise names "
                   "where the model stopped");

  // Entries before the fault stay whole; the one being read leaves nothing behind.
  const FolderFiles files = ReadFolderFiles(target);
  const FolderFiles wanted = ExpectedFiles(model.entries);
  FuzzCheck(files == wanted, "the folder holds exactly the complete entries",
            "got " + DescribeNames(files) + "wanted " + DescribeNames(wanted));
  FuzzCheck(ItemCount(folder.Path()) == 2, "nothing is written outside the target folder");
  CheckTestAndDiff(model, unpacked, archive, target);

  // A listing promises an unpack: same outcome, same entries.
  const auto listed = mod_archive::ListArchive(archive);
  if (listed) {
    FuzzCheck(listed->size() == model.entries.size(), "ListArchive lists every entry");
    for (std::size_t index = 0; index < listed->size(); ++index) {
      FuzzCheck(
          (*listed)[index].name == mod_archive::Utf8FromWindows1252(model.entries[index].name) &&
              (*listed)[index].size == model.entries[index].content.size(),
          "ListArchive gives each entry's name and size");
    }
  }
  const std::expected<void, mod_archive::ArchiveError> listed_outcome =
      listed ? std::expected<void, mod_archive::ArchiveError>{} : std::unexpected(listed.error());
  CheckSameOutcome(expected, listed_outcome, "ListArchive refuses and fails where Unpack does");

  // The fixed interface: true, false for a refusal, an exception for a failure.
  const std::filesystem::path second_target = folder.Path() / "again";
  std::filesystem::create_directory(second_target);
  try {
    const bool result = mod_archive::clsFile().Unpack(archive.string(), second_target.string());
    FuzzCheck(result == (model.outcome == ModelOutcome::kComplete),
              "clsFile::Unpack answers true for a complete archive and false for a refusal");
  } catch (const mod_archive::UnpackFailure& failure) {
    FuzzCheck(model.outcome == ModelOutcome::kTruncated,
              "clsFile::Unpack throws only for a failure", failure.what());
  }
  FuzzCheck(ReadFolderFiles(second_target) == wanted,
            "clsFile::Unpack leaves the same files as UnpackArchive");
  FuzzCheck(ItemCount(folder.Path()) == 3, "nothing is written outside the target folders");

  CheckOpenedEntries(expected, model, archive, folder.Path() / "opened");
  return 0;
}
