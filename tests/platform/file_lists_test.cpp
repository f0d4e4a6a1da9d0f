/*
 * Tests the drive, folder and file lists of a file dialog against a fresh folder tree in the
 * temporary folder. ListsForm wires the lists as a chain: a drive change sets the folder list's
 * path, and a folder change sets the file list's path. Each handler appends to a shared log, so
 * the tests can check both which events fire and in what order. The Services come from a
 * scheduler, message boxes that record what they show, and a serial backend whose every open
 * fails.
 */
#include "platform/file_lists.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/scheduler.h"
#include "platform/serial_device.h"
#include "platform/services.h"

namespace fs = std::filesystem;
using platform::DirList;
using platform::DriveList;
using platform::FileList;
using platform::Form;
using platform::FormKind;
using platform::PlatformError;

namespace {

using Names = std::vector<std::string>;

// The Services constructor takes a serial backend. This one fills in the error text and returns
// null on every open, so nothing here can reach a real port.
struct NoPorts : platform::SerialBackend {
    std::unique_ptr<platform::SerialDevice> open(int, platform::ByteSink, std::string& error) override {
        error = "absent";
        return nullptr;
    }
};

// A file dialog's three lists, wired as the dialogs wire them.
struct ListsForm : Form {
    // The members are built after the Form base and before this body runs, so the body can
    // configure them. The three lists share one start folder. The handlers chain: one drive pick
    // logs Drive1_Change and then Dir1_Change, because Dir1.setPath raises Dir1's own change.
    ListsForm(platform::Services& s, const std::string& start) : Form(s, "Form_open_menu", FormKind::TopLevel) {
        Drive1.setStartFolder(start);
        Dir1.setStartFolder(start);
        File1.setStartFolder(start);
        File1.setPattern("*.menu");
        Drive1.onChange = [this] {
            log.push_back("Drive1_Change");
            Dir1.setPath(Drive1.folder());
        };
        Dir1.onChange = [this] {
            log.push_back("Dir1_Change " + Dir1.path());
            File1.setPath(Dir1.path());
        };
        File1.onClick = [this] { log.push_back("File1_Click " + File1.fileName()); };
    }
    DriveList Drive1{*this, "Drive1"};
    DirList Dir1{*this, "Dir1"};
    FileList File1{*this, "File1"};
    std::vector<std::string> log;
};

// The temporary stream creates the file, or truncates it if it exists, and closes it at the end of
// the statement.
void touch(const fs::path& p) { std::ofstream(p) << "1\r\n"; }

struct FileListsTest : ::testing::Test {
    platform::Scheduler scheduler;
    platform::RecordingMessageBoxes boxes{scheduler};
    NoPorts ports;
    platform::Services services{scheduler, boxes, ports};
    fs::path root;

    // The name includes the test name and the fixture's address, and any leftovers are removed
    // first. The tree is built to cover each edge case: a hidden folder, a folder whose name
    // matches *.menu, names in mixed case, a hidden file, a name with no extension and a double
    // extension.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() / ("kestra_lists_" + std::string(info->name()) + "_" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::remove_all(root);
        fs::create_directories(root / "zeta");
        fs::create_directories(root / "Alpha" / "inner");
        fs::create_directories(root / ".git");
        fs::create_directories(root / "dir.menu");  // a folder: never a file entry
        for (const char* name : {"b.menu", "A.MENU", "c.Menu", ".hidden.menu", "x.sig", "menu", "y.menu.bak", "Z.SIG"})
            touch(root / name);
        touch(root / "Alpha" / "in.menu");
    }
    void TearDown() override { fs::remove_all(root); }
};

