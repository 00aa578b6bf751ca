// Runs a built program as a user's shell would, optionally under a file-size limit (ulimit -f),
// and collects how it ended and what it printed (POSIX).
#pragma once

#ifndef _WIN32

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/temporary_folder.h"

namespace platform::testing {

struct ProgramOutcome {
  int exit_status = -1;  // -1 when the program did not exit by itself
  int signal = 0;        // the signal that ended it, if one did
  std::string out;
  std::string err;
};

struct ProgramRun {
  std::filesystem::path folder;  // the working folder
  std::optional<rlim_t> file_size_limit;
};

inline ProgramOutcome RunProgram(std::vector<std::string> words, const ProgramRun& run) {
  TemporaryFolder streams;
  const std::filesystem::path out_file = streams / "stdout";
  const std::filesystem::path err_file = streams / "stderr";
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    const int out = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || chdir(run.folder.c_str()) != 0 || dup2(out, 1) < 0 ||
        dup2(err, 2) < 0) {
      _exit(127);
    }
    // As a shell starts a program: every signal at its default, whatever the test set.
    for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
      signal(signal_number, SIG_DFL);
    }
    if (run.file_size_limit) {
      rlimit limit{};
      getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = *run.file_size_limit;
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        _exit(127);
      }
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  ProgramOutcome outcome;
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child) {
    if (WIFEXITED(status)) {
      outcome.exit_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
      outcome.signal = WTERMSIG(status);
    }
  }
  outcome.out = ReadBytes(out_file);
  outcome.err = ReadBytes(err_file);
  return outcome;
}

}  // namespace platform::testing

#endif  // _WIN32
