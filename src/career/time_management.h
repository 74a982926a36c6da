#pragma once
// The rules of the Time Management Overview screen: the 38 time-management values as the
// screen's fields show them, their validation, the confirmation, and the weekly time split
// they give every player of the user's team.

#include <array>
#include <cstdint>
#include <string>

#include "engine/league_fwd.h"
#include "files/settings_file.h"
#include "platform/prompt.h"

namespace elm {

using TimeManagementValues = std::array<int32_t, kTimeManagementValues>;
using TimeManagementTexts = std::array<std::string, kTimeManagementValues>;

// Where the values lie in the list: eight groups of four shares (study hall, weight training,
// football study, relaxation), then the adjustments.
enum TimeManagementValue : int {
    PracticeFieldTime = 32,
    GirlfriendRelaxationBonus = 33,
    StudyHallBonus = 34,
    AspirationThreshold = 35,
    IntelligenceThreshold = 36,
    GradePointThreshold = 37,  // x 100
};
inline constexpr int kTimeShareGroups = 8;
inline constexpr int kTimeShares = 4;

// The group of a position code (0 Quarterbacks ... 7 Punters/Kickers; any other code is a
// quarterback's).
int TimeShareGroup(int position);

struct TimeValidation {
    bool ok = true;
    std::string text;  // the first failure, shown with the caption "Invalid Value"
    TimeManagementValues values{};
};

class TimeManagementOverview {
public:
    explicit TimeManagementOverview(const TimeManagementValues& values) : values_(values) {}

    // The fields as the screen opens: each value as a number, the grade-point one as "2.10".
    TimeManagementTexts FieldTexts() const;

    // Reads the fields in control order and stops at the first one out of range.
    static TimeValidation Validate(const TimeManagementTexts& texts);

    // "&Set Time Allocation": validates (a failure is shown and nothing changes), asks for
    // confirmation, and on Yes applies the values. True when the screen closes.
    bool OnSetTimeAllocation(League& league, const TimeManagementTexts& texts, Prompt& prompt);

    // Gives every player of the user's school his share of the week by his group and the
    // adjustments, stores the practice field time, keeps the values and marks them changed.
    void Apply(League& league, const TimeManagementValues& values);

    // The four shares (study hall, weight training, football study, relaxation) a player gets.
    static std::array<int, kTimeShares> PlayerShares(const TimeManagementValues& values,
                                                     const PlayerRecord& player);

    const TimeManagementValues& values() const { return values_; }
    bool changed() const { return changed_; }

private:
    TimeManagementValues values_;
    bool changed_ = false;
};

}  // namespace elm
