// The built bundlesmith's window, ended from outside: at its start it removes the drags' folders
// that earlier runs left, and SIGTERM ends it through its event loop, with the status a shell
// gives SIGTERM and nothing of its own left in the temporary folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "mod_archive/tests/test_support.h"
#include "mod_creator_cli/tests/run_bundlesmith.h"

namespace mod_creator_cli {

namespace {

// A guard against a program that never comes up, not a measure of how fast it does.
constexpr auto kLongestStart = std::chrono::seconds(60);

pid_t StartWindow(const std::filesystem::path& folder, const std::filesystem::path& temporary) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string text = *variable;
    const std::string name = text.substr(0, text.find('='));
    if (name != "TMPDIR" && name != "QT_QPA_PLATFORM" && name != "QT_QPA_PLATFORMTHEME") {
      variables.push_back(text);
    }
  }
  variables.push_back("TMPDIR=" + temporary.string());
  variables.push_back("QT_QPA_PLATFORM=offscreen");
  std::vector<std::string> words = {BUNDLESMITH_EXECUTABLE};
  const std::vector<char*> argv = Pointers(words);
  const std::vector<char*> envp = Pointers(variables);
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) {
      _exit(127);
    }
    // As a shell starts a program.
    for (const int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
      signal(signal_number, SIG_DFL);
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  return child;
}

TEST(BundlesmithWindowEndingTest, StartRemovesLeftDragFoldersAndSigtermQuitsTheWindow) {
  TemporaryFolder directory;
  const std::filesystem::path temporary = directory / "tmp";
  // What a window killed in the middle of a drag leaves: copies, and its unlocked lock file.
  const std::filesystem::path left = temporary / "bundlesmith-drag-killed";
  std::filesystem::create_directories(left / "1");
  WriteBytes(left / "1" / "skin.bmp", "copy");
  WriteBytes(left / "owner.lock", "");

  const pid_t window = StartWindow(directory.Path(), temporary);
  ASSERT_GT(window, 0);
  // The folder goes once the window is made, after the signals are taken.
  const auto deadline = std::chrono::steady_clock::now() + kLongestStart;
  while (std::filesystem::exists(left) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const bool swept = !std::filesystem::exists(left);
  kill(window, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(window, &status, 0), window);

  EXPECT_TRUE(swept);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal "
                                 << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
  // The toolkit's own folder may be there too, where no XDG_RUNTIME_DIR is set.
  std::vector<std::string> drag_folders;
  for (const std::string& name : EntryNames(temporary)) {
    if (name.starts_with("bundlesmith-drag-")) {
      drag_folders.push_back(name);
    }
  }
  EXPECT_EQ(drag_folders, std::vector<std::string>{});
}

}  // namespace

}  // namespace mod_creator_cli
