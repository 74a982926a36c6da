/*
 * Reads the head coach records kept in the settings file as two lists of eight: entries 0 to 7
 * hold single seasons and 8 to 15 hold careers. Order picks one list's used entries by score, Rows
 * turns them into display strings, and EraseAll resets the whole array.
 */
#include "career/head_coach_hall_of_fame.h"

#include <algorithm>

namespace elm {

namespace {

std::vector<int> Order(const Settings& settings, int first) {
    std::vector<int> entries;
    // An entry with score 0 or less is treated as empty and left out.
    for (int e = first; e < first + HeadCoachHallOfFame::kSeasonEntries; ++e)
        if (settings.gm_records[static_cast<std::size_t>(e)].score > 0) entries.push_back(e);
    // The stable sort with a strict greater-than leaves tied scores in entry order, so the lower
    // entry comes first.
    std::stable_sort(entries.begin(), entries.end(), [&settings](int a, int b) {
        return settings.gm_records[static_cast<std::size_t>(a)].score >
               settings.gm_records[static_cast<std::size_t>(b)].score;
    });
    return entries;
}

std::vector<CoachHallRow> Rows(const Settings& settings, const std::vector<int>& order) {
    std::vector<CoachHallRow> rows;
    for (const int e : order) {
        const GMRecord& r = settings.gm_records[static_cast<std::size_t>(e)];
        rows.push_back({e, r.coach_name, r.school_name, std::to_string(r.score), std::to_string(r.year),
                        std::to_string(r.wins) + "-" + std::to_string(r.losses), r.date});
    }
    return rows;
}

}  // namespace

std::vector<int> HeadCoachHallOfFame::SeasonOrder(const Settings& settings) { return Order(settings, 0); }
std::vector<int> HeadCoachHallOfFame::CareerOrder(const Settings& settings) {
    return Order(settings, kSeasonEntries);
}
std::vector<CoachHallRow> HeadCoachHallOfFame::SeasonRows(const Settings& settings) {
    return Rows(settings, SeasonOrder(settings));
}
std::vector<CoachHallRow> HeadCoachHallOfFame::CareerRows(const Settings& settings) {
    return Rows(settings, CareerOrder(settings));
}

// Every record, in both lists, becomes a default GMRecord.
void HeadCoachHallOfFame::EraseAll(Settings& settings) { settings.gm_records.fill(GMRecord{}); }

}  // namespace elm
