/*
 * Exercises the about box through a program rig whose key-value store, program launcher and
 * file-existence test are replaced by recording fakes before the program starts. The system
 * information button reads a program path from a first key, or else a folder from a second key. In
 * that folder it tests for the program file before launching it, and it shows a single
 * not-available message when nothing starts. Every key it opens must be closed again. The box's
 * value reader is called directly to show how it turns text and number values into a string.
 * Further tests cover captions taken from the language in force at load, the box's size and place,
 * and the keys and buttons that close or press it.
 */
#include "app/frm_about.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/mdi_main.h"
#include "platform/key_value_store.h"
#include "platform/launcher.h"
#include "platform/user_input.h"
#include "program_rig.h"

namespace {

using platform::KeyValueStore;
using platform::MemoryKeyValueStore;

constexpr std::uint32_t kRoot = KeyValueStore::kLocalMachine;
constexpr const char* kInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
// The message text the button shows whenever no program could be started.
constexpr const char* kNotAvailable = "此时系统信息不可用";

struct AboutRig : apptest::ProgramRig {
    AboutRig() {
        // The fakes go in before program.start(), ahead of anything the started program does.
        program.services().keyValues = store;
        program.services().launcher = launcher;
        // Every path asked about is recorded in order. A path exists only if a test put the exact
        // same string in files, so any difference in case or separators counts as missing.
        program.services().fileExists = [this](const std::string& path) {
            existenceTests.push_back(path);
            for (const auto& f : files)
                if (f == path) return true;
            return false;
        };
        program.start();
    }
    app::frmAbout& open() {
        // Opens the box the way a user does, through the main window's about entry.
        user.chooseMenu(main().about);
        auto* f = dynamic_cast<app::frmAbout*>(main().window(app::windows::frmAbout));
        EXPECT_NE(f, nullptr);
        EXPECT_TRUE(f->isLoaded());
        return *f;
    }

