// A file dialog and an unsaved-script question that a test answers, and the window's dialogs
// made of fakes.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "compiler_window/form1.h"
#include "compiler_window/script_file_dialog.h"
#include "compiler_window/unsaved_script_question.h"

namespace compiler_window {

// What the dialogs were asked, kept with the test since the window owns the dialogs.
struct FileDialogRecord {
  int opens_asked = 0;
  QList<QString> open_starts;                     // one per Open dialog shown
  QList<QString> suggested_save_names;            // one per Save script as dialog shown
  QList<QString> suggested_character_file_names;  // one per Save character file as dialog
};

// Answers each dialog with the next of `answers` (nothing, a cancel, once they are used up).
class FakeScriptFileDialog final : public ScriptFileDialog {
 public:
  FakeScriptFileDialog(FileDialogRecord& record, QList<std::optional<QString>>& answers)
      : record_(record), answers_(answers) {}

  std::optional<QString> AskFileToOpen(const QString& start) override {
    ++record_.opens_asked;
    record_.open_starts.append(start);
    return NextAnswer();
  }

  std::optional<QString> AskScriptFileToSave(const QString& suggested) override {
    record_.suggested_save_names.append(suggested);
    return NextAnswer();
  }

  std::optional<QString> AskCharacterFileToSave(const QString& suggested) override {
    record_.suggested_character_file_names.append(suggested);
    return NextAnswer();
  }

 private:
  std::optional<QString> NextAnswer() {
    return answers_.isEmpty() ? std::nullopt : answers_.takeFirst();
  }

  FileDialogRecord& record_;
  QList<std::optional<QString>>& answers_;
};

class FakeUnsavedScriptQuestion final : public UnsavedScriptQuestion {
 public:
  FakeUnsavedScriptQuestion(int& asked, const UnsavedScriptAnswer& answer)
      : asked_(asked), answer_(answer) {}

  UnsavedScriptAnswer Ask(const QString& script_name) override {
    ++asked_;
    names_.append(script_name);
    return answer_;
  }

  // The script names asked about, in turn.
  [[nodiscard]] const QStringList& Names() const { return names_; }

 private:
  int& asked_;
  const UnsavedScriptAnswer& answer_;
  QStringList names_;
};

// For a test that does not look at the file dialogs and the question: both answer as cancelled.
inline Form1Dialogs DialogsWithMessageBox(std::unique_ptr<MessageBoxDialog> message_box) {
  struct NoFile final : ScriptFileDialog {
    std::optional<QString> AskFileToOpen(const QString&) override { return std::nullopt; }
    std::optional<QString> AskScriptFileToSave(const QString&) override { return std::nullopt; }
    std::optional<QString> AskCharacterFileToSave(const QString&) override { return std::nullopt; }
  };
  struct StayOpen final : UnsavedScriptQuestion {
    UnsavedScriptAnswer Ask(const QString& /*script_name*/) override {
      return UnsavedScriptAnswer::kCancel;
    }
  };
  return {std::move(message_box), std::make_unique<NoFile>(), std::make_unique<StayOpen>()};
}

}  // namespace compiler_window
