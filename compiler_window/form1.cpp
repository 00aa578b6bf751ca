// Form1's controls, its Save, the file dropped on it or opened, and the script saved as a file.
#include "compiler_window/form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <span>
#include <utility>

#include "compiler_window/dropped_file_script.h"
#include "compiler_window/editor_tools.h"
#include "compiler_window/file_drop_filter.h"
#include "compiler_window/form1_layout.h"
#include "compiler_window/menu_action.h"
#include "compiler_window/output_file_name.h"
#include "compiler_window/problems_panel.h"
#include "compiler_window/quick_fix_menu.h"
#include "compiler_window/script_editor.h"
#include "compiler_window/text_box_edit_actions.h"
#include "compiler_window/text_box_editing.h"
#include "compiler_window/text_box_menu.h"
#include "compiler_window/text_box_script.h"
#include "compiler_window/write_whole_file.h"
#include "script_compiler/compile_script.h"
#include "script_compiler/error_text.h"
#include "window_common/enter_presses_button.h"
#include "window_common/help_menu.h"
#include "window_common/path_text.h"
#include "window_common/recent_files.h"
#include "window_common/size_text.h"
#include "window_common/status_line.h"

namespace compiler_window {

namespace {

// Where a character file's script is offered to go: beside it, under its name.
QString ScriptBeside(const QString& character_file) {
  const QFileInfo info(character_file);
  return QDir::toNativeSeparators(
      info.dir().filePath(info.completeBaseName() + QStringLiteral(".txt")));
}

}  // namespace

Form1::Form1(Form1Dialogs dialogs, OutputPath output_path,
             std::shared_ptr<QSettings> user_settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      message_box_(std::move(dialogs.message_box)),
      file_dialog_(std::move(dialogs.file_dialog)),
      unsaved_script_question_(std::move(dialogs.unsaved_script_question)),
      output_path_(std::move(output_path)),
      memory_(std::move(user_settings)) {
  CreateControls();
  CreateActions();
  CreateMenus();
  SetTabOrder();
  ConnectSignals();
}

Form1::~Form1() = default;

void Form1::CreateControls() {
  setWindowTitle(QString::fromUtf8(form1_layout::kCaption));
  frame_ = window_common::FrameWindow(*this, form1_layout::kClientSize,
                                      window_common::ClientAreaSize::kResizable);

  // No layout manager in the client area: the controls keep their places when the window is
  // resized.
  Text1_ = new ScriptEditor(frame_.client_area);
  Text1_->setObjectName(QStringLiteral("Text1"));
  // What screen readers and test tools find it by; its object name is no word for a person.
  Text1_->setAccessibleName(tr("Script"));
  Text1_->setAccessibleDescription(tr("The character script: labels and commands, one per line"));
  Text1_->setGeometry(form1_layout::kText1Geometry);
  Text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // As in a classic text box, Tab leaves the box; tabs that are pasted in stay in the text.
  Text1_->setTabChangesFocus(true);

  cmdSave_ = new QPushButton(QString::fromUtf8(form1_layout::kSaveCaption), frame_.client_area);
  cmdSave_->setObjectName(QStringLiteral("cmdSave"));
  cmdSave_->setAccessibleName(tr("Save"));
  cmdSave_->setAccessibleDescription(
      tr("Compiles the script and writes the character file %1").arg(OutputFileName(output_path_)));
  cmdSave_->setGeometry(form1_layout::kSaveGeometry);
  // Enter belongs to the text box, never to the button.
  cmdSave_->setAutoDefault(false);
  cmdSave_->setDefault(false);
  // Enter on the focused button itself is a press, as on Windows.
  window_common::MakeEnterPressButton(*cmdSave_);
}

void Form1::CreateActions() {
  const auto new_action = [this](const QString& text, const char* object_name,
                                 const QKeySequence& shortcut) {
    return NewMenuAction(this, text, object_name, {shortcut});
  };
  open_action_ = new_action(tr("&Open..."), "openAction", QKeySequence(Qt::CTRL | Qt::Key_O));
  // Save is the button's: the game's character file. The script is the document the user edits,
  // so its Save has Shift, and Save As the key that Windows programs give it.
  save_action_ = new_action(tr("&Save character file"), "saveAction",
                            QKeySequence(Qt::CTRL | Qt::Key_S));
  save_character_file_as_action_ = new_action(tr("Save c&haracter file as..."),
                                              "saveCharacterFileAsAction",
                                              QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
  save_script_action_ = new_action(tr("Save scr&ipt"), "saveScriptAction",
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  save_script_as_action_ =
      new_action(tr("Save script &as..."), "saveScriptAsAction", QKeySequence(Qt::Key_F12));
  exit_action_ = new_action(tr("E&xit"), "exitAction", QKeySequence());
  const QList<QAction*> file_actions{open_action_, save_action_, save_character_file_as_action_,
                                     save_script_action_, save_script_as_action_};
  // Their keys work wherever the window has focus, and a right click beside the text box shows
  // them too.
  addActions(file_actions);
  setContextMenuPolicy(Qt::ActionsContextMenu);

  const TextBoxEditActions edit = NewTextBoxEditActions(*Text1_, *this);
  addActions({edit.undo, edit.redo, edit.cut, edit.copy, edit.paste, edit.select_all});
  quick_fixes_ = new QuickFixMenu(*Text1_);
  problems_ = new ProblemsPanel(*this, *Text1_, *frame_.status_line);
  // The ways to the marked problems are the box's own: their keys work wherever the window has
  // focus.
  AddToContextMenu(*Text1_, edit.InMenuOrder() + QList<QAction*>{nullptr} + file_actions +
                                QList<QAction*>{nullptr, quick_fixes_->ContextMenuItem(),
                                                Text1_->NextProblemAction(),
                                                Text1_->PreviousProblemAction(),
                                                Text1_->GoToErrorAction()});

  editor_tools_ = new EditorTools(*Text1_, *this, frame_);
}

void Form1::CreateMenus() {
  QMenuBar& bar = *frame_.menu_bar;
  QMenu* file = bar.addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("fileMenu"));
  file->addAction(open_action_);
  QMenu* recent = file->addMenu(tr("Open &recent"));
  recent->setObjectName(QStringLiteral("recentMenu"));
  recent_files_ =
      new window_common::RecentFiles(memory_, QStringLiteral("recentFiles"), *recent, this);
  file->addSeparator();
  file->addActions({save_action_, save_character_file_as_action_});
  file->addSeparator();
  file->addActions({save_script_action_, save_script_as_action_});
  file->addSeparator();
  file->addAction(exit_action_);

  QMenu* edit = bar.addMenu(tr("&Edit"));
  edit->setObjectName(QStringLiteral("editMenu"));
  for (const QString name : {"undoAction", "redoAction", "", "cutAction", "copyAction",
                             "pasteAction", "", "selectAllAction"}) {
    if (name.isEmpty()) {
      edit->addSeparator();
    } else {
      edit->addAction(findChild<QAction*>(name, Qt::FindDirectChildrenOnly));
    }
  }
  edit->addSeparator();
  edit->addActions({Text1_->GoToErrorAction(), Text1_->NextProblemAction(),
                    Text1_->PreviousProblemAction(), quick_fixes_->Action()});
  edit->addSeparator();
  edit->addAction(problems_->Action());
  editor_tools_->AddToMenus(bar, *edit);

  window_common::AddHelpMenu(
      bar, *this,
      {QString::fromUtf8(form1_layout::kMessageCaption),
       tr("Compiles character scripts into the character files that Plumora reads.")});
  for (QMenu* menu : bar.findChildren<QMenu*>()) {
    menu->setAccessibleName(menu->title().remove(QLatin1Char('&')));
  }
}

void Form1::SetTabOrder() {
  setTabOrder(Text1_, cmdSave_);
  // Takes effect when the window is first activated.
  Text1_->setFocus();
}

void Form1::ConnectSignals() {
  connect(cmdSave_, &QPushButton::clicked, this, &Form1::Save);
  connect(save_action_, &QAction::triggered, this, &Form1::Save);
  connect(open_action_, &QAction::triggered, this, &Form1::Open);
  connect(recent_files_, &window_common::RecentFiles::Chosen, this, &Form1::OpenRecent);
  connect(save_script_action_, &QAction::triggered, this, &Form1::SaveScript);
  connect(save_script_as_action_, &QAction::triggered, this, &Form1::SaveScriptAs);
  connect(exit_action_, &QAction::triggered, this, &QWidget::close);
  connect(save_character_file_as_action_, &QAction::triggered, this, &Form1::SaveCharacterFileAs);

  auto* drop = new FileDropFilter(this);
  drop->Watch(*this);
  drop->Watch(*Text1_->viewport());
  // Opened after the drop has returned: a message box inside it would hold up the file manager.
  connect(drop, &FileDropFilter::FileDropped, this, &Form1::OpenFile, Qt::QueuedConnection);
}

bool Form1::Compile() {
  buffer_.i_FileLen = 0;
  const auto compiled = script_compiler::CompileScript(ScriptTextOf(*Text1_->document()), buffer_);
  if (!compiled) {
    message_box_->Show(QString::fromUtf8(form1_layout::kMessageCaption),
                       QString::fromStdString(script_compiler::CompileErrorText(compiled.error())));
    buffer_.ClearFile();
    SelectScriptLine(*Text1_,
                     static_cast<int>(std::min<std::size_t>(compiled.error().line, INT_MAX)));
    return false;
  }
  return true;
}

void Form1::Save() {
  if (!Compile()) {
    return;
  }
  const auto written = WriteOutputFile(buffer_.Content());
  if (!written) {
    frame_.status_line->Say(tr("Nothing written: cannot write file %1: %2.")
                                .arg(OutputFileName(output_path_), written.error()));
    // Most often a standard user whom Windows lets create no file in C:\ itself.
    message_box_->Show(
        QString::fromUtf8(form1_layout::kMessageCaption),
        tr("Cannot write file %1:\n%2.").arg(OutputFileName(output_path_), written.error()) +
            QStringLiteral("\n\n") +
            tr("Save character file as... (Ctrl+Alt+S) writes the character file to a place of "
               "your choice."));
    return;
  }
  SaySaved(OutputFileName(output_path_), buffer_.Content().size());
}

void Form1::SaveCharacterFileAs() {
  if (!Compile()) {
    return;
  }
  // Beside the script, under its name, as the system writes paths.
  const QFileInfo script(script_file_);
  const QString suggested = script_file_.isEmpty()
                                ? QString()
                                : QDir::toNativeSeparators(script.dir().filePath(
                                      script.completeBaseName() + QStringLiteral(".chr")));
  const std::optional<QString> path = file_dialog_->AskCharacterFileToSave(
      suggested.isEmpty() ? memory_.StartFolder(QStringLiteral("characterFiles")) : suggested);
  if (!path) {
    return;
  }
  memory_.RememberFolderOf(QStringLiteral("characterFiles"), *path);
  const auto written = WriteWholeFile(window_common::PathFromText(*path), buffer_.Content());
  if (!written) {
    frame_.status_line->Say(tr("Nothing written: cannot write file %1: %2.")
                                .arg(QDir::toNativeSeparators(*path), written.error()));
    message_box_->Show(
        QString::fromUtf8(form1_layout::kMessageCaption),
        tr("Cannot write file %1:\n%2.").arg(QDir::toNativeSeparators(*path), written.error()));
    return;
  }
  SaySaved(QDir::toNativeSeparators(*path), buffer_.Content().size());
}

void Form1::SaySaved(const QString& file, std::size_t bytes) {
  frame_.status_line->Say(
      tr("Saved %1 (%2 bytes)", nullptr, window_common::PluralCount(bytes)).arg(file).arg(bytes));
}

std::expected<void, QString> Form1::WriteOutputFile(std::span<const std::uint8_t> content) const {
  if (!output_path_) {
    // A sentence of its own after the file's name, as the system's reasons are.
    const QString reason = QString::fromStdString(output_path_.error().reason);
    return std::unexpected(reason.left(1).toUpper() + reason.mid(1));
  }
  return WriteWholeFile(*output_path_, content);
}

void Form1::OpenFile(const QString& path) {
  const auto script = ScriptOfDroppedFile(path);
  if (!script) {
    frame_.status_line->Say(
        tr("Nothing opened: cannot read file %1: %2.").arg(QDir::toNativeSeparators(path), script.error()));
    message_box_->Show(
        QString::fromUtf8(form1_layout::kMessageCaption),
        tr("Cannot read file %1:\n%2.").arg(QDir::toNativeSeparators(path), script.error()));
    return;
  }
  ReplaceScript(*Text1_, script->text);
  // Undo back past the open marks the text as changed again, as it then differs from the file.
  Text1_->document()->setModified(false);
  line_end_ = script->line_end.value_or(script_compiler::kSystemLineEnd);
  const QString shown_path = QDir::toNativeSeparators(path);
  script_file_name_ = IsCharacterFileName(path) ? ScriptBeside(shown_path) : shown_path;
  script_file_ = IsCharacterFileName(path) ? QString() : shown_path;
  recent_files_->Add(shown_path);
  frame_.status_line->Say(tr("Opened %1").arg(shown_path));
}

void Form1::Open() {
  if (const std::optional<QString> path =
          file_dialog_->AskFileToOpen(memory_.StartFolder(QStringLiteral("opened")))) {
    memory_.RememberFolderOf(QStringLiteral("opened"), *path);
    OpenFile(*path);
  }
}

// A recent file that has gone since is said so, and leaves the menu.
void Form1::OpenRecent(const QString& file) {
  if (!QFileInfo::exists(file)) {
    recent_files_->Remove(file);
    message_box_->Show(QString::fromUtf8(form1_layout::kMessageCaption),
                       tr("%1: no such file; it is taken off the recent files.")
                           .arg(QDir::toNativeSeparators(file)));
    return;
  }
  OpenFile(file);
}

bool Form1::SaveScript() {
  return script_file_.isEmpty() ? SaveScriptAs() : WriteScript(script_file_);
}

bool Form1::SaveScriptAs() {
  const std::optional<QString> path = file_dialog_->AskScriptFileToSave(
      script_file_name_.isEmpty() ? memory_.StartFolder(QStringLiteral("scripts")) : script_file_name_);
  if (!path) {
    return false;
  }
  memory_.RememberFolderOf(QStringLiteral("scripts"), *path);
  return WriteScript(*path);
}

bool Form1::WriteScript(const QString& path) {
  const std::string bytes =
      script_compiler::ScriptFileBytes(ScriptTextOf(*Text1_->document()), line_end_);
  const auto written =
      WriteWholeFile(window_common::PathFromText(path),
                     std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  if (!written) {
    frame_.status_line->Say(tr("Nothing written: cannot write file %1: %2.")
                                .arg(QDir::toNativeSeparators(path), written.error()));
    message_box_->Show(
        QString::fromUtf8(form1_layout::kMessageCaption),
        tr("Cannot write file %1:\n%2.").arg(QDir::toNativeSeparators(path), written.error()));
    return false;
  }
  Text1_->document()->setModified(false);
  script_file_name_ = QDir::toNativeSeparators(path);
  script_file_ = script_file_name_;
  recent_files_->Add(script_file_);
  SaySaved(script_file_, bytes.size());
  return true;
}

void Form1::closeEvent(QCloseEvent* event) {
  if (MayClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

bool Form1::MayClose() {
  const QTextDocument& document = *Text1_->document();
  if (document.isEmpty() || !document.isModified()) {
    return true;
  }
  switch (unsaved_script_question_->Ask(QFileInfo(script_file_).fileName())) {
    case UnsavedScriptAnswer::kSave:
      // Back into its own file, as an editor saves; only a script without one needs the dialog.
      return SaveScript();
    case UnsavedScriptAnswer::kDiscard:
      return true;
    case UnsavedScriptAnswer::kCancel:
      return false;
  }
  return false;
}

}  // namespace compiler_window
