// Pack: the exact layout for scripted draws, every refusal, and what a failure leaves behind.
#include "mod_archive/pack.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "mod_archive/tests/test_support.h"

namespace mod_archive {

namespace {

using namespace std::string_literals;

class PackTest : public ::testing::Test {
 protected:
  std::filesystem::path Source(const std::string& name, const std::string& content) {
    const std::filesystem::path path = directory_ / name;
    std::filesystem::create_directories(path.parent_path());
    WriteBytes(path, content);
    return path;
  }

  // Everything in the test's directory but the archive is a source the test
  // made, so any other name is a temporary file left behind.
  void ExpectNoTemporaryFiles() {
    for (const std::string& name : EntryNames(directory_.Path())) {
      EXPECT_EQ(name.rfind(".plumora-", 0), std::string::npos) << name;
    }
  }

  TemporaryFolder directory_;
  std::filesystem::path archive_ = directory_ / "mod.dat";
};

struct Layout {
  const char* label;
  std::vector<std::pair<std::string, std::string>> files;  // path below the directory, content
  std::vector<double> draws;
  std::string archive;
};

const std::string k57Bytes = PatternBytes(57, 57);
const std::string k300Bytes = PatternBytes(300, 300);

// Testing plan: the format's own example; a file one byte past the smallest
// drawn chunk; the longest chunk and continuation; list order, each entry
// with draws of its own; the characters next to the letters that have a case
// partner (D7 between C0-D6 and D8-DE, DF after them), which are no letters.
const Layout kLayouts[] = {
    {"FormatExample",
     {{"mods/a.txt", "abc"}},
     {0.0},
     "PlumoFile\x01\x05"
     "a.txt\x02"
     "abc\x00"s},
    {"NoFiles", {}, {}, "PlumoFile\x00"s},
    {"ShortestDrawThenOneByte",
     {{"x.bin", k57Bytes}},
     {0.0, 0.25, 0.0},
     ArchiveBytes(1)
         .Name("x.bin")
         .Chunk(k57Bytes.substr(0, 56), 64)
         .Chunk(k57Bytes.substr(56), 0)
         .Bytes()},
    {"LongestDraws",
     {{"x.bin", k300Bytes}},
     {kLargestDraw, kLargestDraw, 0.75},
     ArchiveBytes(1)
         .Name("x.bin")
         .Chunk(k300Bytes.substr(0, 255), 255)
         .Chunk(k300Bytes.substr(255), 0)
         .Bytes()},
    {"ListOrder",
     {{"b.txt", "bee"}, {"a.txt", k57Bytes}, {"sub/c.txt", "sea"}},
     {0.5, 0.0, 0.75, 0.0, 0.5},
     ArchiveBytes(3)
         .Name("b.txt")
         .Chunk("bee", 0)
         .Name("a.txt")
         .Chunk(k57Bytes.substr(0, 56), 192)
         .Chunk(k57Bytes.substr(56), 0)
         .Name("c.txt")
         .Chunk("sea", 0)
         .Bytes()},
    {"NamesThatOnlyLookLikeCasePairs",
     {{"x/\xC3\x97", "times"},
      {"y/\xC3\xB7", "divide"},
      {"z/\xC3\x9F", "sharp s"},
      {"w/\xC3\xBF", "y"}},
     {0.0, 0.0, 0.0, 0.0},
     ArchiveBytes(4)
         .Name("\xD7")
         .Chunk("times", 0)
         .Name("\xF7")
         .Chunk("divide", 0)
         .Name("\xDF")
         .Chunk("sharp s", 0)
         .Name("\xFF")
         .Chunk("y", 0)
         .Bytes()},
};

class PackLayoutTest : public PackTest, public ::testing::WithParamInterface<Layout> {};

TEST_P(PackLayoutTest, WritesTheLayoutWithTheDrawsInOrder) {
  std::vector<std::filesystem::path> sources;
  for (const auto& [name, content] : GetParam().files) {
    sources.push_back(Source(name, content));
  }
  ScriptedRandomSource random(GetParam().draws);
  const auto packed = Pack(archive_, sources, random);
  ASSERT_TRUE(packed.has_value()) << ArchiveErrorText(packed.error());
  EXPECT_EQ(ReadBytes(archive_), GetParam().archive);
  EXPECT_EQ(random.Used(), GetParam().draws.size());
  ExpectNoTemporaryFiles();
}

INSTANTIATE_TEST_SUITE_P(Lists, PackLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.label); });

