/*
 * Declares the fixed-layout records of recruits and their high schools, and how a recruit's
 * standing with a school is packed into one int. RecruitRecord and HighSchoolRecord are laid out
 * as runs of 32-bit ints, addressed by a Field enum whose values are the int indexes. The static
 * constants let callers write record[RecruitRecord::PositionRank]. Per-school and per-attribute
 * slots sit in runs reached through ranged accessors, and the RecruitStanding helpers split a
 * standing read from such a run into interest, visit state and offer.
 */
#pragma once
// High-school seniors of the current class, and the high schools they come from.

#include <span>

#include "engine/int_record.h"

namespace elm {

// A recruit's standing with one school. The parts add up: interest is value mod 200, the
// visit state value mod 1000, an offer value >= 1000 (below 9999).
namespace RecruitStanding {
// A zero standing has visit state 0, so none of the tests below holds for it.
inline constexpr int kNotContacted = 0;
// C++ keeps the sign in %, so -1 gives interest and visit state -1, and every test below is false
// for it.
inline constexpr int kOut = -1;
// Interest is standing % 200, so 199 is the most a standing can show.
inline constexpr int kMaxInterest = 199;
// A standing of 250 decodes as a requested visit at interest 50.
inline constexpr int kVisitAsked = 200;       // visit states 200..399
inline constexpr int kVisitGranted = 400;     // visit states 400..599
inline constexpr int kVisitStatesPast = 600;  // visit states from here on lie past a granted visit
// A standing of 1450 decodes as an offer with a granted visit (visit state 450) at interest 50.
inline constexpr int kOffered = 1000;
// Offered stops below 9999, and its visit state 999 lies past 600, so a committed standing passes
// none of the visit or offer tests; only a test for equality finds it.
inline constexpr int kCommitted = 9999;

constexpr int Interest(int standing) { return standing % 200; }
// Drops the offer part: 1250 has visit state 250.
constexpr int VisitState(int standing) { return standing % 1000; }
// Contacted, with no visit asked for (visit state 1..199).
constexpr bool ContactedOnly(int standing) {
    return VisitState(standing) >= 1 && VisitState(standing) < kVisitAsked;
}
constexpr bool VisitRequested(int standing) {
    return VisitState(standing) >= kVisitAsked && VisitState(standing) < kVisitGranted;
}
constexpr bool VisitGranted(int standing) {
    return VisitState(standing) >= kVisitGranted && VisitState(standing) < kVisitStatesPast;
}
constexpr bool Offered(int standing) { return standing >= kOffered && standing < kCommitted; }
}  // namespace RecruitStanding

// Holds 338 ints; each Field value below is an index into them.
struct RecruitRecord : IntRecord<338> {
    enum class Field : int {
        LastName = 0,
        FirstName = 1,
        Legacy = 2,
        Commitment = 3,     // 0 open, 1 committed, 2 committed with a scholarship
        HighSchool = 7,     // 1-based
        FieldOfStudy = 11,  // 14..61
        AcademicsWeight = 13,
        ReputationWeight = 14,
        DistanceWish = 15,
        LocationWeight = 16,
        CoordinatorSway = 17,
        HomeState = 18,  // 1-based
        // Rated attribute k (1..41) at 18 + k: see attribute().
        HsPassAttempts = 60,
        HsPassCompletions = 61,
        HsPassYards = 62,
        HsPassTouchdowns = 63,
        HsPassInterceptions = 64,
        HsRushes = 65,
        HsRushYards = 66,
        HsRushTouchdowns = 67,
        HsReceptions = 68,
        HsReceivingYards = 69,
        HsReceivingTouchdowns = 70,
        HsTackles = 71,
        HsSacksTenths = 72,
        HsInterceptions = 73,
        HsFieldGoals = 74,
        HsPunts = 75,
        HsPuntYards = 76,
        HsGames = 77,
        Position = 78,
        ValueOrHonours = 79,  // recruit value; after the week-6 rating 1 none, 2 all-state, 3 all-country
        // A smaller number is a better place: the competition rules treat mine - 90 as 90 places
        // better.
        PositionRank = 80,
        // Also smaller for better; the freshman rule's q = (4000 - rank) / 30 grows as the rank
        // improves.
        NationalRank = 81,
        PositionStateRank = 82,
        StateRank = 83,
        ValueBase = 84,
        PlayingTimeInput = 85,
        // Schools 0..124 occupy 86..210, ending just before Preferences at 211; the preferences
        // end at 335, before UserPhoneCalls at 336.
        Standings = 86,     // school s at 86 + s
        Preferences = 211,  // school s at 211 + s
        // These two counts are the last two of the 338 ints (336 and 337).
        UserPhoneCalls = 336,
        UserHomeVisits = 337,
        // Declared out of order, these fill the indexes 4..6, 8..10 and 12 left between the fields
        // above.
        Height = 4,  // feet x 100 + inches
        Weight = 5,
        BirthYear = 6,
        GradeAverage = 8,  // high-school grade average, at most 400
        Intelligence = 9,  // academic aptitudes 0..100, his player record's
        Aspiration = 10,   // Intelligence and Aspiration once he signs
        TestScore = 12,
    };
    static constexpr Field LastName = Field::LastName;
    static constexpr Field FirstName = Field::FirstName;
    static constexpr Field Legacy = Field::Legacy;
    static constexpr Field Commitment = Field::Commitment;
    static constexpr Field HighSchool = Field::HighSchool;
    static constexpr Field FieldOfStudy = Field::FieldOfStudy;
    static constexpr Field AcademicsWeight = Field::AcademicsWeight;
    static constexpr Field ReputationWeight = Field::ReputationWeight;
    static constexpr Field DistanceWish = Field::DistanceWish;
    static constexpr Field LocationWeight = Field::LocationWeight;
    static constexpr Field CoordinatorSway = Field::CoordinatorSway;
    static constexpr Field HomeState = Field::HomeState;
    static constexpr Field HsPassAttempts = Field::HsPassAttempts;
    static constexpr Field HsPassCompletions = Field::HsPassCompletions;
    static constexpr Field HsPassYards = Field::HsPassYards;
    static constexpr Field HsPassTouchdowns = Field::HsPassTouchdowns;
    static constexpr Field HsPassInterceptions = Field::HsPassInterceptions;
    static constexpr Field HsRushes = Field::HsRushes;
    static constexpr Field HsRushYards = Field::HsRushYards;
    static constexpr Field HsRushTouchdowns = Field::HsRushTouchdowns;
    static constexpr Field HsReceptions = Field::HsReceptions;
    static constexpr Field HsReceivingYards = Field::HsReceivingYards;
    static constexpr Field HsReceivingTouchdowns = Field::HsReceivingTouchdowns;
    static constexpr Field HsTackles = Field::HsTackles;
    static constexpr Field HsSacksTenths = Field::HsSacksTenths;
    static constexpr Field HsInterceptions = Field::HsInterceptions;
    static constexpr Field HsFieldGoals = Field::HsFieldGoals;
    static constexpr Field HsPunts = Field::HsPunts;
    static constexpr Field HsPuntYards = Field::HsPuntYards;
    static constexpr Field HsGames = Field::HsGames;
    static constexpr Field Position = Field::Position;
    static constexpr Field ValueOrHonours = Field::ValueOrHonours;
    static constexpr Field PositionRank = Field::PositionRank;
    static constexpr Field NationalRank = Field::NationalRank;
    static constexpr Field PositionStateRank = Field::PositionStateRank;
    static constexpr Field StateRank = Field::StateRank;
    static constexpr Field ValueBase = Field::ValueBase;
    static constexpr Field PlayingTimeInput = Field::PlayingTimeInput;
    static constexpr Field Standings = Field::Standings;
    static constexpr Field Preferences = Field::Preferences;
    static constexpr Field UserPhoneCalls = Field::UserPhoneCalls;
    static constexpr Field UserHomeVisits = Field::UserHomeVisits;
    static constexpr Field Height = Field::Height;
    static constexpr Field Weight = Field::Weight;
    static constexpr Field BirthYear = Field::BirthYear;
    static constexpr Field GradeAverage = Field::GradeAverage;
    static constexpr Field Intelligence = Field::Intelligence;
    static constexpr Field Aspiration = Field::Aspiration;
    static constexpr Field TestScore = Field::TestScore;
    ELM_RECORD_FIELDS(RecruitRecord)

