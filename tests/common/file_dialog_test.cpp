/*
 * These tests cover the file-name check and the eight file dialogs. checkFileName judges typed
 * text against a FileDialogConfig, and fileDialogConfig maps each FileDialogKind to its form name,
 * extension, the request it raises, the editor that shows it and whether it opens or saves.
 * FileDialogWindowTest drives real dialog windows through a TestRig's services and shared state,
 * over a throwaway folder tree. An accepted name goes into SharedState.ChosenFileName and raises
 * one request flag; FileRequest::take or poll then hands the name only to the editor that last
 * showed the dialog. A refused name shows one message box and leaves the shared state unchanged.
 */
#include "common/file_dialog.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "platform/user_input.h"
#include "support/test_rig.h"

namespace common {
namespace {

using D = FileDialogKind;
using V = NameVerdict;

// Forbidden characters ("*", "#", "$", "/" and "\\") give InvalidName even when the extension is
// also wrong, as "a#b.txt" shows. Only then are outer U+0020 blanks trimmed and the ending
// compared with the extension, in all lower or all upper case. For example, "     " trims to "",
// which is shorter than the extension, so it gives BadSuffix rather than InvalidName.
TEST(FileDialogNameCheckTest, NamesAreCheckedForCharactersThenForTheExtension) {
    struct Case {
        D dialog;
        const char* text;
        V verdict;
        const char* name;  // the name handed on when accepted
    };
    const Case cases[] = {
        // Either case of the extension, never a mixed one, nothing after it.
        {D::OpenMenu, "abc.MENU", V::Accepted, "abc.MENU"},
        {D::OpenMenu, "abc.menu", V::Accepted, "abc.menu"},
        {D::OpenMenu, "abc.Menu", V::BadSuffix, ""},
        {D::OpenMenu, "abc.menux", V::BadSuffix, ""},
        {D::OpenMenu, "abc.menu.bak", V::BadSuffix, ""},
        {D::SaveMenu, "abc.sig", V::BadSuffix, ""},
        // Outer blanks go, inner blanks stay; only U+0020 is a blank.
        {D::OpenSig, "  abc.sig  ", V::Accepted, "abc.sig"},
        {D::SaveSig, "a b.sig", V::Accepted, "a b.sig"},
        {D::OpenSig, "abc.sig\t", V::BadSuffix, ""},
        {D::OpenSig, "abc.sig\xE3\x80\x80", V::BadSuffix, ""},  // full-width blank
        {D::OpenSig, "\tabc.sig", V::Accepted, "\tabc.sig"},
        // The untouched pattern and a "#" are refused before the extension is looked at.
        {D::OpenChann, "*.chann", V::InvalidName, ""},
        {D::SaveChann, "*.chann", V::InvalidName, ""},
        {D::OpenChann, "a#b.chann", V::InvalidName, ""},
        {D::OpenChann, "a#b.txt", V::InvalidName, ""},
        {D::SaveAdj, "$x.adj", V::InvalidName, ""},
        {D::OpenAdj, "dir/x.adj", V::InvalidName, ""},
        {D::OpenAdj, "dir\\x.adj", V::InvalidName, ""},
        {D::OpenAdj, "#", V::InvalidName, ""},
        // The extension alone is a name; shorter texts are not.
        {D::OpenAdj, ".adj", V::Accepted, ".adj"},
        {D::SaveMenu, ".MENU", V::Accepted, ".MENU"},
        {D::OpenAdj, "dj", V::BadSuffix, ""},
        {D::OpenAdj, "", V::BadSuffix, ""},
        {D::OpenAdj, "     ", V::BadSuffix, ""},
        {D::OpenChann, "chann", V::BadSuffix, ""},
        // The last k + 1 characters, counted in characters, not bytes.
        {D::OpenChann, "频道.chann", V::Accepted, "频道.chann"},
        {D::OpenChann, "频.CHANN", V::Accepted, "频.CHANN"},
        {D::OpenSig, "信令sig", V::BadSuffix, ""},
        // A name in another encoding is judged by its bytes after the last dot
        // ("保存.chann" and a longer ending, both saved in a GBK locale).
        {D::OpenChann, "\xB1\xA3\xB4\xE6.chann", V::Accepted, "\xB1\xA3\xB4\xE6.chann"},
        {D::OpenChann, "\x82\xE4\xB4\xE6.channn", V::BadSuffix, ""},
        {D::OpenSig, "\xE4\xB4.sig", V::Accepted, "\xE4\xB4.sig"},
        // A drive prefix and other characters pass unchanged.
        {D::SaveChann, "C:radio.chann", V::Accepted, "C:radio.chann"},
        {D::OpenMenu, "a?b:c.menu", V::Accepted, "a?b:c.menu"},
        {D::OpenSig, "x .sig", V::Accepted, "x .sig"},
        {D::OpenMenu, "x menu", V::BadSuffix, ""},
    };
    for (const auto& c : cases) {
        // fileDialogConfig is a lookup with no side effects, so calling it again in the failure
        // message is harmless.
        const NameCheck r = checkFileName(c.text, fileDialogConfig(c.dialog));
        EXPECT_EQ(r.verdict, c.verdict) << fileDialogConfig(c.dialog).formName << " \"" << c.text << "\"";
        // A refused result's name is not compared.
        if (c.verdict == V::Accepted) {
            EXPECT_EQ(r.name, c.name) << c.text;
        }
    }
}

// Eight dialogs times four names gives 32 checks, with exactly one Accepted per dialog; the Open
// and Save dialogs of one file type share an extension.
TEST(FileDialogNameCheckTest, EveryDialogAcceptsItsOwnExtensionOnly) {
    const char* names[] = {"a.menu", "a.sig", "a.chann", "a.adj"};
    const struct {
        D dialog;
        int accepts;  // index into names
    } dialogs[] = {{D::OpenMenu, 0}, {D::SaveMenu, 0}, {D::OpenSig, 1},   {D::SaveSig, 1},
                   {D::OpenChann, 2}, {D::SaveChann, 2}, {D::OpenAdj, 3}, {D::SaveAdj, 3}};
    for (const auto& d : dialogs) {
        for (int i = 0; i < 4; ++i) {
            const V expected = i == d.accepts ? V::Accepted : V::BadSuffix;
            EXPECT_EQ(checkFileName(names[i], fileDialogConfig(d.dialog)).verdict, expected)
                << fileDialogConfig(d.dialog).formName << " " << names[i];
        }
    }
}

// The menu and signal dialogs raise the Settings pair of flags, and the channel and adjust dialogs
// raise the Channel pair. Two editors therefore share each flag, and only the owner tells them
// apart, which the DTMF polling test below depends on.
TEST(FileDialogConfigTest, TheEightDialogsRaiseTheirFlagsForTheirEditors) {
    const struct {
        D dialog;
        const char* form;
        RequestKind raises;
        FileOwner owner;
        bool opens;
    } rows[] = {
        {D::OpenMenu, "Form_open_menu", RequestKind::SettingsOpen, FileOwner::Option, true},
        {D::SaveMenu, "Form_save_menu", RequestKind::SettingsSave, FileOwner::Option, false},
        {D::OpenSig, "Form_open_sig", RequestKind::SettingsOpen, FileOwner::Dtmf, true},
        {D::SaveSig, "Form_save_sig", RequestKind::SettingsSave, FileOwner::Dtmf, false},
        {D::OpenChann, "Form_open_chann", RequestKind::ChannelOpen, FileOwner::Chann, true},
        {D::SaveChann, "Form_save_chann", RequestKind::ChannelSave, FileOwner::Chann, false},
        {D::OpenAdj, "Form_open_adj", RequestKind::ChannelOpen, FileOwner::AdjTxp, true},
        {D::SaveAdj, "Form_save_adj", RequestKind::ChannelSave, FileOwner::AdjTxp, false},
    };
    for (const auto& r : rows) {
        const FileDialogConfig& s = fileDialogConfig(r.dialog);
        EXPECT_STREQ(s.formName, r.form);
        EXPECT_EQ(s.raises, r.raises) << r.form;
        EXPECT_EQ(s.shownBy, r.owner) << r.form;
        EXPECT_EQ(s.opens, r.opens) << r.form;
    }
}


// ---------------------------------------------------------------------------
// The dialog window.

namespace dialog_window {

namespace fs = std::filesystem;
namespace input = platform::input;

// Each test gets its own tree, named after the test plus a random number: work holds a.chann,
// B.CHANN and c.menu, other holds far.chann, far.adj and an empty deeper folder. TearDown removes
// the whole tree.
class FileDialogWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The random suffix keeps two runs of the same test from sharing a folder.
        root_ = fs::temp_directory_path() /
                (std::string("kestra_dialog_") + info->name() + "_" + std::to_string(std::random_device{}()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "work");
        fs::create_directories(root_ / "other" / "deeper");
        touch("work/a.chann");
        touch("work/B.CHANN");
        touch("work/c.menu");
        touch("other/far.chann");
        touch("other/far.adj");
    }
    void TearDown() override { fs::remove_all(root_); }

