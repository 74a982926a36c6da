/*
 * Draws every picture the interface uses with QPainter. Make picks a drawing function by picture
 * id, and Picture builds each id once and keeps it in a static cache. Many pictures are strips of
 * equal cells: StripCellSize gives the cell size for each strip id, and StripPicture cuts the cell
 * for an index out of the cached strip. ToolbarIcon turns a command id into its toolbar cell by
 * counting the buttons in ToolbarOrder, the same way ToolbarStrip lays them out. Some ids are
 * drawn by functions from the formation, honours and recruiting art headers.
 */
#include "ui/artwork.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "engine/position_names.h"
#include "shell/command_table.h"
#include "ui/artwork_formations.h"
#include "ui/artwork_honours.h"
#include "ui/artwork_recruiting.h"

namespace elm::art {
namespace {

// Indices 0-3 and 4-7 spell the same four classes. ClassStrip letters the second set in yellow and
// index 8, a second "Sr", in green, so the index chosen carries the roster mark.
constexpr std::array<const char*, 9> kClassNames = {"Fr", "So", "Jr", "Sr", "Fr", "So", "Jr", "Sr", "Sr"};

constexpr QColor kTurf(46, 122, 54);
constexpr QColor kTurfDark(38, 104, 46);
constexpr QColor kNavy(20, 28, 66);
constexpr QColor kGold(236, 196, 72);
constexpr QColor kLeather(128, 64, 32);

// The transparent fill lets unpainted areas of strip cells and side pictures show what lies behind
// them; a new QPixmap's contents are otherwise undefined.
QPixmap Blank(int w, int h) {
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    return pm;
}

// A pixel size rather than a point size keeps lettering the same height inside the fixed-size
// strip cells.
QFont SmallFont(int pixels, bool bold = true) {
    QFont f(QStringLiteral("Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// A football seen from the side, filling r.
void DrawFootball(QPainter& p, const QRectF& r, const QColor& leather = kLeather) {
    // State is saved and restored so that callers keep their own pen, brush and hints after the
    // ball is drawn.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ball;
    // Two quadratic curves meet at the left and right midpoints. A control point 0.35 of the
    // height beyond the edge puts the curve's peak 0.075 of the height inside it, so a 52-high
    // rectangle gets a ball about 44 high.
    ball.moveTo(r.left(), r.center().y());
    ball.quadTo(r.center().x(), r.top() - r.height() * 0.35, r.right(), r.center().y());
    ball.quadTo(r.center().x(), r.bottom() + r.height() * 0.35, r.left(), r.center().y());
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0, leather.lighter(140));
    shade.setColorAt(1, leather.darker(130));
    // Pen widths scale with the ball's height but never drop below 1, so the 9-high toolbar ball
    // still shows its outline and seams.
    p.setPen(QPen(leather.darker(200), std::max(1.0, r.height() / 14)));
    p.setBrush(shade);
    p.drawPath(ball);
    p.setPen(QPen(Qt::white, std::max(1.0, r.height() / 12)));
    const double cx = r.center().x(), cy = r.center().y();
    // The lace runs across 36% of the width, with five stitches 8% apart centred on the ball.
    p.drawLine(QPointF(cx - r.width() * 0.18, cy), QPointF(cx + r.width() * 0.18, cy));
    for (int i = -2; i <= 2; ++i) {
        const double x = cx + i * r.width() * 0.08;
        p.drawLine(QPointF(x, cy - r.height() * 0.12), QPointF(x, cy + r.height() * 0.12));
    }
    p.restore();
}

// The field behind an open game: stands, a striped field in perspective and a goal post.
QPixmap OpenGameBackground() {
    // Sky, stands and turf overlap to cover every pixel, so this pixmap needs no transparent fill.
    QPixmap pm(kBackgroundWidth, kBackgroundHeight);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 160);
    sky.setColorAt(0, QColor(70, 110, 180));
    sky.setColorAt(1, QColor(170, 200, 230));
    p.fillRect(0, 0, kBackgroundWidth, 160, sky);
    // Stands: rows of tiny spectators.
    p.fillRect(0, 90, kBackgroundWidth, 80, QColor(90, 90, 100));
    // Eight rows of 5 x 6 spectators, 9 pixels apart, with odd rows shifted 4 pixels. The hue is a
    // fixed function of position, so the crowd comes out the same every time.
    for (int row = 0; row < 8; ++row) {
        for (int x = (row % 2) * 4; x < kBackgroundWidth; x += 8) {
            const int hue = (x * 37 + row * 91) % 360;
            p.fillRect(x, 94 + row * 9, 5, 6, QColor::fromHsv(hue, 90, 200));
        }
    }
    // The field in perspective: narrower at the far side.
    const double far_y = 170, near_y = kBackgroundHeight;
    QPolygonF field;
    // The trapezoid is 580 wide at y 170 and 820 wide at the bottom, which gives the perspective.
    field << QPointF(60, far_y) << QPointF(640, far_y) << QPointF(760, near_y) << QPointF(-60, near_y);
    p.setPen(Qt::NoPen);
    p.setBrush(kTurf);
    // The darker fill under the whole lower part goes down first, so the field polygon and its
    // stripes sit on top of it.
    p.fillRect(0, 170, kBackgroundWidth, kBackgroundHeight - 170, kTurfDark);
    p.drawPolygon(field);
    auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
    // Eleven lines split the field into ten bands. t walks both edges at once, so each line joins
    // matching points and the lines converge toward the far side. Bands 0, 2, 4, 6 and 8 are
    // darkened, giving five stripes, and the two end lines are drawn 4 wide.
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        const QPointF top(lerp(60, 640, t), far_y);
        const QPointF bottom(lerp(-60, 760, t), near_y);
        if (i < 10 && i % 2 == 0) {
            const QPointF top2(lerp(60, 640, t + 0.1), far_y);
            const QPointF bottom2(lerp(-60, 760, t + 0.1), near_y);
            p.setBrush(kTurfDark);
            p.setPen(Qt::NoPen);
            p.drawPolygon(QPolygonF() << top << top2 << bottom2 << bottom);
        }
        p.setPen(QPen(QColor(240, 240, 240), i == 0 || i == 10 ? 4 : 2));
        p.drawLine(top, bottom);
    }
    // Goal post at the far left end.
    p.setPen(QPen(kGold, 5));
    // An upright from y 300 up to the crossbar at 180, a crossbar from x 20 to 100, and two arms
    // rising to y 90.
    p.drawLine(QPointF(60, 300), QPointF(60, 180));
    p.drawLine(QPointF(20, 180), QPointF(100, 180));
    p.drawLine(QPointF(20, 180), QPointF(20, 90));
    p.drawLine(QPointF(100, 180), QPointF(100, 90));
    DrawFootball(p, QRectF(420, 380, 90, 52));
    return pm;
}

// The picture while no game is open: a night sky over a lit football.
QPixmap NoGameBackground() {
    QPixmap pm(kBackgroundWidth, kBackgroundHeight);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kBackgroundHeight);
    sky.setColorAt(0, QColor(8, 12, 36));
    sky.setColorAt(1, kNavy);
    p.fillRect(pm.rect(), sky);
    // 120 stars sit at fixed positions in the top 260 rows; their alpha, 60 + (13i mod 150), runs
    // from 60 to 209, so their brightness varies.
    for (int i = 0; i < 120; ++i) {
        const int x = (i * 173) % kBackgroundWidth, y = (i * 97) % 260;
        p.fillRect(x, y, 2, 2, QColor(255, 255, 255, 60 + (i * 13) % 150));
    }
    // Floodlights on both sides.
    for (const int x : {90, 610}) {
        // Each light is a radial glow of radius 120 that fades to transparent, with a 6-wide pole
        // running down from y 90.
        QRadialGradient glow(x, 80, 120);
        glow.setColorAt(0, QColor(255, 250, 220, 200));
        glow.setColorAt(1, QColor(255, 250, 220, 0));
        p.setBrush(glow);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x, 80), 120, 120);
        p.fillRect(x - 3, 90, 6, 404, QColor(60, 60, 70));
    }
    p.fillRect(0, 400, kBackgroundWidth, 94, kTurfDark);
    DrawFootball(p, QRectF(210, 190, 280, 160));
    return pm;
}

