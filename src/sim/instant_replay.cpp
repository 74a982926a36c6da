/*
 * Turns button presses on the instant replay screen into captions. Each of the ten buttons has a
 * press counter. Press validates the button, records the view and, for buttons 0..5, the camera.
 * It then bumps that button's counter and stores the text that Caption picks for the new count.
 */
#include "sim/instant_replay.h"

namespace elm {

namespace {

// Rows are camera buttons 0..5; columns are the press count minus one.
constexpr const char* kCameraCaptions[6][3] = {
    {"A lovely yardage marker viewed from across the field.",
     "I believe we can make out the number 20 from a distance. This may well be the 20-yard line.",
     "Yes, this is most likely the 20-yard line. Very lovely, isn't it?"},
    {"This is a very lovely yardage marker.", "It's a pretty shade of orange, don't you think?",
     "From this angle, I believe this is probably the nicest 20-yard-line marker I've ever seen."},
    {"This is a close up of the marker for the 20-yard line.",
     "I'm very much impressed with the pure beauty of this yardage marker.",
     "Don't you think it would be nice if all yardage markers looked this lovely up close?"},
    {"Using an innovative network of cameras and zoom lenses, you can see the yardage marker in unusual detail.",
     "I think even the tiny caterpillar is impressed with the detail available using this technology.",
     "This yardage marker certainly holds up under extreme scrutiny."},
    {"The yardage marker looks even better from a camera placed inside the referee's cap.",
     "At every angle possible, we can see the inherent beauty of a simple yardage marker.",
     "Just think how nice a view we'd have if only the referee would move around a little more."},
    {"Spellbound, the quarterback gazes intently at the beautiful yardage marker.",
     "Even after a sack, the yardage marker maintains its gorgeous orange sheen.",
     "I believe the poor quarterback has been planted in the turf. "
     "But this is a very nice view of the yardage marker."},
};

// Indexed by button minus kCameras: Up, Down, Left, Right.
constexpr const char* kArrowCaptions[4] = {
    "The camera moves up at an almost imperceptibly slow speed.",
    "The camera moves down at an almost imperceptibly slow speed.",
    "The camera moves left at an almost imperceptibly slow speed.",
    "The camera moves right at an almost imperceptibly slow speed.",
};

constexpr const char* kGivingUp =
    "I'm afraid this simple camera system is all we could afford on such a limited graphics budget. "
    "For a more complex replay system, you'll need to purchase an entirely different football simulation product.";

}  // namespace

std::string InstantReplay::Caption(int button, int presses) {
    // A button out of range or a press count below 1 gives an empty string.
    if (button < 0 || button >= kButtons || presses < 1) return {};
    // Checked before the camera/arrow split, so arrows give up too: a fourth press of Left (8)
    // returns kGivingUp.
    if (presses > 3) return kGivingUp;
    if (button < kCameras) return kCameraCaptions[button][presses - 1];
    return kArrowCaptions[button - kCameras];
}

const std::string& InstantReplay::Press(int button) {
    // An invalid button changes nothing and returns the previous caption, which is empty before
    // any press.
    if (button < 0 || button >= kButtons) return caption_;
    view_ = button;
    // Arrows leave camera_ alone, so the lit lamp and the picture stay on the last camera.
    if (button < kCameras) camera_ = button;
    // Counters never reset, so pressing camera 2 a second time gives presses 2 and
    // kCameraCaptions[2][1].
    const int presses = ++presses_[static_cast<std::size_t>(button)];
    caption_ = Caption(button, presses);
    return caption_;
}

}  // namespace elm
