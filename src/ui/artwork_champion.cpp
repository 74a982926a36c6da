/*
 * Paints the national champion's trophy once with QPainter and hands out that one pixmap. Back to
 * front, the layers are a navy radial backdrop, faint spotlight rays, a gold cup with handles,
 * stem and football, then a wooden plinth. The plinth's two brass plates carry only a border, with
 * a caption above them and stars below. ChampionTrophy builds the picture on the first call
 * through a function-local static.
 */
#include "ui/artwork_champion.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace elm::art {
namespace {

constexpr QColor kGoldLight(255, 226, 120);
constexpr QColor kGold(222, 176, 52);
constexpr QColor kGoldDark(150, 104, 20);
constexpr QColor kWood(92, 52, 28);
constexpr QColor kPlate(238, 226, 190);

QPixmap MakeChampionTrophy() {
    QPixmap pm(530, 350);
    QPainter p(&pm);
    QRadialGradient back(QPointF(265, 140), 360);
    back.setColorAt(0, QColor(48, 60, 112));
    back.setColorAt(1, QColor(12, 16, 40));
    p.fillRect(pm.rect(), back);
    p.setRenderHint(QPainter::Antialiasing);

    // Spotlight rays behind the cup.
    p.setPen(Qt::NoPen);
    // The nine wedges share their apex at (265, 120). Their top ends are 30 wide and start at x 5
    // + 65k, so k 0 spans 5 to 35 and k 8 spans 525 to 555. At alpha 14 each wedge is faint, and
    // they brighten where they overlap near the apex.
    for (int k = 0; k < 9; ++k) {
        QPainterPath ray;
        ray.moveTo(265, 120);
        ray.lineTo(265 - 260 + k * 65, -10);
        ray.lineTo(265 - 230 + k * 65, -10);
        ray.closeSubpath();
        p.setBrush(QColor(255, 255, 255, 14));
        p.drawPath(ray);
    }

    // The cup, its handles and its stem.
    QLinearGradient metal(QPointF(175, 0), QPointF(355, 0));
    // The gradient runs across the bowl's width (x 180 to 350), which puts the highlight left of
    // centre. The same gradient is reused for the stem and foot.
    metal.setColorAt(0, kGoldDark);
    metal.setColorAt(0.35, kGoldLight);
    metal.setColorAt(0.6, kGold);
    metal.setColorAt(1, kGoldDark);
    p.setBrush(metal);
    p.setPen(QPen(kGoldDark.darker(130), 2));
    QPainterPath cup;
    cup.moveTo(180, 28);
    cup.lineTo(350, 28);
    cup.cubicTo(350, 110, 320, 150, 280, 160);
    cup.lineTo(250, 160);
    cup.cubicTo(210, 150, 180, 110, 180, 28);
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 9));
    // A start of 90° with a 180° span draws the left half of the circle; -90° draws the right
    // half. That gives one handle on each side of the bowl.
    p.drawArc(QRectF(140, 40, 70, 70), 90 * 16, 180 * 16);
    p.drawArc(QRectF(320, 40, 70, 70), -90 * 16, 180 * 16);
    p.setPen(QPen(kGoldDark.darker(130), 2));
    p.setBrush(metal);
    p.drawRect(QRectF(252, 160, 26, 30));
    p.drawRoundedRect(QRectF(215, 186, 100, 18), 4, 4);
    // A football on the cup.
    p.setBrush(QColor(128, 64, 32));
    p.setPen(QPen(QColor(70, 34, 16), 2));
    p.drawEllipse(QRectF(238, 62, 54, 30));
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(252, 77), QPointF(278, 77));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(256 + 6 * i, 73), QPointF(256 + 6 * i, 81));

    // The plinth with its two plates: the year and the champion's name.
    QLinearGradient wood(QPointF(0, 205), QPointF(0, 330));
    wood.setColorAt(0, kWood.lighter(130));
    wood.setColorAt(1, kWood.darker(140));
    p.setBrush(wood);
    p.setPen(QPen(kWood.darker(200), 2));
    p.drawRoundedRect(QRectF(110, 206, 310, 120), 6, 6);
    p.setBrush(kPlate);
    p.setPen(QPen(kGoldDark, 2));
    // The plates are left plain inside their borders so the lettering can go on them.
    p.drawRoundedRect(QRectF(184, 234, 64, 26), 3, 3);   // year row at y 241
    p.drawRoundedRect(QRectF(128, 262, 274, 32), 3, 3);  // name band at y 267
    p.setPen(QPen(kGoldLight, 1));
    p.setFont([] {
        QFont f(QStringLiteral("Serif"));
        f.setPixelSize(12);
        f.setBold(true);
        return f;
    }());
    // Both text lines sit within the plinth (y 206 to 326): one above the plates, one below.
    p.drawText(QRectF(110, 208, 310, 22), Qt::AlignCenter, QStringLiteral("TARNWICK NATIONAL CHAMPION"));
    p.drawText(QRectF(110, 300, 310, 22), Qt::AlignCenter, QStringLiteral("\u2605  \u2605  \u2605"));
    return pm;
}

}  // namespace

// Built once on the first call and shared by reference after that.
const QPixmap& ChampionTrophy() {
    static const QPixmap pm = MakeChampionTrophy();
    return pm;
}

}  // namespace elm::art
