// The weekly update: who is expected to play, the record offers of the week and the place
// of the academics step among the week's steps.

#include "season/weekly_update.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "files/game_options.h"
#include "files/record_codec.h"
#include "records/record_categories.h"
#include "season/week_rules.h"
#include "season/week_world.h"
#include "shell/mail_text.h"

namespace elm {
namespace {

using PR = PlayerRecord;

int Flagged(const League& lg, int school, int position) {
    int n = 0;
    for (int i : test::PlayersOf(lg, school, position))
        n += lg.players[static_cast<std::size_t>(i)][PR::ExpectedToPlay];
    return n;
}

TEST(PlayingTimeQuota, TheFrontDecidesBetweenTacklesAndInsideLinebackers) {
    struct Case {
        int front, tackles, inside;
    };
    for (const Case c :
         {Case{Defense50, 2, 3}, Case{Defense34, 2, 3}, Case{Defense43, 3, 2}, Case{Defense46, 3, 2}}) {
        const auto q = PlayingTimeQuota(c.front);
        EXPECT_EQ(q[DT], c.tackles) << c.front;
        EXPECT_EQ(q[ILB], c.inside) << c.front;
        EXPECT_EQ(q[QB] + q[RB] + q[FB] + q[TE] + q[WR] + q[C] + q[G] + q[T] + q[P] + q[K], 22);
        EXPECT_EQ(q[DE] + q[OLB] + q[CB] + q[S], 12);
    }
}

class PlayingTimeTest : public ::testing::Test {
protected:
    PlayingTimeTest() {
        for (PlayerRecord& p : lg().players) p[PR::InjuryWeeks] = 0;
    }
    League& lg() { return world.league; }
    PlayerRecord& At(int i) { return lg().players[static_cast<std::size_t>(i)]; }
    test::FixtureWorld world;  // five tackles and five inside linebackers a school
};

TEST_F(PlayingTimeTest, FrontsZeroAndTwoFlagTwoTacklesAndThreeInsideLinebackers) {
    for (const int front : {0, 1, 2, 3}) {
        for (PlayerRecord& p : lg().players) p[PR::InjuryWeeks] = 0;
        lg().team_plans[1][TeamPlanRecord::PrimaryDefense] = front;
        SetPlayingTimeFlags(lg());
        const bool two_tackles = front == 0 || front == 2;
        EXPECT_EQ(Flagged(lg(), 1, DT), two_tackles ? 2 : 3) << front;
        EXPECT_EQ(Flagged(lg(), 1, ILB), two_tackles ? 3 : 2) << front;
        EXPECT_EQ(Flagged(lg(), 1, QB), 2);
        EXPECT_EQ(Flagged(lg(), 1, WR), 4);
        EXPECT_EQ(Flagged(lg(), 1, K), 1);
    }
}

TEST_F(PlayingTimeTest, TheBestScoresAreFlaggedAndAnInjuryOfThreeWeeksOrMoreBenches) {
    const std::vector<int> qbs = test::PlayersOf(lg(), 2, QB);
    ASSERT_GE(qbs.size(), 4u);
    for (int i : qbs) At(i)[PR::CurrentOverall] = 100;
    At(qbs[3])[PR::CurrentOverall] = 250;  // clearly the best
    for (const int weeks : {3, 666, 1002, 2}) {
        for (PlayerRecord& p : lg().players) p[PR::InjuryWeeks] = 0;
        At(qbs[3])[PR::InjuryWeeks] = weeks;
        SetPlayingTimeFlags(lg());
        EXPECT_EQ(At(qbs[3])[PR::ExpectedToPlay], weeks < 3 ? 1 : 0) << weeks;
        EXPECT_EQ(Flagged(lg(), 2, QB), 2) << weeks;
    }
    // Fewer healthy players than the quota: every one whose score is above 0.
    for (int i : qbs) At(i)[PR::InjuryWeeks] = 5;
    At(qbs[0])[PR::InjuryWeeks] = 0;
    SetPlayingTimeFlags(lg());
    EXPECT_EQ(Flagged(lg(), 2, QB), 1);
    EXPECT_EQ(At(qbs[0])[PR::ExpectedToPlay], 1);
}

TEST_F(PlayingTimeTest, RatingZeroAtAnIndexDivisibleByTwentyNineIsNeverFlagged) {
    // Move a player to index 29 k of a position and school of his own.
    int index = 0;
    while (index < static_cast<int>(lg().players.size()) && (index % 29 != 0 || At(index)[PR::School] != 3))
        ++index;
    ASSERT_LT(index, static_cast<int>(lg().players.size()));
    const int position = At(index)[PR::Position];
    for (int i : test::PlayersOf(lg(), 3, position)) At(i)[PR::InjuryWeeks] = i == index ? 0 : 3;
    At(index)[PR::CurrentOverall] = 0;
    SetPlayingTimeFlags(lg());
    EXPECT_EQ(At(index)[PR::ExpectedToPlay], 0);
    At(index)[PR::CurrentOverall] = 1;
    SetPlayingTimeFlags(lg());
    EXPECT_EQ(At(index)[PR::ExpectedToPlay], 1);
}

TEST_F(PlayingTimeTest, EveryCandidateCountsHoweverLargeTheSquad) {
    // Sixty receivers for school 4, the best of them last in table order.
    PlayerRecord model = At(test::PlayersOf(lg(), 4, WR).front());
    model[PR::CurrentOverall] = 10;
    model[PR::InjuryWeeks] = 0;
    const int first_new = static_cast<int>(lg().players.size());
    for (int k = 0; k < 60; ++k) lg().players.push_back(model);
    const int last = static_cast<int>(lg().players.size()) - 1;
    At(last)[PR::CurrentOverall] = 280;
    for (int i : test::PlayersOf(lg(), 4, WR))
        if (i < first_new) At(i)[PR::CurrentOverall] = 0;
    SetPlayingTimeFlags(lg());
    EXPECT_EQ(At(last)[PR::ExpectedToPlay], 1);
    EXPECT_EQ(Flagged(lg(), 4, WR), 4);
}

TEST_F(PlayingTimeTest, EqualScoresGoToTheLowerIndexAndFreePlayersAreNeverFlagged) {
    const std::vector<int> ks = test::PlayersOf(lg(), 5, K);
    ASSERT_EQ(ks.size(), 2u);
    // Equal scores: rating + index mod 29 the same for both.
    At(ks[0])[PR::CurrentOverall] = 100 - ks[0] % 29;
    At(ks[1])[PR::CurrentOverall] = 100 - ks[1] % 29;
    SetPlayingTimeFlags(lg());
    EXPECT_EQ(At(ks[0])[PR::ExpectedToPlay], 1);
    EXPECT_EQ(At(ks[1])[PR::ExpectedToPlay], 0);
    for (int i : test::PlayersOf(lg(), kNoSchool, QB)) EXPECT_EQ(At(i)[PR::ExpectedToPlay], 0);
}

// Over a full league, with scores squeezed into a narrow band so that many are equal and some
// are 0 or less, the flags are those of a plain selection: per school and position, the
// quota's best scores above 0 in order of score and then table index.
TEST(PlayingTime, FlagsMatchAPlainSelectionOverAFullLeague) {
    test::FixtureWorld world(test::BigLeague(3));
    League& lg = world.league;
    for (std::size_t i = 0; i < lg.players.size(); ++i) {
        PlayerRecord& p = lg.players[i];
        // Scores of 0 to 3 only: the rating takes back the index's share.
        p[PR::CurrentOverall] = static_cast<int>(i * 7 % 4) - static_cast<int>(i % 29);
        p[PR::InjuryWeeks] = i % 13 == 0 ? 3 : 0;
    }
    for (std::size_t s = 0; s < lg.team_plans.size(); ++s)
        lg.team_plans[s][TeamPlanRecord::PrimaryDefense] = static_cast<int>(s % 4);
    SetPlayingTimeFlags(lg);
    int flagged = 0;
    for (int s = 0; s < lg.num_schools(); ++s) {
        const auto quota =
            PlayingTimeQuota(lg.team_plans[static_cast<std::size_t>(s)][TeamPlanRecord::PrimaryDefense]);
        for (int position = 1; position <= kPositionCount; ++position) {
            std::vector<std::pair<int, int>> candidates;  // score, index
            for (const int i : test::PlayersOf(lg, s, position)) {
                const PlayerRecord& p = lg.players[static_cast<std::size_t>(i)];
                const int score = p[PR::CurrentOverall] + i % 29;
                if (p[PR::InjuryWeeks] < 3 && score > 0) candidates.push_back({score, i});
            }
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            candidates.resize(std::min(candidates.size(),
                                       static_cast<std::size_t>(quota[static_cast<std::size_t>(position)])));
            for (const int i : test::PlayersOf(lg, s, position)) {
                const bool expected = std::any_of(candidates.begin(), candidates.end(),
                                                  [i](const auto& c) { return c.second == i; });
                ASSERT_EQ(lg.players[static_cast<std::size_t>(i)][PR::ExpectedToPlay], expected ? 1 : 0)
                    << "school " << s << ", position " << position << ", player " << i;
                flagged += expected ? 1 : 0;
            }
        }
    }
    EXPECT_GT(flagged, 1000);
}

// A quarterback with exactly the qualifying attempts; his passer rating is 140.6.
void MakeQuarterback(PlayerRecord& p) {
    p.season(PlayerSeasonRecord::PassAttempts) = 165;
    p.season(PlayerSeasonRecord::PassCompletions) = 100;
    p.season(PlayerSeasonRecord::PassYards) = 1300;
    p.season(PlayerSeasonRecord::PassTouchdowns) = 10;
    p.season(PlayerSeasonRecord::PassInterceptions) = 5;
}

int BestQuarterbackRating(League& lg) {
    return RecordBook::At<SeasonRecordShape>(lg.record_book.season, RecordBook::kDivisionScope,
                                             kQuarterbackRatingCategory, PrValue, 0);
}

// The division's "Passing Yards" team-season value of `school`, 0 when it has no entry.
int TeamPassingRecord(League& lg, int school) {
    for (int e = 0; e < TeamSeasonRecordShape::kEntries; ++e)
        if (RecordBook::At<TeamSeasonRecordShape>(lg.record_book.team_season, RecordBook::kDivisionScope, 2,
                                                  TsrSchool, e) == school)
            return RecordBook::At<TeamSeasonRecordShape>(lg.record_book.team_season,
                                                         RecordBook::kDivisionScope, 2, TsrValue, e);
    return 0;
}

TEST(WeeklyUpdate, RateRecordsAndTeamSeasonsEnterOnlyInWeekTwentyOne) {
    for (const int week : {20, 21}) {
        test::WeekWorld w;
        League& lg = w.world.league;
        for (PlayerRecord& p : lg.players)
            for (const auto f :
                 FieldRun(PlayerSeasonRecord::PassAttempts, PlayerSeasonRecord::PassInterceptions))
                p.season(f) = 0;
        MakeQuarterback(lg.players[static_cast<std::size_t>(test::PlayersOf(lg, 1, QB).front())]);
        lg.team_histories[1][TeamHistoryRecord::GamesPlayed] = 10;
        lg.team_histories[1][TeamHistoryRecord::PassingYards] = 2500;
        lg.header[CLeagueHeader::Week] = week;
        WeekSimulator& sim = w.Simulator();
        sim.WeeklyUpdate();
        EXPECT_EQ(BestQuarterbackRating(lg), week == 21 ? 1406 : 0) << week;
        EXPECT_EQ(TeamPassingRecord(lg, 1), week == 21 ? 2500 : 0) << week;
    }
}

TEST(WeeklyUpdate, AcademicsRunInTheGradingWeeksAfterTheOtherSteps) {
    for (int week = 2; week <= 21; ++week) {
        test::WeekWorld w;
        League& lg = w.world.league;
        PlayerRecord& p = lg.players[static_cast<std::size_t>(test::PlayersOf(lg, 1, QB).front())];
        p.raw(FieldNumber(PR::AssignedCourses) + 1, RecordCodec::kPass) = 99;  // no grade of the ladder
        lg.header[CLeagueHeader::Week] = week;
        w.Simulator().WeeklyUpdate();
        const bool graded = week == 5 || week == 9 || week == 13 || week == 17 || week == 21;
        EXPECT_EQ(p.raw(FieldNumber(PR::AssignedCourses) + 1, RecordCodec::kPass) != 99, graded) << week;
        // The playing-time flags are set every week.
        EXPECT_EQ(Flagged(lg, 1, QB), 2) << week;
    }
}

TEST(WeeklyUpdate, ThePlayingTimeFlagsSeeTheWeeksHealedInjuries) {
    test::WeekWorld w;
    League& lg = w.world.league;
    const std::vector<int> qbs = test::PlayersOf(lg, 1, QB);
    PlayerRecord& star = lg.players[static_cast<std::size_t>(qbs[0])];
    star[PR::CurrentOverall] = 299;
    star[PR::InjuryWeeks] = 3;
    star[PR::Injury] = 1;
    star[PR::RecoveryPace] = 30000;  // the countdown moves unless the draw is 0
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    sim.OnSimulateEntireWeek();
    ASSERT_EQ(lg.header[CLeagueHeader::Week], 2);
    EXPECT_LT(star[PR::InjuryWeeks], 3);
    EXPECT_EQ(star[PR::ExpectedToPlay], 1);
}

TEST(WeeklyUpdate, TeammatesReactBeforeTheGradingWeeksConductComesToLight) {
    test::WeekWorld w;
    League& lg = w.world.league;
    const int user = lg.header[CLeagueHeader::UserSchool];
    const std::vector<int> squad = test::PlayersOf(lg, user, QB);
    lg.header.option(GameOptions::Suspensions) = 0;
    lg.header[CLeagueHeader::Week] = 9;
    int users = 0;
    for (PlayerRecord& p : lg.players)
        if (p[PR::School] == user) {
            p[PR::ConductRisk] = 99;
            p[PR::Attitude] = 50;
            ++users;
        }
    WeekSimulator& sim = w.Simulator();
    ScriptedRandom script;  // every draw at its lowest: each risky player is found out
    sim.engine().SetRandom(script);
    sim.engine().AddMail(kMailTeamViolation, 1, 2, 0, squad[0]);  // last week's, still pending
    sim.WeeklyUpdate();
    // Last week's violation unsettled the teammates first ...
    for (const int i : test::PlayersOf(lg, user, WR))
        EXPECT_EQ(lg.players[static_cast<std::size_t>(i)][PR::Attitude], 47);
    EXPECT_EQ(lg.players[static_cast<std::size_t>(squad[0])][PR::Attitude], 50);
    // ... and this week's violations, found by the grading step at the end, wait for the next
    // week's update.
    int pending = 0;
    for (int slot = 0; slot < CLeagueHeader::kMailSlots; ++slot) {
        const MailEntry m = lg.header.mail(slot);
        if (m[MailEntry::Type] == kMailTeamViolation) pending += m[MailEntry::Arg3] == 0 ? 1 : 100;
    }
    EXPECT_EQ(pending, users);
}

TEST(WeekSimulatorPass, AWeekWithoutGamesMovesOnWithItsWeeklyStepsAndAWeekWithGamesDoesNot) {
    test::WeekWorld w;
    League& lg = w.world.league;
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    EXPECT_FALSE(sim.PassWeekWithoutGames());  // week 1 has games
    EXPECT_EQ(lg.header[CLeagueHeader::Week], 1);
    // Weeks after the fixture's round robin have nobody scheduled.
    for (int s = 0; s < lg.num_schools(); ++s)
        for (int week = 1; week <= kLastGameWeek; ++week) {
            ScheduleEntry& e = lg.schedule_entry(s, week);
            e[ScheduleEntry::Site] = e[ScheduleEntry::Opponent] = kOpenWeek;
        }
    for (PlayerRecord& p : lg.players) p[PR::ExpectedToPlay] = 0;
    lg.header[CLeagueHeader::Week] = 4;
    sim.OnInitDialog();
    ASSERT_TRUE(sim.PassWeekWithoutGames());
    EXPECT_EQ(lg.header[CLeagueHeader::Week], 5);
    EXPECT_EQ(lg.header[CLeagueHeader::SchedulingStage], 4);
    EXPECT_EQ(Flagged(lg, 1, QB), 2);  // the weekly update ran
    // Passing week 20 ends the season with its awards.
    lg.header[CLeagueHeader::Week] = 20;
    sim.OnInitDialog();
    ASSERT_TRUE(sim.PassWeekWithoutGames());
    EXPECT_EQ(lg.header[CLeagueHeader::Week], 21);
    EXPECT_NE(lg.awards_history.at(0).entries[0][AwardsEntry::LastName], 0);
    EXPECT_FALSE(sim.PassWeekWithoutGames());  // nothing after week 21
}

}  // namespace
}  // namespace elm
