// The season's awards: the score, the award table's rows, the season's history entry, the
// national champion and the Player of the Year vote.

#include "season/season_awards.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "records/season_history.h"
#include "season/week_rules.h"
#include "shell/mail_text.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using PR = PlayerRecord;
using PS = PlayerSeasonRecord;
using SE = ScheduleEntry;

TEST(AwardRows, ConferenceGroupKStartsAtRowFortyEightPlusSeventySevenK) {
    // Scope 0 starts at row 0 and scope k from 1 on at 48 + 77k: k = 1 gives 125 and k = 13 gives
    // 1049.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 125}, {2, 202}, {13, 1049}};
    for (const auto& [scope, row] : cases) EXPECT_EQ(AwardScopeFirstRow(scope), row) << scope;
    // The last scope's 77 rows end exactly at the table's size.
    EXPECT_EQ(AwardScopeFirstRow(kAwardScopes - 1) + 77, AwardsSeason::kEntries);
    int team = 0;
    // The position quotas of one team add up to 24 players.
    for (int q : kAwardTeamQuota) team += q;
    EXPECT_EQ(team, 24);
}

TEST(AwardScore, AQuarterbacksSeason) {
    PlayerRecord qb;
    qb[PR::Position] = QB;
    qb.season(PS::PassAttempts) = 300;
    qb.season(PS::PassCompletions) = 180;
    qb.season(PS::PassYards) = 2400;
    qb.season(PS::PassTouchdowns) = 20;
    qb.season(PS::PassInterceptions) = 9;
    qb[PR::CurrentOverall] = 210;
    qb[PR::Popularity] = 60;
    // The second argument is the team's win count, here 9.
    EXPECT_EQ(AwardScore(qb, 9), 4349);
}

TEST(AwardScore, EachTermTakesItsOwnWholePart) {
    struct Case {
        int position;
        PS::Field stat;
        int value;
        int score;
    };
    // Each case sets one stat alone with no wins, so the score is that term by itself. Terms
    // truncate on their own: 7 yards after the catch give an RB 3, 204 punt yards give 40, and 15
    // tenths of a sack give 60.
    const Case cases[] = {
        {RB, PS::Catches, 10, 30},
        {WR, PS::Catches, 10, 50},
        {RB, PS::ReceivingYards, 7, 7},
        {WR, PS::ReceivingYards, 7, 14},
        {RB, PS::YardsAfterCatch, 7, 3},
        {WR, PS::YardsAfterCatch, 7, 7},
        {RB, PS::Rushes, 3, 4},
        {RB, PS::RushYards, 5, 7},
        {WR, PS::Drops, 2, -10},
        {DE, PS::SacksTenths, 15, 60},
        {ILB, PS::TacklesForLoss, 4, 40},
        {CB, PS::InterceptionReturnYards, 7, 2},
        {P, PS::PuntYards, 204, 40},
        {P, PS::PuntsInside20, 3, 75},
        {QB, PS::PassYards, 12, 9},
        {C, PS::SacksAllowed, 2, -80},
        {S, PS::Fumbles, 1, -35},
        {S, PS::FumblesRecovered, 1, 10},
        {K, PS::FieldGoals, 3, 3 * 80 + 3 * 40},
        {K, PS::FieldGoalAttempts, 4, -160},
        {G, PS::KeyRunBlocks, 5, 5 * 35 - 5 * 10},
        {G, PS::BlockingChances, 8, 80},
    };
    for (const Case& c : cases) {
        PlayerRecord p;
        p[PR::Position] = c.position;
        p.season(c.stat) = c.value;
        EXPECT_EQ(AwardScore(p, 0), c.score) << c.position << " " << FieldNumber(c.stat);
    }
    // The rating by the position's weight in tenths, popularity twice, each team win 27.
    PlayerRecord k;
    k[PR::Position] = K;
    k[PR::CurrentOverall] = 99;
    k[PR::Popularity] = 10;
    EXPECT_EQ(AwardScore(k, 3), 19 + 20 + 81);
}

