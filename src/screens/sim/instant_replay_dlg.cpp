/*
 * Shows the instant replay screen: a 200 by 200 picture, six camera buttons each with a lamp
 * beside it, four arrow buttons, a caption and Exit. Every button and lamp leads to Press(), which
 * passes the press to the InstantReplay model. Camera presses also relight the lamps and reload
 * the picture, and every press refreshes the caption from the model. Pictures come from bitmaps in
 * the install folder when they are there, otherwise from DrawMarker.
 */
#include "screens/sim/instant_replay_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

#include "screens/sim/game_screen_colors.h"
#include "ui/dialog_look.h"

namespace elm {

namespace {

// Indexed by button number: the first kCameras entries name the cameras and the last four are Up,
// Down, Left and Right; the same strings also build the lamps' object names.
constexpr const char* kButtonTexts[InstantReplay::kButtons] = {
    "Camera 1", "Camera 2", "Zoom Cam", "Super Duper Zoom", "Referee Cam", "Quarterback Cam", "Up",
    "Down",     "Left",     "Right"};

// Our own picture of the orange 20-yard marker on the sideline, framed by each camera.
QImage DrawMarker(int camera) {
    struct View {
        double scale;
        double dx, dy;
        double tilt;
    };
    // Every camera keeps the whole marker inside its 200 x 200 frame; the closest one centres
    // on the marker so the caterpillar on it is in view as well.
    static constexpr View kViews[6] = {{0.45, 40, 30, 0}, {0.8, 0, 0, -8},  {1.4, -20, -20, 0},
                                       {1.9, 0, -5, 0},   {1.0, 0, 10, 12}, {0.9, 10, -5, 180}};
    // camera is not checked here; ReplayPicture clamps it to 0..5 before calling.
    const View& v = kViews[camera];
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(QColor(52, 128, 58));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Turf stripes.
    for (int y = 0; y < 200; y += 40) p.fillRect(0, y, 200, 20, QColor(60, 140, 64));
    // The stripes above are painted before this transform, so they stay level and unscaled for
    // every camera. The transform puts the drawing point (100 - dx, 100 - dy) at the frame centre,
    // then rotates by tilt and magnifies by scale around it. For camera 2 (scale 1.4, dx = dy =
    // -20), the point (120, 120) lands at the centre at 1.4 times its size, and camera 5's tilt of
    // 180 shows the marker upside down.
    p.translate(100, 100);
    p.rotate(v.tilt);
    p.scale(v.scale, v.scale);
    p.translate(-100 + v.dx, -100 + v.dy);
    // The yard line and the pylon-like marker.
    p.fillRect(QRectF(96, 0, 8, 200), QColor(240, 240, 240));
    QPainterPath marker;
    marker.moveTo(70, 150);
    marker.lineTo(130, 150);
    marker.lineTo(120, 60);
    marker.lineTo(80, 60);
    marker.closeSubpath();
    p.fillPath(marker, QColor(245, 130, 20));
    p.setPen(QPen(QColor(90, 40, 0), 2));
    p.drawPath(marker);
    // "20" in block strokes, no font needed.
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::SquareCap));
    const QPointF two[] = {{84, 80}, {98, 80}, {98, 100}, {84, 100}, {84, 120}, {98, 120}};
    p.drawPolyline(two, 6);
    p.drawRect(QRectF(104, 80, 12, 40));
    // Only camera 3, the closest view at scale 1.9, adds five dots 2.2 apart low on the marker.
    if (camera == 3) {  // the tiny caterpillar
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 200, 40));
        for (int k = 0; k < 5; ++k) p.drawEllipse(QPointF(108 + k * 2.2, 132), 1.4, 1.4);
    }
    return img;
}

}  // namespace

