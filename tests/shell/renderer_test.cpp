// The generic renderer on a form with every kind of control: model sets
// reach the widgets, user input reaches the model as its own events in its
// order, and code-driven updates never come back as user events.
#include "shell/renderer.h"
#include "shell/twips.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/grid.h"
#include "platform/message_box.h"
#include "platform/serial_device.h"
#include "no_ports.h"

namespace {

using shelltest::NoPorts;

// A form with one control of each kind, each given a layout slot. Tab1, Grid1 and Status1 take
// four-value slots. Option1 and Option2 are built on Frame1, not on the form.
class EveryControl : public platform::Form {
public:
    explicit EveryControl(platform::Services& s) : Form(s, "EveryControl", platform::FormKind::TopLevel) {
        Label1.setLayoutSlot({0, 0});
        Text1.setLayoutSlot({0, 1});
        Combo1.setLayoutSlot({1, 1});
        Check1.setLayoutSlot({2, 0});
        Frame1.setLayoutSlot({2, 1});
        Option1.setLayoutSlot({0, 0});
        Option2.setLayoutSlot({0, 1});
        Command1.setLayoutSlot({3, 0});
        Progress1.setLayoutSlot({3, 1});
        Tab1.setLayoutSlot({4, 0, 1, 2});
        Grid1.setLayoutSlot({5, 0, 1, 2});
        Picture1.setLayoutSlot({6, 0});
        Line1.setLayoutSlot({6, 1});
        Drive1.setLayoutSlot({7, 0});
        Dir1.setLayoutSlot({8, 0});
        File1.setLayoutSlot({8, 1});
        Status1.setLayoutSlot({9, 0, 1, 2});
        setCaption("每一种控件");
        move(0, 0, 9000, 9000);
    }
    platform::Label Label1{*this, "Label1"};
    platform::TextBox Text1{*this, "Text1"};
    platform::ComboBox Combo1{*this, "Combo1"};
    platform::CheckBox Check1{*this, "Check1"};
    platform::Frame Frame1{*this, "Frame1"};
    platform::OptionButton Option1{Frame1, "Option1"};
    platform::OptionButton Option2{Frame1, "Option2"};
    platform::CommandButton Command1{*this, "Command1"};
    platform::ProgressBar Progress1{*this, "Progress1"};
    platform::TabStrip Tab1{*this, "Tab1"};
    platform::Grid Grid1{*this, "Grid1"};
    platform::PictureBox Picture1{*this, "Picture1"};
    platform::Line Line1{*this, "Line1"};
    platform::DriveList Drive1{*this, "Drive1"};
    platform::DirList Dir1{*this, "Dir1"};
    platform::FileList File1{*this, "File1"};
    // Built with 3 panels; panel(2) carries the "COM1" text in the set test.
    platform::StatusBar Status1{*this, "Status1", 3};
    platform::MenuItem mnuFile{*this, "mnuFile"};
    platform::MenuItem mnuOpen{mnuFile, "mnuOpen"};
};

class Renderer : public ::testing::Test {
protected:
    // Every handler appends to `log`. The form is filled, shown through renderer.input, activated
    // and settled with afterActivity, and the log is then cleared, so each test sees only the
    // events it causes.
    void SetUp() override {
        auto note = [this](const std::string& what) { return [this, what] { log.push_back(what); }; };
        auto& f = form;
        // The entry ends in "user" or "code" according to changeFromUser(), which separates typing
        // from model sets.
        f.Text1.onChange = [this, note] { log.push_back(std::string("Text1.Change ") + (form.Text1.changeFromUser() ? "user" : "code")); };
        f.Text1.onKeyPress = [this](int& k) { log.push_back("Text1.KeyPress " + std::to_string(k)); };
        f.Text1.onGotFocus = note("Text1.GotFocus");
        f.Text1.onLostFocus = note("Text1.LostFocus");
        f.Combo1.onChange = note("Combo1.Change");
        f.Combo1.onClick = note("Combo1.Click");
        f.Check1.onClick = note("Check1.Click");
        f.Option2.onClick = note("Option2.Click");
        f.Command1.onClick = note("Command1.Click");
        f.Command1.onGotFocus = note("Command1.GotFocus");
        f.Tab1.onClick = note("Tab1.Click");
        f.Grid1.onLeaveCell = [this] { log.push_back("Grid1.LeaveCell " + cell()); };
        f.Grid1.onClick = [this] { log.push_back("Grid1.Click " + cell()); };
        f.Grid1.onGotFocus = note("Grid1.GotFocus");
        f.File1.onClick = note("File1.Click");
        f.Dir1.onChange = note("Dir1.Change");
        f.Drive1.onChange = note("Drive1.Change");
        f.mnuOpen.onClick = note("mnuOpen.Click");

        f.Label1.setCaption("名称");
        f.Command1.setCaption("读取");
        f.Check1.setCaption("Check");
        f.Option1.setCaption("A");
        f.Option2.setCaption("B");
        f.mnuFile.setCaption("文件");
        f.mnuOpen.setCaption("打开");
        f.Grid1.setRows(6);
        f.Grid1.setFormatString("^序号|^频率|^名称");
        // Row 0 is the header from the format string; rows 1 to 5 get their own number in column
        // 0.
        for (int r = 1; r < 6; ++r) f.Grid1.setTextMatrix(r, 0, std::to_string(r));
        renderer.input([&] { form.show(); });
        // Offscreen windows are not activated by a window manager.
        QApplication::setActiveWindow(renderer.windowOf(form));
        renderer.afterActivity();
        log.clear();
    }
    std::string cell() const { return std::to_string(form.Grid1.row()) + "," + std::to_string(form.Grid1.col()); }
    template <class W>
    W* widget(const platform::Control& c) {
        // qobject_cast gives nullptr when the widget is not a W, so the EXPECT_NE checks below
        // also check the widget's kind.
        return qobject_cast<W*>(renderer.widgetOf(c));
    }

