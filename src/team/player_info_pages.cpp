/*
 * Builds the content of a player's information pages from league records and engine estimates:
 * biography rows, a statistics table per category over the career blocks, a scout or staff report,
 * honours, academics and time use, plus a walk through a list of players. ShowPlayer must run
 * before any page builder. It has the engine total the career, keeps those season blocks in
 * blocks_, finds the region of the school's home city in region_, and passes that region to the
 * engine. Rate and average cells are kept as scaled integers and turned into text by TenthsFigure
 * or HundredthsFigure. ShownRows turns an InfoPage into the label and value texts that are
 * displayed.
 */
#include "team/player_info_pages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/rated_attribute.h"
#include "platform/index.h"
#include "shell/list_rules.h"

namespace elm {

namespace {

using PR = PlayerRecord;
using PS = PlayerSeasonRecord;

std::string Str(int64_t v) { return std::to_string(v); }

// ---- fixed point ------------------------------------------------------------------------

std::string Figure(int64_t value, int64_t scale, int digits) {
    // The sign is handled apart from the magnitude so that the remainder, and with it the
    // fraction, is never negative. For example, -125 at scale 10 gives a = 125, fraction "5" and
    // the text "-12.5".
    const bool negative = value < 0;
    const int64_t a = negative ? -value : value;
    // The fraction is padded with zeros up to digits. At scale 100, the value 7 gives "07" and
    // shows as "0.07".
    std::string fraction = Str(a % scale);
    while (static_cast<int>(fraction.size()) < digits) fraction.insert(0, "0");
    return (negative ? "-" : "") + Str(a / scale) + "." + fraction;
}

// A ratio only where its denominator is above 0.
int64_t Ratio(int64_t numerator, int64_t denominator) {
    // Any denominator of 0 or less gives 0 instead of dividing, so a season with no attempts,
    // games or plays shows 0.0.
    return denominator > 0 ? numerator / denominator : 0;
}

// ---- statistics columns -------------------------------------------------------------------

struct CategoryColumns {
    // The total that the shares of these columns are measured against, and the lead columns' total
    // for defense, blocking and misc.
    int whole_rest;  // the whole of the columns after GP and GS
    // Width share of the Team column. Year, GP and GS have fixed shares in Statistics.
    int team_share;
    std::vector<std::pair<const char*, int>> rest;
};

// Indexed by the category clamped to 1..9, so entry 0 is never read. From entry 1 on, each entry
// lists as many headers as the matching cell builder returns, in the order passing (11), rushing
// (10), receiving (10), returns (8), kicking (10), defense (10), pass cover (7), blocking (8) and
// misc (9). The category constants, this order and the CategoryCells switch must agree.
const std::array<CategoryColumns, 10> kCategories = {{
    {555, 45, {}},
    {555,
     45,
     {{"Att", 36},
      {"Cmp", 36},
      {"Pct", 39},
      {"Yards", 42},
      {"Avg", 39},
      {"Lg", 25},
      {"TD", 30},
      {"Int", 30},
      {"Sck", 32},
      {"Yards", 42},
      {"Rate", 39}}},
    {555,
     45,
     {{"Att", 36},
      {"Yards", 42},
      {"Avg", 42},
      {"Lg", 30},
      {"TD", 30},
      {"YdsGn", 45},
      {"Stufd", 38},
      {"Sackd", 40},
      {"YdsLs", 43},
      {"YdsPG", 44}}},
    {555,
     45,
     {{"Targ", 41},
      {"Ctch", 41},
      {"Yards", 45},
      {"Avg", 42},
      {"YAC", 35},
      {"Lg", 30},
      {"TD", 34},
      {"Drop", 35},
      {"PPly", 45},
      {"TPct", 42}}},
    {523,
     50,
     {{"PR", 36},
      {"Yards", 42},
      {"Avg", 39},
      {"TD", 30},
      {"KR", 36},
      {"Yards", 42},
      {"Avg", 39},
      {"TD", 30}}},
    {542,
     50,
     {{"FG", 36},
      {"FGA", 36},
      {"Lg", 25},
      {"PAT", 36},
      {"Att", 36},
      {"Punt", 36},
      {"Yards", 42},
      {"Avg", 39},
      {"Lg", 25},
      {"In20", 36}}},
    {573,
     45,
     {{"Tckl", 36},
      {"Asst", 36},
      {"Sack", 42},
      {"TFL", 42},
      {"Blkd", 36},
      {"Hurr", 36},
      {"RPly", 42},
      {"PPly", 42},
      {"PRPct", 48},
      {"TkPct", 48}}},
    {555,
     50,
     {{"Ints", 36}, {"IRYd", 36}, {"TD", 30}, {"Cght", 36}, {"Defn", 36}, {"PPly", 42}, {"PDPct", 48}}},
    {525,
     45,
     {{"KRB", 42},
      {"KRO", 42},
      {"BPct", 42},
      {"SkA", 42},
      {"PPly", 43},
      {"SPct", 46},
      {"RPly", 43},
      {"OPct", 46}}},
    {601,
     53,
     {{"Fumb", 43},
      {"Rcov", 43},
      {"TD", 36},
      {"Frcd", 43},
      {"Pts", 43},
      {"APYds", 55},
      {"YdsPG", 55},
      {"TotOf", 55},
      {"YdsPG", 55}}},
}};

// Passing, with the passer rating from its four terms per attempt.
std::vector<std::string> PassingCells(const PS& b) {
    auto n = [&](PS::Field f) -> int64_t { return b[f]; };
    auto s = [&](PS::Field f) { return Str(b[f]); };
    const int64_t att = n(PS::PassAttempts), cmp = n(PS::PassCompletions), yds = n(PS::PassYards);
    const int64_t td = n(PS::PassTouchdowns), ints = n(PS::PassInterceptions);
    int64_t pct = 0, avg = 0, rate = 0;
    // With no attempts, percentage, average and rating all stay 0.
    if (att > 0) {
        // Completion percentage in tenths. 12 of 20 gives 6000 / 10 = 600, shown as "60.0".
        pct = (cmp * 10000 / att) / 10;
        avg = yds * 100 / att;
        // Each term is worked out per attempt in hundredths. Subtracting trunc(yards * -8.4) adds
        // 8.4 times the yards term.
        const int64_t completion = cmp * 10000 / att, yards = yds * 100 / att;
        const int64_t interception = ints * 20000 / att, touchdown = td * 33000 / att;
        // Worked through with 20 attempts, 12 completions, 180 yards, 2 touchdowns and 1
        // interception: touchdown 3300, completion 6000, yards 900 × 8.4 = 7560, interception
        // 1000. The sum is 15860, and dividing by 10 gives 1586 tenths, shown as "158.6".
        rate = (touchdown + completion - static_cast<int64_t>(std::trunc(static_cast<double>(yards) * -8.4)) -
                interception) /
               10;
    }
    return {s(PS::PassAttempts),   s(PS::PassCompletions), TenthsFigure(pct),     s(PS::PassYards),
            HundredthsFigure(avg), s(PS::PassLongest),     s(PS::PassTouchdowns), s(PS::PassInterceptions),
            s(PS::Sacked),         s(PS::SackYards),       TenthsFigure(rate)};
}

std::vector<std::string> RushingCells(const PS& b) {
    auto n = [&](PS::Field f) -> int64_t { return b[f]; };
    auto s = [&](PS::Field f) { return Str(b[f]); };
    // Averages are in tenths. 230 yards on 50 rushes gives 2300 / 50 = 46, shown as "4.6".
    const int64_t gp = n(PS::GamesPlayed);
    const int64_t yds = n(PS::RushYards);
    return {s(PS::Rushes),
            s(PS::RushYards),
            TenthsFigure(Ratio(yds * 10, n(PS::Rushes))),
            s(PS::RushLongest),
            s(PS::RushTouchdowns),
            Str(yds + n(PS::RushYardsLost) + n(PS::SackYards)),
            s(PS::RushStuffed),
            s(PS::Sacked),
            Str(n(PS::RushYardsLost) + n(PS::SackYards)),
            TenthsFigure(Ratio(yds * 10, gp))};
}

std::vector<std::string> DefenceCells(const PS& b) {
    auto n = [&](PS::Field f) -> int64_t { return b[f]; };
    auto s = [&](PS::Field f) { return Str(b[f]); };
    // Pressures in tenths: sacks are already kept in tenths, and each blocked kick or hurry counts
    // as a whole, that is 10 tenths. Sacks 25, 1 blocked kick and 4 hurries give 75.
    const int64_t pressure = n(PS::SacksTenths) + 10 * (n(PS::BlockedKicks) + n(PS::Hurries));
    return {
        s(PS::Tackles),
        s(PS::Assists),
        TenthsFigure(n(PS::SacksTenths)),
        s(PS::TacklesForLoss),
        s(PS::BlockedKicks),
        s(PS::Hurries),
        s(PS::RunPlays),
        s(PS::PassPlays),
        TenthsFigure(Ratio(pressure * 100, n(PS::PassPlays))),
        TenthsFigure(Ratio((n(PS::Tackles) + n(PS::Assists)) * 1000, n(PS::RunPlays) + n(PS::PassPlays)))};
}

// Pass coverage, with its grade from interceptions, passes defended and catches allowed per play.
std::vector<std::string> PassCoverCells(const PS& b) {
    auto n = [&](PS::Field f) -> int64_t { return b[f]; };
    auto s = [&](PS::Field f) { return Str(b[f]); };
    const int64_t plays = n(PS::PassPlays);
    // Grade in tenths: 1100 per interception plus 600 per pass defended minus 300 per catch
    // allowed, per play, plus 200. With 2, 5 and 10 over 100 plays this is 2200 / 100 + 200 = 222,
    // shown as "22.2". With no plays it is 0. The numerator can go below zero, which gives a grade
    // under 20.0.
    const int64_t pd =
        plays > 0
            ? (1100 * n(PS::Interceptions) + 600 * n(PS::PassesDefended) - 300 * n(PS::CatchesAllowed)) /
                      plays +
                  200
            : 0;
    return {s(PS::Interceptions),  s(PS::InterceptionReturnYards), s(PS::InterceptionReturnTouchdowns),
            s(PS::CatchesAllowed), s(PS::PassesDefended),          s(PS::PassPlays),
            TenthsFigure(pd)};
}

// Fumbles, points and the all-purpose and total yards.
std::vector<std::string> MiscellaneousCells(const PS& b) {
    auto n = [&](PS::Field f) -> int64_t { return b[f]; };
    auto s = [&](PS::Field f) { return Str(b[f]); };
    const int64_t gp = n(PS::GamesPlayed);
    // All-purpose yards sum rushing, receiving, punt return and kick return yards. Total offense
    // is passing plus rushing.
    const int64_t all_purpose =
        n(PS::RushYards) + n(PS::ReceivingYards) + n(PS::PuntReturnYards) + n(PS::KickReturnYards);
    const int64_t total = n(PS::PassYards) + n(PS::RushYards);
    return {s(PS::Fumbles),
            s(PS::FumblesRecovered),
            s(PS::FumbleReturnTouchdowns),
            s(PS::FumblesForced),
            s(PS::PointsScored),
            Str(all_purpose),
            TenthsFigure(Ratio(all_purpose * 10, gp)),
            Str(total),
            TenthsFigure(Ratio(total * 10, gp))};
}

// The category's values of one season block, after GP and GS.
std::vector<std::string> CategoryCells(int category, const PS& b) {
    auto n = [&](PS::Field f) -> int64_t { return b[f]; };
    auto s = [&](PS::Field f) { return Str(b[f]); };
    // Each case must return the same number of cells as the matching kCategories entry has
    // headers. The inline cases use the n and s helpers defined above.
    switch (category) {
        case PlayerInfoPages::kPassing:
            return PassingCells(b);
        case PlayerInfoPages::kRushing:
            return RushingCells(b);
        case PlayerInfoPages::kReceiving:
            return {s(PS::Targets),
                    s(PS::Catches),
                    s(PS::ReceivingYards),
                    TenthsFigure(Ratio(n(PS::ReceivingYards) * 10, n(PS::Catches))),
                    s(PS::YardsAfterCatch),
                    s(PS::ReceivingLongest),
                    s(PS::ReceivingTouchdowns),
                    s(PS::Drops),
                    s(PS::PassPlays),
                    TenthsFigure(Ratio(n(PS::Targets) * 1000, n(PS::PassPlays)))};
        case PlayerInfoPages::kReturns:
            return {s(PS::PuntReturns),
                    s(PS::PuntReturnYards),
                    TenthsFigure(Ratio(n(PS::PuntReturnYards) * 10, n(PS::PuntReturns))),
                    s(PS::PuntReturnTouchdowns),
                    s(PS::KickReturns),
                    s(PS::KickReturnYards),
                    TenthsFigure(Ratio(n(PS::KickReturnYards) * 10, n(PS::KickReturns))),
                    s(PS::KickReturnTouchdowns)};
        case PlayerInfoPages::kKicking:
            return {s(PS::FieldGoals),         s(PS::FieldGoalAttempts),
                    s(PS::LongestFieldGoal),   s(PS::ExtraPoints),
                    s(PS::ExtraPointAttempts), s(PS::Punts),
                    s(PS::PuntYards),          TenthsFigure(Ratio(n(PS::PuntYards) * 10, n(PS::Punts))),
                    s(PS::PuntLongest),        s(PS::PuntsInside20)};
        case PlayerInfoPages::kDefense:
            return DefenceCells(b);
        case PlayerInfoPages::kPassCover:
            return PassCoverCells(b);
        case PlayerInfoPages::kBlocking:
            return {s(PS::KeyRunBlocks),
                    s(PS::BlockingChances),
                    TenthsFigure(Ratio(n(PS::KeyRunBlocks) * 1000, n(PS::BlockingChances))),
                    s(PS::SacksAllowed),
                    s(PS::PassPlays),
                    TenthsFigure(Ratio(n(PS::SacksAllowed) * 1000, n(PS::PassPlays))),
                    s(PS::RunPlays),
                    TenthsFigure(Ratio(n(PS::BlockingChances) * 1000, n(PS::RunPlays)))};
        // Any category not named above, including values outside the constants, gets the
        // miscellaneous cells. Statistics clamps the category to 1..9 before calling.
        default:
            return MiscellaneousCells(b);
    }
}

// ---- words -------------------------------------------------------------------------------

constexpr std::array<const char*, 10> kTenWords = {"Terrible", "Lousy",    "Poor",        "Fair",
                                                   "Decent",   "Good",     "Pretty Good", "Very Good",
                                                   "Terrific", "Excellent"};

std::string TenWord(int v) {
    // Tens band clamped to the ten words: 73 gives band 7, "Very Good", and 100 or more gives
    // "Excellent". Any negative value also lands on "Terrible".
    const int band = std::clamp(v / 10, 0, 9);
    return kTenWords[At(v < 0 ? 0 : band)];
}

// Word followed by the number, as in "Very Good (73)".
std::string WordWithNumber(int v) { return TenWord(v) + " (" + Str(v) + ")"; }

// Bands of discontent: 0 or less, 1-2, 3-5, 6-7, 8-9, and 10 or more.
std::string PlayingTimeWord(int u) {
    if (u <= 0) return "Content";
    if (u <= 2) return "Disgruntled";
    if (u <= 5) return "Unhappy";
    if (u <= 7) return "Angry";
    if (u <= 9) return "Livid";
    return "May Quit Team";
}

constexpr std::array<const char*, 5> kHealthWords = {"Good", "Probable", "Questionable", "Doubtful", "Out"};
constexpr std::array<const char*, 5> kStatusWords = {"Active", "Red-Shirted", "Injured", "Suspended",
                                                     "Academic Probation"};
// Index 0 is blank. Biography reads only classes 1..4.
constexpr std::array<const char*, 5> kClassWords = {"", "Freshman", "Sophomore", "Junior", "Senior"};

std::string WeeksText(int raw) {
    // A count at or above kLastingInjuryMark is shown with the mark taken off.
    const int w = raw >= kLastingInjuryMark ? raw - kLastingInjuryMark : raw;
    // A single space keeps the cell from being empty when no weeks remain.
    if (w == 0) return " ";
    if (w == kOpenEndedInjury) return "Unknown";
    return Str(w) + " Week" + (w == 1 ? "" : "s");
}

// Grade bands: 0 is E, 1-14 D, 15-24 C, 25-34 B, and 35 or more A. Negative grades show "  --".
std::string GradeText(int g) {
    std::string t;
    if (g < 0) return "  --";
    if (g == 0)
        t = "  E";
    else if (g <= 14)
        t = "  D";
    else if (g <= 24)
        t = "  C";
    else if (g <= 34)
        t = "  B";
    else
        t = "  A";
    // The last digit adds a sign: 23 gives "  C+", 17 gives "  C-", and 3 gives "  D+".
    if (g % 10 == 3) t += "+";
    if (g % 10 == 7) t += "-";
    return t;
}

// ---- scout report ------------------------------------------------------------------------

struct AttributeRow {
    // Row caption on the scout report.
    const char* label;
    // Attribute code passed to the engine's estimate calls.
    int code;
};

using AttributeRows = std::vector<AttributeRow>;

// The lists are function-local statics, built once and returned by reference. Their order is the
// row order on the page, which ScoutRowIcon uses for quarterbacks. An unlisted position gets the
// empty list, so its scout report has only the "Report From" row.
const AttributeRows& ScoutRows(int position) {
    static const AttributeRows qb = {{"Screen Passes", 21},         {"Short Passes (0-10)", 22},
                                     {"Medium Passes (11-20)", 23}, {"Long Passes (21-30)", 24},
                                     {"Deep Passes (31+)", 25},     {"Third Down Passing", 26},
                                     {"Avoid Interceptions", 28},   {"Yards Per Throw", 29},
                                     {"Scramble Frequency", 27},    {"Avoid Fumbles", 45}};
    static const AttributeRows rb = {
        {"Breakaway Speed", 32},     {"Short Yardage", 33}, {"Third Down Running", 34},
        {"Yards Per Carry", 35},     {"Avoid Drops", 38},   {"Catch Frequency", 39},
        {"Third Down Catching", 40}, {"Avoid Fumbles", 45}, {"Punt Returns", 43},
        {"Kick Returns", 44},        {"Endurance", 61}};
    static const AttributeRows fb = {
        {"Run Blocking", 53}, {"Short Yardage", 33},   {"Third Down Running", 34},  {"Yards Per Carry", 35},
        {"Avoid Drops", 37},  {"Catch Frequency", 39}, {"Third Down Catching", 40}, {"Avoid Fumbles", 45},
        {"Endurance", 61},    {"Special Teams", 60}};
    static const AttributeRows te = {
        {"Run Blocking", 53},    {"Avoid Drops", 37},         {"Yards Per Catch", 38},
        {"Catch Frequency", 39}, {"Third Down Catching", 40}, {"Over the Middle", 41},
        {"Avoid Fumbles", 42},   {"Endurance", 61},           {"Special Teams", 60}};
    static const AttributeRows wr = {{"Big Play Receiving", 42},  {"Avoid Drops", 37},
                                     {"Yards Per Catch", 38},     {"Catch Frequency", 39},
                                     {"Third Down Catching", 40}, {"Over the Middle", 41},
                                     {"Avoid Fumbles", 45},       {"Punt Returns", 43},
                                     {"Kick Returns", 44},        {"Endurance", 61}};
    static const AttributeRows line = {{"Run Blocking", 53}, {"Pass Blocking", 54}, {"Endurance", 61}};
    static const AttributeRows punter = {
        {"Kicking Power", 46}, {"Punts Returned", 47}, {"Punts Inside 20", 48}};
    static const AttributeRows kicker = {
        {"Kicking Accuracy", 51}, {"Kicking Power", 52}, {"Touchbacks", 50}, {"Kickoff Distance", 49}};
    static const AttributeRows front = {{"Run Defense", 55}, {"Pass Rush", 56}, {"Endurance", 61}};
    static const AttributeRows backer = {{"Run Defense", 55},  {"Pass Rush", 56}, {"Man-to-Man Defense", 57},
                                         {"Zone Defense", 58}, {"Endurance", 61}, {"Special Teams", 60}};
    static const AttributeRows corner = {
        {"Run Defense", 55},  {"Man-to-Man Defense", 57}, {"Zone Defense", 58}, {"Interceptions", 59},
        {"Punt Returns", 43}, {"Kick Returns", 44},       {"Endurance", 61}};
    static const AttributeRows safety = {
        {"Run Defense", 55},  {"Man-to-Man Defense", 57}, {"Zone Defense", 58}, {"Interceptions", 59},
        {"Punt Returns", 43}, {"Kick Returns", 44},       {"Endurance", 61},    {"Special Teams", 60}};
    static const AttributeRows none;
    switch (position) {
        case QB:
            return qb;
        case RB:
            return rb;
        case FB:
            return fb;
        case TE:
            return te;
        case WR:
            return wr;
        case C:
        case G:
        case T:
            return line;
        case P:
            return punter;
        case K:
            return kicker;
        case DE:
        case DT:
            return front;
        case ILB:
        case OLB:
            return backer;
        case CB:
            return corner;
        case S:
            return safety;
        default:
            return none;
    }
}

// row is the index within ScoutRows(position). A quarterback's first eight rows all take icon 1.
// Rows 8 and 9 ("Scramble Frequency", "Avoid Fumbles") fall through to the label rules and both
// get 2.
int ScoutRowIcon(int position, int row, std::string_view label) {
    if (position == QB && row < 8) return 1;
    // "Avoid Fumbles" depends on the position: 2 for QB and RB, 4 for every other position.
    if (label == "Avoid Fumbles") return position == QB || position == RB ? 2 : 4;
    if (label == "Scramble Frequency" || label == "Breakaway Speed" || label == "Short Yardage" ||
        label == "Third Down Running" || label == "Yards Per Carry")
        return 2;
    if (label == "Big Play Receiving" || label == "Avoid Drops" || label == "Yards Per Catch" ||
        label == "Catch Frequency" || label == "Third Down Catching" || label == "Over the Middle")
        return 4;
    if (label == "Run Blocking" || label == "Pass Blocking") return 6;
    if (label == "Run Defense" || label == "Pass Rush") return 11;
    if (label == "Man-to-Man Defense" || label == "Zone Defense" || label == "Interceptions") return 14;
    if (label == "Endurance" || label == "Special Teams") return 13;
    return 9;  // returns, punting and kicking
}

// Codes whose scout report cell also carries the future gain estimated by the engine. Codes not
// listed here show only the current estimate.
constexpr std::array<int, 28> kDevelopingCodes = {21, 22, 23, 24, 25, 28, 29, 32, 33, 35, 37, 38, 39, 43,
                                                  44, 46, 47, 49, 51, 52, 53, 54, 55, 56, 57, 58, 60, 61};

// ---- staff report ------------------------------------------------------------------------

const char* StaffLabel(int code) {
    // Captions for the staff report's Strength and Biggest Weakness rows. Every key code that
    // RelevanceMarks lists has a caption here, and any other code gives an empty text.
    switch (code) {
        case 22:
            return "Touch Passing";
        case 23:
            return "Medium Passing";
        case 24:
            return "Long Passing";
        case 25:
            return "Very Long Passing";
        case 28:
            return "Avoiding Interceptions";
        case 29:
            return "Timing Receivers";
        case 32:
            return "Breakaway Running";
        case 33:
            return "Power Running";
        case 34:
            return "Third-Down Running";
        case 35:
            return "Gaining Extra Yardage";
        case 37:
            return "Catching the Ball";
        case 38:
            return "Yardage After the Catch";
        case 39:
            return "Getting Open";
        case 40:
            return "Third-Down Receiving";
        case 41:
            return "Catching in Traffic";
        case 43:
            return "Punt Returning";
        case 44:
            return "Kick Returning";
        case 46:
            return "Punting Distance";
        case 47:
            return "Punt Hang Time";
        case 48:
            return "Coffin-Corner Punting";
        case 49:
            return "Kickoff Distance";
        case 50:
            return "Kickoff Hang Time";
        case 51:
            return "Field-Goal Accuracy";
        case 52:
            return "Field-Goal Distance";
        case 53:
            return "Run Blocking";
        case 54:
            return "Pass Protection";
        case 55:
            return "Defending the Run";
        case 56:
            return "Rushing the Passer";
        case 57:
            return "Man-to-Man Defense";
        case 58:
            return "Zone Defense";
        case 59:
            return "Intercepting Passes";
        default:
            return "";
    }
}

// key codes can become the strength or the weakness and also count toward consistency. counted
// codes count toward consistency only.
struct Marks {
    std::vector<int> key;
    std::vector<int> counted;
};

// Sets the codes the staff report weighs for each position. Unknown positions get no codes at all.
Marks RelevanceMarks(int position) {
    Marks m;
    switch (position) {
        case QB:
            m = {{22, 23, 24, 25, 28, 29}, {21, 26, 30}};
            break;
        case RB:
            m = {{32, 33, 34, 35, 43, 44}, {36, 37, 38, 39, 40, 45}};
            break;
        case FB:
            m = {{33, 34, 35, 53, 54}, {36, 37, 38, 39, 40, 45}};
            break;
        case TE:
            m = {{37, 38, 39, 40, 41, 53}, {45, 54}};
            break;
        case WR:
            m = {{37, 38, 39, 40, 41, 43, 44}, {}};
            break;
        case C:
        case G:
        case T:
            m = {{53, 54}, {}};
            break;
        case P:
            m = {{46, 47, 48}, {}};
            break;
        case K:
            m = {{49, 50, 51, 52}, {}};
            break;
        case DE:
        case DT:
            m = {{55, 56}, {}};
            break;
        case ILB:
        case OLB:
            m = {{55, 56, 57, 58, 59}, {}};
            break;
        case CB:
        case S:
            m = {{43, 44, 55, 57, 58, 59}, {}};
            break;
        default:
            break;
    }
    // Every position in 1..kPositionCount except QB, P and K also counts codes 60 and 61, the
    // "Special Teams" and "Endurance" rows of ScoutRows.
    if (position != QB && position != P && position != K && position >= 1 && position <= kPositionCount) {
        m.counted.push_back(60);
        m.counted.push_back(61);
    }
    return m;
}

// 1 for a key code, 2 for a counted one and 0 for a code the report skips. A code in both lists
// would be taken as key.
int Mark(const Marks& m, int code) {
    if (std::find(m.key.begin(), m.key.end(), code) != m.key.end()) return 1;
    if (std::find(m.counted.begin(), m.counted.end(), code) != m.counted.end()) return 2;
    return 0;
}

// Bands of the quarterback's scramble estimate (code 27): under 15, 15-37, 38-62, 63-85, and 86 or
// more.
std::string LikesToRun(int e) {
    if (e < 15) return "Very Little";
    if (e <= 37) return "Below Average";
    if (e <= 62) return "Average";
    if (e <= 85) return "Above Average";
    return "All the Time";
}

// d is the spread of the estimates, so a smaller d reads as more consistent: under 7, 7-11, 12-16,
// 17-21, and 22 or more.
std::string Consistency(int d) {
    if (d < 7) return "Very High";
    if (d <= 11) return "High";
    if (d <= 16) return "Average";
    if (d <= 21) return "Low";
    return "Very Low";
}

// ---- honours -----------------------------------------------------------------------------

constexpr std::array<const char*, 24> kTeamPlaces = {"QB",  "RB",  "FB",  "TE",  "WR", "WR", "C",  "G",
                                                     "G",   "T",   "T",   "P",   "K",  "DE", "DE", "DT",
                                                     "ILB", "ILB", "OLB", "OLB", "CB", "CB", "S",  "S"};
// League honours captions. League slots 5..124 hold five teams of 24 places, 5 + 5 × 24 = 125.
constexpr std::array<const char*, 5> kTeams = {"1st Team ", "2nd Team ", "All-Academic ", "All-Freshman ",
                                               "All-Senior "};
constexpr std::array<const char*, 5> kAwards = {"League MVP", "Top Offensive Player", "Top Defensive Player",
                                                "Top Offensive Freshman", "Top Defensive Freshman"};
// League-wide award entries come first, and the conference blocks follow from here.
constexpr int kLeagueSlots = 125;
// Each conference block is 5 awards plus three teams of 24 places: 5 + 3 × 24 = 77. Its teams are
// "1st Team ", "2nd Team " and "All-Academic ".
constexpr int kConferenceSlots = 77;
constexpr int kTeamPlacesPerTeam = 24;

}  // namespace

// TenthsFigure(586) gives "58.6" and HundredthsFigure(900) gives "9.00".
std::string TenthsFigure(int64_t tenths) { return Figure(tenths, 10, 1); }
std::string HundredthsFigure(int64_t hundredths) { return Figure(hundredths, 100, 2); }

std::vector<ShownInfoRow> ShownRows(const InfoPage& page) {
    std::vector<ShownInfoRow> shown;
    shown.reserve(page.rows.size());
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
        const InfoRow& row = page.rows[i];
        // On a bar page every row after the first shows its value through SplitBar and BarText.
        // The first row is left as text because it holds the reporting scout's name in
        // ScoutReport.
        const bool bar = page.bar_cells && i > 0;
        shown.push_back({std::string(SplitMarker(row.label).text),
                         bar ? BarText(SplitBar(CellValue(row.value))) : row.value});
    }
    return shown;
}

