// The Posewright window made over the real dialogs, the fixed output file and the user's settings.
#include "compiler_window/open_window.h"

#include <QSettings>
#include <memory>

#include "compiler_cli/posewright_command_line.h"
#include "compiler_window/form1.h"
#include "compiler_window/message_box_dialog.h"
#include "compiler_window/script_file_dialog.h"
#include "compiler_window/unsaved_script_question.h"
#include "platform/fixed_path.h"
#include "window_common/path_text.h"
#include "window_common/run_window.h"

namespace compiler_window {

int OpenWindow(int argc, char** argv, const std::optional<std::filesystem::path>& file) {
  return window_common::RunWindow(
      argc, argv, compiler_cli::kProgramName, file,
      [](const std::optional<std::filesystem::path>& file_to_open) -> std::unique_ptr<QWidget> {
        // Without a drive C: the window still opens; Save then says why it cannot write.
        auto window = std::make_unique<Form1>(
            Form1Dialogs{
                .message_box = std::make_unique<QtMessageBoxDialog>(),
                .file_dialog = std::make_unique<QtScriptFileDialog>(),
                .unsaved_script_question = std::make_unique<QtUnsavedScriptQuestion>(),
            },
            platform::NativePathOf(platform::kCharacterFilePath), std::make_shared<QSettings>());
        if (file_to_open) {
          window->OpenFile(window_common::TextFromPath(*file_to_open));
        }
        return window;
      });
}

}  // namespace compiler_window
