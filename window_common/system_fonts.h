// The window texts in the faces that the system draws its own in.
#pragma once

namespace window_common {

// Qt's Windows theme takes the system's fonts by name, and Qt matches a name itself, before GDI
// would: a name that is no face (platform::SubstitutedSystemFonts) matches nothing, and Qt falls
// back to the first family it knows in alphabetical order, a serif such as C059 under Wine. Tells
// Qt, for each such name, the face that Windows draws it in, as a substitute tried first. Once
// the application exists, before the windows are made; does nothing where every name is a face.
void UseSystemFontFaces();

}  // namespace window_common
