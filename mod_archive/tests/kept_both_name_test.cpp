// Names beside an existing file: where the number goes, and how a long name makes room for it.
#include "mod_archive/internal/kept_both_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "mod_archive/internal/windows1252.h"

namespace mod_archive {

namespace {

struct KeptBothCase {
  const char* label;
  std::string name;  // UTF-8, as entries carry it
  int number;
  NameRules rules;
  std::string kept_as;
};

const std::string kEAcute = "\xC3\xA9";  // one Windows-1252 byte, two in UTF-8

std::string Repeated(const std::string& text, int count) {
  std::string repeated;
  for (int copy = 0; copy < count; ++copy) {
    repeated += text;
  }
  return repeated;
}

// A failed case shows its label rather than its bytes.
void PrintTo(const KeptBothCase& kept, std::ostream* out) { *out << kept.label; }

class KeptBothNameTest : public ::testing::TestWithParam<KeptBothCase> {};

TEST_P(KeptBothNameTest, NumberGoesBeforeTheExtensionAndTheNameStaysCreatable) {
  const KeptBothCase& kept = GetParam();
  const std::optional<std::string> name = KeptBothName(kept.name, kept.number, kept.rules);
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(*name, kept.kept_as);
  const auto stored = Windows1252FromUtf8(*name);
  ASSERT_TRUE(stored.has_value());
  EXPECT_LE(stored->size(), 255U);
  EXPECT_TRUE(CheckEntryName(*stored, kept.rules).has_value());
}

// Testing plan: an extension, none, a dot that begins the name, two dots, a number of two digits;
// then names at the archive's 255 bytes, which must lose as many bytes as the number takes, from
// the part before the extension; an extension that leaves no room for the number; and a name
// near POSIX's 255 bytes in UTF-8, which only POSIX makes shorter.
INSTANTIATE_TEST_SUITE_P(
    Names, KeptBothNameTest,
    ::testing::Values(
        KeptBothCase{"Extension", "skin.bmp", 2, NameRules::kWindows, "skin (2).bmp"},
        KeptBothCase{"Third", "skin.bmp", 3, NameRules::kPosix, "skin (3).bmp"},
        KeptBothCase{"NoExtension", "readme", 2, NameRules::kWindows, "readme (2)"},
        KeptBothCase{"LeadingDot", ".cfg", 2, NameRules::kPosix, ".cfg (2)"},
        KeptBothCase{"TwoDots", "pack.tar.gz", 2, NameRules::kWindows, "pack.tar (2).gz"},
        KeptBothCase{"TwoDigits", "skin.bmp", 10, NameRules::kWindows, "skin (10).bmp"},
        KeptBothCase{"BeyondAscii", "caf" + kEAcute + ".bmp", 2, NameRules::kWindows,
                     "caf" + kEAcute + " (2).bmp"},
        KeptBothCase{"LongestWithExtension", std::string(251, 'x') + ".bmp", 2, NameRules::kWindows,
                     std::string(247, 'x') + " (2).bmp"},
        KeptBothCase{"LongestWithoutExtension", std::string(255, 'x'), 12, NameRules::kPosix,
                     std::string(250, 'x') + " (12)"},
        KeptBothCase{"ExtensionWithoutRoom", "a." + std::string(253, 'x'), 2, NameRules::kWindows,
                     "a." + std::string(249, 'x') + " (2)"},
        KeptBothCase{"LongInUtf8OnPosix", Repeated(kEAcute, 125) + ".bmp", 2, NameRules::kPosix,
                     Repeated(kEAcute, 123) + " (2).bmp"},
        KeptBothCase{"LongInUtf8OnWindows", Repeated(kEAcute, 125) + ".bmp", 2, NameRules::kWindows,
                     Repeated(kEAcute, 125) + " (2).bmp"}),
    [](const ::testing::TestParamInfo<KeptBothCase>& info) { return info.param.label; });

}  // namespace

}  // namespace mod_archive
