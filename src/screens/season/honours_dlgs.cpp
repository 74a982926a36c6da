/*
 * Implements the season honours dialogs on the shared CHonoursListDlg base. Each dialog builds
 * rows from a league query, turns them into ListRowText (cells, icon, key) and hands them to
 * FillHonoursList, then FitLastColumn. The bowl list opens CBowlInfoDlg for a double-clicked named
 * game. The bowl history, awards and players-of-the-week dialogs refill or re-sort their lists
 * when a combo, category button or column header changes. Row keys index vectors the dialog keeps,
 * except in the bowl list, where the key is the game number, and in awards, where it is a position
 * in the rows just built.
 */
#include "screens/season/honours_dlgs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/qt_text.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"
#include "ui/widget_names.h"

namespace elm {

// --- Bowl and playoff list ------------------------------------------------------------------

CBowlListDlg::CBowlListDlg(HonoursScreenInputs inputs, QWidget* parent)
    : CHonoursListDlg(QStringLiteral("List of Bowl or Playoff Games"), inputs.scheme, true, parent),
      in_(std::move(inputs)) {
    // bowls_ is kept as a member because OnDblClkGame checks bowls_.playoffs and passes the list
    // to the history dialog.
    bowls_ = BuildBowlList(*in_.league, in_.names);
    setWindowTitle(Q(bowls_.caption));
    SetColumns({{"Game", 115}, {"Matchup", 235}, {"Location", 110}, {"Payoff", 70}}, 530, false);
    std::vector<ListRowText> rows;
    for (const BowlGameRow& r : bowls_.rows)
        rows.push_back({{r.name, r.matchup, r.location, r.payoff_text}, r.icon, r.game});
    FillHonoursList(*list(), rows);
    FitLastColumn();
    // A played game's line names both schools with their records and scores: the window widens,
    // within a small screen, until its share shows them whole.
    list()->SetWidthFollowsContents(kListWidthLimit);
    auto* note = new QLabel(QString::fromLatin1(kBowlListNote), this);
    // Inserting at index 0 puts the note before the buttons already in that row.
    buttons_->insertWidget(0, note);
    connect(list(), &CTarnList::rowActivated, this, [this] { OnDblClkGame(); });
    resize(760, 480);
}

void CBowlListDlg::OnDblClkGame() {
    const int row = list()->GetSelectedRow();
    if (row < 0) return;
    const int game = static_cast<int>(list()->GetItemData(row));
    // Only games that have a name (a bowl of the bowl-name table, or any playoff round).
    if (!bowls_.playoffs && game >= static_cast<int>(in_.names.bowls.size())) return;
    CBowlInfoDlg history(in_, bowls_, game, this);
    history.exec();
}

CBowlInfoDlg::CBowlInfoDlg(const HonoursScreenInputs& inputs, const BowlList& games, int game,
                           QWidget* parent)
    : CHonoursListDlg(Q(BowlHistoryCaption(games.playoffs)), inputs.scheme, true, parent),
      in_(inputs),
      games_(games),
      game_(game) {
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("bowl_combo"));
    for (const BowlGameRow& r : games_.rows) combo_->addItem(Q(r.name));
    description_ = new QLabel(this);
    description_->setWordWrap(true);
    top_->addWidget(combo_);
    top_->addWidget(description_);
    list()->suppress_highlight = true;
    SetColumns({{"Year", 20}, {"Result", 80}}, 100, false);
    // The index is set before the signal is connected, so it does not call OnSelectGame;
    // FillResults below fills the first view instead.
    combo_->setCurrentIndex(game_);
    connect(combo_, &QComboBox::currentIndexChanged, this, [this](int index) { OnSelectGame(index); });
    FillResults();
    resize(520, 420);
}

void CBowlInfoDlg::OnSelectGame(int game) {
    // Rejects -1 (cleared combo) and out-of-range indices, leaving game_, the description and the
    // list unchanged.
    if (game < 0 || game >= static_cast<int>(games_.rows.size())) return;
    game_ = game;
    FillResults();
}

QString CBowlInfoDlg::description() const { return description_->text(); }

