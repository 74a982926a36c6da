#include "platform/prompt.h"

#include <cstdio>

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
    std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), request.text.c_str());
    switch (request.buttons) {
        case PromptButtons::YesNo:
        case PromptButtons::YesNoCancel:
            return PromptAnswer::Yes;
        default:
            return PromptAnswer::Ok;
    }
}

}  // namespace elm
