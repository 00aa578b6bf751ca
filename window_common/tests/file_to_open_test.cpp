// When the arguments open the window (with a file), when they are the command line's, and when
// the lone file they name is refused.
#include "window_common/file_to_open.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace window_common {
namespace {

// Checks FileToOpen in a scratch folder that SetUp fills and makes the current directory, so that
// the relative names in the table resolve there. Each row passes its arguments with these two
// command names, then checks whether a file came back and, if so, that its path is the argument
// unchanged.
constexpr std::string_view kCommands[] = {"pack", "unpack"};

class FileToOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / "window_common_file_to_open_test";
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "folder");
    // Files named like a command and an option exist, so those rows are refused for the name and
    // not for a missing file.
    for (const char* name : {"mod.dat", "pack", "-h"}) {
      std::ofstream(folder_ / name) << "x";
    }
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    // The folder is left before it is deleted: Windows will not remove a process's current
    // directory.
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

TEST_F(FileToOpenTest, WindowCommandLineOrTheLoneFileRefused) {
  using enum Launch::Kind;
  struct Case {
    const char* what;
    std::vector<std::string_view> arguments;
    Launch::Kind kind;
    const char* file;  // the file opened or refused
  };
  const Case cases[] = {
      {"an existing file", {"mod.dat"}, kWindow, "mod.dat"},
      {"no argument", {}, kWindow, nullptr},
      {"the toolkit's options only", {"-style", "Fusion", "-reverse"}, kWindow, nullptr},
      {"a file after the toolkit's option",
       {"-platform", "offscreen", "mod.dat"},
       kWindow,
       "mod.dat"},
      {"the toolkit's option with its value joined",
       {"-style=Fusion", "mod.dat"},
       kWindow,
       "mod.dat"},
      {"a file and more", {"mod.dat", "mod.dat"}, kCommandLine, nullptr},
      {"a command, though a file has its name", {"pack"}, kCommandLine, nullptr},
      {"a command after the toolkit's option",
       {"-style", "Fusion", "unpack"},
       kCommandLine,
       nullptr},
      {"an option, though a file has its name", {"-h"}, kCommandLine, nullptr},
      {"an empty argument", {""}, kCommandLine, nullptr},
      {"the toolkit's option without its value", {"-style"}, kCommandLine, nullptr},
      {"a missing file", {"missing.dat"}, kNoSuchFile, "missing.dat"},
      {"a folder", {"folder"}, kFolder, "folder"},
  };
  for (const Case& c : cases) {
    const Launch launch = LaunchOf(c.arguments, kCommands);
    EXPECT_EQ(launch.kind, c.kind) << c.what;
    EXPECT_EQ(launch.file, c.file == nullptr ? std::optional<std::filesystem::path>()
                                             : std::filesystem::path(c.file))
        << c.what;
  }
}

}  // namespace
}  // namespace window_common
