// Tests of the whole-file writer that only POSIX systems can show: pipes and terminals written in
// place, modes and owners kept, links followed, the file-size limit and ending signals.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/internal/write_target.h"
#include "platform/testing/temporary_folder.h"
#include "platform/whole_file_writer.h"
#include "platform/write_error_text.h"

extern char** environ;

namespace platform {

namespace {

using platform::testing::EntryNames;
using platform::testing::IsTemporaryName;
using platform::testing::ReadBytes;
using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

// Every temporary file below `folder`, in any of its subfolders.
std::vector<std::string> TemporaryFilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (IsTemporaryName(entry.path().filename().string())) {
      found.push_back(entry.path().string());
    }
  }
  return found;
}

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

class WholeFileWriterPosixTest : public ::testing::Test {
 protected:
  TemporaryFolder folder_;
  std::filesystem::path target_ = folder_ / "out.bin";
};

// --- Pipes and devices: written in place, never replaced ---------------------------------------

TEST_F(WholeFileWriterPosixTest, PipeIsWrittenInPlaceAndStaysAPipe) {
  ASSERT_EQ(mkfifo(target_.c_str(), 0600), 0);
  std::filesystem::create_symlink("out.bin", folder_ / "link");
  for (const std::filesystem::path& name : {target_, folder_ / "link"}) {
    SCOPED_TRACE(name.string());
    // Open before the writer comes, so that its open does not wait, and read once it is done: the
    // content fits in the pipe. A writer that replaced the pipe would leave the reader nothing.
    const int reader = open(target_.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const auto written = WriteWholeFile(name, std::string("through the pipe"));
    char received[64] = {};
    const ssize_t count = read(reader, received, sizeof received);
    close(reader);
    ASSERT_TRUE(written.has_value()) << written.error().reason.message();
    EXPECT_EQ(std::string(received, count > 0 ? static_cast<std::size_t>(count) : 0),
              "through the pipe");
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(target_)));
    EXPECT_EQ(EntryNames(folder_.Path()), (std::vector<std::string>{"link", "out.bin"}));
  }
}

// A terminal stands for the devices (/dev/null, /dev/tty) that a user may name as the output.
TEST_F(WholeFileWriterPosixTest, TerminalIsWrittenInPlaceAndStaysADevice) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
    GTEST_SKIP() << "no pseudo-terminals here";
  }
  const std::filesystem::path terminal = ptsname(master);
  // Held open, so that the writer's close does not hang the terminal up before it is read.
  const int held = open(terminal.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(held, 0);

  const auto written = WriteWholeFile(terminal, std::string("to the terminal"));
  ASSERT_TRUE(written.has_value()) << written.error().reason.message();
  pollfd ready{master, POLLIN, 0};
  ASSERT_EQ(poll(&ready, 1, 5000), 1);
  char received[64] = {};
  EXPECT_EQ(read(master, received, sizeof received), 15);
  EXPECT_STREQ(received, "to the terminal");
  EXPECT_TRUE(std::filesystem::is_character_file(terminal));
  close(held);
  close(master);
}

// A full disk's own reason, in the words that the Windows build gives it too (windows_error.h).
TEST_F(WholeFileWriterPosixTest, FullDeviceIsTheDisksOwnReason) {
  const std::filesystem::path full = "/dev/full";
  if (!std::filesystem::is_character_file(full)) {
    GTEST_SKIP() << "no /dev/full here";
  }

  const auto written = WriteWholeFile(full, std::string(1 << 16, 'x'));

  ASSERT_FALSE(written.has_value());
  EXPECT_EQ(WriteErrorText(written.error(), "/dev/full"),
            "/dev/full: cannot write: No space left on device");
}

// --- Permission bits and owner -------------------------------------------------------------------

struct ModeCase {
  const char* label;
  int old_mode;  // -1: no file before
  mode_t umask_value;
  mode_t expected;
};

// Testing plan: replaced files keep modes tighter and looser than the usual 0644, a read-only
// one included; new files take 0666 less the umask, the umask a user set included.
const ModeCase kModes[] = {
    {"OwnerOnly", 0600, 022, 0600},       {"GroupReads", 0640, 022, 0640},
    {"Executable", 0751, 022, 0751},      {"ReadOnly", 0444, 022, 0444},
    {"NewWithUsualUmask", -1, 022, 0644}, {"NewWithPrivateUmask", -1, 077, 0600},
    {"NewWithNoUmask", -1, 0, 0666},
};

