// Runs the built posewright as a user would: real files, real processes, exit statuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/testing/scoped_variable.h"
#include "platform/testing/temporary_folder.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace compiler_cli {

using platform::testing::EntryNames;
using platform::testing::ReadBytes;
#ifndef _WIN32
using platform::testing::ScopedVariable;
#endif
using platform::testing::TemporaryFolder;
using platform::testing::WriteBytes;

namespace {

constexpr const char* kPosewright = POSEWRIGHT_PATH;
constexpr const char* kExamples = EXAMPLES_DIRECTORY;

using Files = std::map<std::string, std::string>;

struct RunResult {
  // The exit code, or -1 when the process did not exit normally, as after a signal; no test
  // expects -1.
  int status;
  std::string standard_output;
  std::string standard_error;
};

// Keeps a path with spaces together as one shell word. Nothing inside is escaped, so the text must
// hold no double quote and, for a POSIX shell, no dollar sign or backquote.
std::string Quoted(const std::string& text) { return '"' + text + '"'; }

// The search goes on after the inserted value, so a value that contains the placeholder is not
// replaced again. The placeholder must not be empty: it would be found at every position and the
// loop would not end.
std::string Replaced(std::string text, const std::string& placeholder, const std::string& value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

// Each test works in `work` and keeps the captured streams apart, so that `work` holds exactly
// the files the command left.
class PosewrightTest : public testing::Test {
 protected:
  std::string Work() const { return work_.Path().string(); }

  // std::system returns once the shell command has ended, so both output files are complete when
  // they are read. Standard input is redirected from a file in every run, empty by default, so a
  // command that reads it meets the end of input instead of waiting at a terminal.
  RunResult RunPosewright(const std::vector<std::string>& arguments,
                          const std::string& standard_input = "") {
    const std::filesystem::path input = streams_.Path() / "stdin";
    const std::filesystem::path output = streams_.Path() / "stdout";
    const std::filesystem::path error = streams_.Path() / "stderr";
    WriteBytes(input, standard_input);
    std::string command = Quoted(kPosewright);
    for (const std::string& argument : arguments) {
      command += " " + Quoted(Replaced(argument, "{dir}", Work()));
    }
    command += " <" + Quoted(input.string()) + " >" + Quoted(output.string()) + " 2>" +
               Quoted(error.string());
    const int result = std::system(command.c_str());
#ifdef _WIN32
    const int status = result;
#else
    // POSIX returns a wait status, not the exit code itself: on Linux an exit with 2 arrives as
    // 512, and WEXITSTATUS takes the 2 out of it.
    const int status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
#endif
    return {status, ReadBytes(output), ReadBytes(error)};
  }

  void WriteFiles(const Files& files) {
    for (const auto& [name, content] : files) {
      WriteBytes(work_.Path() / name, content);
    }
  }

  // Every file in `work`, with its content.
  Files FilesLeft() const {
    // Every entry is read as a file, so a test that makes a folder in the work directory compares
    // EntryNames instead. Comparing two such maps finds a missing, an extra and a changed file
    // alike.
    Files files;
    for (const std::string& name : EntryNames(work_.Path())) {
      files[name] = ReadBytes(work_.Path() / name);
    }
    return files;
  }

  // GoogleTest makes a new fixture for each TEST_F, so tests share no files; the cases inside one
  // test do share these two folders.
  TemporaryFolder work_;
  TemporaryFolder streams_;
};

// The empty line inside the frame matters: it makes no record of its own but counts in the frame's
// number of lines.
const std::string kScriptLf = "[die]\nframe 2 {\ndrawrect 300\n\n}\n";
const std::string kScriptCrLf = "[die]\r\nframe 2 {\r\ndrawrect 300\r\n\r\n}\r\n";
// 01 06 is [die]. 04 02 02 is frame 2 with 2 lines before its }, the empty one included. 08 FF 2D
// is drawrect 300, because 300 is 255 + 45 and 2D is 45. No byte is zero, so the plain literal
// reaches the string whole.
const std::string kCharacterFile = "\x01\x06\x04\x02\x02\x08\xFF\x2D";
const std::string kDecompiled = "[die]\r\nframe 2 {\r\ndrawrect 300\r\n\r\n}\r\n";
const std::string kBadScript = "[die]\nmove 1, 2, 3, 4\n";
const std::string kBadMessage = "Move requires five parameters. Line: 2";

// One run of the program with everything it may change. "{dir}" is filled in only in arguments and
// standard_error; the input, the standard output and the file contents are taken literally.
struct CommandCase {
  const char* name;
  Files files;  // in the work directory before the run
  std::vector<std::string> arguments;
  std::string standard_input;
  int status;
  std::string standard_output;
  std::string standard_error;  // "{dir}" stands for the work directory
  Files files_after;           // the work directory's whole content after the run
};

TEST_F(PosewrightTest, Commands) {
  // Shared by the compile cases that differ only in their files, so in.txt and out.chr are fixed
  // names in those rows.
  const std::vector<std::string> compile_in_to_out = {"compile", "{dir}/in.txt", "-o",
                                                      "{dir}/out.chr"};
  // In the lone CR case [die] stands twice in the text but the result is one record, 01 06: a CR
  // that ended its line would leave two whole [die] lines. In the long file case the read stops at
  // 32768 of the 40000 bytes, and the refusal names offset 32767, the first byte past the largest
  // file. The unknown code is at offset 2 because [die] takes bytes 0 and 1. Cases that begin with
  // an old output file show it replaced whole on success and kept on refusal.
  const CommandCase cases[] = {
      {"compile LF lines",
       {{"in.txt", kScriptLf}},
       compile_in_to_out,
       "",
       0,
       "",
       "",
       {{"in.txt", kScriptLf}, {"out.chr", kCharacterFile}}},
      {"compile CR LF lines",
       {{"in.txt", kScriptCrLf}},
       compile_in_to_out,
       "",
       0,
       "",
       "",
       {{"in.txt", kScriptCrLf}, {"out.chr", kCharacterFile}}},
      {"lone CR stays in its line",
       {{"in.txt", "[die]\rx\n[die]"}},
       compile_in_to_out,
       "",
       0,
       "",
       "",
       {{"in.txt", "[die]\rx\n[die]"}, {"out.chr", "\x01\x06"}}},
      {"byte order mark",
       {{"in.txt", "\xEF\xBB\xBF" + kScriptLf}},
       compile_in_to_out,
       "",
       0,
       "",
       "",
       {{"in.txt", "\xEF\xBB\xBF" + kScriptLf}, {"out.chr", kCharacterFile}}},
      {"empty script",
       {{"in.txt", ""}},
       compile_in_to_out,
       "",
       0,
       "",
       "",
       {{"in.txt", ""}, {"out.chr", ""}}},
      {"replaces a longer file",
       {{"in.txt", kScriptLf}, {"out.chr", "0123456789abcdef"}},
       compile_in_to_out,
       "",
       0,
       "",
       "",
       {{"in.txt", kScriptLf}, {"out.chr", kCharacterFile}}},
      {"script from standard input",
       {},
       {"compile", "-", "-o", "{dir}/out.chr"},
       kScriptLf,
       0,
       "",
       "",
       {{"out.chr", kCharacterFile}}},
      {"bytes to standard output",
       {{"in.txt", kScriptLf}},
       {"compile", "{dir}/in.txt", "-o", "-"},
       "",
       0,
       kCharacterFile,
       "",
       {{"in.txt", kScriptLf}}},
      {"script error creates nothing",
       {{"in.txt", kBadScript}},
       compile_in_to_out,
       "",
       1,
       "",
       "posewright: {dir}/in.txt: " + kBadMessage + "\n",
       {{"in.txt", kBadScript}}},
      {"script error keeps the old file",
       {{"in.txt", kBadScript}, {"out.chr", "old"}},
       compile_in_to_out,
       "",
       1,
       "",
       "posewright: {dir}/in.txt: " + kBadMessage + "\n",
       {{"in.txt", kBadScript}, {"out.chr", "old"}}},
      {"script error on standard input",
       {},
       {"compile", "-", "-o", "{dir}/out.chr"},
       kBadScript,
       1,
       "",
       "posewright: standard input: " + kBadMessage + "\n",
       {}},
      {"number the format cannot hold",
       {{"in.txt", "drawrect 40000\n"}},
       compile_in_to_out,
       "",
       1,
       "",
       "posewright: {dir}/in.txt: Parameter out of range (0 to 32767) on line 1\n",
       {{"in.txt", "drawrect 40000\n"}}},
      {"missing script",
       {},
       compile_in_to_out,
       "",
       1,
       "",
       "posewright: {dir}/in.txt: cannot read: No such file or directory\n",
       {}},
      {"missing output folder",
       {{"in.txt", kScriptLf}},
       {"compile", "{dir}/in.txt", "-o", "{dir}/missing/out.chr"},
       "",
       1,
       "",
       "posewright: {dir}/missing/out.chr: cannot create a file beside it: No such file or directory\n",
       {{"in.txt", kScriptLf}}},
      {"decompile to standard output",
       {{"in.chr", kCharacterFile}},
       {"decompile", "{dir}/in.chr"},
       "",
       0,
       kDecompiled,
       "",
       {{"in.chr", kCharacterFile}}},
      {"decompile to a file",
       {{"in.chr", kCharacterFile}, {"out.txt", "old"}},
       {"decompile", "{dir}/in.chr", "-o", "{dir}/out.txt"},
       "",
       0,
       "",
       "",
       {{"in.chr", kCharacterFile}, {"out.txt", kDecompiled}}},
      {"decompile standard input", {}, {"decompile", "-"}, kCharacterFile, 0, kDecompiled, "", {}},
      {"decompile an empty file",
       {{"in.chr", ""}},
       {"decompile", "{dir}/in.chr"},
       "",
       0,
       "",
       "",
       {{"in.chr", ""}}},
      {"decompile refuses an unknown code",
       {{"in.chr", "\x01\x06\x07"}, {"out.txt", "old"}},
       {"decompile", "{dir}/in.chr", "-o", "{dir}/out.txt"},
       "",
       1,
       "",
       "posewright: {dir}/in.chr: byte 2: unknown record code 7\n",
       {{"in.chr", "\x01\x06\x07"}, {"out.txt", "old"}}},
      {"decompile refuses a long file",
       {{"in.chr", std::string(40000, '\x08')}},
       {"decompile", "{dir}/in.chr"},
       "",
       1,
       "",
       "posewright: {dir}/in.chr: byte 32767: file longer than 32767 bytes\n",
       {{"in.chr", std::string(40000, '\x08')}}},
      {"version", {}, {"--version"}, "", 0, "posewright 1.0.0\n", "", {}},
  };
  for (const CommandCase& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    // All cases run in one fixture, so the files of the case before must go first; otherwise they
    // would appear in this case's FilesLeft.
    for (const std::string& name : EntryNames(work_.Path())) {
      std::filesystem::remove(work_.Path() / name);
    }
    WriteFiles(test_case.files);
    const RunResult run = RunPosewright(test_case.arguments, test_case.standard_input);
    EXPECT_EQ(run.status, test_case.status);
    EXPECT_EQ(run.standard_output, test_case.standard_output);
    // Messages repeat the path as it was passed, so the expected text gets the same folder that
    // RunPosewright put into the arguments.
    EXPECT_EQ(run.standard_error, Replaced(test_case.standard_error, "{dir}", Work()));
    // Inputs are listed in files_after too, so this also shows that the command left its input
    // unchanged.
    EXPECT_EQ(FilesLeft(), test_case.files_after);
  }
}

// Scripts for check: problems of both kinds before and after the first error.
const std::string kProblemScript =
    "[header]\nsetrec 1, 2, 3, 4, 5\nsetrect 0,0,64,96,0\n [normal]\nframe 1 {\ndrawrect x\n";
const std::string kProblemLines =
    "{dir}/in.txt:2: warning: This line is ignored: its keyword \"setrec\" is not a command.\n"
    "{dir}/in.txt:3: error: Function SetRect requires 5 parameters. Line: 3\n"
    "{dir}/in.txt:4: warning: This line is ignored: the blanks outside its brackets make it no "
    "label.\n"
    "{dir}/in.txt:5: error: { without } on line 5\n"
    "{dir}/in.txt:6: error: Parameter is not a number on line 6\n";
const std::string kWarningScript = "[die]\n} \n";
const std::string kWarningLine =
    ":2: warning: This line is ignored: the blanks beside its \"}\" make it no closing line, so "
    "it closes no frame.\n";

TEST_F(PosewrightTest, Check) {
  const CommandCase cases[] = {
      {"a good script says nothing",
       {{"in.txt", kScriptLf}},
       {"check", "{dir}/in.txt"},
       "",
       0,
       "",
       "",
       {{"in.txt", kScriptLf}}},
      {"every problem, errors and warnings, by line",
       {{"in.txt", kProblemScript}},
       {"check", "{dir}/in.txt"},
       "",
       1,
       kProblemLines,
       "",
       {{"in.txt", kProblemScript}}},
      {"CR LF lines are the same lines",
       {{"in.txt", Replaced(kProblemScript, "\n", "\r\n")}},
       {"check", "{dir}/in.txt"},
       "",
       1,
       kProblemLines,
       "",
       {{"in.txt", Replaced(kProblemScript, "\n", "\r\n")}}},
      {"warnings alone are no error",
       {{"in.txt", kWarningScript}},
       {"check", "{dir}/in.txt"},
       "",
       0,
       "{dir}/in.txt" + kWarningLine,
       "",
       {{"in.txt", kWarningScript}}},
      {"unless they count as errors",
       {{"in.txt", kWarningScript}},
       {"check", "--warnings-as-errors", "{dir}/in.txt"},
       "",
       1,
       "{dir}/in.txt" + Replaced(kWarningLine, "warning:", "error:"),
       "",
       {{"in.txt", kWarningScript}}},
      {"each file by its name, in the order given",
       {{"in.txt", kBadScript}, {"good.txt", kScriptLf}, {"warn.txt", kWarningScript}},
       {"check", "{dir}/warn.txt", "{dir}/good.txt", "{dir}/in.txt"},
       "",
       1,
       "{dir}/warn.txt" + kWarningLine + "{dir}/in.txt:2: error: " + kBadMessage + "\n",
       "",
       {{"in.txt", kBadScript}, {"good.txt", kScriptLf}, {"warn.txt", kWarningScript}}},
      {"standard input",
       {},
       {"check", "-"},
       kBadScript,
       1,
       "standard input:2: error: " + kBadMessage + "\n",
       "",
       {}},
      {"a missing script is named, the others still checked",
       {{"in.txt", kBadScript}},
       {"check", "{dir}/missing.txt", "{dir}/in.txt"},
       "",
       2,
       "{dir}/in.txt:2: error: " + kBadMessage + "\n",
       "posewright: {dir}/missing.txt: cannot read: No such file or directory\n",
       {{"in.txt", kBadScript}}},
      {"a folder is no script",
       {},
       {"check", "{dir}"},
       "",
       2,
       "",
       "posewright: {dir}: cannot read: is a directory\n",
       {}},
  };
  for (const CommandCase& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    for (const std::string& name : EntryNames(work_.Path())) {
      std::filesystem::remove(work_.Path() / name);
    }
    WriteFiles(test_case.files);
    const RunResult run = RunPosewright(test_case.arguments, test_case.standard_input);
    EXPECT_EQ(run.status, test_case.status);
    EXPECT_EQ(run.standard_output, Replaced(test_case.standard_output, "{dir}", Work()));
    EXPECT_EQ(run.standard_error, Replaced(test_case.standard_error, "{dir}", Work()));
    EXPECT_EQ(FilesLeft(), test_case.files_after);
  }
}

TEST_F(PosewrightTest, UsageErrorsExitWithTwoAndWriteNothing) {
  WriteFiles({{"in.txt", kScriptLf}});
  const std::vector<std::vector<std::string>> cases = {
      {"compile"},
      {"compile", "{dir}/in.txt", "{dir}/extra.txt"},
      {"compile", "{dir}/in.txt", "-o"},
      {"compile", "{dir}/in.txt", "--level", "3"},
      {"build", "{dir}/in.txt"},
      {"decompile"},
      {"check"},
      {"check", "--werror", "{dir}/in.txt"},
      {"--verbose"},
  };
  for (const std::vector<std::string>& arguments : cases) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const RunResult run = RunPosewright(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.standard_error.starts_with("posewright: ")) << run.standard_error;
    EXPECT_EQ(run.standard_error.find('\n'), run.standard_error.size() - 1) << "one line";
    EXPECT_EQ(FilesLeft(), (Files{{"in.txt", kScriptLf}}));
  }
}

TEST_F(PosewrightTest, HelpNamesEveryCommand) {
  std::vector<std::vector<std::string>> cases = {{"--help"}};
  if (!POSEWRIGHT_HAS_WINDOW) {
    cases.push_back({});  // with no window to open, no arguments print the usage
  }
  for (const std::vector<std::string>& arguments : cases) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const RunResult run = RunPosewright(arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.standard_output.find("compile"), std::string::npos);
    EXPECT_NE(run.standard_output.find("decompile"), std::string::npos);
    EXPECT_NE(run.standard_output.find("check"), std::string::npos);
    EXPECT_EQ(run.standard_error, "");
  }
  const RunResult run = RunPosewright({"compile", "--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.standard_output.find("C:\\char.chr"), std::string::npos);
}

// Only the executable that has the window can open a file in it.
TEST_F(PosewrightTest, HelpTellsOfTheWindowOnlyWhereThereIsOne) {
  const RunResult run = RunPosewright({"--help"});
  EXPECT_EQ(run.status, 0);
  // Both sides are bools, so the sentence must be there when the executable has a window and must
  // be absent when it has none.
  EXPECT_EQ(
      run.standard_output.find("posewright FILE opens the window with FILE") != std::string::npos,
      static_cast<bool>(POSEWRIGHT_HAS_WINDOW))
      << run.standard_output;
}

#ifndef _WIN32
// The window's fixed file, C:\char.chr, found in the Wine prefix that WINEPREFIX names.
TEST_F(PosewrightTest, DefaultOutputIsTheCharacterFileInDriveC) {
  // Only named here, not created: the first run needs a prefix whose drive_c folder does not
  // exist.
  const std::string prefix = Work() + "/prefix";
  setenv("WINEPREFIX", prefix.c_str(), 1);
  WriteFiles({{"in.txt", kScriptLf}});

  RunResult run = RunPosewright({"compile", "{dir}/in.txt"});
  // The missing folder is refused, not created. The message gives the Windows path and, in
  // parentheses, the native path it stands for.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.standard_error,
            "posewright: C:\\char.chr (" + prefix +
                "/drive_c/char.chr): cannot create a file beside it: No such file or directory\n");

  // With the folder in place the same command succeeds, so the folder alone was what the first run
  // lacked.
  std::filesystem::create_directories(prefix + "/drive_c");
  run = RunPosewright({"compile", "{dir}/in.txt"});
  // Unset as soon as the last run is over, because the variable belongs to the whole test process
  // and later tests would pass it on to posewright.
  unsetenv("WINEPREFIX");
  EXPECT_EQ(run.status, 0) << run.standard_error;
  EXPECT_EQ(ReadBytes(prefix + "/drive_c/char.chr"), kCharacterFile);
  // EntryNames gives just the top level, where prefix is a folder; nothing else may have been left
  // beside the script.
  EXPECT_EQ(EntryNames(work_.Path()), (std::vector<std::string>{"in.txt", "prefix"}));
}

// With no Wine prefix and no home there is no drive C:, and the default output is refused
// rather than made up in the current folder.
TEST_F(PosewrightTest, WithoutDriveCTheDefaultOutputIsRefused) {
  WriteFiles({{"in.txt", kScriptLf}});
  const std::filesystem::path old_folder = std::filesystem::current_path();
  // Run from the work folder, so that an output made up in the current folder would show in the
  // last check. The path of the executable must therefore not be a relative one.
  std::filesystem::current_path(work_.Path());
  RunResult run;
  {
    // The inner block ends the lifetime of both variables right after the run, while the result is
    // declared outside it and stays for the checks.
    const ScopedVariable prefix("WINEPREFIX", std::nullopt);
    // HOME is set but empty, and the expected message shows that this counts as not set.
    const ScopedVariable home("HOME", "");
    run = RunPosewright({"compile", "in.txt"});
  }
  // The current folder belongs to the whole process, so it is put back before the checks and
  // before the work folder goes away.
  std::filesystem::current_path(old_folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.standard_error,
            "posewright: C:\\char.chr: cannot find drive C: neither WINEPREFIX nor HOME is set\n");
  EXPECT_EQ(EntryNames(work_.Path()), std::vector<std::string>{"in.txt"});
}
#endif

// A device that never ends is refused at the limit, not read until memory runs out.
TEST_F(PosewrightTest, AnEndlessScriptIsRefusedAtTheLimit) {
#ifndef __linux__
  GTEST_SKIP() << "/dev/zero is a Linux device";
#endif
  // ReadScript asks for 256 MiB and one byte more. The device delivers all of it, and that extra
  // byte is what gets the input refused.
  const RunResult run = RunPosewright({"compile", "/dev/zero", "-o", "{dir}/out.chr"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.standard_error,
            "posewright: /dev/zero: is larger than 256 MiB, the most a script may be\n");
  // The refusal comes before the output is opened, so no out.chr may exist.
  EXPECT_TRUE(EntryNames(work_.Path()).empty());
}

TEST_F(PosewrightTest, DecompiledScriptCompilesBackToTheSameFile) {
  const std::string knight = std::string(kExamples) + "/knight.txt";
  // Each step reads the file that the step before it wrote, so a failed one ends the test here
  // instead of failing again further on.
  ASSERT_EQ(RunPosewright({"compile", knight, "-o", "{dir}/first.chr"}).status, 0);
  ASSERT_EQ(RunPosewright({"decompile", "{dir}/first.chr", "-o", "{dir}/script.txt"}).status, 0);
  ASSERT_EQ(RunPosewright({"compile", "{dir}/script.txt", "-o", "{dir}/second.chr"}).status, 0);
  const std::string first = ReadBytes(work_.Path() / "first.chr");
  // Two empty files would be equal as well, so the first must hold something for the comparison to
  // mean anything.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(ReadBytes(work_.Path() / "second.chr"), first);
}

// The samples in examples/: the knight compiles to the bytes written out below, record by record
// from the character file's format, and the mistake is reported with its line.
TEST_F(PosewrightTest, Examples) {
  using namespace std::string_view_literals;
  // The sv suffix covers the whole joined literal and keeps its zero bytes; a plain literal would
  // end at the first one, in the first setrect. A } has no record of its own, since the frame's
  // second number tells how many lines come before it: 3 for setrect, move and drawrect, 4 with a
  // rotate or bigchain added. Numbers up to 254 here take one byte, as 208 is D0, while a larger
  // one is FF and the rest, as 270 is FF 0F.
  const std::string knight_file(
      "\x01\x01"                      // [header]
      "\x02\x00\x00\x40\x60\x01"      // setrect 0, 0, 64, 96, 1
      "\x03\x03"                      // bigchain 3
      "\x01\x02"                      // [normal]
      "\x04\x04\x03"                  // frame 4 {, 3 lines to its }
      "\x02\x00\x00\x40\x60\x00"      // setrect 0, 0, 64, 96, 0
      "\x05\x02\x00\x00\x00\x04"      // move 2, 0, 0, 0, 4
      "\x08\x01"                      // drawrect 1
      "\x04\x04\x03"                  // frame 4 {
      "\x02\x40\x00\x40\x60\x00"      // setrect 64, 0, 64, 96, 0
      "\x05\x02\x00\x00\x00\x04"      // move 2, 0, 0, 0, 4
      "\x08\x02"                      // drawrect 2
      "\x01\x03"                      // [combo]
      "\x04\x06\x04"                  // frame 6 {
      "\x02\x80\x00\x50\x60\x00"      // setrect 128, 0, 80, 96, 0
      "\x06\x00\x00\x20\x30\x0F"      // rotate 0, 0, 32, 48, 15
      "\x05\x06\x00\x00\x00\x03"      // move 6, 0, 0, 0, 3
      "\x08\x03"                      // drawrect 3
      "\x04\x08\x04"                  // frame 8 {
      "\x02\xD0\x00\x60\x60\x00"      // setrect 208, 0, 96, 96, 0
      "\x06\x00\x00\x28\x30\x1E"      // rotate 0, 0, 40, 48, 30
      "\x05\x0A\x02\x00\x00\x02"      // move 10, 2, 0, 0, 2
      "\x08\x04"                      // drawrect 4
      "\x01\x04"                      // [chain]
      "\x04\x05\x04"                  // frame 5 {
      "\x02\x00\x60\x60\x60\x00"      // setrect 0, 96, 96, 96, 0
      "\x05\x04\x00\x00\x00\x05"      // move 4, 0, 0, 0, 5
      "\x03\x01"                      // bigchain 1
      "\x08\x05"                      // drawrect 5
      "\x01\x05"                      // [bigchain]
      "\x04\x0C\x05"                  // frame 12 {, 5 lines to its }
      "\x02\x60\x60\x80\x80\x00"      // setrect 96, 96, 128, 128, 0
      "\x06\x00\x00\x40\x40\x5A"      // rotate 0, 0, 64, 64, 90
      "\x05\x10\x04\x00\x00\x06"      // move 16, 4, 0, 0, 6
      "\x03\x02"                      // bigchain 2
      "\x08\x06"                      // drawrect 6
      "\x04\x0C\x04"                  // frame 12 {
      "\x02\xE0\x60\x80\x80\x00"      // setrect 224, 96, 128, 128, 0
      "\x06\x00\x00\x40\x40\xFF\x0F"  // rotate 0, 0, 64, 64, 270: 255 + 15
      "\x05\x10\x00\x00\x00\x06"      // move 16, 0, 0, 0, 6
      "\x08\x07"                      // drawrect 7
      "\x01\x06"                      // [die]
      "\x04\x14\x04"                  // frame 20 {
      "\x02\xFF\x61\x60\x60\x40\x00"  // setrect 352, 96, 96, 64, 0: 352 is 255 + 97
      "\x06\x00\x00\x30\x20\x5A"      // rotate 0, 0, 48, 32, 90
      "\x05\x00\x08\x00\x00\x0A"      // move 0, 8, 0, 0, 10
      "\x08\x08"sv);                  // drawrect 8
  const std::string knight = std::string(kExamples) + "/knight.txt";
  RunResult run = RunPosewright({"compile", knight, "-o", "{dir}/knight.chr"});
  // The program's own message is shown on failure, since it names the line of the script that was
  // refused.
  ASSERT_EQ(run.status, 0) << run.standard_error;
  EXPECT_EQ(run.standard_error, "");
  EXPECT_EQ(ReadBytes(work_.Path() / "knight.chr"), knight_file);

  const std::string mistake = std::string(kExamples) + "/mistake.txt";
  run = RunPosewright({"compile", mistake, "-o", "{dir}/mistake.chr"});
  EXPECT_EQ(run.status, 1);
  // The sample's path is expected exactly as passed, without "{dir}", because it lies outside the
  // work folder.
  EXPECT_EQ(run.standard_error,
            "posewright: " + mistake + ": Function SetRect requires 5 parameters. Line: 6\n");
  // Both runs share the work folder: knight.chr is left from the first, and the refused script
  // must have added no mistake.chr.
  EXPECT_EQ(EntryNames(work_.Path()), std::vector<std::string>{"knight.chr"});
}

}  // namespace

}  // namespace compiler_cli
