#pragma once
// Ending the program from outside (SIGTERM, SIGINT, SIGHUP, as a session logout does). The
// signal only wakes the event loop; `quit` then runs there like any other event.

#include <functional>

class QObject;

namespace elm {

// Installs the handlers; a signal then runs `quit` from the event loop of `owner`'s thread.
void OnQuitSignals(QObject* owner, std::function<void()> quit);

}  // namespace elm
