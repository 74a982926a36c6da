#pragma once
// One college player, and one finished season of one.

#include <span>

#include "engine/int_record.h"

namespace elm {

// Positions, in the game's order.
enum PositionCode : int {
    QB = 1,
    RB = 2,
    FB = 3,
    TE = 4,
    WR = 5,
    C = 6,
    G = 7,
    T = 8,
    P = 9,
    K = 10,
    DE = 11,
    DT = 12,
    ILB = 13,
    OLB = 14,
    CB = 15,
    S = 16,
};
constexpr int kPositionCount = 16;

// The defence is DE to S; QB to K are the offence and the kickers. (A number past S is no
// position; the rules that ask this have always counted it with the defence.)
constexpr bool IsDefender(int position) { return position >= DE; }

enum PlayerStatus : int {
    Active = 0,
    Redshirted = 1,
    Injured = 2,
    Suspended = 3,
    AcademicProbation = 4,
    Gone = 99,  // leaves the programme at the year end
};

// How fit an injured player is for this week's game (CLeagueEngine::InjuryStatus).
enum InjuryStatusCode : int {
    kInjuryFit = 0,
    kInjuryProbable = 1,
    kInjuryQuestionable = 2,
    kInjuryDoubtful = 3,
    kInjuryOut = 4,
};

// Injury weeks (PlayerRecord::InjuryWeeks) that are more than a count of weeks.
inline constexpr int kOpenEndedInjury = 666;     // no return foreseen; it costs no ability
inline constexpr int kLastingInjuryMark = 1000;  // carried on top of the weeks of a marked injury

// The weeks an injury has left as the screens give them (Player Information, the Injury Report):
// the stored InjuryWeeks without the lasting-injury mark.
constexpr int InjuryWeeksLeft(int stored) {
    return stored >= kLastingInjuryMark ? stored - kLastingInjuryMark : stored;
}

// Rated attributes are numbered 1..41; the first 40 have development and potential.
constexpr int kRatedAttributes = 41;
constexpr int kDevelopedAttributes = 40;

// Rating group of a position (player int 5).
constexpr int RatingGroupOf(int position) {
    switch (position) {
        case QB:
            return 1;
        case FB:
        case TE:
        case ILB:
        case OLB:
            return 2;
        case RB:
        case WR:
        case CB:
        case S:
            return 3;
        case C:
        case G:
        case T:
            return 4;
        case DE:
        case DT:
            return 5;
        default:
            return 6;  // P, K
    }
}

struct PlayerSeasonRecord : IntRecord<73> {
    enum class Field : int {
        Year = 0,
        School = 1,
        Spare = 2,  // always 0
        GamesPlayed = 3,
        GamesStarted = 4,
        PassPlays = 6,  // plays on the field
        RunPlays = 7,
        PassAttempts = 8,
        PassCompletions = 9,
        PassYards = 10,
        PassLongest = 11,
        PassTouchdowns = 12,
        PassInterceptions = 13,
        Sacked = 14,
        SackYards = 15,
        Courses = 63,  // five (course, grade x 10) pairs, ints 63..72
        Rushes = 16,
        RushYards = 17,
        RushLongest = 18,
        RushTouchdowns = 19,
        RushStuffed = 20,
        RushYardsLost = 21,
        Catches = 22,
        ReceivingYards = 23,
        ReceivingTouchdowns = 26,
        YardsAfterCatch = 24,
        ReceivingLongest = 25,
        Targets = 27,
        Drops = 28,
        PuntReturns = 29,
        PuntReturnYards = 30,
        PuntReturnTouchdowns = 31,
        KickReturns = 32,
        KickReturnYards = 33,
        KickReturnTouchdowns = 34,
        Fumbles = 35,
        FumblesRecovered = 36,
        FumbleReturnTouchdowns = 37,
        FumblesForced = 38,
        KeyRunBlocks = 39,
        BlockingChances = 40,
        SacksAllowed = 41,
        Tackles = 42,
        Assists = 43,
        TacklesForLoss = 44,
        SacksTenths = 45,
        Interceptions = 46,
        InterceptionReturnYards = 47,
        InterceptionReturnTouchdowns = 48,
        BlockedKicks = 49,
        PassesDefended = 50,
        CatchesAllowed = 51,
        Hurries = 52,
        FieldGoals = 53,
        FieldGoalAttempts = 54,
        LongestFieldGoal = 55,
        ExtraPoints = 56,
        ExtraPointAttempts = 57,
        Punts = 58,
        PuntYards = 59,
        PuntLongest = 60,
        PuntsInside20 = 61,
        PointsScored = 62,
    };
    static constexpr Field Year = Field::Year;
    static constexpr Field School = Field::School;
    static constexpr Field Spare = Field::Spare;
    static constexpr Field GamesPlayed = Field::GamesPlayed;
    static constexpr Field GamesStarted = Field::GamesStarted;
    static constexpr Field PassPlays = Field::PassPlays;
    static constexpr Field RunPlays = Field::RunPlays;
    static constexpr Field PassAttempts = Field::PassAttempts;
    static constexpr Field PassCompletions = Field::PassCompletions;
    static constexpr Field PassYards = Field::PassYards;
    static constexpr Field PassLongest = Field::PassLongest;
    static constexpr Field PassTouchdowns = Field::PassTouchdowns;
    static constexpr Field PassInterceptions = Field::PassInterceptions;
    static constexpr Field Sacked = Field::Sacked;
    static constexpr Field SackYards = Field::SackYards;
    static constexpr Field Courses = Field::Courses;
    static constexpr Field Rushes = Field::Rushes;
    static constexpr Field RushYards = Field::RushYards;
    static constexpr Field RushLongest = Field::RushLongest;
    static constexpr Field RushTouchdowns = Field::RushTouchdowns;
    static constexpr Field RushStuffed = Field::RushStuffed;
    static constexpr Field RushYardsLost = Field::RushYardsLost;
    static constexpr Field Catches = Field::Catches;
    static constexpr Field ReceivingYards = Field::ReceivingYards;
    static constexpr Field ReceivingTouchdowns = Field::ReceivingTouchdowns;
    static constexpr Field YardsAfterCatch = Field::YardsAfterCatch;
    static constexpr Field ReceivingLongest = Field::ReceivingLongest;
    static constexpr Field Targets = Field::Targets;
    static constexpr Field Drops = Field::Drops;
    static constexpr Field PuntReturns = Field::PuntReturns;
    static constexpr Field PuntReturnYards = Field::PuntReturnYards;
    static constexpr Field PuntReturnTouchdowns = Field::PuntReturnTouchdowns;
    static constexpr Field KickReturns = Field::KickReturns;
    static constexpr Field KickReturnYards = Field::KickReturnYards;
    static constexpr Field KickReturnTouchdowns = Field::KickReturnTouchdowns;
    static constexpr Field Fumbles = Field::Fumbles;
    static constexpr Field FumblesRecovered = Field::FumblesRecovered;
    static constexpr Field FumbleReturnTouchdowns = Field::FumbleReturnTouchdowns;
    static constexpr Field FumblesForced = Field::FumblesForced;
    static constexpr Field KeyRunBlocks = Field::KeyRunBlocks;
    static constexpr Field BlockingChances = Field::BlockingChances;
    static constexpr Field SacksAllowed = Field::SacksAllowed;
    static constexpr Field Tackles = Field::Tackles;
    static constexpr Field Assists = Field::Assists;
    static constexpr Field TacklesForLoss = Field::TacklesForLoss;
    static constexpr Field SacksTenths = Field::SacksTenths;
    static constexpr Field Interceptions = Field::Interceptions;
    static constexpr Field InterceptionReturnYards = Field::InterceptionReturnYards;
    static constexpr Field InterceptionReturnTouchdowns = Field::InterceptionReturnTouchdowns;
    static constexpr Field BlockedKicks = Field::BlockedKicks;
    static constexpr Field PassesDefended = Field::PassesDefended;
    static constexpr Field CatchesAllowed = Field::CatchesAllowed;
    static constexpr Field Hurries = Field::Hurries;
    static constexpr Field FieldGoals = Field::FieldGoals;
    static constexpr Field FieldGoalAttempts = Field::FieldGoalAttempts;
    static constexpr Field LongestFieldGoal = Field::LongestFieldGoal;
    static constexpr Field ExtraPoints = Field::ExtraPoints;
    static constexpr Field ExtraPointAttempts = Field::ExtraPointAttempts;
    static constexpr Field Punts = Field::Punts;
    static constexpr Field PuntYards = Field::PuntYards;
    static constexpr Field PuntLongest = Field::PuntLongest;
    static constexpr Field PuntsInside20 = Field::PuntsInside20;
    static constexpr Field PointsScored = Field::PointsScored;
    ELM_RECORD_FIELDS(PlayerSeasonRecord)
    static constexpr int kCourses = 5;
    // Course and grade (x 10) of pair k (0..4) of the season's courses.
    int32_t course(int k) const { return ranged(Courses, 0, kCourses - 1, k, 2); }
    int32_t course_grade(int k) const { return ranged(static_cast<int>(Courses) + 1, 0, kCourses - 1, k, 2); }
};
static_assert(sizeof(PlayerSeasonRecord) == PlayerSeasonRecord::kSize * 4);

struct PlayerRecord : IntRecord<210> {
    enum class Field : int {
        Id = 0,       // unique; stored as PackedLong
        Uniform = 1,  // 1..99
        LastName = 2,
        FirstName = 3,
        Position = 4,     // PositionCode
        RatingGroup = 5,  // 1..6
        Height = 6,       // feet x 100 + inches
        Weight = 7,
        School = 8,  // school index, 999 none
        BirthYear = 9,
        Class = 10,  // 1 freshman .. 4 senior
        // 1-based high school; also the id of its name and town strings.
        HighSchool = 11,
        Status = 12,  // PlayerStatus
        // 1 on scholarship; once he leaves (status 99) the reason he left, 0..6.
        Scholarship = 13,
        EligibilityLeft = 14,
        RedshirtUsed = 15,
        InjuryWeeks = 16,   // weeks left; see kLastingInjuryMark and kOpenEndedInjury
        Injury = 17,        // 1-based injury type, 0 none
        RecoveryPace = 18,  // each week the injury counts down with odds pace / (pace + 1)
        InjuryCount = 19,   // injuries so far
        InjuryLength = 20,  // weeks the current injury lasted when it began
        // Development of rated attribute k (1..40) at 20 + k: see development().
        Endurance = 61,  // the 41st rated attribute, which has no development percentage
        // Potential of rated attribute k (1..40) at 62 + k: see potential().
        DraftDraw = 103,  // fixed draw 0..199 made with the player; read by the draft export
        DevelopmentRate1 = 104,
        DevelopmentRate2 = 105,
        CurrentOverall = 106,
        PotentialOverall = 107,
        // Fixed draws 0..199 made with the player. The scouting estimates stray by them; a
        // transfer request and a departure read the second and third, the grades of his
        // courses spread by the third.
        EstimateDraw = 108,
        TransferDrawA = 109,
        TransferDrawB = 110,
        AwardCount = 111,       // placements in the season awards
        Popularity = 112,       // 0..100
        HallOfFameScore = 113,  // game scores gathered over a career; at departure the vote and school
        Intelligence = 114,     // the two academic aptitudes, 0..99
        Aspiration = 115,
        Major = 116,                  // 1-based course
        GradePointAverage = 117,      // running grade-point average x 100
        CareerCount = 118,            // raised by every game the player takes part in
        ExpectedToPlay = 119,         // weekly playing-time flag: 1 when expected to play
        PlayingTimeDiscontent = 120,  // 0 content .. above 9 may quit the team
        RecruitNationalRank = 121,    // his rank as a recruit, -1 when not ranked
        Attitude = 122,               // 0..99; the player pages show it as his social life
        RecruitPositionRank = 123,
        // The time split of his week, four percent shares, ints 124..127.
        StudyShare = 124,
        TrainingShare = 125,
        FootballStudyShare = 126,
        RelaxationShare = 127,
        Tutoring = 128,     // units of tutoring this term
        ConductRisk = 129,  // how prone to off-field trouble, 0..99
        RecruitStateRank = 130,
        Junior = 131,          // 1: " Jr." after the last name
        Partner = 132,         // a second first-name id from the other group, 0 none
        EarlierSeasons = 133,  // four PlayerSeasonRecord indexes, ints 133..136; PackedLong
        // The current season block, PlayerSeasonRecord layout, ints 137..209: see season().
        SeasonYear = 137,
        SeasonSchool = 138,
        AssignedCourses = 200,  // four (course, grade x 10) pairs, then the major's course at 208
        MajorCourse = 208,
    };
    static constexpr Field Id = Field::Id;
    static constexpr Field Uniform = Field::Uniform;
    static constexpr Field LastName = Field::LastName;
    static constexpr Field FirstName = Field::FirstName;
    static constexpr Field Position = Field::Position;
    static constexpr Field RatingGroup = Field::RatingGroup;
    static constexpr Field Height = Field::Height;
    static constexpr Field Weight = Field::Weight;
    static constexpr Field School = Field::School;
    static constexpr Field BirthYear = Field::BirthYear;
    static constexpr Field Class = Field::Class;
    static constexpr Field HighSchool = Field::HighSchool;
    static constexpr Field Status = Field::Status;
    static constexpr Field Scholarship = Field::Scholarship;
    static constexpr Field EligibilityLeft = Field::EligibilityLeft;
    static constexpr Field RedshirtUsed = Field::RedshirtUsed;
    static constexpr Field InjuryWeeks = Field::InjuryWeeks;
    static constexpr Field Injury = Field::Injury;
    static constexpr Field RecoveryPace = Field::RecoveryPace;
    static constexpr Field InjuryCount = Field::InjuryCount;
    static constexpr Field InjuryLength = Field::InjuryLength;
    static constexpr Field Endurance = Field::Endurance;
    static constexpr Field DraftDraw = Field::DraftDraw;
    static constexpr Field DevelopmentRate1 = Field::DevelopmentRate1;
    static constexpr Field DevelopmentRate2 = Field::DevelopmentRate2;
    static constexpr Field CurrentOverall = Field::CurrentOverall;
    static constexpr Field PotentialOverall = Field::PotentialOverall;
    static constexpr Field EstimateDraw = Field::EstimateDraw;
    static constexpr Field TransferDrawA = Field::TransferDrawA;
    static constexpr Field TransferDrawB = Field::TransferDrawB;
    static constexpr Field AwardCount = Field::AwardCount;
    static constexpr Field Popularity = Field::Popularity;
    static constexpr Field HallOfFameScore = Field::HallOfFameScore;
    static constexpr Field Intelligence = Field::Intelligence;
    static constexpr Field Aspiration = Field::Aspiration;
    static constexpr Field Major = Field::Major;
    static constexpr Field GradePointAverage = Field::GradePointAverage;
    static constexpr Field CareerCount = Field::CareerCount;
    static constexpr Field ExpectedToPlay = Field::ExpectedToPlay;
    static constexpr Field PlayingTimeDiscontent = Field::PlayingTimeDiscontent;
    static constexpr Field RecruitNationalRank = Field::RecruitNationalRank;
    static constexpr Field Attitude = Field::Attitude;
    static constexpr Field RecruitPositionRank = Field::RecruitPositionRank;
    static constexpr Field StudyShare = Field::StudyShare;
    static constexpr Field TrainingShare = Field::TrainingShare;
    static constexpr Field FootballStudyShare = Field::FootballStudyShare;
    static constexpr Field RelaxationShare = Field::RelaxationShare;
    static constexpr Field Tutoring = Field::Tutoring;
    static constexpr Field ConductRisk = Field::ConductRisk;
    static constexpr Field RecruitStateRank = Field::RecruitStateRank;
    static constexpr Field Junior = Field::Junior;
    static constexpr Field Partner = Field::Partner;
    static constexpr Field EarlierSeasons = Field::EarlierSeasons;
    static constexpr Field SeasonYear = Field::SeasonYear;
    static constexpr Field SeasonSchool = Field::SeasonSchool;
    static constexpr Field AssignedCourses = Field::AssignedCourses;
    static constexpr Field MajorCourse = Field::MajorCourse;
    ELM_RECORD_FIELDS(PlayerRecord)

