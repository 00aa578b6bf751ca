// Comparing mods: archives and folders, by name (letter case aside) and content, and damaged sides.
#include "mod_archive/diff_mods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mod_archive/tests/test_support.h"
#include "platform/utf8_path.h"

namespace mod_archive {

namespace {

using namespace std::string_literals;

// A side of a comparison: its files, stored in this order in an archive (names as Windows-1252
// bytes, each entry in chunks of at most 256 bytes) or written into a folder.
struct ModSide {
  ModForm form;
  std::vector<NamedContent> files;
};

ModSide Archive(std::vector<NamedContent> files) { return {ModForm::kArchive, std::move(files)}; }
ModSide Folder(std::vector<NamedContent> files) { return {ModForm::kFolder, std::move(files)}; }

std::string ArchiveOf(const std::vector<NamedContent>& files) {
  ArchiveBytes bytes(static_cast<int>(files.size()));
  for (const auto& [name, content] : files) {
    bytes.Name(name);
    for (std::size_t at = 0; at < content.size(); at += 256) {
      const bool last = at + 256 >= content.size();
      bytes.Chunk(std::string_view(content).substr(at, 256), last ? 0 : 1);
    }
  }
  return bytes.Bytes();
}

std::string Shown(const std::optional<ModEntry>& entry) {
  if (!entry) {
    return "-";
  }
  return entry->name + " " + std::to_string(entry->size) + "@" + std::to_string(entry->position);
}

// "kind A-ENTRY B-ENTRY", each entry "NAME SIZE@POSITION" or "-": a line per difference, so that a
// failing row shows the whole comparison.
std::vector<std::string> Lines(const ModComparison& comparison) {
  static constexpr const char* kKinds[] = {"removed", "added", "changed", "moved", "renamed"};
  std::vector<std::string> lines;
  for (const ModDifference& difference : comparison.differences) {
    lines.push_back(std::string(kKinds[static_cast<int>(difference.kind)]) + " " +
                    Shown(difference.a) + " | " + Shown(difference.b));
  }
  return lines;
}

class DiffModsTest : public ::testing::Test {
 protected:
  std::filesystem::path Make(const std::string& name, const ModSide& side) {
    const std::filesystem::path path = directory_ / name;
    if (side.form == ModForm::kArchive) {
      WriteBytes(path, ArchiveOf(side.files));
    } else {
      std::filesystem::create_directory(path);
      for (const auto& [file, content] : side.files) {
        WriteBytes(path / platform::PathFromUtf8(file), content);
      }
    }
    return path;
  }