    platform::Scheduler scheduler;
    platform::RecordingMessageBoxes boxes{scheduler};
    NoPorts ports;
    platform::Services services{scheduler, boxes, ports};
    EveryControl form{services};
    shell::Renderer renderer{services};
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(Renderer, EveryControlKindGetsItsWidget) {
    // Each control the form lists must have a widget, whatever its kind.
    for (platform::Control* c : form.controls()) EXPECT_NE(renderer.widgetOf(*c), nullptr) << c->name();
    EXPECT_NE(widget<QLineEdit>(form.Text1), nullptr);
    EXPECT_NE(widget<QComboBox>(form.Combo1), nullptr);
    EXPECT_NE(widget<QCheckBox>(form.Check1), nullptr);
    EXPECT_NE(widget<QRadioButton>(form.Option1), nullptr);
    EXPECT_NE(widget<QPushButton>(form.Command1), nullptr);
    EXPECT_NE(widget<QGroupBox>(form.Frame1), nullptr);
    EXPECT_NE(widget<QProgressBar>(form.Progress1), nullptr);
    EXPECT_NE(widget<QTabBar>(form.Tab1), nullptr);
    EXPECT_NE(widget<QStatusBar>(form.Status1), nullptr);
    EXPECT_NE(widget<QListWidget>(form.File1), nullptr);
    // The option buttons sit in their frame's widget.
    EXPECT_EQ(renderer.widgetOf(form.Option1)->parentWidget(), renderer.widgetOf(form.Frame1));
    ASSERT_NE(renderer.windowOf(form), nullptr);
    EXPECT_TRUE(renderer.windowOf(form)->isVisible());
    EXPECT_EQ(renderer.windowOf(form)->windowTitle(), QString::fromUtf8("每一种控件"));
}

TEST_F(Renderer, ModelSetsReachTheWidgetsAtOnceWithoutEcho) {
    form.Text1.setText("146.025");
    form.Combo1.addItem("OFF");
    form.Combo1.addItem("ON");
    form.Combo1.setListIndex(1);
    form.Check1.setValue(1);
    form.Option2.setValue(true);
    form.Progress1.setValue(40);
    form.Label1.setCaption("信道");
    form.Command1.setEnabled(false);
    form.Frame1.setVisible(false);
    form.Tab1.tabs().add("编码");
    form.Tab1.tabs().add("解码");
    form.Status1.panel(2).setText("COM1");

    EXPECT_EQ(widget<QLineEdit>(form.Text1)->text(), "146.025");
    EXPECT_EQ(widget<QComboBox>(form.Combo1)->count(), 2);
    EXPECT_EQ(widget<QComboBox>(form.Combo1)->currentText(), "ON");
    EXPECT_EQ(widget<QCheckBox>(form.Check1)->checkState(), Qt::Checked);
    EXPECT_TRUE(widget<QRadioButton>(form.Option2)->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(form.Option1)->isChecked());
    EXPECT_EQ(widget<QProgressBar>(form.Progress1)->value(), 40);
    EXPECT_EQ(widget<QLabel>(form.Label1)->text(), QString::fromUtf8("信道"));
    EXPECT_FALSE(widget<QPushButton>(form.Command1)->isEnabled());
    EXPECT_FALSE(widget<QGroupBox>(form.Frame1)->isVisible());
    EXPECT_FALSE(widget<QRadioButton>(form.Option1)->isVisible()) << "a hidden frame hides its controls";
    EXPECT_EQ(widget<QTabBar>(form.Tab1)->count(), 2);
    EXPECT_EQ(widget<QStatusBar>(form.Status1)->findChild<QLabel*>("panel2")->text(), "COM1");

    // Only the model's own events: one Change from code, one Click per set.
    EXPECT_EQ(log, (Log{"Text1.Change code", "Combo1.Click", "Check1.Click", "Option2.Click"}));
}

TEST_F(Renderer, TypingRaisesKeyPressThenChangePerCharacter) {
    QLineEdit* edit = widget<QLineEdit>(form.Text1);
    QTest::mouseClick(edit, Qt::LeftButton);
    // The logged key codes are the characters' codes: '4' is 52 and 'A' is 65, then 8 for
    // backspace. Each key gives KeyPress before Change.
    QTest::keyClicks(edit, "4A");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(form.Text1.text(), "4");
    EXPECT_EQ(edit->text(), "4");
    // Text1 is first in the tab order: it has had the focus since the form showed.
    EXPECT_EQ(log, (Log{"Text1.KeyPress 52", "Text1.Change user", "Text1.KeyPress 65",
                        "Text1.Change user", "Text1.KeyPress 8", "Text1.Change user"}));
}

TEST_F(Renderer, AKeyPressHandlerMayChangeOrDropTheKey) {
    form.Text1.onKeyPress = [](int& k) {
        // Lower case letters lose 32 ('x', 120, becomes 'X', 88), then 'X' becomes 0, which drops
        // it. So "axb" ends as "AB".
        if (k >= 'a' && k <= 'z') k -= 32;  // upper case
        if (k == 'X') k = 0;                 // dropped
    };
    QLineEdit* edit = widget<QLineEdit>(form.Text1);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, "axb");
    EXPECT_EQ(form.Text1.text(), "AB");
    EXPECT_EQ(edit->text(), "AB");
}

TEST_F(Renderer, ChineseTextIsTypedAsWholeCharacters) {
    QLineEdit* edit = widget<QLineEdit>(form.Text1);
    QTest::mouseClick(edit, Qt::LeftButton);
    for (const QString& ch : {QString::fromUtf8("频"), QString::fromUtf8("道")}) {
        // Key code 0 with only the text set sends a whole character, as an input method does.
        // selStart of 2 then counts characters, not bytes.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, ch);
        QApplication::sendEvent(edit, &press);
    }
    EXPECT_EQ(form.Text1.text(), "频道");
    EXPECT_EQ(form.Text1.selStart(), 2);
}

TEST_F(Renderer, ClickingAButtonMovesTheFocusFirst) {
    QTest::mouseClick(widget<QLineEdit>(form.Text1), Qt::LeftButton);
    QTest::mouseClick(widget<QPushButton>(form.Command1), Qt::LeftButton);
    // The first click logs nothing, since Text1 already had the focus. The button logs LostFocus,
    // GotFocus and Click in that order.
    EXPECT_EQ(log, (Log{"Text1.LostFocus", "Command1.GotFocus", "Command1.Click"}));
}

TEST_F(Renderer, ALostFocusThatKeepsTheFocusDropsTheClick) {
    // Putting the focus back inside LostFocus makes the renderer drop the button's GotFocus and
    // Click, and Qt's focus stays on Text1.
    form.Text1.onLostFocus = [this] {
        log.push_back("Text1.LostFocus");
        form.Text1.setFocus();
    };
    QTest::mouseClick(widget<QLineEdit>(form.Text1), Qt::LeftButton);
    QTest::mouseClick(widget<QPushButton>(form.Command1), Qt::LeftButton);
    EXPECT_EQ(log, (Log{"Text1.LostFocus"}));
    EXPECT_EQ(QApplication::focusWidget(), renderer.widgetOf(form.Text1)) << "Qt's focus follows the model";
}

TEST_F(Renderer, ACheckBoxClickTogglesThroughTheModel) {
    QTest::mouseClick(widget<QCheckBox>(form.Check1), Qt::LeftButton);
    EXPECT_EQ(form.Check1.value(), 1);
    EXPECT_EQ(widget<QCheckBox>(form.Check1)->checkState(), Qt::Checked);
    QTest::mouseClick(widget<QCheckBox>(form.Check1), Qt::LeftButton);
    EXPECT_EQ(form.Check1.value(), 0);
    // The first click takes the focus from Text1. Check1 has no GotFocus handler, so only its two
    // Clicks follow.
    EXPECT_EQ(log, (Log{"Text1.LostFocus", "Check1.Click", "Check1.Click"}));
}

TEST_F(Renderer, OptionButtonsClearTheirGroupThroughTheModel) {
    form.Option1.setValue(true);
    QTest::mouseClick(widget<QRadioButton>(form.Option2), Qt::LeftButton);
    EXPECT_TRUE(form.Option2.value());
    EXPECT_FALSE(form.Option1.value());
    EXPECT_FALSE(widget<QRadioButton>(form.Option1)->isChecked());
}

TEST_F(Renderer, AListPickRaisesClickWithoutChange) {
    form.Combo1.addItem("12.5K");
    form.Combo1.addItem("25K");
    QComboBox* box = widget<QComboBox>(form.Combo1);
    // Emitting activated stands in for a user pick. listIndex follows it, and only Click is
    // logged, with no Change.
    emit box->activated(1);  // what Qt says when the user picks from the open list
    EXPECT_EQ(form.Combo1.listIndex(), 1);
    EXPECT_EQ(form.Combo1.text(), "25K");
    EXPECT_EQ(box->currentText(), "25K");
    EXPECT_EQ(log, (Log{"Text1.LostFocus", "Combo1.Click"}));
}

TEST_F(Renderer, AListRefilledOrGrownShowsExactlyTheModelsItems) {
    QComboBox* box = widget<QComboBox>(form.Combo1);
    // Growing to 2000 items checks that the widget holds every item, up to the last.
    for (int i = 0; i < 2000; ++i) form.Combo1.addItem(std::to_string(i));
    ASSERT_EQ(box->count(), 2000);
    EXPECT_EQ(box->itemText(1999), "1999");
    form.Combo1.clear();
    EXPECT_EQ(box->count(), 0);
    for (const char* item : {"A", "B"}) form.Combo1.addItem(item);
    form.Combo1.setListIndex(1);
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), "A");
    EXPECT_EQ(box->currentText(), "B");
    // A refill of the same length still replaces the items.
    form.Combo1.clear();
    for (const char* item : {"C", "D"}) form.Combo1.addItem(item);
    EXPECT_EQ(box->itemText(0), "C");
    EXPECT_EQ(box->itemText(1), "D");
}

