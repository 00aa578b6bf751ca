// The faces in which Windows draws the fonts that it names for the texts of windows.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct FontFace {
  std::string name;  // as the system names the font, UTF-8
  std::string face;  // the face that Windows draws under that name, UTF-8
};

// The fonts that the system names for window texts (NONCLIENTMETRICS' message, menu, status and
// caption fonts, the icon title font) whose name Windows draws in a face of another name, each
// name once. Such a name is a substitute ("MS Shell Dlg", FontSubstitutes' Tahoma) or a face that
// is missing: a Wine that cannot find its own Tahoma names "MS Shell Dlg" for all of them, and
// GDI draws it in a sans face of the Linux system's. A toolkit that matches font names itself
// cannot know that face. Nothing where every name is a face, as on Windows (Segoe UI), and on
// other systems.
[[nodiscard]] std::vector<FontFace> SubstitutedSystemFonts();

}  // namespace platform
