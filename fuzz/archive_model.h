// A second, deliberately plain reading of mod archive bytes that the fuzz targets hold the real
// reader and writer to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mod_archive/internal/windows1252.h"

enum class ModelOutcome { kComplete, kBadSignature, kBadEntryName, kTruncated };

// Linux's limit on one file name, in bytes.
inline constexpr std::size_t kLongestNativeName = 255;

struct ModelEntry {
  std::string name;  // the stored Windows-1252 bytes
  std::string content;
  std::vector<std::uint8_t> length_bytes;   // one per chunk
  std::vector<std::uint8_t> continuations;  // one per chunk; only the last is 0
};

struct ArchiveModel {
  ModelOutcome outcome = ModelOutcome::kTruncated;
  // The entries read in full before the reading ended, in archive order.
  std::vector<ModelEntry> entries;
  std::size_t end = 0;  // just past the last byte read
};

// The names that an unpacker on Linux refuses: nothing may land outside its folder, and the
// file system must be able to hold the name.
inline bool ModelRefusesName(std::string_view name) {
  return name.empty() || name == "." || name == ".." ||
         name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos ||
         mod_archive::Utf8FromWindows1252(name).size() > kLongestNativeName;
}

class ArchiveModelReader {
 public:
  explicit ArchiveModelReader(std::string_view bytes) : bytes_(bytes) {}

  ArchiveModel Read() {
    if (bytes_.substr(0, 9) != "PlumoFile") {
      model_.outcome = ModelOutcome::kBadSignature;
      return model_;
    }
    offset_ = 9;
    int count = 0;
    if (!Byte(count)) {
      return Stop(ModelOutcome::kTruncated);
    }
    for (int index = 0; index < count; ++index) {
      ModelEntry entry;
      int name_length = 0;
      if (!Byte(name_length) || !Take(static_cast<std::size_t>(name_length), entry.name)) {
        return Stop(ModelOutcome::kTruncated);
      }
      if (ModelRefusesName(entry.name)) {
        return Stop(ModelOutcome::kBadEntryName);
      }
      int continuation = 1;
      while (continuation != 0) {
        int length = 0;
        if (!Byte(length) || !Take(static_cast<std::size_t>(length) + 1, entry.content) ||
            !Byte(continuation)) {
          return Stop(ModelOutcome::kTruncated);
        }
        entry.length_bytes.push_back(static_cast<std::uint8_t>(length));
        entry.continuations.push_back(static_cast<std::uint8_t>(continuation));
      }
      model_.entries.push_back(std::move(entry));
    }
    return Stop(ModelOutcome::kComplete);
  }

 private:
  ArchiveModel Stop(ModelOutcome outcome) {
    model_.outcome = outcome;
    model_.end = offset_;
    return model_;
  }

  bool Byte(int& value) {
    if (offset_ >= bytes_.size()) {
      return false;
    }
    value = static_cast<unsigned char>(bytes_[offset_++]);
    return true;
  }

  bool Take(std::size_t count, std::string& into) {
    if (bytes_.size() - offset_ < count) {
      return false;
    }
    into.append(bytes_.substr(offset_, count));
    offset_ += count;
    return true;
  }

  std::string_view bytes_;
  std::size_t offset_ = 0;
  ArchiveModel model_;
};

inline ArchiveModel ReadArchiveModel(std::string_view bytes) {
  return ArchiveModelReader(bytes).Read();
}
