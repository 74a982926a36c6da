#pragma once
// The live state of one football game. Everything is fixed-size so that a whole game runs
// without touching the heap: 200 game-player slots (side 0 in 0..99, side 1 in 100..199),
// the dressed lists, the units on the field, the clock, the drive chart and the per-play
// call and result fields that the play resolvers read and write.

#include <algorithm>
#include <array>
#include <cstdint>

namespace elm {

constexpr int kSides = 2;
constexpr int kGameSlots = 200;
constexpr int kSlotsPerSide = 100;
constexpr int kDressedEntries = 84;
constexpr int kUnitSize = 11;
constexpr int kDrivesPerSide = 40;
constexpr int kMaxPeriods = 100;  // PeriodPoints is indexed by Period (1..100)

// First game-player slot of a side.
constexpr int SideBase(int side) { return side == 0 ? 0 : kSlotsPerSide; }

// One game-player slot.
struct GamePlayer {
    enum class Field : int {
        PlayerIndex = 0,  // league player index, -1 for an empty slot
        Uniform = 1,
        Position = 2,  // PositionCode
        Class = 3,
        Condition = 4,  // playing percent at kick-off, lowered by injury, 0 after ejection
        Played = 5,
        PlayedScrimmage = 6,
        // Statistics of this game: every field from PassAttempts on but InDepthList and OnFieldFlag.
        PassAttempts = 7,
        PassCompletions = 8,
        PassYards = 9,
        PassLongest = 10,
        PassTouchdowns = 11,
        InterceptionsThrown = 12,
        TimesSacked = 13,
        SackYardsLost = 14,
        Carries = 15,
        RushYards = 16,
        LongestRun = 17,
        RushTouchdowns = 18,
        Receptions = 19,
        ReceivingYards = 20,
        LongestReception = 21,
        ReceivingTouchdowns = 22,
        PuntReturns = 23,
        PuntReturnYards = 24,
        PuntReturnTouchdowns = 25,
        KickReturns = 26,
        KickReturnYards = 27,
        KickReturnTouchdowns = 28,
        Fumbles = 29,
        FumblesRecovered = 30,
        FumbleReturnTouchdowns = 31,
        SacksTenths = 32,
        Interceptions = 33,
        InterceptionReturnTouchdowns = 34,
        FieldGoalsMade = 35,
        FieldGoalAttempts = 36,
        LongestFieldGoal = 37,
        Punts = 40,
        PuntYards = 41,
        LongestPunt = 42,
        PuntsInside20 = 43,
        Tackles = 44,
        AssistedTackles = 45,
        InDepthList = 47,  // 1 while the slot stands in either side's DressedList
        OnFieldFlag = 48,  // 1 while on the field for this play; game score at the game end
        KeyBlocks = 49,
        SacksAllowed = 50,
        InterceptionReturnYards = 51,
        DrawnKeyBlocks = 52,
        RunPlaysOnField = 53,
        TimesTargeted = 54,
        Drops = 55,
        PassPlaysOnField = 56,
        Points = 65,
        PlayCredit = 66,
        // Scrimmage-play counters.
        PassesBlocked = 57,
        Hurries = 58,
        PassesDefended = 59,
        CompletionsAllowed = 60,
        YardsAfterCatch = 61,  // for a quarterback: overthrown or underthrown passes
        RunsNoGain = 62,
        ForcedFumbles = 63,
        TacklesForLoss = 64,
        NoGainYardsLost = 67,
        // Kicking-game counters.
        ExtraPointsMade = 38,
        ExtraPointAttempts = 39,
    };
    static constexpr Field PlayerIndex = Field::PlayerIndex;
    static constexpr Field Uniform = Field::Uniform;
    static constexpr Field Position = Field::Position;
    static constexpr Field Class = Field::Class;
    static constexpr Field Condition = Field::Condition;
    static constexpr Field Played = Field::Played;
    static constexpr Field PlayedScrimmage = Field::PlayedScrimmage;
    static constexpr Field PassAttempts = Field::PassAttempts;
    static constexpr Field PassCompletions = Field::PassCompletions;
    static constexpr Field PassYards = Field::PassYards;
    static constexpr Field PassLongest = Field::PassLongest;
    static constexpr Field PassTouchdowns = Field::PassTouchdowns;
    static constexpr Field InterceptionsThrown = Field::InterceptionsThrown;
    static constexpr Field TimesSacked = Field::TimesSacked;
    static constexpr Field SackYardsLost = Field::SackYardsLost;
    static constexpr Field Carries = Field::Carries;
    static constexpr Field RushYards = Field::RushYards;
    static constexpr Field LongestRun = Field::LongestRun;
    static constexpr Field RushTouchdowns = Field::RushTouchdowns;
    static constexpr Field Receptions = Field::Receptions;
    static constexpr Field ReceivingYards = Field::ReceivingYards;
    static constexpr Field LongestReception = Field::LongestReception;
    static constexpr Field ReceivingTouchdowns = Field::ReceivingTouchdowns;
    static constexpr Field PuntReturns = Field::PuntReturns;
    static constexpr Field PuntReturnYards = Field::PuntReturnYards;
    static constexpr Field PuntReturnTouchdowns = Field::PuntReturnTouchdowns;
    static constexpr Field KickReturns = Field::KickReturns;
    static constexpr Field KickReturnYards = Field::KickReturnYards;
    static constexpr Field KickReturnTouchdowns = Field::KickReturnTouchdowns;
    static constexpr Field Fumbles = Field::Fumbles;
    static constexpr Field FumblesRecovered = Field::FumblesRecovered;
    static constexpr Field FumbleReturnTouchdowns = Field::FumbleReturnTouchdowns;
    static constexpr Field SacksTenths = Field::SacksTenths;
    static constexpr Field Interceptions = Field::Interceptions;
    static constexpr Field InterceptionReturnTouchdowns = Field::InterceptionReturnTouchdowns;
    static constexpr Field FieldGoalsMade = Field::FieldGoalsMade;
    static constexpr Field FieldGoalAttempts = Field::FieldGoalAttempts;
    static constexpr Field LongestFieldGoal = Field::LongestFieldGoal;
    static constexpr Field Punts = Field::Punts;
    static constexpr Field PuntYards = Field::PuntYards;
    static constexpr Field LongestPunt = Field::LongestPunt;
    static constexpr Field PuntsInside20 = Field::PuntsInside20;
    static constexpr Field Tackles = Field::Tackles;
    static constexpr Field AssistedTackles = Field::AssistedTackles;
    static constexpr Field InDepthList = Field::InDepthList;
    static constexpr Field OnFieldFlag = Field::OnFieldFlag;
    static constexpr Field KeyBlocks = Field::KeyBlocks;
    static constexpr Field SacksAllowed = Field::SacksAllowed;
    static constexpr Field InterceptionReturnYards = Field::InterceptionReturnYards;
    static constexpr Field DrawnKeyBlocks = Field::DrawnKeyBlocks;
    static constexpr Field RunPlaysOnField = Field::RunPlaysOnField;
    static constexpr Field TimesTargeted = Field::TimesTargeted;
    static constexpr Field Drops = Field::Drops;
    static constexpr Field PassPlaysOnField = Field::PassPlaysOnField;
    static constexpr Field Points = Field::Points;
    static constexpr Field PlayCredit = Field::PlayCredit;
    static constexpr Field PassesBlocked = Field::PassesBlocked;
    static constexpr Field Hurries = Field::Hurries;
    static constexpr Field PassesDefended = Field::PassesDefended;
    static constexpr Field CompletionsAllowed = Field::CompletionsAllowed;
    static constexpr Field YardsAfterCatch = Field::YardsAfterCatch;
    static constexpr Field RunsNoGain = Field::RunsNoGain;
    static constexpr Field ForcedFumbles = Field::ForcedFumbles;
    static constexpr Field TacklesForLoss = Field::TacklesForLoss;
    static constexpr Field NoGainYardsLost = Field::NoGainYardsLost;
    static constexpr Field ExtraPointsMade = Field::ExtraPointsMade;
    static constexpr Field ExtraPointAttempts = Field::ExtraPointAttempts;
    static constexpr int kSize = 68;
    int32_t& operator[](Field f) { return v[static_cast<std::size_t>(f)]; }
    int32_t operator[](Field f) const { return v[static_cast<std::size_t>(f)]; }
    // The slot's ints in order, for the checks that compare two slots whole.
    const std::array<int32_t, kSize>& ints() const { return v; }
    // Clears who stands in the slot (PlayerIndex, the first field, to Condition), or everything
    // after that: the game's figures.
    void ClearPlayer() { std::fill(v.begin(), v.begin() + static_cast<int>(Condition) + 1, 0); }
    void ClearGameFigures() { std::fill(v.begin() + static_cast<int>(Condition) + 1, v.end(), 0); }

private:
    static_assert(static_cast<int>(Field::PlayerIndex) == 0);
    std::array<int32_t, kSize> v{};
};

// Team totals of the game, per side.
enum TeamTotal : int {
    NetRushingYards = 1,
    PassingYards = 4,
    FirstDowns = 13,
    TimeOfPossession = 17,  // seconds
    RedZoneVisits = 18,
    RedZoneTouchdowns = 19,
    RedZoneFieldGoals = 20,
    kTeamTotals = 24,
    // Totals the scrimmage plays keep.
    TotalRushes = 0,
    TotalPassAttempts = 2,
    TotalCompletions = 3,
    TotalFumblesLost = 5,
    TotalInterceptions = 6,
    ThirdDownConversions = 7,
    ThirdDownAttempts = 8,
    TotalTouchdowns = 9,
    TotalPenalties = 11,
    TotalPenaltyYards = 12,
    TotalFumbles = 14,
    TotalSacked = 15,
    TotalSackYards = 16,
    RunsForLoss = 21,
    RushYardsLost = 22,
    GrossRushingYards = 23,
    TotalPoints = 10,  // set at the end of the game
};

struct DriveRecord {
    int32_t start_period = 0, start_minutes = 0, start_seconds = 0;
    int32_t end_period = 0, end_minutes = 0, end_seconds = 0;
    int32_t start_spot = 0, plays = 0, yards = 0, result = 0;
};

// Drive results as the drive chart names them, and the bookkeeping states around them.
enum DriveResultCode : int {
    DriveUnderWay = 0,
    DrivePunt = 1,
    DriveDowns = 2,
    DriveHalf = 3,
    DriveGame = 4,
    DriveFumble = 5,
    DriveInterception = 6,
    DriveSafety = 7,
    DriveFieldGoal = 8,
    DriveTouchdown = 9,
    DriveMissedFieldGoal = 10,
    DriveAwaitingReturn = 11,  // a kickoff is pending: the start spot is where the return ends
    DriveStartsNext = 12,
    DriveStartsNextAfterChange = 13,
};

enum GameStepCode : int {
    StepNotStarted = 0,
    StepPlaying = 1,
    StepEndOfPeriod = 2,
    StepGameOver = 3,
    StepFinished = 4
};

enum PlayTypeCode : int { ScrimmagePlay = 0, PuntPlay = 1, FieldGoalPlay = 2, KickoffPlay = 3 };

// Run kind 7 is the kneel-down; pass kinds 0..4 are screen, 1-10, 11-20, 21-30 and 31+ yards.
constexpr int kRunKinds = 7;
constexpr int kKneelKind = 7;
constexpr int kPassKinds = 5;
constexpr int kScreenPass = 0;

// Formation packages 0..6, one flag each. The running and passing plays number these flags
// from 1 (their flag k is package k - 1): package 1 short yardage, 2 goal line (also sets 1),
// 4 spread, 5 (also sets 4), 6 empty backfield (also sets 5 and 4). Packages 0 and 3 are
// counted by the defence's tendency reading but never chosen by the play call.
constexpr int kFormationPackages = 7;

enum DefensiveAlignmentCode : int {
    Align8Man = 0,
    Align43 = 1,
    Align34 = 2,
    AlignNickel = 3,
    AlignDime = 4,
    AlignPrevent = 5,
    Align50 = 6
};

// The numeric outcome of the play being resolved. The resolvers clear what they use.
struct PlayResult {
    int32_t YardsGained = 0;
    int32_t TouchdownScored = 0;
    int32_t BallCarrier = 0;
    int32_t Fumbled = 0, FumbleLost = 0;
    int32_t Tackler = 0, AssistTackler = 0, TackleAssisted = 0;
    int32_t PenaltyCode = 0, PenaltySide = 0, PenaltySpot = 0, PenaltyYards = 0;
    int32_t OutOfBounds = 0, SafetyScored = 0;
    int32_t PassCompleted = 0, Intercepted = 0, Receiver = 0;

