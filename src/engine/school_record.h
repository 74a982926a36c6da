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
    enum class Field : int {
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
    static constexpr Field Conference = Field::Conference;
    static constexpr Field Prestige = Field::Prestige;
    static constexpr Field HomeCity = Field::HomeCity;
    static constexpr Field Surface = Field::Surface;
    static constexpr Field StadiumOpened = Field::StadiumOpened;
    static constexpr Field Capacity = Field::Capacity;
    static constexpr Field LuxuryBoxCount = Field::LuxuryBoxCount;
    static constexpr Field StudentSeats = Field::StudentSeats;
    static constexpr Field CommunityLoyalty = Field::CommunityLoyalty;
    static constexpr Field AlumniLoyalty = Field::AlumniLoyalty;
    static constexpr Field Spare = Field::Spare;
    static constexpr Field TicketMarketValue = Field::TicketMarketValue;
    static constexpr Field SeasonTickets = Field::SeasonTickets;
    static constexpr Field EndZonePrice = Field::EndZonePrice;
    static constexpr Field UpperDeckPrice = Field::UpperDeckPrice;
    static constexpr Field AlumniSectionPrice = Field::AlumniSectionPrice;
    static constexpr Field PremiumSidelinePrice = Field::PremiumSidelinePrice;
    static constexpr Field StudentSectionPrice = Field::StudentSectionPrice;
    static constexpr Field LuxuryBoxPrice = Field::LuxuryBoxPrice;
    static constexpr Field StudentGoodwill = Field::StudentGoodwill;
    static constexpr Field LuxuryMarketValue = Field::LuxuryMarketValue;
    static constexpr Field NewStadiumUnderWay = Field::NewStadiumUnderWay;
    static constexpr Field NewStadiumOpens = Field::NewStadiumOpens;
    static constexpr Field LastRenovation = Field::LastRenovation;
    static constexpr Field NewCapacity = Field::NewCapacity;
    static constexpr Field NewStudentSeats = Field::NewStudentSeats;
    static constexpr Field NewLuxuryBoxCount = Field::NewLuxuryBoxCount;
    static constexpr Field NewSurface = Field::NewSurface;
    static constexpr Field LastAttendance = Field::LastAttendance;
    static constexpr Field StadiumChange = Field::StadiumChange;
    static constexpr Field DepartmentSecondLow = Field::DepartmentSecondLow;
    static constexpr Field AcademicLevel = Field::AcademicLevel;
    static constexpr Field CourseChoiceLevel = Field::CourseChoiceLevel;
    static constexpr Field GradingLevel = Field::GradingLevel;
    static constexpr Field AcademicStanding = Field::AcademicStanding;
    static constexpr Field PrestigeDraws = Field::PrestigeDraws;
    static constexpr Field ImproperInducements = Field::ImproperInducements;
    static constexpr Field Probation = Field::Probation;
    static constexpr Field TutoringBudget = Field::TutoringBudget;
    static constexpr Field DepartmentSecondHigh = Field::DepartmentSecondHigh;
    static constexpr Field Departments = Field::Departments;
    static constexpr Field GradeCount = Field::GradeCount;
    static constexpr Field GradeAverage = Field::GradeAverage;
    static constexpr Field PhoneCallsLeft = Field::PhoneCallsLeft;
    static constexpr Field VisitPointsLeft = Field::VisitPointsLeft;
    static constexpr Field VisitInvitationsLeft = Field::VisitInvitationsLeft;
    static constexpr Field ScholarshipsLeft = Field::ScholarshipsLeft;
    static constexpr Field Rival = Field::Rival;
    static constexpr Field ReferencePrice = Field::ReferencePrice;
    ELM_RECORD_FIELDS(SchoolRecord)
    static constexpr int kPrestigeDraws = 8;
    static constexpr int kSeatPrices = 6;
    static constexpr int kFirstDepartment = 30;
    static constexpr int kStatePresenceBase = static_cast<int>(GradeAverage);

    // Department d runs from 30 to 77 (course number d - 16 is 14..61).
    static constexpr int kFirstDepartmentValue = 30, kLastDepartmentValue = 77;
    int32_t& department_value(int d) { return ranged(63, kFirstDepartmentValue, kLastDepartmentValue, d); }
    int32_t department_value(int d) const {
        return ranged(63, kFirstDepartmentValue, kLastDepartmentValue, d);
    }
    // The same values by the department's course number (14..61).
    int32_t course_value(int course) const { return department_value(course + 16); }
    // A department's second value: departments 30..74 from DepartmentSecondLow on, 75..77
    // from DepartmentSecondHigh on.
    int32_t& department_second(int d) { return at(DepartmentSecondAt(d)); }
    int32_t department_second(int d) const { return at(DepartmentSecondAt(d)); }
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

private:
    static constexpr int kLastLowDepartment = 74;
    static int DepartmentSecondAt(int d) {
        if (d < kFirstDepartmentValue || d > kLastDepartmentValue)
            FieldRangeFault(d, kFirstDepartmentValue, kLastDepartmentValue);
        return d <= kLastLowDepartment
                   ? static_cast<int>(DepartmentSecondLow) + (d - kFirstDepartmentValue)
                   : static_cast<int>(DepartmentSecondHigh) + (d - kLastLowDepartment - 1);
    }
};
static_assert(sizeof(SchoolRecord) == SchoolRecord::kSize * 4);

