#pragma once
// Tables the saved game carries for the season flow, the awards, the halls of fame and the
// record book. Their rules live with those subsystems; here they are storage shapes.

#include <algorithm>
#include <array>
#include <vector>

#include "engine/int_record.h"

namespace elm {

// One season of league history. The per-school blocks have 125 slots whatever the number
// of schools.
struct SeasonHistoryRecord : IntRecord<2861> {
    enum class Field : int {
        UserSchool = 1,
        UserWins = 2,
        UserLosses = 3,
        UserTies = 4,
        Year = 5,
        NationalChampion = 6,
        CoachOfYearLastName = 7,   // -1 when that school has no head coach
        CoachOfYearFirstName = 8,  // -1 likewise
        UserRecruitingGrade = 9,
        UserRecruitingRank = 10,
        UserPerformanceGrade = 11,
        UserPerformanceRank = 12,
        UserAcademicGrade = 13,
        UserAcademicRank = 14,
        UserTvGrade = 15,
        UserDonationsGrade = 16,
        UserTicketGrade = 17,
        CoachOfYearSchool = 18,    // 999 the user, -1 no head coach
        Standings = 19,            // 125 rows of kStandingsRowSize ints
        PostSeason = 1394,         // 23 slots of 4 ints: school A, school B, points A, points B
        Attendance = 1486,         // school s at 1486 + s, in hundreds
        AttendancePercent = 1611,  // tenths of a percent
        GradePointAverage = 1736,  // hundredths
        AcademicRank = 1861,
        OverallScore = 1986,
        TicketRank = 2111,
        DonationsRank = 2236,
        TvRank = 2361,
        PerformanceRank = 2486,
        RecruitingRank = 2611,
        HeadCoach = 2736,  // index into the head-coach table
    };
    static constexpr Field UserSchool = Field::UserSchool;
    static constexpr Field UserWins = Field::UserWins;
    static constexpr Field UserLosses = Field::UserLosses;
    static constexpr Field UserTies = Field::UserTies;
    static constexpr Field Year = Field::Year;
    static constexpr Field NationalChampion = Field::NationalChampion;
    static constexpr Field CoachOfYearLastName = Field::CoachOfYearLastName;
    static constexpr Field CoachOfYearFirstName = Field::CoachOfYearFirstName;
    static constexpr Field UserRecruitingGrade = Field::UserRecruitingGrade;
    static constexpr Field UserRecruitingRank = Field::UserRecruitingRank;
    static constexpr Field UserPerformanceGrade = Field::UserPerformanceGrade;
    static constexpr Field UserPerformanceRank = Field::UserPerformanceRank;
    static constexpr Field UserAcademicGrade = Field::UserAcademicGrade;
    static constexpr Field UserAcademicRank = Field::UserAcademicRank;
    static constexpr Field UserTvGrade = Field::UserTvGrade;
    static constexpr Field UserDonationsGrade = Field::UserDonationsGrade;
    static constexpr Field UserTicketGrade = Field::UserTicketGrade;
    static constexpr Field CoachOfYearSchool = Field::CoachOfYearSchool;
    static constexpr Field Standings = Field::Standings;
    static constexpr Field PostSeason = Field::PostSeason;
    static constexpr Field Attendance = Field::Attendance;
    static constexpr Field AttendancePercent = Field::AttendancePercent;
    static constexpr Field GradePointAverage = Field::GradePointAverage;
    static constexpr Field AcademicRank = Field::AcademicRank;
    static constexpr Field OverallScore = Field::OverallScore;
    static constexpr Field TicketRank = Field::TicketRank;
    static constexpr Field DonationsRank = Field::DonationsRank;
    static constexpr Field TvRank = Field::TvRank;
    static constexpr Field PerformanceRank = Field::PerformanceRank;
    static constexpr Field RecruitingRank = Field::RecruitingRank;
    static constexpr Field HeadCoach = Field::HeadCoach;
    ELM_RECORD_FIELDS(SeasonHistoryRecord)

    static constexpr int kSchoolSlots = 125;
    static constexpr int kStandingsRowSize = 11;
    static constexpr int kPostSeasonSlots = 23;
    static constexpr int kPostSeasonSlotSize = 4;

