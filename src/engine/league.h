#pragma once
// The League owns every table of the game state and the fixed tables read at start-up.
// Rules (CLeagueEngine and the subsystems) reach the tables through a reference to it.

#include <array>
#include <cstddef>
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

// Checked reach into one of the tables below by an int index. An index outside the table is a
// fault in the rule that asked: it throws std::out_of_range naming the table and the index,
// and never reads past the end.
namespace league_rows {
[[noreturn]] void ThrowOutOfRange(const char* table, int index, std::size_t size);

template <class Table>
inline auto& Row(Table& table, int index, const char* name) {
    const auto at = static_cast<std::size_t>(index);  // a negative index wraps past any size
    if (at >= table.size()) [[unlikely]]
        ThrowOutOfRange(name, index, table.size());
    return table[at];
}
}  // namespace league_rows

// Tables read at start-up from the shipped files or the user's edited copies. They outlive
// any one game (only the cities' economy value is drawn per game and saved with it).
struct FixedTables {
    std::vector<CityRecord> cities;
    std::vector<StateRecord> states;
    std::vector<CourseRecord> courses;
    std::vector<InjuryRecord> injuries;
    std::vector<BowlRecord> bowls;

    // --- Rows by index (checked) -----------------------------------------------------------
    CityRecord& city(int i) { return league_rows::Row(cities, i, "cities"); }
    const CityRecord& city(int i) const { return league_rows::Row(cities, i, "cities"); }
    StateRecord& state(int i) { return league_rows::Row(states, i, "states"); }
    const StateRecord& state(int i) const { return league_rows::Row(states, i, "states"); }
    CourseRecord& course(int i) { return league_rows::Row(courses, i, "courses"); }
    const CourseRecord& course(int i) const { return league_rows::Row(courses, i, "courses"); }
    InjuryRecord& injury(int i) { return league_rows::Row(injuries, i, "injuries"); }
    const InjuryRecord& injury(int i) const { return league_rows::Row(injuries, i, "injuries"); }
    BowlRecord& bowl(int i) { return league_rows::Row(bowls, i, "bowls"); }
    const BowlRecord& bowl(int i) const { return league_rows::Row(bowls, i, "bowls"); }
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

