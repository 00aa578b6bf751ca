// The status that ends a command line after each console event (Windows only).
#include "platform/command_line_interrupt.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>

#include "platform/exit_status.h"

namespace platform {

namespace {

struct EventStatus {
  DWORD event;
  std::optional<int> status;  // none: the system ends the process itself
};

TEST(CommandLineInterruptTest, InterruptsEndWithTheFailureThatSigintGives) {
  const EventStatus kStatuses[] = {
      {CTRL_C_EVENT, kExitInterrupted},    {CTRL_BREAK_EVENT, kExitInterrupted},
      {CTRL_CLOSE_EVENT, std::nullopt},    {CTRL_LOGOFF_EVENT, std::nullopt},
      {CTRL_SHUTDOWN_EVENT, std::nullopt},
  };
  for (const EventStatus& expected : kStatuses) {
    EXPECT_EQ(ExitStatusOnConsoleEvent(expected.event), expected.status)
        << "event " << expected.event;
  }
  // What a POSIX shell reports for SIGINT, whatever the system's own number for it.
  EXPECT_EQ(kExitInterrupted, 128 + 2);
}

}  // namespace

}  // namespace platform
