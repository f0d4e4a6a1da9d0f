#pragma once
// What the 2-tone and 5-tone windows do around their transfers, word for
// word the same in both: the progress in the window's own bar and status
// line, the completion boxes and texts, and the failure box followed by the
// bar at 0 and the fault text. A window derives from it, names its bar and
// status line and brings a read into its controls.
#include <string>

#include "editors/common/status_line_client.h"
#include "link/transfer_engine.h"
#include "platform/controls.h"

namespace editors::signalling {

class ToneTransferClient : public StatusLineClient {
public:
    // The read's rows into the window, the bar at 100 with the read text,
    // then the completion box.
    void readCompleted(radiolink::TransferEngine& engine) override;
    // The completion box, then the written text; the bar keeps its value.
    void writeCompleted(radiolink::TransferEngine& engine) override;
    // The failure box; once it is closed, the bar (still shown) at 0 and the
    // fault text.
    void transferFailed(radiolink::TransferEngine& engine) override;

protected:
    // Decodes engine.replyRows() into the window, after discarding any
    // in-cell editor still open over a cell.
    virtual void decodeReadReplies(radiolink::TransferEngine& engine) = 0;

    // Close and the close box: refused with the buttons' busy box while the
    // transfer is under way, its retry pause included. True when refused.
    static bool refuseWhileUnderWay(radiolink::TransferEngine& engine);
};

}  // namespace editors::signalling
