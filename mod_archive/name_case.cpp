// Folding names through Windows-1252, whose letters are all that an archive's names can hold.
#include "mod_archive/internal/name_case.h"

#include "mod_archive/internal/windows1252.h"

namespace mod_archive {

std::string FoldedName(std::string_view name) {
  if (const auto stored = Windows1252FromUtf8(name); stored) {
    return Utf8FromWindows1252(LowerCaseWindows1252(*stored));
  }
  std::string folded(name);
  for (char& byte : folded) {
    if (byte >= 'A' && byte <= 'Z') {
      byte = static_cast<char>(byte - 'A' + 'a');
    }
  }
  return folded;
}

bool NameComesBefore(std::string_view first, std::string_view second) {
  const std::string folded_first = FoldedName(first);
  const std::string folded_second = FoldedName(second);
  if (folded_first != folded_second) {
    return folded_first < folded_second;
  }
  return first < second;
}

}  // namespace mod_archive
