#include "career/coach_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/league.h"
#include "records/season_history.h"
#include "shell/list_rules.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using HC = HeadCoachRecord;
using SH = SeasonHistoryRecord;

// Eight schools in 2008 with three finished seasons; coach i has coached school i throughout.
// Nobody has a game on record until a test gives him one; the user's coach is 0.
League CoachLeague() {
    League lg = test::BuildFixtureLeague();
    lg.header[CLeagueHeader::Year] = 2008;
    lg.season_history.assign(4, {});
    for (int e = 0; e < 4; ++e) {
        SeasonHistory h(lg.season_history[static_cast<std::size_t>(e)]);
        h[SH::Year] = 2008 - e;
        for (int s = 0; s < lg.num_schools(); ++s) h.SetSchool(SchoolBlock::HeadCoach, s, s);
    }
    lg.season_history.back()[SH::UserSchool] = 0;
    for (std::size_t i = 0; i < lg.head_coaches.size(); ++i) {
        HC& c = lg.head_coaches[i];
        c[HC::Wins] = 0;
        c[HC::Losses] = 0;
        c[HC::School] = i < 8 ? static_cast<int>(i) : kNoSchool;
    }
    return lg;
}

void GiveRecord(League& lg, int coach, int wins, int losses) {
    lg.head_coaches[static_cast<std::size_t>(coach)][HC::Wins] = wins;
    lg.head_coaches[static_cast<std::size_t>(coach)][HC::Losses] = losses;
}

CoachNames Names(const League& lg) {
    CoachNames names;
    names.first_name = [](int id) { return "F" + std::to_string(id); };
    names.last_name = [](int id) { return "L" + std::to_string(id); };
    for (int s = 0; s < lg.num_schools(); ++s) names.school_names.push_back("School " + std::to_string(s));
    names.user_name = "Avery Quill";
    return names;
}

const CoachListRow* RowOf(const std::vector<CoachListRow>& rows, int coach) {
    for (const CoachListRow& r : rows)
        if (r.coach == coach) return &r;
    return nullptr;
}

TEST(CoachList, PercentageInThousandths) {
    struct Case {
        int wins, losses;
        const char* text;
    };
    const std::vector<Case> cases = {{7, 3, ".700"},  {1, 19, ".050"}, {5, 0, "1.000"}, {2, 1, ".666"},
                                     {3, 0, "1.000"}, {0, 4, ".000"},  {0, 0, ".000"},  {1, 999, ".001"}};
    for (const Case& c : cases)
        EXPECT_EQ(CoachList::PctText(c.wins, c.losses), c.text) << c.wins << "-" << c.losses;
}

TEST(CoachList, ListsOnlyCoachesWithAGameAndMarksTheUser) {
    League lg = CoachLeague();
    GiveRecord(lg, 0, 20, 10);
    GiveRecord(lg, 3, 7, 3);
    GiveRecord(lg, 9, 0, 2);  // unattached since
    const auto rows = CoachList::Rows(lg, Names(lg));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(RowOf(rows, 5), nullptr);  // never coached a game

    const CoachListRow* user = RowOf(rows, 0);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->name, "**Avery Quill");
    EXPECT_TRUE(user->user);

    const CoachListRow* three = RowOf(rows, 3);
    ASSERT_NE(three, nullptr);
    const std::string first = "F" + std::to_string(lg.head_coaches[3][HC::FirstName]);
    const std::string last = "L" + std::to_string(lg.head_coaches[3][HC::LastName]);
    EXPECT_EQ(three->name, first + " " + last);
    EXPECT_EQ(three->team, "School 3");
    EXPECT_EQ(three->record, "7-3");
    EXPECT_EQ(three->pct, ".700");
    EXPECT_EQ(three->since, "2005");  // coached school 3 in all three finished seasons

    const CoachListRow* idle = RowOf(rows, 9);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->team, "Unemployed");
    EXPECT_EQ(idle->since, "---");
}

TEST(CoachList, SinceWalksBackWhileTheSchoolKeptHim) {
    League lg = CoachLeague();
    // School 2 had coach 6 three seasons ago (2005), coach 2 since.
    SeasonHistory(lg.season_history[3]).SetSchool(SchoolBlock::HeadCoach, 2, 6);
    EXPECT_EQ(CoachList::Since(lg, 2), 2006);
    // A coach new at his school this year: the current year.
    SeasonHistory(lg.season_history[1]).SetSchool(SchoolBlock::HeadCoach, 4, 6);
    EXPECT_EQ(CoachList::Since(lg, 4), 2008);
    lg.head_coaches[4][HC::School] = kNoSchool;
    EXPECT_EQ(CoachList::Since(lg, 4), CoachListRow::kUnemployedSince);
}

