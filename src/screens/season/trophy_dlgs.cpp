/*
 * Draws the trophy screens. The base dialog paints the trophy picture and its glyphs into one
 * image when it is built, shows it in a fixed-size label, and offers View List and Exit. Each
 * subclass passes its caption, layout, fallback picture, and the Trophy worked out from the league
 * and names, then opens its own list dialog from OnViewList with the same inputs.
 */
#include "screens/season/trophy_dlgs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "screens/season/honours_dlgs.h"
#include "ui/artwork.h"
#include "ui/artwork_honours.h"
#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"

namespace elm {

QImage PaintTrophy(const QImage& trophy, const QImage& letters, const std::vector<GlyphPlacement>& glyphs) {
    // The canvas is always kTrophyWidth x kTrophyHeight on black: a smaller picture leaves black
    // round it, and a larger one is cut to that size.
    QImage out(kTrophyWidth, kTrophyHeight, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    p.drawImage(0, 0, trophy, 0, 0, kTrophyWidth, kTrophyHeight);
    for (const GlyphPlacement& g : glyphs)
        p.drawImage(g.x, g.y, letters, g.source.x, g.source.y, g.source.width, g.source.height);
    return out;
}

CTrophyDlg::CTrophyDlg(const QString& caption, HonoursScreenInputs inputs, const TrophyLayout& layout,
                       int fallback_picture, Trophy trophy, QWidget* parent)
    : QDialog(parent), in_(std::move(inputs)), trophy_(std::move(trophy)) {
    setWindowTitle(caption);
    ApplyDialogColors(*this, in_.scheme);
    // A picture file that cannot be read gives way to our own drawing of it.
    picture_ = PaintTrophy(art::PictureFile(in_.install, layout.picture, fallback_picture),
                           art::PictureFile(in_.install, "letters.bmp", art::kLetters), trophy_.glyphs);
    auto* label = new QLabel(this);
    label->setFixedSize(kTrophyWidth, kTrophyHeight);
    label->setPixmap(QPixmap::fromImage(picture_));
    CTarnBtn* view =
        MakeSchemeButton(this, QStringLiteral("&View List"), in_.scheme, QStringLiteral("view_list_button"));
    CTarnBtn* exit =
        MakeSchemeButton(this, QStringLiteral("E&xit"), in_.scheme, QStringLiteral("exit_button"));
    // Same 90 x 26 minimum as the list screens' buttons.
    for (CTarnBtn* b : {view, exit}) b->setMinimumSize(90, 26);
    connect(view, &QPushButton::clicked, this, [this] { OnViewList(); });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(view);
    buttons->addWidget(exit);
    auto* layout_box = new QVBoxLayout(this);
    layout_box->addWidget(label);
    layout_box->addLayout(buttons);
    // SetFixedSize fixes the dialog to its layout's size hint, so the window fits the picture and
    // cannot be resized.
    layout_box->setSizeConstraint(QLayout::SetFixedSize);
}

CCoachOfYearDlg::CCoachOfYearDlg(HonoursScreenInputs inputs, QWidget* parent)
    : CTrophyDlg(QStringLiteral("Coach of the Year"), inputs, kCoachTrophy, art::kTrophy4,
                 CoachOfYearTrophy(*inputs.league, inputs.names), parent) {}

void CCoachOfYearDlg::OnViewList() {
    // The list runs modally over the trophy with the same inputs this screen was given.
    CCoachOfYearListDlg list(in_, this);
    list.exec();
}

CPlayerOfYearDlg::CPlayerOfYearDlg(HonoursScreenInputs inputs, QWidget* parent)
    : CTrophyDlg(QStringLiteral("Player of the Year"), inputs, kPlayerTrophy, art::kTrophy2,
                 PlayerOfYearTrophy(*inputs.league, inputs.names), parent) {}

void CPlayerOfYearDlg::OnViewList() {
    CPlayerOfYearListDlg list(in_, this);
    list.exec();
}

}  // namespace elm