TEST_F(Renderer, AGridPressLeavesTheOldCellThenClicks) {
    QWidget* grid = renderer.widgetOf(form.Grid1);
    auto* area = qobject_cast<QAbstractScrollArea*>(grid);
    ASSERT_NE(area, nullptr);
    // Row 3, column 2: below the header row and right of the label column.
    int y = 0;
    // The header row plus rows 1 and 2 reach the top of row 3, and columns 0 and 1 reach the left
    // of column 2. The +3 pixels land inside cell 3,2. LeaveCell reports the cell held before the
    // press, 1,1.
    for (int r = 0; r < 3; ++r) y += shell::Twips::toPixels(form.Grid1.rowHeight(r));
    int x = 0;
    for (int c = 0; c < 2; ++c) x += shell::Twips::toPixels(form.Grid1.colWidth(c));
    QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(x + 3, y + 3));
    EXPECT_EQ(log, (Log{"Text1.LostFocus", "Grid1.GotFocus", "Grid1.LeaveCell 1,1", "Grid1.Click 3,2"}));
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

TEST_F(Renderer, ATabClickSelectsThroughTheModel) {
    form.Tab1.tabs().add("编码");
    form.Tab1.tabs().add("解码");
    QTabBar* bar = widget<QTabBar>(form.Tab1);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    // The model numbers tabs from 1 and the tab bar from 0, so the second tab is 2 in the model
    // and 1 in the bar.
    EXPECT_EQ(form.Tab1.selectedIndex(), 2);
    EXPECT_EQ(bar->currentIndex(), 1);
    EXPECT_EQ(log, (Log{"Text1.LostFocus", "Tab1.Click"}));
}