void CBowlInfoDlg::FillResults() {
    description_->setText(Q(games_.rows[static_cast<std::size_t>(game_)].description));
    // rows_ is kept because PrintLines prints it and the list keys are indices into it.
    rows_ = BowlHistoryRows(*in_.league, game_, in_.names);
    std::vector<ListRowText> rows;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows.push_back({{std::to_string(rows_[i].year), rows_[i].result}, 70, static_cast<qint64>(i)});
    FillHonoursList(*list(), rows);
    FitLastColumn();
}

std::vector<std::string> CBowlInfoDlg::PrintLines() const {
    // Prints the game and rows as last filled, so the printout matches what the list currently
    // shows.
    return BowlHistoryPrintLines(games_.playoffs, games_.rows[static_cast<std::size_t>(game_)].name, rows_);
}

// --- Awards ---------------------------------------------------------------------------------

CAwardsDlg::CAwardsDlg(HonoursScreenInputs inputs, QWidget* parent)
    : CHonoursListDlg(QStringLiteral("Awards"), inputs.scheme, true, parent),
      in_(std::move(inputs)),
      view_(*in_.league) {
    auto* row = new QHBoxLayout;
    // The lambda captures t by value, so each button reports its own category.
    for (int t = 0; t < kAwardCategories; ++t) {
        CTarnBtn* b = MakeButton(QString::fromLatin1(AwardCategoryCaption(t)));
        b->setObjectName(QStringLiteral("category_") + SnakeName(AwardCategoryCaption(t)));
        connect(b, &QPushButton::clicked, this, [this, t] { OnCategory(t); });
        categories_[static_cast<std::size_t>(t)] = b;
        row->addWidget(b);
    }
    auto* combos = new QHBoxLayout;
    conference_ = new QComboBox(this);
    conference_->setObjectName(QStringLiteral("conference_combo"));
    for (const std::string& entry : AwardsView::ConferenceEntries(in_.names)) conference_->addItem(Q(entry));
    year_ = new QComboBox(this);
    year_->setObjectName(QStringLiteral("year_combo"));
    for (const int year : view_.Years()) year_->addItem(QString::number(year));
    // The season the view shows is used directly as the combo index, matching the order of
    // view_.Years().
    year_->setCurrentIndex(view_.season_shown());
    combos->addWidget(new QLabel(QStringLiteral("Conference"), this));
    combos->addWidget(conference_, 1);
    combos->addWidget(new QLabel(QStringLiteral("Year"), this));
    combos->addWidget(year_);
    top_->addLayout(row);
    top_->addLayout(combos);
    list()->suppress_highlight = true;
    SetColumns({{"Position/Award", 115}, {"Name", 225}, {"Team", 110}}, 460, true);
    // The window widens, within a 1024-pixel screen, until the shares show their texts whole.
    list()->SetWidthFollowsContents(kListWidthLimit);
    // activated fires only on a person's choice, not on setCurrentIndex, so OnCategory setting the
    // conference combo does not re-enter OnSelectConference.
    connect(conference_, &QComboBox::activated, this, [this](int i) { OnSelectConference(i); });
    connect(year_, &QComboBox::activated, this, [this](int i) { OnSelectYear(i); });
    // Starts on the major awards; this call also does the first fill.
    OnCategory(kMajorAwards);
    resize(680, 560);
}

// The buttons follow view_.category() rather than the requested category, so the one pressed
// button always matches what the view settled on.
void CAwardsDlg::OnCategory(int category) {
    view_.OnCategory(category);
    for (int t = 0; t < kAwardCategories; ++t) {
        categories_[static_cast<std::size_t>(t)]->state =
            t == view_.category() ? CTarnBtn::Pressed : CTarnBtn::Lit;
        categories_[static_cast<std::size_t>(t)]->update();
    }
    // The view decides, per category, whether a conference can be chosen and which entry is shown.
    conference_->setEnabled(view_.conference_combo_enabled());
    conference_->setCurrentIndex(view_.conference_shown());
    FillList();
}

void CAwardsDlg::OnSelectConference(int index) {
    view_.OnSelectConference(index);
    FillList();
}

void CAwardsDlg::OnSelectYear(int season) {
    view_.OnSelectYear(season);
    FillList();
}