// ---- the walk ----------------------------------------------------------------------------

PlayerInfoWalk::PlayerInfoWalk(std::vector<int> players, int position) : players_(std::move(players)) {
    // The starting position is clamped into the list. With an empty list it stays 0, and player()
    // returns -1.
    position_ = players_.empty() ? 0 : std::clamp(position, 0, static_cast<int>(players_.size()) - 1);
}

int PlayerInfoWalk::player() const { return players_.empty() ? -1 : players_[At(position_)]; }

// Moves only when next_enabled allows, so repeated clicks at the end of the list do nothing. Prev
// works the same way at the start.
void PlayerInfoWalk::Next() {
    if (next_enabled()) ++position_;
}

void PlayerInfoWalk::Prev() {
    if (prev_enabled()) --position_;
}

// ---- the pages ---------------------------------------------------------------------------

PlayerInfoPages::PlayerInfoPages(const League& league, CLeagueEngine& engine, const PlayerNameBook& names)
    : league_(league), engine_(engine), names_(names) {}

void PlayerInfoPages::ShowPlayer(int player) {
    player_ = player;
    // CareerStatTotals must run before career_totals is read, because blocks_ is copied from what
    // it leaves behind.
    engine_.CareerStatTotals(player);
    blocks_ = engine_.career_totals();
    // Region 0 is kept whenever the school or its home city index is out of range.
    region_ = 0;
    const int school = p()[PR::School];
    if (school >= 0 && school < league_.num_schools() && At(school) < league_.schools.size()) {
        const int city = league_.school(school)[SchoolRecord::HomeCity];
        // City numbers start at 1, so city n is entry n - 1 of the city table.
        if (city >= 1 && At(city) <= league_.fixed.cities.size())
            region_ = league_.fixed.city(city - 1)[CityRecord::Region];
    }
    // The engine gets the same region as the one ReportingScout uses to choose the scout slot.
    engine_.default_region = region_;
}

