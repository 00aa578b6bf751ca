// The files of a folder by name, and the files an unpack should leave there, for comparison.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <string>

#include "fuzz/archive_model.h"
#include "fuzz/fuzz_check.h"
#include "mod_archive/internal/windows1252.h"

using FolderFiles = std::map<std::string, std::string>;  // native name -> content

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  FuzzCheck(in.good(), "a file that the folder lists can be read", path.string());
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Anything but plain files (a folder, a link) is itself a fault: entries make files only.
inline FolderFiles ReadFolderFiles(const std::filesystem::path& folder) {
  FolderFiles files;
  for (const auto& item : std::filesystem::directory_iterator(folder)) {
    FuzzCheck(item.is_regular_file() && !item.is_symlink(), "the folder holds only plain files",
              item.path().string());
    files[item.path().filename().string()] = ReadWholeFile(item.path());
  }
  return files;
}

// A later entry of the same name replaces the earlier file.
inline FolderFiles ExpectedFiles(std::span<const ModelEntry> entries) {
  FolderFiles files;
  for (const ModelEntry& entry : entries) {
    files[mod_archive::Utf8FromWindows1252(entry.name)] = entry.content;
  }
  return files;
}

inline std::string DescribeNames(const FolderFiles& files) {
  std::string names;
  for (const auto& [name, content] : files) {
    names += "[" + name + "] " + std::to_string(content.size()) + " bytes; ";
  }
  return names;
}
