/*
 * Checks the academic-reputation rankings: how a grade average prints, how it joins a school's
 * reputation in a sort key, and how AcademicReputations ranks, lists, sorts and prints schools per
 * subject or subjects per school. The fixture gives every school reputation 50, average 2.50 plus
 * 0.10 per index and 300 in each department value, with school 2 as the user's.
 */
#include "career/academic_reputations.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/league.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using SR = SchoolRecord;

TEST(AcademicGpaText, HundredthsWithTwoDecimalsAndNAForASubjectNotOffered) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{400, "4.00"}, {7, "0.07"}, {205, "2.05"}, {340, "3.40"},
                 {0, "0.00"},   {-1, "NA"},  {-250, "NA"}};
    // Values are hundredths of a grade point, and any negative value prints NA.
    for (const auto& c : cases) EXPECT_EQ(AcademicReputations::GpaText(c.value), c.text) << c.value;
}

TEST(AcademicKey, ReputationWeighsTheGradeAverage) {
    EXPECT_EQ(AcademicReputations::Key(300, 50), 300 * 350);
    // A negative average keeps key -1 whatever the reputation, so it sorts below a 0.00 average
    // (key 50000 here); reputation 0 gives key 0 at any average.
    EXPECT_EQ(AcademicReputations::Key(-1, 50), -1);
    EXPECT_EQ(AcademicReputations::Key(0, 50), 50000);  // a 0.00 average ranks by reputation alone
    EXPECT_EQ(AcademicReputations::Key(300, 0), 0);
    EXPECT_EQ(AcademicReputations::Key(0, 0), 0);
}

class AcademicTest : public ::testing::Test {
protected:
    AcademicTest() : league(test::BuildFixtureLeague()) {
        league.header[CLeagueHeader::UserSchool] = 2;
        for (int s = 0; s < league.num_schools(); ++s) {
            SchoolRecord& r = league.schools[static_cast<std::size_t>(s)];
            r[SR::AcademicLevel] = 50;
            r[SR::GradeAverage] = 250 + 10 * s;
            // Every subject's department value starts at 300, so subject ranks tie until a test
            // changes one.
            for (int d = 30; d < 78; ++d) r.department_value(d) = 300;
            names.push_back("School " + std::to_string(s));
        }
        for (int k = 0; k < AcademicReputations::kSubjects; ++k)
            subjects.push_back("Subject " + std::to_string(100 + k));
    }
    AcademicReputations Rules() const { return AcademicReputations(league, names, subjects); }
    SchoolRecord& school(int s) { return league.schools[static_cast<std::size_t>(s)]; }

    League league;
    std::vector<std::string> names;
    std::vector<std::string> subjects;
};

TEST_F(AcademicTest, ASchoolNotOfferingASubjectRanksAfterEveryOneThatDoes) {
    school(0).department_value(30) = -1;  // subject 0
    school(3).department_value(30) = -5;
    school(5).department_value(30) = 100;
    const auto rules = Rules();
    // Five schools tie at 300 and take ranks 1 to 5 by index; school 5's 100 comes sixth, and the
    // two not-offered schools with negative values follow it.
    EXPECT_EQ(rules.Rank(5, 0), 6);
    EXPECT_EQ(rules.Rank(0, 0), 7);
    EXPECT_EQ(rules.Rank(3, 0), 8);
    EXPECT_EQ(rules.Value(0, 0), -1);
}

TEST_F(AcademicTest, EqualKeysRankTheLowerIndexFirstAndReputationZeroHasKeyZero) {
    const auto rules = Rules();
    for (int s = 0; s < 8; ++s) EXPECT_EQ(rules.Rank(s, 1), s + 1);  // every school equal
    school(1)[SR::AcademicLevel] = 0;
    school(6)[SR::AcademicLevel] = 60;
    const auto changed = Rules();
    EXPECT_EQ(changed.Rank(6, 1), 1);
    // Reputation 0 gives key 0, so school 1 drops to eighth despite its low index, while school 6
    // at 60 outranks the schools tied at 50.
    EXPECT_EQ(changed.Rank(1, 1), 8);  // key 0 under every school with a reputation
}

