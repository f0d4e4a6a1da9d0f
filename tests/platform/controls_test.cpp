/*
 * Tests how the platform controls raise their events when driven by code setters or by a simulated
 * user. Each test builds an Env and a TestForm, puts controls on the form, shows it, and discards
 * what the load logged with env.take(). It then attaches handlers that count calls or append
 * entries to env.log, drives the controls through setters or env.user, and compares the counts or
 * the recorded log with what is expected. Order matters throughout: setters that run before the
 * form is shown raise nothing. Handlers are attached after the log is drained, so the log holds
 * only the events the test drives.
 */
#include "platform/controls.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/form_fixture.h"

using namespace platform;
using namespace platform_test;

namespace {

// Shared setup for the non-parameterized tests. env is declared before form because form is built
// from it, and members are initialised in declaration order.
struct Fixture : ::testing::Test {
    Env env;
    TestForm form{env, "F"};
    // show() may log load events; take() drains them so each test's log starts empty.
    void open() { form.show(); env.take(); }
};

// ---- Text box

struct TextSetCase {
    // Text put in the box before the form is shown, so it raises nothing.
    const char* before;
    const char* set;
    // Number of onChange calls the second setText must cause.
    int changes;
};

class TextBoxCodeSet : public ::testing::TestWithParam<TextSetCase> {};

// Only the setText after show() can raise Change. It must fire exactly when the new text differs,
// and it must report a code change: "abc" to "abd" gives 1, while "128" to "128" gives 0.
TEST_P(TextBoxCodeSet, RaisesChangeOnlyWhenTheTextReallyChanges) {
    Env env;
    TestForm form(env, "F");
    TextBox box(form, "T");
    box.setText(GetParam().before);
    form.show();
    int changes = 0;
    // Starts true so that a handler which never runs cannot make the check below pass; the check
    // is guarded by the count instead.
    bool fromUser = true;
    box.onChange = [&] {
        ++changes;
        fromUser = box.changeFromUser();
    };
    box.setText(GetParam().set);
    EXPECT_EQ(changes, GetParam().changes);
    EXPECT_EQ(box.text(), GetParam().set);
    // Without a change the handler never ran and fromUser still holds its starting value.
    if (changes) {
        EXPECT_FALSE(fromUser);
    }
}

// Empty to empty and identical multibyte text both count as no change, while clearing "x" to ""
// does count.
INSTANTIATE_TEST_SUITE_P(Cases, TextBoxCodeSet,
                         ::testing::Values(TextSetCase{"", "a", 1}, TextSetCase{"128", "128", 0},
                                           TextSetCase{"abc", "abd", 1}, TextSetCase{"x", "", 1},
                                           TextSetCase{"", "", 0}, TextSetCase{"中文", "中文", 0}));

// Setting text before the form loads is a design-time set and raises no Change; the same call
// after show() raises one.
TEST_F(Fixture, DesignSetsBeforeTheLoadRaiseNothing) {
    TextBox box(form, "T");
    int changes = 0;
    box.onChange = [&] { ++changes; };
    box.setText("design");
    EXPECT_EQ(changes, 0);
    form.show();
    box.setText("run");
    EXPECT_EQ(changes, 1);
}

// One typing scenario: the starting text, the selection applied before act runs, the user actions,
// and the expected final text and event log.
struct TypingCase {
    const char* name;
    const char* start;
    int selStart, selLength;
    std::function<void(UserDriver&, TextBox&)> act;
    const char* text;
    Log events;
};

// Lets gtest name each case by its name field instead of dumping the struct's bytes.
void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class TextBoxTyping : public ::testing::TestWithParam<TypingCase> {};

// Each KeyPress entry records the numeric key code before the edit is applied. Each Change entry
// records the resulting text and whether the change came from the user.
TEST_P(TextBoxTyping, KeyPressComesBeforeTheEditAndChangeOnlyWhenTheTextChanges) {
    const TypingCase& c = GetParam();
    Env env;
    TestForm form(env, "F");
    TextBox box(form, "T");
    box.setText(c.start);
    form.show();
    // The selection is set only after the load events are drained, so it cannot add entries to the
    // log.
    env.take();
    box.setSelStart(c.selStart);
    box.setSelLength(c.selLength);
    box.onKeyPress = [&](int& k) { env.log.push_back("KeyPress " + std::to_string(k)); };
    box.onChange = [&] { env.log.push_back(std::string("Change ") + box.text() + (box.changeFromUser() ? " user" : " code")); };
    c.act(env.user, box);
    EXPECT_EQ(box.text(), c.text) << c.name;
    EXPECT_EQ(env.log, c.events) << c.name;
}

// In the second case, typing "64" over all of "128" first replaces the selection with "6", giving
// KeyPress 54 then "Change 6 user". It then appends "4". Backspace (8), Return (13), Escape (27)
// and ctrl+V (22) raise KeyPress, while Delete, arrows and menu pastes do not. A typed tab is not
// inserted and raises no KeyPress.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextBoxTyping,
    ::testing::Values(
        TypingCase{"two characters", "", 0, 0, [](UserDriver& u, TextBox& b) { u.type(b, "12"); }, "12",
                   {"KeyPress 49", "Change 1 user", "KeyPress 50", "Change 12 user"}},
        TypingCase{"typing over a selection passes through each text", "128", 0, 3,
                   [](UserDriver& u, TextBox& b) { u.type(b, "64"); }, "64",
                   {"KeyPress 54", "Change 6 user", "KeyPress 52", "Change 64 user"}},
        TypingCase{"backspace is a KeyPress", "ab", 2, 0, [](UserDriver& u, TextBox& b) { u.key(b, keys::Back); }, "a",
                   {"KeyPress 8", "Change a user"}},
        TypingCase{"backspace at the start changes nothing", "ab", 0, 0,
                   [](UserDriver& u, TextBox& b) { u.key(b, keys::Back); }, "ab", {"KeyPress 8"}},
        TypingCase{"delete raises no KeyPress", "ab", 0, 0, [](UserDriver& u, TextBox& b) { u.key(b, keys::Delete); },
                   "b", {"Change b user"}},
        TypingCase{"delete at the end changes nothing", "ab", 2, 0,
                   [](UserDriver& u, TextBox& b) { u.key(b, keys::Delete); }, "ab", {}},
        TypingCase{"enter and escape change nothing", "ab", 2, 0,
                   [](UserDriver& u, TextBox& b) {
                       // Neither key edits the text, so only their two KeyPress entries are
                       // expected.
                       u.key(b, keys::Return);
                       u.key(b, keys::Escape);
                   },
                   "ab", {"KeyPress 13", "KeyPress 27"}},
        TypingCase{"arrows raise nothing", "ab", 2, 0,
                   [](UserDriver& u, TextBox& b) {
                       // Moves the caret from 2 to 1, so the "x" lands between "a" and "b".
                       u.key(b, keys::Left);
                       u.type(b, "x");
                   },
                   "axb", {"KeyPress 120", "Change axb user"}},
        TypingCase{"ctrl+v is KeyPress 22 then one Change", "a", 1, 0,
                   [](UserDriver& u, TextBox& b) { u.paste(b, "bcd", true); }, "abcd",
                   {"KeyPress 22", "Change abcd user"}},
        TypingCase{"a menu paste raises no KeyPress", "a", 0, 1,
                   [](UserDriver& u, TextBox& b) { u.paste(b, "xy", false); }, "xy", {"Change xy user"}},
        TypingCase{"a Chinese character is one character", "中文", 2, 0,
                   [](UserDriver& u, TextBox& b) { u.key(b, keys::Back); }, "中", {"KeyPress 8", "Change 中 user"}},
        TypingCase{"typing a Chinese character", "a", 1, 0, [](UserDriver& u, TextBox& b) { u.type(b, "频"); },
                   "a频", {"KeyPress 39057", "Change a频 user"}},
        TypingCase{"a typed tab is the Tab key, not a character", "", 0, 0,
                   [](UserDriver& u, TextBox& b) { u.type(b, "a\tb"); }, "ab",
                   {"KeyPress 97", "Change a user", "KeyPress 98", "Change ab user"}}));

