// Tests of finding the fixed Windows files and folders under Wine's drive C:.
#include "platform/fixed_path.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/testing/scoped_variable.h"

namespace platform {

namespace {

#ifndef _WIN32
using testing::ScopedVariable;

constexpr const char* kNoDriveC = "cannot find drive C: neither WINEPREFIX nor HOME is set";

struct PathCase {
  const char* name;
  std::optional<std::string> wine_prefix;  // no value: unset
  std::optional<std::string> home;
  std::string windows_path;
  std::string native_path;  // empty when there is none
  std::string error;        // FormatFixedPathError's line when there is no native path
  std::string description;  // DescribeFixedPath
};

// Testing plan: WINEPREFIX wins over HOME; an empty variable counts as unset, so that neither a
// prefix nor a home of "" ever puts drive C: in the current folder; with neither the path is an
// error that names it, and its description is the Windows form alone.
TEST(FixedPathTest, DriveCIsTheWinePrefixDriveC) {
  const PathCase cases[] = {
      {"prefix set", "/games/wine", "/home/modder", R"(C:\char.chr)",
       "/games/wine/drive_c/char.chr", "", R"(C:\char.chr (/games/wine/drive_c/char.chr))"},
      {"prefix empty", "", "/home/modder", R"(C:\char.chr)", "/home/modder/.wine/drive_c/char.chr",
       "", R"(C:\char.chr (/home/modder/.wine/drive_c/char.chr))"},
      {"prefix unset", std::nullopt, "/home/modder", R"(C:\char.chr)",
       "/home/modder/.wine/drive_c/char.chr", "",
       R"(C:\char.chr (/home/modder/.wine/drive_c/char.chr))"},
      {"prefix without home", "/p", std::nullopt, R"(C:\temp\qorvant\graphics.dat)",
       "/p/drive_c/temp/qorvant/graphics.dat", "",
       R"(C:\temp\qorvant\graphics.dat (/p/drive_c/temp/qorvant/graphics.dat))"},
      {"folder", "/p", "/home/modder", R"(C:\temp\qorvant)", "/p/drive_c/temp/qorvant", "",
       R"(C:\temp\qorvant (/p/drive_c/temp/qorvant))"},
      {"neither set", std::nullopt, std::nullopt, R"(C:\char.chr)", "",
       std::string(R"(C:\char.chr: )") + kNoDriveC, R"(C:\char.chr)"},
      {"both empty", "", "", R"(C:\temp\qorvant\graphics.dat)", "",
       std::string(R"(C:\temp\qorvant\graphics.dat: )") + kNoDriveC,
       R"(C:\temp\qorvant\graphics.dat)"},
      {"prefix unset, home empty", std::nullopt, "", R"(C:\temp\qorvant)", "",
       std::string(R"(C:\temp\qorvant: )") + kNoDriveC, R"(C:\temp\qorvant)"},
  };
  for (const PathCase& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    const ScopedVariable home("HOME", test_case.home);
    const ScopedVariable prefix("WINEPREFIX", test_case.wine_prefix);
    const auto native = NativePathOf(test_case.windows_path);
    if (test_case.native_path.empty()) {
      ASSERT_FALSE(native.has_value()) << native->string();
      EXPECT_EQ(native.error().windows_path, test_case.windows_path);
      EXPECT_EQ(FormatFixedPathError(native.error()), test_case.error);
    } else {
      ASSERT_TRUE(native.has_value()) << FormatFixedPathError(native.error());
      EXPECT_EQ(native->string(), test_case.native_path);
    }
    EXPECT_EQ(DescribeFixedPath(test_case.windows_path), test_case.description);
  }
}
#else
TEST(FixedPathTest, WindowsKeepsThePathAsWritten) {
  const auto native = NativePathOf(kCharacterFilePath);
  ASSERT_TRUE(native.has_value());
  EXPECT_EQ(native->string(), R"(C:\char.chr)");
  EXPECT_EQ(DescribeFixedPath(kCharacterFilePath), R"(C:\char.chr)");
}
#endif

}  // namespace

}  // namespace platform
