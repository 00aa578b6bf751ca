// Fuzz target: packing files of arbitrary names and contents, then reading them back four ways.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/archive_model.h"
#include "fuzz/folder_files.h"
#include "fuzz/fuzz_check.h"
#include "mod_archive/archive_entries.h"
#include "mod_archive/error_text.h"
#include "mod_archive/internal/entry_name.h"
#include "mod_archive/internal/windows1252.h"
#include "mod_archive/list_archive.h"
#include "mod_archive/pack.h"
#include "mod_archive/random_source.h"
#include "mod_archive/unpack.h"
#include "platform/testing/temporary_folder.h"
#include "platform/utf8_path.h"

namespace {

// Few and small files keep each run fast; chunking restarts with every file anyway.
constexpr int kMostFiles = 12;
constexpr std::size_t kLongestContent = 4096;

// The draws come from the input too, so the fuzzer steers where chunks end.
class InputRandomSource final : public mod_archive::RandomSource {
 public:
  explicit InputRandomSource(FuzzedDataProvider& input) : input_(input) {}
  double Next() override {
    return static_cast<double>(input_.ConsumeIntegral<std::uint32_t>()) / 4294967296.0;
  }

 private:
  FuzzedDataProvider& input_;
};

// The same draws twice from one seed, for two packs that must come out alike.
class SeededRandomSource final : public mod_archive::RandomSource {
 public:
  explicit SeededRandomSource(std::uint32_t seed) : engine_(seed) {}
  double Next() override { return static_cast<double>(engine_()) / 4294967296.0; }

 private:
  std::mt19937 engine_;
};

struct SourceFile {
  std::string name;  // Windows-1252
  std::string content;
};

// Any bytes, mended into a name that the packer must accept and the file system can hold.
std::string ValidName(FuzzedDataProvider& input) {
  std::string name = input.ConsumeBytesAsString(input.ConsumeIntegralInRange<std::size_t>(1, 255));
  for (char& byte : name) {
    if (byte == '/' || byte == '\\' || byte == '\0') {
      byte = '_';
    }
  }
  if (name.empty() || name == "." || name == "..") {
    name += "_";
  }
  while (mod_archive::Utf8FromWindows1252(name).size() > kLongestNativeName) {
    name.pop_back();
  }
  // What Windows cannot create, the packer refuses: control characters, <>:"|?*, a trailing dot
  // or blank, a device name.
  for (char& byte : name) {
    if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F ||
        std::string_view("<>:\"|?*").contains(byte)) {
      byte = '_';
    }
  }
  if (name.back() == '.' || name.back() == ' ') {
    name.back() = '_';
  }
  if (!mod_archive::CheckWindowsName(name)) {
    name.front() = '_';
  }
  return name;
}

// The tail beyond what the input gives follows a pattern, so long files cost the input little.
std::string Content(FuzzedDataProvider& input, std::size_t file_index) {
  const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(1, kLongestContent);
  std::string content =
      input.ConsumeBytesAsString(input.ConsumeIntegralInRange<std::size_t>(0, length));
  while (content.size() < length) {
    content += static_cast<char>((content.size() * 31 + file_index * 7) & 0xFF);
  }
  return content;
}

// Each in a folder of its own, so that two sources may share a bare name.
std::vector<std::filesystem::path> WriteSources(const std::filesystem::path& folder,
                                                const std::vector<SourceFile>& files) {
  std::vector<std::filesystem::path> paths;
  for (std::size_t index = 0; index < files.size(); ++index) {
    const std::filesystem::path directory = folder / std::to_string(index);
    std::filesystem::create_directories(directory);
    paths.push_back(directory /
                    platform::PathFromUtf8(mod_archive::Utf8FromWindows1252(files[index].name)));
    std::ofstream out(paths.back(), std::ios::binary);
    out.write(files[index].content.data(),
              static_cast<std::streamsize>(files[index].content.size()));
    FuzzCheck(out.good(), "a source file can be written", paths.back().string());
  }
  return paths;
}

// Windows-1252's case pairs, written apart from the packer's own table: a-z and E0-FE but the
// division sign F7 against their capitals 20 below, 9A 9C 9E against 8A 8C 8E, and FF against 9F.
char UpperCase(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  if ((value >= 'a' && value <= 'z') || (value >= 0xE0 && value <= 0xFE && value != 0xF7)) {
    return static_cast<char>(value - 0x20);
  }
  if (value == 0x9A || value == 0x9C || value == 0x9E) {
    return static_cast<char>(value - 0x10);
  }
  return value == 0xFF ? '\x9F' : byte;
}

// Whether two files would take one name on Windows, which the packer refuses.
bool NamesClash(const std::vector<SourceFile>& files) {
  std::set<std::string> seen;
  for (const SourceFile& file : files) {
    std::string upper = file.name;
    for (char& byte : upper) {
      byte = UpperCase(byte);
    }
    if (!seen.insert(upper).second) {
      return true;
    }
  }
  return false;
}

