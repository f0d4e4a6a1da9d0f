#include "editors/common/cell_editor_commit.h"

namespace editors {

bool commitOpenCellEditors(std::initializer_list<CellEditorSite> sites) {
    for (const CellEditorSite& site : sites) {
        if (!site.open()) continue;
        // Only the leave runs: no other cell is entered, the current cell
        // stays where it is.
        if (site.grid.onLeaveCell) site.grid.onLeaveCell();
        if (site.open()) return false;
    }
    return true;
}

}  // namespace editors
