#pragma once
// The rules of the Staff List and Staff Member screens: who the league's assistants are, what
// their rows show, whether one would come to the user's school, and the user's binding offer
// of a job during staff hiring.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/league_fwd.h"
#include "platform/prompt.h"
#include "shell/list_cell.h"

namespace elm {

enum class StaffKind { Scout, OffensiveCoordinator, DefensiveCoordinator, SyndicateCoordinator };

// One assistant: his table and his index in it.
struct StaffRef {
    StaffKind kind = StaffKind::Scout;
    int index = 0;
    friend bool operator==(const StaffRef&, const StaffRef&) = default;
};

// Posts 1..8 are the regional scouts, then the three coordinators.
inline constexpr int kOffensiveCoordinatorPost = 9;
inline constexpr int kDefensiveCoordinatorPost = 10;
inline constexpr int kSyndicateCoordinatorPost = 11;

// Values in the order the Staff List sorts them (larger first).
enum class Amenability : int { NotApplicable = 0, No = 1, Yes = 2 };
const char* AmenabilityText(Amenability a);  // "---", "No", "Yes"

// "Scout - Mid-Atlantic" ... "Syndicate Coordinator" (posts 1..11), and the short forms of the
// list ("Scout (MA)" ... "Synd. Coord."); an unknown post reads "".
const char* PostTitle(int post);
const char* PostShortName(int post);
// The table that holds the people of `post`: the coordinators' for 9..11, the scouts' otherwise.
StaffKind KindOfPost(int post);
// The job combo box's entries, by job filter 0 ("All Jobs") to 11 ("Syndicate Coordinators").
const std::vector<std::string>& JobFilterNames();
// "I-Formation" ... "Power-I Formation", "None" for 12 and anything else.
const char* FormationName(int formation);

// The names the rows show: people from the name libraries, schools from the view's names.
struct StaffNames {
    std::function<std::string(int)> first_name;  // FNames by name id
    std::function<std::string(int)> last_name;   // LNames by name id
    std::vector<std::string> school_names;
};

// The Staff List's choice of rows: one school's staff, or everybody of one job (0 all jobs,
// else a post 1..11).
struct StaffListFilter {
    bool by_job = false;
    int school = 0;
    int job = 0;
};

struct StaffListRow {
    StaffRef ref;
    int icon = 0;
    std::string name;  // "Last, First"; "**" in front for the user's own people in the by-job view
    int post = 0;
    std::string position;
    std::string school;
    Amenability amenable = Amenability::No;
};

struct StaffMemberRow {
    std::string label;  // "##" in front for a heading row
    ListCell value;     // a heading row's text, or a rating
};

struct OfferJobResult {
    bool hired = false;
    std::string refusal;                   // why no offer could be made; empty when the user said No
    int former_school = -1;                // the school he left, -1 when he had none
    std::vector<StaffRef> freed;           // the user's former holders of the post
    std::optional<int> team_formation;     // the user's new primary formation
    std::optional<int> adopted_formation;  // the formation the coordinator took on
};

class StaffHiring {
public:
    static int Count(const League& league, StaffKind kind);
    static int Post(const League& league, StaffRef person);
    static int School(const League& league, StaffRef person);  // kNoSchool without one
    static bool ChangedJob(const League& league, StaffRef person);

    // Whether he would come to the user's school: "---" outside staff hiring, for the user's
    // own people and when the user's post was filled this year; "Yes" for a free person;
    // otherwise "Yes" only from a school well below the user's in prestige, on his draw.
    static Amenability Amenable(const League& league, StaffRef person);
    // The Staff List's column: as Amenable, but a person who changed jobs this year says "No".
    static Amenability ListAmenable(const League& league, StaffRef person);

    // Every assistant of the league that the filter picks, scouts first, then offensive,
    // defensive and syndicate coordinators, each in table order.
    static std::vector<StaffListRow> ListRows(const League& league, const StaffListFilter& filter,
                                              const StaffNames& names);
    // Sorts by column: 0 name, 2 school (case-insensitive, ascending); 1 post, 3 amenable
    // (descending).
    static void SortRows(std::vector<StaffListRow>& rows, int column);

    // The Staff Member screen: "First Last" and its label-value rows.
    static std::string FullName(const League& league, StaffRef person, const StaffNames& names);
    static std::vector<StaffMemberRow> MemberRows(const League& league, StaffRef person,
                                                  const StaffNames& names);

    // "&Offer Job": asks for confirmation, takes him from his school, frees the user's holders
    // of the post and gives it to him; an offensive coordinator's formation is then settled
    // with the user. Refused (nothing asked, nothing changed) unless he is amenable.
    static OfferJobResult OfferJob(League& league, StaffRef person, Prompt& prompt);
};

}  // namespace elm
