/*
 * Builds the rows of one school's roster table in six views, and sorts and prints them. FillList
 * makes one RosterRow per rostered player. Each row holds display cells in column order, integer
 * sort keys at the column's index in keys, and name_key and text_key for text columns. The
 * Add*Cells helpers append each view's cells after the four fixed ones. ScoutFor runs first
 * because it sets the engine's default_region before any engine estimate is taken. Sort orders
 * rows through CompareItems by column and view, and PrintRoster lays the cells out as fixed-width
 * text using ColumnCount and PrintWidth.
 */
#include "team/roster_view.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "platform/index.h"
#include "shell/list_rules.h"

namespace elm {

namespace {

using PR = PlayerRecord;

std::string Str(int v) { return std::to_string(v); }

// Case-sensitive, unlike CompareNoCase; the result is reduced to -1, 0 or 1.
int CompareCase(const std::string& a, const std::string& b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int Ascending(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
int Descending(int a, int b) { return -Ascending(a, b); }

// Every view starts with these four columns; the view's own columns follow, so view cells start at
// column 4.
const std::vector<RosterColumn>& FixedColumns() {
    static const std::vector<RosterColumn> fixed = {
        {"Player", 120, 0}, {"#", 28, 0}, {"Pos", 36, 8}, {"Elig", 36, 9}};
    return fixed;
}

const std::array<std::vector<RosterColumn>, RosterView::kViews>& ViewColumns() {
    static const std::array<std::vector<RosterColumn>, RosterView::kViews> views = {{
        {{"HT", 35, 0}, {"WT", 35, 0}, {"High School", 210, 0}},
        {{"Current Estimate", 140, 2}, {"Future Estimate", 140, 2}},
        {{"GPA", 35, 0}, {"Low", 30, 0}, {"Aspiration", 110, 1}, {"Major", 105, 0}},
        {{"Health", 65, 0}, {"Injury", 155, 0}, {"Full Strength", 60, 0}},
        {{"Prc", 36, 0},
         {"Std", 36, 0},
         {"Wei", 36, 0},
         {"Ply", 36, 0},
         {"Rlx", 36, 0},
         {"Attention", 100, 4}},
        {{"Happiness", 90, 4}, {"Playing Time", 100, 0}},
    }};
    return views;
}

constexpr std::array<const char*, RosterView::kViews> kViewNames = {"Standard View",   "Scout Overview",
                                                                    "Academic View",   "Injury Report",
                                                                    "Time Management", "Attitude Advisory"};
constexpr std::array<const char*, RosterView::kViews> kTitleTails = {
    " Roster", "", " Scholastic Overview", " Injury Report", " Time Allocation Chart", " Attitude Advisory"};
constexpr std::array<const char*, RosterView::kViews> kPrintHeadings = {
    "HT   WT   High School\r\n",
    "Current Estimate  Future Estimate\r\n",
    "GPA   Low   Asprtn. Major\r\n",
    "Health       Injury            Full Strn.\r\n",
    "Prc   Std   Wei   Ply   Rlx   Attention\r\n",
    "Happiness   Playing Time\r\n"};

constexpr const char* kLegendAcademic =
    "Yellow Lettering for Class Level - Player has been red-shirted, GPA - Grade Point Average, Low - Lowest Current Grade, Aspiration - Desire for Degree.";
constexpr const char* kLegendTime =
    "Yellow Lettering for Class Level - Player has been red-shirted. "
    "Prc - Percent time spent in practice, Std - time in study hall, Wei - time lifting weights, Ply - time with playbook, Rlx - time relaxing, Attention - special attention from coaches.";
constexpr const char* kLegendOther =
    "Yellow Lettering for Class Level - Player has been red-shirted. "
    "Green Lettering - Fifth-Year Senior. "
    "Yellow Lettering for Position - Player is non-scholarship walk-on.";

// Indexed by the position picture from AddFixedCells: 2 * position - 2 for a scholarship player
// and one more for a walk-on, so the starred form is the walk-on.
constexpr std::array<const char*, 32> kPrintPositions = {
    "QB   ", "QB*  ", "RB   ", "RB*  ", "FB   ", "FB*  ", "TE   ", "TE*  ", "WR   ", "WR*  ", "C    ",
    "C*   ", "G    ", "G*   ", "T    ", "T*   ", "P    ", "P*   ", "K    ", "K*   ", "DE   ", "DE*  ",
    "DT   ", "DT*  ", "ILB  ", "ILB* ", "OLB  ", "OLB* ", "CB   ", "CB*  ", "S    ", "S*   "};
// Indexed by the class picture modulo 4, so a redshirted class (picture + 4) reuses the same mark.
constexpr std::array<const char*, 4> kClassMarks = {"Fr", "So", "Jr", "Sr"};
// Indexed by the clamped injury status from AddInjuryCells.
constexpr std::array<const char*, 5> kHealthWords = {"Good", "Probable", "Questionable", "Doubtful", "Out"};

// Example: a discontent of 6 falls in 6..7 and reads "Angry"; 10 and above read "May Quit Team".
std::string PlayingTimeWord(int u) {
    if (u <= 0) return "Content";
    if (u <= 2) return "Disgruntled";
    if (u <= 5) return "Unhappy";
    if (u <= 7) return "Angry";
    if (u <= 9) return "Livid";
    return "May Quit Team";
}

std::string WeeksText(int w) {
    // Zero weeks yield a single space rather than "", which Fitted still pads to the column width
    // when printing.
    if (w == 0) return " ";
    if (w == kOpenEndedInjury) return "Unknown";
    return Str(w) + " Week" + (w == 1 ? "" : "s");
}

// Example: 23 gives "C+", 27 gives "B-", and 0 gives "E". A last digit of 3 adds a plus and a 7
// adds a minus, whatever the letter.
std::string LowGradeLetter(int g) {
    std::string t;
    if (g == 0)
        t = "E";
    else if (g <= 14)
        t = "D";
    else if (g <= 24)
        t = "C";
    else if (g <= 34)
        t = "B";
    else
        t = "A";
    if (g % 10 == 3) t += "+";
    if (g % 10 == 7) t += "-";
    return t;
}

// Print width of column c of a view.
std::size_t PrintWidth(int view, int c) {
    // The player name comes first, then number and position; the rest default to 6, with per-view
    // overrides for the wider text columns.
    if (c == 0) return 24;
    if (c <= 2) return 5;
    if (view == RosterView::kStandard && c == 6) return 30;
    if (view == RosterView::kScoutOverview && (c == 4 || c == 5)) return 18;
    if (view == RosterView::kAcademic && c == 6) return 8;
    if (view == RosterView::kAcademic && c == 7) return 26;
    if (view == RosterView::kInjuryReport && c == 4) return 13;
    if (view == RosterView::kInjuryReport && c == 5) return 17;
    if (view == RosterView::kInjuryReport && c == 6) return 9;
    if (view == RosterView::kTimeManagement && c == 9) return 10;
    if (view == RosterView::kAttitudeAdvisory && c == 4) return 12;
    if (view == RosterView::kAttitudeAdvisory && c == 5) return 18;
    return 6;
}

// Cuts text to width or pads it with spaces; empty text comes back empty, not padded.
std::string Fitted(const std::string& text, std::size_t width) {
    if (text.empty()) return text;
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

}  // namespace

RosterView::RosterView(const League& league, CLeagueEngine& engine, const PlayerNameBook& names)
    : league_(league), engine_(engine), names_(names) {}

// An out-of-range view is clamped to the nearest valid one, e.g. 9 gives the Attitude Advisory
// columns.
std::vector<RosterColumn> RosterView::Columns(int view) {
    std::vector<RosterColumn> columns = FixedColumns();
    const auto& extra = ViewColumns()[At(std::clamp(view, 0, kViews - 1))];
    columns.insert(columns.end(), extra.begin(), extra.end());
    return columns;
}

int RosterView::ColumnCount(int view) {
    // The Attitude Advisory counts a seventh column that it never fills: a sort column held to
    // it compares every pair equal.
    constexpr std::array<int, kViews> kCounts = {7, 6, 8, 7, 10, 7};
    // The counts include the four fixed columns: Standard is 4 + 3 = 7, Time Management 4 + 6 =
    // 10.
    return kCounts[At(std::clamp(view, 0, kViews - 1))];
}

const char* RosterView::ViewName(int view) { return kViewNames[At(std::clamp(view, 0, kViews - 1))]; }

// Scholarships are summed over the whole roster while the rows are built. Each view's cells follow
// the fixed ones, and keys[11] holds the player index.
RosterFill RosterView::FillList(int school, int view, int scouting_school) const {
    view = std::clamp(view, 0, kViews - 1);
    const League& lg = league_;
    RosterFill fill;
    // This must run before the scout estimates below, since it sets the engine's default_region to
    // the shown school's region.
    const int scout = ScoutFor(school, scouting_school);
    fill.title = Title(school, view, scout, scouting_school);

    const int week = lg.header[CLeagueHeader::Week];
    const int stage = lg.header[CLeagueHeader::Stage];
    // Failing grades get the "**" mark only in weeks 5..20. The Academic view shows grades from
    // week 5 while the stage is at most 2.
    const bool failing_marks = week >= 5 && week <= 20;
    const bool grades_shown = week >= 5 && stage <= 2;
    int scholarships = 0;

    const std::vector<int32_t>& roster = lg.RosterOf(school);
    fill.rows.reserve(roster.size());
    for (const int32_t index : roster) {
        const PlayerRecord& p = lg.player(index);
        RosterRow row;
        row.player = index;
        scholarships += p[PR::Scholarship];
        AddFixedCells(row, p, failing_marks);
        switch (view) {
            case kStandard:
                AddHometownCells(row, p);
                break;
            case kScoutOverview: {
                // The estimates are those of scouting_school, not of the school whose roster is
                // shown.
                const int now = engine_.EstimatedRating(scouting_school, index);
                const int future = engine_.EstimatedCurrentAndFuture(scouting_school, index);
                row.cells.push_back(Str(now));
                row.keys[4] = now;
                row.cells.push_back(Str(future));
                row.keys[5] = future;
                break;
            }
            case kAcademic:
                AddAcademicCells(row, p, grades_shown);
                break;
            case kInjuryReport:
                AddInjuryCells(row, p, index);
                break;
            case kTimeManagement:
                AddTimeCells(row, p);
                break;
            default:
                row.cells.push_back(Str(p[PR::Attitude]));
                row.keys[4] = p[PR::Attitude];
                row.cells.push_back(PlayingTimeWord(p[PR::PlayingTimeDiscontent]));
                row.keys[5] = p[PR::PlayingTimeDiscontent];
                break;
        }
        row.keys[11] = index;
        fill.rows.push_back(std::move(row));
    }
    // An empty roster gets no legend. Academic and Time Management have their own legends, and
    // every other view shares one.
    if (!fill.rows.empty())
        fill.legend = view == kAcademic         ? kLegendAcademic
                      : view == kTimeManagement ? kLegendTime
                                                : kLegendOther;
    const int left = CLeagueEngine::kScholarshipLimit - scholarships;
    // Floored at 0, so a roster over the limit shows 0 left rather than a negative count.
    fill.scholarships_left = left < 1 ? 0 : left;
    return fill;
}

int RosterView::ScoutFor(int school, int scouting_school) const {
    const League& lg = league_;
    int region = 0;
    // The region comes from the shown school's 1-based home city; an invalid school or city leaves
    // region 0.
    if (school >= 0 && At(school) < lg.schools.size()) {
        const int city = lg.school(school)[SchoolRecord::HomeCity];
        if (city >= 1 && At(city) <= lg.fixed.cities.size())
            region = lg.fixed.city(city - 1)[CityRecord::Region];
    }
    // Set as a side effect even when no scout is found, and it stays set on the engine after this
    // call.
    engine_.default_region = region;
    int scout = -1;
    // The scout is the scouting school's staff in slot 1 + region; an index outside the scouts
    // list is reported as -1.
    if (scouting_school >= 0 && At(scouting_school) < lg.staff_slots.size() && region >= 0 &&
        region < kRegions)
        scout = lg.team_staff(scouting_school).scout(1 + region);
    if (scout >= 0 && At(scout) >= lg.scouts.size()) scout = -1;
    return scout;
}

std::string RosterView::Title(int school, int view, int scout, int scouting_school) const {
    // E.g. the Injury Report of a school named X is titled "X Injury Report". The Scout Overview
    // is instead titled after the scout and the scouting school.
    if (view != kScoutOverview) return names_.School(school) + kTitleTails[At(view)];
    if (scout < 0) return "Scouting Report";
    const ScoutRecord& s = league_.scout(scout);
    return "From the desk of " + PlayerNameBook::Look(names_.first_name, s[ScoutRecord::FirstName]) + " " +
           PlayerNameBook::Look(names_.last_name, s[ScoutRecord::LastName]) + " of " +
           names_.School(scouting_school);
}

void RosterView::AddFixedCells(RosterRow& row, const PlayerRecord& p, bool failing_marks) const {
    // Name: a long name gives up the first name's end first, and the last name only beyond 15.
    std::string last = PlayerNameBook::Look(names_.last_name, p[PR::LastName]);
    if (p[PR::Junior] == 1) last += " Jr.";
    std::string first = PlayerNameBook::Look(names_.first_name, p[PR::FirstName]);
    // Example: an 18-character last name and a 9-character first name total 27 > 25, so the first
    // name stays 9 characters and the last name is cut to 16.
    if (last.size() + first.size() > 25 && last.size() > 15) {
        first = first.substr(0, 10);
        last = last.substr(0, 25 - first.size());
    }
    bool failing = false;
    // Any of the five course grades at zero counts as failing.
    for (int k = 0; k < 5; ++k) failing = failing || p.course_grade(k) == 0;
    row.cells.push_back((failing_marks && failing ? "**" : "") + last + ", " + first);
    // The sort key leaves out the "**" mark and the comma, so the mark does not change name order.
    row.name_key = last + first;

    const int status = p[PR::Status];
    const int position = p[PR::Position];
    // Redshirted, suspended and probation players get status icons in place of the position icon;
    // an active injured player's icon is shifted by 51.
    row.icon = status == Redshirted          ? 17
               : status == Suspended         ? 18
               : status == AcademicProbation ? 19
                                             : position;
    if (status == Active && p[PR::InjuryWeeks] > 0) row.icon += 51;

    row.cells.push_back(Str(p[PR::Uniform]));
    row.keys[1] = p[PR::Uniform];
    // Example: a scholarship quarterback (position 1) gets 0 and a walk-on quarterback gets 1;
    // PrintRoster maps these through kPrintPositions.
    const int picture = 2 * position - (p[PR::Scholarship] != 0 ? 1 : 0) - 1;
    row.cells.push_back(Str(picture));
    row.keys[2] = picture;
    const int year_class = p[PR::Class];
    const bool redshirted = p[PR::RedshirtUsed] == 1;
    // A fifth-year senior is past class 3, redshirted, and has under 2 eligibility left; that
    // picture is 8. Otherwise the picture is class - 1, plus 4 when redshirted, so a redshirted
    // junior (class 3) gives 6.
    const bool fifth_year = year_class > 3 && redshirted && p[PR::EligibilityLeft] < 2;
    const int class_picture = fifth_year ? 8 : year_class - 1 + (redshirted ? 4 : 0);
    row.cells.push_back(Str(class_picture));
    // This key sorts descending: class 4 unredshirted gives 48, redshirted 46, and fifth-year 51,
    // so fifth-year seniors lead.
    row.keys[3] = 10 * year_class - 2 * p[PR::RedshirtUsed] + 8 + (fifth_year ? 5 : 0);
}

void RosterView::AddHometownCells(RosterRow& row, const PlayerRecord& p) const {
    const int hs = p[PR::HighSchool];
    // High schools are 1-based; an invalid one gives state 0.
    const int state = hs >= 1 && At(hs) <= league_.high_schools.size()
                          ? league_.high_school(hs - 1)[HighSchoolRecord::State]
                          : 0;
    const std::string town = PlayerNameBook::Look(names_.high_school_town, hs);
    // Adding 52 places the state in the library's short-form range 52..102.
    const std::string state_name = PlayerNameBook::Look(names_.state_name, state + 52);
    const std::string school_name = PlayerNameBook::Look(names_.high_school_name, hs);
    // Height is split into hundreds and remainder, e.g. 602 shows as "6-2".
    row.cells.push_back(Str(p[PR::Height] / 100) + "-" + Str(p[PR::Height] % 100));
    row.keys[4] = p[PR::Height];
    row.cells.push_back(Str(p[PR::Weight]));
    row.keys[5] = p[PR::Weight];
    row.cells.push_back(town + ", " + state_name + " - " + school_name);
    // The text key starts with the state, so the Standard view's column 6 orders by state, then
    // town, then school.
    row.text_key = state_name + town + ", " + school_name;
}

void RosterView::AddAcademicCells(RosterRow& row, const PlayerRecord& p, bool grades_shown) const {
    const int gpa = p[PR::GradePointAverage];
    // GPA is held in hundredths: 305 shows "3.05" and 350 shows "3.50".
    row.cells.push_back(Str(gpa / 100) + "." + (gpa % 100 < 10 ? "0" : "") + Str(gpa % 100));
    row.keys[4] = gpa;
    int low = p.course_grade(0);
    for (int k = 1; k < 5; ++k) low = std::min(low, p.course_grade(k));
    // A term not yet graded has nothing to show.
    if (grades_shown && low >= 0) {
        row.cells.push_back(LowGradeLetter(low));
        row.keys[5] = low;
    } else {
        row.cells.push_back("--");
        // -1 puts ungraded or hidden rows after every real grade in the descending column 5 sort.
        row.keys[5] = -1;
    }
    row.cells.push_back(Str(p[PR::Aspiration]));
    row.keys[6] = p[PR::Aspiration];
    row.text_key = PlayerNameBook::Look(names_.major_name, p[PR::Major]);
    row.cells.push_back(row.text_key);
}

void RosterView::AddInjuryCells(RosterRow& row, const PlayerRecord& p, int index) const {
    // The engine's status is clamped to kInjuryFit..kInjuryOut before it indexes kHealthWords.
    const int health = std::clamp(engine_.InjuryStatus(index), +kInjuryFit, +kInjuryOut);
    row.cells.push_back(kHealthWords[At(health)]);
    row.keys[4] = health;
    const int raw = p[PR::InjuryWeeks];
    // The injury name is shown only while the raw weeks count is 1 or more.
    row.text_key = raw >= 1 ? PlayerNameBook::Look(names_.injury_name, p[PR::Injury]) : "";
    row.cells.push_back(row.text_key);
    const int w = InjuryWeeksLeft(raw);
    row.cells.push_back(WeeksText(w));
    row.keys[6] = w;
}

void RosterView::AddTimeCells(RosterRow& row, const PlayerRecord& p) {
    const int study = p[PR::StudyShare], weights = p[PR::TrainingShare];
    const int playbook = p[PR::FootballStudyShare], relax = p[PR::RelaxationShare];
    // Practice is what the four other shares leave of 100: study 20, weights 15, playbook 10 and
    // relax 15 leave 40. The six values land in keys 4..9.
    const std::array<int, 6> values = {
        100 - study - weights - playbook - relax, study, weights, playbook, relax, p[PR::Tutoring]};
    for (std::size_t k = 0; k < values.size(); ++k) {
        row.cells.push_back(Str(values[k]));
        row.keys[4 + k] = values[k];
    }
}

int RosterView::CompareItems(const RosterRow& a, const RosterRow& b, int column, int view) {
    // Columns are clamped to 0..11, so any column past 11 sorts by keys[11], the player index.
    const auto key = [](const RosterRow& r, int c) { return r.keys[At(std::clamp(c, 0, 11))]; };
    switch (column) {
        case 0:
            return CompareNoCase(a.name_key, b.name_key);
        case 1:
        case 2:
            // Number and position sort low to high; eligibility and the first view column sort
            // high to low.
            return Ascending(key(a, column), key(b, column));
        case 3:
        case 4:
            return Descending(key(a, column), key(b, column));
        case 5:
            // The Injury Report's column 5 compares injury names case-insensitively, in reverse
            // alphabetical order.
            if (view == kInjuryReport) return CompareNoCase(b.text_key, a.text_key);
            return Descending(key(a, 5), key(b, 5));
        case 6:
            if (view == kStandard) return CompareCase(a.text_key, b.text_key);
            if (view == kAcademic || view == kInjuryReport || view == kTimeManagement)
                return Descending(key(a, 6), key(b, 6));
            // Views without a sortable column 6 compare every pair equal here.
            return 0;
        default:
            if (column < 0) return 0;
            // In the Academic view column 7 is the major, compared as text; in other views columns
            // 7 and up compare keys descending.
            if (view == kAcademic) return CompareCase(a.text_key, b.text_key);
            return Descending(key(a, column), key(b, column));
    }
}

void RosterView::Sort(std::vector<RosterRow>& rows, int column, int view) {
    // The sort is stable, so equal rows keep the roster order from FillList.
    std::stable_sort(rows.begin(), rows.end(), [column, view](const RosterRow& a, const RosterRow& b) {
        return CompareItems(a, b, column, view) < 0;
    });
}

std::vector<std::string> RosterView::PrintRoster(const RosterFill& fill, int school, int view) const {
    view = std::clamp(view, 0, kViews - 1);
    std::vector<std::string> lines;
    lines.push_back(names_.School(school) + " Roster, " + kViewNames[At(view)] + "\r\n");
    lines.push_back("   \r\n");
    lines.push_back(std::string("  Player                #    Pos  Elig  ") + kPrintHeadings[At(view)]);
    const int columns = ColumnCount(view);
    for (const RosterRow& row : fill.rows) {
        std::string line;
        for (int c = 0; c < columns && At(c) < row.cells.size(); ++c) {
            std::string text = row.cells[At(c)];
            // Cell 2 holds the position picture number, which is turned into its printed code.
            // Cell 3 holds the class picture, printed as its mark with "*" for a redshirt, e.g. 6
            // prints "Jr*".
            if (c == 2) {
                const int picture = std::atoi(text.c_str());
                text = picture >= 0 && picture < 32 ? kPrintPositions[At(picture)] : "";
            } else if (c == 3) {
                const int picture = std::atoi(text.c_str());
                // The fifth-year senior's picture (8) prints as a plain senior.
                const char* mark = picture == 8 ? "Sr" : kClassMarks[At(((picture % 4) + 4) % 4)];
                text = std::string(mark) + (picture / 4 == 1 ? "*   " : "    ");
            }
            // The Injury Report adds one space before the weeks column.
            if (view == kInjuryReport && c == 6) line += " ";
            // The last column has the rest of the line: its text is never cut.
            const std::size_t width = PrintWidth(view, c);
            line += c == columns - 1 && text.size() > width ? text : Fitted(text, width);
        }
        lines.push_back(line + "\r\n");
    }
    lines.push_back("   \r\n");
    lines.push_back("* in eligibility - Player has been red-shirted. * in position - Player is\r\n");
    lines.push_back(std::string("walk-on. ** before name - Player is ") +
                    "in danger of becoming academically ineligible.\r\n");
    if (view == kAcademic) {
        lines.push_back("GPA - Grade Point Average, Low - Lowest Current Grade,\r\n");
        lines.push_back("Asprtn - Desire for Degree.\r\n");
    } else if (view == kTimeManagement) {
        lines.push_back("Prc - Percent of time spent in practice, Std - time in study hall,\r\n");
        lines.push_back("Wei - time lifting weights, Ply - time with playbook, Rlx - time\r\n");
        lines.push_back("relaxing, Attention - special attention from coaches.\r\n");
    }
    return lines;
}

bool RosterView::InduceTransferEnabled(const League& league, bool row_selected, int shown_school) {
    // Enabled only during StaffHiring, with a row selected, on a roster other than the user's own
    // school.
    return row_selected && league.header[CLeagueHeader::Stage] == StaffHiring &&
           shown_school != league.header[CLeagueHeader::UserSchool];
}

}  // namespace elm
