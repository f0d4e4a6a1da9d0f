#include "common/file_dialog.h"

#include <gtest/gtest.h>

#include <string>

namespace common {
namespace {

using D = FileDialogKind;
using V = NameVerdict;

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
        // A drive prefix and other characters pass unchanged.
        {D::SaveChann, "C:radio.chann", V::Accepted, "C:radio.chann"},
        {D::OpenMenu, "a?b:c.menu", V::Accepted, "a?b:c.menu"},
        {D::OpenSig, "x .sig", V::Accepted, "x .sig"},
        {D::OpenMenu, "x menu", V::BadSuffix, ""},
    };
    for (const auto& c : cases) {
        const NameCheck r = checkFileName(c.text, fileDialogSpec(c.dialog));
        EXPECT_EQ(r.verdict, c.verdict) << fileDialogSpec(c.dialog).formName << " \"" << c.text << "\"";
        if (c.verdict == V::Accepted) {
            EXPECT_EQ(r.name, c.name) << c.text;
        }
    }
}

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
            EXPECT_EQ(checkFileName(names[i], fileDialogSpec(d.dialog)).verdict, expected)
                << fileDialogSpec(d.dialog).formName << " " << names[i];
        }
    }
}

TEST(FileDialogSpecTest, TheEightDialogsRaiseTheirFlagsForTheirEditors) {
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
        const FileDialogSpec& s = fileDialogSpec(r.dialog);
        EXPECT_STREQ(s.formName, r.form);
        EXPECT_EQ(s.raises, r.raises) << r.form;
        EXPECT_EQ(s.shownBy, r.owner) << r.form;
        EXPECT_EQ(s.opens, r.opens) << r.form;
    }
}

}  // namespace
}  // namespace common
