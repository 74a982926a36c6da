#pragma once
// The instant replay screen's camera: six cameras and four arrows, each with a press counter,
// and the remark the screen shows for the latest press. The pictures are the screen's.

#include <array>
#include <string>

namespace elm {

class InstantReplay {
public:
    // Buttons in the screen's order: cameras 0..5, then Up, Down, Left, Right (6..9).
    static constexpr int kCameras = 6;
    static constexpr int kButtons = 10;

    // Presses a button and returns the caption it brings.
    const std::string& Press(int button);

    int view() const { return view_; }          // 0..9; the picture stays for 6..9
    int lit_camera() const { return camera_; }  // the camera whose lamp is lit
    int picture() const { return camera_; }     // the camera picture shown
    const std::string& caption() const { return caption_; }

    static std::string Caption(int button, int presses);

private:
    int view_ = 0;
    int camera_ = 0;
    std::array<int, kButtons> presses_{};
    std::string caption_;
};

}  // namespace elm