struct ConferenceRecord : IntRecord<14> {
    enum class Field : int {
        Division1 = 1,
        Division2 = 2,
        Strength = 11,
        NameIndex = 12,
        StrengthAtCreation = 13,
        Members = 0,  // schools in this record (one division of a split conference)
    };
    static constexpr Field Division1 = Field::Division1;
    static constexpr Field Division2 = Field::Division2;
    static constexpr Field Strength = Field::Strength;
    static constexpr Field NameIndex = Field::NameIndex;
    static constexpr Field StrengthAtCreation = Field::StrengthAtCreation;
    static constexpr Field Members = Field::Members;
    ELM_RECORD_FIELDS(ConferenceRecord)
};
static_assert(sizeof(ConferenceRecord) == ConferenceRecord::kSize * 4);

struct CityRecord : IntRecord<13> {
    enum class Field : int {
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
    static constexpr Field Latitude = Field::Latitude;
    static constexpr Field Longitude = Field::Longitude;
    static constexpr Field Mark = Field::Mark;
    static constexpr Field Region = Field::Region;
    static constexpr Field State = Field::State;
    static constexpr Field Economy = Field::Economy;
    static constexpr Field SizeTier = Field::SizeTier;
    static constexpr Field SeptemberHigh = Field::SeptemberHigh;
    static constexpr Field SeptemberVolatility = Field::SeptemberVolatility;
    static constexpr Field DecemberHigh = Field::DecemberHigh;
    static constexpr Field DecemberVolatility = Field::DecemberVolatility;
    static constexpr Field Precipitation = Field::Precipitation;
    static constexpr Field Storms = Field::Storms;
    ELM_RECORD_FIELDS(CityRecord)
};
static_assert(sizeof(CityRecord) == CityRecord::kSize * 4);

struct StateRecord : IntRecord<19> {
    enum class Field : int {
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
    static constexpr Field Region = Field::Region;
    static constexpr Field UserStateShare = Field::UserStateShare;
    static constexpr Field HomeStateWeight = Field::HomeStateWeight;
    static constexpr Field CityBand1First = Field::CityBand1First;
    static constexpr Field CityBand1Count = Field::CityBand1Count;
    static constexpr Field CityBand2First = Field::CityBand2First;
    static constexpr Field CityBand2Count = Field::CityBand2Count;
    static constexpr Field CityBand3First = Field::CityBand3First;
    static constexpr Field CityBand3Count = Field::CityBand3Count;
    static constexpr Field North = Field::North;
    static constexpr Field South = Field::South;
    static constexpr Field East = Field::East;
    static constexpr Field West = Field::West;
    static constexpr Field MapTop = Field::MapTop;
    static constexpr Field MapBottom = Field::MapBottom;
    static constexpr Field MapLeft = Field::MapLeft;
    static constexpr Field MapRight = Field::MapRight;
    ELM_RECORD_FIELDS(StateRecord)
};
static_assert(sizeof(StateRecord) == StateRecord::kSize * 4);

struct CourseRecord : IntRecord<3> {
    enum class Field : int { Kind = 0, AptitudeLevel = 1, Weight = 2 };
    static constexpr Field Kind = Field::Kind;
    static constexpr Field AptitudeLevel = Field::AptitudeLevel;
    static constexpr Field Weight = Field::Weight;
    ELM_RECORD_FIELDS(CourseRecord)
    static constexpr int kGeneralCourses = 13;
    static constexpr int kCourses = 61;
};
static_assert(sizeof(CourseRecord) == CourseRecord::kSize * 4);

struct InjuryRecord : IntRecord<7> {
    enum class Field : int {
        RecoveryPercent = 2,
        Threshold = 3,
        Severity = 0,     // 1..9, sets the weeks out
        Frequency = 1,    // weight of the type among new injuries
        Recurring = 4,    // 1: the injury keeps coming back
        Aggravation = 5,  // how easily it is hurt again
        FollowUp = 6,     // 1-based type it worsens into, 0 none
    };
    static constexpr Field RecoveryPercent = Field::RecoveryPercent;
    static constexpr Field Threshold = Field::Threshold;
    static constexpr Field Severity = Field::Severity;
    static constexpr Field Frequency = Field::Frequency;
    static constexpr Field Recurring = Field::Recurring;
    static constexpr Field Aggravation = Field::Aggravation;
    static constexpr Field FollowUp = Field::FollowUp;
    ELM_RECORD_FIELDS(InjuryRecord)
};
static_assert(sizeof(InjuryRecord) == InjuryRecord::kSize * 4);

struct BowlRecord : IntRecord<6> {
    enum class Field : int {
        HostCity = 4,
        TieIn1 = 0,  // 0 final ranking, 1..13 conference ranked that high, above 13 at-large
        Place1 = 1,
        TieIn2 = 2,
        Place2 = 3,
        Payout = 5,  // payout base
    };
    static constexpr Field HostCity = Field::HostCity;
    static constexpr Field TieIn1 = Field::TieIn1;
    static constexpr Field Place1 = Field::Place1;
    static constexpr Field TieIn2 = Field::TieIn2;
    static constexpr Field Place2 = Field::Place2;
    static constexpr Field Payout = Field::Payout;
    ELM_RECORD_FIELDS(BowlRecord)
};
static_assert(sizeof(BowlRecord) == BowlRecord::kSize * 4);

}  // namespace elm
