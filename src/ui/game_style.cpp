#include "ui/game_style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>
#include <array>
#include <map>
#include <mutex>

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

// The device pixels a point of what `painter` draws on takes.
qreal DeviceRatio(const QPainter& painter) {
    return painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
}

// Paints a face with `paint` on a picture of `size`, at `ratio` device pixels a point as the device
// it is shown on, and returns the picture, so that what is drawn over the face can be chosen to
// read on its shades.
template <typename Paint>
QImage PaintFacePicture(qreal ratio, const QSize& size, Paint paint) {
    QImage picture(InPixels(QRect(QPoint(0, 0), size), ratio).size(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter face_painter(&picture);
        paint(face_painter);
    }
    return picture;
}

// The same, with the picture then drawn at `rect`: the face a mark goes over.
template <typename Paint>
QImage PaintFaceAside(QPainter& painter, const QRect& rect, Paint paint) {
    QImage picture = PaintFacePicture(DeviceRatio(painter), rect.size(), paint);
    painter.drawImage(rect.topLeft(), picture);
    return picture;
}

// The contrast a drop-down list's caption keeps on every shade of its face. In use, more than the
// least a text needs: a thin stroke (a "4"'s) is drawn softened, fainter than its ink, as a
// coloured list mark's is. Disabled, what its colour has on the button colour it was given, as a
// disabled button's caption has on its flat face, and never more than a text needs.
double CaptionContrast(const QStyleOption& option) {
    if (option.state & QStyle::State_Enabled) return kMarkContrast;
    return std::min(kReadableContrast, ContrastRatio(ToColorRef(option.palette.color(QPalette::ButtonText)),
                                                     ToColorRef(option.palette.color(QPalette::Button))));
}

// Where a drop-down list's caption goes, from the list's corner: the text's own box in the field
// beside the arrow. Empty where the list shows none (an editable list's field draws its own).
QRect CaptionBox(const QStyle& style, const QStyleOptionComboBox& combo, const QWidget* widget) {
    if (combo.editable || combo.currentText.isEmpty()) return {};
    QStyleOptionComboBox at_corner = combo;
    at_corner.rect.moveTo(0, 0);
    const QRect field =
        style.subControlRect(QStyle::CC_ComboBox, &at_corner, QStyle::SC_ComboBoxEditField, widget);
    return style
        .itemTextRect(combo.fontMetrics, field.adjusted(1, 0, -1, 0),
                      QStyle::visualAlignment(combo.direction, Qt::AlignLeft | Qt::AlignVCenter),
                      combo.state & QStyle::State_Enabled, combo.currentText)
        .intersected(field);
}

// Whether some ink reads by `contrast` on every shade under `area` (in points) of a face painted
// into `picture`: black below them all or white above.
bool SomeInkReads(const QImage& picture, const QRect& area, double contrast) {
    const ShadeRange range = ShadesIn(picture, InPixels(area, picture.devicePixelRatio()));
    return !range.any || ReadsOnRange(range.darkest, range.palest, Rgb(0, 0, 0), contrast) ||
           ReadsOnRange(range.darkest, range.palest, Rgb(255, 255, 255), contrast);
}

// A drop-down list's face as the platform's style paints it (its arrow left off) at the list's
// size, at `ratio` device pixels a point, with its caption at `caption`; `paints` counts the faces
// painted. The style shades the face from the button colour by about a fifth of its lightness from
// top to foot; where that runs across the point where black stops reading better than white, no
// one ink reads on all of it under the caption. The button colour the style is given is then
// taken, the fewest steps, towards black or white until one does: first away from the caption's
// own colour, so that it may keep it.
QImage PaintComboFace(const QStyle& base, const QStyleOptionComboBox& combo, const QRect& caption,
                      qreal ratio, const QWidget* widget, int& paints) {
    QStyleOptionComboBox option = combo;
    option.rect.moveTo(0, 0);
    option.subControls &= ~QStyle::SC_ComboBoxArrow;
    const auto paint = [&] {
        ++paints;
        return PaintFacePicture(ratio, option.rect.size(), [&](QPainter& face_painter) {
            base.drawComplexControl(QStyle::CC_ComboBox, &option, &face_painter, widget);
        });
    };
    QImage picture = paint();
    const double contrast = CaptionContrast(combo);
    if (caption.isEmpty() || SomeInkReads(picture, caption, contrast)) return picture;
    const ColorRef given = ToColorRef(combo.palette.color(QPalette::Button));
    const ColorRef text = ToColorRef(combo.palette.color(QPalette::ButtonText));
    const bool pale_text = ContrastRatio(text, Rgb(0, 0, 0)) > ContrastRatio(text, Rgb(255, 255, 255));
    for (int step = 1; step <= kTowardSteps; ++step) {
        for (const int target : {pale_text ? 0 : 255, pale_text ? 255 : 0}) {
            option.palette.setColor(QPalette::Button, ToQColor(Toward(given, target, step)));
            picture = paint();
            if (SomeInkReads(picture, caption, contrast)) return picture;
        }
    }
    return picture;
}

// What a drop-down list's face and inks depend on: every colour of its palette, the state and the
// parts the platform's style paints it by, its size on the device and where its caption goes.
struct ComboFaceKey {
    static constexpr int kColors =
        static_cast<int>(QPalette::NColorGroups) * static_cast<int>(QPalette::NColorRoles);
    std::array<QRgb, kColors> colors{};
    std::array<int, kColors> brushes{};
    int group = 0;
    int state = 0;
    int parts = 0;
    int active_parts = 0;
    int direction = 0;
    bool editable = false;
    bool frame = false;
    int width = 0;
    int height = 0;
    qreal ratio = 1.0;
    std::array<int, 4> caption{};
    auto operator<=>(const ComboFaceKey&) const = default;
};

ComboFaceKey KeyOf(const QStyleOptionComboBox& combo, const QRect& caption, qreal ratio) {
    ComboFaceKey key;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush& brush = combo.palette.brush(static_cast<QPalette::ColorGroup>(group),
                                                      static_cast<QPalette::ColorRole>(role));
            const auto at = static_cast<std::size_t>(group * static_cast<int>(QPalette::NColorRoles) + role);
            key.colors[at] = brush.color().rgba();
            key.brushes[at] = static_cast<int>(brush.style());
        }
    }
    key.group = static_cast<int>(combo.palette.currentColorGroup());
    key.state = static_cast<int>(combo.state);
    key.parts = static_cast<int>(combo.subControls);
    key.active_parts = static_cast<int>(combo.activeSubControls);
    key.direction = static_cast<int>(combo.direction);
    key.editable = combo.editable;
    key.frame = combo.frame;
    key.width = combo.rect.width();
    key.height = combo.rect.height();
    key.ratio = ratio;
    key.caption = {caption.x(), caption.y(), caption.width(), caption.height()};
    return key;
}

