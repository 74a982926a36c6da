#pragma once
// Message boxes for the desktop program.

#include "platform/prompt.h"

class QWidget;

namespace elm {

class QtPrompt final : public Prompt {
public:
    explicit QtPrompt(QWidget* parent = nullptr) : parent_(parent) {}
    PromptAnswer Ask(const PromptRequest& request) override;
    void SetParent(QWidget* parent) { parent_ = parent; }

private:
    QWidget* parent_;
};

}  // namespace elm