    // --- running play ---------------------------------------------------------------------
    int32_t EndSpot = 0;
    int32_t FumbleReturnYards = 0, FumbleReturnTouchdown = 0, FumbleReturnTackler = 0;
    int32_t FumbleRecoverer = 0;
    int32_t KeyBlocker = 0, DrawnKeyBlocker = 0;
    int32_t OptionPlay = 0;
    int32_t RunnerMove = 0, KeyBlockLevel = 0, Penetration = 0;
    int32_t PlayMaker = 0, BeatenDefender = 0, BeatenBlocker = 0;
    // cold, hot, rain slip, storm slip, snow slip, familiarity (1 very, 2 extremely)
    std::array<int32_t, 6> WeatherRemarks{};
    int32_t CarrierTired = 0;

    // --- passing play ---------------------------------------------------------------------
    int32_t PassYards = 0, PassTouchdown = 0, PassTarget = 0, PassDefender = 0;
    int32_t PassFumbled = 0, PassFumbleLost = 0, PassFumbleReturnYards = 0;
    int32_t PassFumbleReturnTouchdown = 0, PassFumbleReturnTackler = 0, PassFumbleRecoverer = 0;
    int32_t Interceptor = 0, InterceptionReturnYards = 0, InterceptionReturnTouchdown = 0;
    int32_t InterceptionReturnTackler = 0, PassEndSpot = 0;
    int32_t Scrambled = 0, ScrambleYards = 0, Sacked = 0, SackYards = 0, PassSafety = 0;
    int32_t PassRusher = 0, PassOutOfBounds = 0, InterceptionTouchback = 0;
    int32_t SackShared = 0, SecondRusher = 0, PassAssistTackler = 0, PassTackleAssisted = 0;
    int32_t BeatenPassBlocker = 0, IncompletionKind = 0, OverTheMiddle = 0, YardsAfterCatch = 0;
    int32_t QuarterbackHurried = 0, PassDefended = 0, ReceiverBeatDefender = 0;
    int32_t DoubleCoverageRead = 0, ThrownAwayNearGoal = 0;
};

enum WeatherRemark : int {
    RemarkCold = 0,
    RemarkHot = 1,
    RemarkRain = 2,
    RemarkStorm = 3,
    RemarkSnow = 4,
    RemarkFamiliarity = 5
};
enum WeatherFlag : int {
    WeatherCold = 0,
    WeatherHot = 1,
    WeatherRain = 2,
    WeatherStormy = 3,
    WeatherSnow = 4
};
// RushingBreakdown pairs: holes 0..6, then the kneel (and sacks).
constexpr int kRushBreakdownRows = 8;
constexpr int kKneelRow = 7;

struct GameState {
    // --- who plays ------------------------------------------------------------------------
    std::array<int32_t, kSides> SideTeam{};
    std::array<GamePlayer, kGameSlots> players{};
    std::array<std::array<int32_t, kDressedEntries>, kSides> DressedList{};
    // The units of this play: positions 0..10 of the side in possession, then 0..10 of the
    // other side (offense or kicking team first, defence or return team second).
    std::array<int32_t, 2 * kUnitSize> OnField{};