// A fixture season played to its end: every scheduled game of weeks 1-20 decided (the lower
// index wins), one final in week 20, and season statistics for every player with a school.
class SeasonAwardsTest : public ::testing::Test {
protected:
    SeasonAwardsTest() {
        League& league = lg();
        StartSeasonHistory(league);
        // Member counts are rebuilt from each school's one-based conference field, since the
        // standings rows below are laid out by them.
        for (int c = 0; c < kConferences; ++c)
            league.conferences[static_cast<std::size_t>(c)][ConferenceRecord::Members] = 0;
        for (const SchoolRecord& s : league.schools)
            ++league.conferences[static_cast<std::size_t>(s[SchoolRecord::Conference] - 1)]
                                [ConferenceRecord::Members];
        // The final: school 2 visits school 5 and wins.
        SetGame(2, 5, kLastGameWeek);
        for (int s = 0; s < league.num_schools(); ++s)
            for (int week = 1; week <= kLastGameWeek; ++week) {
                ScheduleEntry& e = league.schedule_entry(s, week);
                // An opponent at kOpenWeek or above means no game that week.
                if (e[SE::Opponent] >= kOpenWeek) continue;
                // Opponents are one-based, so the school with the lower index wins 24 to 10; in
                // the final school 2 beats school 5. GameScore 100 marks each game as played.
                const bool wins = s < e[SE::Opponent] - 1;
                e[SE::PointsFor] = wins ? 24 : 10;
                e[SE::PointsAgainst] = wins ? 10 : 24;
                e[SE::GameScore] = 100;
            }
        for (PlayerRecord& p : league.players) {
            if (p[PR::School] == kNoSchool) continue;
            p.season(PS::GamesPlayed) = 10;
            p.season(PS::GamesStarted) = 10;
            // Tackles and rush yards vary by id (mod 37 and mod 101), so players' scores differ.
            p.season(PS::Tackles) = p[PR::Id] % 37;
            p.season(PS::RushYards) = p[PR::Id] % 101;
            // Award counts start at zero so that a test can match them against a single run.
            p[PR::AwardCount] = 0;
        }
        // Week 21 comes after the last game week.
        league.header[CLeagueHeader::Week] = 21;
    }
    void SetGame(int visitor, int home, int week) {
        ScheduleEntry& v = lg().schedule_entry(visitor, week);
        ScheduleEntry& h = lg().schedule_entry(home, week);
        v.Clear(), h.Clear();
        v[SE::Site] = 0, h[SE::Site] = 1;
        v[SE::Opponent] = home + 1, h[SE::Opponent] = visitor + 1;
    }
    League& lg() { return w.league; }
    // The season's award table is read from the first element of awards_history.
    const AwardsEntry& Row(int row) { return lg().awards_history[0].entries[static_cast<std::size_t>(row)]; }
    const PlayerRecord* Winner(int row) {
        const int i = lg().PlayerIndexById(Row(row)[AwardsEntry::PlayerId]);
        // Returns nullptr when no player has the stored id, which the best-player check asserts
        // against.
        return i < 0 ? nullptr : &lg().players[static_cast<std::size_t>(i)];
    }
    int MailCount(int type) {
        int n = 0;
        for (int slot = 0; slot < CLeagueHeader::kMailSlots; ++slot)
            n += lg().header.mail(slot)[MailEntry::Type] == type;
        return n;
    }
    test::FixtureWorld w;
    NoBallot no_ballot;
};

TEST_F(SeasonAwardsTest, TheSeasonsEntryHoldsTheUsersRecordTheChampionAndTheConferenceOrder) {
    ASSERT_TRUE(GiveSeasonAwards(lg(), w.engine, false, no_ballot));
    SeasonHistory h(lg().season_history[0]);
    const int user = lg().header[CLeagueHeader::UserSchool];
    const auto results = CountSeasonResults(lg());
    EXPECT_EQ(h[SeasonHistoryRecord::UserSchool], user);
    EXPECT_EQ(h[SeasonHistoryRecord::UserWins], results[static_cast<std::size_t>(user)].wins);
    EXPECT_EQ(h[SeasonHistoryRecord::UserLosses], results[static_cast<std::size_t>(user)].losses);
    // The fixture's year is 2004; the national champion is the winner of the final, school 2.
    EXPECT_EQ(h[SeasonHistoryRecord::Year], 2004);
    EXPECT_EQ(h[SeasonHistoryRecord::NationalChampion], 2);
    EXPECT_EQ(MailCount(kMailNationalChampion), 1);
    EXPECT_EQ(MailCount(kMailPlayerOfTheYear), 1);
    // Conference 1's schools by place, then conference 2's; every school once.
    std::vector<int> seen;
    for (int row = 0; row < lg().num_schools(); ++row) {
        const StandingsRow r = h.Standing(row);
        seen.push_back(r.school);
        const int conference = lg().schools[static_cast<std::size_t>(r.school)][SchoolRecord::Conference];
        // The first rows hold conference 1's members, as many as its member count, then conference
        // 2's; the engine's place for each school is its row within its own conference, counted
        // from 1.
        EXPECT_EQ(conference, row < lg().conferences[0][ConferenceRecord::Members] ? 1 : 2) << row;
        EXPECT_EQ(r.wins, results[static_cast<std::size_t>(r.school)].wins);
        EXPECT_EQ(w.engine.standing(r.school)[CLeagueEngine::StPlace],
                  row < lg().conferences[0][ConferenceRecord::Members]
                      ? row + 1
                      : row + 1 - lg().conferences[0][ConferenceRecord::Members]);
    }
    // After sorting, unique leaves one of each school, so the count equals the number of schools
    // only if no school repeats.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()) - seen.begin(), lg().num_schools());
    EXPECT_EQ(h.Standing(lg().num_schools()).school, 0);  // nothing after the last conference
}