struct Refusal {
  const char* label;
  // Makes what the list names; returns the list and the file the error names.
  std::pair<std::vector<std::filesystem::path>, std::filesystem::path> (*make)(
      const TemporaryFolder& directory);
  // The error's parts but its file, which names what `make` returns.
  ArchiveError parts;
};

using Made = std::pair<std::vector<std::filesystem::path>, std::filesystem::path>;

Made One(const std::filesystem::path& path) { return {{path}, path}; }

ArchiveError Code(ArchiveErrorCode code) { return {code, {}}; }

ArchiveError TooManyListed(std::size_t count) {
  ArchiveError error{ArchiveErrorCode::kTooManyFiles, {}};
  error.listed_count = count;
  return error;
}

ArchiveError NameOfLength(std::size_t length) {
  ArchiveError error{ArchiveErrorCode::kNameTooLong, {}};
  error.name_length = length;
  return error;
}

Made AfterAGoodFile(const TemporaryFolder& directory, const std::filesystem::path& path) {
  WriteBytes(directory / "good.txt", "good");
  return {{directory / "good.txt", path}, path};
}

// Testing plan: each check on its own, after a good file where the check
// needs the file system, so that a refusal is seen to write nothing at all.
const Refusal kRefusals[] = {
    {"TooManyFiles",
     [](const TemporaryFolder& directory) {
       return Made{std::vector<std::filesystem::path>(256, directory / "any"),
                   directory / "mod.dat"};
     },
     TooManyListed(256)},
    {"Missing",
     [](const TemporaryFolder& directory) {
       return AfterAGoodFile(directory, directory / "gone.txt");
     },
     Code(ArchiveErrorCode::kNoSuchFile)},
    {"Directory",
     [](const TemporaryFolder& directory) {
       std::filesystem::create_directory(directory / "folder");
       return AfterAGoodFile(directory, directory / "folder");
     },
     Code(ArchiveErrorCode::kNotRegularFile)},
#ifndef _WIN32  // Windows keeps its named pipes and devices outside the file system
    {"Pipe",
     [](const TemporaryFolder& directory) {
       EXPECT_EQ(mkfifo((directory / "pipe").c_str(), 0600), 0);
       return AfterAGoodFile(directory, directory / "pipe");
     },
     Code(ArchiveErrorCode::kNotRegularFile)},
    {"Device",
     [](const TemporaryFolder& directory) {
       return AfterAGoodFile(directory, std::filesystem::path("/dev/zero"));
     },
     Code(ArchiveErrorCode::kNotRegularFile)},
#endif
    {"EmptyFile",
     [](const TemporaryFolder& directory) {
       WriteBytes(directory / "empty.txt", "");
       return AfterAGoodFile(directory, directory / "empty.txt");
     },
     Code(ArchiveErrorCode::kEmptyFile)},
    {"NoFileName", [](const TemporaryFolder& directory) { return One(directory.Path() / ""); },
     Code(ArchiveErrorCode::kNoFileName)},
    {"NotInWindows1252",
     [](const TemporaryFolder& directory) {
       WriteBytes(directory / "\xE6\x97\xA5\xE6\x9C\xAC.txt", "x");
       return AfterAGoodFile(directory, directory / "\xE6\x97\xA5\xE6\x9C\xAC.txt");
     },
     Code(ArchiveErrorCode::kNameNotWindows1252)},
#ifndef _WIN32  // there a backslash separates folders, and every name has a UTF-8 form
    {"Backslash",
     [](const TemporaryFolder& directory) {
       WriteBytes(directory / "a\\b.txt", "x");
       return AfterAGoodFile(directory, directory / "a\\b.txt");
     },
     Code(ArchiveErrorCode::kNameHasBackslash)},
    {"NotUtf8",
     [](const TemporaryFolder& directory) {
       WriteBytes(directory.Path() / "caf\xE9.txt", "x");
       return AfterAGoodFile(directory, directory.Path() / "caf\xE9.txt");
     },
     Code(ArchiveErrorCode::kNameNotUtf8)},
#endif
    {"NameTooLong",
     // Longer than any file system takes, so the name is refused before the file is looked for.
     [](const TemporaryFolder& directory) { return One(directory / std::string(256, 'n')); },
     NameOfLength(256)},
};

