/*
 * Builds the texts, rows and printed lines of the Revenue Summary and School Revenue screens from
 * the per-school revenue pairs kept in the league header. Amount is the one reader of those pairs.
 * It maps a category to its header block and picks the current or the previous entry, and Total,
 * NothingCounted and both row builders all go through it. ComparesSeasons, which depends only on
 * the game stage, decides which entry is shown and whether the school screen gets two year columns
 * and a change column. Rows are built first, then sorted, then turned into lines, all by static
 * methods that keep no state between calls.
 */
#include "career/revenue_report.h"

#include <algorithm>
#include <cctype>

#include "career/ticket_pricing.h"
#include "engine/league.h"
#include "shell/report_cell.h"

namespace elm {

namespace {

using H = CLeagueHeader;

// Category index to header block. The order must match kCategoryNames, because SchoolRows labels
// category c with kCategoryNames[c] and reads kBlocks[c]; category 0 is also the TV column of the
// summary.
constexpr std::array<H::Field, RevenueReport::kCategories> kBlocks = {H::TvRevenue, H::StadiumRevenue,
                                                                      H::SuiteRevenue, H::AlumniDonations};
constexpr std::array<const char*, RevenueReport::kCategories> kCategoryNames = {
    "Television Revenue", "Stadium Revenue", "Suite Revenue", "Alumni Donations"};

// Bounded by both the league's school count and kMaxSchools, so Amount gives 0 for an index past
// either limit instead of reading the header.
bool InLeague(const League& lg, int school) {
    return school >= 0 && school < lg.num_schools() && school < kMaxSchools;
}

// Each char goes through unsigned char before tolower, since a negative char value would be out of
// tolower's allowed range.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Strips the leading "**" that SummaryRows puts on the user's school, so that row sorts by its
// name like the others. rfind at position 0 only tests whether the text starts with it.
std::string PlainName(const std::string& cell) { return cell.rfind("**", 0) == 0 ? cell.substr(2) : cell; }

// The header year minus `back`: with Year 12, back 1 gives "11" and back 2 gives "10".
std::string YearText(const League& lg, int back) { return std::to_string(lg.header[H::Year] - back); }

}  // namespace

// Stored amounts are in units of $10,000, so 1234 is handed to FormatMoney as 12,340,000.
std::string RevenueReport::RevenueText(int64_t amount) { return FormatMoney(amount * 10000); }

std::string RevenueReport::ChangeText(int64_t current, int64_t previous) {
    // When one amount is below zero and the other above, the magnitude is forced to 0, so the
    // percent is 0 and only the sign text remains. For example, current 10 and previous -5 give "+
    // 0%".
    const bool opposite = (current < 0 && previous > 0) || (current > 0 && previous < 0);
    const int64_t m = opposite ? 0 : (current > previous ? current - previous : previous - current);
    int64_t percent = 0;
    // Integer division truncates. Current 120 and previous 100 give 20 * 100 / 100 = "+ 20%", and
    // current 90 gives "- 10%". A previous of 0 leaves the percent at 0.
    if (previous > 0) percent = m * 100 / previous;
    // A negative base is divided with -100 so the percent stays positive: current -50 and previous
    // -100 give m = 50, then 50 * -100 / -100 = 50, shown as "+ 50%" because current is greater.
    if (previous < 0) percent = m * -100 / previous;
    return std::string(current < previous ? "- " : "+ ") + std::to_string(percent) + "%";
}

bool RevenueReport::ComparesSeasons(const League& lg) {
    const int stage = lg.header[H::Stage];
    return stage == CoachHiring || stage == StaffHiring;
}

// 0 only during the two hiring stages; at every other stage, End Season included, the screens read
// the second entry.
int RevenueReport::ShownEntry(const League& lg) { return ComparesSeasons(lg) ? 0 : 1; }

// Any entry other than 0 reads the previous amount. An out-of-range school or category gives 0, so
// totals and scans skip it.
int64_t RevenueReport::Amount(const League& lg, int category, int school, int entry) {
    if (!InLeague(lg, school) || category < 0 || category >= kCategories) return 0;
    const H::Field block = kBlocks[static_cast<std::size_t>(category)];
    return entry == 0 ? lg.header.revenue_current(block, school) : lg.header.revenue_previous(block, school);
}

int64_t RevenueReport::Total(const League& lg, int school, int entry) {
    int64_t total = 0;
    for (int c = 0; c < kCategories; ++c) total += Amount(lg, c, school, entry);
    return total;
}

std::string RevenueReport::UncountedSeasonNote(const League& lg) {
    // Empty at every stage except End Season, when ShownEntry is 1.
    if (lg.header[H::Stage] != EndSeason) return {};
    const std::string played = "The " + YearText(lg, 0) + " season's revenue is counted after End Season";
    // The second sentence depends on whether the shown entry is still all zero across the league.
    if (NothingCounted(lg)) return played + "; no season before it has been counted.";
    return played + "; until then the revenue shown is the " + YearText(lg, 1) + " season's.";
}

bool RevenueReport::NothingCounted(const League& lg) {
    const int entry = ShownEntry(lg);
    // Also true when the league has no schools, since the loop never runs.
    for (int s = 0; s < lg.num_schools() && s < kMaxSchools; ++s)
        for (int c = 0; c < kCategories; ++c)
            if (Amount(lg, c, s, entry) != 0) return false;
    return true;
}

std::vector<RevenueColumn> RevenueReport::SummaryColumns(const League& lg) {
    // The third column holds Total of the shown entry. Its heading always names the year before
    // the header year.
    return {{"Team", 140, false}, {"TV Revenue", 120, true}, {YearText(lg, 1) + " Revenue", 120, true}};
}

std::vector<RevenueRow> RevenueReport::SummaryRows(const League& lg, const std::vector<std::string>& names) {
    const int entry = ShownEntry(lg);
    const int user = lg.header[H::UserSchool];
    std::vector<RevenueRow> rows;
    for (int s = 0; s < lg.num_schools() && s < kMaxSchools; ++s) {
        // A school with no name supplied gets an empty name instead of failing.
        const std::string name = s < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(s)] : "";
        RevenueRow row;
        row.school = s;
        // amounts[0] is category 0 (TV) and amounts[1] the four-category total; SortSummary sorts
        // on these numbers, not on the formatted cells.
        row.amounts = {Amount(lg, 0, s, entry), Total(lg, s, entry)};
        row.cells = {(s == user ? "**" : "") + name, RevenueText(row.amounts[0]),
                     RevenueText(row.amounts[1])};
        rows.push_back(std::move(row));
    }
    return rows;
}

