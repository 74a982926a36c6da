#include "platform/prompt.h"

#include <cstdio>
#include <string_view>

namespace elm {

PromptAnswer ScriptedPrompt::Ask(const PromptRequest& request) {
    asked_.push_back(request);
    if (!answers_.empty()) {
        const PromptAnswer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    if (has_default_) return default_answer_;
    switch (request.buttons) {
        case PromptButtons::YesNo:
        case PromptButtons::YesNoCancel:
            return PromptAnswer::Yes;
        default:
            return PromptAnswer::Ok;
    }
}

PromptAnswer StderrPrompt::Ask(const PromptRequest& request) {
    const bool question =
        request.buttons == PromptButtons::YesNo || request.buttons == PromptButtons::YesNoCancel;
    if (!question) {
        std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), request.text.c_str());
        return PromptAnswer::Ok;
    }
    // A question is answered for the reader to see: the text, then the answer it took.
    std::string_view text = request.text;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    std::fprintf(stderr, "%s: %.*s (answered Yes)\n", request.caption.c_str(), static_cast<int>(text.size()),
                 text.data());
    return PromptAnswer::Yes;
}

}  // namespace elm