int PlayerInfoPages::DefaultCategory(int position) {
    // DE, DT, ILB, OLB and any unknown position open on the defense category.
    switch (position) {
        case QB:
            return kPassing;
        case RB:
        case FB:
            return kRushing;
        case TE:
        case WR:
            return kReceiving;
        case C:
        case G:
        case T:
            return kBlocking;
        case P:
        case K:
            return kKicking;
        case CB:
        case S:
            return kPassCover;
        default:
            return kDefense;
    }
}

// Only the user's own players get the scout report in ViewPage. Everyone else gets the staff
// report.
bool PlayerInfoPages::CanManage() const { return p()[PR::School] == user(); }

std::string PlayerInfoPages::FullName() const {
    std::string name = PlayerNameBook::Look(names_.first_name, p()[PR::FirstName]) + " " +
                       PlayerNameBook::Look(names_.last_name, p()[PR::LastName]);
    // " Jr." is added only when the Junior field is exactly 1.
    if (p()[PR::Junior] == 1) name += " Jr.";
    return name;
}

std::string PlayerInfoPages::Banner() const {
    // Uniform number, full name and position label, separated by two spaces.
    return Str(p()[PR::Uniform]) + "  " + FullName() + "  " + std::string(PositionLabel(p()[PR::Position]));
}