// About box pictures: a trophy in the middle, a pennant and a helmet at its sides.
QPixmap AboutPicture() {
    QPixmap pm = Blank(160, 120);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kGold.darker(160), 2));
    p.setBrush(kGold);
    p.drawRect(60, 96, 40, 16);
    p.drawRect(74, 72, 12, 24);
    // The bowl is two curves meeting at (80, 74), over the stem, with its rim along y 14; the
    // football is then drawn on the bowl.
    QPainterPath cup;
    cup.moveTo(40, 14);
    cup.lineTo(120, 14);
    cup.quadTo(118, 70, 80, 74);
    cup.quadTo(42, 70, 40, 14);
    p.drawPath(cup);
    DrawFootball(p, QRectF(58, 26, 44, 26));
    return pm;
}

QPixmap AboutSide(bool left) {
    QPixmap pm = Blank(60, 100);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The left side is a red pennant on a pole. The right side is a helmet: a chord of the upper
    // half (Qt angles are in sixteenths of a degree, so 180 * 16 is a half turn), a visor bar and
    // a two-bar face mask.
    if (left) {
        p.setPen(QPen(QColor(90, 60, 30), 3));
        p.drawLine(10, 8, 10, 96);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(160, 24, 40));
        p.drawPolygon(QPolygonF() << QPointF(12, 10) << QPointF(56, 28) << QPointF(12, 46));
    } else {
        p.setPen(QPen(kNavy, 2));
        p.setBrush(QColor(40, 70, 160));
        p.drawChord(QRectF(4, 20, 52, 52), 0, 180 * 16);
        p.drawRect(QRectF(4, 46, 30, 10));
        p.setPen(QPen(QColor(220, 220, 220), 3));
        p.drawLine(36, 48, 56, 48);
        p.drawLine(44, 48, 44, 60);
    }
    return pm;
}