class WholeFileWriterModeTest : public WholeFileWriterPosixTest,
                                public ::testing::WithParamInterface<ModeCase> {};

TEST_P(WholeFileWriterModeTest, ReplacedFileKeepsItsModeAndANewOneFollowsTheUmask) {
  if (GetParam().old_mode >= 0) {
    WriteBytes(target_, "old");
    ASSERT_EQ(chmod(target_.c_str(), static_cast<mode_t>(GetParam().old_mode)), 0);
  }
  const mode_t old_umask = umask(GetParam().umask_value);
  // Replacing, as unpacking does: the read-only file would be refused otherwise.
  const auto written = WriteWholeFile(target_, std::string("new"), ExistingTarget::kReplace);
  umask(old_umask);
  ASSERT_TRUE(written.has_value()) << written.error().reason.message();
  EXPECT_EQ(ReadBytes(target_), "new");
  EXPECT_EQ(ModeOf(target_), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, WholeFileWriterModeTest, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(WholeFileWriterPosixTest, ReplacedFileKeepsItsOwnerAndGroup) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "only root may give a file to another user";
  }
  constexpr uid_t kOwner = 4242;
  constexpr gid_t kGroup = 4343;
  WriteBytes(target_, "old");
  ASSERT_EQ(chown(target_.c_str(), kOwner, kGroup), 0);
  ASSERT_EQ(chmod(target_.c_str(), 0640), 0);

  const auto written = WriteWholeFile(target_, std::string("new"));
  ASSERT_TRUE(written.has_value()) << written.error().reason.message();
  struct stat status {};
  ASSERT_EQ(stat(target_.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, kOwner);
  EXPECT_EQ(status.st_gid, kGroup);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadBytes(target_), "new");
}

// Extended attributes as a user sets them, and an ACL that lets one more user read, as setfacl
// stores it: version 2, then (tag, permissions, id) sorted by tag.
struct AttributeCase {
  const char* label;
  const char* name;
  std::string value;
};

std::string AclEntry(std::uint16_t tag, std::uint16_t permissions, std::uint32_t id) {
  std::string entry;
  for (const std::uint32_t field : {std::uint32_t{tag}, std::uint32_t{permissions}}) {
    entry += static_cast<char>(field & 0xff);
    entry += static_cast<char>(field >> 8);
  }
  for (int shift = 0; shift < 32; shift += 8) {
    entry += static_cast<char>((id >> shift) & 0xff);
  }
  return entry;
}

std::string AclReadableBy(std::uint32_t user) {
  std::string acl = std::string("\x02\0\0\0", 4);
  acl += AclEntry(0x01, 6, 0xffffffff);  // the owner
  acl += AclEntry(0x02, 4, user);        // one named user
  acl += AclEntry(0x04, 4, 0xffffffff);  // the group
  acl += AclEntry(0x10, 4, 0xffffffff);  // the mask
  acl += AclEntry(0x20, 0, 0xffffffff);  // others
  return acl;
}

const AttributeCase kAttributes[] = {
    {"UserAttribute", "user.plumora.note", "kept"},
    {"Acl", "system.posix_acl_access", AclReadableBy(65534)},
};

class WholeFileWriterAttributeTest : public WholeFileWriterPosixTest,
                                     public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(WholeFileWriterAttributeTest, ReplacedFileKeepsItsExtendedAttributes) {
  WriteBytes(target_, "old");
  ASSERT_EQ(chmod(target_.c_str(), 0640), 0);
  const std::string& value = GetParam().value;
  if (setxattr(target_.c_str(), GetParam().name, value.data(), value.size(), 0) != 0) {
    GTEST_SKIP() << "this file system takes no " << GetParam().name << ": " << strerror(errno);
  }
  const auto written = WriteWholeFile(target_, std::string("new"));
  ASSERT_TRUE(written.has_value()) << written.error().reason.message();
  EXPECT_EQ(ReadBytes(target_), "new");
  std::string kept(value.size() + 16, '\0');
  const ssize_t size = getxattr(target_.c_str(), GetParam().name, kept.data(), kept.size());
  ASSERT_GE(size, 0) << strerror(errno);
  kept.resize(static_cast<std::size_t>(size));
  EXPECT_EQ(kept, value);
  EXPECT_EQ(ModeOf(target_), 0640u);
}

INSTANTIATE_TEST_SUITE_P(Attributes, WholeFileWriterAttributeTest, ::testing::ValuesIn(kAttributes),
                         [](const auto& info) { return std::string(info.param.label); });

