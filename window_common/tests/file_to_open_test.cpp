// When a lone argument opens the window with a file and when it stays the command line's.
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

TEST_F(FileToOpenTest, OnlyALoneArgumentNamingAFileThatIsNoCommandOrOptionOpens) {
  struct Case {
    const char* what;
    std::vector<std::string_view> arguments;
    bool opens;
  };
  const Case cases[] = {
      {"an existing file", {"mod.dat"}, true},
      {"no argument", {}, false},
      {"a file and more", {"mod.dat", "mod.dat"}, false},
      {"a missing file", {"missing.dat"}, false},
      {"a folder", {"folder"}, false},
      {"a command, though a file has its name", {"pack"}, false},
      {"an option, though a file has its name", {"-h"}, false},
      {"an empty argument", {""}, false},
  };
  for (const Case& c : cases) {
    const auto file = FileToOpen(c.arguments, kCommands);
    EXPECT_EQ(file.has_value(), c.opens) << c.what;
    if (file) {
      EXPECT_EQ(*file, std::filesystem::path(c.arguments.front())) << c.what;
    }
  }
}

}  // namespace
}  // namespace window_common
