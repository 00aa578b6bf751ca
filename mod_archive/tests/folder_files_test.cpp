// A folder's files as a mod: what a drop of the folder on the window takes, and in its order.
#include "mod_archive/folder_files.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <string>
#include <vector>

#include "mod_archive/tests/test_support.h"
#include "platform/utf8_path.h"

namespace mod_archive {

namespace {

class FolderFilesTest : public ::testing::Test {
 protected:
  std::vector<std::string> Names() {
    const auto files = FolderFiles(directory_.Path());
    EXPECT_TRUE(files.has_value()) << ArchiveErrorText(files.error());
    std::vector<std::string> names;
    for (const FolderFile& file : files.value_or(std::vector<FolderFile>())) {
      EXPECT_EQ(file.path, directory_.Path() / platform::PathFromUtf8(file.name));
      names.push_back(file.name);
    }
    return names;
  }

  TemporaryFolder directory_;
};

// Letter case aside, then byte order: "_" before every letter, the Windows-1252 letters after
// ASCII and folded too (\xC3\x89 is É), names equal but for case upper case first where the
// file system holds both.
TEST_F(FolderFilesTest, SortsByNameWithLetterCaseAside) {
  const std::string eclat =
      "\xC3\x89"
      "clat";
  const std::string elan = "\xC3\xA9lan";
  std::vector<std::string> names = {"beta", "alpha", "Zeta", elan, "_under", eclat, "b2"};
  std::vector<std::string> expected = {"_under", "alpha", "b2", "beta", "Zeta", eclat, elan};
#ifndef _WIN32
  names.emplace_back("Alpha");
  expected.insert(expected.begin() + 1, "Alpha");
#endif
  for (const std::string& name : names) {
    WriteBytes(directory_.Path() / platform::PathFromUtf8(name), "x");
  }
  EXPECT_EQ(Names(), expected);
}

TEST_F(FolderFilesTest, LeavesOutSubfoldersHiddenFilesAndWhatIsNoRegularFile) {
  WriteBytes(directory_ / "skin.bmp", "s");
  WriteBytes(directory_ / ".DS_Store", "hidden");
  WriteBytes(directory_ / "._skin.bmp", "hidden");
  std::filesystem::create_directories(directory_ / "sub");
  WriteBytes(directory_ / "sub" / "deeper.bmp", "d");
  WriteBytes(directory_ / "empty.txt", "");
  EXPECT_EQ(Names(), (std::vector<std::string>{"empty.txt", "skin.bmp"}));
}

#ifdef _WIN32
TEST_F(FolderFilesTest, LeavesOutFilesWithTheHiddenAttribute) {
  WriteBytes(directory_ / "Thumbs.db", "t");
  WriteBytes(directory_ / "skin.bmp", "s");
  ASSERT_NE(SetFileAttributesW((directory_ / "Thumbs.db").c_str(), FILE_ATTRIBUTE_HIDDEN), 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"skin.bmp"});
}
#else
// A link is what it leads to, as the packer reads through it; a broken one is nothing.
TEST_F(FolderFilesTest, TakesLinksToFilesOnly) {
  WriteBytes(directory_ / "real.bmp", "r");
  std::filesystem::create_directories(directory_ / "sub");
  std::filesystem::create_symlink("real.bmp", directory_ / "link.bmp");
  std::filesystem::create_directory_symlink("sub", directory_ / "sub_link");
  std::filesystem::create_symlink("missing", directory_ / "broken");
  EXPECT_EQ(Names(), (std::vector<std::string>{"link.bmp", "real.bmp"}));
}
#endif

TEST_F(FolderFilesTest, AFolderThatIsNoneIsTheError) {
  const auto missing = FolderFiles(directory_ / "missing");
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error(), (ArchiveError{ArchiveErrorCode::kNoSuchFile, directory_ / "missing"}));
  WriteBytes(directory_ / "file", "f");
  const auto file = FolderFiles(directory_ / "file");
  ASSERT_FALSE(file.has_value());
  EXPECT_EQ(file.error(), (ArchiveError{ArchiveErrorCode::kNotAFolder, directory_ / "file"}));
}

}  // namespace

}  // namespace mod_archive
