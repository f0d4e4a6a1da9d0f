// The grid view under a real double-click: Qt delivers the first press as a
// press and the second only as a double-click event, so the model must see
// one Click and then DblClick, never the first press twice.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/message_box.h"
#include "platform/serial_device.h"
#include "shell/renderer.h"
#include "grid_cells.h"
#include "no_ports.h"

namespace {

using shelltest::NoPorts;

// A text box in the first layout slot and the grid below it; the text box exists so a Click
// handler has somewhere to send the focus.
class GridForm : public platform::Form {
public:
    explicit GridForm(platform::Services& s) : Form(s, "GridForm", platform::FormKind::TopLevel) {
        Text1.setLayoutSlot({0, 0});
        Grid1.setLayoutSlot({1, 0});
        setCaption("Grid");
        move(0, 0, 9000, 6000);
    }
    platform::TextBox Text1{*this, "Text1"};
    platform::Grid Grid1{*this, "Grid1"};
};

using Log = std::vector<std::string>;

class GridViewDoubleClick : public ::testing::Test {
protected:
    void SetUp() override {
        auto& g = form.Grid1;
        // Each handler logs its event with the grid's row and column read when it fires, so
        // LeaveCell records the cell being left (1,1 in every case) and Click and DblClick record
        // the cell clicked.
        g.onLeaveCell = [this] { log.push_back("LeaveCell " + cell()); };
        g.onClick = [this] {
            log.push_back("Click " + cell());
            // As an in-cell editor does: the Click hands the focus on.
            if (clickFocusesText) form.Text1.setFocus();
        };
        g.onDblClick = [this] { log.push_back("DblClick " + cell()); };
        g.onGotFocus = [this] { log.push_back("Grid1.GotFocus"); };
        form.Text1.onGotFocus = [this] { log.push_back("Text1.GotFocus"); };
        // Rows 1 to 5 get their number in column 0, so the cells the cases click (rows 1 to 3,
        // columns 1 and 2) are all real cells of a filled grid.
        g.setRows(6);
        g.setFormatString("^序号|^频率|^名称");
        for (int r = 1; r < 6; ++r) g.setTextMatrix(r, 0, std::to_string(r));
        renderer.input([&] { form.show(); });
        // The window is made active and the renderer brought up to date so the window system
        // delivers the simulated mouse events to it.
        QApplication::setActiveWindow(renderer.windowOf(form));
        renderer.afterActivity();
    }

    // Formats the current cell as "row,col", for example "3,2".
    std::string cell() const { return std::to_string(form.Grid1.row()) + "," + std::to_string(form.Grid1.col()); }

    // A double-click on a cell through the window system, so Qt itself
    // decides which events the grid's widget gets.
    void doubleClick(int row, int col) {
        // cellCentre gives viewport pixels, while QTest::mouseDClick on a QWindow takes window
        // pixels, hence the mapping to the top-level widget; sending to the QWindow leaves Qt to
        // split the gesture into press and double-click events itself.
        auto* area = qobject_cast<QAbstractScrollArea*>(renderer.widgetOf(form.Grid1));
        ASSERT_NE(area, nullptr);
        QWidget* top = area->window();
        ASSERT_NE(top->windowHandle(), nullptr);
        const QPoint at = area->viewport()->mapTo(top, shelltest::cellCentre(form.Grid1, row, col));
        QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, at);
    }

    platform::Scheduler scheduler;
    platform::RecordingMessageBoxes boxes{scheduler};
    NoPorts ports;
    platform::Services services{scheduler, boxes, ports};
    GridForm form{services};
    shell::Renderer renderer{services};
    Log log;
    bool clickFocusesText = false;
};

// One table row: the description printed as the case name, the cell to double-click, whether Click
// hands the focus to Text1, and the exact event log expected.
struct DoubleClickCase {
    const char* what;
    int row;
    int col;
    bool clickFocusesText;
    Log expected;
};
// Lets gtest print a case by its description rather than as raw bytes.
void PrintTo(const DoubleClickCase& k, std::ostream* os) { *os << k.what; }

class GridViewDoubleClickOrder : public GridViewDoubleClick, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(GridViewDoubleClickOrder, ClicksOnceThenDoubleClicks) {
    const DoubleClickCase& k = GetParam();
    // The grid gets the focus and the log is emptied before the gesture, so its start-up GotFocus
    // stays out of the compared log.
    form.Grid1.setFocus();
    renderer.afterActivity();
    log.clear();
    clickFocusesText = k.clickFocusesText;
    doubleClick(k.row, k.col);
    EXPECT_EQ(log, k.expected) << k.what;
}

// On the current cell there is no LeaveCell; on another cell LeaveCell 1,1 comes first; when Click
// moves the focus to Text1, the second press brings it back to the grid before DblClick. The name
// generator maps indexes 0 and 1 to Current and Other, and every later index to FocusGiven.
INSTANTIATE_TEST_SUITE_P(
    Table, GridViewDoubleClickOrder,
    ::testing::Values(DoubleClickCase{"the current cell", 1, 1, false, {"Click 1,1", "DblClick 1,1"}},
                      DoubleClickCase{"another cell", 3, 2, false, {"LeaveCell 1,1", "Click 3,2", "DblClick 3,2"}},
                      DoubleClickCase{"a Click that hands the focus on",
                                      2,
                                      1,
                                      true,
                                      {"LeaveCell 1,1", "Click 2,1", "Text1.GotFocus", "Grid1.GotFocus",
                                       "DblClick 2,1"}}),
    [](const auto& info) { return std::string(info.index == 0 ? "Current" : info.index == 1 ? "Other" : "FocusGiven"); });

}  // namespace
