/*
 * Paints the recruiting screens' two pictures in code with QPainter: an eight-frame blinking
 * marker laid out as a sprite sheet of two rows, and a fixed-size banner. Each function builds a
 * fresh pixmap on every call, and the two share no state.
 */
#include "ui/artwork_recruiting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace elm::art {

QPixmap HighSchoolMarker() {
    constexpr int kFrame = 20, kPitch = 21;
    // At a pitch of 21, four frames across and two down leave a one-pixel gap between frames but
    // none after the last, so the sheet is 4*21-1 = 83 by 2*21-1 = 41.
    QPixmap pm(4 * kPitch - 1, 2 * kPitch - 1);
    // A new QPixmap's contents are undefined, so it is cleared first; the gaps and the corners
    // outside each glow must stay see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < 8; ++f) {
        // Frame f sits in column f % 4 and row f / 4; for f = 5 the centre is (21+10, 21+10) =
        // (31, 31).
        const QPointF c((f % 4) * kPitch + kFrame / 2.0, (f / 4) * kPitch + kFrame / 2.0);
        // The glow swells over the first four frames and fades over the last four.
        const double phase = f < 4 ? f / 3.0 : (7 - f) / 3.0;
        // Phase runs 0, 1/3, 2/3, 1, 1, 2/3, 1/3, 0, so the glow radius goes from 4 up to 9.5 and
        // back; frames 3 and 4 both hold the largest glow, which still fits inside the frame's
        // half-width of 10.
        const double glow = 4.0 + 5.5 * phase;
        QRadialGradient halo(c, glow);
        halo.setColorAt(0, QColor(255, 230, 80, 230));
        halo.setColorAt(1, QColor(255, 120, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(c, glow, glow);
        // A red dot with a white rim marks the town itself.
        p.setBrush(QColor(200, 20, 20));
        p.setPen(QPen(Qt::white, 1.2));
        p.drawEllipse(c, 3.2, 3.2);
        // Cross hairs that turn with the frames, so the blink also reads on a busy map.
        p.setPen(QPen(QColor(120, 0, 0), 1.0));
        // Each frame turns the spokes a further pi/8; with four arms pi/2 apart the pattern
        // repeats every four frames. The arms run from radius 5.5 to 9, clear of the 3.2 dot.
        const double a = f * M_PI / 8;
        for (int k = 0; k < 4; ++k) {
            const double t = a + k * M_PI / 2;
            p.drawLine(c + QPointF(std::cos(t) * 5.5, std::sin(t) * 5.5),
                       c + QPointF(std::cos(t) * 9.0, std::sin(t) * 9.0));
        }
    }
    return pm;
}

QPixmap TopHighSchoolsBanner() {
    constexpr int kW = 450, kH = 60;
    QPixmap pm(kW, kH);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, kH);
    band.setColorAt(0, QColor(20, 40, 110));
    band.setColorAt(1, QColor(8, 16, 60));
    // The gradient covers every pixel of the band, which also hides the new pixmap's undefined
    // contents.
    p.fillRect(pm.rect(), band);
    // Pennant stripes at both ends.
    for (int i = 0; i < 6; ++i) {
        // Even stripes are red, odd ones gold.
        const QColor c = i % 2 ? QColor(230, 190, 60) : QColor(190, 30, 40);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // Each stripe is a parallelogram 6 wide that leans 24 to the right over the band's height,
        // starting at x = 9i; for i = 5 it runs from 45..51 at the top to 69..75 at the bottom.
        // The second polygon mirrors it about the band's centre.
        p.drawPolygon(QPolygonF() << QPointF(i * 9, 0) << QPointF(i * 9 + 6, 0) << QPointF(i * 9 + 30, kH)
                                  << QPointF(i * 9 + 24, kH));
        p.drawPolygon(QPolygonF() << QPointF(kW - i * 9, 0) << QPointF(kW - i * 9 - 6, 0)
                                  << QPointF(kW - i * 9 - 30, kH) << QPointF(kW - i * 9 - 24, kH));
    }
    QFont big(QStringLiteral("Sans"));
    big.setPixelSize(24);
    big.setBold(true);
    p.setFont(big);
    p.setPen(QColor(240, 210, 90));
    p.drawText(QRect(0, 4, kW, 32), Qt::AlignCenter, QStringLiteral("Scoutline Top 100"));
    QFont small(QStringLiteral("Sans"));
    small.setPixelSize(13);
    small.setBold(true);
    p.setFont(small);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 34, kW, 22), Qt::AlignCenter, QStringLiteral("HIGH SCHOOLS"));
    return pm;
}

}  // namespace elm::art
