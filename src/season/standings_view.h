#pragma once
// Season / Standings: one conference's table for the season in progress or any season the
// history keeps. Everything the standings screen shows or prints comes from here.

#include <array>
#include <string>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/universe_files.h"

namespace elm {

// The engine's standings row layout (CLeagueEngine::StandingField).
using StandingsInts = CLeagueEngine::StandingsRow;

struct StandingsListRow {
    int school = 0;
    int icon = 0;
    // Team (marker and name), W, L, T, Pct, PF, PA, conference W, L, T, Pct, PF, PA, Streak.
    std::array<std::string, 14> cells;
};

// ".750", "1.000", ".045" from a percentage kept in thousandths.
std::string StandingsPercent(int thousandths);

// A conference record's label: its name and " - North", " - South", " - East" or " - West"
// by its division values, or the bare name.
std::string ConferenceLabel(const ConferenceRecord& record, const ConferenceNames& names);

class StandingsView {
public:
    static constexpr int kColumns = 14;

    // `current` is the engine's standings after ComputeStandings, one row per school. The view
    // keeps references to the league and the names.
    StandingsView(const League& league, std::vector<StandingsInts> current,
                  const std::vector<std::string>& names, const ConferenceNames& conference_names);

    // The year chooser: the header year less k for every season the history keeps, newest first.
    std::vector<std::string> YearLabels() const;
    const std::vector<std::string>& ConferenceLabels() const { return labels_; }
    int year() const { return year_; }
    int year_index() const { return year_index_; }
    int conference() const { return conference_; }
    // Season k back (0 the season in progress) from the history; an index the history does not
    // keep is ignored (false).
    bool SelectYear(int k);
    // The conference whose label equals `label` (the last of equal labels); false when none
    // does or it is the one shown.
    bool SelectConferenceByLabel(const std::string& label);
    bool SelectConference(int conference);

    std::string Title() const;
    // The shown conference's schools in order of place.
    std::vector<StandingsListRow> Rows() const;
    std::vector<std::string> PrintLines() const;

    const std::vector<StandingsInts>& standings() const { return standings_; }

private:
    void LoadPastSeason(int k);

    const League& league_;
    std::vector<StandingsInts> current_;
    std::vector<StandingsInts> standings_;
    const std::vector<std::string>& names_;
    std::vector<std::string> labels_;
    int year_ = 0;
    int year_index_ = 0;
    int conference_ = 0;
};

// The engine's rows for the league's schools, as the screens copy them after ComputeStandings.
std::vector<StandingsInts> CurrentStandings(const CLeagueEngine& engine, int schools);

}  // namespace elm
