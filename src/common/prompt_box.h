#pragma once
// The windows' prompt: an exclamation box titled "操作提示" in Chinese, its
// text in the language in force.
#include <string>

#include "platform/message_box.h"

namespace common {

inline void showPrompt(platform::MessageBoxService& boxes, bool chinese, const std::string& zh, const std::string& en,
                       const std::string& enTitle = "Operate prompt") {
    boxes.show(chinese ? zh : en, chinese ? "操作提示" : enTitle, platform::MsgIcon::Exclamation);
}

}  // namespace common
