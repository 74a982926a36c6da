// The season evaluation of the year end as a whole: what it leaves in the history and the
// tables, the ranges every changed value keeps, and the stadium projects.

#include "season/season_evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/league_engine.h"
#include "engine/mail_types.h"
#include "engine/ticket_demand.h"
#include "files/record_codec.h"
#include "platform/progress.h"
#include "records/season_history.h"
#include "season/year_end.h"
#include "season/year_end_world.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using SR = SchoolRecord;
using SH = SeasonHistoryRecord;

// Each test starts from a fixture world built with 40 recruits whose season has already been
// played to its end, so the evaluation always runs on a finished season. lg and school are short
// ways into that world's league.
class SeasonEvaluationTest : public ::testing::Test {
protected:
    SeasonEvaluationTest() : world(test::FixtureOptions{.recruits = 40}) { test::FinishFixtureSeason(lg()); }
    League& lg() { return world.league; }
    SchoolRecord& school(int s) { return lg().schools[static_cast<std::size_t>(s)]; }
    // Runs the whole year-end evaluation with the world's engine and the fixture's progress
    // object; the tests call it and then read what it left in the league.
    void Evaluate() { EvaluateSeason(lg(), world.engine, progress); }
    test::FixtureWorld world;
    NullProgress progress;
};

// Three kept seasons are set up, newest first. Index k holds year 2004 - k and champion 10 + k,
// and award entry 5 is marked 100 + k, so every entry can be told apart after the shift.
TEST_F(SeasonEvaluationTest, TheHistoryMovesBackOneSeasonAndNothingIsDropped) {
    lg().season_history.assign(3, {});
    lg().awards_history.assign(3, {});
    for (int k = 0; k < 3; ++k) {
        lg().season_history[static_cast<std::size_t>(k)][SH::Year] = 2004 - k;
        lg().season_history[static_cast<std::size_t>(k)][SH::NationalChampion] = 10 + k;
        lg().awards_history[static_cast<std::size_t>(k)].entries[5].raw(0, RecordCodec::kPass) = 100 + k;
    }
    // Copies are taken before evaluating because both histories are rewritten in place.
    const std::vector<SeasonHistoryRecord> before = lg().season_history;
    const std::vector<AwardsSeason> awards_before = lg().awards_history;
    Evaluate();
    ASSERT_EQ(lg().season_history.size(), 4u);
    ASSERT_EQ(lg().awards_history.size(), 4u);
    // A new default-valued season goes to the front of both histories, which grow from three
    // entries to four.
    EXPECT_EQ(lg().season_history[0], SeasonHistoryRecord{});
    EXPECT_EQ(lg().awards_history[0], AwardsSeason{});
    // The loop starts at 1 because the old front season, now at index 1, gains its evaluation and
    // is checked field by field below. Older seasons must come through unchanged one place further
    // back. The awards are compared for all three old seasons, since the evaluation writes nothing
    // into them.
    for (std::size_t k = 1; k < 3; ++k) EXPECT_EQ(lg().season_history[k + 1], before[k]) << k;
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(lg().awards_history[k + 1], awards_before[k]) << k;
    // The finished season keeps what it held and gains its evaluation.
    const SeasonHistoryRecord& finished = lg().season_history[1];
    EXPECT_EQ(finished[SH::Year], 2004);
    EXPECT_EQ(finished[SH::NationalChampion], 10);
    for (int s = 0; s < lg().num_schools(); ++s) {
        // Per-school values sit in runs of fields, one per school, read as FieldNumber of the
        // run's first field plus the school index. Every school must get ranks of at least 1 and a
        // positive overall score.
        EXPECT_GE(finished.raw(FieldNumber(SH::PerformanceRank) + s, RecordCodec::kPass), 1);
        EXPECT_GE(finished.raw(FieldNumber(SH::AcademicRank) + s, RecordCodec::kPass), 1);
        EXPECT_GT(finished.raw(FieldNumber(SH::OverallScore) + s, RecordCodec::kPass), 0);
    }
}

