// Tests of the lines and statuses with which both command lines end.
#include "platform/command_line_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/exit_status.h"

namespace platform {

namespace {

TEST(CommandLineReportTest, FailureIsOneLineNamingTheProgram) {
  std::ostringstream error;
  EXPECT_EQ(ReportFailure("posewright", "in.txt: cannot read: No such file or directory", error),
            kExitRefused);
  EXPECT_EQ(error.str(), "posewright: in.txt: cannot read: No such file or directory\n");
}

// Plain pointers, not a ParseStop: optimising, GCC 12 takes a table of nested strings for read
// before it is made (-Wmaybe-uninitialized).
struct StopCase {
  const char* name;
  int parser_status;
  const char* parser_text;
  bool output_fails;
  int status;
  const char* out;
  const char* error;
};

// Testing plan: a request is answered on standard output, and only an answer that arrived
// counts as success; every nonzero parser status is a usage error that points to --help.
const StopCase kStopCases[] = {
    {"help", 0, "Usage: bundlesmith [OPTIONS]\n", false, kExitSuccess,
     "Usage: bundlesmith [OPTIONS]\n", ""},
    {"version", 0, "bundlesmith 1.0.0\n", false, kExitSuccess, "bundlesmith 1.0.0\n", ""},
    {"help to a full disk", 0, "Usage: bundlesmith [OPTIONS]\n", true, kExitRefused, "",
     "bundlesmith: standard output: cannot write\n"},
    {"version to a full disk", 0, "bundlesmith 1.0.0\n", true, kExitRefused, "",
     "bundlesmith: standard output: cannot write\n"},
    {"missing argument", 106, "ARCHIVE is required", false, kExitUsageError, "",
     "bundlesmith: ARCHIVE is required (see bundlesmith --help)\n"},
    {"extra argument", 109, "The following argument was not expected: x", false, kExitUsageError,
     "", "bundlesmith: The following argument was not expected: x (see bundlesmith --help)\n"},
    {"usage error while standard output is full", 109, "bad", true, kExitUsageError, "",
     "bundlesmith: bad (see bundlesmith --help)\n"},
};

TEST(CommandLineReportTest, ParseStopsGiveTheirStatusAndLines) {
  for (const StopCase& test_case : kStopCases) {
    SCOPED_TRACE(test_case.name);
    std::ostringstream out;
    if (test_case.output_fails) {
      out.setstate(std::ios::badbit);  // as standard output is on a full disk
    }
    std::ostringstream error;
    const ParseStop stop{test_case.parser_status, test_case.parser_text};
    EXPECT_EQ(ReportParseStop("bundlesmith", stop, out, error), test_case.status);
    EXPECT_EQ(out.str(), test_case.out);
    EXPECT_EQ(error.str(), test_case.error);
  }
}

}  // namespace

}  // namespace platform
