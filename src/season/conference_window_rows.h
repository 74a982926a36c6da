#pragma once
// What the conference window shows: the standings of the user's conference (division), the
// results of the week just played and the coming week's games that involve it. The window only
// puts these rows into its lists.

#include <string>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/universe_files.h"
#include "shell/conference_window_content.h"

namespace elm {

inline constexpr int kConferenceResultIcon = 85;
inline constexpr int kConferenceComingIcon = 84;
inline constexpr const char* kNoGamesScheduled = "No Games Scheduled";

// "W-L", or "W-L-T" when there are ties.
std::string RecordText(int wins, int losses, int ties);

// The games of week slot `week` (1..20) that involve conference `conference` (0-based), each
// once, in school order; `icon` goes with every line.
std::vector<ConferenceGameLine> ConferenceGameLines(const League& league, const TeamNames& names, int week,
                                                    int conference, int icon);

// The window's whole content, with standings of its own: schools level on every criterion are
// listed lowest school index first (no draw), so that every refresh over the same games shows
// one order. The league is only read. Without a user school, or while the league's tables are
// not yet built, the content is empty.
ConferenceWindowContent BuildConferenceWindow(League& league, const TeamNames& names);

}  // namespace elm
