/*
 * Implements the eight file dialogs as one FileDialog class, driven by the table row that its
 * FileDialogKind selects. The constructor lays out and wires the controls, and Form_Load sets the
 * captions in the language in force. showFor records the owner before showing the dialog.
 * Command_enter_Click checks the typed name with checkFileName, then either prompts and keeps the
 * dialog open, or raises a FileRequest for the owner and unloads. The drive, folder and file lists
 * only fill the name box: the name handed on is the trimmed text alone.
 */
#include "common/file_dialog.h"

#include <string_view>

#include "common/prompt_box.h"
#include "common/shared_state.h"
#include "platform/errors.h"
#include "platform/message_box.h"
#include "platform/services.h"
#include "platform/vb_text.h"

namespace common {

namespace {

// Indexed by FileDialogKind.
const FileDialogConfig kDialogs[] = {
    {"Form_open_menu", ".menu", RequestKind::SettingsOpen, true, FileOwner::Option,
     "打开可选参数文件", "Open Optional File",
     "打开系统参数文件名无效 ", "Open the file name of system parameter is nullity. ",
     "无效的系统参数文件后缀名！", "Nullity file suffix name of system parameter."},
    {"Form_save_menu", ".menu", RequestKind::SettingsSave, false, FileOwner::Option,
     "保存可选参数文件", "Save Optional File ",
     "保存系统参数所需要的文件名无效 ", "Store the file name of system parameter need is nullity.",
     "建议不要修改系统默认的文件后缀名！", "Advice don't modify file suffix name of system default."},
    {"Form_open_sig", ".sig", RequestKind::SettingsOpen, true, FileOwner::Dtmf,
     "打开信令参数文件", "Open Signal File",
     "打开信令参数文件名无效 ", "Open the file name of Signal parameter is nullity. ",
     "无效的信令参数文件后缀名！", "Nullity file suffix name of Signal parameter."},
    {"Form_save_sig", ".sig", RequestKind::SettingsSave, false, FileOwner::Dtmf,
     "保存信令参数文件", "Save Signal File ",
     "保存信令参数所需要的文件名无效 ", "Store the file name of Signal parameter need is nullity.",
     "建议不要修改系统默认的文件后缀名！", "Advice don't modify file suffix name of system default."},
    {"Form_open_chann", ".chann", RequestKind::ChannelOpen, true, FileOwner::Chann,
     "打开信道参数文件", "Open Channcle File",
     "打开信道参数文件名无效 ", "Open the file name of channel parameter is nullity ",
     "无效的信道参数文件后缀名！", "Nullity file suffix name of channel parameter."},
    {"Form_save_chann", ".chann", RequestKind::ChannelSave, false, FileOwner::Chann,
     "保存信道参数文件", "Save Channel File",
     "保存信道参数所需要的文件名无效 ", "Store the file name of channel parameter need is nullity. ",
     "建议不要修改系统默认的文件后缀名！", "Advice don't modify file suffix name of system default ！"},
    {"Form_open_adj", ".adj", RequestKind::ChannelOpen, true, FileOwner::AdjTxp,
     "打开调整参数文件", "Open Adjust File",
     "打开信道参数文件名无效 ", "Open the file name of channel parameter is nullity ",
     "无效的调整参数文件后缀名！", "Nullity file suffix name of adjust parameter."},
    {"Form_save_adj", ".adj", RequestKind::ChannelSave, false, FileOwner::AdjTxp,
     "保存调整参数文件", "Save Adjust File",
     "保存调整参数所需要的文件名无效 ", "Store the file name of adjust parameter need is nullity. ",
     "建议不要修改系统默认的文件后缀名！", "Advice don't modify file suffix name of system default ！"},
};

// For ".sig" this gives "*.sig".
std::string patternOf(const FileDialogConfig& config) { return std::string("*") + config.extension; }

}  // namespace

const FileDialogConfig& fileDialogConfig(FileDialogKind kind) { return kDialogs[static_cast<int>(kind)]; }

NameCheck checkFileName(const std::string& text, const FileDialogConfig& config) {
    // Outer blanks are dropped, so " a.chann " is checked and handed on as "a.chann".
    const std::string s = platform::Trim(text);
    // The refused characters are ASCII, and no byte of a longer UTF-8
    // character equals one, so a byte search finds exactly them. A folder
    // separator among them keeps every accepted name a bare name.
    if (s.find_first_of("*$\\/#") != std::string::npos) return {NameVerdict::InvalidName, s};
    // The extension is compared on the name's bytes, so a name in another
    // encoding (a GBK name listed from the disk) is judged by its ending
    // alone and opened by its own bytes.
    const std::string_view extension = config.extension;
    // Example with ".chann": "A.CHANN" and "a.chann" are accepted, but the mixed-case "a.Chann"
    // gives BadSuffix. The unchanged start text "*.chann" is refused earlier as InvalidName, and
    // an empty name gives BadSuffix.
    const std::string upper = platform::UCase(extension);
    const std::string_view name = s;
    if (name.ends_with(extension) || name.ends_with(upper)) return {NameVerdict::Accepted, s};
    return {NameVerdict::BadSuffix, s};
}

FileDialog::FileDialog(platform::Services& services, SharedState& state, FileDialogKind kind)
    : Form(services, fileDialogConfig(kind).formName, platform::FormKind::TopLevel),
      state_(state),
      kind_(kind),
      owner_(fileDialogConfig(kind).shownBy) {
    // The client area has a fixed size and the frame is added on top, so the control coordinates
    // below fit inside the client area.
    setWidth(kClientWidth + chromeWidth());
    setHeight(kClientHeight + chromeHeight());
    setCenterOnShow(true);

    Label_drive.setGeometry(240, 240, 975, 255);
    Drive1.setGeometry(1320, 240, 1695, 300);
    Dir1.setGeometry(240, 720, 5775, 1770);
    File1.setGeometry(240, 2520, 5775, 1650);
    Label_name.setGeometry(240, 4560, 1095, 255);
    Text1.setGeometry(1440, 4560, 1695, 270);
    Command_enter.setGeometry(3480, 4440, 975, 495);
    Command_close.setGeometry(4920, 4440, 975, 495);

    // The pattern is the list's filter and the name box's text at each load.
    File1.setPattern(patternOf(config()));
    Text1.setText(patternOf(config()));

    Drive1.onChange = [this] { Drive1_Change(); };
    Dir1.onChange = [this] { Dir1_Change(); };
    File1.onClick = [this] { File1_Click(); };
    Command_enter.onClick = [this] { Command_enter_Click(); };
    Command_close.onClick = [this] { Command_close_Click(); };
}

void FileDialog::Form_Load() {
    const FileDialogConfig& s = config();
    const bool zh = state_.LanguageChinese;
    setCaption(zh ? s.captionChinese : s.captionEnglish);
    Label_drive.setCaption(zh ? "驱动器：" : "Drive:");
    if (s.opens) {
        Label_name.setCaption(zh ? "打开文件名：" : "Open File:");
    } else {
        Label_name.setCaption(zh ? "保存文件名：" : "Save File:");
    }
    Command_enter.setCaption(zh ? "确  定" : "Confirm");
    Command_close.setCaption(zh ? "取  消" : "Cancel");
}

// If load leaves the dialog unloaded, the previous owner is kept and nothing is shown.
void FileDialog::showFor(FileOwner owner) {
    load();
    if (!isLoaded()) return;
    owner_ = owner;
    show();
}

void FileDialog::Drive1_Change() {
    // A folder that vanished since the drive was read leaves the lists as they are.
    try {
        Dir1.setPath(Drive1.folder());
    } catch (const platform::PlatformError&) {
    }
}

// A folder that cannot be listed leaves the file list as it was.
void FileDialog::Dir1_Change() {
    try {
        File1.setPath(Dir1.path());
    } catch (const platform::PlatformError&) {
    }
}

// Only the bare file name is copied, without the folder chosen in Dir1.
void FileDialog::File1_Click() { Text1.setText(File1.fileName()); }

void FileDialog::message(const char* chinese, const char* english) {
    showPrompt(services().messageBoxes, state_.LanguageChinese, chinese, english);
}

// On a refused name the prompt shows and the dialog stays open with its text, so the user can
// correct it.
void FileDialog::Command_enter_Click() {
    const FileDialogConfig& s = config();
    const NameCheck check = checkFileName(Text1.text(), s);
    switch (check.verdict) {
        case NameVerdict::InvalidName: message(s.invalidNameChinese, s.invalidNameEnglish); return;
        case NameVerdict::BadSuffix: message(s.suffixChinese, s.suffixEnglish); return;
        case NameVerdict::Accepted: break;
    }
    // The request is raised before unload, so it is addressed to the owner recorded by the latest
    // showFor.
    FileRequest::raise(state_, s.raises, owner_, check.name);
    unload();
}

// Cancel raises nothing, and a request that is already waiting is left in place.
void FileDialog::Command_close_Click() { unload(); }

// Each dialog's kind is its index, so dialogs_[k] uses table row k and starts with that row's
// shownBy as its owner.
FileDialogs::FileDialogs(platform::Services& services, SharedState& state) {
    for (std::size_t k = 0; k < dialogs_.size(); ++k) {
        dialogs_[k] = std::make_unique<FileDialog>(services, state, static_cast<FileDialogKind>(k));
    }
}

}  // namespace common
