// The words for each step at which the writer can fail.
#include "platform/write_error_text.h"

#include <gtest/gtest.h>

namespace platform {

namespace {

struct StepWords {
  WriteStep step;
  std::errc reason;
  const char* text;  // "{reason}" stands for the system's words for the reason
};

// Testing plan: every step once; the two inspections that find something in the way read as a
// failed write, any other as a failed creation.
const StepWords kStepWords[] = {
    {WriteStep::kInspect, std::errc::is_a_directory, "out.chr: cannot write: {reason}"},
    {WriteStep::kInspect, std::errc::too_many_symbolic_link_levels,
     "out.chr: cannot write: {reason}"},
    {WriteStep::kInspect, std::errc::filename_too_long, "out.chr: cannot create: {reason}"},
    {WriteStep::kCheckAccess, std::errc::permission_denied, "out.chr: the file is read-only"},
    {WriteStep::kCreate, std::errc::permission_denied,
     "out.chr: cannot create a file beside it: {reason}"},
    {WriteStep::kOpen, std::errc::no_such_device_or_address, "out.chr: cannot open: {reason}"},
    {WriteStep::kWrite, std::errc::no_space_on_device, "out.chr: cannot write: {reason}"},
    {WriteStep::kSync, std::errc::io_error, "out.chr: cannot write: {reason}"},
    {WriteStep::kReplace, std::errc::is_a_directory, "out.chr: cannot write: {reason}"},
    {WriteStep::kSyncFolder, std::errc::io_error, "out.chr: cannot write: {reason}"},
};

TEST(WriteErrorTextTest, EachStepHasItsWords) {
  for (const StepWords& words : kStepWords) {
    const WriteError error{words.step, "ignored/out.chr", std::make_error_code(words.reason)};
    // The system's own words for the reason differ between C libraries.
    std::string expected = words.text;
    if (const auto at = expected.find("{reason}"); at != std::string::npos) {
      expected.replace(at, 8, error.reason.message());
    }
    EXPECT_EQ(WriteErrorText(error, "out.chr"), expected)
        << "step " << static_cast<int>(words.step);
    EXPECT_EQ("out.chr: " + WriteErrorReason(error), WriteErrorText(error, "out.chr"));
  }
}

}  // namespace

}  // namespace platform
