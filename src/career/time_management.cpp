/*
 * Validates, stores and applies the user's weekly time allocation for his players. The values
 * array holds four activity shares for each position group, then the practice-field time and four
 * adjustment values, then the grade-point threshold in hundredths. OnSetTimeAllocation runs
 * Validate on the typed texts and asks for confirmation. Apply then writes the practice share to
 * the user's team plan, and each of his players' four shares from PlayerShares. FieldTexts turns
 * the stored values back into field texts.
 */
#include "career/time_management.h"

#include <cstdlib>
#include <string_view>

#include "engine/league.h"

namespace elm {

namespace {

using PR = PlayerRecord;

constexpr const char* kInvalidCaption = "Invalid Value";
constexpr const char* kGradeMessage =
    "The minimum grade-point average for those avoiding extra study hall must be in the form of X.XX, "
    "ranging from 0.00 to 4.00";

// The order matches the four shares of a group in the values array and in PlayerShares' result:
// study, weights, football study, relaxation.
constexpr std::array<const char*, kTimeShares> kActivities = {"Study Hall", "Weight Training",
                                                              "Football Study", "Relaxation"};
// Indexed by TimeShareGroup's result, so this order must follow its numbering.
constexpr std::array<const char*, kTimeShareGroups> kGroups = {"Quarterbacks",
                                                               "Running Backs and Receivers",
                                                               "Fullbacks and Tight Ends",
                                                               "Offensive Linemen",
                                                               "Defensive Linemen",
                                                               "Linebackers",
                                                               "Cornerbacks and Safeties",
                                                               "Punters and Kickers"};
// The adjustments 32..36 in control order; the grade-point field follows with its own rule.
constexpr std::array<const char*, 5> kAdjustmentMessages = {
    "Practice Field time must range from 0 to 100",
    "Extra Relaxation time for those with girlfriends must range from 0 to 100",
    "Extra Study Hall time for those in possible academic trouble must range from 0 to 100",
    "The minimum aspiration rating for those avoiding extra Study Hall time must range from 0 to 100",
    "The minimum intelligence rating for those avoiding extra Study Hall time must range from 0 to 100",
};

// A field's number as the game reads it: at most eight characters, leading digits (an optional
// sign first), 0 when there are none.
int TypedNumber(const std::string& text) {
    // "12abc" reads 12, and "abc" reads 0, which passes the 0..100 check; "123456789" is cut to
    // 12345678 first.
    const std::string cut = text.substr(0, 8);
    return static_cast<int>(std::strtol(cut.c_str(), nullptr, 10));
}

// The grade-point field: "2.10" is 210. One digit after the point is tenths ("2.5" is 250),
// two are hundredths; more, a second point or anything but digits is refused (-1).
int GradeHundredths(std::string_view text) {
    // Examples: "4" is 400, ".5" is 50, "2." is 200; "3.456" and "2.1.0" are refused.
    int64_t whole = 0;
    int64_t fraction = 0;
    int after = -1;  // digits after the point; -1 before it
    for (const char c : text) {
        if (c == '.') {
            if (after >= 0) return -1;
            after = 0;
        } else if (c >= '0' && c <= '9') {
            if (after < 0) {
                whole = whole * 10 + (c - '0');
                // Caps the whole part early so the running value stays small; Validate's 0..400
                // check rejects the rest.
                if (whole > 1000) return -1;
            } else {
                if (++after > 2) return -1;
                fraction = fraction * 10 + (c - '0');
            }
        } else {
            return -1;
        }
    }
    if (after == 1) fraction *= 10;
    return static_cast<int>(whole * 100 + fraction);
}

bool InPercentRange(int v) { return v >= 0 && v <= 100; }

}  // namespace

// Returns the position's index into kGroups; every position not listed, and any unknown value,
// falls in group 0.
int TimeShareGroup(int position) {
    switch (position) {
        case RB:
        case WR:
            return 1;
        case FB:
        case TE:
            return 2;
        case C:
        case G:
        case T:
            return 3;
        case DE:
        case DT:
            return 4;
        case ILB:
        case OLB:
            return 5;
        case CB:
        case S:
            return 6;
        case P:
        case K:
            return 7;
        default:
            return 0;
    }
}

TimeManagementTexts TimeManagementOverview::FieldTexts() const {
    TimeManagementTexts texts;
    for (int k = 0; k < GradePointThreshold; ++k)
        texts[static_cast<std::size_t>(k)] = std::to_string(values_[static_cast<std::size_t>(k)]);
    const int gpa = values_[GradePointThreshold];
    texts[GradePointThreshold] =
        std::to_string(gpa / 100) + "." + (gpa % 100 < 10 ? "0" : "") + std::to_string(gpa % 100);
    return texts;
}

TimeValidation TimeManagementOverview::Validate(const TimeManagementTexts& texts) {
    TimeValidation out;
    auto fail = [&out](std::string text) {
        out.ok = false;
        out.text = std::move(text);
        return out;
    };
    // Fields are checked in index order, and the first bad one ends validation, so only its
    // message is shown.
    for (int k = 0; k < GradePointThreshold; ++k) {
        const int v = TypedNumber(texts[static_cast<std::size_t>(k)]);
        if (!InPercentRange(v)) {
            // An allocation field names its activity and group from its index: field 5 is activity
            // 5 % 4 = 1, Weight Training, for group 5 / 4 = 1, Running Backs and Receivers.
            if (k < PracticeFieldTime)
                return fail(std::string(kActivities[static_cast<std::size_t>(k % kTimeShares)]) +
                            " time for " + kGroups[static_cast<std::size_t>(k / kTimeShares)] +
                            " must range from 0 to 100");
            return fail(kAdjustmentMessages[static_cast<std::size_t>(k - PracticeFieldTime)]);
        }
        out.values[static_cast<std::size_t>(k)] = v;
    }
    const int gpa = GradeHundredths(texts[GradePointThreshold]);
    if (gpa < 0 || gpa > 400) return fail(kGradeMessage);
    out.values[GradePointThreshold] = gpa;
    return out;
}

bool TimeManagementOverview::OnSetTimeAllocation(League& league, const TimeManagementTexts& texts,
                                                 Prompt& prompt) {
    const TimeValidation checked = Validate(texts);
    if (!checked.ok) {
        prompt.Message(checked.text, kInvalidCaption, PromptIcon::Exclamation);
        return false;
    }
    // Declining leaves both the league and the stored values untouched.
    if (!prompt.YesNo("Are you certain you want to make these changes? This decision will affect the time "
                      "management for all of your players.",
                      "Confirm Decision", PromptIcon::Exclamation))
        return false;
    Apply(league, checked.values);
    return true;
}

std::array<int, kTimeShares> TimeManagementOverview::PlayerShares(const TimeManagementValues& values,
                                                                  const PlayerRecord& p) {
    const int practice = values[PracticeFieldTime];
    const int available = 100 - practice;
    // A practice time of 100 or more leaves no time, so every share is 0.
    if (available < 1) return {0, 0, 0, 0};

    // Each group owns four consecutive values, starting at four times its index.
    const std::size_t first = static_cast<std::size_t>(kTimeShares * TimeShareGroup(p[PR::Position]));
    int s = values[first], w = values[first + 1], f = values[first + 2], r = values[first + 3];
    // A girlfriend's name on the record means he has one.
    if (p[PR::Partner] > 0) r += values[GirlfriendRelaxationBonus];
    const int bonus = values[StudyHallBonus];
    // Each failed threshold adds the bonus again: a student low on aspiration and on intelligence
    // gets twice the bonus, and one past his first year who is also low on grades gets it three
    // times.
    if (p[PR::Aspiration] < values[AspirationThreshold]) s += bonus;
    if (p[PR::Intelligence] < values[IntelligenceThreshold]) s += bonus;
    // First-year students have no grades of their own yet.
    if (p[PR::GradePointAverage] < values[GradePointThreshold] && p[PR::Class] > 1) s += bonus;

    // Example: practice 20 leaves 80; shares 40, 30, 20, 20 (study bonus included) sum to 110, so
    // total = 11000 / 80 = 137. The shares become 29, 21, 14, 14, which make 98 with practice, so
    // excess is -2 and relaxation rises to 16.
    const int total = (s + w + f + r) * 100 / available;
    // The total is 0 when the raw sum times 100 is below the available time, for example when all
    // shares are 0; all available time then goes to relaxation.
    if (total == 0) return {0, 0, 0, available};
    s = s * 100 / total;
    w = w * 100 / total;
    f = f * 100 / total;
    r = r * 100 / total;
    // What the divisions left over or missing is settled on one share, so the week adds to 100.
    const int excess = s + w + f + r + practice - 100;
    // The first share larger than excess absorbs it, tried in the order relaxation, study,
    // weights, football study; a negative excess adds time instead.
    if (r > excess)
        r -= excess;
    else if (s > excess)
        s -= excess;
    else if (w > excess)
        w -= excess;
    else
        f -= excess;
    return {s, w, f, r};
}

void TimeManagementOverview::Apply(League& league, const TimeManagementValues& values) {
    const int user = league.header[CLeagueHeader::UserSchool];
    // The team plan gets the practice time only for a valid user index, while the player loop
    // below still matches on the stored user value.
    if (user >= 0 && user < static_cast<int>(league.team_plans.size()))
        league.team_plan(user)[TeamPlanRecord::PracticeShare] = values[PracticeFieldTime];
    for (PlayerRecord& p : league.players) {
        if (p[PR::School] != user) continue;
        const auto shares = PlayerShares(values, p);
        p[PR::StudyShare] = shares[0];
        p[PR::TrainingShare] = shares[1];
        p[PR::FootballStudyShare] = shares[2];
        p[PR::RelaxationShare] = shares[3];
    }
    // values_ is what FieldTexts shows next; changed_ marks that an allocation was applied.
    values_ = values;
    changed_ = true;
}

}  // namespace elm
