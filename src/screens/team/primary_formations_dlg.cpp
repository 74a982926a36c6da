/*
 * Builds the Primary Formations dialog: explanation labels, then one group each for offense and
 * defense, each with a formation picture, a wrapped description and a combo of choices.
 * PrimaryFormationsEditor holds the chosen indexes and the rules. Each combo change goes to the
 * editor first, and GetFormationDescription then redraws both texts and both pictures from the
 * editor's state. OK tells the editor to commit before the dialog closes, while Cancel only
 * rejects. CFormationPicture paints one fixed-size tile cut from the formation sheet over the
 * background.
 */
#include "screens/team/primary_formations_dlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/artwork.h"
#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"

namespace elm {

CFormationPicture::CFormationPicture(QWidget* parent) : QWidget(parent) {
    // The widget is fixed to one tile's size, so the layout never stretches the picture.
    setFixedSize(kTileWidth, kTileHeight);
}

void CFormationPicture::SetTile(TileOrigin tile) {
    // Only stores the tile and schedules a repaint; the drawing happens in paintEvent.
    tile_ = tile;
    update();
}

void CFormationPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The background goes down first and the sheet tile at tile_.x, tile_.y is drawn over it, both
    // clipped to one tile's size.
    p.drawPixmap(0, 0, art::Picture(art::kFormationBackground), 0, 0, kTileWidth, kTileHeight);
    p.drawPixmap(0, 0, art::Picture(art::kFormationSheet), tile_.x, tile_.y, kTileWidth, kTileHeight);
}

CPrimaryFormationsDlg::CPrimaryFormationsDlg(int offense, int defense, int game_stage,
                                             const std::string& school_name, const CColorScheme* scheme,
                                             QWidget* parent)
    : QDialog(parent), editor_(offense, defense, game_stage) {
    setObjectName(QStringLiteral("primary_formations_dialog"));
    ApplyDialogColors(*this, scheme);
    auto* top = new QVBoxLayout(this);
    for (const char* line : PrimaryFormationsExplanation())
        top->addWidget(new QLabel(QString::fromLatin1(line), this));

    // Builds one titled group and returns its three widgets through the reference parameters; side
    // prefixes their object names, as in offense_combo.
    const auto group = [&](const char* title, const QString& side, CFormationPicture*& picture, QLabel*& text,
                           QComboBox*& combo) {
        auto* box = new QGroupBox(QString::fromLatin1(title), this);
        auto* row = new QHBoxLayout(box);
        picture = new CFormationPicture(box);
        picture->setObjectName(side + QStringLiteral("_picture"));
        text = new QLabel(box);
        text->setObjectName(side + QStringLiteral("_description_label"));
        text->setWordWrap(true);
        combo = new QComboBox(box);
        combo->setObjectName(side + QStringLiteral("_combo"));
        row->addWidget(picture);
        row->addWidget(text, 1);
        row->addWidget(combo);
        top->addWidget(box);
    };
    group("Primary Offensive Formation", QStringLiteral("offense"), offense_picture_, offense_text_,
          offense_combo_);
    group("Primary Defensive Formation", QStringLiteral("defense"), defense_picture_, defense_text_,
          defense_combo_);
    for (const FormationChoice& c : OffensiveFormationChoices())
        offense_combo_->addItem(QString::fromLatin1(c.text));
    for (const FormationChoice& c : DefensiveFrontChoices())
        defense_combo_->addItem(QString::fromLatin1(c.text));
    // The indexes are set before the signals are connected, so setting them does not call into the
    // editor.
    offense_combo_->setCurrentIndex(editor_.offense());
    defense_combo_->setCurrentIndex(editor_.defense());
    // Outside the start of the year the formation can be seen but not changed.
    offense_combo_->setEnabled(editor_.offense_enabled());
    // The editor is updated first, so the redraw reads the new choice.
    connect(offense_combo_, &QComboBox::currentIndexChanged, this, [this](int i) {
        editor_.ChooseOffense(i);
        GetFormationDescription();
    });
    connect(defense_combo_, &QComboBox::currentIndexChanged, this, [this](int i) {
        editor_.ChooseDefense(i);
        GetFormationDescription();
    });

    ok_ = MakeSchemeButton(this, tr("OK"), scheme, QStringLiteral("ok_button"));
    cancel_ = MakeSchemeButton(this, tr("Cancel"), scheme, QStringLiteral("cancel_button"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &CPrimaryFormationsDlg::OnOK);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    top->addLayout(RightAlignedRow({ok_, cancel_}));

    setWindowTitle(QStringLiteral("Primary Formations - ") + Q(school_name));
    // Fills the texts and pictures for the starting choices, since no combo signal fired during
    // setup.
    GetFormationDescription();
}

void CPrimaryFormationsDlg::GetFormationDescription() {
    offense_text_->setText(QString::fromLatin1(editor_.OffenseDescription()));
    defense_text_->setText(QString::fromLatin1(editor_.DefenseDescription()));
    offense_picture_->SetTile(FormationTile(editor_.offense()));
    defense_picture_->SetTile(FrontTile(editor_.defense()));
    update();
}

void CPrimaryFormationsDlg::OnOK() {
    // Ok runs before accept, so the editor's accepted state and choices are settled when exec
    // returns.
    editor_.Ok();
    accept();
}

}  // namespace elm
