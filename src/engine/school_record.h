#pragma once
// Schools, conferences and the fixed place tables read at start-up.

#include "engine/int_record.h"

namespace elm {

constexpr int kMaxSchools = 125;
constexpr int kConferences = 16;
constexpr int kEliteConference = 16;
constexpr int kEliteSchools = 8;
constexpr int kStates = 51;
constexpr int kNoSchool = 999;

struct SchoolRecord : IntRecord<205> {
    enum Field : int {
        Conference = 0,  // 1-based; 16 the elite conference
        Prestige = 1,
        HomeCity = 2,  // 1-based
        Surface = 3,   // 1 artificial turf, otherwise grass
        StadiumOpened = 4,
        Capacity = 5,  // hundreds of seats
        LuxuryBoxCount = 6,
        StudentSeats = 7,      // hundreds
        CommunityLoyalty = 8,  // 0..100
        AlumniLoyalty = 9,     // 0..100; also the scale of the donations, and grows with them
        Spare = 10,            // 0 at creation; no rule reads it
        TicketMarketValue = 11,
        SeasonTickets = 12,  // hundreds
        // The six seat prices, one per SeatLocation: see SeatPrice().
        EndZonePrice = 13,
        UpperDeckPrice = 14,
        AlumniSectionPrice = 15,
        PremiumSidelinePrice = 16,
        StudentSectionPrice = 17,
        LuxuryBoxPrice = 18,   // hundreds of dollars
        StudentGoodwill = 19,  // 0..100
        LuxuryMarketValue = 20,
        NewStadiumUnderWay = 21,  // 1 while a new stadium is being built
        NewStadiumOpens = 22,     // the year it opens
        LastRenovation = 23,      // the year after the last renovation or new stadium
        NewCapacity = 24,         // hundreds
        NewStudentSeats = 25,     // hundreds
        NewLuxuryBoxCount = 26,
        NewSurface = 27,
        LastAttendance = 28,       // last season's average attendance, hundreds
        StadiumChange = 29,        // this year: 0 none, 1 renovated, 2 new stadium
        DepartmentSecondLow = 30,  // departments 30..74 at d
        AcademicLevel = 75,
        CourseChoiceLevel = 76,    // drawn from the academic level; shapes the players' course choice
        GradingLevel = 77,         // drawn from the academic level; shapes the players' grades
        AcademicStanding = 78,     // drawn near the academic level; no rule reads it
        PrestigeDraws = 79,        // eight values drawn around prestige, ints 79..86; no rule reads them
        ImproperInducements = 87,  // violation points from recruiting inducements
        Probation = 88,
        TutoringBudget = 89,        // the coaching staff's extra time blocks (tutoring) for the players
        DepartmentSecondHigh = 90,  // departments 75..77 at d + 15
        Departments = 93,           // department d (30..77) at d + 63
        // Read from the school file as the undergraduate average; the grading then counts into
        // it the players' terms in the grade average, at most 150.
        GradeCount = 141,
        GradeAverage = 142,  // the players' grade average over the counted terms
        // Recruiting presence in state k (1-based) follows at 142 + k: see state_presence().
        PhoneCallsLeft = 194,
        VisitPointsLeft = 195,
        VisitInvitationsLeft = 196,
        ScholarshipsLeft = 197,
        Rival = 198,  // 1-based
        // The six seat prices the season started with, the reference around which the user's
        // price lists run, ints 199..204 (the luxury boxes in hundreds).
        ReferencePrice = 199,
    };
    ELM_RECORD_FIELDS(SchoolRecord)
    static constexpr int kPrestigeDraws = 8;
    static constexpr int kSeatPrices = 6;
    static constexpr int kFirstDepartment = 30;
    static constexpr int kStatePresenceBase = GradeAverage;

