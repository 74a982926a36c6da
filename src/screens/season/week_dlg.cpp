/*
 * Runs the week screen. The week object week_ holds the games, their order, their selection states
 * and the button rules, and CWeekDlg turns them into list rows and button states after each
 * action. Each button handler calls the matching week_ method and then redraws through ShowRows,
 * which also sets the buttons' enabling; simulations go through AfterSimulate, which also refills
 * the game list and calls on_league_moved. Games are played through PlayWatchedOrNot, installed as
 * week_'s game runner. Recruiting progress reaches a CBlockBar through WeekBarProgress, which also
 * holds the wait cursor while a pass runs.
 */
#include "screens/season/week_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "season/week_list.h"
#include "shell/list_rules.h"
#include "ui/artwork.h"
#include "ui/dialog_colors.h"
#include "ui/qt_text.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {

// The recruiting pass counts in tenths of a percent; the bar shows percent.
constexpr int kBarSteps = 100;

}  // namespace

// The maximum is raised to at least 1, so Filled never divides by zero.
CBlockBar::CBlockBar(int maximum, QWidget* parent) : QFrame(parent), maximum_(std::max(maximum, 1)) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CBlockBar::setValue(int value) {
    // The value is clamped to 0 to maximum_. The bar redraws only when the number of filled blocks
    // changes: with maximum 100 and 20 blocks, values 0 to 4 fill 0 blocks and 5 fills 1. repaint
    // draws at once instead of queueing like update.
    value_ = std::clamp(value, 0, maximum_);
    if (Filled(value_) != drawn_) repaint();
}

int CBlockBar::BlockCount() const {
    // n blocks with gaps between them need n * kBlockWidth + (n - 1) * kBlockGap of room, which
    // solves to (room + gap) / (width + gap); a bar too narrow for one block gives 0.
    const int room = contentsRect().width() - 2 * kBlockGap;
    return std::max(0, (room + kBlockGap) / (kBlockWidth + kBlockGap));
}

// Integer division rounds down, so a block fills only once the value reaches its whole share.
int CBlockBar::Filled(int value) const { return BlockCount() * value / maximum_; }

QSize CBlockBar::sizeHint() const { return {200, minimumSizeHint().height()}; }

QSize CBlockBar::minimumSizeHint() const {
    // Wide enough for ten blocks and their gaps, and as tall as one line of text plus the frame on
    // both sides.
    return {10 * (kBlockWidth + kBlockGap), fontMetrics().height() + 2 * frameWidth()};
}

void CBlockBar::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect().adjusted(kBlockGap, kBlockGap, -kBlockGap, -kBlockGap);
    // The background fills the whole contents, while the blocks sit inside a margin of kBlockGap.
    painter.fillRect(contentsRect(), palette().color(QPalette::Base));
    // drawn_ records how many blocks were painted, which setValue compares against to skip
    // redraws.
    drawn_ = Filled(value_);
    const QColor fill = palette().color(QPalette::Highlight);
    for (int b = 0; b < drawn_; ++b)
        painter.fillRect(
            QRect(inside.left() + b * (kBlockWidth + kBlockGap), inside.top(), kBlockWidth, inside.height()),
            fill);
}

// A pass that ends without End still gives back the wait cursor here.
WeekBarProgress::~WeekBarProgress() {
    if (waiting_) QApplication::restoreOverrideCursor();
}

// Without a bar nothing happens, not even the wait cursor. Qt stacks override cursors, so waiting_
// keeps one pushed at a time and End's single restore balances it.
void WeekBarProgress::Begin(std::string_view) {
    if (bar_ == nullptr) return;
    bar_->setValue(0);
    if (!waiting_) QApplication::setOverrideCursor(Qt::WaitCursor);
    waiting_ = true;
}

void WeekBarProgress::Set(int position) {
    // The pass reports every school in tenths of a percent; the bar counts percent.
    if (bar_ != nullptr) bar_->setValue(position * kBarSteps / Progress::kMax);
}

void WeekBarProgress::End() {
    // The bar empties and the cursor comes back, whether or not Begin ran.
    if (bar_ != nullptr) bar_->setValue(0);
    if (waiting_) QApplication::restoreOverrideCursor();
    waiting_ = false;
}

