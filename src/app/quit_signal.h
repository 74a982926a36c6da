#pragma once
// Ending the program from outside (SIGTERM, SIGINT, SIGHUP, as a session logout does) goes
// through the window's normal close, so it ends the same way as Game / Exit.

class QWidget;

namespace elm {

// Installs the handlers; a signal then closes `window` from the event loop.
void CloseWindowOnQuitSignals(QWidget* window);

}  // namespace elm