TEST_F(SeasonEvaluationTest, SeasonTotalsClearButAllTimeValuesSurvive) {
    // These are the all-time fields inside the season-total run, and only they keep the 7 written
    // below.
    const TeamHistoryRecord::Field kept[] = {
        TeamHistoryRecord::AllTimeWins,    TeamHistoryRecord::Championships,
        TeamHistoryRecord::AllTimeLosses,  TeamHistoryRecord::AllTimeTies,
        TeamHistoryRecord::PostSeasonWins, TeamHistoryRecord::PostSeasonLosses};
    // Every stored integer of each team history is set to 7, so a field left alone reads 7 and a
    // cleared one reads 0.
    for (TeamHistoryRecord& h : lg().team_histories) h.ints(RecordCodec::kPass).fill(7);
    // A non-default position in each players-of-the-week row shows whether the rows get reset.
    for (PlayersOfWeekRow& row : lg().players_of_week) row[PlayersOfWeekRow::Position] = 3;
    Evaluate();
    for (const TeamHistoryRecord& h : lg().team_histories) {
        // Walks every field from GamesPlayed to LastSeasonTotal. A field on the kept list must
        // still be 7 and every other one must be 0.
        for (const auto k : FieldRun(TeamHistoryRecord::GamesPlayed, TeamHistoryRecord::LastSeasonTotal)) {
            const bool all_time =
                std::any_of(std::begin(kept), std::end(kept), [k](auto f) { return f == k; });
            EXPECT_EQ(h.stat(k), all_time ? 7 : 0) << FieldNumber(k);
        }
        EXPECT_EQ(h[TeamHistoryRecord::WinStreak], 7);  // beyond the season totals
    }
    // Each players-of-the-week row must be back to its default value.
    for (const PlayersOfWeekRow& row : lg().players_of_week) EXPECT_EQ(row, PlayersOfWeekRow{});
}

TEST_F(SeasonEvaluationTest, NextSeasonStartsFromThePricesSetNow) {
    // Every school is marked with a stadium change so the evaluation has a flag to clear.
    for (int s = 0; s < lg().num_schools(); ++s) school(s)[SR::StadiumChange] = 1;
    // A copy of school 0 is taken before evaluating, to compare its seat prices with afterwards.
    const SchoolRecord user_before = school(0);
    Evaluate();
    for (int s = 0; s < lg().num_schools(); ++s) {
        for (int k = 0; k < kSeatLocations; ++k)
            EXPECT_EQ(school(s).reference_price(k), SeatPrice(school(s), k)) << s << " " << k;
        EXPECT_EQ(school(s)[SR::SeasonTickets], 0);
        EXPECT_EQ(school(s)[SR::StadiumChange], 0);
    }
    // School 0's seat prices come through the evaluation unchanged.
    for (int k = 0; k < kSeatLocations; ++k) EXPECT_EQ(SeatPrice(school(0), k), SeatPrice(user_before, k));
}

TEST_F(SeasonEvaluationTest, ValuesStayInRangeFromTheExtremes) {
    // Each round pushes every bounded value to one end of its range, alternating by index and
    // round. It then runs the evaluation again on the same league.
    const int extremes[] = {0, 100};
    for (int round = 0; round < 4; ++round) {
        // low is 1 in rounds 0 and 2, which take the price level of 15, and 0 in rounds 1 and 3,
        // which take 32000.
        const int low = round % 2 == 0;
        // Regional values alternate between -20 and 20 by index, and the pattern flips each round.
        for (int r = 0; r < kRegions; ++r) lg().header.regional_value(r) = (r + round) % 2 == 0 ? -20 : 20;
        lg().header[CLeagueHeader::PriceLevel] = low ? 15 : 32000;
        for (std::size_t c = 0; c < lg().fixed.cities.size(); ++c)
            lg().fixed.cities[c][CityRecord::Economy] = extremes[(c + static_cast<std::size_t>(round)) % 2];
        for (int s = 0; s < lg().num_schools(); ++s)
            for (SR::Field f : {SR::Prestige, SR::CommunityLoyalty, SR::AlumniLoyalty, SR::StudentGoodwill,
                                SR::AcademicLevel})
                school(s)[f] = extremes[static_cast<std::size_t>((s + round) % 2)];
        // Every evaluation puts a new season at the front, so index 1 below is always the season
        // just evaluated.
        Evaluate();
        for (int r = 0; r < kRegions; ++r) {
            EXPECT_GE(lg().header.regional_value(r), -20);
            EXPECT_LE(lg().header.regional_value(r), 20);
        }
        EXPECT_GE(lg().header[CLeagueHeader::PriceLevel], 15);
        EXPECT_LE(lg().header[CLeagueHeader::PriceLevel], 32000);
        for (const CityRecord& c : lg().fixed.cities) {
            EXPECT_GE(c[CityRecord::Economy], 0);
            EXPECT_LE(c[CityRecord::Economy], 100);
        }
        for (int s = 0; s < lg().num_schools(); ++s) {
            for (SR::Field f : {SR::Prestige, SR::CommunityLoyalty, SR::AlumniLoyalty, SR::StudentGoodwill,
                                SR::AcademicLevel}) {
                EXPECT_GE(school(s)[f], 0) << s << " " << FieldNumber(f);
                EXPECT_LE(school(s)[f], 100) << s << " " << FieldNumber(f);
            }
            // The grade point average recorded for school s in the season just evaluated must lie
            // between 0 and 400.
            const int gpa =
                lg().season_history[1].raw(FieldNumber(SH::GradePointAverage) + s, RecordCodec::kPass);
            EXPECT_GE(gpa, 0);
            EXPECT_LE(gpa, 400);
            // Each school's social value must stay between -2 and 2.
            EXPECT_GE(lg().social_values[static_cast<std::size_t>(s)], -2);
            EXPECT_LE(lg().social_values[static_cast<std::size_t>(s)], 2);
        }
    }
}

