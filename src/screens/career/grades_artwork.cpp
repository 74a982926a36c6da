#include "screens/career/grades_artwork.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "career/grades_sheet.h"

namespace elm::art {

namespace {

// The paper behind the digits: the glyphs are copied as whole rectangles, so the digit strip's
// background is the sheet's paper colour.
constexpr QColor kPaper(250, 246, 228);
constexpr QColor kInk(40, 40, 70);
constexpr QColor kRule(170, 190, 220);

// Colours by band row: the best grades green, then blue, black, orange, red, and the failing
// ones purple.
struct BandColour {
    int row;
    QColor colour;
};
constexpr std::array<BandColour, 6> kBandColours = {{{35, QColor(20, 130, 40)},
                                                     {5, QColor(30, 70, 200)},
                                                     {65, QColor(30, 30, 30)},
                                                     {155, QColor(220, 120, 20)},
                                                     {125, QColor(200, 30, 30)},
                                                     {95, QColor(120, 20, 120)}}};

// A digit drawn to fill its glyph box exactly, whatever the box's width.
void DrawDigit(QPainter& p, int digit, const QRectF& box, const QColor& colour) {
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(40);
    font.setBold(true);
    QPainterPath path;
    path.addText(0, 0, font, QString::number(digit));
    const QRectF b = path.boundingRect();
    QTransform t;
    t.translate(box.left() + 0.5, box.top() + 0.5);
    t.scale((box.width() - 1) / b.width(), (box.height() - 1) / b.height());
    t.translate(-b.left(), -b.top());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(t.map(path));
    p.restore();
}

}  // namespace

QPixmap GradeSheetPicture() {
    const int w = GradesSheet::kSheetWidth;
    const int h = GradesSheet::kSheetHeight;
    QPixmap pm(w, h);
    pm.fill(QColor(120, 90, 60));  // the desk
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The sheet, slightly inset, with a ruled margin.
    p.fillRect(QRect(8, 6, 330, h - 12), kPaper);
    p.setPen(QPen(kRule, 1));
    for (int y = 28; y < h - 10; y += 15) p.drawLine(12, y, 334, y);
    p.setPen(QPen(QColor(220, 120, 120), 1));
    p.drawLine(30, 8, 30, h - 8);
    QFont title(QStringLiteral("Serif"));
    title.setPixelSize(13);
    title.setBold(true);
    p.setFont(title);
    p.setPen(kInk);
    p.drawText(QRect(36, 8, 296, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromLatin1(GradesSheet::kTitle));
    QFont label(QStringLiteral("Serif"));
    label.setPixelSize(13);
    p.setFont(label);
    const auto& labels = GradesSheet::kLabels;
    for (int i = 0; i < GradesSheet::kGrades; ++i) {
        const int y = GradesSheet::kRows[static_cast<std::size_t>(i)];
        if (i == GradesSheet::kGrades - 1) {
            // A double rule above the overall grade, as under a sum.
            p.setPen(QPen(kInk, 1));
            p.drawLine(200, y - 14, 310, y - 14);
            p.drawLine(200, y - 11, 310, y - 11);
            label.setBold(true);
            p.setFont(label);
        }
        p.setPen(kInk);
        p.drawText(QRect(36, y - 2, 200, GradesSheet::kGlyphHeight + 4), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(labels[static_cast<std::size_t>(i)]));
        p.setPen(QPen(kRule.darker(130), 1, Qt::DotLine));
        p.drawLine(200, y + GradesSheet::kGlyphHeight, GradesSheet::kRightEdge,
                   y + GradesSheet::kGlyphHeight);
    }
    // The professor at his desk, on the right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 40));
    p.drawRect(QRect(350, 250, 170, 90));  // desk front
    p.setBrush(QColor(60, 60, 90));
    p.drawRoundedRect(QRectF(385, 150, 100, 110), 30, 30);  // gown
    p.setBrush(QColor(240, 200, 170));
    p.drawEllipse(QPointF(435, 115), 30, 34);  // head
    p.setBrush(QColor(230, 230, 230));
    p.drawEllipse(QPointF(435, 140), 22, 14);  // beard
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(424, 110), 7, 6);  // spectacles
    p.drawEllipse(QPointF(446, 110), 7, 6);
    p.drawLine(431, 110, 439, 110);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(QRect(400, 72, 70, 8));  // mortarboard
    p.drawRect(QRect(420, 62, 30, 12));
    p.setPen(QPen(QColor(230, 190, 40), 2));
    p.drawLine(468, 76, 476, 98);  // tassel
    QFont name(QStringLiteral("Serif"));
    name.setPixelSize(12);
    name.setItalic(true);
    p.setFont(name);
    p.setPen(QColor(250, 240, 210));
    p.drawText(QRect(350, 290, 170, 20), Qt::AlignCenter, QString::fromLatin1(GradesSheet::kSignature));
    return pm;
}

QPixmap GradeDigitsPicture() {
    QPixmap pm(150, 172);
    pm.fill(kPaper);
    QPainter p(&pm);
    for (const BandColour& band : kBandColours) {
        for (int d = 0; d <= 9; ++d)
            DrawDigit(p, d,
                      QRectF(GradesSheet::GlyphX(d), band.row, GradesSheet::GlyphWidth(d),
                             GradesSheet::kGlyphHeight),
                      band.colour);
    }
    return pm;
}

}  // namespace elm::art
