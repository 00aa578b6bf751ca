// Form1's captions, positions and sizes, in pixels at 96 dots per inch.
#pragma once

#include <QRect>
#include <QSize>

namespace compiler_window {

namespace form1_layout {

inline constexpr char kCaption[] = "Form1";
inline constexpr QSize kClientSize{628, 474};

inline constexpr QRect kText1Geometry{4, 4, 525, 465};

inline constexpr char kSaveCaption[] = "Save";
inline constexpr QRect kSaveGeometry{532, 6, 95, 35};

// The caption of every message box the window shows: the program's title.
inline constexpr char kMessageCaption[] = "Posewright";

}  // namespace form1_layout

}  // namespace compiler_window