// --- Links: followed to their final target, which is created when missing; the links stay -----

struct LinkChain {
  const char* label;
  std::vector<std::pair<std::string, std::string>> links;  // link, its target ("{}" the folder)
  std::string file;                                        // where the content lands
  bool file_exists;
};

// Testing plan: a dangling link, which must not itself be replaced by the file; a link to a
// file; a chain whose relative targets count from each link's own folder; an absolute target.
const LinkChain kLinkChains[] = {
    {"Dangling", {{"out.bin", "real.bin"}}, "real.bin", false},
    {"ToAFile", {{"out.bin", "real.bin"}}, "real.bin", true},
    {"ChainAcrossFolders",
     {{"out.bin", "a/first"}, {"a/first", "../b/second"}, {"b/second", "third"}},
     "b/third",
     false},
    {"Absolute", {{"out.bin", "{}/b/real.bin"}}, "b/real.bin", true},
};

class WholeFileWriterLinkTest : public WholeFileWriterPosixTest,
                                public ::testing::WithParamInterface<LinkChain> {
 protected:
  std::string Resolved(std::string target) const {
    if (const std::size_t at = target.find("{}"); at != std::string::npos) {
      target.replace(at, 2, folder_.Path().string());
    }
    return target;
  }
};

TEST_P(WholeFileWriterLinkTest, WritesTheFinalTargetAndKeepsEveryLink) {
  std::filesystem::create_directory(folder_ / "a");
  std::filesystem::create_directory(folder_ / "b");
  for (const auto& [link, target] : GetParam().links) {
    std::filesystem::create_symlink(Resolved(target), folder_ / link);
  }
  if (GetParam().file_exists) {
    WriteBytes(folder_ / GetParam().file, "old");
  }

  const auto written = WriteWholeFile(target_, std::string("new"));
  ASSERT_TRUE(written.has_value()) << written.error().reason.message();
  EXPECT_TRUE(
      std::filesystem::is_regular_file(std::filesystem::symlink_status(folder_ / GetParam().file)));
  EXPECT_EQ(ReadBytes(folder_ / GetParam().file), "new");
  for (const auto& [link, target] : GetParam().links) {
    EXPECT_EQ(std::filesystem::read_symlink(folder_ / link), Resolved(target)) << link;
  }
  EXPECT_TRUE(TemporaryFilesIn(folder_.Path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Chains, WholeFileWriterLinkTest, ::testing::ValuesIn(kLinkChains),
                         [](const auto& info) { return std::string(info.param.label); });

// Beside the final target, so that the rename stays in one folder of one file system.
TEST_F(WholeFileWriterPosixTest, TemporaryFileLiesBesideTheLinksTarget) {
  std::filesystem::create_directory(folder_ / "elsewhere");
  std::filesystem::create_symlink("elsewhere/real.bin", target_);
  auto writer = WholeFileWriter::Open(target_);
  ASSERT_TRUE(writer.has_value()) << writer.error().reason.message();
  EXPECT_EQ(writer->Target(), folder_ / "elsewhere" / "real.bin");
  EXPECT_EQ(EntryNames(folder_.Path()), (std::vector<std::string>{"elsewhere", "out.bin"}));
  ASSERT_EQ(EntryNames(folder_ / "elsewhere").size(), 1u);
  EXPECT_TRUE(IsTemporaryName(EntryNames(folder_ / "elsewhere")[0]));
  ASSERT_TRUE(writer->Commit().has_value());
  EXPECT_EQ(EntryNames(folder_ / "elsewhere"), std::vector<std::string>{"real.bin"});
}

// A chain of `count` links that starts at `first` and ends at folder/end.bin.
void MakeChain(const TemporaryFolder& folder, const std::filesystem::path& first, int count) {
  std::filesystem::path link = first;
  for (int index = 1; index < count; ++index) {
    const std::string next = "link" + std::to_string(index);
    std::filesystem::create_symlink(next, link);
    link = folder / next;
  }
  std::filesystem::create_symlink("end.bin", link);
}

TEST_F(WholeFileWriterPosixTest, ChainsAsLongAsTheSystemFollowsAreFollowedAndNoLonger) {
  MakeChain(folder_, target_, internal::kMostLinks);
  ASSERT_TRUE(WriteWholeFile(target_, std::string("at the end")).has_value());
  EXPECT_EQ(ReadBytes(folder_ / "end.bin"), "at the end");

  TemporaryFolder longer;
  MakeChain(longer, longer / "out.bin", internal::kMostLinks + 1);
  const auto written = WriteWholeFile(longer / "out.bin", std::string("x"));
  ASSERT_FALSE(written.has_value());
  EXPECT_EQ(written.error().step, WriteStep::kInspect);
  EXPECT_EQ(written.error().reason, std::errc::too_many_symbolic_link_levels);
  EXPECT_FALSE(std::filesystem::exists(longer / "end.bin"));
}

TEST_F(WholeFileWriterPosixTest, LoopOfLinksIsRefusedAndChangesNothing) {
  std::filesystem::create_symlink("other", target_);
  std::filesystem::create_symlink("out.bin", folder_ / "other");
  const auto written = WriteWholeFile(target_, std::string("x"));
  ASSERT_FALSE(written.has_value());
  EXPECT_EQ(written.error().step, WriteStep::kInspect);
  EXPECT_EQ(written.error().reason, std::errc::too_many_symbolic_link_levels);
  EXPECT_EQ(EntryNames(folder_.Path()), (std::vector<std::string>{"other", "out.bin"}));
  EXPECT_TRUE(std::filesystem::is_symlink(target_));
}

// --- kReplace: the name itself, whatever stands under it ---------------------------------------

struct Replaced {
  const char* label;
  void (*make)(const TemporaryFolder& folder, const std::filesystem::path& target);
  mode_t expected_mode;
};

const Replaced kReplaced[] = {
    {"LinkToAFileOutside",
     [](const TemporaryFolder& folder, const std::filesystem::path& target) {
       WriteBytes(folder / "outside.bin", "must stay");
       std::filesystem::create_symlink(folder / "outside.bin", target);
     },
     0644},
    // Waited for, a pipe without a reader would hang the writer.
    {"PipeWithoutReader",
     [](const TemporaryFolder&, const std::filesystem::path& target) {
       ASSERT_EQ(mkfifo(target.c_str(), 0600), 0);
     },
     0644},
    {"OwnerOnlyFile",
     [](const TemporaryFolder&, const std::filesystem::path& target) {
       WriteBytes(target, "old");
       ASSERT_EQ(chmod(target.c_str(), 0600), 0);
     },
     0600},
};

class WholeFileWriterReplaceTest : public WholeFileWriterPosixTest,
                                   public ::testing::WithParamInterface<Replaced> {};

TEST_P(WholeFileWriterReplaceTest, PutsARegularFileInPlaceOfTheName) {
  const std::filesystem::path target = folder_ / "sub" / "out.bin";
  std::filesystem::create_directory(target.parent_path());
  GetParam().make(folder_, target);
  const mode_t old_umask = umask(022);
  const auto written = WriteWholeFile(target, std::string("new"), ExistingTarget::kReplace);
  umask(old_umask);
  ASSERT_TRUE(written.has_value()) << written.error().reason.message();
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(target)));
  EXPECT_EQ(ReadBytes(target), "new");
  EXPECT_EQ(ModeOf(target), GetParam().expected_mode);
  EXPECT_EQ(EntryNames(target.parent_path()), std::vector<std::string>{"out.bin"});
  if (std::filesystem::exists(folder_ / "outside.bin")) {
    EXPECT_EQ(ReadBytes(folder_ / "outside.bin"), "must stay");
  }
}

