// What one durable unpack of many small files asks of the disk: its time, and the device's cache
// flushes and write requests counted by the kernel (/sys/dev/block/MAJOR:MINOR/stat) around it.
//
//   batch_flushes [FOLDER [ROUNDS [FILES [SIZE]]]]   (default: the current folder, 15, 255, 4096)
//
// FOLDER must lie on the disk to measure. The counts are the whole device's: another program
// writing meanwhile adds its own, so the medians of several rounds are printed, beside those of
// writing the same files in turn with an fsync each (what a batch saves) and of writing them
// without any sync followed by one syncfs (what no per-file sync can beat).
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/source_files.h"
#include "mod_archive/error_text.h"
#include "mod_archive/pack.h"
#include "mod_archive/random_source.h"
#include "mod_archive/unpack.h"

namespace {

struct DeviceCounts {
  std::uint64_t writes = 0;   // write requests completed
  std::uint64_t flushes = 0;  // cache flush requests completed
};

// Fields 5 and 16 of the block device's stat (Documentation/block/stat.rst): writes completed
// and flushes completed.
DeviceCounts CountsOf(const std::filesystem::path& stat_file) {
  std::ifstream in(stat_file);
  std::vector<std::uint64_t> fields;
  for (std::uint64_t value = 0; in >> value;) {
    fields.push_back(value);
  }
  DeviceCounts counts;
  if (fields.size() >= 16) {
    counts.writes = fields[4];
    counts.flushes = fields[15];
  }
  return counts;
}

// The stat of the whole disk that holds `folder`: a partition's own has no flush count.
std::filesystem::path StatFileOf(const std::filesystem::path& folder) {
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0) {
    return {};
  }
  std::error_code error;
  std::filesystem::path device = std::filesystem::canonical(
      "/sys/dev/block/" + std::to_string(major(status.st_dev)) + ":" +
          std::to_string(minor(status.st_dev)),
      error);
  if (error) {
    return {};
  }
  if (std::filesystem::exists(device / "partition")) {
    device = device.parent_path();
  }
  return device / "stat";
}

struct Round {
  double milliseconds;
  DeviceCounts counts;
};

template <typename Work>
Round Measure(const std::filesystem::path& stat_file, Work work) {
  sync();
  const DeviceCounts before = CountsOf(stat_file);
  const auto start = std::chrono::steady_clock::now();
  work();
  const auto end = std::chrono::steady_clock::now();
  const DeviceCounts after = CountsOf(stat_file);
  return {std::chrono::duration<double, std::milli>(end - start).count(),
          {after.writes - before.writes, after.flushes - before.flushes}};
}

template <typename Value>
Value Median(std::vector<Value> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void Print(const char* what, const std::vector<Round>& rounds) {
  std::vector<double> times;
  std::vector<std::uint64_t> writes;
  std::vector<std::uint64_t> flushes;
  for (const Round& round : rounds) {
    times.push_back(round.milliseconds);
    writes.push_back(round.counts.writes);
    flushes.push_back(round.counts.flushes);
  }
  std::printf("%-40s %9.2f ms %8llu writes %8llu flushes\n", what, Median(times),
              static_cast<unsigned long long>(Median(writes)),
              static_cast<unsigned long long>(Median(flushes)));
}

void WriteFile(const std::filesystem::path& path, const std::vector<char>& content, bool sync) {
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0 || write(descriptor, content.data(), content.size()) < 0 ||
      (sync && fsync(descriptor) != 0) || close(descriptor) != 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path base = argc > 1 ? argv[1] : ".";
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 15;
  const int files = argc > 3 ? std::atoi(argv[3]) : 255;
  const std::size_t size = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 4096;
  const std::filesystem::path stat_file = StatFileOf(base);
  if (stat_file.empty() || !std::filesystem::exists(stat_file)) {
    std::fprintf(stderr, "batch_flushes: no block device found for %s\n", base.c_str());
    return 1;
  }
  const std::filesystem::path work = base / "batch-flushes.work";
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work / "sources");
  const std::vector<std::filesystem::path> sources = WriteSourceFiles(work / "sources", files, size);
  mod_archive::Mt19937RandomSource random;
  if (const auto packed = mod_archive::Pack(work / "mod.dat", sources, random); !packed) {
    std::fprintf(stderr, "batch_flushes: %s\n", mod_archive::ArchiveErrorText(packed.error()).c_str());
    return 1;
  }
  const std::vector<char> content(size, 'x');
  std::vector<Round> unpacks;
  std::vector<Round> in_turn;
  std::vector<Round> one_syncfs;
  for (int round = 0; round < rounds; ++round) {
    const std::filesystem::path out = work / ("out" + std::to_string(round));
    std::filesystem::create_directory(out);
    unpacks.push_back(Measure(stat_file, [&] {
      if (const auto unpacked = mod_archive::UnpackArchive(work / "mod.dat", out); !unpacked) {
        std::fprintf(stderr, "batch_flushes: %s\n",
                     mod_archive::ArchiveErrorText(unpacked.error()).c_str());
        std::exit(1);
      }
    }));
    const std::filesystem::path turn = work / ("turn" + std::to_string(round));
    std::filesystem::create_directory(turn);
    in_turn.push_back(Measure(stat_file, [&] {
      for (int index = 0; index < files; ++index) {
        WriteFile(turn / ("file" + std::to_string(index)), content, true);
      }
    }));
    const std::filesystem::path plain = work / ("plain" + std::to_string(round));
    std::filesystem::create_directory(plain);
    one_syncfs.push_back(Measure(stat_file, [&] {
      for (int index = 0; index < files; ++index) {
        WriteFile(plain / ("file" + std::to_string(index)), content, false);
      }
      const int folder = open(plain.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      syncfs(folder);
      close(folder);
    }));
  }
  std::printf("%d files of %zu bytes on %s (%s), medians of %d rounds\n", files, size,
              base.c_str(), stat_file.c_str(), rounds);
  Print("bundlesmith unpack (durable)", unpacks);
  Print("write and fsync each in turn", in_turn);
  Print("write all, then one syncfs", one_syncfs);
  std::filesystem::remove_all(work);
  return 0;
}
