#pragma once
// The game screens the main window opens itself: Game / Options, and the e-mail and conference
// windows beside the view with their View-menu switches.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>

#include "engine/league_fwd.h"

namespace elm {

class CConferenceInfoWindow;
class CElectronicMailWindow;
class CGameOptionsDlg;
class CMainFrame;

// Where the e-mail and conference windows first appear. All rectangles and sizes are outer
// frames (title bar and borders included), in screen coordinates.
struct SideWindowRequest {
    QRect available;                 // the screen's available area
    QRect main;                      // the main window
    int main_min_width = 0;          // narrower, the main window would cut its menu bar or status bar
    int main_top_band = 0;           // from the main window's top: title, menu bar and toolbar
    int main_bottom_band = 0;        // from its bottom: the status bar
    QSize mail, conference;          // the sizes the two windows ask for
    QSize mail_min, conference_min;  // the least they can show their controls in
    int gap = 8;
};
struct SideWindowPlaces {
    QRect main;        // the main window, moved or narrowed when the screen is too small
    QRect mail;        // the e-mail window
    QRect conference;  // the conference window
};
// One column for both windows, the conference window under the e-mail window, right of the
// main window. When the screen has no room for the column there, the main window moves left,
// then narrows down to its least width; the two windows lose height when the screen is too low
// for both. The conference window is as wide as it asks within the room right of the main
// window (never less than its least width): the main window moves only for its least width. Only a screen too
// small for all three lets the column overlap the main window, and then only between its menu bar and its
// status bar.
SideWindowPlaces PlaceSideWindows(const SideWindowRequest& request);

class GameScreens : public QObject {
    Q_OBJECT
public:
    explicit GameScreens(CMainFrame& frame);
    ~GameScreens() override;

    // Runs a screen modally; tests answer for the player through it.
    using OptionsRunner = std::function<void(CGameOptionsDlg&)>;
    void SetOptionsRunner(OptionsRunner runner) { run_options_ = std::move(runner); }

    void Options();
    void ToggleEmail();
    void ToggleConference();

    // Takes both windows off the screen as the main window closes, without changing their flags.
    void HideWindows();

    CElectronicMailWindow* mail_window() const { return mail_; }
    CConferenceInfoWindow* conference_window() const { return conference_; }

private:
    // Re-points both windows when the open game changed, and shows them by their flags.
    void FollowGame();
    void PlaceWindows();

    CMainFrame& frame_;
    CElectronicMailWindow* mail_;  // owned: top-level windows without a parent
    CConferenceInfoWindow* conference_;
    const League* shown_game_ = nullptr;
    bool placed_ = false;
    OptionsRunner run_options_;
};

}  // namespace elm
