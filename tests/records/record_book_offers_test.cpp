#include "records/record_book_offers.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "sim/game_records.h"

namespace elm {
namespace {

constexpr int kScope = 5;

// One category of one table, read back entry by entry.
template <typename Shape>
std::vector<int> Column(std::vector<int32_t>& table, int category, int field, int scope = kScope) {
    std::vector<int> out;
    for (int e = 0; e < Shape::kEntries; ++e)
        out.push_back(RecordBook::At<Shape>(table, scope, category, field, e));
    return out;
}

int CareerField(RecordBook& book, int entry, int field, int category = 0) {
    return RecordBook::At<CareerRecordShape>(book.career, kScope, category, field, entry);
}
int SeasonField(RecordBook& book, int entry, int field, int category = 0) {
    return RecordBook::At<SeasonRecordShape>(book.season, kScope, category, field, entry);
}

// Twenty players (name ids 1..20) with values 200, 190, ..., 10.
RecordBook FullCareerCategory() {
    RecordBook book;
    for (int i = 0; i < 20; ++i) OfferCareer(book, kScope, 0, i + 1, i + 1, 200 - 10 * i, 3, 2004);
    return book;
}

TEST(RecordOffers, ValueEqualToTheLastStaysOutAndEqualToAMiddleOneGoesBelowIt) {
    RecordBook book = FullCareerCategory();
    EXPECT_FALSE(OfferCareer(book, kScope, 0, 50, 50, 10, 3, 2005));  // equal to the 20th
    EXPECT_EQ(CareerField(book, 19, PrLastName), 20);

    EXPECT_TRUE(OfferCareer(book, kScope, 0, 51, 51, 100, 3, 2005));  // equal to entry 10
    EXPECT_EQ(CareerField(book, 10, PrLastName), 11);
    EXPECT_EQ(CareerField(book, 11, PrLastName), 51);
    EXPECT_EQ(CareerField(book, 11, PrValue), 100);
    EXPECT_EQ(CareerField(book, 19, PrValue), 20);  // the old last one fell out

    // The single-game and team tables follow the same rule.
    RecordBook games;
    for (int i = 0; i < 20; ++i) OfferGame(games, kScope, 4, i, i, 100 - i, 2004, 1, 2);
    EXPECT_FALSE(OfferGame(games, kScope, 4, 77, 77, 81, 2004, 1, 2));
    EXPECT_TRUE(OfferGame(games, kScope, 4, 77, 77, 90, 2004, 1, 2));
    EXPECT_EQ(Column<GameRecordShape>(games.game, 4, GrLastName)[11], 77);
    RecordBook teams;
    for (int i = 0; i < 10; ++i) OfferTeamGame(teams, kScope, 0, 50 - i, 2004, i, 9);
    EXPECT_FALSE(OfferTeamGame(teams, kScope, 0, 41, 2004, 20, 9));
    EXPECT_TRUE(OfferTeamGame(teams, kScope, 0, 45, 2004, 20, 9));
    EXPECT_EQ(Column<TeamGameRecordShape>(teams.team_game, 0, TgrSchool)[6], 20);
}

TEST(RecordOffers, RisingCareerKeepsOneEntryThatMovesUpAndTakesTheLatestSchoolAndYear) {
    RecordBook book = FullCareerCategory();
    OfferCareer(book, kScope, 0, 99, 98, 35, 4, 2004);
    EXPECT_EQ(CareerField(book, 17, PrLastName), 99);
    OfferCareer(book, kScope, 0, 99, 98, 155, 6, 2005);
    OfferCareer(book, kScope, 0, 99, 98, 195, 7, 2006);
    int entries = 0;
    for (int e = 0; e < 20; ++e)
        if (CareerField(book, e, PrLastName) == 99) ++entries;
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(CareerField(book, 1, PrLastName), 99);
    EXPECT_EQ(CareerField(book, 1, PrFirstName), 98);
    EXPECT_EQ(CareerField(book, 1, PrValue), 195);
    EXPECT_EQ(CareerField(book, 1, PrSchool), 7);
    EXPECT_EQ(CareerField(book, 1, PrYear), 2006);
    // A week without a gain still moves his school and year on.
    OfferCareer(book, kScope, 0, 99, 98, 195, 8, 2007);
    EXPECT_EQ(CareerField(book, 1, PrSchool), 8);
    EXPECT_EQ(CareerField(book, 1, PrYear), 2007);
}

TEST(RecordOffers, SeasonsOfTwoYearsAreTwoEntriesAndOneYearIsOne) {
    RecordBook book;
    OfferSeason(book, kScope, 0, 9, 8, 100, 2, 2004);
    OfferSeason(book, kScope, 0, 9, 8, 150, 3, 2004);  // later in the same season
    EXPECT_EQ(SeasonField(book, 0, PrValue), 150);
    EXPECT_EQ(SeasonField(book, 0, PrSchool), 2);  // a season keeps its school and year
    EXPECT_EQ(SeasonField(book, 1, PrValue), 0);
    OfferSeason(book, kScope, 0, 9, 8, 120, 2, 2005);
    EXPECT_EQ(SeasonField(book, 0, PrYear), 2004);
    EXPECT_EQ(SeasonField(book, 1, PrYear), 2005);
    EXPECT_EQ(SeasonField(book, 1, PrValue), 120);
}

TEST(RecordOffers, PlayersWithTheSameNameIdsShareOneEntryHoldingTheBetterFigure) {
    RecordBook book;
    OfferCareer(book, kScope, 0, 9, 8, 500, 1, 2004);  // one player
    OfferCareer(book, kScope, 0, 9, 8, 300, 2, 2004);  // another of the same names
    EXPECT_EQ(CareerField(book, 0, PrValue), 500);
    EXPECT_EQ(CareerField(book, 0, PrSchool), 1);
    EXPECT_EQ(CareerField(book, 1, PrValue), 0);
    OfferCareer(book, kScope, 0, 9, 8, 600, 2, 2004);
    EXPECT_EQ(CareerField(book, 0, PrValue), 600);
    EXPECT_EQ(CareerField(book, 0, PrSchool), 2);
    EXPECT_EQ(CareerField(book, 1, PrValue), 0);

    OfferSeason(book, kScope, 0, 9, 8, 40, 1, 2004);
    OfferSeason(book, kScope, 0, 9, 8, 30, 2, 2004);
    EXPECT_EQ(SeasonField(book, 0, PrValue), 40);
    EXPECT_EQ(SeasonField(book, 1, PrValue), 0);
}

// A book read from a file can hold one name pair twice in a category. An offer goes to each
// of the pair's entries it beats, each moved up in turn, and the other players keep their order.
TEST(RecordOffers, EachEntryOfANamePairHeldTwiceTakesTheFigureItIsBelow) {
    RecordBook book;
    const std::vector<std::array<int, 3>> entries = {
        {1, 1, 50}, {9, 8, 40}, {2, 2, 35}, {9, 8, 30}, {3, 3, 20}};
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const int at = static_cast<int>(e);
        RecordBook::At<CareerRecordShape>(book.career, kScope, 0, PrLastName, at) = entries[e][0];
        RecordBook::At<CareerRecordShape>(book.career, kScope, 0, PrFirstName, at) = entries[e][1];
        RecordBook::At<CareerRecordShape>(book.career, kScope, 0, PrValue, at) = entries[e][2];
    }
    auto head = [&book](int field) {
        const std::vector<int> column = Column<CareerRecordShape>(book.career, 0, field);
        return std::vector<int>(column.begin(), column.begin() + 6);
    };
    // Between his two figures: only the lower entry takes it, and moves up past player 2.
    EXPECT_TRUE(OfferCareer(book, kScope, 0, 9, 8, 38, 6, 2007));
    EXPECT_EQ(head(PrLastName), (std::vector<int>{1, 9, 9, 2, 3, 0}));
    EXPECT_EQ(head(PrValue), (std::vector<int>{50, 40, 38, 35, 20, 0}));
    EXPECT_EQ(head(PrYear), (std::vector<int>{0, 0, 2007, 0, 0, 0}));
    // Above both: both take it.
    EXPECT_TRUE(OfferCareer(book, kScope, 0, 9, 8, 45, 7, 2008));
    EXPECT_EQ(head(PrLastName), (std::vector<int>{1, 9, 9, 2, 3, 0}));
    EXPECT_EQ(head(PrValue), (std::vector<int>{50, 45, 45, 35, 20, 0}));
    EXPECT_EQ(head(PrYear), (std::vector<int>{0, 2008, 2008, 0, 0, 0}));
    // Below both: nothing changes.
    EXPECT_FALSE(OfferCareer(book, kScope, 0, 9, 8, 44, 8, 2009));
    EXPECT_EQ(head(PrValue), (std::vector<int>{50, 45, 45, 35, 20, 0}));
    EXPECT_EQ(head(PrYear), (std::vector<int>{0, 2008, 2008, 0, 0, 0}));
}

TEST(RecordOffers, TheOneOfferedFirstStaysAheadOnEqualValues) {
    RecordBook book;
    OfferCareer(book, kScope, 0, 1, 1, 70, 0, 2004);
    OfferCareer(book, kScope, 0, 2, 2, 70, 0, 2004);
    OfferCareer(book, kScope, 0, 3, 3, 80, 0, 2004);
    EXPECT_EQ(Column<CareerRecordShape>(book.career, 0, PrLastName),
              (std::vector<int>{3, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // A player whose entry rises to an equal value does not pass the one already there.
    OfferCareer(book, kScope, 0, 2, 2, 80, 0, 2004);
    EXPECT_EQ(CareerField(book, 0, PrLastName), 3);
    EXPECT_EQ(CareerField(book, 1, PrLastName), 2);

    RecordBook teams;
    OfferTeamSeason(teams, kScope, 2, 300, 2004, 7);
    OfferTeamSeason(teams, kScope, 2, 300, 2004, 4);
    EXPECT_EQ(Column<TeamSeasonRecordShape>(teams.team_season, 2, TsrSchool)[0], 7);
    EXPECT_EQ(Column<TeamSeasonRecordShape>(teams.team_season, 2, TsrSchool)[1], 4);
}

TEST(RecordOffers, ValuesOfZeroOrLessAndCategoriesOutsideTheTableNeverEnter) {
    RecordBook book;
    const RecordBook empty;
    EXPECT_FALSE(OfferCareer(book, kScope, 0, 1, 1, 0, 0, 2004));
    EXPECT_FALSE(OfferSeason(book, kScope, 3, 1, 1, -1, 0, 2004));
    EXPECT_FALSE(OfferTeamSeason(book, kScope, 0, 0, 2004, 1));
    EXPECT_FALSE(OfferCareer(book, kScope, 19, 1, 1, 50, 0, 2004));
    EXPECT_FALSE(OfferGame(book, kScope, 20, 1, 1, 50, 2004, 0, 1));
    EXPECT_FALSE(OfferTeamGame(book, 139, 0, 50, 2004, 0, 1));
    EXPECT_FALSE(OfferTeamSeason(book, -1, 0, 50, 2004, 0));
    EXPECT_TRUE(book == empty);
}

// A league of `schools` schools, each in conference 1 or 2, whose name indexes are 3 and 12.
League ScopeLeague(int schools) {
    League league;
    league.header[CLeagueHeader::NumSchools] = schools;
    league.schools.resize(static_cast<std::size_t>(schools));
    for (int s = 0; s < schools; ++s)
        league.schools[static_cast<std::size_t>(s)][SchoolRecord::Conference] = 1 + s % 2;
    league.conferences[0][ConferenceRecord::NameIndex] = 3;
    league.conferences[1][ConferenceRecord::NameIndex] = 12;
    return league;
}

TEST(RecordScopes, SchoolConferenceAndDivision) {
    struct Case {
        int schools, school;
        std::vector<int> scopes;
    };
    const Case cases[] = {
        {125, 0, {0, 128, 138}},
        {125, 124, {124, 128, 138}},
        {125, 1, {1, 137, 138}},
        // A smaller league still puts a conference at 125 + its name index.
        {8, 3, {3, 137, 138}},
        {8, 999, {138}},   // no school
        {8, 8, {8, 138}},  // beyond the league: its own scope but no conference
    };
    for (const Case& c : cases) {
        const League league = ScopeLeague(c.schools);
        const RecordScopes got = ScopesOf(league, c.school);
        EXPECT_EQ(std::vector<int>(got.begin(), got.end()), c.scopes) << c.schools << " " << c.school;
    }
}

}  // namespace
}  // namespace elm
