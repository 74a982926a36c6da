#pragma once
// Season / Schedules: one school's twenty weeks with results, attendance, weather and
// television, above a few facts about the school. Everything the schedule viewer shows or
// prints comes from here; the dialog only paints it.

#include <string>
#include <vector>

#include "engine/league.h"

namespace elm {

// Icons of the shared list strip that tell a row's outcome.
inline constexpr int kScheduleIconUnplayed = 80;
inline constexpr int kScheduleIconTie = 81;
inline constexpr int kScheduleIconWin = 82;
inline constexpr int kScheduleIconLoss = 83;

// Polls rank the first fifty; anything below shows no rank.
inline constexpr int kShownRanks = 50;

struct ScheduleRow {
    int week = 0;        // 1..20
    int icon = 0;        // one of the kScheduleIcon values
    int opponent = -1;   // school index, -1 when the entry names none
    int badge_rank = 0;  // the opponent's poll rank when shown (1..50), else 0
    bool played = false;
    int weather_code = 0;
    int tv_level = 0;
    // Cell texts, the week's marker included: "##" league championship, "**" post-season,
    // "$$" conference game.
    std::string week_text;
    std::string opponent_text;
    std::string result;
    std::string attendance;
    std::string weather;
    std::string tv;
};

// The statics above the list.
struct ScheduleFacts {
    std::string title;           // "2004 Name Schedule"
    std::string capacity;        // "Stadium Capacity: 60,000"
    std::string season_tickets;  // "Season Tickets Sold: 52,300"
    std::string team_rank;       // "Team Rank: 12", empty when unranked
    std::string rival;           // "Rival: Name"
};

class ScheduleView {
public:
    // `names` holds every school's name (regular and elite) and `poll_rank` each school's place
    // in the Coaches' Reputation Poll; both by school index. The view keeps references.
    ScheduleView(const League& league, const std::vector<std::string>& names,
                 const std::vector<int>& poll_rank);

    int schools() const;
    int team() const { return team_; }
    // Shows school `school`; a school outside the league is ignored.
    void SetTeam(int school);
    // The team chooser: the school whose name equals `text` (the later of equal names). False,
    // and the school shown unchanged, when no school has that name.
    bool SelectTeamByName(const std::string& text);

    ScheduleFacts Facts() const;
    // One row per scheduled week in week order; open weeks give none.
    std::vector<ScheduleRow> Rows() const;
    // The printed report, line by line, as the Print button sends it.
    std::vector<std::string> PrintLines() const;

    int PollRank(int school) const;

private:
    const League& league_;
    const std::vector<std::string>& names_;
    const std::vector<int>& poll_rank_;
    int team_ = 0;
};

// "Sunny, 72": the printed weather of a weather code.
std::string PrintedWeather(int code);

}  // namespace elm