// Toolbar pictures, 16 x 15 each, in the toolbar's command order.
void DrawToolbarGlyph(QPainter& p, int command_id) {
    // Coordinates lie within one 16 x 15 cell because the caller has already translated the
    // painter; a command with no case leaves its cell blank.
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(24, 24, 48);
    p.setPen(QPen(ink, 1));
    switch (command_id) {
        case cmd::kNewGame:
            p.setBrush(Qt::white);
            p.drawRect(3, 1, 10, 13);
            p.setBrush(kGold);
            p.drawEllipse(QPointF(11, 4), 3, 3);
            break;
        case cmd::kLoadGame:
            p.setBrush(kGold);
            p.drawRect(1, 4, 14, 9);
            p.drawRect(1, 2, 6, 2);
            break;
        case cmd::kSaveGame:
            p.setBrush(QColor(40, 60, 150));
            p.drawRect(1, 1, 13, 13);
            p.setBrush(Qt::white);
            p.drawRect(4, 1, 7, 5);
            break;
        case cmd::kTeamRoster:
            p.setBrush(QColor(160, 24, 40));
            p.drawEllipse(2, 1, 5, 5);
            p.drawEllipse(9, 1, 5, 5);
            p.drawRect(1, 7, 6, 7);
            p.drawRect(9, 7, 6, 7);
            break;
        case cmd::kDepthCharts:
            p.setPen(QPen(ink, 1.5));
            p.drawLine(1, 2, 6, 7);
            p.drawLine(6, 2, 1, 7);
            p.drawEllipse(9, 7, 6, 6);
            p.drawLine(5, 10, 9, 10);
            break;
        case cmd::kRecordBook:
            p.setBrush(QColor(110, 40, 20));
            p.drawRect(2, 1, 12, 13);
            p.setPen(kGold);
            p.drawLine(5, 5, 11, 5);
            p.drawLine(5, 8, 11, 8);
            break;
        case cmd::kTeamSummary:
            p.setBrush(QColor(230, 220, 180));
            p.drawRect(2, 2, 12, 12);
            p.drawLine(5, 6, 11, 6);
            p.drawLine(5, 9, 11, 9);
            p.setBrush(ink);
            p.drawRect(6, 0, 4, 3);
            break;
        case cmd::kPowerRatings:
            p.setBrush(QColor(30, 130, 40));
            p.drawRect(1, 9, 3, 5);
            p.drawRect(6, 5, 3, 9);
            p.drawRect(11, 1, 3, 13);
            break;
        case cmd::kStandings:
            // Four rows of a rank mark and a bar 10, 8, 6 and 4 wide, shortening down the table.
            for (int i = 0; i < 4; ++i) {
                p.fillRect(1, 1 + i * 4, 3, 2, kGold.darker(130));
                p.fillRect(5, 1 + i * 4, 10 - i * 2, 2, ink);
            }
            break;
        case cmd::kIndividualStats:
            p.setBrush(QColor(40, 60, 150));
            p.drawEllipse(1, 1, 5, 5);
            p.drawRect(1, 7, 5, 7);
            p.setBrush(QColor(30, 130, 40));
            p.drawRect(9, 8, 2, 6);
            p.drawRect(12, 4, 2, 10);
            break;
        case cmd::kSimulateGames:
            DrawFootball(p, QRectF(1, 3, 14, 9));
            break;
        case cmd::kAbout:
            p.setBrush(QColor(255, 248, 208));
            p.drawEllipse(1, 0, 14, 14);
            p.setFont(SmallFont(11));
            p.drawText(QRect(1, 0, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
            break;
        default:
            break;
    }
}

QPixmap ToolbarStrip() {
    int buttons = 0;
    // Separators take no cell, so the strip is 16 pixels wide per button.
    for (const int id : ToolbarOrder()) buttons += id != cmd::kSeparator ? 1 : 0;
    QPixmap pm = Blank(16 * buttons, 15);
    QPainter p(&pm);
    int i = 0;
    // i advances only for buttons. ToolbarIcon counts the same way, so both must walk ToolbarOrder
    // identically for each command to find its own cell.
    for (const int id : ToolbarOrder()) {
        if (id == cmd::kSeparator) continue;
        p.save();
        p.translate(16 * i++, 0);
        DrawToolbarGlyph(p, id);
        p.restore();
    }
    return pm;
}

// The shared list icons. A few have fixed meanings (Load, Delete, the standings' race marks);
// the rest are coloured shapes that screens pick by number.
void DrawListIcon(QPainter& p, int index) {
    // The fixed-meaning indices 6, 9, 11, 27, 29 and 47 return early; every other index falls
    // through to a generated shape.
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, 10, 10);
    switch (index) {
        case 27:  // Load: a folder
            p.setPen(QColor(120, 90, 10));
            p.setBrush(kGold);
            p.drawRect(QRectF(1, 3, 10, 7));
            return;
        case 29:  // Delete: a red cross
            p.setPen(QPen(QColor(200, 20, 20), 2));
            p.drawLine(QPointF(2, 2), QPointF(10, 10));
            p.drawLine(QPointF(10, 2), QPointF(2, 10));
            return;
        case 6:  // leads, not yet clinched
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(240, 200, 20));
            p.drawPolygon(QPolygonF() << QPointF(6, 1) << QPointF(11, 10) << QPointF(1, 10));
            return;
        case 9:  // still in the race
            p.setPen(QColor(20, 80, 20));
            p.setBrush(QColor(40, 180, 60));
            p.drawEllipse(r.adjusted(1, 1, -1, -1));
            return;
        case 11:  // clinched
            p.setPen(QPen(QColor(20, 120, 20), 2));
            p.drawLine(QPointF(2, 6), QPointF(5, 9));
            p.drawLine(QPointF(5, 9), QPointF(10, 2));
            return;
        case 47:  // cannot catch the leader
            p.setPen(QPen(QColor(150, 150, 150), 2));
            p.drawLine(QPointF(2, 6), QPointF(10, 6));
            return;
        default:
            break;
    }
    // Both hue and shape follow the index: index 12 gets hue 564 mod 360 = 204 and shape 12 mod 5
    // = 2, a diamond, while shape 4 is a flag on a pole.
    const QColor color = QColor::fromHsv((index * 47) % 360, 170, 200);
    p.setPen(color.darker(170));
    p.setBrush(color);
    switch (index % 5) {
        case 0:
            p.drawEllipse(r);
            break;
        case 1:
            p.drawRect(r.adjusted(1, 1, -1, -1));
            break;
        case 2:
            p.drawPolygon(QPolygonF() << QPointF(6, 1) << QPointF(11, 6) << QPointF(6, 11) << QPointF(1, 6));
            break;
        case 3:
            p.drawPolygon(QPolygonF() << QPointF(6, 1) << QPointF(11, 11) << QPointF(1, 11));
            break;
        default:
            p.drawLine(QPointF(2, 1), QPointF(2, 11));
            p.drawRect(QRectF(2, 1, 8, 5));
            break;
    }
}

