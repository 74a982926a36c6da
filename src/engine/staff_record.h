#pragma once
// Coaches, scouts and coordinators, the twelve staff posts of each school, and the user's
// own name.

#include <array>
#include <string>
#include <string_view>

#include "engine/int_record.h"
#include "engine/player_record.h"
#include "platform/text_cut.h"

namespace elm {

// Common head of every staff record.
enum StaffField : int {
    StaffLastName = 0,
    StaffFirstName = 1,
    StaffSchool = 2,  // school index, 999 none
    StaffAge = 3,
    StaffEmployed = 4,   // 1 once he takes a post; the year end clears it, so it also marks a change of job
    StaffNoiseSeed = 6,  // 0..199, used when the person estimates players
};

#define ELM_STAFF_HEAD                                                                          \
    LastName = StaffLastName, FirstName = StaffFirstName, School = StaffSchool, Age = StaffAge, \
    Employed = StaffEmployed, NoiseSeed = StaffNoiseSeed
// The head's names in the record's own scope, as the other fields have theirs.
#define ELM_STAFF_HEAD_NAMES                             \
    static constexpr Field LastName = Field::LastName;   \
    static constexpr Field FirstName = Field::FirstName; \
    static constexpr Field School = Field::School;       \
    static constexpr Field Age = Field::Age;             \
    static constexpr Field Employed = Field::Employed;   \
    static constexpr Field NoiseSeed = Field::NoiseSeed;

struct HeadCoachRecord : IntRecord<22> {
    enum class Field : int {
        ELM_STAFF_HEAD,
        Fired = 5,  // 1 while the user's coach is dismissed and without a new post
        // Six ratings 0..100, ints 7..12: see rating(). The Coaching Record shows ints 7..10
        // and 12 as his traits: motivation, discipline, academics, integrity, running up the score.
        Motivation = 7,
        Tendency = 8,             // 50-based; sets the team's share of the week and the line plan
        RecruitingEye = 9,        // how much his recruiting leans on talent over fit
        RecruitingScruples = 10,  // low or very high values risk improper inducements
        Temperament = 11,         // 0..100: how readily he agrees to a proposed game
        RunUpScore = 12,
        Wins = 13,
        Losses = 14,
        Ties = 15,
        PostSeasonAppearances = 16,
        Championships = 17,
        Style1 = 18,  // three style values, ints 18..20
        Style2 = 19,
        Style3 = 20,
        SpareRating = 21,  // 0..100 at creation; no rule reads it
    };
    ELM_STAFF_HEAD_NAMES
    static constexpr Field Fired = Field::Fired;
    static constexpr Field Motivation = Field::Motivation;
    static constexpr Field Tendency = Field::Tendency;
    static constexpr Field RecruitingEye = Field::RecruitingEye;
    static constexpr Field RecruitingScruples = Field::RecruitingScruples;
    static constexpr Field Temperament = Field::Temperament;
    static constexpr Field RunUpScore = Field::RunUpScore;
    static constexpr Field Wins = Field::Wins;
    static constexpr Field Losses = Field::Losses;
    static constexpr Field Ties = Field::Ties;
    static constexpr Field PostSeasonAppearances = Field::PostSeasonAppearances;
    static constexpr Field Championships = Field::Championships;
    static constexpr Field Style1 = Field::Style1;
    static constexpr Field Style2 = Field::Style2;
    static constexpr Field Style3 = Field::Style3;
    static constexpr Field SpareRating = Field::SpareRating;
    ELM_RECORD_FIELDS(HeadCoachRecord)
    static constexpr int kRatings = 6;
    static constexpr int kStyles = 3;
    // Rating n (0..5) from Motivation on, and style value n (0..2).
    int32_t& rating(int n) { return ranged(Motivation, 0, kRatings - 1, n); }
    int32_t& style(int n) { return ranged(Style1, 0, kStyles - 1, n); }
    int32_t style(int n) const { return ranged(Style1, 0, kStyles - 1, n); }
};
static_assert(sizeof(HeadCoachRecord) == HeadCoachRecord::kSize * 4);

struct ScoutRecord : IntRecord<18> {
    enum class Field : int {
        ELM_STAFF_HEAD,
        Retiring = 5,
        SpareDraw = 7,  // 0..199 at creation; no rule reads it
        Experience = 8,
        RegionPost = 9,  // 1..8
        SkillQB = 10,
        SkillBacks = 11,
        SkillReceivers = 12,
        SkillOffensiveLine = 13,
        SkillKickers = 14,
        SkillDefensiveLine = 15,
        SkillLinebackers = 16,
        SkillDefensiveBacks = 17,
    };
    ELM_STAFF_HEAD_NAMES
    static constexpr Field Retiring = Field::Retiring;
    static constexpr Field SpareDraw = Field::SpareDraw;
    static constexpr Field Experience = Field::Experience;
    static constexpr Field RegionPost = Field::RegionPost;
    static constexpr Field SkillQB = Field::SkillQB;
    static constexpr Field SkillBacks = Field::SkillBacks;
    static constexpr Field SkillReceivers = Field::SkillReceivers;
    static constexpr Field SkillOffensiveLine = Field::SkillOffensiveLine;
    static constexpr Field SkillKickers = Field::SkillKickers;
    static constexpr Field SkillDefensiveLine = Field::SkillDefensiveLine;
    static constexpr Field SkillLinebackers = Field::SkillLinebackers;
    static constexpr Field SkillDefensiveBacks = Field::SkillDefensiveBacks;
    ELM_RECORD_FIELDS(ScoutRecord)
    static constexpr int kSkills = 8;
    // Skill n (0..7) from SkillQB on.
    int32_t& skill(int n) { return ranged(SkillQB, 0, kSkills - 1, n); }
};
static_assert(sizeof(ScoutRecord) == ScoutRecord::kSize * 4);

// The scout skill that judges a position's group; position 0 (none) reads the QB skill.
constexpr ScoutRecord::Field ScoutSkillFor(int position) {
    constexpr ScoutRecord::Field kSkill[kPositionCount + 1] = {
        ScoutRecord::SkillQB,
        ScoutRecord::SkillQB,
        ScoutRecord::SkillBacks,
        ScoutRecord::SkillBacks,
        ScoutRecord::SkillReceivers,
        ScoutRecord::SkillReceivers,
        ScoutRecord::SkillOffensiveLine,
        ScoutRecord::SkillOffensiveLine,
        ScoutRecord::SkillOffensiveLine,
        ScoutRecord::SkillKickers,
        ScoutRecord::SkillKickers,
        ScoutRecord::SkillDefensiveLine,
        ScoutRecord::SkillDefensiveLine,
        ScoutRecord::SkillLinebackers,
        ScoutRecord::SkillLinebackers,
        ScoutRecord::SkillDefensiveBacks,
        ScoutRecord::SkillDefensiveBacks,
    };
    return (position >= 0 && position <= kPositionCount) ? kSkill[position] : ScoutRecord::SkillQB;
}

struct OffensiveCoordRecord : IntRecord<18> {
    enum class Field : int {
        ELM_STAFF_HEAD,
        Retiring = 5,
        Ratings = 7,            // nine ratings, ints 7..15
        InjuryPrevention = 13,  // keeps his unit's players healthier in a game
        RecoveryDrag = 14,      // the lower, the faster his injured players come back
        RecruitingSkill = 15,   // for offensive recruits (positions 1..10)
        Formation = 16,         // specialty, 12 at creation
        YearsWithFormation = 17,
    };
    ELM_STAFF_HEAD_NAMES
    static constexpr Field Retiring = Field::Retiring;
    static constexpr Field Ratings = Field::Ratings;
    static constexpr Field InjuryPrevention = Field::InjuryPrevention;
    static constexpr Field RecoveryDrag = Field::RecoveryDrag;
    static constexpr Field RecruitingSkill = Field::RecruitingSkill;
    static constexpr Field Formation = Field::Formation;
    static constexpr Field YearsWithFormation = Field::YearsWithFormation;
    ELM_RECORD_FIELDS(OffensiveCoordRecord)
    static constexpr int kRatings = 9;
    int32_t& rating(int n) { return ranged(Ratings, 0, kRatings - 1, n); }       // n = 0..8
    int32_t rating(int n) const { return ranged(Ratings, 0, kRatings - 1, n); }  // n = 0..8
};
static_assert(sizeof(OffensiveCoordRecord) == OffensiveCoordRecord::kSize * 4);

struct DefensiveCoordRecord : IntRecord<14> {
    enum class Field : int {
        ELM_STAFF_HEAD,
        Retiring = 5,
        Ratings = 7,            // seven ratings, ints 7..13
        InjuryPrevention = 11,  // keeps his unit's players healthier in a game
        RecoveryDrag = 12,      // the lower, the faster his injured players come back
        RecruitingSkill = 13,   // for defensive recruits (positions 11..16)
    };
    ELM_STAFF_HEAD_NAMES
    static constexpr Field Retiring = Field::Retiring;
    static constexpr Field Ratings = Field::Ratings;
    static constexpr Field InjuryPrevention = Field::InjuryPrevention;
    static constexpr Field RecoveryDrag = Field::RecoveryDrag;
    static constexpr Field RecruitingSkill = Field::RecruitingSkill;
    ELM_RECORD_FIELDS(DefensiveCoordRecord)
    static constexpr int kRatings = 7;
    int32_t& rating(int n) { return ranged(Ratings, 0, kRatings - 1, n); }       // n = 0..6
    int32_t rating(int n) const { return ranged(Ratings, 0, kRatings - 1, n); }  // n = 0..6
};
static_assert(sizeof(DefensiveCoordRecord) == DefensiveCoordRecord::kSize * 4);

struct SyndicateCoordRecord : IntRecord<10> {
    enum class Field : int {
        ELM_STAFF_HEAD,
        Retiring = 5,
        Ratings = 7,        // three ratings, ints 7..9
        Investigation = 8,  // how well he keeps the school out of a syndicate investigation
        SolicitDonations = 9,
    };
    ELM_STAFF_HEAD_NAMES
    static constexpr Field Retiring = Field::Retiring;
    static constexpr Field Ratings = Field::Ratings;
    static constexpr Field Investigation = Field::Investigation;
    static constexpr Field SolicitDonations = Field::SolicitDonations;
    ELM_RECORD_FIELDS(SyndicateCoordRecord)
    static constexpr int kRatings = 3;
    int32_t& rating(int n) { return ranged(Ratings, 0, kRatings - 1, n); }       // n = 0..2
    int32_t rating(int n) const { return ranged(Ratings, 0, kRatings - 1, n); }  // n = 0..2
};
static_assert(sizeof(SyndicateCoordRecord) == SyndicateCoordRecord::kSize * 4);

#undef ELM_STAFF_HEAD
#undef ELM_STAFF_HEAD_NAMES

// The field of a staff record's head, by its name in the head every staff record shares.
template <typename Record>
constexpr typename Record::Field StaffHeadField(StaffField f) {
    switch (f) {
        case StaffLastName:
            return Record::LastName;
        case StaffFirstName:
            return Record::FirstName;
        case StaffSchool:
            return Record::School;
        case StaffAge:
            return Record::Age;
        case StaffEmployed:
            return Record::Employed;
        case StaffNoiseSeed:
            return Record::NoiseSeed;
    }
    FieldRangeFault(static_cast<int>(f), StaffLastName, StaffNoiseSeed);
}

// The twelve posts of a school; each holds an index into its staff table, -1 when vacant.
struct TeamStaffSlots : IntRecord<12> {
    enum class Field : int {
        HeadCoach = 0,
        Scout1 = 1,  // scouts of regions 1..8 at posts 1..8
        OffensiveCoord = 9,
        DefensiveCoord = 10,
        SyndicateCoord = 11,
    };
    static constexpr Field HeadCoach = Field::HeadCoach;
    static constexpr Field Scout1 = Field::Scout1;
    static constexpr Field OffensiveCoord = Field::OffensiveCoord;
    static constexpr Field DefensiveCoord = Field::DefensiveCoord;
    static constexpr Field SyndicateCoord = Field::SyndicateCoord;
    ELM_RECORD_FIELDS(TeamStaffSlots)
    static constexpr int kVacant = -1;
    static constexpr int kScoutPosts = 8;
    // The scout of region post 1..8.
    int32_t& scout(int region_post) {
        return ranged(0, static_cast<int>(Scout1), static_cast<int>(Scout1) + kScoutPosts - 1, region_post);
    }
    int32_t scout(int region_post) const {
        return ranged(0, static_cast<int>(Scout1), static_cast<int>(Scout1) + kScoutPosts - 1, region_post);
    }
    // The post number (0..11) of a named post: the number the staff mail and the hiring's
    // post lists use.
    static constexpr int PostOf(Field f) { return static_cast<int>(f); }
    // Any of the twelve posts by number, for rules that walk them.
    int32_t& post(int p) { return ranged(0, 0, kSize - 1, p); }
    int32_t post(int p) const { return ranged(0, 0, kSize - 1, p); }
};
static_assert(sizeof(TeamStaffSlots) == TeamStaffSlots::kSize * 4);

// The user's full name as shown ("First Last"). The saved game keeps a length and 36 bytes,
// so a longer name is cut to fit rather than overrunning the slot.
struct CCoachNameRecord {
    static constexpr int kTextBytes = 36;
    int32_t length = 0;
    std::array<char, kTextBytes> text{};

    std::string str() const {
        const int n = length < 0 ? 0 : (length > kTextBytes ? kTextBytes : length);
        return std::string(text.data(), static_cast<std::size_t>(n));
    }
    // A longer name is cut to the slot on a character boundary.
    void Set(std::string_view name) {
        text.fill(0);
        const std::string_view kept = CutToCharacters(name, kTextBytes);
        kept.copy(text.data(), kept.size());
        length = static_cast<int32_t>(kept.size());
    }
    friend bool operator==(const CCoachNameRecord&, const CCoachNameRecord&) = default;
};

}  // namespace elm
