/*
 * Hosts the blackjack table in a fixed-size dialog made of the buttons from kButtons, a painted
 * surface and a text line. Button presses and timer ticks go to the table. After each one, Sync
 * copies the table's enabling and lit or pressed states onto the buttons, runs or stops the timer
 * by TimerRunning and asks for a repaint. The surface's paint event calls PaintTable, which draws
 * the felt, the table's sprites and its advice text. rng_, draws_ and table_ are each built from
 * the one before, so their declaration order matters.
 */
#include "screens/blackjack/blackjack_dlg.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "blackjack/table_sprites.h"
#include "ui/artwork_blackjack.h"
#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"

namespace elm {

using namespace blackjack;

namespace {

// Dialog units to pixels: wide enough that the felt's 400 x 260 pixels fit the picture's
// 271 x 152 units.
constexpr double kUnitX = 1.5;
constexpr double kUnitY = 1.75;
// Each value is truncated toward zero: Units(62, 7, 80, 14) gives x 93, y 12 (from 12.25), width
// 120 and height 24 (from 24.5).
QRect Units(int x, int y, int w, int h) {
    return QRect(static_cast<int>(x * kUnitX), static_cast<int>(y * kUnitY), static_cast<int>(w * kUnitX),
                 static_cast<int>(h * kUnitY));
}

// The table's buttons: the command id that the table's rules answer to, the button's name and
// caption, and its place in dialog units.
struct ButtonSpec {
    int id;
    const char* name;
    const char* caption;
    int x, y, w, h;
};
// Bet ids follow kBet10Button in sequence. Press turns an id's offset into the stake, so
// kBet10Button + 2 bets 30.
constexpr ButtonSpec kButtons[] = {
    {kEarlyReshuffleButton, "reshuffle_early", "&Early Reshuffle", 62, 7, 80, 14},
    {kMediumReshuffleButton, "reshuffle_medium", "&Medium Reshuffle", 142, 7, 80, 14},
    {kLateReshuffleButton, "reshuffle_late", "&Late Reshuffle", 222, 7, 80, 14},
    {kOneDeckButton, "decks_one", "&One Deck", 7, 24, 50, 14},
    {kFourDecksButton, "decks_four", "&Four Decks", 57, 24, 50, 14},
    {kCardCountButton, "card_count_show", "&Card Count", 132, 24, 50, 14},
    {kNoCountButton, "card_count_hide", "&No Count", 182, 24, 50, 14},
    {kGiveAdviceButton, "advice_give", "&Give Advice", 258, 24, 50, 14},
    {kHideAdviceButton, "advice_hide", "Hide &Advice", 308, 24, 50, 14},
    {kHitButton, "hit_button", "&Hit", 288, 44, 70, 14},
    {kStandButton, "stand_button", "&Stand", 288, 66, 70, 14},
    {kDoubleButton, "double_button", "&Double", 288, 88, 70, 14},
    {kSplitPairButton, "split_pair_button", "Split &Pair", 288, 110, 70, 14},
    {kBuyInsuranceButton, "buy_insurance_button", "&Buy Insurance", 288, 142, 70, 14},
    {kRejectInsuranceButton, "reject_insurance_button", "&Reject Insurance", 288, 164, 70, 14},
    {kBet10Button, "bet_10", "$&10", 13, 193, 52, 14},
    {kBet10Button + 1, "bet_20", "$&20", 65, 193, 52, 14},
    {kBet10Button + 2, "bet_30", "$&30", 117, 193, 52, 14},
    {kBet10Button + 3, "bet_40", "$&40", 169, 193, 52, 14},
    {kBet50Button, "bet_50", "$&50", 221, 193, 52, 14},
    {kExitButton, "exit_button", "E&xit", 288, 193, 69, 14},
};

// Only forwards painting to the dialog. It is created as the dialog's child, so the referenced
// dialog outlives it.
class TableSurface : public QWidget {
public:
    TableSurface(CBlackjackDlg& dlg, QWidget* parent) : QWidget(parent), dlg_(dlg) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        dlg_.PaintTable(p);
    }

private:
    CBlackjackDlg& dlg_;
};

}  // namespace

