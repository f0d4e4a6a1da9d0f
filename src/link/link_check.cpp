#include "link/link_check.h"

namespace radiolink {

LinkCheck::LinkCheck(LinkContext& context) : engine(context, engineParams(TransferWindow::LinkCheck), *this) {}

void LinkCheck::RestartLinkCheck() {
    engine.closePort();
    engine.WriteBusy = false;
    engine.ReadBusy = false;
    engine.RetriesLeft = 3;
    // StartRead drops a retry still pending from an earlier check.
    StartLinkCheck();
}

void LinkCheck::StartLinkCheck() { engine.StartRead(); }

void LinkCheck::onIdentAccepted(TransferEngine& e) {
    if (onLinkGood) onLinkGood();
    // No block is requested: the check ends here, with its read flag left set.
    e.stopTimers();
    e.closePort();
}

}  // namespace radiolink
