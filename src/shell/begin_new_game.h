#pragma once
// The rules of the Begin New Game screen: the six either-or options and the difficulty, the
// choice between a school of the elite eight (placed in the cities of a home state) and a regular
// school, the legend texts, and what OK hands to the new-league build. The screen only shows
// what this holds and passes the player's clicks back.

#include <string>
#include <string_view>
#include <vector>

#include "files/game_options.h"
#include "shell/new_league_build.h"

namespace elm {

inline constexpr const char* kBeginNewGameCaption = "Begin New Game";
inline constexpr const char* kBeginNewGameLegend =
    "Enter your name and set the buttons to indicate your choices for a new game of Elmsworth. Once a "
    "new game is started, these settings can not be changed.";

// The coach's full name is kept in 36 bytes with its terminator, so "first last" may use 35
// characters; each name field takes at most 17 so that any pair fits.
inline constexpr int kCoachNameField = 17;
inline constexpr const char* kCoachNameLimitNote = "(at most 17 bytes each)";

// The cities that may hold the elite eight and the user's inside pick.
inline constexpr int kEliteCities = 8;
inline constexpr int kHomeStates = 50;

struct NewGameCity {
    std::string name;
    int state = 0;       // 1-based
    int start_mark = 0;  // CityRecord::Mark as the city file was read at start-up; 1 keeps a city out
};

// The either-or settings of the screen, in its order; each sets one option word.
enum class NewGameSwitch {
    Firing,
    Suspensions,
    PostSeason,
    TeamReputations,
    ConferenceReputations,
    Academics,
    BeginInside
};

// Legend text of difficulty button `level` (0..4), and of a switch's Yes or No button.
std::string_view DifficultyLegend(int level);
std::string_view SwitchLegend(NewGameSwitch which, bool yes);

class BeginNewGameModel {
public:
    // `options` supplies words 6..15; `inside_slot` is the random pick among the home-state cities.
    BeginNewGameModel(const GameOptions& options, std::vector<std::string> regular_schools,
                      std::vector<NewGameCity> cities, int inside_slot);

    int difficulty() const { return difficulty_; }
    int home_state() const { return home_state_; }
    int outside_team() const { return outside_team_; }
    int inside_slot() const { return inside_slot_; }
    bool coaching_inside() const { return outside_ == 0; }
    // The stored value behind a switch: Yes stores 0 on this screen (Begin Inside Yes: outside 0).
    bool SwitchIsYes(NewGameSwitch which) const;

    void SetDifficulty(int level);
    void SetSwitch(NewGameSwitch which, bool yes);
    void SetHomeState(int state);
    // The player picked `name` in the Your Team list.
    void ChooseTeam(std::string_view name);

    // The inside list: up to eight cities of the home state, in city-table order.
    const std::vector<std::string>& inside_list() const { return inside_list_; }
    // The Your Team list in its shown order (alphabetical), and the highlighted entry in it.
    std::vector<std::string> TeamList() const;
    int HighlightedTeam() const;

    static bool OkEnabled(std::string_view first, std::string_view last) {
        return !first.empty() || !last.empty();
    }

    // What OK hands over: the names (cut to the field length), option words 6..15 over `base`,
    // and the elite slot.
    NewGameChoices Choices(const GameOptions& base, std::string_view first, std::string_view last) const;
    // The user's school: the regular school, or (regular schools + inside slot) inside.
    int UserSchool() const;

private:
    void FillInsideList();
    int& SwitchValue(NewGameSwitch which);
    int SwitchValueOf(NewGameSwitch which) const;
    // The highlight falls on the first entry when the stored pick is not in the list; the stored
    // pick follows it so that OK hands over the school the player saw.
    void FollowHighlight();

    std::vector<std::string> schools_;
    std::vector<NewGameCity> cities_;
    std::vector<std::string> inside_list_;
    int difficulty_ = 0, academics_ = 0, suspensions_ = 0, outside_ = 0, team_reputations_ = 0,
        conference_reputations_ = 0, home_state_ = 0, outside_team_ = 0, firing_ = 0, post_season_ = 0;
    int inside_slot_ = 0;
};

}  // namespace elm
