// DiffMods of two large mods beside a cmp -r of their unpacked folders, and the ratio of the two.
//   diff_benchmark [--size=BYTES[K|M|G]] [Google Benchmark's flags]
// Each mod holds BYTES (default 1 GiB) in 64 files; the two differ only in the last byte of the
// last file, so that both comparisons read everything. All four lie in /dev/shm where it has room.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/source_files.h"
#include "mod_archive/diff_mods.h"
#include "mod_archive/error_text.h"
#include "mod_archive/pack.h"
#include "mod_archive/random_source.h"
#include "platform/testing/temporary_folder.h"

namespace {

constexpr int kFiles = 64;

// Two folders of files and an archive of each, made once.
class TwoMods {
 public:
  explicit TwoMods(std::uint64_t size)
      : folder_(platform::testing::TemporaryFolder::Storage::kMemory, 4 * size),
        unpacked_a_(folder_.Path() / "a"),
        unpacked_b_(folder_.Path() / "b"),
        archive_a_(folder_.Path() / "a.dat"),
        archive_b_(folder_.Path() / "b.dat") {
    std::filesystem::create_directories(unpacked_a_);
    std::filesystem::create_directories(unpacked_b_);
    const std::vector<std::filesystem::path> files =
        WriteSourceFiles(unpacked_a_, kFiles, static_cast<std::size_t>(size / kFiles));
    std::vector<std::filesystem::path> copies;
    for (const std::filesystem::path& file : files) {
      copies.push_back(unpacked_b_ / file.filename());
      std::filesystem::copy_file(file, copies.back());
    }
    FlipLastByte(copies.back());
    mod_archive::Mt19937RandomSource random;
    for (const auto& [archive, sources] :
         {std::pair{&archive_a_, &files}, {&archive_b_, &copies}}) {
      if (const auto packed = mod_archive::Pack(*archive, *sources, random); !packed) {
        failure_ = mod_archive::ArchiveErrorText(packed.error());
      }
    }
  }

  [[nodiscard]] const char* Failure() const {
    return failure_.empty() ? nullptr : failure_.c_str();
  }
  const std::filesystem::path& UnpackedA() const { return unpacked_a_; }
  const std::filesystem::path& UnpackedB() const { return unpacked_b_; }
  const std::filesystem::path& ArchiveA() const { return archive_a_; }
  const std::filesystem::path& ArchiveB() const { return archive_b_; }

 private:
  static void FlipLastByte(const std::filesystem::path& file) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekg(-1, std::ios::end);
    const char last = static_cast<char>(stream.get());
    stream.seekp(-1, std::ios::end);
    stream.put(static_cast<char>(last ^ 1));
  }

  platform::testing::TemporaryFolder folder_;
  std::filesystem::path unpacked_a_;
  std::filesystem::path unpacked_b_;
  std::filesystem::path archive_a_;
  std::filesystem::path archive_b_;
  std::string failure_;
};

std::uint64_t g_size = std::uint64_t{1} << 30;

const TwoMods& Mods() {
  static const TwoMods mods(g_size);
  return mods;
}

std::vector<std::string> SortedNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

// What cmp -r would do: the same names, then each pair of files read in step, 128 KiB at a time,
// up to the first byte that differs.
bool SameFolders(const std::filesystem::path& a, const std::filesystem::path& b) {
  const std::vector<std::string> names = SortedNames(a);
  if (names != SortedNames(b)) {
    return false;
  }
  std::vector<char> block_a(std::size_t{1} << 17);
  std::vector<char> block_b(block_a.size());
  for (const std::string& name : names) {
    std::FILE* file_a = std::fopen((a / name).c_str(), "rb");
    std::FILE* file_b = std::fopen((b / name).c_str(), "rb");
    bool same = file_a != nullptr && file_b != nullptr;
    while (same) {
      const std::size_t read_a = std::fread(block_a.data(), 1, block_a.size(), file_a);
      const std::size_t read_b = std::fread(block_b.data(), 1, block_b.size(), file_b);
      same = read_a == read_b && std::memcmp(block_a.data(), block_b.data(), read_a) == 0;
      if (read_a == 0) {
        break;
      }
    }
    for (std::FILE* file : {file_a, file_b}) {
      if (file != nullptr) {
        std::fclose(file);
      }
    }
    if (!same) {
      return false;
    }
  }
  return true;
}

