// elmsworth-cli universe: reads the league's universe the way the game does at start-up
// (the user's edited copies where they exist, else the shipped files) and prints what it
// holds. A missing or damaged file ends with the game's own message and exit code 1.

#include <cstdio>

#include "cli/command.h"
#include "files/name_libraries.h"
#include "files/universe_files.h"
#include "platform/paths.h"

namespace elm::cli {
namespace {

// Prints a count for each universe table the game reads at start-up, marking each editable one
// with whether the user's edited copy or the shipped file was read. RunUniverse resolves the run
// folders and lets ChooseUniverseFile pick the source of each editable file; the other files are
// read straight from the install folder. Origin turns a chosen source into the word shown beside
// its count.
const char* Origin(const UniverseSource& source) { return source.user_copy ? "edited" : "shipped"; }

int RunUniverse(const CliContext& context, const CliArgs& args) {
    // The command takes no arguments, so any argument is a usage error.
    if (!args.empty()) {
        std::fprintf(stderr, "usage: elmsworth-cli universe\n");
        return kExitUsage;
    }
    const auto folders = ResolveRunFolders(context.home, context.data);
    const auto conf_src = ChooseUniverseFile(folders, UniverseFile::ConferenceNames);
    const auto conferences = ReadConferenceNames(conf_src);
    // Bowl information always comes from the install folder. It stays mutable because
    // ApplyBowlHostCities then writes into it the host cities taken from the chosen bowl names.
    auto bowls = ReadBowlInformation(folders.install / kBowlInformationFile);
    const auto bowl_src = ChooseUniverseFile(folders, UniverseFile::BowlNames);
    const auto bowl_names = ReadBowlNames(bowl_src);
    ApplyBowlHostCities(bowl_names, bowls);
    const auto city_src = ChooseUniverseFile(folders, UniverseFile::CityNames);
    const auto city_names = ReadCityNames(city_src);
    const auto info_src = ChooseUniverseFile(folders, UniverseFile::CityInformation);
    // City information is read with the number of city names, so the names must be read first.
    const auto cities = ReadCityInformation(info_src, city_names.count());
    const auto team_src = ChooseUniverseFile(folders, UniverseFile::TeamNames);
    const auto teams = ReadTeamNames(team_src);
    // States, courses, injuries and name counts have no edited copies and are always read from the
    // install folder.
    const auto states = ReadStates(folders.install / kStatesFile);
    const auto courses = ReadCourses(folders.install / kCoursesFile);
    const auto injuries = ReadInjuries(folders.install / kInjuriesFile);
    const auto names = ReadNameCounts(folders.install);

    std::printf("conferences %d (%s)\n", conferences.count(), Origin(conf_src));
    std::printf("bowls %d (%s), bowl information rows %zu\n", bowl_names.count(), Origin(bowl_src),
                bowls.size());
    std::printf("cities %d (%s), city information %zu (%s)\n", city_names.count(), Origin(city_src),
                cities.size(), Origin(info_src));
    // The eight elite schools are added as fixed text, not counted from the team names.
    std::printf("schools %d (%s) + 8 elite\n", teams.count(), Origin(team_src));
    std::printf("states %zu, courses %zu, injury types %zu\n", states.size(), courses.size(),
                injuries.size());
    std::printf("first names %d %d %d %d, last names %d %d\n", names.first[0], names.first[1], names.first[2],
                names.first[3], names.last[0], names.last[1]);
    return 0;
}

const CliHelp kUniverseHelp = {"", "nothing, but the universe folder is made when it is missing.", "universe",
                               ""};

const CliRegistration kRegistration("universe",
                                    "universe  print what the shipped and edited universe files hold",
                                    &RunUniverse, kUniverseHelp);

}  // namespace
}  // namespace elm::cli
