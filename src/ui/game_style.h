#pragma once
// The program's style: the platform's own, except for the marks and captions it would draw on a
// control's face in a colour given for somewhere else. A dark scheme's screen text is pale, and
// the platform's style draws arrows and captions in that colour on faces it paints pale itself:
// the arrows vanish, the captions fade. Here every such mark and caption takes a colour that
// reads on the face it is drawn on:
//
//   - an arrow button (the up and down buttons beside an editor's field, a scroll bar's two
//     buttons) is drawn as the game's own buttons are (ui/tarn_btn.h): a flat face in the button
//     colour, the bevel, and the arrow in the button text, kept readable on the face;
//   - a drop-down list's arrow and a chosen radio button's dot are drawn over the face the
//     platform's style painted, in the button text and the text, kept readable on every shade of
//     that face. A check box's tick stays the platform style's: drawn solid from the text colour,
//     it reads on the box;
//   - a drop-down list's caption (the entry shown while the list is closed) is the platform
//     style's, in the button text kept readable on every shade under it, as the arrow beside it.
//     Where the face is shaded so that no one colour reads on all of it (too pale at its top for
//     white, too dark at its foot for black), the platform's style is given a button colour
//     taken just far enough towards black or white for one to. A disabled caption stays
//     in the disabled colour, taken only as far as it needs to read on the face as well as a
//     disabled button's caption reads on its own.
//
// A drop-down list's face is settled once for the look it is drawn in (its colours, its size,
// its state, its caption's place) and kept with the inks of its caption and arrow: a list painted
// again in the same look draws the kept face, and neither its painting nor its caption searches
// for them again.
//
// Nothing is measured differently: sizes, margins and hit areas stay the platform style's.

#include <QProxyStyle>
#include <memory>

class QStyleOptionComboBox;

namespace elm {

class CGameStyle final : public QProxyStyle {
    Q_OBJECT
public:
    // Over the style named `base` (QStyleFactory's key).
    explicit CGameStyle(const QString& base);
    ~CGameStyle() override;

    // How many times the platform's style has painted a drop-down list's face for this style,
    // settling it: what a list's painting costs over the platform style's own.
    int face_paints() const;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    void DrawScrollBar(const QStyleOptionComplex& option, QPainter& painter, const QWidget* widget) const;
    void DrawComboBox(const QStyleOptionComplex& option, QPainter& painter, const QWidget* widget) const;
    void DrawComboBoxLabel(const QStyleOptionComboBox& combo, QPainter& painter, const QWidget* widget) const;
    void DrawRadioButton(const QStyleOption& option, QPainter& painter, const QWidget* widget) const;

    struct SettledComboFace;
    struct ComboFaces;
    // The face a drop-down list is drawn with in the look `combo` gives, settled at its first
    // painting and kept.
    SettledComboFace SettledFace(const QStyleOptionComboBox& combo, const QPainter& painter,
                                 const QWidget* widget) const;

    std::unique_ptr<ComboFaces> combo_faces_;
};

// Makes the game's style the application's, over the style the application has now (the
// platform's, or the one named on the command line). Once, after the application is made.
void UseGameStyle();

}  // namespace elm