QPixmap IconStrip() {
    // One row of kIconCount cells, with icon i drawn at x = kIconSize * i, which matches
    // StripCellSize's cell for kIconStrip.
    QPixmap pm = Blank(kIconSize * kIconCount, kIconSize);
    QPainter p(&pm);
    for (int i = 0; i < kIconCount; ++i) {
        p.save();
        p.translate(kIconSize * i, 0);
        DrawListIcon(p, i);
        p.restore();
    }
    return pm;
}

// A strip of small text tags (positions, classes, numbered badges).
QPixmap TagStrip(int w, int h, int count, int per_row, const std::function<QString(int)>& label,
                 const std::function<QColor(int)>& fill,
                 const std::function<QColor(int)>& lettering = nullptr) {
    // Rows round up: 100 tags at 10 per row need 10 rows, so GridStrip is 230 x 110. The width
    // uses min(count, per_row), so a strip shorter than one row is only count cells wide.
    const int rows = (count + per_row - 1) / per_row;
    QPixmap pm = Blank(w * std::min(count, per_row), h * rows);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(SmallFont(9));
    for (int i = 0; i < count; ++i) {
        const QRectF cell(w * (i % per_row), h * (i / per_row), w, h);
        const QColor c = fill(i);
        p.setPen(c.darker(160));
        p.setBrush(c);
        // The half-pixel inset keeps the antialiased border inside its own cell rather than
        // spilling into the neighbouring tag.
        p.drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        // Without a lettering function, the text colour follows the fill: black on fills with
        // lightness above 140, white otherwise.
        p.setPen(lettering ? lettering(i) : c.lightness() > 140 ? QColor(Qt::black) : QColor(Qt::white));
        p.drawText(cell, Qt::AlignCenter, label(i));
    }
    return pm;
}

