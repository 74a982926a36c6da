/*
 * Drives the Player of the Year ballot. PlayerOfYearVote keeps the counts and the order of the
 * states, and the dialog shows them. Voting locks the combo and button, casts the user's choice
 * and starts a single-shot timer. Each timeout asks the vote for the next state, redraws the
 * table, and rearms the timer at the slider's current speed until the vote reports none left.
 * QtPlayerOfYearBallot runs the dialog modally and returns the winner only if the count finished.
 */
#include "screens/season/vote_player_of_year_dlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {
constexpr int kCandidateIcon = 75;
// Index of the "State" column in SetColumns below; column 4 is "Total".
constexpr int kStateColumn = 3;
}  // namespace

CVotePlayerOfYearDlg::CVotePlayerOfYearDlg(HonoursScreenInputs inputs, CLeagueEngine& engine,
                                           std::vector<int> candidates, QWidget* parent)
    : CHonoursListDlg(QStringLiteral("Vote for Player of the Year"), inputs.scheme, false, parent),
      in_(std::move(inputs)),
      vote_(*in_.league, engine, std::move(candidates)) {
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("players_combo"));
    vote_button_ = MakeButton(QStringLiteral("&Vote"));
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("vote_slider"));
    // The slider is read again at every StartTimer, so moving it during the count changes the next
    // interval.
    slider_->setRange(0, PlayerOfYearVote::kSliderMax);
    slider_->setValue(PlayerOfYearVote::kSliderStart);
    auto* row = new QHBoxLayout;
    row->addWidget(combo_, 1);
    row->addWidget(vote_button_);
    row->addWidget(new QLabel(QStringLiteral(">>> Speed of Vote >>>"), this));
    row->addWidget(slider_);
    top_->addLayout(row);
    SetColumns({{"Name", 120},
                {"Team", 50},
                {"Statistics", 180},
                {"State", 100, Qt::AlignRight},
                {"Total", 100, Qt::AlignRight}},
               550, true);
    std::vector<ListRowText> rows;
    // Rows, combo entries and names_ are all added in candidate order k, and row k carries k as
    // its item data; OnVote and ShowState rely on index k meaning the same candidate in each.
    for (int k = 0; k < vote_.seeds(); ++k) {
        names_.push_back(vote_.CandidateName(k, in_.names));
        const int player = vote_.candidates()[static_cast<std::size_t>(k)];
        const std::string stats = PlayerOfYearVote::StatisticsLine(in_.league->player(player));
        rows.push_back(
            {{names_.back(), vote_.CandidateTeam(k, in_.names), stats, "0", "0"}, kCandidateIcon, k});
        combo_->addItem(QString::fromStdString(names_.back()));
    }
    FillHonoursList(*list(), rows);
    combo_->setCurrentIndex(0);
    FitLastColumn();
    // Single shot: each tick arms the next only after its redraw, picking up the slider's current
    // value.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { OnTimer(); });
    connect(vote_button_, &QPushButton::clicked, this, [this] { OnVote(); });
    connect(list(), &CTarnList::rowActivated, this, [this] { OnDblClkCandidate(); });
    resize(760, 420);
}

void CVotePlayerOfYearDlg::StartTimer() { timer_.start(PlayerOfYearVote::IntervalMs(slider_->value())); }

void CVotePlayerOfYearDlg::OnVote() {
    // A second Vote after the first is ignored.
    if (vote_.voted()) return;
    vote_.OnVote(combo_->currentIndex());
    combo_->setEnabled(false);
    vote_button_->setEnabled(false);
    // The neutral state heading and the counts show before the first tick arrives.
    ShowState(PlayerOfYearVote::kNeutralState);
    StartTimer();
}

void CVotePlayerOfYearDlg::OnTimer() {
    timer_.stop();
    // The count is over one tick after the last state: no timer after that.
    if (!vote_.OnTimer()) return;
    ShowState(vote_.last_state());
    StartTimer();
}

void CVotePlayerOfYearDlg::ShowState(int state) {
    const std::string heading = PlayerOfYearVote::StateHeading(state, in_.names);
    list()->list_model().SetColumnHeading(kStateColumn, QString::fromStdString(heading));
    const int leader = vote_.Leader();
    for (int k = 0; k < vote_.seeds(); ++k) {
        // The leader gets a "**" prefix drawn from the plain name in names_, so marks never pile
        // up from one state to the next.
        const std::string name = (k == leader ? "**" : "") + names_[static_cast<std::size_t>(k)];
        list()->SetItemText(k, 0, QString::fromStdString(name));
        list()->SetItemText(k, kStateColumn, QString::number(vote_.state_votes(k)));
        list()->SetItemText(k, 4, QString::number(vote_.total(k)));
    }
    FitLastColumn();
    update();
}

void CVotePlayerOfYearDlg::OnDblClkCandidate() {
    const int row = list()->GetSelectedRow();
    // Nothing happens with no row selected or no open-player handler set.
    if (row < 0 || !in_.on_open_player) return;
    in_.on_open_player(this, vote_.candidates(), row);
}

int QtPlayerOfYearBallot::Vote(const League& league, const std::vector<int>& candidates) {
    // A copy of the stored inputs with its league pointer swapped for the league of this vote.
    HonoursScreenInputs inputs = in_;
    inputs.league = &league;
    CVotePlayerOfYearDlg dlg(inputs, engine_, candidates, parent_);
    dlg.exec();
    // A user who closes the dialog before the count ends gets -1 rather than a winner.
    return dlg.vote().finished() ? dlg.vote().winner() : -1;
}

}  // namespace elm