  TemporaryFolder directory_;
};

struct Comparison {
  const char* label;
  ModSide a;
  ModSide b;
  std::vector<std::string> lines;  // as Lines gives them
};

const std::string kLarge = PatternBytes(100000, 1);
const std::string kLargeChanged = kLarge.substr(0, 99999) + "!";

// Testing plan: equal mods in each pairing of forms; each kind of difference alone, content
// changed at its last byte of 100,000 (past hundreds of chunk boundaries) or in its size; moves
// among archives only, told apart from entries that an insertion shifts; letter case, ASCII and
// Windows-1252, alone and with changed content; one name twice in a mod, of which the last counts;
// and the order of a comparison with every kind at once.
const Comparison kComparisons[] = {
    {"EqualArchives",
     Archive({{"skin.bmp", kLarge}, {"font.bmp", "f"}}),
     Archive({{"skin.bmp", kLarge}, {"font.bmp", "f"}}),
     {}},
    {"ArchiveEqualToFolderInAnyOrder",
     Archive({{"skin.bmp", kLarge}, {"font.bmp", "f"}}),
     Folder({{"font.bmp", "f"}, {"skin.bmp", kLarge}}),
     {}},
    {"EqualFolders", Folder({{"a", "1"}, {"b", "2"}}), Folder({{"a", "1"}, {"b", "2"}}), {}},
    {"NoEntriesAndAnEmptyFolder", Archive({}), Folder({}), {}},
    {"ChangedAtTheLastByte",
     Archive({{"skin.bmp", kLarge}, {"font.bmp", "f"}}),
     Archive({{"skin.bmp", kLargeChanged}, {"font.bmp", "f"}}),
     {"changed skin.bmp 100000@1 | skin.bmp 100000@1"}},
    {"ChangedInSize",
     Archive({{"a.txt", "abc"}}),
     Folder({{"a.txt", "abcd"}}),
     {"changed a.txt 3@1 | a.txt 4@0"}},
    {"Added",
     Archive({{"a.txt", "a"}}),
     Archive({{"a.txt", "a"}, {"new.txt", "new"}}),
     {"added - | new.txt 3@2"}},
    {"Removed",
     Folder({{"a.txt", "a"}, {"old.txt", "old"}}),
     Archive({{"a.txt", "a"}}),
     {"removed old.txt 3@0 | -"}},
    {"MovedToTheEnd",
     Archive({{"x", "x"}, {"y", "y"}, {"z", "z"}}),
     Archive({{"y", "y"}, {"z", "z"}, {"x", "x"}}),
     {"moved x 1@1 | x 1@3"}},
    {"SwappedTheEarlierStays",
     Archive({{"x", "x"}, {"y", "y"}}),
     Archive({{"y", "y"}, {"x", "x"}}),
     {"moved y 1@2 | y 1@1"}},
    {"ShiftedByAnInsertionIsNotMoved",
     Archive({{"x", "x"}, {"y", "y"}}),
     Archive({{"new", "n"}, {"x", "x"}, {"y", "y"}}),
     {"added - | new 1@1"}},
    {"NoMovesAgainstAFolder",
     Archive({{"y", "y"}, {"x", "x"}}),
     Folder({{"x", "x"}, {"y", "y"}}),
     {}},
    {"ChangedIsNotMoved",
     Archive({{"x", "x"}, {"y", "y"}}),
     Archive({{"y", "Y"}, {"x", "x"}}),
     {"changed y 1@2 | y 1@1"}},
    {"LetterCaseOnly",
     Archive({{"Skin.BMP", "s"}}),
     Folder({{"skin.bmp", "s"}}),
     {"renamed Skin.BMP 1@1 | skin.bmp 1@0"}},
    {"LetterCaseOfWindows1252Letters",
     Archive({{"Caf\xC9 \x8A.txt", "c"}}),
     Archive({{"caf\xE9 \x9A.txt", "c"}}),
     {"renamed Caf\xC3\x89 \xC5\xA0.txt 1@1 | caf\xC3\xA9 \xC5\xA1.txt 1@1"}},
    {"LetterCaseAndContent",
     Archive({{"README.TXT", "old"}}),
     Archive({{"readme.txt", "new!"}}),
     {"changed README.TXT 3@1 | readme.txt 4@1", "renamed README.TXT 3@1 | readme.txt 4@1"}},
    {"TheLastOfANameCounts",
     Archive({{"a.txt", "shadowed"}, {"b", "b"}, {"A.TXT", "stays"}}),
     Archive({{"b", "b"}, {"A.TXT", "stays"}}),
     {}},
    {"EveryKindInItsOrder",
     Archive({{"b", "b"}, {"gone", "g"}, {"c", "c"}, {"Case", "k"}, {"a", "a"}, {"edit", "1"}}),
     Archive({{"a", "a"}, {"b", "b"}, {"c", "c"}, {"edit", "2"}, {"case", "k"}, {"Fresh", "f"}}),
     {"removed gone 1@2 | -", "added - | Fresh 1@6", "changed edit 1@6 | edit 1@4",
      "moved a 1@5 | a 1@1", "renamed Case 1@4 | case 1@5"}},
};

class DiffModsComparisonTest : public DiffModsTest,
                               public ::testing::WithParamInterface<Comparison> {};

TEST_P(DiffModsComparisonTest, NamesEachDifferenceOnce) {
  const std::filesystem::path a = Make("a", GetParam().a);
  const std::filesystem::path b = Make("b", GetParam().b);
  const auto compared = DiffMods(a, b);
  ASSERT_TRUE(compared.has_value()) << ArchiveErrorText(compared.error());
  EXPECT_EQ(Lines(*compared), GetParam().lines);
  EXPECT_EQ(compared->Equal(), GetParam().lines.empty());
  EXPECT_EQ(compared->a_form, GetParam().a.form);
  EXPECT_EQ(compared->b_form, GetParam().b.form);
}

INSTANTIATE_TEST_SUITE_P(Mods, DiffModsComparisonTest, ::testing::ValuesIn(kComparisons),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DiffModsTest, EntriesCarryTheirContentsSha256) {
  const std::filesystem::path a = Make("a", Archive({{"abc.txt", "abc"}}));
  const std::filesystem::path b = Make("b", Folder({}));
  const auto compared = DiffMods(a, b);
  ASSERT_TRUE(compared.has_value());
  ASSERT_EQ(compared->differences.size(), 1U);
  const std::array<std::uint8_t, 32> abc = {0xBA, 0x78, 0x16, 0xBF, 0x8F, 0x01, 0xCF, 0xEA,
                                            0x41, 0x41, 0x40, 0xDE, 0x5D, 0xAE, 0x22, 0x23,
                                            0xB0, 0x03, 0x61, 0xA3, 0x96, 0x17, 0x7A, 0x9C,
                                            0xB4, 0x10, 0xFF, 0x61, 0xF2, 0x00, 0x15, 0xAD};
  EXPECT_EQ(compared->differences[0].a->sha256, abc);
}

struct Failing {
  const char* label;
  std::string a_bytes;  // the archive a.dat, or nothing for none
  std::string b_bytes;  // likewise b.dat
  std::string text;     // the error, files by their names
};

// Testing plan: a damaged archive on either side, with the reason that testing it gives (Windows'
// names included); a missing side; a file that is no archive; two damaged sides, of which A's is
// told.
const Failing kFailing[] = {
    {"TruncatedA", ArchiveOf({{"a.txt", "abc"}}).substr(0, 18), ArchiveOf({{"a.txt", "abc"}}),
     "a.dat: archive is truncated in entry 1 (a.txt): chunk data ends at byte 18"},
    {"RefusedNameInB", ArchiveOf({{"a.txt", "abc"}}), ArchiveOf({{"a.txt", "abc"}, {"aux", "x"}}),
     "b.dat: entry 2 (aux) is refused: its name is a device name on Windows"},
    {"MissingB", ArchiveOf({{"a.txt", "abc"}}), "", "b.dat: no such file"},
    {"NoArchive", "just text", ArchiveOf({}),
     "a.dat: not a mod archive: it does not begin with \"PlumoFile\""},
    {"BothDamaged", "PlumoFile", "PlumoFil",
     "a.dat: archive is truncated: the entry count is missing at byte 9"},
};

class DiffModsFailingTest : public DiffModsTest, public ::testing::WithParamInterface<Failing> {};

TEST_P(DiffModsFailingTest, NamesTheSideAndTheReason) {
  if (!GetParam().a_bytes.empty()) {
    WriteBytes(directory_ / "a.dat", GetParam().a_bytes);
  }
  if (!GetParam().b_bytes.empty()) {
    WriteBytes(directory_ / "b.dat", GetParam().b_bytes);
  }
  const auto compared = DiffMods(directory_ / "a.dat", directory_ / "b.dat");
  ASSERT_FALSE(compared.has_value());
  EXPECT_EQ(ArchiveErrorText(compared.error(),
                             [](const std::filesystem::path& file) {
                               return platform::Utf8FromPath(file.filename());
                             }),
            GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Mods, DiffModsFailingTest, ::testing::ValuesIn(kFailing),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace

}  // namespace mod_archive
