// Form1: the Posewright window, a script typed, pasted or opened into Text1 and saved as a
// character file or as a script file.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <expected>
#include <memory>
#include <span>

#include "compiler_window/message_box_dialog.h"
#include "compiler_window/output_file_name.h"
#include "compiler_window/script_file_dialog.h"
#include "compiler_window/unsaved_script_question.h"
#include "script_compiler/file_buffer.h"
#include "script_compiler/script_file.h"
#include "window_common/user_memory.h"
#include "window_common/window_frame.h"

class QAction;
class QCloseEvent;
class QPushButton;
class QSettings;

namespace window_common {
class RecentFiles;
}

namespace compiler_window {

class EditorTools;
class ProblemsPanel;
class QuickFixMenu;
class ScriptEditor;

// Everything through which the window asks the user, so that tests can answer in the user's place.
struct Form1Dialogs {
  std::unique_ptr<MessageBoxDialog> message_box;
  std::unique_ptr<ScriptFileDialog> file_dialog;
  std::unique_ptr<UnsavedScriptQuestion> unsaved_script_question;
};

class Form1 final : public QWidget {
  Q_OBJECT

 public:
  // Every Save writes to `output_path`; a user's window gets the fixed C:\char.chr, or, where
  // it has no place, the reason that each Save then shows. The recent files and the folders last
  // used are kept in `user_settings`; without it, for this run only.
  Form1(Form1Dialogs dialogs, OutputPath output_path,
        std::shared_ptr<QSettings> user_settings = nullptr, QWidget* parent = nullptr);
  ~Form1() override;

  // The buffer that every Save of this window compiles into.
  const script_compiler::FileBuffer& Buffer() const { return buffer_; }

 public slots:
  // As a drop does: a script is read into Text1, a character file decompiled, in one undo step.
  // Text1 then holds no unsaved work, and the file's line ends are those of a later save.
  void OpenFile(const QString& path);

 protected:
  // Typed work that no script file holds is not lost without a question.
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void Save();
  void Open();
  void OpenRecent(const QString& file);
  // Into the script's own file without a dialog; a script without one asks as Save script as.
  bool SaveScript();
  // True once the script is in the file the user chose; false when cancelled or failed.
  bool SaveScriptAs();
  // The compiled script written where the user chooses, for a system that refuses the fixed
  // place.
  void SaveCharacterFileAs();

 private:
  void CreateControls();
  void CreateActions();
  void CreateMenus();
  void SetTabOrder();
  void ConnectSignals();
  std::expected<void, QString> WriteOutputFile(std::span<const std::uint8_t> content) const;
  // The script compiled into buffer_; a script error is shown, its line selected.
  bool Compile();
  // True once the script is in `path`; a failure is said in the message box.
  bool WriteScript(const QString& path);
  void SaySaved(const QString& file, std::size_t bytes);
  bool MayClose();

  std::unique_ptr<MessageBoxDialog> message_box_;
  std::unique_ptr<ScriptFileDialog> file_dialog_;
  std::unique_ptr<UnsavedScriptQuestion> unsaved_script_question_;
  OutputPath output_path_;
  script_compiler::FileBuffer buffer_;
  // The name the next Save script as offers: the script last opened or saved, or a script
  // beside the character file last opened.
  QString script_file_name_;
  // The script file that holds the script as it was opened or saved; empty when it came from
  // none (typed, or decompiled from a character file).
  QString script_file_;
  script_compiler::LineEnd line_end_ = script_compiler::kSystemLineEnd;
  window_common::UserMemory memory_;

  window_common::WindowFrame frame_;
  ScriptEditor* Text1_ = nullptr;
  QPushButton* cmdSave_ = nullptr;
  QAction* open_action_ = nullptr;
  QAction* save_action_ = nullptr;
  QAction* save_script_action_ = nullptr;
  QAction* save_script_as_action_ = nullptr;
  QAction* save_character_file_as_action_ = nullptr;
  QAction* exit_action_ = nullptr;
  window_common::RecentFiles* recent_files_ = nullptr;
  QuickFixMenu* quick_fixes_ = nullptr;
  ProblemsPanel* problems_ = nullptr;
  EditorTools* editor_tools_ = nullptr;
};

}  // namespace compiler_window
