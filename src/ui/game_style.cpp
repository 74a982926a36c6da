#include "ui/game_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

#include "ui/dialog_look.h"
#include "ui/scheme_colors.h"
#include "ui/tarn_btn.h"

namespace elm {
namespace {

// The widest an arrow is drawn, in pixels: about a caption letter's size.
constexpr int kArrowMostWidth = 9;

// Where a solid arrow pointing `arrow` lies when drawn centred in `room`: its foot as wide as the
// room allows (up to kArrowMostWidth, an odd number of pixels) and its length half that.
QRect ArrowBounds(const QRect& room, Qt::ArrowType arrow) {
    const bool across = arrow == Qt::LeftArrow || arrow == Qt::RightArrow;
    const int wide = across ? room.height() : room.width();
    const int deep = across ? room.width() : room.height();
    int foot = std::min({wide, 2 * deep - 1, kArrowMostWidth});
    if (foot % 2 == 0) --foot;
    if (foot < 1) return {};
    const int length = (foot + 1) / 2;
    const QSize size = across ? QSize(length, foot) : QSize(foot, length);
    return QRect(room.left() + (room.width() - size.width()) / 2,
                 room.top() + (room.height() - size.height()) / 2, size.width(), size.height());
}

// The arrow, row by row from its point: 1, 3, 5 ... pixels, every one of them in the ink itself.
void DrawArrow(QPainter& p, const QRect& room, Qt::ArrowType arrow, const QColor& ink) {
    const QRect bounds = ArrowBounds(room, arrow);
    if (bounds.isEmpty()) return;
    const bool across = arrow == Qt::LeftArrow || arrow == Qt::RightArrow;
    const int length = across ? bounds.width() : bounds.height();
    for (int i = 0; i < length; ++i) {
        switch (arrow) {
            case Qt::UpArrow:
                p.fillRect(bounds.left() + length - 1 - i, bounds.top() + i, 2 * i + 1, 1, ink);
                break;
            case Qt::DownArrow:
                p.fillRect(bounds.left() + length - 1 - i, bounds.bottom() - i, 2 * i + 1, 1, ink);
                break;
            case Qt::LeftArrow:
                p.fillRect(bounds.left() + i, bounds.top() + length - 1 - i, 1, 2 * i + 1, ink);
                break;
            default:
                p.fillRect(bounds.right() - i, bounds.top() + length - 1 - i, 1, 2 * i + 1, ink);
                break;
        }
    }
}

// A control's mark colour: `wanted` kept readable on `face` while the control is enabled; a
// disabled control's mark keeps the palette's disabled colour, as a disabled caption does.
QColor MarkInk(const QStyleOption& option, const QColor& face, const QColor& wanted) {
    return (option.state & QStyle::State_Enabled) ? ReadableOn(face, wanted) : wanted;
}

// An arrow button drawn as the game's buttons are (CTarnBtn): a flat face in the button colour,
// the bevel round it (sunken while pressed), the arrow in the button text kept readable on the
// face, and the dotted frame inside the bevel while it has the keys.
void DrawArrowButton(QPainter& p, const QStyleOption& option, const QRect& r, Qt::ArrowType arrow,
                     bool pressed) {
    const QColor face = option.palette.color(QPalette::Button);
    const QColor ink = MarkInk(option, face, option.palette.color(QPalette::ButtonText));
    p.save();
    p.fillRect(r, face);
    CTarnBtn::DrawBevel(p, r, pressed ? -1 : kDialogBevel);
    const int rim = kDialogBevel + 1;
    DrawArrow(p, r.adjusted(rim, rim, -rim, -rim), arrow, ink);
    if (option.state & QStyle::State_HasFocus) {
        p.setPen(QPen(ink, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(kDialogBevel, kDialogBevel, -kDialogBevel - 1, -kDialogBevel - 1));
    }
    p.restore();
}

bool ShowsArrowOnly(const QStyleOptionToolButton& button) {
    return (button.features & QStyleOptionToolButton::Arrow) && button.arrowType != Qt::NoArrow &&
           !(button.features & QStyleOptionToolButton::MenuButtonPopup) &&
           (button.toolButtonStyle == Qt::ToolButtonIconOnly || button.text.isEmpty());
}

}  // namespace

CGameStyle::CGameStyle(const QString& base) : QProxyStyle(base) {}

void CGameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    if (control == CC_ToolButton) {
        const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
        if (button != nullptr && ShowsArrowOnly(*button)) {
            DrawArrowButton(*painter, *button, button->rect, button->arrowType,
                            button->state & (State_Sunken | State_On));
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void UseGameStyle() {
    if (qobject_cast<CGameStyle*>(QApplication::style()) != nullptr) return;
    QApplication::setStyle(new CGameStyle(QApplication::style()->name()));
}

}  // namespace elm
