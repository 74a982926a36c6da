// The computer schools fill and refresh their assistant posts, best schools first.

#include "career/computer_staff_hiring.h"

#include <algorithm>
#include <type_traits>

#include "career/career_rules.h"
#include "career/school_orders.h"
#include "engine/league.h"
#include "engine/league_engine.h"
#include "engine/mail_types.h"
#include "engine/new_league_staff.h"
#include "files/game_options.h"

namespace elm {

namespace {

constexpr int kExcluded = -1;
constexpr int kNoFormation = 12;
// A coordinator this long with his formation brings it with him.
constexpr int kYearsToImposeFormation = 7;
constexpr int kHiredAway = 2;

// One kind of post as the hiring sees it: how to score the holder and a candidate, how far
// above its own prestige a school may reach for someone, and whether the post is a scout's.
struct PostRule {
    int bar_per_standard;
    int margin;
    bool scout;
};

class ComputerStaffHiring {
public:
    ComputerStaffHiring(League& lg, CLeagueEngine& engine, bool all)
        : lg_(lg),
          engine_(engine),
          all_(all),
          user_(lg.header[CLeagueHeader::UserSchool]),
          difficulty_(lg.header[CLeagueHeader::Difficulty]) {}

    // Only the user's open posts, at his school's place in the order; a filled post is left
    // as it is, whoever holds it.
    std::vector<OpenPostHire> FillUserOpenPosts() {
        open_only_ = true;
        const std::vector<int> order = StaffHiringOrder(lg_);
        const int n = static_cast<int>(order.size());
        for (int k = 0; k < n; ++k)
            if (order[static_cast<std::size_t>(k)] == user_) HireFor(user_, StaffHiringStandard(k, n));
        return std::move(open_hires_);
    }

    void Run() {
        const std::vector<int> order = StaffHiringOrder(lg_);
        const int n = static_cast<int>(order.size());
        const bool president_hires = lg_.header.option(GameOptions::PresidentHiresStaff) != 0;
        for (int k = 0; k < n; ++k) {
            const int school = order[static_cast<std::size_t>(k)];
            const int standard = StaffHiringStandard(k, n);
            if (school != user_ || president_hires) HireFor(school, standard);
            if (!all_ && school == user_) break;
        }
    }

private:
    int Prestige(int s) const { return lg_.school(s)[SchoolRecord::Prestige]; }
    TeamStaffSlots& Slots(int s) { return lg_.team_staff(s); }
    bool AtSchool(int s) const { return s >= 0 && s < lg_.num_schools(); }

    // -1 for a candidate this school may not take: one working for a school too far above it,
    // or one working for the user's school where the difficulty protects the user's staff.
    bool Excluded(int his_school, int school, const PostRule& rule) const {
        if (!AtSchool(his_school)) return false;
        if (Prestige(his_school) + rule.margin > Prestige(school)) return true;
        if (his_school != user_) return false;
        if (all_) return true;
        return rule.scout ? difficulty_ == 0 : difficulty_ < 2;
    }

    void HireFor(int school, int standard) {
        using TS = TeamStaffSlots;
        FillPost(
            lg_.offensive_coords, school, TS::PostOf(TS::OffensiveCoord), standard, {24, 14, false},
            [&](int i) { return OffensiveCoordinatorScore(lg_.offensive_coord(i)); },
            [&](int i) { return OffensiveCoordinatorFitScore(lg_, i, school); });
        const auto syndicate_score = [&](int i) {
            const SyndicateCoordRecord& r = lg_.syndicate_coord(i);
            int sum = 0;
            for (int k = 0; k < SyndicateCoordRecord::kRatings; ++k) sum += r.rating(k);
            return sum;
        };
        FillPost(lg_.syndicate_coords, school, TS::PostOf(TS::SyndicateCoord), standard, {3, 17, false},
                 syndicate_score, syndicate_score);
        const auto defensive_score = [&](int i) { return DefensiveCoordinatorScore(lg_.defensive_coord(i)); };
        FillPost(lg_.defensive_coords, school, TS::PostOf(TS::DefensiveCoord), standard, {19, 12, false},
                 defensive_score, defensive_score);
        for (int region = 1; region <= kRegions; ++region) {
            const auto scout_score = [&](int i) { return ScoutHiringScore(lg_, i, school); };
            const auto candidate_score = [&](int i) {
                if (lg_.scout(i)[ScoutRecord::RegionPost] != region) return kExcluded;
                return ScoutHiringScore(lg_, i, school);
            };
            FillPost(lg_.scouts, school, TS::PostOf(TS::Scout1) + region - 1, standard, {21, 15, true},
                     scout_score, candidate_score);
        }
    }

