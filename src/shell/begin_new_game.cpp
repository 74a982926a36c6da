/*
 * Holds the Begin New Game choices as option words and turns the player's clicks into them. The
 * constructor reads and clamps the words and builds the inside list of home-state cities. The team
 * pick is stored as an index into the unsorted active list (inside cities or regular schools)
 * while the screen shows that list sorted, so TeamList and HighlightedTeam translate between the
 * two orders. Choices writes the words back over a base GameOptions for OK.
 */
#include "shell/begin_new_game.h"

#include <algorithm>
#include <array>

namespace elm {
namespace {

// Phrases for difficulty levels 0 to 4, in that order; DifficultyLegend splices one into its
// sentence.
constexpr std::array<std::string_view, 5> kDifficultyLevels = {"its lowest level", "its second-lowest level",
                                                               "a medium level", "its second-highest level",
                                                               "its highest level"};

struct SwitchTexts {
    NewGameSwitch which;
    std::string_view yes;
    std::string_view no;
};

// One legend pair for each of the seven switches; SwitchLegend finds an entry by `which`, not by
// its position here.
constexpr std::array<SwitchTexts, 7> kSwitchTexts = {{
    {NewGameSwitch::Firing,
     "Set this button to indicate that you can be fired as your team's coach and/or receive coaching "
     "offers from other schools.",
     "Set this button to indicate that you can not be fired as your team's coach and you can't receive "
     "coaching offers from other schools."},
    {NewGameSwitch::Suspensions,
     "Set this button to include suspensions in the game. This indicates that players may be disciplined "
     "for bad off-field behavior, sometimes at your discretion.",
     "Set this button to remove suspensions from the game. This indicates that players may not be "
     "disciplined for bad off-field behavior."},
    {NewGameSwitch::PostSeason,
     "Set this button to indicate that the post-season will consist of 23 bowl games, including a "
     "championship game made up of the top two teams in the rankings.",
     "Set this button to indicate that the post-season will consist of a 24-team tournament. Teams "
     "winning the top eight conferences will receive first-round byes."},
    {NewGameSwitch::TeamReputations,
     "Set this button to indicate that powerhouse teams will be randomly selected within each conference.",
     "Set this button to indicate that powerhouse teams within each conference will reflect the current "
     "college football world."},
    {NewGameSwitch::ConferenceReputations,
     "Set this button to indicate that the elite conferences will be randomly selected.",
     "Set this button to indicate that the powerhouse conferences will reflect the structure as it stands in 2004."},
    {NewGameSwitch::Academics,
     "Set this button to randomize each school's academic reputation prior to a new game.",
     "Set this button to indicate that each school's academic reputation will be set to a value "
     "representing today's collegiate world. Standard Disclaimer: the forumula used was not intended to "
     "be a definitive statement about the value of an education anywhere."},
    {NewGameSwitch::BeginInside,
     "Set this button to indicate that you want to coach a team in the Tarnwick Eight. Then select your "
     "team and state from the other windows in this section. The Tarnwick Eight will set itself up in "
     "your home state.",
     "Set this button to indicate that you want to coach a team outside of the Tarnwick Eight. "
     "Then select your team from the window on the right of this section. "
     "You can place the Tarnwick Eight in any state."},
}};

// Normalizes a switch word: 0 stays 0 and any other value, negative ones included, becomes 1, so 5
// gives 1.
int Clamp01(int v) { return v == 0 ? 0 : 1; }

// Index of the first exact match in storage order, or -1 when `name` is absent.
int PositionOf(const std::vector<std::string>& list, std::string_view name) {
    const auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// At most kCoachNameField bytes, never ending inside a multi-byte character.
std::string NameField(std::string_view name) {
    // After the cut, back up while the byte at the cut is a UTF-8 continuation byte (10xxxxxx).
    // Example: 16 ASCII bytes then a two-byte character: n = 17 points at that character's second
    // byte, so n drops to 16 and the whole character is left out.
    std::size_t n = std::min(name.size(), static_cast<std::size_t>(kCoachNameField));
    if (n < name.size())
        while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
    return std::string(name.substr(0, n));
}

// Returns a sorted copy using std::string's byte-wise comparison, so uppercase sorts before
// lowercase; this is the shown order of the Your Team list.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::stable_sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::string_view DifficultyLegend(int level) {
    // Built once on first call; the returned views point into this static storage and stay valid
    // for the life of the program.
    static const std::array<std::string, 5> texts = [] {
        std::array<std::string, 5> t;
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = "Set this button to set the difficulty rating to " + std::string(kDifficultyLevels[i]) +
                   ". The difficulty level determines how much your decisions affect your team's financial "
                   "performance as well as many off-field concerns.";
        return t;
    }();
    // Out-of-range levels take the nearest end: -3 shows level 0's text, 9 shows level 4's.
    return texts[static_cast<std::size_t>(std::clamp(level, 0, 4))];
}

std::string_view SwitchLegend(NewGameSwitch which, bool yes) {
    for (const SwitchTexts& t : kSwitchTexts)
        if (t.which == which) return yes ? t.yes : t.no;
    return {};
}

// Words are clamped so later indexing stays in range: difficulty to 0..4, home state to 0..49,
// switches to 0 or 1; the outside school word and `inside_slot` are kept as given.
BeginNewGameModel::BeginNewGameModel(const GameOptions& options, std::vector<std::string> regular_schools,
                                     std::vector<NewGameCity> cities, int inside_slot)
    : schools_(std::move(regular_schools)), cities_(std::move(cities)) {
    difficulty_ = std::clamp(options[GameOptions::Difficulty], 0, 4);
    academics_ = Clamp01(options[GameOptions::AcademicReputations]);
    suspensions_ = Clamp01(options[GameOptions::Suspensions]);
    outside_ = Clamp01(options[GameOptions::UserSchoolKind]);
    team_reputations_ = Clamp01(options[GameOptions::Powerhouses]);
    conference_reputations_ = Clamp01(options[GameOptions::EliteConferences]);
    home_state_ = std::clamp(options[GameOptions::EliteHomeState], 0, kHomeStates - 1);
    outside_team_ = options[GameOptions::OutsideSchool];
    firing_ = Clamp01(options[GameOptions::JobSecurity]);
    post_season_ = Clamp01(options[GameOptions::PostSeason]);
    inside_slot_ = inside_slot;
    // The inside list needs home_state_ set first, and FollowHighlight needs the list, so these
    // two calls stay last and in this order.
    FillInsideList();
    FollowHighlight();
}

void BeginNewGameModel::FillInsideList() {
    inside_list_.clear();
    for (const NewGameCity& city : cities_) {
        if (inside_list_.size() >= kEliteCities) break;
        // City states are 1-based and home_state_ is 0-based, so home state 4 picks cities with
        // state 5; a start mark of 1 keeps a city out, and the loop stops at eight cities in table
        // order.
        if (city.state == home_state_ + 1 && city.start_mark != 1) inside_list_.push_back(city.name);
    }
}

// Returning a reference lets SetSwitch write through the same mapping; BeginInside shares outside_
// with coaching_inside().
int& BeginNewGameModel::SwitchValue(NewGameSwitch which) {
    switch (which) {
        case NewGameSwitch::Firing:
            return firing_;
        case NewGameSwitch::Suspensions:
            return suspensions_;
        case NewGameSwitch::PostSeason:
            return post_season_;
        case NewGameSwitch::TeamReputations:
            return team_reputations_;
        case NewGameSwitch::ConferenceReputations:
            return conference_reputations_;
        case NewGameSwitch::Academics:
            return academics_;
        case NewGameSwitch::BeginInside:
            break;
    }
    return outside_;
}

int BeginNewGameModel::SwitchValueOf(NewGameSwitch which) const {
    return const_cast<BeginNewGameModel*>(this)->SwitchValue(which);
}

bool BeginNewGameModel::SwitchIsYes(NewGameSwitch which) const { return SwitchValueOf(which) == 0; }

void BeginNewGameModel::SetDifficulty(int level) { difficulty_ = std::clamp(level, 0, 4); }

void BeginNewGameModel::SetSwitch(NewGameSwitch which, bool yes) {
    // Each side of the team choice keeps its own pick, so switching back restores it.
    SwitchValue(which) = yes ? 0 : 1;
    // Flipping inside and outside changes which list and pick are active; FollowHighlight moves
    // that pick onto the first shown entry if it is out of range.
    if (which == NewGameSwitch::BeginInside) FollowHighlight();
}

void BeginNewGameModel::SetHomeState(int state) {
    if (state < 0 || state >= kHomeStates) return;
    home_state_ = state;
    FillInsideList();
    if (!coaching_inside()) return;
    const auto shown = Sorted(inside_list_);
    // The inside pick moves to the alphabetically first city, stored as its city-table index.
    // Example: an inside list {Orton, Bex, Lyle} shows Bex first, so inside_slot_ becomes 1; an
    // empty list gives 0.
    inside_slot_ = shown.empty() ? 0 : PositionOf(inside_list_, shown.front());
}

void BeginNewGameModel::ChooseTeam(std::string_view name) {
    // The name is looked up in the unsorted active list, so the stored pick is a storage index,
    // not the shown position; a name not in that list changes nothing.
    const int position = PositionOf(coaching_inside() ? inside_list_ : schools_, name);
    if (position < 0) return;
    (coaching_inside() ? inside_slot_ : outside_team_) = position;
}

std::vector<std::string> BeginNewGameModel::TeamList() const {
    return Sorted(coaching_inside() ? inside_list_ : schools_);
}

int BeginNewGameModel::HighlightedTeam() const {
    const auto& list = coaching_inside() ? inside_list_ : schools_;
    const int pick = coaching_inside() ? inside_slot_ : outside_team_;
    // A pick outside the active list highlights the first shown entry, or -1 when the list is
    // empty; this matches what FollowHighlight stores.
    if (pick < 0 || pick >= static_cast<int>(list.size())) return list.empty() ? -1 : 0;
    // Converts the storage index to the shown position by finding the same name in the sorted
    // list.
    return PositionOf(TeamList(), list[static_cast<std::size_t>(pick)]);
}

void BeginNewGameModel::FollowHighlight() {
    const auto& list = coaching_inside() ? inside_list_ : schools_;
    int& pick = coaching_inside() ? inside_slot_ : outside_team_;
    // Only an out-of-range pick on a nonempty list is changed, which also keeps front() below from
    // reading an empty list.
    if (list.empty() || (pick >= 0 && pick < static_cast<int>(list.size()))) return;
    pick = PositionOf(list, TeamList().front());
}

// Copies `base` and overwrites only the ten words this screen owns, so every other option word
// passes through unchanged.
NewGameChoices BeginNewGameModel::Choices(const GameOptions& base, std::string_view first,
                                          std::string_view last) const {
    NewGameChoices c;
    c.first_name = NameField(first);
    c.last_name = NameField(last);
    c.options = base;
    c.options[GameOptions::Difficulty] = difficulty_;
    c.options[GameOptions::AcademicReputations] = academics_;
    c.options[GameOptions::Suspensions] = suspensions_;
    c.options[GameOptions::UserSchoolKind] = outside_;
    c.options[GameOptions::Powerhouses] = team_reputations_;
    c.options[GameOptions::EliteConferences] = conference_reputations_;
    c.options[GameOptions::EliteHomeState] = home_state_;
    c.options[GameOptions::OutsideSchool] = outside_team_;
    c.options[GameOptions::JobSecurity] = firing_;
    c.options[GameOptions::PostSeason] = post_season_;
    // inside_slot_ is not kept within the list after a home-state change made while coaching
    // outside, so the slot is held to 0..7 here.
    c.elite_slot = std::clamp(inside_slot_, 0, kEliteCities - 1);
    return c;
}

// Inside cities are numbered after the regular schools: with 100 regular schools and inside slot 3
// the user's school is 103.
int BeginNewGameModel::UserSchool() const {
    return coaching_inside() ? static_cast<int>(schools_.size()) + inside_slot_ : outside_team_;
}

}  // namespace elm