TEST_F(SeasonAwardsTest, WithoutAFinalThereIsNoChampionToAnnounce) {
    // With no game scored in the last week there is no final, so there is no champion, the history
    // stores -1 and no mail is sent.
    for (int s = 0; s < lg().num_schools(); ++s) lg().schedule_entry(s, kLastGameWeek)[SE::GameScore] = 0;
    EXPECT_EQ(NationalChampion(lg()), -1);
    GiveSeasonAwards(lg(), w.engine, false, no_ballot);
    EXPECT_EQ(lg().season_history[0][SeasonHistoryRecord::NationalChampion], -1);
    EXPECT_EQ(MailCount(kMailNationalChampion), 0);
}

TEST_F(SeasonAwardsTest, KickersAndPuntersWinNoBestPlayerAwardButEveryTeamHasOneOfEach) {
    // Make a punter the highest scorer of the league.
    PlayerRecord& punter = lg().players[static_cast<std::size_t>(test::PlayersOf(lg(), 1, P).front())];
    // A huge punt yardage makes this punter of school 1 the top scorer of the league.
    punter.season(PS::PuntYards) = 100000;
    GiveSeasonAwards(lg(), w.engine, false, no_ballot);
    for (int scope = 0; scope < kAwardScopes; ++scope) {
        const int b = AwardScopeFirstRow(scope);
        for (const int row : {kBestOffenseRow, kBestDefenseRow}) {
            const PlayerRecord* p = Winner(b + row);
            ASSERT_NE(p, nullptr) << scope;
            EXPECT_NE((*p)[PR::Position], P);
            EXPECT_NE((*p)[PR::Position], K);
        }
    }
    // Rows of a team: QB, RB, FB, TE, WR x2, C, G x2, T x2, then P and K.
    for (const int team : {kFirstTeamRow, kSecondTeamRow, kAcademicTeamRow, kFreshmanTeamRow}) {
        EXPECT_EQ((*Winner(team + 11))[PR::Position], P) << team;
        EXPECT_EQ((*Winner(team + 12))[PR::Position], K) << team;
    }
    // That punter, as the top scorer, still takes the national first team's punter row.
    EXPECT_EQ(Row(kFirstTeamRow + 11)[AwardsEntry::PlayerId], punter[PR::Id]);
}

TEST_F(SeasonAwardsTest, AGroupWithoutAQualifyingFreshmanKeepsItsFreshmanRowsEmpty) {
    // Group 0's freshmen never played.
    for (PlayerRecord& p : lg().players)
        if (p[PR::School] != kNoSchool &&
            lg().schools[static_cast<std::size_t>(p[PR::School])][SchoolRecord::Conference] == 1 &&
            p[PR::Class] == 1)
            p.season(PS::GamesPlayed) = 0;
    GiveSeasonAwards(lg(), w.engine, false, no_ballot);
    const int b = AwardScopeFirstRow(1);
    EXPECT_EQ(Row(b + kBestOffensiveFreshmanRow)[AwardsEntry::LastName], AwardsEntry::kNobody);
    EXPECT_EQ(Row(b + kBestDefensiveFreshmanRow)[AwardsEntry::LastName], AwardsEntry::kNobody);
    EXPECT_NE(Row(b + kBestOffenseRow)[AwardsEntry::LastName], AwardsEntry::kNobody);
    EXPECT_NE(Row(b + kBestDefenseRow)[AwardsEntry::LastName], AwardsEntry::kNobody);
    // The other group still has its freshmen; a group with no schools has nobody at all but
    // its best-player rows.
    EXPECT_NE(Row(AwardScopeFirstRow(2) + kBestOffensiveFreshmanRow)[AwardsEntry::LastName],
              AwardsEntry::kNobody);
    // Scope 5 has no schools in this fixture, yet its best-offense row is still filled.
    EXPECT_EQ(Row(AwardScopeFirstRow(5) + kFirstTeamRow)[AwardsEntry::LastName], AwardsEntry::kNobody);
    EXPECT_NE(Row(AwardScopeFirstRow(5) + kBestOffenseRow)[AwardsEntry::LastName], AwardsEntry::kNobody);
}