class PackRefusalTest : public PackTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PackRefusalTest, RefusesNamingTheFileAndWritesNothing) {
  const auto [sources, named] = GetParam().make(directory_);
  WriteBytes(archive_, "the old archive");
  ScriptedRandomSource random({});
  const auto packed = Pack(archive_, sources, random);
  ASSERT_FALSE(packed.has_value());
  ArchiveError expected = GetParam().parts;
  expected.file = named;
  EXPECT_EQ(packed.error(), expected);
  EXPECT_EQ(ReadBytes(archive_), "the old archive");
  EXPECT_EQ(random.Used(), 0u);
  ExpectNoTemporaryFiles();
}

INSTANTIATE_TEST_SUITE_P(Lists, PackRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.label); });

#ifndef _WIN32  // Windows cannot create these names, so no such file is there to list
struct WindowsName {
  const char* label;
  const char* name;
  EntryNameRefusal refusal;
};

// Testing plan: each reason the unpacker on Windows refuses a name, for names that Linux holds,
// so that no archive made here is one the game's system cannot unpack.
const WindowsName kWindowsNames[] = {
    {"Colon", "a:b.bmp", EntryNameRefusal::kWindowsCharacter},
    {"Question", "what?.bmp", EntryNameRefusal::kWindowsCharacter},
    {"Pipe", "pipe|name", EntryNameRefusal::kWindowsCharacter},
    {"Tab", "tab\tname.bmp", EntryNameRefusal::kControlCharacter},
    {"TrailingDot", "trail.", EntryNameRefusal::kTrailingDotOrBlank},
    {"TrailingBlank", "trail ", EntryNameRefusal::kTrailingDotOrBlank},
    {"Nul", "nul.txt", EntryNameRefusal::kDeviceName},
    {"Com1", "COM1.bmp", EntryNameRefusal::kDeviceName},
    {"ConsoleInput", "CONIN$", EntryNameRefusal::kDeviceName},
    {"ConsoleOutput", "conout$.txt", EntryNameRefusal::kDeviceName},
};

class PackWindowsNameTest : public PackTest, public ::testing::WithParamInterface<WindowsName> {};

TEST_P(PackWindowsNameTest, RefusesNamingTheFileAndTheReason) {
  const std::vector<std::filesystem::path> sources = {Source("good.txt", "good"),
                                                      Source(GetParam().name, "x")};
  WriteBytes(archive_, "the old archive");
  ScriptedRandomSource random({});
  const auto packed = Pack(archive_, sources, random);
  ASSERT_FALSE(packed.has_value());
  ArchiveError expected{ArchiveErrorCode::kNameRefusedByWindows, sources[1]};
  expected.name_refusal = GetParam().refusal;
  EXPECT_EQ(packed.error(), expected);
  EXPECT_EQ(ReadBytes(archive_), "the old archive");
  ExpectNoTemporaryFiles();
}

INSTANTIATE_TEST_SUITE_P(Names, PackWindowsNameTest, ::testing::ValuesIn(kWindowsNames),
                         [](const auto& info) { return std::string(info.param.label); });
#endif

struct SameName {
  const char* label;
  std::vector<std::string> files;  // paths below the test's directory, UTF-8
  std::size_t first;               // the file whose name a later one repeats
  std::size_t second;              // the file refused
  std::string name;                // the refused file's name, UTF-8
};

