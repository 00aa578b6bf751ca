// Moving and removing lstFiles' selected entries from the keyboard, as a drag moves them.
#pragma once

#include <QListWidget>
#include <cstdint>

namespace mod_creator_window {

enum class MoveDirection : std::uint8_t { kUp, kDown };

// Each selected entry moves one place, past the nearest entry that is not selected; entries
// already against the list's end stay, and those behind them keep their order. Selection and the
// current entry move with their entries, so that the keys can be pressed again.
void MoveSelectedEntries(QListWidget& list, MoveDirection direction);

// Removes every selected entry. The entry that then stands where the first of them stood (or the
// new last) becomes current and selected, so that Delete can go on down the list. A list with
// nothing selected is left as it is: a current entry that was never clicked is no choice.
void RemoveSelectedEntries(QListWidget& list);

}  // namespace mod_creator_window
