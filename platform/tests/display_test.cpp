// Tests of telling, from the environment alone, whether a window can open.
#include "platform/display.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/testing/scoped_variable.h"

namespace platform {

namespace {

#if defined(_WIN32) || defined(__APPLE__)
TEST(DisplayTest, TheDesktopIsAlwaysThere) { EXPECT_TRUE(HasDisplay()); }
#else
using testing::ScopedVariable;

struct DisplayCase {
  const char* name;
  std::optional<std::string> qt_platform;  // QT_QPA_PLATFORM; no value: unset
  std::optional<std::string> x11;          // DISPLAY
  std::optional<std::string> wayland;      // WAYLAND_DISPLAY
  bool has_display;
};

// Testing plan: either display suffices for the default platforms, an empty one is none, and a
// platform that the user chose is the toolkit's to judge, display or not.
TEST(DisplayTest, DefaultPlatformsNeedADisplayAndAChosenOneIsTheToolkitsCall) {
  const DisplayCase cases[] = {
      {"nothing set", std::nullopt, std::nullopt, std::nullopt, false},
      {"all empty", "", "", "", false},
      {"X11", std::nullopt, ":0", std::nullopt, true},
      {"Wayland", std::nullopt, std::nullopt, "wayland-0", true},
      {"both", std::nullopt, ":1", "wayland-1", true},
      {"empty X11, Wayland", std::nullopt, "", "wayland-0", true},
      {"offscreen chosen", "offscreen", std::nullopt, std::nullopt, true},
      {"xcb chosen without a display", "xcb", std::nullopt, std::nullopt, true},
      {"empty choice is no choice", "", std::nullopt, std::nullopt, false},
  };
  for (const DisplayCase& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    const ScopedVariable qt_platform("QT_QPA_PLATFORM", test_case.qt_platform);
    const ScopedVariable x11("DISPLAY", test_case.x11);
    const ScopedVariable wayland("WAYLAND_DISPLAY", test_case.wayland);
    EXPECT_EQ(HasDisplay(), test_case.has_display);
  }
}
#endif

TEST(DisplayTest, ReasonPointsToTheCommandLine) {
  EXPECT_EQ(NoDisplayReason("bundlesmith"),
            "no display to open the window on; the command line works without one: "
            "bundlesmith --help");
}

}  // namespace

}  // namespace platform
