// Form1's controls, its Save, the file dropped on it or opened, and the script saved as a file.
#include "compiler_window/form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextDocument>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <span>
#include <utility>

#include "compiler_window/dropped_file_script.h"
#include "compiler_window/file_drop_filter.h"
#include "compiler_window/form1_layout.h"
#include "compiler_window/output_file_name.h"
#include "compiler_window/script_editor.h"
#include "compiler_window/text_box_editing.h"
#include "compiler_window/text_box_menu.h"
#include "compiler_window/text_box_script.h"
#include "compiler_window/write_whole_file.h"
#include "script_compiler/compile_script.h"
#include "script_compiler/error_text.h"
#include "window_common/enter_presses_button.h"
#include "window_common/path_text.h"

namespace compiler_window {

namespace {

// Where a character file's script is offered to go: beside it, under its name.
QString ScriptBeside(const QString& character_file) {
  const QFileInfo info(character_file);
  return QDir::toNativeSeparators(
      info.dir().filePath(info.completeBaseName() + QStringLiteral(".txt")));
}

}  // namespace

Form1::Form1(Form1Dialogs dialogs, OutputPath output_path, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      message_box_(std::move(dialogs.message_box)),
      file_dialog_(std::move(dialogs.file_dialog)),
      unsaved_script_question_(std::move(dialogs.unsaved_script_question)),
      output_path_(std::move(output_path)) {
  CreateControls();
  CreateActions();
  SetTabOrder();
  ConnectSignals();
}

Form1::~Form1() = default;

void Form1::CreateControls() {
  setWindowTitle(QString::fromUtf8(form1_layout::kCaption));
  resize(form1_layout::kClientSize);

  // No layout manager: the controls keep their places when the window is resized.
  Text1_ = new ScriptEditor(this);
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

  cmdSave_ = new QPushButton(QString::fromUtf8(form1_layout::kSaveCaption), this);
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
  open_action_ = new QAction(tr("Open..."), this);
  open_action_->setObjectName(QStringLiteral("openAction"));
  open_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  // Not QKeySequence::SaveAs: on Windows it is no key at all.
  save_script_as_action_ = new QAction(tr("Save script as..."), this);
  save_script_as_action_->setObjectName(QStringLiteral("saveScriptAsAction"));
  save_script_as_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  save_character_file_as_action_ = new QAction(tr("Save character file as..."), this);
  save_character_file_as_action_->setObjectName(QStringLiteral("saveCharacterFileAsAction"));
  save_character_file_as_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
  const QList<QAction*> actions{open_action_, save_script_as_action_,
                                save_character_file_as_action_};
  for (QAction* action : actions) {
    // Shown in the menus, so that the mouse finds what the keys do.
    action->setShortcutVisibleInContextMenu(true);
  }
  // The window's own menu, for a right click beside the text box, and the box's menu.
  addActions(actions);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  // The way to the marked error is the box's own: its key works wherever the window has focus.
  AddToContextMenu(*Text1_, actions + QList<QAction*>{Text1_->GoToErrorAction()});
}

void Form1::SetTabOrder() {
  setTabOrder(Text1_, cmdSave_);
  // Takes effect when the window is first activated.
  Text1_->setFocus();
}

void Form1::ConnectSignals() {
  connect(cmdSave_, &QPushButton::clicked, this, &Form1::Save);
  auto* save_key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
  connect(save_key, &QShortcut::activated, this, &Form1::Save);
  connect(open_action_, &QAction::triggered, this, &Form1::Open);
  connect(save_script_as_action_, &QAction::triggered, this, &Form1::SaveScriptAs);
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
    // Most often a standard user whom Windows lets create no file in C:\ itself.
    message_box_->Show(
        QString::fromUtf8(form1_layout::kMessageCaption),
        tr("Cannot write file %1:\n%2.").arg(OutputFileName(output_path_), written.error()) +
            QStringLiteral("\n\n") +
            tr("Save character file as... (Ctrl+Alt+S) writes the character file to a place of "
               "your choice."));
  }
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
  const std::optional<QString> path = file_dialog_->AskCharacterFileToSave(suggested);
  if (!path) {
    return;
  }
  const auto written = WriteWholeFile(window_common::PathFromText(*path), buffer_.Content());
  if (!written) {
    message_box_->Show(
        QString::fromUtf8(form1_layout::kMessageCaption),
        tr("Cannot write file %1:\n%2.").arg(QDir::toNativeSeparators(*path), written.error()));
  }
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
}

void Form1::Open() {
  if (const std::optional<QString> path = file_dialog_->AskFileToOpen()) {
    OpenFile(*path);
  }
}

bool Form1::SaveScriptAs() {
  const std::optional<QString> path = file_dialog_->AskScriptFileToSave(script_file_name_);
  return path && WriteScript(*path);
}

bool Form1::WriteScript(const QString& path) {
  const std::string bytes =
      script_compiler::ScriptFileBytes(ScriptTextOf(*Text1_->document()), line_end_);
  const auto written =
      WriteWholeFile(window_common::PathFromText(path),
                     std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  if (!written) {
    message_box_->Show(
        QString::fromUtf8(form1_layout::kMessageCaption),
        tr("Cannot write file %1:\n%2.").arg(QDir::toNativeSeparators(path), written.error()));
    return false;
  }
  Text1_->document()->setModified(false);
  script_file_name_ = QDir::toNativeSeparators(path);
  script_file_ = script_file_name_;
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
      return script_file_.isEmpty() ? SaveScriptAs() : WriteScript(script_file_);
    case UnsavedScriptAnswer::kDiscard:
      return true;
    case UnsavedScriptAnswer::kCancel:
      return false;
  }
  return false;
}

}  // namespace compiler_window
