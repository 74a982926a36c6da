/*
 * Builds the data behind the Hall of Fame screens from the league's hall-of-fame table. Rows
 * filters the table to one hall and turns each inductee into display strings plus numeric sort
 * keys. Sort reorders those rows by a column, and PrintedLines lays them out as fixed-width text.
 * ProfileRows and StatisticsRows describe a single record; StatisticsRows reads the record's eight
 * generic figures through per-family enums that give each slot its meaning. An empty lookup
 * function, an out-of-range school index or an out-of-range position name gives an empty string,
 * and ratios stay in integers and are formatted by hand.
 */
#include "career/hall_of_fame.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/league.h"
#include "engine/position_names.h"
#include "files/name_library.h"

namespace elm {

namespace {

using HF = HallOfFameRecord;

// Slot 0 is blank so a position code indexes the table directly, e.g. 1 gives "Quarterback".
constexpr std::array<const char*, 17> kPositionNames = {"",
                                                        "Quarterback",
                                                        "Running Back",
                                                        "Fullback",
                                                        "Tight End",
                                                        "Wide Receiver",
                                                        "Center",
                                                        "Offensive Guard",
                                                        "Offensive Tackle",
                                                        "Punter",
                                                        "Kicker",
                                                        "Defensive End",
                                                        "Defensive Tackle",
                                                        "Inside Linebacker",
                                                        "Outside Linebacker",
                                                        "Cornerback",
                                                        "Safety"};

// Widths of the name, position, team, year and vote columns, in that order, matching the heading's
// spacing.
constexpr std::array<int, 5> kPrintWidths = {25, 8, 25, 10, 10};
constexpr const char* kPrintHeading =
    "  Player                 Pos     Team                     Year      Vote\r\n";

// An unset lookup function yields an empty string, so a caller may leave any name source out.
std::string Lookup(const std::function<std::string(int)>& f, int id) { return f ? f(id) : std::string(); }

// Any index outside the list, including a negative one, gives an empty team name.
std::string SchoolName(const std::vector<std::string>& names, int school) {
    return school >= 0 && school < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(school)]
                                                                  : std::string();
}

// Each char goes through unsigned char before tolower, since passing a negative char value to
// tolower is undefined.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A ratio of two counts, 0 when the count below is 0 or less.
long long Ratio(long long above, long long below) { return below <= 0 ? 0 : above / below; }

// Writes a value held in tenths (places 1) or hundredths (any other places) as a decimal string.
// For example, 5 with two places gives "0.05", because the fraction is zero-padded; -15 with one
// place gives "-1.5", because the sign is taken off before splitting.
std::string Decimals(long long value, int places) {
    const long long scale = places == 1 ? 10 : 100;
    const long long a = value < 0 ? -value : value;
    std::string fraction = std::to_string(a % scale);
    if (places == 2 && a % scale < 10) fraction = "0" + fraction;
    return (value < 0 ? "-" : "") + std::to_string(a / scale) + "." + fraction;
}

// Scales the numerator before dividing so the integer quotient keeps one decimal. With scale 1000
// it gives a percentage, e.g. 150 of 250 gives 150000/250 = 600, shown as "60.0". With scale 10 it
// gives a plain average in tenths.
std::string Tenths(long long above, long long below, long long scale) {
    return Decimals(Ratio(above * scale, below), 1);
}
// Average to two places, e.g. 2000 yards on 250 attempts gives 200000/250 = 800, shown as "8.00";
// a zero count shows "0.00".
std::string Hundredths(long long above, long long below) { return Decimals(Ratio(above * 100, below), 2); }

// Cuts the text to the width, then pads with spaces, so every cell is exactly width characters,
// e.g. "QB" in 8 becomes "QB" plus six spaces.
std::string Cell(const std::string& text, int width) {
    std::string cell = text.substr(0, static_cast<std::size_t>(width));
    cell.resize(static_cast<std::size_t>(width), ' ');
    return cell;
}

// Decides which figure layout and labels StatisticsRows uses for a record.
enum class Family { Passer, Back, Receiver, Lineman, Kicker, Defender, None };

// The eight career figures a member keeps, by his family. The lineman keeps three.
enum PasserFigure : int {
    PasserAttempts,
    PasserCompletions,
    PasserYards,
    PasserTouchdowns,
    PasserIntercepted,
    PasserRushes,
    PasserRushYards,
    PasserRushTouchdowns
};
// A fullback keeps his key run blocks and blocking chances where a running back keeps his
// targets and points.
enum BackFigure : int {
    BackRushes,
    BackRushYards,
    BackRushTouchdowns,
    BackCatches,
    BackReceivingYards,
    BackReceivingTouchdowns,
    BackBlocksOrTargets,
    BackChancesOrPoints
};
enum ReceiverFigure : int {
    ReceiverCatches,
    ReceiverYards,
    ReceiverTouchdowns,
    ReceiverTargets,
    ReceiverDrops,
    ReceiverPoints,
    ReceiverPuntReturnTouchdowns,
    ReceiverKickReturnTouchdowns
};
enum LinemanFigure : int { LinemanKeyRunBlocks, LinemanBlockingChances, LinemanSacksAllowed };
enum KickerFigure : int {
    KickerFieldGoals,
    KickerFieldGoalAttempts,
    KickerLongestFieldGoal,
    KickerExtraPoints,
    KickerExtraPointAttempts,
    KickerPunts,
    KickerPuntYards,
    KickerPuntsInside20
};
enum DefenderFigure : int {
    DefenderTackles,
    DefenderAssists,
    DefenderSacksTenths,
    DefenderInterceptions,
    DefenderTacklesForLoss,
    DefenderPassesDefended,
    DefenderHurries,
    DefenderFumblesForced
};

// Positions whose values lie from DE through S count as defenders; any other unlisted value falls
// to None, which yields no statistics.
Family FamilyOf(int position) {
    switch (position) {
        case QB:
            return Family::Passer;
        case RB:
        case FB:
            return Family::Back;
        case TE:
        case WR:
            return Family::Receiver;
        case C:
        case G:
        case T:
            return Family::Lineman;
        case P:
        case K:
            return Family::Kicker;
        default:
            return position >= DE && position <= S ? Family::Defender : Family::None;
    }
}

}  // namespace

