// The toolkit's start for a program's window.
#include "window_common/run_window.h"

#include <QApplication>

#include "window_common/language.h"
#include "window_common/system_fonts.h"

namespace window_common {

int RunWindow(int argc, char** argv, std::string_view program_name,
              const std::optional<std::filesystem::path>& file, const MakeWindow& make_window) {
  // It takes its own options (-style, -platform, ...) out of argv.
  QApplication application(argc, argv);
  // Where QSettings keeps what the window remembers for the user, and what About tells.
  QCoreApplication::setOrganizationName(QStringLiteral("Plumora tools"));
  QCoreApplication::setApplicationName(QString::fromUtf8(program_name));
  QCoreApplication::setApplicationVersion(QStringLiteral(PLUMORA_VERSION));
  // Again, now that the shared settings, which may choose the language, have their name.
  UseLanguage(ChosenLocale());
  UseSystemFontFaces();
  // Destroyed before the application, as every widget must be.
  const std::unique_ptr<QWidget> window = make_window(file);
  window->show();
  return QApplication::exec();
}

}  // namespace window_common