INSTANTIATE_TEST_SUITE_P(Names, WholeFileWriterReplaceTest, ::testing::ValuesIn(kReplaced),
                         [](const auto& info) { return std::string(info.param.label); });

// --- Other processes: the file-size limit and the signals that end a process --------------------

struct Child {
  pid_t pid = -1;
  int output = -1;  // the read end of the child's standard output
};

// The child starts with the default action for every signal the writer handles, as a program
// started from a shell does, whatever earlier tests installed in this process.
Child SpawnProgram(std::vector<std::string> words) {
  int pipe_ends[2];
  EXPECT_EQ(pipe(pipe_ends), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigfillset(&defaults);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  Child child;
  EXPECT_EQ(posix_spawnp(&child.pid, argv[0], &actions, &attributes, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(pipe_ends[1]);
  child.output = pipe_ends[0];
  return child;
}

Child Spawn(const std::string& command, const std::filesystem::path& target) {
  return SpawnProgram({WRITER_CHILD_PATH, command, target.string()});
}

// Everything the child writes until it closes its output or ends.
std::string OutputUntil(const Child& child, const std::string& line) {
  std::string output;
  char buffer[256];
  while (output.find(line) == std::string::npos) {
    const ssize_t count = read(child.output, buffer, sizeof buffer);
    if (count <= 0) {
      break;
    }
    output.append(buffer, static_cast<std::size_t>(count));
  }
  return output;
}

int WaitFor(Child& child) {
  int status = 0;
  EXPECT_EQ(waitpid(child.pid, &status, 0), child.pid);
  close(child.output);
  return status;
}

TEST_F(WholeFileWriterPosixTest, FileSizeLimitIsAWriteErrorAndLeavesNoTemporary) {
  WriteBytes(target_, "old");
  Child child = Spawn("exceed-file-size", target_);
  const std::string output = OutputUntil(child, "\n");
  const int status = WaitFor(child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  EXPECT_EQ(output, std::to_string(static_cast<int>(WriteStep::kWrite)) + " File too large\n");
  EXPECT_EQ(ReadBytes(target_), "old");
  EXPECT_EQ(EntryNames(folder_.Path()), std::vector<std::string>{"out.bin"});
}

struct EndingSignal {
  const char* label;
  int number;
};

// Testing plan: every signal that ends a process by default and that someone else may send, those
// that leave a core dump too.
const EndingSignal kEndingSignals[] = {
    {"Interrupt", SIGINT},       {"Terminate", SIGTERM}, {"HangUp", SIGHUP},
    {"Quit", SIGQUIT},           {"Alarm", SIGALRM},     {"User1", SIGUSR1},
    {"User2", SIGUSR2},          {"CpuLimit", SIGXCPU},  {"VirtualTimer", SIGVTALRM},
    {"ProfilingTimer", SIGPROF},
};

class WholeFileWriterSignalTest : public WholeFileWriterPosixTest,
                                  public ::testing::WithParamInterface<EndingSignal> {};

TEST_P(WholeFileWriterSignalTest, EndsTheProcessBySignalAndRemovesTheTemporaryFile) {
  WriteBytes(target_, "old");
  Child child = Spawn("wait-mid-write", target_);
  const std::string output = OutputUntil(child, "ready\n");
  EXPECT_EQ(output, "ready\n");
  // Half way, the temporary file is there to be left behind.
  EXPECT_EQ(EntryNames(folder_.Path()).size(), 2u);

  ASSERT_EQ(kill(child.pid, GetParam().number), 0);
  const int status = WaitFor(child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exited with " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), GetParam().number);
  EXPECT_EQ(EntryNames(folder_.Path()), std::vector<std::string>{"out.bin"});
  EXPECT_EQ(ReadBytes(target_), "old");
}

INSTANTIATE_TEST_SUITE_P(Signals, WholeFileWriterSignalTest, ::testing::ValuesIn(kEndingSignals),
                         [](const auto& info) { return std::string(info.param.label); });

// A folder that may be written but not read cannot be opened to be synced; the rename in it is
// made durable by syncing its file system instead, after the rename, as the system calls show.
TEST_F(WholeFileWriterPosixTest, RenameInAFolderThatCannotBeReadIsMadeDurable) {
  // Some containers refuse ptrace even to root.
  if (std::system("strace -qq -o /dev/null true >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "strace is missing or may not trace here";
  }
  const std::filesystem::path locked = folder_ / "locked";
  std::filesystem::create_directory(locked);
  if (geteuid() == 0) {
    // The child writes as the user nobody, who must reach the folder and own it.
    ASSERT_EQ(chmod(folder_.Path().c_str(), 0711), 0);
    ASSERT_EQ(chown(locked.c_str(), 65534, 65534), 0);
  }
  ASSERT_EQ(chmod(locked.c_str(), 0333), 0);
  const std::filesystem::path trace = folder_ / "trace.log";

  // LeakSanitizer refuses to run under ptrace.
  const char* asan_options = std::getenv("ASAN_OPTIONS");
  const std::string no_leak_check =
      std::string("ASAN_OPTIONS=") + (asan_options ? asan_options : "") + ":detect_leaks=0";
  Child child = SpawnProgram(
      {"strace", "-f", "-qq", "-e", "trace=fsync,fdatasync,syncfs,sync,rename,renameat,renameat2",
       "-E", no_leak_check, "-o", trace.string(), WRITER_CHILD_PATH, "write-as-user",
       (locked / "out.bin").string()});
  const int status = WaitFor(child);
  ASSERT_EQ(chmod(locked.c_str(), 0700), 0);

  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(ReadBytes(locked / "out.bin"), "new");
  const std::string calls = ReadBytes(trace);
  const std::size_t renamed = calls.find("rename");
  ASSERT_NE(renamed, std::string::npos) << calls;
  EXPECT_NE(calls.find("fsync(", 0), std::string::npos) << "the file itself, before the rename\n"
                                                        << calls;
  EXPECT_LT(calls.find("fsync("), renamed) << calls;
  EXPECT_NE(calls.find("syncfs(", renamed), std::string::npos) << calls;
}

// The calls' names in a trace taken with -y, in order, the renameat variants as "rename"; writes
// only to temporary files, not a sanitizer's own.
std::vector<std::string> CallsIn(const std::string& trace) {
  std::vector<std::string> calls;
  std::size_t line_start = 0;
  while (line_start < trace.size()) {
    const std::size_t line_end = std::min(trace.find('\n', line_start), trace.size());
    const std::string line = trace.substr(line_start, line_end - line_start);
    line_start = line_end + 1;
    const std::size_t open = line.find('(');
    if (open == std::string::npos) {
      continue;
    }
    std::string call = line.substr(0, open);
    call = call.substr(call.rfind(' ') == std::string::npos ? 0 : call.rfind(' ') + 1);
    const std::string first = line.substr(open + 1, line.find_first_of(",)", open) - open - 1);
    if (call == "write" && first.find(".plumora-") == std::string::npos) {
      continue;
    }
    calls.push_back(call.starts_with("rename") ? "rename" : call);
  }
  return calls;
}

// A batch's whole order: every file written (and its writeback started) before any sync, every
// file synced before any rename, and the folder synced once, after the last rename.
TEST_F(WholeFileWriterPosixTest, BatchSyncsAllThenRenamesAllThenSyncsTheFolderOnce) {
  if (std::system("strace -qq -o /dev/null true >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "strace is missing or may not trace here";
  }
  const std::filesystem::path trace = folder_ / "trace.log";
  const std::filesystem::path out = folder_ / "out";
  std::filesystem::create_directory(out);
  const char* asan_options = std::getenv("ASAN_OPTIONS");
  const std::string no_leak_check =
      std::string("ASAN_OPTIONS=") + (asan_options ? asan_options : "") + ":detect_leaks=0";
  Child child = SpawnProgram(
      {"strace", "-f", "-qq", "-y", "-e",
       "trace=write,sync_file_range,fsync,fdatasync,syncfs,sync,rename,renameat,renameat2", "-E",
       no_leak_check, "-o", trace.string(), WRITER_CHILD_PATH, "write-batch", out.string()});
  const int status = WaitFor(child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(ReadBytes(out / "b"), "b");
  const std::vector<std::string> expected = {
      "write",           "sync_file_range", "write", "sync_file_range", "write",
      "sync_file_range", "fsync",           "fsync", "fsync",           "rename",
      "rename",          "rename",          "fsync"};
  EXPECT_EQ(CallsIn(ReadBytes(trace)), expected) << ReadBytes(trace);
}

// The shell refuses to write a 0444 file, though the folder would let it be replaced: so does the
// writer. Run as the user nobody where the tests run as root, whom no mode stops.
TEST_F(WholeFileWriterPosixTest, ReadOnlyFileIsRefusedToItsOwner) {
  const std::filesystem::path own = folder_ / "own";
  std::filesystem::create_directory(own);
  const std::filesystem::path protected_file = own / "out.bin";
  WriteBytes(protected_file, "old");
  if (geteuid() == 0) {
    ASSERT_EQ(chmod(folder_.Path().c_str(), 0711), 0);
    ASSERT_EQ(chown(own.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chown(protected_file.c_str(), 65534, 65534), 0);
  }
  ASSERT_EQ(chmod(protected_file.c_str(), 0444), 0);

  Child child = SpawnProgram({WRITER_CHILD_PATH, "write-as-user", protected_file.string()});
  const int status = WaitFor(child);
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 4) << "4: refused as read-only";
  EXPECT_EQ(ReadBytes(protected_file), "old");
  EXPECT_EQ(EntryNames(own), std::vector<std::string>{"out.bin"});
}

TEST_F(WholeFileWriterPosixTest, SignalsIgnoredOrHandledByTheProgramStayAsTheyWere) {
  Child child = Spawn("keep-dispositions", target_);
  const int status = WaitFor(child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes(target_), "x");
}

}  // namespace

}  // namespace platform
