#pragma once
// One week of one school's schedule, and each school's running team history.

#include "engine/int_record.h"

namespace elm {

constexpr int kWeeksPerSeason = 20;
constexpr int kOpenWeek = 999;

// Where the school of a schedule entry plays its game: away, at home, or on neutral ground in
// the 1-based city NeutralSiteCity(site).
enum GameSite : int { kGameAway = 0, kGameAtHome = 1, kGameNeutral = 2 };
// A neutral site: kGameNeutral and up. An open week's kOpenWeek reads as one too, so a caller
// that may meet one rules it out first.
constexpr bool IsNeutralSite(int site) { return site >= kGameNeutral; }
constexpr int NeutralSiteCity(int site) { return site - kGameNeutral; }
constexpr int NeutralSiteOf(int city) { return city + kGameNeutral; }
// The other school's side of a home or away game.
constexpr int SwappedSide(int site) { return kGameAway + kGameAtHome - site; }

struct ScheduleEntry : IntRecord<13> {
    enum class Field : int {
        Site = 0,  // GameSite; kOpenWeek for an open week
        ConferenceGame = 1,
        Kind = 2,      // 0 regular, 9 conference championship, other >0 post-season
        Opponent = 3,  // school index + 1; 999 open
        PointsFor = 4,
        PointsAgainst = 5,
        GameScore = 6,  // > 0 once played
        Result = 7,     // 200 win, 104 loss, 152 tie
        Level = 8,
        ResultValue = 9,
        PostSeasonGame = 10,
        Weather = 11,  // temperature + 50 + condition x 1000
        SeasonValue = 12,
    };
    static constexpr Field Site = Field::Site;
    static constexpr Field ConferenceGame = Field::ConferenceGame;
    static constexpr Field Kind = Field::Kind;
    static constexpr Field Opponent = Field::Opponent;
    static constexpr Field PointsFor = Field::PointsFor;
    static constexpr Field PointsAgainst = Field::PointsAgainst;
    static constexpr Field GameScore = Field::GameScore;
    static constexpr Field Result = Field::Result;
    static constexpr Field Level = Field::Level;
    static constexpr Field ResultValue = Field::ResultValue;
    static constexpr Field PostSeasonGame = Field::PostSeasonGame;
    static constexpr Field Weather = Field::Weather;
    static constexpr Field SeasonValue = Field::SeasonValue;
    ELM_RECORD_FIELDS(ScheduleEntry)

