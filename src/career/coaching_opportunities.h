#pragma once
// New Coaching Opportunities: every other school with its prestige and academic reputation,
// marked where it offers the user its head-coach post, and the user's taking of one of them.

#include <string>
#include <vector>

#include "engine/league_fwd.h"

namespace elm {

class Prompt;

inline constexpr const char* kConfirmDecisionText =
    "Are you certain you want to accept this coaching position? This decision can not be reversed.";
inline constexpr const char* kConfirmDecisionCaption = "Confirm Decision";

// The schools that offer the user their post, as the opportunities list first shows them:
// highest prestige first, the lower index on a tie. A dismissed coach who is not asked takes
// the first.
std::vector<int> OfferingSchools(const League& league);
// The first of them; -1 when nobody offers the user a post.
int FirstCoachingOpportunity(const League& league);

struct OpportunityRow {
    static constexpr int kNoOfferIcon = 80;
    static constexpr int kOfferIcon = 81;
    int school = 0;
    int prestige = 0;
    int academic = 0;
    int icon = kNoOfferIcon;
    std::string amenable;  // "Yes" or "No"
    friend bool operator==(const OpportunityRow&, const OpportunityRow&) = default;
};

enum class AcceptJobOutcome { Accepted, NoOffer, NotConfirmed };

class CoachingOpportunities {
public:
    enum Column : int { SchoolColumn = 0, PrestigeColumn = 1, AcademicColumn = 2, AmenableColumn = 3 };

    explicit CoachingOpportunities(League& league) : league_(league) {}

    // One row per school but the user's, in school order, then sorted by prestige.
    void OnInitDialog();
    const std::vector<OpportunityRow>& rows() const { return rows_; }

    // A column heading's click: the name ascending without regard to case (`names` by school
    // index), the numbers descending; the same column again sorts the same way.
    void SortBy(Column column, const std::vector<std::string>& names = {});

    // Whether Accept Job is enabled for a selected school.
    bool Offers(int school) const;

    // The user takes school `school`'s post after saying Yes to "Confirm Decision".
    AcceptJobOutcome AcceptJob(int school, Prompt& prompt);

private:
    League& league_;
    std::vector<OpportunityRow> rows_;
};

}  // namespace elm
