#pragma once
// The eight file dialogs: one open and one save dialog for each data file
// kind. They share their controls and layout and differ only in the values
// of one table: extension, captions, messages, the flag they raise and the
// editor that shows them by default.
#include <string>

#include "common/file_request.h"

namespace common {

enum class FileDialogKind { OpenMenu, SaveMenu, OpenSig, SaveSig, OpenChann, SaveChann, OpenAdj, SaveAdj };

struct FileDialogSpec {
    const char* formName;
    const char* extension;  // lower case; its upper-case form is accepted too
    // The extension test takes the last k + 1 characters of the name: the
    // piece from character n - k holding at most L characters.
    int k;
    int L;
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

const FileDialogSpec& fileDialogSpec(FileDialogKind kind);

enum class NameVerdict { Accepted, InvalidName, BadSuffix };

struct NameCheck {
    NameVerdict verdict;
    std::string name;  // the name as handed on: the text less its outer blanks
};

// The check of a confirmed name box: refused characters first, then the
// extension in lower or upper case.
NameCheck checkFileName(const std::string& text, const FileDialogSpec& spec);

}  // namespace common