    // Gives each file a few bytes so it exists with content; the files are only ever listed, never
    // read.
    void touch(const std::string& rel) { std::ofstream(root_ / rel) << " 1 \r\n"; }
    // lexically_normal gives the same spelling the list controls report, so paths can be compared
    // as strings.
    std::string folder(const std::string& rel) const { return (root_ / rel).lexically_normal().string(); }

    // A dialog whose lists start in the test's work folder.
    FileDialog& make(D kind) {
        // dialogs_ holds unique_ptrs, so the reference returned stays valid when later make calls
        // grow the vector.
        auto& d = dialogs_.emplace_back(std::make_unique<FileDialog>(rig.services, rig.state, kind));
        // All three lists are pointed at work before the first showFor, because each load starts
        // from these folders.
        d->Drive1.setStartFolder(folder("work"));
        d->Dir1.setStartFolder(folder("work"));
        d->File1.setStartFolder(folder("work"));
        return *d;
    }
    // Select-all then typing replaces the whole text; an empty name has no character to type, so
    // Delete clears the selection instead.
    void typeName(FileDialog& d, const std::string& ascii) {
        input::selectAll(d.Text1);
        if (ascii.empty()) {
            input::key(d.Text1, platform::keys::Delete);
            return;
        }
        for (char c : ascii) input::typeChar(d.Text1, static_cast<unsigned char>(c));
    }
    // True if any of the four request flags is raised.
    bool anyFlag() const {
        return rig.state.SettingsOpenRequest || rig.state.SettingsSaveRequest || rig.state.ChannelOpenRequest ||
               rig.state.ChannelSaveRequest;
    }

