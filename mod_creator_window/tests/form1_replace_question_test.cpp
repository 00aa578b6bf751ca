// The question about an existing file during an unpack, against what else may happen while it is
// up: the progress never shows over it, and closing or destroying the window then neither hangs
// nor touches anything that has gone.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>

#include "mod_creator_window/tests/window_test_support.h"

namespace mod_creator_window {

using mod_archive::ExistingFileAnswer;

// What the user does while the question is up, before answering.
enum class WhileAsked : std::uint8_t { kNothing, kCloseWindow, kDestroyWindow };

}  // namespace mod_creator_window

Q_DECLARE_METATYPE(mod_creator_window::ExistingFileAnswer)
Q_DECLARE_METATYPE(mod_creator_window::WhileAsked)
Q_DECLARE_METATYPE(std::chrono::milliseconds)

namespace mod_creator_window {

namespace {

const QByteArray kOld = "old file";

// Stays up as a modal box does, with the window's events going on beneath it, then acts and
// answers.
class LingeringQuestion final : public ReplaceQuestion {
 public:
  LingeringQuestion(ExistingFileAnswer answer, std::chrono::milliseconds up,
                    std::function<void()> act)
      : answer_(answer), up_(up), act_(std::move(act)) {}

  ExistingFileAnswer Ask(const mod_archive::ExistingFileQuestion& question) override {
    asked_.append(window_common::TextFromPath(question.target.filename()));
    // Longer than the progress's delay, which the window sets to nothing.
    QTest::qWait(static_cast<int>(up_.count()));
    for (const QProgressDialog* progress : Progresses()) {
      progress_shown_ = progress_shown_ || progress->isVisible();
    }
    if (act_) {
      std::exchange(act_, nullptr)();
    }
    QTest::qWait(20);
    return answer_;
  }

  [[nodiscard]] const QStringList& Asked() const { return asked_; }
  [[nodiscard]] bool ProgressShown() const { return progress_shown_; }

 private:
  static QList<QProgressDialog*> Progresses() {
    QList<QProgressDialog*> found;
    for (QWidget* widget : QApplication::allWidgets()) {
      if (auto* progress = qobject_cast<QProgressDialog*>(widget)) {
        found.append(progress);
      }
    }
    return found;
  }

  ExistingFileAnswer answer_;
  std::chrono::milliseconds up_;
  std::function<void()> act_;
  QStringList asked_;
  bool progress_shown_ = false;
};

}  // namespace

class Form1ReplaceQuestionTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(directory_.isValid());
    archive_ = MakeArchive(directory_.path(), "two.dat",
                           {{"a.txt", QByteArray("new a")}, {"b.txt", QByteArray("new b")}});
    out_ = directory_.filePath("out");
    QVERIFY(QDir().mkpath(out_));
    // Both entries meet an existing file.
    QVERIFY(WriteFile(QDir(out_).filePath("a.txt"), kOld));
    QVERIFY(WriteFile(QDir(out_).filePath("b.txt"), kOld));
  }
  void cleanup() {
    under_test_.form.reset();
    QVERIFY(directory_.remove());
    directory_ = {};
  }

  void EveryAnswerHoldsAgainstTheWindowGoing_data() {
    QTest::addColumn<ExistingFileAnswer>("answer");
    QTest::addColumn<WhileAsked>("while_asked");
    QTest::addColumn<std::chrono::milliseconds>("up");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    using enum ExistingFileAnswer;
    using enum WhileAsked;
    const QStringList both{"a.txt", "b.txt"};
    const QStringList first{"a.txt"};
    const std::chrono::milliseconds briefly{100};
    QTest::newRow("replace") << kReplace << kNothing << briefly << both << QByteArray("new a")
                             << QByteArray("new b");
    QTest::newRow("replace all") << kReplaceAll << kNothing << briefly << first
                                 << QByteArray("new a") << QByteArray("new b");
    QTest::newRow("skip") << kSkip << kNothing << briefly << both << kOld << kOld;
    QTest::newRow("skip all") << kSkipAll << kNothing << briefly << first << kOld << kOld;
    QTest::newRow("cancel") << kCancel << kNothing << briefly << first << kOld << kOld;
    // Past the four seconds after which a QProgressDialog shows itself unless stopped.
    QTest::newRow("cancel, after a while")
        << kCancel << kNothing << std::chrono::milliseconds(4500) << first << kOld << kOld;
    // Closing cancels the unpack: the answer that comes after it is dropped.
    for (const WhileAsked going : {kCloseWindow, kDestroyWindow}) {
      const char* how = going == kCloseWindow ? "closed" : "destroyed";
      for (const ExistingFileAnswer answer :
           {kReplace, kReplaceAll, kSkip, kSkipAll, kKeepBoth, kCancel}) {
        QTest::addRow("%s, then %d", how, static_cast<int>(answer))
            << answer << going << briefly << first << kOld << kOld;
      }
    }
  }
  void EveryAnswerHoldsAgainstTheWindowGoing() {
    QFETCH(ExistingFileAnswer, answer);
    QFETCH(WhileAsked, while_asked);
    QFETCH(std::chrono::milliseconds, up);
    QFETCH(QStringList, asked);
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QPointer<Form1> form;
    auto question = std::make_shared<LingeringQuestion>(answer, up, [&] {
      if (while_asked == WhileAsked::kCloseWindow) {
        form->close();
      } else if (while_asked == WhileAsked::kDestroyWindow) {
        under_test_.form.reset();
      }
    });
    Form1Settings settings;
    // Shown before a brief question comes, so that it must hide; due while a long one is up.
    settings.progress_delay = up < window_common::kProgressDelay ? std::chrono::milliseconds(0)
                                                                 : window_common::kProgressDelay;
    settings.replace_question = question;
    under_test_ = MakeForm(random_, settings);
    form = under_test_.form.get();
    under_test_.dlgMain->Choose(archive_);
    under_test_.form->findChild<QAction*>("actionOpenArchive")->trigger();
    QVERIFY(WorkEnds(*under_test_.form));

    under_test_.dlgMain->Choose(out_);
    under_test_.form->findChild<QAction*>("actionUnpackAll")->trigger();
    QVERIFY(QTest::qWaitFor([&] { return form == nullptr || !form->Busy(); }, 60000));

    QCOMPARE(question->Asked(), asked);
    QVERIFY(!question->ProgressShown());
    QCOMPARE(ReadFile(QDir(out_).filePath("a.txt")), a);
    QCOMPARE(ReadFile(QDir(out_).filePath("b.txt")), b);
    QCOMPARE(QDir(out_).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.txt", "b.txt"}));
    if (form != nullptr) {
      QVERIFY(under_test_.message_box->Texts().isEmpty());
      QTRY_COMPARE(form->isVisible(), while_asked != WhileAsked::kCloseWindow);
    }
  }

 private:
  QTemporaryDir directory_;
  QString archive_;
  QString out_;
  mod_archive::Mt19937RandomSource random_;
  FormUnderTest under_test_{};
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::Form1ReplaceQuestionTest)
#include "form1_replace_question_test.moc"
