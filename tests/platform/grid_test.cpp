/*
 * Checks Grid behaviour: the order of focus, LeaveCell, move and Click for presses and
 * double-clicks, and that code sets of Row and Col raise LeaveCell but never scroll. Also covered
 * are range errors, clamping when rows or columns shrink, keyboard moves and scrolling, cell
 * geometry after scrolling, format strings, the default text metric, and reload. GridTest builds a
 * top-level form with a 20 x 6 grid and a focusable probe. SetUp sizes the grid, logs every event
 * as text with the current and mouse cells, shows the form and clears the log. Each test starts at
 * cell (1,1) with top row and left column 1.
 */
#include "platform/grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/scheduler.h"
#include "platform/serial_device.h"
#include "platform/services.h"

using platform::CellAlignment;
using platform::Control;
using platform::Form;
using platform::FormKind;
using platform::Grid;
using platform::PlatformError;

namespace {

namespace keys = platform::keys;
// Short names for the key codes passed to userKey.
constexpr int kTab = keys::Tab, kPgUp = keys::PageUp, kPgDn = keys::PageDown, kEnd = keys::End, kHome = keys::Home;
constexpr int kLeft = keys::Left, kUp = keys::Up, kRight = keys::Right, kDown = keys::Down;

// Fails every open with the error "absent" and no device.
struct NoPorts : platform::SerialBackend {
    std::unique_ptr<platform::SerialDevice> open(int, platform::ByteSink, std::string& error) override {
        error = "absent";
        return nullptr;
    }
};

// Any focusable control: stands for an in-cell editor.
struct Probe : Control {
    using Control::Control;
    // Returning true lets the probe take the focus, as an in-cell editor would; Tab from the grid
    // reaches it.
    bool takesFocus() const override { return true; }
};

// Members are built in declaration order, so the grid is created on the form before the probe.
struct GridForm : Form {
    explicit GridForm(platform::Services& s) : Form(s, "frm_test", FormKind::TopLevel) {}
    Grid grid{*this, "MSF"};
    Probe ed{*this, "ed"};
};

// Formats a cell as "(row,col)" for log entries.
std::string cell(int r, int c) { return "(" + std::to_string(r) + "," + std::to_string(c) + ")"; }

// A form with a 20 x 6 grid showing five data rows and three data columns
// below and right of the fixed ones; every event goes into `log`.
struct GridTest : ::testing::Test {
    platform::Scheduler scheduler;
    platform::RecordingMessageBoxes boxes{scheduler};
    NoPorts ports;
    platform::Services services{scheduler, boxes, ports};
    GridForm form{services};
    // Binds to the member of form, which is fully built by this point.
    Grid& grid = form.grid;
    std::vector<std::string> log;

    void SetUp() override {
        grid.setRows(20);
        grid.setCols(6);
        for (int c = 0; c < 6; ++c) grid.setColWidth(c, 1000);
        // Height is one header row plus five data rows of default height. With 1000-wide columns,
        // width 4000 holds the fixed column and three data columns. The geometry cases below
        // expect 255 for an untouched row.
        grid.setGeometry(0, 0, 4000, 6 * Grid::kDefaultRowHeight);
        // The handler reads row and col when it runs, so each entry names the cell being left,
        // before the move.
        grid.onLeaveCell = [this] { log.push_back("Leave" + cell(grid.row(), grid.col())); };
        // Logging both the mouse cell and the current cell shows when a press on a fixed cell
        // leaves the current cell alone.
        grid.onClick = [this] {
            log.push_back("Click m" + cell(grid.mouseRow(), grid.mouseCol()) + " at" + cell(grid.row(), grid.col()));
        };
        grid.onDblClick = [this] {
            log.push_back("DblClick m" + cell(grid.mouseRow(), grid.mouseCol()) + " at" + cell(grid.row(), grid.col()));
        };
        grid.onScroll = [this] { log.push_back("Scroll top " + std::to_string(grid.topRow()) + " left " + std::to_string(grid.leftCol())); };
        grid.onGotFocus = [this] { log.push_back("GridGot"); };
        grid.onLostFocus = [this] { log.push_back("GridLost at" + cell(grid.row(), grid.col())); };
        form.ed.onGotFocus = [this] { log.push_back("EdGot"); };
        form.ed.onLostFocus = [this] { log.push_back("EdLost"); };
        // Shown first and then cleared, so no test sees events from setup.
        form.show();
        log.clear();
    }