    template <typename Record, typename HolderScore, typename CandidateScore>
    void FillPost(std::vector<Record>& table, int school, int post, int standard, const PostRule& rule,
                  HolderScore holder_score, CandidateScore candidate_score) {
        const int holder = Slots(school).post(post);
        if (holder != TeamStaffSlots::kVacant && open_only_) return;
        if (holder != TeamStaffSlots::kVacant) {
            // A post is refreshed now and then while its holder falls short of the standard.
            if (!(holder_score(holder) < rule.bar_per_standard * standard)) return;
            if (engine_.RandInt(0, 2) != 1) return;
            // A scout's post is only ever filled while vacant: every candidate scores -1.
            if (rule.scout) return;
        }
        int chosen = -1, best = kExcluded;
        for (int i = 0; i < static_cast<int>(table.size()); ++i) {
            const int his_school = table[static_cast<std::size_t>(i)][Record::School];
            if (Excluded(his_school, school, rule)) continue;
            const int score = candidate_score(i);
            if (score > best) {
                best = score;
                chosen = i;
            }
        }
        if (chosen < 0) return;
        Hire(table, school, post, chosen);
        if (open_only_) open_hires_.push_back({post, chosen});
    }

    template <typename Record>
    void Hire(std::vector<Record>& table, int school, int post, int chosen) {
        Record& person = table[static_cast<std::size_t>(chosen)];
        const int from = person[Record::School];
        if (AtSchool(from) && Slots(from).post(post) == chosen)
            Slots(from).post(post) = TeamStaffSlots::kVacant;
        const int former = Slots(school).post(post);
        if (former != TeamStaffSlots::kVacant)
            table[static_cast<std::size_t>(former)][Record::School] = kNoSchool;
        Slots(school).post(post) = chosen;
        person[Record::School] = school;
        person[Record::Employed] = 1;
        if constexpr (std::is_same_v<Record, OffensiveCoordRecord>) SettleFormation(person, school);
        if (AtSchool(from) && from == user_)
            engine_.AddMail(kMailStaffLeaves, person[Record::LastName], person[Record::FirstName], kHiredAway,
                            post);
    }

    // A coordinator long in his formation brings it to the school; any other learns the
    // school's and starts his years over.
    void SettleFormation(OffensiveCoordRecord& oc, int school) {
        int32_t& primary = lg_.team_plan(school)[TeamPlanRecord::PrimaryOffense];
        if (oc[OffensiveCoordRecord::Formation] == primary) return;
        if (oc[OffensiveCoordRecord::YearsWithFormation] > kYearsToImposeFormation &&
            oc[OffensiveCoordRecord::Formation] != kNoFormation) {
            primary = oc[OffensiveCoordRecord::Formation];
        } else {
            oc[OffensiveCoordRecord::Formation] = primary;
            oc[OffensiveCoordRecord::YearsWithFormation] = 0;
        }
    }

    League& lg_;
    CLeagueEngine& engine_;
    bool all_;
    int user_;
    int difficulty_;
    bool open_only_ = false;
    std::vector<OpenPostHire> open_hires_;
};

}  // namespace

void HireComputerStaff(League& lg, CLeagueEngine& engine, bool all) {
    AssertSameLeague(lg, engine);
    ComputerStaffHiring(lg, engine, all).Run();
}

std::vector<OpenPostHire> HireForUserOpenPosts(League& lg, CLeagueEngine& engine) {
    AssertSameLeague(lg, engine);
    const int user = lg.header[CLeagueHeader::UserSchool];
    if (user < 0 || user >= lg.num_schools()) return {};
    // Nobody is taken from the user's own staff: the pass runs as the one that completes
    // every school's staff.
    return ComputerStaffHiring(lg, engine, true).FillUserOpenPosts();
}

}  // namespace elm
