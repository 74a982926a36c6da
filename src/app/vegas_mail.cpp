/*
 * Asks the e-mail window, when one is open, to reload its messages; otherwise nothing happens.
 */
#include "app/game_screens.h"
#include "app/main_frame.h"
#include "ui/electronic_mail_window.h"

namespace elm {

void RefreshMailWindow(CMainFrame& frame) {
    if (CElectronicMailWindow* mail = frame.screens().mail_window()) mail->RefreshMessages();
}

}  // namespace elm
