/*
 * Implements the grid control. One State value holds the cell texts, widths, heights, alignments,
 * format string, current cell, view origin and last mouse cell, and design_ holds a copy of it for
 * reloads. Setters check indexes with PlatformError, update State and call changed(). Scroll
 * arithmetic comes from small helpers that count the rows or columns that fit beyond the fixed
 * ones. Gestures go through the input layer for focus; then LeaveCell is raised before a move,
 * Click or DblClick after it, and Scroll when the view moves, with the grid's size rechecked after
 * each LeaveCell handler.
 */
#include "platform/grid.h"

#include <algorithm>
#include <cstdint>

#include "platform/errors.h"
#include "platform/form.h"
#include "platform/user_input.h"

namespace platform {

namespace {

// True for code points in these ranges, which the default metric counts double. Every other value
// counts narrow.
bool isWide(std::uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0x303E) ||
           (cp >= 0x3041 && cp <= 0x33FF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
           (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xA000 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

}  // namespace

// Decodes UTF-8 by its lead byte: 0xF0 and up takes four bytes, 0xE0 three, 0xC0 two, and anything
// lower, including a stray continuation byte, one. Each continuation byte adds its low six bits.
// For example, "a" followed by one three-byte CJK ideograph measures 120 + 240 = 360.
int defaultTextWidth(const std::string& text) {
    int twips = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::uint32_t cp = lead;
        std::size_t len = 1;
        if (lead >= 0xF0) {
            len = 4;
            cp = lead & 0x07u;
        } else if (lead >= 0xE0) {
            len = 3;
            cp = lead & 0x0Fu;
        } else if (lead >= 0xC0) {
            len = 2;
            cp = lead & 0x1Fu;
        }
        // A broken sequence counts one narrow character per byte.
        if (len > 1 && i + len <= text.size()) {
            for (std::size_t k = 1; k < len; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        } else {
            len = 1;
        }
        twips += isWide(cp) ? 240 : 120;
        i += len;
    }
    return twips;
}

// The grid starts at 2 by 2, one fixed row and column plus one data cell. design_ starts equal to
// this state.
Grid::Grid(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index), metric_(defaultTextWidth) {
    s_.cells.assign(2, std::vector<std::string>(2));
    s_.widths.assign(2, kDefaultColWidth);
    s_.heights.assign(2, kDefaultRowHeight);
    s_.aligns.assign(2, CellAlignment::General);
    design_ = s_;
}

void Grid::checkRow(int r) const {
    if (r < 0 || r >= rows()) throw PlatformError("Invalid Row value");
}

void Grid::checkCol(int c) const {
    if (c < 0 || c >= cols()) throw PlatformError("Invalid Col value");
}

void Grid::setRows(int n) {
    // The smallest value is 2, since the fixed row needs at least one data row below it.
    if (n < kFixedRows + 1) throw PlatformError("Invalid Rows value");
    if (n == rows()) return;
    // New rows get one empty cell for each current column (widths.size()).
    s_.cells.resize(static_cast<std::size_t>(n), std::vector<std::string>(s_.widths.size()));
    s_.heights.resize(static_cast<std::size_t>(n), kDefaultRowHeight);
    clampAfterResize();
    changed();
}

void Grid::setCols(int n) {
    if (n < kFixedCols + 1) throw PlatformError("Invalid Cols value");
    if (n == cols()) return;
    for (auto& line : s_.cells) line.resize(static_cast<std::size_t>(n));
    s_.widths.resize(static_cast<std::size_t>(n), kDefaultColWidth);
    s_.aligns.resize(static_cast<std::size_t>(n), CellAlignment::General);
    clampAfterResize();
    changed();
}

// Clamps without raising LeaveCell or Scroll. For example, shrinking from 5 rows to 3 with row 4
// current makes row 2 current. The view limits also depend on the control's present height and
// width.
void Grid::clampAfterResize() {
    s_.row = std::min(s_.row, rows() - 1);
    s_.col = std::min(s_.col, cols() - 1);
    s_.topRow = std::min(s_.topRow, maxTopRow());
    s_.leftCol = std::min(s_.leftCol, maxLeftCol());
}

// A null metric restores the default. Widths already set stay as they are; only the next
// setFormatString uses the new metric.
void Grid::setTextMetric(TextMetric metric) { metric_ = metric ? std::move(metric) : defaultTextWidth; }

// The string is split at every '|', keeping empty parts, so "a|" gives two columns. An empty
// string gives one part and throws. For example, "^Name|>Size" makes column 0 centred "Name" and
// column 1 right-aligned "Size", each 4 × 120 + 120 = 600 wide.
void Grid::setFormatString(const std::string& format) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = format.find('|', start);
        parts.push_back(format.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    if (static_cast<int>(parts.size()) < kFixedCols + 1)
        throw PlatformError("Invalid FormatString value");

    // Cols is set before row 0 is written, so every part has a cell.
    setCols(static_cast<int>(parts.size()));
    for (std::size_t c = 0; c < parts.size(); ++c) {
        std::string header = parts[c];
        CellAlignment align = CellAlignment::General;
        if (!header.empty()) {
            switch (header.front()) {
                case '^': align = CellAlignment::Centre; break;
                case '<': align = CellAlignment::Left; break;
                case '>': align = CellAlignment::Right; break;
                default: break;
            }
            if (align != CellAlignment::General) header.erase(0, 1);
        }
        s_.aligns[c] = align;
        // An empty header gives a width of just the 120-twip margin.
        s_.widths[c] = metric_(header) + kHeaderMargin;
        s_.cells[0][c] = std::move(header);
    }
    s_.format = format;
    // The new widths change maxLeftCol, so the view is clamped again.
    s_.leftCol = std::min(s_.leftCol, maxLeftCol());
    changed();
}

void Grid::setRow(int r) {
    checkRow(r);
    if (r == s_.row) return;
    // The handler runs while the old cell is still current, and it may resize the grid. Only the
    // upper bound needs rechecking, since rows cannot fall below zero.
    raise(onLeaveCell);
    if (r >= rows()) return;  // the handler shrank the grid under us
    s_.row = r;
    changed();
}

void Grid::setCol(int c) {
    checkCol(c);
    if (c == s_.col) return;
    raise(onLeaveCell);
    if (c >= cols()) return;
    s_.col = c;
    changed();
}

void Grid::setText(const std::string& t) {
    s_.cells[s_.row][s_.col] = t;
    changed();
}

const std::string& Grid::textMatrix(int r, int c) const {
    checkRow(r);
    checkCol(c);
    return s_.cells[r][c];
}

void Grid::setTextMatrix(int r, int c, const std::string& t) {
    checkRow(r);
    checkCol(c);
    s_.cells[r][c] = t;
    changed();
}

int Grid::colWidth(int c) const {
    checkCol(c);
    return s_.widths[c];
}

void Grid::setColWidth(int c, int twips) {
    checkCol(c);
    if (twips < 0) throw PlatformError("Invalid ColWidth value");
    s_.widths[c] = twips;
    changed();
}

int Grid::rowHeight(int r) const {
    checkRow(r);
    return s_.heights[r];
}

void Grid::setRowHeight(int r, int twips) {
    checkRow(r);
    if (twips < 0) throw PlatformError("Invalid RowHeight value");
    s_.heights[r] = twips;
    changed();
}

CellAlignment Grid::colAlignment(int c) const {
    checkCol(c);
    return s_.aligns[c];
}

void Grid::setColAlignment(int c, CellAlignment a) {
    checkCol(c);
    s_.aligns[c] = a;
    changed();
}

// Columns after the fixed ones are placed from the fixed column's right edge, shifted by the
// scroll. With four columns 975 wide and leftCol 2, colLeft(3) is 1950 and colLeft(1) is 0, behind
// the fixed column.
int Grid::colLeft(int c) const {
    int x = 0;
    if (c < kFixedCols) {
        for (int k = 0; k < c; ++k) x += s_.widths[k];
        return x;
    }
    for (int k = 0; k < kFixedCols; ++k) x += s_.widths[k];
    for (int k = s_.leftCol; k < c; ++k) x += s_.widths[k];
    for (int k = c; k < s_.leftCol; ++k) x -= s_.widths[k];
    return x;
}

int Grid::rowTop(int r) const {
    int y = 0;
    if (r < kFixedRows) {
        for (int k = 0; k < r; ++k) y += s_.heights[k];
        return y;
    }
    for (int k = 0; k < kFixedRows; ++k) y += s_.heights[k];
    for (int k = s_.topRow; k < r; ++k) y += s_.heights[k];
    for (int k = r; k < s_.topRow; ++k) y -= s_.heights[k];
    return y;
}

namespace {

// Of the sizes from `first` on, how many fit wholly into `room`; at least 1.
int fitting(const std::vector<int>& sizes, int first, int room) {
    // With rows 255 high and room 1000, three fit (765), because a fourth would make 1020. If none
    // fits, the result is still 1.
    int n = 0;
    int used = 0;
    for (std::size_t k = static_cast<std::size_t>(first); k < sizes.size(); ++k) {
        used += sizes[k];
        if (used > room) break;
        ++n;
    }
    return std::max(n, 1);
}

// The smallest first index >= `floor` from which `last` is still wholly in `room`.
int firstShowing(const std::vector<int>& sizes, int last, int floor, int room) {
    // Walks back from `last` while the next size still fits. The last one counts even when it
    // alone exceeds the room. With rows 255 high, last 9, floor 1 and room 1000, it returns 7.
    int first = last;
    int used = sizes[static_cast<std::size_t>(last)];
    while (first - 1 >= floor && used + sizes[static_cast<std::size_t>(first - 1)] <= room) {
        --first;
        used += sizes[static_cast<std::size_t>(first)];
    }
    return first;
}

int fixedSize(const std::vector<int>& sizes, int fixed) {
    int total = 0;
    for (int k = 0; k < fixed; ++k) total += sizes[static_cast<std::size_t>(k)];
    return total;
}

}  // namespace

int Grid::pageRows(int first) const {
    // The room is the control's height less the fixed rows; no scroll bar or grid line is taken
    // off.
    return fitting(s_.heights, first, height() - fixedSize(s_.heights, kFixedRows));
}

int Grid::pageCols(int first) const {
    return fitting(s_.widths, first, width() - fixedSize(s_.widths, kFixedCols));
}

int Grid::maxTopRow() const {
    // With ten rows 255 high and a control 1255 high, the room is 1000 and maxTopRow is 7.
    return firstShowing(s_.heights, rows() - 1, kFixedRows, height() - fixedSize(s_.heights, kFixedRows));
}

int Grid::maxLeftCol() const {
    return firstShowing(s_.widths, cols() - 1, kFixedCols, width() - fixedSize(s_.widths, kFixedCols));
}

void Grid::setTopRow(int r) {
    // The range is checked against the whole grid; past the maximum the value is lowered silently,
    // so setTopRow(9) on the grid above sets 7.
    if (r < kFixedRows || r >= rows()) throw PlatformError("Invalid TopRow value");
    r = std::min(r, maxTopRow());
    if (r == s_.topRow) return;
    s_.topRow = r;
    changed();
    raise(onScroll);
}

void Grid::setLeftCol(int c) {
    if (c < kFixedCols || c >= cols()) throw PlatformError("Invalid LeftCol value");
    c = std::min(c, maxLeftCol());
    if (c == s_.leftCol) return;
    s_.leftCol = c;
    changed();
    raise(onScroll);
}

// A row above the view becomes the top row. A row past the last fully shown one becomes the bottom
// row: with top 1, a page of 3 and row 5, the top becomes 3. Fixed current cells leave the view
// alone. The caller notifies and raises Scroll.
bool Grid::followCurrentCell() {
    bool moved = false;
    const int r = s_.row;
    if (r >= kFixedRows) {
        const int room = height() - fixedSize(s_.heights, kFixedRows);
        int top = s_.topRow;
        if (r < top) top = r;
        else if (r >= top + pageRows(top)) top = firstShowing(s_.heights, r, kFixedRows, room);
        if (top != s_.topRow) {
            s_.topRow = top;
            moved = true;
        }
    }
    const int c = s_.col;
    if (c >= kFixedCols) {
        const int room = width() - fixedSize(s_.widths, kFixedCols);
        int left = s_.leftCol;
        if (c < left) left = c;
        else if (c >= left + pageCols(left)) left = firstShowing(s_.widths, c, kFixedCols, room);
        if (left != s_.leftCol) {
            s_.leftCol = left;
            moved = true;
        }
    }
    return moved;
}

// The recheck uses only the upper bounds, as a handler can only shrink the grid toward its minimum
// of 2 by 2.
bool Grid::leaveAndMove(int r, int c) {
    raise(onLeaveCell);
    if (r >= rows() || c >= cols()) return false;  // the handler shrank the grid
    s_.row = r;
    s_.col = c;
    changed();
    return true;
}

void Grid::pressCell(int r, int c, bool second) {
    // A press on the header row, or on the current cell, skips LeaveCell and the move and goes
    // straight to the click event.
    if (r >= kFixedRows && (r != s_.row || c != s_.col)) {
        if (!leaveAndMove(r, c)) return;
        // LeaveCell cannot stop the move, but a handler that sent the focus
        // elsewhere ends the press: the Click is dropped.
        if (!hasFocus()) return;
    }
    raise(second ? onDblClick : onClick);
}

void Grid::userPress(int r, int c) {
    checkRow(r);
    checkCol(c);
    // The mouse cell is set inside the callback before pressCell, so LeaveCell and Click handlers
    // read the pressed cell.
    input::pressAfterFocus(*this, [&] {
        s_.mouseRow = r;
        s_.mouseCol = c;
        pressCell(r, c, false);
    });
}

void Grid::userDoubleClick(int r, int c) {
    userPress(r, c);
    // After the first press the cell is normally current, so the second press finds nothing to
    // move and raises DblClick.
    userSecondPress(r, c);
}

void Grid::userSecondPress(int r, int c) {
    checkRow(r);
    checkCol(c);
    // The first press's Click may have given an editor the focus: the second
    // press brings it back, with the same cancel rule.
    input::pressAfterFocus(*this, [&] {
        s_.mouseRow = r;
        s_.mouseCol = c;
        pressCell(r, c, true);
    });
}

void Grid::userKey(int keyCode) { input::key(*this, keyCode); }

// Computes the target cell and view first; any other key returns before any event. PgDn with a
// page of 3, row 2 and top 1 aims at row 5 and top 4, and both are clamped below.
void Grid::userKeyDown(int keyCode) {
    int r = s_.row;
    int c = s_.col;
    int top = s_.topRow;
    switch (keyCode) {
        case keys::Left: --c; break;
        case keys::Right: ++c; break;
        case keys::Up: --r; break;
        case keys::Down: ++r; break;
        case keys::Home: c = kFixedCols; break;
        case keys::End: c = cols() - 1; break;
        case keys::PageUp: {
            const int page = pageRows(s_.topRow);
            r -= page;
            top -= page;
            break;
        }
        case keys::PageDown: {
            const int page = pageRows(s_.topRow);
            r += page;
            top += page;
            break;
        }
        default: return;
    }
    r = std::clamp(r, kFixedRows, rows() - 1);
    c = std::clamp(c, kFixedCols, cols() - 1);
    // A key that cannot move, such as Left in the first data column, raises nothing.
    if (r == s_.row && c == s_.col) return;

    const int oldTop = s_.topRow;
    const int oldLeft = s_.leftCol;
    if (!leaveAndMove(r, c)) return;
    // The page keys move the view by a page. followCurrentCell then makes sure the new cell is
    // wholly in view, and Scroll is raised once if either view value changed.
    s_.topRow = std::clamp(top, kFixedRows, maxTopRow());
    followCurrentCell();
    if (s_.topRow != oldTop || s_.leftCol != oldLeft) {
        changed();
        raise(onScroll);
    }
}

void Grid::userScroll(int topRow, int leftCol) {
    // A hidden or disabled grid ignores the scroll. Unlike setTopRow, out-of-range values are
    // clamped instead of raising an error, and an unchanged view raises nothing.
    if (!shown() || !effectivelyEnabled()) return;
    const int top = std::clamp(topRow, kFixedRows, maxTopRow());
    const int left = leftCol < 0 ? s_.leftCol : std::clamp(leftCol, kFixedCols, maxLeftCol());
    if (top == s_.topRow && left == s_.leftCol) return;
    s_.topRow = top;
    s_.leftCol = left;
    changed();
    raise(onScroll);
}

// The whole State is kept, so a reload brings back texts, sizes, alignments, the current cell and
// the view together.
void Grid::saveDesignState() {
    Control::saveDesignState();
    design_ = s_;
}

void Grid::restoreDesignState() {
    s_ = design_;
    Control::restoreDesignState();
}

}  // namespace platform