CWeekDlg::CWeekDlg(CLeagueEngine& engine, const WeekSetup& setup, WeekNames names, Prompt& prompt,
                   const CColorScheme& scheme, QWidget* parent)
    : QDialog(parent),
      scheme_(scheme),
      week_(engine, setup, std::move(names), prompt, progress_),
      game_speed_(setup.game_speed),
      buttons_(*this, scheme) {
    // ShowRows, called at the end of the constructor, replaces this title with the week's caption.
    setWindowTitle(QStringLiteral("Week 1, 2000 Season"));
    list_ = new CTarnList(this);
    list_->setObjectName(QStringLiteral("games_list"));
    list_->SetColorScheme(&scheme_);
    list_->SetSmallImages(art::Picture(art::kIconStrip));
    list_->setMinimumSize(620, 320);
    // The window widens until the week's longest game line shows whole (the columns keep their
    // shares), within a 1024-pixel screen.
    list_->SetWidthFollowsContents(kListWidthLimit);
    // Column 3 shows each game's sim state number as plain text.
    list_->column_kinds[3] = kPlainText;

    auto* buttons_top = new QHBoxLayout;
    buttons_top->addWidget(buttons_.Add(kPreviousWeek, "previous_week_button", "&Previous Week"));
    buttons_top->addWidget(buttons_.Add(kNextWeek, "next_week_button", "&Next Week"));
    buttons_top->addStretch(1);
    buttons_top->addWidget(buttons_.Add(kViewWeather, "view_weather_button", "View &Weather"));
    buttons_top->addWidget(buttons_.Add(kViewTelevision, "view_television_button", "View &Television"));

    scoreboard_ = new QCheckBox(QStringLiteral("&View Scoreboard when Simulating"), this);
    scoreboard_->setObjectName(QStringLiteral("view_scoreboard_check"));
    scoreboard_->setChecked(setup.watched);

    auto* grid = new QGridLayout;
    grid->addWidget(buttons_.Add(kSimulateWeek, "simulate_week_button", "Simulate &Entire Week"), 0, 0);
    grid->addWidget(buttons_.Add(kSimulateSelected, "simulate_selected_button", "Simulate &Selected Games"),
                    0, 1);
    grid->addWidget(buttons_.Add(kSelectAll, "select_all_button", "Select &All"), 0, 2);
    grid->addWidget(buttons_.Add(kSimulateUntil, "simulate_until_button", UntilButtonText(engine.league())),
                    1, 0);
    grid->addWidget(buttons_.Add(kSimulateYear, "simulate_year_button", "Simulate Entire &Year"), 1, 1);
    grid->addWidget(buttons_.Add(kRemoveSelections, "remove_selections_button", "&Remove Selections"), 1, 2);

    // The bar's maximum is kBarSteps, the same 100 that Set scales positions to.
    progress_bar_ = new CBlockBar(kBarSteps, this);
    progress_bar_->setObjectName(QStringLiteral("recruiting_progress_bar"));
    // Until the bar is attached, the progress calls do nothing.
    progress_.Attach(progress_bar_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Recruiting Progress"), this));
    bottom->addWidget(progress_bar_, 1);
    bottom->addWidget(buttons_.Add(kRecruitPlayers, "recruit_players_button", "Re&cruit Players"));
    bottom->addWidget(buttons_.Add(kExit, "exit_button", "E&xit"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons_top);
    layout->addWidget(scoreboard_);
    layout->addLayout(grid);
    layout->addLayout(bottom);

    connect(list_, &CTarnList::columnClicked, this, &CWeekDlg::OnColumnClick);
    connect(list_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { OnClickGame(i.row()); });
    // Button ids paired with their handlers; Exit is connected apart to accept.
    const std::pair<int, void (CWeekDlg::*)()> handlers[] = {
        {kPreviousWeek, &CWeekDlg::OnPreviousWeek},
        {kNextWeek, &CWeekDlg::OnNextWeek},
        {kViewWeather, &CWeekDlg::OnViewWeather},
        {kViewTelevision, &CWeekDlg::OnViewTelevision},
        {kSimulateWeek, &CWeekDlg::OnSimulateEntireWeek},
        {kSimulateSelected, &CWeekDlg::OnSimulateSelectedGames},
        {kSimulateYear, &CWeekDlg::OnSimulateEntireYear},
        {kSimulateUntil, &CWeekDlg::OnSimulateUntilPlayoffs},
        {kSelectAll, &CWeekDlg::OnSelectAll},
        {kRemoveSelections, &CWeekDlg::OnRemoveSelections},
        {kRecruitPlayers, &CWeekDlg::OnRecruitPlayers},
    };
    for (const auto& [id, handler] : handlers) connect(button(id), &QPushButton::clicked, this, handler);
    connect(button(kExit), &QPushButton::clicked, this, &QDialog::accept);
    ApplyDialogColors(*this, scheme_);

    // week_ plays its games through this dialog, so the scoreboard box and the game speed apply to
    // every game of a run.
    week_.SetGameRunner([this](League& l, CLeagueEngine& e, Prompt& p, const GameDayInputs& in) {
        return PlayWatchedOrNot(l, e, p, in);
    });
    // A run shows each new week as soon as it is the one to play: its questions (the
    // recruiting check, the Player of the Year vote) come with that week on the screen.
    week_.SetWeekShownHook([this] { ShowWeekOfRun(); });
    // The week is set up before the first ShowRows, so rows, caption and button rules exist to
    // show.
    week_.OnInitDialog();
    // The screen opens on the television view: Television pressed and Weather lit, as
    // OnViewTelevision leaves them.
    button(kViewTelevision)->state = CTarnBtn::Pressed;
    button(kViewWeather)->state = CTarnBtn::Lit;
    ShowRows();
}

CWeekDlg::~CWeekDlg() = default;

CTarnBtn* CWeekDlg::button(int id) const { return buttons_.find(id); }

bool CWeekDlg::scoreboard() const { return scoreboard_->isChecked(); }

GameRunResult CWeekDlg::PlayWatchedOrNot(League& league, CLeagueEngine& engine, Prompt& prompt,
                                         const GameDayInputs& in) {
    // A run shows each new week before its first game is played.
    if (week_.displayed_week() != shown_week_) ShowWeekOfRun();
    // A copy, so the scoreboard box and the kept speed override the runner's setup without
    // touching the caller's.
    GameDayInputs inputs = in;
    inputs.setup.watched = scoreboard();
    inputs.setup.timer_interval = game_speed_;
    // With no play_game_day set, every game runs unwatched whatever the box says.
    if (!play_game_day) return RunGameUnwatched(league, engine, prompt, inputs);
    const GameDayResult r = play_game_day(league, engine, prompt, inputs);
    // The speed from a watched game carries over to the next; an unwatched one leaves it as it
    // was.
    if (inputs.setup.watched) game_speed_ = r.timer_interval;
    // The result is copied field by field, with finished becoming played.
    GameRunResult run;
    run.played = r.finished;
    run.score = r.score;
    run.stop_requested = r.stop_requested;
    run.timer_interval = r.timer_interval;
    run.game_log_written = r.game_log_written;
    run.box_score_written = r.box_score_written;
    run.log_number = r.log_number;
    run.box_number = r.box_number;
    return run;
}

void CWeekDlg::ShowWeekOfRun() {
    ShowRows();
    // repaint draws the new week at once, before its first game or questions.
    list_->repaint();
    LeagueMoved();
}

void CWeekDlg::ShowRows() {
    const bool weather = week_.weather_view();
    const auto columns = WeekListColumns(weather);
    // The columns are made on the first call only; later calls rewrite just column 2's heading and
    // cell kind, which follow the weather or television view.
    if (list_->list_model().columnCount() == 0) {
        list_->InsertColumn(0, QString::fromLatin1(columns[0].heading), Qt::AlignLeft);
        list_->InsertColumn(1, QString::fromLatin1(columns[1].heading), Qt::AlignLeft);
        list_->InsertColumn(2, QString::fromLatin1(columns[2].heading), Qt::AlignLeft);
        list_->InsertColumn(3, QString::fromLatin1(columns[3].heading), Qt::AlignCenter);
        for (int c = 0; c < 4; ++c) list_->SetHeaderItemOwnerDraw(c);
    }
    list_->list_model().SetColumnHeading(2, QString::fromLatin1(columns[2].heading));
    list_->column_kinds[2] = weather ? kWeather : kTvPicture;
    list_->DeleteAllItems();
    int n = 0;
    // Rows follow week_.order(), and each item keeps its index into week_.rows(), so clicks map
    // back after a sort: with order {2, 0, 1}, list row 0 holds 2.
    for (const int r : week_.order()) {
        const WeekGameRow& row = week_.rows()[static_cast<std::size_t>(r)];
        const int item = list_->InsertItem(n++, Q(row.conference_text), row.icon);
        list_->SetItemText(item, 1, Q(row.game_text));
        list_->SetItemText(item, 2, QString::number(ThirdColumnCell(row, weather)));
        list_->SetItemText(item, 3, QString::number(row.sim_state));
        list_->SetItemData(item, r);
    }
    // PlayWatchedOrNot compares against this to see when a run has moved to a new week.
    shown_week_ = week_.displayed_week();
    setWindowTitle(Q(week_.caption()));
    SizeColumns();
    list_->UpdateStripeBackground();
    ShowEnabling();
}

void CWeekDlg::ShowEnabling() {
    const WeekButtons b = week_.buttons();
    button(kPreviousWeek)->setEnabled(b.previous);
    button(kNextWeek)->setEnabled(b.next);
    button(kSelectAll)->setEnabled(b.select_all);
    button(kRemoveSelections)->setEnabled(b.remove_selections);
    button(kSimulateWeek)->setEnabled(b.entire_week);
    button(kSimulateYear)->setEnabled(b.entire_year);
    button(kSimulateUntil)->setEnabled(b.until_playoffs);
    button(kSimulateSelected)->setEnabled(b.selected_games);
    // Recruit Players needs the week's rules and a handler set; ShowEnabling runs again on show
    // for that reason.
    button(kRecruitPlayers)->setEnabled(b.recruit && static_cast<bool>(on_recruit_players));
}

void CWeekDlg::SizeColumns() {
    const auto columns = WeekListColumns(week_.weather_view());
    // Shares of kWeekListWhole, worked out again on show and on each resize so they follow the
    // list's real width.
    for (int c = 0; c < 4; ++c)
        list_->SetColumnShare(c, columns[static_cast<std::size_t>(c)].share, kWeekListWhole, true);
}

void CWeekDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Recruit Players depends on a link set after the screen was built.
    ShowEnabling();
    // At show the list has its real size, so the shares are set again.
    SizeColumns();
}

void CWeekDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    SizeColumns();
}