TEST(CoachList, SortOrders) {
    League lg = CoachLeague();
    GiveRecord(lg, 1, 5, 5);
    GiveRecord(lg, 2, 9, 1);
    GiveRecord(lg, 3, 1, 0);
    GiveRecord(lg, 10, 3, 3);  // unemployed
    lg.head_coaches[1][HC::PostSeasonAppearances] = 4;
    lg.head_coaches[2][HC::Championships] = 2;
    SeasonHistory(lg.season_history[1]).SetSchool(SchoolBlock::HeadCoach, 3, 6);  // new this year
    auto rows = CoachList::Rows(lg, Names(lg));
    auto order = [&rows](int column) {
        CoachList::Sort(rows, column);
        std::vector<int> coaches;
        for (const CoachListRow& r : rows) coaches.push_back(r.coach);
        return coaches;
    };
    EXPECT_EQ(order(CoachList::RecordColumn), (std::vector<int>{2, 1, 10, 3}));
    EXPECT_EQ(order(CoachList::PctColumn), (std::vector<int>{3, 2, 1, 10}));
    EXPECT_EQ(order(CoachList::PostColumn).front(), 1);
    EXPECT_EQ(order(CoachList::TitlesColumn).front(), 2);
    // The unemployed first, then the newest arrivals.
    const auto since = order(CoachList::SinceColumn);
    EXPECT_EQ(since[0], 10);
    EXPECT_EQ(since[1], 3);
    const auto teams = order(CoachList::TeamColumn);
    EXPECT_EQ(teams.back(), 10);  // "Unemployed" after "School ..."
}

TEST(CoachingRecord, TraitsAreLeftOutForTheUser) {
    League lg = CoachLeague();
    GiveRecord(lg, 3, 7, 3);
    lg.head_coaches[3][HC::Motivation] = 40;
    lg.head_coaches[3][HC::RunUpScore] = 12;
    const auto names = Names(lg);
    const auto rows = CoachList::TraitRows(lg, 3, names);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0].label, "Current Team");
    EXPECT_EQ(CellText(rows[0].value), "School 3");
    EXPECT_EQ(CellText(rows[1].value), "7-3");
    // The traits are ratings, which the list draws as words.
    EXPECT_EQ(rows[4].label, "Motivation");
    EXPECT_EQ(rows[4].value, ListCell(RatingCell{40}));
    EXPECT_EQ(rows[8].label, "Run Up Score");
    EXPECT_EQ(rows[8].value, ListCell(RatingCell{12}));
    EXPECT_EQ(CellText(rows[8].value), "Lousy (12)");

    EXPECT_EQ(CoachList::TraitRows(lg, 0, names).size(), 4u);
    EXPECT_EQ(CoachList::FullName(lg, 0, names), "Avery Quill");
    lg.head_coaches[3][HC::School] = kNoSchool;
    EXPECT_EQ(CellText(CoachList::TraitRows(lg, 3, names)[0].value), "None");
}

TEST(CoachingRecord, SeasonsNewestFirstWithPostSeasonFromTheSlots) {
    League lg = CoachLeague();
    for (int e = 1; e < 4; ++e) {
        SeasonHistory h(lg.season_history[static_cast<std::size_t>(e)]);
        for (int row = 0; row < lg.num_schools(); ++row) {
            StandingsRow s;
            s.school = (row + 3) % lg.num_schools();
            s.wins = 10 - e - row % 3;
            s.losses = e + row % 3;
            h.SetStanding(row, s);
        }
        h.SetSchool(SchoolBlock::PerformanceRank, 5, 10 + e);
        h.SetSchool(SchoolBlock::OverallScore, 5, 70 - e);
    }
    // Two seasons ago school 5 played in the twentieth post-season slot; last season nothing
    // but empty slots, which must not count for anybody.
    SeasonHistory(lg.season_history[2]).SetPostSeason(19, {5, 6, 21, 14});
    const auto rows = CoachList::SeasonRows(lg, 5, Names(lg));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].year, "2007");
    EXPECT_EQ(rows[1].year, "2006");
    EXPECT_EQ(rows[2].year, "2005");
    EXPECT_EQ(rows[0].team, "School 5");
    EXPECT_EQ(rows[0].post, "No");
    EXPECT_EQ(rows[1].post, "Yes");
    EXPECT_EQ(rows[2].post, "No");
    EXPECT_EQ(rows[0].rank, "11");
    EXPECT_EQ(rows[0].score, "69");
    // School 5's row is row 2 of each season's standings.
    EXPECT_EQ(rows[0].record, std::to_string(10 - 1 - 2) + "-" + std::to_string(1 + 2));

    // School 0 never reached the post-season, whatever the empty slots hold.
    for (const CoachSeasonRow& r : CoachList::SeasonRows(lg, 0, Names(lg))) EXPECT_EQ(r.post, "No");
    // A coach who led no school in any finished season has no rows.
    EXPECT_TRUE(CoachList::SeasonRows(lg, 11, Names(lg)).empty());
}

}  // namespace
}  // namespace elm
