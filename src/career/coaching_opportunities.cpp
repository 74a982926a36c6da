/*
 * Lists every school but the user's with its prestige, academic level and whether it offers the
 * user its head-coach post, and carries out the user's acceptance of one. An offer is a 1 in the
 * job-offer matrix at (school, user's school). OffersUser decides that for OfferingSchools, the
 * dialog rows, the Accept Job button and AcceptJob alike, so all four agree. OnInitDialog fills
 * the rows that SortBy and rows() then use. AcceptJob clears the affected offers, moves the
 * header's user school and rewires the head-coach posts.
 */
#include "career/coaching_opportunities.h"

#include <algorithm>
#include <cctype>

#include "career/school_orders.h"
#include "career/user_coach.h"
#include "engine/league.h"
#include "platform/prompt.h"

namespace elm {

namespace {

int UserSchool(const League& lg) { return lg.header[CLeagueHeader::UserSchool]; }

bool OffersUser(const League& lg, int school) {
    const int user = UserSchool(lg);
    // The user's school must also lie within the matrix's kDim, and the user's own school never
    // counts as an offer.
    return school >= 0 && school < lg.num_schools() && school != user && user >= 0 &&
           user < JobOfferMatrix::kDim && lg.job_offers.at(school, user) == 1;
}

std::string Lowered(std::string text) {
    // Each char is passed through unsigned char, because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::vector<int> OfferingSchools(const League& lg) {
    std::vector<int> offering;
    // The schools keep PrestigeOrder's order, so the front one is the first in that ordering.
    for (const int s : PrestigeOrder(lg))
        if (OffersUser(lg, s)) offering.push_back(s);
    return offering;
}

int FirstCoachingOpportunity(const League& lg) {
    const std::vector<int> offering = OfferingSchools(lg);
    return offering.empty() ? -1 : offering.front();
}

void CoachingOpportunities::OnInitDialog() {
    rows_.clear();
    for (int s = 0; s < league_.num_schools(); ++s) {
        if (s == UserSchool(league_)) continue;
        const SchoolRecord& school = league_.school(s);
        const bool offer = OffersUser(league_, s);
        rows_.push_back({s, school[SchoolRecord::Prestige], school[SchoolRecord::AcademicLevel],
                         offer ? OpportunityRow::kOfferIcon : OpportunityRow::kNoOfferIcon,
                         offer ? "Yes" : "No"});
    }
    SortBy(PrestigeColumn);
}

void CoachingOpportunities::SortBy(Column column, const std::vector<std::string>& names) {
    // A school with no entry in names sorts as an empty string, ahead of every named school.
    const auto name = [&](int s) {
        return s < static_cast<int>(names.size()) ? Lowered(names[static_cast<std::size_t>(s)])
                                                  : std::string();
    };
    // Rows keep their school order among equals, so equal prestige lists the lower index first.
    std::sort(rows_.begin(), rows_.end(),
              [](const OpportunityRow& a, const OpportunityRow& b) { return a.school < b.school; });
    // Because the index sort runs first, ties land the same way whatever the previous click, so
    // the same column always gives the same order.
    std::stable_sort(rows_.begin(), rows_.end(), [&](const OpportunityRow& a, const OpportunityRow& b) {
        switch (column) {
            case SchoolColumn:
                return name(a.school) < name(b.school);
            case PrestigeColumn:
                return a.prestige > b.prestige;
            case AcademicColumn:
                return a.academic > b.academic;
            case AmenableColumn:
                // The offer icon 81 is above the no-offer icon 80, so offering schools come first.
                return a.icon > b.icon;
        }
        return false;
    });
}

bool CoachingOpportunities::Offers(int school) const { return OffersUser(league_, school); }

AcceptJobOutcome CoachingOpportunities::AcceptJob(int accepting, Prompt& prompt) {
    League& lg = league_;
    const int coach = UserHeadCoach(lg);
    // With no offer or no user head coach, the call returns before any prompt is shown.
    if (!OffersUser(lg, accepting) || coach < 0) return AcceptJobOutcome::NoOffer;
    if (!prompt.YesNo(kConfirmDecisionText, kConfirmDecisionCaption, PromptIcon::Exclamation))
        return AcceptJobOutcome::NotConfirmed;

    const int old_school = UserSchool(lg);
    HeadCoachRecord& c = lg.head_coach(coach);
    // held is the school the coach record names and old_school the one the header names; each is
    // range-checked on its own, since either may lie outside the table.
    const int held = c[HeadCoachRecord::School];
    const bool held_post = held >= 0 && held < lg.num_schools();
    const bool old_in_table = old_school >= 0 && old_school < lg.num_schools();
    // Every offer made by or to the accepted school is cleared, so it cannot be taken twice.
    for (int j = 0; j < lg.num_schools(); ++j) {
        lg.job_offers.at(j, accepting) = 0;
        lg.job_offers.at(accepting, j) = 0;
        // Offers made to the user at his old school go with him: left in place, the carousel
        // would hand them to whoever coaches there next.
        if (old_in_table) lg.job_offers.at(j, old_school) = 0;
        // His old school's own offers stand only while it must still replace a dismissed coach.
        if (old_in_table && held_post) lg.job_offers.at(old_school, j) = 0;
    }

    // The header changes only after old_school has been read and its offers cleared.
    lg.header[CLeagueHeader::UserSchool] = accepting;
    auto head_post = [&](int s) -> int32_t& { return lg.team_staff(s)[TeamStaffSlots::HeadCoach]; };
    // An old post is emptied only while it still names this coach, so a post someone else has
    // taken is left as it is.
    if (held_post && head_post(held) == coach) head_post(held) = TeamStaffSlots::kVacant;
    if (old_in_table && head_post(old_school) == coach) head_post(old_school) = TeamStaffSlots::kVacant;
    const int former = head_post(accepting);
    // The coach who held the accepted post is left without a school.
    if (former >= 0 && former != coach) lg.head_coach(former)[HeadCoachRecord::School] = kNoSchool;
    head_post(accepting) = coach;
    c[HeadCoachRecord::School] = accepting;
    // Fired is reset to 0 once the user holds a post again.
    c[HeadCoachRecord::Fired] = 0;
    return AcceptJobOutcome::Accepted;
}

}  // namespace elm
