// Owned temporary folders: made in the system's temporary folder and gone with their object; at a
// later start, the folders of owners that ended are removed, and nothing else is.
#include "platform/owned_temporary_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/testing/temporary_folder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/testing/scoped_variable.h"
#endif

namespace platform {

namespace {

using platform::testing::EntryNames;
using platform::testing::ReadBytes;
using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

constexpr char kPrefix[] = "owner-test-";

// The system's temporary folder is the test's own for as long as this lives.
class TemporaryFolderMoved {
 public:
  explicit TemporaryFolderMoved(const std::filesystem::path& folder)
#ifndef _WIN32
      : variable_("TMPDIR", folder.string())
#endif
  {
#ifdef _WIN32
    SetEnvironmentVariableW(L"TMP", folder.c_str());
#endif
  }
#ifdef _WIN32
  ~TemporaryFolderMoved() { SetEnvironmentVariableW(L"TMP", nullptr); }
#endif
  TemporaryFolderMoved(const TemporaryFolderMoved&) = delete;
  TemporaryFolderMoved& operator=(const TemporaryFolderMoved&) = delete;

 private:
#ifndef _WIN32
  platform::testing::ScopedVariable variable_;
#endif
};

class OwnedTemporaryFolderTest : public ::testing::Test {
 protected:
  // What an owner leaves behind when it ends without removing its folder: its copies, a folder
  // of them, and the lock file where the system keeps it (POSIX; Windows deletes it).
  std::filesystem::path LeftBehind(const std::string& name, bool with_lock_file) {
    const std::filesystem::path folder = temporary_ / name;
    std::filesystem::create_directories(folder / "1");
    WriteBytes(folder / "1" / "skin.bmp", "copy");
    if (with_lock_file) {
      WriteBytes(folder / "owner.lock", "");
    }
    return folder;
  }

