#pragma once
// The League owns every table of the game state and the fixed tables read at start-up.
// Rules (CLeagueEngine and the subsystems) reach the tables through a reference to it.

#include <array>
#include <string>
#include <vector>

#include "engine/history_records.h"
#include "engine/league_header.h"
#include "engine/player_index.h"
#include "engine/player_record.h"
#include "engine/recruit_record.h"
#include "engine/roster_index.h"
#include "engine/schedule_record.h"
#include "engine/school_record.h"
#include "engine/staff_record.h"
#include "engine/team_plan_record.h"

namespace elm {

// Tables read at start-up from the shipped files or the user's edited copies. They outlive
// any one game (only the cities' economy value is drawn per game and saved with it).
struct FixedTables {
    std::vector<CityRecord> cities;
    std::vector<StateRecord> states;
    std::vector<CourseRecord> courses;
    std::vector<InjuryRecord> injuries;
    std::vector<BowlRecord> bowls;
};

// The state of one open game.
struct League {
    CLeagueHeader header;
    std::array<ConferenceRecord, kConferences> conferences{};
    std::vector<SchoolRecord> schools;
    std::vector<PlayerRecord> players;
    std::vector<PlayerSeasonRecord> player_seasons;
    std::vector<RecruitRecord> recruits;
    std::vector<HighSchoolRecord> high_schools;

    std::vector<HeadCoachRecord> head_coaches;
    std::vector<ScoutRecord> scouts;
    std::vector<OffensiveCoordRecord> offensive_coords;
    std::vector<DefensiveCoordRecord> defensive_coords;
    std::vector<SyndicateCoordRecord> syndicate_coords;
    std::vector<TeamStaffSlots> staff_slots;  // 125 rows; the first NumSchools are in use

    std::vector<TeamPlanRecord> team_plans;
    std::vector<ScheduleEntry> schedule;  // 20 per school, school-major
    std::vector<TeamHistoryRecord> team_histories;

    std::vector<SeasonHistoryRecord> season_history;
    std::vector<AwardsSeason> awards_history;  // one per season of history
    std::vector<HallOfFameRecord> hall_of_fame;
    std::vector<PlayersOfWeekRow> players_of_week;  // two rows per school
    std::array<ScheduleRequestRow, kScheduleRequestRows> schedule_requests{};
    RecordBook record_book;
    JobOfferMatrix job_offers;
    std::vector<CoachPerformance> coach_performance;  // per school; not saved
    // Per school: how lively the campus was this season, -2..2; set by the season evaluation
    // and read by the player-table rebuild of the same year end, so never saved.
    std::array<int32_t, kMaxSchools> social_values{};
    // What the record book's weekly offers last looked at: the year, and per player his id and
    // school then and whether a game has added to his season figures since. Never saved: an
    // empty or mismatched row makes the next offers look at the player again.
    struct SeasonFigureMarks {
        int32_t year = -1;
        std::vector<int32_t> ids, schools;
        std::vector<uint8_t> changed;
    };
    SeasonFigureMarks season_figure_marks;
    CCoachNameRecord coach_name;

    FixedTables fixed;

    int num_schools() const { return header[CLeagueHeader::NumSchools]; }
    ScheduleEntry& schedule_entry(int school, int week) {
        return schedule[static_cast<std::size_t>(ScheduleIndex(school, week))];
    }

    // --- Players by id ---------------------------------------------------------------------
    // Table index of the last player whose id is `id`; -1 when none, and always for the
    // empty-slot ids 0 and -1. Code that rewrites ids of existing players in place calls
    // PlayerIdsChanged(); growing or shrinking the table is noticed without help.
    int PlayerIndexById(int32_t id) const { return player_ids_.Find(players, id); }
    PlayerRecord* PlayerById(int32_t id) {
        const int i = PlayerIndexById(id);
        return i < 0 ? nullptr : &players[static_cast<std::size_t>(i)];
    }
    void PlayerIdsChanged() const { player_ids_.Invalidate(); }

    // --- Players by school -----------------------------------------------------------------
    // Table indexes of the players whose School is `school`, in table order: what a scan of the
    // whole table would find, for the rules that work one school at a time. The list stays the
    // school's own through later questions; a caller that moves players while walking it
    // walks a copy.
    const std::vector<int32_t>& RosterOf(int school) const { return rosters_.Of(players, school); }
    // Code that changes a player's School in place, or writes another record over one, calls
    // this for him afterwards (RosterIndex::kEveryPlayer after changing many at once). Growing,
    // shrinking or replacing the table is noticed without help, and so is a player gone from a
    // school; a player who arrives at a school in place is not.
    void PlayerSchoolChanged(int index) const { rosters_.Moved(players, index); }
    // True when every school's list matches a scan of the table (the tests' check).
    bool RosterIndexAgrees() const { return rosters_.Agrees(players); }

private:
    PlayerIdIndex player_ids_;
    RosterIndex rosters_;
};

}  // namespace elm