TEST_F(SeasonEvaluationTest, TheSameSeedGivesTheSameYearEnd) {
    // Two identical leagues are each driven by their own engine and an LcgRandom seeded with 3, so
    // any difference afterwards comes from the evaluation itself.
    League copy = lg();
    LcgRandom rng_a(3), rng_b(3);
    ScriptedPrompt prompt;
    CLeagueEngine a(lg(), rng_a), b(copy, rng_b);
    const SeasonEvaluation ea = EvaluateFinishedSeason(lg(), a);
    const SeasonEvaluation eb = EvaluateFinishedSeason(copy, b);
    // The same seed must give equal histories, the same coach-of-the-year school and equal school
    // records.
    EXPECT_EQ(lg().season_history, copy.season_history);
    EXPECT_EQ(ea.coach_of_the_year_school, eb.coach_of_the_year_school);
    for (std::size_t s = 0; s < lg().schools.size(); ++s) EXPECT_EQ(lg().schools[s], copy.schools[s]);
}

// Five kept seasons in which every stadium is full and school s holds place s + 1 everywhere,
// so the projects go to the lowest indexes that may have one.
class StadiumProjectTest : public ::testing::Test {
protected:
    StadiumProjectTest() {
        // The year is 2010, so the 1990 stadiums are twenty years old and renovation years are
        // measured against 2010.
        lg().header[CLeagueHeader::Year] = 2010;
        lg().season_history.assign(5, {});
        for (SeasonHistoryRecord& e : lg().season_history)
            for (int s = 0; s < lg().num_schools(); ++s) {
                // Every school gets 950 in every kept season. The tests below lower one entry to
                // 899 or 800 to take a school out.
                e.raw(FieldNumber(SH::AttendancePercent) + s, RecordCodec::kPass) = 950;
                for (SH::Field f : {SH::TicketRank, SH::PerformanceRank, SH::AcademicRank, SH::DonationsRank})
                    e.raw(FieldNumber(f) + s, RecordCodec::kPass) = s + 1;
            }
        for (SchoolRecord& s : lg().schools) {
            // Every school starts with the same stadium, capacity, alumni loyalty and prestige, so
            // only the ranks and each test's own changes tell them apart.
            s[SR::StadiumOpened] = 1990;
            s[SR::Capacity] = 500;
            s[SR::AlumniLoyalty] = 50;
            s[SR::Prestige] = 70;
        }
    }
    League& lg() { return world.league; }
    SchoolRecord& school(int s) { return lg().schools[static_cast<std::size_t>(s)]; }
    test::FixtureWorld world;
};

TEST_F(StadiumProjectTest, ScoresOverFiveSeasonsAndTheSchoolsThatCannotHaveOne) {
    // School 2 holds place 3 in every rank. The expected score is the test's own formula over the
    // five seasons, and it comes to 375.
    EXPECT_EQ(StadiumProjectScore(lg(), 2), 5 * (5 * (3 + 6) + 9 + 21));
    // A single season at 899, in the oldest kept entry, is enough to push the score to
    // kNoStadiumProject or beyond.
    lg().season_history[4].raw(FieldNumber(SH::AttendancePercent) + 2, RecordCodec::kPass) = 899;
    EXPECT_GE(StadiumProjectScore(lg(), 2), kNoStadiumProject);
    // A school already building a new stadium scores exactly kNoStadiumProject.
    school(3)[SR::NewStadiumUnderWay] = 1;
    EXPECT_EQ(StadiumProjectScore(lg(), 3), kNoStadiumProject);
    // A renovation in 2003, seven years before 2010, bars a project; one in 2002, eight years
    // before, does not.
    school(4)[SR::LastRenovation] = 2003;
    EXPECT_EQ(StadiumProjectScore(lg(), 4), kNoStadiumProject);
    school(4)[SR::LastRenovation] = 2002;
    EXPECT_LT(StadiumProjectScore(lg(), 4), kNoStadiumProject);
}

