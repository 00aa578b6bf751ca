// The sentences of archive errors, from their parts: the only place that has their words.
#include "mod_archive/error_text.h"

#include <string_view>
#include <system_error>

#include "mod_archive/escaped_name.h"
#include "mod_archive/pack.h"
#include "platform/utf8_path.h"
#include "platform/write_error_text.h"

namespace mod_archive {

namespace {

std::string Because(std::string_view action, const std::error_code& reason) {
  return std::string(action) + ": " + reason.message();
}

// "entry 2 (a.txt)", or "entry 2" while the name is not read, or when it is empty.
std::string EntryLabel(const ArchiveError& error) {
  std::string label = "entry " + std::to_string(error.entry_index);
  if (!error.entry_name.empty()) {
    label += " (" + EscapedName(error.entry_name) + ")";
  }
  return label;
}

std::string UsedFor(EntryUse use) {
  switch (use) {
    case EntryUse::kPack:
      return "packed";
    case EntryUse::kUnpack:
      return "unpacked";
    case EntryUse::kCopyOut:
      return "copied";
    case EntryUse::kPreview:
      return "previewed";
    case EntryUse::kList:
    case EntryUse::kTest:
      break;
  }
  return "read";
}

std::string NameRefusalReason(const ArchiveError& error) {
  switch (error.name_refusal) {
    case EntryNameRefusal::kEmpty:
      return "its name is empty";
    case EntryNameRefusal::kFolderName:
      return "its name is \"" + error.entry_name + "\", a folder";
    case EntryNameRefusal::kPathSeparator:
      return "its name holds a path separator";
    case EntryNameRefusal::kNulByte:
      return "its name holds a NUL byte";
    case EntryNameRefusal::kTooLongHere:
      return "its name is " + std::to_string(error.name_length) +
             " bytes long in UTF-8; file names here hold at most 255";
    case EntryNameRefusal::kDeviceName:
      return "its name is a device name on Windows";
    case EntryNameRefusal::kWindowsCharacter:
      return "its name holds one of < > : \" | ? *, which Windows refuses";
    case EntryNameRefusal::kControlCharacter:
      return "its name holds a control character";
    case EntryNameRefusal::kOtherFilesShortName:
      return "its name is the short name of another file in the folder";
    case EntryNameRefusal::kTrailingDotOrBlank:
      break;
  }
  return "its name ends in a dot or blank, which Windows drops";
}

// What a cancel leaves: a pack writes nothing, an unpack keeps the files it wrote before.
std::string CancelledText(const ArchiveError& error) {
  switch (error.entry_use) {
    case EntryUse::kUnpack:
      if (error.kept_count == 0) {
        return "unpacking was cancelled; no file was written before it";
      }
      if (error.kept_count == 1) {
        return "unpacking was cancelled; the file written before it stays";
      }
      return "unpacking was cancelled; the " + std::to_string(error.kept_count) +
             " files written before it stay";
    case EntryUse::kCopyOut:
      return "copying was cancelled; no file is handed over";
    case EntryUse::kList:
      return "opening was cancelled";
    case EntryUse::kTest:
      return "testing was cancelled";
    case EntryUse::kPreview:
      return "the preview was cancelled";
    case EntryUse::kPack:
      break;
  }
  return "saving was cancelled; nothing was written";
}

// "name length is missing", "chunk data ends": what of the field the archive lacks.
std::string_view FieldShortfall(ArchiveField field) {
  switch (field) {
    case ArchiveField::kEntryCount:
      return "the entry count is missing";
    case ArchiveField::kNameLength:
      return "name length is missing";
    case ArchiveField::kName:
      return "name ends";
    case ArchiveField::kChunkLength:
      return "chunk length is missing";
    case ArchiveField::kChunkData:
      return "chunk data ends";
    case ArchiveField::kContinuationByte:
      break;
  }
  return "continuation byte is missing";
}

std::string TruncationReason(const ArchiveError& error) {
  // The entry count comes before any entry, so the message names none.
  const std::string where = error.field == ArchiveField::kEntryCount
                                ? "archive is truncated: "
                                : "archive is truncated in " + EntryLabel(error) + ": ";
  return where + std::string(FieldShortfall(error.field)) + " at byte " +
         std::to_string(error.offset);
}

// What "entry 2 cannot be ... from it" was to be.
// " (entry 2)" after an archive's name where a listed source is one of its entries, else nothing.
std::string EntryOfFile(int entry_index) {
  return entry_index == 0 ? std::string() : " (entry " + std::to_string(entry_index) + ")";
}

// What the error is about: the file, or for a listed source that is an archive's entry, the
// archive and the entry.
std::string Subject(const ArchiveError& error, const ShowPath& show) {
  switch (error.code) {
    case ArchiveErrorCode::kDuplicateName:
    case ArchiveErrorCode::kNameRefusedByWindows:
      return show(error.file) + EntryOfFile(error.entry_index);
    default:
      return show(error.file);
  }
}

// Why, as the phrase after "FILE: "; a second file (a duplicate's first, the listed file that is
// the archive) as `show` names it.
std::string Reason(const ArchiveError& error, const ShowPath& show) {
  switch (error.code) {
    case ArchiveErrorCode::kNoSuchFile:
      return "no such file";
    case ArchiveErrorCode::kShorterThanSignature:
      return "not a mod archive: shorter than the 9-byte signature";
    case ArchiveErrorCode::kWrongSignature:
      return "not a mod archive: it does not begin with \"PlumoFile\"";
    case ArchiveErrorCode::kEntryNameRefused:
      return EntryLabel(error) + " is refused: " + NameRefusalReason(error);
    case ArchiveErrorCode::kTooManyFiles:
      return std::to_string(error.listed_count) + " files listed; an archive holds at most 255";
    case ArchiveErrorCode::kNotRegularFile:
      return "not a regular file";
    case ArchiveErrorCode::kEmptyFile:
      return "the file is empty, and an archive cannot hold an empty file";
    case ArchiveErrorCode::kNoFileName:
      return "no file name to store";
    case ArchiveErrorCode::kNameNotUnicode:
      return "its name is not valid Unicode";
    case ArchiveErrorCode::kNameNotUtf8:
      return "its name is not valid UTF-8";
    case ArchiveErrorCode::kNameNotWindows1252:
      return "its name holds a character that Windows-1252 lacks";
    case ArchiveErrorCode::kNameHasBackslash:
      return "its name holds a backslash, which Windows takes for a folder separator";
    case ArchiveErrorCode::kNameTooLong:
      return "its name is " + std::to_string(error.name_length) +
             " characters long; an archive holds at most 255";
    case ArchiveErrorCode::kNameRefusedByWindows:
      return NameRefusalReason(error);
    case ArchiveErrorCode::kDuplicateName:
      return "has the same name as " + show(error.first_file) +
             EntryOfFile(error.first_entry_index) + " in the archive (\"" +
             EscapedName(error.entry_name) + "\"); Windows sees one file";
    case ArchiveErrorCode::kArchiveIsListedFile:
      return "is the same file as the listed file " + show(error.listed_file);
    case ArchiveErrorCode::kSourceChanged:
      return "the file changed size while it was read (" + std::to_string(error.expected_size) +
             " bytes expected)";
    case ArchiveErrorCode::kArchiveChanged:
      return "changed since it was opened, so " + EntryLabel(error) + " cannot be " +
             UsedFor(error.entry_use) + " from it; open the archive again";
    case ArchiveErrorCode::kArchiveGone:
      return "no longer exists, so " + EntryLabel(error) + " cannot be " +
             UsedFor(error.entry_use) + " from it";
    case ArchiveErrorCode::kReadFailed:
      return Because("cannot read", error.system_error);
    case ArchiveErrorCode::kOpenFailed:
      return Because("cannot open", error.system_error);
    case ArchiveErrorCode::kTruncated:
      return TruncationReason(error);
    case ArchiveErrorCode::kFolderMissing:
      // The same words as the system gives where a file cannot be made in a missing folder.
      return Because("cannot create a file in this folder",
                     std::make_error_code(std::errc::no_such_file_or_directory));
    case ArchiveErrorCode::kCannotCreateInFolder:
      return Because("cannot create a file in this folder", error.system_error);
    case ArchiveErrorCode::kNotAFolder:
      return "not a folder";
    case ArchiveErrorCode::kWriteFailed:
      return platform::WriteErrorReason({error.write_step, error.file, error.system_error});
    case ArchiveErrorCode::kCancelled:
      break;
  }
  return CancelledText(error);
}

}  // namespace

std::string ArchiveErrorText(const ArchiveError& error, const ShowPath& show) {
  return Subject(error, show) + ": " + Reason(error, show);
}

std::string ListTooLongText(std::size_t count) {
  return std::to_string(count) + " files listed; an archive holds at most " +
         std::to_string(kMaxEntries) + ", so Save will refuse the list until " +
         std::to_string(count - static_cast<std::size_t>(kMaxEntries)) + " of them are removed";
}

std::string ArchiveErrorText(const ArchiveError& error) {
  return ArchiveErrorText(error, platform::Utf8FromPath);
}

}  // namespace mod_archive
