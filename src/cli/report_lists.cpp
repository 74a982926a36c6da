// elmsworth-cli report KEY schools and report KEY states: the numbers the other commands take
// for a school or a state, each beside its name, in one list.

#include <cstdio>
#include <string>

#include "cli/cli_game.h"
#include "cli/views.h"
#include "files/name_libraries.h"
#include "season/list_text.h"
#include "shell/conference_caption.h"
#include "shell/new_league_files.h"
#include "shell/report_cell.h"

namespace elm::cli {
namespace {

constexpr const char* kSchoolsUsage = "report KEY schools";
constexpr const char* kStatesUsage = "report KEY states";

// A list line: its cells, without the blanks the last one is padded with.
std::string ListLine(const ReportRow& row) {
    // For example, a last cell 'Conference' padded to 30 loses its trailing blanks, so no list
    // line ends in spaces.
    std::string text = row.text();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return ReportLine(text);
}
int RunSchools(const CliContext& context, const CliArgs& args) {
    // Exactly KEY and the view name are accepted; any further word is a usage error.
    if (args.size() != 2) return UsageError(kSchoolsUsage);
    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    const UniverseNames& universe = game.startup().universe;
    const TeamNames schools = SchoolNameTable(*league, universe.schools, universe.cities);
    // The user's school index from the league header, compared with each s below.
    const int user = league->header[CLeagueHeader::UserSchool];
    std::vector<std::string> lines = {
        ReportLine("Schools"), ReportLine("   "),
        ListLine(ReportRow().Name("No.", 4).Name("School", 29).Name("Conference", 30))};
    // Indices run from 0 to num_schools()-1, the same numbers the SCHOOL argument of other
    // commands takes.
    for (int s = 0; s < league->num_schools(); ++s) {
        const std::string conference_name =
            ConferenceName(*league, universe.conferences, league->school(s)[SchoolRecord::Conference]);
        // The user's school is marked as the lists mark it.
        const std::string name = (s == user ? "##" : "") + SchoolNameOf(schools.names, s);
        // The '##' mark counts inside the 29 columns of the name cell.
        lines.push_back(
            ListLine(ReportRow().Figure(std::to_string(s), 4).Whole(name, 29).Whole(conference_name, 30)));
    }
    PrintReportLines(lines);
    return 0;
}

int RunStates(const CliContext& context, const CliArgs& args) {
    if (args.size() != 2) return UsageError(kStatesUsage);
    CliGame game(context);
    // Only the success of the load is checked; the state names come from the name libraries.
    if (!game.Load(args[0])) return 1;
    const NameLibraries& names = game.name_libraries();
    std::vector<std::string> lines = {
        ReportLine("States"), ReportLine("   "),
        ListLine(ReportRow().Name("No.", 4).Name("State", 28).Name("Short", 6))};
    // States are numbered from 1 to kStates inclusive, unlike the 0-based school indices.
    for (int s = 1; s <= kStates; ++s)
        lines.push_back(ListLine(ReportRow()
                                     .Figure(std::to_string(s), 4)
                                     .Whole(names.StateName(s), 28)
                                     .Whole(names.StateShortName(s), 6)));
    PrintReportLines(lines);
    return 0;
}

const ReportViewRegistration kSchools(
    "schools",
    "schools\n"
    "  every school's index (the SCHOOL other commands take) beside its name and conference;\n"
    "  '##' marks the user's school",
    &RunSchools);
const ReportViewRegistration kStates("states",
                                     "states\n"
                                     "  the states' numbers ('board --state S' takes them) beside their "
                                     "names",
                                     &RunStates);

}  // namespace
}  // namespace elm::cli