    static constexpr int kMaxSchools = 125;
    static constexpr int kTableSize = 4448;
    // HomeState is 18, so attribute 1 sits at 19 and attribute 41 at 59, just below HsPassAttempts
    // at 60.
    static constexpr int kAttributeBase = static_cast<int>(HomeState);
    static constexpr int kRecruitAttributes = 41;

    // Rated attribute k, 1..41.
    int32_t& attribute(int k) { return ranged(kAttributeBase, 1, kRecruitAttributes, k); }
    int32_t attribute(int k) const { return ranged(kAttributeBase, 1, kRecruitAttributes, k); }
    // Single-school access with the range 0..124, for code that touches one school.
    int32_t& standing(int school) { return ranged(Standings, 0, kMaxSchools - 1, school); }
    int32_t standing(int school) const { return ranged(Standings, 0, kMaxSchools - 1, school); }
    int32_t& preference(int school) { return ranged(Preferences, 0, kMaxSchools - 1, school); }
    int32_t preference(int school) const { return ranged(Preferences, 0, kMaxSchools - 1, school); }
    // The standings and preferences of schools 0 to `schools - 1`, checked once for a loop over
    // the schools (which then reads them unchecked); more than kMaxSchools throws.
    std::span<int32_t> standings(int schools) { return ranged_run(Standings, kMaxSchools, schools); }
    std::span<const int32_t> standings(int schools) const {
        return ranged_run(Standings, kMaxSchools, schools);
    }
    std::span<int32_t> preferences(int schools) { return ranged_run(Preferences, kMaxSchools, schools); }
    std::span<const int32_t> preferences(int schools) const {
        return ranged_run(Preferences, kMaxSchools, schools);
    }
};
// Pins the layout to exactly kSize 4-byte ints: a new data member or padding fails the build.
static_assert(sizeof(RecruitRecord) == RecruitRecord::kSize * 4);

// Eight ints per school. State here is 0-based, unlike a recruit's 1-based HomeState, and a
// recruit's HighSchool number is 1-based too.
struct HighSchoolRecord : IntRecord<8> {
    enum class Field : int {
        State = 0,  // 0-based
        Region = 1,
        Kind = 2,  // 0, 1 or 2
        PlayingLevel = 3,
        AcademicPreparation = 4,  // 0..100
        // A latitude of 4075 means 40.75 degrees.
        Latitude = 5,             // hundredths of a degree
        Longitude = 6,
        Strength = 7,
    };
    static constexpr Field State = Field::State;
    static constexpr Field Region = Field::Region;
    static constexpr Field Kind = Field::Kind;
    static constexpr Field PlayingLevel = Field::PlayingLevel;
    static constexpr Field AcademicPreparation = Field::AcademicPreparation;
    static constexpr Field Latitude = Field::Latitude;
    static constexpr Field Longitude = Field::Longitude;
    static constexpr Field Strength = Field::Strength;
    ELM_RECORD_FIELDS(HighSchoolRecord)
};
// The same layout check as for RecruitRecord.
static_assert(sizeof(HighSchoolRecord) == HighSchoolRecord::kSize * 4);

}  // namespace elm
