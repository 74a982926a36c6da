/*
 * Builds the Players of the Week rows from the league's table, skipping entries without a
 * position. The single best game score on each side gets a name prefix and an icon, and each
 * entry's statistics are formatted by position. ComparePlayersOfWeek orders two rows by a column,
 * and SortPlayersOfWeek applies it with a stable sort, so rows equal in that column keep their
 * order.
 */
#include "season/players_of_week.h"

#include <algorithm>
#include <cctype>

#include "engine/position_names.h"
#include "platform/index.h"

namespace elm {

namespace {

using PW = PlayersOfWeekRow;
constexpr int kOffensiveIcon = 85;
constexpr int kDefensiveIcon = 86;
constexpr int kPlainIcon = 98;

int F(const PlayersOfWeekRow& r, int k) { return r.figure(k); }
std::string N(int value) { return std::to_string(value); }

// Compares without regard to case, byte by byte. When one text is a prefix of the other the
// shorter comes first, so "Smith" sorts before "smithson".
int CompareText(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

template <typename T>
int CompareValue(T a, T b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

// Figures are read in a position-dependent order; a quarterback shows figure 1 completions for
// figure 0 attempts. Sacks are kept in tenths, so 25 prints as "2.5". A position that matches no
// branch gives an empty text.
std::string PlayerOfWeekStatistics(const PlayersOfWeekRow& r) {
    const int position = r[PW::Position];
    if (position == QB)
        return N(F(r, 1)) + "-for-" + N(F(r, 0)) + ", " + N(F(r, 2)) + " yds, " + N(F(r, 3)) + " TD, " +
               N(F(r, 4)) + " Int";
    if (position == RB || position == FB)
        return N(F(r, 0)) + "-" + N(F(r, 1)) + " yds, " + N(F(r, 2)) + " TD";
    if (position == TE || position == WR)
        return N(F(r, 0)) + " receptions, " + N(F(r, 1)) + " yds, " + N(F(r, 2)) + " TD";
    if (position >= C && position <= T)
        return N(F(r, 0)) + "-" + N(F(r, 2)) + " blocks, " + N(F(r, 1)) + " SkA";
    if (position == P || position == K)
        return N(F(r, 0)) + "-" + N(F(r, 1)) + " FG, " + N(F(r, 2)) + " Lg, " + N(F(r, 3)) + "-" +
               N(F(r, 4)) + " PAT";
    if (position < DE || position > S) return {};
    return N(F(r, 0)) + " Tck, " + N(F(r, 1)) + " Ast, " + N(F(r, 2) / 10) + "." + N(F(r, 2) % 10) +
           " Sck, " + N(F(r, 3)) + " Int, " + N(F(r, 4)) + " Defn";
}

// The number a row is ranked by within its position: yards (figure 2) for quarterbacks, figure 1
// for the running and receiving positions, figure 0 for linemen, figures 0 and 3 for kickers, and
// figures 0, 2 and 3 for anyone else.
int PlayerOfWeekValue(const PlayersOfWeekRow& r) {
    const int position = r[PW::Position];
    if (position == QB) return F(r, 2);
    if (position >= RB && position <= WR) return F(r, 1);
    if (position >= C && position <= T) return F(r, 0);
    if (position == P || position == K) return F(r, 0) + F(r, 3);
    return F(r, 0) + F(r, 2) + F(r, 3);
}

std::vector<PlayerOfWeekLine> BuildPlayersOfWeek(const League& league, const HonoursNames& names) {
    const auto& table = league.players_of_week;
    // The week's best of each side: the highest game score, the earlier entry on a tie.
    int best[2] = {-1, -1};
    // A side still at -1 has no entry yet; the strict > keeps the earlier entry on equal scores.
    for (std::size_t e = 0; e < table.size(); ++e) {
        const int position = table[e][PW::Position];
        if (position <= 0) continue;
        const int side = IsDefender(position) ? 1 : 0;
        if (best[side] < 0 || table[e][PW::GameScore] > table[At(best[side])][PW::GameScore])
            best[side] = static_cast<int>(e);
    }
    std::vector<PlayerOfWeekLine> lines;
    for (std::size_t e = 0; e < table.size(); ++e) {
        const PlayersOfWeekRow& r = table[e];
        const int position = r[PW::Position];
        if (position <= 0) continue;
        PlayerOfWeekLine line;
        line.entry = static_cast<int>(e);
        line.position = position;
        std::string marker;
        line.icon = kPlainIcon;
        // The two sides differ, so an entry is marked at most once.
        if (static_cast<int>(e) == best[0]) marker = "**", line.icon = kOffensiveIcon;
        if (static_cast<int>(e) == best[1]) marker = "$$", line.icon = kDefensiveIcon;
        line.name = marker + names.Last(r[PW::LastName]) + ", " + names.First(r[PW::FirstName]);
        line.position_text = PositionAbbreviation(position);
        line.team = names.School(r[PW::School]);
        line.conference = names.ConferenceAbbrev(r[PW::ConferenceName]);
        line.statistics = PlayerOfWeekStatistics(r);
        // Position outweighs the value: a position-1 row with value 250 keys 160250, above any
        // position-2 row with a value under 10000.
        line.statistics_key = PlayerOfWeekValue(r) + static_cast<int64_t>(17 - position) * 10000;
        lines.push_back(std::move(line));
    }
    return lines;
}

int ComparePlayersOfWeek(const PlayerOfWeekLine& a, const PlayerOfWeekLine& b, int column) {
    switch (column) {
        case 0:
            return CompareText(a.name, b.name);
        case 1:
            return CompareValue(a.position, b.position);
        case 2:
            return CompareText(a.team, b.team);
        case 3:
            return CompareText(a.conference, b.conference);
        case 4:
            // The arguments are swapped, so larger keys, and so lower position numbers, come
            // first.
            return CompareValue(b.statistics_key, a.statistics_key);
        default:
            return 0;
    }
}

void SortPlayersOfWeek(std::vector<PlayerOfWeekLine>& lines, int column) {
    // stable_sort keeps rows that compare equal in their previous order.
    std::stable_sort(lines.begin(), lines.end(),
                     [column](const PlayerOfWeekLine& a, const PlayerOfWeekLine& b) {
                         return ComparePlayersOfWeek(a, b, column) < 0;
                     });
}

}  // namespace elm
