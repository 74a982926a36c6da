#pragma once
// The league's season history: one SeasonHistoryRecord per season, entry 0 the season in
// progress and entry k the season k years ago, with the awards history kept in step.

#include <vector>

#include "engine/league.h"

namespace elm {

// One row of a season's final standings.
struct StandingsRow {
    int school = 0;
    int wins = 0, losses = 0, ties = 0;  // over the 20 schedule weeks
    int points_for = 0, points_against = 0;
    int conference_wins = 0, conference_losses = 0, conference_ties = 0;
    int conference_points_for = 0, conference_points_against = 0;
    friend bool operator==(const StandingsRow&, const StandingsRow&) = default;
};

// One post-season game. A slot whose two scores are both 0 holds no game.
struct PostSeasonGame {
    int school_a = 0, school_b = 0, points_a = 0, points_b = 0;
    bool empty() const { return points_a == 0 && points_b == 0; }
    friend bool operator==(const PostSeasonGame&, const PostSeasonGame&) = default;
};

// The eleven per-school blocks of the year-end evaluation.
enum class SchoolBlock : int {
    Attendance = static_cast<int>(SeasonHistoryRecord::Attendance),
    AttendancePercent = static_cast<int>(SeasonHistoryRecord::AttendancePercent),
    GradePointAverage = static_cast<int>(SeasonHistoryRecord::GradePointAverage),  // hundredths
    AcademicRank = static_cast<int>(SeasonHistoryRecord::AcademicRank),
    OverallScore = static_cast<int>(SeasonHistoryRecord::OverallScore),
    TicketRank = static_cast<int>(SeasonHistoryRecord::TicketRank),
    DonationsRank = static_cast<int>(SeasonHistoryRecord::DonationsRank),
    TvRank = static_cast<int>(SeasonHistoryRecord::TvRank),
    PerformanceRank = static_cast<int>(SeasonHistoryRecord::PerformanceRank),
    RecruitingRank = static_cast<int>(SeasonHistoryRecord::RecruitingRank),
    HeadCoach = static_cast<int>(SeasonHistoryRecord::HeadCoach),
};
inline constexpr SchoolBlock kSchoolBlocks[] = {
    SchoolBlock::Attendance,        SchoolBlock::AttendancePercent,
    SchoolBlock::GradePointAverage, SchoolBlock::AcademicRank,
    SchoolBlock::OverallScore,      SchoolBlock::TicketRank,
    SchoolBlock::DonationsRank,     SchoolBlock::TvRank,
    SchoolBlock::PerformanceRank,   SchoolBlock::RecruitingRank,
    SchoolBlock::HeadCoach};

// The record field where a block's run of per-school values starts.
constexpr SeasonHistoryRecord::Field BlockField(SchoolBlock block) {
    using H = SeasonHistoryRecord;
    switch (block) {
        case SchoolBlock::Attendance:
            return H::Attendance;
        case SchoolBlock::AttendancePercent:
            return H::AttendancePercent;
        case SchoolBlock::GradePointAverage:
            return H::GradePointAverage;
        case SchoolBlock::AcademicRank:
            return H::AcademicRank;
        case SchoolBlock::OverallScore:
            return H::OverallScore;
        case SchoolBlock::TicketRank:
            return H::TicketRank;
        case SchoolBlock::DonationsRank:
            return H::DonationsRank;
        case SchoolBlock::TvRank:
            return H::TvRank;
        case SchoolBlock::PerformanceRank:
            return H::PerformanceRank;
        case SchoolBlock::RecruitingRank:
            return H::RecruitingRank;
        case SchoolBlock::HeadCoach:
            break;
    }
    return H::HeadCoach;
}

// Named access to one entry. Rows, slots and schools outside the entry read as 0 and are not
// written.
class SeasonHistory {
public:
    explicit SeasonHistory(SeasonHistoryRecord& entry) : entry_(&entry) {}

    int32_t& operator[](SeasonHistoryRecord::Field f) { return (*entry_)[f]; }
    int32_t operator[](SeasonHistoryRecord::Field f) const { return (*entry_)[f]; }

    // The user's season figures are the record's own fields (operator[]).
    StandingsRow Standing(int row) const;
    void SetStanding(int row, const StandingsRow& value);

    // Post-season slot j (0 to 22): in playoff mode slot 0 is the championship game.
    PostSeasonGame PostSeason(int slot) const;
    void SetPostSeason(int slot, const PostSeasonGame& game);

    int School(SchoolBlock block, int school) const;
    void SetSchool(SchoolBlock block, int school, int value);

    SeasonHistoryRecord& record() { return *entry_; }

private:
    SeasonHistoryRecord* entry_;
};

// The history slot of a schedule entry's post-season number k (1 to 23): slot k - 1. -1 for
// a game that is not a post-season game.
int PostSeasonSlotOf(int post_season_number);

// The history of a new game: one entry of zeros but for the user's school (and one empty
// awards season beside it).
void StartSeasonHistory(League& league);

// Writes a finished post-season game into entry 0 by its schedule entry's post-season number;
// a number outside 1 to 23 writes nothing. Returns whether it wrote.
bool RecordPostSeasonGame(League& league, int post_season_number, const PostSeasonGame& game);

// End of season: every entry moves up by one, a new zeroed entry 0 opens, and the awards
// history shifts the same way, so entry k stays the season k years ago in both. The count
// grows by one.
void OpenNewSeason(League& league);

}  // namespace elm
