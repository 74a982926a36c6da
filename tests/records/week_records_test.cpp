#include "records/week_records.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "records/record_book_offers.h"
#include "records/record_categories.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using S = PlayerSeasonRecord;

// Entries of every scope and category are largest first, with nothing of 0 or less in front
// of a real entry.
template <typename Shape>
bool Sorted(const std::vector<int32_t>& table, int value_field) {
    for (int scope = 0; scope < RecordBook::kScopes; ++scope)
        for (int c = 0; c < Shape::kCategories; ++c)
            for (int e = 1; e < Shape::kEntries; ++e) {
                auto at = [&](int entry) {
                    return table[static_cast<std::size_t>(scope * Shape::kScopeSize +
                                                          Shape::Index(c, value_field, entry))];
                };
                if (at(e) > at(e - 1) || (at(e) > 0 && at(e - 1) <= 0)) return false;
            }
    return true;
}

bool BookSorted(const RecordBook& b) {
    return Sorted<CareerRecordShape>(b.career, PrValue) && Sorted<SeasonRecordShape>(b.season, PrValue) &&
           Sorted<TeamSeasonRecordShape>(b.team_season, TsrValue);
}

// The fixture league with every statistic and earlier season cleared, so each test sets the
// figures it offers by hand.
class WeekRecordsTest : public ::testing::Test {
protected:
    WeekRecordsTest() {
        for (PlayerRecord& p : league().players) {
            p.ClearSeasonFrom(S::GamesPlayed);
            for (int n = 0; n < PlayerRecord::kEarlierSeasons; ++n) p.earlier_season(n) = -1;
        }
        for (TeamHistoryRecord& h : league().team_histories) h.Clear();
        for (ScheduleEntry& e : league().schedule) e[ScheduleEntry::GameScore] = 0;
        a_ = FirstOf(0);
        b_ = FirstOf(1);
    }
    League& league() { return world_.league; }
    RecordBook& book() { return league().record_book; }
    PlayerRecord& A() { return league().players[static_cast<std::size_t>(a_)]; }
    PlayerRecord& B() { return league().players[static_cast<std::size_t>(b_)]; }
    int FirstOf(int school) {
        for (std::size_t i = 0; i < league().players.size(); ++i)
            if (league().players[i][PlayerRecord::School] == school) return static_cast<int>(i);
        return -1;
    }
    // The figures set by hand stand for the week's games, which mark every player they add to.
    void PlayWeek(int week) {
        league().header[CLeagueHeader::Week] = week;
        std::vector<uint8_t>& changed = league().season_figure_marks.changed;
        std::fill(changed.begin(), changed.end(), 1);
        OfferWeekRecords(league(), world_.engine);
    }
    int Career(int scope, int category, int field, int entry) {
        return RecordBook::At<CareerRecordShape>(book().career, scope, category, field, entry);
    }
    int Season(int scope, int category, int field, int entry) {
        return RecordBook::At<SeasonRecordShape>(book().season, scope, category, field, entry);
    }
    int TeamSeason(int scope, int category, int field, int entry) {
        return RecordBook::At<TeamSeasonRecordShape>(book().team_season, scope, category, field, entry);
    }

    test::FixtureWorld world_;
    int a_ = -1, b_ = -1;
};

constexpr int kPassingYards = 1;
constexpr int kDivision = RecordBook::kDivisionScope;