int PlayerInfoPages::HighSchool() const { return p()[PR::HighSchool]; }

std::string PlayerInfoPages::HighSchoolName() const {
    return PlayerNameBook::Look(names_.high_school_name, HighSchool());
}

std::string PlayerInfoPages::HomeTownText() const {
    const int hs = HighSchool();
    // High school numbers start at 1. The state index used for lookup is the record's state plus
    // one, and it is 0 when the high school is out of range.
    const int state = hs >= 1 && At(hs) <= league_.high_schools.size()
                          ? league_.high_school(hs - 1)[HighSchoolRecord::State] + 1
                          : 0;
    return PlayerNameBook::Look(names_.high_school_town, hs) + ", " +
           PlayerNameBook::Look(names_.state_name, state);
}

std::vector<InfoRow> PlayerInfoPages::Biography() const {
    const PlayerRecord& r = p();
    std::vector<InfoRow> rows;
    // Biography rows use icon 9 unless a call passes another icon.
    auto add = [&](std::string label, std::string value, int icon = 9) {
        rows.push_back({icon, std::move(label), std::move(value), 0, -1});
    };
    // Height is split by 100 into two parts, so 603 shows as "6-3".
    add("Height", Str(r[PR::Height] / 100) + "-" + Str(r[PR::Height] % 100));
    add("Weight", Str(r[PR::Weight]));
    const int school = r[PR::School];
    add("Team", school >= 0 && school < league_.num_schools() ? names_.School(school) : "None");
    add("Born", Str(r[PR::BirthYear]));

    const int year_class = r[PR::Class];
    std::string elig = year_class >= 1 && year_class <= 4 ? kClassWords[At(year_class)] : "";
    // "*" marks a player whose red-shirt year is used.
    if (r[PR::RedshirtUsed] == 1) elig += "*";
    int left = r[PR::EligibilityLeft];
    // Once the player has a game this season, that season no longer counts as remaining.
    // EligibilityLeft 3 then shows "(2 years remaining)".
    if (r.season(PS::GamesPlayed) > 0) --left;
    if (left > 0)
        elig += " (" + Str(left) + " year" + (left == 1 ? "" : "s") + " remaining)";
    else
        elig += " (none remaining)";
    add("Eligibility", elig);

    const int status = r[PR::Status];
    // Any status above 0 gets the "**" prefix on its label. Statuses outside 0..4 show an empty
    // value.
    add(status > 0 ? "**Status" : "Status", status >= 0 && status <= 4 ? kStatusWords[At(status)] : "");
    add("High School", HighSchoolName());
    add("Home Town", HomeTownText());
    add("Scholarship", r[PR::Scholarship] != 0 ? "Yes" : "No");

    // With no injury weeks, health is 0 ("Good") and the engine is not asked. Otherwise the
    // engine's status is clamped so that kHealthWords is never indexed out of range.
    const int health =
        r[PR::InjuryWeeks] < 1 ? 0 : std::clamp(engine_.InjuryStatus(player_), +kInjuryFit, +kInjuryOut);
    add("Health", kHealthWords[At(health)]);
    // The injury and full-strength rows appear only for a player who is not "Good".
    if (health > 0) {
        add("Injury", PlayerNameBook::Look(names_.injury_name, r[PR::Injury]), 1);
        add("Full Strength", WeeksText(r[PR::InjuryWeeks]), 1);
    }
    return rows;
}

