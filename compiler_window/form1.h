// Form1: the Posewright window, a script typed or pasted into Text1 and saved as a character file.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <expected>
#include <memory>
#include <span>

#include "compiler_window/message_box_dialog.h"
#include "compiler_window/output_file_name.h"
#include "script_compiler/file_buffer.h"

class QPlainTextEdit;
class QPushButton;

namespace compiler_window {

class Form1 final : public QWidget {
  Q_OBJECT

 public:
  // Every Save writes to `output_path`; a user's window gets the fixed C:\char.chr, or, where
  // it has no place, the reason that each Save then shows.
  Form1(std::unique_ptr<MessageBoxDialog> message_box, OutputPath output_path,
        QWidget* parent = nullptr);
  ~Form1() override;

  // The buffer that every Save of this window compiles into.
  const script_compiler::FileBuffer& Buffer() const { return buffer_; }

 public slots:
  // As a drop does: a script is read into Text1, a character file decompiled, in one undo step.
  void OpenFile(const QString& path);

 private slots:
  void Save();

 private:
  void CreateControls();
  void SetTabOrder();
  void ConnectSignals();
  std::expected<void, QString> WriteOutputFile(std::span<const std::uint8_t> content) const;

  std::unique_ptr<MessageBoxDialog> message_box_;
  OutputPath output_path_;
  script_compiler::FileBuffer buffer_;

  QPlainTextEdit* Text1_ = nullptr;
  QPushButton* cmdSave_ = nullptr;
};

}  // namespace compiler_window
