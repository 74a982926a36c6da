// Dressing the two teams, the reset before kick-off and the coin toss.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "sim/game_engine.h"

namespace elm {

namespace {

// A new game's state, copied from here field block by field block.
constexpr GameState kNewGameState{};

// Every part of the state but the player slots back to a new game's values. The slots, far the
// largest part, are left alone: DressTeam and ResetGame write every field of every slot.
void ResetAllButSlots(GameState& s) {
    static_assert(std::is_standard_layout_v<GameState> && std::is_trivially_copyable_v<GameState>);
    constexpr std::size_t slots_begin = offsetof(GameState, players);
    constexpr std::size_t slots_end = slots_begin + sizeof(GameState::players);
    auto* to = reinterpret_cast<unsigned char*>(&s);
    const auto* from = reinterpret_cast<const unsigned char*>(&kNewGameState);
    std::memcpy(to, from, slots_begin);
    std::memcpy(to + slots_end, from + slots_end, sizeof(GameState) - slots_end);
}

}  // namespace

GameEngine::GameEngine(League& league, CLeagueEngine& engine, GameTextSink& sink)
    : league_(league), engine_(engine), sink_(sink) {
    ReadTableSizes();
    // Every text of a play is built in these; reserving once keeps plays off the heap.
    log_line_.reserve(1024);
    play_text_.reserve(4096);
    scratch_.reserve(256);
    for (std::string& line : scoreboard_lines_) line.reserve(64);
    scoreboard_name_.reserve(64);
    scoreboard_figures_.reserve(64);
}

void GameEngine::SetUp(const GameSetup& setup) {
    ReadTableSizes();
    ResetEngine();
    setup_ = setup;
    text_on_ = setup.watched || setup.game_log_on || setup.box_score_on;
    ResetAllButSlots(s_);
    s_.SideTeam = {setup.teams[0], setup.teams[1]};
    s_.Week = setup.week;
    s_.NeutralSite = setup.neutral_site ? 1 : 0;
    s_.AutoClose = setup.auto_close ? 1 : 0;
    s_.TimerInterval = setup.timer_interval;
    s_.Attendance = setup.attendance;
    s_.Temperature = setup.temperature;
    s_.WeatherKind = setup.weather_kind;
    for (auto& name : first_names_) name[0] = '\0';
    for (auto& name : last_names_) name[0] = '\0';
    for (int side = 0; side < kSides; ++side) DressTeam(side);
    // Read, not drawn: taking a draw here would move every later play of the game. The mix
    // keeps the board's stream from replaying the game's own next values.
    SeedCosmetic(engine_.rng().StateWord() ^ 0x5EED0B0Au);
    ResetGame();
}

// An engine plays one game after another (the week keeps one for its unwatched games):
// everything a game leaves behind in the engine goes back to what a new engine holds. The
// state itself, the slot keeps, the position sets and the names are set afresh by SetUp and
// DressTeam; a rating row is started afresh on its first use, DressTeam having emptied it.
void GameEngine::ResetEngine() {
    look_ = ScoreboardLook{};
    rating_contexts_.fill(RatingContext{});
    rating_contexts_made_ = 0;
    for (std::string& line : scoreboard_lines_) line.clear();
    scoreboard_name_.clear();
    scoreboard_figures_.clear();
    scratch_.clear();
    play_header_size_ = 0;
    play_cap_faults_ = 0;
    overtime_cap_faults_ = 0;
    mvp_slot_ = -1;
    spare_slot_ = GamePlayer{};
    roll_side_ = 0;
}

// Active players who can play take the side's slots in player-table order, at most 100.
// Called by SetUp alone, which leaves the slots as the game before left them: this writes the
// slots' first fields, up to the condition, and ResetGame clears the rest.
// The dressed list maps each depth-chart slot to a game slot; a slot naming someone who is
// not dressed points to the side's first slot.
void GameEngine::DressTeam(int side) {
    const int base = SideBase(side);
    for (int k = 0; k < kSlotsPerSide; ++k) {
        GamePlayer& gp = s_.players[static_cast<std::size_t>(base + k)];
        gp.ClearPlayer();
        gp[GamePlayer::PlayerIndex] = -1;
        slot_keep_[static_cast<std::size_t>(base + k)] = SlotKeep{};
        rating_rows_[static_cast<std::size_t>(base + k)].player = -1;
    }
    auto& by_position = position_slots_[static_cast<std::size_t>(side)];
    by_position.fill(SlotSet{});
    marked_on_field_[static_cast<std::size_t>(side)] = SlotSet{};
    const int school = s_.SideTeam[side];
    int next = 0;
    for (const int32_t i : league_.RosterOf(school)) {
        if (next >= kSlotsPerSide) break;
        const PlayerRecord& p = league_.player(i);
        if (p[PlayerRecord::Status] != Active) continue;
        const int percent = PlayingPercentOf(i);
        if (percent <= 0) continue;
        GamePlayer& gp = s_.players[static_cast<std::size_t>(base + next)];
        gp[GamePlayer::PlayerIndex] = i;
        gp[GamePlayer::Uniform] = p[PlayerRecord::Uniform];
        gp[GamePlayer::Position] = p[PlayerRecord::Position];
        gp[GamePlayer::Class] = p[PlayerRecord::Class];
        gp[GamePlayer::Condition] = percent;
        KeepSlot(base + next, i, percent);
        const int pos = p[PlayerRecord::Position];
        if (pos >= 1 && pos <= kPositionCount)
            by_position[static_cast<std::size_t>(pos)][static_cast<std::size_t>(next / 64)] |= uint64_t{1}
                                                                                               << (next % 64);
        ++next;
    }

    auto& dressed = s_.DressedList[static_cast<std::size_t>(side)];
    dressed.fill(base);
    if (school < 0 || school >= static_cast<int>(league_.team_plans.size())) return;
    const TeamPlanRecord& plan = league_.team_plan(school);
    // The dressed players' ids side by side, so that matching each depth-chart slot to the
    // first dressed player with its id stays off the player table.
    std::array<int32_t, kSlotsPerSide> ids;
    for (int j = 0; j < next; ++j) {
        const int idx = s_.players[static_cast<std::size_t>(base + j)][GamePlayer::PlayerIndex];
        ids[static_cast<std::size_t>(j)] = league_.player(idx)[PlayerRecord::Id];
    }
    // Ids follow player-table order, as the slots do, so they normally come out ascending: the
    // first dressed player with an id is then found by halving. Out of order, each slot looks
    // along the list.
    const auto ids_end = ids.begin() + next;
    const bool ascending = std::is_sorted(ids.begin(), ids_end);
    for (int k = 0; k < TeamPlanRecord::kDepthSlots; ++k) {
        const int32_t id = plan.slot(k);
        if (TeamPlanRecord::IsEmptySlotValue(id)) continue;
        const auto found =
            ascending ? std::lower_bound(ids.begin(), ids_end, id) : std::find(ids.begin(), ids_end, id);
        if (found != ids_end && *found == id)
            dressed[static_cast<std::size_t>(k)] = base + static_cast<int>(found - ids.begin());
    }
}

void GameEngine::KeepSlot(int slot, int player_index, int percent) {
    const PlayerRecord& p = league_.player(player_index);
    slot_keep_[static_cast<std::size_t>(slot)] = {player_index,
                                                  percent,
                                                  p[PlayerRecord::Endurance],
                                                  InjuryProneness(p),
                                                  p[PlayerRecord::CurrentOverall],
                                                  OverallShare(p[PlayerRecord::CurrentOverall], percent)};
}

void GameEngine::SetSlotNames(int slot, std::string_view first, std::string_view last) {
    if (slot < 0 || slot >= kGameSlots) return;
    auto copy = [](std::array<char, 24>& to, std::string_view from) {
        const std::size_t n = std::min(from.size(), to.size() - 1);
        std::memcpy(to.data(), from.data(), n);
        to[n] = '\0';
    };
    copy(first_names_[static_cast<std::size_t>(slot)], first);
    copy(last_names_[static_cast<std::size_t>(slot)], last);
}

void GameEngine::ResetGame() {
    s_.StopRequested = 0;
    s_.GameFinished = 0;
    s_.MvpPlayer = 0;
    s_.CoachingBonus = {0, 0};
    s_.OffenseScale = 100;
    s_.HomeEdge = s_.Week > 15 ? 0 : 7;

    for (auto& gp : s_.players) gp.ClearGameFigures();
    for (const auto& list : s_.DressedList)
        for (int32_t slot : list) s_.players[static_cast<std::size_t>(slot)][GamePlayer::InDepthList] = 1;

    for (int side = 0; side < kSides; ++side) {
        s_.TeamGameTotals[static_cast<std::size_t>(side)].fill(0);
        s_.PeriodPoints[static_cast<std::size_t>(side)].fill(0);
        s_.Drives[static_cast<std::size_t>(side)].fill(DriveRecord{});
        s_.RunKindCount[static_cast<std::size_t>(side)].fill(0);
        s_.PassKindCount[static_cast<std::size_t>(side)].fill(0);
        s_.FormationCount[static_cast<std::size_t>(side)].fill(0);
        s_.RestFlags[static_cast<std::size_t>(side)].fill(0);
    }
    s_.Score = {0, 0};
    s_.TimeOutsLeft = {3, 3};
    s_.DriveCount = {0, 0};
    s_.PlaysCalled = {0, 0};
    s_.TrailedFlags = {0, 0};
    s_.StartersFirstPlay = {1, 1};

    s_.Period = 1;
    s_.ClockMinutes = 15;
    s_.ClockSeconds = 0;
    s_.BallSpot = 0;
    s_.Down = 1;
    s_.ToGo = 10;
    s_.UntimedDown = 0;
    s_.WantsTimeOut = {0, 0};
    s_.TimeOutCalled = 0;
    s_.InRedZone = 0;
    s_.Runoff = 0;
    s_.GameStep = StepNotStarted;
    s_.OvertimePhase = 0;
    s_.PreambleShown = 1;
    s_.FirstKickDone = 0;
    s_.PlaysThisPeriod = 0;
    play_text_.clear();
    log_line_.clear();

    s_.WeatherFlags = {s_.Temperature < 41 ? 1 : 0, s_.Temperature > 89 ? 1 : 0, s_.WeatherKind == 1 ? 1 : 0,
                       s_.WeatherKind == 2 ? 1 : 0, s_.WeatherKind == 3 ? 1 : 0};
    if (s_.WeatherKind != 0) s_.WeatherFlags[0] = s_.WeatherFlags[1] = 0;

    // The winner of the toss elects to receive.
    const int winner = RandInt(0, 1);
    s_.OpeningSide = 1 - winner;
    s_.Possession = s_.OpeningSide;
    s_.BallSpot = s_.OpeningSide == 0 ? 65 : 35;
    s_.DriveResult = DriveStartsNext;
}

void GameEngine::StartGame() {
    if (setup_.watched) {
        ChooseScoreboardLook();
        s_.GameStep = StepNotStarted;
        return;
    }
    PlayUnwatched();
}

// The board's look is drawn from the cosmetic stream only.
void GameEngine::ChooseScoreboardLook() {
    look_ = ScoreboardLook{};
    look_.board = CosmeticInt(0, 1);
    const int t = CosmeticInt(0, 40);
    struct Band {
        int below;
        int base;
        int accent;
    };
    static constexpr Band kBands[] = {{8, 0, 3}, {19, 1, 8}, {30, 2, 0}, {39, 3, 1}, {40, 8, 3}, {41, 4, 1}};
    int accent = 1;
    for (const Band& b : kBands) {
        if (t < b.below) {
            look_.base_colour = b.base;
            accent = b.accent;
            break;
        }
    }
    look_.lamp_colours.fill(look_.base_colour);
    look_.lamp_colours[3] = accent;
    look_.lamp_colours[7] = accent;
    const int group = CosmeticInt(0, 14);
    if (group == 3 || group == 7) return;
    const int roll = CosmeticInt(0, 20);
    switch (look_.base_colour) {
        case 1:
            if (roll < 2) look_.lamp_colours[static_cast<std::size_t>(group)] = 7;
            break;
        case 2:
            if (roll == 0)
                look_.lamp_colours[static_cast<std::size_t>(group)] = 5;
            else if (roll == 1)
                look_.lamp_colours[static_cast<std::size_t>(group)] = 9;
            break;
        case 3:
            if (roll < 2) look_.lamp_colours[static_cast<std::size_t>(group)] = 6;
            break;
        default:
            break;
    }
}

int GameEngine::CosmeticInt(int lo, int hi) {
    const int64_t r = cosmetic_rng_.Rand();
    const int64_t v = lo + r * (hi - lo + 1) / RandomSource::kRandMax;
    return static_cast<int>(std::clamp<int64_t>(v, lo, hi));
}

// The engine is bound to the game's league, so its rule applies to our player indexes.
int GameEngine::PlayingPercentOf(int player_index) const { return engine_.PlayingPercent(player_index); }

}  // namespace elm
