#pragma once
// The user's own head-coach record. The oldest season of the history names the school he
// started at, and head coach i began at school i, so that school number is his record for
// the whole game, wherever he has moved since.

#include "engine/league.h"

namespace elm {

inline int UserHeadCoach(const League& league) {
    const int coach = league.season_history.empty()
                          ? league.header[CLeagueHeader::UserSchool]
                          : league.season_history.back()[SeasonHistoryRecord::UserSchool];
    return coach >= 0 && coach < static_cast<int>(league.head_coaches.size()) ? coach : -1;
}

}  // namespace elm
