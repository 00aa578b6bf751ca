// The system's fonts' faces as substitutes of their names.
#include "window_common/system_fonts.h"

#include <QFont>
#include <QString>

#include "platform/system_fonts.h"

namespace window_common {

void UseSystemFontFaces() {
  for (const platform::FontFace& font : platform::SubstitutedSystemFonts()) {
    QFont::insertSubstitution(QString::fromStdString(font.name), QString::fromStdString(font.face));
  }
}

}  // namespace window_common
