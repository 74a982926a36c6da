/*
 * Renders record-book pages and season-history entries as tab-separated lines, each ending in a
 * newline. A table name is looked up by its exact text. A page's rows come from RecordBookPage, so
 * the text matches what the Qt pages list. A history entry is read through SeasonHistory and
 * printed as its named fields, then three tables: the standings, the post-season games and the
 * per-school blocks.
 */
#include "records/record_views.h"

#include <algorithm>
#include <utility>

#include "records/season_history.h"

namespace elm {

namespace {

// Tabs go between cells only, and a newline is always appended; an empty cell list yields a bare
// "\n".
std::string Joined(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) line += '\t';
        line += cells[i];
    }
    return line + '\n';
}

using H = SeasonHistoryRecord;

// Printed in this order as "name\tvalue" lines, after the entry number.
constexpr std::pair<const char*, H::Field> kSeasonFields[] = {
    {"user school", H::UserSchool},
    {"user wins", H::UserWins},
    {"user losses", H::UserLosses},
    {"user ties", H::UserTies},
    {"year", H::Year},
    {"national champion", H::NationalChampion},
    {"coach of the year last name", H::CoachOfYearLastName},
    {"coach of the year first name", H::CoachOfYearFirstName},
    {"user recruiting grade", H::UserRecruitingGrade},
    {"user recruiting rank", H::UserRecruitingRank},
    {"user performance grade", H::UserPerformanceGrade},
    {"user performance rank", H::UserPerformanceRank},
    {"user academic grade", H::UserAcademicGrade},
    {"user academic rank", H::UserAcademicRank},
    {"user tv grade", H::UserTvGrade},
    {"user donations grade", H::UserDonationsGrade},
    {"user ticket grade", H::UserTicketGrade},
    {"coach of the year school", H::CoachOfYearSchool},
};

// Headings for the per-school table. Index k must name kSchoolBlocks[k], since the rows iterate
// kSchoolBlocks; both arrays hold 11 entries.
constexpr const char* kSchoolBlockNames[] = {
    "attendance",       "attendance percent", "grade point average", "academic rank",
    "overall score",    "ticket rank",        "donations rank",      "tv rank",
    "performance rank", "recruiting rank",    "head coach"};

std::string N(int v) { return std::to_string(v); }

}  // namespace

// Matching is exact and case-sensitive; any other text gives nullopt.
std::optional<RecordTable> RecordTableNamed(std::string_view name) {
    constexpr std::pair<std::string_view, RecordTable> kNames[] = {{"career", RecordTable::Career},
                                                                   {"season", RecordTable::Season},
                                                                   {"game", RecordTable::Game},
                                                                   {"team-season", RecordTable::TeamSeason},
                                                                   {"team-game", RecordTable::TeamGame}};
    for (const auto& [n, t] : kNames)
        if (n == name) return t;
    return std::nullopt;
}

std::string RecordRowsText(const RecordBook& book, RecordTable table, int scope, int category,
                           const RecordBookNames& names) {
    // The headings come from the same page as the rows, so each row's cells fall under their
    // columns.
    const RecordBookPage page(table);
    std::vector<std::string> headings;
    for (const RecordColumn& c : page.Columns()) headings.emplace_back(c.heading);
    std::string text = Joined(headings);
    for (const RecordRow& row : page.RowsForScope(book, scope, category, names)) text += Joined(row);
    return text;
}

std::optional<std::string> SeasonHistoryText(League& league, int entry) {
    // Negative or too-large entries are rejected before the history is touched.
    if (entry < 0 || static_cast<std::size_t>(entry) >= league.season_history.size()) return std::nullopt;
    const SeasonHistory h(league.season_history_entry(entry));
    std::string text = "field\tvalue\n";
    text += "entry\t" + N(entry) + "\n";
    for (const auto& [name, field] : kSeasonFields) text += std::string(name) + "\t" + N(h[field]) + "\n";

    // The school count is clamped to 0..kSchoolSlots, so a negative or oversized count cannot push
    // the standings and school loops past the entry's slots.
    const int schools = std::clamp(league.num_schools(), 0, H::kSchoolSlots);
    text +=
        "\nstandings\tschool\twins\tlosses\tties\tpoints for\tpoints against\tconference wins\t"
        "conference losses\tconference ties\tconference points for\tconference points against\n";
    for (int row = 0; row < schools; ++row) {
        const StandingsRow r = h.Standing(row);
        text += Joined({N(row), N(r.school), N(r.wins), N(r.losses), N(r.ties), N(r.points_for),
                        N(r.points_against), N(r.conference_wins), N(r.conference_losses),
                        N(r.conference_ties), N(r.conference_points_for), N(r.conference_points_against)});
    }

    text += "\npost-season slot\tschool a\tschool b\tpoints a\tpoints b\n";
    for (int slot = 0; slot < H::kPostSeasonSlots; ++slot) {
        const PostSeasonGame g = h.PostSeason(slot);
        // Slots with both scores 0 are left out, whatever schools they name; the slot number is
        // kept so gaps stay visible.
        if (!g.empty()) text += Joined({N(slot), N(g.school_a), N(g.school_b), N(g.points_a), N(g.points_b)});
    }

    std::vector<std::string> heading{"school"};
    for (const char* name : kSchoolBlockNames) heading.emplace_back(name);
    text += "\n" + Joined(heading);
    // One row per school: its index, then one cell per block in kSchoolBlocks order.
    for (int s = 0; s < schools; ++s) {
        std::vector<std::string> cells{N(s)};
        for (const SchoolBlock block : kSchoolBlocks) cells.push_back(N(h.School(block, s)));
        text += Joined(cells);
    }
    return text;
}

}  // namespace elm
