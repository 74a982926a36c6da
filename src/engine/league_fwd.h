#pragma once
// Forward declarations of the game state, for headers that only pass it by reference, so a
// change to one record's layout recompiles only the files that read it.

namespace elm {

struct League;
struct FixedTables;
struct CLeagueHeader;
struct PlayerRecord;
struct SchoolRecord;
struct ConferenceRecord;
class CLeagueEngine;

}  // namespace elm