PlayerSeasonRecord PlayerInfoPages::CurrentSeason() const {
    PlayerSeasonRecord current;
    // Copies the season fields the player record holds, from PS::Year on, into a fresh season
    // record, so that the current season can use the same cell builders as the career blocks.
    p().CopySeasonInto(current, PS::Year);
    return current;
}

StatTable PlayerInfoPages::Statistics(int category) const {
    // Any category outside 1..9 is clamped, so kCategories and CategoryCells always see a listed
    // category.
    const int c = std::clamp(category, 1, 9);
    const CategoryColumns& spec = kCategories[At(c)];
    StatTable table;
    // Returns and Kicking measure their first four columns against 555 and the rest against a
    // whole of their own; every other category measures all its columns against one whole.
    const int lead_whole = c == kDefense || c == kBlocking || c == kMisc ? spec.whole_rest : 555;
    // Year, GP and GS have fixed shares of 60, 30 and 30. Only the Team share changes with the
    // category.
    table.columns.push_back({"Year", 60, lead_whole, StatAlign::Left});
    table.columns.push_back({"Team", spec.team_share, lead_whole, StatAlign::Centre});
    table.columns.push_back({"GP", 30, lead_whole, StatAlign::Right});
    table.columns.push_back({"GS", 30, lead_whole, StatAlign::Right});
    for (const auto& [header, share] : spec.rest) table.columns.push_back({header, share, spec.whole_rest});

    const PlayerSeasonRecord current = CurrentSeason();
    auto row_of = [&](const PlayerSeasonRecord& b, std::string year, std::string team, int icon) {
        StatRow row;
        row.icon = icon;
        row.cells = {std::move(year), std::move(team), Str(b[PS::GamesPlayed]), Str(b[PS::GamesStarted])};
        for (auto& cell : CategoryCells(c, b)) row.cells.push_back(std::move(cell));
        table.rows.push_back(std::move(row));
    };
    auto team_of = [&](int school) {
        return school >= 0 && school < league_.num_schools() ? names_.Abbrev(school) : std::string("---");
    };

    // Counts the seasons with at least one game among the current season and career blocks 1..4.
    int played = current[PS::GamesPlayed] > 0 ? 1 : 0;
    for (int b = 1; b <= 4; ++b)
        if (blocks_[At(b)][PS::GamesPlayed] > 0) ++played;
    // With no game anywhere, a single row of zeros is shown for the league's current year and the
    // player's team.
    if (played == 0) {
        row_of(current, Str(league_.header[CLeagueHeader::Year]), team_of(p()[PR::School]), 2);
        return table;
    }
    // Blocks run from 4 down to 1, and the current season follows them. For example, games in
    // blocks 4 and 3 and in the current season give three rows, then the Career row.
    for (int b = 4; b >= 1; --b) {
        const PlayerSeasonRecord& block = blocks_[At(b)];
        if (block[PS::GamesPlayed] > 0) row_of(block, Str(block[PS::Year]), team_of(block[PS::School]), 2);
    }
    if (current[PS::GamesPlayed] > 0)
        row_of(current, Str(current[PS::Year]), team_of(current[PS::School]), 2);
    // The Career row comes from blocks_[0] and appears only when at least two seasons have games,
    // because with one season it would repeat that row.
    if (played >= 2) row_of(blocks_[0], "Career", "---", 9);
    return table;
}

