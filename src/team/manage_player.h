#pragma once
// Manage Player: the user's changes to one of his own players (number, position, red-shirt
// marker, release, scholarship, extra time blocks) and the split of the player's week. Every
// action but the time split is written at once; the split is written by OK.

#include <array>
#include <string>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "platform/prompt.h"

namespace elm {

// What the screen enables and how it captions the red-shirt button.
struct ManageControls {
    std::array<bool, 5> sliders{};
    std::array<bool, 5> locks{};
    bool number = true;    // the number list and its Change button
    bool position = true;  // the position list and its Change button
    bool redshirt = true;
    std::string redshirt_caption;
    bool release = true;
    bool scholarship = true;
    bool time_block = true;
};

class PlayerManagement {
public:
    enum Share : int {
        kPractice = 0,
        kStudyHall = 1,
        kWeightTraining = 2,
        kFootballStudy = 3,
        kRelaxation = 4
    };
    static constexpr int kShares = 5;
    static constexpr int kSliderMax = 50;

    // `engine` is bound to `league` and makes the position change's draws.
    PlayerManagement(League& league, CLeagueEngine& engine, int player);

    const std::array<int, kShares>& shares() const { return shares_; }
    const std::array<bool, kShares>& locks() const { return locks_; }
    bool changed() const { return changed_; }
    bool released() const { return released_; }
    int player() const { return player_; }

    // Share `moved` was let go at `value`: the shares after it, in turn, take up the change
    // within 0..50 unless locked; what they cannot take goes back to the moved share.
    void RebalanceTime(int moved, int value);
    void ToggleLock(int share);
    // Sets all five shares at once, as the sliders would hold them (the command line's split).
    void SetShares(const std::array<int, kShares>& shares) { shares_ = shares; }

    // True when the screen closes (written, or nothing to write); false when the person
    // answered No to the practice question and the screen stays open.
    bool OnOK(Prompt& prompt);
    void OnRedshirt(Prompt& prompt);
    bool OnReleasePlayer(Prompt& prompt);
    bool OnGiveScholarship(Prompt& prompt);
    bool OnGiveTimeBlock();
    void OnChangeNumber(int number);
    bool OnChangePosition(int position, Prompt& prompt);

    std::vector<int> NumberList() const;
    std::vector<int> PositionList() const;
    std::string Title(const std::string& display_name) const;
    ManageControls Controls() const;
    int TimeBlocks() const;
    int BlocksAvailable() const;

    // Teammates' loss of happiness when a player of this popularity is released.
    static int ReleasePenalty(int popularity);
    // Sets every player's four shares of `school` to fill 100 less the team's practice share.
    static void RescaleTeamShares(League& league, int school);

private:
    PlayerRecord& p() { return league_.player(player_); }
    const PlayerRecord& p() const { return league_.player(player_); }
    int user() const { return league_.header[CLeagueHeader::UserSchool]; }
    int ScholarshipsHeld() const;

    League& league_;
    CLeagueEngine& engine_;
    int player_;
    std::array<int, kShares> shares_{};
    std::array<bool, kShares> locks_{true, false, false, false, false};
    int last_moved_ = -1;
    bool changed_ = false;
    bool released_ = false;
};

}  // namespace elm
