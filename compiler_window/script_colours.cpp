// Script colours derived from the palette.
#include "compiler_window/script_colours.h"

#include <QPalette>

namespace compiler_window {

namespace {

// `weight` of `over` laid on `under`.
QColor Mix(const QColor& under, const QColor& over, double weight) {
  return QColor::fromRgbF(
      static_cast<float>(under.redF() * (1 - weight) + over.redF() * weight),
      static_cast<float>(under.greenF() * (1 - weight) + over.greenF() * weight),
      static_cast<float>(under.blueF() * (1 - weight) + over.blueF() * weight));
}

// A palette is dark when its text is lighter than its background, whatever the theme calls it.
bool IsDark(const QPalette& palette) {
  return palette.color(QPalette::Text).lightness() > palette.color(QPalette::Base).lightness();
}

// Lightness in HSL steps of 0 to 255: far enough from the background for a contrast of at least
// 4.5 to 1 against white or a near-black base, at every one of the hues used.
QColor Tone(int hue, bool dark) {
  constexpr int kSaturation = 200;
  return QColor::fromHsl(hue, kSaturation, dark ? 175 : 75);
}

}  // namespace

ScriptColours ScriptColoursFor(const QPalette& palette) {
  const bool dark = IsDark(palette);
  const QColor text = palette.color(QPalette::Text);
  const QColor base = palette.color(QPalette::Base);
  ScriptColours colours;
  colours.label = Tone(285, dark);
  colours.keyword = Tone(215, dark);
  colours.number = Tone(25, dark);
  colours.brace = text;
  colours.ignored = Mix(base, text, 0.55);
  colours.error = dark ? QColor(0xFF, 0x50, 0x50) : QColor(0xD0, 0x00, 0x00);
  colours.warning = dark ? QColor(0xFF, 0xBE, 0x32) : QColor(0xB0, 0x6A, 0x00);
  colours.current_line = Mix(base, palette.color(QPalette::Highlight), 0.15);
  colours.line_number = Mix(base, text, 0.6);
  colours.margin_background = Mix(base, palette.color(QPalette::Window), 0.5);
  return colours;
}

}  // namespace compiler_window
