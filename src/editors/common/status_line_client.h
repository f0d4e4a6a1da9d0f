#pragma once
// The transfer client of a window with a progress bar and a status line:
// the progress shows in the window's own bar and status line, and the ends
// of a read and a write show there and in a box.
#include <string>

#include "editors/common/prompt_text.h"
#include "link/transfer_engine.h"
#include "platform/controls.h"

namespace editors {

class StatusLineClient : public radiolink::TransferClient {
public:
    // ProgressBar1 shown at the value; Label_tr_count.
    void setProgress(int value) override;
    void setCounterText(const std::string& text) override;

protected:
    virtual platform::ProgressBar& transferBar() = 0;
    virtual platform::Label& transferLabel() = 0;

    // The bar hidden at 0 and the status line emptied.
    void resetStatusLine();

    // A read's end, once its rows are in the window: the bar at 100, the
    // status line's `label`, then the `box`.
    void showReadDone(radiolink::TransferEngine& engine, const PromptText& label, const PromptText& box);
    // A write's end: the `box`, then the status line's `label`; the bar
    // keeps its value.
    void showWriteDone(radiolink::TransferEngine& engine, const PromptText& box, const PromptText& label);
};

}  // namespace editors
