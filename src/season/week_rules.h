#pragma once
// The small fixed rules of the week that need no game state: captions and labels, the game
// score of a result, the favourite marks of the list, the television ladder, the stadium's
// seating sections and the weekly recruiting budget.

#include <array>
#include <string>
#include <utility>

#include "engine/league.h"
#include "files/index_file.h"

namespace elm {

constexpr int kRegularWeeks = 14;
constexpr int kChampionshipWeek = 15;
constexpr int kLastGameWeek = 20;
constexpr int kSeasonOverWeek = 21;

// The week list's caption: "2004 Season, Week 3", "2004 Season, Conference Championship
// Week", then the post-season rounds by system. `displayed` is the week index 0..19.
std::string WeekCaption(int year, int displayed, bool playoffs);
// The round part of the caption alone ("Week 3", "Round of Sixteen", ...).
std::string WeekRoundName(int displayed, bool playoffs);

// The short round label of an index entry (IndexRoundLabel) comes with the index files.
// "Week 03, 2004 -- ABCD 07, at WXYZ 21"; the index file cuts it at 36 characters.
std::string IndexDescription(int week, bool playoffs, int year, const std::string& visitor_abbrev,
                             int visitor_points, const std::string& home_abbrev, int home_points,
                             bool neutral);

// The part of the game score that grows with the margin: 6 for a margin of 1, 51 from 70 on.
int MarginBonus(int margin);
// The schedule's game score of one side: a win, a loss or a tie, home or away.
int ResultGameScore(int own_points, int other_points, bool home);
int ResultOutcome(int own_points, int other_points);

// The favourite marks of a current-week game: the first string for the listing school, the
// second for its opponent (at most one is not empty). Strengths are the schools' game
// strengths; the opponent gets the home allowance (5 at a neutral site).
std::pair<std::string, std::string> FavouriteMarks(int listing_strength, int opponent_strength, bool neutral);

// Television value of the k-th most attractive game of a week (0-based): 5, 4, 3 x3, 2 x5,
// 1 x7, then 0.
int TelevisionValueForRank(int k);
constexpr int kTelevisedGames = 17;

// The six seating sections (capacity in seats, each x100 while sold seats are worked out)
// of a stadium of `capacity` hundreds with its two special sections: section 5 of `student_seats`
// (hundreds) and section 6 of `luxury_boxes` (quarters).
std::array<int, 6> SectionCapacities(int capacity, int student_seats, int luxury_boxes);
// Sold seats (x100) of a section holding `k` (x100) at fill p with setting bonus q.
int SoldSeats(int k, int fill, int bonus);

// The visit points a school gets for each week: more for a rich school, and more again for one
// whose prestige and money scale together pass 100.
int WeeklyVisitPoints(const SchoolRecord& school);
// A fresh set of contacts for the next week: presence cleared, 10 calls, the visit points,
// 8 invitations. Nothing carries over.
void ResetWeeklyRecruiting(SchoolRecord& school);
constexpr int kWeeklyPhoneCalls = 10;
constexpr int kWeeklyVisitInvitations = 8;

// A school's game strength lives in its own team history, in the slot of its results against
// itself, which no game fills.
inline int32_t& GameStrength(League& league, int school) {
    return league.team_history(school).wins_vs(school);
}

}  // namespace elm