// The most faces kept at once: a few screens' lists in every state they are seen in. A window
// resized through many sizes starts again.
constexpr std::size_t kKeptComboFaces = 48;

}  // namespace

// A drop-down list's face as settled for one look (ComboFaceKey), from the list's corner: the
// picture the platform's style painted, the arrow's room, and the inks of its arrow and caption.
struct CGameStyle::SettledComboFace {
    QImage picture;
    QRect arrow_room;
    QColor arrow_ink;
    QColor caption_ink;
};

struct CGameStyle::ComboFaces {
    std::mutex lock;
    std::map<ComboFaceKey, SettledComboFace> kept;
    int paints = 0;
};

CGameStyle::CGameStyle(const QString& base)
    : QProxyStyle(base), combo_faces_(std::make_unique<ComboFaces>()) {}

CGameStyle::~CGameStyle() = default;

int CGameStyle::face_paints() const {
    const std::lock_guard hold(combo_faces_->lock);
    return combo_faces_->paints;
}

CGameStyle::SettledComboFace CGameStyle::SettledFace(const QStyleOptionComboBox& combo,
                                                     const QPainter& painter, const QWidget* widget) const {
    const qreal ratio = DeviceRatio(painter);
    const QRect caption = CaptionBox(*this, combo, widget);
    const ComboFaceKey key = KeyOf(combo, caption, ratio);
    {
        const std::lock_guard hold(combo_faces_->lock);
        const auto kept = combo_faces_->kept.find(key);
        if (kept != combo_faces_->kept.end()) return kept->second;
    }
    int paints = 0;
    SettledComboFace face;
    face.picture = PaintComboFace(*baseStyle(), combo, caption, ratio, widget, paints);
    const QColor text = combo.palette.color(QPalette::ButtonText);
    QStyleOptionComboBox at_corner = combo;
    at_corner.rect.moveTo(0, 0);
    face.arrow_room = subControlRect(CC_ComboBox, &at_corner, SC_ComboBoxArrow, widget);
    face.arrow_ink = MarkInk(combo, face.picture, ArrowBounds(face.arrow_room, Qt::DownArrow), text);
    face.caption_ink = ReadableOnShades(face.picture, InPixels(caption, ratio), text, CaptionContrast(combo));
    const std::lock_guard hold(combo_faces_->lock);
    combo_faces_->paints += paints;
    if (combo_faces_->kept.size() >= kKeptComboFaces) combo_faces_->kept.clear();
    combo_faces_->kept.emplace(key, face);
    return face;
}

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

void CGameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (element == CE_ComboBoxLabel && combo != nullptr && !combo->editable &&
        !combo->currentText.isEmpty()) {
        DrawComboBoxLabel(*combo, *painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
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
    // The platform style's face without its arrow, as settled for the list's look, then the arrow.
    const SettledComboFace face = SettledFace(combo, painter, widget);
    painter.drawImage(combo.rect.topLeft(), face.picture);
    DrawArrow(painter, face.arrow_room.translated(combo.rect.topLeft()), Qt::DownArrow, face.arrow_ink);
}

void CGameStyle::DrawComboBoxLabel(const QStyleOptionComboBox& combo, QPainter& painter,
                                   const QWidget* widget) const {
    // The caption is the platform style's, in the ink settled with the face the list is drawn with.
    QStyleOptionComboBox label = combo;
    label.palette.setColor(QPalette::ButtonText, SettledFace(combo, painter, widget).caption_ink);
    QProxyStyle::drawControl(CE_ComboBoxLabel, &label, &painter, widget);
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
