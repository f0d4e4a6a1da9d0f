#pragma once
// Where a person clicks a grid cell in the shell: the middle of the cell,
// in the grid viewport's pixels, for cells of the page in view.
#include <QPoint>

#include "platform/grid.h"
#include "shell/twips.h"

namespace shelltest {

inline QPoint cellCentre(const platform::Grid& g, int row, int col) {
    int y = 0;
    for (int r = 0; r < row; r = r == 0 ? g.topRow() : r + 1) y += shell::Twips::toPixels(g.rowHeight(r));
    int x = 0;
    for (int c = 0; c < col; c = c == 0 ? g.leftCol() : c + 1) x += shell::Twips::toPixels(g.colWidth(c));
    return {x + shell::Twips::toPixels(g.colWidth(col)) / 2, y + shell::Twips::toPixels(g.rowHeight(row)) / 2};
}

}  // namespace shelltest
