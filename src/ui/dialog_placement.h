#pragma once
// Where a dialog opens: centred on its parent's window (on the screen when it has none), with
// its whole frame, title bar included, inside the screen's available area.
//
// A window manager frames a new window only after it is shown, and a window resized in between
// is placed again by its inner top-left corner, as if it had no title bar. So every dialog takes
// its final size before it is shown (the lists that widen to their texts do so at once) and is
// then placed by its frame. At set moments over the next second, once the window manager has
// framed it, a frame that is not where the dialog belongs is moved there; the frame Qt reports
// just after the window manager takes a window can be a passing one, so only a believable frame
// is acted on, and always by moving the dialog to where it belongs, never by where that frame
// lies. A move of the window is never answered with a move: a window manager that answers such
// a move with one of its own would have the two chase each other for as long as it lasts.

class QRect;
class QWidget;
class QSize;
class QPoint;
struct QMargins;

namespace elm {

// Places every dialog of the program from now on. Idempotent; the first call installs it.
void InstallDialogPlacement();

// Has `window` take the size its contents give it before it is measured: its lists settle
// the widths of their texts, its layout the sizes that follow.
void TakeFinalSize(QWidget& window);

// Leaves `window` to whoever shows it: the placement neither places it nor looks at it again.
// For the windows beside the main window, which are placed once and then stay where the player
// puts them.
void LeaveToItsOwner(QWidget& window);

// The top-left corner of a frame of `outer` size centred on `over`, moved into `available`
// as far as it fits (the top edge wins over the bottom, the left over the right).
QPoint CentredFramePosition(const QSize& outer, const QRect& over, const QRect& available);

}  // namespace elm
