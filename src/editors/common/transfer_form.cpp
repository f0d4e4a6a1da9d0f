/*
 * Builds the common base of the transferring windows. The engine is built from the link and the
 * window's parameters, and its serial control and timers are registered with the form next to the
 * window's own Timer4. The reset, close and exit helpers all act through that one engine, and each
 * checks whether a transfer is under way before it touches the port.
 */
#include "editors/common/transfer_form.h"

#include "platform/window_manager.h"

namespace editors {

TransferForm::TransferForm(platform::Services& services, const std::string& name, radiolink::LinkContext& link,
                           radiolink::TransferWindow window, radiolink::TransferClient& client)
    : Form(services, name, platform::FormKind::MdiChild),
      engine(link, radiolink::engineParams(window), client),
      MSC(engine.MSC),
      Timer1(engine.Timer1),
      Timer2(engine.Timer2),
      Timer3(engine.Timer3),
      Timer4(services.scheduler, 500, true) {
    own(MSC);
    own(Timer1);
    own(Timer2);
    own(Timer3);
    own(Timer4);
    // The poll is bound to the derived window's handler, which each window supplies.
    Timer4.onTimer = [this] { Timer4_Timer(); };
}

void TransferForm::resetTransfer() {
    engine.stop();
    engine.WriteMode = false;
    engine.IdentOk = false;
    engine.FrameSent = false;
}

void TransferForm::centreInMain(double widthPart, double heightPart) {
    platform::Form* main = windows().mdiFrame();
    if (!main) return;
    // Size comes from the main window's outer size: a width of 12000 with widthPart 1.5 gives
    // 8000.
    setWidth(static_cast<int>(main->width() / widthPart));
    setHeight(static_cast<int>(main->height() / heightPart));
    // Centring uses the main window's scale (client) size, not its outer size.
    setTop((main->scaleHeight() - height()) / 2);
    setLeft((main->scaleWidth() - width()) / 2);
}

bool refuseWhileUnderWay(radiolink::TransferEngine& engine, const PromptText& busy) {
    if (!engine.underWay()) return false;
    engine.message(busy.zh, busy.en, busy.enTitle);
    return true;
}

void TransferForm::refuseClose(bool& cancel, const PromptText& busy) {
    if (refuseWhileUnderWay(engine, busy)) cancel = true;
}

void TransferForm::closeUnlessUnderWay(const PromptText& busy, std::initializer_list<platform::Form*> dialogs) {
    if (refuseWhileUnderWay(engine, busy)) return;
    // The port closes before the window unloads, and the listed dialogs unload after it.
    engine.closePort();
    unload();
    for (platform::Form* dialog : dialogs) dialog->unload();
}

void TransferForm::endTransferForExit(const PromptText* warning) {
    // The warning and the stop happen only during a transfer; the port closes in every case.
    if (engine.underWay()) {
        if (warning) engine.message(warning->zh, warning->en, warning->enTitle);
        engine.stop();
    }
    engine.closePort();
}

}  // namespace editors