TEST_F(StadiumProjectTest, FourProjectsNewStadiumsOnlyForTheTwoLargestAndOldStadiums) {
    lg().season_history[0].raw(FieldNumber(SH::AttendancePercent) + 0, RecordCodec::kPass) =
        800;                              // not full: no project
    school(1)[SR::StadiumOpened] = 1950;  // old: builds anew with 64
    school(3)[SR::StadiumOpened] = 1950;  // old, but gets only 52
    // School 2 is made the user's school, so its project is the one that sends mail.
    lg().header[CLeagueHeader::UserSchool] = 2;
    const int mail_before = lg().header[CLeagueHeader::MailCount];
    // Every scripted draw returns 0, which fixes each random size in the projects at the bottom of
    // its range.
    ScriptedRandom draws;
    draws.SetFallback(0);  // every draw at the bottom of its range
    world.engine.SetRandom(draws);
    StartStadiumProjects(lg(), world.engine);

    // School 0 had one season at 800, gets no project and keeps 500 seats.
    EXPECT_EQ(school(0)[SR::Capacity], 500);
    EXPECT_EQ(school(1)[SR::NewStadiumUnderWay], 1);
    // School 1's new stadium opens four years after 2010 with 550 seats. Its current capacity
    // stays 500 until then, and its alumni loyalty rises from 50 to 52.
    EXPECT_EQ(school(1)[SR::NewStadiumOpens], 2014);
    EXPECT_EQ(school(1)[SR::NewCapacity], 550);
    EXPECT_EQ(school(1)[SR::NewLuxuryBoxCount], 10);  // RandInt(0, 3) gave 0, so RandInt(10, 35)
    EXPECT_EQ(school(1)[SR::NewStudentSeats], 30);
    EXPECT_EQ(school(1)[SR::NewSurface], 0);
    EXPECT_EQ(school(1)[SR::Capacity], 500);
    EXPECT_EQ(school(1)[SR::AlumniLoyalty], 52);
    // The scripted source must have been drawn from exactly five times.
    EXPECT_EQ(draws.calls(), 5);

    // Schools 2, 3 and 4 renovate, gaining 58, 52 and 46 seats; school 3 renovates even though its
    // stadium is old. Schools 5 to 7 get nothing, so four projects start in all, and only entries
    // 2 to 7 are checked.
    const int expected_capacity[] = {500, 500, 558, 552, 546, 500, 500, 500};
    for (int s = 2; s < 8; ++s) EXPECT_EQ(school(s)[SR::Capacity], expected_capacity[s]) << s;
    for (int s : {2, 3, 4}) {
        EXPECT_EQ(school(s)[SR::StadiumChange], 1);
        EXPECT_EQ(school(s)[SR::LastRenovation], 2011);
        // Each renovating school is stamped for 2011, and its alumni loyalty rises from 50 to 54.
        EXPECT_EQ(school(s)[SR::AlumniLoyalty], 54);
    }
    // Only the user's school hears of its project.
    EXPECT_EQ(lg().header[CLeagueHeader::MailCount], mail_before + 1);
    bool found = false;
    // Searches every mail slot for a renovation notice carrying school 2's 58 seats and the year
    // 2011.
    for (int slot = 0; slot < CLeagueHeader::kMailSlots; ++slot) {
        const MailEntry m = lg().header.mail(slot);
        if (m[MailEntry::Type] == kMailStadiumRenovation && m[MailEntry::Arg3] == 58 &&
            m[MailEntry::Arg4] == 2011)
            found = true;
    }
    EXPECT_TRUE(found);
    // Points the engine back at the world's generator before the local ScriptedRandom goes out of
    // scope.
    world.engine.SetRandom(world.rng);
}

TEST_F(StadiumProjectTest, NoProjectsBeforeFiveSeasons) {
    // With only four kept seasons no school gets a project, so every capacity stays at 500.
    lg().season_history.resize(4);
    StartStadiumProjects(lg(), world.engine);
    for (int s = 0; s < lg().num_schools(); ++s) EXPECT_EQ(school(s)[SR::Capacity], 500);
}

}  // namespace
}  // namespace elm
