#pragma once
// The Player of the Year ballot: the user casts one vote for one of ten candidates, then the
// 51 states are counted one per step, in random order, each state's votes shared out by
// weighted draws that favour the better seeds and the candidates whose school lies in that
// state or its region. The vote screen calls one OnTimer per tick of its timer; the command
// line runs the steps back to back.

#include <array>
#include <string>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "season/honours_names.h"
#include "season/season_awards.h"

namespace elm {

class PlayerOfYearVote {
public:
    static constexpr int kSeeds = 10;
    static constexpr int kStates = 51;
    static constexpr int kTimerId = 1355;
    static constexpr int kNeutralState = 99;  // ShowState's value for the plain "State" heading
    static constexpr int kSliderMax = 10;
    static constexpr int kSliderStart = 5;

    // `candidates` are player indexes, the strongest first; seeds nobody qualified for are
    // filled with player 0, as the awards fill an empty seat.
    PlayerOfYearVote(const League& league, CLeagueEngine& engine, std::vector<int> candidates);

    // The user's vote for `seed`: his candidate's total becomes 1. Only the first vote counts.
    void OnVote(int seed);
    // One step of the count. Counts one state and returns true (the timer is started again),
    // or, once every state is counted, decides the winner and returns false (no more timer).
    bool OnTimer();

    // The candidate with the most votes, the better seed on equal totals.
    int Leader() const;
    bool voted() const { return voted_; }
    bool finished() const { return finished_; }
    // The winning candidate's player index; 0 until the count is finished.
    int winner() const { return winner_; }
    // The state counted last (0 to 50), kNeutralState before the first.
    int last_state() const { return last_state_; }
    int counted_states() const { return counted_; }
    const std::vector<int>& candidates() const { return candidates_; }
    int seeds() const { return static_cast<int>(candidates_.size()); }
    int state_votes(int seed) const { return state_votes_[static_cast<std::size_t>(seed)]; }
    int total(int seed) const { return totals_[static_cast<std::size_t>(seed)]; }

    // The weight of `seed` in state `state` (0 to 50).
    int Weight(int seed, int state) const;
    // The seed a draw e (0 to the weights' sum - 1) gives its vote to.
    static int SeedOfDraw(const std::array<int, kSeeds>& weights, int e);
    // Milliseconds between two states with the speed slider at `position` (0 to 10).
    static int IntervalMs(int position);

    // The state column's heading: the state counted last by its full name, or "State".
    static std::string StateHeading(int state, const HonoursNames& names);
    // What a row shows of a candidate.
    static std::string StatisticsLine(const PlayerRecord& player);
    std::string CandidateName(int seed, const HonoursNames& names) const;
    std::string CandidateTeam(int seed, const HonoursNames& names) const;

private:
    const PlayerRecord* Candidate(int seed) const;

    const League& league_;
    CLeagueEngine& engine_;
    std::vector<int> candidates_;
    std::array<int, kStates> votes_{};
    std::array<bool, kStates> counted_flag_{};
    std::array<int, kSeeds> state_votes_{};
    std::array<int, kSeeds> totals_{};
    int counted_ = 0;
    int last_state_ = kNeutralState;
    bool voted_ = false;
    bool finished_ = false;
    int winner_ = 0;
};

// The ballot without a screen: votes for one seed and counts every state at once.
class CountedBallot final : public PlayerOfYearBallot {
public:
    CountedBallot(CLeagueEngine& engine, int seed) : engine_(engine), seed_(seed) {}
    int Vote(const League& league, const std::vector<int>& candidates) override;

private:
    CLeagueEngine& engine_;
    int seed_;
};

}  // namespace elm