// The process's peak resident memory from here on: Linux forgets the peak on "5" to clear_refs.
void ForgetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

double PeakMemoryMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) {
      return std::stod(line.substr(6)) / 1024.0;
    }
  }
  return 0;
}

void DiffArchives(benchmark::State& state) {
  const TwoMods& mods = Mods();
  if (const char* failure = mods.Failure()) {
    state.SkipWithError(failure);
    return;
  }
  // What the comparison holds, not what making the mods did: it must not grow with their size.
  ForgetPeakMemory();
  for ([[maybe_unused]] auto _ : state) {
    const auto compared = mod_archive::DiffMods(mods.ArchiveA(), mods.ArchiveB());
    if (!compared || compared->differences.size() != 1) {
      state.SkipWithError(compared ? "not the one changed entry"
                                   : mod_archive::ArchiveErrorText(compared.error()).c_str());
      return;
    }
  }
  state.counters["peak_rss_MiB"] = PeakMemoryMiB();
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(2 * g_size));
}

void CmpUnpackedFolders(benchmark::State& state) {
  const TwoMods& mods = Mods();
  if (const char* failure = mods.Failure()) {
    state.SkipWithError(failure);
    return;
  }
  for ([[maybe_unused]] auto _ : state) {
    if (SameFolders(mods.UnpackedA(), mods.UnpackedB())) {
      state.SkipWithError("the folders compare equal");
      return;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(2 * g_size));
}

// The console's lines as usual, and each benchmark's median (or only) real time kept for the ratio.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.run_name.function_name;
      if (!run.error_occurred &&
          (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")) {
        times_[name] = run.GetAdjustedRealTime();
      }
    }
  }

  void PrintRatio() const {
    const auto diff = times_.find("DiffArchives");
    const auto cmp = times_.find("CmpUnpackedFolders");
    if (diff != times_.end() && cmp != times_.end() && cmp->second > 0) {
      std::printf("diff of the archives / cmp -r of the unpacked folders: %.2f\n",
                  diff->second / cmp->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

// "1G", "512M", "64K" or a count of bytes; nothing for anything else.
std::optional<std::uint64_t> ParseSize(std::string_view text) {
  std::uint64_t unit = 1;
  if (!text.empty() && std::string_view("KMG").find(text.back()) != std::string_view::npos) {
    unit = std::uint64_t{1} << (10 * (std::string_view("KMG").find(text.back()) + 1));
    text.remove_suffix(1);
  }
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  return std::stoull(std::string(text)) * unit;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> kept = {argv[0]};
  for (int index = 1; index < argc; ++index) {
    const std::string_view argument = argv[index];
    if (!argument.starts_with("--size=")) {
      kept.push_back(argv[index]);
      continue;
    }
    const std::optional<std::uint64_t> size = ParseSize(argument.substr(7));
    if (!size || *size < kFiles) {
      std::fprintf(stderr, "diff_benchmark: --size takes bytes, at least %d, as N, NK, NM or NG\n",
                   kFiles);
      return 2;
    }
    g_size = *size;
  }
  int kept_count = static_cast<int>(kept.size());
  benchmark::Initialize(&kept_count, kept.data());
  if (benchmark::ReportUnrecognizedArguments(kept_count, kept.data())) {
    return 2;
  }
  benchmark::RegisterBenchmark("DiffArchives", DiffArchives)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("CmpUnpackedFolders", CmpUnpackedFolders)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio();
  benchmark::Shutdown();
  return 0;
}