    std::shared_ptr<MemoryKeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
    std::shared_ptr<platform::RecordingLauncher> launcher = std::make_shared<platform::RecordingLauncher>();
    // Paths the fake existence test reports as present.
    std::vector<std::string> files;
    // Every path the program asked about, in the order it asked.
    std::vector<std::string> existenceTests;
};

// ---- The system information button

struct SysInfoCase {
    const char* name;
    const char* infoPath;      // PATH under the first key, or nullptr
    bool infoKeyWithoutPath;   // the first key exists without the value
    const char* folder;        // MSINFO under the second key, or nullptr
    bool programInFolder;      // folder\MSINFO32.EXE exists
    bool starts;               // the launcher manages to start what it is given
    std::vector<std::string> requested;
    std::vector<std::string> tested;
    bool message;
};

class SysInfo : public ::testing::TestWithParam<SysInfoCase> {};

TEST_P(SysInfo, StartsTheProgramTheStoreNamesOrSaysItIsNotAvailable) {
    const SysInfoCase c = GetParam();
    AboutRig rig;
    // Each case builds its store from its flags: a PATH value under the first key, the first key
    // alone, or a folder under the second key. The program file exists only when both the folder
    // and programInFolder are set.
    if (c.infoPath) rig.store->setText(kRoot, kInfoKey, "PATH", c.infoPath);
    if (c.infoKeyWithoutPath) rig.store->addKey(kRoot, kInfoKey);
    if (c.folder) rig.store->setText(kRoot, kLocationKey, "MSINFO", c.folder);
    if (c.folder && c.programInFolder) rig.files.push_back(std::string(c.folder) + "\\MSINFO32.EXE");
    // The launcher's answer is fixed for each case, so a path can be found and still fail to
    // start, which leads to the message.
    rig.launcher->canStart = [&](const std::string&) { return c.starts; };
    app::frmAbout& box = rig.open();
    // Boxes shown while opening are dropped, so only what the click shows is counted.
    rig.boxes.boxes.clear();

    rig.user.click(box.cmdSysInfo);

    // requested lists every path handed to the launcher and tested lists every path asked about,
    // both in order. An empty tested list in the first-key cases means that key's path is launched
    // without checking that it exists.
    EXPECT_EQ(rig.launcher->requests, c.requested);
    EXPECT_EQ(rig.existenceTests, c.tested);
    if (c.message) {
        ASSERT_EQ(rig.boxes.boxes.size(), 1u);
        EXPECT_EQ(rig.boxes.boxes[0].text, kNotAvailable);
        EXPECT_EQ(rig.boxes.boxes[0].title, rig.program.services().appTitle);
        EXPECT_EQ(rig.boxes.boxes[0].icon, platform::MsgIcon::None);
    } else {
        EXPECT_TRUE(rig.boxes.boxes.empty());
    }
    EXPECT_TRUE(box.isLoaded());
    // Every key opened is closed again.
    EXPECT_EQ(rig.store->openHandles(), 0);
    // The first key is opened first in every case, and each open uses the same root, no options
    // and the same access value.
    ASSERT_FALSE(rig.store->opens.empty());
    EXPECT_EQ(rig.store->opens[0].path, kInfoKey);
    for (const auto& o : rig.store->opens) {
        EXPECT_EQ(o.root, kRoot);
        EXPECT_EQ(o.options, 0u);
        EXPECT_EQ(o.access, 0x2003Fu);
    }
}

// The path that the second key's folder C:\Sys leads to: the folder joined with the program's file
// name.
const std::string kFolderProgram = "C:\\Sys\\MSINFO32.EXE";

// Trace of SecondKeyWithoutTheProgramStartsNothing: there is no PATH and the folder is C:\Sys with
// no file in it, so C:\Sys\MSINFO32.EXE is tested, found missing, nothing is launched, and the
// message appears.
INSTANTIATE_TEST_SUITE_P(
    About, SysInfo,
    ::testing::Values(
        SysInfoCase{"FirstKeyStartsItsProgramWithoutAnExistenceTest", "C:\\Info\\info.exe", false, "C:\\Sys", true,
                    true, {"C:\\Info\\info.exe"}, {}, false},
        SysInfoCase{"FirstKeyProgramThatWillNotStart", "C:\\Gone\\info.exe", false, "C:\\Sys", true, false,
                    {"C:\\Gone\\info.exe"}, {}, true},
        SysInfoCase{"SecondKeyWithTheProgramInItsFolder", nullptr, false, "C:\\Sys", true, true, {kFolderProgram},
                    {kFolderProgram}, false},
        SysInfoCase{"FirstKeyWithoutItsValueFallsBackToTheSecond", nullptr, true, "C:\\Sys", true, true,
                    {kFolderProgram}, {kFolderProgram}, false},
        SysInfoCase{"SecondKeyWithoutTheProgramStartsNothing", nullptr, false, "C:\\Sys", false, true, {},
                    {kFolderProgram}, true},
        SysInfoCase{"SecondKeyProgramThatWillNotStart", nullptr, false, "C:\\Sys", true, false, {kFolderProgram},
                    {kFolderProgram}, true},
        SysInfoCase{"NeitherKey", nullptr, false, nullptr, false, true, {}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Without the fakes the rig's default services are in use, and the click still ends in exactly one
// not-available message with the box left open.
TEST(About, OnThisPlatformTheButtonSaysItIsNotAvailable) {
    apptest::ProgramRig rig;
    rig.program.start();
    rig.user.chooseMenu(rig.main().about);
    auto* box = dynamic_cast<app::frmAbout*>(rig.main().window(app::windows::frmAbout));
    ASSERT_NE(box, nullptr);
    rig.user.click(box->cmdSysInfo);
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, kNotAvailable);
    EXPECT_TRUE(box->isLoaded());
}

// ---- Reading one value

struct ValueCase {
    const char* name;
    bool keyExists;
    bool valueExists;
    std::uint32_t type;
    std::vector<std::uint8_t> bytes;
    bool result;
    std::string value;
};

class KeyValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(KeyValue, ReadsTextAndNumbersAndReportsFailureWithAnEmptyValue) {
    const ValueCase c = GetParam();
    AboutRig rig;
    if (c.keyExists) rig.store->addKey(kRoot, "Key");
    if (c.valueExists) rig.store->set(kRoot, "Key", "Name", {c.type, c.bytes});
    app::frmAbout& box = rig.open();

    // value starts non-empty, so each case shows whether the reader clears it, overwrites it or
    // leaves it alone.
    std::string value = "given";
    EXPECT_EQ(box.GetKeyValue(kRoot, "Key", "Name", value), c.result);
    EXPECT_EQ(value, c.value);
    // Each call closes exactly once, whether or not the key opened.
    ASSERT_EQ(rig.store->closes.size(), 1u);
    // A key that did not open is closed by the handle 0.
    if (!c.keyExists) {
        EXPECT_EQ(rig.store->closes[0], 0u);
    }
    EXPECT_EQ(rig.store->openHandles(), 0);
}

// Copies a string's characters into bytes. The cases build their strings with explicit lengths so
// that embedded zero bytes survive.
std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Numbers are read low byte first: 05 01 00 00 gives 5 + 1*256 = 261, and 00 0A 00 01 gives 10*256
// + 1*16777216 = 16779776. Text loses only one trailing zero. A type the reader does not turn into
// text still returns true and leaves the value as given. Each failure, including a 1025-byte
// value, returns false with an empty value.
INSTANTIATE_TEST_SUITE_P(
    About, KeyValue,
    ::testing::Values(
        ValueCase{"TextWithItsTerminatingZero", true, true, 1, bytes(std::string("C:\\A\\b.exe\0", 11)), true,
                  "C:\\A\\b.exe"},
        ValueCase{"TextWithoutTerminatingZero", true, true, 1, bytes("abc"), true, "abc"},
        ValueCase{"OnlyOneTerminatingZeroIsDropped", true, true, 1, bytes(std::string("ab\0\0", 4)), true,
                  std::string("ab\0", 3)},
        ValueCase{"EmptyText", true, true, 1, {}, true, ""},
        ValueCase{"NumberLowByteFirst", true, true, 4, {0x05, 0x01, 0x00, 0x00}, true, "261"},
        ValueCase{"NumberWithZeroBytesInside", true, true, 4, {0x00, 0x0A, 0x00, 0x01}, true, "16779776"},
        ValueCase{"LargestNumber", true, true, 4, {0xFF, 0xFF, 0xFF, 0xFF}, true, "4294967295"},
        ValueCase{"OtherTypeLeavesTheValueAsGiven", true, true, 3, {0x01, 0x02}, true, "given"},
        ValueCase{"ValueLongerThanTheBuffer", true, true, 1, std::vector<std::uint8_t>(1025, 'x'), false, ""},
        ValueCase{"MissingValue", true, false, 1, {}, false, ""},
        ValueCase{"MissingKey", false, false, 1, {}, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The box itself

struct TextCase {
    bool chinese;
    const char* ok;
    const char* sysInfo;
};

class AboutTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(AboutTexts, ShowsTheTextsOfTheLanguageInForceWhenItOpens) {
    const TextCase c = GetParam();
    AboutRig rig;
    if (!c.chinese) rig.user.chooseMenu(rig.main().Language_eng);
    app::frmAbout& box = rig.open();
    // The labels are compared with the state's texts rather than with fixed strings, so this test
    // only requires those four texts to be non-empty.
    const auto& t = rig.state().AboutTexts;

    EXPECT_EQ(box.cmdOK.caption(), c.ok);
    EXPECT_EQ(box.cmdSysInfo.caption(), c.sysInfo);
    // The ampersand in the caption marks S, and accessKeyOf reports it as lowercase 's'.
    EXPECT_EQ(platform::accessKeyOf(box.cmdSysInfo.caption()), 's');
    EXPECT_EQ(box.lblTitle.caption(), t[0]);
    EXPECT_EQ(box.lblVersion.caption(), t[1]);
    EXPECT_EQ(box.lblDescription.caption(), t[2]);
    EXPECT_EQ(box.lblDisclaimer.caption(), t[3]);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(t[static_cast<std::size_t>(i)].empty()) << i;
    EXPECT_EQ(box.caption(), "");
    // OK is both the default and the cancel button, which is what lets Enter and Escape close the
    // box in the test below.
    EXPECT_TRUE(box.cmdOK.isDefault());
    EXPECT_TRUE(box.cmdOK.isCancel());
}

INSTANTIATE_TEST_SUITE_P(About, AboutTexts,
                         ::testing::Values(TextCase{true, "确定", "系统信息(&S)..."},
                                           TextCase{false, "Confirm", "System Information(&S)..."}),
                         [](const auto& info) { return std::string(info.param.chinese ? "Chinese" : "English"); });

TEST(About, TheTwoLanguagesShowDifferentTexts) {
    AboutRig rig;
    app::frmAbout& box = rig.open();
    const std::vector<std::string> chinese{box.lblTitle.caption(), box.lblVersion.caption(),
                                           box.lblDescription.caption(), box.lblDisclaimer.caption()};
    rig.user.click(box.cmdOK);
    rig.user.chooseMenu(rig.main().Language_eng);
    // The same object reloads, so box now shows the texts loaded under English.
    rig.open();
    const std::vector<std::string> english{box.lblTitle.caption(), box.lblVersion.caption(),
                                           box.lblDescription.caption(), box.lblDisclaimer.caption()};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NE(chinese[i], english[i]) << i;
}

TEST(About, KeepsItsDesignedClientAreaAndSitsAboveTheMiddleOfTheMainWindow) {
    AboutRig rig;
    app::frmAbout& box = rig.open();
    // The client area keeps these designed sizes, while top and left are derived from the outer
    // size: centred across, and raised 500 units above centre.
    EXPECT_EQ(box.scaleWidth(), 5775);
    EXPECT_EQ(box.scaleHeight(), 3990);
    // Unlike the model dialog, which is top level, the about box is a child of the main window.
    EXPECT_EQ(box.kind(), platform::FormKind::MdiChild);
    EXPECT_EQ(box.top(), (rig.main().scaleHeight() - box.height()) / 2 - 500);
    EXPECT_EQ(box.left(), (rig.main().scaleWidth() - box.width()) / 2);
    EXPECT_TRUE(box.visible());
    ASSERT_EQ(box.Line1.size(), 2u);
    EXPECT_EQ(box.Line1[0].color(), 0x808080u);
    EXPECT_EQ(box.Line1[1].color(), 0xFFFFFFu);
    // The white line is twice as wide as the grey one.
    EXPECT_EQ(box.Line1[1].borderWidth(), 2 * box.Line1[0].borderWidth());
}

TEST(About, EnterEscapeAndOkCloseTheBox) {
    for (int way = 0; way < 3; ++way) {
        // Each way gets a fresh rig, since each way leaves the box unloaded.
        AboutRig rig;
        app::frmAbout& box = rig.open();
        if (way == 0) rig.user.click(box.cmdOK);
        // Enter where the box puts the focus when it opens.
        if (way == 1) {
            ASSERT_NE(box.focusedControl(), nullptr) << way;
            rig.user.key(*box.focusedControl(), platform::keys::Return);
        }
        // Escape presses the cancel button even with the focus on the other one.
        if (way == 2) rig.user.key(box.cmdSysInfo, platform::keys::Escape);
        EXPECT_FALSE(box.isLoaded()) << way;
        // None of the three ways shows a message, so Escape with the focus on the system
        // information button does not press that button.
        EXPECT_TRUE(rig.boxes.boxes.empty()) << way;
    }
}

TEST(About, AltSPressesTheSystemInformationButton) {
    AboutRig rig;
    app::frmAbout& box = rig.open();
    // The access key presses the system information button. With the fake store empty, that ends
    // in the message.
    rig.user.accessKey(box, 's');
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, kNotAvailable);
}

TEST(About, ALanguageSwitchShowsOnlyAtTheNextOpening) {
    AboutRig rig;
    app::frmAbout& box = rig.open();
    rig.user.chooseMenu(rig.main().Language_eng);
    // The language switch leaves an open box's captions as they were when it loaded.
    EXPECT_EQ(box.cmdOK.caption(), "确定");
    // Choosing the menu again only brings the open box forward.
    rig.user.chooseMenu(rig.main().about);
    EXPECT_EQ(box.cmdOK.caption(), "确定");
    rig.user.click(box.cmdOK);
    rig.open();
    EXPECT_EQ(box.cmdOK.caption(), "Confirm");
}

TEST(About, ExitUnloadsTheBox) {
    AboutRig rig;
    app::frmAbout& box = rig.open();
    // Choosing Exit unloads the box along with the rest of the program.
    rig.user.chooseMenu(rig.main().Menu_Exit);
    EXPECT_FALSE(box.isLoaded());
}

}  // namespace
