// What went wrong in a pack, an unpack or a listing, as parts; error_text.h forms the sentence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/whole_file_writer.h"

namespace mod_archive {

enum class ArchiveErrorCode : std::uint8_t {
  // What clsFile::Unpack answers false for (UnpackRefuses).
  kNoSuchFile,            // a listed file, or the archive to read
  kShorterThanSignature,  // fewer bytes than the signature
  kWrongSignature,
  kEntryNameRefused,  // an entry whose name would leave the folder or cannot be created here

  // A list that Pack refuses before it writes anything.
  kTooManyFiles,
  kNotRegularFile,  // a listed file or the archive is a folder, a pipe or a device
  kEmptyFile,
  kNoFileName,          // a listed path that ends in a separator
  kNameNotUnicode,      // a Windows name with no UTF-8 form (a lone surrogate)
  kNameNotUtf8,         // a POSIX name in another encoding
  kNameNotWindows1252,  // a character that Windows-1252 lacks
  kNameHasBackslash,    // Windows would take it for a folder separator
  kNameTooLong,
  kNameRefusedByWindows,  // a name that Windows cannot create (name_refusal says why)
  kDuplicateName,         // two listed files whose names Windows takes for one
  kArchiveIsListedFile,   // the archive would replace one of its own sources

  // Failures on the way.
  kSourceChanged,  // a listed file changed size while it was read
  // An archive whose entries are listed: changed, or gone, since they were read from it.
  kArchiveChanged,
  kArchiveGone,
  kReadFailed,
  kOpenFailed,  // the archive to read cannot be opened
  kTruncated,
  kFolderMissing,  // the folder to unpack into does not exist
  kCannotCreateInFolder,
  kNotAFolder,  // the folder to unpack into is something else
  kWriteFailed,
  kCancelled,
};

// The field of the layout where a truncated archive ends.
enum class ArchiveField : std::uint8_t {
  kEntryCount,
  kNameLength,
  kName,
  kChunkLength,
  kChunkData,
  kContinuationByte,
};

// Why the unpacker will not turn an entry name into a file.
enum class EntryNameRefusal : std::uint8_t {
  kEmpty,
  kFolderName,  // "." or ".."
  kPathSeparator,
  kNulByte,
  kTooLongHere,  // longer in UTF-8 than a POSIX file name holds
  // What Windows cannot create: the unpacker's on Windows, the packer's everywhere.
  kDeviceName,
  kWindowsCharacter,  // one of < > : " | ? *
  kControlCharacter,
  kTrailingDotOrBlank,
  kOtherFilesShortName,  // on Windows, the 8.3 short name of an existing file of another name
};

// What an entry of an opened archive was being read for, as kArchiveChanged and kArchiveGone say;
// for kCancelled, what was cancelled (kTest: an archive's test).
enum class EntryUse : std::uint8_t { kPack, kUnpack, kCopyOut, kList, kTest, kPreview };

// Each part is set only for the codes that name it; the rest keep their defaults.
struct ArchiveError {
  ArchiveErrorCode code;
  // The file the error is about: a listed file, the archive, the folder to unpack into or an
  // unpacked file.
  std::filesystem::path file{};
  int entry_index = 0;             // 1-based, in archive order; 0 when the error is about no entry
  std::string entry_name{};        // UTF-8, as stored; empty while the entry's name is not read
  std::uint64_t offset = 0;        // kTruncated: the archive's size, where the field breaks off
  std::error_code system_error{};  // the system's reason, for a read, an open or a write
  ArchiveField field = ArchiveField::kEntryCount;  // kTruncated
  // kEntryNameRefused, kNameRefusedByWindows
  EntryNameRefusal name_refusal = EntryNameRefusal::kEmpty;
  platform::WriteStep write_step = platform::WriteStep::kWrite;  // kWriteFailed
  std::filesystem::path first_file{};  // kDuplicateName: the earlier listed file of that name
  // kDuplicateName: when the earlier one is an entry of the archive first_file, its index; the
  // later one, an entry of the archive `file`, has its index in entry_index.
  int first_entry_index = 0;
  std::filesystem::path listed_file{};  // kArchiveIsListedFile: the source that is the archive
  std::uint64_t expected_size = 0;      // kSourceChanged: the size measured before the pack
  // kNameTooLong: Windows-1252 characters; kEntryNameRefused (kTooLongHere): bytes in UTF-8.
  std::size_t name_length = 0;
  std::size_t listed_count = 0;          // kTooManyFiles
  EntryUse entry_use = EntryUse::kPack;  // kArchiveChanged, kArchiveGone, kCancelled
  // kCancelled of an unpack (EntryUse::kUnpack): the files written before the cancel, which stay.
  std::size_t kept_count = 0;

  bool operator==(const ArchiveError&) const = default;
};

// True for what clsFile::Unpack answers false for: a missing archive, one that is no mod
// archive, an entry name it will not create. It throws UnpackFailure for every other code.
[[nodiscard]] bool UnpackRefuses(ArchiveErrorCode code);

}  // namespace mod_archive