// Testing plan: one path listed twice; one name from two folders; names that
// differ only in ASCII case; each Windows-1252 case pair beyond ASCII (8A/9A,
// 8C/9C, 8E/9E, 9F/FF, and C0/E0 and DE/FE at either end of the Latin-1
// letters); a clash with an earlier file that is not the one just before.
const SameName kSameNames[] = {
    {"SamePathTwice", {"mods/skin.bmp", "mods/skin.bmp"}, 0, 1, "skin.bmp"},
    {"TwoFolders", {"a/skin.bmp", "b/skin.bmp"}, 0, 1, "skin.bmp"},
    {"AsciiCase", {"a/skin.bmp", "b/SKIN.BMP"}, 0, 1, "SKIN.BMP"},
    {"SCaron", {"a/\xC5\xA0", "b/\xC5\xA1"}, 0, 1, "\xC5\xA1"},
    {"OeLigature", {"a/\xC5\x93uvre", "b/\xC5\x92UVRE"}, 0, 1, "\xC5\x92UVRE"},
    {"ZCaron", {"a/\xC5\xBD", "b/\xC5\xBE"}, 0, 1, "\xC5\xBE"},
    {"YDiaeresis", {"a/\xC3\xBF", "b/\xC5\xB8"}, 0, 1, "\xC5\xB8"},
    {"AGrave", {"a/\xC3\x80", "b/\xC3\xA0"}, 0, 1, "\xC3\xA0"},
    {"Thorn", {"a/\xC3\xBE", "b/\xC3\x9E"}, 0, 1, "\xC3\x9E"},
    {"EarlierInTheList", {"a/font.bmp", "a/skin.bmp", "b/Font.bmp"}, 0, 2, "Font.bmp"},
};

class PackSameNameTest : public PackTest, public ::testing::WithParamInterface<SameName> {};

TEST_P(PackSameNameTest, RefusesNamingBothFilesAndWritesNothing) {
  std::vector<std::filesystem::path> sources;
  for (const std::string& file : GetParam().files) {
    sources.push_back(Source(file, "content"));
  }
  WriteBytes(archive_, "the old archive");
  ScriptedRandomSource random({});
  const auto packed = Pack(archive_, sources, random);
  ASSERT_FALSE(packed.has_value());
  const std::filesystem::path& first = sources[GetParam().first];
  const std::filesystem::path& second = sources[GetParam().second];
  ArchiveError expected{ArchiveErrorCode::kDuplicateName, second};
  expected.entry_name = GetParam().name;
  expected.first_file = first;
  EXPECT_EQ(packed.error(), expected);
  EXPECT_EQ(ReadBytes(archive_), "the old archive");
  EXPECT_EQ(random.Used(), 0u);
  ExpectNoTemporaryFiles();
}

INSTANTIATE_TEST_SUITE_P(Lists, PackSameNameTest, ::testing::ValuesIn(kSameNames),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PackTest, RefusalCreatesNoArchiveWhereNoneWas) {
  const std::vector<std::filesystem::path> sources = {directory_ / "gone.txt"};
  ScriptedRandomSource random({});
  ASSERT_FALSE(Pack(archive_, sources, random).has_value());
  EXPECT_FALSE(std::filesystem::exists(archive_));
  // Opening a source for writing would create it; the packer only reads its sources.
  EXPECT_FALSE(std::filesystem::exists(directory_ / "gone.txt"));
}

// Windows has no permission bits that forbid reading: perms::none only sets read-only there.
#ifndef _WIN32
TEST_F(PackTest, UnreadableFileIsRefused) {
  if (geteuid() == 0) {
    GTEST_SKIP() << "root reads every file";
  }
  const std::filesystem::path locked = Source("locked.txt", "secret");
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  const std::vector<std::filesystem::path> sources = {locked};
  ScriptedRandomSource random({});
  const auto packed = Pack(archive_, sources, random);
  ASSERT_FALSE(packed.has_value());
  EXPECT_EQ(packed.error().code, ArchiveErrorCode::kReadFailed);
  EXPECT_EQ(packed.error().file, locked);
  EXPECT_EQ(packed.error().system_error, std::errc::permission_denied);
  EXPECT_FALSE(std::filesystem::exists(archive_));
}
#endif

TEST_F(PackTest, LimitsOfTheOneByteFieldsFit) {
  std::vector<std::filesystem::path> sources;
  sources.reserve(255);
  for (int index = 0; index < 254; ++index) {
    sources.push_back(Source("many/" + std::to_string(index), "x"));
  }
  const std::string long_name(255, 'n');
  sources.push_back(Source(long_name, "y"));
  ConstantRandomSource random(0.0);
  const auto packed = Pack(archive_, sources, random);
  ASSERT_TRUE(packed.has_value()) << ArchiveErrorText(packed.error());
  const std::string archive = ReadBytes(archive_);
  EXPECT_EQ(static_cast<unsigned char>(archive[9]), 255);
  EXPECT_EQ(archive.substr(archive.size() - 259), "\xFF"s + long_name + "\x00y\x00"s);
}

