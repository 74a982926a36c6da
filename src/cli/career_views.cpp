// The coaching screens on the command line: the year-end grade card as the player reads it, and
// the lists of the staff, coach and hall-of-fame screens.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "career/coach_list.h"
#include "career/grades_sheet.h"
#include "career/hall_of_fame.h"
#include "career/head_coach_hall_of_fame.h"
#include "career/staff_hiring.h"
#include "cli/cli_game.h"
#include "cli/staff_kinds.h"
#include "cli/views.h"
#include "engine/league.h"
#include "files/name_libraries.h"
#include "season/year_stages.h"
#include "shell/list_rules.h"

namespace elm::cli {
namespace {

// Each usage line follows "usage: elmsworth-cli " in UsageError's message; KEY is a saved game's
// eight-digit key.
constexpr const char* kGradesUsage = "show KEY grades";
constexpr const char* kStaffUsage = "report KEY staff-list [--job J]";
constexpr const char* kStaffMemberUsage = "show KEY staff-member KIND INDEX";
constexpr const char* kCoachListUsage = "report KEY coach-list [--sort C]";
constexpr const char* kCoachingRecordUsage = "report KEY coaching-record COACH";
constexpr const char* kHallUsage = "report KEY hall-of-fame [--sort C]";
constexpr const char* kCoachHallUsage = "report KEY coach-hall";

// The universe's school list is copied before NameEliteSchoolsAfterCities renames schools for this
// league, so the start-up list itself stays as loaded.
std::vector<std::string> SchoolNames(CliGame& game, const League& league) {
    TeamNames schools = game.startup().universe.schools;
    NameEliteSchoolsAfterCities(league, game.startup().universe.cities, schools);
    return schools.names;
}

// The people's names, loaded as the screens load them; a missing library is fatal.
struct People {
    // Each reader turns a number into a name; First and Last hand out copies, so every names
    // struct built from them holds readers of its own.
    std::function<std::string(int)> first, last;
    explicit People(CliGame& game)
        : first(game.name_libraries().Reader(NameLibraryKind::FirstNames)),
          last(game.name_libraries().Reader(NameLibraryKind::LastNames)) {}
    std::function<std::string(int)> First() const { return first; }
    std::function<std::string(int)> Last() const { return last; }
};

void PrintRow(std::initializer_list<std::string> cells) {
    std::string line;
    // Cells are joined by tabs, giving one line per row that other tools can split on tabs.
    for (const std::string& c : cells) line += (line.empty() ? "" : "\t") + c;
    std::printf("%s\n", line.c_str());
}

// The labels' column of the grade card: the longest label and two blanks.
constexpr int kGradeCardLabelWidth = 22;

int RunGrades(const CliContext& context, const CliArgs& args) {
    // The two arguments are the key and the view's own word.
    if (args.size() != 2) return UsageError(kGradesUsage);
    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    // The grades are those of the last season the year end closed; outside the year end the
    // calendar has already moved on to the season after it.
    if (league->season_history.size() < 2) {
        std::fprintf(stderr,
                     "elmsworth-cli: no season has been graded yet: the grades come with End Season\n");
        return 1;
    }
    const YearEndGrades g = GradesOf(*league);
    // The order here must match GradesSheet::kLabels, since both are read by the same index.
    const std::array<int, GradesSheet::kGrades> grades = {
        g.performance, g.academics, g.recruiting, g.television, g.donations, g.tickets, g.overall};
    // The card as the sheet reads: its caption and title, each category beside its grade (the
    // digits lined up on the right, as painted), a rule above the overall grade, the signature.
    std::printf("%s\n%s\n", GradesSheet::Caption(league->header[CLeagueHeader::Year] - 1).c_str(),
                GradesSheet::kTitle);
    for (int i = 0; i < GradesSheet::kGrades; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The rule is printed only before the final entry, the overall grade.
        if (i == GradesSheet::kGrades - 1) std::printf("%*s\n", kGradeCardLabelWidth + 3, "---");
        std::printf("%-*s%3d\n", kGradeCardLabelWidth, GradesSheet::kLabels[k], grades[k]);
    }
    std::printf("%s\n", GradesSheet::kSignature);
    return 0;
}

int RunStaffList(const CliContext& context, const CliArgs& args) {
    int job = 0;
    std::string why;
    // The job must index JobFilterNames, so the highest number allowed is one less than its size.
    if (!OptionalNumber(args, "--job", 0, static_cast<long>(JobFilterNames().size()) - 1, job, why))
        return UsageError(kStaffUsage, why);
    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    const People people(game);
    const StaffNames names{people.First(), people.Last(), SchoolNames(game, *league)};
    StaffListFilter filter;
    filter.by_job = true;
    filter.job = job;
    auto rows = StaffHiring::ListRows(*league, filter, names);
    StaffHiring::SortRows(rows, 2);  // the by-job view sorts by school
    // The chosen job's name heads the list.
    std::printf("%s\n", JobFilterNames()[static_cast<std::size_t>(job)].c_str());
    // Each person's kind and index come first, the two words `hire` takes.
    PrintRow({"Kind", "Index", "Name", "Position", "School", "Amenable"});
    for (const StaffListRow& r : rows)
        PrintRow({StaffKindWordOf(r.ref.kind), std::to_string(r.ref.index), r.name, r.position, r.school,
                  AmenabilityText(r.amenable)});
    return 0;
}

// The Staff Member screen of one assistant, hired or free: his name, then each row with its
// value as the screen shows it, a rating as its word and number ("Decent (40)").
int RunStaffMember(const CliContext& context, const CliArgs& args) {
    // The four arguments are the key, the view's word, the kind and the index.
    if (args.size() != 4) return UsageError(kStaffMemberUsage);
    const StaffKindWord* kind = FindStaffKindWord(args[2]);
    // The index is only bounded loosely here; the real limit is the size of that staff table,
    // known only after the game loads.
    const auto index = ParseNumber(args[3], 0, 999999999);
    if (kind == nullptr || !index)
        return UsageError(kStaffMemberUsage,
                          "KIND is scout, offensive, defensive or syndicate and INDEX the person's place in "
                          "that table, as 'report KEY staff-list' prints them");
    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    const StaffRef person{kind->kind, *index};
    // A too-high index exits with the usage code, like a malformed command line, and says the
    // table's range: a table of 40 gives "0 to 39".
    if (*index >= StaffHiring::Count(*league, kind->kind)) {
        std::fprintf(stderr, "elmsworth-cli: the game has %s staff 0 to %d\n", kind->word,
                     StaffHiring::Count(*league, kind->kind) - 1);
        return kExitUsage;
    }
    const People people(game);
    const StaffNames names{people.First(), people.Last(), SchoolNames(game, *league)};
    std::printf("%s\n", StaffHiring::FullName(*league, person, names).c_str());
    for (const StaffMemberRow& r : StaffHiring::MemberRows(*league, person, names)) {
        const std::string value = CellText(r.value);
        if (r.label.empty() && value.empty()) continue;  // the screen's spacer row
        // A heading without its marker, as the list shows it.
        PrintRow({std::string(SplitMarker(r.label).text), value});
    }
    return 0;
}

// Besides the readers and the school names, the coach screens also get the league's own coach_name
// text.
CoachNames CoachNamesOf(CliGame& game, const League& league, const People& people) {
    return {people.First(), people.Last(), SchoolNames(game, league), league.coach_name.str()};
}

int RunCoachList(const CliContext& context, const CliArgs& args) {
    int sort = CoachList::kInitialSort;
    std::string why;
    // The sort column runs from 0 to CoachList::SinceColumn; with no --sort the screen's initial
    // column is used.
    if (!OptionalNumber(args, "--sort", 0, CoachList::SinceColumn, sort, why))
        return UsageError(kCoachListUsage, why);
    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    const People people(game);
    // Sort reorders the rows that Rows builds, so printing follows the chosen column.
    auto rows = CoachList::Rows(*league, CoachNamesOf(game, *league, people));
    CoachList::Sort(rows, sort);
    PrintRow({"Coach", "Team", "Record", "Pct.", "Post", "Titles", "Since"});
    for (const CoachListRow& r : rows) PrintRow({r.name, r.team, r.record, r.pct, r.post, r.titles, r.since});
    return 0;
}

int RunCoachingRecord(const CliContext& context, const CliArgs& args) {
    if (args.size() != 3) return UsageError(kCoachingRecordUsage);
    // COACH is checked against a fixed range before the game loads, then against the league's
    // head-coach count after.
    const auto coach = ParseNumber(args[2], 0, 32767);
    if (!coach) return UsageError(kCoachingRecordUsage, TakesNumber("COACH", 0, 32767));
    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    if (*coach >= static_cast<int>(league->head_coaches.size())) {
        std::fprintf(stderr, "elmsworth-cli: the game has head coaches 0 to %d\n",
                     static_cast<int>(league->head_coaches.size()) - 1);
        return kExitUsage;
    }
    const People people(game);
    const CoachNames names = CoachNamesOf(game, *league, people);
    // The output is the coach's name, then a trait per line, then a header row and a row for each
    // season.
    std::printf("%s\n", CoachList::FullName(*league, *coach, names).c_str());
    for (const CoachTraitRow& t : CoachList::TraitRows(*league, *coach, names))
        PrintRow({t.label, CellText(t.value)});
    PrintRow({"Year", "Team", "Record", "Post.", "Rank", "Score"});
    for (const CoachSeasonRow& s : CoachList::SeasonRows(*league, *coach, names))
        PrintRow({s.year, s.team, s.record, s.post, s.rank, s.score});
    return 0;
}

int RunHallOfFame(const CliContext& context, const CliArgs& args) {
    int sort = HallOfFame::kInitialSort;
    std::string why;
    // --sort takes 0 to HallOfFame::VoteColumn, with kInitialSort as the default.
    if (!OptionalNumber(args, "--sort", 0, HallOfFame::VoteColumn, sort, why))
        return UsageError(kHallUsage, why);
    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    const People people(game);
    HallOfFameNames names;
    names.first_name = people.First();
    names.last_name = people.Last();
    names.school_names = SchoolNames(game, *league);
    auto rows = HallOfFame::Rows(*league, HallOfFame::kOverallHall, names);
    HallOfFame::Sort(rows, sort);
    // The list is printed as the hall's printed lines, not as tab-separated rows.
    PrintReportLines(HallOfFame::PrintedLines(rows, HallOfFame::kOverallHall, names.school_names));
    return 0;
}

int RunCoachHall(const CliContext& context, const CliArgs& args) {
    if (args.size() != 2) return UsageError(kCoachHallUsage);
    // The key's form is checked, but no game is loaded; the records come from the settings file
    // alone.
    if (!CheckGameKey(args[0])) return kExitUsage;
    CliGame game(context);
    const Settings& settings = game.settings();
    // Each table's header starts with its section name in the first cell and names the team column
    // its own way.
    const auto print = [](const char* first, const char* team, const std::vector<CoachHallRow>& rows) {
        PrintRow({first, team, "Rating", "Season", "Record", "Date"});
        for (const CoachHallRow& r : rows) PrintRow({r.name, r.team, r.rating, r.season, r.record, r.date});
    };
    print("Single Season", "Team", HeadCoachHallOfFame::SeasonRows(settings));
    print("Career", "Last Team", HeadCoachHallOfFame::CareerRows(settings));
    return 0;
}

// Each registration ties a view word and its help text to its function; "show" views are ones like
// the grade card, "report" views are lists.
const ShowViewRegistration kGrades(
    "grades",
    std::string("grades") +
        "\n  the finished season's grade card as the professor hands it over: each category with\n"
        "  its grade, the overall grade and his words",
    &RunGrades);
const ShowViewRegistration kStaffMember(
    "staff-member",
    "staff-member KIND INDEX\n"
    "  the Staff Member screen of one assistant, hired or free (KIND scout, offensive, defensive\n"
    "  or syndicate; INDEX as 'report KEY staff-list' prints it): his post, team, age, whether\n"
    "  he would come, and his ratings",
    &RunStaffMember);
const ReportViewRegistration kStaffList(
    "staff-list",
    "staff-list [--job J]\n  every assistant of job J (0 all jobs, 1-8 the "
    "regional scouts, 9-11 the\n  coordinators) as the Staff List shows them; 'show KEY staff-member KIND "
    "INDEX'\n"
    "  shows one's ratings",
    &RunStaffList);
// The help's column numbers and defaults repeat the OptionalNumber limits and kInitialSort used in
// RunCoachList.
const ReportViewRegistration kCoachList(
    "coach-list",
    "coach-list [--sort C]\n  every head coach who has coached a game, sorted "
    "by column C (0-6, default 2)",
    &RunCoachList);
const ReportViewRegistration kCoachingRecord(
    "coaching-record", "coaching-record COACH\n  head coach COACH's traits and his seasons, newest first",
    &RunCoachingRecord);
const ReportViewRegistration kHallOfFame(
    "hall-of-fame",
    "hall-of-fame [--sort C]\n  the printed list of the overall Hall of Fame, "
    "sorted by column C (0-4, default 3)",
    &RunHallOfFame);
// This view reads the settings file, so its KEY only has to have a key's form.
const ReportViewRegistration kCoachHall(
    "coach-hall",
    "coach-hall\n  the head-coach records of the settings file: best seasons, "
    "then best careers",
    &RunCoachHall);

}  // namespace
}  // namespace elm::cli
