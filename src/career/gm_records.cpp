// The user's best seasons and careers as head coach, kept across games in the settings file.

#include "career/career_rules.h"
#include "engine/league.h"
#include "files/settings_file.h"
#include "files/settings_store.h"
#include "platform/clock.h"

namespace elm {

namespace {

using H = SeasonHistoryRecord;

// The overall grade of a season, as the year-end grades show it.
int SeasonScoreOf(const SeasonHistoryRecord& e) {
    return (8 * e[H::UserPerformanceGrade] + 6 * e[H::UserAcademicGrade] + 2 * e[H::UserRecruitingGrade] +
            3 * e[H::UserTvGrade] + 5 * e[H::UserDonationsGrade] + 4 * e[H::UserTicketGrade]) /
           28;
}

}  // namespace

bool UpdateGMRecords(League& lg, Settings& settings, const Clock& clock, const GMRecordOwner& owner) {
    const int n = static_cast<int>(lg.season_history.size());
    // Without a finished season there is nothing to score, and a career record of zeros would
    // overwrite this game's real one.
    if (n <= 1) return false;

    GMRecord season;
    season.coach_name = lg.coach_name.str();
    season.year = lg.header[CLeagueHeader::Year];
    season.difficulty = lg.header[CLeagueHeader::Difficulty];
    season.game_id = GameIdAsStored(owner.game_number);
    season.school_name = owner.school_name;
    season.date = RecordDateText(clock);
    GMRecord career = season;

    const SeasonHistoryRecord& last = lg.season_history[1];
    season.score = SeasonScoreOf(last);
    season.wins = last[H::UserWins];
    season.losses = last[H::UserLosses];
    int total = 0;
    for (int k = 1; k < n; ++k) {
        const SeasonHistoryRecord& e = lg.season_history_entry(k);
        total += SeasonScoreOf(e);
        career.wins += e[H::UserWins];
        career.losses += e[H::UserLosses];
    }
    career.score = total / (n - 1);

    // Both are placed by the hall's own rules, which a program that shares the settings file
    // also replays this season by when another wrote the file meanwhile.
    const bool season_placed = PlaceSeasonRecord(settings.gm_records, season);
    const bool career_placed = PlaceCareerRecord(settings.gm_records, career);
    return season_placed || career_placed;
}

}  // namespace elm
