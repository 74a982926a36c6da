/*
 * Builds the post-season game list for the current year, either bowls or playoff rounds depending
 * on the PostSeason option, plus its printout and each game's past results. BuildBowlList walks
 * the games in order: the name comes from the game's tier or bowl record, FindTeams reads the two
 * schools from the schedule for that game's week, and the payoff, host city, tie-in description
 * and matchup text follow from the league header and the fixed bowl table. Payoffs, the conference
 * order and season records are computed once per list. BowlHistoryRows reads one game's results
 * from the season history.
 */
#include "season/bowl_list.h"

#include <algorithm>
#include <cstdio>

#include "files/game_options.h"
#include "platform/index.h"
#include "records/season_history.h"
#include "season/season_awards.h"
#include "shell/report_cell.h"

namespace elm {

namespace {

using SE = ScheduleEntry;

constexpr int kNamedConferences = 13;
constexpr int kPlayedIconShift = 5;
constexpr int kLocationChars = 40;
constexpr int kDescriptionChars = 256;

// Payoff shares by round, in ten-thousandths of the summed payout of the round's games.
struct RoundPay {
    int first_game, last_game;  // the round's games j
    int first_bowl, last_bowl;  // whose payouts it sums, P(k)
    int share;                  // of 10,000
};
// The championship takes 30% of P(1); each semifinal 15% of P(2)+P(3); each quarterfinal 7.5% of
// P(4..7); each second-round game 3.75% of P(8..15) and each first-round game 3.75% of P(16..23).
constexpr RoundPay kPlayoffPay[] = {
    {0, 0, 1, 1, 3000}, {1, 2, 2, 3, 1500}, {3, 6, 4, 7, 750}, {7, 14, 8, 15, 375}, {15, 22, 16, 23, 375},
};

// One playoff round: its game numbers, the post-season week it is played in and its base icon.
struct Tier {
    int first_game, last_game, week, icon;
    const char* name;  // playoff name; the game's number in its round follows unless it is alone
};
constexpr Tier kTiers[] = {
    {0, 0, 20, 70, "Championship Game"},   {1, 2, 19, 71, "Semifinal Game "},
    {3, 6, 18, 72, "Quarterfinal Game "},  {7, 14, 17, 73, "Second Round Game "},
    {15, 22, 16, 74, "First Round Game "},
};

// Any game number outside the tiers falls back to the first round, the last tier.
const Tier& TierOf(int game) {
    for (const Tier& t : kTiers)
        if (game >= t.first_game && game <= t.last_game) return t;
    return kTiers[4];
}

bool Playoffs(const League& league) { return league.header.option(GameOptions::PostSeason) == 1; }

const SeasonHistory HistoryOf(const League& league, int season) {
    return SeasonHistory(const_cast<SeasonHistoryRecord&>(league.season_history_entry(season)));
}

std::string Cut(std::string text, int chars) {
    if (static_cast<int>(text.size()) > chars) text.resize(At(chars));
    return text;
}

std::string LocationText(const League& league, const HonoursNames& names, int city) {
    // Cities are numbered from 1; 0 or any number past the city table gives the no-location text.
    if (city < 1 || city > static_cast<int>(league.fixed.cities.size())) return kNoLocation;
    const int state = league.fixed.city(city - 1)[CityRecord::State];
    return Cut(names.City(city) + ", " + names.StateShort(state), kLocationChars);
}

std::string TieInSide(int tie_in, int place, const std::array<int, 13>& order, const HonoursNames& names) {
    // Tie-ins above 13 are at-large, 0 or less means the final ranking, and 1 to 13 name the
    // conference ranked that strong: tie-in 2 with place 3 gives the second-strongest conference's
    // name and #3.
    if (tie_in > kNamedConferences) return "At-Large Team";
    const std::string side =
        tie_in <= 0 ? std::string("Final Ranking") : names.Conference(order[At(tie_in - 1)]);
    return side + " #" + std::to_string(place);
}

std::string TeamText(const HonoursNames& names, int school, const SeasonResults& r) {
    // Gives for example School (8-3) , or School (7-3-1)  when ties are above zero; the trailing
    // space separates it from the score or vs.
    std::string text = names.School(school) + " (" + std::to_string(r.wins) + "-" + std::to_string(r.losses);
    if (r.ties > 0) text += "-" + std::to_string(r.ties);
    return text + ") ";
}

// Whether the playoff round of game j has come by `week`.
bool RoundDetermined(int game, int week) {
    // The first and second rounds (games 7-22) count as determined from week 16, quarterfinals
    // (3-6) from 18, semifinals (1-2) from 19 and the championship (0) from 20; game 10 is set at
    // week 16, game 4 not until 18.
    if (week < 16) return false;
    if (game <= 6 && week < 18) return false;
    if (game <= 2 && week < 19) return false;
    if (game == 0 && week < 20) return false;
    return true;
}

// The first round's sites are known once week 15 is over, each later round's a week after.
int HostCityOfPlayoff(const League& league, int game, int team) {
    const Tier& tier = TierOf(game);
    // Before the round's own week, or with no known team, the site is 0; from that week on it is
    // the neutral site in that team's schedule entry for the round.
    if (league.header[CLeagueHeader::Week] <= tier.week - 1 || team < 0) return 0;
    return NeutralSiteCity(league.schedule_entry(team, tier.week)[SE::Site]);
}

void FindTeams(const League& league, bool playoffs, BowlGameRow& row) {
    const int week = PostSeasonWeek(row.game);
    // Only schools with a full season of schedule entries are scanned, so schedule_entry stays
    // inside the schedule.
    const int n = std::min(league.num_schools(), static_cast<int>(league.schedule.size()) / kWeeksPerSeason);
    for (int s = 0; s < n; ++s) {
        // PostSeasonGame is stored 1-based; the first school found fills team_a, the second
        // team_b, and the scan stops there.
        if (league.schedule_entry(s, week)[SE::PostSeasonGame] != row.game + 1) continue;
        (row.team_a < 0 ? row.team_a : row.team_b) = s;
        if (row.team_b >= 0) break;
    }
    // While the first round is played, a second-round game knows only its seeded team, whom
    // the post-season schedule has marked in week 17.
    if (playoffs && league.header[CLeagueHeader::Week] == 16 && row.game >= 7 && row.game <= 14) {
        row.team_a = row.team_b = -1;
        for (int s = 0; s < n; ++s)
            if (league.schedule_entry(s, 17)[SE::Kind] == row.game - 6) {
                row.team_a = s;
                break;
            }
    }
    if (row.team_a >= 0) {
        const ScheduleEntry& a = league.schedule_entry(row.team_a, week);
        // Whether the game was played is taken from team_a's entry; each side's points come from
        // its own entry.
        row.played = a.played();
        if (row.played) row.points_a = a[SE::PointsFor];
    }
    if (row.team_b >= 0) {
        const ScheduleEntry& b = league.schedule_entry(row.team_b, week);
        if (b.played()) row.points_b = b[SE::PointsFor];
    }
}

std::string MatchupText(const BowlGameRow& row, const HonoursNames& names,
                        const std::vector<SeasonResults>& results) {
    auto record = [&](int s) { return At(s) < results.size() ? results[At(s)] : SeasonResults{}; };
    // The higher score is listed first; a tie or a missing team_b keeps team_a first.
    const bool b_first = row.team_b >= 0 && row.points_a < row.points_b;
    const int first = b_first ? row.team_b : row.team_a;
    const int second = b_first ? row.team_a : row.team_b;
    const int first_points = b_first ? row.points_b : row.points_a;
    const int second_points = b_first ? row.points_a : row.points_b;
    std::string text = TeamText(names, first, record(first));
    text += row.played ? std::to_string(first_points) + ", " : std::string(" vs ");
    // Before play the text reads School (8-3)  vs and then the opponent, or the to-be-determined
    // text when there is none.
    if (second < 0) return text + kOpponentToBeDetermined;
    text += TeamText(names, second, record(second));
    if (row.played) text += std::to_string(second_points);
    return text;
}

}  // namespace

int PostSeasonWeek(int game) { return TierOf(game).week; }
int PostSeasonIcon(int game) { return TierOf(game).icon; }

std::string PlayoffGameName(int game) {
    const Tier& t = TierOf(game);
    if (t.first_game == t.last_game) return t.name;
    // Numbers count from 1 within the round: game 9 is Second Round Game 3, and the single
    // championship game gets no number.
    return t.name + std::to_string(game - t.first_game + 1);
}

// c counts tens of thousands of dollars, printed with thousands separators: 5 gives $50,000, 305
// gives $3,050,000 and 12345 gives $123,450,000. Lower groups are zero-padded only when a higher
// group was printed.
std::string PayoffText(int c) {
    char part[16];
    std::string text = "$";
    bool higher = false;
    if (c >= 100000) {
        text += std::to_string(c / 100000) + ",";
        higher = true;
    }
    if (c >= 100000 || (c / 100) % 1000 >= 1) {
        std::snprintf(part, sizeof part, higher ? "%03d," : "%d,", (c / 100) % 1000);
        text += part;
        higher = true;
    }
    std::snprintf(part, sizeof part, higher ? "%02d" : "%d", c % 100);
    return text + part + "0,000";
}

std::array<int, kPostSeasonGames> PostSeasonPayoffs(const League& league) {
    const auto& bowls = league.fixed.bowls;
    const int64_t level = league.header[CLeagueHeader::PriceLevel];
    // P(k) is bowl k's payout times the header price level, in 64 bits; bowl numbers outside the
    // table pay 0.
    auto p = [&](int k) -> int64_t {
        return k >= 1 && k <= static_cast<int>(bowls.size())
                   ? league.fixed.bowl(k - 1)[BowlRecord::Payout] * level
                   : 0;
    };
    std::array<int, kPostSeasonGames> pay{};
    if (!Playoffs(league)) {
        // Bowl seasons: game j pays 30% of P(j+1), so a product of 2,000 gives 600.
        for (int j = 0; j < kPostSeasonGames; ++j) pay[At(j)] = static_cast<int>(p(j + 1) * 3000 / 10000);
        return pay;
    }
    for (const RoundPay& r : kPlayoffPay) {
        int64_t sum = 0;
        for (int k = r.first_bowl; k <= r.last_bowl; ++k) sum += p(k);
        for (int j = r.first_game; j <= r.last_game; ++j)
            pay[At(j)] = static_cast<int>(sum * r.share / 10000);
    }
    return pay;
}

std::array<int, 13> ConferenceStrengthOrder(const League& league) {
    std::array<int, kNamedConferences> strength{};
    for (int n = 0; n < kNamedConferences; ++n) {
        int s = 0;
        for (const ConferenceRecord& c : league.conferences) {
            if (c[ConferenceRecord::NameIndex] != n) continue;
            const int value = c[ConferenceRecord::StrengthAtCreation];
            // A name's strength is a running average over its records in table order: values 60,
            // 80, 70 give 60, then 70, then 70. While s is below 1, the next value replaces it
            // outright.
            s = s < 1 ? value : (s + value) / 2;
        }
        strength[At(n)] = s;
    }
    std::array<int, kNamedConferences> order{};
    for (int i = 0; i < kNamedConferences; ++i) order[At(i)] = i;
    // Strongest first; stable_sort keeps equal strengths in name-index order.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return strength[At(a)] > strength[At(b)]; });
    return order;
}

BowlList BuildBowlList(const League& league, const HonoursNames& names) {
    BowlList list;
    list.playoffs = Playoffs(league);
    const int year = league.header[CLeagueHeader::Year];
    const int week = league.header[CLeagueHeader::Week];
    list.caption =
        std::string(list.playoffs ? "Playoff Games for " : "Bowl Games for ") + std::to_string(year);
    const auto pay = PostSeasonPayoffs(league);
    const auto order = ConferenceStrengthOrder(league);
    const std::vector<SeasonResults> results = CountSeasonResults(league);
    for (int j = 0; j < kPostSeasonGames; ++j) {
        BowlGameRow row;
        row.game = j;
        row.name = list.playoffs ? PlayoffGameName(j) : names.Bowl(j + 1);
        FindTeams(league, list.playoffs, row);
        // A played game's icon is its tier's icon plus 5, so a played championship shows 75
        // instead of 70.
        row.icon = PostSeasonIcon(j) + (row.played ? kPlayedIconShift : 0);
        const BowlRecord bowl = At(j) < league.fixed.bowls.size() ? league.fixed.bowl(j) : BowlRecord{};
        row.host_city = list.playoffs ? HostCityOfPlayoff(league, j, row.team_a) : bowl[BowlRecord::HostCity];
        if (row.host_city < 1) row.host_city = 0;
        row.location = LocationText(league, names, row.host_city);
        row.payoff = pay[At(j)];
        row.payoff_text = PayoffText(row.payoff);
        const std::string tie_in =
            TieInSide(bowl[BowlRecord::TieIn1], bowl[BowlRecord::Place1], order, names) + " vs " +
            TieInSide(bowl[BowlRecord::TieIn2], bowl[BowlRecord::Place2], order, names);
        row.description = list.playoffs
                              ? std::string(kPlayoffDescription)
                              : Cut("Played at " + row.location + ": " + tie_in + ".", kDescriptionChars - 1);
        // Playoff games show not-determined until their round's week; bowls show their tie-ins
        // through week 15 or while team_a is unknown; only after that is the matchup or score
        // written.
        if (list.playoffs && !RoundDetermined(j, week))
            row.matchup = kMatchupNotDetermined;
        else if (!list.playoffs && (week <= 15 || row.team_a < 0))
            // A bowl keeps showing what it is tied to until the schedule has put teams in it.
            row.matchup = tie_in;
        else if (row.team_a < 0)
            row.matchup = kMatchupNotDetermined;
        else
            row.matchup = MatchupText(row, names, results);
        list.rows.push_back(std::move(row));
    }
    return list;
}

std::vector<std::string> BowlListPrintLines(const BowlList& list) {
    std::vector<std::string> lines;
    lines.push_back(list.caption);
    lines.push_back("   ");
    lines.push_back("  Game                   Matchup\r\n");
    for (const BowlGameRow& r : list.rows)
        lines.push_back(ReportRow().Whole(r.name, 25).Figure(r.matchup, 53).text() + "\r\n");
    lines.push_back("   ");
    lines.push_back("  Game                   Location                 Payoff\r\n");
    for (const BowlGameRow& r : list.rows)
        lines.push_back(ReportRow().Whole(r.name, 25).Whole(r.location, 25).Figure(r.payoff_text, 12).text() +
                        "\r\n");
    return lines;
}

std::vector<BowlGameHistoryRow> BowlHistoryRows(const League& league, int game, const HonoursNames& names) {
    std::vector<BowlGameHistoryRow> rows;
    if (game < 0 || game >= kPostSeasonGames) return rows;
    const int year = league.header[CLeagueHeader::Year];
    for (int s = 0; s < static_cast<int>(league.season_history.size()); ++s) {
        const PostSeasonGame g = HistoryOf(league, s).PostSeason(game);
        // A season where neither side scored above 0 is taken as not played and skipped.
        if (g.points_a <= 0 && g.points_b <= 0) continue;
        auto side = [&](int school, int points) {
            return names.School(school) + " " + std::to_string(points);
        };
        const std::string result = g.points_a < g.points_b
                                       ? side(g.school_b, g.points_b) + ", " + side(g.school_a, g.points_a)
                                       : side(g.school_a, g.points_a) + ", " + side(g.school_b, g.points_b);
        // Season index s is shown as the header year minus s, and the winner is listed first, team
        // a on a tie.
        rows.push_back({s, year - s, result});
    }
    return rows;
}

std::string BowlHistoryCaption(bool playoffs) {
    return playoffs ? "Playoff Game History" : "Bowl Game History";
}

std::vector<std::string> BowlHistoryPrintLines(bool playoffs, const std::string& game_name,
                                               const std::vector<BowlGameHistoryRow>& rows) {
    std::vector<std::string> lines;
    lines.push_back(BowlHistoryCaption(playoffs) + ", " + game_name);
    lines.push_back("   ");
    lines.push_back("Year      Result\r\n");
    for (const BowlGameHistoryRow& r : rows)
        lines.push_back(ReportRow().Figure(std::to_string(r.year), 10).Figure(r.result, 50).text() + "\r\n");
    return lines;
}

}  // namespace elm
