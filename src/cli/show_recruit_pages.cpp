// elmsworth-cli show KEY recruit ID, show KEY high-school H and report KEY all-country: the
// recruit's page, the high school's page and the All-Country list, as their screens show them.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/recruiting_session.h"
#include "cli/views.h"
#include "recruiting/all_country_team.h"
#include "recruiting/high_school_map.h"
#include "recruiting/recruit_info.h"

namespace elm::cli {
namespace {

constexpr const char* kRecruitUsage = "show KEY recruit ID";
constexpr const char* kHighSchoolUsage = "show KEY high-school H";
constexpr const char* kAllCountryUsage = "report KEY all-country";

// An upper bound for parsing only; recruit and high-school numbers are checked against the loaded
// league afterwards.
constexpr long kHighestIndex = 1000000;

// A row with an empty value prints as its label alone, otherwise as label, tab, value; every row
// ends in a newline.
void AppendRows(std::string& out, const std::vector<InfoRow>& rows) {
    for (const InfoRow& row : rows) out += row.label + (row.value.empty() ? "" : "\t" + row.value) + '\n';
}

// Tab-joined cells ending in a newline: cells a and b give a, tab, b, newline.
std::string Joined(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c) line += (c ? "\t" : "") + cells[c];
    return line + '\n';
}

int RunRecruit(const CliContext& context, const CliArgs& args) {
    if (args.size() != 3) return UsageError(kRecruitUsage);
    int recruit = 0;
    std::string why;
    // ReadNumber refuses negatives, so only the upper end is checked after loading, against the
    // class size: with 40 recruits, ID 40 fails.
    if (!ReadNumber("ID", args[2], 0, kHighestIndex, recruit, why)) return UsageError(kRecruitUsage, why);
    CliGame game(context);
    auto league = game.Load(args[0]);
    if (!league) return 1;
    if (recruit >= static_cast<int>(league->recruits.size())) {
        std::fprintf(stderr, "elmsworth-cli: the class has recruits 0 to %d\n",
                     static_cast<int>(league->recruits.size()) - 1);
        return kExitUsage;
    }
    // The recruit's index serves as the id that every RecruitInfo call takes.
    const int id = recruit;
    const RecruitingNames names = LoadRecruitingNames(game, *league);
    CLeagueEngine& engine = game.engine();
    const RecruitInfo info(*league, engine, names);

    std::string out = info.NameBox(id) + '\n';
    out += "\n[Biography]\n";
    AppendRows(out, info.Biography(id));
    // HighSchoolOf is 0-based; adding 1 prints the number that show KEY high-school H takes, and
    // RunHighSchool subtracts 1 back.
    out += "High school number\t" + std::to_string(info.HighSchoolOf(id) + 1) + '\n';
    out += "\n[Schools]\n";
    out += Joined({"School", "Dist.", info.MajorName(id), "Prestige", "From HS", "Offer", "Status"});
    for (const RecruitSchoolRow& row : info.Schools(id)) out += Joined(row.Cells());
    // The empty first entry lets kPages be indexed by the page number itself.
    static constexpr const char* kPages[] = {"", "Passing", "Rushing", "Receiving", "Defense", "Kicking"};
    for (int page = PassingPage; page <= KickingPage; ++page) {
        // The page that StatisticsPageFor gives for the recruit's position is tagged as shown
        // first; every page from PassingPage to KickingPage prints either way.
        out += std::string("\n[") + kPages[page] +
               (page == RecruitInfo::StatisticsPageFor((*league).recruit(id)[RecruitRecord::Position])
                    ? " (shown first)]\n"
                    : "]\n");
        const StatsTable t = info.Statistics(id, page);
        std::vector<std::string> headings;
        for (const StatsColumn& c : t.columns) headings.push_back(c.heading);
        // Each page prints as a heading line and one line of values.
        out += Joined(headings) + Joined(t.values);
    }
    out += "\n[Additional Info]\n";
    AppendRows(out, info.AdditionalInfo(id));
    out += "\n[Scout's Opinion]\n";
    AppendRows(out, info.ScoutsOpinion(id));
    std::fputs(out.c_str(), stdout);
    return 0;
}

int RunHighSchool(const CliContext& context, const CliArgs& args) {
    if (args.size() != 3) return UsageError(kHighSchoolUsage);
    int number = 0;
    std::string why;
    if (!ReadNumber("H", args[2], 0, kHighestIndex, number, why)) return UsageError(kHighSchoolUsage, why);
    CliGame game(context);
    auto league = game.Load(args[0]);
    if (!league) return 1;
    // High schools are numbered from 1 here: with 300 high schools, H runs from 1 to 300.
    if (number < 1 || number > static_cast<int>(league->high_schools.size())) {
        std::fprintf(stderr, "elmsworth-cli: the high schools are numbered 1 to %d\n",
                     static_cast<int>(league->high_schools.size()));
        return kExitUsage;
    }
    const RecruitingNames names = LoadRecruitingNames(game, *league);
    CLeagueEngine& engine = game.engine();
    // The map's inputs are built from the 0-based index number - 1 and the recruiting names.
    const HighSchoolMap map(*league, engine, HighSchoolInputsOf(*league, number - 1, names),
                            names.school_names);
    const MarkerPosition m = map.marker();
    std::string out = map.Caption() + '\n' + map.inputs().home_town + '\n';
    out += "Map\tpictures/" + map.MapFile() + '\n';
    // The marker's x,y, then its column and spread: x 120, y 45, x0 100 and spread 20 print as
    // Marker, 120,45, (column 100, spread 20).
    out += "Marker\t" + std::to_string(m.x) + "," + std::to_string(m.y) + "\t(column " +
           std::to_string(m.x0) + ", spread " + std::to_string(m.spread) + ")\n";
    out += "\n[High School Information]\n";
    AppendRows(out, map.Information());
    out += "\n[Distance (in miles) from each college]\nCollege\tDist.\n";
    for (const CollegeRow& row : map.Colleges())
        out += (row.user ? "**" : "") + row.name + '\t' + std::to_string(row.distance) + '\n';
    std::fputs(out.c_str(), stdout);
    return 0;
}

int RunAllCountry(const CliContext& context, const CliArgs& args) {
    // args are KEY and the view word only.
    if (args.size() != 2) return UsageError(kAllCountryUsage);
    CliGame game(context);
    auto league = game.Load(args[0]);
    if (!league) return 1;
    const RecruitingNames names = LoadRecruitingNames(game, *league);
    // A header line, one line per All-Country row in the order AllCountryTeam gives them, then the
    // legend line.
    std::string out = "Recruit\tPlayer\tHigh School\tVisiting\n";
    for (const AllCountryRow& row : AllCountryTeam(*league, names))
        out += std::to_string(row.recruit) + '\t' + row.player + '\t' + row.high_school + '\t' +
               row.visiting + '\n';
    out += "* - Player is committed to attend the school\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}

const ShowViewRegistration kRecruit(
    "recruit",
    "recruit ID\n  Recruit Information of recruit ID (0-based, as `board` lists "
    "them): name box, biography,\n  schools, the five statistics pages, Additional "
    "Info and the Scout's Opinion",
    &RunRecruit);
const ShowViewRegistration kHighSchool(
    "high-school",
    "high-school H\n  the High School page of high school H (1 to the number of "
    "high schools): its state\n  map's picture, the marker position, its "
    "preparation and every college's distance",
    &RunHighSchool);
const ReportViewRegistration kAllCountry(
    "all-country",
    "all-country\n  the All-Country Team list: recruit, player, high school, "
    "visiting (** committed to\n  your school, $$ visiting it)",
    &RunAllCountry);

}  // namespace
}  // namespace elm::cli
