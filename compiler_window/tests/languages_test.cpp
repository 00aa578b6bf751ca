// Posewright's window in each shipped language, read as a screen reader reads it: the script
// box's description in that language, the window's and Save's captions as written; and each
// menu's access keys apart.
#include <QAccessible>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "compiler_window/form1.h"
#include "compiler_window/tests/fake_dialogs.h"
#include "compiler_window/tests/fake_message_box.h"
#include "window_common/language.h"
#include "window_common/testing/access_keys.h"

namespace compiler_window {

class LanguagesTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { window_common::UseLanguage(QLocale(QLocale::English)); }

  void WindowSpeaksItsLanguage_data() {
    QTest::addColumn<QString>("script_description");
    QTest::newRow("en") << "The character script: labels and commands, one per line";
    QTest::newRow("de") << "Das Figurskript: Marken und Befehle, einer pro Zeile";
    QTest::newRow("es") << "El script del personaje: etiquetas y comandos, uno por línea";
    QTest::newRow("fr") << "Le script du personnage : étiquettes et commandes, une par ligne";
    QTest::newRow("pl") << "Skrypt postaci: etykiety i polecenia, po jednym w wierszu";
    QTest::newRow("pt_BR") << "O script do personagem: rótulos e comandos, um por linha";
    QTest::newRow("ru") << "Сценарий персонажа: метки и команды, по одной в строке";
    QTest::newRow("zh_CN") << "角色脚本：标签和命令，每行一个";
  }
  void WindowSpeaksItsLanguage() {
    QFETCH(QString, script_description);
    const QString language = QString::fromUtf8(QTest::currentDataTag());
    QCOMPARE(window_common::UseLanguage(QLocale(language)), language);
    QList<ShownMessage> shown;
    const QTemporaryDir folder;
    const Form1 form(DialogsWithMessageBox(std::make_unique<FakeMessageBox>(shown)),
                     folder.filePath("char.chr").toStdString());

    auto* text1 = form.findChild<QPlainTextEdit*>("Text1");
    QVERIFY(text1 != nullptr);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(text1);
    QVERIFY(read != nullptr);
    QCOMPARE(read->text(QAccessible::Description), script_description);
    QCOMPARE(form.windowTitle(), QString("Form1"));
    QCOMPARE(form.findChild<QPushButton*>("cmdSave")->text(), QString("Save"));
    const QStringList clashes = window_common::testing::AccessKeyClashes(form);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
  }
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::LanguagesTest)
#include "languages_test.moc"
