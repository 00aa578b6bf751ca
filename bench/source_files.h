// Source files for the archive benchmarks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

// `count` files of `size` bytes each, of bytes that follow no pattern.
inline std::vector<std::filesystem::path> WriteSourceFiles(const std::filesystem::path& folder,
                                                           int count, std::size_t size) {
  // Seeded from the arguments alone, so runs with the same count and size work on identical bytes.
  // The files within one set still differ, since the engine runs on from file to file.
  std::mt19937_64 engine(count * 7919 + static_cast<int>(size));
  std::vector<char> content(size);
  std::vector<std::filesystem::path> files;
  for (int index = 0; index < count; ++index) {
    for (std::size_t at = 0; at < size; at += 8) {
      const std::uint64_t bits = engine();
      // The second condition stops the last draw at the end of a size that is no multiple of
      // eight.
      for (std::size_t byte = 0; byte < 8 && at + byte < size; ++byte) {
        content[at + byte] = static_cast<char>(bits >> (8 * byte));
      }
    }
    files.push_back(folder / ("file" + std::to_string(index) + ".bin"));
    std::ofstream out(files.back(), std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
  }
  return files;
}