  TemporaryFolder temporary_;
  TemporaryFolderMoved moved_{temporary_.Path()};
};

TEST_F(OwnedTemporaryFolderTest, FolderIsMadeInTheTemporaryFolderAndGoesWithItsObject) {
  std::optional<std::filesystem::path> path;
  {
    auto folder = OwnedTemporaryFolder::Create(kPrefix);
    ASSERT_TRUE(folder.has_value()) << folder.error().reason.message();
    path = folder->Path();
    EXPECT_EQ(path->parent_path(), temporary_.Path());
    EXPECT_EQ(path->filename().string().rfind(kPrefix, 0), 0U) << path->string();
    std::filesystem::create_directory(*path / "1");
    WriteBytes(*path / "1" / "skin.bmp", "copy");

    // Moved, it is still one folder, removed once.
    const OwnedTemporaryFolder moved = std::move(*folder);
    EXPECT_EQ(moved.Path(), *path);
    ASSERT_TRUE(std::filesystem::is_directory(*path / "1"));
  }
  EXPECT_FALSE(std::filesystem::exists(*path));
  EXPECT_EQ(EntryNames(temporary_.Path()), std::vector<std::string>{});
}

TEST_F(OwnedTemporaryFolderTest, TwoFoldersOfOnePrefixAreApart) {
  auto first = OwnedTemporaryFolder::Create(kPrefix);
  auto second = OwnedTemporaryFolder::Create(kPrefix);
  ASSERT_TRUE(first.has_value());
  ASSERT_TRUE(second.has_value());
  EXPECT_NE(first->Path(), second->Path());
}

TEST_F(OwnedTemporaryFolderTest, MissingTemporaryFolderIsTheError) {
  const std::filesystem::path missing = temporary_ / "missing";
  const TemporaryFolderMoved moved(missing);

  const auto folder = OwnedTemporaryFolder::Create(kPrefix);

  ASSERT_FALSE(folder.has_value());
  EXPECT_TRUE(folder.error().reason) << folder.error().folder.string();
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// A folder of a running owner stays, this process's own as much as another's.
TEST_F(OwnedTemporaryFolderTest, LiveFolderStays) {
  auto folder = OwnedTemporaryFolder::Create(kPrefix);
  ASSERT_TRUE(folder.has_value());
  WriteBytes(folder->Path() / "skin.bmp", "copy");

  OwnedTemporaryFolder::RemoveLeftBehind(kPrefix);

  EXPECT_EQ(ReadBytes(folder->Path() / "skin.bmp"), "copy");
}

TEST_F(OwnedTemporaryFolderTest, FoldersOfEndedOwnersGoAndOthersStay) {
  const std::filesystem::path without_lock = LeftBehind(std::string(kPrefix) + "ended", false);
  // Another program's folder, and one of this program's with another prefix.
  const std::filesystem::path unrelated = LeftBehind("other-program-folder", false);
  const std::filesystem::path other_prefix = LeftBehind("owner-tests", false);
  // Named like one, but a file: not a folder of ours.
  WriteBytes(temporary_ / (std::string(kPrefix) + "file"), "mine");
#ifndef _WIN32
  // On POSIX the ended owner's lock file stays behind, no longer locked.
  const std::filesystem::path unlocked = LeftBehind(std::string(kPrefix) + "unlocked", true);
#endif

  OwnedTemporaryFolder::RemoveLeftBehind(kPrefix);

  std::vector<std::string> expected = {"other-program-folder", std::string(kPrefix) + "file",
                                       "owner-tests"};
  EXPECT_EQ(EntryNames(temporary_.Path()), expected);
  EXPECT_EQ(ReadBytes(temporary_ / (std::string(kPrefix) + "file")), "mine");
  EXPECT_EQ(ReadBytes(unrelated / "1" / "skin.bmp"), "copy");
}

#ifndef _WIN32

// A child that makes its folder and then waits, for the test to end as it likes.
class Owner {
 public:
  explicit Owner(const std::string& prefix) {
    int pipe_ends[2];
    EXPECT_EQ(pipe(pipe_ends), 0);
    pid_ = fork();
    if (pid_ == 0) {
      close(pipe_ends[0]);
      auto folder = OwnedTemporaryFolder::Create(prefix);
      const std::string path = folder ? folder->Path().string() + "\n" : "\n";
      if (write(pipe_ends[1], path.data(), path.size()) != static_cast<ssize_t>(path.size())) {
        _exit(1);
      }
      while (true) {
        pause();
      }
    }
    close(pipe_ends[1]);
    char character = 0;
    while (read(pipe_ends[0], &character, 1) == 1 && character != '\n') {
      path_ += character;
    }
    close(pipe_ends[0]);
  }
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  ~Owner() { Kill(); }

  // As SIGKILL ends a program: nothing of its own runs.
  void Kill() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
  }

  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

 private:
  pid_t pid_ = -1;
  std::filesystem::path path_;
};

TEST_F(OwnedTemporaryFolderTest, FolderOfAKilledOwnerGoesAndOfARunningOneStays) {
  Owner running(kPrefix);
  Owner killed(kPrefix);
  ASSERT_TRUE(std::filesystem::is_directory(running.Path())) << running.Path();
  ASSERT_TRUE(std::filesystem::is_directory(killed.Path())) << killed.Path();
  WriteBytes(killed.Path() / "skin.bmp", "copy");
  killed.Kill();

  OwnedTemporaryFolder::RemoveLeftBehind(kPrefix);

  EXPECT_FALSE(std::filesystem::exists(killed.Path()));
  EXPECT_TRUE(std::filesystem::is_directory(running.Path()));
  EXPECT_EQ(EntryNames(temporary_.Path()),
            std::vector<std::string>{running.Path().filename().string()});
}

// Links lead out of the temporary folder: removing follows none of them.
TEST_F(OwnedTemporaryFolderTest, LinksAreRemovedNeverFollowed) {
  TemporaryFolder outside;
  WriteBytes(outside / "keep.txt", "kept");
  std::filesystem::create_directory(outside / "folder");
  WriteBytes(outside / "folder" / "keep.txt", "kept");
  const std::filesystem::path ended = LeftBehind(std::string(kPrefix) + "ended", true);
  std::filesystem::create_symlink(outside / "keep.txt", ended / "file-link");
  std::filesystem::create_directory_symlink(outside / "folder", ended / "1" / "folder-link");
  // A link named like a folder of ours, to a folder outside.
  std::filesystem::create_directory_symlink(outside / "folder",
                                            temporary_ / (std::string(kPrefix) + "link"));

  OwnedTemporaryFolder::RemoveLeftBehind(kPrefix);

  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(ended)));
  EXPECT_EQ(ReadBytes(outside / "keep.txt"), "kept");
  EXPECT_EQ(ReadBytes(outside / "folder" / "keep.txt"), "kept");
  EXPECT_TRUE(std::filesystem::is_symlink(temporary_ / (std::string(kPrefix) + "link")));
}

#endif  // _WIN32

}  // namespace

}  // namespace platform
