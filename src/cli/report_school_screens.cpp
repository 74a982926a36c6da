// elmsworth-cli report KEY revenue-summary | school-revenue | academic | your-record |
// past-rankings | team-history | bowl-history | ticket-prices: the printed lines of the
// College menu's school screens and of the history screens (Ticket Prices, which has no Print
// button, gives its facts and price rows).

#include <cstdio>
#include <cstdlib>
#include <string>

#include "career/academic_reputations.h"
#include "career/coaching_breakdown.h"
#include "career/revenue_report.h"
#include "career/ticket_pricing.h"
#include "cli/cli_game.h"
#include "cli/views.h"
#include "files/name_libraries.h"
#include "platform/fatal_error.h"
#include "records/past_rankings.h"
#include "records/team_history.h"
#include "shell/list_rules.h"
#include "shell/new_league_files.h"

namespace elm::cli {
namespace {

// A school by its index or its exact name (the last school of that name).
int ParseSchool(const std::string& text, const std::vector<std::string>& names, int schools) {
    // -1 stays the result when the text matches neither an index nor a name.
    int index = -1;
    // An index wins over a name: '3' is school 3 even if some school is called '3'.
    if (ParseNumber(text, 0, schools - 1, index)) return index;
    // The loop does not stop at a match, so with two schools of one name the later index is kept.
    // Names past the league's schools are never compared.
    for (int s = 0; s < schools && s < static_cast<int>(names.size()); ++s)
        if (names[static_cast<std::size_t>(s)] == text) index = s;
    return index;
}

// Prints the error and returns kExitUsage, so callers can return its result directly.
int NoSchool(const std::string& text, int schools) {
    std::fprintf(stderr, "elmsworth-cli: no school '%s'; give a school index 0 to %d or its name\n",
                 text.c_str(), schools - 1);
    return kExitUsage;
}

// What every view starts from: the loaded game and its school names.
struct Loaded {
    // Points into the CliGame it was loaded from, so a Loaded must not be used after that game is
    // gone.
    League* league = nullptr;  // the CliGame's
    // The school names from SchoolNameTable, indexed by school number.
    std::vector<std::string> schools;
};

// False when the league cannot be loaded; every caller then exits with 1.
bool Load(CliGame& game, const std::string& key, Loaded& out) {
    out.league = game.Load(key);
    if (!out.league) return false;
    out.schools =
        SchoolNameTable(*out.league, game.startup().universe.schools, game.startup().universe.cities).names;
    return true;
}

// At End Season the revenue views first say that the season just played is not counted yet;
// true when nothing is counted at all, when the table of nothing is left out.
bool UncountedSeasonSaid(const League& league) {
    // An empty note means the season is already counted, so nothing is printed and the full table
    // follows.
    const std::string note = RevenueReport::UncountedSeasonNote(league);
    if (note.empty()) return false;
    std::printf("%s\n", note.c_str());
    // This can return true only after the note is printed; the runners then exit with 0, having
    // printed just the note.
    return RevenueReport::NothingCounted(league);
}

constexpr const char* kRevenueSummaryUsage = "report KEY revenue-summary [--sort C]";
int RunRevenueSummary(const CliContext& context, const CliArgs& args) {
    // Column 2 (total) is used unless --sort gives 0 (name) or 1 (TV).
    int column = 2;
    std::string why;
    if (!OptionalNumber(args, "--sort", 0, 2, column, why)) return UsageError(kRevenueSummaryUsage, why);
    CliGame game(context);
    Loaded g;
    if (!Load(game, args[0], g)) return 1;
    if (UncountedSeasonSaid(*g.league)) return 0;
    auto rows = RevenueReport::SummaryRows(*g.league, g.schools);
    // The rows are sorted before SummaryLines turns them into text, so the printed order follows
    // the chosen column.
    RevenueReport::SortSummary(rows, column);
    PrintReportLines(RevenueReport::SummaryLines(*g.league, rows));
    return 0;
}

constexpr const char* kSchoolRevenueUsage = "report KEY school-revenue SCHOOL";
int RunSchoolRevenue(const CliContext& context, const CliArgs& args) {
    // Exactly KEY, the view name and SCHOOL are accepted.
    if (args.size() != 3) return UsageError(kSchoolRevenueUsage);
    CliGame game(context);
    Loaded g;
    if (!Load(game, args[0], g)) return 1;
    // The school is resolved before the uncounted note, so an unknown school is reported even at
    // End Season.
    const int school = ParseSchool(args[2], g.schools, g.league->num_schools());
    if (school < 0) return NoSchool(args[2], g.league->num_schools());
    if (UncountedSeasonSaid(*g.league)) return 0;
    PrintReportLines(RevenueReport::SchoolLines(*g.league, g.schools[static_cast<std::size_t>(school)],
                                                RevenueReport::SchoolRows(*g.league, school)));
    return 0;
}

constexpr const char* kAcademicUsage = "report KEY academic [--subject N | --school S] [--sort C]";
int RunAcademic(const CliContext& context, const CliArgs& args) {
    // Kept as text until the loop ends; --subject is range-checked only after every option has
    // been seen.
    std::string subject_arg, school_arg;
    // -1 leaves the screen's own sort column in place.
    int sort = -1;
    std::string why;
    // Options are name/value pairs from args[2] on; a repeated option keeps its last value.
    for (std::size_t i = 2; i < args.size(); i += 2) {
        const std::string& name = args[i];
        if (name != "--subject" && name != "--school" && name != "--sort")
            return UsageError(kAcademicUsage, NoOption(name));
        if (i + 1 >= args.size()) return UsageError(kAcademicUsage, TakesValue(name));
        // The exclusion is checked as each option arrives, so --subject and --school are refused
        // together in either order.
        if ((name == "--subject" && !school_arg.empty()) || (name == "--school" && !subject_arg.empty()))
            return UsageError(kAcademicUsage, "give --subject or --school, not both");
        if (name == "--subject")
            subject_arg = args[i + 1];
        else if (name == "--school")
            school_arg = args[i + 1];
        else if (!ReadNumber(name, args[i + 1], 0, 3, sort, why))
            return UsageError(kAcademicUsage, why);
    }
    // With no --subject, the undergraduate average is shown; kUndergraduate is also the highest
    // subject number accepted.
    int subject = AcademicReputations::kUndergraduate;
    if (!subject_arg.empty() &&
        !ReadNumber("--subject", subject_arg, 0, AcademicReputations::kUndergraduate, subject, why))
        return UsageError(kAcademicUsage, why);
    CliGame game(context);
    Loaded g;
    if (!Load(game, args[0], g)) return 1;
    // The subject names are the major-names library's; the screen cannot open without it.
    const NameLibraries& libraries = game.name_libraries();
    std::vector<std::string> subjects;
    // Subject k's name is library string k + kFirstSubjectString; there are kSubjects of them.
    for (int k = 0; k < AcademicReputations::kSubjects; ++k)
        subjects.push_back(libraries.MajorName(k + AcademicReputations::kFirstSubjectString));
    AcademicReputations rules(*g.league, g.schools, subjects);
    if (!school_arg.empty()) {
        const int school = ParseSchool(school_arg, g.schools, g.league->num_schools());
        if (school < 0) return NoSchool(school_arg, g.league->num_schools());
        // The view is switched to BySchool before the school is chosen. Without --school, the
        // subject view is kept and given its subject.
        rules.ChooseView(AcademicReputations::View::BySchool);
        rules.ChooseSchool(school);
    } else {
        rules.ChooseSubject(subject);
    }
    // Set after the view is chosen, so the column applies to the view that is printed.
    if (sort >= 0) rules.SetSortColumn(sort);
    PrintReportLines(rules.PrintLines(rules.Rows()));
    return 0;
}

constexpr const char* kYourRecordUsage = "report KEY your-record";
int RunYourRecord(const CliContext& context, const CliArgs& args) {
    if (args.size() != 2) return UsageError(kYourRecordUsage);
    CliGame game(context);
    Loaded g;
    if (!Load(game, args[0], g)) return 1;
    const std::string coach = g.league->coach_name.str();
    PrintReportLines(CoachingBreakdown::PrintLines(coach, CoachingBreakdown::Rows(*g.league, g.schools)));
    return 0;
}

constexpr const char* kPastRankingsUsage = "report KEY past-rankings MEASURE SEASON";
int RunPastRankings(const CliContext& context, const CliArgs& args) {
    int measure = 0, season = 0;
    if (args.size() != 4) return UsageError(kPastRankingsUsage);
    std::string why;
    // SEASON is read here only as a number up to 32767; its real bound, the length of the history,
    // is known only after loading.
    if (!ReadNumber("MEASURE", args[2], 0, PastRankings::kMeasures - 1, measure, why) ||
        !ReadNumber("SEASON", args[3], 0, 32767, season, why))
        return UsageError(kPastRankingsUsage, why);
    CliGame game(context);
    Loaded g;
    if (!Load(game, args[0], g)) return 1;
    const int seasons = static_cast<int>(g.league->season_history.size());
    // For example, with 5 history entries, seasons 0 to 4 are accepted and 5 is refused.
    if (season >= seasons) {
        std::fprintf(stderr, "elmsworth-cli: the history holds seasons 0 to %d\n", seasons - 1);
        return kExitUsage;
    }
    PrintReportLines(PastRankings::PrintLines(*g.league, measure, season,
                                              PastRankings::Rows(*g.league, g.schools, measure, season)));
    return 0;
}

constexpr const char* kTeamHistoryUsage = "report KEY team-history [--sort C]";
int RunTeamHistory(const CliContext& context, const CliArgs& args) {
    // Column 1 is used unless --sort names another, up to kPrestigeColumn.
    int column = 1;
    std::string why;
    if (!OptionalNumber(args, "--sort", 0, TeamHistory::kPrestigeColumn, column, why))
        return UsageError(kTeamHistoryUsage, why);
    CliGame game(context);
    Loaded g;
    if (!Load(game, args[0], g)) return 1;
    // The sort column is passed into Rows rather than applied to the rows afterwards.
    PrintReportLines(TeamHistory::PrintLines(*g.league, TeamHistory::Rows(*g.league, g.schools, column)));
    return 0;
}

constexpr const char* kBowlHistoryUsage = "report KEY bowl-history SCHOOL";
int RunBowlHistory(const CliContext& context, const CliArgs& args) {
    if (args.size() != 3) return UsageError(kBowlHistoryUsage);
    CliGame game(context);
    Loaded g;
    if (!Load(game, args[0], g)) return 1;
    const int school = ParseSchool(args[2], g.schools, g.league->num_schools());
    if (school < 0) return NoSchool(args[2], g.league->num_schools());
    // The bowl names from the startup universe label the school's post-season games.
    const BowlHistory history(*g.league, g.schools, game.startup().universe.bowls.names, school);
    PrintReportLines(history.PrintLines(history.Rows()));
    return 0;
}

// The Choices cell of a seat location: the list to choose from during staff hiring; at any
// other stage the range his school's list will offer then, as its values stand now.
std::string PriceChoices(const PriceList& now, const PriceList& at_staff_hiring, bool own_school) {
    // Choices are shown only for the user's school.
    if (!own_school) return "not your school";
    // The current list is used when it is enabled; otherwise the list that staff hiring will offer
    // is used.
    const PriceList& list = now.enabled ? now : at_staff_hiring;
    if (!list.enabled) return "no seats";
    // front and back are the first and last offered prices, so an enabled list is expected to hold
    // at least one entry.
    const std::string range = list.entries.front() + " to " + list.entries.back();
    // For example, entries '$10', '$12' and '$15' give '$10 to $15' now, or '$10 to $15 at staff
    // hiring' when only the later list is enabled.
    return now.enabled ? range : range + " at staff hiring";
}

constexpr const char* kTicketPricesUsage = "report KEY ticket-prices SCHOOL";
int RunTicketPrices(const CliContext& context, const CliArgs& args) {
    if (args.size() != 3) return UsageError(kTicketPricesUsage);
    CliGame game(context);
    Loaded g;
    if (!Load(game, args[0], g)) return 1;
    const League& lg = *g.league;
    const int school = ParseSchool(args[2], g.schools, lg.num_schools());
    if (school < 0) return NoSchool(args[2], lg.num_schools());
    // The home town names the city and its state, as the screen does from the state library.
    const SchoolRecord& s = lg.school(school);
    const auto& cities = game.startup().universe.cities.names;
    // HomeCity counts from 1. A value of 0, or one past the city table, leaves the city text
    // empty, and the state is still appended after the comma.
    const int city = s[SchoolRecord::HomeCity] - 1;
    std::string home =
        city >= 0 && city < static_cast<int>(cities.size()) ? cities[static_cast<std::size_t>(city)] : "";
    const auto states = game.name_libraries().Library(NameLibraryKind::StateNames);
    // The state name is taken from the state-names library by the string id that TicketPricing
    // computes for this school.
    home += ", " + states->String(TicketPricing::HomeStateStringId(lg, school));
    const StadiumFacts facts = TicketPricing().FillStadiumFacts(lg, school, home);
    std::printf("%s: %s\n", TicketPricing::Caption(lg).c_str(),
                g.schools[static_cast<std::size_t>(school)].c_str());
    // A rating row shows its word, as the list's rating cell draws it, and its value.
    for (const StadiumFact& f : facts.facts)
        std::printf("%s\t%s\n", f.label.c_str(), CellText(f.value).c_str());
    std::printf("Ticket Location\tNumber of Seats\tPrice per Ticket\tChoices\n");
    // own decides whether PriceChoices shows a range or 'not your school'.
    const bool own = school == lg.header[CLeagueHeader::UserSchool];
    // The lists as they will stand at staff hiring, one per seat location, used when the current
    // list is not enabled.
    const auto later = TicketPricing::StaffHiringPriceLists(lg, school);
    for (int k = 0; k < kSeatLocations; ++k) {
        const PriceList& list = facts.prices[static_cast<std::size_t>(k)];
        // The selected entry of the current list; a list with no entries prints an empty price.
        const std::string price =
            list.entries.empty() ? "" : list.entries[static_cast<std::size_t>(list.selected)];
        // Tab-separated to match the heading line above, with one row for every seat location from
        // 0 to kSeatLocations-1.
        std::printf("%s\t%s\t%s\t%s\n", kSeatLocationNames[static_cast<std::size_t>(k)],
                    facts.seats[static_cast<std::size_t>(k)].c_str(), price.c_str(),
                    PriceChoices(list, later[static_cast<std::size_t>(k)], own).c_str());
    }
    return 0;
}

const ReportViewRegistration kRevenueSummary("revenue-summary",
                                             "revenue-summary [--sort C]\n  every school's TV and total "
                                             "revenue of the last closed season (C: 0 name, 1 TV, "
                                             "2 total)",
                                             &RunRevenueSummary);
const ReportViewRegistration kSchoolRevenue(
    "school-revenue", "school-revenue SCHOOL\n  one school's revenue by category (SCHOOL: index or name)",
    &RunSchoolRevenue);
const ReportViewRegistration kAcademic(
    "academic",
    "academic [--subject N | --school S] [--sort C]\n  academic reputations by subject N (0-47, 48 the "
    "undergraduate average, the default) or\n  by school S",
    &RunAcademic);
const ReportViewRegistration kYourRecord("your-record",
                                         "your-record\n  the user's record as head coach, season by season",
                                         &RunYourRecord);
const ReportViewRegistration kPastRankings("past-rankings",
                                           "past-rankings MEASURE SEASON\n  every school's year-end MEASURE "
                                           "(0-8) of history entry SEASON (1 the season "
                                           "just ended)",
                                           &RunPastRankings);
const ReportViewRegistration kTeamHistory(
    "team-history",
    "team-history [--sort C]\n  every school's all-time record (C: column 0-8, 1 the default)",
    &RunTeamHistory);
const ReportViewRegistration kBowlHistory(
    "bowl-history", "bowl-history SCHOOL\n  one school's post-season games season by season",
    &RunBowlHistory);
// The help text states the stage at which set-prices takes the prices, while this report prints a
// school's prices at any stage.
const ReportViewRegistration kTicketPrices(
    "ticket-prices",
    "ticket-prices SCHOOL\n  a school's stadium facts and its six seat prices; for the user's school the "
    "prices\n"
    "  'set-prices' may choose from, which it takes at the staff-hiring stage only",
    &RunTicketPrices);

}  // namespace
}  // namespace elm::cli
