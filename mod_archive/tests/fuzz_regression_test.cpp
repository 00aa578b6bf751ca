// Inputs that the fuzz targets once broke, each a named case with its bytes.
#include <gtest/gtest.h>

#include <string>

#include "mod_archive/list_archive.h"
#include "mod_archive/tests/test_support.h"
#include "mod_archive/unpack.h"

namespace mod_archive {

namespace {

using namespace std::string_literals;

// unpack_fuzzer, crash-28e1cad2: one entry whose name of 145 Windows-1252 bytes, most of them
// FF (y with diaeresis), comes to 394 bytes in UTF-8, more than a Linux file name holds. The
// listing accepted it while the unpack wrote the whole entry and then failed to name the file.
const std::string kNameTooLongForLinux =
    "\x50\x6c\x75\x6d\x6f\x46\x69\x6c\x65\x01\x91\x01\x78\x79\x7a\x7b"
    "\x7c\x7d\x7e\x7f\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\x8c\x8d\x8e"
    "\x8f\x90\x91\x92\x93\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"
    "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"
    "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"
    "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"
    "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xfb\xff\xff\xff\xff\xff"
    "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"
    "\xff\xff\xff\xff\xff\x6c\x71\x96\x97\x98\x99\x9a\x5b\x9c\x9d\x9e"
    "\x9f\xa0\xa1\xa2\xb3\x73\x2d\xa5\xa6\xa7\xa8\xa9\x01\x42\x43\x00"s;

TEST(FuzzRegressionTest, NameTooLongForLinuxIsRefusedAlikeByListAndUnpack) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows holds names of 255 UTF-16 units, so any archive name fits";
#endif
  TemporaryFolder directory;
  const std::filesystem::path archive = directory / "archive.dat";
  const std::filesystem::path out = directory / "out";
  std::filesystem::create_directory(out);
  WriteBytes(archive, kNameTooLongForLinux);

  const auto listed = ListArchive(archive);
  ASSERT_FALSE(listed.has_value());
  EXPECT_EQ(listed.error().code, ArchiveErrorCode::kEntryNameRefused);
  EXPECT_EQ(listed.error().name_refusal, EntryNameRefusal::kTooLongHere);
  const auto unpacked = UnpackArchive(archive, out);
  ASSERT_FALSE(unpacked.has_value());
  EXPECT_EQ(unpacked.error(), listed.error());
  EXPECT_TRUE(EntryNames(out).empty());
}

}  // namespace

}  // namespace mod_archive
