// Recruit Information's rows: the major standing and its ordinal, the statistics pages, the
// ranks and the emphasis of Additional Info, and the regional scout's report.

#include "recruiting/recruit_info.h"

#include <gtest/gtest.h>

#include "recruiting/board_world.h"

namespace elm {
namespace {

using R = RecruitRecord;

// A names table is built for the same school count, because RecruitInfo takes one directly while
// BoardWorld builds its own only when opening a board.
struct InfoWorld : test::BoardWorld {
    explicit InfoWorld(int schools = 4) : test::BoardWorld(schools) { names = test::BoardNames(schools); }
    // Each call builds a fresh RecruitInfo over the live league, so edits made between calls show
    // up.
    RecruitInfo Info() { return RecruitInfo(league, engine, names); }
    RecruitingNames names;
};

// Returns the first row whose label contains the text, or null when none does.
const InfoRow* FindRow(const std::vector<InfoRow>& rows, const std::string& label_part) {
    for (const InfoRow& r : rows)
        if (r.label.find(label_part) != std::string::npos) return &r;
    return nullptr;
}

TEST(RecruitInfoMajor, OrdinalOfTheUsersRankAmongEqualSchools) {
    // Every school offers the major at the same level, so the table order gives the ranks.
    struct Case {
        int rank;
        const char* text;
    };
    // The percentages match AcademicPercentile for 125 schools (26th gives 79). The suffixes cover
    // the teens (11th, 12th, 13th), the twenties (21st, 22nd, 23rd) and the hundreds (101st,
    // 111th).
    const Case cases[] = {{26, "79/100 (26th)"}, {42, "66/100 (42nd)"},  {101, "19/100 (101st)"},
                          {1, "99/100 (1st)"},   {11, "91/100 (11th)"},  {12, "90/100 (12th)"},
                          {13, "89/100 (13th)"}, {21, "83/100 (21st)"},  {22, "82/100 (22nd)"},
                          {23, "81/100 (23rd)"}, {111, "11/100 (111th)"}};
    InfoWorld w(125);
    w.Add(1);
    for (const Case& c : cases) {
        // With all departments equal, making school rank - 1 the user's school puts it at that
        // rank in table order.
        w.league.header[CLeagueHeader::UserSchool] = c.rank - 1;
        EXPECT_EQ(w.Info().MajorStanding(0), c.text) << c.rank;
    }
}

TEST(RecruitInfoMajor, SchoolWithoutTheMajorShowsNotOfferedInRed) {
    InfoWorld w;
    w.Add(1)[R::FieldOfStudy] = 20;
    // The department slot for subject 20 sits at index 20 + 16; -1 there means the school lacks
    // the major.
    w.league.schools[0].department_value(20 + 16) = -1;
    const auto bio = w.Info().Biography(0);
    // The label carries the "**" marker and the user's abbreviation S0; row 7 keeps icon 20.
    EXPECT_EQ(bio[7].label, "**S0 in major");
    EXPECT_EQ(bio[7].value, "Not Offered");
    EXPECT_EQ(bio[7].icon, 20);
    // The school without the major ranks after every school with it.
    const MajorRanking ranking = RankMajor(w.league, 20);
    // School 0 keeps value -1 and ranks last of four, while school 1 ranks first among the schools
    // that offer the major.
    EXPECT_EQ(ranking.rank[0], 4);
    EXPECT_EQ(ranking.value[0], -1);
    EXPECT_EQ(ranking.rank[1], 1);
}

TEST(RecruitInfoMajor, ValueIsDepartmentTimesReputationOrReputationAloneWhenZero) {
    InfoWorld w(3);
    // Index 36 is subject 20's department slot, as in the previous test.
    w.league.schools[0].department_value(36) = 0;  // subject 20
    w.league.schools[0][SchoolRecord::AcademicLevel] = 60;
    w.league.schools[1].department_value(36) = 2;
    w.league.schools[1][SchoolRecord::AcademicLevel] = 50;
    const MajorRanking ranking = RankMajor(w.league, 20);
    // With department value 0, school 0's value comes from academic level 60 alone. It reaches
    // 60000 and ranks first ahead of school 1's 700.
    EXPECT_EQ(ranking.value[0], 60000);
    EXPECT_EQ(ranking.value[1], 700);
    EXPECT_EQ(ranking.rank[0], 1);
}

TEST(RecruitInfoBiography, RowsAndRedMarksForLowGradesAndScores) {
    InfoWorld w;
    R& r = w.Add(3);
    // Height is packed as feet in the hundreds and inches in the units: 601 shows as "6-1".
    r[R::Height] = 601;
    r[R::Weight] = 215;
    r[R::BirthYear] = 1986;
    r[R::GradeAverage] = 305;
    r[R::TestScore] = 749;
    r[R::Legacy] = 1;
    const RecruitInfo info = w.Info();
    // The name ids set by Add give "First1 Last1". The box ends with "Jr." and, after two spaces,
    // the position.
    EXPECT_EQ(info.NameBox(0), "First1 Last1 Jr.  QB");
    const auto bio = info.Biography(0);
    ASSERT_EQ(bio.size(), 10u);
    EXPECT_EQ(bio[0].value, "6-1");
    EXPECT_EQ(bio[3].value, "High3");
    EXPECT_EQ(bio[4].value, "Town3, State3");
    EXPECT_EQ(bio[5].value, "Great Lakes");  // state 3 lies in region 2
    EXPECT_EQ(bio[8].label, "GPA");
    // The grade average is stored in hundredths: 305 shows as "3.05".
    EXPECT_EQ(bio[8].value, "3.05");
    EXPECT_EQ(bio[9].label, "**Test Score");
    // The same RecruitInfo shows the new grade, so it reads the record when asked rather than when
    // built. 1.99 gets the "**" mark that 3.05 did not.
    r[R::GradeAverage] = 199;
    EXPECT_EQ(info.Biography(0)[8].label, "**GPA");
}

TEST(RecruitInfoSchools, ContactedSchoolsWithOfferAndStatus) {
    InfoWorld w;
    R& r = w.Add(1);
    // Standing 1450 is read here as offered and visiting, 250 as considering without an offer,
    // 9999 with Commitment 2 as committed to school 2, and -1 as no interest.
    r.standing(0) = 1450;  // offered and visiting
    r.standing(1) = 250;
    r.standing(2) = 9999;
    r[R::Commitment] = 2;
    r.standing(3) = -1;
    w.names.school_names = {"beta", "Alpha", "gamma", "Delta"};
    // Two of gamma's players and one of Delta's came from his high school (1); one of gamma's did not.
    for (const auto& [school, hs] : std::vector<std::pair<int, int>>{{2, 1}, {2, 1}, {3, 1}, {2, 5}}) {
        PlayerRecord p;
        p[PlayerRecord::School] = school;
        p[PlayerRecord::HighSchool] = hs;
        w.league.players.push_back(p);
    }
    const auto rows = w.Info().Schools(0);
    // School 3's -1 standing keeps it off the list, so three rows remain, in name order: Alpha,
    // beta, gamma.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Alpha");
    EXPECT_EQ(rows[0].Cells()[6], "Considering");
    EXPECT_EQ(rows[0].Cells()[5], "No");
    // The user's school is school 0, named "beta", and its row is marked with "**".
    EXPECT_EQ(rows[1].Cells()[0], "**beta");
    EXPECT_EQ(rows[1].Cells()[5], "Yes");
    EXPECT_EQ(rows[1].Cells()[6], "Visiting");
    EXPECT_EQ(rows[2].Cells()[5], "Yes");  // committed on a scholarship
    EXPECT_EQ(rows[2].Cells()[6], "Committed");
    // gamma counts two players from his high school; its third player came from high school 5.
    // Alpha counts none.
    EXPECT_EQ(rows[2].from_high_school, 2);
    EXPECT_EQ(rows[0].from_high_school, 0);
    // Number columns sort larger first.
    auto by_status = rows;
    RecruitInfo::SortSchools(by_status, 6);
    // By status the committed school, gamma, comes first.
    EXPECT_EQ(by_status[0].name, "gamma");
}

TEST(RecruitInfoSchools, NoContactGivesAnEmptyList) {
    InfoWorld w;
    w.Add(1);
    // Add leaves every standing at 0, so no school has made contact.
    EXPECT_TRUE(w.Info().Schools(0).empty());
}

TEST(RecruitInfoStatistics, DecimalsOfAveragesAndPercentages) {
    // A zero count gives zeros instead of a division.
    EXPECT_EQ(PercentText(0, 0), "0.0");
    EXPECT_EQ(PerCountText(0, 0), "0.00");
    // 131 / 9 = 14.555… shows as "14.55", cut to two places; -12 / 5 keeps its sign.
    EXPECT_EQ(PerCountText(131, 9), "14.55");
    EXPECT_EQ(PerCountText(-12, 5), "-2.40");
    EXPECT_EQ(PerCountText(7, 100), "0.07");
    EXPECT_EQ(PercentText(150, 250), "60.0");
    // 150 of 250 is 60.0 percent, and 1 of 3 is cut to 33.3.
    EXPECT_EQ(PercentText(1, 3), "33.3");
}

TEST(RecruitInfoStatistics, PageByPositionAndPageValues) {
    // Each position maps to one page. Guards and cornerbacks both land on the defense page.
    EXPECT_EQ(RecruitInfo::StatisticsPageFor(QB), PassingPage);
    EXPECT_EQ(RecruitInfo::StatisticsPageFor(FB), RushingPage);
    EXPECT_EQ(RecruitInfo::StatisticsPageFor(TE), ReceivingPage);
    EXPECT_EQ(RecruitInfo::StatisticsPageFor(K), KickingPage);
    EXPECT_EQ(RecruitInfo::StatisticsPageFor(G), DefensePage);
    EXPECT_EQ(RecruitInfo::StatisticsPageFor(CB), DefensePage);

    InfoWorld w;
    R& r = w.Add(1);
    r[R::HsGames] = 10;
    r[R::HsReceptions] = 9;
    r[R::HsReceivingYards] = 131;
    r[R::HsSacksTenths] = 45;
    const RecruitInfo info = w.Info();
    // A receiver with no passes still gets all eight passing columns, with 0.0 percent and 0.00
    // per attempt.
    const StatsTable passing = info.Statistics(0, PassingPage);
    ASSERT_EQ(passing.columns.size(), 8u);
    EXPECT_EQ(passing.values[3], "0.0");
    EXPECT_EQ(passing.values[5], "0.00");
    const StatsTable receiving = info.Statistics(0, ReceivingPage);
    EXPECT_EQ(receiving.columns[3].heading, "Yards/Catch");
    // The values are games, catches, yards, 131 / 9 = 14.55 yards per catch, and 0 touchdowns.
    EXPECT_EQ(receiving.values, (std::vector<std::string>{"10", "9", "131", "14.55", "0"}));
    // Sacks stored as 45 tenths show as "4.5".
    EXPECT_EQ(info.Statistics(0, DefensePage).values[2], "4.5");
}

TEST(RecruitInfoAdditional, RanksShownUpToTheirLimits) {
    // RankText shows a rank up to and including its limit and dashes beyond it.
    EXPECT_EQ(RankText(1001, 1000), "---");
    EXPECT_EQ(RankText(1000, 1000), "1000");
    EXPECT_EQ(RankText(250, 250), "250");
    EXPECT_EQ(RankText(26, 25), "---");
    InfoWorld w;
    // Add's third argument is the national rank; 1001 is one past the limit of 1000. A state rank
    // of 101 is also past its limit, while position rank 250 and position-in-state rank 25 still
    // show.
    R& r = w.Add(1, QB, 1001);
    r[R::PositionRank] = 250;
    r[R::StateRank] = 101;
    r[R::PositionStateRank] = 25;
    r[R::ValueOrHonours] = 2;
    const auto rows = w.Info().AdditionalInfo(0);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].value, "---");
    EXPECT_EQ(rows[1].value, "250");
    EXPECT_EQ(rows[2].value, "---");
    EXPECT_EQ(rows[3].value, "25");
    EXPECT_EQ(rows[4].value, "Yes");
    EXPECT_EQ(rows[5].value, "No");
}