// The roster's marks are told apart by their lettering, as its legend says: a walk-on's
// position and a red-shirted player's class in yellow, a fifth-year senior's "Sr" in green.
constexpr QColor kPlainLettering(255, 255, 255);
constexpr QColor kYellowLettering(255, 230, 0);
constexpr QColor kGreenLettering(60, 220, 60);
constexpr QColor kTagFace(40, 48, 72);

QPixmap PositionStrip() {
    // Each position gets two adjacent cells, plain then yellow: cell 2k is position QB + k, and
    // cell 2k + 1 is the same position lettered as a walk-on. The 32 cells form a single row.
    return TagStrip(
        30, 11, 32, 32, [](int i) { return QString::fromLatin1(PositionAbbreviation(QB + i / 2)); },
        [](int) { return kTagFace; }, [](int i) { return i % 2 == 0 ? kPlainLettering : kYellowLettering; });
}

QPixmap ClassStrip() {
    return TagStrip(
        23, 11, 9, 9, [](int i) { return QString::fromLatin1(kClassNames[static_cast<std::size_t>(i)]); },
        [](int) { return kTagFace; },
        [](int i) {
            // Index 8 is tested first because it also satisfies i >= 4 and would otherwise get
            // yellow lettering.
            if (i == 8) return kGreenLettering;
            return i >= 4 ? kYellowLettering : kPlainLettering;
        });
}

QPixmap GridStrip() {
    // Tags read 1 to 100, so index i shows i + 1. No lettering function is passed, so TagStrip
    // picks black or white by the fill's lightness.
    return TagStrip(
        23, 11, 100, 10, [](int i) { return QString::number(i + 1); },
        [](int i) { return QColor::fromHsv((i * 29) % 360, 120, 210); });
}

// 11 x 11 pictures: TV sets, small marks and weather.
QPixmap SmallStrip(int id) {
    constexpr int kCount = 8;
    QPixmap pm = Blank(11 * kCount, 11);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < kCount; ++i) {
        p.save();
        p.translate(11 * i, 0);
        // The hue includes id, so the TV and small strips, which share this loop, come out in
        // different colours.
        const QColor c = QColor::fromHsv((i * 53 + id * 11) % 360, 150, 190);
        if (id == kTvStrip) {
            p.setPen(QColor(30, 30, 30));
            p.setBrush(QColor(60, 60, 70));
            p.drawRoundedRect(QRectF(0.5, 2.5, 10, 8), 1.5, 1.5);
            p.fillRect(QRectF(2, 4, 7, 5), c);
            p.drawLine(QPointF(3, 0), QPointF(5.5, 2.5));
            p.drawLine(QPointF(8, 0), QPointF(5.5, 2.5));
        } else if (id == kWeatherStrip) {
            // The weather strip alternates a sun in even cells with a cloud of two overlapping
            // ellipses in odd cells.
            if (i % 2 == 0) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(250, 200, 30));
                p.drawEllipse(QRectF(2, 2, 7, 7));
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(170, 180, 200));
                p.drawEllipse(QRectF(1, 3, 6, 5));
                p.drawEllipse(QRectF(4, 2, 6, 6));
            }
        } else {
            p.setPen(c.darker(160));
            p.setBrush(c);
            QPolygonF star;
            // Ten points alternate radius 5 and 2.2, 36 degrees apart, starting straight up at -90
            // degrees, which gives a five-pointed star centred in the 11 x 11 cell.
            for (int k = 0; k < 10; ++k) {
                const double a = -M_PI / 2 + k * M_PI / 5;
                const double rad = k % 2 == 0 ? 5.0 : 2.2;
                star << QPointF(5.5 + rad * std::cos(a), 5.5 + rad * std::sin(a));
            }
            p.drawPolygon(star);
        }
        p.restore();
    }
    return pm;
}

