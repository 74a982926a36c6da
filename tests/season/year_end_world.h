/*
 * FinishFixtureSeason rewrites a fixture league in place from one LcgRandom stream. It sets the
 * header's stage and price level first, then fills each school's stadium, loyalty, ticket prices,
 * revenue pairs and team statistics. It then fills each scheduled game once, grades the courses,
 * signs recruits and starts the history. Every value comes from the draw closure in this fixed
 * order, so a seed gives the same league only while the number of draws and their order stay the
 * same. Adding or moving a draw shifts every value drawn after it.
 */
#pragma once
// A fixture league whose season has been played to the end: every scheduled game has a
// result and a crowd, every player's courses are graded, the revenues of this season and the
// last are in the header, part of the recruiting class has signed, and the season history
// holds the season in progress. The values are drawn from their own generator.
//
//   test::FixtureWorld world(test::FixtureOptions{.recruits = 60});
//   test::FinishFixtureSeason(world.league);
//   EvaluateSeason(world.league, world.engine, progress);

#include <algorithm>
#include <array>

#include "engine/league.h"
#include "files/record_codec.h"
#include "records/season_history.h"

namespace elm::test {

inline void FinishFixtureSeason(League& lg, uint32_t seed = 5) {
    LcgRandom rng(seed);
    // Returns a value in the inclusive range lo to hi by taking Rand() modulo the span; for
    // example, draw(10, 60) is 10 plus Rand() % 51. hi must be at least lo, or the modulus is zero
    // or negative.
    auto draw = [&](int lo, int hi) { return lo + rng.Rand() % (hi - lo + 1); };
    const int n = lg.num_schools();
    lg.header[CLeagueHeader::Week] = 21;
    lg.header[CLeagueHeader::Stage] = EndSeason;
    lg.header[CLeagueHeader::PriceLevel] = 20;
    for (int r = 0; r < kRegions; ++r) lg.header.regional_value(r) = draw(-20, 20);
    for (int s = 0; s < n; ++s) {
        SchoolRecord& sc = lg.schools[static_cast<std::size_t>(s)];
        sc[SchoolRecord::Capacity] = draw(300, 1000);
        // Season tickets are drawn up to the capacity just set, so this draw has to stay after the
        // capacity line.
        sc[SchoolRecord::SeasonTickets] = draw(0, sc[SchoolRecord::Capacity]);
        // A 0 out of 0 to 3 leaves about one school in four without student seats. The second draw
        // is made only when the first is nonzero, so this choice also changes how many draws the
        // stream has used for everything after it.
        sc[SchoolRecord::StudentSeats] = draw(0, 3) == 0 ? 0 : draw(10, 100);
        sc[SchoolRecord::LuxuryBoxCount] = draw(0, 3) == 0 ? 0 : draw(5, 55);
        sc[SchoolRecord::StadiumOpened] = draw(1920, 2002);
        for (SchoolRecord::Field f :
             {SchoolRecord::CommunityLoyalty, SchoolRecord::AlumniLoyalty, SchoolRecord::StudentGoodwill})
            sc[f] = draw(0, 100);
        // The six ticket prices sit in consecutive raw fields starting at EndZonePrice, and each
        // gets its own draw of 10 to 60.
        for (int k = 0; k < 6; ++k)
            sc.raw(FieldNumber(SchoolRecord::EndZonePrice) + k, RecordCodec::kPass) = draw(10, 60);
        sc[SchoolRecord::ImproperInducements] = draw(0, 12);
        for (CLeagueHeader::Field f : {CLeagueHeader::TvRevenue, CLeagueHeader::StadiumRevenue,
                                       CLeagueHeader::SuiteRevenue, CLeagueHeader::AlumniDonations}) {
            // Both the current and the previous season's amount of each of the four revenues are
            // drawn per school, from 0 to 3000000.
            lg.header.revenue_current(f, s) = draw(0, 3000000);
            lg.header.revenue_previous(f, s) = draw(0, 3000000);
        }
        TeamHistoryRecord& h = lg.team_histories[static_cast<std::size_t>(s)];
        h[TeamHistoryRecord::GamesPlayed] = 11;
        // Every statistic from Rushes through PenaltyYards is drawn twice, once for the school and
        // once for its opponents.
        const FieldRun<TeamHistoryRecord::Field> stats(TeamHistoryRecord::Rushes,
                                                       TeamHistoryRecord::PenaltyYards);
        for (const auto f : stats) h.stat(f) = draw(20, 3000);
        for (const auto f : stats) h.opponent_stat(f) = draw(20, 3000);
    }
    for (int s = 0; s < n; ++s) {
        for (int w = 1; w <= kWeeksPerSeason; ++w) {
            ScheduleEntry& e = lg.schedule_entry(s, w);
            const int o = e[ScheduleEntry::Opponent] - 1;
            // Opponents are stored one-based, so o is the opponent's index. Open weeks and
            // opponents out of range are skipped. A game is filled only from the side of the
            // lower-numbered school (o > s), so each pairing gets a single draw of scores and
            // crowd.
            if (e[ScheduleEntry::Opponent] >= kOpenWeek || o <= s || o >= n) continue;
            ScheduleEntry& f = lg.schedule_entry(o, w);
            const int a = draw(0, 49), b = draw(0, 49);
            // Site 1 makes s the host, and the crowd is drawn from 100 up to the host's capacity.
            const int home = e[ScheduleEntry::Site] == 1 ? s : o;
            const int crowd = draw(100, lg.schools[static_cast<std::size_t>(home)][SchoolRecord::Capacity]);
            // Writes the same game into both entries with the points mirrored. Example: a = 30 and
            // b = 20 gives e a win with GameScore 168 + 5 = 173, and gives f a loss with 136 - 5 =
            // 131. A tie gives 152 to both entries. Both entries share one crowd in ResultValue.
            for (auto [x, pf, pa] : {std::tuple{&e, a, b}, std::tuple{&f, b, a}}) {
                (*x)[ScheduleEntry::PointsFor] = pf;
                (*x)[ScheduleEntry::PointsAgainst] = pa;
                (*x)[ScheduleEntry::Result] =
                    pf == pa ? ScheduleEntry::kTie : (pf > pa ? ScheduleEntry::kWin : ScheduleEntry::kLoss);
                (*x)[ScheduleEntry::GameScore] =
                    pf == pa ? 152 : (pf > pa ? 168 + (pf - pa) / 2 : 136 - (pa - pf) / 2);
                (*x)[ScheduleEntry::ResultValue] = crowd;
            }
        }
    }
    // Each of a player's five courses takes a grade drawn from this ladder of twelve values. The
    // grades go into the odd raw offsets 1, 3, 5, 7 and 9 after AssignedCourses.
    constexpr std::array<int, 12> kGrades = {0, 7, 10, 13, 17, 20, 23, 27, 30, 33, 37, 40};
    for (PlayerRecord& p : lg.players)
        for (int k = 0; k < 5; ++k)
            p.raw(FieldNumber(PlayerRecord::AssignedCourses) + 2 * k + 1, RecordCodec::kPass) =
                kGrades[static_cast<std::size_t>(draw(0, 11))];
    // National ranks run 1, 2, 3 and so on in table order for every recruit, the unsigned ones
    // included.
    int rank = 0;
    for (RecruitRecord& r : lg.recruits) {
        r[RecruitRecord::NationalRank] = ++rank;
        // A 0 out of 0 to 2 leaves about a third of the recruits unsigned. Each of the others gets
        // Commitment 2 and a committed standing with one school drawn from 0 to n - 1.
        if (draw(0, 2) == 0) continue;
        r[RecruitRecord::Commitment] = 2;
        r.standing(draw(0, n - 1)) = RecruitStanding::kCommitted;
    }
    // A history is started only when none exists, so a league that already has seasons keeps them
    // untouched.
    if (lg.season_history.empty()) StartSeasonHistory(lg);
}

}  // namespace elm::test
