#pragma once
// The texts both settings windows show alike: the transfer completion texts,
// the file texts and the entry-check messages.
#include "editors/common/prompt_text.h"

namespace editors::options {

using editors::PromptText;

// Label_tr_count after a read and a write.
inline constexpr PromptText kReadDoneLabel{"可选参数读出正常 ！", "Read optional parameters in gear. "};
inline constexpr PromptText kWriteDoneLabel{"可选参数写入完毕 ！", "Complete writing optional parameters "};
// The boxes that end a read, a write, a save and a load.
using editors::kReadDoneBox;
inline constexpr PromptText kWriteDoneBox{"向对讲机写入可选参数完毕 ！",
                                          "Complete writing optional parameters to the transceiver."};
inline constexpr PromptText kFileSavedBox{"可选参数保存完毕 ！", "Complete storing optional parameters."};
inline constexpr PromptText kFileLoadedBox{"可选参数从文件调入成功 ！",
                                           "Succeed fold the optional parameters from file."};

}  // namespace editors::options
