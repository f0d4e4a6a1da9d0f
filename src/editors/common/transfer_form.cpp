#include "editors/common/transfer_form.h"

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
    Timer4.onTimer = [this] { Timer4_Timer(); };
}

}  // namespace editors