QPixmap Make(int id) {
    // An id with no case yields a null pixmap, which Picture then caches like any other result.
    switch (id) {
        case kToolbar:
            return ToolbarStrip();
        case kOpenGameBackground:
            return OpenGameBackground();
        case kNoGameBackground:
            return NoGameBackground();
        case kIconStrip:
            return IconStrip();
        case kTvStrip:
        case kSmallStrip:
        case kWeatherStrip:
            return SmallStrip(id);
        case kFormationSheet:
            return FormationSheet();
        case kFormationBackground:
            return FormationBackground();
        case kPositionStrip:
            return PositionStrip();
        case kClassStrip:
            return ClassStrip();
        case kGridStrip:
            return GridStrip();
        case kAboutPicture:
            return AboutPicture();
        case kAboutLeft:
            return AboutSide(true);
        case kAboutRight:
            return AboutSide(false);
        case kTopHighSchoolsBanner:
            return TopHighSchoolsBanner();
        case kHighSchoolMarker:
            return HighSchoolMarker();
        case kTrophy2:
            return PlayerOfYearTrophy();
        case kTrophy4:
            return CoachOfYearTrophy();
        case kLetters:
            return LetteringSheet();
        default:
            return {};
    }
}

}  // namespace

const QPixmap& Picture(int id) {
    // Each picture is drawn on its first request and kept for the rest of the run. A null result
    // is stored too, so an unknown id is never drawn again.
    static QHash<int, QPixmap> cache;
    auto it = cache.find(id);
    if (it == cache.end()) it = cache.insert(id, Make(id));
    return *it;
}

QSize StripCellSize(int id) {
    switch (id) {
        case kToolbar:
            return {16, 15};
        case kIconStrip:
            return {kIconSize, kIconSize};
        case kTvStrip:
        case kSmallStrip:
        case kWeatherStrip:
            return {11, 11};
        case kPositionStrip:
            return {30, 11};
        case kClassStrip:
        case kGridStrip:
            return {23, 11};
        default:
            // Ids without a strip entry count as one cell the size of the whole picture, so
            // StripPicture returns the picture for index 0 and nothing for higher indexes.
            return Picture(id).size();
    }
}

QPixmap StripPicture(int id, int index) {
    const QPixmap& strip = Picture(id);
    const QSize cell = StripCellSize(id);
    if (strip.isNull() || index < 0) return {};
    // Cells per row come from the picture's width: GridStrip's 230 / 23 gives 10, so index 37 is
    // column 7, row 3, with source (161, 33, 23, 11).
    const int per_row = std::max(1, strip.width() / cell.width());
    const QRect source(cell.width() * (index % per_row), cell.height() * (index / per_row), cell.width(),
                       cell.height());
    // An index past the last cell falls outside the picture and yields a null pixmap; GridStrip
    // index 100 would start at y 110, just below its 110 rows.
    if (!strip.rect().contains(source)) return {};
    return strip.copy(source);
}

QIcon ToolbarIcon(int command_id) {
    int i = 0;
    // A separator is skipped before the comparison, so it can never match; a command missing from
    // ToolbarOrder gets a null icon.
    for (const int id : ToolbarOrder()) {
        if (id == cmd::kSeparator) continue;
        if (id == command_id) return QIcon(StripPicture(kToolbar, i));
        ++i;
    }
    return {};
}

}  // namespace elm::art
