#pragma once
// One football game between two schools, played play by play without any window. The
// game-day screen owns one and calls Tick() from its timer; the week plays an unwatched game
// with PlayUnwatched(). Every draw goes through the engine it is given; the scoreboard's
// cosmetic draws use a stream of their own so that watching a game never changes its result.
//
// Where each area lives (all in src/sim):
//   the state of a game (slots, score, clock, results)   game_state.h
//   dressing the teams, reset, coin toss                 game_setup.cpp
//   periods, halves, overtime, the end of the game       game_steps.cpp
//   one play from huddle to whistle; the try; ratings    play_driver.cpp
//   clock, time-outs, drive chart, small text formats    game_clock.cpp
//   offensive play call, clock wishes, formation         play_calling.cpp
//   defensive call                                       defense_call.cpp
//   who is on the field, substitutes                     personnel.cpp
//   running plays                                        run_play.cpp
//   passing plays                                        pass_play.cpp
//   kickoffs, punts, field goals, extra points           kicks.cpp
//   foul codes, enforcement                              penalty_table.h, penalties.cpp
//   MVP and what the game writes back to the league      game_end.cpp
//   where the text goes; number formatting               game_text.h, text_append.h
//   game log and box score files                         game_files.h/.cpp
//   single-game record offers                            game_records.h
//   an unwatched game of the week                        single_game.h/.cpp
//   the game-day screen's game, its files and texts      game_day.h/.cpp
//   scoreboard contents, instant replay                  scoreboard.h/.cpp, instant_replay.h/.cpp

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "platform/random.h"
#include "sim/foul_roll.h"
#include "sim/game_state.h"
#include "sim/game_text.h"
#include "sim/penalty_table.h"

namespace elm {

// What the week hands to a game before kick-off.
struct GameSetup {
    std::array<int, kSides> teams{};  // school of side 0 (home) and side 1 (visitor)
    int week = 1;
    std::array<std::string, kSides> names{};          // up to 30 characters
    std::array<std::string, kSides> abbreviations{};  // up to 5 characters
    bool neutral_site = false;
    bool watched = false;
    bool game_log_on = false;
    bool box_score_on = false;
    bool auto_close = true;
    int timer_interval = 1000;
    std::array<int32_t, 19> attendance{};
    int temperature = 60;
    int weather_kind = 0;
};

class GameEngine {
public:
    // A play budget per period far above anything a real period needs (about 40 to 80
    // plays). Reaching it means the clock logic let a period run away; the period is then
    // closed and the fault counted.
    static constexpr int kMaxPlaysPerPeriod = 400;

    // The engine must be bound to the same league: the game reads playing percents through it.
    GameEngine(League& league, CLeagueEngine& engine, GameTextSink& sink);

    // --- before kick-off ------------------------------------------------------------------
    // Dresses both teams and fills the DressedLists, then resets the game (coin toss).
    void SetUp(const GameSetup& setup);
    void SetSlotNames(int slot, std::string_view first, std::string_view last);
    // Seeds the stream of the scoreboard's looks; it never touches the game's generator. SetUp
    // seeds it from where the game's generator stands, so every watched game looks its own.
    void SeedCosmetic(uint32_t seed) { cosmetic_rng_.Seed(seed); }

    // --- driving the game -----------------------------------------------------------------
    // Watched: prepares step 0; Tick() then advances. Unwatched: plays the whole game.
    void StartGame();
    void PlayUnwatched();
    // One timer tick of a watched game; may pass through several steps.
    void Tick();
    void AdvancePeriod();
    void BeginPeriod();
    void RunOnePlay();

    // --- services the plays call ----------------------------------------------------------
    void RunClock(int seconds);
    void SetupKickoff();
    void SetupFreeKick();
    void RunConversionTry();
    int GetSlotPlayerRating(int unit, int position, int attribute) const;
    int ComputeUnitAdvantage();
    int CompressMargin() const;
    static FoulClass ClassifyPlay(int code);
    void MarkParticipants();
    void MarkScrimmageParticipants();
    void FormatGameClock(std::string& out) const;
    void FormatPlayClock(std::string& out) const;
    void FormatYardLine(std::string& out, int spot) const;
    void WritePlayHeader();
    void DescribeDefense();
    void AppendPlayerRef(std::string& out, int slot) const;