TEST(RecruitInfoAdditional, EmphasisChoicesAndTies) {
    struct Case {
        int A, P, D, wish;
        const char* label;
        const char* first;
        const char* second;
    };
    // In these rows a tie that includes distance puts Distance first, and academics tied with
    // prestige above distance puts Academics first. A distance wish of 3 or 4 turns Distance into
    // "Distance (negative)". The "**" label marks a leading weight judged strong, as the 80 and 40
    // prestige rows contrast.
    const Case cases[] = {
        {50, 50, 40, 50, "Selection Emphasis", "Academics", "Team Prestige"},    // A = P > D
        {50, 50, 50, 50, "Selection Emphasis", "Distance", "Team Prestige"},     // D = A = P
        {30, 80, 20, 50, "**Selection Emphasis", "Team Prestige", "Academics"},  // 80 > 45
        {30, 40, 20, 50, "Selection Emphasis", "Team Prestige", "Academics"},    // 40 <= 45
        {20, 40, 30, 3, "Selection Emphasis", "Team Prestige", "Distance (negative)"},
        {10, 20, 60, 4, "**Selection Emphasis", "Distance (negative)", "Team Prestige"},
        {60, 10, 30, 50, "**Selection Emphasis", "Academics", "Distance"},
        {40, 50, 50, 50, "Selection Emphasis", "Distance", "Team Prestige"},  // P = D > A
    };
    for (const Case& c : cases) {
        InfoWorld w;
        R& r = w.Add(1);
        r[R::AcademicsWeight] = c.A;
        r[R::ReputationWeight] = c.P;
        r[R::LocationWeight] = c.D;
        r[R::DistanceWish] = c.wish;
        const auto rows = w.Info().AdditionalInfo(0);
        EXPECT_EQ(rows[6].label, c.label) << c.A << " " << c.P << " " << c.D;
        EXPECT_EQ(rows[6].value, c.first) << c.A << " " << c.P << " " << c.D;
        EXPECT_EQ(rows[7].value, c.second) << c.A << " " << c.P << " " << c.D;
        // The second emphasis row never carries the marker and always uses icon 20.
        EXPECT_EQ(rows[7].label, "Second Emphasis");
        EXPECT_EQ(rows[7].icon, 20);
    }
}