int PlayerInfoPages::ReportingScout() const {
    const int u = user();
    // Returns -1 when the user's school has no staff slot or region_ is outside 0..kRegions - 1.
    if (u < 0 || At(u) >= league_.staff_slots.size() || region_ < 0 || region_ >= kRegions) return -1;
    // The team's scout slots are looked up at 1 + region, so slot 0 is never used here.
    const int scout = league_.team_staff(u).scout(1 + region_);
    // A slot holding no valid scout also gives -1, which the reports treat as no scout hired.
    return scout >= 0 && At(scout) < league_.scouts.size() ? scout : -1;
}

std::string PlayerInfoPages::ScoutName(int scout) const {
    const ScoutRecord& s = league_.scout(scout);
    return PlayerNameBook::Look(names_.first_name, s[ScoutRecord::FirstName]) + " " +
           PlayerNameBook::Look(names_.last_name, s[ScoutRecord::LastName]);
}

InfoPage PlayerInfoPages::ViewPage(int view) const {
    switch (view) {
        case kHonors:
            return Honours();
        case kAcademic:
            return Academics();
        case kTime:
            return TimeUse();
        default:
            // The honours, academic and time views have their own pages. Any other view number
            // shows a report: the scout report for the user's own player, the staff report for all
            // others.
            return CanManage() ? ScoutReport() : StaffReport();
    }
}

