/*
 * Runs the year-end evaluation of a finished season and then opens the next one.
 * EvaluateFinishedSeason refreshes the engine's standings, power ratings and school ranks, and
 * lets RankSeason score every school. It then updates each school's economics, seat reference
 * prices and investigation draw, and records the results in season-history entry 0. Stadium
 * projects are then handed out from the last five seasons, which still include that entry. Only
 * after that does OpenNewSeason move the history, and the team totals and players of the week are
 * cleared.
 */
#include "season/season_evaluation.h"

#include <algorithm>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "engine/mail_types.h"
#include "engine/ticket_demand.h"
#include "platform/progress.h"
#include "records/season_history.h"
#include "season/school_economics.h"
#include "season/year_end.h"

namespace elm {

namespace {

using SR = SchoolRecord;
using H = CLeagueHeader;
using TH = TeamHistoryRecord;

// Stadium projects wait until this many seasons are kept, and scores look back over at most this
// many entries.
constexpr int kSeasonsForProjects = 5;
// Seats added by the four projects of a year, in the order they are handed out; the first two
// may instead be a new stadium.
constexpr int kProjectSeats[] = {64, 58, 52, 46};
// Only the two larger projects (64 and 58 seats) exceed this, so only they can become a new
// stadium.
constexpr int kLargestRenovationForNewStadium = 52;
constexpr int kStadiumLifetime = 50;
constexpr int kFullStadium = 900;  // per mille of capacity
constexpr int kYearsBetweenProjects = 8;
// The team-history totals from GamesPlayed to LastSeasonTotal run for one season; the
// all-time values among them stay.
constexpr TH::Field kAllTimeTotals[] = {TH::AllTimeWins, TH::Championships,  TH::AllTimeLosses,
                                        TH::AllTimeTies, TH::PostSeasonWins, TH::PostSeasonLosses};

// The new stadium opens four years on. Its capacity is the old capacity + 50 + RandInt(0, 200),
// kept within 300 to 1200, so 700 with a draw of 120 gives 870. A school of prestige 80 or more
// gets 25 to 65 luxury boxes. Any other school gets none when RandInt(0, 3) is 1, and 10 to 35
// otherwise.
void BuildNewStadium(League& lg, CLeagueEngine& eng, int school) {
    AssertSameLeague(lg, eng);
    SchoolRecord& sc = lg.school(school);
    const int year = lg.header[H::Year];
    sc[SR::NewStadiumUnderWay] = 1;
    sc[SR::NewStadiumOpens] = year + 4;
    sc[SR::NewSurface] = eng.RandInt(0, 4) == 1 ? 1 : 0;
    const int capacity = std::clamp(sc[SR::Capacity] + 50 + eng.RandInt(0, 200), 300, 1200);
    sc[SR::NewCapacity] = capacity;
    if (sc[SR::Prestige] >= 80)
        sc[SR::NewLuxuryBoxCount] = eng.RandInt(25, 65);
    else
        sc[SR::NewLuxuryBoxCount] = eng.RandInt(0, 3) == 1 ? 0 : eng.RandInt(10, 35);
    sc[SR::NewStudentSeats] = eng.RandInt(30, 120);
    sc[SR::AlumniLoyalty] = std::min(sc[SR::AlumniLoyalty] + 2, 100);
    if (school == lg.header[H::UserSchool]) eng.AddMail(kMailNewStadium, 0, 0, capacity, year + 4);
}

// Seats are added to the capacity at once. StadiumChange stays set because EvaluateFinishedSeason
// clears that flag before the projects run. Setting LastRenovation to next year keeps the school
// out of StadiumProjectScore until the year reaches LastRenovation + kYearsBetweenProjects.
void Renovate(League& lg, CLeagueEngine& eng, int school, int seats) {
    AssertSameLeague(lg, eng);
    SchoolRecord& sc = lg.school(school);
    const int year = lg.header[H::Year];
    sc[SR::Capacity] += seats;
    sc[SR::StadiumChange] = 1;
    sc[SR::LastRenovation] = year + 1;
    sc[SR::AlumniLoyalty] = std::min(sc[SR::AlumniLoyalty] + 4, 100);
    if (school == lg.header[H::UserSchool]) eng.AddMail(kMailStadiumRenovation, 0, 0, seats, year + 1);
}

// A new season's team totals start from zero; the all-time values carry on.
void ClearSeasonTotals(TeamHistoryRecord& h) {
    // Saves the all-time fields, clears the whole run, then restores them. Without the save, the
    // clear would wipe them too.
    std::array<int32_t, std::size(kAllTimeTotals)> kept{};
    for (std::size_t k = 0; k < kept.size(); ++k) kept[k] = h[kAllTimeTotals[k]];
    h.ClearFields(TH::GamesPlayed, TH::LastSeasonTotal);
    for (std::size_t k = 0; k < kept.size(); ++k) h[kAllTimeTotals[k]] = kept[k];
}

int SchoolValue(const SeasonHistoryRecord& entry, SchoolBlock block, int school) {
    return entry.school_value(BlockField(block), school);
}

}  // namespace

// For each of the last kSeasonsForProjects history entries, adds 5 x (ticket place + 2 x
// performance place) + 3 x academic place + 7 x donations place. For example, places 10, 20, 30
// and 5 add 250 + 90 + 35 = 375. A season below 900 per mille attendance adds kNoStadiumProject
// instead, which alone keeps the school out of StartStadiumProjects.
int StadiumProjectScore(const League& league, int school) {
    const SchoolRecord& sc = league.school(school);
    const int year = league.header[H::Year];
    if (sc[SR::NewStadiumUnderWay] == 1 || sc[SR::LastRenovation] > year - kYearsBetweenProjects)
        return kNoStadiumProject;
    int score = 0;
    const int seasons = std::min(kSeasonsForProjects, static_cast<int>(league.season_history.size()));
    for (int k = 0; k < seasons; ++k) {
        const SeasonHistoryRecord& entry = league.season_history_entry(k);
        if (SchoolValue(entry, SchoolBlock::AttendancePercent, school) < kFullStadium) {
            score += kNoStadiumProject;
            continue;
        }
        const int a = SchoolValue(entry, SchoolBlock::TicketRank, school);
        const int b = SchoolValue(entry, SchoolBlock::PerformanceRank, school);
        const int c = SchoolValue(entry, SchoolBlock::AcademicRank, school);
        const int d = SchoolValue(entry, SchoolBlock::DonationsRank, school);
        score += 5 * (a + 2 * b) + 3 * c + 7 * d;
    }
    return score;
}

// Runs four rounds, one per kProjectSeats size. Each round takes the school with the lowest score
// below kNoStadiumProject, with ties going to the lower index. It then sets that score to
// kNoStadiumProject so the school can't be chosen again. A round with no candidate is skipped. For
// the first two sizes, a stadium opened more than kStadiumLifetime years ago is replaced rather
// than renovated.
void StartStadiumProjects(League& league, CLeagueEngine& engine) {
    AssertSameLeague(league, engine);
    if (static_cast<int>(league.season_history.size()) < kSeasonsForProjects) return;
    const int n =
        std::clamp(std::min(league.num_schools(), static_cast<int>(league.schools.size())), 0, kMaxSchools);
    std::vector<int> score(static_cast<std::size_t>(n));
    for (int s = 0; s < n; ++s) score[static_cast<std::size_t>(s)] = StadiumProjectScore(league, s);
    const int year = league.header[H::Year];
    for (const int seats : kProjectSeats) {
        int chosen = -1;
        for (int s = 0; s < n; ++s)
            if (score[static_cast<std::size_t>(s)] < kNoStadiumProject &&
                (chosen < 0 || score[static_cast<std::size_t>(s)] < score[static_cast<std::size_t>(chosen)]))
                chosen = s;
        if (chosen < 0) continue;
        score[static_cast<std::size_t>(chosen)] = kNoStadiumProject;
        const bool old_stadium = league.school(chosen)[SR::StadiumOpened] < year - kStadiumLifetime;
        if (seats > kLargestRenovationForNewStadium && old_stadium)
            BuildNewStadium(league, engine, chosen);
        else
            Renovate(league, engine, chosen, seats);
    }
}

SeasonEvaluation EvaluateFinishedSeason(League& league, CLeagueEngine& engine) {
    AssertSameLeague(league, engine);
    engine.ComputeStandings();
    engine.ComputePowerRatings();
    // RankSchools supplies the department ranks and overall rank that RankSeason's first step
    // reads.
    engine.RankSchools();
    if (league.season_history.empty()) league.season_history.resize(1);

    SeasonEvaluation evaluation = RankSeason(league, engine);
    const int n = static_cast<int>(evaluation.schools.size());
    for (int s = 0; s < n; ++s) {
        UpdateSchoolEconomics(league, engine, s);
        SchoolRecord& sc = league.school(s);
        // Reference prices come from SeatPrice after this school's economics were updated. Season
        // tickets and StadiumChange then start the next season at zero.
        for (int k = 0; k < kSeatLocations; ++k) sc.reference_price(k) = SeatPrice(sc, k);
        sc[SR::SeasonTickets] = 0;
        sc[SR::StadiumChange] = 0;
        DrawInvestigation(league, engine, s);
    }
    RecordSeasonRankings(league, evaluation);
    // Runs before OpenNewSeason, so entry 0 still holds the season just recorded.
    StartStadiumProjects(league, engine);

    OpenNewSeason(league);
    for (TeamHistoryRecord& h : league.team_histories) ClearSeasonTotals(h);
    for (PlayersOfWeekRow& row : league.players_of_week) row.Clear();
    return evaluation;
}

// The Progress argument is not used.
void EvaluateSeason(League& league, CLeagueEngine& engine, Progress&) {
    AssertSameLeague(league, engine);
    EvaluateFinishedSeason(league, engine);
}

}  // namespace elm