TEST_F(SeasonAwardsTest, EveryPlacementCountsOnceInThePlayersAwards) {
    GiveSeasonAwards(lg(), w.engine, false, no_ballot);
    int placed = 0;
    // Every row with a name counts as one placement.
    for (const AwardsEntry& e : lg().awards_history[0].entries)
        placed += e[AwardsEntry::LastName] != AwardsEntry::kNobody;
    int counted = 0;
    for (const PlayerRecord& p : lg().players) counted += p[PR::AwardCount];
    EXPECT_EQ(counted, placed);
    // A national first-teamer can be on his conference's first team too.
    const int id = Row(kFirstTeamRow)[AwardsEntry::PlayerId];
    const PlayerRecord& qb = *Winner(kFirstTeamRow);
    // The conference is one-based and scopes from 1 on follow the conferences, so the player's
    // conference scope is group + 1.
    const int group = lg().schools[static_cast<std::size_t>(qb[PR::School])][SchoolRecord::Conference] - 1;
    EXPECT_EQ(Row(AwardScopeFirstRow(group + 1) + kFirstTeamRow)[AwardsEntry::PlayerId], id);
}

// A ballot that picks a fixed candidate (or none) and remembers what it was shown.
class FixedBallot final : public PlayerOfYearBallot {
public:
    explicit FixedBallot(int pick) : pick_(pick) {}
    int Vote(const League&, const std::vector<int>& candidates) override {
        shown = candidates;
        return pick_ < 0 || pick_ >= static_cast<int>(candidates.size())
                   ? -1
                   : candidates[static_cast<std::size_t>(pick_)];
    }
    std::vector<int> shown;

private:
    int pick_;
};

TEST_F(SeasonAwardsTest, TheVotesChoiceIsTheNationsPlayerOfTheYearAndNoChoiceFallsBackToTheFormula) {
    // A copy of the same season is taken before the first run changes the league, so the second
    // vote starts from identical data.
    League copy = lg();  // the same season, for a vote that chooses
    FixedBallot none(-1);
    // With no choice the call returns false, yet the formula's winner still fills the Player of
    // the Year row.
    EXPECT_FALSE(GiveSeasonAwards(lg(), w.engine, true, none));
    EXPECT_EQ(none.shown.size(), 10u);
    const int formula_choice = Row(kPlayerOfYearRow)[AwardsEntry::PlayerId];
    EXPECT_NE(Row(kPlayerOfYearRow)[AwardsEntry::LastName], AwardsEntry::kNobody);

    FixedBallot third(9);
    ScriptedPrompt prompt;
    LcgRandom rng(7);
    // The copy gets its own engine and generator, seeded with 7.
    CLeagueEngine engine(copy, rng);
    EXPECT_TRUE(GiveSeasonAwards(copy, engine, true, third));
    ASSERT_EQ(third.shown.size(), 10u);
    // Candidates are player indices, not ids, so they index the players array directly.
    const PlayerRecord& chosen = copy.players[static_cast<std::size_t>(third.shown[9])];
    EXPECT_EQ(copy.awards_history[0].entries[kPlayerOfYearRow][AwardsEntry::PlayerId], chosen[PR::Id]);
    EXPECT_NE(chosen[PR::Id], formula_choice);
    // Every candidate shown has started at least 10 games and belongs to a school.
    for (int i : third.shown) {
        EXPECT_GE(copy.players[static_cast<std::size_t>(i)].season(PS::GamesStarted), 10);
        EXPECT_NE(copy.players[static_cast<std::size_t>(i)][PR::School], kNoSchool);
    }
}

}  // namespace
}  // namespace elm
