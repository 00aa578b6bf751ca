// Benchmarks of Pack and Unpack on files in memory-backed storage.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "bench/source_files.h"
#include "mod_archive/error_text.h"
#include "mod_archive/internal/chunking.h"
#include "mod_archive/pack.h"
#include "mod_archive/random_source.h"
#include "mod_archive/unpack.h"
#include "platform/testing/temporary_folder.h"

namespace {

// Measures whole-archive packing and unpacking, and apart from them the cutting of a file into
// chunks. A FileSet, read from the benchmark's two arguments, sizes an ArchiveSetup, which writes
// the sources before timing begins. Pack and Unpack then work on that setup's paths, and CutChunks
// needs no files at all. An archive error skips the benchmark with its text.
struct FileSet {
  int count;
  std::size_t size;
};

// Sources, an archive of them and an unpack folder, made once per benchmark run.
class ArchiveSetup {
 public:
  explicit ArchiveSetup(FileSet set)
      : folder_(platform::testing::TemporaryFolder::Storage::kMemory,
                3 * static_cast<std::uintmax_t>(set.count) * set.size),
        sources_(folder_.Path() / "sources"),
        archive_(folder_.Path() / "mod.dat"),
        target_(folder_.Path() / "unpacked") {
    std::filesystem::create_directories(sources_);
    std::filesystem::create_directories(target_);
    files_ = WriteSourceFiles(sources_, set.count, set.size);
    total_ = static_cast<std::int64_t>(set.count) * static_cast<std::int64_t>(set.size);
  }

  const std::filesystem::path& Archive() const { return archive_; }
  const std::filesystem::path& Target() const { return target_; }
  const std::vector<std::filesystem::path>& Files() const { return files_; }
  std::int64_t TotalBytes() const { return total_; }

 private:
  // Must stay declared before the paths: members are initialized in declaration order, and the
  // paths are built from folder_.Path().
  platform::testing::TemporaryFolder folder_;
  std::filesystem::path sources_;
  std::filesystem::path archive_;
  std::filesystem::path target_;
  std::vector<std::filesystem::path> files_;
  std::int64_t total_ = 0;
};

// The argument order is the one FileSets names: files first, then size.
FileSet SetOf(const benchmark::State& state) {
  return {static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1))};
}

void Pack(benchmark::State& state) {
  ArchiveSetup setup(SetOf(state));
  mod_archive::Mt19937RandomSource random;
  for ([[maybe_unused]] auto _ : state) {
    // The qualifier is needed, as the plain name would find the benchmark function itself. Each
    // iteration packs to the same archive path.
    const auto packed = mod_archive::Pack(setup.Archive(), setup.Files(), random);
    if (!packed) {
      state.SkipWithError(mod_archive::ArchiveErrorText(packed.error()).c_str());
      return;
    }
  }
  state.SetBytesProcessed(state.iterations() * setup.TotalBytes());
}

// Packs once outside the timed loop, so only unpacking is measured. The target folder isn't
// emptied between iterations, so later ones meet the files of earlier ones.
void Unpack(benchmark::State& state) {
  ArchiveSetup setup(SetOf(state));
  mod_archive::Mt19937RandomSource random;
  if (const auto packed = mod_archive::Pack(setup.Archive(), setup.Files(), random); !packed) {
    state.SkipWithError(mod_archive::ArchiveErrorText(packed.error()).c_str());
    return;
  }
  for ([[maybe_unused]] auto _ : state) {
    const auto unpacked = mod_archive::UnpackArchive(setup.Archive(), setup.Target());
    if (!unpacked) {
      state.SkipWithError(mod_archive::ArchiveErrorText(unpacked.error()).c_str());
      return;
    }
  }
  state.SetBytesProcessed(state.iterations() * setup.TotalBytes());
}

// The same draws without the engine's words, as a source other than the process's gives them.
class DrawsOnly final : public mod_archive::RandomSource {
 public:
  double Next() override { return source_.Next(); }

 private:
  mod_archive::Mt19937RandomSource source_;
};

// Cutting 16 MiB into chunks, without reading or writing: the packer's own work per chunk.
template <typename Source>
void CutChunks(benchmark::State& state) {
  constexpr std::uint64_t kFileSize = std::uint64_t{16} << 20;
  Source random;
  for ([[maybe_unused]] auto _ : state) {
    std::uint64_t remaining = kFileSize;
    while (true) {
      const mod_archive::Chunk chunk = mod_archive::NextChunk(remaining, random);
      benchmark::DoNotOptimize(chunk);
      // length_byte holds the chunk's length less one: 0 takes 1 byte off the remainder and 255
      // takes 256.
      remaining -= chunk.length_byte + 1U;
      // A continuation of 0 marks the file's last chunk; the next iteration starts again from the
      // full 16 MiB.
      if (chunk.continuation == 0) {
        break;
      }
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kFileSize));
}

BENCHMARK(CutChunks<mod_archive::Mt19937RandomSource>)->Unit(benchmark::kMillisecond);
// Set beside the line above, this shows what cutting costs when the source offers only Next().
BENCHMARK(CutChunks<DrawsOnly>)->Unit(benchmark::kMillisecond);

constexpr std::int64_t kKiB = 1024;
constexpr std::int64_t kMiB = 1024 * kKiB;

// One large file, many small ones (the most an archive holds), and a mix between.
void FileSets(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"files", "size"});
  // The totals differ: 16 MiB, 1020 KiB and 64 MiB. Compare the sets by bytes per second, not by
  // time.
  benchmark->Args({1, 16 * kMiB})->Args({255, 4 * kKiB})->Args({64, 1 * kMiB});
  // Wall-clock time is used because time spent waiting on files doesn't show as CPU time.
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(Pack)->Apply(FileSets);
BENCHMARK(Unpack)->Apply(FileSets);

}  // namespace
