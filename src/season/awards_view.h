#pragma once
// The Awards screen's rules: which award-history slots a category shows for the league or a
// conference, the texts of its rows, the printed report, and how the category buttons and
// the two combo boxes move the screen between seasons, scopes and tables.

#include <string>
#include <vector>

#include "engine/league.h"
#include "season/honours_names.h"

namespace elm {

enum AwardCategory : int {
    kMajorAwards = 0,
    kFirstTeamAwards = 1,
    kSecondTeamAwards = 2,
    kAcademicTeamAwards = 3,
    kFreshmanTeamAwards = 4,
    kSeniorTeamAwards = 5,
};
inline constexpr int kAwardCategories = 6;
inline constexpr int kAwardConferences = 13;  // conferences with slots of their own
inline constexpr const char* kLeagueWideAwards = "League-Wide Awards";
inline constexpr const char* kNotYetSelected = "Not Yet Selected";
inline constexpr const char* kNoAwardGiven = "No Award Given";

// The first award-history slot of a category for the league (conference 0) or conference c
// (1 to 13).
int AwardFirstSlot(int category, int conference);
int AwardRowCount(int category);
int AwardIcon(int category);
const char* AwardCategoryCaption(int category);
// The label of row i of a category, for the league or a conference.
std::string AwardLabel(int category, int row, bool conference);

struct AwardLine {
    int icon = 0;
    std::string label;  // "**" first when a player of the user's school holds it
    std::string name;
    std::string team;
};

// The screen's state: what the buttons and combo boxes have chosen.
class AwardsView {
public:
    // Opens on last season while this season's awards are still to come.
    explicit AwardsView(const League& league);

    void OnCategory(int category);       // the six category buttons
    void OnSelectConference(int index);  // 0 the league, c conference c
    void OnSelectYear(int season);

    int category() const { return category_; }
    int conference_shown() const { return conference_shown_; }
    int conference_chosen() const { return conference_chosen_; }
    int season_shown() const { return season_shown_; }
    // The freshman and senior teams are the league's only: the conference combo rests.
    bool conference_combo_enabled() const { return category_ < kFreshmanTeamAwards; }

    // The conference combo's entries and the year combo's, in order.
    static std::vector<std::string> ConferenceEntries(const HonoursNames& names);
    std::vector<int> Years() const;

    std::vector<AwardLine> Rows(const HonoursNames& names) const;
    std::vector<std::string> PrintLines(const HonoursNames& names) const;

private:
    const League& league_;
    int category_ = kMajorAwards;
    int conference_shown_ = 0;
    int conference_chosen_ = 0;
    int season_shown_ = 0;
};

}  // namespace elm
