/*
 * Paints CTarnBtn entirely by hand, in one of three looks chosen by the public style field. The
 * looks are a bevelled caption, a lamp (a rim around a lit or dark disc from kLamps) and a shaded
 * ball. paintEvent passes the pressed state to DrawItem. A raised caption draws its face, bevel
 * and text; a pressed one draws a single-ring sunken bevel; any focused button except the ball
 * gets a dotted frame. The colours come from SubclassWithColors, and the caption's ink is adjusted
 * so it reads on the face.
 */
#include "ui/tarn_btn.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "ui/scheme_colors.h"

namespace elm {
namespace {

struct LampColors {
    ColorRef lit;
    ColorRef dark;
};
// Styles 1..4: grey, red, blue, green.
constexpr std::array<LampColors, 4> kLamps = {{
    {0x3F3F3F, 0x0F0F0F},
    {0x0000BF, 0x00008F},
    {0xFF2F2F, 0x7F2F2F},
    {0x0FAF0F, 0x0F8F0F},
}};

// The number of concentric discs DrawBall paints, each a step closer to white.
constexpr int kBallDiscs = 40;

void Line(QPainter& p, const QColor& c, int x1, int y1, int x2, int y2) {
    p.setPen(c);
    p.drawLine(x1, y1, x2, y2);
}

}  // namespace

CTarnBtn::CTarnBtn(QWidget* parent) : QPushButton(parent) {}
CTarnBtn::CTarnBtn(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

int CTarnBtn::SubclassWithColors(QColor face, QColor text, QColor disabled_text, int bevel) {
    face_ = face;
    text_ = text;
    disabled_ = disabled_text;
    bevel_ = bevel;
    update();
    return 1;
}

void CTarnBtn::DrawBevel(QPainter& p, const QRect& r, int w) {
    const int rings = std::abs(w);
    const bool sunken = w < 0;
    for (int c = 0; c < rings; ++c) {
        // A single ring is white over mid grey. Deeper rings fade inward: with three rings, light
        // is 255, 223 and 213 and dark is 127, 85 and 63 for c = 0, 1 and 2.
        QColor light = rings == 1 ? QColor(Qt::white) : Grey(192 + 63 / (c + 1));
        QColor dark = rings == 1 ? QColor(0x80, 0x80, 0x80) : Grey(255 / (c + 2));
        const QColor top_left = sunken ? dark : light;
        QColor bottom_right = sunken ? light : dark;
        // On a deep sunken bevel, the innermost ring's bottom-right edge is near black instead of
        // light grey.
        if (sunken && rings > 1 && c == rings - 1) bottom_right = QColor(1, 1, 1);
        // Each ring sits one pixel further inside the rect on every side.
        const int l = r.left() + c, t = r.top() + c, rt = r.right() - c, b = r.bottom() - c;
        Line(p, top_left, l, t, rt, t);
        Line(p, top_left, l, t, l, b);
        Line(p, bottom_right, l, b, rt, b);
        Line(p, bottom_right, rt, t, rt, b);
    }
}

QSize CTarnBtn::sizeHint() const {
    QSize size = QPushButton::sizeHint();
    // Only caption buttons with text are widened. "&Load Game" is measured as drawn, without the
    // ampersand, then kCaptionRoom is added on each side.
    if (style == Caption && !text().isEmpty()) {
        const int caption = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
        size.setWidth(std::max(size.width(), caption + 2 * kCaptionRoom));
    }
    return size;
}

QSize CTarnBtn::minimumSizeHint() const {
    QSize size = QPushButton::minimumSizeHint();
    // The minimum is raised to the size hint's width, so a layout never squeezes a caption below
    // its text plus its room.
    size.setWidth(std::max(size.width(), sizeHint().width()));
    return size;
}

void CTarnBtn::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter counts as plain Enter. Enter with Shift, Ctrl or Alt goes to QPushButton's own
    // handling instead.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // click() emits clicked, so Enter does what Space would, even on a button the screen has
        // not made its default.
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CTarnBtn::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // isDown() is true while the mouse or Space holds the button down.
    DrawItem(p, isDown());
}

void CTarnBtn::DrawItem(QPainter& p, bool selected) {
    const QRect face = rect();
    // A ball has no bevel, caption or focus frame: it returns before the focus drawing below.
    if (style == Ball) {
        p.fillRect(face, face_);
        DrawBall(p, face, selected);
        return;
    }
    // The Pressed state draws the button down even when nothing is holding it.
    if (state == Pressed || selected) {
        DrawPressed(p, face);
    } else {
        p.fillRect(face, face_);
        DrawBevel(p, face, bevel_);
        DrawContent(p, face, Ink());
        // A disabled caption is drawn over again in the disabled colour.
        if (!isEnabled() && !hasFocus()) DrawContent(p, face, disabled_);
    }
    if (hasFocus()) {
        // The keys' place shows on every button, lamps included: a dotted frame inside the
        // bevel, outside a lamp's rim.
        const int inset = IsLamp() ? 2 : 4;
        p.setPen(QPen(Ink(), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(face.adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

void CTarnBtn::DrawPressed(QPainter& p, const QRect& face) {
    p.fillRect(face, face_);
    DrawBevel(p, face, -1);
    // A pressed button draws its caption once, in the disabled colour when disabled. The raised
    // path instead draws the caption twice.
    DrawContent(p, face, isEnabled() ? Ink() : disabled_);
}

QColor CTarnBtn::Ink() const {
    // The caption reads on the face whatever the scheme; a lamp's rim keeps its own colour.
    return IsLamp() ? text_ : ReadableOn(face_, text_);
}

void CTarnBtn::DrawContent(QPainter& p, const QRect& face, const QColor& color) {
    if (IsLamp()) {
        DrawLamp(p, face, color);
        return;
    }
    p.setPen(color);
    p.setBackgroundMode(Qt::TransparentMode);
    // "&Change" draws as Change with the shortcut letter underlined.
    p.drawText(face, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text());
}

void CTarnBtn::DrawLamp(QPainter& p, const QRect& face, const QColor& rim) {
    // Indexes kLamps by style minus GreyLamp, so GreyLamp to GreenLamp map to 0 to 3. It is
    // reached only when IsLamp() holds.
    const LampColors& lamp = kLamps[static_cast<std::size_t>(style - GreyLamp)];
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    // The rim is inset 4 pixels and the lamp 6, leaving a 2-pixel ring in the rim colour. A
    // focused lamp's dotted frame sits at inset 2, outside that ring.
    p.drawEllipse(face.adjusted(4, 4, -4, -4));
    p.setBrush(ToQColor(state == Lit ? lamp.lit : lamp.dark));
    p.drawEllipse(face.adjusted(6, 6, -6, -6));
    p.restore();
}

void CTarnBtn::DrawBall(QPainter& p, const QRect& face, bool pressed) {
    const QRectF ball = QRectF(face.adjusted(2, 2, -2, -2));
    double r = ball_red, g = ball_green, b = ball_blue;
    if (pressed) {
        // Pressing darkens each channel to 73 percent, truncated: a red of 200 becomes 146.
        r = static_cast<int>(r * 0.73);
        g = static_cast<int>(g * 0.73);
        b = static_cast<int>(b * 0.73);
    }
    const double size = std::min(ball.width(), ball.height());
    // Each disc is smaller than the last by step across and 1/40 of the way closer to white. For a
    // 40-pixel ball, step is (38 - 3) / 40 = 0.875, so the 40th disc is 40 - 39 x 0.875, about 5.9
    // pixels across. A channel starting at 0 rises by 6.375 per disc, to about 248 on the last.
    const double step = (0.95 * size - 3.0) / kBallDiscs;
    const double dr = (255.0 - r) / kBallDiscs, dg = (255.0 - g) / kBallDiscs, db = (255.0 - b) / kBallDiscs;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    QRectF disc = ball;
    for (int i = 0; i < kBallDiscs; ++i) {
        p.setBrush(QColor(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b)));
        p.drawEllipse(disc);
        const double inset = step / 2.0;
        disc.adjust(inset, inset, -inset, -inset);
        r += dr;
        g += dg;
        b += db;
    }
    p.restore();
}

}  // namespace elm
