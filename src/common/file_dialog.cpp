#include "common/file_dialog.h"

#include "platform/vb_text.h"

namespace common {

namespace {

// Indexed by FileDialogKind.
const FileDialogSpec kDialogs[] = {
    {"Form_open_menu", ".menu", 4, 5, RequestKind::SettingsOpen, true, FileOwner::Option,
     "打开可选参数文件", "Open Optional File",
     "打开系统参数文件名无效 ", "Open the file name of system parameter is nullity. ",
     "无效的系统参数文件后缀名！", "Nullity file suffix name of system parameter."},
    {"Form_save_menu", ".menu", 4, 5, RequestKind::SettingsSave, false, FileOwner::Option,
     "保存可选参数文件", "Save Optional File ",
     "保存系统参数所需要的文件名无效 ", "Store the file name of system parameter need is nullity.",
     "建议不要修改系统默认的文件后缀名！", "Advice don't modify file suffix name of system default."},
    {"Form_open_sig", ".sig", 3, 5, RequestKind::SettingsOpen, true, FileOwner::Dtmf,
     "打开信令参数文件", "Open Signal File",
     "打开信令参数文件名无效 ", "Open the file name of Signal parameter is nullity. ",
     "无效的信令参数文件后缀名！", "Nullity file suffix name of Signal parameter."},
    {"Form_save_sig", ".sig", 3, 5, RequestKind::SettingsSave, false, FileOwner::Dtmf,
     "保存信令参数文件", "Save Signal File ",
     "保存信令参数所需要的文件名无效 ", "Store the file name of Signal parameter need is nullity.",
     "建议不要修改系统默认的文件后缀名！", "Advice don't modify file suffix name of system default."},
    {"Form_open_chann", ".chann", 5, 6, RequestKind::ChannelOpen, true, FileOwner::Chann,
     "打开信道参数文件", "Open Channcle File",
     "打开信道参数文件名无效 ", "Open the file name of channel parameter is nullity ",
     "无效的信道参数文件后缀名！", "Nullity file suffix name of channel parameter."},
    {"Form_save_chann", ".chann", 5, 6, RequestKind::ChannelSave, false, FileOwner::Chann,
     "保存信道参数文件", "Save Channel File",
     "保存信道参数所需要的文件名无效 ", "Store the file name of channel parameter need is nullity. ",
     "建议不要修改系统默认的文件后缀名！", "Advice don't modify file suffix name of system default ！"},
    {"Form_open_adj", ".adj", 3, 5, RequestKind::ChannelOpen, true, FileOwner::AdjTxp,
     "打开调整参数文件", "Open Adjust File",
     "打开信道参数文件名无效 ", "Open the file name of channel parameter is nullity ",
     "无效的调整参数文件后缀名！", "Nullity file suffix name of adjust parameter."},
    {"Form_save_adj", ".adj", 3, 5, RequestKind::ChannelSave, false, FileOwner::AdjTxp,
     "保存调整参数文件", "Save Adjust File",
     "保存调整参数所需要的文件名无效 ", "Store the file name of adjust parameter need is nullity. ",
     "建议不要修改系统默认的文件后缀名！", "Advice don't modify file suffix name of system default ！"},
};

}  // namespace

const FileDialogSpec& fileDialogSpec(FileDialogKind kind) { return kDialogs[static_cast<int>(kind)]; }

NameCheck checkFileName(const std::string& text, const FileDialogSpec& spec) {
    const std::string s = platform::Trim(text);
    // The refused characters are ASCII, and no byte of a longer UTF-8
    // character equals one, so a byte search finds exactly them. A folder
    // separator among them keeps every accepted name a bare name.
    if (s.find_first_of("*$\\/#") != std::string::npos) return {NameVerdict::InvalidName, s};
    const long long n = platform::Len(s);
    const std::string extension = spec.extension;
    if (n < spec.k + 1) return {NameVerdict::BadSuffix, s};
    const std::string piece = platform::Trim(platform::Mid(s, n - spec.k, spec.L));
    if (piece == extension || piece == platform::UCase(extension)) return {NameVerdict::Accepted, s};
    return {NameVerdict::BadSuffix, s};
}

}  // namespace common