    // --- per-play steps -------------------------------------------------------------------
    void TrackDriveStart();
    void WriteDriveSummary();
    void CheckTimeOut();
    void CheckInjury();
    void ApplyPlayingTime();
    void ApplyOffensiveCoaching();
    void ApplyDefensiveCoaching();
    void RunOvertimePossessionRules();

    // --- play calling ---------------------------------------------------------------------
    void CallOffense();
    void CallRun();
    void CallPass();
    void ChooseOffensiveFormation();
    void CallDefense();

    // --- personnel ------------------------------------------------------------------------
    void SetDepthUsage();
    void SelectOffensePersonnel();
    void SelectPuntUnit();
    void SelectFieldGoalUnit();
    void SelectKickoffUnit();
    void SelectDefense43Personnel();
    void SelectDefense34Personnel();
    void SelectDefense8ManPersonnel();
    void SelectPuntReturnUnit();
    void SelectKickReturnUnit();
    int PickBack();
    int PickRunningBack(int limit);
    void AddPackagePlayers(int limit);
    int PickReceiver();
    int PickReturner();
    int PickLineman();
    int PickPunter();
    int PickKicker();
    int PickDefensiveLineman();
    int PickLinebacker();
    int PickDefensiveBack();

    // --- play resolvers (each in its own file) --------------------------------------------
    void RunKickoff();
    void RunOnsideKick();
    void RunPunt();
    void RunFieldGoal();
    void ResolveRun();
    void RunRushingPlay();
    void ResolvePass();
    void RunPassingPlay();
    // The kicked try after a touchdown.
    enum class ExtraPoint : int { Good = 0, Missed = 1, Blocked = 2 };
    ExtraPoint ResolveExtraPoint();
    void ApplyPenalty(int side, int code);

    // --- game end ---------------------------------------------------------------------------
    void WriteGameMvp();
    void UpdatePlayersAfterGame();
    void ApplyGameExperience();
    // The MVP's slot, or -1 when nobody scored above 0.
    int mvp_slot() const { return mvp_slot_; }

    // --- the window's controls --------------------------------------------------------------
    // Speed slider (0..10) to timer interval: 500 ms a step, 100 ms at 0.
    static int TimerIntervalForSpeed(int position) { return position <= 0 ? 100 : position * 500; }
    static int SpeedForInterval(int interval) { return interval / 500; }
    // Exit or close during a game: the game runs on to its end and then the week stops.
    // Returns true when the screen should say so (the game is not finished yet).
    bool RequestStop() {
        if (s_.GameFinished != 0) return false;
        s_.StopRequested = 1;
        return true;
    }
    static constexpr const char* kStopMessage = "Simulation will be halted after the current game completes.";
    static constexpr const char* kStopCaption = "Exit Simulation";

    // --- scoreboard -------------------------------------------------------------------------
    struct ScoreboardLook {
        int board = 0;  // 0 or 1: which of the two board pictures
        int base_colour = 0;
        std::array<int, 15> lamp_colours{};
    };
    const ScoreboardLook& scoreboard_look() const { return look_; }
    // The first-quarter message line's draw (0 welcome, 1 attendance, 2 weather, other: keep).
    int DrawScoreboardMessage() { return CosmeticInt(0, 20); }

