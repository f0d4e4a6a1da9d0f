#pragma once
// The grid control: rows and columns of texts, one fixed header row and one
// fixed label column, a current cell, and the leave-cell / click / scroll
// events in the order the windows rely on.
//
// Geometry is in twips. Rows are 255 high and columns 975 wide unless set;
// there are no grid lines in the arithmetic. A header format string sizes
// each column from its header text through a text metric (below) plus a
// margin of 120 twips.
//
// Order of a user press on a cell of a data row: the focus moves to the grid
// (a LostFocus handler that sends the focus elsewhere ends the press there),
// LeaveCell for the old cell if the cell changes, the move, then Click. A
// LeaveCell handler that gives another control the focus drops the Click;
// the move itself cannot be cancelled. A press on the header row raises only
// Click, with MouseRow 0.
#include <functional>
#include <string>
#include <vector>

#include "platform/control.h"

namespace platform {

enum class CellAlignment { General, Left, Centre, Right };

// The width in twips of a text in the grid's font.
using TextMetric = std::function<int(const std::string&)>;

// The default metric: 120 twips a character, 240 for a wide one (CJK
// ideographs, kana, hangul, full-width forms). Blanks count like letters.
int defaultTextWidth(const std::string& text);

class Grid : public Control {
public:
    static constexpr int kFixedRows = 1;
    static constexpr int kFixedCols = 1;
    static constexpr int kDefaultRowHeight = 255;
    static constexpr int kDefaultColWidth = 975;
    static constexpr int kHeaderMargin = 120;

    explicit Grid(Container& parent, std::string name = {}, int index = -1);

    bool takesFocus() const override { return true; }

    // Rows and Cols include the fixed ones; each is at least 2. Growing adds
    // empty rows (columns); shrinking drops them from the end and clamps the
    // current cell and the view without any event.
    int rows() const { return static_cast<int>(s_.cells.size()); }
    void setRows(int n);
    int cols() const { return static_cast<int>(s_.widths.size()); }
    void setCols(int n);
    int fixedRows() const { return kFixedRows; }
    int fixedCols() const { return kFixedCols; }

    // "|" separates the columns; a leading "^", "<" or ">" aligns a column
    // (centre, left, right) and is not shown. Sets Cols, the texts of row 0
    // and each column's width from its header text; nothing else.
    void setFormatString(const std::string& format);
    const std::string& formatString() const { return s_.format; }
    void setTextMetric(TextMetric metric);

    // The current cell. A set that changes it raises LeaveCell first (Row and
    // Col still the old cell), then moves; setting the present value raises
    // nothing. Fixed cells may be made current by code. A code set neither
    // scrolls nor raises Scroll. Out of range: PlatformError.
    int row() const { return s_.row; }
    void setRow(int r);
    int col() const { return s_.col; }
    void setCol(int c);

    // Cell texts; no events, the current cell stays.
    const std::string& text() const { return s_.cells[s_.row][s_.col]; }
    void setText(const std::string& t);
    const std::string& textMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const std::string& t);

    int colWidth(int c) const;
    void setColWidth(int c, int twips);
    int rowHeight(int r) const;
    void setRowHeight(int r, int twips);
    CellAlignment colAlignment(int c) const;
    void setColAlignment(int c, CellAlignment a);

    // The current cell in twips, relative to the grid's top-left corner and
    // after scrolling. A cell scrolled out of view gives values outside the
    // grid (negative, or beyond its size); they are not clamped.
    int cellLeft() const { return colLeft(s_.col); }
    int cellTop() const { return rowTop(s_.row); }
    int cellWidth() const { return colWidth(s_.col); }
    int cellHeight() const { return rowHeight(s_.row); }

    // The view: the first data row and column shown below and right of the
    // fixed ones. A code set that changes it raises Scroll.
    int topRow() const { return s_.topRow; }
    void setTopRow(int r);
    int leftCol() const { return s_.leftCol; }
    void setLeftCol(int c);
    // The largest TopRow (LeftCol): the one that shows the last row (column)
    // at the bottom (right) of the view.
    int maxTopRow() const;
    int maxLeftCol() const;

    // The cell under the pointer at the last press.
    int mouseRow() const { return s_.mouseRow; }
    int mouseCol() const { return s_.mouseCol; }

    std::function<void()> onLeaveCell;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onScroll;

    // User gestures, whole: each makes the focus move of a press through
    // the input layer first. A press or double-click on a cell out of range
    // is a PlatformError; on a grid that cannot take the focus it does
    // nothing. The view is not changed: the caller presses a cell a person
    // can see.
    using Control::userDoubleClick;
    using Control::userPress;
    void userPress(int r, int c);
    // The first press as userPress (ending in Click); the second press on
    // the same cell raises no LeaveCell, then DblClick.
    void userDoubleClick(int r, int c);
    // Only the second press of a double-click, for a front end that has
    // already delivered the first one as userPress: the focus comes back
    // to the grid if the Click gave it away, then DblClick.
    void userSecondPress(int r, int c);
    // A key with the focus brought to the grid first; Tab and Shift+Tab
    // leave the grid in the form's tab order, other keys go to userKeyDown.
    void userKey(int keyCode);
    // With the focus on the grid: arrows, Home/End (first/last column) and
    // PgUp/PgDn (a page of rows) move among the data cells: LeaveCell, the
    // move, then Scroll if the view had to follow; no Click.
    void userKeyDown(int keyCode) override;
    // The scroll bars or the wheel: the view moves (clamped), then Scroll.
    // A negative leftCol leaves the columns where they are.
    void userScroll(int topRow, int leftCol = -1);

    void saveDesignState() override;
    void restoreDesignState() override;

private:
    struct State {
        std::vector<std::vector<std::string>> cells;
        std::vector<int> widths;
        std::vector<int> heights;
        std::vector<CellAlignment> aligns;
        std::string format;
        int row = 1, col = 1;
        int topRow = 1, leftCol = 1;
        int mouseRow = 0, mouseCol = 0;
    };

    void checkRow(int r) const;
    void checkCol(int c) const;
    int colLeft(int c) const;
    int rowTop(int r) const;
    // Rows (columns) that fit wholly in the view starting at `first`; at least 1.
    int pageRows(int first) const;
    int pageCols(int first) const;
    // Moves the current cell as a person does: LeaveCell, then the move.
    // False when the LeaveCell handler made the move impossible.
    bool leaveAndMove(int r, int c);
    void pressCell(int r, int c, bool second);
    // Scrolls so the current cell is wholly in view; true when the view moved.
    bool followCurrentCell();
    void clampAfterResize();

    State s_;
    State design_;
    TextMetric metric_;
};

}  // namespace platform
