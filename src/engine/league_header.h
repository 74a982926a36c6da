#pragma once
// The league's global record: calendar, user's school, option copy, revenue pairs and the
// e-mail ring. Saved whole as the first section of a saved game.

#include "engine/int_record.h"

namespace elm {

enum GameStage : int {
    SeasonBegins = 0,
    RegularSeason = 1,
    EndSeason = 2,
    CoachHiring = 3,
    StaffHiring = 4,
    Scheduling = 5,
};

// One in-game e-mail: a type and four arguments.
struct MailEntry : IntRecord<5> {
    enum class Field : int { Type = 0, Arg1 = 1, Arg2 = 2, Arg3 = 3, Arg4 = 4 };
    static constexpr Field Type = Field::Type;
    static constexpr Field Arg1 = Field::Arg1;
    static constexpr Field Arg2 = Field::Arg2;
    static constexpr Field Arg3 = Field::Arg3;
    static constexpr Field Arg4 = Field::Arg4;
    ELM_RECORD_FIELDS(MailEntry)
};
static_assert(sizeof(MailEntry) == MailEntry::kSize * 4);

// One slot of the header's mail ring, read and written by the entry's fields: what the
// ring hands out for a header that may be changed. A const header hands out a MailEntry copy.
class MailSlot {
public:
    int32_t& operator[](MailEntry::Field f) const { return p_[static_cast<std::size_t>(f)]; }
    // Empties the slot.
    void Clear() const { std::fill_n(p_, MailEntry::kSize, 0); }
    // Writes all five ints of `entry` into the slot.
    void Set(const MailEntry& entry) const {
        for (const MailEntry::Field f : FieldRun(MailEntry::Type, MailEntry::Arg4)) (*this)[f] = entry[f];
    }
    // A copy of the slot's entry.
    operator MailEntry() const {
        MailEntry entry;
        for (const MailEntry::Field f : FieldRun(MailEntry::Type, MailEntry::Arg4)) entry[f] = (*this)[f];
        return entry;
    }

private:
    friend struct CLeagueHeader;
    explicit MailSlot(int32_t* p) : p_(p) {}
    int32_t* p_;
};

constexpr int kOptionWords = 19;
constexpr int kRegions = 8;

struct CLeagueHeader : IntRecord<3916> {
    enum class Field : int {
        Year = 0,
        Stage = 1,  // GameStage
        Week = 2,
        // In the scheduling phase its stage; in the season the last week whose recruiting
        // pass has run.
        SchedulingStage = 3,
        PriceLevel = 4,
        UserSchool = 5,
        NumSchools = 6,
        UserInEliteEight = 7,
        HomeState = 8,        // 1-based, only when int 7 is 1
        PlayerIdCounter = 9,  // PackedLong in the saved game
        Spare = 10,           // always 0, not saved
        Difficulty = 11,
        Options = 12,            // option word k at 12 + k
        AssistantsDecide = 16,   // option word 4: 1 when the assistants make minor decisions
        AssistantsRecruit = 28,  // option word 16: 1 when the assistants run the user's recruiting
        PerSchoolWords = 31,     // 125 ints
        TvRevenue = 156,         // pairs (current, previous) per school
        StadiumRevenue = 406,
        SuiteRevenue = 656,
        AlumniDonations = 906,
        FifthRevenue = 1156,
        RegionalValues = 1406,  // 8 ints
        MailCursor = 1414,
        MailCount = 1415,
        MailRing = 1416,  // 500 MailEntry of 5 ints
    };
    static constexpr Field Year = Field::Year;
    static constexpr Field Stage = Field::Stage;
    static constexpr Field Week = Field::Week;
    static constexpr Field SchedulingStage = Field::SchedulingStage;
    static constexpr Field PriceLevel = Field::PriceLevel;
    static constexpr Field UserSchool = Field::UserSchool;
    static constexpr Field NumSchools = Field::NumSchools;
    static constexpr Field UserInEliteEight = Field::UserInEliteEight;
    static constexpr Field HomeState = Field::HomeState;
    static constexpr Field PlayerIdCounter = Field::PlayerIdCounter;
    static constexpr Field Spare = Field::Spare;
    static constexpr Field Difficulty = Field::Difficulty;
    static constexpr Field Options = Field::Options;
    static constexpr Field AssistantsDecide = Field::AssistantsDecide;
    static constexpr Field AssistantsRecruit = Field::AssistantsRecruit;
    static constexpr Field PerSchoolWords = Field::PerSchoolWords;
    static constexpr Field TvRevenue = Field::TvRevenue;
    static constexpr Field StadiumRevenue = Field::StadiumRevenue;
    static constexpr Field SuiteRevenue = Field::SuiteRevenue;
    static constexpr Field AlumniDonations = Field::AlumniDonations;
    static constexpr Field FifthRevenue = Field::FifthRevenue;
    static constexpr Field RegionalValues = Field::RegionalValues;
    static constexpr Field MailCursor = Field::MailCursor;
    static constexpr Field MailCount = Field::MailCount;
    static constexpr Field MailRing = Field::MailRing;
    ELM_RECORD_FIELDS(CLeagueHeader)

    static constexpr int kMailSlots = 500;
    static constexpr int kDefaultYear = 2004;
    static constexpr int kDefaultSchools = 117;

    // A freshly built header: year 2004, 117 schools, everything else zero.
    CLeagueHeader() {
        at(Year) = kDefaultYear;
        at(NumSchools) = kDefaultSchools;
    }

    static constexpr int kRevenueSchools = 125;

    int32_t& option(int word) { return ranged(Options, 0, kOptionWords - 1, word); }
    int32_t option(int word) const { return ranged(Options, 0, kOptionWords - 1, word); }
    int32_t& regional_value(int region) { return ranged(RegionalValues, 0, kRegions - 1, region); }

    // Revenue pair of school s in the array starting at `base`: current season, then previous.
    int32_t& revenue_current(Field base, int school) {
        return ranged(base, 0, kRevenueSchools - 1, school, 2);
    }
    int32_t& revenue_previous(Field base, int school) {
        return ranged(static_cast<int>(base) + 1, 0, kRevenueSchools - 1, school, 2);
    }
    int32_t revenue_current(Field base, int school) const {
        return ranged(base, 0, kRevenueSchools - 1, school, 2);
    }
    int32_t revenue_previous(Field base, int school) const {
        return ranged(static_cast<int>(base) + 1, 0, kRevenueSchools - 1, school, 2);
    }

    // Mail slot n (0..499): a view of its five ints, or a copy of them from a const header.
    MailSlot mail(int slot) { return MailSlot(&ranged(MailRing, 0, kMailSlots - 1, slot, MailEntry::kSize)); }
    MailEntry mail(int slot) const {
        const int base = static_cast<int>(MailRing) + MailEntry::kSize * slot;
        if (slot < 0 || slot >= kMailSlots) FieldRangeFault(slot, 0, kMailSlots - 1);
        MailEntry entry;
        for (const MailEntry::Field f : FieldRun(MailEntry::Type, MailEntry::Arg4))
            entry[f] = at(base + static_cast<int>(f));
        return entry;
    }
};
static_assert(sizeof(CLeagueHeader) == CLeagueHeader::kSize * 4);

}  // namespace elm