    // --- Rows by index (checked) -----------------------------------------------------------
    // The row of a table at an int index, for the rules that count in ints. An index outside
    // the table throws std::out_of_range (see league_rows above).
    ConferenceRecord& conference(int i) { return league_rows::Row(conferences, i, "conferences"); }
    const ConferenceRecord& conference(int i) const {
        return league_rows::Row(conferences, i, "conferences");
    }
    SchoolRecord& school(int i) { return league_rows::Row(schools, i, "schools"); }
    const SchoolRecord& school(int i) const { return league_rows::Row(schools, i, "schools"); }
    PlayerRecord& player(int i) { return league_rows::Row(players, i, "players"); }
    const PlayerRecord& player(int i) const { return league_rows::Row(players, i, "players"); }
    PlayerSeasonRecord& player_season(int i) { return league_rows::Row(player_seasons, i, "player_seasons"); }
    const PlayerSeasonRecord& player_season(int i) const {
        return league_rows::Row(player_seasons, i, "player_seasons");
    }
    RecruitRecord& recruit(int i) { return league_rows::Row(recruits, i, "recruits"); }
    const RecruitRecord& recruit(int i) const { return league_rows::Row(recruits, i, "recruits"); }
    HighSchoolRecord& high_school(int i) { return league_rows::Row(high_schools, i, "high_schools"); }
    const HighSchoolRecord& high_school(int i) const {
        return league_rows::Row(high_schools, i, "high_schools");
    }
    HeadCoachRecord& head_coach(int i) { return league_rows::Row(head_coaches, i, "head_coaches"); }
    const HeadCoachRecord& head_coach(int i) const {
        return league_rows::Row(head_coaches, i, "head_coaches");
    }
    ScoutRecord& scout(int i) { return league_rows::Row(scouts, i, "scouts"); }
    const ScoutRecord& scout(int i) const { return league_rows::Row(scouts, i, "scouts"); }
    OffensiveCoordRecord& offensive_coord(int i) {
        return league_rows::Row(offensive_coords, i, "offensive_coords");
    }
    const OffensiveCoordRecord& offensive_coord(int i) const {
        return league_rows::Row(offensive_coords, i, "offensive_coords");
    }
    DefensiveCoordRecord& defensive_coord(int i) {
        return league_rows::Row(defensive_coords, i, "defensive_coords");
    }
    const DefensiveCoordRecord& defensive_coord(int i) const {
        return league_rows::Row(defensive_coords, i, "defensive_coords");
    }
    SyndicateCoordRecord& syndicate_coord(int i) {
        return league_rows::Row(syndicate_coords, i, "syndicate_coords");
    }
    const SyndicateCoordRecord& syndicate_coord(int i) const {
        return league_rows::Row(syndicate_coords, i, "syndicate_coords");
    }
    TeamStaffSlots& team_staff(int i) { return league_rows::Row(staff_slots, i, "staff_slots"); }
    const TeamStaffSlots& team_staff(int i) const { return league_rows::Row(staff_slots, i, "staff_slots"); }
    TeamPlanRecord& team_plan(int i) { return league_rows::Row(team_plans, i, "team_plans"); }
    const TeamPlanRecord& team_plan(int i) const { return league_rows::Row(team_plans, i, "team_plans"); }
    TeamHistoryRecord& team_history(int i) { return league_rows::Row(team_histories, i, "team_histories"); }
    const TeamHistoryRecord& team_history(int i) const {
        return league_rows::Row(team_histories, i, "team_histories");
    }
    SeasonHistoryRecord& season_history_entry(int i) {
        return league_rows::Row(season_history, i, "season_history");
    }
    const SeasonHistoryRecord& season_history_entry(int i) const {
        return league_rows::Row(season_history, i, "season_history");
    }
    AwardsSeason& awards_season(int i) { return league_rows::Row(awards_history, i, "awards_history"); }
    const AwardsSeason& awards_season(int i) const {
        return league_rows::Row(awards_history, i, "awards_history");
    }
    HallOfFameRecord& hall_of_fame_entry(int i) { return league_rows::Row(hall_of_fame, i, "hall_of_fame"); }
    const HallOfFameRecord& hall_of_fame_entry(int i) const {
        return league_rows::Row(hall_of_fame, i, "hall_of_fame");
    }
    CoachPerformance& coach_performance_of(int i) {
        return league_rows::Row(coach_performance, i, "coach_performance");
    }
    const CoachPerformance& coach_performance_of(int i) const {
        return league_rows::Row(coach_performance, i, "coach_performance");
    }
    int32_t& social_value(int i) { return league_rows::Row(social_values, i, "social_values"); }
    const int32_t& social_value(int i) const { return league_rows::Row(social_values, i, "social_values"); }
    // School `school`'s entry for week `week` (1..20) of the schedule.
    ScheduleEntry& schedule_entry(int school, int week) {
        return league_rows::Row(schedule, ScheduleIndex(school, week), "schedule");
    }
    const ScheduleEntry& schedule_entry(int school, int week) const {
        return league_rows::Row(schedule, ScheduleIndex(school, week), "schedule");
    }

    // --- Players by id ---------------------------------------------------------------------
    // Table index of the last player whose id is `id`; -1 when none, and always for the
    // empty-slot ids 0 and -1. Code that rewrites ids of existing players in place calls
    // PlayerIdsChanged(); growing or shrinking the table is noticed without help.
    int PlayerIndexById(int32_t id) const { return player_ids_.Find(players, id); }
    PlayerRecord* PlayerById(int32_t id) {
        const int i = PlayerIndexById(id);
        return i < 0 ? nullptr : &player(i);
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
