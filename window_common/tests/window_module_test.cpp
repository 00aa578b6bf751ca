// What the built programs load as they start (Linux): a command-line run, and a window that
// cannot open, map no library of the toolkit, even where a display exists; a window maps them,
// through its module; an executable without its module runs its command line and says in one line
// why its window cannot open. The dynamic loader's own log (LD_DEBUG=files) names every library
// that a run loads.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/run_program.h"
#include "platform/testing/scoped_variable.h"
#include "platform/testing/temporary_folder.h"

namespace window_common {
namespace {

using platform::testing::ScopedVariable;
using platform::testing::TemporaryFolder;

// A guard against a run that never ends, not a measure of how fast it does.
constexpr auto kLongestRun = std::chrono::seconds(60);

enum class Display : std::uint8_t { kSome, kNone };

struct LoggedRun {
  std::optional<int> status;  // the exit status; none for a window, which SIGTERM ends
  std::vector<std::string> loaded;
  std::string err;
};

// Every library that the loader logged in `folder`, by file name.
std::vector<std::string> LoadedLibraries(const std::filesystem::path& folder) {
  static const std::regex kLoaded(R"(file=(\S+) \[\d+\];  generating link map)");
  std::vector<std::string> names;
  for (const auto& log : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(log.path());
    for (std::string line; std::getline(in, line);) {
      std::smatch match;
      if (std::regex_search(line, match, kLoaded)) {
        names.push_back(std::filesystem::path(match[1].str()).filename().string());
      }
    }
  }
  return names;
}

std::vector<std::string> ToolkitLibraries(const std::vector<std::string>& libraries) {
  std::vector<std::string> toolkit;
  std::ranges::copy_if(libraries, std::back_inserter(toolkit),
                       [](const std::string& name) { return name.starts_with("libQt6"); });
  return toolkit;
}

// Runs `words` in `folder` with the loader logging, as a shell would; a run that maps the
// toolkit's widgets is a window, and is ended by SIGTERM once it has.
LoggedRun RunLogged(std::vector<std::string> words, const std::filesystem::path& folder,
                    Display display) {
  const TemporaryFolder log;
  const TemporaryFolder streams;
  const ScopedVariable debug("LD_DEBUG", "files");
  const ScopedVariable output("LD_DEBUG_OUTPUT", (log / "ld").string());
  // A display for the windows either way: the offscreen platform, which any machine has.
  const ScopedVariable toolkit_platform(
      "QT_QPA_PLATFORM",
      display == Display::kSome ? std::optional<std::string>("offscreen") : std::nullopt);
  const ScopedVariable theme("QT_QPA_PLATFORMTHEME", std::nullopt);
  const ScopedVariable x11("DISPLAY", std::nullopt);
  const ScopedVariable wayland("WAYLAND_DISPLAY", std::nullopt);
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  const std::filesystem::path err = streams / "stderr";
  const pid_t child = fork();
  if (child == 0) {
    const int out = open("/dev/null", O_WRONLY);
    const int error = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || error < 0 || chdir(folder.c_str()) != 0 || dup2(out, 1) < 0 ||
        dup2(error, 2) < 0) {
      _exit(127);
    }
    for (const int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
      signal(signal_number, SIG_DFL);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  pid_t waited = 0;
  bool ended_from_here = false;
  bool killed = false;
  const auto deadline = std::chrono::steady_clock::now() + kLongestRun;
  while (child > 0 && (waited = waitpid(child, &status, WNOHANG)) == 0) {
    const std::vector<std::string> loaded = LoadedLibraries(log.Path());
    if (!ended_from_here && std::ranges::find(loaded, "libQt6Widgets.so.6") != loaded.end()) {
      kill(child, SIGTERM);
      ended_from_here = true;
    }
    if (!killed && std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      ended_from_here = killed = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  LoggedRun run;
  if (waited == child && !ended_from_here && WIFEXITED(status)) {
    run.status = WEXITSTATUS(status);
  }
  run.loaded = LoadedLibraries(log.Path());
  run.err = platform::testing::ReadBytes(err);
  return run;
}

struct Launch {
  const char* label;
  const char* program;
  std::vector<std::string> arguments;
  Display display;
  std::optional<int> status;  // none: the window opens
};

// Testing plan: each command line's answers and commands, which must not wait for the toolkit;
// the refusals that come before the window would open, whose messages need no toolkit either; and
// the windows themselves, with and without a file, which show that the log sees the toolkit.
const Launch kLaunches[] = {
    {"BundlesmithVersion", BUNDLESMITH_EXECUTABLE, {"--version"}, Display::kSome, 0},
    {"BundlesmithHelp", BUNDLESMITH_EXECUTABLE, {"--help"}, Display::kSome, 0},
    {"BundlesmithPack", BUNDLESMITH_EXECUTABLE, {"pack", "new.dat", "skin.bmp"}, Display::kSome, 0},
    {"BundlesmithList", BUNDLESMITH_EXECUTABLE, {"list", "mod.dat"}, Display::kSome, 0},
    {"BundlesmithUnpack", BUNDLESMITH_EXECUTABLE, {"unpack", "mod.dat", "out"}, Display::kSome, 0},
    {"BundlesmithUsageError", BUNDLESMITH_EXECUTABLE, {"list"}, Display::kSome, 2},
    {"BundlesmithLoneMissingFile", BUNDLESMITH_EXECUTABLE, {"missing.dat"}, Display::kSome, 1},
    {"BundlesmithLoneFolder", BUNDLESMITH_EXECUTABLE, {"out"}, Display::kSome, 1},
    {"BundlesmithWindowWithoutDisplay", BUNDLESMITH_EXECUTABLE, {}, Display::kNone, 1},
    {"BundlesmithWindow", BUNDLESMITH_EXECUTABLE, {}, Display::kSome, std::nullopt},
    {"BundlesmithWindowWithArchive",
     BUNDLESMITH_EXECUTABLE,
     {"mod.dat"},
     Display::kSome,
     std::nullopt},
    {"PosewrightVersion", POSEWRIGHT_EXECUTABLE, {"--version"}, Display::kSome, 0},
    {"PosewrightCompile",
     POSEWRIGHT_EXECUTABLE,
     {"compile", "knight.txt", "-o", "new.chr"},
     Display::kSome,
     0},
    {"PosewrightDecompile", POSEWRIGHT_EXECUTABLE, {"decompile", "knight.chr"}, Display::kSome, 0},
    {"PosewrightLoneMissingFile", POSEWRIGHT_EXECUTABLE, {"missing.txt"}, Display::kSome, 1},
    {"PosewrightFileWithoutDisplay", POSEWRIGHT_EXECUTABLE, {"knight.txt"}, Display::kNone, 1},
    {"PosewrightWindowWithScript",
     POSEWRIGHT_EXECUTABLE,
     {"-style", "Fusion", "knight.txt"},
     Display::kSome,
     std::nullopt},
};

void PrintTo(const Launch& launch, std::ostream* out) { *out << launch.label; }

class WindowModuleTest : public ::testing::TestWithParam<Launch> {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(work_ / "out");
    const std::filesystem::path source = PROJECT_SOURCE_DIRECTORY;
    std::filesystem::copy_file(source / "examples" / "knight.txt", work_ / "knight.txt");
    std::filesystem::copy_file(source / "examples" / "mods" / "skin.bmp", work_ / "skin.bmp");
    std::filesystem::copy_file(
        source / "fuzz" / "corpus" / "decompile_fuzzer" / "example_knight.chr",
        work_ / "knight.chr");
    const auto packed =
        platform::testing::RunProgram({BUNDLESMITH_EXECUTABLE, "pack", "mod.dat", "skin.bmp"},
                                      {.folder = work_.Path(), .file_size_limit = std::nullopt});
    ASSERT_EQ(packed.exit_status, 0) << packed.err;
  }

  TemporaryFolder work_;
};

TEST_P(WindowModuleTest, OnlyAWindowMapsTheToolkit) {
  const Launch& launch = GetParam();
  std::vector<std::string> words = {launch.program};
  words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
  const LoggedRun run = RunLogged(words, work_.Path(), launch.display);

  // The log works: the C library is in every run.
  ASSERT_NE(std::ranges::find(run.loaded, "libc.so.6"), run.loaded.end()) << run.err;
  EXPECT_EQ(run.status, launch.status) << run.err;
  if (launch.status) {
    EXPECT_EQ(ToolkitLibraries(run.loaded), std::vector<std::string>{});
  } else {
    EXPECT_FALSE(ToolkitLibraries(run.loaded).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Launches, WindowModuleTest, ::testing::ValuesIn(kLaunches),
                         [](const auto& info) { return std::string(info.param.label); });

// A program copied alone, without the folder of its window's module.
TEST(WindowModuleMissingTest, CommandLineRunsAndTheWindowSaysWhyItCannotOpen) {
  const TemporaryFolder folder;
  const std::filesystem::path root = std::filesystem::canonical(folder.Path());
  std::filesystem::create_directory(root / "bin");
  const std::filesystem::path copy = root / "bin" / "bundlesmith";
  std::filesystem::copy_file(BUNDLESMITH_EXECUTABLE, copy);

  const LoggedRun version = RunLogged({copy.string(), "--version"}, root, Display::kSome);
  EXPECT_EQ(version.status, 0) << version.err;

  const LoggedRun window = RunLogged({copy.string()}, root, Display::kSome);
  const std::filesystem::path module =
      (root / "bin" / PLUMORA_WINDOW_MODULE_FOLDER / "bundlesmith-window.so").lexically_normal();
  EXPECT_EQ(window.status, 1);
  EXPECT_EQ(window.err, "bundlesmith: the window's library " + module.string() +
                            " is missing; the command line works without it: bundlesmith --help\n");
  EXPECT_EQ(ToolkitLibraries(window.loaded), std::vector<std::string>{});
}

}  // namespace
}  // namespace window_common
