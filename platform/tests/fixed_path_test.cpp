// Tests of finding the fixed Windows output file under Wine's drive C:.
#include "platform/fixed_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace platform {

namespace {

#ifndef _WIN32
// Sets (or, with no value, unsets) a variable for one test and restores it afterwards.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    Set(value);
  }
  ~ScopedVariable() { Set(old_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

  const char* name_;
  std::optional<std::string> old_;
};

struct PathCase {
  const char* name;
  std::optional<std::string> wine_prefix;
  std::string windows_path;
  std::string native_path;
};

TEST(FixedPathTest, DriveCIsTheWinePrefixDriveC) {
  const PathCase cases[] = {
      {"prefix set", "/games/wine", R"(C:\char.chr)", "/games/wine/drive_c/char.chr"},
      {"prefix empty", "", R"(C:\char.chr)", "/home/modder/.wine/drive_c/char.chr"},
      {"prefix unset", std::nullopt, R"(C:\char.chr)", "/home/modder/.wine/drive_c/char.chr"},
      {"folders", "/p", R"(C:\temp\qorvant\graphics.dat)", "/p/drive_c/temp/qorvant/graphics.dat"},
  };
  for (const PathCase& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    const ScopedVariable home("HOME", "/home/modder");
    const ScopedVariable prefix("WINEPREFIX", test_case.wine_prefix);
    EXPECT_EQ(NativePathOf(test_case.windows_path).string(), test_case.native_path);
  }
}

TEST(FixedPathTest, DescriptionShowsBothForms) {
  const ScopedVariable prefix("WINEPREFIX", "/games/wine");
  EXPECT_EQ(DescribeFixedPath(kCharacterFilePath), R"(C:\char.chr (/games/wine/drive_c/char.chr))");
}
#else
TEST(FixedPathTest, WindowsKeepsThePathAsWritten) {
  EXPECT_EQ(NativePathOf(kCharacterFilePath).string(), R"(C:\char.chr)");
  EXPECT_EQ(DescribeFixedPath(kCharacterFilePath), R"(C:\char.chr)");
}
#endif

}  // namespace

}  // namespace platform
