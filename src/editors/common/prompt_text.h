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

}  // namespace editors
