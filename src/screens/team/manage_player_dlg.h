/*
 * Declares the dialog, which owns its PlayerManagement manage_ and a QtPrompt for manage_'s
 * questions. All widgets are raw pointers owned through Qt parents. changed() and rules() expose
 * manage_ after the dialog closes.
 */
#pragma once
// Manage Player: a thin screen over PlayerManagement for one of the user's players.

#include <QDialog>
#include <array>
#include <string>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/game_options.h"
#include "team/manage_player.h"
#include "ui/qt_prompt.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace elm {

class CTarnBtn;

class CManagePlayerDlg : public QDialog {
    Q_OBJECT
public:
    CManagePlayerDlg(League& league, CLeagueEngine& engine, int player, std::string display_name,
                     const CColorScheme* scheme, QWidget* parent = nullptr);

    bool changed() const { return manage_.changed(); }
    PlayerManagement& rules() { return manage_; }
    CTarnBtn* release_button() const { return release_; }
    // share must be in 0..kShares-1; the index is not checked.
    QSlider* slider(int share) const { return sliders_[static_cast<std::size_t>(share)]; }

    void OnReleasePlayer();
    void OnOK();

protected:
    // Takes the height its wrapped notes need at the width it opens at.
    void showEvent(QShowEvent* event) override;

private:
    // Carries the five built groups from the constructor to LayOut.
    struct Groups {
        QGroupBox* number;
        QGroupBox* position;
        QGroupBox* status;
        QGroupBox* time;
        QGroupBox* block;
    };
    QGroupBox* BuildNumberGroup(const CColorScheme* scheme);
    QGroupBox* BuildPositionGroup(const CColorScheme* scheme);
    QGroupBox* BuildStatusGroup(const CColorScheme* scheme);
    // A slider, its figure and its lock per share of the player's time.
    QGroupBox* BuildTimeGroup();
    QGroupBox* BuildBlockGroup(const CColorScheme* scheme);
    void LayOut(const Groups& groups);
    void ConnectButtons();
    void RefreshSliders();
    void RefreshControls();
    void FillNumbers();
    void FillPositions();

    League& league_;
    // The holder of every rule and value the dialog shows; widgets never keep their own state.
    PlayerManagement manage_;
    std::string name_;
    // Passed to manage_'s calls that may ask or warn the user.
    QtPrompt prompt_;

    QLineEdit* title_ = nullptr;
    QComboBox* numbers_ = nullptr;
    QComboBox* positions_ = nullptr;
    CTarnBtn* change_number_ = nullptr;
    CTarnBtn* change_position_ = nullptr;
    CTarnBtn* redshirt_ = nullptr;
    CTarnBtn* release_ = nullptr;
    CTarnBtn* scholarship_ = nullptr;
    CTarnBtn* time_block_ = nullptr;
    CTarnBtn* ok_ = nullptr;
    CTarnBtn* cancel_ = nullptr;
    QLineEdit* blocks_ = nullptr;
    QLineEdit* pool_ = nullptr;
    // Indexed by share and filled by BuildTimeGroup; the value-initialisation leaves every entry
    // null until then.
    std::array<QSlider*, PlayerManagement::kShares> sliders_{};
    std::array<QLabel*, PlayerManagement::kShares> values_{};
    std::array<QCheckBox*, PlayerManagement::kShares> locks_{};
};

}  // namespace elm
