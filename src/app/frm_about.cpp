/*
 * Builds the about box at its design size, captions it from the language texts when it opens, and
 * starts the system information program on request. StartSysInfo asks GetKeyValue for the
 * program's path in the services' key-value store: first a name to use as it stands, then a folder
 * that must hold the program file. Any failure or exception there ends in one message. GetKeyValue
 * opens a key, reads one value into a fixed buffer and turns a text or a four-byte number into a
 * string.
 */
#include "app/frm_about.h"

#include <array>
#include <exception>
#include <vector>

#include "app/mdi_main.h"
#include "common/shared_state.h"
#include "common/tables.h"
#include "platform/key_value_store.h"
#include "platform/launcher.h"
#include "platform/message_box.h"
#include "platform/services.h"

namespace app {

namespace {

using platform::KeyValueStore;

// The client area the box was designed with.
constexpr int kClientWidth = 5775;
constexpr int kClientHeight = 3990;
constexpr int kRaiseTwips = 500;

// Where the system keeps the name of its information program, or failing
// that the folder it lies in.
constexpr const char* kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kSysInfoValue = "PATH";
constexpr const char* kSysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr const char* kSysInfoLocationValue = "MSINFO";
constexpr const char* kSysInfoProgram = "\\MSINFO32.EXE";

constexpr std::uint32_t kAllAccess = 0x2003F;
constexpr std::uint32_t kBufferSize = 1024;

}  // namespace

frmAbout::frmAbout(MDImain& main)
    : platform::Form(main.services(), "frmAbout", platform::FormKind::MdiChild), main_(main), state_(main.state()) {
    setCaption("");
    // The design client area plus the window's chrome, so the geometry below fits whatever the
    // border sizes are.
    setWidth(kClientWidth + chromeWidth());
    setHeight(kClientHeight + chromeHeight());

    picIcon.setPicture("about_icon");
    picIcon.setGeometry(180, 180, 600, 600);
    lblTitle.setGeometry(1000, 180, 4500, 480);
    lblVersion.setGeometry(1000, 720, 4500, 300);
    lblDescription.setGeometry(1000, 1080, 4500, 600);

    // A deque keeps Line1[0] in place while Line1[1] is added after it.
    Line1.emplace_back(*this, "Line1", 0);
    Line1.emplace_back(*this, "Line1", 1);
    Line1[0].setPoints(90, 1800, 5670, 1800);
    Line1[0].setColor(0x808080);
    Line1[1].setPoints(90, 1815, 5670, 1815);
    Line1[1].setColor(0xFFFFFF);
    Line1[1].setBorderWidth(2);

    lblDisclaimer.setGeometry(180, 2040, 3900, 1740);
    cmdOK.setGeometry(4260, 2520, 1320, 375);
    cmdSysInfo.setGeometry(4260, 3060, 1320, 375);
    cmdOK.setDefault(true);
    cmdOK.setCancel(true);

    cmdOK.onClick = [this] { cmdOK_Click(); };
    cmdSysInfo.onClick = [this] { cmdSysInfo_Click(); };
}

void frmAbout::Form_Load() {
    // The texts are rebuilt before AboutTexts is read; t is indexed 0 to 5 below.
    common::LoadLanguageTexts(state_);

    // Centred in the main window's client area, then raised; with scaleHeight 9000 and a height of
    // 4400, top = 2300 - 500 = 1800.
    setTop((main_.scaleHeight() - height()) / 2 - kRaiseTwips);
    setLeft((main_.scaleWidth() - width()) / 2);

    const auto& t = state_.AboutTexts;
    lblTitle.setCaption(t[0]);
    lblVersion.setCaption(t[1]);
    lblDescription.setCaption(t[2]);
    lblDisclaimer.setCaption(t[3]);
    cmdOK.setCaption(t[4]);
    cmdSysInfo.setCaption(t[5]);
}

void frmAbout::cmdOK_Click() { unload(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::StartSysInfo() {
    platform::Services& s = services();
    try {
        std::string program;
        // The name found under the first key is used as it stands; only the
        // folder of the second key is looked into.
        if (!GetKeyValue(KeyValueStore::kLocalMachine, kSysInfoKey, kSysInfoValue, program)) {
            std::string folder;
            // The folder counts only if the program file is found in it.
            if (GetKeyValue(KeyValueStore::kLocalMachine, kSysInfoLocationKey, kSysInfoLocationValue, folder) &&
                s.fileExists(folder + kSysInfoProgram)) {
                program = folder + kSysInfoProgram;
            }
        }
        // An empty name, a missing launcher or a failed start all fall through to the message.
        if (!program.empty() && s.launcher && s.launcher->start(program)) return;
    } catch (const std::exception&) {
        // Every failure ends in the one message below.
    }
    s.messageBoxes.show("此时系统信息不可用", s.appTitle, platform::MsgIcon::None);
}

bool frmAbout::GetKeyValue(std::uint32_t root, const std::string& keyPath, const std::string& valueName,
                           std::string& value) {
    KeyValueStore* store = services().keyValues.get();
    KeyValueStore::Handle key = 0;
    // Both calls report success as 0; key stays 0 when the open fails.
    if (store && store->openKey(root, keyPath, 0, kAllAccess, key) == 0) {
        std::vector<std::uint8_t> buffer(kBufferSize, 0);
        std::uint32_t size = kBufferSize;
        std::uint32_t type = 0;
        // size goes in as the buffer's room and comes back as the bytes read; it is capped so a
        // larger report cannot run past the buffer.
        if (store->queryValue(key, valueName, type, buffer.data(), size) == 0) {
            std::size_t kept = size < kBufferSize ? size : kBufferSize;
            // One trailing zero byte is dropped, so a 5-byte text ending in zero gives 4
            // characters.
            if (kept > 0 && buffer[kept - 1] == 0) --kept;
            if (type == KeyValueStore::kTypeText) {
                value.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(kept));
            } else if (type == KeyValueStore::kTypeNumber) {
                // Four bytes, low byte first; each byte counts with all its digits.
                std::uint32_t n = 0;
                // Bytes 0x10 0x27 0 0 are read from the top down: 0, 0, 39, then 39 * 256 + 16 =
                // 10000, giving "10000".
                for (std::size_t i = kept < 4 ? kept : 4; i-- > 0;) n = n * 256 + buffer[i];
                value = std::to_string(n);
            }
            // A value of any other type leaves value as it was and still returns true.
            store->closeKey(key);
            return true;
        }
    }
    value.clear();
    if (store) store->closeKey(key);
    return false;
}

}  // namespace app
