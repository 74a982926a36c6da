/*
 * Runs the staff-hiring screens and the job offer for four kinds of staff, each kept in its own
 * league list and addressed by a StaffRef of kind and index. Head reaches the fields every kind
 * shares (school, employed flag, names, age, noise seed), so the rest of the code handles all
 * kinds alike. Amenable decides, from the stage, the user's school, the person's post and school,
 * and a seeded draw, whether a person would come. ListRows, SortRows and MemberRows build what the
 * screens show from it. OfferJob checks Amenable again, asks for confirmation, then moves the
 * person and records the move so the post stays filled for the year.
 */
#include "career/staff_hiring.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/league.h"

namespace elm {

namespace {

using H = CLeagueHeader;
using SR = SchoolRecord;

// Indexed by post number. Entry 0 is empty, and ValidPost rejects post 0.
constexpr std::array<const char*, 12> kPostTitles = {"",
                                                     "Scout - Mid-Atlantic",
                                                     "Scout - New England",
                                                     "Scout - Great Lakes",
                                                     "Scout - Southeast",
                                                     "Scout - Deep South",
                                                     "Scout - Mid-West",
                                                     "Scout - Southwest",
                                                     "Scout - Northwest",
                                                     "Offensive Coordinator",
                                                     "Defensive Coordinator",
                                                     "Syndicate Coordinator"};
constexpr std::array<const char*, 12> kPostShortNames = {
    "",           "Scout (MA)", "Scout (NE)", "Scout (GL)",  "Scout (SE)",  "Scout (DS)",
    "Scout (MW)", "Scout (SW)", "Scout (NW)", "Off. Coord.", "Def. Coord.", "Synd. Coord."};
// Formation numbers from 0 up to this value minus one have names; anything else, this value
// included, reads as "None".
constexpr int kNoFormation = 12;

// How far below the user's school a person's school must be, and the draw's modulus, by kind.
struct Reluctance {
    // Prestige points by which the person's current school must trail the user's school.
    int margin;
    // The seeded draw must be divisible by this for the person to say yes.
    int modulus;
};
constexpr Reluctance ReluctanceOf(StaffKind kind) {
    switch (kind) {
        case StaffKind::Scout:
            return {15, 5};
        case StaffKind::OffensiveCoordinator:
            return {13, 6};
        case StaffKind::DefensiveCoordinator:
            return {10, 7};
        case StaffKind::SyndicateCoordinator:
            return {17, 5};
    }
    // Reached only by a value outside the enum; it falls back to the scout figures.
    return {15, 5};
}

// The order in which ListRows walks the lists: all scouts first, then offensive, defensive and
// syndicate coordinators.
constexpr std::array<StaffKind, 4> kKinds = {StaffKind::Scout, StaffKind::OffensiveCoordinator,
                                             StaffKind::DefensiveCoordinator,
                                             StaffKind::SyndicateCoordinator};

bool Valid(const League& lg, StaffRef p) { return p.index >= 0 && p.index < StaffHiring::Count(lg, p.kind); }

// A field of the head every staff record shares: each record names it as the head does.
template <typename Record>
int32_t& HeadField(Record& r, StaffField f) {
    return r[StaffHeadField<Record>(f)];
}
// Does not check the index, so callers test Valid first. Any kind outside the first three cases
// reads the syndicate list.
int32_t& Head(League& lg, StaffRef p, StaffField f) {
    const auto i = static_cast<std::size_t>(p.index);
    switch (p.kind) {
        case StaffKind::Scout:
            return HeadField(lg.scouts[i], f);
        case StaffKind::OffensiveCoordinator:
            return HeadField(lg.offensive_coords[i], f);
        case StaffKind::DefensiveCoordinator:
            return HeadField(lg.defensive_coords[i], f);
        case StaffKind::SyndicateCoordinator:
            break;
    }
    return HeadField(lg.syndicate_coords[i], f);
}
// Reuses the mutable overload and returns the value by copy; nothing is written.
int32_t Head(const League& lg, StaffRef p, StaffField f) { return Head(const_cast<League&>(lg), p, f); }

bool IsSchool(const League& lg, int school) {
    // Also bounded by both vectors, so a school index is usable for lg.schools and for staff_slots
    // alike.
    return school >= 0 && school < lg.num_schools() && school < static_cast<int>(lg.schools.size()) &&
           school < static_cast<int>(lg.staff_slots.size());
}

int UserSchool(const League& lg) { return lg.header[H::UserSchool]; }

bool ValidPost(int post) { return post >= 1 && post <= kSyndicateCoordinatorPost; }

// The person who holds `post` at `school`, if the post is filled with someone real.
std::optional<StaffRef> Holder(const League& lg, int school, int post) {
    if (!IsSchool(lg, school) || !ValidPost(post)) return std::nullopt;
    // The slot's index is paired with the kind its post implies. An index outside that kind's list
    // gives no holder.
    const StaffRef holder{KindOfPost(post), lg.team_staff(school).post(post)};
    if (!Valid(lg, holder)) return std::nullopt;
    return holder;
}

// An empty lookup function gives an empty name.
std::string Lookup(const std::function<std::string(int)>& f, int id) { return f ? f(id) : std::string(); }

std::string SchoolName(const StaffNames& names, int school) {
    return school >= 0 && school < static_cast<int>(names.school_names.size())
               ? names.school_names[static_cast<std::size_t>(school)]
               : std::string();
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Both coordinator kinds except the syndicate one share an icon.
int IconOf(StaffKind kind) {
    switch (kind) {
        case StaffKind::Scout:
            return 83;
        case StaffKind::SyndicateCoordinator:
            return 85;
        default:
            return 84;
    }
}

void AddScoutRows(const ScoutRecord& s, std::vector<StaffMemberRow>& rows) {
    // A "##" label row starts the skills block.
    rows.push_back({"##Position Group", "Scouting Accuracy"});
    const std::array<std::pair<const char*, ScoutRecord::Field>, 8> kSkills = {{
        {"Quarterbacks", ScoutRecord::SkillQB},
        {"Running Backs", ScoutRecord::SkillBacks},
        {"Receivers", ScoutRecord::SkillReceivers},
        {"Offensive Linemen", ScoutRecord::SkillOffensiveLine},
        {"Kickers", ScoutRecord::SkillKickers},
        {"Defensive Linemen", ScoutRecord::SkillDefensiveLine},
        {"Linebackers", ScoutRecord::SkillLinebackers},
        {"Secondary", ScoutRecord::SkillDefensiveBacks},
    }};
    for (const auto& [label, field] : kSkills) rows.push_back({label, RatingCell{s[field]}});
}

// The four coaching ratings, then player development, of a coordinator whose ratings run
// development first (`development` of them) and the coaching four after.
template <typename Record>
void AddCoordinatorRows(const Record& c, const std::vector<const char*>& development,
                        std::vector<StaffMemberRow>& rows) {
    const int n = static_cast<int>(development.size());
    const std::array<const char*, 4> kCoaching = {"Play Calling", "Injury Avoidance", "Rehabilitation",
                                                  "Congeniality"};
    // Coaching ratings come after the development ones: for the offensive coordinator's five
    // development ratings they are ratings 5 to 8, shown first here.
    for (int k = 0; k < 4; ++k)
        rows.push_back({kCoaching[static_cast<std::size_t>(k)], RatingCell{c.rating(n + k)}});
    rows.push_back({"##Position Group", "Player Development"});
    for (int k = 0; k < n; ++k)
        rows.push_back({development[static_cast<std::size_t>(k)], RatingCell{c.rating(k)}});
}

}  // namespace

// Any post that is not a coordinator post counts as a scout, invalid posts included; Holder and
// Amenable test ValidPost separately.
StaffKind KindOfPost(int post) {
    if (post == kOffensiveCoordinatorPost) return StaffKind::OffensiveCoordinator;
    if (post == kDefensiveCoordinatorPost) return StaffKind::DefensiveCoordinator;
    if (post == kSyndicateCoordinatorPost) return StaffKind::SyndicateCoordinator;
    return StaffKind::Scout;
}

const char* AmenabilityText(Amenability a) {
    switch (a) {
        case Amenability::Yes:
            return "Yes";
        case Amenability::No:
            return "No";
        case Amenability::NotApplicable:
            break;
    }
    // NotApplicable and any value outside the enum both show "---".
    return "---";
}

const char* PostTitle(int post) { return ValidPost(post) ? kPostTitles[static_cast<std::size_t>(post)] : ""; }
const char* PostShortName(int post) {
    return ValidPost(post) ? kPostShortNames[static_cast<std::size_t>(post)] : "";
}
const std::vector<std::string>& JobFilterNames() {
    // Position in this list matches the post numbers, and 0 means every job; ListRows reads
    // filter.job this way.
    static const std::vector<std::string> kNames = {
        "All Jobs",           "Scouts - Mid-Atlantic",  "Scouts - New England",   "Scouts - Great Lakes",
        "Scouts - Southeast", "Scouts - Deep South",    "Scouts - Mid-West",      "Scouts - Southwest",
        "Scouts - Northwest", "Offensive Coordinators", "Defensive Coordinators", "Syndicate Coordinators"};
    return kNames;
}

const char* FormationName(int formation) {
    return formation >= 0 && formation < kNoFormation
               ? kOffensiveFormationNames[static_cast<std::size_t>(formation)]
               : "None";
}

int StaffHiring::Count(const League& lg, StaffKind kind) {
    switch (kind) {
        case StaffKind::Scout:
            return static_cast<int>(lg.scouts.size());
        case StaffKind::OffensiveCoordinator:
            return static_cast<int>(lg.offensive_coords.size());
        case StaffKind::DefensiveCoordinator:
            return static_cast<int>(lg.defensive_coords.size());
        case StaffKind::SyndicateCoordinator:
            break;
    }
    // A kind outside the first three cases counts the syndicate list.
    return static_cast<int>(lg.syndicate_coords.size());
}

int StaffHiring::Post(const League& lg, StaffRef p) {
    switch (p.kind) {
        case StaffKind::Scout:
            // A scout's post is his region, stored in his record. An invalid scout gives 0, which
            // ValidPost rejects.
            return Valid(lg, p) ? lg.scout(p.index)[ScoutRecord::RegionPost] : 0;
        case StaffKind::OffensiveCoordinator:
            return kOffensiveCoordinatorPost;
        case StaffKind::DefensiveCoordinator:
            return kDefensiveCoordinatorPost;
        case StaffKind::SyndicateCoordinator:
            break;
    }
    return kSyndicateCoordinatorPost;
}

int StaffHiring::School(const League& lg, StaffRef p) {
    // kNoSchool both for an invalid person and for a stored school outside the league.
    if (!Valid(lg, p)) return kNoSchool;
    const int school = Head(lg, p, StaffSchool);
    return IsSchool(lg, school) ? school : kNoSchool;
}

bool StaffHiring::ChangedJob(const League& lg, StaffRef p) {
    // The flag OfferJob sets to 1 when it hires someone.
    return Valid(lg, p) && Head(lg, p, StaffEmployed) == 1;
}

Amenability StaffHiring::Amenable(const League& lg, StaffRef p) {
    const int user = UserSchool(lg);
    const int post = Post(lg, p);
    // Outside staff hiring, for an invalid person, a user school outside the league or a post out
    // of range, the question does not arise.
    if (lg.header[H::Stage] != GameStage::StaffHiring || !Valid(lg, p) || !IsSchool(lg, user) ||
        !ValidPost(post))
        return Amenability::NotApplicable;
    const int school = School(lg, p);
    if (school == user) return Amenability::NotApplicable;
    // An offer is binding: once the user filled a post, it stays filled for the rest of the year.
    const auto holder = Holder(lg, user, post);
    // Once OfferJob has filled the user's post this year, the holder's employed flag turns every
    // later candidate for that post to NotApplicable.
    if (holder && ChangedJob(lg, *holder)) return Amenability::NotApplicable;
    // Someone without a school always says yes.
    if (school == kNoSchool) return Amenability::Yes;

    const Reluctance r = ReluctanceOf(p.kind);
    const int64_t draw =
        static_cast<int64_t>(user) + static_cast<int64_t>(Head(lg, p, StaffNoiseSeed)) * lg.header[H::Year];
    const bool well_below = lg.school(school)[SR::Prestige] + r.margin < lg.school(user)[SR::Prestige];
    // Both must hold. For a scout at prestige 40 while the user's school is 60: 40 + 15 = 55 < 60,
    // so well below. With user 3, seed 7 and Year 2 the draw is 17, and 17 % 5 = 2, so the answer
    // is No.
    return well_below && draw % r.modulus == 0 ? Amenability::Yes : Amenability::No;
}

Amenability StaffHiring::ListAmenable(const League& lg, StaffRef p) {
    const Amenability a = Amenable(lg, p);
    // Someone who already changed job this year shows No in the list even when Amenable would say
    // Yes.
    return a == Amenability::Yes && ChangedJob(lg, p) ? Amenability::No : a;
}

std::vector<StaffListRow> StaffHiring::ListRows(const League& lg, const StaffListFilter& filter,
                                                const StaffNames& names) {
    std::vector<StaffListRow> rows;
    const int user = UserSchool(lg);
    for (const StaffKind kind : kKinds) {
        for (int i = 0; i < Count(lg, kind); ++i) {
            const StaffRef p{kind, i};
            const int post = Post(lg, p);
            const int school = School(lg, p);
            // By job, 0 shows every post and any other value one post. By school, only exact
            // matches show, so filtering on kNoSchool lists the unattached.
            if (filter.by_job ? filter.job != 0 && filter.job != post : school != filter.school) continue;
            StaffListRow row;
            row.ref = p;
            row.icon = IconOf(kind);
            // "Last, First", with "**" before the user's own staff only in the by-job view.
            row.name = (filter.by_job && school == user ? "**" : "") +
                       Lookup(names.last_name, Head(lg, p, StaffLastName)) + ", " +
                       Lookup(names.first_name, Head(lg, p, StaffFirstName));
            row.post = post;
            row.position = PostShortName(post);
            row.school = school == kNoSchool ? "---" : SchoolName(names, school);
            row.amenable = ListAmenable(lg, p);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

void StaffHiring::SortRows(std::vector<StaffListRow>& rows, int column) {
    auto by = [&rows](auto less) { std::stable_sort(rows.begin(), rows.end(), less); };
    switch (column) {
        case 0:
            by([](const StaffListRow& a, const StaffListRow& b) { return Lower(a.name) < Lower(b.name); });
            break;
        case 1:
            by([](const StaffListRow& a, const StaffListRow& b) { return a.post > b.post; });
            break;
        case 2:
            by([](const StaffListRow& a, const StaffListRow& b) {
                return Lower(a.school) < Lower(b.school);
            });
            break;
        case 3:
            by([](const StaffListRow& a, const StaffListRow& b) { return a.amenable > b.amenable; });
            break;
        // An unknown column leaves the rows as they are.
        default:
            break;
    }
}

std::string StaffHiring::FullName(const League& lg, StaffRef p, const StaffNames& names) {
    if (!Valid(lg, p)) return {};
    // "First Last", the reverse of the list's "Last, First".
    return Lookup(names.first_name, Head(lg, p, StaffFirstName)) + " " +
           Lookup(names.last_name, Head(lg, p, StaffLastName));
}

std::vector<StaffMemberRow> StaffHiring::MemberRows(const League& lg, StaffRef p, const StaffNames& names) {
    std::vector<StaffMemberRow> rows;
    if (!Valid(lg, p)) return rows;
    const int school = School(lg, p);
    rows.push_back({"Position", PostTitle(Post(lg, p))});
    rows.push_back({"Team", school == kNoSchool ? "Available" : SchoolName(names, school)});
    rows.push_back({"Age", std::to_string(Head(lg, p, StaffAge))});
    // Shows Amenable, not ListAmenable, so someone who already changed job can still read "Yes"
    // here.
    rows.push_back({"Amenable", AmenabilityText(Amenable(lg, p))});
    const auto i = static_cast<std::size_t>(p.index);
    switch (p.kind) {
        case StaffKind::Scout:
            AddScoutRows(lg.scouts[i], rows);
            break;
        case StaffKind::OffensiveCoordinator: {
            const OffensiveCoordRecord& c = lg.offensive_coords[i];
            AddCoordinatorRows(
                c, {"Quarterbacks", "Running Backs", "Receivers", "Offensive Linemen", "Kickers"}, rows);
            const int formation = c[OffensiveCoordRecord::Formation];
            rows.push_back({"Current Offense", FormationName(formation)});
            if (formation >= 0 && formation < kNoFormation)
                rows.push_back(
                    {"Years with Offense", std::to_string(c[OffensiveCoordRecord::YearsWithFormation])});
            else
                rows.push_back({"", ""});
            break;
        }
        case StaffKind::DefensiveCoordinator:
            AddCoordinatorRows(lg.defensive_coords[i], {"Defensive Linemen", "Linebackers", "Secondary"},
                               rows);
            break;
        case StaffKind::SyndicateCoordinator: {
            const SyndicateCoordRecord& c = lg.syndicate_coords[i];
            const std::array<const char*, 3> kLabels = {"Academic Eligibility", "Syndicate Investigation",
                                                        "Solicit Donations"};
            for (int k = 0; k < 3; ++k)
                rows.push_back({kLabels[static_cast<std::size_t>(k)], RatingCell{c.rating(k)}});
            break;
        }
    }
    return rows;
}

OfferJobResult StaffHiring::OfferJob(League& lg, StaffRef p, Prompt& prompt) {
    OfferJobResult out;
    const Amenability a = Amenable(lg, p);
    if (a != Amenability::Yes) {
        // The refusal text is picked by testing causes in this order. A was not Yes, so the last
        // branch means the draw or the prestige margin said no.
        if (!Valid(lg, p))
            out.refusal = "There is no such person.";
        else if (lg.header[H::Stage] != GameStage::StaffHiring)
            out.refusal = "Jobs can be offered only during the staff hiring stage.";
        else if (School(lg, p) == UserSchool(lg))
            out.refusal = "He already works for your school.";
        else if (a == Amenability::NotApplicable)
            out.refusal = "You have already filled this position this year.";
        else
            out.refusal = "He is not interested in a job at your school.";
        return out;
    }
    if (!prompt.YesNo(
            "This offer is binding. You can not hire another staff member for this position for the rest "
            "of the year. Do you wish to proceed?",
            "Confirm Offer", PromptIcon::Exclamation))
        return out;

    const int user = UserSchool(lg);
    const int post = Post(lg, p);
    const int former = School(lg, p);
    if (former != kNoSchool) {
        out.former_school = former;
        int32_t& slot = lg.team_staff(former).post(post);
        // The former school's slot is cleared only if it still points at this person.
        if (slot == p.index) slot = TeamStaffSlots::kVacant;
    }
    // Everyone the user has in this post goes: for a scout, those of the same region.
    for (int i = 0; i < Count(lg, p.kind); ++i) {
        const StaffRef other{p.kind, i};
        if (Head(lg, other, StaffSchool) != user || Post(lg, other) != post) continue;
        Head(lg, other, StaffSchool) = kNoSchool;
        out.freed.push_back(other);
    }
    Head(lg, p, StaffSchool) = user;
    // This flag makes Amenable return NotApplicable for this post for the rest of the year, and
    // ListAmenable show No for him.
    Head(lg, p, StaffEmployed) = 1;
    lg.team_staff(user).post(post) = p.index;
    out.hired = true;

    // Only offensive coordinators carry a formation, and a user index past team_plans skips the
    // step.
    if (p.kind == StaffKind::OffensiveCoordinator && user < static_cast<int>(lg.team_plans.size())) {
        OffensiveCoordRecord& c = lg.offensive_coord(p.index);
        int32_t& primary = lg.team_plan(user)[TeamPlanRecord::PrimaryOffense];
        const int specialty = c[OffensiveCoordRecord::Formation];
        if (specialty >= 0 && specialty < kNoFormation && specialty != primary) {
            if (prompt.YesNo(
                    std::string("This coordinator specializes in the ") + FormationName(specialty) +
                        ". Do you wish to change your team's primary formation to his specialty? If you "
                        "wait until right before the season, he will have lost his expertise with this "
                        "formation since he must begin working on the new formation immediately.",
                    "Change Formation", PromptIcon::Exclamation)) {
                primary = specialty;
                out.team_formation = specialty;
            } else {
                // Declining the switch makes the coordinator take up the team's formation from
                // scratch, with his years reset to 0.
                c[OffensiveCoordRecord::Formation] = primary;
                c[OffensiveCoordRecord::YearsWithFormation] = 0;
                out.adopted_formation = primary;
            }
        } else if (specialty != primary) {
            // A coordinator without a specialty simply takes up the team's offense.
            c[OffensiveCoordRecord::Formation] = primary;
            out.adopted_formation = primary;
        }
    }
    return out;
}

}  // namespace elm
