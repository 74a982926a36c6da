// New Coaching Opportunities: its rows, its order, and the user's Accept Job.

#include "career/coaching_opportunities.h"

#include <gtest/gtest.h>

#include "career/career_world.h"

namespace elm {
namespace {

using test::CareerWorld;

// Eight schools, the user at school 2 with his own coach 2; schools 4 and 6 offer him their
// posts, and offers among the other schools stand around them.
class OpportunitiesTest : public ::testing::Test {
protected:
    OpportunitiesTest() {
        const int prestige[8] = {90, 80, 75, 60, 70, 65, 80, 50};
        for (int s = 0; s < 8; ++s) w.School(s)[SchoolRecord::Prestige] = prestige[s];
        w.SetUser(2);
        Offer(4, 2);
        Offer(6, 2);
        Offer(4, 5);  // the accepting school's own search
        Offer(5, 4);  // a school after the accepting school's coach
        Offer(2, 3);  // the user's school looking for a coach
        Offer(1, 7);  // unrelated
    }
    void Offer(int h, int k) { w.league.job_offers.at(h, k) = 1; }
    int At(int h, int k) const { return w.league.job_offers.at(h, k); }

    CareerWorld w;
};

TEST_F(OpportunitiesTest, OfferingSchoolsComeHighestPrestigeFirst) {
    Offer(1, 2);
    // 1 and 6 share prestige 80: the lower index first.
    EXPECT_EQ(OfferingSchools(w.league), (std::vector<int>{1, 6, 4}));
    EXPECT_EQ(FirstCoachingOpportunity(w.league), 1);
    w.league.job_offers.Clear();
    EXPECT_EQ(FirstCoachingOpportunity(w.league), -1);
}

TEST_F(OpportunitiesTest, RowsListEveryOtherSchoolByPrestige) {
    CoachingOpportunities dlg(w.league);
    dlg.OnInitDialog();
    std::vector<int> schools;
    for (const OpportunityRow& r : dlg.rows()) schools.push_back(r.school);
    EXPECT_EQ(schools, (std::vector<int>{0, 1, 6, 4, 5, 3, 7}));
    const OpportunityRow& six = dlg.rows()[2];
    EXPECT_EQ(six.icon, OpportunityRow::kOfferIcon);
    EXPECT_EQ(six.amenable, "Yes");
    EXPECT_EQ(dlg.rows()[0].amenable, "No");
    EXPECT_TRUE(dlg.Offers(4));
    EXPECT_FALSE(dlg.Offers(5)) << "Accept Job stays disabled on a \"No\" row";

    dlg.SortBy(CoachingOpportunities::AmenableColumn);
    EXPECT_EQ(dlg.rows()[0].school, 4);
    EXPECT_EQ(dlg.rows()[1].school, 6);
    const std::vector<std::string> names = {"b", "Alder", "zed", "Cove", "aspen", "delta", "Birch", "echo"};
    dlg.SortBy(CoachingOpportunities::SchoolColumn, names);
    schools.clear();
    for (const OpportunityRow& r : dlg.rows()) schools.push_back(r.school);
    EXPECT_EQ(schools, (std::vector<int>{1, 4, 0, 6, 3, 5, 7}));
}

TEST_F(OpportunitiesTest, AcceptingClearsTheOffersAndMovesTheCoach) {
    CoachingOpportunities dlg(w.league);
    EXPECT_EQ(dlg.AcceptJob(4, w.prompt), AcceptJobOutcome::Accepted);
    ASSERT_EQ(w.prompt.asked().size(), 1u);
    EXPECT_EQ(w.prompt.asked()[0].text, kConfirmDecisionText);
    EXPECT_EQ(w.prompt.asked()[0].caption, "Confirm Decision");

    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(At(j, 4), 0);
        EXPECT_EQ(At(4, j), 0);
        EXPECT_EQ(At(j, 2), 0) << "every other offer to the user";
        EXPECT_EQ(At(2, j), 0);
    }
    EXPECT_EQ(At(1, 7), 1);
    EXPECT_EQ(w.league.header[CLeagueHeader::UserSchool], 4);
    EXPECT_EQ(w.HeadCoachOf(4), 2);
    EXPECT_EQ(w.HeadCoachOf(2), TeamStaffSlots::kVacant);
    EXPECT_EQ(w.Coach(2)[HeadCoachRecord::School], 4);
    EXPECT_EQ(w.Coach(4)[HeadCoachRecord::School], kNoSchool);
}

TEST_F(OpportunitiesTest, AFiredUsersOldSchoolKeepsItsPostAndItsSearch) {
    // Dismissed: his record has no school, and his old post has gone to someone else.
    w.Coach(2)[HeadCoachRecord::School] = kNoSchool;
    w.Coach(2)[HeadCoachRecord::Fired] = 1;
    w.Slots(2)[TeamStaffSlots::HeadCoach] = 9;
    w.Coach(9)[HeadCoachRecord::School] = 2;
    CoachingOpportunities dlg(w.league);
    EXPECT_EQ(dlg.AcceptJob(6, w.prompt), AcceptJobOutcome::Accepted);
    EXPECT_EQ(w.HeadCoachOf(2), 9);
    EXPECT_EQ(w.Coach(9)[HeadCoachRecord::School], 2);
    EXPECT_EQ(At(2, 3), 1) << "the old school still replaces him";
    // The offers made to him there go with him, or the carousel would give them to coach 9.
    EXPECT_EQ(At(4, 2), 0);
    EXPECT_EQ(w.HeadCoachOf(6), 2);
    EXPECT_EQ(w.Coach(2)[HeadCoachRecord::Fired], 0);
}

TEST_F(OpportunitiesTest, NoAnswerAndNoOfferChangeNothing) {
    const League before = w.league;
    CoachingOpportunities dlg(w.league);
    w.prompt.Queue(PromptAnswer::No);
    EXPECT_EQ(dlg.AcceptJob(4, w.prompt), AcceptJobOutcome::NotConfirmed);
    EXPECT_EQ(dlg.AcceptJob(5, w.prompt), AcceptJobOutcome::NoOffer);
    EXPECT_EQ(dlg.AcceptJob(2, w.prompt), AcceptJobOutcome::NoOffer);
    EXPECT_EQ(w.league.job_offers, before.job_offers);
    EXPECT_EQ(w.league.staff_slots, before.staff_slots);
    EXPECT_EQ(w.league.header, before.header);
    EXPECT_EQ(w.prompt.asked().size(), 1u);
}

}  // namespace
}  // namespace elm
