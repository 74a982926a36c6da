#pragma once
// Message boxes and Yes/No questions. The core asks through this interface; the desktop
// program answers with a real message box, the CLI prints to standard error, and tests
// queue their answers in advance.

#include <deque>
#include <string>
#include <vector>

namespace elm {

enum class PromptIcon { None, Information, Exclamation, Error, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

struct PromptRequest {
    std::string text;
    std::string caption;
    PromptButtons buttons = PromptButtons::Ok;
    PromptIcon icon = PromptIcon::None;
};

// Where a message goes: shown at once (a Prompt) or kept to be shown later (KeptMessages). What
// runs both in the open and under a lock other programs wait for (a game's write, a full disk's
// report) tells its messages through one of these; it can ask nothing.
class MessageSink {
public:
    virtual void Tell(const std::string& text, const std::string& caption, PromptIcon icon) = 0;

protected:
    ~MessageSink() = default;
};

class Prompt : public MessageSink {
public:
    virtual ~Prompt() = default;
    virtual PromptAnswer Ask(const PromptRequest& request) = 0;

    void Message(const std::string& text, const std::string& caption,
                 PromptIcon icon = PromptIcon::Exclamation) {
        Ask({text, caption, PromptButtons::Ok, icon});
    }
    void Tell(const std::string& text, const std::string& caption, PromptIcon icon) final {
        Message(text, caption, icon);
    }
    bool YesNo(const std::string& text, const std::string& caption, PromptIcon icon = PromptIcon::Question) {
        return Ask({text, caption, PromptButtons::YesNo, icon}) == PromptAnswer::Yes;
    }
};

// True for a Yes/No (or Yes/No/Cancel) question, false for a message.
bool IsQuestion(const PromptRequest& request);

// How a question answered without a screen is written for the reader:
// "Caption: question (answered Yes)", the question without the blanks at its end.
std::string AnsweredQuestion(const PromptRequest& request, PromptAnswer answer);

// Records every request and answers from a queue; with the queue empty it gives the
// default answer (Ok for an Ok box, Yes for a Yes/No question, unless told otherwise).
class ScriptedPrompt final : public Prompt {
public:
    PromptAnswer Ask(const PromptRequest& request) override;
    void Queue(PromptAnswer answer) { answers_.push_back(answer); }
    void SetDefaultAnswer(PromptAnswer answer) {
        default_answer_ = answer;
        has_default_ = true;
    }
    const std::vector<PromptRequest>& asked() const { return asked_; }
    void Clear() { asked_.clear(); }

private:
    std::deque<PromptAnswer> answers_;
    std::vector<PromptRequest> asked_;
    PromptAnswer default_answer_ = PromptAnswer::Ok;
    bool has_default_ = false;
};

// The messages of work done under a lock other programs wait for (the saved-game list's, the
// settings file's, a game's), kept and said through the player's prompt once the lock is let go,
// in their order: no other program waits while he reads them. It is no Prompt and asks nothing:
// work under such a lock is handed one of these (or a KeptOutput over one), never the prompt, so
// a box shown there, or a question asked there, does not compile.
class KeptMessages final : public MessageSink {
public:
    KeptMessages() = default;
    KeptMessages(const KeptMessages&) = delete;
    KeptMessages& operator=(const KeptMessages&) = delete;
    // Keeps the message to be said later.
    void Tell(const std::string& text, const std::string& caption, PromptIcon icon) override;
    void Keep(const std::string& text, const std::string& caption,
              PromptIcon icon = PromptIcon::Exclamation) {
        Tell(text, caption, icon);
    }
    bool empty() const { return kept_.empty(); }
    // Says every message kept so far through `prompt` and forgets them. For the caller that
    // holds no such lock any more.
    void SayThrough(Prompt& prompt);

private:
    struct Kept {
        std::string text;
        std::string caption;
        PromptIcon icon = PromptIcon::Exclamation;
    };
    std::vector<Kept> kept_;
};

// Writes the caption and text to standard error and answers with the default button: Ok, or
// Yes for a question, which it writes after the question as "(answered Yes)". Used by the
// command-line driver.
class StderrPrompt final : public Prompt {
public:
    PromptAnswer Ask(const PromptRequest& request) override;
};

}  // namespace elm