void CAwardsDlg::FillList() {
    std::vector<ListRowText> rows;
    int i = 0;
    // Keys are positions in the rows just built, since the view's rows are not kept.
    for (const AwardLine& r : view_.Rows(in_.names)) rows.push_back({{r.label, r.name, r.team}, r.icon, i++});
    FillHonoursList(*list(), rows);
    FitLastColumn();
}

// --- Players of the week --------------------------------------------------------------------

CPlayersOfWeekDlg::CPlayersOfWeekDlg(HonoursScreenInputs inputs, QWidget* parent)
    : CHonoursListDlg(QStringLiteral("Players of the Week"), inputs.scheme, false, parent),
      in_(std::move(inputs)) {
    list()->suppress_highlight = true;
    SetColumns({{"Name", 140}, {"Pos", 40}, {"Team", 120}, {"Conf", 50}, {"Statistics", 200}}, 550, true);
    // lines_ must stay unchanged after filling, because the sort comparator looks rows up in it by
    // key.
    lines_ = BuildPlayersOfWeek(*in_.league, in_.names);
    std::vector<ListRowText> rows;
    for (std::size_t r = 0; r < lines_.size(); ++r) {
        const PlayerOfWeekLine& l = lines_[r];
        rows.push_back(
            {{l.name, l.position_text, l.team, l.conference, l.statistics}, l.icon, static_cast<qint64>(r)});
    }
    FillHonoursList(*list(), rows);
    FitLastColumn();
    // Two schools may differ only at the end of their long names: the window widens, within a
    // small screen, until the names show whole.
    list()->SetWidthFollowsContents(kListWidthLimit);
    buttons_->insertWidget(0, new QLabel(QString::fromLatin1(kPlayersOfWeekNote), this));
    connect(list(), &CTarnList::columnClicked, this, [this](int column) { OnColumnClick(column); });
    // Sorts once by the stored column before the window shows, so the first view is already
    // ordered.
    OnColumnClick(sort_column_);
    resize(720, 480);
}

// The column is stored before sorting so it is remembered. The comparator receives row keys, which
// are indices into lines_, and leaves the ordering for that column to ComparePlayersOfWeek.
void CPlayersOfWeekDlg::OnColumnClick(int column) {
    sort_column_ = column;
    list()->SortItems([this, column](qint64 a, qint64 b) {
        return ComparePlayersOfWeek(lines_[static_cast<std::size_t>(a)], lines_[static_cast<std::size_t>(b)],
                                    column);
    });
}

// --- Winners' lists -------------------------------------------------------------------------

CWinnerListDlg::CWinnerListDlg(const QString& caption, const char* name_heading, std::vector<WinnerRow> rows,
                               std::vector<std::string> (*print)(const std::vector<WinnerRow>&),
                               const CColorScheme* scheme, QWidget* parent)
    : CHonoursListDlg(caption, scheme, true, parent), rows_(std::move(rows)), print_(print) {
    // The rows are moved in and kept, together with the print function, so the print lines can be
    // built from rows_ later.
    list()->suppress_highlight = true;
    SetColumns({{"Year", 50}, {name_heading, 180}, {"Team", 120}}, 350, true);
    std::vector<ListRowText> list_rows;
    int i = 0;
    // Every winner row gets the same icon, and its key is its position in rows_.
    for (const WinnerRow& r : rows_) list_rows.push_back({{r.year, r.name, r.team}, kWinnerIcon, i++});
    FillHonoursList(*list(), list_rows);
    FitLastColumn();
    resize(520, 420);
}

// Supplies only the caption, the name heading, the rows and the print function; the base does the
// rest.
CCoachOfYearListDlg::CCoachOfYearListDlg(const HonoursScreenInputs& inputs, QWidget* parent)
    : CWinnerListDlg(QStringLiteral("Coach of the Year List"), "Coach",
                     CoachOfYearRows(*inputs.league, inputs.names), &CoachOfYearPrintLines, inputs.scheme,
                     parent) {}

// Same as the coach list, with the player-of-the-year rows and print lines.
CPlayerOfYearListDlg::CPlayerOfYearListDlg(const HonoursScreenInputs& inputs, QWidget* parent)
    : CWinnerListDlg(QStringLiteral("Player of the Year List"), "Player",
                     PlayerOfYearRows(*inputs.league, inputs.names), &PlayerOfYearPrintLines, inputs.scheme,
                     parent) {}

}  // namespace elm