InfoPage PlayerInfoPages::ScoutReport() const {
    InfoPage page;
    // The first row holds the scout's name as text. The attribute rows carry their numbers as
    // bars, which ShownRows draws.
    page.bar_cells = true;
    const int scout = ReportingScout();
    page.rows.push_back({82, "Report From", scout < 0 ? "No Scout Hired" : ScoutName(scout), 0, scout});
    const int position = p()[PR::Position];
    const int u = user();
    int row = 0;
    for (const AttributeRow& a : ScoutRows(position)) {
        const int current = engine_.EstimatedAttribute(u, player_, a.code);
        // The future estimate is never allowed below the current one.
        const int future = std::max(current, engine_.EstimatedAttributeFuture(u, player_, a.code));
        const bool developing =
            std::find(kDevelopingCodes.begin(), kDevelopingCodes.end(), a.code) != kDevelopingCodes.end();
        // For a developing code with room to grow, the gain is packed above the current value.
        // Current 62 and future 70 give 62 + 100000 × 8 = 800062, which ShownRows hands to
        // SplitBar. Other codes show the current estimate alone.
        const int cell = developing && future > current ? current + 100000 * (future - current) : current;
        page.rows.push_back({ScoutRowIcon(position, row, a.label), a.label, Str(cell), cell, -1});
        ++row;
    }
    return page;
}

InfoPage PlayerInfoPages::StaffReport() const {
    InfoPage page;
    const int scout = ReportingScout();
    // Without a scout the staff report is empty, not just missing its header.
    if (scout < 0) return page;
    page.rows.push_back({82, "Report From", ScoutName(scout), 0, scout});
    const int u = user();
    const int position = p()[PR::Position];
    page.rows.push_back(
        {83, "Overall Impression", Str(engine_.EstimatedRating(u, player_)) + " out of 100", 0, -1});
    if (position == QB)
        page.rows.push_back(
            {83, "Likes to Run", LikesToRun(engine_.EstimatedAttribute(u, player_, 27)), 0, -1});

    const Marks marks = RelevanceMarks(position);
    int strength = -1, weakness = -1, best = -1, worst = 9999;
    int64_t sum = 0;
    std::vector<int> counted;
    // Walks every attribute code from 21 to 61 and estimates only those that RelevanceMarks marks.
    for (int code = 21; code <= 61; ++code) {
        const int mark = Mark(marks, code);
        if (mark == 0) continue;
        const int e = engine_.EstimatedAttribute(u, player_, code);
        counted.push_back(e);
        sum += e;
        if (mark == 1) {
            // The strict comparisons keep the first code among equal estimates. When all key
            // estimates are equal, the strength and the weakness are the same code, and the
            // weakness row is then left out.
            if (e > best) best = e, strength = code;
            if (e < worst) worst = e, weakness = code;
        }
    }
    if (strength >= 0) page.rows.push_back({83, "Strength", StaffLabel(strength), 0, -1});
    if (weakness >= 0 && weakness != strength)
        page.rows.push_back({83, "Biggest Weakness", StaffLabel(weakness), 0, -1});
    const int n = static_cast<int>(counted.size());
    int d = 0;
    if (n > 0) {
        const int64_t avg = sum / n;
        int64_t spread = 0;
        for (const int e : counted) spread += std::llabs(e - avg);
        // d is the total distance from the truncated mean, divided by n + 1. Estimates 60, 70 and
        // 80 give a mean of 70, a spread of 20 and d = 20 / 4 = 5, which reads "Very High". With
        // no counted codes d stays 0.
        d = static_cast<int>(spread / (n + 1));
    }
    page.rows.push_back({83, "Ratings Consistency", Consistency(d), 0, -1});
    return page;
}

