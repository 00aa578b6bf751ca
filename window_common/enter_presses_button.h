// Enter on a focused push button presses it, as Windows' buttons do.
#pragma once

class QAbstractButton;

namespace window_common {

// From now on Enter (either key) pressed while `button` has the focus clicks it once, as Space
// already does; a held key clicks once, not at the key's repeat rate. Enter still does nothing
// to a button without the focus, so that it never saves behind a text box's back. The handler
// lives as long as the button.
void MakeEnterPressButton(QAbstractButton& button);

}  // namespace window_common