    GameState& state() { return s_; }
    const GameState& state() const { return s_; }
    const GameSetup& setup() const { return setup_; }
    const std::string& play_text() const { return play_text_; }
    // Whether anyone reads this game's texts: it is watched, or keeps a log or a box score.
    bool text_on() const { return text_on_; }
    // The names a slot plays under in the texts ("" for a slot out of range).
    const char* first_name(int slot) const {
        return slot >= 0 && slot < kGameSlots ? first_names_[static_cast<std::size_t>(slot)].data() : "";
    }
    const char* last_name(int slot) const {
        return slot >= 0 && slot < kGameSlots ? last_names_[static_cast<std::size_t>(slot)].data() : "";
    }
    const std::string& log_line() const { return log_line_; }
    const std::array<std::string, 2>& scoreboard_lines() const { return scoreboard_lines_; }
    // Times a period hit the play budget (a fault: it should stay 0).
    int play_cap_faults() const { return play_cap_faults_; }
    // Games stopped tied after the last overtime the state has room for (a fault: stays 0).
    int overtime_cap_faults() const { return overtime_cap_faults_; }
    // The scoreboard's player line (name, figures) set by the last scrimmage play.
    const std::string& scoreboard_name() const { return scoreboard_name_; }
    const std::string& scoreboard_figures() const { return scoreboard_figures_; }
    int PlayingPercentOf(int player_index) const;
    // The playing percentage of a valid slot's player, kept from the dressing of the teams and
    // refreshed when he is hurt: the ratings of every play read it many times over. A slot
    // given another player since is worked out afresh.
    int SlotPercent(int slot) const {
        return SlotKept(slot, &SlotKeep::percent, [this](int index) { return PlayingPercentOf(index); });
    }
    // The endurance (attribute 41) of a slot's player (0 for a slot without one): the position
    // rolls of every play ask for it.
    int SlotEndurance(int slot) const {
        if (!SlotValid(slot)) return 0;
        return SlotKept(slot, &SlotKeep::endurance,
                        [this](int index) { return ValidSlotPlayer(index)[PlayerRecord::Endurance]; });
    }
    // How prone a slot's player is to injury (0 for a slot without one): every play weighs the
    // twenty-two players on the field by it.
    int SlotInjuryProneness(int slot) const {
        if (!SlotValid(slot)) return 0;
        return SlotKept(slot, &SlotKeep::injury_proneness,
                        [this](int index) { return InjuryProneness(ValidSlotPlayer(index)); });
    }

    // Yards the side in possession needs to score.
    int YardsToGoal() const { return s_.Possession == 0 ? s_.BallSpot : 100 - s_.BallSpot; }
    int Margin() const { return s_.Score[s_.Possession] - s_.Score[1 - s_.Possession]; }
    int ClockSecondsLeft() const { return s_.ClockMinutes * 60 + s_.ClockSeconds; }
    // The plan of a side's school (an empty plan for a school the league does not hold).
    const TeamPlanRecord& PlanOf(int side) const {
        const int school = s_.SideTeam[static_cast<std::size_t>(side)];
        if (static_cast<uint32_t>(school) >= sizes_.plans) return kEmptyPlan;
        return league_.team_plans[static_cast<std::size_t>(school)];  // checked just above
    }
    const PlayerRecord* SlotPlayer(int slot) const {
        if (!SlotValid(slot)) return nullptr;
        return &ValidSlotPlayer(s_.players[static_cast<std::size_t>(slot)][GamePlayer::PlayerIndex]);
    }
    bool SlotValid(int slot) const {
        if (static_cast<uint32_t>(slot) >= static_cast<uint32_t>(kGameSlots)) return false;
        const int idx = s_.players[static_cast<std::size_t>(slot)][GamePlayer::PlayerIndex];
        return static_cast<uint32_t>(idx) < sizes_.players;
    }
    // The player of a slot SlotValid has passed: the index was checked against the table there,
    // so it is not checked again on every read a play makes.
    const PlayerRecord& ValidSlotPlayer(int index) const {
        return league_.players[static_cast<std::size_t>(index)];
    }