    // Int k (0..10) of standings row `row`.
    int32_t& standing(int row, int k) {
        return ranged(static_cast<int>(Standings) + kStandingsRowSize * InRows(row, kSchoolSlots), 0,
                      kStandingsRowSize - 1, k);
    }
    int32_t standing(int row, int k) const {
        return ranged(static_cast<int>(Standings) + kStandingsRowSize * InRows(row, kSchoolSlots), 0,
                      kStandingsRowSize - 1, k);
    }
    // Int k (0..3) of post-season slot `slot`.
    int32_t& post_season(int slot, int k) {
        return ranged(static_cast<int>(PostSeason) + kPostSeasonSlotSize * InRows(slot, kPostSeasonSlots), 0,
                      kPostSeasonSlotSize - 1, k);
    }
    int32_t post_season(int slot, int k) const {
        return ranged(static_cast<int>(PostSeason) + kPostSeasonSlotSize * InRows(slot, kPostSeasonSlots), 0,
                      kPostSeasonSlotSize - 1, k);
    }
    // School s's value in one of the per-school blocks (Attendance .. HeadCoach).
    int32_t& school_value(Field block, int school) { return ranged(block, 0, kSchoolSlots - 1, school); }
    int32_t school_value(Field block, int school) const { return ranged(block, 0, kSchoolSlots - 1, school); }

private:
    static int InRows(int row, int rows) {
        if (row < 0 || row >= rows) FieldRangeFault(row, 0, rows - 1);
        return row;
    }
};
static_assert(sizeof(SeasonHistoryRecord) == SeasonHistoryRecord::kSize * 4);

// One award entry; the first value is stored as PackedLong. A last-name id of -1 marks a row
// nobody qualified for.
struct AwardsEntry : IntRecord<4> {
    enum class Field : int { PlayerId = 0, LastName = 1, FirstName = 2, School = 3 };
    static constexpr Field PlayerId = Field::PlayerId;
    static constexpr Field LastName = Field::LastName;
    static constexpr Field FirstName = Field::FirstName;
    static constexpr Field School = Field::School;
    ELM_RECORD_FIELDS(AwardsEntry)
    static constexpr int kNobody = -1;
};
// All awards of one season.
struct AwardsSeason {
    static constexpr int kEntries = 1126;
    std::array<AwardsEntry, kEntries> entries{};
    friend bool operator==(const AwardsSeason&, const AwardsSeason&) = default;
};
static_assert(sizeof(AwardsSeason) == AwardsSeason::kEntries * 16);

struct HallOfFameRecord : IntRecord<19> {
    enum class Field : int {
        LastName = 0,
        FirstName = 1,
        Position = 2,
        Year = 3,  // the year he enters
        Vote = 4,  // percent of the national vote; 0 for his school's hall only
        School = 5,
        Namesake = 6,    // 1 once a recruit carries the member's name
        HighSchool = 7,  // 1-based, as on his player record
        Major = 8,
        National = 9,  // 1 in the national hall as well as his school's
        Figures = 10,  // eight career figures of his position, ints 10..17
        Junior = 18,
    };
    static constexpr Field LastName = Field::LastName;
    static constexpr Field FirstName = Field::FirstName;
    static constexpr Field Position = Field::Position;
    static constexpr Field Year = Field::Year;
    static constexpr Field Vote = Field::Vote;
    static constexpr Field School = Field::School;
    static constexpr Field Namesake = Field::Namesake;
    static constexpr Field HighSchool = Field::HighSchool;
    static constexpr Field Major = Field::Major;
    static constexpr Field National = Field::National;
    static constexpr Field Figures = Field::Figures;
    static constexpr Field Junior = Field::Junior;
    ELM_RECORD_FIELDS(HallOfFameRecord)
    static constexpr int kFigures = 8;
    int32_t& figure(int n) { return ranged(Figures, 0, kFigures - 1, n); }
    int32_t figure(int n) const { return ranged(Figures, 0, kFigures - 1, n); }
};
static_assert(sizeof(HallOfFameRecord) == HallOfFameRecord::kSize * 4);

// Players-of-the-week table: two rows per school.
struct PlayersOfWeekRow : IntRecord<11> {
    enum class Field : int {
        LastName = 0,
        FirstName = 1,
        Position = 2,  // position 0: an empty entry
        School = 3,
        GameScore = 4,
        Figures = 5,  // five figures by position, ints 5..9
        ConferenceName = 10,
    };
    static constexpr Field LastName = Field::LastName;
    static constexpr Field FirstName = Field::FirstName;
    static constexpr Field Position = Field::Position;
    static constexpr Field School = Field::School;
    static constexpr Field GameScore = Field::GameScore;
    static constexpr Field Figures = Field::Figures;
    static constexpr Field ConferenceName = Field::ConferenceName;
    ELM_RECORD_FIELDS(PlayersOfWeekRow)
    static constexpr int kFigures = 5;
    int32_t& figure(int k) { return ranged(Figures, 0, kFigures - 1, k); }
    int32_t figure(int k) const { return ranged(Figures, 0, kFigures - 1, k); }
};
static_assert(sizeof(PlayersOfWeekRow) == PlayersOfWeekRow::kSize * 4);

// A game two schools agreed on in the scheduling phase.
struct ScheduleRequestRow : IntRecord<6> {
    enum class Field : int {
        Week = 0,       // 1-based once placed; 0 marks a free row
        Requester = 2,  // school index
        Requested = 3,  // school index
        SiteType = 4,   // seen from the requester: ScheduleSiteType
        Status = 5,     // 1 pending, 2 accepted
    };
    static constexpr Field Week = Field::Week;
    static constexpr Field Requester = Field::Requester;
    static constexpr Field Requested = Field::Requested;
    static constexpr Field SiteType = Field::SiteType;
    static constexpr Field Status = Field::Status;
    ELM_RECORD_FIELDS(ScheduleRequestRow)
    static constexpr int kPending = 1;
    static constexpr int kAccepted = 2;
};
// 0 home this season, 1 away; 2 home now and away next season, 3 away now and home next season.
enum ScheduleSiteType : int { SiteHome = 0, SiteAway = 1, SiteHomeThenAway = 2, SiteAwayThenHome = 3 };
constexpr int kScheduleRequestRows = 500;

// The record book: five tables, each with 139 scopes (0..124 schools, 125..137 conferences,
// 138 the whole division), each scope laid out [category][field][entry].
template <int Categories, int Fields, int Entries>
struct RecordTableShape {
    static constexpr int kCategories = Categories;
    static constexpr int kFields = Fields;
    static constexpr int kEntries = Entries;
    static constexpr int kScopeSize = Categories * Fields * Entries;
    static constexpr int Index(int category, int field, int entry) {
        return (category * Fields + field) * Entries + entry;
    }
};
using CareerRecordShape = RecordTableShape<19, 5, 20>;
using SeasonRecordShape = RecordTableShape<21, 5, 20>;
using GameRecordShape = RecordTableShape<20, 6, 20>;
using TeamSeasonRecordShape = RecordTableShape<8, 3, 10>;
using TeamGameRecordShape = RecordTableShape<9, 4, 10>;

// Field order of a career or season entry, and of a team season entry. (The single-game
// orders live with the game end that writes them.)
enum PlayerRecordBookField : int { PrLastName = 0, PrFirstName = 1, PrValue = 2, PrSchool = 3, PrYear = 4 };
enum TeamSeasonRecordField : int { TsrValue = 0, TsrYear = 1, TsrSchool = 2 };

struct RecordBook {
    static constexpr int kScopes = 139;
    static constexpr int kFirstConferenceScope = 125;
    static constexpr int kDivisionScope = 138;
    // Each table is kScopes x shape::kScopeSize ints.
    std::vector<int32_t> career, season, game, team_season, team_game;