TEST_F(Renderer, TheFileDialogListsTakeClicksAndDoubleClicksThroughTheModel) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString();
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    // The folder holds one file and one sub-folder, so the file list has one row. The folder list
    // has two: the open folder's own line, then "sub".
    std::ofstream(root + "/a.chann") << "x";
    form.Dir1.setPath(root);
    form.File1.setPath(root);
    log.clear();

    // A click on a file names it and raises Click, nothing else.
    auto* files = widget<QListWidget>(form.File1);
    ASSERT_EQ(files->count(), 1);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(0)).center());
    EXPECT_EQ(form.File1.fileName(), "a.chann");
    EXPECT_EQ(files->currentRow(), 0);
    EXPECT_EQ(log, (Log{"Text1.LostFocus", "File1.Click"}));

    // A double-click on a sub-folder opens it; on the open folder's own line it goes back up.
    log.clear();
    auto* dirs = widget<QListWidget>(form.Dir1);
    ASSERT_EQ(dirs->count(), 2);
    // Row 1 is "sub"; after opening it, row 0 shows the sub path, and a double-click there goes
    // back to root. Each step logs one Change.
    QTest::mouseDClick(dirs->viewport(), Qt::LeftButton, {}, dirs->visualItemRect(dirs->item(1)).center());
    EXPECT_EQ(form.Dir1.path(), root + "/sub");
    EXPECT_EQ(dirs->item(0)->text().toStdString(), root + "/sub");
    QTest::mouseDClick(dirs->viewport(), Qt::LeftButton, {}, dirs->visualItemRect(dirs->item(0)).center());
    EXPECT_EQ(form.Dir1.path(), root);
    EXPECT_EQ(log, (Log{"Dir1.Change", "Dir1.Change"}));

    // A pick of another drive raises Change; picking the drive in use raises nothing.
    form.Drive1.setDrives({"/", root});
    log.clear();
    auto* drives = widget<QComboBox>(form.Drive1);
    ASSERT_EQ(drives->count(), 2);
    // Only one Change is logged, and the drive ends as root. The first pick of "/" therefore
    // matched the drive in use and raised nothing.
    emit drives->activated(0);
    emit drives->activated(1);
    EXPECT_EQ(form.Drive1.drive(), root);
    EXPECT_EQ(drives->currentIndex(), 1);
    EXPECT_EQ(log, (Log{"Drive1.Change"}));
}

TEST_F(Renderer, MenusShowTheModelAndChooseThroughIt) {
    auto* open = renderer.windowOf(form)->findChild<QAction*>("mnuOpen");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), QString::fromUtf8("打开"));
    // The action mirrors the model's check mark. Triggering logs Click, but the mark stays set
    // because only the model changes it.
    form.mnuOpen.setChecked(true);
    EXPECT_TRUE(open->isChecked());
    open->trigger();
    EXPECT_EQ(log, (Log{"mnuOpen.Click"}));
    EXPECT_TRUE(open->isChecked()) << "the check mark is the model's";
    form.mnuOpen.setVisible(false);
    EXPECT_FALSE(open->isVisible());
}

TEST_F(Renderer, TheCloseBoxUnloadsTheForm) {
    // Closing the window through its close box both unloads the model form and hides the window.
    renderer.windowOf(form)->close();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_FALSE(renderer.windowOf(form)->isVisible());
}

}  // namespace
