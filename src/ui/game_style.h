#pragma once
// The program's style: the platform's own, except for the marks it would draw on a control's face
// in a colour given for somewhere else. A dark scheme's screen text is pale, and the platform's
// style draws arrows in the screen-text colour on faces it paints pale itself: the arrows vanish.
// Here every such mark takes a colour that reads on the face it is drawn on:
//
//   - an arrow button (the up and down buttons beside an editor's field) is drawn as the game's
//     own buttons are (ui/tarn_btn.h): a flat face in the button colour, the bevel, and the arrow
//     in the button text, kept readable on the face.
//
// Nothing is measured differently: sizes, margins and hit areas stay the platform style's.

#include <QProxyStyle>

namespace elm {

class CGameStyle final : public QProxyStyle {
    Q_OBJECT
public:
    // Over the style named `base` (QStyleFactory's key).
    explicit CGameStyle(const QString& base);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

// Makes the game's style the application's, over the style the application has now (the
// platform's, or the one named on the command line). Once, after the application is made.
void UseGameStyle();

}  // namespace elm
