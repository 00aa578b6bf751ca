// The Plumora Mod Creator in each shipped language, read as a screen reader reads it: the
// controls' descriptions in that language, their captions as written, and Qt's own buttons in the
// same language; and each menu's access keys apart.
#include <QAccessible>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include "mod_archive/random_source.h"
#include "mod_creator_window/tests/window_test_support.h"
#include "window_common/language.h"
#include "window_common/testing/access_keys.h"

namespace mod_creator_window {

class LanguagesTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { window_common::UseLanguage(QLocale(QLocale::English)); }

  void WindowSpeaksItsLanguage_data() {
    QTest::addColumn<QString>("add_description");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("en") << "Adds files to the end of the list"
                        << "Cancel";
    QTest::newRow("de") << "Fügt Dateien am Ende der Liste hinzu"
                        << "Abbrechen";
    QTest::newRow("es") << "Añade archivos al final de la lista"
                        << "Cancelar";
    QTest::newRow("fr") << "Ajoute des fichiers à la fin de la liste"
                        << "Annuler";
    QTest::newRow("pl") << "Dodaje pliki na końcu listy"
                        << "Anuluj";
    QTest::newRow("pt_BR") << "Adiciona arquivos ao fim da lista"
                           << "Cancelar";
    QTest::newRow("ru") << "Добавляет файлы в конец списка"
                        << "Отмена";
    QTest::newRow("zh_CN") << "把文件添加到列表末尾"
                           << "取消";
  }
  void WindowSpeaksItsLanguage() {
    QFETCH(QString, add_description);
    QFETCH(QString, cancel);
    const QString language = QString::fromUtf8(QTest::currentDataTag());
    QCOMPARE(window_common::UseLanguage(QLocale(language)), language);
    mod_archive::Mt19937RandomSource random;
    const FormUnderTest under_test = MakeForm(random);

    auto* add = under_test.form->findChild<QPushButton*>("cmdAdd");
    QVERIFY(add != nullptr);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(add);
    QVERIFY(read != nullptr);
    QCOMPARE(read->text(QAccessible::Description), add_description);
    QCOMPARE(read->text(QAccessible::Name), QString("Add"));
    QCOMPARE(under_test.form->windowTitle(), QString("Plumora Mod Creator"));
    // Qt's standard buttons, as its message boxes and file dialogs show them.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    const QStringList clashes = window_common::testing::AccessKeyClashes(*under_test.form);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
  }
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::LanguagesTest)
#include "languages_test.moc"