TEST_F(PackTest, ReplacesALongerArchiveWhole) {
  WriteBytes(archive_, std::string(5000, 'o'));
  const std::vector<std::filesystem::path> sources = {Source("a.txt", "abc")};
  ScriptedRandomSource random({0.0});
  ASSERT_TRUE(Pack(archive_, sources, random).has_value());
  EXPECT_EQ(ReadBytes(archive_),
            "PlumoFile\x01\x05"
            "a.txt\x02"
            "abc\x00"s);
}

struct SelfListing {
  const char* label;
  std::filesystem::path archive;  // below the test's directory, which holds a.bmp and b.bmp
  std::vector<std::filesystem::path> sources;  // likewise
  std::size_t listed;                          // the source that is the archive's file
  enum class Link : std::uint8_t { kNone, kSymbolic, kHard } link = Link::kNone;
};

// Testing plan: the archive named as a listed file is named, by the same spelling after another
// file, through "..", as a link to the source and as a second name (a hard link) of it, and on
// Windows in another letter case: the same file, not the same spelling.
const SelfListing kSelfListings[] = {
    {"SameName", "a.bmp", {"a.bmp", "a.bmp", "b.bmp"}, 0},
    {"AfterAnotherFile", "b.bmp", {"a.bmp", "b.bmp"}, 1},
    {"ThroughDotDot", "sub/../a.bmp", {"b.bmp", "a.bmp"}, 1},
    {"SymbolicLinkAsArchive", "link.dat", {"b.bmp", "a.bmp"}, 1, SelfListing::Link::kSymbolic},
    {"HardLinkAsArchive", "second.dat", {"a.bmp"}, 0, SelfListing::Link::kHard},
#ifdef _WIN32
    {"OtherLetterCase", "A.BMP", {"a.bmp"}, 0},
#endif
};

void PrintTo(const SelfListing& listing, std::ostream* out) { *out << listing.label; }

class PackSelfListingTest : public PackTest, public ::testing::WithParamInterface<SelfListing> {};

