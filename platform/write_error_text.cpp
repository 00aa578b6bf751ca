// One verb per step of the writer, so that a failure reads alike wherever it is shown.
#include "platform/write_error_text.h"

namespace platform {

namespace {

std::string Because(std::string_view action, const std::error_code& reason) {
  return std::string(action) + ": " + reason.message();
}

}  // namespace

std::string WriteErrorReason(const WriteError& error) {
  switch (error.step) {
    case WriteStep::kInspect:
      // A folder or a loop of links stands where the file should go; anything else kept the
      // file from being made.
      if (error.reason == std::errc::is_a_directory ||
          error.reason == std::errc::too_many_symbolic_link_levels) {
        return Because("cannot write", error.reason);
      }
      return Because("cannot create", error.reason);
    case WriteStep::kCheckAccess:
      return "the file is read-only";
    case WriteStep::kCreate:
      return Because("cannot create a file beside it", error.reason);
    case WriteStep::kOpen:
      return Because("cannot open", error.reason);
    case WriteStep::kWrite:
    case WriteStep::kSync:
    case WriteStep::kReplace:
    case WriteStep::kSyncFolder:
      break;
  }
  return Because("cannot write", error.reason);
}

std::string WriteErrorText(const WriteError& error, std::string_view shown_file) {
  return std::string(shown_file) + ": " + WriteErrorReason(error);
}

}  // namespace platform
