// The end of a game: the most valuable player, and everything the game writes back into the
// league (wear, mood and development of the players, the week's standouts, the schools'
// all-time totals, the season statistics and the record book's single-game tables).

#include <algorithm>
#include <bitset>
#include <span>
#include <utility>
#include <vector>

#include "engine/mail_types.h"
#include "engine/rated_attribute.h"
#include "sim/game_engine.h"
#include "sim/game_records.h"
#include "sim/text_append.h"

namespace elm {

namespace {

using GP = GamePlayer;

// The game score of one player; every product truncated on its own.
int GameScore(const GamePlayer& g) {
    // Reads one figure of the game slot. The formula below reaches the slot only through this.
    auto v = [&g](GP::Field field) { return g[field]; };
    // Each product is computed before it is divided, so 7 rushing yards give 3*7/2 = 10. The
    // difference terms take 40 off for each missed field goal and 9 for each incompletion, and a
    // key block nets 35 while each drawn chance adds 10. For example, a quarterback going 20 of 30
    // for 250 yards with 2 touchdowns and 1 interception scores 156 + 90 - 55 + 180 - 90 = 281.
    return 3 * v(GP::RushYards) / 2 + 3 * v(GP::Carries) / 2 + 35 * v(GP::RushTouchdowns) +
           5 * v(GP::Receptions) + 2 * v(GP::ReceivingYards) - 5 * v(GP::Drops) + v(GP::CompletionsAllowed) +
           40 * v(GP::ReceivingTouchdowns) + 60 * v(GP::PuntReturnTouchdowns) +
           60 * v(GP::KickReturnTouchdowns) - 35 * v(GP::Fumbles) + 10 * v(GP::FumblesRecovered) +
           60 * v(GP::FumbleReturnTouchdowns) + 10 * v(GP::SacksTenths) + 70 * v(GP::Interceptions) +
           70 * v(GP::InterceptionReturnTouchdowns) + 80 * v(GP::FieldGoalsMade) +
           40 * (v(GP::FieldGoalsMade) - v(GP::FieldGoalAttempts)) + v(GP::PuntYards) / 5 +
           25 * v(GP::PuntsInside20) + 18 * v(GP::Tackles) + 7 * v(GP::AssistedTackles) +
           4 * v(GP::TacklesForLoss) + 5 * v(GP::PassYards) / 8 + 45 * v(GP::PassTouchdowns) -
           55 * v(GP::InterceptionsThrown) + 9 * v(GP::PassCompletions) +
           9 * (v(GP::PassCompletions) - v(GP::PassAttempts)) + 45 * v(GP::KeyBlocks) +
           10 * (v(GP::DrawnKeyBlocks) - v(GP::KeyBlocks)) - 40 * v(GP::SacksAllowed) +
           2 * v(GP::InterceptionReturnYards) / 5;
}

using PS = PlayerSeasonRecord;

// Season-block sums: statistic of the season block += game figure.
struct SeasonSum {
    // The season-block statistic that receives the sum.
    PS::Field season;
    // The game-slot figure added to it.
    GP::Field slot;
};
// AddSums walks this table in order, and each row adds one game figure to one season total. A new
// season sum needs only one more row here.
constexpr SeasonSum kSeasonSums[] = {
    {PS::GamesPlayed, GP::Played},
    {PS::GamesStarted, GP::PlayedScrimmage},
    {PS::PassAttempts, GP::PassAttempts},
    {PS::PassCompletions, GP::PassCompletions},
    {PS::PassYards, GP::PassYards},
    {PS::PassTouchdowns, GP::PassTouchdowns},
    {PS::PassInterceptions, GP::InterceptionsThrown},
    {PS::Sacked, GP::TimesSacked},
    {PS::SackYards, GP::SackYardsLost},
    {PS::Rushes, GP::Carries},
    {PS::RushYards, GP::RushYards},
    {PS::RushTouchdowns, GP::RushTouchdowns},
    {PS::RushStuffed, GP::RunsNoGain},
    {PS::RushYardsLost, GP::NoGainYardsLost},
    {PS::Catches, GP::Receptions},
    {PS::ReceivingYards, GP::ReceivingYards},
    {PS::ReceivingTouchdowns, GP::ReceivingTouchdowns},
    {PS::PuntReturns, GP::PuntReturns},
    {PS::PuntReturnYards, GP::PuntReturnYards},
    {PS::PuntReturnTouchdowns, GP::PuntReturnTouchdowns},
    {PS::KickReturns, GP::KickReturns},
    {PS::KickReturnYards, GP::KickReturnYards},
    {PS::KickReturnTouchdowns, GP::KickReturnTouchdowns},
    {PS::Fumbles, GP::Fumbles},
    {PS::FumblesRecovered, GP::FumblesRecovered},
    {PS::FumbleReturnTouchdowns, GP::FumbleReturnTouchdowns},
    {PS::FumblesForced, GP::ForcedFumbles},
    {PS::KeyRunBlocks, GP::KeyBlocks},
    {PS::BlockingChances, GP::DrawnKeyBlocks},
    {PS::SacksAllowed, GP::SacksAllowed},
    {PS::Tackles, GP::Tackles},
    {PS::Assists, GP::AssistedTackles},
    {PS::TacklesForLoss, GP::TacklesForLoss},
    {PS::SacksTenths, GP::SacksTenths},
    {PS::Interceptions, GP::Interceptions},
    {PS::InterceptionReturnYards, GP::InterceptionReturnYards},
    {PS::InterceptionReturnTouchdowns, GP::InterceptionReturnTouchdowns},
    {PS::FieldGoals, GP::FieldGoalsMade},
    {PS::FieldGoalAttempts, GP::FieldGoalAttempts},
    {PS::ExtraPoints, GP::ExtraPointsMade},
    {PS::ExtraPointAttempts, GP::ExtraPointAttempts},
    {PS::Punts, GP::Punts},
    {PS::PuntYards, GP::PuntYards},
    {PS::PuntsInside20, GP::PuntsInside20},
    {PS::PointsScored, GP::Points},
};
// Only for players who are not quarterbacks (for them these slot ints hold other figures).
constexpr SeasonSum kNonQuarterbackSums[] = {
    {PS::PassPlays, GP::PassPlaysOnField},
    {PS::RunPlays, GP::RunPlaysOnField},
    {PS::YardsAfterCatch, GP::YardsAfterCatch},
    {PS::Targets, GP::TimesTargeted},
    {PS::Drops, GP::Drops},
    {PS::BlockedKicks, GP::PassesBlocked},
    {PS::PassesDefended, GP::PassesDefended},
    {PS::CatchesAllowed, GP::CompletionsAllowed},
    {PS::Hurries, GP::Hurries},
};
// Longest gains: season-block statistic, the game's longest, the count that must be above 0.
struct SeasonLongest {
    // The season-block high that may be raised.
    PS::Field season;
    // The game's longest of that kind.
    GP::Field slot;
    // The game figure that must be above 0 before the longest is considered.
    GP::Field count;
};
// Used by AddSeasonStatistics. A season high only ever rises, and only from a game where the
// player had at least one of the counted plays.
constexpr SeasonLongest kSeasonLongest[] = {
    {PS::PassLongest, GP::PassLongest, GP::PassCompletions},
    {PS::RushLongest, GP::LongestRun, GP::Carries},
    {PS::ReceivingLongest, GP::LongestReception, GP::Receptions},
    {PS::LongestFieldGoal, GP::LongestFieldGoal, GP::FieldGoalsMade},
    {PS::PuntLongest, GP::LongestPunt, GP::Punts},
};

// Attributes (numbers 1..40) that playing does not develop.
constexpr bool NotDevelopedByPlay(int attribute) {
    // Any number not listed here, from 1 up to kDevelopedAttributes, is grown by
    // ApplyGameExperience.
    switch (attribute) {
        case 6:
        case 7:
        case 10:
        case 11:
        case 14:
        case 16:
        case 20:
        case 21:
        case 22:
        case 25:
        case 28:
        case 30:
        case 39:
            return true;
        default:
            return false;
    }
}

// The attributes playing develops, in number order.
constexpr int kPlayDevelopedCount = [] {
    // Counted at compile time, so the array below holds exactly one entry per attribute that
    // playing develops.
    int n = 0;
    for (int k = 1; k <= kDevelopedAttributes; ++k) n += NotDevelopedByPlay(k) ? 0 : 1;
    return n;
}();
// Filled in ascending attribute number. ApplyGameExperience turns each number k into the
// development index k-1.
constexpr std::array<int, kPlayDevelopedCount> kPlayDeveloped = [] {
    std::array<int, kPlayDevelopedCount> list{};
    std::size_t n = 0;
    for (int k = 1; k <= kDevelopedAttributes; ++k)
        if (!NotDevelopedByPlay(k)) list[n++] = k;
    return list;
}();

// The season sums of one player, written out in full by the compiler: every player of
// every game goes through them.
template <std::size_t N, std::size_t... I>
void AddSums(PlayerRecord& p, const GamePlayer& g, const SeasonSum (&sums)[N], std::index_sequence<I...>) {
    ((p.season(sums[I].season) += g[sums[I].slot]), ...);
}
// Builds an index sequence from the table's size, so each row becomes one fold term above.
template <std::size_t N>
void AddSums(PlayerRecord& p, const GamePlayer& g, const SeasonSum (&sums)[N]) {
    // Expands to one += per table row, with no loop at run time.
    AddSums(p, g, sums, std::make_index_sequence<N>{});
}

}  // namespace

// Scores every valid slot and adds a tenth of each score to the player's Hall of Fame score. The
// MVP is the highest score after the winning side's players get 150 more. The score stored back in
// the slot carries 150 more for quarterbacks and running backs instead, and RecordStandouts ranks
// players by that stored value.
void GameEngine::WriteGameMvp() {
    // On a tie the winner is -1, which matches neither side 0 nor 1, so no one gets the winner's
    // bonus.
    const int winner = s_.Score[0] > s_.Score[1] ? 0 : (s_.Score[1] > s_.Score[0] ? 1 : -1);
    // best_score starts at 0, so only a score above 0 can make an MVP.
    int best = -1, best_score = 0;
    for (int slot = 0; slot < kGameSlots; ++slot) {
        if (!SlotValid(slot)) continue;
        GamePlayer& g = s_.players[static_cast<std::size_t>(slot)];
        int score = GameScore(g);
        // Every valid slot has its depth-list mark cleared here.
        g[GP::InDepthList] = 0;
        PlayerRecord& p = league_.player(g[GP::PlayerIndex]);
        // The tenth truncates and may be negative, so a score of 456 adds 45 and a score of -25
        // takes 2 off. The total is capped at 32767.
        p[PlayerRecord::HallOfFameScore] = std::min(32767, p[PlayerRecord::HallOfFameScore] + score / 10);
        // The winner's 150 counts only for the MVP comparison and is taken back two lines below.
        if (SideOfSlot(slot) == winner) score += 150;
        // The comparison is strict, so on equal scores the earlier slot keeps the MVP.
        if (score > best_score) {
            best_score = score;
            best = slot;
        }
        if (SideOfSlot(slot) == winner) score -= 150;
        const int pos = g[GP::Position];
        if (pos == QB || pos == RB) score += 150;
        // Overwrites this slot figure with the game score used for standouts. For example, a
        // losing running back scoring 200 stores 350.
        g[GP::OnFieldFlag] = score;
    }
    mvp_slot_ = best;
    // Cleared first so that a game without an MVP leaves -1.
    s_.MvpPlayer = -1;
    if (best < 0) return;  // nobody scored above 0: no MVP
    const GamePlayer& g = s_.players[static_cast<std::size_t>(best)];
    s_.MvpPlayer = g[GP::PlayerIndex];
    PlayerRecord& p = league_.player(g[GP::PlayerIndex]);
    // Only the MVP gains popularity, capped at 100.
    p[PlayerRecord::Popularity] = std::min(100, p[PlayerRecord::Popularity] + RandInt(2, 5));

    // The MVP line is built once, then used as the step's play text, written to the game log, and
    // added to the box score when that is on.
    scratch_ = "\r\nGame MVP: ";
    scratch_ += setup_.abbreviations[static_cast<std::size_t>(SideOfSlot(best))];
    scratch_ += ' ';
    AppendInt(scratch_, g[GP::Uniform]);
    scratch_ += ' ';
    scratch_ += first_names_[static_cast<std::size_t>(best)].data();
    scratch_ += ' ';
    scratch_ += last_names_[static_cast<std::size_t>(best)].data();
    scratch_ += "\r\n";
    play_text_ = scratch_;
    LogText(scratch_);
    if (setup_.box_score_on) sink_.ScoringLine(scratch_);
}

void GameEngine::UpdatePlayersAfterGame() {
    // The game totals carry the points, so the all-time totals take them once from there.
    for (int side = 0; side < kSides; ++side) s_.TeamGameTotals[side][TotalPoints] = s_.Score[side];
    // These steps draw random numbers, so their order decides which draw each player receives.
    UpdatePlayerWear();
    // Relies on the per-slot game scores that WriteGameMvp stores, so the MVP must be chosen
    // before this call.
    RecordStandouts();
    AddTeamHistory();
    ApplyGameExperience();
    for (int side = 0; side < kSides; ++side) {
        // Only a side that trailed at some point and still won is considered.
        if (!s_.TrailedFlags[side] || s_.Score[side] <= s_.Score[1 - side]) continue;
        // The first slot of the side's dressed list is checked. It is rewarded only with more than
        // 14 pass attempts and a clear first rest flag.
        const int slot = s_.DressedList[side][0];
        if (!SlotValid(slot)) continue;
        const GamePlayer& g = s_.players[static_cast<std::size_t>(slot)];
        if (g[GP::PassAttempts] > 14 && s_.RestFlags[side][0] == 0) {
            PlayerRecord& p = league_.player(g[GP::PlayerIndex]);
            // Late heroics rise by 1, capped at 100.
            p.development(LateHeroics) = std::min(100, p.development(LateHeroics) + 1);
        }
    }
    // Season figures and record tables come last and read the finished game figures.
    AddSeasonStatistics();
    UpdateGameRecords();
}

// Wear, mood and form of every player of the two schools, in player-table order.
void GameEngine::UpdatePlayerWear() {
    // Used only to decide whether a player's discontent becomes mail.
    const int user_school = league_.header[CLeagueHeader::UserSchool];
    // The index, within each side, of the next slot to be matched to a roster player.
    std::array<int, kSides> next{0, 0};  // the sides' slots follow player-table order
    // Both rosters merged into table order: the draws below go player by player in that order.
    // Each list stays its school's own even when asking for the other rebuilds the index.
    static const std::vector<int32_t> kNobody;
    // When both sides are the same school, the away list is empty, so each player is visited once,
    // as home.
    const std::vector<int32_t>& away =
        s_.SideTeam[1] == s_.SideTeam[0] ? kNobody : league_.RosterOf(s_.SideTeam[1]);
    const std::vector<int32_t>& home = league_.RosterOf(s_.SideTeam[0]);
    std::size_t h = 0, a = 0;
    // Merges the two lists by always taking the smaller head index, then drains whichever list
    // remains.
    while (h < home.size() || a < away.size()) {
        const bool from_home = a >= away.size() || (h < home.size() && home[h] < away[a]);
        const int i = from_home ? home[h++] : away[a++];
        const int side = from_home ? 0 : 1;
        const int school = s_.SideTeam[static_cast<std::size_t>(side)];
        PlayerRecord& p = league_.player(i);
        const GamePlayer* g = nullptr;
        const int n = next[static_cast<std::size_t>(side)];
        // A player is matched to a slot only when the side's next slot holds his index. A roster
        // player who was not dressed gets no slot and counts as not having played.
        if (n < kSlotsPerSide) {
            const GamePlayer& cand = s_.players[static_cast<std::size_t>(SideBase(side) + n)];
            if (cand[GP::PlayerIndex] == i) {
                g = &cand;
                ++next[static_cast<std::size_t>(side)];
            }
        }
        // "busy" means more than 20 snaps on the field, and "used" means more than two targets.
        const bool took_part = g && (*g)[GP::Played] == 1;
        const bool scrimmage = g && (*g)[GP::PlayedScrimmage] == 1;
        const bool busy = g && (*g)[GP::RunPlaysOnField] + (*g)[GP::PassPlaysOnField] > 20;
        const bool used = g && (*g)[GP::TimesTargeted] > 2;
        const int pos = p[PlayerRecord::Position];
        const bool kicker = pos == P || pos == K;
        const bool active = p[PlayerRecord::Status] == Active;
        // Discontent with playing time, and attitude.
        int32_t& form = p[PlayerRecord::PlayingTimeDiscontent];
        int32_t& mood = p[PlayerRecord::Attitude];
        const bool expected = p[PlayerRecord::ExpectedToPlay] == 1;
        bool news = false;
        // rise succeeds when a draw from 0..range comes under chance, so a larger chance succeeds
        // more often.
        auto rise = [this](int range, int chance) { return RandInt(0, range) < chance; };
        if (took_part) {
            // A player who played without being expected to may shed one point of discontent,
            // provided he has fewer than 3 injury weeks.
            if (form > 0 && p[PlayerRecord::ExpectedToPlay] == 0 && p[PlayerRecord::InjuryWeeks] < 3 &&
                RandInt(0, 10) < 6)
                --form;
            // A busy player without a scholarship may lose 2 attitude, floored at 0, and this
            // marks possible news.
            if (busy && p[PlayerRecord::Scholarship] == 0 && RandInt(0, 4) == 1) {
                mood = std::max(0, mood - 2);
                news = true;
            }
        } else {
            // A player of class 4 or above who sat out may, on a rare draw, lose 1 from every
            // development above 0.
            if (RandInt(0, 10) == 0 && p[PlayerRecord::Class] >= 4)
                for (int k = 1; k <= kDevelopedAttributes; ++k)
                    if (p.development(k) > 0) --p.development(k);
            // Example: attitude 60, discontent 2, class 3 gives 5 + 6 + 15 = 26 against a draw up
            // to 51. Once discontent reaches 7, it keeps rising only for players expected to play.
            if (pos != QB && !kicker && active && p[PlayerRecord::InjuryWeeks] < 3 &&
                rise(51, mood / 12 + form * 3 + p[PlayerRecord::Class] * 5) && (form < 7 || expected)) {
                form = std::min(10, form + 1);
                // Each rise in discontent also costs 1 or more popularity, floored at 1.
                p[PlayerRecord::Popularity] = std::max(1, p[PlayerRecord::Popularity] - RandInt(1, 3));
            }
        }
        // A player who was expected to play and did start loses 2 discontent from above 4,
        // otherwise 1, and is then capped at 7. For example, 9 becomes 7, 6 becomes 4 and 3
        // becomes 2.
        if (expected && scrimmage) {
            form -= form > 4 ? 2 : 1;
            form = std::min(7, form);
        } else if (expected && !scrimmage && active && !kicker && (pos != WR || !used)) {
            if (RandInt(0, 16) == 0 && !busy)
                for (int k = 1; k <= kDevelopedAttributes; ++k)
                    if (k != LateHeroics && p.development(k) > 0) --p.development(k);
            if (p[PlayerRecord::InjuryWeeks] < 3 &&
                rise(31, mood / 10 + form * 2 + p[PlayerRecord::Class] * 3) && !busy) {
                ++form;
                // Players with attitude under 75 may gain a second point, still capped at 10.
                if (RandInt(0, 5) == 1 && mood < 75) ++form;
                form = std::min(10, form);
                p[PlayerRecord::Popularity] = std::max(1, p[PlayerRecord::Popularity] - RandInt(1, 3));
            }
        }
        // A targeted receiver who was expected to play but did not start loses 1 discontent.
        // Because of the else, he escapes the attitude loss below.
        if (used && pos == WR && expected && !scrimmage) {
            form = std::max(0, form - 1);
        } else if (scrimmage && p[PlayerRecord::Scholarship] == 0) {
            // A starter without a scholarship loses 4 attitude. If he was also busy, he has
            // already lost 2 above, for 6 in all.
            mood = std::max(0, mood - 4);
            news = true;
        }
        // The e-mail window reads the first argument as the last name.
        if (news && school == user_school && s_.Week < 19 && RandInt(0, 10) == 0)
            engine_.AddMail(kMailWantsScholarship, p[PlayerRecord::LastName], p[PlayerRecord::FirstName], 1,
                            pos);
    }
}

// The game's four best performers go into the week's standout table.
void GameEngine::RecordStandouts() {
    // Rows hold the week's standouts, and a row with Position 0 is free.
    auto& table = league_.players_of_week;
    bool any_result = false;
    // The search stops at the first school whose game this week already has a result.
    for (int school = 0; school < league_.num_schools() && !any_result; ++school) {
        const std::size_t idx =
            static_cast<std::size_t>(ScheduleIndex(school, std::clamp(s_.Week, 1, kWeeksPerSeason)));
        if (idx < league_.schedule.size() && league_.schedule[idx].played()) any_result = true;
    }
    // With no result yet this week, this is the week's first game, so the table is emptied before
    // it is filled.
    if (!any_result)
        for (PlayersOfWeekRow& row : table) row.Clear();
    std::size_t first = 0;
    while (first < table.size() && table[first][PlayersOfWeekRow::Position] != 0) ++first;
    // Four free rows are needed from the first free one on. Without them, nothing is added for
    // this game.
    if (first + 4 > table.size()) return;  // no room left this week

    // Keeps a slot from being chosen twice across the four picks.
    std::bitset<kGameSlots> picked;
    for (int n = 0; n < 4; ++n) {
        int best = -1;
        for (int slot = 0; slot < kGameSlots; ++slot) {
            if (picked[static_cast<std::size_t>(slot)] || !SlotValid(slot)) continue;
            const GamePlayer& g = s_.players[static_cast<std::size_t>(slot)];
            // Punters are never standouts.
            if (g[GP::Position] == P) continue;
            // The first eligible slot leads until a higher score passes it.
            if (best < 0) {
                best = slot;
                continue;
            }
            const GamePlayer& b = s_.players[static_cast<std::size_t>(best)];
            // A leading wide receiver holds his place with 1.6 times his score.
            const int held = b[GP::Position] == WR ? b[GP::OnFieldFlag] * 16 / 10 : b[GP::OnFieldFlag];
            // Example: a receiver leading with 50 is held at 50*16/10 = 80, so a challenger needs
            // 81 to replace him.
            if (g[GP::OnFieldFlag] > held) best = slot;
        }
        // With fewer than four eligible slots, the remaining rows stay free.
        if (best < 0) return;
        picked.set(static_cast<std::size_t>(best));
        const GamePlayer& g = s_.players[static_cast<std::size_t>(best)];
        const PlayerRecord& p = league_.player(g[GP::PlayerIndex]);
        PlayersOfWeekRow& row = table[first + static_cast<std::size_t>(n)];
        // Cleared so that figures a position does not use read 0 rather than an earlier entry's
        // values.
        row.Clear();
        row[PlayersOfWeekRow::LastName] = p[PlayerRecord::LastName];
        row[PlayersOfWeekRow::FirstName] = p[PlayerRecord::FirstName];
        row[PlayersOfWeekRow::Position] = g[GP::Position];
        row[PlayersOfWeekRow::School] = s_.SideTeam[SideOfSlot(best)];
        row[PlayersOfWeekRow::GameScore] = g[GP::OnFieldFlag];
        // Five figures by position; positions with fewer leave the rest at 0.
        static constexpr GP::Field kQb[] = {GP::PassAttempts, GP::PassCompletions, GP::PassYards,
                                            GP::PassTouchdowns, GP::InterceptionsThrown};
        static constexpr GP::Field kBack[] = {GP::Carries, GP::RushYards, GP::RushTouchdowns};
        static constexpr GP::Field kCatch[] = {GP::Receptions, GP::ReceivingYards, GP::ReceivingTouchdowns};
        static constexpr GP::Field kLine[] = {GP::KeyBlocks, GP::SacksAllowed, GP::DrawnKeyBlocks};
        static constexpr GP::Field kKick[] = {GP::FieldGoalsMade, GP::FieldGoalAttempts, GP::LongestFieldGoal,
                                              GP::ExtraPointsMade, GP::ExtraPointAttempts};
        static constexpr GP::Field kDefence[] = {GP::Tackles, GP::AssistedTackles, GP::SacksTenths,
                                                 GP::Interceptions, GP::PassesDefended};
        const int pos = g[GP::Position];
        // Positions matching none of the lists keep an empty span, and the row then carries no
        // figures.
        std::span<const GP::Field> figures;
        if (pos == QB)
            figures = kQb;
        else if (pos == RB || pos == FB)
            figures = kBack;
        else if (pos == TE || pos == WR)
            figures = kCatch;
        else if (pos == C || pos == G || pos == T)
            figures = kLine;
        else if (pos == K)
            figures = kKick;
        else if (IsDefender(pos))
            figures = kDefence;
        // Figure f of the row takes the f-th game figure of the position's list.
        for (std::size_t f = 0; f < figures.size(); ++f) row.figure(static_cast<int>(f)) = g[figures[f]];
        const int school = row[PlayersOfWeekRow::School];
        // The conference name is stored only for a school in the table whose conference number is
        // 1..kConferences.
        if (school >= 0 && school < static_cast<int>(league_.schools.size())) {
            const int conf = league_.school(school)[SchoolRecord::Conference];
            if (conf >= 1 && conf <= kConferences)
                row[PlayersOfWeekRow::ConferenceName] =
                    league_.conference(conf - 1)[ConferenceRecord::NameIndex];
        }
    }
}

// Adds each side's game totals to its own school's history, and as allowed figures to the opposing
// school's history.
void GameEngine::AddTeamHistory() {
    // Returns null for a school outside the history table, and that side's updates are then
    // skipped.
    auto history = [this](int side) -> TeamHistoryRecord* {
        const int school = s_.SideTeam[side];
        if (school < 0 || school >= static_cast<int>(league_.team_histories.size())) return nullptr;
        return &league_.team_history(school);
    };
    for (int side = 0; side < kSides; ++side) {
        TeamHistoryRecord* own = history(side);
        TeamHistoryRecord* opp = history(1 - side);
        const auto& t = s_.TeamGameTotals[side];
        using H = TeamHistoryRecord;
        // The game's totals 0..12 are the history's statistics 1..13.
        if (own) {
            // Only the school's own record counts the game as played.
            ++(*own)[H::GamesPlayed];
            std::size_t k = 0;
            // FieldRun walks the consecutive fields from Rushes to PenaltyYards while k steps
            // through the totals from 0.
            for (const H::Field f : FieldRun(H::Rushes, H::PenaltyYards)) own->stat(f) += t[k++];
            (*own)[H::TimesSacked] += t[TotalSacked];
            (*own)[H::SackYardsLost] += t[TotalSackYards];
            (*own)[H::RedZoneVisits] += t[RedZoneVisits];
            (*own)[H::RedZoneTouchdowns] += t[RedZoneTouchdowns];
            (*own)[H::RedZoneFieldGoals] += t[RedZoneFieldGoals];
        }
        // The same totals are credited to the other school as opponent figures.
        if (opp) {
            std::size_t k = 0;
            for (const H::Field f : FieldRun(H::Rushes, H::PenaltyYards)) opp->opponent_stat(f) += t[k++];
            (*opp)[H::OpponentTimesSacked] += t[TotalSacked];
            (*opp)[H::OpponentSackYardsLost] += t[TotalSackYards];
            (*opp)[H::OpponentRedZoneVisits] += t[RedZoneVisits];
            (*opp)[H::OpponentRedZoneTouchdowns] += t[RedZoneTouchdowns];
            (*opp)[H::OpponentRedZoneFieldGoals] += t[RedZoneFieldGoals];
        }
    }
}

// Development from playing: the more snaps, the more every playing attribute grows; a good
// position coach makes fewer snaps count for more.
void GameEngine::ApplyGameExperience() {
    // Returns the coordinator's rating for the position's group. It returns 1 when the school, its
    // staff slot or the coordinator is out of range.
    auto teaching = [this](int side, int pos) {
        const int school = s_.SideTeam[side];
        if (school < 0 || school >= static_cast<int>(league_.staff_slots.size())) return 1;
        const auto& slots = league_.team_staff(school);
        if (!IsDefender(pos)) {
            const int who = slots[TeamStaffSlots::OffensiveCoord];
            if (who < 0 || who >= static_cast<int>(league_.offensive_coords.size())) return 1;
            // Ratings 0..4: quarterbacks, backs, receivers, the line, the kickers.
            static constexpr int kRating[] = {0, 0, 1, 1, 2, 2, 3, 3, 3, 4, 4};
            return league_.offensive_coord(who).rating(kRating[std::max(1, pos)]);
        }
        const int who = slots[TeamStaffSlots::DefensiveCoord];
        if (who < 0 || who >= static_cast<int>(league_.defensive_coords.size())) return 1;
        // Defensive groups: up to DT is the line, up to OLB the linebackers, and beyond that the
        // secondary.
        const int rating = pos <= DT ? 0 : (pos <= OLB ? 1 : 2);  // line, linebackers, secondary
        return league_.defensive_coord(who).rating(rating);
    };
    static constexpr int kThresholds[] = {2, 12, 24, 36, 48};
    // The snap scale and band limits of each side and position, worked out once: they rest on
    // the coordinators alone, whom no player's development changes.
    struct Bands {
        int scale = 0;
        std::array<int, std::size(kThresholds)> limits{};
    };
    // Indexed by position 1..kPositionCount, so entry 0 of each side stays unused.
    std::array<std::array<Bands, kPositionCount + 1>, kSides> bands{};
    for (int side = 0; side < kSides; ++side) {
        for (int pos = 1; pos <= kPositionCount; ++pos) {
            Bands& at = bands[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)];
            const int b = 100 - teaching(side, pos);
            // Example: a rating of 80 gives b = 20 and scale = 61 + 1560/100 = 76. A rating of 1
            // gives scale 61 + 77 = 138.
            at.scale = 61 + 78 * b / 100;
            for (std::size_t t = 0; t < std::size(kThresholds); ++t)
                at.limits[t] = kThresholds[t] * at.scale / 100;
        }
    }
    for (int slot = 0; slot < kGameSlots; ++slot) {
        if (!SlotValid(slot)) continue;
        const GamePlayer& g = s_.players[static_cast<std::size_t>(slot)];
        // Clamped so that any position value indexes the bands table.
        const int pos = std::clamp(g[GP::Position], 1, kPositionCount);
        const Bands& at = bands[static_cast<std::size_t>(SideOfSlot(slot))][static_cast<std::size_t>(pos)];
        // Snaps are scaled by the same factor as the limits. With scale 76, 30 snaps give 22
        // plays, which passes three limits, so the band is 3.
        const int plays = (g[GP::RunPlaysOnField] + g[GP::PassPlaysOnField]) * at.scale / 100;
        int band = 0;
        for (const int limit : at.limits)
            if (plays >= limit) ++band;
        if (band == 0) continue;
        // The slot passed SlotValid, and every attribute of kPlayDeveloped is one of the run's.
        const std::span<int32_t> development =
            league_.players[static_cast<std::size_t>(g[GP::PlayerIndex])].developments();
        // Gains by band: band 1 draws 0..1, band 2 adds a fixed 1, band 3 draws 1..2, band 4 draws
        // 1..3 and band 5 draws 2..3.
        static constexpr int kLo[] = {0, 0, 1, 1, 1, 2}, kHi[] = {0, 1, 1, 2, 3, 3};
        const int lo = kLo[band], hi = kHi[band];
        // Only band 2 reaches this branch, so it skips the random draws.
        if (lo == hi) {  // a fixed gain: no draws
            for (const int k : kPlayDeveloped) {
                // Attributes are numbered from 1, and developments from 0.
                int32_t& d = development[static_cast<std::size_t>(k - 1)];
                d = std::clamp(d + lo, 0, 100);
            }
        } else {
            for (const int k : kPlayDeveloped) {
                int32_t& d = development[static_cast<std::size_t>(k - 1)];
                // One draw per attribute, in kPlayDeveloped order. Each result is clamped to
                // 0..100.
                d = std::clamp(d + RandInt(lo, hi), 0, 100);
            }
        }
    }
}

