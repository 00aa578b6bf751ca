// A window's program ended by a signal quits its event loops, a dialog's too, with the status a
// shell gives the signal, and leaves alone a signal that its starter had it ignore (POSIX).
#include "window_common/quit_on_signal.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

#ifndef _WIN32
#include <csignal>
#endif

namespace window_common {

class QuitOnSignalTest : public QObject {
  Q_OBJECT

#ifndef _WIN32
 private slots:
  // As a shell starts a program: QtTest has its own handlers for them.
  void init() {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
      std::signal(signal, SIG_DFL);
    }
  }

  void SignalQuitsTheEventLoops_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("dialog_open");
    QTest::addColumn<int>("status");
    QTest::newRow("SIGTERM") << SIGTERM << false << 143;
    QTest::newRow("SIGHUP, a closed terminal") << SIGHUP << false << 129;
    QTest::newRow("SIGINT, Ctrl-C") << SIGINT << false << 130;
    QTest::newRow("SIGTERM while a dialog is open") << SIGTERM << true << 143;
  }

  void SignalQuitsTheEventLoops() {
    QFETCH(int, signal);
    QFETCH(bool, dialog_open);
    QFETCH(int, status);
    QWidget window;
    window.show();
    QDialog dialog(&window);
    int dialog_result = -1;
    auto quit = std::make_unique<QuitOnSignal>();
    QTimer::singleShot(0, &window, [&] {
      if (dialog_open) {
        QTimer::singleShot(0, &window, [signal] { raise(signal); });
        dialog_result = dialog.exec();
      } else {
        raise(signal);
      }
    });

    QCOMPARE(QApplication::exec(), status);
    if (dialog_open) {
      QCOMPARE(dialog_result, static_cast<int>(QDialog::Rejected));
    }
    // Back to the system's way once quitting: a second signal would end the process at once.
    QVERIFY(Disposition(signal) == SIG_DFL);
    quit.reset();
    QVERIFY(Disposition(signal) == SIG_DFL);
  }

  // nohup and a shell's background jobs start a program with these ignored, to keep it running.
  void IgnoredSignalStaysIgnored() {
    std::signal(SIGHUP, SIG_IGN);
    {
      const QuitOnSignal quit;
      QVERIFY(Disposition(SIGHUP) == SIG_IGN);
      QTimer::singleShot(0, [] {
        raise(SIGHUP);
        raise(SIGTERM);
      });
      QCOMPARE(QApplication::exec(), 143);
    }
    QVERIFY(Disposition(SIGHUP) == SIG_IGN);
    std::signal(SIGHUP, SIG_DFL);
  }

 private:
  using Handler = void (*)(int);
  static Handler Disposition(int signal) { struct sigaction current { };
    sigaction(signal, nullptr, &current);
    return current.sa_handler;
  }
#else
 private slots:
  void SignalsAreOnlyPosix() { QSKIP("Windows has console events, which Wine does not deliver"); }
#endif
};

}  // namespace window_common

QTEST_MAIN(window_common::QuitOnSignalTest)
#include "quit_on_signal_test.moc"
