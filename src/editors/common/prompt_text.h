#pragma once
// A box's text in both languages. Titles are "操作提示" in Chinese;
// `enTitle` is the English one.
#include <string>

namespace editors {

struct PromptText {
    const char* zh;
    const char* en;
    const char* enTitle = "Operate Prompt";
    std::string text(bool chinese) const { return chinese ? zh : en; }
    std::string title(bool chinese) const { return chinese ? "操作提示" : enTitle; }
};

// The box that ends a read in most windows.
inline constexpr PromptText kReadDoneBox{"从对讲机中读取数据完毕 ！", "Complete reading the data from transceiver."};
// The signalling windows' read and write ends (the FM window's write too).
inline constexpr PromptText kSignalReadDoneLabel{"信令参数读出正常 ！", "Read Signal parameters in gear. "};
inline constexpr PromptText kSignalWriteDoneBox{"向对讲机写入信令参数完毕 ！",
                                                "Complete writing Signal parameters to the transceiver."};
inline constexpr PromptText kSignalWriteDoneLabel{"信令参数写入完毕 ！", "Complete writing Signal parameters "};

}  // namespace editors
