#pragma once
// Each season's schedule starts from one of six shipped templates of the conference weeks;
// the games the schools agreed on in the scheduling phase are then placed around them.

#include <array>
#include <string>

#include "engine/league_fwd.h"

namespace elm {

struct ScheduleTemplateChoice {
    int number = 1;  // msched01 .. msched06
    bool mirrored = false;
    friend bool operator==(const ScheduleTemplateChoice&, const ScheduleTemplateChoice&) = default;
};
// The template of the season after `year`, chosen by the year that is ending. Two years that
// share a file use it once plain and once mirrored, so home and away games alternate.
ScheduleTemplateChoice ScheduleTemplateFor(int year);

// The week slots (0-based) tried for an agreed game, in order: the template's weeks first,
// the opening week and the championship week last.
inline constexpr std::array<int, 15> kRequestWeekSlots = {1, 2, 3, 6, 10, 4, 5, 7, 8, 9, 11, 12, 13, 0, 14};

// True when the school's conference plays its title game in week 15, which keeps that week
// free for it.
bool HoldsChampionshipWeek(const League& league, int school);

// Places every accepted request whose two schools do not meet yet into the first week slot
// open for both; a request with no common open week is left out this season.
void ApplyScheduleRequests(League& league);

// End of the scheduling phase: one-season agreements are done; a two-season agreement stays as
// an accepted one-season agreement with the site of its second season.
void ResetScheduleRequests(League& league);

}  // namespace elm