    support::TestRig rig;
    fs::path root_;
    std::vector<std::unique_ptr<FileDialog>> dialogs_;
};

// All eight kinds, for tests that go through every dialog.
const D kAll[] = {D::OpenMenu, D::SaveMenu, D::OpenSig, D::SaveSig, D::OpenChann, D::SaveChann, D::OpenAdj, D::SaveAdj};

// Places are in twips. After showFor the dialog is centred with integer division, so any odd twip
// of slack is dropped, and it becomes the active window.
TEST_F(FileDialogWindowTest, ATopLevelWindowWithTheControlsInPlaceCentredWhenShown) {
    FileDialog& d = make(D::OpenMenu);
    EXPECT_EQ(d.kind(), platform::FormKind::TopLevel);
    EXPECT_EQ(d.name(), "Form_open_menu");
    EXPECT_EQ(d.scaleWidth(), 6195);
    EXPECT_EQ(d.scaleHeight(), 5145);
    const struct {
        platform::Control& c;
        int left, top, width, height;
    } places[] = {
        {d.Label_drive, 240, 240, 975, 255},     {d.Drive1, 1320, 240, 1695, 300},
        {d.Dir1, 240, 720, 5775, 1770},          {d.File1, 240, 2520, 5775, 1650},
        {d.Label_name, 240, 4560, 1095, 255},    {d.Text1, 1440, 4560, 1695, 270},
        {d.Command_enter, 3480, 4440, 975, 495}, {d.Command_close, 4920, 4440, 975, 495},
    };
    for (const auto& p : places) {
        EXPECT_EQ(p.c.left(), p.left) << p.c.name();
        EXPECT_EQ(p.c.top(), p.top) << p.c.name();
        EXPECT_EQ(p.c.width(), p.width) << p.c.name();
        EXPECT_EQ(p.c.height(), p.height) << p.c.name();
    }
    EXPECT_FALSE(d.Command_enter.isDefault() || d.Command_enter.isCancel());
    EXPECT_FALSE(d.Command_close.isDefault() || d.Command_close.isCancel());

    d.showFor(FileOwner::Option);
    ASSERT_TRUE(d.isLoaded());
    EXPECT_TRUE(d.visible());
    EXPECT_EQ(d.left(), (rig.services.screen.widthTwips - d.width()) / 2);
    EXPECT_EQ(d.top(), (rig.services.screen.heightTwips - d.height()) / 2);
    EXPECT_EQ(rig.services.windows.activeWindow(), &d);
}

TEST_F(FileDialogWindowTest, CaptionsFollowTheLanguageAtLoad) {
    const struct {
        D kind;
        const char* zh;
        const char* en;
    } captions[] = {
        {D::OpenMenu, "打开可选参数文件", "Open Optional File"}, {D::SaveMenu, "保存可选参数文件", "Save Optional File "},
        {D::OpenSig, "打开信令参数文件", "Open Signal File"},     {D::SaveSig, "保存信令参数文件", "Save Signal File "},
        {D::OpenChann, "打开信道参数文件", "Open Channcle File"}, {D::SaveChann, "保存信道参数文件", "Save Channel File"},
        {D::OpenAdj, "打开调整参数文件", "Open Adjust File"},     {D::SaveAdj, "保存调整参数文件", "Save Adjust File"},
    };
    // Each dialog is unloaded before the next round, so every showFor is a fresh load that reads
    // LanguageChinese again; captions are compared exactly, trailing blanks included.
    for (bool zh : {true, false}) {
        rig.state.LanguageChinese = zh;
        for (const auto& c : captions) {
            FileDialog& d = make(c.kind);
            d.showFor(d.config().shownBy);
            const bool opens = d.config().opens;
            EXPECT_EQ(d.caption(), zh ? c.zh : c.en);
            EXPECT_EQ(d.Label_drive.caption(), zh ? "驱动器：" : "Drive:");
            EXPECT_EQ(d.Label_name.caption(),
                      opens ? (zh ? "打开文件名：" : "Open File:") : (zh ? "保存文件名：" : "Save File:"));
            EXPECT_EQ(d.Command_enter.caption(), zh ? "确  定" : "Confirm");
            EXPECT_EQ(d.Command_close.caption(), zh ? "取  消" : "Cancel");
            d.unload();
        }
    }
}

TEST_F(FileDialogWindowTest, EachLoadStartsWithThePatternAndTheWorkingFolder) {
    const struct {
        D kind;
        const char* pattern;
        std::vector<std::string> files;
    } rows[] = {
        {D::OpenChann, "*.chann", {"B.CHANN", "a.chann"}},
        {D::SaveMenu, "*.menu", {"c.menu"}},
        {D::OpenAdj, "*.adj", {}},
    };
    for (const auto& r : rows) {
        FileDialog& d = make(r.kind);
        d.showFor(d.config().shownBy);
        EXPECT_EQ(d.Text1.text(), r.pattern);
        EXPECT_EQ(d.File1.pattern(), r.pattern);
        EXPECT_EQ(d.Dir1.path(), folder("work"));
        EXPECT_EQ(d.File1.path(), folder("work"));
        EXPECT_EQ(d.File1.files(), r.files);

        // Wander off, type something, cancel: the next load starts afresh.
        d.Dir1.setPath(folder("other"));
        typeName(d, "zzz");
        input::click(d.Command_close);
        EXPECT_FALSE(d.isLoaded());
        d.showFor(d.config().shownBy);
        EXPECT_EQ(d.Text1.text(), r.pattern);
        EXPECT_EQ(d.Dir1.path(), folder("work"));
        EXPECT_EQ(d.File1.path(), folder("work"));
    }
}

// Each dialog is tried in both languages: the untouched pattern is refused for its "*", and
// "name.txt" is refused for its extension. Each refusal shows exactly one box and leaves the text
// and the loaded dialog in place. The save dialogs share one Chinese advice text, and their
// English advice differs only by the final mark.
TEST_F(FileDialogWindowTest, RefusedNamesGiveTheDialogsMessagesAndChangeNothing) {
    struct Texts {
        const char* invalidZh;
        const char* invalidEn;
        const char* suffixZh;
        const char* suffixEn;
    };
    const char* adviceEn = "Advice don't modify file suffix name of system default.";
    const char* adviceEnBang = "Advice don't modify file suffix name of system default ！";
    const char* adviceZh = "建议不要修改系统默认的文件后缀名！";
    const struct {
        D kind;
        Texts t;
    } rows[] = {
        {D::OpenMenu,
         {"打开系统参数文件名无效 ", "Open the file name of system parameter is nullity. ", "无效的系统参数文件后缀名！",
          "Nullity file suffix name of system parameter."}},
        {D::SaveMenu,
         {"保存系统参数所需要的文件名无效 ", "Store the file name of system parameter need is nullity.", adviceZh, adviceEn}},
        {D::OpenSig,
         {"打开信令参数文件名无效 ", "Open the file name of Signal parameter is nullity. ", "无效的信令参数文件后缀名！",
          "Nullity file suffix name of Signal parameter."}},
        {D::SaveSig,
         {"保存信令参数所需要的文件名无效 ", "Store the file name of Signal parameter need is nullity.", adviceZh, adviceEn}},
        {D::OpenChann,
         {"打开信道参数文件名无效 ", "Open the file name of channel parameter is nullity ", "无效的信道参数文件后缀名！",
          "Nullity file suffix name of channel parameter."}},
        {D::SaveChann,
         {"保存信道参数所需要的文件名无效 ", "Store the file name of channel parameter need is nullity. ", adviceZh,
          adviceEnBang}},
        {D::OpenAdj,
         {"打开信道参数文件名无效 ", "Open the file name of channel parameter is nullity ", "无效的调整参数文件后缀名！",
          "Nullity file suffix name of adjust parameter."}},
        {D::SaveAdj,
         {"保存调整参数所需要的文件名无效 ", "Store the file name of adjust parameter need is nullity. ", adviceZh,
          adviceEnBang}},
    };
    // Set once before all 16 rounds, so any change to it during a refusal would show up in later
    // rounds.
    rig.state.ChosenFileName = "before.chann";
    for (const auto& r : rows) {
        for (bool zh : {true, false}) {
            rig.state.LanguageChinese = zh;
            FileDialog& d = make(r.kind);
            d.showFor(d.config().shownBy);
            const std::string pattern = d.Text1.text();

            // The untouched name box holds the pattern: refused by its "*".
            rig.boxes.boxes.clear();
            input::click(d.Command_enter);
            ASSERT_EQ(rig.boxes.boxes.size(), 1u) << d.name();
            EXPECT_EQ(rig.boxes.boxes[0].text, zh ? r.t.invalidZh : r.t.invalidEn) << d.name();
            EXPECT_EQ(rig.boxes.boxes[0].title, zh ? "操作提示" : "Operate prompt");
            EXPECT_EQ(rig.boxes.boxes[0].icon, platform::MsgIcon::Exclamation);
            EXPECT_TRUE(d.isLoaded());
            EXPECT_EQ(d.Text1.text(), pattern);

            typeName(d, "name.txt");
            rig.boxes.boxes.clear();
            input::click(d.Command_enter);
            ASSERT_EQ(rig.boxes.boxes.size(), 1u) << d.name();
            EXPECT_EQ(rig.boxes.boxes[0].text, zh ? r.t.suffixZh : r.t.suffixEn) << d.name();
            EXPECT_EQ(rig.boxes.boxes[0].title, zh ? "操作提示" : "Operate prompt");
            EXPECT_TRUE(d.isLoaded());
            EXPECT_EQ(d.Text1.text(), "name.txt");

            EXPECT_FALSE(anyFlag());
            EXPECT_EQ(rig.state.ChosenFileName, "before.chann");
            EXPECT_TRUE(rig.state.fileRequests.pending.empty());
            d.unload();
        }
    }
}

TEST_F(FileDialogWindowTest, AnAcceptedNameIsHandedToTheEditorThatShowedTheDialog) {
    for (D kind : kAll) {
        SCOPED_TRACE(fileDialogConfig(kind).formName);
        // Fresh state for every kind, so a flag raised in an earlier round cannot satisfy this
        // one.
        rig.state = common::SharedState{};
        FileDialog& d = make(kind);
        const FileDialogConfig& s = d.config();
        d.showFor(s.shownBy);
        std::string ext = s.extension;
        for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // For example "  my file.CHANN " is typed; the outer blanks are trimmed, the inner blank
        // stays, and the upper-case extension is accepted.
        typeName(d, "  my file" + ext + " ");
        input::click(d.Command_enter);

        EXPECT_TRUE(rig.boxes.boxes.empty());
        EXPECT_FALSE(d.isLoaded());
        EXPECT_EQ(rig.state.ChosenFileName, "my file" + ext);
        EXPECT_TRUE(FileRequest::flag(rig.state, s.raises));
        // take returns the name to the dialog's own owner and clears the flag, which is why no
        // flag is left afterwards.
        EXPECT_EQ(FileRequest::take(rig.state, s.raises, s.shownBy, false), "my file" + ext);
        EXPECT_FALSE(anyFlag());
    }
}

TEST_F(FileDialogWindowTest, CancelOrTheCloseBoxAfterChoosingAFileRaisesNothing) {
    rig.state.ChosenFileName = "kept.chann";
    FileDialog& d = make(D::OpenChann);
    // The same dialog is shown twice, so the second round also shows that closing without a choice
    // leaves it ready to load again.
    for (bool byCloseBox : {false, true}) {
        d.showFor(FileOwner::Chann);
        ASSERT_EQ(d.File1.files().size(), 2u);
        // Index 1 is "a.chann" because B.CHANN sorts first; clicking a file copies its name into
        // the name box.
        d.File1.userClick(1);
        EXPECT_EQ(d.Text1.text(), "a.chann");
        if (byCloseBox) {
            EXPECT_TRUE(input::closeBox(d));
        } else {
            input::click(d.Command_close);
        }
        EXPECT_FALSE(d.isLoaded());
        EXPECT_FALSE(anyFlag());
        EXPECT_EQ(rig.state.ChosenFileName, "kept.chann");
        EXPECT_TRUE(rig.state.fileRequests.pending.empty());
    }
}

TEST_F(FileDialogWindowTest, AFileClickedInAnotherFolderIsHandedOnAsABareName) {
    FileDialog& d = make(D::OpenAdj);
    d.showFor(FileOwner::AdjTxp);
    // Changing Dir1 moves File1 to the same folder; the clicked name goes into the box without its
    // folder.
    d.Dir1.setPath(folder("other"));
    EXPECT_EQ(d.File1.path(), folder("other"));
    ASSERT_EQ(d.File1.files(), std::vector<std::string>{"far.adj"});
    d.File1.userClick(0);
    EXPECT_EQ(d.Text1.text(), "far.adj");
    input::click(d.Command_enter);
    EXPECT_FALSE(d.isLoaded());
    EXPECT_EQ(FileRequest::take(rig.state, RequestKind::ChannelOpen, FileOwner::AdjTxp, false), "far.adj");
}

TEST_F(FileDialogWindowTest, TheFolderListFollowsTheDriveAndTheFileListFollowsTheFolder) {
    FileDialog& d = make(D::SaveChann);
    // Two drive entries; picking the second moves Dir1 and, through it, File1.
    d.Drive1.setDrives({"/", folder("other")});
    d.showFor(FileOwner::Chann);
    EXPECT_EQ(d.Drive1.listIndex(), 0);
    d.Drive1.userPick(1);
    EXPECT_EQ(d.Dir1.path(), folder("other"));
    EXPECT_EQ(d.File1.path(), folder("other"));
    EXPECT_EQ(d.File1.files(), std::vector<std::string>{"far.chann"});
    ASSERT_EQ(d.Dir1.folders(), std::vector<std::string>{"deeper"});
    d.Dir1.userOpen(0);
    EXPECT_EQ(d.File1.path(), folder("other/deeper"));
    EXPECT_TRUE(d.File1.files().empty());
    // The name box is untouched by moving around.
    EXPECT_EQ(d.Text1.text(), "*.chann");
}

// Showing a dialog that is already loaded does not load it again: the typed text stays and only
// the owner is replaced, so the request goes to the last editor that showed it.
TEST_F(FileDialogWindowTest, ShowingAnOpenDialogAgainKeepsItsContentsAndTheLastShowerGetsTheRequest) {
    FileDialog& d = make(D::OpenChann);
    d.showFor(FileOwner::Chann);
    typeName(d, "half typed");
    d.showFor(FileOwner::FM);
    EXPECT_EQ(d.Text1.text(), "half typed");
    EXPECT_EQ(d.owner(), FileOwner::FM);
    typeName(d, "stations.chann");
    input::click(d.Command_enter);
    // take returns an empty optional when the request belongs to another owner.
    EXPECT_FALSE(FileRequest::take(rig.state, RequestKind::ChannelOpen, FileOwner::Chann, false).has_value());
    EXPECT_EQ(FileRequest::take(rig.state, RequestKind::ChannelOpen, FileOwner::FM, false), "stations.chann");
}

// Captions are set only at load, but message boxes read LanguageChinese when they are raised;
// closing and showing again reloads the dialog with the English captions.
TEST_F(FileDialogWindowTest, AnOpenDialogKeepsItsCaptionsButSpeaksTheCurrentLanguage) {
    FileDialog& d = make(D::OpenSig);
    d.showFor(FileOwner::Dtmf);
    rig.state.LanguageChinese = false;
    EXPECT_EQ(d.caption(), "打开信令参数文件");
    EXPECT_EQ(d.Command_enter.caption(), "确  定");
    input::click(d.Command_enter);
    ASSERT_EQ(rig.boxes.boxes.size(), 1u);
    EXPECT_EQ(rig.boxes.boxes[0].text, "Open the file name of Signal parameter is nullity. ");
    EXPECT_EQ(rig.boxes.boxes[0].title, "Operate prompt");
    input::click(d.Command_close);
    d.showFor(FileOwner::Dtmf);
    EXPECT_EQ(d.caption(), "Open Signal File");
}

TEST_F(FileDialogWindowTest, AMenuFileConfirmedForTheSettingsEditorIsNeverLoadedByTheDtmfEditor) {
    FileDialog& d = make(D::OpenMenu);
    d.showFor(FileOwner::Option);
    typeName(d, "radio.menu");
    input::click(d.Command_enter);
    std::vector<std::string> loads;
    // Each loader records who loaded what; who is captured by value, so every lambda keeps its own
    // label.
    auto loader = [&](const char* who) { return [&loads, who](const std::string& n) { loads.push_back(std::string(who) + " " + n); }; };
    auto none = [](const std::string&) {};
    // The DTMF editor's poll comes first, twice; then the settings editor's.
    FileRequest::poll(rig.state, RequestPair::Settings, FileOwner::Dtmf, false, loader("dtmf"), none);
    FileRequest::poll(rig.state, RequestPair::Settings, FileOwner::Dtmf, false, loader("dtmf"), none);
    EXPECT_TRUE(rig.state.SettingsOpenRequest);
    // The owner's poll calls its load callback once and clears the flag.
    FileRequest::poll(rig.state, RequestPair::Settings, FileOwner::Option, false, loader("option"), none);
    EXPECT_EQ(loads, std::vector<std::string>{"option radio.menu"});
    EXPECT_FALSE(rig.state.SettingsOpenRequest);
}

TEST_F(FileDialogWindowTest, TheProgramHasOneInstanceOfEachDialog) {
    // FileDialogs owns one dialog of each kind; indexing it twice returns the same object, and no
    // dialog is loaded until it is shown.
    FileDialogs all(rig.services, rig.state);
    for (D kind : kAll) {
        EXPECT_EQ(all[kind].dialogKind(), kind);
        EXPECT_EQ(all[kind].name(), fileDialogConfig(kind).formName);
        EXPECT_FALSE(all[kind].isLoaded());
    }
    EXPECT_EQ(&all[D::OpenChann], &all[D::OpenChann]);
}

}  // namespace dialog_window

}  // namespace
}  // namespace common
