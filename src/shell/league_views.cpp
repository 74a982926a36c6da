/*
 * Produces tab-separated text tables of league data, each a heading row followed by one row per
 * school or recruit. LeagueViewText picks a builder by view name. The standings and power builders
 * ask the engine to recompute before reading its tables, while the recruit and staff builders read
 * the league's stored records directly. Staff rows come from StaffLine, which prints a post's
 * record index and, when that index lands inside the matching table, every raw int of the record.
 */
#include "shell/league_views.h"

#include <array>

#include "files/record_codec.h"

namespace elm {
namespace {

using E = CLeagueEngine;

std::string N(int v) { return std::to_string(v); }

std::string Standings(CLeagueEngine& e) {
    // Column names in the order of the engine's standing ints. The array length is tied to
    // E::kStandingInts, so row value k sits under name k.
    static constexpr std::array<const char*, E::kStandingInts> kNames = {
        "Wins",     "Losses",        "Ties",           "ConfWins",         "ConfLosses",
        "ConfTies", "HistoryMargin", "TurnoverMargin", "ScheduleStrength", "OverallPct",
        "ConfPct",  "Conference",    "Place",          "MaxConfPoints",    "ConfGamesLeft",
        "RaceMark", "PointsFor",     "PointsAgainst",  "ConfPointsFor",    "ConfPointsAgainst"};
    // Recomputed on every call, so the table is rebuilt from the league as it stands rather than
    // from whatever the engine last computed.
    e.ComputeStandings();
    std::string out = "school";
    for (const char* n : kNames) out += std::string("\t") + n;
    out += '\n';
    for (int s = 0; s < e.league().num_schools(); ++s) {
        out += N(s);
        for (int k = 0; k < E::kStandingInts; ++k)
            out += '\t' + N(e.standing(s)[static_cast<std::size_t>(k)]);
        out += '\n';
    }
    return out;
}

std::string Power(CLeagueEngine& e) {
    struct Col {
        int field;
        const char* name;
    };
    // The printed order of power fields, each read with e.power(school, field); columns follow
    // this list, not the field numbers.
    static constexpr std::array<Col, 20> kCols = {{
        {E::PwRating1, "Rating1"},
        {E::PwRank1, "Rank1"},
        {E::PwRating2, "Rating2"},
        {E::PwRank2, "Rank2"},
        {E::PwRating3, "Rating3"},
        {E::PwRank3, "Rank3"},
        {E::PwRating4, "Rating4"},
        {E::PwRank4, "Rank4"},
        {E::PwComputerAverage, "ComputerAverage"},
        {E::PwRank5, "Rank5"},
        {E::PwCoachesPoll, "CoachesPoll"},
        {E::PwCoachesRank, "CoachesRank"},
        {E::PwPollAverage, "PollAverage"},
        {E::PwFansRank, "FansRank"},
        {E::PwZero, "Zero"},
        {E::PwLosses, "Losses"},
        {E::PwScheduleScore, "ScheduleScore"},
        {E::PwScheduleRank, "ScheduleRank"},
        {E::PwOverallScore, "OverallScore"},
        {E::PwOverallRank, "OverallRank"},
    }};
    // Standings first, then power ratings, both redone on each call before any value is read.
    e.ComputeStandings();
    e.ComputePowerRatings();
    std::string out = "school";
    for (const Col& c : kCols) out += std::string("\t") + c.name;
    out += '\n';
    for (int s = 0; s < e.league().num_schools(); ++s) {
        out += N(s);
        for (const Col& c : kCols) out += '\t' + N(e.power(s, c.field));
        out += '\n';
    }
    return out;
}

std::string Recruits(const League& lg) {
    using R = RecruitRecord;
    static constexpr std::array<std::pair<R::Field, const char*>, 13> kCols = {{
        {R::NationalRank, "NationalRank"},
        {R::LastName, "LastName"},
        {R::FirstName, "FirstName"},
        {R::Position, "Position"},
        {R::PositionRank, "PositionRank"},
        {R::HomeState, "HomeState"},
        {R::StateRank, "StateRank"},
        {R::PositionStateRank, "PositionStateRank"},
        {R::HighSchool, "HighSchool"},
        {R::Height, "Height"},
        {R::Weight, "Weight"},
        {R::ValueBase, "ValueBase"},
        {R::HsGames, "HsGames"},
    }};
    std::string out = "row";
    for (const auto& c : kCols) out += std::string("\t") + c.second;
    out += '\n';
    // One line per stored recruit, numbered by its position in lg.recruits, not by NationalRank.
    for (std::size_t i = 0; i < lg.recruits.size(); ++i) {
        out += N(static_cast<int>(i));
        for (const auto& c : kCols) out += '\t' + N(lg.recruits[i][c.first]);
        out += '\n';
    }
    return out;
}

template <typename Record>
void StaffLine(std::string& out, const char* post, int index, const std::vector<Record>& table) {
    std::string line = std::string(post) + '\t' + N(index);
    // An index outside the table, such as -1, leaves the line with just the post and index, so
    // every post still gets a row.
    if (index >= 0 && static_cast<std::size_t>(index) < table.size()) {
        const Record& r = table[static_cast<std::size_t>(index)];
        // Writes all Record::kSize ints, each read with RecordCodec::kPass, giving one column per
        // stored int.
        for (int k = 0; k < Record::kSize; ++k) line += '\t' + N(r.raw(k, RecordCodec::kPass));
    }
    out += line + '\n';
}

std::string Staff(const League& lg, int school) {
    const TeamStaffSlots& row = lg.team_staff(school);
    // Every staff record begins with the same seven fields; ratings follow from int 7.
    std::string out =
        "post\tindex\tLastName\tFirstName\tSchool\tAge\tHiredThisYear\tint 5\tNoiseSeed\tratings from int "
        "7\n";
    StaffLine(out, "HeadCoach", row[TeamStaffSlots::HeadCoach], lg.head_coaches);
    static constexpr std::array<const char*, 8> kScouts = {"Scout1", "Scout2", "Scout3", "Scout4",
                                                           "Scout5", "Scout6", "Scout7", "Scout8"};
    // Scout posts are 1-based and kScouts has eight names, so post p uses kScouts[p-1] and
    // kRegions must not exceed eight.
    for (int post = 1; post <= kRegions; ++post)
        StaffLine(out, kScouts[static_cast<std::size_t>(post - 1)], row.scout(post), lg.scouts);
    StaffLine(out, "OffensiveCoord", row[TeamStaffSlots::OffensiveCoord], lg.offensive_coords);
    StaffLine(out, "DefensiveCoord", row[TeamStaffSlots::DefensiveCoord], lg.defensive_coords);
    StaffLine(out, "SyndicateCoord", row[TeamStaffSlots::SyndicateCoord], lg.syndicate_coords);
    return out;
}

}  // namespace

bool ViewTakesSchool(std::string_view view) { return view == "staff"; }

std::optional<std::string> LeagueViewText(CLeagueEngine& engine, std::string_view view, int school) {
    League* lg = &engine.league();
    if (view == "standings") return Standings(engine);
    if (view == "power") return Power(engine);
    if (view == "recruits") return Recruits(*lg);
    // The staff view needs a school valid both in the league and in staff_slots. Anything else,
    // including the default -1, returns nullopt just as an unknown view does.
    if (view == "staff") {
        if (school < 0 || school >= lg->num_schools() ||
            static_cast<std::size_t>(school) >= lg->staff_slots.size())
            return std::nullopt;
        return Staff(*lg, school);
    }
    return std::nullopt;
}

}  // namespace elm
