/*
 * Runs the startup load and turns a thrown exception into an error message box plus
 * kFatalExitCode; a clean load returns nothing.
 */
#include "app/startup.h"

#include "platform/fatal_error.h"

namespace elm {

std::optional<int> RunStartupLoader(const std::function<void()>& load, Prompt& prompt) {
    try {
        load();
    } catch (const FatalError& e) {
        prompt.Message(e.shown(), e.caption(), PromptIcon::Error);
        return kFatalExitCode;
    } catch (const std::exception& e) {
        // Any other exception gets generic text built around what().
        prompt.Message(fatal::UnexpectedErrorText(e.what()), fatal::kUnexpectedCaption, PromptIcon::Error);
        return kFatalExitCode;
    }
    return std::nullopt;
}

}  // namespace elm