const char* HallOfFame::PositionAbbrev(int position) { return PositionAbbreviation(position); }
const char* HallOfFame::PositionName(int position) {
    // Outside 1..16 the name is empty rather than an out-of-bounds read.
    return position >= 1 && position <= 16 ? kPositionNames[static_cast<std::size_t>(position)] : "";
}

std::vector<std::string> HallOfFame::HallChoices(const std::vector<std::string>& school_names) {
    // Duplicate school names stay as duplicates. The sort is plain byte order, so it is
    // case-sensitive.
    std::vector<std::string> choices = school_names;
    choices.emplace_back(kOverallChoice);
    std::sort(choices.begin(), choices.end());
    return choices;
}

int HallOfFame::HallOf(const std::string& choice, const std::vector<std::string>& school_names) {
    // The first exact match wins; any text matching no school, including the overall entry,
    // selects kOverallHall.
    for (std::size_t s = 0; s < school_names.size(); ++s)
        if (school_names[s] == choice) return static_cast<int>(s);
    return kOverallHall;
}

std::string HallOfFame::FullName(const HallOfFameRecord& r, const HallOfFameNames& names) {
    // The space is always inserted, so a missing first or last name still leaves a leading or
    // trailing blank.
    std::string name =
        Lookup(names.first_name, r[HF::FirstName]) + " " + Lookup(names.last_name, r[HF::LastName]);
    if (r[HF::Junior] == 1) name += " Jr.";
    return name;
}

std::vector<HallOfFameRow> HallOfFame::Rows(const League& league, int hall, const HallOfFameNames& names) {
    std::vector<HallOfFameRow> rows;
    const int year = league.header[CLeagueHeader::Year];
    const bool overall = hall == kOverallHall;
    for (int i = 0; i < static_cast<int>(league.hall_of_fame.size()); ++i) {
        const HallOfFameRecord& r = league.hall_of_fame_entry(i);
        if (r[HF::Year] > year) continue;  // chosen already, inducted in a later year
        // The overall hall lists only records flagged national. A school's hall lists every record
        // of that school, national or not.
        if (overall ? r[HF::National] != 1 : r[HF::School] != hall) continue;
        HallOfFameRow row;
        // Keeps the table index so a selected row can find its record after sorting.
        row.record = i;
        row.name = FullName(r, names);
        row.position = r[HF::Position];
        row.pos = PositionAbbrev(row.position);
        row.team = SchoolName(names.school_names, r[HF::School]);
        row.year_value = r[HF::Year];
        row.year = std::to_string(row.year_value);
        // School halls get vote 0 for every row, so sorting them by vote leaves the stable order
        // unchanged.
        row.vote_value = overall ? r[HF::Vote] : 0;
        row.vote = overall ? std::to_string(r[HF::Vote]) + "%" : "---";
        rows.push_back(std::move(row));
    }
    return rows;
}

