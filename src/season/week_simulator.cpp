/*
 * Runs the week list. FillGameList rebuilds one row per game of the displayed week from the
 * schedule and the freshly computed ranks, and order_ holds the rows' display order under the
 * chosen column. The user toggles rows between not selected and selected. SimulateWeek then plays
 * rows in display order and, once no listed row is left unplayed, AdvanceWeek moves the header's
 * week on and prepares the next one. Selections are written to both sim_state and kept_selection,
 * so they survive each refill. Moving displayed_ only changes what is listed; the header's Week
 * decides which games can be played.
 */
#include "season/week_simulator.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "engine/mail_types.h"
#include "season/week_preparation.h"
#include "season/week_rules.h"
#include "shell/list_rules.h"

namespace elm {

namespace {

using SE = ScheduleEntry;

constexpr int kIconNotPlayed = 80;
constexpr int kIconWon = 84;
constexpr int kIconLost = 85;
constexpr int kIconTied = 86;
// Only power ranks 1..50 get a "#" mark.
constexpr int kRankedPlaces = 50;

// Returns the conference record's NameIndex, or -1 for a school with no valid conference. All such
// schools therefore share one group.
int ConferenceGroup(const League& league, int school) {
    const int conference = league.school(school)[SchoolRecord::Conference];
    if (conference < 1 || conference > kConferences) return -1;
    return league.conference(conference - 1)[ConferenceRecord::NameIndex];
}

}  // namespace

// Never returns an empty name: a bad index or an empty name gives "School 12".
std::string WeekNames::SchoolName(int school) const {
    if (school >= 0 && school < schools.count() && !schools.names[static_cast<std::size_t>(school)].empty())
        return schools.names[static_cast<std::size_t>(school)];
    return "School " + std::to_string(school);
}

std::string WeekNames::Abbreviation(int school) const {
    if (school >= 0 && school < static_cast<int>(schools.abbrevs.size()) &&
        !schools.abbrevs[static_cast<std::size_t>(school)].empty())
        return schools.abbrevs[static_cast<std::size_t>(school)];
    // The fallback is "S12" for school 12.
    return "S" + std::to_string(school);
}

WeekSimulator::WeekSimulator(CLeagueEngine& engine, const WeekSetup& setup, WeekNames names, Prompt& prompt,
                             Progress& progress)
    : league_(engine.league()),
      setup_(setup),
      names_(std::move(names)),
      prompt_(prompt),
      progress_(progress),
      engine_(engine),
      output_(prompt),
      runner_(RunGameUnwatched),
      rows_(kRows),
      record_names_(static_cast<std::size_t>(std::max(league_.num_schools(), 0))),
      power_rank_(static_cast<std::size_t>(std::max(league_.num_schools(), 0)), 0) {
    for (WeekGameRow& row : rows_) row.sort_name = "ZZZ";
}

// Post-season option 1 names the rounds as playoffs; any other value names them as bowl tiers.
bool WeekSimulator::playoffs() const { return league_.header.option(GameOptions::PostSeason) == 1; }

void WeekSimulator::OnInitDialog() {
    const int week = league_.header[CLeagueHeader::Week];
    displayed_ = std::clamp(week - 1, 0, kWeeksPerSeason - 1);
    stop_ = run_ = weather_view_ = game_played_ = declined_ = false;
    national_champion_ = -1;
    postseason_strengths_set_ = false;
    // Column 2 sorts by the shown value (television or weather), highest first.
    sort_column_ = 2;
    first_week_ = 1;
    bool touched = false;
    // A week with any played game or any drawn weather has already been prepared. Preparing it
    // again would redraw its strengths and weather.
    for (int s = 0; s < league_.num_schools() && !touched; ++s) {
        const ScheduleEntry& e = league_.schedule_entry(s, displayed_ + 1);
        touched = e.played() || e[SE::Weather] > 0;
    }
    if (!touched && league_.header[CLeagueHeader::Stage] < CoachHiring) PrepareWeekGames();
    BuildTeamRecordNames();
    FillGameList();
}

// Gives "#5 " for rank 5, and nothing for an unranked school or one past place 50.
std::string WeekSimulator::RankMark(int school, const char* prefix) const {
    const int rank = power_rank_[static_cast<std::size_t>(school)];
    if (rank < 1 || rank > kRankedPlaces) return "";
    return prefix + std::to_string(rank) + " ";
}

std::string WeekSimulator::GameText(int listing, int opponent, bool neutral, bool played,
                                    bool current) const {
    const ScheduleEntry& e = league_.schedule_entry(listing, displayed_ + 1);
    std::string listing_mark, opponent_mark;
    // Played games show the points. Unplayed games of the current week show favourite marks. Games
    // of other weeks that are unplayed show neither.
    if (played) {
        listing_mark = " " + std::to_string(e[SE::PointsFor]);
        opponent_mark = " " + std::to_string(e[SE::PointsAgainst]);
    } else if (current) {
        const auto marks =
            FavouriteMarks(GameStrength(league_, listing), GameStrength(league_, opponent), neutral);
        listing_mark = marks.first;
        opponent_mark = marks.second;
    }
    std::string text = RankMark(listing, "#");
    text += record_names_[static_cast<std::size_t>(listing)] + listing_mark;
    text += neutral ? " vs " : " at ";
    text += RankMark(opponent, " #");
    text += record_names_[static_cast<std::size_t>(opponent)] + opponent_mark;
    return text;
}

void WeekSimulator::FillGameList() {
    // Standings and power ratings are recomputed first so the rank marks reflect every game played
    // so far.
    engine_.ComputeStandings();
    engine_.ComputePowerRatings();
    const int n = league_.num_schools();
    for (int s = 0; s < n; ++s) power_rank_[static_cast<std::size_t>(s)] = engine_.OverallRank(s);
    caption_ = WeekCaption(league_.header[CLeagueHeader::Year], displayed_, playoffs());

    // Selections are restored from kept_selection. Rows that are played, or not in the current
    // week, are then forced to Done below.
    for (WeekGameRow& row : rows_) row.sim_state = row.kept_selection;
    BuildTeamRecordNames();

    const int week = displayed_ + 1;
    const bool current = league_.header[CLeagueHeader::Week] == week;
    const int user = league_.header[CLeagueHeader::UserSchool];
    // -2 differs from the -1 of a school with no conference, so with no valid user those schools
    // are not marked as the user's conference.
    const int user_group = user >= 0 && user < n ? ConferenceGroup(league_, user) : -2;
    listed_ = 0;
    for (int i = 0; i < n && listed_ < kRows; ++i) {
        const ScheduleEntry& e = league_.schedule_entry(i, week);
        // Opponent values from kOpenWeek up mean the school has no game this week.
        if (e[SE::Opponent] >= kOpenWeek) continue;
        const int opponent = e[SE::Opponent] - 1;
        if (opponent < 0 || opponent >= n) continue;
        const bool neutral = IsNeutralSite(e[SE::Site]);
        // Each game is listed once: from the visitor's entry, or at a neutral site from the lower
        // school index.
        if (!(e[SE::Site] == kGameAway || (neutral && i < opponent))) continue;

        WeekGameRow& row = rows_[static_cast<std::size_t>(listed_++)];
        const int group = ConferenceGroup(league_, i);
        const int other_group = ConferenceGroup(league_, opponent);
        // Mark 1 is the user's own game, 2 a game of the user's conference, and 3 any other game.
        // With conference_key = conference + 100 x mark, sorting on column 0 lists the user's game
        // first, then his conference, then the rest grouped by conference.
        int mark = 3;
        if (i == user || opponent == user)
            mark = 1;
        else if (user_group == group || user_group == other_group)
            mark = 2;
        auto abbrev = [this](int g) {
            return names_.conference_abbrev ? names_.conference_abbrev(g) : std::string();
        };
        row.conference_text = (mark == 1 ? "**" : mark == 2 ? "$$" : "") + abbrev(group);
        if (group != other_group) row.conference_text += "/" + abbrev(other_group);
        row.conference_key = league_.school(i)[SchoolRecord::Conference] + 100 * mark;
        row.listing_school = i;
        const bool played = e.played();
        row.icon = !played                                   ? kIconNotPlayed
                   : e[SE::PointsFor] > e[SE::PointsAgainst] ? kIconWon
                   : e[SE::PointsFor] < e[SE::PointsAgainst] ? kIconLost
                                                             : kIconTied;
        if (played || !current) row.sim_state = WeekGameRow::Done;
        row.column_value = weather_view_ ? e[SE::Weather] : e[SE::Level];
        row.game_text = GameText(i, opponent, neutral, played, current);
        row.sort_name = names_.SchoolName(i);
    }
    order_.resize(static_cast<std::size_t>(listed_));
    // The order starts from school index each refill, so the stable sort breaks ties by index.
    std::iota(order_.begin(), order_.end(), 0);
    OnColumnClick(sort_column_);
}

bool WeekSimulator::CompareItems(const WeekGameRow& a, const WeekGameRow& b, int column) {
    switch (column) {
        case 0:
            return a.conference_key < b.conference_key;
        case 1:
            return CompareNoCase(a.sort_name, b.sort_name) < 0;
        case 2:
            return a.column_value > b.column_value;
        case 4:
            return a.sim_state > b.sim_state;
        default:
            // The Sim column compares the spare field, the same in every row: the order stays.
            return a.spare > b.spare;
    }
}

void WeekSimulator::OnColumnClick(int column) {
    sort_column_ = column;
    // The sort is stable on the current order, so a click keeps the previous order among equal
    // rows.
    std::stable_sort(order_.begin(), order_.end(), [this, column](int a, int b) {
        return CompareItems(rows_[static_cast<std::size_t>(a)], rows_[static_cast<std::size_t>(b)], column);
    });
}

WeekButtons WeekSimulator::buttons() const {
    WeekButtons b;
    b.previous = displayed_ != 0;
    b.next = displayed_ != kWeeksPerSeason - 1;
    const int week = league_.header[CLeagueHeader::Week];
    // Play and selection buttons appear only for the header's week, up to the regular-season
    // stage. "Until playoffs" is offered only up to the championship week index.
    const bool current = week == displayed_ + 1 && league_.header[CLeagueHeader::Stage] <= RegularSeason;
    if (current) {
        b.entire_week = b.entire_year = true;
        b.until_playoffs = displayed_ <= kRegularWeeks;
        b.select_all = AnyRow(WeekGameRow::NotSelected);
        b.selected_games = b.remove_selections = AnyRow(WeekGameRow::Selected);
    }
    // The board opens by the one rule the command line's recruit command also keeps; here only
    // while the week it opens on is the one shown.
    b.recruit = RecruitingBoardOpen(league_) && (week == displayed_ + 1 || week > kLastGameWeek);
    return b;
}

bool WeekSimulator::AnyRow(int state) const {
    for (int r = 0; r < listed_; ++r)
        if (rows_[static_cast<std::size_t>(r)].sim_state == state) return true;
    return false;
}

void WeekSimulator::OnPreviousWeek() {
    if (displayed_ > 0) --displayed_;
    FillGameList();
}

void WeekSimulator::OnNextWeek() {
    if (displayed_ < kWeeksPerSeason - 1) ++displayed_;
    FillGameList();
}

void WeekSimulator::OnClickGame(int row) {
    // Clicks are ignored after the regular-season stage and on rows outside the listed range.
    if (league_.header[CLeagueHeader::Stage] > RegularSeason || row < 0 || row >= listed_) return;
    WeekGameRow& r = rows_[static_cast<std::size_t>(row)];
    if (r.sim_state >= WeekGameRow::Done) return;
    // This toggles between 0 and 1. Rows at Done or above were left untouched by the check above.
    r.sim_state = r.kept_selection = r.sim_state == 0 ? 1 : 0;
}

void WeekSimulator::OnSelectAll() {
    for (int r = 0; r < listed_; ++r) {
        WeekGameRow& row = rows_[static_cast<std::size_t>(r)];
        if (row.sim_state == WeekGameRow::NotSelected)
            row.sim_state = row.kept_selection = WeekGameRow::Selected;
    }
}

void WeekSimulator::OnRemoveSelections() {
    for (int r = 0; r < listed_; ++r) {
        WeekGameRow& row = rows_[static_cast<std::size_t>(r)];
        if (row.sim_state == WeekGameRow::Selected)
            row.sim_state = row.kept_selection = WeekGameRow::NotSelected;
    }
}

void WeekSimulator::OnViewWeather() {
    weather_view_ = true;
    FillGameList();
}

void WeekSimulator::OnViewTelevision() {
    weather_view_ = false;
    FillGameList();
}

// Every row in use is cleared, not only the first hundred: a row left at 2 would keep its
// game from ever being played while the week moved on.
void WeekSimulator::ClearSelections() {
    for (WeekGameRow& row : rows_) row.sim_state = row.kept_selection = 0;
}

void WeekSimulator::SimulateWeek(bool selected_only) {
    first_game_ = 1;
    vote_ = false;
    // Strengths set by an earlier week's post-season scheduling are stale by now.
    postseason_strengths_set_ = false;
    games_this_command_ = 0;
    stop_caption_.clear();
    stop_message_.clear();
    // first_week_ stays 2 only for a whole-week command inside RunWeeks after its first week.
    if (selected_only || first_week_ != 2) first_week_ = 1;
    const int week = league_.header[CLeagueHeader::Week];

    // If the user declines recruiting, the whole command does nothing.
    if (!WeekRecruitingPass()) return;
    // In week 20 the vote question is asked once before a whole week. When only selected games are
    // played, it is asked before each of them.
    if (!selected_only && week == kLastGameWeek)
        vote_ = prompt_.Ask({kVoteQuestion, kVoteCaption, PromptButtons::YesNo, PromptIcon::Question}) ==
                PromptAnswer::Yes;

    // This walks a copy of the display order, so games are played in the listed order.
    const std::vector<int> order = order_;
    for (int r : order) {
        const WeekGameRow& row = rows_[static_cast<std::size_t>(r)];
        // Selected-only play takes just the Selected rows. A whole week plays every row not yet
        // Done, selected or not.
        if (selected_only ? row.sim_state != WeekGameRow::Selected : row.sim_state >= WeekGameRow::Done)
            continue;
        if (selected_only && week == kLastGameWeek)
            vote_ = prompt_.Ask({kVoteQuestion, kVoteCaption, PromptButtons::YesNo, PromptIcon::Question}) ==
                    PromptAnswer::Yes;
        PlayGame(r);
        if (stop_) break;
    }
    // The command's game files reach the disk together.
    file_sync_.Sync();

    // The week advances only when no listed row is left unplayed or selected, and this command
    // played at least one game. A week with no listed games is passed by PassWeekWithoutGames
    // instead.
    if (!(listed_ > 0 && AnyRow(WeekGameRow::NotSelected)) &&
        !(listed_ > 0 && AnyRow(WeekGameRow::Selected)) && games_this_command_ > 0)
        AdvanceWeek();
    if (league_.header[CLeagueHeader::Week] == kSeasonOverWeek) RunSeasonAwards();
    // Inside RunWeeks, stop_ is left set for it to read and reset.
    if (!run_) stop_ = false;
}

// The week's recruiting runs once, before its first game; false when the user declined.
bool WeekSimulator::WeekRecruitingPass() {
    const int week = league_.header[CLeagueHeader::Week];
    bool any_done = false;
    // Any row in state 2 means a game of this week was already played, so its recruiting already
    // ran.
    for (int r = 0; r < listed_; ++r)
        any_done = any_done || rows_[static_cast<std::size_t>(r)].sim_state == 2;
    if (!any_done && league_.header[CLeagueHeader::SchedulingStage] < week) {
        declined_ = false;
        RunWeeklyRecruiting();
        if (declined_) return false;
        // The week is recorded only once recruiting was accepted, so a declined pass is offered
        // again on the next command.
        league_.header[CLeagueHeader::SchedulingStage] = week;
    }
    return true;
}

// The new week's steps run in a fixed order: its post-season games are scheduled before the
// injuries heal and the league's bookkeeping runs, and its games are prepared last. The
// bookkeeping purges the e-mail, so the user's post-season invitations are posted after it:
// posted at scheduling they would be thrown away before he could read them.
void WeekSimulator::AdvanceWeek() {
    // Selections are cleared first, so the new week starts with no row held at Done.
    ClearSelections();
    const int w = ++league_.header[CLeagueHeader::Week];
    std::vector<PostseasonInvitation> invitations;
    // Post-season games are scheduled only when the new week is 15..20. Games are prepared only up
    // to week 20.
    if (w > kRegularWeeks && w <= kLastGameWeek) invitations = SchedulePostseason();
    if (w <= kSeasonOverWeek) {
        UpdateInjuries();
        WeeklyUpdate();
    }
    PostInvitations(engine_, invitations);
    if (w <= kLastGameWeek) PrepareWeekGames();
}

bool WeekSimulator::PassWeekWithoutGames() {
    const int week = league_.header[CLeagueHeader::Week];
    // This applies only to the header's week while it is displayed, has no listed games, is week
    // 20 or earlier, and the stage is no later than the regular season. It returns false
    // otherwise, or when recruiting is declined.
    if (week > kLastGameWeek || displayed_ + 1 != week || listed_ > 0 ||
        league_.header[CLeagueHeader::Stage] > RegularSeason)
        return false;
    postseason_strengths_set_ = false;
    if (!WeekRecruitingPass()) return false;
    AdvanceWeek();
    if (league_.header[CLeagueHeader::Week] == kSeasonOverWeek) RunSeasonAwards();
    return true;
}

void WeekSimulator::OnSimulateEntireWeek() { SimulateWeek(false); }

std::string WeekSimulator::UserGameDescription(int week) const {
    // A description already stored in user_game_ is returned first. Otherwise it is empty when the
    // user's game of `week` is unplayed or invalid.
    if (!user_game_.empty()) return user_game_;
    const int user = league_.header[CLeagueHeader::UserSchool];
    if (user < 0 || user >= league_.num_schools() || week < 1 || week > kWeeksPerSeason) return {};
    const ScheduleEntry& e = league_.schedule_entry(user, week);
    const int opponent = e[ScheduleEntry::Opponent] - 1;
    if (!e.played() || opponent < 0 || opponent >= league_.num_schools()) return {};
    // The sides as the week lists the game: the visitor first, the lower index at a neutral site.
    const int site = e[ScheduleEntry::Site];
    const bool neutral = IsNeutralSite(site);
    const bool user_visits = neutral ? user < opponent : site != kGameAtHome;
    const int visitor = user_visits ? user : opponent;
    const int home = user_visits ? opponent : user;
    const int user_points = e[ScheduleEntry::PointsFor], opponent_points = e[ScheduleEntry::PointsAgainst];
    return IndexDescription(week, playoffs(), league_.header[CLeagueHeader::Year],
                            names_.Abbreviation(visitor), user_visits ? user_points : opponent_points,
                            names_.Abbreviation(home), user_visits ? opponent_points : user_points, neutral);
}

void WeekSimulator::OnSimulateSelectedGames() { SimulateWeek(true); }

void WeekSimulator::RunWeeks(int last_index) {
    const int start = displayed_;
    for (int i = start; i <= last_index; ++i) {
        // The first week runs as first_week_ 1 and each later week as 2. A stop or a declined
        // recruiting pass ends the run.
        first_week_ = i == start ? 1 : 2;
        run_ = true;
        SimulateWeek(false);
        if (stop_ || declined_) {
            stop_ = false;
            break;
        }
        if (i < last_index) {
            // Between weeks the next week is shown, its selections cleared and its list refilled
            // before the callback reports it.
            ++displayed_;
            ClearSelections();
            FillGameList();
            if (week_shown_) week_shown_();
        }
    }
    run_ = false;
}

void WeekSimulator::OnSimulateEntireYear() { RunWeeks(kWeeksPerSeason - 1); }

// Index 14 is championship week, so the run plays through the conference championships.
void WeekSimulator::OnSimulateUntilPlayoffs() { RunWeeks(kRegularWeeks); }

void WeekSimulator::PrepareWeekGames() { elm::PrepareWeekGames(league_, engine_, postseason_strengths_set_); }

GameWeather WeekSimulator::DrawGameWeather(int place, bool is_city) {
    // `place` is a city when is_city is true, and otherwise a school whose home city is used. The
    // week comes from the header, not from displayed_.
    const int city = is_city ? place : league_.school(place)[SchoolRecord::HomeCity];
    return elm::DrawGameWeather(league_, engine_, city, league_.header[CLeagueHeader::Week]);
}

AttendanceBlock WeekSimulator::ComputeAttendance(int visitor, int home, int slot) {
    // Both attendance wrappers turn the 0-based slot into the 1-based one.
    return elm::ComputeAttendance(league_, engine_, visitor, home, slot + 1);
}

AttendanceBlock WeekSimulator::ComputeNeutralSiteAttendance(int visitor, int home, int slot) {
    return elm::ComputeNeutralSiteAttendance(league_, visitor, home, slot + 1);
}

bool RecruitingBoardOpen(const League& league) {
    const CLeagueHeader& h = league.header;
    // The board is closed after the end-of-season stage and before week 1. From week 21 on it is
    // open. Within a game week it closes once any game of that week is played.
    if (h[CLeagueHeader::Stage] > EndSeason) return false;
    const int week = h[CLeagueHeader::Week];
    if (week > kLastGameWeek) return true;
    if (week < 1) return false;
    for (int s = 0; s < league.num_schools(); ++s)
        if (league.schedule_entry(s, week).played()) return false;
    return true;
}

void FinishSimulateGames(League& league, CLeagueEngine& engine, bool game_played) {
    AssertSameLeague(league, engine);
    // Nothing changes unless a game was played. The first game moves SeasonBegins to
    // RegularSeason, and reaching week 21 ends the season and posts its mail.
    if (!game_played) return;
    CLeagueHeader& h = league.header;
    if (h[CLeagueHeader::Stage] == SeasonBegins) h[CLeagueHeader::Stage] = RegularSeason;
    if (h[CLeagueHeader::Week] == kSeasonOverWeek) {
        h[CLeagueHeader::Stage] = EndSeason;
        engine.AddMail(kMailSeasonConcluded, 0, 0, h[CLeagueHeader::Year], 0);
    }
}

}  // namespace elm