// Adds every valid slot's game figures into its player's season block.
void GameEngine::AddSeasonStatistics() {
    for (int slot = 0; slot < kGameSlots; ++slot) {
        if (!SlotValid(slot)) continue;
        const GamePlayer& g = s_.players[static_cast<std::size_t>(slot)];
        const auto index = static_cast<std::size_t>(g[GP::PlayerIndex]);
        PlayerRecord& p = league_.players[index];
        std::vector<uint8_t>& changed = league_.season_figure_marks.changed;
        // Marks the player's season figures as changed. An index beyond the marks list gets no
        // mark.
        if (index < changed.size()) changed[index] = 1;
        // The career count takes the slot's play credit.
        p[PlayerRecord::CareerCount] += g[GP::PlayCredit];
        AddSums(p, g, kSeasonSums);
        // Quarterbacks skip these sums, since their slot figures there hold other values.
        if (g[GP::Position] != QB) AddSums(p, g, kNonQuarterbackSums);
        for (const SeasonLongest& l : kSeasonLongest)
            if (g[l.count] > 0) p.season(l.season) = std::max(p.season(l.season), g[l.slot]);
    }
}

// Offers each player's and each side's game figures to the record book's single-game tables, in
// every scope the side belongs to.
void GameEngine::UpdateGameRecords() {
    RecordBook& book = league_.record_book;
    const int year = league_.header[CLeagueHeader::Year];
    // Fills out with up to three scopes and returns how many. The school's own scope is used only
    // below kFirstConferenceScope.
    auto scopes = [this](int school, std::array<int, 3>& out) {
        int n = 0;
        if (school >= 0 && school < RecordBook::kFirstConferenceScope)
            out[static_cast<std::size_t>(n++)] = school;
        if (school >= 0 && school < static_cast<int>(league_.schools.size())) {
            const int conf = league_.school(school)[SchoolRecord::Conference];
            if (conf >= 1 && conf <= kConferences) {
                const int name = league_.conference(conf - 1)[ConferenceRecord::NameIndex];
                // The conference scope is added only when it falls below the division scope.
                if (name >= 0 && ConferenceScope(name) < RecordBook::kDivisionScope)
                    out[static_cast<std::size_t>(n++)] = ConferenceScope(name);
            }
        }
        // The division scope is always added, so the count is 1 to 3.
        out[static_cast<std::size_t>(n++)] = RecordBook::kDivisionScope;
        return n;
    };
    // Caps values at 32767.
    auto fit = [](int v) { return std::min(v, 32767); };
    // The scopes each side's entries go to, the same for all its players.
    std::array<std::array<int, 3>, kSides> side_lists{};
    std::array<int, kSides> side_counts{};
    for (int side = 0; side < kSides; ++side)
        side_counts[static_cast<std::size_t>(side)] =
            scopes(s_.SideTeam[side], side_lists[static_cast<std::size_t>(side)]);

    for (int slot = 0; slot < kGameSlots; ++slot) {
        if (!SlotValid(slot)) continue;
        const GamePlayer& g = s_.players[static_cast<std::size_t>(slot)];
        const PlayerRecord& p = league_.player(g[GP::PlayerIndex]);
        const int side = SideOfSlot(slot);
        const bool qb = g[GP::Position] == QB;
        auto v = [&g](GP::Field f) { return g[f]; };
        // Position c of this array is the record category c, so the order must match the tables.
        // Quarterbacks offer 0 for targets and passes defended.
        const std::array<int, GameRecordShape::kCategories> values{
            v(GP::PassAttempts), v(GP::PassCompletions), v(GP::PassYards), v(GP::Carries), v(GP::RushYards),
            v(GP::Receptions), v(GP::ReceivingYards), v(GP::Tackles), v(GP::SacksTenths),
            v(GP::Interceptions), v(GP::PassTouchdowns), v(GP::RushTouchdowns), v(GP::ReceivingTouchdowns),
            v(GP::RushTouchdowns) + v(GP::ReceivingTouchdowns) + v(GP::PuntReturnTouchdowns) +
                v(GP::KickReturnTouchdowns) + v(GP::FumbleReturnTouchdowns) +
                v(GP::InterceptionReturnTouchdowns),
            v(GP::FieldGoalsMade), v(GP::KeyBlocks), qb ? 0 : v(GP::TimesTargeted), v(GP::TacklesForLoss),
            qb ? 0 : v(GP::PassesDefended),
            // All-purpose yards: rushing, receiving, punt-return and kick-return yards.
            v(GP::RushYards) + v(GP::ReceivingYards) + v(GP::PuntReturnYards) + v(GP::KickReturnYards)};
        const std::array<int, 3>& list = side_lists[static_cast<std::size_t>(side)];
        const int n = side_counts[static_cast<std::size_t>(side)];
        for (int c = 0; c < GameRecordShape::kCategories; ++c) {
            const int value = fit(values[static_cast<std::size_t>(c)]);
            // Only positive values are offered, so a category with no figure writes nothing.
            if (value <= 0) continue;
            // Each entry holds the names, value, year, the player's school and the opponent.
            const std::array<int32_t, GameRecordShape::kFields> entry{
                p[PlayerRecord::LastName], p[PlayerRecord::FirstName], value, year,
                s_.SideTeam[side],         s_.SideTeam[1 - side]};
            // The same entry goes to every scope in the side's list.
            for (int k = 0; k < n; ++k)
                OfferRecord<GameRecordShape>(book.game, list[static_cast<std::size_t>(k)], c, entry, GrValue);
        }
    }

    for (int side = 0; side < kSides; ++side) {
        const auto& t = s_.TeamGameTotals[side];
        const auto& o = s_.TeamGameTotals[1 - side];
        // The last three categories rank defence as 20000 minus the yards allowed. For example,
        // 250 opponent passing yards give 19750, so fewer yards allowed rank higher.
        const std::array<int, TeamGameRecordShape::kCategories> values{
            t[PassingYards],
            t[TotalPassAttempts],
            t[NetRushingYards],
            t[TotalRushes],
            s_.Score[side],
            t[NetRushingYards] + t[PassingYards],
            20000 - o[PassingYards],
            20000 - o[NetRushingYards],
            20000 - (o[NetRushingYards] + o[PassingYards])};
        const std::array<int, 3>& list = side_lists[static_cast<std::size_t>(side)];
        const int n = side_counts[static_cast<std::size_t>(side)];
        // Unlike player figures, team categories are offered even at 0 or below.
        for (int c = 0; c < TeamGameRecordShape::kCategories; ++c) {
            const std::array<int32_t, TeamGameRecordShape::kFields> entry{
                fit(values[static_cast<std::size_t>(c)]), year, s_.SideTeam[side], s_.SideTeam[1 - side]};
            for (int k = 0; k < n; ++k)
                OfferRecord<TeamGameRecordShape>(book.team_game, list[static_cast<std::size_t>(k)], c, entry,
                                                 TgrValue);
        }
    }
}

}  // namespace elm
