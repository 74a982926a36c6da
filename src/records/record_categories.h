#pragma once
// What each record-book category counts and how a player's or a school's figures become the
// value offered to it.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/league.h"

namespace elm {

inline constexpr std::array<std::string_view, CareerRecordShape::kCategories> kCareerCategoryNames = {
    "Pass Completions", "Passing Yards",   "Passing Touchdowns",
    "Rushing Attempts", "Rushing Yards",   "Rushing Touchdowns",
    "Receptions",       "Receiving Yards", "Receiving Touchdowns",
    "Interceptions",    "Tackles",         "Sacks",
    "Field Goals",      "Key Run Blocks",  "Targeted Passes",
    "Tackles for Loss", "Passes Defensed", "Touchdowns Scored",
    "All-Purpose Yards"};

inline constexpr std::array<std::string_view, SeasonRecordShape::kCategories> kSeasonCategoryNames = {
    "Pass Completions",
    "Passing Yards",
    "Passing Touchdowns",
    "Quarterback Rating",
    "Rushing Attempts",
    "Rushing Yards",
    "Rushing Touchdowns",
    "Yards Per Carry",
    "Receptions",
    "Receiving Yards",
    "Receiving Touchdowns",
    "Interceptions",
    "Tackles",
    "Sacks",
    "Field Goals",
    "Key Run Blocks",
    "Targeted Passes",
    "Tackles for Loss",
    "Passes Defensed",
    "Touchdowns Scored",
    "All-Purpose Yards"};

inline constexpr std::array<std::string_view, GameRecordShape::kCategories> kGameCategoryNames = {
    "Passing Attempts",
    "Pass Completions",
    "Passing Yards",
    "Rushing Attempts",
    "Rushing Yards",
    "Receptions",
    "Receiving Yards",
    "Tackles",
    "Sacks",
    "Interceptions",
    "Passing Touchdowns",
    "Rushing Touchdowns",
    "Receiving Touchdowns",
    "Touchdowns Scored",
    "Field Goals",
    "Key Run Blocks",
    "Targeted Passes",
    "Tackles for Loss",
    "Passes Defensed",
    "All-Purpose Yards"};

inline constexpr std::array<std::string_view, TeamSeasonRecordShape::kCategories> kTeamSeasonCategoryNames = {
    "Points Scored", "Points Allowed",        "Passing Yards", "Passing Yards Allowed",
    "Rushing Yards", "Rushing Yards Allowed", "Total Yards",   "Total Yards Allowed"};

inline constexpr std::array<std::string_view, TeamGameRecordShape::kCategories> kTeamGameCategoryNames = {
    "Passing Yards", "Passing Attempts",      "Rushing Yards",         "Rushing Attempts",   "Points Scored",
    "Total Yards",   "Passing Yards Allowed", "Rushing Yards Allowed", "Total Yards Allowed"};

enum TeamSeasonCategory : int {
    TsPointsScored = 0,
    TsPointsAllowed = 1,
    TsPassingYards = 2,
    TsPassingYardsAllowed = 3,
    TsRushingYards = 4,
    TsRushingYardsAllowed = 5,
    TsTotalYards = 6,
    TsTotalYardsAllowed = 7,
};

// Season categories that exist only over a whole season, and the week they are worked out in.
inline constexpr int kQuarterbackRatingCategory = 3;
inline constexpr int kYardsPerCarryCategory = 7;
inline constexpr int kFinalRecordsWeek = 21;
// Categories counted in tenths of a sack, and the single-game category the page words apart.
inline constexpr int kCareerSacksCategory = 11;
inline constexpr int kSeasonSacksCategory = 13;
inline constexpr int kGameSacksCategory = 8;
inline constexpr int kGamePassAttemptsCategory = 0;
// "Allowed" figures are kept as this minus the figure so that larger is better everywhere.
inline constexpr int kAllowedBase = 20000;

// The quarterback rating in tenths, or -1 (never enters) for 164 attempts or fewer.
int QuarterbackRating(int attempts, int completions, int yards, int touchdowns, int interceptions);
// Yards per carry in tenths, or -1 for 109 rushes or fewer.
int YardsPerCarry(int rushes, int yards);

// The value a career line (PlayerSeasonRecord layout, as CLeagueEngine::CareerStatTotals gives
// it) offers to career category `category`.
int CareerCategoryValue(const PlayerSeasonRecord& career, int category);
// The value a player's current season offers to season category `category` in `week`; the
// rating and yards per carry are -1 before the final week.
int SeasonCategoryValue(const PlayerRecord& player, int category, int week);
// Every category's value at once, each as SeasonCategoryValue gives it.
void SeasonCategoryValues(const PlayerRecord& player, int week,
                          std::span<int, SeasonRecordShape::kCategories> values);
// A player's value in every career category, each as CareerCategoryValue gives it for his
// career line (CLeagueEngine::CareerLine), without building the line: every career category
// adds up season figures, so its value is the current season's (taken from `season`, as
// SeasonCategoryValues gave it) plus each earlier season's on file in `seasons`.
void CareerCategoryValues(const PlayerRecord& player,
                          std::span<const int, SeasonRecordShape::kCategories> season,
                          const std::vector<PlayerSeasonRecord>& seasons,
                          std::span<int, CareerRecordShape::kCategories> values);
// The value a school's season offers to team season category `category`: per-game averages in
// tenths, 0 for every category while it has played no game.
int TeamSeasonCategoryValue(League& league, int school, int category);

}  // namespace elm