// The value the KeyPress handler writes back into the key, with the text and change count that
// must result.
struct KeyRewrite {
    int to;
    const char* text;
    int changes;
};

class TextBoxKeyRewrite : public ::testing::TestWithParam<KeyRewrite> {};

// onKeyPress takes the key by reference. Setting it to 0 drops the keystroke, and 'A' replaces
// "a". Back into an empty box deletes nothing, so no Change is raised.
TEST_P(TextBoxKeyRewrite, KeyPressMayChangeOrDropTheKey) {
    Env env;
    TestForm form(env, "F");
    TextBox box(form, "T");
    form.show();
    int changes = 0;
    box.onChange = [&] { ++changes; };
    // Every keystroke is rewritten to the case's value before the box acts on it.
    box.onKeyPress = [&](int& k) { k = GetParam().to; };
    env.user.type(box, "a");
    EXPECT_EQ(box.text(), GetParam().text);
    EXPECT_EQ(changes, GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextBoxKeyRewrite,
                         ::testing::Values(KeyRewrite{0, "", 0}, KeyRewrite{'A', "A", 1}, KeyRewrite{keys::Back, "", 0}));

// A ctrl+V paste goes through KeyPress first, so zeroing that key must cancel the whole paste: no
// text and no Change.
TEST_F(Fixture, DroppingCtrlVCancelsThePaste) {
    TextBox box(form, "T");
    open();
    int changes = 0;
    box.onChange = [&] { ++changes; };
    box.onKeyPress = [](int& k) {
        if (k == keys::CtrlV) k = 0;
    };
    env.user.paste(box, "999", true);
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(changes, 0);
}

// The paste of "12345" raises Change 1. Its handler truncates to "123", which raises a nested
// Change 2. In that call the size is 3, so no further set is made and the recursion stops.
TEST_F(Fixture, ChangeHandlerThatSetsItsOwnTextStops) {
    TextBox box(form, "T");
    open();
    int changes = 0;
    box.onChange = [&] {
        ++changes;
        if (box.text().size() > 3) box.setText(box.text().substr(0, 3));
    };
    env.user.paste(box, "12345", false);
    EXPECT_EQ(box.text(), "123");
    EXPECT_EQ(changes, 2);
}

// User typing is ignored while the box is disabled, but setText still applies and raises Change.
TEST_F(Fixture, DisabledBoxTakesNoTypingButCodeSetsRaiseChange) {
    TextBox box(form, "T");
    box.setEnabled(false);
    open();
    int changes = 0;
    box.onChange = [&] { ++changes; };
    env.user.type(box, "5");
    EXPECT_EQ(box.text(), "");
    box.setText("7");
    EXPECT_EQ(changes, 1);
}

// ---- Combo box

struct ComboFixture : Fixture {
    // Built after the Fixture base, so form already exists. The items are added in SetUp before
    // open(), so they are present when the form loads.
    ComboBox combo{form, "C"};
    void SetUp() override {
        for (const char* s : {"OFF", "88.5", "100.0"}) combo.addItem(s);
        open();
        // Handlers are attached after open() drained the log, so the expected logs start at the
        // driven events. Change entries end in " user" or " code".
        combo.onClick = [this] { env.log.push_back("Click " + combo.text()); };
        combo.onChange = [this] {
            env.log.push_back(std::string("Change ") + combo.text() + (combo.changeFromUser() ? " user" : " code"));
        };
        combo.onKeyPress = [this](int& k) { env.log.push_back("KeyPress " + std::to_string(k)); };
    }
};

// itemResets counts list resets: appending an item leaves it unchanged, and clear() adds exactly
// one.
TEST_F(ComboFixture, AppendsKeepTheItemResetCountAndAClearRaisesIt) {
    const int before = combo.itemResets();
    combo.addItem("D023N");
    EXPECT_EQ(combo.itemResets(), before);
    combo.clear();
    EXPECT_EQ(combo.itemResets(), before + 1);
    EXPECT_EQ(combo.listCount(), 0);
}

// Setting the list index raises Click every time, even when the index is unchanged. It raises no
// Change, although the text goes from empty to "88.5".
TEST_F(ComboFixture, ListIndexSetRaisesClickEvenAtTheSameIndexAndNoChange) {
    combo.setListIndex(1);
    combo.setListIndex(1);
    EXPECT_EQ(env.take(), (Log{"Click 88.5", "Click 88.5"}));
    EXPECT_EQ(combo.text(), "88.5");
}

// Index -1 removes the selection without any event and keeps the last item's text.
TEST_F(ComboFixture, ListIndexMinusOneDeselectsSilentlyAndKeepsTheText) {
    combo.setListIndex(2);
    env.take();
    combo.setListIndex(-1);
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(combo.text(), "100.0");
    EXPECT_TRUE(env.take().empty());
}

// The item selected first, the text then set, and the expected list index and events afterwards.
struct ComboTextCase {
    int index;
    const char* set;
    int listIndexAfter;
    Log events;
};

class ComboTextSet : public ::testing::TestWithParam<ComboTextCase> {};

// setText never selects a matching item. With item 0 selected, setting "88.5" changes the text and
// gives index -1 and one Change. When the text is equal, nothing happens and the selection stays.
TEST_P(ComboTextSet, ATextSetLeavesNoItemSelectedEvenForAnItemsText) {
    Env env;
    TestForm form(env, "F");
    ComboBox combo(form, "C");
    for (const char* s : {"OFF", "88.5"}) combo.addItem(s);
    form.show();
    combo.setListIndex(GetParam().index);
    env.take();
    combo.onClick = [&] { env.log.push_back("Click"); };
    combo.onChange = [&] { env.log.push_back("Change"); };
    combo.setText(GetParam().set);
    EXPECT_EQ(combo.listIndex(), GetParam().listIndexAfter);
    EXPECT_EQ(combo.text(), GetParam().set);
    EXPECT_EQ(env.log, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComboTextSet,
                         ::testing::Values(ComboTextCase{0, "88.5", -1, {"Change"}},  // an item's text, not selected
                                           ComboTextCase{1, "88.5", 1, {}},           // equal text: nothing at all
                                           ComboTextCase{1, "2550", -1, {"Change"}},
                                           ComboTextCase{0, " ", -1, {"Change"}}));

// A user pick selects the item and raises only Click.
TEST_F(ComboFixture, UserPickRaisesClickWithoutChange) {
    env.user.pick(combo, 2);
    EXPECT_EQ(env.take(), (Log{"Click 100.0"}));
    EXPECT_EQ(combo.listIndex(), 2);
}

// Down moves from 0 to 1 to 2. The third press at the last item changes nothing and logs nothing,
// so there are two Clicks.
TEST_F(ComboFixture, ArrowKeysPickTheNextItem) {
    combo.setListIndex(0);
    env.take();
    env.user.key(combo, keys::Down);
    env.user.key(combo, keys::Down);
    env.user.key(combo, keys::Down);  // already the last item
    EXPECT_EQ(env.take(), (Log{"Click 88.5", "Click 100.0"}));
}

// selStart 4 puts the caret after "88.5", so typing "0" gives "88.50". A typed edit drops the
// selection to -1, and Return only logs KeyPress 13.
TEST_F(ComboFixture, TypingEditsTheTextAndDeselects) {
    combo.setListIndex(1);
    env.take();
    combo.setSelStart(4);
    env.user.type(combo, "0");
    env.user.key(combo, keys::Return);
    EXPECT_EQ(env.take(), (Log{"KeyPress 48", "Change 88.50 user", "KeyPress 13"}));
    EXPECT_EQ(combo.listIndex(), -1);
}

TEST_F(ComboFixture, APasteRaisesChangeWithoutKeyPress) {
    env.user.paste(combo, "67.0", false);
    EXPECT_EQ(env.take(), (Log{"Change 67.0 user"}));
}

// With typing disallowed, keystrokes and pastes change nothing and raise no KeyPress at all, but a
// user pick still selects an item and raises Click.
TEST_F(ComboFixture, SelectionOnlyListIgnoresKeystrokesButTakesPicks) {
    combo.setTypingAllowed(false);
    combo.setListIndex(0);
    env.take();
    env.user.type(combo, "9");
    env.user.key(combo, keys::Back);
    env.user.key(combo, keys::Delete);
    env.user.paste(combo, "x", true);
    EXPECT_TRUE(env.take().empty());
    EXPECT_EQ(combo.text(), "OFF");
    EXPECT_EQ(combo.listIndex(), 0);
    env.user.pick(combo, 1);
    EXPECT_EQ(env.take(), (Log{"Click 88.5"}));
}

// Clearing while the text is "88.5" empties it and raises Change from code. The log entry has two
// spaces because the text is empty. A second clear finds the text already empty and raises
// nothing.
TEST_F(ComboFixture, ClearEmptiesTheListAndRaisesChangeOnlyForAText) {
    combo.setListIndex(1);
    env.take();
    combo.clear();
    EXPECT_EQ(env.take(), (Log{"Change  code"}));
    EXPECT_EQ(combo.listCount(), 0);
    EXPECT_EQ(combo.listIndex(), -1);
    combo.clear();
    EXPECT_TRUE(env.take().empty());
}

// A disabled combo ignores the user's pick, but setListIndex from code still applies and raises
// Click.
TEST_F(ComboFixture, DisabledComboKeepsItsSelectionAndCodeMaySetIt) {
    combo.setListIndex(1);
    combo.setEnabled(false);
    env.take();
    env.user.pick(combo, 0);
    EXPECT_EQ(combo.listIndex(), 1);
    combo.setListIndex(2);
    EXPECT_EQ(env.take(), (Log{"Click 100.0"}));
}

// Events run nested and synchronously. A's Click sets T's text, and T's Change selects the same
// index in B, so B's Click is logged inside A's.
TEST_F(Fixture, NestedChainListIndexClickSetsTextWhoseChangeSetsListIndex) {
    ComboBox a(form, "A"), b(form, "B");
    TextBox t(form, "T");
    for (const char* s : {"x", "y"}) {
        a.addItem(s);
        b.addItem(s);
    }
    open();
    a.onClick = [&] {
        env.log.push_back("A.Click");
        t.setText(a.text());
    };
    t.onChange = [&] {
        env.log.push_back("T.Change");
        b.setListIndex(a.listIndex());
    };
    b.onClick = [&] { env.log.push_back("B.Click " + b.text()); };
    a.setListIndex(1);
    EXPECT_EQ(env.take(), (Log{"A.Click", "T.Change", "B.Click y"}));
}

// ---- Check box and option buttons

TEST_F(Fixture, CheckBoxClickOnlyOnAChangeOfValue) {
    // Each row holds a value to set and the running click total. Setting 0 on a fresh box does not
    // click, and repeating 1 does not click. After the rows the value is 1, so the user's click
    // toggles it to 0 and Space toggles it back to 1, for 5 clicks in all.
    CheckBox box(form, "K");
    open();
    int clicks = 0;
    box.onClick = [&] { ++clicks; };
    const struct {
        int set;
        int total;
    } steps[] = {{0, 0}, {1, 1}, {1, 1}, {0, 2}, {1, 3}};
    for (const auto& s : steps) {
        box.setValue(s.set);
        EXPECT_EQ(clicks, s.total) << "after setting " << s.set;
    }
    env.user.click(box);
    EXPECT_EQ(box.value(), 0);
    env.user.key(box, keys::Space);
    EXPECT_EQ(box.value(), 1);
    EXPECT_EQ(clicks, 5);
}

// A.Click copies its value into B, so the first set logs both clicks. The repeated set logs
// nothing, and b.setValue(0) logs only B.Click because B's handler does not touch A.
TEST_F(Fixture, CheckBoxClickThatSetsAnotherCheckBox) {
    CheckBox a(form, "A"), b(form, "B");
    open();
    a.onClick = [&] {
        env.log.push_back("A.Click");
        b.setValue(a.value());
    };
    b.onClick = [&] { env.log.push_back("B.Click"); };
    a.setValue(1);
    a.setValue(1);
    b.setValue(0);
    EXPECT_EQ(env.take(), (Log{"A.Click", "B.Click", "B.Click"}));
}

// f1 and f2 share the form as their container, while g1 and g2 share the frame. Selecting one
// button clears the others in its container without a Click and leaves other containers alone.
TEST_F(Fixture, OptionButtonsAreExclusivePerContainer) {
    Frame frame(form, "Frame1");
    OptionButton f1(form, "F1"), f2(form, "F2");
    OptionButton g1(frame, "G1"), g2(frame, "G2");
    open();
    // env.note returns a handler that appends the given text to env.log.
    for (OptionButton* o : {&f1, &f2, &g1, &g2}) o->onClick = env.note(o->name() + ".Click");
    f1.setValue(true);
    g1.setValue(true);
    f2.setValue(true);  // clears f1 silently, leaves the frame's group
    EXPECT_EQ(env.take(), (Log{"F1.Click", "G1.Click", "F2.Click"}));
    EXPECT_FALSE(f1.value());
    EXPECT_TRUE(f2.value());
    EXPECT_TRUE(g1.value());
    f2.setValue(true);   // already set: nothing
    env.user.click(g2);  // the user's choice clears g1
    EXPECT_EQ(env.take(), (Log{"G2.Click"}));
    EXPECT_FALSE(g1.value());
    g2.setValue(false);  // a group may have none selected
    EXPECT_FALSE(g1.value() || g2.value());
    EXPECT_TRUE(env.take().empty());
}

// ---- Progress bar, status bar, tab strip, labels

TEST_F(Fixture, StatusBarPanelsAreNumberedFromOneAndKeepTextExactly) {
    // The bar is built with 11 panels, indexed 1 to 11. Index 0 and 12 throw PlatformError, and
    // panel text keeps its leading space.
    StatusBar bar(form, "StatusBar1", 11);
    open();
    bar.panel(1).setText(" 136-- 174 MHZ");
    bar.panel(11).setWidth(1536);
    EXPECT_EQ(bar.panel(1).text(), " 136-- 174 MHZ");
    EXPECT_EQ(bar.panel(11).width(), 1536);
    EXPECT_THROW(bar.panel(0), PlatformError);
    EXPECT_THROW(bar.panel(12), PlatformError);
}

// Covers both ends of the 0 to 100 range and one value inside.
TEST_F(Fixture, ProgressBarTakesValuesInRange) {
    ProgressBar bar(form, "P");
    for (int v : {0, 37, 100}) {
        bar.setValue(v);
        EXPECT_EQ(bar.value(), v);
    }
}

// Tab indices are 1-based. The first add selects tab 1 without a Click, and re-selecting the
// current tab does nothing, so only the move to tab 2 clicks. After clear() the index is 0, and
// the next add selects again silently.
TEST_F(Fixture, TabStripSelectsTheFirstTabAfterAddAndClicksOnlyOnAChange) {
    TabStrip strip(form, "TabStrip1");
    open();
    strip.onClick = env.note("Click");
    strip.tabs().add("Encode", "enc");
    strip.tabs().add("Decode", "dec");
    EXPECT_EQ(strip.selectedIndex(), 1);
    EXPECT_EQ(strip.selectedKey(), "enc");
    env.user.selectTab(strip, 1);
    env.user.selectTab(strip, 2);
    env.user.selectTab(strip, 2);
    EXPECT_EQ(env.take(), (Log{"Click"}));
    EXPECT_EQ(strip.selectedKey(), "dec");
    strip.tabs().clear();
    EXPECT_EQ(strip.selectedIndex(), 0);
    strip.tabs().add("Only");
    EXPECT_EQ(strip.selectedIndex(), 1);
    EXPECT_TRUE(env.take().empty());
}

// A single & marks the next letter as the access key and is removed from the shown caption. A
// doubled && shows one & and marks nothing. accessKeyOf returns the marked letter in lower case,
// or 0 when there is none.
TEST(AccessKeys, CaptionShowsWithoutTheMarker) {
    EXPECT_EQ(captionWithoutAccessKey("&Save"), "Save");
    EXPECT_EQ(captionWithoutAccessKey("R&&D"), "R&D");
    EXPECT_EQ(accessKeyOf("&Save"), 's');
    EXPECT_EQ(accessKeyOf("R&&D"), 0);
    EXPECT_EQ(accessKeyOf("OK"), 0);
}

// ---- Menus

struct MenuCase {
    const char* name;
    // Visibility and enabled flags for the parent menu and its child item.
    bool parentVisible, parentEnabled, itemVisible, itemEnabled;
    // Whether choosing the child must raise its Click.
    bool clicks;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class MenuChoice : public ::testing::TestWithParam<MenuCase> {};

// The parent's handler adds 100, so any Click from the parent would push the count past 1. The
// test expects the count to be 1 only when the item and its parent are all visible and enabled,
// and 0 otherwise.
TEST_P(MenuChoice, HiddenOrDisabledItemsAndTheirChildrenRaiseNothing) {
    const MenuCase& c = GetParam();
    Env env;
    TestForm form(env, "Main", FormKind::MdiFrame);
    MenuItem top(form, "Setup");
    MenuItem item(top, "Adj");
    top.setVisible(c.parentVisible);
    top.setEnabled(c.parentEnabled);
    item.setVisible(c.itemVisible);
    item.setEnabled(c.itemEnabled);
    form.show();
    int clicks = 0;
    item.onClick = [&] { ++clicks; };
    top.onClick = [&] { clicks += 100; };
    env.user.chooseMenu(item);
    env.user.chooseMenu(top);  // a parent only opens its submenu
    EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuChoice,
                         ::testing::Values(MenuCase{"offered", true, true, true, true, true},
                                           MenuCase{"hidden", true, true, false, true, false},
                                           MenuCase{"disabled", true, true, true, false, false},
                                           MenuCase{"under a hidden parent", false, true, true, true, false},
                                           MenuCase{"under a disabled parent", true, false, true, true, false},
                                           MenuCase{"hidden but enabled", true, true, false, true, false}));

// A top-level item with no children raises Click when chosen. Enabling a hidden item does not make
// it visible, so choosing it raises nothing. Both items are still counted in form.menus().
TEST_F(Fixture, TopLevelLeafMenuRaisesClickAndEnablingAHiddenItemKeepsItHidden) {
    MenuItem about(form, "About");
    MenuItem adj(form, "Adj");
    adj.setVisible(false);
    open();
    about.onClick = env.note("About.Click");
    adj.onClick = env.note("Adj.Click");
    adj.setEnabled(true);
    env.user.chooseMenu(about);
    env.user.chooseMenu(adj);
    EXPECT_EQ(env.take(), (Log{"About.Click"}));
    EXPECT_FALSE(adj.visible());
    EXPECT_EQ(form.menus().size(), 2u);
}

}  // namespace
