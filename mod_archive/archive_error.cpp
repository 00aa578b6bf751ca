// Which archive errors the unpacker's fixed interface answers with false.
#include "mod_archive/archive_error.h"

namespace mod_archive {

// Sorts each ArchiveErrorCode into one of two outcomes and keeps no state. The result is inverted
// against the unpacker's own answer: true here means the unpacker returns false.
bool UnpackRefuses(ArchiveErrorCode code) {
  // The switch names each enumerator and has no default label, so a compiler that warns about
  // unhandled enumerators points here when a code is added.
  switch (code) {
    case ArchiveErrorCode::kNoSuchFile:
    case ArchiveErrorCode::kShorterThanSignature:
    case ArchiveErrorCode::kWrongSignature:
    // Only the unpacker's refusal of an entry name counts; the packer's kNameRefusedByWindows is
    // in the group below.
    case ArchiveErrorCode::kEntryNameRefused:
      return true;
    case ArchiveErrorCode::kTooManyFiles:
    case ArchiveErrorCode::kNotRegularFile:
    case ArchiveErrorCode::kEmptyFile:
    case ArchiveErrorCode::kNoFileName:
    case ArchiveErrorCode::kNameNotUnicode:
    case ArchiveErrorCode::kNameNotUtf8:
    case ArchiveErrorCode::kNameNotWindows1252:
    case ArchiveErrorCode::kNameHasBackslash:
    case ArchiveErrorCode::kNameTooLong:
    case ArchiveErrorCode::kNameRefusedByWindows:
    case ArchiveErrorCode::kDuplicateName:
    case ArchiveErrorCode::kArchiveIsListedFile:
    case ArchiveErrorCode::kSourceChanged:
    case ArchiveErrorCode::kArchiveChanged:
    case ArchiveErrorCode::kArchiveGone:
    case ArchiveErrorCode::kReadFailed:
    case ArchiveErrorCode::kOpenFailed:
    case ArchiveErrorCode::kTruncated:
    case ArchiveErrorCode::kFolderMissing:
    case ArchiveErrorCode::kCannotCreateInFolder:
    case ArchiveErrorCode::kNotAFolder:
    case ArchiveErrorCode::kWriteFailed:
    case ArchiveErrorCode::kCancelled:
      break;
  }
  return false;
}

}  // namespace mod_archive
