/*
 * Backs the management screen for one player. The constructor copies his four stored weekly time
 * shares into shares_ and derives practice as the remainder. Sliders then edit shares_ through
 * RebalanceTime, and locks hold shares fixed. OnOK writes the shares back, and when practice
 * differs from the team plan it updates the plan and rescales every roster player to fit. The
 * redshirt, release, scholarship, tutoring-block, number and position handlers write the player
 * record directly and set changed_. Controls derives which widgets are enabled from the season
 * stage, released_ and the record, and the scholarship and time-block handlers re-check it.
 */
#include "team/manage_player.h"

#include <algorithm>

#include "engine/rated_attribute.h"
#include "platform/index.h"
#include "team/player_names.h"

namespace elm {

namespace {

using PR = PlayerRecord;

// The tens groups a position's numbers are offered from, in order.
const std::array<int, 10>& NumberGroups(int position) {
    // Each array lists tens digits in offering order: a receiver gets 80–89 first, then 1–9, then
    // 10–19, and so on.
    static const std::array<int, 10> qb = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    static const std::array<int, 10> back = {2, 3, 4, 0, 1, 9, 8, 7, 5, 6};
    static const std::array<int, 10> te = {8, 9, 4, 3, 2, 1, 0, 7, 5, 6};
    static const std::array<int, 10> wr = {8, 0, 1, 2, 9, 3, 4, 7, 5, 6};
    static const std::array<int, 10> centre = {5, 7, 6, 9, 4, 8, 0, 1, 2, 3};
    static const std::array<int, 10> line = {6, 7, 5, 9, 4, 8, 0, 1, 2, 3};
    static const std::array<int, 10> kicker = {0, 1, 2, 3, 4, 9, 6, 5, 8, 7};
    static const std::array<int, 10> front = {9, 7, 5, 6, 8, 4, 3, 2, 1, 0};
    static const std::array<int, 10> backer = {5, 4, 9, 7, 6, 3, 2, 1, 0, 8};
    switch (position) {
        case RB:
        case FB:
        case CB:
        case S:
            return back;
        case TE:
            return te;
        case WR:
            return wr;
        case C:
            return centre;
        case G:
        case T:
            return line;
        case P:
        case K:
            return kicker;
        case DE:
        case DT:
            return front;
        case ILB:
        case OLB:
            return backer;
        default:
            return qb;
    }
}

// Indexed by position number. PositionList offers a position only if the player's weight lies in
// [low, high), value sets the rating level after a change, and group selects the key attributes.
// Entry 0 has an empty range.
struct PositionBand {
    int low;   // included
    int high;  // excluded
    int value;
    int group;
};

constexpr std::array<PositionBand, 17> kBands = {{{0, 0, 0, 0},
                                                  {0, 258, 100, 1},
                                                  {0, 255, 78, 3},
                                                  {195, 280, 63, 2},
                                                  {215, 310, 65, 2},
                                                  {0, 250, 82, 3},
                                                  {245, 700, 75, 4},
                                                  {255, 700, 83, 4},
                                                  {260, 700, 90, 4},
                                                  {0, 270, 50, 6},
                                                  {0, 260, 50, 6},
                                                  {220, 325, 90, 5},
                                                  {235, 360, 85, 5},
                                                  {200, 282, 78, 2},
                                                  {195, 276, 75, 2},
                                                  {0, 240, 80, 3},
                                                  {0, 252, 71, 3}}};

// Key attributes of each group, by attribute number (41 is the one without a potential).
const std::vector<int>& KeyAttributes(int group) {
    // Group 0 has no keys, so a position in that group rescales no potentials.
    static const std::array<std::vector<int>, 7> keys = {{
        {},
        {1, 2, 3, 4, 5, 6, 8, 9, 7, 25, 10, 12, 13, 14, 15, 16},
        {13, 14, 15, 18, 19, 20, 25, 41, 16, 17, 33, 34, 35, 37, 38, 36, 40},
        {12, 13, 14, 15, 18, 19, 20, 25, 41, 16, 17, 23, 24, 22, 21, 35, 37, 38, 39, 40},
        {33, 34},
        {35, 36, 41},
        {26, 27, 28, 31, 32, 30, 29},
    }};
    return keys[At(std::clamp(group, 0, 6))];
}

// A position change sets the fully developed attributes whole again and scales the others, but
// for a quarterback's late heroics, which it leaves as they are.
constexpr int kUntouchedDevelopment = LateHeroics;

bool ValidPosition(int position) { return position >= 1 && position <= kPositionCount; }

}  // namespace

PlayerManagement::PlayerManagement(League& league, CLeagueEngine& engine, int player)
    : league_(league), engine_(engine), player_(player) {
    const PlayerRecord& r = p();
    shares_[kStudyHall] = r[PR::StudyShare];
    shares_[kWeightTraining] = r[PR::TrainingShare];
    shares_[kFootballStudy] = r[PR::FootballStudyShare];
    shares_[kRelaxation] = r[PR::RelaxationShare];
    // Practice is the remainder of the four stored shares, so the five shares start out summing to
    // 100.
    shares_[kPractice] = 100 - shares_[1] - shares_[2] - shares_[3] - shares_[4];
    // The staff estimates of this screen see the player through his own school's region.
    const int school = r[PR::School];
    if (school >= 0 && At(school) < league_.schools.size()) {
        const int city = league_.school(school)[SchoolRecord::HomeCity];
        if (city >= 1 && At(city) <= league_.fixed.cities.size())
            engine_.default_region = league_.fixed.city(city - 1)[CityRecord::Region];
    }
}

// Sets the moved share, then visits each unlocked share after it in wrapping order. Each one is
// set to whatever brings the total to 100, clamped to [0, kSliderMax]. Example: five shares of 20
// with share 0 moved to 40 gives 40, 0, 20, 20, 20. Any remainder goes back onto the moved share,
// so with every other share locked a move from 20 to 40 is undone.
void PlayerManagement::RebalanceTime(int moved, int value) {
    if (moved < 0 || moved >= kShares) return;
    shares_[At(moved)] = value;
    last_moved_ = moved;
    auto others = [&](int j) {
        int sum = 0;
        for (int k = 0; k < kShares; ++k)
            if (k != j) sum += shares_[At(k)];
        return sum;
    };
    for (int k = 1; k <= kShares; ++k) {
        const int j = (moved + k) % kShares;
        if (j == moved || locks_[At(j)]) continue;
        shares_[At(j)] = std::clamp(100 - others(j), 0, kSliderMax);
    }
    int total = 0;
    for (const int s : shares_) total += s;
    if (total != 100) shares_[At(moved)] += 100 - total;
}

// Locks are honoured by RebalanceTime and also disable the matching slider in Controls.
void PlayerManagement::ToggleLock(int share) {
    if (share >= 0 && share < kShares) locks_[At(share)] = !locks_[At(share)];
}

// Fits the four non-practice shares of each roster player into the room practice leaves. Example:
// room 60 with 20, 20, 20, 20 gives t = 133 and four shares of 15.
void PlayerManagement::RescaleTeamShares(League& league, int school) {
    if (school < 0 || At(school) >= league.team_plans.size()) return;
    const int practice = league.team_plan(school)[TeamPlanRecord::PracticeShare];
    const int room = std::max(0, 100 - practice);
    for (const int32_t index : league.RosterOf(school)) {
        PlayerRecord& r = league.player(index);
        std::array<int, 4> s = {std::max(0, r[PR::StudyShare]), std::max(0, r[PR::TrainingShare]),
                                std::max(0, r[PR::FootballStudyShare]), std::max(0, r[PR::RelaxationShare])};
        int sum = s[0] + s[1] + s[2] + s[3];
        // The room and t guards avoid division by zero. With room 0 or all shares at 0, scaling is
        // skipped and the loop below does all the work.
        if (room != sum && room > 0) {
            const int t = sum * 100 / room;
            if (t > 0)
                for (int& v : s) v = v * 100 / t;
        }
        // What the scaling leaves over or short lands on the largest share (the first of them;
        // study hall when all are 0). A share never goes below 0: a shortfall the largest share
        // cannot cover is taken from the next largest, so with the whole week on the practice
        // field every share ends at 0.
        sum = s[0] + s[1] + s[2] + s[3];
        while (sum != room) {
            int largest = 0;
            for (int k = 1; k < 4; ++k)
                if (s[At(k)] > s[At(largest)]) largest = k;
            // Example: room 50 with shares of 10 scales to 12 each (sum 48). The loop then adds 2
            // to study hall, giving 14, 12, 12, 12. A negative step is capped at the largest
            // share's value.
            const int step = std::max(room - sum, -s[At(largest)]);
            s[At(largest)] += step;
            sum += step;
        }
        r[PR::StudyShare] = s[0];
        r[PR::TrainingShare] = s[1];
        r[PR::FootballStudyShare] = s[2];
        r[PR::RelaxationShare] = s[3];
    }
}

// A player with School at or above kNoSchool, or an invalid user plan, saves nothing. The method
// returns false only when the user refuses the confirmation, and then nothing is written.
bool PlayerManagement::OnOK(Prompt& prompt) {
    if (p()[PR::School] >= kNoSchool) return true;
    const int u = user();
    if (u < 0 || At(u) >= league_.team_plans.size()) return true;
    int& team_practice = league_.team_plan(u)[TeamPlanRecord::PracticeShare];
    const bool practice_changed = shares_[kPractice] != team_practice;
    if (practice_changed &&
        !prompt.YesNo(
            "Remember, by changing the practice time for one player, you are changing it for all players on your team. "
            "Do you wish to continue?",
            "Confirm Practice Time Change", PromptIcon::None))
        return false;
    // Practice lives in the team plan, so this one player's value becomes the whole team's.
    team_practice = shares_[kPractice];
    PlayerRecord& r = p();
    r[PR::StudyShare] = shares_[kStudyHall];
    r[PR::TrainingShare] = shares_[kWeightTraining];
    r[PR::FootballStudyShare] = shares_[kFootballStudy];
    r[PR::RelaxationShare] = shares_[kRelaxation];
    // The rescale runs after this player's own shares are stored.
    if (practice_changed) RescaleTeamShares(league_, u);
    changed_ = true;
    return true;
}

void PlayerManagement::OnRedshirt(Prompt& prompt) {
    PlayerRecord& r = p();
    // Toggles between the two states: any status other than Active becomes Active.
    if (r[PR::Status] == Active) {
        prompt.Message(
            "The redshirt marker is only a mark of convenience. "
            "It can be undone simply by putting the player in a game or removing the mark. "
            "An eligible player will automatically be red-shirted at the end of the year if he does not appear in a game during a season.",
            "Place Redshirt Marker");
        r[PR::Status] = Redshirted;
    } else {
        prompt.Message(
            "The redshirt marker is only a mark of convenience. "
            "It can be replaced at any time as long as the player has not appeared in a game. "
            "An eligible player will automatically be red-shirted at the end of the year if he does not appear in a game during a season.",
            "Remove Redshirt Marker");
        r[PR::Status] = Active;
    }
    changed_ = true;
}

// Examples: 39 → 0, 40 → 1, 89 → 4, 90 → 7, 100 → 12.
int PlayerManagement::ReleasePenalty(int popularity) {
    if (popularity < 40) return 0;
    if (popularity < 90) return (popularity - 20) / 15;
    return (popularity - 90) / 2 + 7;
}

bool PlayerManagement::OnReleasePlayer(Prompt& prompt) {
    if (released_) return false;
    if (!prompt.YesNo("Releasing a player is a permanent action and can not be undone. "
                      "Releasing popular players may have an effect on teammates. "
                      "Please select the Yes button if you're certain you want to continue.",
                      "Confirm Release", PromptIcon::Exclamation))
        return false;
    PlayerRecord& r = p();
    // The record is cleared and PlayerSchoolChanged is told before the penalty is applied to the
    // roster.
    r[PR::School] = kNoSchool;
    r[PR::Scholarship] = 0;
    r[PR::Uniform] = 0;
    league_.PlayerSchoolChanged(player_);
    released_ = true;
    changed_ = true;
    const int penalty = ReleasePenalty(r[PR::Popularity]);
    const int u = user();
    // The player's tutoring blocks return to the user's budget.
    if (r[PR::Tutoring] > 0) {
        if (u >= 0 && At(u) < league_.schools.size())
            league_.school(u)[SchoolRecord::TutoringBudget] += r[PR::Tutoring];
        r[PR::Tutoring] = 0;
    }
    for (const int32_t index : league_.RosterOf(u)) {
        int& happiness = league_.player(index)[PR::Attitude];
        // Attitude is floored at 0.
        happiness = std::max(0, happiness - penalty);
    }
    return true;
}

int PlayerManagement::ScholarshipsHeld() const {
    int held = 0;
    // Sums the Scholarship field over the user's roster. Controls compares the total with
    // kScholarshipLimit.
    for (const int32_t index : league_.RosterOf(user())) held += league_.player(index)[PR::Scholarship];
    return held;
}

bool PlayerManagement::OnGiveScholarship(Prompt& prompt) {
    // Re-checks the same conditions that enable the button.
    if (!Controls().scholarship) return false;
    if (!prompt.YesNo(
            "Are you certain you want to give this player a scholarship? "
            "Once given, a scholarship can not be removed until the player leaves school or is released from the program.",
            "Confirm Scholarship", PromptIcon::Exclamation))
        return false;
    p()[PR::Scholarship] = 1;
    changed_ = true;
    return true;
}

int PlayerManagement::TimeBlocks() const { return p()[PR::Tutoring]; }

int PlayerManagement::BlocksAvailable() const {
    const int u = user();
    return u >= 0 && At(u) < league_.schools.size() ? league_.school(u)[SchoolRecord::TutoringBudget] : 0;
}

bool PlayerManagement::OnGiveTimeBlock() {
    if (!Controls().time_block) return false;
    // The index is not checked here, but Controls().time_block requires BlocksAvailable() > 0,
    // which requires a valid user school and keeps the budget from going negative through this
    // path.
    league_.school(user())[SchoolRecord::TutoringBudget] -= 1;
    p()[PR::Tutoring] += 1;
    changed_ = true;
    return true;
}

void PlayerManagement::OnChangeNumber(int number) {
    // Choosing the current number leaves changed_ untouched.
    if (released_ || number == p()[PR::Uniform]) return;
    p()[PR::Uniform] = number;
    changed_ = true;
}

std::vector<int> PlayerManagement::NumberList() const {
    std::array<bool, 100> worn{};
    for (const int32_t index : league_.RosterOf(user())) {
        const int n = league_.player(index)[PR::Uniform];
        // Numbers outside 0–99 are not marked. A player on the user's roster marks his own number,
        // so it is not listed twice.
        if (n >= 0 && n <= 99) worn[At(n)] = true;
    }
    std::vector<int> list = {p()[PR::Uniform]};
    for (const int tens : NumberGroups(p()[PR::Position]))
        for (int n = tens * 10; n < tens * 10 + 10; ++n)
            if (n != 0 && !worn[At(n)]) list.push_back(n);
    return list;
}

std::vector<int> PlayerManagement::PositionList() const {
    const int current = p()[PR::Position];
    const int weight = p()[PR::Weight];
    std::vector<int> list = {current};
    for (int pos = 1; pos <= kPositionCount; ++pos) {
        const PositionBand& band = kBands[At(pos)];
        // The upper bound is excluded: weight 250 qualifies for a band of 245–700 but not for
        // 0–250.
        if (pos != current && weight >= band.low && weight < band.high) list.push_back(pos);
    }
    return list;
}

bool PlayerManagement::OnChangePosition(int position, Prompt& prompt) {
    const int old = p()[PR::Position];
    if (released_ || position == old || !ValidPosition(position) || !ValidPosition(old)) return false;
    if (!prompt.YesNo("Are you certain you want to change this player's position. "
                      "A position change is permanent and can result in lower ratings.",
                      "Confirm Change", PromptIcon::Exclamation))
        return false;
    PlayerRecord& r = p();
    r[PR::Position] = position;
    const PositionBand& from = kBands[At(old)];
    const PositionBand& to = kBands[At(position)];
    // Example: a move from value 90 to 63 gives level 33, and a move from 78 to 100 is capped at
    // +8, giving 68.
    const int level = 60 + std::min(to.value - from.value, 8);
    const bool same_group = from.group == to.group;
    // Only a change within the same group rescales the key potentials, each by a random percentage
    // around level, clamped to 0–300.
    if (same_group)
        for (const int k : KeyAttributes(from.group)) {
            // The attribute numbered kRatedAttributes scales Endurance in place of a potential.
            int& rating = k == kRatedAttributes ? r[PR::Endurance] : r.potential(k);
            rating = std::clamp(rating * engine_.RandInt(level - 15, level + 15) / 100, 0, 300);
        }
    // Fully developed attributes are reset to 100. The rest shrink to 75–100% within a group and
    // to 35–90% across groups.
    for (int k = 1; k <= kDevelopedAttributes; ++k) {
        int& developed = r.development(k);
        if (IsFullyDeveloped(k))
            developed = 100;
        else if (k != kUntouchedDevelopment)
            developed = developed * (same_group ? engine_.RandInt(75, 100) : engine_.RandInt(35, 90)) / 100;
    }
    // The overall ratings are recomputed only after every attribute has changed.
    r[PR::CurrentOverall] = engine_.OverallRating(player_, 0);
    r[PR::PotentialOverall] = engine_.OverallRating(player_, 1);
    changed_ = true;
    return true;
}

std::string PlayerManagement::Title(const std::string& display_name) const {
    return std::to_string(p()[PR::Uniform]) + " " + display_name + " " +
           std::string(PositionLabel(p()[PR::Position]));
}

ManageControls PlayerManagement::Controls() const {
    ManageControls c;
    const int stage = league_.header[CLeagueHeader::Stage];
    // The time sliders and lock buttons open only at SeasonBegins and not after release, and a
    // locked share's slider stays disabled.
    const bool time_open = stage == SeasonBegins && !released_;
    for (int k = 0; k < kShares; ++k) {
        c.locks[At(k)] = time_open;
        c.sliders[At(k)] = time_open && !locks_[At(k)];
    }
    const PlayerRecord& r = p();
    c.number = c.position = c.release = !released_;
    // A redshirt mark is offered only with no games played this season, no redshirt used, and a
    // status of at most 1.
    c.redshirt =
        r.season(PlayerSeasonRecord::GamesPlayed) <= 0 && r[PR::RedshirtUsed] <= 0 && r[PR::Status] <= 1;
    c.redshirt_caption = r[PR::Status] == Redshirted ? "Remove &Redshirt" : "&Redshirt Player";
    c.scholarship =
        !released_ && r[PR::Scholarship] == 0 && ScholarshipsHeld() < CLeagueEngine::kScholarshipLimit;
    // Time blocks are available up to RegularSeason and only while the school's budget is
    // positive.
    c.time_block = !released_ && stage <= RegularSeason && BlocksAvailable() > 0;
    return c;
}

}  // namespace elm