TEST_F(WeekRecordsTest, CareersAndSeasonsFollowTheWeeksFigures) {
    const int year = league().header[CLeagueHeader::Year];
    A().season(S::PassYards) = 200;
    PlayWeek(1);
    EXPECT_EQ(Career(kDivision, kPassingYards, PrLastName, 0), A()[PlayerRecord::LastName]);
    EXPECT_EQ(Career(kDivision, kPassingYards, PrFirstName, 0), A()[PlayerRecord::FirstName]);
    EXPECT_EQ(Career(kDivision, kPassingYards, PrValue, 0), 200);
    EXPECT_EQ(Career(kDivision, kPassingYards, PrSchool, 0), 0);
    EXPECT_EQ(Career(kDivision, kPassingYards, PrYear, 0), year);
    EXPECT_EQ(Season(kDivision, kPassingYards, PrValue, 0), 200);
    // His school's and conference's scopes hold him; the other school's does not.
    const RecordScopes scopes = ScopesOf(league(), 0);
    ASSERT_EQ(scopes.count, 3);
    EXPECT_EQ(Career(0, kPassingYards, PrValue, 0), 200);
    EXPECT_EQ(Career(scopes.scope[1], kPassingYards, PrValue, 0), 200);
    EXPECT_EQ(Career(1, kPassingYards, PrValue, 0), 0);

    // A week later: he has added to his total, and a second passer has joined.
    A().season(S::PassYards) = 450;
    B().season(S::PassYards) = 300;
    PlayWeek(2);
    EXPECT_EQ(Career(kDivision, kPassingYards, PrValue, 0), 450);
    EXPECT_EQ(Career(kDivision, kPassingYards, PrValue, 1), 300);
    EXPECT_EQ(Career(kDivision, kPassingYards, PrValue, 2), 0);
    EXPECT_EQ(Career(1, kPassingYards, PrValue, 0), 300);
    EXPECT_EQ(Season(kDivision, kPassingYards, PrValue, 0), 450);
    EXPECT_EQ(Season(kDivision, kPassingYards, PrValue, 1), 300);

    // An earlier season counts towards the career but not the season.
    S earlier;
    earlier[S::PassYards] = 1000;
    league().player_seasons.push_back(earlier);
    A().earlier_season(0) = static_cast<int>(league().player_seasons.size()) - 1;
    PlayWeek(3);
    EXPECT_EQ(Career(kDivision, kPassingYards, PrValue, 0), 1450);
    EXPECT_EQ(Season(kDivision, kPassingYards, PrValue, 0), 450);
    EXPECT_TRUE(BookSorted(book()));
}

TEST_F(WeekRecordsTest, RatingsAndTeamSeasonsWaitForTheFinalWeek) {
    A().season(S::PassAttempts) = 220;
    A().season(S::PassCompletions) = 140;
    A().season(S::PassYards) = 1900;
    A().season(S::PassTouchdowns) = 14;
    A().season(S::PassInterceptions) = 6;
    B().season(S::Rushes) = 110;
    B().season(S::RushYards) = 600;
    TeamHistoryRecord& h = league().team_histories[0];
    h[TeamHistoryRecord::GamesPlayed] = 11;
    h[TeamHistoryRecord::PassingYards] = 2200;
    ScheduleEntry& week = league().schedule_entry(0, 2);
    week[ScheduleEntry::GameScore] = 1;
    week[ScheduleEntry::PointsAgainst] = 230;

    PlayWeek(20);
    EXPECT_EQ(Season(kDivision, kQuarterbackRatingCategory, PrValue, 0), 0);
    EXPECT_EQ(Season(kDivision, kYardsPerCarryCategory, PrValue, 0), 0);
    EXPECT_EQ(TeamSeason(kDivision, TsPassingYards, TsrValue, 0), 0);

    PlayWeek(21);
    EXPECT_EQ(Season(kDivision, kQuarterbackRatingCategory, PrValue, 0), 1516);
    EXPECT_EQ(Season(kDivision, kQuarterbackRatingCategory, PrLastName, 0), A()[PlayerRecord::LastName]);
    EXPECT_EQ(Season(kDivision, kYardsPerCarryCategory, PrValue, 0), 54);
    EXPECT_EQ(Season(kDivision, kYardsPerCarryCategory, PrValue, 1), 0);
    EXPECT_EQ(TeamSeason(kDivision, TsPassingYards, TsrValue, 0), 2000);
    EXPECT_EQ(TeamSeason(kDivision, TsPassingYards, TsrSchool, 0), 0);
    EXPECT_EQ(TeamSeason(kDivision, TsPointsAllowed, TsrValue, 0), 19791);
    // Only the school that played entered; the others offered 0 everywhere.
    for (int c = 0; c < TeamSeasonRecordShape::kCategories; ++c)
        EXPECT_EQ(TeamSeason(kDivision, c, TsrValue, 1), 0) << kTeamSeasonCategoryNames[c];
    EXPECT_EQ(TeamSeason(1, TsPointsAllowed, TsrValue, 0), 0);
    EXPECT_TRUE(BookSorted(book()));

    // After week 21 the book no longer changes.
    const RecordBook before = book();
    A().season(S::PassYards) = 5000;
    PlayWeek(22);
    EXPECT_TRUE(book() == before);
}

TEST_F(WeekRecordsTest, PlayerWithoutASchoolReachesOnlyTheDivision) {
    A()[PlayerRecord::School] = 999;
    A().season(S::Tackles) = 40;
    PlayWeek(4);
    EXPECT_EQ(Season(kDivision, 12, PrValue, 0), 40);
    EXPECT_EQ(Season(kDivision, 12, PrSchool, 0), 999);
    for (int scope = 0; scope < kDivision; ++scope) ASSERT_EQ(Season(scope, 12, PrValue, 0), 0) << scope;
}