// The expected lists show byte-order sorting, not case-folded sorting: "Z.SIG" comes before
// "b.menu" because 'Z' sorts before 'b'. Even "*" leaves out .hidden.menu and the dir.menu folder.
TEST_F(FileListsTest, PatternIsMatchedWithoutCaseAndFilesAreSortedWithoutHiddenOrFolders) {
    ListsForm dialog(services, root.string());
    dialog.show();
    FileList& f = dialog.File1;
    const struct {
        const char* pattern;
        Names files;
    } cases[] = {
        {"*.menu", {"A.MENU", "b.menu", "c.Menu"}},
        {"*.MENU", {"A.MENU", "b.menu", "c.Menu"}},
        {"*.sig", {"Z.SIG", "x.sig"}},
        {"*.chann", {}},
        {"*", {"A.MENU", "Z.SIG", "b.menu", "c.Menu", "menu", "x.sig", "y.menu.bak"}},
        {"?.sig", {"Z.SIG", "x.sig"}},
        {"*menu*", {"A.MENU", "b.menu", "c.Menu", "menu", "y.menu.bak"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.pattern);
        f.setPattern(k.pattern);
        EXPECT_EQ(f.files(), k.files);
    }
}

// A star may match nothing, so ".menu" fits "*.menu" and "" fits "*", while "?" needs exactly one
// character. Only ASCII letters match across case: "信道.chann" fits "*.CHANN", but "É" does not
// match "é".
TEST(FilePattern, WildcardsAndAsciiCase) {
    const struct {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"abc.menu", "*.menu", true},    {"abc.MENU", "*.menu", true},  {"abc.menu.bak", "*.menu", false},
        {".menu", "*.menu", true},       {"abcmenu", "*.menu", false},  {"a.menu", "?.menu", true},
        {"ab.menu", "?.menu", false},    {"", "*", true},               {"", "?", false},
        {"x.m.menu", "*.menu", true},    {"信道.chann", "*.CHANN", true}, {"É.adj", "é.adj", false},
    };
    for (const auto& k : cases)
        EXPECT_EQ(platform::matchesPattern(k.name, k.pattern), k.match) << k.name << " ~ " << k.pattern;
}

// late.menu is created after construction but still appears, so the listing is read when the form
// is shown, not when it is built.
TEST_F(FileListsTest, ListsStartAtTheStartFolderAndReadTheDiskAgainAtEveryLoad) {
    ListsForm dialog(services, root.string());
    touch(root / "late.menu");  // after the dialog object was made
    dialog.show();
    EXPECT_EQ(dialog.Dir1.path(), root.string());
    EXPECT_EQ(dialog.File1.path(), root.string());
    EXPECT_EQ(dialog.File1.files(), (Names{"A.MENU", "b.menu", "c.Menu", "late.menu"}));
    EXPECT_EQ(dialog.Drive1.drive(), "/");

    // This leaves the dialog in another folder with a selection, so the second show has state it
    // must reset.
    dialog.Dir1.setPath((root / "Alpha").string());
    dialog.File1.userClick(0);
    // After the unload, the second show returns the lists to the start folder and clears the
    // selection. The pattern stays "*.menu", no change events fire, and the disk is read again,
    // which picks up later.menu.
    dialog.unload();
    touch(root / "later.menu");
    dialog.log.clear();
    dialog.show();
    EXPECT_TRUE(dialog.log.empty());  // going back raises nothing
    EXPECT_EQ(dialog.Dir1.path(), root.string());
    EXPECT_EQ(dialog.File1.path(), root.string());
    EXPECT_EQ(dialog.File1.pattern(), "*.menu");
    EXPECT_EQ(dialog.File1.fileName(), "");
    EXPECT_EQ(dialog.File1.files(), (Names{"A.MENU", "b.menu", "c.Menu", "late.menu", "later.menu"}));
}

// The folder list hides dot-folders but keeps dir.menu, and sorts "Alpha" first by byte order.
TEST_F(FileListsTest, FolderListShowsVisibleSubFoldersAndChangesOnEveryPathChange) {
    ListsForm dialog(services, root.string());
    dialog.show();
    EXPECT_EQ(dialog.Dir1.folders(), (Names{"Alpha", "dir.menu", "zeta"}));

    const struct {
        const char* name;
        std::function<void()> act;
        Names log;
        std::string path;
    } cases[] = {
        {"code set", [&] { dialog.Dir1.setPath((root / "zeta").string()); },
         {"Dir1_Change " + (root / "zeta").string()}, (root / "zeta").string()},
        {"code set of the same folder", [&] { dialog.Dir1.setPath((root / "zeta" / ".").string() + "/"); },
         {}, (root / "zeta").string()},
        {"user goes up", [&] { dialog.Dir1.userOpenParent(); }, {"Dir1_Change " + root.string()}, root.string()},
        {"user opens a sub-folder", [&] { dialog.Dir1.userOpen(0); },
         {"Dir1_Change " + (root / "Alpha").string()}, (root / "Alpha").string()},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        dialog.log.clear();
        k.act();
        EXPECT_EQ(dialog.log, k.log);
        EXPECT_EQ(dialog.Dir1.path(), k.path);
        EXPECT_EQ(dialog.File1.path(), k.path);  // the chain through Dir1_Change
    }
    EXPECT_EQ(dialog.Dir1.folders(), (Names{"inner"}));
    EXPECT_EQ(dialog.File1.files(), (Names{"in.menu"}));
}

