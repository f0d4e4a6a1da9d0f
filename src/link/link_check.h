#pragma once
// The main window's link check: the transfer engine reduced to the opening
// sequence and the identification reply. The engine's state is the check's
// state (its ReadBusy is LinkReadBusy, its RetriesLeft LinkRetries, and so on).
#include <functional>

#include "link/transfer_engine.h"

namespace radiolink {

class LinkCheck : public TransferClient {
public:
    explicit LinkCheck(LinkContext& context);

    // A fresh check with three retries (the port dialog's Confirm).
    void RestartLinkCheck();
    // One attempt (also the retry).
    void StartLinkCheck();
    void OpenCommPort() { engine.OpenCommPort(); }

    void onIdentAccepted(TransferEngine& engine) override;

    // The menus the main window enables on a good link.
    std::function<void()> onLinkGood;

    TransferEngine engine;
};

}  // namespace radiolink