void RevenueReport::SortSummary(std::vector<RevenueRow>& rows, int column) {
    if (column == 0) {
        std::stable_sort(rows.begin(), rows.end(), [](const RevenueRow& a, const RevenueRow& b) {
            // Case-insensitive on the bare name; stable_sort keeps index order among equal names.
            return Lower(PlainName(a.cells[0])) < Lower(PlainName(b.cells[0]));
        });
        return;
    }
    // Column 1 sorts on TV revenue; any other column besides 0 sorts on the total. Both put the
    // larger amount first.
    const std::size_t k = column == 1 ? 0 : 1;
    std::stable_sort(rows.begin(), rows.end(),
                     [k](const RevenueRow& a, const RevenueRow& b) { return a.amounts[k] > b.amounts[k]; });
}

int RevenueReport::SchoolOfRow(const League& lg, const std::vector<RevenueRow>& rows, int row) {
    // -1 for a row index outside the list, and also for a row whose school has left the league's
    // range.
    if (row < 0 || row >= static_cast<int>(rows.size())) return -1;
    const int school = rows[static_cast<std::size_t>(row)].school;
    return InLeague(lg, school) ? school : -1;
}

std::vector<std::string> RevenueReport::SummaryLines(const League& lg, const std::vector<RevenueRow>& rows) {
    std::vector<std::string> lines = {
        ReportLine("League Revenue Summary"), ReportLine("   "),
        ReportLine("  School                 Television Revenue  " + YearText(lg, 1) + " Revenue")};
    for (const RevenueRow& r : rows)
        lines.push_back(ReportLine(
            ReportRow().Whole(r.cells[0], 25).Figure(r.cells[1], 20).Figure(r.cells[2], 20).text()));
    return lines;
}

std::vector<RevenueColumn> RevenueReport::SchoolColumns(const League& lg) {
    // Outside the hiring stages only the second entry is shown, under the previous year. During
    // hiring, the older season sits left of the newer one, followed by the change.
    if (!ComparesSeasons(lg)) return {{"Category", 140, false}, {YearText(lg, 1), 100, true}};
    return {{"Category", 140, false},
            {YearText(lg, 2), 100, true},
            {YearText(lg, 1), 100, true},
            {"Change", 60, true}};
}

std::vector<RevenueRow> RevenueReport::SchoolRows(const League& lg, int school) {
    const bool compare = ComparesSeasons(lg);
    std::vector<RevenueRow> rows;
    auto add = [&](std::string label, int64_t current, int64_t previous) {
        RevenueRow row;
        row.school = school;
        // amounts holds {current, previous} here, not the TV/total pair of the summary rows.
        row.amounts = {current, previous};
        if (compare)
            row.cells = {std::move(label), RevenueText(previous), RevenueText(current),
                         ChangeText(current, previous)};
        else
            row.cells = {std::move(label), RevenueText(previous)};
        rows.push_back(std::move(row));
    };
    for (int c = 0; c < kCategories; ++c)
        add(kCategoryNames[static_cast<std::size_t>(c)], Amount(lg, c, school, 0), Amount(lg, c, school, 1));
    // Totals are summed from Amount, so an out-of-range school gives a row of zeros.
    add("$$Total Revenue", Total(lg, school, 0), Total(lg, school, 1));
    return rows;
}

std::string RevenueReport::SchoolTitle(const std::string& school_name) {
    return "Revenue Report for " + school_name;
}

std::vector<std::string> RevenueReport::SchoolLines(const League& lg, const std::string& school_name,
                                                    const std::vector<RevenueRow>& rows) {
    std::string heading = "  Category            ";
    // The heading's spacing lines the year labels up over the 18-wide figure columns that follow
    // the 22-wide label.
    if (ComparesSeasons(lg))
        heading += YearText(lg, 2) + std::string(14, ' ') + YearText(lg, 1) + "              Change";
    else
        heading += YearText(lg, 1);
    std::vector<std::string> lines = {ReportLine(SchoolTitle(school_name)), ReportLine("   "),
                                      ReportLine(heading)};
    for (const RevenueRow& r : rows) {
        ReportRow line;
        line.Whole(r.cells[0], 22);
        // One figure per cell after the label, so the two-column and four-column row layouts both
        // print without a separate branch.
        for (std::size_t c = 1; c < r.cells.size(); ++c) line.Figure(r.cells[c], 18);
        lines.push_back(ReportLine(line.text()));
    }
    return lines;
}

}  // namespace elm
