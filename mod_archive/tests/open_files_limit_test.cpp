// Pack and unpack under a low limit of open files (ulimit -n), each in a child process of its own:
// a batch of 255 files holds few descriptors at once, and where descriptors run out anyway the
// failure names a file and its reason and leaves nothing half-written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "mod_archive/error_text.h"
#include "mod_archive/pack.h"
#include "mod_archive/tests/test_support.h"
#include "mod_archive/unpack.h"

namespace mod_archive {
namespace {

using platform::testing::IsTemporaryName;

constexpr rlim_t kOpenFilesLimit = 64;
constexpr std::size_t kFileCount = 255;

// In the death test's child: the limit set, the function run, its error's text on the standard
// error and its code as the exit status (255 for no error). `spare` other than -1 first takes
// every descriptor the limit allows but `spare`, so that the function runs out of them.
[[noreturn]] void ExitWithResultOf(const std::function<std::expected<void, ArchiveError>()>& run,
                                   int spare = -1) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = kOpenFilesLimit;
  if (setrlimit(RLIMIT_NOFILE, &limit) != 0) {
    std::_Exit(254);
  }
  if (spare >= 0) {
    std::vector<int> taken;
    for (int descriptor = 0; (descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
      taken.push_back(descriptor);
    }
    for (int index = 0; index < spare && !taken.empty(); ++index) {
      close(taken.back());
      taken.pop_back();
    }
  }
  const std::expected<void, ArchiveError> result = run();
  if (!result) {
    std::fprintf(stderr, "%s\n", ArchiveErrorText(result.error()).c_str());
  }
  std::_Exit(result ? 255 : static_cast<int>(result.error().code));
}

// 255 files of 4 KiB, and every sixteenth of 192 KiB, past what the reading thread writes itself,
// so that the unpack's crew has entries of its own where there are processors for it.
class OpenFilesLimitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(folder_ / "sources");
    std::filesystem::create_directory(folder_ / "out");
    for (std::size_t index = 0; index < kFileCount; ++index) {
      const std::string name = "file" + std::to_string(index) + ".bin";
      const std::size_t size = index % 16 == 0 ? std::size_t{192} << 10 : std::size_t{4} << 10;
      contents_.emplace_back(name, PatternBytes(size, static_cast<std::uint32_t>(index)));
      WriteBytes(folder_ / "sources" / name, contents_.back().second);
      sources_.push_back(folder_ / "sources" / name);
    }
  }

  std::expected<void, ArchiveError> PackSources() {
    Mt19937RandomSource random;
    return Pack(Archive(), sources_, random);
  }
  std::expected<void, ArchiveError> UnpackArchive() {
    return mod_archive::UnpackArchive(Archive(), folder_ / "out");
  }
  [[nodiscard]] std::filesystem::path Archive() const { return folder_ / "mod.dat"; }

  // Every file in `out` is whole, and none is a temporary one; with `all`, every file is there.
  void ExpectWholeFilesOnly(bool all) const {
    std::size_t found = 0;
    for (const auto& [name, content] : contents_) {
      if (std::filesystem::exists(folder_ / "out" / name)) {
        ++found;
        EXPECT_EQ(ReadBytes(folder_ / "out" / name), content) << name;
      }
    }
    for (const std::string& name : EntryNames(folder_ / "out")) {
      EXPECT_FALSE(IsTemporaryName(name)) << name;
    }
    if (all) {
      EXPECT_EQ(found, kFileCount);
    }
  }

  TemporaryFolder folder_;
  std::vector<NamedContent> contents_;
  std::vector<std::filesystem::path> sources_;
};

TEST_F(OpenFilesLimitTest, UnpackOf255EntriesUnderTheLimitGivesEveryFileWhole) {
  ASSERT_TRUE(PackSources().has_value());
  EXPECT_EXIT(ExitWithResultOf([this] { return UnpackArchive(); }), testing::ExitedWithCode(255),
              "");
  ExpectWholeFilesOnly(true);
}

TEST_F(OpenFilesLimitTest, PackOf255FilesUnderTheLimitHoldsEveryFile) {
  EXPECT_EXIT(ExitWithResultOf([this] { return PackSources(); }), testing::ExitedWithCode(255), "");
  const auto unpacked = UnpackArchive();
  ASSERT_TRUE(unpacked.has_value()) << ArchiveErrorText(unpacked.error());
  ExpectWholeFilesOnly(true);
}

// However few descriptors are left, from none to a few more than the first file needs: the one
// failure told names a file and says why, and what appears is whole.
TEST_F(OpenFilesLimitTest, DescriptorsRunningOutTellTheFileAndLeaveNothingHalfWritten) {
#ifdef PLUMORA_UNDEFINED_BEHAVIOR_SANITIZER
  GTEST_SKIP() << "UBSan checks an object's type through a pipe of its own: with no descriptor "
                  "left it takes every object for one of no type";
#endif
  ASSERT_TRUE(PackSources().has_value());
  const auto failed = [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 255; };
  for (int spare = 0; spare <= 4; ++spare) {
    SCOPED_TRACE("descriptors left: " + std::to_string(spare));
    EXPECT_EXIT(ExitWithResultOf([this] { return UnpackArchive(); }, spare), failed,
                "(mod\\.dat|file[0-9]+\\.bin): .*Too many open files");
    ExpectWholeFilesOnly(false);
    std::filesystem::remove_all(folder_ / "out");
    std::filesystem::create_directory(folder_ / "out");

    const std::filesystem::path other = folder_ / "other.dat";
    EXPECT_EXIT(ExitWithResultOf(
                    [this, &other] {
                      Mt19937RandomSource random;
                      return Pack(other, sources_, random);
                    },
                    spare),
                failed, "(other\\.dat|file[0-9]+\\.bin): .*Too many open files");
    EXPECT_FALSE(std::filesystem::exists(other));
    for (const std::string& name : EntryNames(folder_.Path())) {
      EXPECT_FALSE(IsTemporaryName(name)) << name;
    }
  }
}

}  // namespace
}  // namespace mod_archive