void HallOfFame::Sort(std::vector<HallOfFameRow>& rows, int column) {
    // The stable sort keeps earlier order among equal keys, so sorting by one column after another
    // breaks ties by the previous column.
    auto sort = [&rows](auto less) { std::stable_sort(rows.begin(), rows.end(), less); };
    switch (column) {
        case NameColumn:
            sort(
                [](const HallOfFameRow& a, const HallOfFameRow& b) { return Lower(a.name) < Lower(b.name); });
            break;
        case PosColumn:
            // Sorts by the numeric position code, not by the abbreviation text.
            sort([](const HallOfFameRow& a, const HallOfFameRow& b) { return a.position < b.position; });
            break;
        case TeamColumn:
            sort(
                [](const HallOfFameRow& a, const HallOfFameRow& b) { return Lower(a.team) < Lower(b.team); });
            break;
        case YearColumn:
            sort([](const HallOfFameRow& a, const HallOfFameRow& b) { return a.year_value > b.year_value; });
            break;
        case VoteColumn:
            sort([](const HallOfFameRow& a, const HallOfFameRow& b) { return a.vote_value > b.vote_value; });
            break;
        // An unknown column leaves the rows as they are.
        default:
            break;
    }
}

std::vector<std::string> HallOfFame::PrintedLines(const std::vector<HallOfFameRow>& rows, int hall,
                                                  const std::vector<std::string>& school_names) {
    std::vector<std::string> lines;
    // A school index outside the list leaves only " Hall of Fame" as the title.
    lines.push_back((hall == kOverallHall ? std::string("Tarnwick ") : SchoolName(school_names, hall)) +
                    " Hall of Fame\r\n");
    lines.emplace_back("   \r\n");
    lines.emplace_back(kPrintHeading);
    for (const HallOfFameRow& r : rows) {
        // Pointers avoid copying each row's strings; their order must match kPrintWidths and the
        // heading.
        const std::array<const std::string*, 5> cells = {&r.name, &r.pos, &r.team, &r.year, &r.vote};
        std::string line;
        for (std::size_t c = 0; c < cells.size(); ++c) line += Cell(*cells[c], kPrintWidths[c]);
        lines.push_back(line + "\r\n");
    }
    return lines;
}

std::vector<HallOfFameLine> HallOfFame::ProfileRows(const League& league, const HallOfFameRecord& r,
                                                    const HallOfFameNames& names) {
    // The hall record's high school is 1-based, while the league's table is 0-based, hence the
    // minus one below.
    const int high_school = r[HF::HighSchool];  // 1-based
    int state = 0;                              // a high school keeps its state 0-based
    // With no valid high school, state stays 0 and the home town still shows the first state's
    // name.
    if (high_school >= 1 && high_school <= static_cast<int>(league.high_schools.size()))
        state = league.high_school(high_school - 1)[HighSchoolRecord::State];
    const bool overall = r[HF::National] == 1;
    std::vector<HallOfFameLine> rows = {
        {"Position", PositionName(r[HF::Position])},
        {"Year Inducted", std::to_string(r[HF::Year])},
        {"College", SchoolName(names.school_names, r[HF::School])},
        {"Major", Lookup(names.major, r[HF::Major])},
        {"Home Town", Lookup(names.high_school_town, high_school) + ", " +
                          Lookup(names.state_name, StateShortNameId(state + 1))},
        {"High School", Lookup(names.high_school_name, high_school)},
        {"In Overall Hall", overall ? "Yes" : "No"},
    };
    // The vote line exists only for national inductees; a school-only inductee's profile ends at
    // "In Overall Hall".
    if (overall) rows.push_back({"Pct. of Vote", std::to_string(r[HF::Vote]) + "%"});
    return rows;
}