InfoPage PlayerInfoPages::Honours() const {
    const PlayerRecord& r = p();
    InfoPage page;
    auto add = [&](int icon, std::string label, std::string value) {
        page.rows.push_back({icon, std::move(label), std::move(value), 0, -1});
    };
    add(23, "Popularity", TenWord(r[PR::Popularity]));
    add(23, "Stokes", Str(r[PR::CareerCount]));
    if (r[PR::Position] == QB) add(23, "Late Heroics", Str(r.development(LateHeroics)));
    // A rank of -1 shows as "---".
    auto rank = [](int v) { return v == -1 ? std::string("---") : Str(v); };
    add(23, "HS Rank", rank(r[PR::RecruitNationalRank]));
    add(23, "Rank by Pos", rank(r[PR::RecruitPositionRank]));
    add(23, "State HS Rank", rank(r[PR::RecruitStateRank]));
    // A player with no awards gets only the rows above, so the award history is never scanned.
    if (r[PR::AwardCount] <= 0) return page;

    add(20, "##Year", "Honor");
    const int year = league_.header[CLeagueHeader::Year];
    // Scans as many award seasons as the smallest of these three bounds allows. Season s is
    // labelled year - s, so season 0 is taken as the current year.
    const int seasons =
        std::min({r[PR::Class] + 1, year - 2003, static_cast<int>(league_.awards_history.size())});
    const int32_t id = r[PR::Id];
    for (int s = 0; s < seasons; ++s) {
        const AwardsSeason& season = league_.awards_season(s);
        for (int j = 0; j < AwardsSeason::kEntries; ++j) {
            // A player id of 0 never matches, so entries with an empty id are never credited to
            // anyone.
            if (id == 0 || season.entries[At(j)][AwardsEntry::PlayerId] != id) continue;
            std::string text;
            bool conference = false;
            int slot = j;
            // Entries from kLeagueSlots on are conference blocks of 77 each: the block number
            // selects the conference, and the remainder is the slot within it.
            if (slot >= kLeagueSlots) {
                text = names_.Conference((slot - kLeagueSlots) / kConferenceSlots) + " ";
                slot = (slot - kLeagueSlots) % kConferenceSlots;
                conference = true;
            }
            int icon = 75;
            if (slot >= 5) {
                // Slots from 5 on are team places. For example, j = 125 + 77 + 29 falls in
                // conference 1 at slot 29, which gives team (29 - 5) / 24 = 1 and place 0, "2nd
                // Team QB", with icon 71.
                const int team = (slot - 5) / kTeamPlacesPerTeam;
                text += std::string(kTeams[At(std::min(team, 4))]) +
                        kTeamPlaces[At((slot - 5) % kTeamPlacesPerTeam)];
                icon = 70 + team;
            } else {
                // A conference's slot 0 reads "Conference MVP" in place of "League MVP". Its slots
                // 1..4 use the league award names.
                text += slot == 0 && conference ? "Conference MVP" : kAwards[At(slot)];
            }
            add(icon, Str(year - s), text);
        }
    }
    return page;
}

InfoPage PlayerInfoPages::Academics() const {
    const PlayerRecord& r = p();
    InfoPage page;
    auto add = [&](int icon, std::string label, std::string value) {
        page.rows.push_back({icon, std::move(label), std::move(value), 0, -1});
    };
    add(22, "Major", PlayerNameBook::Look(names_.major_name, r[PR::Major]));
    const int gpa = r[PR::GradePointAverage];
    // The GPA is stored in hundredths and the cents are zero-padded: 345 shows as "3.45" and 305
    // as "3.05".
    add(22, "GPA", Str(gpa / 100) + "." + (gpa % 100 < 10 ? "0" : "") + Str(gpa % 100));
    add(22, "Aspiration", WordWithNumber(r[PR::Aspiration]));
    add(22, "Intelligence", WordWithNumber(r[PR::Intelligence]));
    add(20, "##Grade", "Class");

    // The year end files a player's first season in the last block and each later one in the
    // block before it, so the terms are numbered from block 4 towards block 1: a sophomore's
    // first year is block 4, his term I. A block with no season on file takes no number.
    std::array<int, CLeagueEngine::kCareerRows> numeral{};
    int earlier = 0;
    for (int b = PlayerRecord::kEarlierSeasons; b >= 1; --b) {
        const int index = r.earlier_season(b - 1);
        // Only blocks whose earlier-season index points into player_seasons get a numeral. The
        // others keep 0, which shows no numeral.
        if (index >= 0 && At(index) < league_.player_seasons.size()) numeral[At(b)] = ++earlier;
    }
    constexpr std::array<const char*, 6> kNumerals = {"", " I", " II", " III", " IV", " V"};
    // Through week 20, the current term's grade labels carry the "$$" prefix. After that they do
    // not.
    const bool grading = league_.header[CLeagueHeader::Week] <= 20;
    // Course k's number and grade of a term's five (course, grade) pairs.
    auto term = [&](auto course_of, auto grade_of, int numeral, bool current) {
        for (int k = 0; k < 5; ++k) {
            const int course = course_of(k);
            // Course numbers of 0 or less mark an empty slot and add no row.
            if (course <= 0) continue;
            const std::string label = (current && grading ? "$$" : "") + GradeText(grade_of(k));
            add(22, label,
                PlayerNameBook::Look(names_.major_name, course) + kNumerals[At(std::clamp(numeral, 0, 5))]);
        }
    };
    term([&r](int k) { return r.course(k); }, [&r](int k) { return r.course_grade(k); }, earlier + 1, true);
    for (int b = 1; b <= 4; ++b) {
        const PlayerSeasonRecord& block = blocks_[At(b)];
        term([&block](int k) { return block.course(k); }, [&block](int k) { return block.course_grade(k); },
             numeral[At(b)], false);
    }
    return page;
}

InfoPage PlayerInfoPages::TimeUse() const {
    const PlayerRecord& r = p();
    InfoPage page;
    auto add = [&](int icon, std::string label, std::string value) {
        page.rows.push_back({icon, std::move(label), std::move(value), 0, -1});
    };
    add(23, "Happiness", WordWithNumber(r[PR::Attitude]));
    add(23, "Playing Time", PlayingTimeWord(r[PR::PlayingTimeDiscontent]));
    const int u = r[PR::Partner];
    const std::string partner = u > 0 ? PlayerNameBook::Look(names_.first_name, u) : "None";
    // Partner numbers 1..2999 show a "Boyfriend" row. Every other number, including 0 and below,
    // shows a "Girlfriend" row, with "None" as the name when the number is 0 or less.
    if (u > 0 && u < 3000) {
        add(93, "Boyfriend", partner);
    } else {
        int icon = 94;
        // Above 3000 the icon is 87 + u % 6, except that remainder 5 goes back to 87 unless u % 5
        // is 2. For example, 3002 gives 89, and 3005 gives 87. Exactly 3000 keeps icon 94.
        if (u > 3000) icon = u % 6 == 5 && u % 5 != 2 ? 87 : 87 + u % 6;
        add(icon, "Girlfriend", partner);
    }
    add(20, "##Activity", "Percentage of Time");
    const int study = r[PR::StudyShare], weights = r[PR::TrainingShare];
    const int playbook = r[PR::FootballStudyShare], relax = r[PR::RelaxationShare];
    // Practice time is not stored: it is whatever the four stored shares leave of 100.
    add(21, "Practice", Str(100 - study - weights - playbook - relax) + "%");
    add(21, "Study Hall", Str(study) + "%");
    add(21, "Weight Training", Str(weights) + "%");
    add(21, "Football Study", Str(playbook) + "%");
    add(21, "Relaxation", Str(relax) + "%");
    const int blocks = r[PR::Tutoring];
    // Tutoring 0 shows "None", 1 shows "1 Time Unit" and 3 shows "3 Time Units".
    add(21, "Extra Coaching", blocks == 0 ? "None" : Str(blocks) + " Time Unit" + (blocks > 1 ? "s" : ""));
    return page;
}

}  // namespace elm
