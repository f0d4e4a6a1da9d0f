// The commit a command makes of open in-cell editors: which grids' leave
// events run, in what order, and when the command must stop.
#include <gtest/gtest.h>

#include "editors/common/cell_editor_commit.h"
#include "platform/form_fixture.h"
#include "platform/grid.h"

namespace {

using platform_test::Log;

// One table row: for each of the two grids, whether an editor is open and whether its leave rule
// keeps it open. It also holds the leave events expected and whether the command may go on.
struct SiteCase {
    const char* name;
    bool firstOpen, firstKeeps;  // an editor open; its leave rule keeps it open
    bool secondOpen, secondKeeps;
    Log leaves;
    bool goesOn;
};

// Lets gtest print a failing case by its name.
void PrintTo(const SiteCase& c, std::ostream* os) { *os << c.name; }

class CommitOpenCellEditors : public ::testing::TestWithParam<SiteCase> {
protected:
    platform_test::Env env;
    platform_test::TestForm form{env, "Form1"};
    platform::Grid first{form, "First"};
    platform::Grid second{form, "Second"};
};

TEST_P(CommitOpenCellEditors, RaisesTheLeaveOfEachOpenEditorsGridUntilOneIsKept) {
    const SiteCase& c = GetParam();
    form.load();
    // Both grids get the current cell (2,3), so the checks after the commit can tell that no cell
    // was entered.
    for (auto* g : {&first, &second}) {
        g->setRows(5);
        g->setCols(5);
        g->setRow(2);
        g->setCol(3);
    }
    // Drains what loading and setup logged, so the later take holds only the commit's leave
    // events.
    env.take();
    bool firstOpen = c.firstOpen;
    bool secondOpen = c.secondOpen;
    // Each leave handler logs its grid and sets that grid's open flag to the keep rule. A kept
    // editor therefore still probes as open after its leave.
    first.onLeaveCell = [&] {
        env.log.push_back("First");
        firstOpen = c.firstKeeps;
    };
    second.onLeaveCell = [&] {
        env.log.push_back("Second");
        secondOpen = c.secondKeeps;
    };
    // Grids are visited in list order, and the leave is raised only where the probe says open. The
    // commit stops at the first editor still open afterwards and returns false. For
    // TheFirstKeptStopsBeforeTheSecond, First leaves and stays open, so Second is never raised.
    const bool goesOn = editors::commitOpenCellEditors(
        {{first, [&] { return firstOpen; }}, {second, [&] { return secondOpen; }}});
    EXPECT_EQ(goesOn, c.goesOn);
    EXPECT_EQ(env.take(), c.leaves);
    // No cell is entered: the current cells stay.
    for (auto* g : {&first, &second}) {
        EXPECT_EQ(g->row(), 2);
        EXPECT_EQ(g->col(), 3);
    }
}

// The last lambda names each instantiated test after its case.
INSTANTIATE_TEST_SUITE_P(
    Sites, CommitOpenCellEditors,
    ::testing::Values(SiteCase{"NoneOpen", false, false, false, false, {}, true},
                      SiteCase{"BothOpenInOrder", true, false, true, false, {"First", "Second"}, true},
                      SiteCase{"OnlyTheSecondOpen", false, false, true, false, {"Second"}, true},
                      SiteCase{"TheFirstKeptStopsBeforeTheSecond", true, true, true, false, {"First"}, false},
                      SiteCase{"TheSecondKept", true, false, true, true, {"First", "Second"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
