// Entry name checks: nothing may leave the target directory or fail to be created.
#include "mod_archive/internal/entry_name.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "mod_archive/internal/windows1252.h"

namespace mod_archive {

namespace {

// Linux file systems hold names of at most 255 bytes, and a Windows-1252 character takes up to
// three bytes in UTF-8, so a name that fits the archive may not fit the disk. Refusing it here,
// before any of its content is written, keeps listing and unpacking in agreement.
constexpr std::size_t kLongestPosixName = 255;

bool IsControl(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  return value < 0x20 || value == 0x7F;
}

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& byte : upper) {
    if (byte >= 'a' && byte <= 'z') {
      byte = static_cast<char>(byte - 'a' + 'A');
    }
  }
  return upper;
}

// Windows opens a device for these, with any extension and letter case aside: "nul.txt" is NUL,
// and "CONIN$" the console's input.
bool IsReservedOnWindows(std::string_view name) {
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') {
    stem.remove_suffix(1);
  }
  const std::string upper = UpperAscii(stem);
  if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL" || upper == "CONIN$" ||
      upper == "CONOUT$") {
    return true;
  }
  if (upper.size() != 4 || (upper.substr(0, 3) != "COM" && upper.substr(0, 3) != "LPT")) {
    return false;
  }
  // Digits 0 to 9, and the superscripts 1, 2, 3 (Windows-1252 B9, B2, B3).
  const char digit = upper[3];
  return (digit >= '0' && digit <= '9') || digit == '\xB9' || digit == '\xB2' || digit == '\xB3';
}

}  // namespace

std::expected<void, EntryNameRefusal> CheckWindowsName(std::string_view name) {
  if (IsReservedOnWindows(name)) {
    return std::unexpected(EntryNameRefusal::kDeviceName);
  }
  if (name.find_first_of("<>:\"|?*") != std::string_view::npos) {
    return std::unexpected(EntryNameRefusal::kWindowsCharacter);
  }
  if (std::ranges::any_of(name, IsControl)) {
    return std::unexpected(EntryNameRefusal::kControlCharacter);
  }
  if (name.back() == '.' || name.back() == ' ') {
    return std::unexpected(EntryNameRefusal::kTrailingDotOrBlank);
  }
  return {};
}

std::expected<void, EntryNameRefusal> CheckEntryName(std::string_view name, NameRules rules) {
  if (name.empty()) {
    return std::unexpected(EntryNameRefusal::kEmpty);
  }
  if (name == "." || name == "..") {
    return std::unexpected(EntryNameRefusal::kFolderName);
  }
  if (name.find_first_of("/\\") != std::string_view::npos) {
    return std::unexpected(EntryNameRefusal::kPathSeparator);
  }
  if (name.find('\0') != std::string_view::npos) {
    return std::unexpected(EntryNameRefusal::kNulByte);
  }
  if (rules == NameRules::kWindows) {
    return CheckWindowsName(name);
  }
  if (Utf8FromWindows1252(name).size() > kLongestPosixName) {
    return std::unexpected(EntryNameRefusal::kTooLongHere);
  }
  return {};
}

}  // namespace mod_archive
