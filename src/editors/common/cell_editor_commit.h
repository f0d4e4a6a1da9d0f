#pragma once
// A command that takes a window's values (Write, Save), once its own tests
// have let it go on (a command refused while a transfer runs leaves an editor
// as it is), commits an in-cell editor still open over a grid cell, through
// that grid's leave-cell rules, as a click on another cell would: the rules
// check the text and show their messages, and the command goes on with what
// the grid then shows.
// A rule that keeps its editor (the text refused, the editor given the focus
// back) drops such a click; it stops the command the same way, so nothing is
// taken that differs from what the editor shows.
#include <functional>
#include <initializer_list>

#include "platform/grid.h"

namespace editors {

// A grid with in-cell editors, as its window knows them.
struct CellEditorSite {
    platform::Grid& grid;
    // An editor was opened for a cell of the grid and has been neither
    // committed nor discarded since.
    std::function<bool()> open;
};

// Raises the leave-cell event of each grid whose editor is open, in the
// order given. False as soon as an editor is still open after its grid's
// leave: the command stops there.
bool commitOpenCellEditors(std::initializer_list<CellEditorSite> sites);

}  // namespace editors
