// A window's program ended from outside as its user would end it: the event loop quits, so that
// the windows and all they own (the copies of a drag among them) go before the process ends.
#pragma once

#include <QObject>

namespace window_common {

// While it lives, SIGTERM, SIGHUP and SIGINT on POSIX (a logout, a closed terminal, Ctrl-C in
// it), and Ctrl-C, Ctrl-Break and a closed console on Windows, make the running event loop
// return 128 + the signal's number (Ctrl-C and Ctrl-Break: platform::kExitInterrupted, as SIGINT
// gives), the status a shell gives a program that such a signal ended. A second signal ends the
// process at once, as the system would: a user who sends it again wants it gone. Logoff and
// shutdown end a Windows program that has windows without a console event; what they leave, the
// next start removes. Made once the application exists.
class QuitOnSignal : public QObject {
  Q_OBJECT

 public:
  explicit QuitOnSignal(QObject* parent = nullptr);
  QuitOnSignal(const QuitOnSignal&) = delete;
  QuitOnSignal& operator=(const QuitOnSignal&) = delete;
  // The signals as they were before.
  ~QuitOnSignal() override;
};

}  // namespace window_common