    struct RolledPosition;

private:
    void ResetEngine();
    void ResetGame();
    void DressTeam(int side);
    void ChooseScoreboardLook();
    void ClearUnit(int unit);
    void ClearSideOnField(int side);
    bool Fresh(int slot, int limit) const;
    bool Free(int slot) const;
    void PutOnField(int unit, int position, int slot);
    // The position roll; -1 while the offense has not run its first scrimmage play, so the
    // starters open the game.
    int RollFor() { return s_.StartersFirstPlay[roll_side_] ? -1 : RandInt(0, 99); }
    int SideOfSlot(int slot) const { return slot < kSlotsPerSide ? 0 : 1; }
    int Entry(int k) const { return s_.DressedList[s_.Possession][k]; }
    // The dressed player standing in a depth-chart slot of the side in possession.
    int Entry(TeamPlanRecord::Field slot) const { return Entry(TeamPlanRecord::DepthSlot(slot)); }
    void ChangePossession();
    void ApplyGoalToGo();
    void ScorePoints(int side, int points);
    void StartOvertime();
    void StartFurtherOvertime();
    void FinishGame();
    void LogText(std::string_view text);
    void LogLineOut();
    void ScreenText(std::string_view text);
    int HeadCoachOf(int side) const;
    int CoachValue(int side, HeadCoachRecord::Field field, int fallback) const;
    // A field of the side's offensive or defensive coordinator, 0 without one.
    int CoordinatorValue(int side, OffensiveCoordRecord::Field field) const;
    int CoordinatorValue(int side, DefensiveCoordRecord::Field field) const;
    int CoordinatorOf(int side, TeamStaffSlots::Field post) const;
    int RandInt(int lo, int hi) { return engine_.RandInt(lo, hi); }
    int CosmeticInt(int lo, int hi);

    // Personnel helpers (personnel.cpp).
    class UnitFiller;  // fills the rolled positions of one unit
    int FirstFreshFree(std::initializer_list<TeamPlanRecord::Field> slots, int limit) const;
    int RunPicker(int picker);
    int RunPickerSpec(int id);
    int FirstInGroup(uint32_t group, int limit, bool need_fresh, bool unlisted_only) const;

    // Play-calling helpers (play_calling.cpp).
    void CallPassKind(int kind, bool forced);
    void CallRunKind(int kind);
    void CallFieldGoal();
    void CallPunt();
    void NormalCall();
    bool OvertimeFourthDown();
    bool RegulationFourthDown(bool running_out_clock);
    struct OffenseSituation;
    void ReadClockSituation(OffenseSituation& sit);
    void ChoosePassMode(OffenseSituation& sit);
    bool CallFourthDown(const OffenseSituation& sit);
    bool CallPassModePlay(const OffenseSituation& sit);
    // Defensive-call helpers (defense_call.cpp).
    struct DefenseCall;
    void ReadDefensiveSituation(DefenseCall& call, const TeamPlanRecord& plan);
    void ChooseDefensivePackage(DefenseCall& call, const TeamPlanRecord& plan);
    void CallBlitz(const DefenseCall& call, const TeamPlanRecord& plan);

