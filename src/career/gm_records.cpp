// The user's best seasons and careers as head coach, kept across games in the settings file.

#include <algorithm>

#include "career/career_rules.h"
#include "engine/league.h"
#include "files/settings_file.h"
#include "platform/clock.h"

namespace elm {

namespace {

using H = SeasonHistoryRecord;

constexpr int kSeasonRecords = 8;  // entries 0-7 seasons, 8-15 careers
constexpr int kNoLowest = 999;

// The overall grade of a season, as the year-end grades show it.
int SeasonScoreOf(const SeasonHistoryRecord& e) {
    return (8 * e[H::UserPerformanceGrade] + 6 * e[H::UserAcademicGrade] + 2 * e[H::UserRecruitingGrade] +
            3 * e[H::UserTvGrade] + 5 * e[H::UserDonationsGrade] + 4 * e[H::UserTicketGrade]) /
           28;
}

// The entry with the lowest score of one half; the first of equals.
int LowestOf(const Settings& settings, int first) {
    int lowest = kNoLowest, at = first;
    for (int k = first; k < first + kSeasonRecords; ++k) {
        if (settings.gm_records[static_cast<std::size_t>(k)].score < lowest) {
            lowest = settings.gm_records[static_cast<std::size_t>(k)].score;
            at = k;
        }
    }
    return at;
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

    bool changed = false;
    // The settings file is written before the game is saved: a year end run again (after a run
    // that did not save, or one stopped between the two files) finds its season already there
    // and rewrites that entry in its place instead of taking a second one.
    int same_season = -1;
    for (int k = 0; k < kSeasonRecords; ++k) {
        const GMRecord& r = settings.gm_records[static_cast<std::size_t>(k)];
        if (r.game_id == season.game_id && r.year == season.year && r.coach_name == season.coach_name)
            same_season = k;
    }
    if (same_season >= 0) {
        settings.gm_records[static_cast<std::size_t>(same_season)] = season;
        changed = true;
    } else {
        const int lowest_season = LowestOf(settings, 0);
        if (settings.gm_records[static_cast<std::size_t>(lowest_season)].score < season.score) {
            settings.gm_records[static_cast<std::size_t>(lowest_season)] = season;
            changed = true;
        }
    }
    // This game's career has one entry, rewritten every year; a new career competes for a
    // place like a season does.
    int own = -1;
    for (int k = kSeasonRecords; k < 2 * kSeasonRecords; ++k)
        if (settings.gm_records[static_cast<std::size_t>(k)].game_id == career.game_id) own = k;
    if (own < 0) {
        const int lowest_career = LowestOf(settings, kSeasonRecords);
        if (settings.gm_records[static_cast<std::size_t>(lowest_career)].score < career.score)
            own = lowest_career;
    }
    if (own >= 0) {
        settings.gm_records[static_cast<std::size_t>(own)] = career;
        changed = true;
    }
    return changed;
}

}  // namespace elm