TEST_P(PackSelfListingTest, RefusesNamingBothAndDestroysNothing) {
  const SelfListing& listing = GetParam();
  std::filesystem::create_directory(directory_ / "sub");
  std::vector<std::filesystem::path> sources;
  for (const std::filesystem::path& source : listing.sources) {
    sources.push_back(directory_.Path() / source);
    WriteBytes(sources.back(), "content of " + source.string());
  }
  const std::filesystem::path archive = directory_.Path() / listing.archive;
  std::error_code link_error;
  if (listing.link == SelfListing::Link::kSymbolic) {
    std::filesystem::create_symlink(sources[listing.listed], archive, link_error);
  } else if (listing.link == SelfListing::Link::kHard) {
    std::filesystem::create_hard_link(sources[listing.listed], archive, link_error);
  }
#ifdef _WIN32
  // Windows lets only privileged users and developer mode make symbolic links; Wine none at all.
  if (link_error) GTEST_SKIP() << "no such link here: " << link_error.message();
#endif
  ASSERT_FALSE(link_error) << link_error.message();

  ScriptedRandomSource random({0.0, 0.0, 0.0});
  const auto packed = Pack(archive, sources, random);
  ASSERT_FALSE(packed.has_value());
  ArchiveError expected{ArchiveErrorCode::kArchiveIsListedFile, archive};
  expected.listed_file = sources[listing.listed];
  EXPECT_EQ(packed.error(), expected);
  for (std::size_t index = 0; index < sources.size(); ++index) {
    EXPECT_EQ(ReadBytes(sources[index]), "content of " + listing.sources[index].string());
  }
  EXPECT_EQ(random.Used(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Lists, PackSelfListingTest, ::testing::ValuesIn(kSelfListings),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PackTest, ArchiveOfTheSameNameInAnotherFolderIsNoSource) {
  const std::vector<std::filesystem::path> sources = {Source("mods/mod.dat", "abc")};
  ScriptedRandomSource random({0.0});
  ASSERT_TRUE(Pack(archive_, sources, random).has_value());
  EXPECT_EQ(ReadBytes(archive_),
            "PlumoFile\x01\x07"
            "mod.dat\x02"
            "abc\x00"s);
}

TEST_F(PackTest, ArchiveInAMissingFolderIsAWriteFailure) {
  const std::filesystem::path archive = directory_ / "missing" / "mod.dat";
  const std::vector<std::filesystem::path> sources = {Source("a.txt", "abc")};
  ScriptedRandomSource random({});
  const auto packed = Pack(archive, sources, random);
  ASSERT_FALSE(packed.has_value());
  EXPECT_EQ(packed.error().code, ArchiveErrorCode::kWriteFailed);
  EXPECT_EQ(packed.error().file, archive);
  EXPECT_EQ(packed.error().write_step, platform::WriteStep::kCreate);
  EXPECT_EQ(packed.error().system_error, std::errc::no_such_file_or_directory);
}

TEST_F(PackTest, ArchivePathThatIsAFolderFailsAndLeavesNoTemporaryFile) {
  std::filesystem::create_directory(archive_);
  const std::vector<std::filesystem::path> sources = {Source("a.txt", "abc")};
  ScriptedRandomSource random({0.0});
  const auto packed = Pack(archive_, sources, random);
  ASSERT_FALSE(packed.has_value());
  EXPECT_EQ(packed.error().code, ArchiveErrorCode::kWriteFailed);
  EXPECT_EQ(packed.error().file, archive_);
  // A folder in the archive's place is found before any temporary file is made.
  EXPECT_EQ(packed.error().write_step, platform::WriteStep::kInspect);
  EXPECT_TRUE(std::filesystem::is_directory(archive_));
  ExpectNoTemporaryFiles();
}

struct Change {
  const char* label;
  void (*change)(const std::filesystem::path& source);
};

// The change happens when Pack reports that it starts on the file, after the
// file was measured and before a byte of it is read.
const Change kChanges[] = {
    {"Shrinks", [](const std::filesystem::path& p) { std::filesystem::resize_file(p, 100); }},
    {"Grows",
     [](const std::filesystem::path& p) {
       std::filesystem::resize_file(p, std::filesystem::file_size(p) + 1);
     }},
    {"GrowsPastABlock",
     [](const std::filesystem::path& p) {
       std::filesystem::resize_file(p, std::filesystem::file_size(p) + (3 << 20));
     }},
};

class PackChangeTest : public PackTest, public ::testing::WithParamInterface<Change> {};

TEST_P(PackChangeTest, SourceChangingSizeIsAnErrorAndWritesNothing) {
  const std::filesystem::path changing = Source("changing.bin", PatternBytes(200000, 3));
  const std::vector<std::filesystem::path> sources = {Source("first.txt", "first"), changing};
  WriteBytes(archive_, "the old archive");
  Mt19937RandomSource random;
  bool changed = false;
  const auto packed = Pack(archive_, sources, random,
                           [&](const std::filesystem::path& source, std::uint64_t, std::uint64_t) {
                             if (source == changing && !changed) {
                               changed = true;
                               GetParam().change(changing);
                             }
                             return PackProgressAnswer::kContinue;
                           });
  ASSERT_FALSE(packed.has_value());
  ArchiveError expected{ArchiveErrorCode::kSourceChanged, changing};
  expected.expected_size = 200000;
  EXPECT_EQ(packed.error(), expected);
  EXPECT_EQ(ReadBytes(archive_), "the old archive");
  ExpectNoTemporaryFiles();
}

INSTANTIATE_TEST_SUITE_P(Changes, PackChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PackTest, ReportsProgressBetweenChunksUpToTheTotal) {
  const std::filesystem::path big = Source("big.bin", PatternBytes(1 << 20, 4));
  const std::filesystem::path small = Source("small.bin", "tiny");
  const std::vector<std::filesystem::path> sources = {big, small};
  struct Report {
    std::filesystem::path source;
    std::uint64_t done;
    std::uint64_t total;
  };
  std::vector<Report> reports;
  Mt19937RandomSource random;
  const auto packed =
      Pack(archive_, sources, random,
           [&](const std::filesystem::path& source, std::uint64_t done, std::uint64_t total) {
             reports.push_back({source, done, total});
             return PackProgressAnswer::kContinue;
           });
  ASSERT_TRUE(packed.has_value()) << ArchiveErrorText(packed.error());
  ASSERT_GT(reports.size(), 10u);
  EXPECT_EQ(reports.front().source, big);
  EXPECT_EQ(reports.front().done, 0u);
  EXPECT_EQ(reports.back().done, (1u << 20) + 4);
  std::uint64_t previous = 0;
  for (const Report& report : reports) {
    EXPECT_EQ(report.total, (1u << 20) + 4);
    EXPECT_GE(report.done, previous);
    previous = report.done;
  }
  EXPECT_TRUE(std::any_of(reports.begin(), reports.end(),
                          [&](const Report& report) { return report.source == small; }));
}

TEST_F(PackTest, CancelWritesNothing) {
  const std::vector<std::filesystem::path> sources = {Source("big.bin", PatternBytes(1 << 20, 5))};
  WriteBytes(archive_, "the old archive");
  int calls = 0;
  Mt19937RandomSource random;
  const auto packed = Pack(
      archive_, sources, random, [&](const std::filesystem::path&, std::uint64_t, std::uint64_t) {
        return ++calls == 3 ? PackProgressAnswer::kCancel : PackProgressAnswer::kContinue;
      });
  ASSERT_FALSE(packed.has_value());
  EXPECT_EQ(packed.error().code, ArchiveErrorCode::kCancelled);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(ReadBytes(archive_), "the old archive");
  ExpectNoTemporaryFiles();
}

// Checked by hand against the unseeded engine's first outputs 3499211612,
// 581869302 and 3890346734: u = 0.8147 gives L = 217 (218 bytes), then
// u = 0.1355 the continuation 35; u = 0.9058 gives L = 236, which ends the
// random chunks, so the last 82 bytes follow with length byte 81.
TEST_F(PackTest, FirstArchiveOfARunHasTheHandCheckedLayout) {
  const std::string content = PatternBytes(300, 9);
  const std::vector<std::filesystem::path> sources = {Source("skin.bmp", content)};
  Mt19937RandomSource random;
  ASSERT_TRUE(Pack(archive_, sources, random).has_value());
  EXPECT_EQ(ReadBytes(archive_), ArchiveBytes(1)
                                     .Name("skin.bmp")
                                     .Chunk(content.substr(0, 218), 35)
                                     .Chunk(content.substr(218), 0)
                                     .Bytes());
}

// A fixed list packs into the same bytes in every run and on every platform.
TEST_F(PackTest, FirstArchiveOfARunHasAFixedChecksum) {
  const std::vector<std::filesystem::path> sources = {
      Source("skin.bmp", PatternBytes(100000, 1)),
      Source("font.bmp", PatternBytes(54, 2)),
      Source("caf\xC3\xA9.txt", PatternBytes(3000, 3)),
  };
  Mt19937RandomSource random;
  ASSERT_TRUE(Pack(archive_, sources, random).has_value());
  const std::string archive = ReadBytes(archive_);
  EXPECT_EQ(archive.size(), 104419u);
  EXPECT_EQ(Checksum(archive), 13360249198140581091ULL);
}

TEST_F(PackTest, LaterSavesOfARunGoOnWithTheSequence) {
  const std::string content = PatternBytes(5000, 6);
  const std::vector<std::filesystem::path> sources = {Source("a.bin", content)};
  const std::filesystem::path second = directory_ / "second.dat";
  Mt19937RandomSource random;
  ASSERT_TRUE(Pack(archive_, sources, random).has_value());
  ASSERT_TRUE(Pack(second, sources, random).has_value());
  const std::string first_bytes = ReadBytes(archive_);
  const std::string second_bytes = ReadBytes(second);
  EXPECT_NE(first_bytes, second_bytes);
  EXPECT_EQ(first_bytes.substr(0, 16), second_bytes.substr(0, 16));  // signature, count, name

  Mt19937RandomSource fresh;
  ASSERT_TRUE(Pack(second, sources, fresh).has_value());
  EXPECT_EQ(ReadBytes(second), first_bytes);
}

}  // namespace

}  // namespace mod_archive
