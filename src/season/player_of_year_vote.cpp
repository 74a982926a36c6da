/*
 * Runs a player-of-the-year ballot one state at a time. The constructor fixes the candidate list
 * and takes each state's vote count from its home-state weight, and OnVote can give one seed a
 * single starting vote. Each OnTimer call counts one state not yet counted, chosen at random, and
 * splits its votes among the seeds by weighted draws. The call after the last state makes the
 * leader the winner. Weights favour lower seed numbers and candidates whose school's home city
 * lies in the counted state or its region, and CountedBallot runs a whole ballot in one call.
 */
#include "season/player_of_year_vote.h"

#include <algorithm>

#include "platform/index.h"

namespace elm {

namespace {

using PR = PlayerRecord;
using PS = PlayerSeasonRecord;

constexpr int kBaseWeight = 25;
constexpr int kHomeStateBonus = 60;
constexpr int kRegionBonus = 17;
constexpr int kFastestIntervalMs = 100;
constexpr int kIntervalStepMs = 500;

std::string N(int value) { return std::to_string(value); }

}  // namespace

PlayerOfYearVote::PlayerOfYearVote(const League& league, CLeagueEngine& engine, std::vector<int> candidates)
    : league_(league), engine_(engine), candidates_(std::move(candidates)) {
    // Candidates beyond kSeeds are dropped; when the league has any player, the list is padded to
    // kSeeds with player 0.
    if (candidates_.size() > At(kSeeds)) candidates_.resize(At(kSeeds));
    if (!league_.players.empty()) candidates_.resize(At(kSeeds), 0);
    // Each state's votes are taken as they stand when the ballot opens.
    for (int s = 0; s < kStates && At(s) < league_.fixed.states.size(); ++s)
        votes_[At(s)] = std::max(0, league_.fixed.state(s)[StateRecord::HomeStateWeight]);
}

const PlayerRecord* PlayerOfYearVote::Candidate(int seed) const {
    if (seed < 0 || seed >= seeds()) return nullptr;
    const int player = candidates_[At(seed)];
    return player >= 0 && At(player) < league_.players.size() ? &league_.player(player) : nullptr;
}

void PlayerOfYearVote::OnVote(int seed) {
    if (voted_ || seed < 0 || seed >= seeds()) return;
    voted_ = true;
    // The seed's total is set to 1, not added to, and only the first valid call counts.
    totals_[At(seed)] = 1;
}

int PlayerOfYearVote::Leader() const {
    int leader = -1;
    int best = -1;
    // Strict greater-than keeps the lowest seed on a tie.
    for (int k = 0; k < seeds(); ++k)
        if (totals_[At(k)] > best) best = totals_[At(k)], leader = k;
    return leader;
}

int PlayerOfYearVote::Weight(int seed, int state) const {
    // Seed 3 starts at 22; a candidate from the counted state gains 60, and 17 more if his city
    // shares the state's region.
    int w = kBaseWeight - seed;
    const PlayerRecord* p = Candidate(seed);
    // A candidate without a school has no home to favour him.
    if (p == nullptr) return w;
    const int school = (*p)[PR::School];
    if (school < 0 || school >= league_.num_schools() || At(school) >= league_.schools.size()) return w;
    const int city = league_.school(school)[SchoolRecord::HomeCity];
    if (city < 1 || At(city) > league_.fixed.cities.size()) return w;
    const CityRecord& c = league_.fixed.city(city - 1);
    // City records hold 1-based states while `state` is 0-based, hence state + 1.
    if (c[CityRecord::State] == state + 1) w += kHomeStateBonus;
    if (state >= 0 && At(state) < league_.fixed.states.size() &&
        c[CityRecord::Region] == league_.fixed.state(state)[StateRecord::Region])
        w += kRegionBonus;
    return w;
}

int PlayerOfYearVote::SeedOfDraw(const std::array<int, kSeeds>& weights, int e) {
    int seed = 0;
    int running = 0;
    for (int j = 0; j < kSeeds; ++j) {
        // Counts the prefix sums that stay below e: weights 30, 20, 25 with e = 40 give sums 30,
        // 50, 75, of which only 30 is below, so seed 1.
        running += weights[At(j)];
        if (running < e) ++seed;
    }
    return std::min(seed, kSeeds - 1);
}

bool PlayerOfYearVote::OnTimer() {
    if (finished_) return false;
    // Once every state is counted, the next call settles the winner and returns false, and later
    // calls return false at once.
    if (counted_ >= kStates) {
        finished_ = true;
        const int leader = Leader();
        // With no leader, the winner is player 0.
        winner_ = leader >= 0 ? candidates_[At(leader)] : 0;
        return false;
    }
    int state = engine_.RandInt(0, kStates - 1);
    while (counted_flag_[At(state)]) state = engine_.RandInt(0, kStates - 1);
    counted_flag_[At(state)] = true;
    ++counted_;
    std::array<int, kSeeds> weights{};
    int sum = 0;
    for (int k = 0; k < seeds(); ++k) {
        weights[At(k)] = Weight(k, state);
        sum += weights[At(k)];
        state_votes_[At(k)] = 0;
    }
    // Each of the state's votes is one weighted draw; when all weights are 0 the state casts none.
    for (int v = 0; v < votes_[At(state)] && sum > 0; ++v) {
        const int seed = std::min(SeedOfDraw(weights, engine_.RandInt(0, sum - 1)), seeds() - 1);
        ++state_votes_[At(seed)];
        ++totals_[At(seed)];
    }
    last_state_ = state;
    return true;
}

int PlayerOfYearVote::IntervalMs(int position) {
    position = std::clamp(position, 0, kSliderMax);
    // The top slider position gives 100 ms; each step below it adds 500 ms, so two steps below
    // gives 1000 ms.
    return position == kSliderMax ? kFastestIntervalMs : (kSliderMax - position) * kIntervalStepMs;
}

std::string PlayerOfYearVote::StatisticsLine(const PlayerRecord& p) {
    auto s = [&](PS::Field f) { return N(p.season(f)); };
    const int position = p[PR::Position];
    switch (position) {
        case QB:
            return s(PS::PassCompletions) + "-for-" + s(PS::PassAttempts) + ", " + s(PS::PassYards) +
                   " yds, " + s(PS::PassTouchdowns) + " TD, " + s(PS::PassInterceptions) + " Int";
        case RB:
        case FB:
            return s(PS::Rushes) + "-" + s(PS::RushYards) + " yds, " + s(PS::RushTouchdowns) + "TD";
        case TE:
        case WR:
            return s(PS::Catches) + " receptions, " + s(PS::ReceivingYards) + " yds, " +
                   s(PS::ReceivingTouchdowns) + "TD";
        case C:
        case G:
        case T:
            return s(PS::KeyRunBlocks) + "-" + s(PS::BlockingChances) + " blocks, " + s(PS::SacksAllowed) +
                   "SkA";
        case P:
        case K:
            return s(PS::FieldGoals) + "-" + s(PS::FieldGoalAttempts) + " FG, " + s(PS::LongestFieldGoal) +
                   " Lg";
        default:
            break;
    }
    // Positions outside DE..S and not handled above get empty text. Sacks are kept in tenths, so
    // 45 shows as "4.5".
    if (position < DE || position > S) return {};
    const int sacks = p.season(PS::SacksTenths);
    return s(PS::Tackles) + " Tck, " + s(PS::Assists) + " Ast, " + N(sacks / 10) + "." + N(sacks % 10) +
           " Sck, " + s(PS::Interceptions) + " Int, " + s(PS::PassesDefended) + " Defn";
}

std::string PlayerOfYearVote::StateHeading(int state, const HonoursNames& names) {
    // States are 0-based here and 1-based in the name library; an index from kNeutralState up
    // gives the heading "State".
    return state >= 0 && state < kNeutralState ? names.State(state + 1) : std::string("State");
}

std::string PlayerOfYearVote::CandidateName(int seed, const HonoursNames& names) const {
    const PlayerRecord* p = Candidate(seed);
    if (p == nullptr) return {};
    std::string name = names.First((*p)[PR::FirstName]) + " " + names.Last((*p)[PR::LastName]);
    if ((*p)[PR::Junior] == 1) name += " Jr.";
    return name;
}

std::string PlayerOfYearVote::CandidateTeam(int seed, const HonoursNames& names) const {
    const PlayerRecord* p = Candidate(seed);
    const int school = p != nullptr ? (*p)[PR::School] : -1;
    // A candidate who is missing or has no valid school shows as "---".
    if (school < 0 || school >= league_.num_schools()) return "---";
    return names.SchoolAbbrev(school);
}

int CountedBallot::Vote(const League& league, const std::vector<int>& candidates) {
    PlayerOfYearVote vote(league, engine_, candidates);
    // Returns -1 when there is no seed; otherwise the stored seed is clamped into range and every
    // state is counted before the winner is read.
    if (vote.seeds() == 0) return -1;
    vote.OnVote(std::clamp(seed_, 0, vote.seeds() - 1));
    while (vote.OnTimer()) {
    }
    return vote.finished() ? vote.winner() : -1;
}

}  // namespace elm
