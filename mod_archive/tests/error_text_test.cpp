// The line a user reads: every file named as the front that shows the error names it.
#include "mod_archive/error_text.h"

#include <gtest/gtest.h>

#include <string>

namespace mod_archive {

namespace {

// A front that shows a file by something other than its path, as the command line shows the
// game's fixed paths by their Windows form.
std::string Bracketed(const std::filesystem::path& file) { return "[" + file.string() + "]"; }

TEST(ErrorTextTest, NamesEveryFileAsTheFrontShowsIt) {
  const PackError missing{PackErrorCode::kSourceMissing, "mods/a.txt", "no such file", {}};
  EXPECT_EQ(PackErrorText(missing), "mods/a.txt: no such file");
  EXPECT_EQ(PackErrorText(missing, Bracketed), "[mods/a.txt]: no such file");

  const PackError duplicate{PackErrorCode::kDuplicateName, "b/SKIN.BMP", "SKIN.BMP", "a/skin.bmp"};
  EXPECT_EQ(PackErrorText(duplicate, Bracketed),
            "[b/SKIN.BMP]: has the same name as [a/skin.bmp] in the archive (\"SKIN.BMP\"); "
            "Windows sees one file");

  const UnpackError truncated{UnpackErrorCode::kTruncated, UnpackErrorKind::kFailure, "g.dat",
                              "archive is truncated: the entry count is missing at byte 9"};
  EXPECT_EQ(UnpackErrorText(truncated),
            "g.dat: archive is truncated: the entry count is missing at byte 9");
  EXPECT_EQ(UnpackErrorText(truncated, Bracketed),
            "[g.dat]: archive is truncated: the entry count is missing at byte 9");
}

}  // namespace

}  // namespace mod_archive
