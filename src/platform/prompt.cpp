/*
 * KeptMessages stores messages and later says them through a real prompt. ScriptedPrompt answers
 * tests from a queue. StderrPrompt answers every question Yes by itself and prints it in
 * AnsweredQuestion's one-line form.
 */
#include "platform/prompt.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace elm {

void KeptMessages::Tell(const std::string& text, const std::string& caption, PromptIcon icon) {
    kept_.push_back({text, caption, icon});
}

void KeptMessages::SayThrough(Prompt& prompt) {
    // Taking the list out before saying anything means each message is said once, and the sink is
    // left empty.
    std::vector<Kept> kept = std::move(kept_);
    kept_.clear();
    for (const Kept& message : kept) prompt.Message(message.text, message.caption, message.icon);
}

PromptAnswer ScriptedPrompt::Ask(const PromptRequest& request) {
    asked_.push_back(request);
    if (!answers_.empty()) {
        const PromptAnswer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    // A set default beats the button-based choice, so a test can make every unqueued question
    // answer No.
    if (has_default_) return default_answer_;
    switch (request.buttons) {
        case PromptButtons::YesNo:
        case PromptButtons::YesNoCancel:
            return PromptAnswer::Yes;
        default:
            return PromptAnswer::Ok;
    }
}

bool IsQuestion(const PromptRequest& request) {
    return request.buttons == PromptButtons::YesNo || request.buttons == PromptButtons::YesNoCancel;
}

std::string AnsweredQuestion(const PromptRequest& request, PromptAnswer answer) {
    std::string_view text = request.text;
    // Trailing newlines, carriage returns and blanks are dropped so the note follows the last
    // word.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    const char* word = answer == PromptAnswer::Yes ? "Yes" : answer == PromptAnswer::No ? "No" : "Cancel";
    return request.caption + ": " + std::string(text) + " (answered " + word + ")";
}

PromptAnswer StderrPrompt::Ask(const PromptRequest& request) {
    if (!IsQuestion(request)) {
        std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), request.text.c_str());
        return PromptAnswer::Ok;
    }
    // A question is answered for the reader to see: the text, then the answer it took.
    std::fprintf(stderr, "%s\n", AnsweredQuestion(request, PromptAnswer::Yes).c_str());
    return PromptAnswer::Yes;
}

}  // namespace elm