void CheckArchiveLayout(const std::string& bytes, const std::vector<SourceFile>& files) {
  const ArchiveModel model = ReadArchiveModel(bytes);
  FuzzCheck(model.outcome == ModelOutcome::kComplete && model.end == bytes.size(),
            "the archive is complete and ends with its last entry");
  FuzzCheck(model.entries.size() == files.size(), "the archive has one entry per file");
  for (std::size_t index = 0; index < files.size(); ++index) {
    const ModelEntry& entry = model.entries[index];
    FuzzCheck(entry.name == files[index].name && entry.content == files[index].content,
              "each entry holds its file's name and exactly its bytes, in list order",
              "entry " + std::to_string(index + 1));
    for (std::size_t chunk = 0; chunk + 1 < entry.length_bytes.size(); ++chunk) {
      FuzzCheck(entry.length_bytes[chunk] >= 55 && entry.length_bytes[chunk] <= 254 &&
                    entry.continuations[chunk] >= 1,
                "a random chunk has a length byte of 55 to 254 and a continuation of 1 to 255");
    }
  }
}

// The archive opened and saved again, its entries in an order the input picks: the same draws
// give the same bytes as packing the files in that order, so entries are chunked afresh exactly
// as files of their content.
void CheckSavedAgain(const std::filesystem::path& archive, const std::filesystem::path& folder,
                     FuzzedDataProvider& input, const std::vector<SourceFile>& files) {
  const auto entries = mod_archive::ReadArchiveEntries(archive);
  FuzzCheck(entries.has_value() && entries->size() == files.size(), "what Pack wrote opens",
            entries ? std::string() : mod_archive::ArchiveErrorText(entries.error()));
  std::vector<std::size_t> order(files.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  for (std::size_t index = order.size(); index > 1; --index) {
    std::swap(order[index - 1], order[input.ConsumeIntegralInRange<std::size_t>(0, index - 1)]);
  }
  std::vector<mod_archive::PackSource> again;
  std::vector<std::filesystem::path> originals;
  for (const std::size_t index : order) {
    again.emplace_back((*entries)[index]);
    originals.push_back(
        folder / "sources" / std::to_string(index) /
        platform::PathFromUtf8(mod_archive::Utf8FromWindows1252(files[index].name)));
  }
  const std::uint32_t seed = input.ConsumeIntegral<std::uint32_t>();
  SeededRandomSource random(seed);
  const auto saved = mod_archive::Pack(folder / "again.dat", again, random);
  FuzzCheck(saved.has_value(), "an opened archive saves again",
            saved ? std::string() : mod_archive::ArchiveErrorText(saved.error()));
  SeededRandomSource same_draws(seed);
  const auto packed = mod_archive::Pack(folder / "files.dat", originals, same_draws);
  FuzzCheck(packed.has_value(), "its files pack in the same order",
            packed ? std::string() : mod_archive::ArchiveErrorText(packed.error()));
  FuzzCheck(ReadWholeFile(folder / "again.dat") == ReadWholeFile(folder / "files.dat"),
            "saving entries again gives the archive their files give");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  std::vector<SourceFile> files(input.ConsumeIntegralInRange<int>(0, kMostFiles));
  for (std::size_t index = 0; index < files.size(); ++index) {
    files[index].name = ValidName(input);
    files[index].content = Content(input, index);
  }

  const platform::testing::TemporaryFolder folder(
      platform::testing::TemporaryFolder::Storage::kMemory);
  const std::vector<std::filesystem::path> sources = WriteSources(folder.Path() / "sources", files);
  const std::filesystem::path archive = folder.Path() / "archive.dat";
  InputRandomSource random(input);
  const auto packed = mod_archive::Pack(archive, sources, random);
  if (NamesClash(files)) {
    FuzzCheck(!packed && packed.error().code == mod_archive::ArchiveErrorCode::kDuplicateName,
              "Pack refuses two files of one name, letter case aside",
              packed ? std::string() : mod_archive::ArchiveErrorText(packed.error()));
    FuzzCheck(!std::filesystem::exists(archive), "a refused list writes no archive");
    return 0;
  }
  FuzzCheck(packed.has_value(), "Pack takes valid names and non-empty files",
            packed ? std::string() : mod_archive::ArchiveErrorText(packed.error()));
  CheckArchiveLayout(ReadWholeFile(archive), files);

  std::vector<ModelEntry> entries;
  entries.reserve(files.size());
  for (const SourceFile& file : files) {
    entries.push_back({file.name, file.content, {}, {}});
  }
  const std::filesystem::path target = folder.Path() / "out";
  std::filesystem::create_directory(target);
  const auto unpacked = mod_archive::UnpackArchive(archive, target);
  FuzzCheck(unpacked.has_value(), "what Pack wrote unpacks",
            unpacked ? std::string() : mod_archive::ArchiveErrorText(unpacked.error()));
  FuzzCheck(ReadFolderFiles(target) == ExpectedFiles(entries), "unpacking gives back every file");

  const auto listed = mod_archive::ListArchive(archive);
  FuzzCheck(listed.has_value() && listed->size() == files.size(), "what Pack wrote lists");
  for (std::size_t index = 0; index < files.size(); ++index) {
    FuzzCheck((*listed)[index].name == mod_archive::Utf8FromWindows1252(files[index].name) &&
                  (*listed)[index].size == files[index].content.size(),
              "the listing gives each file's name and size in list order");
  }
  CheckSavedAgain(archive, folder.Path(), input, files);
  return 0;
}