CBlackjackDlg::CBlackjackDlg(uint32_t seed, const CColorScheme* scheme, QWidget* parent)
    : QDialog(parent), rng_(seed), draws_(rng_), table_(draws_) {
    setWindowTitle(QStringLiteral("Tarnwick Blackjack"));
    setObjectName(QStringLiteral("blackjack_dialog"));
    // The text line below the table holds a visit's whole summary: four lines of the font,
    // which needs a little more height than the table's own layout gives it.
    const QRect line = Units(10, 211, 345, 20);
    // The line is Units(…, 20), 35 pixels tall. If four font lines plus 4 need more, both the
    // dialog and the label grow by the difference.
    const int line_height = std::max(line.height(), 4 * fontMetrics().lineSpacing() + 4);
    // The base size is 547 x 416 pixels before the extra text height.
    const QRect whole = Units(0, 0, 365, 238).adjusted(0, 0, 0, line_height - line.height());
    setFixedSize(whole.size());
    ApplyDialogColors(*this, scheme);
    for (const ButtonSpec& b : kButtons) {
        CTarnBtn* button =
            MakeSchemeButton(this, QString::fromUtf8(b.caption), scheme, QString::fromLatin1(b.name));
        button->setGeometry(Units(b.x, b.y, b.w, b.h));
        // Sync walks this map, so a button left out of it would never follow the table's state.
        buttons_[b.id] = button;
        const int id = b.id;
        // id is captured by value, so each lambda keeps its own button's id.
        connect(button, &QPushButton::clicked, this, [this, id] { Press(id); });
    }
    surface_ = new TableSurface(*this, this);
    surface_->setObjectName(QStringLiteral("table_picture"));
    // Only the top-left corner uses dialog units. The size comes from the artwork in pixels.
    surface_->setGeometry(
        QRect(Units(7, 40, 0, 0).topLeft(), QSize(art::kCardBoardWidth, art::kCardBoardHeight)));
    // This placeholder lasts only until the first paint, which replaces it with AdviceText.
    text_ = new QLabel(QStringLiteral("Bad Advice"), this);
    text_->setObjectName(QStringLiteral("message_label"));
    text_->setGeometry(line.adjusted(0, 0, 0, line_height - line.height()));
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &CBlackjackDlg::OnTimer);

    // The table is initialised before the first Sync so that Sync reads its starting button
    // states.
    table_.OnInitDialog();
    Sync();
}

CTarnBtn* CBlackjackDlg::button(int id) const {
    const auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second;
}

void CBlackjackDlg::Press(int id) {
    switch (id) {
        case kExitButton:
            // Returns without Sync, because the dialog is closing.
            accept();
            return;
        case kEarlyReshuffleButton:
        case kMediumReshuffleButton:
        case kLateReshuffleButton:
            table_.OnReshuffleSetting(ReshuffleOfButton(id));
            break;
        case kOneDeckButton:
            table_.OnDeckCount(1);
            break;
        case kFourDecksButton:
            table_.OnDeckCount(4);
            break;
        case kCardCountButton:
        case kNoCountButton:
            table_.OnCountMode(id == kCardCountButton ? Counting::CardCount : Counting::NoCount);
            break;
        case kGiveAdviceButton:
        case kHideAdviceButton:
            table_.OnAdviceMode(id == kGiveAdviceButton ? Advising::GiveAdvice : Advising::HideAdvice);
            break;
        case kHitButton:
            table_.OnPlay(kHit);
            break;
        case kStandButton:
            table_.OnPlay(kStand);
            break;
        case kDoubleButton:
            table_.OnPlay(kDouble);
            break;
        case kSplitPairButton:
            table_.OnPlay(kSplit);
            break;
        case kBuyInsuranceButton:
            table_.OnPlay(kBuyInsurance);
            break;
        case kRejectInsuranceButton:
            table_.OnPlay(kRejectInsurance);
            break;
        default:
            // The stake is 10 times the offset plus one: kBet10Button gives 10.
            if (id >= kBet10Button && id <= kBet50Button) table_.OnBet(10 * (id - kBet10Button + 1));
            break;
    }
    // A press while the timer runs only starts its period again.
    Sync();
    if (table_.TimerRunning) timer_.start();
}

void CBlackjackDlg::OnTimer() {
    table_.OnTimer();
    Sync();
}

void CBlackjackDlg::Sync() {
    for (auto& [id, button] : buttons_) {
        button->setEnabled(table_.ButtonEnabled(id));
        const int state = table_.ButtonState(id);
        // 2 maps to Pressed, 1 to Lit and any other value to Normal.
        button->state = state == 2 ? CTarnBtn::Pressed : state == 1 ? CTarnBtn::Lit : CTarnBtn::Normal;
        button->update();
    }
    if (table_.TimerRunning) {
        // An active timer is left alone, so a tick's Sync does not reset its period. Press
        // restarts it explicitly.
        if (!timer_.isActive()) timer_.start();
    } else {
        timer_.stop();
    }
    surface_->update();
}

void CBlackjackDlg::PaintTable(QPainter& p) {
    p.drawPixmap(0, 0, art::CardBoard());
    const QPixmap& sheet = art::CardMap();
    for (const SpriteCopy& s : TableSprites(table_))
        p.drawPixmap(s.x, s.y, sheet, s.src_x, s.src_y, s.width, s.height);
    // The label is only updated while painting. This is why Sync always ends by requesting a
    // repaint.
    text_->setText(QString::fromStdString(table_.AdviceText));
}

}  // namespace elm