QImage ReplayPicture(const std::filesystem::path& install, int camera) {
    // An out-of-range camera is pinned to the nearest end, so -1 gives camera 0 and 9 gives camera
    // 5.
    camera = std::clamp(camera, 0, InstantReplay::kCameras - 1);
    // File names count from 1: camera 2 loads ydmark3.bmp.
    const auto path = install / "pictures" / ("ydmark" + std::to_string(camera + 1) + ".bmp");
    QImage file;
    // Only the top-left 200 by 200 of a loaded bitmap is used, which matches the label's fixed
    // size.
    if (file.load(QString::fromStdString(path.string()))) return file.copy(0, 0, 200, 200);
    return DrawMarker(camera);
}

CInstantReplayDlg::CInstantReplayDlg(std::filesystem::path install, const CColorScheme& scheme,
                                     QWidget* parent)
    : QDialog(parent), install_(std::move(install)) {
    setWindowTitle(QStringLiteral("Instant Replay"));
    ApplySchemeBackground(*this, scheme);
    picture_ = new QLabel(this);
    picture_->setFixedSize(200, 200);
    caption_ = new QLabel(this);
    caption_->setWordWrap(true);
    caption_->setMinimumHeight(60);
    auto* cameras = new QGridLayout;
    auto* arrows = new QGridLayout;
    for (int k = 0; k < InstantReplay::kButtons; ++k) {
        auto* b = MakeSchemeButton(this, QString::fromLatin1(kButtonTexts[k]), &scheme);
        // Camera buttons get a minimum width of 150, arrow buttons 60.
        b->setMinimumSize(k < InstantReplay::kCameras ? 150 : 60, 24);
        connect(b, &QPushButton::clicked, this, [this, k] { Press(k); });
        buttons_[static_cast<std::size_t>(k)] = b;
        // Arrow buttons get no lamp; they are placed in the arrow grid after the loop.
        if (k >= InstantReplay::kCameras) continue;
        auto* lamp = MakeSchemeButton(this, QString(), &scheme);
        lamp->setObjectName(SnakeName(kButtonTexts[k]) + QStringLiteral("_lamp"));
        lamp->style = CTarnBtn::BlueLamp;  // the brightest lit-against-dark of the lamps
        // Camera 0's lamp starts lit.
        lamp->state = k == 0 ? CTarnBtn::Lit : CTarnBtn::Normal;
        lamp->setFixedSize(24, 24);
        connect(lamp, &QPushButton::clicked, this, [this, k] { Press(k); });
        lamps_[static_cast<std::size_t>(k)] = lamp;
        cameras->addWidget(lamp, k, 0);
        cameras->addWidget(b, k, 1);
    }
    // Up, Left, Right and Down form a cross in a 3 by 3 grid, with the centre cell empty.
    arrows->addWidget(buttons_[6], 0, 1);
    arrows->addWidget(buttons_[8], 1, 0);
    arrows->addWidget(buttons_[9], 1, 2);
    arrows->addWidget(buttons_[7], 2, 1);
    auto* exit = MakeSchemeButton(this, QStringLiteral("Exit"), &scheme);
    exit->setMinimumSize(80, 26);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    auto* right = new QVBoxLayout;
    right->addLayout(cameras);
    right->addLayout(arrows);
    right->addStretch(1);
    right->addWidget(exit);
    auto* top = new QHBoxLayout;
    top->addWidget(picture_);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(caption_);
    // Shows the model's starting picture before any button is pressed.
    ShowPicture();
}

void CInstantReplayDlg::Press(int button) {
    replay_.Press(button);
    // Only camera presses change the lamps and the picture here; arrow presses reach the model and
    // change the caption only.
    if (button < InstantReplay::kCameras) {
        for (int k = 0; k < InstantReplay::kCameras; ++k) {
            CTarnBtn* lamp = lamps_[static_cast<std::size_t>(k)];
            lamp->state = k == button ? CTarnBtn::Lit : CTarnBtn::Normal;
            // The state is assigned directly, so update() asks for a repaint to show it.
            lamp->update();
        }
        ShowPicture();
    }
    caption_->setText(QString::fromStdString(replay_.caption()));
}

void CInstantReplayDlg::ShowPicture() {
    // The picture index comes from the model, not from the button that was pressed.
    picture_->setPixmap(QPixmap::fromImage(ReplayPicture(install_, replay_.picture())));
}

}  // namespace elm