TEST(RecruitInfoAdditional, AbandonedHiddenIdolAndAttitude) {
    InfoWorld w;
    R& r = w.Add(1);
    // Preference 200 for school 2 makes it the hidden idol shown in row 8.
    r.preference(2) = 200;
    r[R::Aspiration] = 90;
    r[R::CoordinatorSway] = 20;  // (90 - 20 + 100) / 2 = 85
    auto rows = w.Info().AdditionalInfo(0);
    EXPECT_EQ(rows[8].value, "School 2");
    // The attitude of 85 falls in the 80 to 89 band, which reads "Terrific".
    EXPECT_EQ(rows[9].value, "Terrific");

    // Difficulty 4 hides both emphasis rows until the user's school has contacted the recruit.
    // Standing 5 counts as contact and brings the label back.
    w.league.header[CLeagueHeader::Difficulty] = 4;
    rows = w.Info().AdditionalInfo(0);
    EXPECT_EQ(rows[6].value, "Not revealed until");
    EXPECT_EQ(rows[7].value, "player contacted");
    r.standing(0) = 5;
    EXPECT_EQ(w.Info().AdditionalInfo(0)[6].label.find("Selection Emphasis") != std::string::npos, true);

    // With every preference at 0 he has given up on college. Both rows take the "$$" label and the
    // idol reads "None".
    for (int s = 0; s < w.league.num_schools(); ++s) r.preference(s) = 0;
    rows = w.Info().AdditionalInfo(0);
    EXPECT_EQ(rows[6].label, "$$College Choice");
    EXPECT_EQ(rows[6].value, "Abandoned Desire to");
    EXPECT_EQ(rows[7].label, "$$");
    EXPECT_EQ(rows[7].value, "Attend College");
    EXPECT_EQ(rows[8].value, "None");
}