    // --- score and clock ------------------------------------------------------------------
    std::array<std::array<int32_t, kTeamTotals>, kSides> TeamGameTotals{};
    std::array<int32_t, kSides> Score{};
    std::array<std::array<int32_t, kMaxPeriods + 1>, kSides> PeriodPoints{};
    std::array<int32_t, kSides> TimeOutsLeft{};
    int32_t Period = 1;
    int32_t ClockMinutes = 15, ClockSeconds = 0;
    int32_t Down = 1, ToGo = 10;
    // 0..100 from side 1's goal line: side 0 attacks toward 0, side 1 toward 100.
    int32_t BallSpot = 0;
    int32_t Possession = 0;
    int32_t OpeningSide = 0;
    int32_t KickoffPending = 0;
    int32_t PossessionChange = 0;  // 1 new series of downs, 2 the ball changed sides
    int32_t UntimedDown = 0;
    int32_t Runoff = 0;  // seconds still to run before the next snap (BetweenPlaysRunoff)
    int32_t NoHuddle = 0;
    std::array<int32_t, kSides> WantsTimeOut{};
    int32_t TimeOutCalled = 0;  // 0 none, 1 side 0, 2 side 1

    // --- step machine ---------------------------------------------------------------------
    int32_t GameStep = StepNotStarted;
    int32_t StopRequested = 0, AutoClose = 0, GameFinished = 0, Paused = 0;
    int32_t TimerInterval = 1000;
    int32_t OvertimePhase = 0;
    int32_t PreambleShown = 0;
    int32_t FirstKickDone = 0;
    int32_t PlaysThisPeriod = 0;  // guards the loop against a period that would never end
    int32_t MvpPlayer = 0;

