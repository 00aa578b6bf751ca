// A process for the whole-file writer's tests to end by a signal or to hold to a file-size limit,
// each in a process of its own whose signal dispositions no other test has touched.
//   wait-mid-write TARGET     writes 1 MiB, prints "ready", and waits for a signal to end it
//   exceed-file-size TARGET   writes past a 64 KiB limit; exits 0 on EFBIG at kWrite
//   keep-dispositions TARGET  exits 0 when opening a writer left ignored and handled signals be
//   write-as-user TARGET      writes TARGET as the user nobody where it runs as root, else as
//   itself; exits 4 when TARGET is refused as read-only, 3 on any other failure
//   write-batch FOLDER        writes FOLDER/a, b and c as one batch; exits 3 on a failure
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/whole_file_batch.h"
#include "platform/whole_file_writer.h"

namespace {

constexpr int kFailed = 2;
constexpr int kMegabyte = 1 << 20;

int WaitMidWrite(const char* target) {
  // SIGQUIT and SIGXCPU would leave a core file wherever the test runs.
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  auto writer = platform::WholeFileWriter::Open(target);
  const std::string block(kMegabyte, 'w');
  if (!writer || !writer->Write(block)) {
    return kFailed;
  }
  std::fputs("ready\n", stdout);
  std::fflush(stdout);
  while (true) {
    pause();
  }
}

int ExceedFileSize(const char* target) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = 64 << 10;
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
    return kFailed;
  }
  const std::string content(kMegabyte, 'x');
  const auto written = platform::WriteWholeFile(target, content);
  if (written) {
    return 3;
  }
  std::printf("%d %s\n", static_cast<int>(written.error().step),
              written.error().reason.message().c_str());
  return written.error().step == platform::WriteStep::kWrite &&
                 written.error().reason == std::errc::file_too_large
             ? 0
             : 4;
}

volatile sig_atomic_t g_hangups = 0;

void CountHangup(int) { g_hangups = g_hangups + 1; }

bool HasHandler(int signal_number, void (*handler)(int)) {
  struct sigaction current {};
  return sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == handler;
}

int KeepDispositions(const char* target) {
  signal(SIGTERM, SIG_IGN);
  signal(SIGHUP, CountHangup);
  if (!platform::WriteWholeFile(target, std::string("x"))) {
    return kFailed;
  }
  if (HasHandler(SIGINT, SIG_DFL) || HasHandler(SIGINT, SIG_IGN)) {
    return 10;  // the cleanup was not installed where the signal would have ended the process
  }
  if (!HasHandler(SIGTERM, SIG_IGN) || !HasHandler(SIGHUP, CountHangup)) {
    return 11;
  }
  if (!HasHandler(SIGXFSZ, SIG_IGN)) {
    return 12;
  }
  raise(SIGTERM);
  raise(SIGHUP);
  return g_hangups == 1 ? 0 : 13;
}

// Root may read any folder; the user nobody meets the folder's mode as any other user does.
int WriteAsUser(const char* target) {
  constexpr uid_t kNobody = 65534;
  if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
    return kFailed;
  }
  const auto written = platform::WriteWholeFile(target, std::string("new"));
  if (!written) {
    return written.error().step == platform::WriteStep::kCheckAccess ? 4 : 3;
  }
  return 0;
}

int WriteBatch(const char* folder) {
  platform::WholeFileBatch batch;
  for (const char* name : {"a", "b", "c"}) {
    auto writer = platform::WholeFileWriter::Open(std::string(folder) + "/" + name);
    if (!writer || !writer->Write(std::string(name)) || !batch.Add(std::move(*writer))) {
      return 3;
    }
  }
  return batch.Commit() ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    return kFailed;
  }
  const std::string_view command = argv[1];
  if (command == "wait-mid-write") {
    return WaitMidWrite(argv[2]);
  }
  if (command == "exceed-file-size") {
    return ExceedFileSize(argv[2]);
  }
  if (command == "keep-dispositions") {
    return KeepDispositions(argv[2]);
  }
  if (command == "write-batch") {
    return WriteBatch(argv[2]);
  }
  if (command == "write-as-user") {
    return WriteAsUser(argv[2]);
  }
  return kFailed;
}