    static inline const TeamPlanRecord kEmptyPlan{};
    // The sizes of the league tables the plays index, read again at construction and at every
    // entry into the game (SetUp, StartGame, Tick, PlayUnwatched): the every-play validity
    // checks compare against these instead of working the sizes out each time. No step of a
    // game adds or removes players or schools.
    struct TableSizes {
        uint32_t players = 0;
        uint32_t plans = 0;
    };
    TableSizes sizes_{};
    void ReadTableSizes() {
        sizes_.players = static_cast<uint32_t>(league_.players.size());
        sizes_.plans = static_cast<uint32_t>(league_.team_plans.size());
    }
    League& league_;
    CLeagueEngine& engine_;
    GameTextSink& sink_;
    LcgRandom cosmetic_rng_{1};
    GameSetup setup_{};
    GameState s_{};
    ScoreboardLook look_{};
    // What the plays read of a dressed player many times a game, kept per slot from the
    // dressing of the teams and again when he is hurt (KeepSlot): his playing percentage,
    // endurance (no play changes it), how prone he is to injury (his injuries so far
    // plus the aggravation of the one he carries) and his current overall rating with that
    // rating at his playing percentage (the margin of every play sums these).
    struct SlotKeep {
        int32_t player = -1;  // the player index the values were kept for; -1 none
        int32_t percent = 0;
        int32_t endurance = 0;
        int32_t injury_proneness = 0;
        int32_t overall = 0;
        int32_t overall_share = 0;  // OverallShare(overall, percent)
    };
    std::array<SlotKeep, kGameSlots> slot_keep_{};
    void KeepSlot(int slot, int player_index, int percent);
    // A player's current overall rating at a playing percentage, as the margin of a play
    // weighs it.
    static int OverallShare(int overall, int percent) { return std::clamp(overall * percent / 100, 0, 300); }
    int InjuryProneness(const PlayerRecord& p) const;
    // A kept value of a valid slot, or `work(player index)` when the slot holds another player
    // than the one it was kept for.
    template <class Work>
    int SlotKept(int slot, int32_t SlotKeep::*value, Work work) const {
        const SlotKeep& kept = slot_keep_[static_cast<std::size_t>(slot)];
        const int32_t index = s_.players[static_cast<std::size_t>(slot)][GamePlayer::PlayerIndex];
        return index == kept.player ? kept.*value : work(index);
    }
    // The finished ratings of a slot's player, kept because the plays rate the same few dozen
    // players thousands of times a game while each uses only a few of his forty attributes.
    // Each attribute's rating is worked out on its first use and kept with the number of the
    // rating context (below) it was worked out under (0 for none). The row also holds what
    // every rating of the player takes: his attitude and, for a quarterback, his late
    // heroics. A row starts afresh, with no ratings, on the slot's first rating and whenever
    // the slot's player or playing percentage changes (an injury); DressTeam empties every row.
    struct SlotRatingRow {
        int32_t player = -1;  // the player index the row was worked out for; -1 empty
        int32_t percent = -1;
        int32_t attitude = 0;
        bool quarterback = false;
        int32_t late_heroics = 0;
        std::array<int16_t, kDevelopedAttributes> rated{};
        std::array<uint32_t, kDevelopedAttributes> rated_in{};
    };
    mutable std::array<SlotRatingRow, kGameSlots> rating_rows_{};
    // Everything a rating takes from the game rather than from the player, for each side as
    // offense (unit 0) and as defence (unit 1), at [side * 2 + unit]. While a context stays the
    // same, the finished ratings worked out under its number stay good, so a side's ratings
    // outlive the other side's drives. Every rating compares its context with the state
    // afresh: a change made anywhere (a coaching bonus, a score, a test setting the state)
    // gives the context a new number.
    struct RatingContext {
        uint32_t number = 0;
        int32_t coaching_bonus = 0;
        int32_t home_edge = 0;
        int32_t style = 0;  // the offense's style; not used by the defence
        int32_t week_share = 0;
        int32_t offense_scale = 0;  // not used by the defence
        bool trailing_in_fourth = false;
        // Worked out from the fields above when the context is made, the same for every
        // rating under it: the week's practice share scaled by the unit's divisor (35..108),
        // and the home edge as it counts for this side.
        int32_t share_scale = 0;
        int32_t side_edge = 0;
    };
    const RatingContext& CurrentRatingContext(int unit, int side) const;
    int RateSlot(const SlotRatingRow& row, int unit, const RatingContext& context, int k) const;
    // Works out the rating of attribute k of a valid slot under `context` and keeps it,
    // starting the slot's row afresh first when its player or percentage has changed.
    int RateAndKeep(int slot, int unit, const RatingContext& context, int k) const;
    // The ratings of one unit's players under the state as it stands, with the unit's rating
    // context looked up once: a play rating a whole unit pays for that once. Keep one only
    // while the state stays as it is (within one step of a play).
    class UnitRatings {
    public:
        UnitRatings(const GameEngine& game, int unit);
        // GetSlotPlayerRating of this unit.
        int operator()(int position, int attribute) const {
            if (context_ == nullptr || static_cast<uint32_t>(position) >= static_cast<uint32_t>(kUnitSize))
                return 0;
            const int slot = game_.s_.OnField[static_cast<std::size_t>(unit_ * kUnitSize + position)];
            const int k = attribute - PlayerRecord::kDevelopmentBase;
            if (!game_.SlotValid(slot) || k < 1 || k > kDevelopedAttributes) return 0;
            const auto at = static_cast<std::size_t>(slot);
            const SlotRatingRow& row = game_.rating_rows_[at];
            const auto a = static_cast<std::size_t>(k - 1);
            if (row.rated_in[a] == context_->number) {
                // The kept percentage of the slot's player, read here rather than through
                // SlotPercent: the row and the keep are looked up together.
                const int32_t index = game_.s_.players[at][GamePlayer::PlayerIndex];
                const SlotKeep& kept = game_.slot_keep_[at];
                if (row.player == index && kept.player == index && row.percent == kept.percent)
                    return row.rated[a];
            }
            return game_.RateAndKeep(slot, unit_, *context_, k);
        }
        // The ratings of the player at one position, for a play that reads several of his:
        // the checks of slot, player and percentage are made once, not once a rating.
        class Player {
        public:
            Player(const UnitRatings& unit, int position) : unit_(unit), position_(position) {
                const GameEngine& game = unit.game_;
                if (unit.context_ == nullptr ||
                    static_cast<uint32_t>(position) >= static_cast<uint32_t>(kUnitSize))
                    return;
                const int slot = game.s_.OnField[static_cast<std::size_t>(unit.unit_ * kUnitSize + position)];
                if (!game.SlotValid(slot)) return;
                const auto at = static_cast<std::size_t>(slot);
                const SlotRatingRow& row = game.rating_rows_[at];
                const int32_t index = game.s_.players[at][GamePlayer::PlayerIndex];
                const SlotKeep& kept = game.slot_keep_[at];
                if (row.player == index && kept.player == index && row.percent == kept.percent) row_ = &row;
            }
            int operator()(int attribute) const {
                const int k = attribute - PlayerRecord::kDevelopmentBase;
                if (row_ != nullptr && k >= 1 && k <= kDevelopedAttributes) {
                    const auto a = static_cast<std::size_t>(k - 1);
                    if (row_->rated_in[a] == unit_.context_->number) return row_->rated[a];
                }
                return unit_(position_, attribute);
            }