    // Department d runs from 30 to 77 (course number d - 16 is 14..61).
    static constexpr int kFirstDepartmentValue = 30, kLastDepartmentValue = 77;
    int32_t& department_value(int d) { return ranged(63, kFirstDepartmentValue, kLastDepartmentValue, d); }
    int32_t department_value(int d) const {
        return ranged(63, kFirstDepartmentValue, kLastDepartmentValue, d);
    }
    // The same values by the department's course number (14..61).
    int32_t course_value(int course) const { return department_value(course + 16); }
    int32_t& department_second(int d) { return v[static_cast<std::size_t>(d <= 74 ? d : d + 15)]; }
    int32_t department_second(int d) const { return v[static_cast<std::size_t>(d <= 74 ? d : d + 15)]; }
    // The seat price of location k (0..5), ints 13..18.
    int32_t& seat_price(int k) { return ranged(EndZonePrice, 0, kSeatPrices - 1, k); }
    int32_t seat_price(int k) const { return ranged(EndZonePrice, 0, kSeatPrices - 1, k); }
    // The reference price of seat location k (0..5), around which the user's price lists run.
    int32_t& reference_price(int k) { return ranged(ReferencePrice, 0, kSeatPrices - 1, k); }
    int32_t reference_price(int k) const { return ranged(ReferencePrice, 0, kSeatPrices - 1, k); }
    // Whether the school has travelled to state `state` (1..51) this week.
    int32_t& state_presence(int state) { return ranged(kStatePresenceBase, 1, kStates, state); }
    int32_t state_presence(int state) const { return ranged(kStatePresenceBase, 1, kStates, state); }
    // Value k (0..7) of the eight drawn around prestige.
    int32_t& prestige_draw(int k) { return ranged(PrestigeDraws, 0, kPrestigeDraws - 1, k); }
};
static_assert(sizeof(SchoolRecord) == SchoolRecord::kSize * 4);

struct ConferenceRecord : IntRecord<14> {
    enum Field : int {
        Division1 = 1,
        Division2 = 2,
        Strength = 11,
        NameIndex = 12,
        StrengthAtCreation = 13,
        Members = 0,  // schools in this record (one division of a split conference)
    };
    ELM_RECORD_FIELDS(ConferenceRecord)
};
static_assert(sizeof(ConferenceRecord) == ConferenceRecord::kSize * 4);

struct CityRecord : IntRecord<13> {
    enum Field : int {
        Latitude = 7,  // hundredths of a degree
        Longitude = 8,
        Mark = 9,                 // 0 free, 2 home of an elite school
        Region = 10,              // 0..7
        State = 11,               // 1-based
        Economy = 12,             // 1..99, drawn per game
        SizeTier = 0,             // 1 small town .. 8 over a million
        SeptemberHigh = 1,        // average high, F
        SeptemberVolatility = 2,  // 50 average
        DecemberHigh = 3,
        DecemberVolatility = 4,
        Precipitation = 5,  // 50 average
        Storms = 6,         // 50 average
    };
    ELM_RECORD_FIELDS(CityRecord)
};
static_assert(sizeof(CityRecord) == CityRecord::kSize * 4);

struct StateRecord : IntRecord<19> {
    enum Field : int {
        Region = 0,
        UserStateShare = 6,
        HomeStateWeight = 7,
        CityBand1First = 8,  // also high schools of kind 2 at int 9
        CityBand1Count = 9,
        CityBand2First = 10,  // kind 1 at int 11
        CityBand2Count = 11,
        CityBand3First = 12,  // kind 0 at int 13
        CityBand3Count = 13,
        North = 1,  // the state's box, hundredths of a degree (longitudes west)
        South = 2,
        East = 3,
        West = 4,
        MapTop = 15,     // pixel row of the northern bound on the state's 422 x 359 map
        MapBottom = 16,  // row of the southern bound
        MapLeft = 17,    // column of the western bound
        MapRight = 18,   // column of the eastern bound
    };
    ELM_RECORD_FIELDS(StateRecord)
};
static_assert(sizeof(StateRecord) == StateRecord::kSize * 4);

struct CourseRecord : IntRecord<3> {
    enum Field : int { Kind = 0, AptitudeLevel = 1, Weight = 2 };
    ELM_RECORD_FIELDS(CourseRecord)
    static constexpr int kGeneralCourses = 13;
    static constexpr int kCourses = 61;
};
static_assert(sizeof(CourseRecord) == CourseRecord::kSize * 4);

struct InjuryRecord : IntRecord<7> {
    enum Field : int {
        RecoveryPercent = 2,
        Threshold = 3,
        Severity = 0,     // 1..9, sets the weeks out
        Frequency = 1,    // weight of the type among new injuries
        Recurring = 4,    // 1: the injury keeps coming back
        Aggravation = 5,  // how easily it is hurt again
        FollowUp = 6,     // 1-based type it worsens into, 0 none
    };
    ELM_RECORD_FIELDS(InjuryRecord)
};
static_assert(sizeof(InjuryRecord) == InjuryRecord::kSize * 4);

struct BowlRecord : IntRecord<6> {
    enum Field : int {
        HostCity = 4,
        TieIn1 = 0,  // 0 final ranking, 1..13 conference ranked that high, above 13 at-large
        Place1 = 1,
        TieIn2 = 2,
        Place2 = 3,
        Payout = 5,  // payout base
    };
    ELM_RECORD_FIELDS(BowlRecord)
};
static_assert(sizeof(BowlRecord) == BowlRecord::kSize * 4);

}  // namespace elm
