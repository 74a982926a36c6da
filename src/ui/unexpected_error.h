#pragma once
// Where an error no rule expected ends the desktop program. Qt cannot carry an exception through
// its event handling, so none may leave a command, a button, a key or a timer: every event the
// program handles is delivered inside CGuardedApplication::notify, which catches what its handler
// threw, shows it in the game's message box and ends the program at once. Nothing runs after
// it: the league in memory may be half-changed, so nothing is saved and the game on disk stays
// as last saved.
//
//   CGuardedApplication app(argc, argv);
//   app.SetPrompt(&prompt);                  // the game's message box

#include <QApplication>
#include <exception>

#include "platform/prompt.h"

namespace elm {

// Said after an unexpected error's text when no save was being written at that moment: the
// program ends without writing anything, so the saved game on disk is as it was last saved.
inline constexpr const char* kLastSaveUntouched = "Your last save is untouched.";

// Shows what `error` says ("The program stopped on an unexpected error: ..."; a fatal data
// error with its own text and caption) in the prompt given to the application, or on standard
// error before there is one, and ends the process with the fatal exit code. Never returns.
[[noreturn]] void EndOnUnexpectedError(std::exception_ptr error);

class CGuardedApplication final : public QApplication {
    Q_OBJECT
public:
    // The program's application draws with the game's style (ui/game_style.h).
    CGuardedApplication(int& argc, char** argv);
    ~CGuardedApplication() override;
    // The message box an unexpected error is shown in; null shows it on standard error.
    void SetPrompt(Prompt* prompt);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace elm
