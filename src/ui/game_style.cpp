#include "ui/game_style.h"

#include <QApplication>
#include <QImage>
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

// `r` in the pixels of a picture drawn at `ratio` device pixels a point.
QRect InPixels(const QRect& r, qreal ratio) {
    return QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio).toAlignedRect();
}

// A control's mark colour: `wanted` kept readable on `face` while the control is enabled; a
// disabled control's mark keeps the palette's disabled colour, as a disabled caption does.
QColor MarkInk(const QStyleOption& option, const QColor& face, const QColor& wanted) {
    return (option.state & QStyle::State_Enabled) ? ReadableOn(face, wanted) : wanted;
}

// The same over a face the platform's style painted into `picture`: readable on every shade of it
// under `area` (in points).
QColor MarkInk(const QStyleOption& option, const QImage& picture, const QRect& area, const QColor& wanted) {
    if (!(option.state & QStyle::State_Enabled)) return wanted;
    return ReadableOnShades(picture, InPixels(area, picture.devicePixelRatio()), wanted);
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

// A blank picture for what a control's face looks like, the size of `rect` on `painter`'s device.
// Paints a face with `paint` on a picture of `rect`'s size, draws the picture at `rect` and
// returns it, so that a mark drawn over the face can be chosen to read on its shades.
template <typename Paint>
QImage PaintFaceAside(QPainter& painter, const QRect& rect, Paint paint) {
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    QImage picture(InPixels(QRect(QPoint(0, 0), rect.size()), ratio).size(),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter face_painter(&picture);
        paint(face_painter);
    }
    painter.drawImage(rect.topLeft(), picture);
    return picture;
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
    } else if (control == CC_ScrollBar && qstyleoption_cast<const QStyleOptionSlider*>(option) != nullptr) {
        DrawScrollBar(*option, *painter, widget);
        return;
    } else if (control == CC_ComboBox && qstyleoption_cast<const QStyleOptionComboBox*>(option) != nullptr &&
               (option->subControls & SC_ComboBoxArrow)) {
        DrawComboBox(*option, *painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void CGameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == PE_IndicatorRadioButton && (option->state & State_On) &&
        qstyleoption_cast<const QStyleOptionButton*>(option) != nullptr) {
        DrawRadioButton(*option, *painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void CGameStyle::DrawScrollBar(const QStyleOptionComplex& option, QPainter& painter,
                               const QWidget* widget) const {
    const auto& bar = static_cast<const QStyleOptionSlider&>(option);
    // The groove and the slider are the platform style's; the two buttons are the game's.
    QStyleOptionSlider rest = bar;
    rest.subControls &= ~(SC_ScrollBarSubLine | SC_ScrollBarAddLine);
    QProxyStyle::drawComplexControl(CC_ScrollBar, &rest, &painter, widget);
    const bool across = bar.orientation == Qt::Horizontal;
    const bool reversed = across && bar.direction == Qt::RightToLeft;
    const Qt::ArrowType back = across ? (reversed ? Qt::RightArrow : Qt::LeftArrow) : Qt::UpArrow;
    const Qt::ArrowType on = across ? (reversed ? Qt::LeftArrow : Qt::RightArrow) : Qt::DownArrow;
    for (const auto& [part, arrow] :
         {std::pair{SC_ScrollBarSubLine, back}, std::pair{SC_ScrollBarAddLine, on}}) {
        if (!(bar.subControls & part)) continue;
        const QRect r = subControlRect(CC_ScrollBar, &bar, part, widget);
        if (r.isEmpty()) continue;
        DrawArrowButton(painter, bar, r, arrow, (bar.activeSubControls & part) && (bar.state & State_Sunken));
    }
}

void CGameStyle::DrawComboBox(const QStyleOptionComplex& option, QPainter& painter,
                              const QWidget* widget) const {
    const auto& combo = static_cast<const QStyleOptionComboBox&>(option);
    // The platform style's face without its arrow, painted aside to see its shades.
    QStyleOptionComboBox bare = combo;
    bare.rect.moveTo(0, 0);
    bare.subControls &= ~SC_ComboBoxArrow;
    const QImage face = PaintFaceAside(painter, combo.rect, [&](QPainter& face_painter) {
        QProxyStyle::drawComplexControl(CC_ComboBox, &bare, &face_painter, widget);
    });
    bare.subControls = combo.subControls;
    const QRect room = subControlRect(CC_ComboBox, &bare, SC_ComboBoxArrow, widget);
    const QColor ink =
        MarkInk(combo, face, ArrowBounds(room, Qt::DownArrow), combo.palette.color(QPalette::ButtonText));
    DrawArrow(painter, room.translated(combo.rect.topLeft()), Qt::DownArrow, ink);
}

void CGameStyle::DrawRadioButton(const QStyleOption& option, QPainter& painter, const QWidget* widget) const {
    // The platform style's empty indicator, painted aside to see its shades, then the dot.
    QStyleOptionButton bare = *qstyleoption_cast<const QStyleOptionButton*>(&option);
    bare.rect.moveTo(0, 0);
    bare.state &= ~State_On;
    const QImage face = PaintFaceAside(painter, option.rect, [&](QPainter& face_painter) {
        QProxyStyle::drawPrimitive(PE_IndicatorRadioButton, &bare, &face_painter, widget);
    });
    const QPointF centre = QRectF(bare.rect).center();
    const qreal radius = (std::min(bare.rect.width(), bare.rect.height()) / 2.0 - 1.0) / 2.3;
    const QRect dot =
        QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius).toAlignedRect();
    const QColor ink = MarkInk(option, face, dot, option.palette.color(QPalette::Text));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(centre + QPointF(option.rect.topLeft()), radius, radius);
    painter.restore();
}

void UseGameStyle() {
    if (qobject_cast<CGameStyle*>(QApplication::style()) != nullptr) return;
    QApplication::setStyle(new CGameStyle(QApplication::style()->name()));
}

}  // namespace elm
