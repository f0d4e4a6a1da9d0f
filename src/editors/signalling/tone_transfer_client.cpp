/*
 * Shared transfer handlers for the two-tone and five-tone windows. A completed read decodes the
 * replies before the status texts are shown. Close is refused through the shared busy check.
 */
#include "editors/signalling/tone_transfer_client.h"

#include "editors/common/transfer_form.h"

namespace editors::signalling {

void ToneTransferClient::readCompleted(radiolink::TransferEngine& engine) {
    decodeReadReplies(engine);
    showReadDone(engine, kSignalReadDoneLabel, kReadDoneBox);
}

void ToneTransferClient::writeCompleted(radiolink::TransferEngine& engine) {
    showWriteDone(engine, kSignalWriteDoneBox, kSignalWriteDoneLabel);
}

void ToneTransferClient::transferFailed(radiolink::TransferEngine& engine) {
    engine.message("与对讲机联络失败 ！", "Fail connect with transceiver.", "Operate prompt");
    // Progress is cleared only after the message returns.
    transferBar().setValue(0);
    setCounterText(engine.chinese() ? "与对讲机通讯故障 ！" : "Communication fault.");
}

bool ToneTransferClient::refuseWhileUnderWay(radiolink::TransferEngine& engine) {
    // Busy means under way, and that includes the retry pause.
    return editors::refuseWhileUnderWay(engine, kTransferBusy);
}

}  // namespace editors::signalling
