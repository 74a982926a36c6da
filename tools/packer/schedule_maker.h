#pragma once
// Builds the shipped schedules from the conference table: the first season of a new league
// (weeks 1-15: conference games plus enough games between conferences for a full season)
// and the six templates of later seasons (weeks 2-14: the conference games only). Every
// draw comes from a fixed seed, so the files are the same on every build.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/schedule_record.h"
#include "engine/school_record.h"
#include "files/universe_files.h"

namespace elm::packer {

struct LeagueShape {
    std::array<ConferenceRecord, kConferences> conferences{};
    std::vector<int> record;  // per school, 0-based conference record
    int num_schools() const { return static_cast<int>(record.size()); }
};

// A full season is eleven games (the scheduling phase fills schools up to eleven).
inline constexpr int kGamesPerSeason = 11;
// A conference of one table with more schools than this plays a ring schedule instead of
// meeting every member.
inline constexpr std::size_t kMaxConferenceGames = 9;

ScheduleTemplate MakeScheduleTemplate(const LeagueShape& shape, uint32_t seed);
// 20 entries per school; weeks 15-20 open.
std::vector<ScheduleEntry> MakeFirstSeason(const LeagueShape& shape, uint32_t seed);

}  // namespace elm::packer