TEST_F(AcademicTest, OpensOnTheUndergraduateAverageByItsTextInTheSortedCombo) {
    subjects[47] = "Zoology";
    auto rules = Rules();
    const auto entries = rules.SubjectEntries();
    ASSERT_EQ(entries.size(), 49u);
    EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end()));
    // The combo is sorted, so the undergraduate average is not its entry 48.
    EXPECT_NE(entries[48], AcademicReputations::OpeningSubjectEntry());
    EXPECT_EQ(AcademicReputations::OpeningSubjectEntry(), "Undergraduate Average");
    EXPECT_EQ(rules.SubjectByName("Undergraduate Average"), 48);
    // A fresh object opens on subject 48, the average, for the user's school 2, sorted by column
    // 3, the ranking.
    EXPECT_EQ(rules.subject(), 48);
    EXPECT_EQ(rules.SubjectByName("Subject 107"), 7);
    EXPECT_EQ(rules.SubjectByName("Astrology"), -1);
    EXPECT_EQ(rules.school(), 2);
    EXPECT_EQ(rules.sort_column(), 3);
}

TEST_F(AcademicTest, BySubjectListsEverySchoolByRank) {
    school(4)[SR::GradeAverage] = -1;
    auto rules = Rules();
    const auto rows = rules.Rows();
    // With subject 48 the key uses each school's grade average: school 7's 3.20 leads, the user's
    // school 2 is fifth with a '**' mark, and school 4's negative average is last with NA, '---'
    // and the not-offered icon.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"School 7", "3.20", "50", "1"}));
    EXPECT_EQ(rows[0].icon, AcademicReputations::kIconOffered);
    EXPECT_EQ(rows[4].cells[0], "**School 2");
    EXPECT_EQ(rows[7].cells, (std::vector<std::string>{"School 4", "NA", "50", "---"}));
    EXPECT_EQ(rows[7].icon, AcademicReputations::kIconNotOffered);
    EXPECT_EQ(rules.Headings()[0], "School");
}

TEST_F(AcademicTest, BySchoolListsTheAverageFirstThenEverySubject) {
    auto rules = Rules();
    rules.ChooseView(AcademicReputations::View::BySchool);
    EXPECT_EQ(rules.sort_column(), 0);
    EXPECT_TRUE(rules.ChooseSchool(7));
    // ChooseSchool answers true only when the school changes.
    EXPECT_FALSE(rules.ChooseSchool(7));
    const auto rows = rules.Rows();
    ASSERT_EQ(rows.size(), 49u);
    // The average row leads with a '$$' mark, and Subject 100 follows it.
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"$$Undergraduate Average", "3.20", "50", "1"}));
    EXPECT_EQ(rows[1].cells[0], "Subject 100");
    EXPECT_EQ(rows[1].data, 1);
    EXPECT_EQ(rules.Title(), "Academic Reputations, School 7");
}

TEST_F(AcademicTest, SortsEachColumnItsWay) {
    school(3)[SR::AcademicLevel] = 90;
    school(6)[SR::AcademicLevel] = 10;
    auto rules = Rules();
    // Overall reputation By Subject is each school's own, also after the By School view.
    rules.ChooseView(AcademicReputations::View::BySchool);
    rules.ChooseView(AcademicReputations::View::BySubject);
    // Column 2 sorts by overall reputation, highest first: school 3 at 90 leads and school 6 at 10
    // ends; column 1 then puts school 7's top average first.
    rules.SetSortColumn(2);
    auto rows = rules.Rows();
    EXPECT_EQ(rows.front().data, 3);
    EXPECT_EQ(rows.back().data, 6);
    rules.SetSortColumn(1);
    rows = rules.Rows();
    EXPECT_EQ(rows.front().data, 7);
    rules.SetSortColumn(0);
    rows = rules.Rows();
    EXPECT_EQ(rows[2].cells[0], "**School 2");  // names compare without the marker
}

TEST_F(AcademicTest, PrintedLinesHaveTheViewsHeading) {
    auto rules = Rules();
    const auto lines = rules.PrintLines(rules.Rows());
    // Printed lines end in CRLF and pad each cell to its column's width.
    EXPECT_EQ(lines[0], "Academic Reputations, Undergraduate Average\r\n");
    EXPECT_EQ(lines[2], "  School                 GPA       Overall Reputation  Ranking in Subject\r\n");
    EXPECT_EQ(lines[3], "School 7                 3.20      50                  1                   \r\n");
}

}  // namespace
}  // namespace elm
