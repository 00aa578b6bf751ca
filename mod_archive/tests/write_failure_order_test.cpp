// A write that fails on the writing thread is the failure told, even when the reading thread has
// met a failure of its own since: written in turn, the write would have failed first.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "mod_archive/pack.h"
#include "mod_archive/tests/test_support.h"
#include "mod_archive/unpack.h"

namespace mod_archive {
namespace {

// Far below the first block, so the first write of the archive or of an entry fails.
constexpr rlim_t kFileSizeLimit = 16 << 10;

// In the death test's child: the file size limit set, the function run, and its error's code
// as the exit status (255 for no error).
template <typename Function>
[[noreturn]] void ExitWithErrorCodeOf(Function function) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{kFileSizeLimit, kFileSizeLimit};
  setrlimit(RLIMIT_FSIZE, &limit);
  const std::expected<void, ArchiveError> result = function();
  std::_Exit(result ? 255 : static_cast<int>(result.error().code));
}

TEST(WriteFailureOrderTest, PackCancelledAfterAFailedWriteTellsTheWrite) {
  const TemporaryFolder folder;
  WriteBytes(folder / "big.bin", PatternBytes(std::size_t{1} << 20, 1));
  const std::filesystem::path sources[] = {folder / "big.bin"};
  // Cancelled well before the writing thread would be woken for its first block.
  const PackProgress cancel_at_256_kib = [](const std::filesystem::path&, std::uint64_t done,
                                            std::uint64_t) {
    return done >= (256U << 10) ? PackProgressAnswer::kCancel : PackProgressAnswer::kContinue;
  };
  EXPECT_EXIT(ExitWithErrorCodeOf([&] {
                Mt19937RandomSource random;
                return Pack(folder / "mod.dat", sources, random, cancel_at_256_kib);
              }),
              testing::ExitedWithCode(static_cast<int>(ArchiveErrorCode::kWriteFailed)), "");
  EXPECT_FALSE(std::filesystem::exists(folder / "mod.dat"));
}

TEST(WriteFailureOrderTest, UnpackOfATruncatedArchiveAfterAFailedWriteTellsTheWrite) {
  const TemporaryFolder folder;
  const std::filesystem::path archive =
      PackFiles(folder.Path(), "mod.dat", {{"big.bin", PatternBytes(std::size_t{1} << 20, 2)}});
  std::filesystem::resize_file(archive, std::filesystem::file_size(archive) - 100);
  std::filesystem::create_directory(folder / "out");
  EXPECT_EXIT(ExitWithErrorCodeOf([&] { return UnpackArchive(archive, folder / "out"); }),
              testing::ExitedWithCode(static_cast<int>(ArchiveErrorCode::kWriteFailed)), "");
  EXPECT_TRUE(std::filesystem::is_empty(folder / "out"));
}

}  // namespace
}  // namespace mod_archive