// None of the three failing calls logs anything, and the earlier listing of three files stays in
// place.
TEST_F(FileListsTest, MissingFoldersAreErrorsThatChangeNothing) {
    ListsForm dialog(services, root.string());
    dialog.show();
    dialog.log.clear();
    EXPECT_THROW(dialog.Dir1.setPath((root / "nowhere").string()), PlatformError);
    EXPECT_THROW(dialog.Dir1.setPath((root / "b.menu").string()), PlatformError);
    EXPECT_THROW(dialog.File1.setPath((root / "nowhere").string()), PlatformError);
    EXPECT_TRUE(dialog.log.empty());
    EXPECT_EQ(dialog.Dir1.path(), root.string());
    EXPECT_EQ(dialog.File1.files().size(), 3u);
}

// The index counts into the sorted list A.MENU, b.menu, c.Menu, so 1 is b.menu and 3 is one past
// the end. FileName is already set when the Click handler reads it.
TEST_F(FileListsTest, FileClickSetsFileNameBeforeClick) {
    ListsForm dialog(services, root.string());
    dialog.show();
    dialog.log.clear();
    dialog.File1.userClick(1);
    EXPECT_EQ(dialog.log, (Names{"File1_Click b.menu"}));
    EXPECT_EQ(dialog.File1.listIndex(), 1);
    EXPECT_THROW(dialog.File1.userClick(3), PlatformError);
    dialog.File1.setPattern("*.sig");  // a new listing has no selection
    EXPECT_EQ(dialog.File1.fileName(), "");
    EXPECT_EQ(dialog.File1.listIndex(), -1);
}

// A click on the list first moves the focus, so Dir1 loses it and File1 gets it before the Click
// event.
TEST_F(FileListsTest, ClickFirstMovesTheFocusToTheList) {
    ListsForm dialog(services, root.string());
    dialog.show();
    dialog.Dir1.setFocus();
    dialog.Dir1.onLostFocus = [&] { dialog.log.push_back("Dir1_LostFocus"); };
    dialog.File1.onGotFocus = [&] { dialog.log.push_back("File1_GotFocus"); };
    dialog.log.clear();
    dialog.File1.userClick(0);
    EXPECT_EQ(dialog.log, (Names{"Dir1_LostFocus", "File1_GotFocus", "File1_Click A.MENU"}));

    // A LostFocus that keeps the focus ends the click before FileName is set.
    dialog.File1.onLostFocus = [&] { dialog.File1.setFocus(); };
    dialog.log.clear();
    dialog.Dir1.userOpen(0);
    EXPECT_TRUE(dialog.log.empty());
    EXPECT_EQ(dialog.Dir1.path(), root.string());
}

// Drives are injected before show: "/", root/zeta, and root/gone, which does not exist. Index 0 is
// chosen because root lies under "/".
TEST_F(FileListsTest, DrivePickChangesOnlyToAReadableOtherDrive) {
    ListsForm dialog(services, root.string());
    dialog.Drive1.setDrives({"/", (root / "zeta").string(), (root / "gone").string()});
    dialog.show();
    EXPECT_EQ(dialog.Drive1.listIndex(), 0);
    EXPECT_EQ(dialog.Drive1.folder(), root.string());  // the working folder lies on it

    const struct {
        const char* name;
        int pick;
        Names log;
        int index;
        std::string dir;
    } cases[] = {
        {"the same drive", 0, {}, 0, root.string()},
        {"an unreadable drive reverts silently", 2, {}, 0, root.string()},
        {"another drive", 1, {"Drive1_Change", "Dir1_Change " + (root / "zeta").string()}, 1, (root / "zeta").string()},
        {"back", 0, {"Drive1_Change", "Dir1_Change " + root.string()}, 0, root.string()},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        dialog.log.clear();
        dialog.Drive1.userPick(k.pick);
        EXPECT_EQ(dialog.log, k.log);
        EXPECT_EQ(dialog.Drive1.listIndex(), k.index);
        EXPECT_EQ(dialog.Dir1.path(), k.dir);
        EXPECT_EQ(dialog.File1.path(), k.dir);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// An empty start folder falls back to the process's current folder in normalized form.
TEST_F(FileListsTest, TheStartFolderIsTheWorkingFolderUnlessInjected) {
    ListsForm dialog(services, root.string());
    dialog.Dir1.setStartFolder("");
    EXPECT_EQ(dialog.Dir1.startFolder(), fs::current_path().lexically_normal().string());
}

}  // namespace