TEST(RecruitInfoScout, NoRegionalScoutGivesAnEmptyPage) {
    InfoWorld w;
    w.Add(1);
    const RecruitInfo info = w.Info();
    // High school 1's region has no scout posted in this world, so no scout is found and the page
    // is empty.
    EXPECT_EQ(info.ReportingScout(0), -1);
    EXPECT_TRUE(info.ScoutsOpinion(0).empty());
}

struct ScoutWorld : InfoWorld {
    ScoutWorld() {
        // Name ids 5 and 6 become "First5 Last6". Quarterback skill 60 reads "Pretty Good" and
        // kicker skill 95 "Excellent".
        ScoutRecord scout;
        scout[ScoutRecord::FirstName] = 5;
        scout[ScoutRecord::LastName] = 6;
        scout[ScoutRecord::NoiseSeed] = 7;
        scout[ScoutRecord::SkillQB] = 60;
        scout[ScoutRecord::SkillKickers] = 95;
        league.scouts.push_back(scout);
        // High school 1 lies in region 1 (state 0 mod 8 = 0): post 1.
        league.staff_slots[0].scout(1) = 0;
    }
};

TEST(RecruitInfoScout, ReportRowsFromTheScoutsSkillAndSeed) {
    ScoutWorld w;
    R& r = w.Add(1, QB);
    r[R::PlayingTimeInput] = 40;
    r[R::ValueBase] = 180;
    // Every attribute starts at 50. attribute(k) is rating slot k - 1, so 80 in slot 2 is the
    // strength and 20 in slot 7 the weakness.
    for (int k = 1; k <= 41; ++k) r.attribute(k) = 50;
    r.attribute(3) = 80;   // slot 2, Medium Passing
    r.attribute(8) = 20;   // slot 7, Avoiding Interceptions
    r.attribute(7) = 120;  // rating slot 6: 40, likes to run about average
    const auto rows = w.Info().ScoutsOpinion(0);
    // g = 40 / 4 + 2 = 12; (40 x 7) mod 12 = 4; 47 is odd: 96 percent of 180 = 172, 57 of 100.
    ASSERT_GE(rows.size(), 8u);
    EXPECT_EQ(rows[0].label, "Report From: First5 Last6");
    EXPECT_EQ(rows[0].data, 0);
    EXPECT_EQ(rows[1].label, "(Pretty Good with Quarterbacks)");
    EXPECT_EQ(rows[2].label, "Overall Impression: 57 out of 100");
    EXPECT_EQ(rows[3].label, "Likes to Run: Average");
    EXPECT_EQ(rows[4].label, "Strength: Medium Passing");
    EXPECT_EQ(rows[5].label, "Biggest Weakness: Avoiding Interceptions");
    // Only the prefix of the consistency row is checked.
    EXPECT_EQ(rows[6].label.rfind("Ratings Consistency: ", 0), 0u);
    EXPECT_EQ(rows[7].label, "High School Athletic Preparation (50)");
    EXPECT_EQ(rows[8].label, "High School Academic Preparation (0)");
    EXPECT_EQ(rows.size(), 9u);  // no visit yet: no impression of his own

    r[R::UserHomeVisits] = 1;  // 180 - 3 x 57 = 9
    // After one home visit a "Your Impression" row takes index 7, ahead of the preparation rows.
    EXPECT_EQ(w.Info().ScoutsOpinion(0)[7].label, "Your Impression: Better than Scouted");
}

