#pragma once
// The computer's side of the coaching career at the turns of the year: job offers and the
// head-coach carousel, staff ageing and hiring, player transfers, and the head-coach records
// kept in the settings file. Each takes the league and an engine bound to it (its generator
// and e-mail); the season's stage machine calls them in their order.

#include <cstdint>
#include <string>
#include <vector>

#include "career/coach_carousel.h"  // the head-coach carousel
#include "engine/league_fwd.h"

namespace elm {

class CLeagueEngine;
class Clock;
class NameSource;
struct Settings;

// Start of coach hiring: scores every school's head coach over the last three seasons into
// League::coach_performance and fills League::job_offers.
void MakeJobOffers(League& league, CLeagueEngine& engine);
// The coach scores again from the season history, the offers untouched (they are not saved,
// but Begin Staff Hiring's carousel reads them after a load at coach hiring).
void RecomputeCoachPerformance(League& league);
// A game just loaded at coach hiring gets its coach scores back; at any other stage they are
// not needed until the next offers are made.
void RecomputeCoachPerformanceAfterLoad(League& league);
// Computer schools fill their open staff posts in prestige order; `all` false stops at the
// user's school.
void HireComputerStaff(League& league, CLeagueEngine& engine, bool all);
// One post the user's school had open and the person it took: post 1..8 the scout of that
// region, 9 offensive, 10 defensive, 11 syndicate coordinator; `person` his index in that
// post's table.
struct OpenPostHire {
    int post = 0;
    int person = -1;
    friend bool operator==(const OpenPostHire&, const OpenPostHire&) = default;
};
// Fills only the user's open posts, by the rules the computer schools hire with and at his
// school's place in their order; a filled post stays as it is and no draw is made. Returns the
// posts filled, in the order they were handled.
std::vector<OpenPostHire> HireForUserOpenPosts(League& league, CLeagueEngine& engine);
// Start of staff hiring: players move to schools stronger in their major.
void ProcessPlayerTransfers(League& league, CLeagueEngine& engine);

// Whose records a finished season goes into: the saved game's number (the settings file keeps
// it as a 16-bit word) and the user's school's name as the lists show it.
struct GMRecordOwner {
    int32_t game_number = 0;
    std::string school_name;
};
// Year end: the user's finished season and career into the head-coach records of `settings`.
// Returns whether a record changed; the caller then writes the settings file.
bool UpdateGMRecords(League& league, Settings& settings, const Clock& clock, const GMRecordOwner& owner);
// Year end: every staff member a year older; retirements, whose places go to new people named
// from `names`.
void AgeAndRetireStaff(League& league, CLeagueEngine& engine, NameSource& names);

}  // namespace elm
