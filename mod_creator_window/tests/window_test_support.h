// Fakes for the person in front of Form1, and small file helpers for its tests.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTest>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "mod_archive/pack.h"
#include "mod_archive/random_source.h"
#include "mod_creator_window/file_dialog.h"
#include "mod_creator_window/message_box_dialog.h"
#include "mod_creator_window/replace_question.h"
#include "mod_creator_window/unsaved_list_question.h"
#include "window_common/path_text.h"

// Answers each ShowOpen or ShowSave with the next queued answer; a dialog
// shown with nothing queued is cancelled and counted as unexpected.
class FakeFileDialog final : public mod_creator_window::FileDialog {
 public:
  struct Answer {
    bool chosen;
    QStringList file_names;
  };

  void Choose(const QString& file_name) { answers_.push_back({true, {file_name}}); }
  // Several files picked at once in the open dialog, in the dialog's order.
  void ChooseSeveral(const QStringList& file_names) { answers_.push_back({true, file_names}); }
  // A cancelled common dialog keeps its last FileName; `stale_file_name`
  // stands for it, so that a test can see it is not used.
  void Cancel(const QString& stale_file_name = {}) {
    answers_.push_back({false, {stale_file_name}});
  }

  bool ShowOpen(const QString& start) override { return Next(QStringLiteral("open"), start); }
  bool ShowOpenArchive(const QString& start) override {
    return Next(QStringLiteral("open archive"), start);
  }
  bool ShowSave(const QString& start) override { return Next(QStringLiteral("save"), start); }
  bool ShowFolder(const QString& start) override { return Next(QStringLiteral("folder"), start); }
  QString FileName() const override { return file_names_.value(0); }
  QStringList FileNames() const override { return file_names_; }

  const QStringList& Shown() const { return shown_; }
  // Where each shown dialog started, in the order shown.
  const QStringList& Starts() const { return starts_; }
  int Unexpected() const { return unexpected_; }

 private:
  bool Next(const QString& kind, const QString& start) {
    shown_.append(kind);
    starts_.append(start);
    if (answers_.empty()) {
      ++unexpected_;
      return false;
    }
    const Answer answer = answers_.front();
    answers_.pop_front();
    file_names_ = answer.file_names;
    return answer.chosen;
  }

  std::deque<Answer> answers_;
  QStringList file_names_;
  QStringList shown_;
  QStringList starts_;
  int unexpected_ = 0;
};

class FakeMessageBox final : public mod_creator_window::MessageBoxDialog {
 public:
  void Show(const QString& text) override {
    texts_.append(text);
    if (while_shown_) {
      while_shown_();
    }
  }
  const QStringList& Texts() const { return texts_; }
  // Runs while the box would be open, for a test that looks at the screen at that moment.
  void WhileShown(std::function<void()> while_shown) { while_shown_ = std::move(while_shown); }

 private:
  QStringList texts_;
  std::function<void()> while_shown_;
};

// Answers each question with the next queued answer, noting the file's name and the question; a
// question with nothing queued is cancelled and counted as unexpected.
class FakeReplaceQuestion final : public mod_creator_window::ReplaceQuestion {
 public:
  explicit FakeReplaceQuestion(std::deque<mod_archive::ExistingFileAnswer> answers = {})
      : answers_(std::move(answers)) {}

  mod_archive::ExistingFileAnswer Ask(const mod_archive::ExistingFileQuestion& question) override {
    asked_.append(window_common::TextFromPath(question.target.filename()));
    questions_.push_back(question);
    if (answers_.empty()) {
      ++unexpected_;
      return mod_archive::ExistingFileAnswer::kCancel;
    }
    const mod_archive::ExistingFileAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

  const QStringList& Asked() const { return asked_; }
  const std::vector<mod_archive::ExistingFileQuestion>& Questions() const { return questions_; }
  int Unexpected() const { return unexpected_; }

 private:
  std::deque<mod_archive::ExistingFileAnswer> answers_;
  QStringList asked_;
  std::vector<mod_archive::ExistingFileQuestion> questions_;
  int unexpected_ = 0;
};

// The list's entries, first to last.
inline QStringList Entries(const QListWidget& list) {
  QStringList entries;
  for (int row = 0; row < list.count(); ++row) {
    entries.append(list.item(row)->text());
  }
  return entries;
}

inline bool WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

using FileContents = std::vector<std::pair<QString, QByteArray>>;

// An archive `name` in `folder` that packs `files`, each written first into a folder of the
// archive's own (NAME.files); the program ends where it cannot be made, as no test could go on.
inline QString MakeArchive(const QString& folder, const QString& name, const FileContents& files) {
  const QString sources_folder = folder + "/" + name + ".files";
  QDir().mkpath(sources_folder);
  std::vector<std::filesystem::path> sources;
  for (const auto& [file, content] : files) {
    const QString path = sources_folder + "/" + file;
    if (!WriteFile(path, content)) {
      qFatal("cannot write %s", qPrintable(path));
    }
    sources.push_back(window_common::PathFromText(path));
  }
  const QString archive = folder + "/" + name;
  mod_archive::Mt19937RandomSource random;
  if (!mod_archive::Pack(window_common::PathFromText(archive), sources, random)) {
    qFatal("cannot pack %s", qPrintable(archive));
  }
  return archive;
}

inline QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  return file.readAll();
}

