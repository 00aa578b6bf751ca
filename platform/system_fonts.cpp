// Asks GDI which face it draws for each of the system's fonts.
#include "platform/system_fonts.h"

#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#include <array>
#endif

#include "platform/internal/wide_text.h"

namespace platform {

#ifdef _WIN32
namespace {

bool SameName(const wchar_t* a, const wchar_t* b) {
  // Font names are matched without regard to case, by GDI as by Qt.
  return CompareStringOrdinal(a, -1, b, -1, TRUE) == CSTR_EQUAL;
}

// The face that GDI selects for the font: for a name that is no face, its own choice.
std::array<wchar_t, LF_FACESIZE> DrawnFace(HDC context, const LOGFONTW& font) {
  std::array<wchar_t, LF_FACESIZE> face{};
  const HFONT created = CreateFontIndirectW(&font);
  if (created == nullptr) {
    return face;
  }
  const HGDIOBJ previous = SelectObject(context, created);
  if (GetTextFaceW(context, static_cast<int>(face.size()), face.data()) == 0) {
    face[0] = L'\0';
  }
  SelectObject(context, previous);
  DeleteObject(created);
  return face;
}

}  // namespace
#endif

std::vector<FontFace> SubstitutedSystemFonts() {
  std::vector<FontFace> substituted;
#ifdef _WIN32
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  LOGFONTW icon_title{};
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0) ||
      !SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(icon_title), &icon_title, 0)) {
    return substituted;
  }
  // The ones that Qt's Windows theme takes for its fonts.
  const std::array<const LOGFONTW*, 5> fonts = {&metrics.lfMessageFont, &metrics.lfMenuFont,
                                                &metrics.lfStatusFont, &metrics.lfCaptionFont,
                                                &icon_title};
  const HDC context = CreateCompatibleDC(nullptr);
  if (context == nullptr) {
    return substituted;
  }
  std::vector<const wchar_t*> asked;
  for (const LOGFONTW* font : fonts) {
    const wchar_t* name = font->lfFaceName;
    if (name[0] == L'\0' || std::ranges::any_of(asked, [name](const wchar_t* earlier) {
          return SameName(earlier, name);
        })) {
      continue;
    }
    asked.push_back(name);
    const std::array<wchar_t, LF_FACESIZE> face = DrawnFace(context, *font);
    if (face[0] != L'\0' && !SameName(face.data(), name)) {
      substituted.push_back({Utf8OfWide(name), Utf8OfWide(face.data())});
    }
  }
  DeleteDC(context);
#endif
  return substituted;
}

}  // namespace platform
