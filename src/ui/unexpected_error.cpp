#include "ui/unexpected_error.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/saved_game.h"
#include "platform/fatal_error.h"
#include "ui/game_style.h"

namespace elm {

namespace {

Prompt* g_prompt = nullptr;
bool g_ending = false;

// What went wrong and, when no save was being written, that the game on disk is as last saved:
// what the player needs to know next.
std::string UnexpectedText(const char* what) {
    std::string text = fatal::UnexpectedErrorText(what);
    if (!SaveInProgress()) text += std::string(" ") + kLastSaveUntouched;
    return text;
}

}  // namespace

void EndOnUnexpectedError(std::exception_ptr error) {
    // A second failure while the first is shown ends the program without another box.
    if (!g_ending) {
        g_ending = true;
        std::string text;
        std::string caption = fatal::kUnexpectedCaption;
        try {
            std::rethrow_exception(error);
        } catch (const FatalError& e) {
            text = e.shown();
            caption = e.caption();
        } catch (const std::exception& e) {
            text = UnexpectedText(e.what());
        } catch (...) {
            text = UnexpectedText("an error of unknown kind");
        }
        try {
            if (g_prompt != nullptr)
                g_prompt->Message(text, caption, PromptIcon::Error);
            else
                std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        } catch (...) {
            std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        }
    }
    // No destructor and no handler runs after this point: any of them could write the
    // half-changed league or a file beside it. What is written is written whole or not at all
    // (a save commits its files together), so the last save stays as it was.
    std::fflush(nullptr);
    std::_Exit(kFatalExitCode);
}

CGuardedApplication::CGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
    UseGameStyle();
}

CGuardedApplication::~CGuardedApplication() { g_prompt = nullptr; }

void CGuardedApplication::SetPrompt(Prompt* prompt) { g_prompt = prompt; }

bool CGuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        EndOnUnexpectedError(std::current_exception());
    }
}

}  // namespace elm
