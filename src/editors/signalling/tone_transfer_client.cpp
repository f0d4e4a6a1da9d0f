#include "editors/signalling/tone_transfer_client.h"

#include <algorithm>

#include "editors/common/transfer_form.h"

namespace editors::signalling {

void ToneTransferClient::setProgress(int value) {
    auto& bar = transferBar();
    bar.setVisible(true);
    bar.setValue(std::clamp(value, 0, 100));
}

void ToneTransferClient::setCounterText(const std::string& text) { transferLabel().setCaption(text); }

void ToneTransferClient::readCompleted(radiolink::TransferEngine& engine) {
    decodeReadReplies(engine);
    setProgress(100);
    setCounterText(engine.chinese() ? "信令参数读出正常 ！" : "Read Signal parameters in gear. ");
    engine.message("从对讲机中读取数据完毕 ！", "Complete reading the data from transceiver.", "Operate Prompt");
}

void ToneTransferClient::writeCompleted(radiolink::TransferEngine& engine) {
    engine.message("向对讲机写入信令参数完毕 ！", "Complete writing Signal parameters to the transceiver.",
                   "Operate Prompt");
    setCounterText(engine.chinese() ? "信令参数写入完毕 ！" : "Complete writing Signal parameters ");
}

void ToneTransferClient::transferFailed(radiolink::TransferEngine& engine) {
    engine.message("与对讲机联络失败 ！", "Fail connect with transceiver.", "Operate prompt");
    transferBar().setValue(0);
    setCounterText(engine.chinese() ? "与对讲机通讯故障 ！" : "Communication fault.");
}

void ToneTransferClient::clearTransferDisplay() {
    transferBar().setVisible(false);
    transferBar().setValue(0);
    setCounterText("");
}

bool ToneTransferClient::refuseWhileUnderWay(radiolink::TransferEngine& engine) {
    return editors::refuseWhileUnderWay(engine, kTransferBusy);
}

}  // namespace editors::signalling
