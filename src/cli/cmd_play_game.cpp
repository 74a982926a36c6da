// elmsworth-cli play-game: plays one unwatched game between two schools of a saved game,
// as the week would, and prints the final score.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "cli/cli_game.h"
#include "cli/cli_names.h"
#include "files/settings_file.h"
#include "season/week_simulator.h"
#include "sim/game_files.h"
#include "sim/single_game.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage = "play-game KEY VISITOR HOME [--neutral] [--week N] [--log] [--box] [--save]";

// The files take the settings' counters, as the week's games do, so that neither ever writes
// over the other's. A failed file shows the game's message; the game itself stands.
void WriteText(const std::filesystem::path& folder, const char* extension, int32_t& counter,
               const std::string& text, const char* failure) {
    const auto path = GameFilePath(folder, counter, extension);
    if (WriteGameTextFile(path, text)) {
        ++counter;
        std::printf("%s\n", path.string().c_str());
    } else {
        std::fprintf(stderr, "%s: %s\n", kFileCreationCaption, failure);
    }
}

int RunPlayGame(const CliContext& context, const CliArgs& args) {
    if (args.size() < 3) return UsageError(kUsage);
    if (!CheckGameKey(args[0])) return kExitUsage;
    SingleGameRequest request;
    bool save = false;
    int week = -1;
    for (std::size_t i = 3; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--neutral")
            request.neutral_site = true;
        else if (a == "--log")
            request.game_log = true;
        else if (a == "--box")
            request.box_score = true;
        else if (a == "--save")
            save = true;
        else if (a == "--week" && i + 1 < args.size() && ParseNumber(args[i + 1], 1, kWeeksPerSeason, week))
            ++i;
        else
            return UsageError(kUsage);
    }
    if (!ParseNumber(args[1], 0, kMaxSchools - 1, request.visitor) ||
        !ParseNumber(args[2], 0, kMaxSchools - 1, request.home))
        return UsageError(kUsage);

    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    const int school_count = league->num_schools();
    if (request.visitor >= school_count || request.home >= school_count || request.visitor == request.home) {
        std::fprintf(stderr, "elmsworth-cli: the two schools must differ and lie between 0 and %d\n",
                     school_count - 1);
        return kExitUsage;
    }
    request.week =
        week > 0 ? week : std::max(1, std::min(kWeeksPerSeason, league->header[CLeagueHeader::Week]));

    Settings& settings = game.startup().settings;
    WeekSetup setup;
    setup.options = settings.options;
    const WeekNames week_names = LoadWeekNames(game, *league);
    WeekSimulator week_rules(*league, setup, week_names, *context.rng, game.prompt(), game.progress());
    CLeagueEngine& engine = week_rules.engine();
    const int saved_week = league->header[CLeagueHeader::Week];
    league->header[CLeagueHeader::Week] = request.week;
    const AttendanceBlock block =
        request.neutral_site
            ? week_rules.ComputeNeutralSiteAttendance(request.visitor, request.home, request.week - 1)
            : week_rules.ComputeAttendance(request.visitor, request.home, request.week - 1);
    const bool ready = week_rules.ComputerSteps(request.visitor, request.home);
    league->header[CLeagueHeader::Week] = saved_week;
    if (!ready) {
        std::fprintf(stderr, "%s: %s\n", week_rules.stop_caption().c_str(),
                     week_rules.stop_message().c_str());
        return 1;
    }
    request.attendance = block.v;

    auto school_name = [&week_names](int s) { return week_names.SchoolName(s); };
    GameNameLookup names;
    names.school_name = school_name;
    names.abbreviation = [&week_names](int s) { return week_names.Abbreviation(s); };
    names.first_name = week_names.first_name;
    names.last_name = week_names.last_name;
    const std::string visitor = school_name(request.visitor);
    const std::string home = school_name(request.home);
    request.site_line = request.neutral_site ? "Neutral site" : "Home field of " + home;
    request.title_line =
        "Week " + std::to_string(request.week) + ", " + std::to_string(league->header[CLeagueHeader::Year]);
    const SingleGameResult result = PlaySingleGame(*league, engine, request, names);

    const auto& folder = game.folders().universe;
    const Settings before = settings;
    if (request.game_log)
        WriteText(folder, kGameLogExtension, settings.game_log_counter, result.game_log, kGameLogNotSaved);
    if (request.box_score)
        WriteText(folder, kBoxScoreExtension, settings.box_score_counter, result.box_score,
                  kBoxScoreNotSaved);
    if (!(settings == before)) WriteSettingsFile(settings, game.commands().settings_path(), engine);
    std::printf("%s\n", FinalScoreLine(result, visitor, home).c_str());
    if (!save) return 0;
    const auto outcome = SaveGameFile(*league, folder / args[0], engine, game.prompt(), game.progress());
    return outcome.game_written && outcome.record_book_written ? 0 : 1;
}

const CliHelp kPlayGameHelp = {
    "  VISITOR, HOME   the two schools (indexes from 0)\n"
    "  --neutral       play at a neutral site\n"
    "  --week N        the week of the season it is played in (1-20)\n"
    "  --log           write the game log (.flg)\n"
    "  --box           write the box score (.fbx)\n"
    "  --save          write the saved game back",
    "with --log or --box the files in the universe folder and the settings file's counters; "
    "with --save the saved game KEY; without them nothing.",
    "play-game 00000001 3 17 --log --box", ""};

const CliRegistration kRegistration(
    "play-game",
    "play-game KEY VISITOR HOME [--neutral] [--week N] [--log] [--box] [--save]\n"
    "      play one unwatched game between two schools (indexes from 0) after their pre-game\n"
    "      steps and its crowd; --log and --box write the game log (.flg) and box score (.fbx)\n"
    "      into the universe folder under the settings' counters; prints the final score; the saved\n"
    "      game is written back only with --save",
    &RunPlayGame, kPlayGameHelp);

}  // namespace
}  // namespace elm::cli