TEST(RecruitInfoScout, StrengthAndWeaknessInOneSlotGiveOneRow) {
    ScoutWorld w;
    R& r = w.Add(1, K);
    // With all kicker attributes equal, the strongest and the weakest slot are the same, so only
    // the strength row appears. Equal ratings also read as very high consistency.
    for (int k = 1; k <= 41; ++k) r.attribute(k) = 60;
    const auto rows = w.Info().ScoutsOpinion(0);
    int strength = 0, weakness = 0;
    for (const InfoRow& row : rows) {
        strength += row.label.rfind("Strength: ", 0) == 0;
        weakness += row.label.rfind("Biggest Weakness", 0) == 0;
    }
    EXPECT_EQ(strength, 1);
    EXPECT_EQ(weakness, 0);
    EXPECT_NE(FindRow(rows, "Strength: Kickoff Distance"), nullptr);
    EXPECT_NE(FindRow(rows, "Ratings Consistency: Very High"), nullptr);
    EXPECT_NE(FindRow(rows, "(Excellent with Kickers)"), nullptr);
}

TEST(RecruitInfoBrowser, PrevAndNextStopAtTheEnds) {
    // The browser takes a list of recruit ids and a start index.
    RecruitBrowser one({7}, 0);
    EXPECT_FALSE(one.can_prev());
    EXPECT_FALSE(one.can_next());
    EXPECT_EQ(one.recruit(), 7);
    RecruitBrowser three({4, 9, 2}, 0);
    EXPECT_FALSE(three.can_prev());
    EXPECT_TRUE(three.Next());
    EXPECT_TRUE(three.Next());
    EXPECT_FALSE(three.can_next());
    // Next returns false at the last entry and stays there.
    EXPECT_FALSE(three.Next());
    EXPECT_EQ(three.recruit(), 2);
    // An empty list gives recruit -1 whatever the start index.
    EXPECT_EQ(RecruitBrowser({}, 3).recruit(), -1);
}

// The words for a 0-100 value change at each tenth: 80 is "Terrific", 79 "Very Good".
TEST(RecruitInfoWords, QualityWordsChangeAtEachTenth) {
    struct Case {
        int value;
        const char* word;
    };
    const Case cases[] = {{100, "Excellent"}, {90, "Excellent"}, {89, "Terrific"},    {80, "Terrific"},
                          {79, "Very Good"},  {70, "Very Good"}, {69, "Pretty Good"}, {60, "Pretty Good"},
                          {59, "Good"},       {50, "Good"},      {49, "Decent"},      {40, "Decent"},
                          {39, "Fair"},       {30, "Fair"},      {29, "Poor"},        {20, "Poor"},
                          {19, "Lousy"},      {10, "Lousy"},     {9, "Terrible"},     {0, "Terrible"}};
    // QualityWord returns a C string, so STREQ compares its characters.
    for (const Case& c : cases) EXPECT_STREQ(QualityWord(c.value), c.word) << c.value;
}

}  // namespace
}  // namespace elm
