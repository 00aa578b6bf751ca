// posewright: the Posewright window, or with arguments its command line.
#include <QSettings>
#include <memory>
#include <string_view>

#include "compiler_cli/posewright_command_line.h"
#include "compiler_window/form1.h"
#include "compiler_window/message_box_dialog.h"
#include "compiler_window/script_file_dialog.h"
#include "compiler_window/unsaved_script_question.h"
#include "platform/fixed_path.h"
#include "window_common/path_text.h"
#include "window_common/window_or_command_line.h"

namespace {

// Only this executable has the window, so only its help tells of it.
constexpr std::string_view kWindowHelp =
    "Without arguments posewright opens its window. posewright FILE opens the window with FILE,\n"
    "a script or a character file (.chr), as when it is dropped on the window.";

}  // namespace

int main(int argc, char** argv) {
  return window_common::RunWindowOrCommandLine(
      argc, argv,
      {compiler_cli::kProgramName, compiler_cli::kCommandNames,
       [](int argc, char** argv) {
         return compiler_cli::RunPosewrightCommandLine(argc, argv, kWindowHelp);
       },
       [](const std::optional<std::filesystem::path>& file) {
         // Without a drive C: the window still opens; Save then says why it cannot write.
         auto window = std::make_unique<compiler_window::Form1>(
             compiler_window::Form1Dialogs{
                 .message_box = std::make_unique<compiler_window::QtMessageBoxDialog>(),
                 .file_dialog = std::make_unique<compiler_window::QtScriptFileDialog>(),
                 .unsaved_script_question =
                     std::make_unique<compiler_window::QtUnsavedScriptQuestion>(),
             },
             platform::NativePathOf(platform::kCharacterFilePath), std::make_shared<QSettings>());
         if (file) {
           window->OpenFile(window_common::TextFromPath(*file));
         }
         return window;
       }});
}
