#pragma once
// The rules object of the game. It owns no game state: it reads and changes the League it is
// bound to, draws from the generator it is given, and reports a full disk through the prompt.

#include <cstdint>
#include <cstdio>
#include <vector>
#include <array>

#include "engine/league.h"
#include "platform/prompt.h"
#include "platform/random.h"

namespace elm {

class CLeagueEngine {
public:
    // Binds to the process-wide generator and prompt.
    explicit CLeagueEngine(League* league = nullptr);
    CLeagueEngine(League* league, RandomSource& rng, Prompt& prompt);

    void Bind(League* league) { league_ = league; }
    League* league() const { return league_; }
    RandomSource& rng() const { return *rng_; }
    void SetRandom(RandomSource& rng) { rng_ = &rng; }
    void SetPrompt(Prompt& prompt) { prompt_ = &prompt; }

    // Region (0..7) whose scout judges a player who has no school.
    int default_region = 0;

    // --- Random draws -------------------------------------------------------------------
    int Rand() { return rng_->Rand(); }
    int RandInt(int lo, int hi);
    int RandCentred(int lo, int hi);
    int RandLow(int lo, int hi);
    int SkewHigh(int lo, int hi, int steepness, int spread = 2);
    int SkewLow(int lo, int hi, int steepness, int spread = 2);
    int RandYardsA(int mean, int width, int low_mode, int high_mode);
    int RandPlayResult(int mean, int width);
    int RandYardsTenths(int mean, int width, int low_shift, int high_shift);
    int RandAroundPivot(int lo, int hi, int pivot, int percent_below, int steepness_below,
                        int steepness_above);
    // Percent chance: RandInt(0, 99) < percent.
    bool Chance(int percent) { return RandInt(0, 99) < percent; }

    // --- Checked file output -------------------------------------------------------------
    // Each returns false when the write failed. The first failure through this engine shows
    // the "Disk Full" message and sets the sticky flag; later failures show nothing.
    bool PutCharChecked(int byte, std::FILE* file);
    int PutStringChecked(const char* text, std::FILE* file);
    bool FlushChecked(std::FILE* file);
    bool disk_full() const { return disk_full_ != 0; }

    // --- 16-bit packing ------------------------------------------------------------------
    static constexpr void Split16(int value, int& low, int& high) {
        if (value < 0) value += 65536;
        high = (value / 256) & 0xFF;
        low = (value % 256) & 0xFF;
    }
    static constexpr int Join16(int low, int high) {
        return low + (high < 128 ? high : high - 256) * 256;
    }

    // ==== League rankings: standings, power ratings (league_engine_standings.cpp, ========
    // ==== league_engine_power.cpp) and the recruits' high-school games ===================
public:
    // One standings row per school, read by int index after ComputeStandings.
    enum StandingField : int {
        StWins = 0,
        StLosses = 1,
        StTies = 2,
        StConfWins = 3,
        StConfLosses = 4,
        StConfTies = 5,
        StHistoryMargin = 6,
        StTurnoverMargin = 7,
        StScheduleStrength = 8,  // mean raw percentage of the opponents (hundred-thousandths)
        StOverallPct = 9,        // thousandths
        StConfPct = 10,          // thousandths
        StConference = 11,       // 0-based
        StPlace = 12,            // 1 = first; 0 when the conference was not ordered
        StMaxConfPoints = 13,    // -1 on probation
        StConfGamesLeft = 14,
        StRaceMark = 15,         // list-icon index
        StPointsFor = 16,
        StPointsAgainst = 17,
        StConfPointsFor = 18,
        StConfPointsAgainst = 19,
    };
    static constexpr int kStandingInts = 20;
    // Race marks are icons of the shared list strip.
    static constexpr int kRaceInRace = 9;
    static constexpr int kRaceOut = 47;
    static constexpr int kRaceLeads = 6;
    static constexpr int kRaceClinched = 11;
    using StandingsRow = std::array<int32_t, kStandingInts>;
    std::array<StandingsRow, kMaxSchools> m_Standings{};

    void ComputeStandings();
    // Places the group (school indexes, any size from 2) 1..k in StPlace.
    void OrderTie(std::vector<int> group);
    // The school of the group that ranks first.
    int TopOfTie(const std::vector<int>& group);
    // Raw winning percentage in hundred-thousandths with the ordering adjustments.
    static int RawPercentage(int wins, int losses, int ties);

    // Power table: 146 ints per school, rows back to back, plus one row so that the last
    // school's overall rank (its "int 146") has a home.
    enum PowerField : int {
        PwPreviousOverallRank = 0,  // overall rank of school u - 1
        PwMatrix = 1,               // value against school j at 1 + j
        PwRating1 = 127, PwRank1 = 128,
        PwRating2 = 129, PwRank2 = 130,
        PwRating3 = 131, PwRank3 = 132,
        PwRating4 = 133, PwRank4 = 134,
        PwComputerAverage = 135, PwRank5 = 136,
        PwCoachesPoll = 137, PwCoachesRank = 138,
        PwPollAverage = 139, PwFansRank = 140,
        PwZero = 141,
        PwLosses = 142,
        PwScheduleScore = 143, PwScheduleRank = 144,
        PwOverallScore = 145,
        PwOverallRank = 146,
    };
    static constexpr int kPowerRowInts = 146;
    std::array<int32_t, (kMaxSchools + 1) * kPowerRowInts> m_PowerMatrix{};
    // Int i (0..146) of school u's row; int 146 lies in the next row.
    int32_t& power(int school, int i) {
        return m_PowerMatrix[static_cast<std::size_t>(school * kPowerRowInts + i)];
    }
    int32_t power(int school, int i) const {
        return m_PowerMatrix[static_cast<std::size_t>(school * kPowerRowInts + i)];
    }
    int OverallRank(int school) const { return power(school, PwOverallRank); }

    void ComputePowerRatings();

    void SimulateRecruitGame(int recruit);

private:
    struct PowerWork;
    void PowerMatrixRating(PowerWork& w, int rating);
    void PowerYardageRating(PowerWork& w);
    void PowerStrengthRating(PowerWork& w);
    void PowerPollsAndSchedule(PowerWork& w);
    void RankPowerValues(const PowerWork& w, const int32_t* values, int32_t* ranks, bool lowest_first);
    // ==== end of league rankings ==========================================================

private:
    void ReportWriteFailure();
    int SkewDraw(int lo, int hi, int steepness, int spread, int& S);

    int disk_full_ = 0;
    League* league_ = nullptr;
    RandomSource* rng_;
    Prompt* prompt_;
};

inline constexpr const char* kDiskFullMessage =
    "Your hard disk is full. Saved data will not be readable. Please make room on the disk "
    "before trying to save again";
inline constexpr const char* kDiskFullCaption = "Disk Full";

}  // namespace elm
