// The desktop program. Everything the game reads at start is read before any window exists; a
// fatal data error shows its message box and ends the program with exit code 1.

#include "app/main_frame.h"
#include "app/quit_signal.h"
#include "app/startup.h"
#include "files/startup_loader.h"
#include "platform/clock.h"
#include "platform/heap.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "ui/qt_prompt.h"
#include "ui/unexpected_error.h"

int main(int argc, char** argv) {
    elm::KeepLargeBlocksMapped();
    // Every event is handled inside the application's guard: an error no rule expected is shown
    // in the game's message box and ends the program, never through Qt.
    elm::CGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Elmsworth"));
    elm::QtPrompt prompt;
    app.SetPrompt(&prompt);
    const elm::SystemClock clock;
    // The game's generator starts from the clock once per run.
    elm::LcgRandom rng(static_cast<uint32_t>(clock.Now()));
    elm::RunFolders folders;
    elm::StartupResult startup;
    const auto load = [&] {
        folders = elm::ResolveRunFolders();
        startup = elm::StartupLoader(folders).Load();
    };
    if (const auto failed = elm::RunStartupLoader(load, prompt)) return *failed;
    for (const std::string& notice : startup.notices)
        prompt.Message(notice, elm::kUniverseFileDamagedCaption, elm::PromptIcon::Exclamation);
    elm::CMainFrame frame(std::move(folders), std::move(startup), prompt, rng, clock);
    prompt.SetParent(&frame);
    elm::OnQuitSignals(&frame, [&frame] { frame.QuitWithoutAsking(); });
    frame.show();
    // Nothing is thrown out of the event loop: the application's guard ends the program on
    // whatever an event's handler threw.
    return QApplication::exec();
}