// Content whose every chunk differs, so that a swapped or repeated chunk shows.
inline QByteArray PatternedContent(int size, char seed) {
  QByteArray content(size, '\0');
  for (int i = 0; i < size; ++i) {
    content[i] = static_cast<char>(seed + i * 7 + i / 251);
  }
  return content;
}

#include <QApplication>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>

#include "mod_creator_window/form1.h"
#include "window_common/path_text.h"

// The events a file manager's drag brings, in its order: the drop reaches
// only a widget that accepted the drag on entering.
inline void DropFiles(QListWidget& list, const QList<QUrl>& urls) {
  QMimeData mime_data;
  mime_data.setUrls(urls);
  const QPoint position = list.viewport()->rect().center();
  QDragEnterEvent enter(position, Qt::CopyAction, &mime_data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(list.viewport(), &enter);
  QDragMoveEvent move(position, Qt::CopyAction, &mime_data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(list.viewport(), &move);
  QDropEvent drop(position, Qt::CopyAction, &mime_data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(list.viewport(), &drop);
  // The window reads what was dropped off its thread: the test goes on once it is listed.
  if (const auto* form = qobject_cast<const mod_creator_window::Form1*>(list.window())) {
    if (!QTest::qWaitFor([form] { return !form->Busy(); }, 60000)) {
      qWarning("the drop was not listed within a minute");
    }
  }
}

// A Form1 over fakes; the fakes live as long as the window that owns them.
struct FormUnderTest {
  FakeFileDialog* dlgMain;
  FakeMessageBox* message_box;
  std::unique_ptr<mod_creator_window::Form1> form;
};

// The windows that are up beside `form`, each by its class and title, for a message that says
// what stood there.
inline QStringList VisibleWindowsBeside(const QWidget& form) {
  QStringList windows;
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget != &form) {
      windows.append(QString::fromUtf8(widget->metaObject()->className()) + " \"" +
                     widget->windowTitle() + '"');
    }
  }
  return windows;
}

// The paths that Save packs, from the list's texts.
inline std::vector<std::filesystem::path> PathsOf(const QStringList& files) {
  std::vector<std::filesystem::path> paths;
  for (const QString& file : files) {
    paths.push_back(window_common::PathFromText(file));
  }
  return paths;
}

// Until the window's save or unpack has ended and its messages have been shown: false when it
// has not ended within a minute.
inline bool WorkEnds(const mod_creator_window::Form1& form) {
  return QTest::qWaitFor([&form] { return !form.Busy(); }, 60000);
}

// Answers the close question as told, and counts how often it was asked.
class FakeUnsavedListQuestion final : public mod_creator_window::UnsavedListQuestion {
 public:
  explicit FakeUnsavedListQuestion(mod_creator_window::UnsavedListAnswer answer =
                                       mod_creator_window::UnsavedListAnswer::kDiscard)
      : answer_(answer) {}

  mod_creator_window::UnsavedListAnswer Ask() override {
    ++asked_;
    return answer_;
  }

  void Answer(mod_creator_window::UnsavedListAnswer answer) { answer_ = answer; }
  [[nodiscard]] int Asked() const { return asked_; }

 private:
  mod_creator_window::UnsavedListAnswer answer_;
  int asked_ = 0;
};

// Shown and active, so that clicks and focus behave as for a user. The close question, unless
// the test gives its own, lets the list go: a real box would wait for a person.
// Answers the name clash question as told, noting the names asked about.
class FakeNameClashQuestion final : public mod_creator_window::NameClashQuestion {
 public:
  explicit FakeNameClashQuestion(mod_creator_window::NameClashAnswer answer =
                                     mod_creator_window::NameClashAnswer::kAddAnyway)
      : answer_(answer) {}

  mod_creator_window::NameClashAnswer Ask(const QStringList& names) override {
    asked_.append(names);
    return answer_;
  }
  [[nodiscard]] const QList<QStringList>& Asked() const { return asked_; }

 private:
  mod_creator_window::NameClashAnswer answer_;
  QList<QStringList> asked_;
};

inline FormUnderTest MakeForm(mod_archive::RandomSource& random,
                              mod_creator_window::Form1Settings settings = {}) {
  if (dynamic_cast<mod_creator_window::QtNameClashQuestion*>(
          settings.name_clash_question.get()) != nullptr) {
    settings.name_clash_question = std::make_shared<FakeNameClashQuestion>();
  }
  // No test opens the system's programs.
  if (!settings.open_with_system) {
    settings.open_with_system = [](const QUrl& /*file*/) { return true; };
  }
  if (dynamic_cast<mod_creator_window::QtUnsavedListQuestion*>(
          settings.unsaved_list_question.get()) != nullptr) {
    settings.unsaved_list_question = std::make_shared<FakeUnsavedListQuestion>();
  }
  auto dialog = std::make_unique<FakeFileDialog>();
  auto message_box = std::make_unique<FakeMessageBox>();
  FormUnderTest under_test{dialog.get(), message_box.get(), nullptr};
  under_test.form = std::make_unique<mod_creator_window::Form1>(
      std::move(dialog), std::move(message_box), random, std::move(settings));
  under_test.form->show();
  under_test.form->activateWindow();
  if (!QTest::qWaitForWindowActive(under_test.form.get())) {
    qWarning("Form1 did not become the active window");
  }
  return under_test;
}
