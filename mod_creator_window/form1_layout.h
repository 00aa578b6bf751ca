// Form1's captions, positions and sizes, in pixels at 96 dots per inch.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace mod_creator_window {

namespace form1_layout {

inline constexpr char kCaption[] = "Plumora Mod Creator";
inline constexpr QSize kClientSize{339, 274};

// The label sizes itself to its caption, so only its corner is fixed.
inline constexpr char kLabelCaption[] = "Files";
inline constexpr QPoint kLabelPosition{2, 2};

inline constexpr QRect kListGeometry{2, 18, 209, 251};

inline constexpr char kAddCaption[] = "Add";
inline constexpr QRect kAddGeometry{216, 18, 119, 39};
inline constexpr char kRemoveCaption[] = "Remove";
inline constexpr QRect kRemoveGeometry{216, 60, 119, 39};
inline constexpr char kSaveCaption[] = "Save";
inline constexpr QRect kSaveGeometry{216, 102, 119, 39};

}  // namespace form1_layout

}  // namespace mod_creator_window
