#pragma once
// The program's style: the platform's own, except for the marks it would draw on a control's face
// in a colour given for somewhere else. A dark scheme's screen text is pale, and the platform's
// style draws arrows in the screen-text colour on faces it paints pale itself: the arrows vanish.
// Here every such mark takes a colour that reads on the face it is drawn on:
//
//   - an arrow button (the up and down buttons beside an editor's field, a scroll bar's two
//     buttons) is drawn as the game's own buttons are (ui/tarn_btn.h): a flat face in the button
//     colour, the bevel, and the arrow in the button text, kept readable on the face;
//   - a drop-down list's arrow and a chosen radio button's dot are drawn over the face the
//     platform's style painted, in the button text and the text, kept readable on every shade of
//     that face. A check box's tick stays the platform style's: drawn solid from the text colour,
//     it reads on the box.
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
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    void DrawScrollBar(const QStyleOptionComplex& option, QPainter& painter, const QWidget* widget) const;
    void DrawComboBox(const QStyleOptionComplex& option, QPainter& painter, const QWidget* widget) const;
    void DrawRadioButton(const QStyleOption& option, QPainter& painter, const QWidget* widget) const;
};

// Makes the game's style the application's, over the style the application has now (the
// platform's, or the one named on the command line). Once, after the application is made.
void UseGameStyle();

}  // namespace elm
