/*
 * Builds the individual statistics list and its printed report from the league's player season
 * records. Each of the nine categories is data: which blocks make a player listed, per-game marks
 * that make him qualify, and columns whose Values Evaluate turns into numbers. The constructor
 * precomputes per-school games played, each school's conference, display names and space-free sort
 * abbreviations. The On* handlers change category, scope, team, conference or qualifier filter and
 * return true only on a change. FillList filters, formats and stores per-player sort keys that
 * CompareRows reads, so it must run before sorting. PrintReport lays out FillList's rows.
 */
#include "records/individual_statistics.h"

#include <algorithm>
#include <cstdint>

#include "engine/position_names.h"
#include "shell/list_rules.h"
#include "shell/report_cell.h"

namespace elm {

using namespace indstat;

namespace {

using S = PlayerSeasonRecord;
using F = Format;

// One block as it stands, with weight 1 and no divisors, so Evaluate returns the block times the
// default scale.
Value B(S::Field block) {
    Value v;
    v.terms = {{1, block}};
    return v;
}

// Evaluate sends this kind straight to PasserRating; terms and divisors are not read.
Value Rating() {
    Value v;
    v.kind = Value::PasserRating;
    return v;
}

// Block ints added up.
Value Sum(std::initializer_list<S::Field> blocks) {
    Value v;
    // With no divisors Evaluate gives the plain sum times the scale, so YdG is RushYards +
    // RushYardsLost + SackYards.
    v.kind = Value::Derived;
    for (S::Field b : blocks) v.terms.push_back({1, b});
    return v;
}

// Block ints added up, times `scale`, over the sum of the divisor ints.
Value Ratio(std::initializer_list<S::Field> top, int scale, std::initializer_list<S::Field> divisors) {
    // For Pct with 7 completions in 9 attempts, 7 x 1000 / 9 = 777, which the Tenths format shows
    // as 77.7.
    Value v = Sum(top);
    v.scale = scale;
    v.divisors = divisors;
    return v;
}

// The brace order follows Value's members: kind, terms, scale, divisors, offset. Each term's
// weight multiplies its block before the sum, and the offset is added after the division.
Value Weighted(std::vector<Term> terms, int scale, std::initializer_list<S::Field> divisors, int offset = 0) {
    return {Value::Derived, std::move(terms), scale, divisors, offset};
}

// The nine categories, Passing to Misc.: the button and title, the shares, the default sort,
// who is listed and who qualifies, the columns and the printed report's headings and legend.
const std::array<Category, kIndStatCategories> kCategories = {{
    {"Pa&ssing",
     "Passing Statistics",
     655,
     144,
     55,
     14,
     {S::PassAttempts},
     {{S::PassAttempts, 15}},
     false,
     {{"Att", 36, B(S::PassAttempts), F::Integer, 5},
      {"Cmp", 38, B(S::PassCompletions), F::Integer, 5},
      // (Cmp x 10000 / Att) / 10 cuts to the same tenths as Cmp x 1000 / Att.
      {"Pct", 39, Ratio({S::PassCompletions}, 1000, {S::PassAttempts}), F::Tenths, 6},
      {"Yards", 42, B(S::PassYards), F::Integer, 6},
      {"Avg", 42, Ratio({S::PassYards}, 100, {S::PassAttempts}), F::Hundredths, 6},
      {"Lg", 25, B(S::PassLongest), F::Integer, 4},
      {"TD", 28, B(S::PassTouchdowns), F::Integer, 5},
      {"Int", 30, B(S::PassInterceptions), F::Integer, 5},
      {"Sck", 32, B(S::Sacked), F::Integer, 5},
      {"Yards", 42, B(S::SackYards), F::Integer, 6},
      {"Rate", 42, Rating(), F::Tenths, 8}},
     11,
     "Att  Cmp  Pct   Yards Avg   Lg  TD   Int\r\n",
     "Sck  Yards Rating\r\n",
     {"Att - Attempts, Cmp - Completions, Pct - Completion Percentage,\r\n",
      "Yards - Passing Yards, Avg - Yards per Passing Attempt, Lg - Longest\r\n",
      "Completion, TD - Passing Touchdowns, Int - Passes Intercepted,\r\n",
      "Sck - Times Sacked, Yards - Sack Yards Lost, Rate - Quarterback Rating.\r\n"}},
    {"&Rushing",
     "Rushing Statistics",
     642,
     155,
     50,
     13,
     {S::Rushes},
     {{S::Rushes, 10}},
     false,
     {{"Att", 38, B(S::Rushes), F::Integer, 5},
      {"Yards", 45, B(S::RushYards), F::Integer, 6},
      {"Avg", 42, Ratio({S::RushYards}, 10, {S::Rushes}), F::Tenths, 6},
      {"Lg", 30, B(S::RushLongest), F::Integer, 4},
      {"TD", 35, B(S::RushTouchdowns), F::Integer, 5},
      {"YdG", 38, Sum({S::RushYards, S::RushYardsLost, S::SackYards}), F::Integer, 6},
      {"Stf", 32, B(S::RushStuffed), F::Integer, 5},
      {"Sck", 32, B(S::Sacked), F::Integer, 5},
      {"YdL", 35, Sum({S::RushYardsLost, S::SackYards}), F::Integer, 6},
      {"YdPG", 50, Ratio({S::RushYards}, 10, {S::GamesPlayed}), F::Tenths, 6}},
     8,
     "Att  Yards Avg   Lg  TD\r\n",
     "YdG   Stf  Sck  TDL   YdPG\r\n",
     {"Att - Rushes, Yards - Rushing Yards, Avg - Yards per Carry, Lg - Longest\r\n",
      "Run, TD - Rushing Touchdowns, YdG - Yards Gained,  Stf - Times Stopped\r\n",
      "for Zero or Less Yards, Sck - Times Sacked, YdL - Yards Lost on Stuffs\r\n",
      "and Sacks, YdsPG - Yards per Game.\r\n"}},
    {"Recei&ving",
     "Receiving Statistics",
     655,
     155,
     48,
     5,
     {S::Targets},
     {{S::Targets, 4}},
     false,
     {{"Targ", 41, B(S::Targets), F::Integer, 5},
      {"Ctch", 41, B(S::Catches), F::Integer, 5},
      {"Yards", 45, B(S::ReceivingYards), F::Integer, 6},
      {"Avg", 42, Ratio({S::ReceivingYards}, 10, {S::Catches}), F::Tenths, 6},
      {"YAC", 40, B(S::YardsAfterCatch), F::Integer, 6},
      {"Lg", 30, B(S::ReceivingLongest), F::Integer, 5},
      {"TD", 31, B(S::ReceivingTouchdowns), F::Integer, 5},
      {"Drp", 35, B(S::Drops), F::Integer, 5},
      {"PPly", 45, B(S::PassPlays), F::Integer, 6},
      {"TPct", 42, Ratio({S::Targets}, 1000, {S::PassPlays}), F::Tenths, 6}},
     10,
     "Targ Ctch Yards Avg   YAC   Lg   TD\r\n",
     "Drp  PPly  TPct\r\n",
     {"Targ - Targeted with Pass, Ctch - Receptions, Yards - Receiving Yards,\r\n",
      "Avg - Yards per Catch, YAC - Yards Gained After Catch, Lg - Longest\r\n",
      "Reception, TD - Receiving Touchdowns, Drp - Passes Dropped,\r\n",
      "PPly - Passing Plays on Field, TPct - Percentage of Passing Plays Targeted.\r\n"}},
    {"Ret&urns",
     "Return Statistics",
     559,
     155,
     50,
     5,
     {S::PuntReturns, S::KickReturns},
     {{S::PuntReturns, 2}, {S::KickReturns, 2}},
     false,
     {{"PR", 36, B(S::PuntReturns), F::Integer, 5},
      {"Yards", 42, B(S::PuntReturnYards), F::Integer, 6},
      {"Avg", 39, Ratio({S::PuntReturnYards}, 10, {S::PuntReturns}), F::Tenths, 6},
      {"TD", 30, B(S::PuntReturnTouchdowns), F::Integer, 4},
      {"KR", 36, B(S::KickReturns), F::Integer, 5},
      {"Yards", 42, B(S::KickReturnYards), F::Integer, 6},
      {"Avg", 39, Ratio({S::KickReturnYards}, 10, {S::KickReturns}), F::Tenths, 6},
      {"TD", 30, B(S::KickReturnTouchdowns), F::Integer, 4}},
     11,
     "PR   Yards Avg   TD  KR   Yards Avg   TD\r\n",
     nullptr,
     {"PR - Punts Returned, Yards - Punt Return Yards, Avg - Yards per Punt\r\n",
      "Return, TD - Punt Return Touchdowns, KR - Kickoffs Returned, Yards - Kick\r\n",
      "Return Yards, Avg - Yards per Kick Return, TD - Kick Return Touchdowns.\r\n"}},
    {"&Kicking",
     "Kicking Statistics",
     612,
     155,
     50,
     4,
     {S::Punts, S::FieldGoalAttempts},
     {{S::Punts, 3}, {S::FieldGoalAttempts, 1}},
     false,
     {{"FG", 36, B(S::FieldGoals), F::Integer, 5},
      {"FGA", 36, B(S::FieldGoalAttempts), F::Integer, 5},
      {"Lg", 25, B(S::LongestFieldGoal), F::Integer, 5},
      {"PAT", 36, B(S::ExtraPoints), F::Integer, 5},
      {"Att", 36, B(S::ExtraPointAttempts), F::Integer, 5},
      {"Punt", 36, B(S::Punts), F::Integer, 5},
      {"Yards", 42, B(S::PuntYards), F::Integer, 6},
      {"Avg", 39, Ratio({S::PuntYards}, 10, {S::Punts}), F::Tenths, 6},
      {"Lg", 25, B(S::PuntLongest), F::Integer, 5},
      {"In20", 36, B(S::PuntsInside20), F::Integer, 5}},
     8,
     "FG   FGA  Lg   PAT  Att\r\n",
     "Punt Yards Avg   Lg   In20\r\n",
     {"FG - Field Goals Made, FGA - Field Goals Attempted, Lg - Longest Field Goal,\r\n",
      "PAT - Points After Touchdown, Att - Points After Touchdown Attempted,\r\n",
      "Punt - Punts, Yards - Punting Yards, Avg - Yards per Punt, Lg - Longest\r\n",
      "Punt,  In20 - Punts Landing Inside Opponents' 20-Yard Line.\r\n"}},
    {"&Defense",
     "Defensive Statistics",
     673,
     152,
     58,
     4,
     {S::Tackles},
     {{S::Tackles, 3.6}, {S::SacksTenths, 2.5}},
     false,
     {{"Tckl", 36, B(S::Tackles), F::Integer, 5},
      {"Asst", 38, B(S::Assists), F::Integer, 5},
      {"Sack", 42, B(S::SacksTenths), F::Tenths, 5},
      {"TFL", 38, B(S::TacklesForLoss), F::Integer, 5},
      {"Blkd", 36, B(S::BlockedKicks), F::Integer, 5},
      {"Hurr", 36, B(S::Hurries), F::Integer, 5},
      {"RPly", 42, B(S::RunPlays), F::Integer, 5},
      {"PPly", 42, B(S::PassPlays), F::Integer, 5},
      // Sacks are in tenths already; hurries and blocked passes count a whole each.
      {"PRPct", 48,
       Weighted({{1, S::SacksTenths}, {10, S::Hurries}, {10, S::BlockedKicks}}, 100, {S::PassPlays}),
       F::Tenths, 6},
      {"TkPct", 45, Ratio({S::Tackles, S::Assists}, 1000, {S::PassPlays, S::RunPlays}), F::Tenths, 6}},
     9,
     "Tckl Asst Sack TFL  Blkd Hurr\r\n",
     "RPly PPly PRPct TkPct\r\n",
     {"Tckl - Tackles, Asst - Tackle Assists, Sack - Sacks, TFL - Tackles for Loss,\r\n",
      "Blkd - Passes Blocked, Hurr - Quarterback Hurries, RPly - Rushing Plays on\r\n",
      "Field, PPly - Passing Plays on Field, PRPct - Pass Rush Effectiveness\r\n",
      "Percentage, TkPct - Percentage of Plays Making Tackle.\r\n"}},
    {"Pass &Cover",
     "Pass Coverage Statistics",
     529,
     165,
     40,
     4,
     {S::Interceptions, S::PassesDefended},
     {{S::Interceptions, 0.2}, {S::PassesDefended, 0.4}},
     true,
     {{"Ints", 36, B(S::Interceptions), F::Integer, 5},
      {"IRYd", 36, B(S::InterceptionReturnYards), F::Integer, 5},
      {"TD", 30, B(S::InterceptionReturnTouchdowns), F::Integer, 5},
      {"Cght", 36, B(S::CatchesAllowed), F::Integer, 5},
      {"Defn", 36, B(S::PassesDefended), F::Integer, 5},
      {"PPly", 42, B(S::PassPlays), F::Integer, 5},
      {"PDPct", 48,
       Weighted({{1100, S::Interceptions}, {600, S::PassesDefended}, {-300, S::CatchesAllowed}}, 1,
                {S::PassPlays}, 200),
       F::Tenths, 6}},
     10,
     "Ints IRYd TD   Cght Defn PPly PDPct\r\n",
     nullptr,
     {"Ints - Interceptions, IRYd - Interception Return Yardage, TD - Interception\r\n",
      "Return Touchdowns, Cght - Passes Caught by Covered Receiver, Defn - Passes\r\n",
      "Defensed, PPly - Passing Plays on Field, PDPct - Pass Defense Percentage.\r\n"}},
    {"&Blocking",
     "Blocking Statistics",
     611,
     155,
     50,
     4,
     {S::BlockingChances},
     {{S::BlockingChances, 2.5}},
     false,
     {{"KRB", 42, B(S::KeyRunBlocks), F::Integer, 5},
      {"KRO", 42, B(S::BlockingChances), F::Integer, 5},
      {"BPct", 42, Ratio({S::KeyRunBlocks}, 1000, {S::BlockingChances}), F::Tenths, 6},
      {"SkA", 42, B(S::SacksAllowed), F::Integer, 5},
      {"PPly", 43, B(S::PassPlays), F::Integer, 5},
      {"SPct", 46, Ratio({S::SacksAllowed}, 1000, {S::PassPlays}), F::Tenths, 5},
      {"RPly", 43, B(S::RunPlays), F::Integer, 5},
      {"OPct", 46, Ratio({S::BlockingChances}, 1000, {S::RunPlays}), F::Tenths, 6}},
     11,
     "KRB  KRO  BPct  SkA  PPly SPct RPly OPct\r\n",
     nullptr,
     {"KRB - Key Run Blocks, KRO - Key Run Block Opportunities, BPct - Key Run\r\n",
      "Block Percentage, SkA - Sacks Allowed, PPly - Passing Plays on Field,\r\n",
      "SPct - Sack Allowed Percentage, RPly - Rushing Plays on Field, OPct - Block\r\n",
      "Opportunity Percentage.\r\n"}},
    {"&Misc.",
     "Miscellaneous Statistics",
     665,
     155,
     50,
     12,
     {S::Fumbles, S::FumblesRecovered, S::FumbleReturnTouchdowns, S::FumblesForced, S::PointsScored,
      S::Rushes, S::PassAttempts, S::Catches, S::PuntReturns, S::KickReturns},
     {{S::KickReturns, 2},
      {S::PuntReturns, 2},
      {S::Catches, 2},
      {S::PassAttempts, 15},
      {S::Rushes, 10},
      {S::PointsScored, 2}},
     false,
     {{"Fum", 36, B(S::Fumbles), F::Integer, 5},
      {"Rec", 36, B(S::FumblesRecovered), F::Integer, 5},
      {"TD", 36, B(S::FumbleReturnTouchdowns), F::Integer, 5},
      {"FF", 36, B(S::FumblesForced), F::Integer, 5},
      {"Pts", 36, B(S::PointsScored), F::Integer, 5},
      {"APYds", 55, Sum({S::RushYards, S::ReceivingYards, S::PuntReturnYards, S::KickReturnYards}),
       F::Integer, 6},
      {"YdsPG", 55,
       Ratio({S::RushYards, S::ReceivingYards, S::PuntReturnYards, S::KickReturnYards}, 10, {S::GamesPlayed}),
       F::Tenths, 6},
      {"TotOf", 55, Sum({S::PassYards, S::RushYards}), F::Integer, 6},
      {"YdsPG", 55, Ratio({S::PassYards, S::RushYards}, 10, {S::GamesPlayed}), F::Tenths, 6}},
     7,
     "Fum  Rec  TD   FF\r\n",
     "Pts  APYds YdsPG TotOf YdsPG\r\n",
     {"Fum - Fumbles, Rec - Fumbles Recovered, TD - Fumble Recoveries for Touchdown,\r\n",
      "FF - Fumbles Forced, Pts - Points Scored, APYds - All Purpose Yards (Rushing\r\n",
      "Yards plus Receiving Yards plus Return Yards), YdsPG - All Purpose Yards per\r\n",
      "Game, TotOf - Total Offense (Passing Yards plus Rushing Yards),\r\n",
      "YdsPG - Total Offense per Game.\r\n"}},
}};

// Every division cuts toward zero; a count of 0 or less gives 0. Sums are taken in 64 bits so
// that a damaged record cannot overflow them.
int64_t Quotient(int64_t top, int64_t bottom) { return bottom <= 0 ? 0 : top / bottom; }

// Works in hundredths per attempt, dividing each term by attempts separately and cutting toward
// zero. The total is then divided by 10, so the result is in tenths for the Tenths format.
int PasserRating(const PlayerRecord& p) {
    const int64_t att = p.season(S::PassAttempts);
    if (att <= 0) return 0;
    const int64_t average = Quotient(int64_t{p.season(S::PassYards)} * 100, att);  // hundredths
    // 8.4 times yards per attempt, computed in double and cut toward zero by the cast; an average
    // of 1000 (10.00 yards) gives 8400.
    const auto t = static_cast<int64_t>(8.4 * static_cast<double>(average));
    // With 20 attempts, 12 completions, 200 yards, 2 TD and 1 Int: 3300 + 6000 - 1000 + 8400 =
    // 16700, then / 10 = 1670, shown as 167.0.
    return static_cast<int>((Quotient(int64_t{p.season(S::PassTouchdowns)} * 33000, att) +
                             Quotient(int64_t{p.season(S::PassCompletions)} * 10000, att) -
                             Quotient(int64_t{p.season(S::PassInterceptions)} * 20000, att) + t) /
                            10);
}

// Sums weight x block in 64 bits. With no divisors it returns that sum times scale; otherwise it
// returns sum x scale / divisor sum + offset. For PDPct with 2 Ints, 3 Defn, 5 Cght and 100 PPly:
// 2200 + 1800 - 1500 = 2500, / 100 = 25, + 200 = 225, shown as 22.5.
int Evaluate(const Value& v, const PlayerRecord& p) {
    if (v.kind == Value::PasserRating) return PasserRating(p);
    int64_t top = 0;
    for (const Term& t : v.terms) top += int64_t{t.weight} * p.season(t.block);
    if (v.divisors.empty()) return static_cast<int>(top * v.scale);
    int64_t bottom = 0;
    for (S::Field d : v.divisors) bottom += p.season(d);
    // A divisor sum of 0 or less returns 0 before the offset is added, so PDPct with no passing
    // plays shows 0 rather than 20.0.
    if (bottom <= 0) return 0;
    return static_cast<int>(top * v.scale / bottom + v.offset);
}

// Splits the magnitude into whole units and hundredths so that a negative value keeps a single
// leading minus: 1234 gives "12.34" and -5 gives "-0.05".
std::string HundredthsCell(int v) {
    // Negating in 64 bits keeps the most negative int representable.
    const int64_t a = v < 0 ? -int64_t{v} : v;
    const int64_t cents = a % 100;
    return (v < 0 ? "-" : "") + std::to_string(a / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

// Integer, and any format not listed, prints the plain value.
std::string Cell(int v, Format format) {
    switch (format) {
        case Format::Tenths:
            return TenthsText(v);
        case Format::Hundredths:
            return HundredthsCell(v);
        default:
            return std::to_string(v);
    }
}

// A combo's choice: the first entry named `text` becomes `chosen`; true when that changed it.
bool ChooseByName(const std::vector<std::string>& names, const std::string& text, int& chosen) {
    const auto it = std::find(names.begin(), names.end(), text);
    // A name not in the list, or the one already chosen, leaves `chosen` untouched. With duplicate
    // names, only the first index can be chosen by name.
    if (it == names.end() || static_cast<int>(it - names.begin()) == chosen) return false;
    chosen = static_cast<int>(it - names.begin());
    return true;
}

// Unchecked index: callers must pass 0 <= i < size.
template <typename T>
const T& At(const std::vector<T>& table, int i) {
    return table[static_cast<std::size_t>(i)];
}

}  // namespace

// Categories are numbered from 1. An out-of-range number is clamped, so 0 gives Passing and
// anything past the end gives the last category.
const Category& IndStatCategory(int category) {
    return kCategories[static_cast<std::size_t>(std::clamp(category, 1, kIndStatCategories) - 1)];
}

// Cuts only when the two parts together exceed kIndStatNameLength and the last name alone exceeds
// kIndStatNamePartLength. The first name is then cut to kIndStatNamePartLength bytes, and the last
// name to whatever remains of kIndStatNameLength. The ", " between them is not counted in that
// length.
std::string IndStatDisplayName(const std::string& last, const std::string& first) {
    std::string l = last, f = first;
    if (l.size() + f.size() > static_cast<std::size_t>(kIndStatNameLength) &&
        l.size() > static_cast<std::size_t>(kIndStatNamePartLength)) {
        f = f.substr(0, kIndStatNamePartLength);
        l = l.substr(0, kIndStatNameLength - f.size());
    }
    return l + ", " + f;
}

// schools_ is the league's school count clamped to the school records actually stored, and every
// per-school table is sized to it.
IndividualStatistics::IndividualStatistics(const League& league, const IndividualStatsNames& names)
    : league_(league),
      school_names_(names.school_names),
      abbrevs_(names.school_abbrevs),
      conference_names_(names.conference_names),
      schools_(std::clamp(league.num_schools(), 0, static_cast<int>(league.schools.size()))),
      user_(league.header[CLeagueHeader::UserSchool]) {
    const auto n = static_cast<std::size_t>(schools_);
    // The name and abbreviation lists are padded with empty strings or cut to schools_, so they
    // can be indexed by any school of the league.
    school_names_.resize(n);
    abbrevs_.resize(n);
    // Thirteen conference name slots, the same range of name indexes that conference_of_ accepts
    // below.
    conference_names_.resize(13);
    conference_of_.assign(n, -1);
    games_.assign(n, 0);
    for (int s = 0; s < schools_; ++s) {
        std::string bare = At(abbrevs_, s);
        // Team sorting compares abbreviations with their spaces removed, while the list still
        // shows them as given.
        bare.erase(std::remove(bare.begin(), bare.end(), ' '), bare.end());
        sort_abbrevs_.push_back(std::move(bare));
        // Conference numbers are 1-based and map through the conference record's name index. A
        // school whose number or index is out of range keeps -1, which no conference selection can
        // match.
        const int conf = At(league.schools, s)[SchoolRecord::Conference];
        if (conf >= 1 && conf <= kConferences) {
            const int name = league.conference(conf - 1)[ConferenceRecord::NameIndex];
            if (name >= 0 && name < 13) conference_of_[static_cast<std::size_t>(s)] = name;
        }
        // Counts the weeks of this school's schedule marked played, ignoring entries beyond the
        // stored schedule. Qualifying marks scale with this count.
        for (int week = 1; week <= kWeeksPerSeason; ++week) {
            const auto e = static_cast<std::size_t>(ScheduleIndex(s, week));
            if (e < league.schedule.size() && league.schedule[e].played())
                ++games_[static_cast<std::size_t>(s)];
        }
    }
    // An unset lookup gives an empty name part, so the display name still has its ", ".
    const auto lookup = [](const std::function<std::string(int)>& f, int id) {
        return f ? f(id) : std::string();
    };
    names_.reserve(league.players.size());
    for (const PlayerRecord& p : league.players)
        names_.push_back(IndStatDisplayName(lookup(names.last_name, p[PlayerRecord::LastName]),
                                            lookup(names.first_name, p[PlayerRecord::FirstName])));
    // One key slot per player, written by FillList and read by CompareRows with the player's
    // index.
    keys_.assign(league.players.size(), Keys{});
    // Opens on the user's school and its conference. A user school with no valid conference falls
    // back to conference slot 0.
    if (user_ >= 0 && user_ < schools_) {
        school_ = user_;
        conference_ = std::max(0, At(conference_of_, user_));
    }
}

int IndividualStatistics::games_played(int school) const {
    // Out-of-range schools report 0 games.
    return school >= 0 && school < schools_ ? At(games_, school) : 0;
}

bool IndividualStatistics::OnCategory(int category) {
    // The same category or one out of range changes nothing. A real change also resets the sort to
    // the category's default column.
    if (category < 1 || category > kIndStatCategories || category == category_) return false;
    category_ = category;
    sort_column_ = IndStatCategory(category).default_sort;
    return true;
}

bool IndividualStatistics::OnScope(IndStatScope scope) {
    if (scope == scope_) return false;
    scope_ = scope;
    // Leaving the one-team scope forces qualifiers only, and OnAllPlayers refuses to lift it
    // outside that scope.
    if (scope != IndStatScope::OneTeam) qualifiers_only_ = true;
    return true;
}

bool IndividualStatistics::OnSelectConference(const std::string& text) {
    return ChooseByName(conference_names_, text, conference_);
}

bool IndividualStatistics::OnSelectTeam(const std::string& text) {
    return ChooseByName(school_names_, text, school_);
}

bool IndividualStatistics::OnQualifiersOnly() {
    if (qualifiers_only_) return false;
    qualifiers_only_ = true;
    return true;
}

bool IndividualStatistics::OnAllPlayers() {
    // All players can be listed only for a single team; elsewhere the qualifier filter stays on.
    if (!qualifiers_only_ || scope_ != IndStatScope::OneTeam) return false;
    qualifiers_only_ = false;
    return true;
}

bool IndividualStatistics::HasSchool(int player) const {
    // A school field outside 0..schools_-1 counts as no school; such players show "---" and sort
    // after the rest.
    const int school = At(league_.players, player)[PlayerRecord::School];
    return school >= 0 && school < schools_;
}

bool IndividualStatistics::Shown(int player) const {
    const int school = At(league_.players, player)[PlayerRecord::School];
    // OneTeam compares the raw school field with the chosen school. OneConference needs a school
    // of the league in the chosen conference. Any other scope shows every player.
    switch (scope_) {
        case IndStatScope::OneTeam:
            return school == school_;
        case IndStatScope::OneConference:
            return HasSchool(player) && At(conference_of_, school) == conference_;
        default:
            return true;
    }
}

// `school` must be a school of the league, because games_ is indexed unchecked. Meeting any one
// mark qualifies: the per-game rate times games, cut toward zero. With 11 games, Passing needs 165
// attempts, and Defense needs 39 tackles or 27 sack tenths. Pass Cover's marks_at_least_one turns
// 0.2 x 4 games = 0 into 1 interception.
bool IndividualStatistics::Qualifies(const PlayerRecord& p, int school) const {
    const Category& cat = IndStatCategory(category_);
    const int games = At(games_, school);
    for (const Mark& m : cat.qualifies_by) {
        int mark = static_cast<int>(m.per_game * games);
        if (cat.marks_at_least_one) mark = std::max(mark, 1);
        if (p.season(m.block) >= mark) return true;
    }
    return false;
}

std::vector<IndividualStatistics::Row> IndividualStatistics::FillList() {
    const Category& cat = IndStatCategory(category_);
    std::vector<Row> rows;
    // Keeps one key slot per current player, since CompareRows indexes keys_ by player.
    keys_.resize(league_.players.size());
    for (int i = 0; i < static_cast<int>(league_.players.size()); ++i) {
        const PlayerRecord& p = At(league_.players, i);
        if (!Shown(i)) continue;
        // A player with zero in every listed_by block is left out; for example, a Returns row
        // needs a punt or kick return.
        if (std::none_of(cat.listed_by.begin(), cat.listed_by.end(),
                         [&p](S::Field b) { return p.season(b) != 0; }))
            continue;
        const bool has_school = HasSchool(i);
        const int school = p[PlayerRecord::School];
        // Players without a school skip the qualifier check and are listed whenever shown.
        if (qualifiers_only_ && has_school && !Qualifies(p, school)) continue;
        Row row;
        row.data = i;
        row.icon = p[PlayerRecord::Position] + kIndStatPositionIconBase;
        // The "**" marks the user's players only in scopes where other schools' players appear
        // too.
        const bool marked = has_school && school == user_ && scope_ != IndStatScope::OneTeam;
        row.cells.push_back((marked ? "**" : "") + At(names_, i));
        row.cells.push_back(has_school ? At(abbrevs_, school) : kIndStatNoSchool);
        Keys& keys = keys_[static_cast<std::size_t>(i)];
        // Key slots match column indexes. Slots 2 and 3 hold games played and started, and slots 0
        // and 1 are left alone because name and team sort on text.
        keys[2] = p.season(S::GamesPlayed);
        keys[3] = p.season(S::GamesStarted);
        row.cells.push_back(std::to_string(keys[2]));
        row.cells.push_back(std::to_string(keys[3]));
        std::size_t c = kIndStatFixedColumns;
        for (const Column& col : cat.columns) {
            // Cells keep the formatted text and keys the raw number, so sorting by Pct compares
            // 777 with 90, not "77.7" with "9.0".
            keys[c++] = Evaluate(col.value, p);
            row.cells.push_back(Cell(keys[c - 1], col.format));
        }
        rows.push_back(std::move(row));
    }
    // Rows with equal keys keep their fill order.
    std::stable_sort(rows.begin(), rows.end(), [this](const Row& a, const Row& b) {
        return CompareRows(a.data, b.data, sort_column_) < 0;
    });
    return rows;
}

int IndividualStatistics::CompareRows(int a, int b, int column) const {
    // Column 0 or below sorts by display name, ignoring case, including any "**" prefix-free
    // stored name from names_.
    if (column <= 0) return CompareNoCase(At(names_, a), At(names_, b));
    if (column == 1) {
        // Players without a school ("---") come after every school's.
        const bool ha = HasSchool(a), hb = HasSchool(b);
        if (!ha || !hb) return ha == hb ? 0 : (ha ? -1 : 1);
        return CompareNoCase(At(sort_abbrevs_, At(league_.players, a)[PlayerRecord::School]),
                             At(sort_abbrevs_, At(league_.players, b)[PlayerRecord::School]));
    }
    const int columns = kIndStatFixedColumns + static_cast<int>(IndStatCategory(category_).columns.size());
    // A column past this category's last compares equal, so stable_sort keeps fill order.
    if (column >= columns) return 0;
    const auto k = static_cast<std::size_t>(column);
    // Reads keys FillList stored, so a category change needs a refill before sorting.
    return CompareListNumbers(At(keys_, a)[k], At(keys_, b)[k]);
}

std::vector<std::string> IndividualStatistics::PrintReport(const std::vector<Row>& rows) const {
    const Category& cat = IndStatCategory(category_);
    // Index of the category's last column, counting the fixed columns first.
    const auto last = static_cast<int>(cat.columns.size()) + kIndStatFixedColumns - 1;
    std::vector<std::string> lines = {cat.title, "   "};
    // One block of the report: its heading, then each row's name, position and team and the
    // block's columns.
    const auto block = [&](const std::string& heading, int from, int to, bool games) {
        lines.push_back(heading);
        for (const Row& r : rows) {
            const int position = At(league_.players, r.data)[PlayerRecord::Position];
            ReportRow line;
            // Name 22 wide, position abbreviation 4 wide, team 6 wide; each column then uses its
            // own print_width.
            line.Whole(r.cells[0], 22).Figure(PositionAbbreviation(position), 4, true).Whole(r.cells[1], 6);
            if (games) line.Figure(r.cells[2], 3).Figure(r.cells[3], 3);
            for (int c = from; c <= to; ++c)
                line.Figure(r.cells[static_cast<std::size_t>(c)],
                            static_cast<std::size_t>(
                                cat.columns[static_cast<std::size_t>(c - kIndStatFixedColumns)].print_width));
            lines.push_back(ReportLine(line.text()));
        }
    };
    // For Passing, first_block_last of 11 ends the first block at Int, matching its first heading.
    block(std::string("  Player              Pos Team  GP GS ") + cat.first_heading, kIndStatFixedColumns,
          cat.first_block_last, true);
    // Categories with a null second_heading print one block, so their first_block_last is the last
    // column; Returns' 11 covers all eight of its columns.
    if (cat.second_heading != nullptr) {
        lines.push_back("   ");
        block(std::string("  Player              Pos Team  ") + cat.second_heading, cat.first_block_last + 1,
              last, false);
    }
    lines.push_back("   ");
    // Legend lines already end in "\r\n" and are copied as they stand.
    for (const char* l : cat.legend) lines.push_back(l);
    return lines;
}

}  // namespace elm