void CWeekDlg::LeagueMoved() {
    if (on_league_moved) on_league_moved();
}

void CWeekDlg::OnClickGame(int list_row) {
    // Clicks that map to no row, such as an invalid index giving -1, are ignored.
    if (list_row < 0 || list_row >= list_->GetItemCount()) return;
    const int r = static_cast<int>(list_->GetItemData(list_row));
    week_.OnClickGame(r);
    // Only the clicked row's state cell is rewritten instead of rebuilding the list, so the order
    // and scroll stay put.
    list_->SetItemText(list_row, 3, QString::number(week_.rows()[static_cast<std::size_t>(r)].sim_state));
    ShowEnabling();
}

void CWeekDlg::OnColumnClick(int column) {
    // A column click changes the order, so every row is listed again.
    week_.OnColumnClick(column);
    ShowRows();
}

void CWeekDlg::OnPreviousWeek() {
    week_.OnPreviousWeek();
    ShowRows();
}

void CWeekDlg::OnNextWeek() {
    week_.OnNextWeek();
    ShowRows();
}

void CWeekDlg::OnSelectAll() {
    week_.OnSelectAll();
    ShowRows();
}

void CWeekDlg::OnRemoveSelections() {
    week_.OnRemoveSelections();
    ShowRows();
}

void CWeekDlg::OnViewWeather() {
    week_.OnViewWeather();
    // The pressed and lit states swap; update redraws the buttons, since their state is set
    // directly.
    button(kViewWeather)->state = CTarnBtn::Pressed;
    button(kViewTelevision)->state = CTarnBtn::Lit;
    ShowRows();
    update();
}

void CWeekDlg::OnViewTelevision() {
    week_.OnViewTelevision();
    button(kViewTelevision)->state = CTarnBtn::Pressed;
    button(kViewWeather)->state = CTarnBtn::Lit;
    ShowRows();
    update();
}

void CWeekDlg::AfterSimulate() {
    // The rows show the finished games with their results and the records they leave.
    week_.FillGameList();
    ShowRows();
    LeagueMoved();
}

void CWeekDlg::OnSimulateEntireWeek() {
    week_.OnSimulateEntireWeek();
    AfterSimulate();
}

void CWeekDlg::OnSimulateSelectedGames() {
    week_.OnSimulateSelectedGames();
    AfterSimulate();
}

void CWeekDlg::OnSimulateEntireYear() {
    week_.OnSimulateEntireYear();
    AfterSimulate();
}

void CWeekDlg::OnSimulateUntilPlayoffs() {
    week_.OnSimulateUntilPlayoffs();
    AfterSimulate();
}

void CWeekDlg::OnRecruitPlayers() {
    // With no recruiting handler set the button does nothing, and ShowEnabling keeps it disabled.
    if (on_recruit_players) on_recruit_players(this);
}

}  // namespace elm