    RecordBook()
        : career(kScopes * CareerRecordShape::kScopeSize),
          season(kScopes * SeasonRecordShape::kScopeSize),
          game(kScopes * GameRecordShape::kScopeSize),
          team_season(kScopes * TeamSeasonRecordShape::kScopeSize),
          team_game(kScopes * TeamGameRecordShape::kScopeSize) {}

    template <typename Shape>
    static int32_t& At(std::vector<int32_t>& table, int scope, int category, int field, int entry) {
        return table[static_cast<std::size_t>(scope * Shape::kScopeSize +
                                              Shape::Index(category, field, entry))];
    }
    friend bool operator==(const RecordBook&, const RecordBook&) = default;
};

// A school's head coach as other schools see him when coach hiring opens: three season scores,
// newest first, and their combined score. Lower is better and 270 the best; -1 is a coach who
// cannot be judged yet (never offered a post, never poached, never dismissed). Worked out
// again when needed, never saved.
struct CoachPerformance {
    std::array<int32_t, 3> seasons{-1, -1, -1};
    int32_t combined = -1;
    friend bool operator==(const CoachPerformance&, const CoachPerformance&) = default;
};

// Job offers at the year end: row = hiring school, column = school whose coach is offered.
struct JobOfferMatrix {
    static constexpr int kDim = 128;
    std::vector<int32_t> cells = std::vector<int32_t>(kDim * kDim, 0);
    int32_t& at(int hiring, int school) { return cells[static_cast<std::size_t>(hiring * kDim + school)]; }
    int32_t at(int hiring, int school) const {
        return cells[static_cast<std::size_t>(hiring * kDim + school)];
    }
    void Clear() { std::fill(cells.begin(), cells.end(), 0); }
    friend bool operator==(const JobOfferMatrix&, const JobOfferMatrix&) = default;
};

}  // namespace elm
