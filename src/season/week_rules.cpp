/*
 * Implements the week's fixed rules as independent functions with no shared state. ResultGameScore
 * takes its margin part from MarginBonus, and ResetWeeklyRecruiting takes its visit points from
 * WeeklyVisitPoints. Captions use the 0-based displayed week index, while IndexDescription takes
 * the week as its label function expects it.
 */
#include "season/week_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace elm {

namespace {

// Indexed by the displayed index minus kChampionshipWeek, clamped to 0..4: index 15 is the first
// round and 19 the last.
constexpr const char* kPlayoffRounds[] = {"First Round of Playoffs", "Round of Sixteen",
                                          "Playoff Quarterfinals", "Playoff Semifinals",
                                          "Brackwater Championship"};
constexpr const char* kBowlTiers[] = {"Minor Bowl Tier", "Major Bowl Tier", "Four-Star Tier",
                                      "New Year's Tier", "Championship Tier"};

// Pads to two digits, so 7 becomes "07". Values of 100 or more keep all their digits.
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

std::string WeekRoundName(int displayed, bool playoffs) {
    if (displayed < kRegularWeeks) return "Week " + std::to_string(displayed + 1);
    if (displayed == kRegularWeeks) return "Conference Championship Week";
    // Indexes 0..13 are regular weeks and 14 is championship week, so index 17 gives round 2. Any
    // index past 19 stays on round 4.
    const int round = std::clamp(displayed - kChampionshipWeek, 0, 4);
    return playoffs ? kPlayoffRounds[round] : kBowlTiers[round];
}

std::string WeekCaption(int year, int displayed, bool playoffs) {
    return std::to_string(year) + " Season, " + WeekRoundName(displayed, playoffs);
}

std::string IndexDescription(int week, bool playoffs, int year, const std::string& visitor_abbrev,
                             int visitor_points, const std::string& home_abbrev, int home_points,
                             bool neutral) {
    return IndexRoundLabel(week, playoffs) + ", " + std::to_string(year) + " -- " + visitor_abbrev + " " +
           TwoDigits(visitor_points) + (neutral ? ", vs " : ", at ") + home_abbrev + " " +
           TwoDigits(home_points);
}

int MarginBonus(int margin) {
    // A negative margin counts as 0 and anything past 70 as 70. The result is truncated, so margin
    // 7 gives 6.2 x 2.646 = 16.4, which becomes 16.
    const int m = std::clamp(margin, 0, 70);
    return static_cast<int>(6.2 * std::sqrt(static_cast<double>(m)));
}

int ResultGameScore(int own_points, int other_points, bool home) {
    // The away side gets 4 more than the home side in every case. A home win by 7 scores 168 + 16
    // = 184, and an away loss by 7 scores 136 - 16 = 120.
    if (own_points == other_points) return home ? 150 : 155;
    const int f = MarginBonus(std::abs(own_points - other_points));
    if (own_points > other_points) return (home ? 168 : 172) + f;
    return (home ? 132 : 136) - f;
}

int ResultOutcome(int own_points, int other_points) {
    if (own_points > other_points) return ScheduleEntry::kWin;
    if (own_points < other_points) return ScheduleEntry::kLoss;
    return ScheduleEntry::kTie;
}

std::pair<std::string, std::string> FavouriteMarks(int listing_strength, int opponent_strength,
                                                   bool neutral) {
    // The opponent's strength gets the allowance added. At listing 200 against opponent 100 away
    // from home, the listing school is favoured by (200 - 100 - 60 + 5) / 19 + 1 = 3. At 100
    // against 100, g = 60 and the opponent gets " (-4)". A gap under 8 shows " (E)" on the
    // opponent.
    const int allowance = neutral ? 5 : 60;
    if (listing_strength > opponent_strength + allowance)
        return {" (-" + std::to_string((listing_strength - opponent_strength - allowance + 5) / 19 + 1) + ")",
                ""};
    const int g = opponent_strength + allowance - listing_strength;
    if (g < 8) return {"", " (E)"};
    return {"", " (-" + std::to_string(g / 19 + 1) + ")"};
}

int TelevisionValueForRank(int k) {
    if (k == 0) return 5;
    if (k == 1) return 4;
    if (k < 5) return 3;
    if (k < 10) return 2;
    // Ranks 10..16 get 1, so exactly 17 games get a value above 0.
    if (k < kTelevisedGames) return 1;
    return 0;
}

std::array<int, 6> SectionCapacities(int capacity, int student_seats, int luxury_boxes) {
    // x is the general seating in seats. Each share is a percentage of x expressed in hundreds:
    // 36, 26, 15 and 23 percent.
    const double x = 100.0 * capacity - 25.0 * luxury_boxes - 100.0 * student_seats;
    // Halves go up: the four general sections are rounded to the nearest seat.
    auto share = [x](double f) { return static_cast<int>(std::floor(x * f + 0.5)); };
    std::array<int, 6> sections = {share(0.0036), share(0.0026), share(0.0015),
                                   share(0.0023), student_seats, luxury_boxes / 4};
    int total = 0;
    for (int s : sections) total += s;
    // Rounding leftovers go to section 0, so before scaling the sections add up to `capacity`. For
    // capacity 500, students 50 and boxes 40, x = 44000 and the shares are 158, 114, 66 and 101.
    // With 50 and 10 that makes 499, so section 0 becomes 159.
    sections[0] += capacity - total;
    for (int& s : sections) s *= 100;
    // The first special section is counted in quarters, so its exact size is 25 x luxury_boxes.
    sections[5] = 25 * luxury_boxes;
    return sections;
}

int SoldSeats(int k, int fill, int bonus) {
    // The percent is capped at 100 and has no lower cap. The 64-bit product keeps k x percent from
    // overflowing. The +50 rounds halves up.
    const int64_t percent = std::min(fill + bonus, 100);
    return static_cast<int>((static_cast<int64_t>(k) * percent + 50) / 100);
}

int WeeklyVisitPoints(const SchoolRecord& school) {
    const int scale = school[SchoolRecord::AlumniLoyalty];
    // At loyalty 63 and prestige 60, over = 23, which gives (3 + 7) x (11 + 285) = 2960. When the
    // sum is 100 or less, over is 0 and the result is (loyalty / 21 + 7) x 285.
    const int over = std::max(school[SchoolRecord::Prestige] + scale, 100) - 100;
    return (scale / 21 + 7) * (over / 2 + 285);
}

void ResetWeeklyRecruiting(SchoolRecord& school) {
    // States are numbered from 1.
    for (int state = 1; state <= kStates; ++state) school.state_presence(state) = 0;
    school[SchoolRecord::PhoneCallsLeft] = kWeeklyPhoneCalls;
    school[SchoolRecord::VisitPointsLeft] = WeeklyVisitPoints(school);
    school[SchoolRecord::VisitInvitationsLeft] = kWeeklyVisitInvitations;
}

}  // namespace elm