    using Log = std::vector<std::string>;
};

// --- presses ------------------------------------------------------------------

struct PressCase {
    // expected lists the log entries for one press; endRow and endCol give the current cell
    // afterwards.
    const char* name;
    bool focusOnEditor;
    int fromRow, fromCol;
    int row, col;
    std::vector<std::string> expected;
    int endRow, endCol;
};

// A press on a data cell or the label column moves the current cell. A press on the header row or
// the top-left cell only reports the mouse cell, with no LeaveCell. From the editor, the focus
// moves to the grid first, and only then does the cell change.
TEST_F(GridTest, PressRaisesFocusThenLeaveCellThenMoveThenClick) {
    const std::vector<PressCase> cases = {
        {"another data cell", false, 1, 1, 3, 2, {"Leave(1,1)", "Click m(3,2) at(3,2)"}, 3, 2},
        {"the current cell", false, 2, 2, 2, 2, {"Click m(2,2) at(2,2)"}, 2, 2},
        {"the label column", false, 1, 1, 4, 0, {"Leave(1,1)", "Click m(4,0) at(4,0)"}, 4, 0},
        {"the header row", false, 2, 3, 0, 3, {"Click m(0,3) at(2,3)"}, 2, 3},
        {"the top-left cell", false, 2, 3, 0, 0, {"Click m(0,0) at(2,3)"}, 2, 3},
        {"from an editor", true, 1, 1, 3, 2, {"EdLost", "GridGot", "Leave(1,1)", "Click m(3,2) at(3,2)"}, 3, 2},
        {"header from an editor", true, 1, 1, 0, 2, {"EdLost", "GridGot", "Click m(0,2) at(1,1)"}, 1, 1},
    };
    // Each case resets cell and focus because the one before moved them. The log is cleared after
    // that, so LeaveCell from the reset is not compared.
    for (const PressCase& k : cases) {
        SCOPED_TRACE(k.name);
        grid.setRow(k.fromRow);
        grid.setCol(k.fromCol);
        if (k.focusOnEditor) form.ed.setFocus(); else grid.setFocus();
        log.clear();
        grid.userPress(k.row, k.col);
        EXPECT_EQ(log, k.expected);
        EXPECT_EQ(grid.row(), k.endRow);
        EXPECT_EQ(grid.col(), k.endCol);
        EXPECT_TRUE(grid.hasFocus());
    }
}

// The editor's LostFocus takes the focus back, which aborts the press: no GridGot, no LeaveCell,
// no move, no Click.
TEST_F(GridTest, EditorLostFocusThatKeepsTheFocusCancelsThePress) {
    form.ed.setFocus();
    form.ed.onLostFocus = [this] {
        log.push_back("EdLost");
        form.ed.setFocus();
    };
    log.clear();
    grid.userPress(3, 2);
    EXPECT_EQ(log, (Log{"EdLost"}));
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_TRUE(form.ed.hasFocus());
}

// The press still moves to (3,2), but Click is dropped. GridLost reports (1,1), so the focus left
// before the move.
TEST_F(GridTest, LeaveCellThatTakesTheFocusAwayStillMovesButDropsTheClick) {
    grid.setFocus();
    grid.onLeaveCell = [this] {
        log.push_back("Leave" + cell(grid.row(), grid.col()));
        form.ed.setFocus();
    };
    log.clear();
    grid.userPress(3, 2);
    EXPECT_EQ(log, (Log{"Leave(1,1)", "GridLost at(1,1)", "EdGot"}));
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 2);
}

