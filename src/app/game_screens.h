#pragma once
// The game screens the main window opens itself: Game / Options, and the e-mail and conference
// windows beside the view with their View-menu switches.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>

#include "engine/league_fwd.h"

class QWidget;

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
// for both. The conference window is as wide as its texts ask (never less than its least
// width, never more than the screen): where the room right of the main window is short of
// that, it widens to the left, over the main window below its menu bar. Only a screen too
// small for all three lets the column overlap the main window, and then only between its menu
// bar and its status bar.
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
    // Where the two windows first appear; once only, afterwards they are where the player put them.
    void PlaceWindows();
    // Shows or hides a window; one shown again comes back where it was (`at`, its frame's corner
    // when it was hidden).
    static void SetShown(QWidget& window, std::optional<QPoint>& at, bool show);

    CMainFrame& frame_;
    CElectronicMailWindow* mail_;  // owned: top-level windows without a parent
    CConferenceInfoWindow* conference_;
    int shown_session_ = 0;  // the view's session number the windows show
    bool placed_ = false;
    std::optional<QPoint> mail_at_, conference_at_;
    OptionsRunner run_options_;
};

}  // namespace elm
