// The sentences of pack and unpack errors, from their parts.
#include "mod_archive/error_text.h"

#include "platform/utf8_path.h"

namespace mod_archive {

std::string PackErrorText(const PackError& error, const ShowPath& show) {
  if (error.code == PackErrorCode::kDuplicateName) {
    return show(error.file) + ": has the same name as " + show(error.first_file) +
           " in the archive (\"" + error.detail + "\"); Windows sees one file";
  }
  return show(error.file) + ": " + error.detail;
}

std::string UnpackErrorText(const UnpackError& error, const ShowPath& show) {
  return show(error.file) + ": " + error.detail;
}

std::string PackErrorText(const PackError& error) {
  return PackErrorText(error, platform::Utf8FromPath);
}

std::string UnpackErrorText(const UnpackError& error) {
  return UnpackErrorText(error, platform::Utf8FromPath);
}

}  // namespace mod_archive
