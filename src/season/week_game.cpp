// Playing one listed game and recording its result everywhere the league keeps one; the
// user's depth-chart check; the record names of the list; the week's recruiting pass.

#include <algorithm>
#include <cstdint>

#include "files/index_file.h"
#include "files/saved_game.h"
#include "records/season_history.h"
#include "season/week_preparation.h"
#include "season/week_rules.h"
#include "season/week_simulator.h"

namespace elm {

namespace {

using SE = ScheduleEntry;
using TH = TeamHistoryRecord;
using HC = HeadCoachRecord;

constexpr int kIconWon = 84;
constexpr int kIconLost = 85;
constexpr int kIconTied = 86;
constexpr int kMostCommitmentsAsked = 15;

// Television money by the game's television value 1..5, in money units.
constexpr std::array<int, 6> kTelevisionUnits = {0, 5, 7, 9, 13, 18};

// Winner's and loser's money factors of a post-season game by week 16..20.
struct PostSeasonFactor {
    int winner;
    int loser;
};
constexpr std::array<PostSeasonFactor, 5> kPostSeasonFactors = {{{5, 1}, {7, 3}, {10, 5}, {15, 7}, {25, 15}}};

// Playoff money by post-season game number: the final 1, the semifinals 2, the quarterfinals 4
// and the first two rounds 8.
int PlayoffMoney(int game) {
    if (game <= 1) return 1;
    if (game <= 3) return 2;
    if (game <= 7) return 4;
    return 8;
}

HeadCoachRecord& CoachOf(League& league, int school) {
    int coach = league.team_staff(school)[TeamStaffSlots::HeadCoach];
    // A school without a head coach books its results on coach 0, as it always has.
    if (coach < 0 || coach >= static_cast<int>(league.head_coaches.size())) coach = 0;
    return league.head_coach(coach);
}

int RegionOfSchool(const League& league, int school) {
    const int city = league.school(school)[SchoolRecord::HomeCity];
    if (city < 1 || city > static_cast<int>(league.fixed.cities.size())) return 0;
    return league.fixed.city(city - 1)[CityRecord::Region];
}

// A recruit's standing moves by `step` without its interest level leaving 1..199. The walk over
// every recruit after every game calls it twice a recruit: kept inline there.
[[gnu::always_inline]] inline void MoveStanding(int32_t& standing, int step) {
    if (standing < 1 || standing > RecruitStanding::kCommitted - 1) return;
    const int level = RecruitStanding::Interest(standing);
    if (step > 0)
        standing += std::max(0, std::min(step, RecruitStanding::kMaxInterest - level));
    else
        standing -= std::max(0, std::min(-step, level - 1));
}

// The all-time wins, losses, ties, championships and post-season results of both schools and
// their head coaches. Returns the winner (the visitor on a tie): after the last game of the
// season he is the national champion.
int CountAllTimeResult(League& league, int visitor, int home, int visitor_points, int home_points, int week) {
    TeamHistoryRecord& vh = league.team_history(visitor);
    TeamHistoryRecord& hh = league.team_history(home);
    HeadCoachRecord& vc = CoachOf(league, visitor);
    HeadCoachRecord& hc = CoachOf(league, home);
    if (visitor_points < home_points) {
        ++hh[TH::AllTimeWins], ++vh[TH::AllTimeLosses], ++hc[HC::Wins], ++vc[HC::Losses];
        if (week == kLastGameWeek) ++hh[TH::Championships], ++hc[HC::Championships];
        if (week > kChampionshipWeek) ++hh[TH::PostSeasonWins], ++vh[TH::PostSeasonLosses];
        return home;
    }
    if (week == kLastGameWeek) ++vh[TH::Championships], ++vc[HC::Championships];
    if (week > kChampionshipWeek) ++vh[TH::PostSeasonWins], ++hh[TH::PostSeasonLosses];
    if (visitor_points > home_points)
        ++vh[TH::AllTimeWins], ++hh[TH::AllTimeLosses], ++vc[HC::Wins], ++hc[HC::Losses];
    else
        ++vh[TH::AllTimeTies], ++hh[TH::AllTimeTies], ++vc[HC::Ties], ++hc[HC::Ties];
    return visitor;
}

// Both schools' television money: a regular-season game shown at television level 1..5, and
// the payout of a post-season game (a playoff round's, or its bowl's).
void PayGameMoney(League& league, const ScheduleEntry& entry, int visitor, int home, int week,
                  bool playoffs) {
    CLeagueHeader& h = league.header;
    const int unit = h[CLeagueHeader::PriceLevel];
    const int tv = entry[SE::Level];
    if (tv >= 1 && tv <= 5 && week <= kChampionshipWeek) {
        const int money = static_cast<int>(0.4 * unit * kTelevisionUnits[static_cast<std::size_t>(tv)]);
        h.revenue_current(CLeagueHeader::TvRevenue, visitor) += money;
        h.revenue_current(CLeagueHeader::TvRevenue, home) += money;
    }
    const int game = entry[SE::PostSeasonGame];
    if (game <= 0) return;
    int money = 0;
    if (playoffs)
        money = PlayoffMoney(game);
    else if (game <= static_cast<int>(league.fixed.bowls.size()))
        money = static_cast<int>(league.fixed.bowl(game - 1)[BowlRecord::Payout] * static_cast<double>(unit) *
                                 0.3);
    h.revenue_current(CLeagueHeader::TvRevenue, visitor) += money;
    h.revenue_current(CLeagueHeader::TvRevenue, home) += money;
}

void CountStreaks(League& league, int winner, int loser) {
    TeamHistoryRecord& wh = league.team_history(winner);
    TeamHistoryRecord& lh = league.team_history(loser);
    ++wh[TH::WinStreak];
    wh[TH::LongestWinStreak] = std::max(wh[TH::LongestWinStreak], wh[TH::WinStreak]);
    wh[TH::LoseStreak] = 0;
    ++wh.wins_vs(loser);
    ++lh[TH::LoseStreak];
    lh[TH::LongestLoseStreak] = std::max(lh[TH::LongestLoseStreak], lh[TH::LoseStreak]);
    lh[TH::WinStreak] = 0;
    ++lh.losses_vs(winner);
}

// The alumni give after a decided game: each school's loyalty + 50, times a share in percent
// of a money unit. A winner's share is 2, 4 in the conference, 8 over its rival; a post-season
// game pays both schools by its week, a playoff round before the final nothing to the winner
// and -3 to the loser.
void PayAlumniDonations(League& league, int winner, int loser, const ScheduleEntry& entry, bool rivals,
                        int week, bool playoffs) {
    CLeagueHeader& h = league.header;
    const int unit = h[CLeagueHeader::PriceLevel];
    int winner_share = entry[SE::ConferenceGame] == 1 ? 4 : 2;
    if (rivals) winner_share = 8;
    int loser_share = 0;
    if (entry[SE::PostSeasonGame] > 0 && week > kChampionshipWeek && week <= kLastGameWeek) {
        const PostSeasonFactor f = kPostSeasonFactors[static_cast<std::size_t>(week - kChampionshipWeek - 1)];
        winner_share = f.winner;
        loser_share = f.loser;
        if (playoffs && week < kLastGameWeek) winner_share = 0, loser_share = -3;
    }
    const SchoolRecord& ws = league.school(winner);
    const SchoolRecord& ls = league.school(loser);
    h.revenue_current(CLeagueHeader::AlumniDonations, winner) +=
        (ws[SchoolRecord::AlumniLoyalty] + 50) * winner_share / 100 * unit;
    h.revenue_current(CLeagueHeader::AlumniDonations, loser) +=
        (ls[SchoolRecord::AlumniLoyalty] + 50) * loser_share / 100 * unit;
}

// Every recruit thinks `step` better of the winner and as much worse of the loser.
void MoveRecruitStandings(std::vector<RecruitRecord>& recruits, int winner, int loser, int step) {
    // The two standings sit far apart in records far apart: ask for the records some way
    // ahead so that the walk does not wait on memory at every recruit (48 measured best
    // of 8, 24 and 48 on the shipped league).
    // The last kAhead recruits have nothing further to ask for: they take a loop of their own.
    constexpr std::size_t kAhead = 48;
    const std::size_t prefetched = recruits.size() > kAhead ? recruits.size() - kAhead : 0;
    std::size_t i = 0;
    for (; i < prefetched; ++i) {
        __builtin_prefetch(&recruits[i + kAhead].standing(winner), 1);
        __builtin_prefetch(&recruits[i + kAhead].standing(loser), 1);
        MoveStanding(recruits[i].standing(winner), step);
        MoveStanding(recruits[i].standing(loser), -step);
    }
    for (; i < recruits.size(); ++i) {
        MoveStanding(recruits[i].standing(winner), step);
        MoveStanding(recruits[i].standing(loser), -step);
    }
}

// "School (W-L)", or "School (W-L-T)" with ties, from the school's played games.
std::string TeamRecordName(League& league, const WeekNames& names, int school) {
    int wins = 0, losses = 0, ties = 0;
    for (int w = 1; w <= kWeeksPerSeason; ++w) {
        const ScheduleEntry& e = league.schedule_entry(school, w);
        if (!e.played()) continue;
        if (e[SE::PointsFor] > e[SE::PointsAgainst])
            ++wins;
        else if (e[SE::PointsFor] < e[SE::PointsAgainst])
            ++losses;
        else
            ++ties;
    }
    std::string name = names.SchoolName(school) + " (" + std::to_string(wins) + "-" + std::to_string(losses);
    if (ties > 0) name += "-" + std::to_string(ties);
    return name + ")";
}

int GameOptionFlag(int word, bool user_game) { return word == 2 || (word == 1 && user_game) ? 1 : 0; }

// One write of the settings file covers this many games' numbers.
constexpr int32_t kNumbersAhead = 100;

// How many numbers the settings file's `kept` counter is ahead of `counter` (both in
// 1..kMaxFileNumber, going on from 1 after the last); 0 when it keeps none ahead of it.
int32_t NumbersKeptAhead(int32_t counter, int32_t kept) {
    if (kept < 1 || kept > kMaxFileNumber || counter < 1 || counter > kMaxFileNumber) return 0;
    const int32_t ahead = (kept - counter + kMaxFileNumber) % kMaxFileNumber;
    return ahead <= kNumbersAhead ? ahead : 0;
}

// The counter the settings file is to keep for `counter`: kNumbersAhead numbers past it when
// `renew`, else `kept` while that is still ahead of it, else the counter itself.
int32_t CounterToKeep(int32_t counter, int32_t kept, bool renew) {
    if (renew) return (counter - 1 + kNumbersAhead) % kMaxFileNumber + 1;
    return NumbersKeptAhead(counter, kept) > 0 ? kept : counter;
}

}  // namespace

GameRunResult RunGameUnwatched(League& league, CLeagueEngine& engine, Prompt& prompt,
                               const GameDayInputs& inputs) {
    AssertSameLeague(league, engine);
    GameDay day(league, engine, prompt);
    return RunGameUnwatchedOn(day, inputs);
}

GameRunResult RunGameUnwatchedOn(GameDay& day, const GameDayInputs& inputs) {
    GameDayInputs unwatched = inputs;
    unwatched.setup.watched = false;
    day.SetUp(unwatched);
    const GameState& s = day.game().state();
    GameRunResult result;
    result.played = true;
    result.score = {s.Score[0], s.Score[1]};
    result.stop_requested = s.StopRequested;
    result.timer_interval = s.TimerInterval;
    result.game_log_written = day.game_log_written();
    result.box_score_written = day.box_score_written();
    result.log_number = day.log_number();
    result.box_number = day.box_number();
    return result;
}

void WeekSimulator::BuildTeamRecordNames() {
    const int n = league_.num_schools();
    record_names_.resize(static_cast<std::size_t>(std::max(n, 0)));
    for (int s = 0; s < n; ++s)
        record_names_[static_cast<std::size_t>(s)] = TeamRecordName(league_, names_, s);
}

void WeekSimulator::RunWeeklyRecruiting() {
    const int user = league_.header[CLeagueHeader::UserSchool];
    const int n = league_.num_schools();
    const bool user_recruits = setup_.options[GameOptions::AssistantsRecruit] == 0;
    if (first_week_ == 1 && user_recruits && user >= 0 && user < n) {
        const SchoolRecord& u = league_.school(user);
        if (u[SchoolRecord::PhoneCallsLeft] > 0 || u[SchoolRecord::VisitInvitationsLeft] > 0) {
            int committed = 0;
            for (const RecruitRecord& r : league_.recruits)
                if (r.standing(user) == RecruitStanding::kCommitted) ++committed;
            if (committed <= kMostCommitmentsAsked &&
                prompt_.Ask({kRecruitingConfirmText, kRecruitingConfirmCaption, PromptButtons::YesNo,
                             PromptIcon::Question}) != PromptAnswer::Yes) {
                declined_ = true;
                return;
            }
        }
    }
    progress_.Begin("Recruiting Progress");
    engine_.RankSchools();
    {
        CLeagueEngine::RecruitingPass pass(engine_);
        for (int i = 0; i < n; ++i) {
            progress_.Set(10 * (100 * i / n));
            if (i != user || !user_recruits) engine_.RecruitForSchool(i);
            ResetWeeklyRecruiting(league_.school(i));
        }
    }
    progress_.Set(0);
    progress_.End();
}

bool WeekSimulator::CheckDepthChart(int school) {
    TeamPlanRecord& plan = league_.team_plan(school);
    // The first slot at fault and its player are kept for a caller that names them.
    stop_slot_ = stop_player_ = -1;
    bool injured = false;
    for (int slot = 0; slot < TeamPlanRecord::kDepthSlots && !injured; ++slot) {
        const int index = league_.PlayerIndexById(plan.slot(slot));
        if (index < 0) continue;
        const PlayerRecord& p = league_.player(index);
        injured = p[PlayerRecord::School] == school && p[PlayerRecord::InjuryWeeks] > 0 &&
                  engine_.InjuryStatus(index) == kInjuryOut;
        if (injured) {
            stop_slot_ = slot;
            stop_player_ = index;
        }
    }
    bool emptied = false;
    for (int slot = 0; slot < TeamPlanRecord::kDepthSlots; ++slot) {
        const int32_t id = plan.slot(slot);
        if (id <= 0) continue;
        const int index = league_.PlayerIndexById(id);
        if (index >= 0) {
            const PlayerRecord& p = league_.player(index);
            if (p[PlayerRecord::School] == school && p[PlayerRecord::Status] == Active) continue;
        }
        plan.slot(slot) = 0;
        if (!injured && !emptied) stop_slot_ = slot;
        emptied = true;
    }
    // A slot the automatic depth chart could not fill (-1) is as empty as a cleared one.
    bool unfilled = false;
    for (int slot = 0; slot < TeamPlanRecord::kDepthSlots; ++slot) {
        if (!unfilled && !injured && !emptied && plan.slot(slot) <= 0) stop_slot_ = slot;
        unfilled = unfilled || plan.slot(slot) <= 0;
    }

    if (injured) {
        stop_caption_ = kInjuredCaption;
        stop_message_ = kInjuredInDepthChart;
    } else if (emptied) {
        stop_caption_ = kDepthChartErrorCaption;
        stop_message_ = kInactiveInDepthChart;
    } else if (unfilled) {
        stop_caption_ = kDepthChartErrorCaption;
        stop_message_ = kDepthChartNotFilled;
    } else {
        return true;
    }
    prompt_.Message(stop_message_, stop_caption_, PromptIcon::Exclamation);
    stop_ = true;
    return false;
}

void WeekSimulator::SetRegionOf(int school) { engine_.default_region = RegionOfSchool(league_, school); }

bool WeekSimulator::ComputerSteps(int visitor, int home) {
    const int user = league_.header[CLeagueHeader::UserSchool];
    const bool scouts_depth = setup_.options[GameOptions::ScoutsManageDepthCharts] == 1;
    const bool scouts_plan = setup_.options[GameOptions::ScoutsSetGamePlan] == 1;
    const std::array<int, 2> teams = {visitor, home};
    for (int s : teams)
        if (s != user || scouts_depth) {
            engine_.RecallRedshirts(s);
            engine_.AutoRedshirt(s);
        }
    for (int s : teams) engine_.FillRosterNeeds(s);
    for (int s : teams)
        if (s == user && scouts_depth) {
            SetRegionOf(s);
            engine_.AutoDepthChart(s);
        }
    for (int s : teams)
        if (s == user && scouts_plan) {
            SetRegionOf(s);
            engine_.RecommendGamePlan(s);
            engine_.SetDefensePlan(s);
        }
    for (int s : teams)
        if (s == user && (!scouts_depth || !scouts_plan) && !CheckDepthChart(s)) return false;
    for (int s : teams)
        if (s != user) {
            SetRegionOf(s);
            engine_.AutoDepthChart(s);
            engine_.RecommendGamePlan(s);
            engine_.SetDefensePlan(s);
        }
    if (visitor == user || home == user) engine_.ApplyTeammateMailEffects();
    return true;
}

void WeekSimulator::PlayGame(int row_number) {
    WeekGameRow& row = rows_[static_cast<std::size_t>(row_number)];
    const int week = league_.header[CLeagueHeader::Week];
    const int visitor = row.listing_school;
    ScheduleEntry& ve = league_.schedule_entry(visitor, week);
    const int home = ve[SE::Opponent] - 1;
    const bool neutral = IsNeutralSite(ve[SE::Site]);
    const int user = league_.header[CLeagueHeader::UserSchool];
    const bool user_game = visitor == user || home == user;

    // The gate is booked before the game; a game that is then not played gives it back, or
    // the next attempt would count it twice.
    CLeagueHeader& h = league_.header;
    const std::array<int32_t, 4> gate_before = {h.revenue_current(CLeagueHeader::StadiumRevenue, visitor),
                                                h.revenue_current(CLeagueHeader::StadiumRevenue, home),
                                                h.revenue_current(CLeagueHeader::SuiteRevenue, visitor),
                                                h.revenue_current(CLeagueHeader::SuiteRevenue, home)};
    auto give_back_gate = [&] {
        h.revenue_current(CLeagueHeader::StadiumRevenue, visitor) = gate_before[0];
        h.revenue_current(CLeagueHeader::StadiumRevenue, home) = gate_before[1];
        h.revenue_current(CLeagueHeader::SuiteRevenue, visitor) = gate_before[2];
        h.revenue_current(CLeagueHeader::SuiteRevenue, home) = gate_before[3];
    };
    const AttendanceBlock block = neutral ? ComputeNeutralSiteAttendance(visitor, home, week - 1)
                                          : ComputeAttendance(visitor, home, week - 1);
    attendance_ = block[AttendanceBlock::Total];
    const int city = neutral ? NeutralSiteCity(ve[SE::Site]) : league_.school(home)[SchoolRecord::HomeCity];

    if (!ComputerSteps(visitor, home)) {
        give_back_gate();
        return;
    }

    GameDayInputs inputs;
    GameSetup& setup = inputs.setup;
    setup.teams = {home, visitor};
    setup.week = week;
    setup.names = {names_.SchoolName(home).substr(0, 30), names_.SchoolName(visitor).substr(0, 30)};
    setup.abbreviations = {names_.Abbreviation(home).substr(0, 5), names_.Abbreviation(visitor).substr(0, 5)};
    setup.neutral_site = neutral;
    setup.watched = setup_.watched;
    setup.game_log_on = GameOptionFlag(setup_.options[GameOptions::SaveGameLogs], user_game) == 1;
    setup.box_score_on = GameOptionFlag(setup_.options[GameOptions::SaveBoxScores], user_game) == 1;
    setup.timer_interval = setup_.game_speed;
    setup.attendance = block.ints();
    setup.temperature = block[AttendanceBlock::Temperature];
    setup.weather_kind = std::clamp(block[AttendanceBlock::Condition], 0, 3);
    inputs.names.school_name = [this](int s) { return names_.SchoolName(s); };
    inputs.names.abbreviation = [this](int s) { return names_.Abbreviation(s); };
    inputs.names.first_name = names_.first_name;
    inputs.names.last_name = names_.last_name;
    inputs.folder = setup_.folder;
    SkipNumbersInUse(setup.game_log_on, setup.box_score_on);
    inputs.log_number = setup_.game_log_counter;
    inputs.box_number = setup_.box_score_counter;
    inputs.sync = &file_sync_;
    std::string site;
    if (names_.city_name && city >= 1 && city <= static_cast<int>(league_.fixed.cities.size())) {
        site = names_.city_name(city);
        const int state = league_.fixed.city(city - 1)[CityRecord::State];
        if (names_.state_name) site += ", " + names_.state_name(state);
    }
    inputs.site_line = site;
    std::string round;
    if (week < kChampionshipWeek)
        round = "Week " + std::to_string(week);
    else if (week == kChampionshipWeek || playoffs())
        round = WeekRoundName(week - 1, true);
    else
        round = names_.bowl_name ? names_.bowl_name(ve[SE::PostSeasonGame]) : WeekRoundName(week - 1, false);
    inputs.title_line = round + ", " + std::to_string(h[CLeagueHeader::Year]);
    first_game_ = 1;

    KeepCountersAhead(setup.game_log_on, setup.box_score_on);
    const GameRunResult run = RunGame(inputs);
    if (!run.played) {
        give_back_gate();
        stop_ = true;
        return;
    }
    game_played_ = true;
    ++games_this_command_;
    // A file whose number another program took between the look for a free number and the
    // game's kick-off took the next free one: the index lists that one, and the count goes on
    // from it.
    if (run.game_log_written && run.log_number > 0) setup_.game_log_counter = run.log_number;
    if (run.box_score_written && run.box_number > 0) setup_.box_score_counter = run.box_number;
    RecordResult(row, visitor, home, run.score[1], run.score[0], run);
}

GameRunResult WeekSimulator::RunGame(const GameDayInputs& inputs) {
    using PlainRunner = GameRunResult (*)(League&, CLeagueEngine&, Prompt&, const GameDayInputs&);
    const PlainRunner* plain = runner_.target<PlainRunner>();
    if (plain == nullptr || *plain != &RunGameUnwatched) return runner_(league_, engine_, prompt_, inputs);
    if (!kept_day_) kept_day_ = std::make_unique<GameDay>(league_, engine_, prompt_);
    return RunGameUnwatchedOn(*kept_day_, inputs);
}

void WeekSimulator::SkipNumbersInUse(bool log, bool box) {
    // A counter set back (an older or damaged settings file) would name a file another game
    // wrote, and an index entry would then list the number twice: such numbers are passed over.
    auto taken = [this](int32_t number, const char* extension) {
        std::error_code ec;
        return std::filesystem::exists(
            std::filesystem::symlink_status(GameFilePath(setup_.folder, number, extension), ec));
    };
    // A counter at the end of the eight digits goes on from 1 the same way. This is a look
    // alone: the game takes its number by making the file where none is (GameDay::SetUp), and a
    // number another program takes in between goes to that program.
    if (log)
        setup_.game_log_counter = NextFreeFileNumber(
            setup_.game_log_counter, [&](int32_t number) { return taken(number, kGameLogExtension); });
    if (box)
        setup_.box_score_counter = NextFreeFileNumber(
            setup_.box_score_counter, [&](int32_t number) { return taken(number, kBoxScoreExtension); });
}

void WeekSimulator::KeepCountersAhead(bool log, bool box) {
    if (!setup_.keep_counters) return;
    const bool log_short = log && NumbersKeptAhead(setup_.game_log_counter, kept_log_counter_) == 0;
    const bool box_short = box && NumbersKeptAhead(setup_.box_score_counter, kept_box_counter_) == 0;
    if (!log_short && !box_short) return;
    kept_log_counter_ = CounterToKeep(setup_.game_log_counter, kept_log_counter_, log_short);
    kept_box_counter_ = CounterToKeep(setup_.box_score_counter, kept_box_counter_, box_short);
    counters_kept_ = true;
    // A settings file that cannot be written has shown its message, once: the games go on
    // without counters kept ahead, and the take-back when the screen closes writes them again.
    if (!setup_.keep_counters(kept_log_counter_, kept_box_counter_)) {
        kept_log_counter_ = kept_box_counter_ = 0;
        setup_.keep_counters = nullptr;
    }
}

void WeekSimulator::AddIndexEntries(const GameRunResult& run, int visitor, int home, int v_points,
                                    int h_points, bool neutral) {
    const int user = league_.header[CLeagueHeader::UserSchool];
    const bool user_game = visitor == user || home == user;
    // The line is kept for the user's game and for the indexes of the files written; another
    // game without them needs none.
    const bool indexed = !setup_.base.empty() && (run.game_log_written || run.box_score_written);
    if (!user_game && !indexed) return;
    const int week = league_.header[CLeagueHeader::Week];
    const std::string description =
        IndexDescription(week, playoffs(), league_.header[CLeagueHeader::Year], names_.Abbreviation(visitor),
                         v_points, names_.Abbreviation(home), h_points, neutral);
    if (user_game) user_game_ = description;
    if (setup_.base.empty()) return;
    struct Index {
        bool written;
        const char* extension;
        const char* tag;
        const char* failure;
        int32_t& counter;
        int32_t& count;
    };
    const std::array<Index, 2> indexes = {
        {{run.game_log_written, ".flo", kGameLogIndexTag, kGameLogIndexFailed, setup_.game_log_counter,
          setup_.game_log_count},
         {run.box_score_written, ".fbo", kBoxScoreIndexTag, kBoxScoreIndexFailed, setup_.box_score_counter,
          setup_.box_score_count}}};
    for (const Index& index : indexes) {
        if (!index.written) continue;
        const IndexAppend result = AppendIndexEntry(SavedGamePath(setup_.base, index.extension), index.tag,
                                                    index.count, index.counter, description, output_);
        if (result == IndexAppend::CannotCreate || result == IndexAppend::CannotOpen) {
            // The result stands; the next logged game takes the same number.
            prompt_.Message(index.failure, kIndexCaption, PromptIcon::Error);
            continue;
        }
        // The text file exists under this number, so the counter moves on either way (from the
        // last of the eight digits to 1); only a complete entry is counted.
        index.counter = NextFreeFileNumber(index.counter + 1, [](int32_t) { return false; });
        if (result == IndexAppend::Appended) ++index.count;
    }
}

void WeekSimulator::RecordResult(WeekGameRow& row, int visitor, int home, int visitor_points, int home_points,
                                 const GameRunResult& run) {
    const int week = league_.header[CLeagueHeader::Week];
    ScheduleEntry& ve = league_.schedule_entry(visitor, week);
    ScheduleEntry& he = league_.schedule_entry(home, week);
    const bool neutral = IsNeutralSite(ve[SE::Site]);

    national_champion_ = CountAllTimeResult(league_, visitor, home, visitor_points, home_points, week);
    AddIndexEntries(run, visitor, home, visitor_points, home_points, neutral);

    stop_ = stop_ || run.stop_requested != 0;
    setup_.game_speed = run.timer_interval;
    row.sim_state = WeekGameRow::Done;
    ve[SE::PointsFor] = visitor_points, ve[SE::PointsAgainst] = home_points;
    he[SE::PointsFor] = home_points, he[SE::PointsAgainst] = visitor_points;
    ve[SE::GameScore] = ResultGameScore(visitor_points, home_points, false);
    he[SE::GameScore] = ResultGameScore(home_points, visitor_points, true);
    ve[SE::Result] = ResultOutcome(visitor_points, home_points);
    he[SE::Result] = ResultOutcome(home_points, visitor_points);
    ve[SE::ResultValue] = he[SE::ResultValue] = attendance_;

    PayGameMoney(league_, ve, visitor, home, week, playoffs());
    if (visitor_points != home_points) {
        const int winner = visitor_points > home_points ? visitor : home;
        const int loser = visitor_points > home_points ? home : visitor;
        CountStreaks(league_, winner, loser);
        const bool rivals = league_.school(winner)[SchoolRecord::Rival] == loser + 1;
        PayAlumniDonations(league_, winner, loser, ve, rivals, week, playoffs());
        MoveRecruitStandings(league_.recruits, winner, loser, rivals ? 5 : 1);
    } else {
        TeamHistoryRecord& vh = league_.team_history(visitor);
        TeamHistoryRecord& hh = league_.team_history(home);
        vh[TH::WinStreak] = vh[TH::LoseStreak] = hh[TH::WinStreak] = hh[TH::LoseStreak] = 0;
        ++vh.ties_vs(home);
        ++hh.ties_vs(visitor);
    }

    // A post-season game goes into the season history's slot for its number.
    const int game = ve[SE::PostSeasonGame];
    if (game > 0)
        RecordPostSeasonGame(league_, game, PostSeasonGame{visitor, home, visitor_points, home_points});

    // A game changes the records of its two schools alone.
    for (int s : {visitor, home})
        record_names_[static_cast<std::size_t>(s)] = TeamRecordName(league_, names_, s);
    row.game_text = RankMark(visitor, "#") + record_names_[static_cast<std::size_t>(visitor)] + " " +
                    std::to_string(visitor_points) + ", " + (neutral ? " vs " : " at ") +
                    RankMark(home, " #") + record_names_[static_cast<std::size_t>(home)] + " " +
                    std::to_string(home_points);
    row.icon = visitor_points > home_points ? kIconWon : visitor_points < home_points ? kIconLost : kIconTied;
}

}  // namespace elm