        private:
            const UnitRatings& unit_;
            int position_;
            // The slot's row while it holds the ratings of the slot's player at his kept
            // percentage; null otherwise (every rating then takes the unit's checks).
            const SlotRatingRow* row_ = nullptr;
        };
        Player At(int position) const { return Player(*this, position); }

    private:
        const GameEngine& game_;
        int unit_;
        int side_ = 0;
        const RatingContext* context_ = nullptr;  // null for a unit out of range
    };
    UnitRatings RatingsOf(int unit) const { return UnitRatings(*this, unit); }
    mutable std::array<RatingContext, 2 * kSides> rating_contexts_{};
    mutable uint32_t rating_contexts_made_ = 0;
    // The substitute searches ask for the first suitable player of a group of positions many
    // times a play. For each side and position this holds the side's dressed slots of that
    // position as a bit set (bit k for the side's k-th slot), so a search visits only
    // players of the group, still in slot order. Filled by DressTeam; no one changes position
    // during a game.
    using SlotSet = std::array<uint64_t, 2>;
    static_assert(kSlotsPerSide <= 128);
    std::array<std::array<SlotSet, kPositionCount + 1>, kSides> position_slots_{};
    // Per side, every slot PutOnField has marked as on the field since the side was last
    // cleared (a slot may have left since): clearing a side visits these few slots instead of
    // all hundred. Only PutOnField sets the flag during a game.
    std::array<SlotSet, kSides> marked_on_field_{};
    std::array<std::array<char, 24>, kGameSlots> first_names_{};
    std::array<std::array<char, 24>, kGameSlots> last_names_{};
    std::string log_line_;
    std::string play_text_;
    // Length of the play header at the head of `log_line_`: the screen copy starts after it, so
    // the play-by-play neither begins with the header's last blank nor loses a letter when a
    // short abbreviation makes the header shorter.
    std::size_t play_header_size_ = 0;
    std::string scratch_;
    std::array<std::string, 2> scoreboard_lines_{};  // the drive summary or penalty text
    // False for a game nobody reads: unwatched, with neither log nor box score. The engine
    // then skips building the texts that only the screen and the files would show; every
    // draw and figure of the game stays as it is.
    bool text_on_ = true;
    int play_cap_faults_ = 0;
    int overtime_cap_faults_ = 0;