// A message box in LeaveCell leaves the focus where it was, so the press still ends in Click.
TEST_F(GridTest, MessageInLeaveCellWithoutFocusChangeKeepsTheClick) {
    grid.setFocus();
    grid.onLeaveCell = [this] {
        log.push_back("Leave" + cell(grid.row(), grid.col()));
        boxes.show("too long", "Operate prompt", platform::MsgIcon::Exclamation);
    };
    log.clear();
    grid.userPress(3, 2);
    EXPECT_EQ(log, (Log{"Leave(1,1)", "Click m(3,2) at(3,2)"}));
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

// The move is done before Click, so the focus change in Click makes the grid lose focus at (5,3).
TEST_F(GridTest, ClickHandlerThatFocusesAnEditorMakesTheGridLoseItAtTheClickedCell) {
    grid.setFocus();
    grid.onClick = [this] {
        log.push_back("Click at" + cell(grid.row(), grid.col()));
        form.ed.setFocus();
    };
    log.clear();
    grid.userPress(5, 3);
    EXPECT_EQ(log, (Log{"Leave(1,1)", "Click at(5,3)", "GridLost at(5,3)", "EdGot"}));
}

// LeaveCell cuts the grid to 3 rows, so row 10 no longer exists. The press stops after LeaveCell
// without throwing or clicking, and the current row is clamped into range.
TEST_F(GridTest, LeaveCellThatShrinksTheGridEndsThePressSafely) {
    grid.setFocus();
    grid.onLeaveCell = [this] {
        log.push_back("Leave");
        grid.setRows(3);
    };
    log.clear();
    grid.userPress(10, 2);
    EXPECT_EQ(log, (Log{"Leave"}));
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_LT(grid.row(), 3);
}

// While disabled, presses, double-clicks, keys and scrolls raise nothing and change nothing. Once
// enabled, cells outside 0..19 by 0..5 throw PlatformError.
TEST_F(GridTest, PressesOnADisabledGridDoNothingAndBadCellsAreErrors) {
    grid.setEnabled(false);
    log.clear();
    grid.userPress(3, 2);
    grid.userDoubleClick(3, 2);
    grid.userKey(kDown);
    grid.userScroll(5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(grid.row(), 1);
    grid.setEnabled(true);
    EXPECT_THROW(grid.userPress(20, 1), PlatformError);
    EXPECT_THROW(grid.userPress(1, 6), PlatformError);
    EXPECT_THROW(grid.userPress(-1, 1), PlatformError);
}

// --- double-click -------------------------------------------------------------

TEST_F(GridTest, DoubleClickIsAPressEndingInClickThenDblClickWithoutLeaveCell) {
    // A double-click is one press followed by Click and DblClick. No second LeaveCell is raised,
    // since the first press already moved. On the header, the current cell stays (1,1).
    const struct {
        const char* name;
        int row, col;
        Log expected;
    } cases[] = {
        {"another cell", 4, 0, {"Leave(1,1)", "Click m(4,0) at(4,0)", "DblClick m(4,0) at(4,0)"}},
        {"the current cell", 1, 1, {"Click m(1,1) at(1,1)", "DblClick m(1,1) at(1,1)"}},
        {"the header", 0, 2, {"Click m(0,2) at(1,1)", "DblClick m(0,2) at(1,1)"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        grid.setRow(1);
        grid.setCol(1);
        grid.setFocus();
        log.clear();
        grid.userDoubleClick(k.row, k.col);
        EXPECT_EQ(log, k.expected);
    }
}

// The second press of the double-click takes the focus back from the editor (EdLost, GridGot)
// before DblClick, without another LeaveCell.
TEST_F(GridTest, SecondPressOfADoubleClickTakesTheFocusBackFromTheClickEditor) {
    grid.setFocus();
    grid.onClick = [this] {
        log.push_back("Click");
        form.ed.setFocus();
    };
    log.clear();
    grid.userDoubleClick(2, 3);
    EXPECT_EQ(log, (Log{"Leave(1,1)", "Click", "GridLost at(2,3)", "EdGot", "EdLost", "GridGot",
                        "DblClick m(2,3) at(2,3)"}));
}

// --- code moves ---------------------------------------------------------------

TEST_F(GridTest, CodeSetsOfRowAndColRaiseLeaveCellBeforeTheMoveAndNeverScroll) {
    // Each set that changes the value raises LeaveCell for the cell before it, and setting the
    // same value raises none. With both set, the second entry is (4,1) because the row has already
    // moved. Even row 19, column 5 leaves the view at top 1, left 1.
    const struct {
        const char* name;
        int row, col;  // -1: not assigned
        Log expected;
    } cases[] = {
        {"row changes", 4, -1, {"Leave(1,1)"}},
        {"col changes", -1, 3, {"Leave(1,1)"}},
        {"both change: two leaves", 4, 3, {"Leave(1,1)", "Leave(4,1)"}},
        {"same row", 1, -1, {}},
        {"same cell", 1, 1, {}},
        {"to the header row", 0, -1, {"Leave(1,1)"}},
        {"to the label column", -1, 0, {"Leave(1,1)"}},
        {"out of view", 19, 5, {"Leave(1,1)", "Leave(19,1)"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        grid.setRow(1);
        grid.setCol(1);
        log.clear();
        if (k.row >= 0) grid.setRow(k.row);
        if (k.col >= 0) grid.setCol(k.col);
        EXPECT_EQ(log, k.expected);
        if (k.row >= 0) {
            EXPECT_EQ(grid.row(), k.row);
        }
        if (k.col >= 0) {
            EXPECT_EQ(grid.col(), k.col);
        }
        EXPECT_EQ(grid.topRow(), 1);
        EXPECT_EQ(grid.leftCol(), 1);
    }
}

// Rows or columns of 1, indices past the end or negative, and reads outside the grid all throw
// before any event fires.
TEST_F(GridTest, OutOfRangeCodeSetsAreRejectedWithoutEvents) {
    EXPECT_THROW(grid.setRow(20), PlatformError);
    EXPECT_THROW(grid.setRow(-1), PlatformError);
    EXPECT_THROW(grid.setCol(6), PlatformError);
    EXPECT_THROW(grid.setRows(1), PlatformError);
    EXPECT_THROW(grid.setCols(1), PlatformError);
    EXPECT_THROW(grid.textMatrix(20, 0), PlatformError);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(grid.row(), 1);
}

TEST_F(GridTest, LabelsWrittenThroughTheCurrentCellLeaveEachCell) {
    // The channel window's relabelling: column 0, then row by row.
    grid.setRow(3);
    // Trace: moving to column 0 leaves (3,2). Each setRow then leaves the previous row of column
    // 0, and setText writes the cell just entered without raising LeaveCell.
    grid.setCol(2);
    log.clear();
    grid.setCol(0);
    for (int n = 1; n <= 3; ++n) {
        grid.setRow(n);
        grid.setText(std::to_string(n - 1));
    }
    EXPECT_EQ(log, (Log{"Leave(3,2)", "Leave(3,0)", "Leave(1,0)", "Leave(2,0)"}));
    EXPECT_EQ(grid.textMatrix(1, 0), "0");
    EXPECT_EQ(grid.textMatrix(3, 0), "2");
}

// setText writes the current cell; setTextMatrix writes any cell without moving the current one.
// Neither raises events.
TEST_F(GridTest, CellTextsRaiseNothingAndKeepTheCurrentCell) {
    grid.setRow(2);
    grid.setCol(3);
    log.clear();
    grid.setText("145.00000");
    grid.setTextMatrix(7, 4, "OFF");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(grid.text(), "145.00000");
    EXPECT_EQ(grid.textMatrix(2, 3), "145.00000");
    EXPECT_EQ(grid.textMatrix(7, 4), "OFF");
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 3);
}

// --- rows and cols ------------------------------------------------------------

TEST_F(GridTest, ShrinkingRowsClampsTheCurrentCellAndViewWithoutEvents) {
    // Setup puts the view at top 12 and the cell at row 15. Cutting to 5 rows clamps the row to 4,
    // the last one, and the top to 1 without events. Growing back to 12 keeps (3,1), leaves row 10
    // empty and gives new rows the default height.
    grid.setTextMatrix(3, 1, "kept");
    grid.setTextMatrix(10, 1, "dropped");
    grid.userScroll(12);
    grid.setRow(15);
    log.clear();
    grid.setRows(5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(grid.row(), 4);
    EXPECT_EQ(grid.topRow(), 1);
    grid.setRows(12);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(grid.textMatrix(3, 1), "kept");
    EXPECT_EQ(grid.textMatrix(10, 1), "");
    EXPECT_EQ(grid.rowHeight(11), Grid::kDefaultRowHeight);
}

// Cutting to 3 columns clamps column 5 to 2, the last one left, without events.
TEST_F(GridTest, ShrinkingColsClampsTheCurrentColumnWithoutEvents) {
    grid.setCol(5);
    log.clear();
    grid.setCols(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(grid.col(), 2);
}

// --- keyboard -----------------------------------------------------------------

TEST_F(GridTest, KeysMoveAmongDataCellsWithLeaveCellThenScrollAndNoClick) {
    // Keys raise LeaveCell, then Scroll if the view must move, and never Click. Down from row 5
    // with top 1 gives row 6 and top 2, so row 6 is the last visible. Page keys move row and top
    // by five, the visible data rows: 2/1 becomes 7/6, 8/6 becomes 3/1. Near the end, 17 clamps to
    // 19 with top held at 15. End goes to column 5 with left column 3, and Home to column 1. Keys
    // never enter the header row, and Down from the label column lands in column 1.
    const struct {
        const char* name;
        int fromRow, fromCol, fromTop;
        int key;
        Log expected;
        int endRow, endCol, endTop;
    } cases[] = {
        {"down inside the view", 1, 1, 1, kDown, {"Leave(1,1)"}, 2, 1, 1},
        {"down past the view", 5, 1, 1, kDown, {"Leave(5,1)", "Scroll top 2 left 1"}, 6, 1, 2},
        {"up past the view", 6, 2, 6, kUp, {"Leave(6,2)", "Scroll top 5 left 1"}, 5, 2, 5},
        {"up at the first data row", 1, 1, 1, kUp, {}, 1, 1, 1},
        {"left at the first data column", 1, 1, 1, kLeft, {}, 1, 1, 1},
        {"right", 3, 1, 1, kRight, {"Leave(3,1)"}, 3, 2, 1},
        {"right past the view", 3, 3, 1, kRight, {"Leave(3,3)", "Scroll top 1 left 2"}, 3, 4, 1},
        {"end", 3, 1, 1, kEnd, {"Leave(3,1)", "Scroll top 1 left 3"}, 3, 5, 1},
        {"home", 3, 2, 1, kHome, {"Leave(3,2)"}, 3, 1, 1},
        {"down at the last row", 19, 1, 15, kDown, {}, 19, 1, 15},
        {"page down", 2, 1, 1, kPgDn, {"Leave(2,1)", "Scroll top 6 left 1"}, 7, 1, 6},
        {"page down near the end", 17, 1, 15, kPgDn, {"Leave(17,1)"}, 19, 1, 15},
        {"page up", 8, 1, 6, kPgUp, {"Leave(8,1)", "Scroll top 1 left 1"}, 3, 1, 1},
        {"from the label column", 3, 0, 1, kDown, {"Leave(3,0)"}, 4, 1, 1},
        {"an unknown key", 3, 2, 1, 65, {}, 3, 2, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        grid.setFocus();
        // The view is set first, because setRow and setCol never scroll it.
        grid.userScroll(k.fromTop, 1);
        grid.setRow(k.fromRow);
        grid.setCol(k.fromCol);
        log.clear();
        grid.userKey(k.key);
        EXPECT_EQ(log, k.expected);
        EXPECT_EQ(grid.row(), k.endRow);
        EXPECT_EQ(grid.col(), k.endCol);
        EXPECT_EQ(grid.topRow(), k.endTop);
    }
}

// A grid key while the editor has focus moves the focus to the grid first, then moves the cell.
TEST_F(GridTest, AKeyForTheGridBringsTheFocusToItFirst) {
    form.ed.setFocus();
    log.clear();
    grid.userKey(kDown);
    EXPECT_EQ(log, (Log{"EdLost", "GridGot", "Leave(1,1)"}));
    EXPECT_EQ(grid.row(), 2);
}

// Tab moves the focus to the editor without raising LeaveCell or moving the cell.
TEST_F(GridTest, TabLeavesTheGridForTheNextControl) {
    grid.setFocus();
    log.clear();
    grid.userKey(kTab);
    EXPECT_EQ(log, (Log{"GridLost at(1,1)", "EdGot"}));
    EXPECT_EQ(grid.row(), 1);
}

// --- scrolling and geometry ---------------------------------------------------

TEST_F(GridTest, UserScrollClampsAndRaisesScrollOnlyWhenTheViewMoves) {
    // 15 is the largest top that still fills five rows, and 3 the largest left column for three
    // 1000-wide columns. Trace: 4 scrolls, 4 again does nothing, 100 clamps to 15, 0 clamps to 1,
    // and left 9 clamps to 3. Each is logged only when the view moves.
    EXPECT_EQ(grid.maxTopRow(), 15);  // rows 15..19 fill the five-row view
    EXPECT_EQ(grid.maxLeftCol(), 3);
    grid.userScroll(4);
    grid.userScroll(4);
    grid.userScroll(100);
    grid.userScroll(0);
    grid.userScroll(1, 9);
    EXPECT_EQ(log, (Log{"Scroll top 4 left 1", "Scroll top 15 left 1", "Scroll top 1 left 1", "Scroll top 1 left 3"}));
}

// Widths: column 0 is 600, column 2 is 1500, the rest 1000. Heights: row 4 is 400, the rest 255.
// Positions add the sizes of the fixed cells and of the scrolled cells before the target. For
// (5,3) the top is 255 header + 3 × 255 + 400. Cells scrolled out get negative offsets. Fixed
// cells stay at 0 in the direction they are fixed.
TEST_F(GridTest, CellGeometryIsRelativeToTheGridAfterScrolling) {
    grid.setColWidth(0, 600);
    grid.setColWidth(2, 1500);
    grid.setRowHeight(4, 400);
    const struct {
        const char* name;
        int top, left, row, col;
        int cellLeft, cellTop, cellWidth, cellHeight;
    } cases[] = {
        {"first data cell", 1, 1, 1, 1, 600, 255, 1000, 255},
        {"further in", 1, 1, 5, 3, 600 + 1000 + 1500, 255 + 3 * 255 + 400, 1000, 255},
        {"a taller row", 1, 1, 4, 2, 1600, 255 + 3 * 255, 1500, 400},
        {"after scrolling down", 4, 1, 5, 1, 600, 255 + 400, 1000, 255},
        {"scrolled out above", 4, 1, 2, 1, 600, 255 - 255 - 255, 1000, 255},
        {"scrolled out left", 1, 3, 1, 1, 600 - 1500 - 1000, 255, 1000, 255},
        {"label column stays put", 4, 3, 6, 0, 0, 255 + 400 + 255, 600, 255},
        {"header row stays put", 4, 3, 0, 4, 600 + 1000, 0, 1000, 255},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        grid.userScroll(k.top, k.left);
        grid.setRow(k.row);
        grid.setCol(k.col);
        EXPECT_EQ(grid.cellLeft(), k.cellLeft);
        EXPECT_EQ(grid.cellTop(), k.cellTop);
        EXPECT_EQ(grid.cellWidth(), k.cellWidth);
        EXPECT_EQ(grid.cellHeight(), k.cellHeight);
        EXPECT_EQ(grid.topRow(), k.top);  // reading the cell does not scroll
    }
}

// setTopRow clamps 19 to 15 and raises Scroll only on a change. Top 0 throws, unlike userScroll,
// which clamps it.
TEST_F(GridTest, CodeSetOfTopRowClampsAndScrolls) {
    grid.setTopRow(3);
    grid.setTopRow(3);
    grid.setTopRow(19);
    EXPECT_EQ(grid.topRow(), 15);
    EXPECT_EQ(log, (Log{"Scroll top 3 left 1", "Scroll top 15 left 1"}));
    EXPECT_THROW(grid.setTopRow(0), PlatformError);
}

// --- header format ------------------------------------------------------------

TEST_F(GridTest, FormatStringSetsColumnsHeadersAlignmentsAndWidths) {
    // '|' separates columns. A leading ^, < or > sets centre, left or right and is removed;
    // without one the alignment is General. Only the first character counts as a mark, and spaces
    // stay. Width is 120 per narrow character, 240 per wide one, plus 120. Trace: "Channel" is 7 ×
    // 120 + 120 = 960, and "^" alone is an empty header of width 120.
    grid.setRow(2);
    grid.setCol(3);
    grid.setTextMatrix(2, 1, "VHF");
    log.clear();
    const struct {
        const char* name;
        std::string format;
        std::vector<std::string> headers;
        std::vector<CellAlignment> aligns;
        std::vector<int> widths;  // 120 a character, 240 a wide one, plus 120
    } cases[] = {
        {"marks and blanks", "^Channel|^ Band |<Left|>R|plain",
         {"Channel", " Band ", "Left", "R", "plain"},
         {CellAlignment::Centre, CellAlignment::Centre, CellAlignment::Left, CellAlignment::Right, CellAlignment::General},
         {960, 840, 600, 240, 720}},
        {"Chinese headers", "^信道号|^接收频率(MHZ)|可选信令",
         {"信道号", "接收频率(MHZ)", "可选信令"},
         {CellAlignment::Centre, CellAlignment::Centre, CellAlignment::General},
         {840, 4 * 240 + 5 * 120 + 120, 1080}},
        {"empty and mark-only columns", "|^|x", {"", "", "x"},
         {CellAlignment::General, CellAlignment::Centre, CellAlignment::General}, {120, 120, 240}},
        {"a mark only at the front", "^a^b|>>", {"a^b", ">"},
         {CellAlignment::Centre, CellAlignment::Right}, {480, 240}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        grid.setFormatString(k.format);
        ASSERT_EQ(grid.cols(), static_cast<int>(k.headers.size()));
        for (int c = 0; c < grid.cols(); ++c) {
            EXPECT_EQ(grid.textMatrix(0, c), k.headers[c]) << c;
            EXPECT_EQ(grid.colAlignment(c), k.aligns[c]) << c;
            EXPECT_EQ(grid.colWidth(c), k.widths[c]) << c;
        }
        // The original format string is returned unchanged. Rows, the current cell and the data
        // cells are untouched, and no events fire.
        EXPECT_EQ(grid.formatString(), k.format);
        EXPECT_EQ(grid.rows(), 20);
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.textMatrix(2, 1), "VHF");
    // A single-column format is refused, just as setCols(1) is.
    EXPECT_THROW(grid.setFormatString("one"), PlatformError);
}

// An injected metric replaces the default: width is the metric of the header without its mark plus
// kHeaderMargin, so "^ab" gives 200 + kHeaderMargin.
TEST_F(GridTest, FormatStringWidthsComeFromTheInjectedMetric) {
    grid.setTextMetric([](const std::string& s) { return static_cast<int>(s.size()) * 100; });
    grid.setFormatString("^ab|abcd");
    EXPECT_EQ(grid.colWidth(0), 200 + Grid::kHeaderMargin);
    EXPECT_EQ(grid.colWidth(1), 400 + Grid::kHeaderMargin);
}

// Counts characters, not bytes: narrow ones are 120 and wide or full-width ones 240, with no
// margin, so empty text is 0. The two-byte case and the single stray byte each count as one narrow
// character.
TEST(GridTextMetric, CountsCharactersNotBytesWithWideOnesDouble) {
    const struct {
        std::string text;
        int twips;
    } cases[] = {
        {"", 0}, {"  ", 240}, {"MHZ", 360}, {"信道", 480}, {"！", 240}, {"a信b", 480}, {"\xC3\xA9", 120}, {"\xE4", 120},
    };
    for (const auto& k : cases) EXPECT_EQ(platform::defaultTextWidth(k.text), k.twips) << k.text;
}

// --- reload -------------------------------------------------------------------

TEST_F(GridTest, ReloadBringsBackTheDesignGrid) {
    // Only what was set before the first show comes back. The three-column format with header "c"
    // returns, along with the grid's own 2 rows and row 1. The 9 rows, the cell text and row 4 set
    // after showing are lost.
    GridForm fresh{services};
    fresh.grid.setFormatString("a|b|c");
    fresh.show();
    fresh.grid.setRows(9);
    fresh.grid.setTextMatrix(3, 2, "x");
    fresh.grid.setRow(4);
    fresh.unload();
    fresh.show();
    EXPECT_EQ(fresh.grid.rows(), 2);
    EXPECT_EQ(fresh.grid.cols(), 3);
    EXPECT_EQ(fresh.grid.row(), 1);
    EXPECT_EQ(fresh.grid.textMatrix(0, 2), "c");
}

// While the form is unloaded, code sets still change the grid but no handler runs.
TEST_F(GridTest, AnUnloadedFormHearsNoGridEvents) {
    form.unload();
    log.clear();
    grid.setRow(5);
    grid.setTopRow(4);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(grid.row(), 5);
}

}  // namespace
