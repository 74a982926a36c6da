#pragma once
// The steps that close a league year, run in this order by year-end processing: the season's
// evaluation and the advance of the season history, player departures, the player-table
// rebuild with the new high-school class, and the next season's schedule template.

#include <filesystem>

#include "engine/league_fwd.h"
#include "files/universe_files.h"

namespace elm {

class CLeagueEngine;
class NameSource;
class Progress;

// Each works on `league` through `engine`, which was made for it.
void EvaluateSeason(League& league, CLeagueEngine& engine, Progress& progress);
void ProcessPlayerDepartures(League& league, CLeagueEngine& engine, Progress& progress);
// The new class and the partners players find take their names from `names`.
void RebuildPlayerTable(League& league, CLeagueEngine& engine, Progress& progress, NameSource& names);
// The template for the season after `league`'s year, read from `data_folder`; a missing or
// damaged template is the fatal shipped-file error.
void LoadScheduleTemplate(League& league, const std::filesystem::path& data_folder);
// The same in two steps, so that the year end can check the shipped template before it changes
// anything: ReadNextScheduleTemplate throws what LoadScheduleTemplate would, and
// ApplyScheduleTemplate lays a template read for the same year over the schedule.
ScheduleTemplate ReadNextScheduleTemplate(const League& league, const std::filesystem::path& data_folder);
void ApplyScheduleTemplate(League& league, const ScheduleTemplate& schedule);

}  // namespace elm
