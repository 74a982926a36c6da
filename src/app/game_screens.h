#pragma once
// The game screens the main window opens itself: Game / Options, and the e-mail and conference
// windows beside the view with their View-menu switches.

#include <QObject>
#include <functional>
#include <memory>

#include "engine/league_fwd.h"

namespace elm {

class CConferenceInfoWindow;
class CElectronicMailWindow;
class CGameOptionsDlg;
class CMainFrame;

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

    CElectronicMailWindow* mail_window() const { return mail_; }
    CConferenceInfoWindow* conference_window() const { return conference_; }

private:
    // Re-points both windows when the open game changed, and shows them by their flags.
    void FollowGame();
    void PlaceWindows();

    CMainFrame& frame_;
    CElectronicMailWindow* mail_;
    CConferenceInfoWindow* conference_;
    const League* shown_game_ = nullptr;
    bool placed_ = false;
    OptionsRunner run_options_;
};

}  // namespace elm
