#pragma once
// The instant replay screen: six cameras on one yardage marker, four arrows, and a remark.

#include <QDialog>
#include <QImage>
#include <array>
#include <filesystem>

#include "files/game_options.h"
#include "sim/instant_replay.h"

class QLabel;

namespace elm {

class CTarnBtn;

// Camera k's picture (200 by 200): install/pictures/ydmark(k+1).bmp when there is one, else
// our own drawing of the marker from that camera.
QImage ReplayPicture(const std::filesystem::path& install, int camera);

class CInstantReplayDlg : public QDialog {
    Q_OBJECT
public:
    CInstantReplayDlg(std::filesystem::path install, const CColorScheme& scheme, QWidget* parent = nullptr);

    // Presses a button in the screen's order (cameras 0..5, Up, Down, Left, Right).
    void Press(int button);
    CTarnBtn* button(int index) const { return buttons_[static_cast<std::size_t>(index)]; }
    // The lamp beside camera button `index` (0..5): lit on the chosen camera.
    CTarnBtn* lamp(int index) const { return lamps_[static_cast<std::size_t>(index)]; }
    QLabel* caption_label() const { return caption_; }
    QLabel* picture_label() const { return picture_; }
    const InstantReplay& replay() const { return replay_; }

private:
    void ShowPicture();

    std::filesystem::path install_;
    InstantReplay replay_;
    std::array<CTarnBtn*, InstantReplay::kButtons> buttons_{};
    std::array<CTarnBtn*, InstantReplay::kCameras> lamps_{};
    QLabel* caption_ = nullptr;
    QLabel* picture_ = nullptr;
};

}  // namespace elm
