#pragma once
// Team Summary: one school's season on one page: its record and rank, its team statistics and
// its opponents' with national ranks, its primary formation, its schedule with results and its
// passing, rushing, receiving and defence leaders, printable as one report.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/league.h"

namespace elm {

namespace summary {

// A player's season values that the leader lists show.
enum Value : int {
    PassAttempts,
    Completions,
    PassYards,
    PassTouchdowns,
    Intercepted,
    Sacked,
    SackYards,
    Rushes,
    RushYards,
    RushTouchdowns,
    Stuffed,
    StuffedYards,
    Targets,
    Catches,
    ReceivingYards,
    YardsAfterCatch,
    ReceivingTouchdowns,
    Tackles,
    Assists,
    TacklesForLoss,
    SacksTenths,
    Interceptions,
    PassesDefended,
    kValues
};

// The four leader lists, top to bottom.
enum Leader : int { Passing, Rushing, Receiving, Defense, kLeaders };

}  // namespace summary

inline constexpr int kSummaryPlayerIcon = 85;
inline constexpr int kSummaryTeamIcon = 84;
inline constexpr int kSummaryValueIcon = 86;
inline constexpr int kSummaryHeadingIcon = 20;
inline constexpr int kScheduleUnplayedIcon = 80;
inline constexpr int kScheduleTieIcon = 81;
inline constexpr int kScheduleWinIcon = 82;
inline constexpr int kScheduleLossIcon = 83;
// Summary rows 3 and 15 head the school's figures and its opponents'.
inline constexpr int kSummaryTeamHeadingRow = 3;
inline constexpr int kSummaryOpponentHeadingRow = 15;

// The national rank of `values[school]` among every school's values: 1 + the number of other
// schools with a better value, then " (T)" when another school has exactly the same value.
std::string NationalRank(const std::vector<int>& values, int school, bool more_is_better);

class TeamSummary {
public:
    using Values = std::array<int, summary::kValues>;
    using NameLookup = std::function<std::string(int)>;

    // One player of the chosen school: uniform number and last name, position and values.
    struct Entry {
        int player = 0;  // player-table index
        int position = 0;
        std::string name;
        Values values{};
    };
    struct Row {
        int data = 0;  // player index (-1 the "Team" row), opponent index or summary row
        int icon = 0;
        std::vector<std::string> cells;
    };

    // `ranks` is each school's power-rating rank; `last_name` reads the last-name library.
    TeamSummary(const League& league, std::vector<std::string> school_names,
                std::vector<std::string> school_abbrevs, std::vector<int> ranks, NameLookup last_name);

    int chosen() const { return chosen_; }
    int schools() const { return schools_; }
    const std::vector<std::string>& school_names() const { return school_names_; }

    // The team combo: true when another school is chosen and the page must be filled again.
    bool OnSelectTeam(const std::string& text);
    // Chooses a school by index (one outside the league changes nothing).
    void ChooseSchool(int school) {
        if (school >= 0 && school < schools_) chosen_ = school;
    }
    // Rebuilds every list of the chosen school from the records.
    void Fill();

    const std::vector<Entry>& entries() const { return entries_; }
    const Values& sums() const { return sums_; }
    int games() const { return games_; }
    std::string FormationText() const;
    const std::vector<Row>& leaders(summary::Leader list) const { return leaders_[list]; }
    const std::vector<Row>& schedule() const { return schedule_; }
    const std::vector<Row>& summary() const { return summary_; }

    // The player rows of a leader list in shown order: the list Player Information walks.
    static std::vector<int> PlayersOf(const std::vector<Row>& rows);
    // The school a schedule row opens the schedule of, or -1.
    int ScheduleSchool(const Row& row) const { return row.data >= 0 && row.data < schools_ ? row.data : -1; }

    std::vector<std::string> PrintReport() const;

private:
    void CollectPlayers();
    void FillLeaders();
    void FillSchedule();
    void FillSummary();
    std::string SchoolName(int school) const;

    const League& league_;
    std::vector<std::string> school_names_;
    std::vector<std::string> school_abbrevs_;
    std::vector<int> ranks_;
    NameLookup last_name_;
    int schools_ = 0;
    int chosen_ = 0;

    std::vector<Entry> entries_;
    Values sums_{};
    int games_ = 1;
    int wins_ = 0, losses_ = 0, ties_ = 0;
    std::array<std::vector<Row>, summary::kLeaders> leaders_;
    std::vector<Row> schedule_;
    std::vector<Row> summary_;
};

}  // namespace elm
