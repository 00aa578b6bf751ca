// Real files in a fresh directory per test, scripted draws, and a checksum for the archive tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mod_archive/error_text.h"
#include "mod_archive/pack.h"
#include "mod_archive/random_source.h"
#include "platform/testing/temporary_folder.h"

using platform::testing::EntryNames;
using platform::testing::ReadBytes;
using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

namespace mod_archive {

// A file's name and its content, as a test writes it.
using NamedContent = std::pair<std::string, std::string>;

// A failed assertion on an error shows its line rather than its bytes.
inline void PrintTo(const ArchiveError& error, std::ostream* out) {
  *out << ArchiveErrorText(error);
}

// An archive `name` in `folder` that packs `files`, each written first into a folder of the
// archive's own (NAME.files), with the process's sequence; returns the archive's path.
inline std::filesystem::path PackFiles(const std::filesystem::path& folder, const std::string& name,
                                       const std::vector<NamedContent>& files) {
  const std::filesystem::path sources_folder = folder / (name + ".files");
  std::filesystem::create_directories(sources_folder);
  std::vector<std::filesystem::path> sources;
  for (const auto& [file, content] : files) {
    WriteBytes(sources_folder / file, content);
    sources.push_back(sources_folder / file);
  }
  Mt19937RandomSource random;
  const auto packed = Pack(folder / name, sources, random);
  EXPECT_TRUE(packed.has_value()) << ArchiveErrorText(packed.error());
  return folder / name;
}

}  // namespace mod_archive

// Bytes that differ from file to file and from offset to offset, so a chunk
// out of place shows.
inline std::string PatternBytes(std::size_t size, std::uint32_t seed) {
  std::mt19937 engine(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) {
    byte = static_cast<char>(engine() & 0xFF);
  }
  return bytes;
}

// FNV-1a, 64 bits: enough to pin an archive's bytes in a test.
inline std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  for (const char byte : bytes) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= 0x100000001B3ULL;
  }
  return hash;
}

// Gives the listed draws in order; a test that needs more than it scripted fails.
class ScriptedRandomSource final : public mod_archive::RandomSource {
 public:
  explicit ScriptedRandomSource(std::vector<double> draws) : draws_(std::move(draws)) {}

  double Next() override {
    if (used_ >= draws_.size()) {
      ADD_FAILURE() << "more draws than the " << draws_.size() << " scripted";
      return 0.0;
    }
    return draws_[used_++];
  }

  std::size_t Used() const { return used_; }

 private:
  std::vector<double> draws_;
  std::size_t used_ = 0;
};

// The same draw every time: the shortest (u = 0) or longest chunks throughout.
class ConstantRandomSource final : public mod_archive::RandomSource {
 public:
  explicit ConstantRandomSource(double u) : u_(u) {}
  double Next() override { return u_; }

 private:
  double u_;
};

// The largest draw below 1 that the process's source can give: (2^32 - 1) / 2^32.
inline constexpr double kLargestDraw = 4294967295.0 / 4294967296.0;

// Archive bytes written out field by field, for hand-made fixtures.
class ArchiveBytes {
 public:
  explicit ArchiveBytes(int entry_count) : bytes_("PlumoFile") { Byte(entry_count); }

  ArchiveBytes& Byte(int value) {
    bytes_ += static_cast<char>(value);
    return *this;
  }
  ArchiveBytes& Raw(std::string_view bytes) {
    bytes_ += bytes;
    return *this;
  }
  // A name as its length byte and its (Windows-1252) bytes.
  ArchiveBytes& Name(std::string_view name) {
    return Byte(static_cast<int>(name.size())).Raw(name);
  }
  // One chunk: length byte, the data (1 to 256 bytes), the continuation byte.
  ArchiveBytes& Chunk(std::string_view data, int continuation) {
    return Byte(static_cast<int>(data.size()) - 1).Raw(data).Byte(continuation);
  }

  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};
