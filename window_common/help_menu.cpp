// The shortcuts as a table and the About box, each a box of its own over the window.
#include "window_common/help_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QtGlobal>

namespace window_common {

namespace {

// Its texts' context for the translators, as a class's tr() would have one.
struct HelpMenuText {
  Q_DECLARE_TR_FUNCTIONS(HelpMenuText)
};

// "&Open archive..." as a person reads it in a table: "Open archive".
QString PlainText(QString text) {
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  text.replace(QStringLiteral("&&"), QStringLiteral("&"));
  if (text.endsWith(QStringLiteral("..."))) {
    text.chop(3);
  }
  return text;
}

void ShowShortcuts(QWidget& window) {
  auto* dialog = new QDialog(&window);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setObjectName(QStringLiteral("shortcutsDialog"));
  dialog->setWindowTitle(HelpMenuText::tr("Keyboard shortcuts"));
  dialog->setAccessibleName(HelpMenuText::tr("Keyboard shortcuts"));
  const auto rows = ShortcutRows(window);
  auto* table = new QTableWidget(static_cast<int>(rows.size()), 2, dialog);
  table->setObjectName(QStringLiteral("shortcutsTable"));
  table->setAccessibleName(HelpMenuText::tr("Keyboard shortcuts"));
  table->setHorizontalHeaderLabels({HelpMenuText::tr("Action"), HelpMenuText::tr("Keys")});
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (int row = 0; row < rows.size(); ++row) {
    table->setItem(row, 0, new QTableWidgetItem(rows[row].first));
    table->setItem(row, 1, new QTableWidgetItem(rows[row].second));
  }
  table->resizeColumnsToContents();
  table->horizontalHeader()->setStretchLastSection(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(table);
  layout->addWidget(buttons);
  dialog->resize(420, 360);
  dialog->open();
}

void ShowAbout(QWidget& window, const ProgramAbout& about) {
  auto* box = new QMessageBox(&window);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setObjectName(QStringLiteral("aboutBox"));
  box->setWindowTitle(HelpMenuText::tr("About %1").arg(about.name));
  box->setAccessibleName(box->windowTitle());
  box->setTextFormat(Qt::PlainText);
  box->setText(AboutText(about));
  box->setStandardButtons(QMessageBox::Close);
  const QString notices = NoticesFolder();
  if (!notices.isEmpty()) {
    QPushButton* show = box->addButton(HelpMenuText::tr("Show &notices"), QMessageBox::ActionRole);
    // The box stays open: the notices open beside it.
    show->disconnect();
    QObject::connect(show, &QPushButton::clicked, box,
                     [notices] { QDesktopServices::openUrl(QUrl::fromLocalFile(notices)); });
  }
  box->open();
}

}  // namespace

QMenu& AddHelpMenu(QMenuBar& bar, QWidget& window, const ProgramAbout& about) {
  QMenu* menu = bar.addMenu(HelpMenuText::tr("&Help"));
  menu->setObjectName(QStringLiteral("helpMenu"));
  QAction* shortcuts = menu->addAction(HelpMenuText::tr("&Keyboard shortcuts"));
  shortcuts->setObjectName(QStringLiteral("actionKeyboardShortcuts"));
  shortcuts->setShortcut(QKeySequence::HelpContents);
  // A key of the whole window, though the menu is closed.
  window.addAction(shortcuts);
  QObject::connect(shortcuts, &QAction::triggered, &window, [&window] { ShowShortcuts(window); });
  QAction* about_action = menu->addAction(HelpMenuText::tr("&About %1").arg(about.name));
  about_action->setObjectName(QStringLiteral("actionAbout"));
  QObject::connect(about_action, &QAction::triggered, &window,
                   [&window, about] { ShowAbout(window, about); });
  return *menu;
}

QList<QPair<QString, QString>> ShortcutRows(const QWidget& window) {
  QList<QPair<QString, QString>> rows;
  for (const QAction* action : window.findChildren<QAction*>()) {
    if (action->shortcut().isEmpty() || action->text().isEmpty()) {
      continue;
    }
    QPair<QString, QString> row{PlainText(action->text()),
                                action->shortcut().toString(QKeySequence::NativeText)};
    if (!rows.contains(row)) {
      rows.append(row);
    }
  }
  return rows;
}

QString AboutText(const ProgramAbout& about) {
  QString text = HelpMenuText::tr("%1 %2\n%3\n\nBuilt with Qt %4, running on Qt %5.")
                     .arg(about.name, QCoreApplication::applicationVersion(), about.description,
                          QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion()));
  const QString notices = NoticesFolder();
  text += QStringLiteral("\n\n");
  text += notices.isEmpty() ? HelpMenuText::tr("Qt is available under the GNU LGPL version 3.")
                            : HelpMenuText::tr(
                                  "Qt is available under the GNU LGPL version 3. The licences and "
                                  "notices of what is shipped with the program are in %1.")
                                  .arg(QDir::toNativeSeparators(notices));
  return text;
}

QString NoticesFolder() {
  const QDir program(QCoreApplication::applicationDirPath());
#ifdef _WIN32
  const QString folder = program.absolutePath();
  const QString notice = QStringLiteral("QT-LICENSE-LGPL-3.0.txt");
#else
  const QString folder = program.absoluteFilePath(QStringLiteral("../share/doc/plumora"));
  const QString notice = QStringLiteral("README.md");
#endif
  return QFileInfo::exists(QDir(folder).filePath(notice)) ? QDir::cleanPath(folder) : QString();
}

}  // namespace window_common
