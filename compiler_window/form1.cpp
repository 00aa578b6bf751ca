// Form1's controls, its Save, and the file dropped on it.
#include "compiler_window/form1.h"

#include <QDir>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <span>
#include <utility>

#include "compiler_window/dropped_file_script.h"
#include "compiler_window/file_drop_filter.h"
#include "compiler_window/form1_layout.h"
#include "compiler_window/output_file_name.h"
#include "compiler_window/text_box_editing.h"
#include "compiler_window/text_box_script.h"
#include "compiler_window/write_whole_file.h"
#include "script_compiler/compile_script.h"
#include "script_compiler/error_text.h"

namespace compiler_window {

Form1::Form1(std::unique_ptr<MessageBoxDialog> message_box, OutputPath output_path, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      message_box_(std::move(message_box)),
      output_path_(std::move(output_path)) {
  CreateControls();
  SetTabOrder();
  ConnectSignals();
}

Form1::~Form1() = default;

void Form1::CreateControls() {
  setWindowTitle(QString::fromUtf8(form1_layout::kCaption));
  resize(form1_layout::kClientSize);

  // No layout manager: the controls keep their places when the window is resized.
  Text1_ = new QPlainTextEdit(this);
  Text1_->setObjectName(QStringLiteral("Text1"));
  Text1_->setGeometry(form1_layout::kText1Geometry);
  Text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // As in a classic text box, Tab leaves the box; tabs that are pasted in stay in the text.
  Text1_->setTabChangesFocus(true);

  cmdSave_ = new QPushButton(QString::fromUtf8(form1_layout::kSaveCaption), this);
  cmdSave_->setObjectName(QStringLiteral("cmdSave"));
  cmdSave_->setGeometry(form1_layout::kSaveGeometry);
  // Enter belongs to the text box, never to the button.
  cmdSave_->setAutoDefault(false);
  cmdSave_->setDefault(false);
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

  auto* drop = new FileDropFilter(this);
  drop->Watch(*this);
  drop->Watch(*Text1_->viewport());
  // Opened after the drop has returned: a message box inside it would hold up the file manager.
  connect(drop, &FileDropFilter::FileDropped, this, &Form1::OpenFile, Qt::QueuedConnection);
}

void Form1::Save() {
  const QString caption = QString::fromUtf8(form1_layout::kMessageCaption);
  buffer_.i_FileLen = 0;
  const auto compiled = script_compiler::CompileScript(ScriptTextOf(*Text1_->document()), buffer_);
  if (!compiled) {
    message_box_->Show(caption,
                       QString::fromStdString(script_compiler::CompileErrorText(compiled.error())));
    buffer_.ClearFile();
    SelectScriptLine(*Text1_,
                     static_cast<int>(std::min<std::size_t>(compiled.error().line, INT_MAX)));
    return;
  }

  const auto written = WriteOutputFile(buffer_.Content());
  if (!written) {
    message_box_->Show(
        caption,
        tr("Cannot write file %1:\n%2.").arg(OutputFileName(output_path_), written.error()));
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
  ReplaceScript(*Text1_, *script);
}

}  // namespace compiler_window
