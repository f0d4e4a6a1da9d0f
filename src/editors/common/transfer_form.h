#pragma once
// What every transferring window carries: its transfer engine, whose serial
// control and timers it owns under the names MSC and Timer1 to Timer3, and
// Timer4, the 500 ms poll for the file requests made to the window.
//
// A window derives from its transfer client first and from this form
// second, so the client it hands to the engine is whole before the engine
// is built.
#include <string>

#include "link/transfer_engine.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace editors {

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
};

}  // namespace editors
