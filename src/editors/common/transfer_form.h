#pragma once
// What every transferring window carries: its transfer engine, whose serial
// control and timers it owns under the names MSC and Timer1 to Timer3, and
// Timer4, the 500 ms poll for the file requests made to the window.
//
// A window derives from its transfer client first and from this form
// second, so the client it hands to the engine is whole before the engine
// is built.
#include <initializer_list>
#include <string>

#include "editors/common/prompt_text.h"
#include "link/transfer_engine.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace editors {

// The box most windows show when their closing is refused.
inline constexpr PromptText kCloseRefused{"正在进行读写操作,请勿关窗口 ！,",
                                          "Read-write operating，don't close the window.,", "Operate prompt"};
// The channel editors' Close button says it with a blank before the comma.
inline constexpr PromptText kCloseButtonRefused{"正在进行读写操作,请勿关窗口 ！,",
                                                "Read-write operating，don't close the window. ,", "Operate prompt"};
// The signalling windows refuse it with the buttons' busy box.
inline constexpr PromptText kTransferBusy{"正在与对讲机进行读写操作 ！", "Read-write operating with transceiver .",
                                          "Operate prompt"};

// While the engine's transfer is under way, its retry pause included, Close
// and the close box are refused with `busy`: a write cut short leaves the
// radio half written. True when refused.
bool refuseWhileUnderWay(radiolink::TransferEngine& engine, const PromptText& busy);

class TransferForm : public platform::Form {
public:
    // The window's transfer engine: MSC and Timer1 to Timer3 are its own.
    radiolink::TransferEngine engine;
    platform::CommControl& MSC;
    platform::Timer& Timer1;
    platform::Timer& Timer2;
    platform::Timer& Timer3;
    // The file-request poll, every 500 ms from the load.
    platform::Timer Timer4;

    // Takes the file request made to the window, if any.
    virtual void Timer4_Timer() = 0;

protected:
    TransferForm(platform::Services& services, const std::string& name, radiolink::LinkContext& link,
                 radiolink::TransferWindow window, radiolink::TransferClient& client);

    // No transfer running and none begun: the engine stopped, its mode and
    // handshake flags down.
    void resetTransfer();
    // The window sized as a part of the main window's (width / widthPart,
    // height / heightPart) and centred in its client area; left as it is
    // when there is no main window.
    void centreInMain(double widthPart, double heightPart);
    // The close box: refused with `busy` while the transfer is under way.
    void refuseClose(bool& cancel, const PromptText& busy);
    // Close: refused the same way; otherwise the port closes, the window
    // unloads, and so do the file dialogs it shows.
    void closeUnlessUnderWay(const PromptText& busy, std::initializer_list<platform::Form*> dialogs = {});
    // The program's exit unloads the window even during a transfer: the
    // transfer stops (after `warning`, when there is one) and the port closes.
    void endTransferForExit(const PromptText* warning);
};

}  // namespace editors