    // Scrimmage-play helpers (run_play.cpp, pass_play.cpp, penalties.cpp).
    struct RunWork;
    struct PassWork;
    int UnitSlot(int unit, int position) const {
        return s_.OnField[static_cast<std::size_t>(unit * kUnitSize + position)];
    }
    // The slot of a unit position; a position left empty writes into a spare slot.
    GamePlayer& UnitPlayer(int unit, int position) {
        const int slot = UnitSlot(unit, position);
        if (slot < 0 || slot >= kGameSlots) return spare_slot_;
        return s_.players[static_cast<std::size_t>(slot)];
    }
    // The position code of a unit position's player (0 for an empty position). Every play
    // asks it many times over, so it stays inline.
    int UnitPositionCode(int unit, int position) const {
        const int slot = UnitSlot(unit, position);
        if (static_cast<uint32_t>(slot) >= static_cast<uint32_t>(kGameSlots)) return 0;
        return s_.players[static_cast<std::size_t>(slot)][GamePlayer::Position];
    }
    void AppendUnitRef(std::string& out, int unit, int position) const {
        AppendPlayerRef(out, UnitSlot(unit, position));
    }
    const char* UnitLastName(int unit, int position) const;
    void AppendUnitFullName(std::string& out, int unit, int position) const;
    void AppendFullName(std::string& out, int slot) const;
    void PenaltyText(std::string_view text);
    void RunDefenseValues(RunWork& w);
    void RunBallCarrier(RunWork& w);
    void RunPointOfAttack(RunWork& w);
    void RunYardageBase(RunWork& w);
    void RunDrawCentre(RunWork& w);
    void RunDuels(RunWork& w);
    bool RunSpotAndScore(RunWork& w);
    bool RunFumble(RunWork& w);
    void RunPenaltyRoll(RunWork& w);
    void RunNarration(int yards);
    void RunFlourishes();
    void RunRemarks(int yards);
    void RunFumbleText();
    void RunScoringLines(int yards);
    void RunStatistics(int yards, int progress);
    void RunTeamStatistics(int yards, int progress);
    bool RunPlayerStatistics(int yards);
    void RunScoreboardLine(int yards);
    void PassSetUp(PassWork& w);
    void PassRatings(PassWork& w);
    void PassTarget(PassWork& w);
    void PassRead(PassWork& w);
    void PassShares(PassWork& w);
    void PassDepthParameters(PassWork& w);
    void PassDepthBase(PassWork& w);
    void PassDefenceAdjustments(PassWork& w);
    void PassPlayerAdjustments(PassWork& w);
    void PassDuels(PassWork& w);
    bool PassSackOrScramble(PassWork& w);
    void Sack(PassWork& w);
    void Scramble(PassWork& w);
    // A fumble on a passing play: lost or kept, and how far the recovering side carries it.
    struct LooseBall {
        int yards = 0;
        bool touchdown = false;
    };
    int FumbleUnderRush(PassWork& w, int at, bool sack);
    LooseBall DrawPassFumble();
    int CarryPassFumble(PassWork& w, int at, LooseBall ball);
    bool PassThrow(PassWork& w);
    void InterceptThrow(PassWork& w);
    bool CompleteThrow(PassWork& w);
    void FumbleAfterCatch(PassWork& w);
    void PickIncompletionKind(PassWork& w);
    void PassPenaltyRoll(PassWork& w);
    void PassNarration(int& progress);
    void NarrateSack(int& progress);
    void NarrateScramble(int& progress);
    void NarrateIncompletion(int& progress);
    void NarrateInterception(int& progress);
    void NarrateCompletion(int& progress);
    void NarrateFumble(int& progress);
    void AppendTargetName(std::string& out) const;
    void ScreenCopyOfLog();
    void WriteLogLine();
    void AppendTackledBy(int defender);
    void PassStatistics(int progress);
    void PassTeamStatistics(int progress);
    void CreditThrow(int progress, bool& credited);
    void PassScoreboard();
    void PassScoringLines();
    void TurnoverOnDowns();
    // The steps of CheckInjury (play_driver.cpp).
    int InjuredPosition(int unit, int unit_weight);
    int DrawInjuryType(const PlayerRecord& p);
    void InjurePlayer(int slot, int index, int type);
    // Kicking-game helpers (kicks.cpp).
    struct KickReturnPlay;
    int KickRate(int side) const;
    void KickLine();
    void KickScoringLine(int side, int slot, int yards, std::string_view what);
    bool LateInHalf() const;
    int FieldGoalLimit(int distance, int accuracy, int power) const;
    bool TryOnside();
    bool LineUpForKickoff();
    bool KickOffBall(int k, int draw);
    void ReturnKickoff(int k);
    void FinishKickReturn(KickReturnPlay& k);
    void KickReturnFumble(KickReturnPlay& k);
    // The try after a touchdown (play_driver.cpp).
    struct ConversionTry {
        bool good = false;
        int scorer = -1;
        int passer = -1;       // a pass names its thrower first, then the receiver
        std::string_view how;  // the scoring line's words after the scorer's name
    };
    static constexpr int kTwoPointLine = 2;
    static constexpr int kKickLine = 3;
    bool GoesForTwo(int margin);
    ConversionTry TryTwoPoints(int side);
    ConversionTry KickExtraPoint(int side);
    void NarrateKickReturn(KickReturnPlay& k, int returner, bool return_wiped_out);
    void EnforceKickReturnFoul(const KickReturnPlay& k);
    void KickReturnStatistics(const KickReturnPlay& k, int returner, bool return_wiped_out);
    void KickReturnClock(const KickReturnPlay& k);
    void BlockedPunt(int punting);
    // The steps of a punt, each reporting whether it ended the play.
    struct SnapFoulRoll {
        bool applied;
        int end;  // where the last band ends
    };
    SnapFoulRoll ApplySnapFoul(std::span<const SnapFoulBand> bands, int draw, int kicking, int kick_rate,
                               int return_rate);
    bool PuntFoulBeforeKick(int punting, int kick_rate, int return_rate);
    int PuntReach(int punting) const;
    bool KickPunt(int punting, int reach, int& yards);
    bool PuntNotReturned(int receiving, int yards);
    void ReturnPunt(int punting, int returner_value, int ball_security, int advantage, int kick_rate,
                    int return_rate);
    void BlockedFieldGoal();
    void FieldGoalGood(int kicker, int distance);
    void FieldGoalMissed(int distance, const std::array<bool, 5>& remarks);
    // Game-end helpers (game_end.cpp).
    void UpdatePlayerWear();
    void RecordStandouts();
    void AddTeamHistory();
    void AddSeasonStatistics();
    void UpdateGameRecords();
    int mvp_slot_ = -1;
    std::string scoreboard_name_;
    std::string scoreboard_figures_;
    GamePlayer spare_slot_{};
    int roll_side_ = 0;  // the offense while a unit is being filled
};

}  // namespace elm
