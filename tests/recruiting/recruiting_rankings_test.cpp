// The newspaper's class ranking, kept as printed, and the Top 100 high schools.

#include "recruiting/recruiting_rankings.h"

#include <gtest/gtest.h>

namespace elm {
namespace {

using R = RecruitRecord;

League SchoolsLeague(int schools) {
    League lg;
    lg.header[CLeagueHeader::NumSchools] = schools;
    lg.schools.resize(static_cast<std::size_t>(schools));
    return lg;
}

// Appends one recruit committed to `school`. It sets both the Commitment field and that school's
// standing, so the recruit counts as committed whichever of the two the ranking reads.
void Commit(League& lg, int school, int position, int position_rank) {
    R r;
    r[R::Position] = position;
    r[R::PositionRank] = position_rank;
    r[R::Commitment] = 1;
    r.standing(school) = RecruitStanding::kCommitted;
    lg.recruits.push_back(r);
}

// Lower scores rank higher. Each school scores its nine counted picks, and an empty pick costs
// 200.
TEST(ClassRanking, TheNinePicksTakeTheLargestRanks) {
    League lg = SchoolsLeague(4);
    // School 0: ten position leaders ranked 1 to 10 (positions 1..8, 10, 11; the punter is 9).
    const int ten_positions[10] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11};
    for (int k = 0; k < 10; ++k) Commit(lg, 0, ten_positions[k], k + 1);
    // School 1: nine leaders ranked 1 to 9.
    for (int k = 0; k < 9; ++k) Commit(lg, 1, ten_positions[k], k + 1);
    // School 2: a single leader ranked 5.
    Commit(lg, 2, QB, 5);
    const ClassRanking ranking = RankRecruitingClasses(lg);
    // School 0 keeps its nine largest ranks, 2 to 10, which sum to 54. School 1 keeps ranks 1 to
    // 9, which sum to 45. School 2 has a rank of 5 plus eight empty picks, so 5 + 1600 = 1605.
    // School 3 has nine empty picks, so 1800.
    EXPECT_EQ(ranking.score, (std::vector<int>{54, 45, 5 + 8 * 200, 1800}));
    EXPECT_EQ(ranking.order, (std::vector<int>{1, 0, 2, 3}));
}

// A standing of 1150 is not the committed standing, so the recruit counts for no school. Every
// school then scores 9 x 200, and the ties keep table order.
TEST(ClassRanking, BeforeAnyCommitmentEverySchoolScores1800InSchoolOrder) {
    League lg = SchoolsLeague(6);
    R uncommitted;
    uncommitted[R::Position] = QB;
    uncommitted[R::PositionRank] = 1;
    uncommitted.standing(3) = 1150;
    lg.recruits.push_back(uncommitted);
    const ClassRanking ranking = RankRecruitingClasses(lg);
    EXPECT_EQ(ranking.score, std::vector<int>(6, 1800));
    EXPECT_EQ(ranking.order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(ClassRanking, OnlyTheBestRankOfAPositionCountsAndNeverAPunterOrThe101st) {
    League lg = SchoolsLeague(5);
    Commit(lg, 0, WR, 40);
    Commit(lg, 0, WR, 12);  // the better receiver is the one that counts
    Commit(lg, 1, P, 1);    // a punter never counts
    Commit(lg, 2, QB, 101);
    Commit(lg, 3, QB, 100);
    Commit(lg, 4, DE, 0);  // no rank
    const ClassRanking ranking = RankRecruitingClasses(lg);
    // Each school's score works out as follows. School 0 has receivers at 12 and 40, and only the
    // better one counts, so 1612. A punter, a rank of 101 and a rank of 0 each leave nine empty
    // picks, so 1800. A rank of 100 still counts, so 1700.
    EXPECT_EQ(ranking.score, (std::vector<int>{12 + 1600, 1800, 1800, 100 + 1600, 1800}));
    // Equal scores keep the school order.
    EXPECT_EQ(ranking.order, (std::vector<int>{0, 3, 1, 2, 4}));
}

// The icon changes at rank 11 and again at rank 26.
TEST(ClassRanking, IconsByRank) {
    EXPECT_EQ(ClassRankingIcon(1), 85);
    EXPECT_EQ(ClassRankingIcon(10), 85);
    EXPECT_EQ(ClassRankingIcon(11), 86);
    EXPECT_EQ(ClassRankingIcon(25), 86);
    EXPECT_EQ(ClassRankingIcon(26), 98);
}

// Each name is built from the index it is given, so a row's text shows which index the view looked
// up.
HighSchoolNames Names() {
    HighSchoolNames names;
    names.name = [](int hs) { return "High" + std::to_string(hs); };
    names.home_town = [](int hs) { return "Town" + std::to_string(hs); };
    names.state_name = [](int state) { return "State" + std::to_string(state); };
    return names;
}

// There are 150 schools, more than the list's 100. Their strengths (h x 7) mod 40 repeat, which
// tests the tie order.
TEST(TopHighSchools, StrongestFirstAndEqualStrengthsInTableOrder) {
    League lg;
    for (int h = 0; h < 150; ++h) {
        HighSchoolRecord hs;
        hs[HighSchoolRecord::Strength] = (h * 7) % 40;
        hs[HighSchoolRecord::State] = h % 51;
        lg.high_schools.push_back(hs);
    }
    const auto rows = TopHighSchools(lg, Names());
    ASSERT_EQ(rows.size(), 100u);
    for (std::size_t t = 1; t < rows.size(); ++t) {
        const int a = rows[t - 1].high_school, b = rows[t].high_school;
        const int sa = lg.high_schools[static_cast<std::size_t>(a)][HighSchoolRecord::Strength];
        const int sb = lg.high_schools[static_cast<std::size_t>(b)][HighSchoolRecord::Strength];
        // Rows run by descending strength, with ties in ascending table index, and ranks count
        // from 1.
        EXPECT_TRUE(sa > sb || (sa == sb && a < b)) << t;
        EXPECT_EQ(rows[t].rank, static_cast<int>(t) + 1);
    }
    // Strength 39 first: h x 7 mod 40 = 39 at h = 17, 57, 97, 137.
    EXPECT_EQ(rows[0].high_school, 17);
    EXPECT_EQ(rows[0].rank, 1);
    // School 17 shows as "High18" and its stored State of 17 as "State18". Both the school and the
    // state are looked up one above their stored value.
    EXPECT_EQ(rows[0].name, "High18");
    EXPECT_EQ(rows[0].home_city, "Town18, State18");
    EXPECT_EQ(rows[1].high_school, 57);
}

// Only school 2 has any strength. The two schools at zero follow in table order, and a table of
// three yields just three rows.
TEST(TopHighSchools, ASmallTableEndsTheList) {
    League lg;
    lg.high_schools.resize(3);
    lg.high_schools[2][HighSchoolRecord::Strength] = 5;
    const auto rows = TopHighSchools(lg, Names());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].high_school, 2);
    EXPECT_EQ(rows[1].high_school, 0);
    EXPECT_EQ(rows[2].high_school, 1);
}

}  // namespace
}  // namespace elm
