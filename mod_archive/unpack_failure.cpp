// UnpackFailure's what(): the one part of the unpacker that needs the error's words.
#include <utility>

#include "mod_archive/error_text.h"
#include "mod_archive/unpack.h"

namespace mod_archive {

UnpackFailure::UnpackFailure(ArchiveError error)
    : std::runtime_error(ArchiveErrorText(error)), error_(std::move(error)) {}

}  // namespace mod_archive