    static constexpr int kWin = 200, kLoss = 104, kTie = 152;
    bool played() const { return at(GameScore) > 0; }
};
static_assert(sizeof(ScheduleEntry) == ScheduleEntry::kSize * 4);

// Entry of school s for week w (1-based) in the school-major schedule table.
constexpr int ScheduleIndex(int school, int week) { return school * kWeeksPerSeason + (week - 1); }

struct TeamHistoryRecord : IntRecord<429> {
    enum class Field : int {
        GamesPlayed = 0,  // season team statistic k (1..13) at k: see stat()
        Rushes = 1,
        RushingYards = 2,
        PassAttempts = 3,
        Completions = 4,
        PassingYards = 5,
        FumblesLost = 6,
        InterceptionsThrown = 7,
        ThirdDownConversions = 8,
        ThirdDownAttempts = 9,
        Touchdowns = 10,
        Points = 11,
        Penalties = 12,
        PenaltyYards = 13,
        // The opponents' statistic k at 13 + k: see opponent_stat().
        OpponentTouchdowns = 23,
        AllTimeWins = 27,
        SpareSeasonTotal1 = 28,  // cleared with the season totals; no rule writes or reads them
        SpareSeasonTotal2 = 29,
        Championships = 30,
        AllTimeLosses = 31,
        AllTimeTies = 32,
        PostSeasonWins = 33,
        PostSeasonLosses = 34,
        RedZoneVisits = 37,  // this season, with the opponents' at 41..43
        RedZoneTouchdowns = 38,
        RedZoneFieldGoals = 39,
        TimesSacked = 40,
        OpponentRedZoneVisits = 41,
        OpponentRedZoneTouchdowns = 42,
        OpponentRedZoneFieldGoals = 43,
        OpponentTimesSacked = 44,
        SackYardsLost = 45,
        OpponentSackYardsLost = 46,
        LastSeasonTotal = 47,  // the end of the totals a new season clears; no rule reads int 47 itself
        WinStreak = 48,
        LoseStreak = 49,
        PostSeasonStreak = 50,  // post-seasons in a row
        LongestWinStreak = 51,
        LongestLoseStreak = 52,
        LongestPostSeasonStreak = 53,
        WinsVs = 54,  // school j at 54 + j
        LossesVs = 179,
        TiesVs = 304,
    };
    static constexpr Field GamesPlayed = Field::GamesPlayed;
    static constexpr Field Rushes = Field::Rushes;
    static constexpr Field RushingYards = Field::RushingYards;
    static constexpr Field PassAttempts = Field::PassAttempts;
    static constexpr Field Completions = Field::Completions;
    static constexpr Field PassingYards = Field::PassingYards;
    static constexpr Field FumblesLost = Field::FumblesLost;
    static constexpr Field InterceptionsThrown = Field::InterceptionsThrown;
    static constexpr Field ThirdDownConversions = Field::ThirdDownConversions;
    static constexpr Field ThirdDownAttempts = Field::ThirdDownAttempts;
    static constexpr Field Touchdowns = Field::Touchdowns;
    static constexpr Field Points = Field::Points;
    static constexpr Field Penalties = Field::Penalties;
    static constexpr Field PenaltyYards = Field::PenaltyYards;
    static constexpr Field OpponentTouchdowns = Field::OpponentTouchdowns;
    static constexpr Field AllTimeWins = Field::AllTimeWins;
    static constexpr Field SpareSeasonTotal1 = Field::SpareSeasonTotal1;
    static constexpr Field SpareSeasonTotal2 = Field::SpareSeasonTotal2;
    static constexpr Field Championships = Field::Championships;
    static constexpr Field AllTimeLosses = Field::AllTimeLosses;
    static constexpr Field AllTimeTies = Field::AllTimeTies;
    static constexpr Field PostSeasonWins = Field::PostSeasonWins;
    static constexpr Field PostSeasonLosses = Field::PostSeasonLosses;
    static constexpr Field RedZoneVisits = Field::RedZoneVisits;
    static constexpr Field RedZoneTouchdowns = Field::RedZoneTouchdowns;
    static constexpr Field RedZoneFieldGoals = Field::RedZoneFieldGoals;
    static constexpr Field TimesSacked = Field::TimesSacked;
    static constexpr Field OpponentRedZoneVisits = Field::OpponentRedZoneVisits;
    static constexpr Field OpponentRedZoneTouchdowns = Field::OpponentRedZoneTouchdowns;
    static constexpr Field OpponentRedZoneFieldGoals = Field::OpponentRedZoneFieldGoals;
    static constexpr Field OpponentTimesSacked = Field::OpponentTimesSacked;
    static constexpr Field SackYardsLost = Field::SackYardsLost;
    static constexpr Field OpponentSackYardsLost = Field::OpponentSackYardsLost;
    static constexpr Field LastSeasonTotal = Field::LastSeasonTotal;
    static constexpr Field WinStreak = Field::WinStreak;
    static constexpr Field LoseStreak = Field::LoseStreak;
    static constexpr Field PostSeasonStreak = Field::PostSeasonStreak;
    static constexpr Field LongestWinStreak = Field::LongestWinStreak;
    static constexpr Field LongestLoseStreak = Field::LongestLoseStreak;
    static constexpr Field LongestPostSeasonStreak = Field::LongestPostSeasonStreak;
    static constexpr Field WinsVs = Field::WinsVs;
    static constexpr Field LossesVs = Field::LossesVs;
    static constexpr Field TiesVs = Field::TiesVs;
    ELM_RECORD_FIELDS(TeamHistoryRecord)

    static constexpr int kSeasonStatsBase = static_cast<int>(GamesPlayed);
    static constexpr int kOpponentStatsBase = static_cast<int>(PenaltyYards);

    static constexpr int kTeamStats = 13;   // the statistics 1..13 kept for a school and its opponents
    static constexpr int kOpponents = 125;  // schools j of the head-to-head runs

    // Field f of the season block and the all-time values before the head-to-head runs.
    int32_t& stat(Field f) { return ranged(0, 0, static_cast<int>(WinsVs) - 1, static_cast<int>(f)); }
    int32_t stat(Field f) const { return ranged(0, 0, static_cast<int>(WinsVs) - 1, static_cast<int>(f)); }
    // The opponents' figure of the school's season statistic f (Rushes .. PenaltyYards).
    int32_t& opponent_stat(Field f) { return ranged(kOpponentStatsBase, 1, kTeamStats, static_cast<int>(f)); }
    int32_t opponent_stat(Field f) const {
        return ranged(kOpponentStatsBase, 1, kTeamStats, static_cast<int>(f));
    }
    int32_t& wins_vs(int j) { return ranged(WinsVs, 0, kOpponents - 1, j); }
    int32_t& losses_vs(int j) { return ranged(LossesVs, 0, kOpponents - 1, j); }
    int32_t& ties_vs(int j) { return ranged(TiesVs, 0, kOpponents - 1, j); }
    int32_t wins_vs(int j) const { return ranged(WinsVs, 0, kOpponents - 1, j); }
    int32_t losses_vs(int j) const { return ranged(LossesVs, 0, kOpponents - 1, j); }
    int32_t ties_vs(int j) const { return ranged(TiesVs, 0, kOpponents - 1, j); }
    // Opponents' turnovers minus the school's own.
    int turnover_margin() const {
        return (opponent_stat(FumblesLost) + opponent_stat(InterceptionsThrown)) -
               (at(FumblesLost) + at(InterceptionsThrown));
    }
};
static_assert(sizeof(TeamHistoryRecord) == TeamHistoryRecord::kSize * 4);

}  // namespace elm