    static constexpr int kSeasonInts = PlayerSeasonRecord::kSize;
    static constexpr int kEarlierSeasons = 4;
    static constexpr int kDevelopmentBase = 20;  // attribute k's development at 20 + k
    static constexpr int kPotentialBase = 62;    // attribute k's potential at 62 + k
    static constexpr int kSeasonBase = static_cast<int>(SeasonYear);
    static constexpr int kTimeShares = 4;

    // Attribute k is 1..40 (development/potential); k = 41 has only its current value.
    int32_t& development(int k) { return ranged(kDevelopmentBase, 1, kDevelopedAttributes, k); }
    int32_t development(int k) const { return ranged(kDevelopmentBase, 1, kDevelopedAttributes, k); }
    int32_t& potential(int k) { return ranged(kPotentialBase, 1, kDevelopedAttributes, k); }
    int32_t potential(int k) const { return ranged(kPotentialBase, 1, kDevelopedAttributes, k); }
    // Development and potential of attributes 1..kDevelopedAttributes as one run each (attribute
    // k at item k - 1), for the game's ratings, which check k once where it is asked for.
    std::span<int32_t> developments() {
        return ranged_run(kDevelopmentBase + 1, kDevelopedAttributes, kDevelopedAttributes);
    }
    std::span<const int32_t> developments() const {
        return ranged_run(kDevelopmentBase + 1, kDevelopedAttributes, kDevelopedAttributes);
    }
    std::span<const int32_t> potentials() const {
        return ranged_run(kPotentialBase + 1, kDevelopedAttributes, kDevelopedAttributes);
    }
    // Statistic f of the current season block, by its name in the season layout.
    int32_t& season(PlayerSeasonRecord::Field f) {
        return ranged(kSeasonBase, 0, kSeasonInts - 1, static_cast<int>(f));
    }
    int32_t season(PlayerSeasonRecord::Field f) const {
        return ranged(kSeasonBase, 0, kSeasonInts - 1, static_cast<int>(f));
    }
    // The current season block from `first` to the end of the line: copied into the same
    // fields of `line`, or cleared.
    void CopySeasonInto(PlayerSeasonRecord& line, PlayerSeasonRecord::Field first) const {
        for (const auto f : FieldRun(first, PlayerSeasonRecord::kLastField)) line[f] = season(f);
    }
    void ClearSeasonFrom(PlayerSeasonRecord::Field first) {
        for (const auto f : FieldRun(first, PlayerSeasonRecord::kLastField)) season(f) = 0;
    }
    // The grade (grade points x 10, negative before the first grading) of course k: 0..3 the
    // assigned courses, 4 the major's.
    static constexpr int kCourses = 5;
    int32_t course_grade(int k) const {
        return ranged(static_cast<int>(AssignedCourses) + 1, 0, kCourses - 1, k, 2);
    }
    int32_t& course_grade(int k) {
        return ranged(static_cast<int>(AssignedCourses) + 1, 0, kCourses - 1, k, 2);
    }
    // Course of assigned slot k (0..3), and the major's course at k = 4.
    int32_t course(int k) const { return ranged(AssignedCourses, 0, kCourses - 1, k, 2); }
    int32_t& course(int k) { return ranged(AssignedCourses, 0, kCourses - 1, k, 2); }
    // Share k (0..3) of the time split, from StudyShare on.
    int32_t& time_share(int k) { return ranged(StudyShare, 0, kTimeShares - 1, k); }
    int32_t time_share(int k) const { return ranged(StudyShare, 0, kTimeShares - 1, k); }
    int32_t& earlier_season(int n) { return ranged(EarlierSeasons, 0, kEarlierSeasons - 1, n); }
    int32_t earlier_season(int n) const { return ranged(EarlierSeasons, 0, kEarlierSeasons - 1, n); }
};
static_assert(sizeof(PlayerRecord) == PlayerRecord::kSize * 4);

}  // namespace elm