std::vector<HallOfFameLine> HallOfFame::StatisticsRows(const HallOfFameRecord& r) {
    // The figures are widened to long long so that products such as yards times 1000 in the ratio
    // helpers do not overflow int.
    std::array<long long, 8> s{};
    for (int k = 0; k < HF::kFigures; ++k) s[static_cast<std::size_t>(k)] = r.figure(k);
    // n gives a figure as text for display; v gives its value for the ratio helpers.
    auto n = [&s](int figure) { return std::to_string(s[static_cast<std::size_t>(figure)]); };
    auto v = [&s](int figure) { return s[static_cast<std::size_t>(figure)]; };
    const int position = r[HF::Position];
    switch (FamilyOf(position)) {
        case Family::Passer:
            return {{"Pass Attempts", n(PasserAttempts)},
                    {"Completions", n(PasserCompletions)},
                    {"Pct. Complete", Tenths(v(PasserCompletions), v(PasserAttempts), 1000)},
                    {"Passing Yards", n(PasserYards)},
                    {"Yards per Attempt", Hundredths(v(PasserYards), v(PasserAttempts))},
                    {"Passing Touchdowns", n(PasserTouchdowns)},
                    {"Intercepted", n(PasserIntercepted)},
                    {"Rushing Attempts", n(PasserRushes)},
                    {"Rushing Yards", n(PasserRushYards)},
                    {"Rushing Touchdowns", n(PasserRushTouchdowns)}};
        case Family::Back: {
            // A fullback's last two slots hold blocking counts, while a running back's hold
            // targets and points, so only their labels change.
            const bool fullback = position == FB;
            return {{"Rushing Attempts", n(BackRushes)},
                    {"Rushing Yards", n(BackRushYards)},
                    {"Yards per Carry", Hundredths(v(BackRushYards), v(BackRushes))},
                    {"Rushing Touchdowns", n(BackRushTouchdowns)},
                    {"Receptions", n(BackCatches)},
                    {"Receiving Yards", n(BackReceivingYards)},
                    {"Yards per Catch", Hundredths(v(BackReceivingYards), v(BackCatches))},
                    {"Receiving Touchdowns", n(BackReceivingTouchdowns)},
                    {fullback ? "Key Run Blocks" : "Targeted Passes", n(BackBlocksOrTargets)},
                    {fullback ? "Block Opportunities" : "Points Scored", n(BackChancesOrPoints)}};
        }
        case Family::Receiver: {
            std::vector<HallOfFameLine> rows = {
                {"Receptions", n(ReceiverCatches)},
                {"Receiving Yards", n(ReceiverYards)},
                {"Yards per Catch", Hundredths(v(ReceiverYards), v(ReceiverCatches))},
                {"Receiving Touchdowns", n(ReceiverTouchdowns)},
                {"Targeted Passes", n(ReceiverTargets)},
                {"Passes Dropped", n(ReceiverDrops)},
                {"Catch Percentage", Tenths(v(ReceiverCatches), v(ReceiverTargets), 1000)},
                {"Points Scored", n(ReceiverPoints)}};
            // Only wide receivers show the two return rows. A tight end shows eight lines.
            if (position == WR) {
                rows.push_back({"Punt Return TDs", n(ReceiverPuntReturnTouchdowns)});
                rows.push_back({"Kick Return TDs", n(ReceiverKickReturnTouchdowns)});
            }
            return rows;
        }
        case Family::Lineman:
            // Block percentage is key run blocks per blocking chance to one decimal, e.g. 300 of
            // 400 shows "75.0".
            return {{"Key Run Blocks", n(LinemanKeyRunBlocks)},
                    {"Block Opportunities", n(LinemanBlockingChances)},
                    {"Block Percentage", Tenths(v(LinemanKeyRunBlocks), v(LinemanBlockingChances), 1000)},
                    {"Sacks Allowed", n(LinemanSacksAllowed)}};
        case Family::Kicker:
            return {{"Field Goals", n(KickerFieldGoals)},
                    {"Field Goal Attempts", n(KickerFieldGoalAttempts)},
                    {"Field Goal Pct.", Tenths(v(KickerFieldGoals), v(KickerFieldGoalAttempts), 1000)},
                    {"Long Field Goal", n(KickerLongestFieldGoal)},
                    {"PAT Made", n(KickerExtraPoints)},
                    {"PAT Attempted", n(KickerExtraPointAttempts)},
                    {"Punts", n(KickerPunts)},
                    {"Punt Yardage", n(KickerPuntYards)},
                    {"Yards per Punt", Tenths(v(KickerPuntYards), v(KickerPunts), 10)},
                    {"Punts Inside 20", n(KickerPuntsInside20)}};
        case Family::Defender:
            return {{"Tackles", n(DefenderTackles)},
                    {"Assists", n(DefenderAssists)},
                    {"Sacks", Decimals(v(DefenderSacksTenths), 1)},
                    {"Interceptions", n(DefenderInterceptions)},
                    {"Tackles for Loss", n(DefenderTacklesForLoss)},
                    {"Passes Defensed", n(DefenderPassesDefended)},
                    {"QB Hurries", n(DefenderHurries)},
                    {"Fumbles Forced", n(DefenderFumblesForced)}};
        case Family::None:
            break;
    }
    // Reached only for Family::None; the screen then has no statistics lines.
    return {};
}

}  // namespace elm
