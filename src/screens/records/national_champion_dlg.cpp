/*
 * Builds two dialogs over the league's champion history. The trophy dialog computes its lettering
 * once in the constructor with EngraveChampionTrophy and repaints it from that result. Its View
 * List button builds champion rows from the same league and school names and runs the list dialog
 * modally over itself. The list dialog puts one line per row, with Print and Exit buttons.
 * TrophyPicture keeps a reference to its dialog and hands every paint to PaintTrophy, so the
 * trophy's state lives only in the dialog, which is also the picture's Qt parent.
 */
#include "screens/records/national_champion_dlg.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/artwork.h"
#include "ui/artwork_champion.h"
#include "ui/dialog_look.h"
#include "ui/report_screen.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

// A widget that holds no trophy state of its own: its size is the trophy image's size and its
// painting is done by the dialog it refers to.
class TrophyPicture : public QWidget {
public:
    TrophyPicture(const CNationalChampionDlg& dlg, QWidget* parent) : QWidget(parent), dlg_(dlg) {
        setObjectName(QStringLiteral("trophy_picture"));
        // The fixed size keeps the layout from stretching the picture beyond the pixmap drawn at
        // the origin.
        setFixedSize(kTrophy1Width, kTrophy1Height);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        dlg_.PaintTrophy(p);
    }

private:
    const CNationalChampionDlg& dlg_;
};

// Both dialogs' buttons share this 105-pixel minimum, so Print and Exit, or View List and Exit,
// come out the same width.
CTarnBtn* Button(QWidget* parent, const char* text, const char* name, const CColorScheme* scheme) {
    CTarnBtn* b = MakeSchemeButton(parent, QString::fromUtf8(text), scheme, QString::fromLatin1(name));
    b->setMinimumWidth(105);
    return b;
}

}  // namespace

CNationalChampionsDlg::CNationalChampionsDlg(std::vector<ChampionRow> rows, const CColorScheme* scheme,
                                             QWidget* parent)
    : QDialog(parent), rows_(std::move(rows)), list_(new CTarnList(this)) {
    setWindowTitle(QStringLiteral("Tarnwick National Champions"));
    setObjectName(QStringLiteral("national_champions_dialog"));
    ApplyDialogColors(*this, scheme);
    list_->setObjectName(QStringLiteral("champions_list"));
    if (scheme != nullptr) list_->SetColorScheme(scheme);
    list_->SetSmallImages(art::Picture(art::kIconStrip));
    // 250 x 226 dialog units, the list 236 wide: its columns share 220 of it, 40 and 180.
    resize(375, 395);
    // With client = 336, the Year column gets 336 * 40 / 220 = 61 and Champion gets 336 * 180 /
    // 220 = 274, because integer division truncates each.
    const int client = 354 - 18;  // room kept for the scroll bar
    list_->InsertColumn(0, QStringLiteral("Year"), Qt::AlignLeft, client * 40 / 220);
    list_->InsertColumn(1, QStringLiteral("Champion"), Qt::AlignLeft, client * 180 / 220);
    list_->SetHeaderItemOwnerDraw(0);
    list_->SetHeaderItemOwnerDraw(1);
    // List row r shows rows_[r]; its item data is the row's entry, not its position.
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        const ChampionRow& row = rows_[static_cast<std::size_t>(r)];
        list_->InsertItem(r, Q(row.year), kChampionIcon);
        list_->SetItemText(r, 1, Q(row.champion));
        list_->SetItemData(r, row.entry);
    }
    // The stripes are laid after the last insert, so they cover every row.
    list_->UpdateStripeBackground();
    print_ = Button(this, "&Print", "print_button", scheme);
    auto* exit = Button(this, "E&xit", "exit_button", scheme);
    // The lines are taken from PrintLines at click time and handed to PrintGuarded as a callback
    // rather than as a ready list.
    connect(print_, &QPushButton::clicked, this, [this] {
        PrintGuarded(this, [this] {
            QStringList lines;
            for (const std::string& l : PrintLines()) lines << Q(l);
            return lines;
        });
    });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print_);
    buttons->addStretch();
    buttons->addWidget(exit);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
}

// trophy_ is initialized after school_names_ because of their declaration order, so
// EngraveChampionTrophy sees the moved-in names. The picture receives *this before the body runs,
// but it only reads it when painting.
CNationalChampionDlg::CNationalChampionDlg(const League& league, std::vector<std::string> school_names,
                                           const CColorScheme* scheme, QPixmap letters, QWidget* parent)
    : QDialog(parent),
      league_(league),
      school_names_(std::move(school_names)),
      scheme_(scheme),
      letters_(std::move(letters)),
      trophy_(EngraveChampionTrophy(league, school_names_)),
      picture_(new TrophyPicture(*this, this)) {
    setWindowTitle(QStringLiteral("Tarnwick National Champion"));
    setObjectName(QStringLiteral("national_champion_dialog"));
    ApplyDialogColors(*this, scheme);
    view_list_ = Button(this, "&View List", "view_list_button", scheme);
    auto* exit = Button(this, "E&xit", "exit_button", scheme);
    connect(view_list_, &QPushButton::clicked, this, &CNationalChampionDlg::OnViewList);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(view_list_);
    // The double stretch between the two buttons pushes them apart, with single stretches at the
    // edges.
    buttons->addStretch(2);
    buttons->addWidget(exit);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture_);
    layout->addLayout(buttons);
}

void CNationalChampionDlg::PaintTrophy(QPainter& p) const {
    p.drawPixmap(0, 0, art::ChampionTrophy());
    // Without a lettering sheet, only the bare trophy is drawn.
    if (letters_.isNull()) return;
    // Each glyph copies its source rectangle out of the lettering sheet onto the trophy at its own
    // x, y.
    for (const GlyphPlacement& g : trophy_.glyphs)
        p.drawPixmap(g.x, g.y, letters_, g.source.x, g.source.y, g.source.width, g.source.height);
}

void CNationalChampionDlg::OnViewList() {
    // The rows are rebuilt from the league on every click. The list dialog lives on the stack and
    // is destroyed when exec returns.
    CNationalChampionsDlg list(ChampionRows(league_, school_names_), scheme_, this);
    list.exec();
}

}  // namespace elm