    // --- game conditions ------------------------------------------------------------------
    int32_t Week = 1;
    int32_t NeutralSite = 0;
    int32_t HomeEdge = 7;
    std::array<int32_t, 19> Attendance{};  // hundreds of spectators by section
    int32_t Temperature = 60;
    int32_t WeatherKind = 0;                // 0 fair, 1 rain, 2 stormy, 3 snow
    std::array<int32_t, 5> WeatherFlags{};  // cold, hot, rain, stormy, snow

    // --- drive chart ----------------------------------------------------------------------
    std::array<int32_t, kSides> DriveCount{};
    std::array<std::array<DriveRecord, kDrivesPerSide>, kSides> Drives{};
    int32_t DriveResult = DriveStartsNext;
    int32_t DriveSide = 0, DrivePlays = 0, DriveYards = 0;
    int32_t InRedZone = 0;
    int32_t ScoreboardMessagePending = 0;

    // --- the offensive call ---------------------------------------------------------------
    int32_t PlayType = ScrimmagePlay;
    int32_t PassCalled = 0;
    int32_t PlayKind = 0;
    int32_t ForcedPass = 0;
    int32_t TrapPlay = 0;
    int32_t OffenseStyle = 0;
    std::array<int32_t, kFormationPackages> FormationFlags{};
    int32_t FormationMirror = 0;
    std::array<std::array<int32_t, kRunKinds>, kSides> RunKindCount{};
    std::array<std::array<int32_t, kPassKinds>, kSides> PassKindCount{};
    std::array<int32_t, kSides> PlaysCalled{};
    std::array<std::array<int32_t, kFormationPackages>, kSides> FormationCount{};

