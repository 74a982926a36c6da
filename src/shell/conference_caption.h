#pragma once
// The conference window's caption: the name of the user's conference and, for a conference
// split in two, its division ("Central Plains - North").

#include <string>

#include "engine/league_fwd.h"
#include "files/universe_files.h"

namespace elm {

inline constexpr const char* kEliteConferenceName = "Tarnwick Eight";

// ConferenceRecord Division1 and Division2: (1,1) North, (1,2) South, (2,1) East, (2,2) West, else none.
std::string DivisionSuffix(int division1, int division2);

// The name of conference record `conference` (1-based, as SchoolRecord::Conference holds it):
// the name its record's name index points to; conference 16 without one is the elite
// conference; any other without one is left unnamed ("").
std::string ConferenceName(const League& league, const ConferenceNames& names, int conference);

// Empty without a user school; a conference whose name is not in `names` is called by the
// elite conference's name when it is conference 16 and left unnamed otherwise.
std::string ConferenceWindowCaption(const League& league, const ConferenceNames& names);

}  // namespace elm
