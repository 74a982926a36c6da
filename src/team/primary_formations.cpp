/*
 * Holds the fixed texts of the Primary Formations screen and the editor state behind its two
 * combos. A formation or front is the same index in three places: the tables here, FormationTile
 * or FrontTile for its picture, and the offense or defense value the editor stores. The editor is
 * built with the current values and the game stage. The stage decides once whether the offensive
 * choice is open. ChooseOffense and ChooseDefense then accept only indices inside the tables.
 */
#include "team/primary_formations.h"

#include "engine/league_header.h"

namespace elm {
namespace {

// Order matters: an entry's index is the stored offensive formation and its picture tile, e.g.
// index 9, Double-Wing, sits at x = 121 * (9 % 8) = 121, y = 51 * (9 / 8) = 51.
constexpr std::array<FormationChoice, kOffensiveFormations> kFormations = {{
    {"I-Formation", "A good base for any running or passing attack. Slight emphasis on power running."},
    {"Pro Formation", "A basic offense that keeps all primary running and passing options open."},
    {"Wing-T Formation",
     "A good basic formation for any college team. "
     "Emphasis is on the run, but most passing options are still open."},
    {"Veer Formation",
     "With both backs far from the line, this formation is flexible, but geared more toward the outside run."},
    {"Single-Back Formation",
     "A basic formation for a passing attack. "
     "A good featured back can still make yardage, as the extra receiver takes a safety away from the run."},
    {"Trips Formation",
     "Keeps the defense off-guard by flooding one side with receivers. "
     "Fewer running options from this formation."},
    {"Run and Shoot Formation",
     "The ultimate formation for a pass-oriented team. "
     "Forces the defense into a near-constant nickel situation."},
    {"Wishbone Formation",
     "With three runners in the backfield, this formation keeps defenses off-guard on running plays."},
    {"Flexbone Formation",
     "Surprisingly effective with the option run, this formation also puts backs in position to help the passing attack. "
     "Not a great power formation."},
    {"Double-Wing Formation",
     "A balanced, effective power-running, ball-control formation where tight ends play a huge role in the offense."},
    {"T-Formation", "A basic, three-back formation that's particularly strong setting up the outside run."},
    {"Power-I Formation",
     "All the power-running advantages of the basic I-formation, with another back ready to block or add an option."},
}};

// Indexed like kFormations; front 2, the 34 Defense, takes its tile from FrontTile at x = 121 * (4
// + 2) = 726, y = 51.
constexpr std::array<FormationChoice, kDefensiveFronts> kFronts = {{
    {"50 Defense",
     "A strong, run-oriented defense, best used when you have linebackers almost big enough to play a defensive end's role, and defensive ends who can stuff the run."},
    {"43 Defense",
     "The primary defense used today, with linemen responsible for pass rush and controlling the line. "
     "Cornerbacks are cornerstones of pass coverage."},
    {"34 Defense",
     "A defense designed to maximize the flexibility of as many roles as possible. "
     "Requires deep linebacking pool with blitzing and run-stuffing abilities."},
    {"46 Defense",
     "With the safety brought in for run control, this defense is best when the opponent rarely throws the ball."},
}};

// Entries split sentences at line ends and carry no trailing space, so each is one displayed line
// rather than a fragment to concatenate.
constexpr std::array<const char*, 7> kExplanation = {
    "Your team's primary formations on offense and defense represent your team's core strengths and weaknesses.",
    "Your choice here affects every play you run. "
    "This doesn't mean your team can't or won't run plays using other",
    "formations, but your selection does represent the base set of plays your team will run most proficiently.",
    "The offensive formation choice may only be changed prior to the season. "
    "Choose wisely, as it may take years",
    "before your team achieves optimal proficiency running these core sets of plays. "
    "This choice should not be changed",
    "every season. The defensive formation choice can be changed before any game without penalty, though you",
    "should consider the strengths of your defensive players when making this selection.",
};

}  // namespace

const std::array<FormationChoice, kOffensiveFormations>& OffensiveFormationChoices() { return kFormations; }
const std::array<FormationChoice, kDefensiveFronts>& DefensiveFrontChoices() { return kFronts; }
const std::array<const char*, 7>& PrimaryFormationsExplanation() { return kExplanation; }

// Only the single stage SeasonBegins opens the offensive choice. The editor's constructor
// evaluates this once, so the answer holds for the editor's whole lifetime.
bool OffensiveFormationChangeable(int game_stage) { return game_stage == SeasonBegins; }

void PrimaryFormationsEditor::ChooseOffense(int formation) {
    // A choice made while disabled or outside 0..11 is dropped silently, and the previous
    // formation stays.
    if (offense_enabled_ && formation >= 0 && formation < kOffensiveFormations) offense_ = formation;
}

void PrimaryFormationsEditor::ChooseDefense(int front) {
    // The defensive front has no stage check, only the 0..3 range.
    if (front >= 0 && front < kDefensiveFronts) defense_ = front;
}

const char* PrimaryFormationsEditor::OffenseDescription() const {
    // The constructor stores its arguments unchecked, so this range test guards the table read;
    // e.g. a stored -1 yields "".
    return offense_ >= 0 && offense_ < kOffensiveFormations
               ? kFormations[static_cast<std::size_t>(offense_)].description
               : "";
}

const char* PrimaryFormationsEditor::DefenseDescription() const {
    return defense_ >= 0 && defense_ < kDefensiveFronts
               ? kFronts[static_cast<std::size_t>(defense_)].description
               : "";
}

}  // namespace elm
