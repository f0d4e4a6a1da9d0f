#pragma once
// The eight file dialogs: one open and one save dialog for each data file
// kind. They share their controls and layout and differ only in the values
// of one table: extension, captions, messages, the flag they raise and the
// editor that shows them by default. A confirmed name becomes a file
// request for the editor that showed the dialog (file_request.h).
#include <array>
#include <memory>
#include <string>

#include "common/file_request.h"
#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/form.h"

namespace common {

enum class FileDialogKind { OpenMenu, SaveMenu, OpenSig, SaveSig, OpenChann, SaveChann, OpenAdj, SaveAdj };

struct FileDialogConfig {
    const char* formName;
    const char* extension;  // lower case; its upper-case form is accepted too
    RequestKind raises;
    bool opens;              // an open dialog (else a save dialog)
    FileOwner shownBy;       // the editor a request goes to when none showed it
    const char* captionChinese;
    const char* captionEnglish;
    const char* invalidNameChinese;
    const char* invalidNameEnglish;
    const char* suffixChinese;
    const char* suffixEnglish;
};

const FileDialogConfig& fileDialogConfig(FileDialogKind kind);

enum class NameVerdict { Accepted, InvalidName, BadSuffix };

struct NameCheck {
    NameVerdict verdict;
    std::string name;  // the name as handed on: the text less its outer blanks
};

// The check of a confirmed name box: refused characters first, then the
// name's ending, the extension in lower or upper case.
NameCheck checkFileName(const std::string& text, const FileDialogConfig& config);

struct SharedState;

// A separate top-level window, centred on the screen when shown, modeless.
// The name box starts with the dialog's pattern and the lists with the
// working folder at every load; the folder shown plays no part in the name
// handed on, which is always a bare name opened in the working folder.
class FileDialog : public platform::Form {
public:
    static constexpr int kClientWidth = 6195;
    static constexpr int kClientHeight = 5145;

    FileDialog(platform::Services& services, SharedState& state, FileDialogKind kind);

    FileDialogKind dialogKind() const { return kind_; }
    const FileDialogConfig& config() const { return fileDialogConfig(kind_); }
    // An editor's Open or Save button: loads the dialog if it is not open
    // and shows it in front, its contents unchanged when it was open. The
    // request it raises goes to the editor that showed it last.
    void showFor(FileOwner owner);
    FileOwner owner() const { return owner_; }

    platform::Label Label_drive{*this, "Label_drive"};
    platform::DriveList Drive1{*this, "Drive1"};
    platform::DirList Dir1{*this, "Dir1"};
    platform::FileList File1{*this, "File1"};
    platform::Label Label_name{*this, "Label_name"};
    platform::TextBox Text1{*this, "Text1"};
    platform::CommandButton Command_enter{*this, "Command_enter"};
    platform::CommandButton Command_close{*this, "Command_close"};

    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Command_enter_Click();
    void Command_close_Click();

protected:
    void Form_Load() override;

private:
    void message(const char* chinese, const char* english);

    SharedState& state_;
    FileDialogKind kind_;
    FileOwner owner_;
};

// The one instance of each dialog, created at start-up and shared by the
// editors that show them.
class FileDialogs {
public:
    FileDialogs(platform::Services& services, SharedState& state);
    FileDialog& operator[](FileDialogKind kind) { return *dialogs_[static_cast<std::size_t>(kind)]; }

private:
    std::array<std::unique_ptr<FileDialog>, 8> dialogs_;
};

}  // namespace common
