// posewright: the Posewright window, or with arguments its command line.
#include <memory>

#include "compiler_cli/posewright_command_line.h"
#include "compiler_window/form1.h"
#include "compiler_window/message_box_dialog.h"
#include "compiler_window/script_file_dialog.h"
#include "compiler_window/unsaved_script_question.h"
#include "platform/fixed_path.h"
#include "window_common/path_text.h"
#include "window_common/window_or_command_line.h"

int main(int argc, char** argv) {
  return window_common::RunWindowOrCommandLine(
      argc, argv,
      {compiler_cli::kProgramName, compiler_cli::kCommandNames,
       compiler_cli::RunPosewrightCommandLine,
       [](const std::optional<std::filesystem::path>& file) {
         // Without a drive C: the window still opens; Save then says why it cannot write.
         auto window = std::make_unique<compiler_window::Form1>(
             compiler_window::Form1Dialogs{
                 .message_box = std::make_unique<compiler_window::QtMessageBoxDialog>(),
                 .file_dialog = std::make_unique<compiler_window::QtScriptFileDialog>(),
                 .unsaved_script_question =
                     std::make_unique<compiler_window::QtUnsavedScriptQuestion>(),
             },
             platform::NativePathOf(platform::kCharacterFilePath));
         if (file) {
           window->OpenFile(window_common::TextFromPath(*file));
         }
         return window;
       }});
}
