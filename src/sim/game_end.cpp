// The end of a game: the most valuable player, and everything the game writes back into the
// league (wear, mood and development of the players, the week's standouts, the schools'
// all-time totals, the season statistics and the record book's single-game tables).

#include <algorithm>
#include <bitset>

#include "sim/game_engine.h"
#include "sim/game_records.h"
#include "sim/text_append.h"

namespace elm {

namespace {

using GP = GamePlayer;

int At(const GamePlayer& g, int field) { return g.v[static_cast<std::size_t>(field)]; }

// The game score of one player; every product truncated on its own.
int GameScore(const GamePlayer& g) {
    auto v = [&g](int field) { return At(g, field); };
    return 3 * v(16) / 2 + 3 * v(15) / 2 + 35 * v(18) + 5 * v(19) + 2 * v(20) - 5 * v(55) + v(60) +
           40 * v(22) + 60 * v(25) + 60 * v(28) - 35 * v(29) + 10 * v(30) + 60 * v(31) + 10 * v(32) +
           70 * v(33) + 70 * v(34) + 80 * v(35) + 40 * (v(35) - v(36)) + v(41) / 5 + 25 * v(43) + 18 * v(44) +
           7 * v(45) + 4 * v(64) + 5 * v(9) / 8 + 45 * v(11) - 55 * v(12) + 9 * v(8) + 9 * (v(8) - v(7)) +
           45 * v(49) + 10 * (v(52) - v(49)) - 40 * v(50) + 2 * v(51) / 5;
}

// Season-block sums: PlayerRecord int += game-player slot int.
struct SeasonSum {
    int record;
    int slot;
};
constexpr SeasonSum kSeasonSums[] = {
    {118, 66}, {140, 5},  {141, 6},  {145, 7},  {146, 8},  {147, 9},  {149, 11}, {150, 12},
    {151, 13}, {152, 14}, {153, 15}, {154, 16}, {156, 18}, {157, 62}, {158, 67}, {159, 19},
    {160, 20}, {163, 22}, {166, 23}, {167, 24}, {168, 25}, {169, 26}, {170, 27}, {171, 28},
    {172, 29}, {173, 30}, {174, 31}, {175, 63}, {176, 49}, {177, 52}, {178, 50}, {179, 44},
    {180, 45}, {181, 64}, {182, 32}, {183, 33}, {184, 51}, {185, 34}, {190, 35}, {191, 36},
    {193, 38}, {194, 39}, {195, 40}, {196, 41}, {198, 43}, {199, 65},
};
// Only for players who are not quarterbacks (for them these slot ints hold other figures).
constexpr SeasonSum kNonQuarterbackSums[] = {
    {143, 56}, {144, 53}, {161, 61}, {164, 54}, {165, 55}, {186, 57}, {187, 59}, {188, 60}, {189, 58},
};
// Longest gains: record int, slot int of the longest, slot int of the count that must be above 0.
struct SeasonLongest {
    int record;
    int slot;
    int count;
};
constexpr SeasonLongest kSeasonLongest[] = {
    {148, 10, 8}, {155, 17, 15}, {162, 21, 19}, {192, 37, 35}, {197, 42, 40},
};

// Attributes that playing does not develop.
constexpr bool NotDevelopedByPlay(int field) {
    switch (field) {
        case 26:
        case 27:
        case 30:
        case 31:
        case 34:
        case 36:
        case 40:
        case 41:
        case 42:
        case 45:
        case 48:
        case 50:
        case 59:
            return true;
        default:
            return false;
    }
}

}  // namespace

void GameEngine::WriteGameMvp() {
    const int winner = s_.Score[0] > s_.Score[1] ? 0 : (s_.Score[1] > s_.Score[0] ? 1 : -1);
    int best = -1, best_score = 0;
    for (int slot = 0; slot < kGameSlots; ++slot) {
        if (!SlotValid(slot)) continue;
        GamePlayer& g = s_.players[static_cast<std::size_t>(slot)];
        int score = GameScore(g);
        g[GP::InDepthList] = 0;
        PlayerRecord& p = league_.players[static_cast<std::size_t>(g[GP::PlayerIndex])];
        p.raw(113) = std::min(32767, p.raw(113) + score / 10);
        if (SideOfSlot(slot) == winner) score += 150;
        if (score > best_score) {
            best_score = score;
            best = slot;
        }
        if (SideOfSlot(slot) == winner) score -= 150;
        const int pos = g[GP::Position];
        if (pos == QB || pos == RB) score += 150;
        g[GP::OnFieldFlag] = score;
    }
    mvp_slot_ = best;
    s_.MvpPlayer = -1;
    if (best < 0) return;  // nobody scored above 0: no MVP
    const GamePlayer& g = s_.players[static_cast<std::size_t>(best)];
    s_.MvpPlayer = g[GP::PlayerIndex];
    PlayerRecord& p = league_.players[static_cast<std::size_t>(g[GP::PlayerIndex])];
    p.raw(112) = std::min(100, p.raw(112) + RandInt(2, 5));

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
    UpdatePlayerWear();
    RecordStandouts();
    AddTeamHistory();
    ApplyGameExperience();
    for (int side = 0; side < kSides; ++side) {
        if (!s_.TrailedFlags[side] || s_.Score[side] <= s_.Score[1 - side]) continue;
        const int slot = s_.DressedList[side][0];
        if (!SlotValid(slot)) continue;
        const GamePlayer& g = s_.players[static_cast<std::size_t>(slot)];
        if (g[GP::PassAttempts] > 14 && s_.RestFlags[side][0] == 0) {
            PlayerRecord& p = league_.players[static_cast<std::size_t>(g[GP::PlayerIndex])];
            p.raw(31) = std::min(100, p.raw(31) + 1);
        }
    }
    AddSeasonStatistics();
    UpdateGameRecords();
}

// Wear, mood and form of every player of the two schools, in player-table order.
void GameEngine::UpdatePlayerWear() {
    const int user_school = league_.header[CLeagueHeader::UserSchool];
    std::array<int, kSides> next{0, 0};  // the sides' slots follow player-table order
    const int count = static_cast<int>(league_.players.size());
    for (int i = 0; i < count; ++i) {
        PlayerRecord& p = league_.players[static_cast<std::size_t>(i)];
        const int school = p[PlayerRecord::School];
        const int side = school == s_.SideTeam[0] ? 0 : (school == s_.SideTeam[1] ? 1 : -1);
        if (side < 0) continue;
        const GamePlayer* g = nullptr;
        const int n = next[static_cast<std::size_t>(side)];
        if (n < kSlotsPerSide) {
            const GamePlayer& cand = s_.players[static_cast<std::size_t>(SideBase(side) + n)];
            if (cand[GP::PlayerIndex] == i) {
                g = &cand;
                ++next[static_cast<std::size_t>(side)];
            }
        }
        const bool took_part = g && (*g)[GP::Played] == 1;
        const bool scrimmage = g && (*g)[GP::PlayedScrimmage] == 1;
        const bool busy = g && (*g)[GP::RunPlaysOnField] + (*g)[GP::PassPlaysOnField] > 20;
        const bool used = g && (*g)[GP::TimesTargeted] > 2;
        const int pos = p[PlayerRecord::Position];
        const bool kicker = pos == P || pos == K;
        const bool active = p[PlayerRecord::Status] == Active;
        int32_t& form = p.raw(120);
        int32_t& mood = p.raw(122);
        bool news = false;
        auto rise = [this](int range, int chance) { return RandInt(0, range) < chance; };
        if (took_part) {
            if (form > 0 && p.raw(119) == 0 && p[PlayerRecord::InjuryWeeks] < 3 && RandInt(0, 10) < 6) --form;
            if (busy && p[PlayerRecord::Scholarship] == 0 && RandInt(0, 4) == 1) {
                mood = std::max(0, mood - 2);
                news = true;
            }
        } else {
            if (RandInt(0, 10) == 0 && p[PlayerRecord::Class] >= 4)
                for (int f = 21; f <= 60; ++f)
                    if (p.raw(f) > 0) --p.raw(f);
            if (pos != QB && !kicker && active && p[PlayerRecord::InjuryWeeks] < 3 &&
                rise(51, mood / 12 + form * 3 + p[PlayerRecord::Class] * 5) &&
                (form < 7 || p.raw(119) == 1)) {
                form = std::min(10, form + 1);
                p.raw(112) = std::max(1, p.raw(112) - RandInt(1, 3));
            }
        }
        if (p.raw(119) == 1 && scrimmage) {
            form -= form > 4 ? 2 : 1;
            form = std::min(7, form);
        } else if (p.raw(119) == 1 && !scrimmage && active && !kicker && (pos != WR || !used)) {
            if (RandInt(0, 16) == 0 && !busy)
                for (int f = 21; f <= 60; ++f)
                    if (f != 31 && p.raw(f) > 0) --p.raw(f);
            if (p[PlayerRecord::InjuryWeeks] < 3 &&
                rise(31, mood / 10 + form * 2 + p[PlayerRecord::Class] * 3) && !busy) {
                ++form;
                if (RandInt(0, 5) == 1 && mood < 75) ++form;
                form = std::min(10, form);
                p.raw(112) = std::max(1, p.raw(112) - RandInt(1, 3));
            }
        }
        if (used && pos == WR && p.raw(119) == 1 && !scrimmage) {
            form = std::max(0, form - 1);
        } else if (scrimmage && p[PlayerRecord::Scholarship] == 0) {
            mood = std::max(0, mood - 4);
            news = true;
        }
        // The e-mail window reads the first argument as the last name.
        if (news && school == user_school && s_.Week < 19 && RandInt(0, 10) == 0)
            engine_.AddMail(37, p[PlayerRecord::LastName], p[PlayerRecord::FirstName], 1, pos);
    }
}

// The game's four best performers go into the week's standout table.
void GameEngine::RecordStandouts() {
    auto& table = league_.players_of_week;
    bool any_result = false;
    for (int school = 0; school < league_.num_schools() && !any_result; ++school) {
        const std::size_t idx =
            static_cast<std::size_t>(ScheduleIndex(school, std::clamp(s_.Week, 1, kWeeksPerSeason)));
        if (idx < league_.schedule.size() && league_.schedule[idx].played()) any_result = true;
    }
    if (!any_result)
        for (PlayersOfWeekRow& row : table) row.v.fill(0);
    std::size_t first = 0;
    while (first < table.size() && table[first][PlayersOfWeekRow::Position] != 0) ++first;
    if (first + 4 > table.size()) return;  // no room left this week

    std::bitset<kGameSlots> picked;
    for (int n = 0; n < 4; ++n) {
        int best = -1;
        for (int slot = 0; slot < kGameSlots; ++slot) {
            if (picked[static_cast<std::size_t>(slot)] || !SlotValid(slot)) continue;
            const GamePlayer& g = s_.players[static_cast<std::size_t>(slot)];
            if (g[GP::Position] == P) continue;
            if (best < 0) {
                best = slot;
                continue;
            }
            const GamePlayer& b = s_.players[static_cast<std::size_t>(best)];
            // A leading wide receiver holds his place with 1.6 times his score.
            const int held = b[GP::Position] == WR ? b[GP::OnFieldFlag] * 16 / 10 : b[GP::OnFieldFlag];
            if (g[GP::OnFieldFlag] > held) best = slot;
        }
        if (best < 0) return;
        picked.set(static_cast<std::size_t>(best));
        const GamePlayer& g = s_.players[static_cast<std::size_t>(best)];
        const PlayerRecord& p = league_.players[static_cast<std::size_t>(g[GP::PlayerIndex])];
        PlayersOfWeekRow& row = table[first + static_cast<std::size_t>(n)];
        row.v.fill(0);
        row[PlayersOfWeekRow::LastName] = p[PlayerRecord::LastName];
        row[PlayersOfWeekRow::FirstName] = p[PlayerRecord::FirstName];
        row[PlayersOfWeekRow::Position] = g[GP::Position];
        row[PlayersOfWeekRow::School] = s_.SideTeam[SideOfSlot(best)];
        row[PlayersOfWeekRow::GameScore] = g[GP::OnFieldFlag];
        static constexpr std::array<int, 5> kQb{7, 8, 9, 11, 12}, kBack{15, 16, 18, 0, 0},
            kCatch{19, 20, 22, 0, 0}, kLine{49, 50, 52, 0, 0}, kKick{35, 36, 37, 38, 39},
            kDefence{44, 45, 32, 33, 59};
        const int pos = g[GP::Position];
        const std::array<int, 5>* figures = nullptr;
        if (pos == QB)
            figures = &kQb;
        else if (pos == RB || pos == FB)
            figures = &kBack;
        else if (pos == TE || pos == WR)
            figures = &kCatch;
        else if (pos == C || pos == G || pos == T)
            figures = &kLine;
        else if (pos == K)
            figures = &kKick;
        else if (pos >= DE)
            figures = &kDefence;
        if (figures)
            for (int f = 0; f < 5; ++f)
                if ((*figures)[static_cast<std::size_t>(f)] > 0)
                    row.v[static_cast<std::size_t>(PlayersOfWeekRow::Figures + f)] =
                        At(g, (*figures)[static_cast<std::size_t>(f)]);
        const int school = row[PlayersOfWeekRow::School];
        if (school >= 0 && school < static_cast<int>(league_.schools.size())) {
            const int conf = league_.schools[static_cast<std::size_t>(school)][SchoolRecord::Conference];
            if (conf >= 1 && conf <= kConferences)
                row[PlayersOfWeekRow::ConferenceName] =
                    league_.conferences[static_cast<std::size_t>(conf - 1)][ConferenceRecord::NameIndex];
        }
    }
}

void GameEngine::AddTeamHistory() {
    auto history = [this](int side) -> TeamHistoryRecord* {
        const int school = s_.SideTeam[side];
        if (school < 0 || school >= static_cast<int>(league_.team_histories.size())) return nullptr;
        return &league_.team_histories[static_cast<std::size_t>(school)];
    };
    for (int side = 0; side < kSides; ++side) {
        TeamHistoryRecord* own = history(side);
        TeamHistoryRecord* opp = history(1 - side);
        const auto& t = s_.TeamGameTotals[side];
        if (own) {
            ++own->raw(0);
            for (int k = 0; k <= 12; ++k) own->raw(1 + k) += t[static_cast<std::size_t>(k)];
            own->raw(40) += t[TotalSacked];
            own->raw(45) += t[TotalSackYards];
            for (int k = 0; k < 3; ++k) own->raw(37 + k) += t[static_cast<std::size_t>(RedZoneVisits + k)];
        }
        if (opp) {
            for (int k = 0; k <= 12; ++k) opp->raw(14 + k) += t[static_cast<std::size_t>(k)];
            opp->raw(44) += t[TotalSacked];
            opp->raw(46) += t[TotalSackYards];
            for (int k = 0; k < 3; ++k) opp->raw(41 + k) += t[static_cast<std::size_t>(RedZoneVisits + k)];
        }
    }
}

// Development from playing: the more snaps, the more every playing attribute grows; a good
// position coach makes fewer snaps count for more.
void GameEngine::ApplyGameExperience() {
    auto teaching = [this](int side, int pos) {
        const int school = s_.SideTeam[side];
        if (school < 0 || school >= static_cast<int>(league_.staff_slots.size())) return 1;
        const auto& slots = league_.staff_slots[static_cast<std::size_t>(school)];
        if (pos <= K) {
            const int who = slots[TeamStaffSlots::OffensiveCoord];
            if (who < 0 || who >= static_cast<int>(league_.offensive_coords.size())) return 1;
            static constexpr int kField[] = {0, 7, 8, 8, 9, 9, 10, 10, 10, 11, 11};
            return league_.offensive_coords[static_cast<std::size_t>(who)].raw(kField[std::max(1, pos)]);
        }
        const int who = slots[TeamStaffSlots::DefensiveCoord];
        if (who < 0 || who >= static_cast<int>(league_.defensive_coords.size())) return 1;
        const int field = pos <= DT ? 7 : (pos <= OLB ? 8 : 9);
        return league_.defensive_coords[static_cast<std::size_t>(who)].raw(field);
    };
    static constexpr int kThresholds[] = {2, 12, 24, 36, 48};
    for (int slot = 0; slot < kGameSlots; ++slot) {
        if (!SlotValid(slot)) continue;
        const GamePlayer& g = s_.players[static_cast<std::size_t>(slot)];
        const int pos = std::clamp(g[GP::Position], 1, kPositionCount);
        const int b = 100 - teaching(SideOfSlot(slot), pos);
        const int scale = 61 + 78 * b / 100;
        const int plays = (g[GP::RunPlaysOnField] + g[GP::PassPlaysOnField]) * scale / 100;
        int band = 0;
        for (int t : kThresholds)
            if (plays >= t * scale / 100) ++band;
        if (band == 0) continue;
        PlayerRecord& p = league_.players[static_cast<std::size_t>(g[GP::PlayerIndex])];
        static constexpr int kLo[] = {0, 0, 1, 1, 1, 2}, kHi[] = {0, 1, 1, 2, 3, 3};
        for (int f = 21; f <= 60; ++f) {
            if (NotDevelopedByPlay(f)) continue;
            const int gain = kLo[band] == kHi[band] ? kLo[band] : RandInt(kLo[band], kHi[band]);
            p.raw(f) = std::clamp(p.raw(f) + gain, 0, 100);
        }
    }
}

void GameEngine::AddSeasonStatistics() {
    for (int slot = 0; slot < kGameSlots; ++slot) {
        if (!SlotValid(slot)) continue;
        const GamePlayer& g = s_.players[static_cast<std::size_t>(slot)];
        PlayerRecord& p = league_.players[static_cast<std::size_t>(g[GP::PlayerIndex])];
        for (const SeasonSum& s : kSeasonSums) p.raw(s.record) += At(g, s.slot);
        if (g[GP::Position] != QB)
            for (const SeasonSum& s : kNonQuarterbackSums) p.raw(s.record) += At(g, s.slot);
        for (const SeasonLongest& l : kSeasonLongest)
            if (At(g, l.count) > 0) p.raw(l.record) = std::max(p.raw(l.record), At(g, l.slot));
    }
}

void GameEngine::UpdateGameRecords() {
    RecordBook& book = league_.record_book;
    const int year = league_.header[CLeagueHeader::Year];
    auto scopes = [this](int school, std::array<int, 3>& out) {
        int n = 0;
        if (school >= 0 && school < RecordBook::kFirstConferenceScope)
            out[static_cast<std::size_t>(n++)] = school;
        if (school >= 0 && school < static_cast<int>(league_.schools.size())) {
            const int conf = league_.schools[static_cast<std::size_t>(school)][SchoolRecord::Conference];
            if (conf >= 1 && conf <= kConferences) {
                const int name =
                    league_.conferences[static_cast<std::size_t>(conf - 1)][ConferenceRecord::NameIndex];
                if (name >= 0 && ConferenceScope(name) < RecordBook::kDivisionScope)
                    out[static_cast<std::size_t>(n++)] = ConferenceScope(name);
            }
        }
        out[static_cast<std::size_t>(n++)] = RecordBook::kDivisionScope;
        return n;
    };
    auto fit = [](int v) { return std::min(v, 32767); };

    for (int slot = 0; slot < kGameSlots; ++slot) {
        if (!SlotValid(slot)) continue;
        const GamePlayer& g = s_.players[static_cast<std::size_t>(slot)];
        const PlayerRecord& p = league_.players[static_cast<std::size_t>(g[GP::PlayerIndex])];
        const int side = SideOfSlot(slot);
        const bool qb = g[GP::Position] == QB;
        auto v = [&g](int f) { return At(g, f); };
        const std::array<int, GameRecordShape::kCategories> values{
            v(7), v(8), v(9), v(15), v(16), v(19), v(20), v(44), v(32), v(33), v(11), v(18), v(22),
            v(18) + v(22) + v(25) + v(28) + v(31) + v(34), v(35), v(49), qb ? 0 : v(54), v(64),
            qb ? 0 : v(59),
            // All-purpose yards: rushing, receiving, punt-return and kick-return yards.
            v(16) + v(20) + v(24) + v(27)};
        std::array<int, 3> list{};
        const int n = scopes(s_.SideTeam[side], list);
        for (int c = 0; c < GameRecordShape::kCategories; ++c) {
            const int value = fit(values[static_cast<std::size_t>(c)]);
            if (value <= 0) continue;
            const std::array<int32_t, GameRecordShape::kFields> entry{
                p[PlayerRecord::LastName], p[PlayerRecord::FirstName], value, year,
                s_.SideTeam[side],         s_.SideTeam[1 - side]};
            for (int k = 0; k < n; ++k)
                OfferRecord<GameRecordShape>(book.game, list[static_cast<std::size_t>(k)], c, entry, GrValue);
        }
    }

    for (int side = 0; side < kSides; ++side) {
        const auto& t = s_.TeamGameTotals[side];
        const auto& o = s_.TeamGameTotals[1 - side];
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
        std::array<int, 3> list{};
        const int n = scopes(s_.SideTeam[side], list);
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
