/*
 * Puts a transfer's progress and counter text on the bar and label that the derived window
 * supplies. The read and write ends combine these with the engine's message box, in opposite
 * orders.
 */
#include "editors/common/status_line_client.h"

#include <algorithm>

namespace editors {

void StatusLineClient::setProgress(int value) {
    auto& bar = transferBar();
    bar.setVisible(true);
    // Out-of-range values are clamped before they reach the bar, so 130 shows as 100 and -5 as 0.
    bar.setValue(std::clamp(value, 0, 100));
}

void StatusLineClient::setCounterText(const std::string& text) { transferLabel().setCaption(text); }

void StatusLineClient::resetStatusLine() {
    transferBar().setVisible(false);
    transferBar().setValue(0);
    setCounterText("");
}

void StatusLineClient::showReadDone(radiolink::TransferEngine& engine, const PromptText& label,
                                    const PromptText& box) {
    setProgress(100);
    setCounterText(label.text(engine.chinese()));
    engine.message(box.zh, box.en, box.enTitle);
}

void StatusLineClient::showWriteDone(radiolink::TransferEngine& engine, const PromptText& box,
                                     const PromptText& label) {
    engine.message(box.zh, box.en, box.enTitle);
    setCounterText(label.text(engine.chinese()));
}

}  // namespace editors
