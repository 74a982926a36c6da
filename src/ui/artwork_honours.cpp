#include "ui/artwork_honours.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "shell/trophy_engraving.h"
#include "ui/artwork.h"

namespace elm::art {
namespace {

constexpr int kWidth = 530;
constexpr int kHeight = 350;
// The plate behind the lettering: the sheet's glyph boxes are copied whole, so the sheet is
// painted in the plate's brass and the letters cut into it.
constexpr QColor kBrass(214, 180, 96);
constexpr QColor kEngraved(58, 40, 14);
constexpr QColor kGold(236, 196, 72);
constexpr QColor kGoldDark(160, 118, 30);
constexpr QColor kWood(96, 56, 28);

QLinearGradient Gold(double left, double right) {
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, kGoldDark);
    g.setColorAt(0.35, kGold.lighter(125));
    g.setColorAt(0.6, kGold);
    g.setColorAt(1, kGoldDark.darker(120));
    return g;
}

// A cup on a stem above a wooden base whose brass plate spans x from `band_x` - 14 for the
// band's 149 pixels, the year row at 197 and the two name lines at 221 and 241.
QPixmap Trophy(int band_x, bool player) {
    QPixmap pm(kWidth, kHeight);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient back(kWidth / 2.0, kHeight / 2.0, kWidth * 0.7);
    back.setColorAt(0, player ? QColor(40, 60, 110) : QColor(30, 84, 60));
    back.setColorAt(1, player ? QColor(12, 18, 40) : QColor(8, 30, 20));
    p.fillRect(0, 0, kWidth, kHeight, back);

    const double cx = band_x + 74.5;
    // Handles, then the bowl of the cup.
    p.setPen(QPen(kGoldDark, 9));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(cx - 96, 36, 50, 70), 90 * 16, 180 * 16);
    p.drawArc(QRectF(cx + 46, 36, 50, 70), -90 * 16, 180 * 16);
    QPainterPath bowl;
    bowl.moveTo(cx - 70, 24);
    bowl.lineTo(cx + 70, 24);
    bowl.cubicTo(cx + 70, 100, cx + 40, 130, cx + 12, 136);
    bowl.lineTo(cx - 12, 136);
    bowl.cubicTo(cx - 40, 130, cx - 70, 100, cx - 70, 24);
    p.setPen(QPen(kGoldDark.darker(140), 2));
    p.setBrush(Gold(cx - 70, cx + 70));
    p.drawPath(bowl);
    p.setBrush(kGoldDark);
    p.drawEllipse(QRectF(cx - 70, 16, 140, 16));
    // A football on the cup's face, or crossed whistles' lanyard for the coach.
    if (player) {
        p.setBrush(QColor(128, 64, 32));
        p.drawEllipse(QRectF(cx - 24, 56, 48, 28));
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(cx - 10, 70), QPointF(cx + 10, 70));
        for (int i = -2; i <= 2; ++i) p.drawLine(QPointF(cx + i * 4, 66), QPointF(cx + i * 4, 74));
    } else {
        p.setPen(QPen(kGoldDark.darker(150), 3));
        p.drawEllipse(QRectF(cx - 22, 50, 44, 44));
        p.drawLine(QPointF(cx, 56), QPointF(cx, 88));
        p.drawLine(QPointF(cx - 16, 72), QPointF(cx + 16, 72));
    }
    // Stem and foot.
    p.setPen(QPen(kGoldDark.darker(140), 2));
    p.setBrush(Gold(cx - 14, cx + 14));
    p.drawRect(QRectF(cx - 10, 136, 20, 26));
    p.setBrush(Gold(cx - 40, cx + 40));
    p.drawRoundedRect(QRectF(cx - 40, 160, 80, 16), 4, 4);
    // The wooden base and its plate; the plate stays plain where the lettering goes.
    p.setBrush(kWood);
    p.setPen(QPen(kWood.darker(160), 2));
    p.drawRoundedRect(QRectF(band_x - 26, 176, 149 + 52, 110), 6, 6);
    p.setPen(QPen(kGoldDark, 2));
    p.setBrush(kBrass);
    p.drawRect(QRectF(band_x - 12, 188, 149 + 24, 84));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(band_x - 10, 190, 149 + 20, 80, kBrass);
    // Caption below the base.
    p.setPen(kGold);
    QFont f(QStringLiteral("Serif"));
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 296, kWidth, 40), Qt::AlignCenter,
               player ? QStringLiteral("Player of the Year") : QStringLiteral("Coach of the Year"));
    return pm;
}

}  // namespace

QPixmap PlayerOfYearTrophy() { return Trophy(251, true); }
QPixmap CoachOfYearTrophy() { return Trophy(129, false); }

QPixmap LetteringSheet() {
    QPixmap pm(kLetterSheetWidth, kLetterSheetHeight);
    pm.fill(kBrass);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(kEngraved);
    QFont letters(QStringLiteral("Serif"));
    letters.setBold(true);
    letters.setPixelSize(18);
    for (char c = 'A'; c <= 'Z'; ++c) {
        const GlyphSource g = LetterGlyph(c);
        // Squeezed or stretched to the glyph's own width so the lettering runs evenly.
        const QFontMetricsF m(letters);
        const double natural = std::max(1.0, m.horizontalAdvance(QChar(c)));
        p.save();
        p.translate(g.x, g.y);
        p.scale(g.width / natural, 1.0);
        p.setFont(letters);
        p.drawText(QRectF(0, 0, natural, g.height), Qt::AlignCenter, QString(QChar(c)));
        p.restore();
    }
    QFont digits(QStringLiteral("Sans"));
    digits.setBold(true);
    digits.setPixelSize(11);
    p.setFont(digits);
    for (int d = 0; d <= 9; ++d) {
        const GlyphSource g = DigitGlyph(d);
        p.drawText(QRect(g.x, g.y, g.width, g.height), Qt::AlignCenter, QString::number(d));
    }
    return pm;
}

QImage PictureFile(const std::filesystem::path& install, const char* file, int fallback_id) {
    QImage image;
    if (!install.empty() && image.load(QString::fromStdString((install / "pictures" / file).string())))
        return image;
    return Picture(fallback_id).toImage();
}

}  // namespace elm::art
