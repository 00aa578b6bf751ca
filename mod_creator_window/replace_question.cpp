// The replace question as a QMessageBox over the active window.
#include "mod_creator_window/replace_question.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <chrono>

#include "mod_creator_window/form1_layout.h"
#include "window_common/path_text.h"
#include "window_common/size_text.h"

namespace mod_creator_window {

namespace {

QString NativeText(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(window_common::TextFromPath(path));
}

QString TimeText(std::filesystem::file_time_type time) {
  const auto since_epoch = std::chrono::file_clock::to_sys(time).time_since_epoch();
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch);
  return QLocale().toString(QDateTime::fromMSecsSinceEpoch(milliseconds.count()),
                            QLocale::ShortFormat);
}

// What stands in the folder, as far as it can be told: a folder or a link to nothing has no size.
QString ExistingFileText(const mod_archive::ExistingFileQuestion& question) {
  if (question.target_size && question.target_modified) {
    return QCoreApplication::translate("ReplaceQuestion", "Existing file: %1, modified %2")
        .arg(window_common::SizeAndBytesText(*question.target_size),
             TimeText(*question.target_modified));
  }
  if (question.target_modified) {
    return QCoreApplication::translate("ReplaceQuestion", "Existing file: modified %1")
        .arg(TimeText(*question.target_modified));
  }
  return QCoreApplication::translate("ReplaceQuestion", "Existing file: size and date unknown");
}

// An entry has no date of its own: its archive's tells how new it is.
QString EntryText(const mod_archive::ArchiveEntrySource& entry) {
  return QCoreApplication::translate("ReplaceQuestion", "Entry of %1: %2, archive modified %3")
      .arg(window_common::TextFromPath(entry.archive.filename()),
           window_common::SizeAndBytesText(entry.size), TimeText(entry.stamp.modified));
}

}  // namespace

mod_archive::ExistingFileAnswer QtReplaceQuestion::Ask(
    const mod_archive::ExistingFileQuestion& question) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QString::fromUtf8(form1_layout::kCaption));
  box.setTextFormat(Qt::PlainText);
  box.setText(QCoreApplication::translate("ReplaceQuestion", "%1 already exists. Replace it?")
                  .arg(NativeText(question.target)) +
              "\n\n" + ExistingFileText(question) + '\n' + EntryText(question.entry));
  box.setAccessibleName(QCoreApplication::translate("ReplaceQuestion", "Replace file"));
  using Answer = mod_archive::ExistingFileAnswer;
  auto* replace = box.addButton(QCoreApplication::translate("ReplaceQuestion", "&Replace"),
                                QMessageBox::AcceptRole);
  auto* replace_all = box.addButton(QCoreApplication::translate("ReplaceQuestion", "Replace &all"),
                                    QMessageBox::AcceptRole);
  auto* skip =
      box.addButton(QCoreApplication::translate("ReplaceQuestion", "&Skip"), QMessageBox::NoRole);
  auto* skip_all = box.addButton(QCoreApplication::translate("ReplaceQuestion", "S&kip all"),
                                 QMessageBox::NoRole);
  auto* keep_both = box.addButton(QCoreApplication::translate("ReplaceQuestion", "Keep &both"),
                                  QMessageBox::ActionRole);
  auto* cancel = box.addButton(QMessageBox::Cancel);
  // Their letters answer at once, as Windows' own questions do. Enter keeps the file: replacing
  // is the choice that cannot be taken back.
  box.setDefaultButton(skip);
  box.setEscapeButton(cancel);
  box.exec();
  const QAbstractButton* clicked = box.clickedButton();
  if (clicked == replace) {
    return Answer::kReplace;
  }
  if (clicked == replace_all) {
    return Answer::kReplaceAll;
  }
  if (clicked == skip) {
    return Answer::kSkip;
  }
  if (clicked == skip_all) {
    return Answer::kSkipAll;
  }
  if (clicked == keep_both) {
    return Answer::kKeepBoth;
  }
  return Answer::kCancel;
}

}  // namespace mod_creator_window