// The weekly offers add a career up from the season blocks instead of building the engine's
// career line: for every player and category the two agree, with every statistic of every
// block set and some earlier seasons off the file; the season values agree with the
// one-category rule in the final week and before it.
TEST(WeekRecords, CategoryValuesMatchTheCareerLineAndTheSeasonRule) {
    test::FixtureWorld world;
    League& league = world.league;
    for (std::size_t r = 0; r < league.player_seasons.size(); ++r)
        for (const auto f : FieldRun(S::GamesPlayed, S::kLastField))
            league.player_seasons[r][f] = static_cast<int>((r * 31 + static_cast<std::size_t>(f) * 7) % 113);
    int with_earlier = 0;
    for (std::size_t i = 0; i < league.players.size(); ++i) {
        PlayerRecord& p = league.players[i];
        for (const auto f : FieldRun(S::GamesPlayed, S::kLastField))
            p.season(f) = static_cast<int>((i * 17 + static_cast<std::size_t>(f) * 5) % 97);
        if (i % 5 == 1) p.earlier_season(1) = static_cast<int>(league.player_seasons.size());
        if (i % 5 == 2) p.earlier_season(0) = -7;
        if (p.earlier_season(0) >= 0) ++with_earlier;
    }
    ASSERT_GT(with_earlier, 10);
    PlayerSeasonRecord line;
    std::array<int, SeasonRecordShape::kCategories> season;
    std::array<int, CareerRecordShape::kCategories> career;
    for (const int week : {5, kFinalRecordsWeek})
        for (std::size_t i = 0; i < league.players.size(); ++i) {
            const PlayerRecord& p = league.players[i];
            SeasonCategoryValues(p, week, season);
            for (int c = 0; c < SeasonRecordShape::kCategories; ++c)
                ASSERT_EQ(season[static_cast<std::size_t>(c)], SeasonCategoryValue(p, c, week))
                    << "player " << i << ", " << kSeasonCategoryNames[static_cast<std::size_t>(c)];
            CareerCategoryValues(p, season, league.player_seasons, career);
            world.engine.CareerLine(static_cast<int>(i), line);
            for (int c = 0; c < CareerRecordShape::kCategories; ++c)
                ASSERT_EQ(career[static_cast<std::size_t>(c)], CareerCategoryValue(line, c))
                    << "player " << i << ", " << kCareerCategoryNames[static_cast<std::size_t>(c)];
        }
}

// The same weeks over two copies of a full league give the same book.
TEST(WeekRecords, TwoRunsGiveTheSameBook) {
    auto run = [] {
        test::FixtureWorld world(test::BigLeague(2));
        League& league = world.league;
        for (int week = 1; week <= 21; week += 10) {
            for (std::size_t i = 0; i < league.players.size(); i += 7) {
                league.players[i].season(S::Tackles) += static_cast<int>(i % 50);
                league.players[i].season(S::RushYards) += static_cast<int>(i % 300);
            }
            league.header[CLeagueHeader::Week] = week;
            OfferWeekRecords(league, world.engine);
        }
        return league.record_book;
    };
    const RecordBook first = run();
    EXPECT_TRUE(first == run());
    EXPECT_TRUE(BookSorted(first));
}

// Between the year's first offers and the final week only the players a game has added to
// are offered again: the book comes out as a full pass over every player makes it, and a player
// who changed school since the last offers is looked at again too.
TEST(WeekRecords, OffersOfChangedPlayersMatchFullPasses) {
    test::FixtureWorld marked(test::BigLeague(2));
    League& league = marked.league;
    League full_league = league;
    CLeagueEngine& engine = marked.engine;
    for (int week = 2; week <= 21; ++week) {
        for (League* lg : {&league, &full_league}) {
            lg->header[CLeagueHeader::Week] = week;
            std::vector<uint8_t>& changed = lg->season_figure_marks.changed;
            for (std::size_t i = static_cast<std::size_t>(week % 5); i < lg->players.size(); i += 5) {
                lg->players[i].season(S::Tackles) +=
                    static_cast<int>((i + static_cast<std::size_t>(week)) % 9);
                lg->players[i].season(S::PassYards) += static_cast<int>(i % 97);
                if (i < changed.size()) changed[i] = 1;
            }
            if (week == 9) lg->players[3][PlayerRecord::School] = 999;
        }
        full_league.season_figure_marks = {};  // a full pass every week
        OfferWeekRecords(league, engine);
        OfferWeekRecords(full_league, engine);
        ASSERT_TRUE(league.record_book == full_league.record_book) << week;
    }
    EXPECT_TRUE(BookSorted(league.record_book));
}

}  // namespace
}  // namespace elm