    // --- coaching and ratings -------------------------------------------------------------
    std::array<int32_t, kSides> CoachingBonus{};
    int32_t OffenseScale = 100;
    int32_t DefensiveRead = 1;
    int32_t CoverageTackler = 10;

    // --- personnel ------------------------------------------------------------------------
    int32_t UsageMode = 82, SecondStringChance = 35;
    int32_t FatigueLimit = 0, DefenseFatigueLimit = 0;
    std::array<int32_t, kSides> TrailedFlags{};
    std::array<int32_t, kSides> StartersFirstPlay{};
    int32_t SpecialTeamsPick = 0;
    std::array<std::array<int32_t, 3>, kSides> RestFlags{};

    // --- the defensive call ---------------------------------------------------------------
    int32_t DefensiveAlignment = Align43;
    int32_t CoverageScheme = 0;
    int32_t DefensiveKey = 2;  // 0 run, 1 pass, 2 straight up
    int32_t RunAggressive = 0, PassAggressive = 0;
    std::array<int32_t, 8> BlitzFlags{};
    int32_t BlitzCount = 0;
    int32_t DoubleCoverage = 0, DoubleCoveredReceiver = 0;
    int32_t DefenseFrontUsed = 0, DefenseLineKind = 0;

    // --- the play being resolved ----------------------------------------------------------
    PlayResult result{};

    // --- scrimmage-play tallies -------------------------------------------------------------
    // Per side and hole: attempts and yards.
    std::array<std::array<std::array<int32_t, 2>, kRushBreakdownRows>, kSides> RushingBreakdown{};
    // Per side and pass depth: attempts, completions, yards.
    std::array<std::array<std::array<int32_t, 3>, kPassKinds>, kSides> PassingBreakdown{};
    // Familiarity remarks already given, per level, side and flag (run holes 0..6, pass
    // depths 7..11): each is shown at most once a game.
    std::array<std::array<std::array<int32_t, 12>, kSides>, 2> FamiliarityShown{};
    int32_t ScoreboardPending = 0;  // a player's line waits for the scoreboard
};

}  // namespace elm
