// Form1: the Posewright window, a script typed or pasted into Text1 and saved as a character file.
#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "compiler_window/message_box_dialog.h"
#include "script_compiler/file_buffer.h"

class QPlainTextEdit;
class QPushButton;

namespace compiler_window {

class Form1 final : public QWidget {
  Q_OBJECT

 public:
  // Every Save writes to `output_path`; a user's window gets the fixed C:\char.chr.
  Form1(std::unique_ptr<MessageBoxDialog> message_box, std::filesystem::path output_path,
        QWidget* parent = nullptr);
  ~Form1() override;

  // The buffer that every Save of this window compiles into.
  const script_compiler::FileBuffer& Buffer() const { return buffer_; }

 private slots:
  void Save();
  void OpenDropped(const QString& path);

 private:
  void CreateControls();
  void SetTabOrder();
  void ConnectSignals();

  std::unique_ptr<MessageBoxDialog> message_box_;
  std::filesystem::path output_path_;
  script_compiler::FileBuffer buffer_;

  QPlainTextEdit* Text1_ = nullptr;
  QPushButton* cmdSave_ = nullptr;
};

}  // namespace compiler_window
