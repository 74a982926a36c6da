// elmsworth-cli play-game: plays one unwatched game between two schools of a saved game,
// as the week would, and prints the final score.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "cli/cli_game.h"
#include "files/name_library.h"
#include "platform/fatal_error.h"
#include "sim/game_files.h"
#include "sim/single_game.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage = "play-game KEY VISITOR HOME [--neutral] [--week N] [--log] [--box] [--save]";

// A name library of the install folder, or an empty one when it cannot be read: the game is
// played all the same, with stand-in names.
std::shared_ptr<NameLibrary> TryLibrary(const std::filesystem::path& path) {
    try {
        return std::make_shared<NameLibrary>(NameLibrary::Load(path));
    } catch (const FatalError&) {
        return nullptr;
    }
}

bool ParseNumber(const std::string& text, long lo, long hi, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < lo || value > hi) return false;
    out = static_cast<int>(value);
    return true;
}

// A failed file shows the game's message; the game itself is already played and stays so.
void WriteText(const std::filesystem::path& folder, const char* extension, const std::string& text,
               const char* failure) {
    const int number = NextGameFileNumber(folder, extension);
    const auto path = GameFilePath(folder, number, extension);
    if (WriteGameTextFile(path, text)) {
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

    CLeagueEngine& engine = game.engine();
    engine.Bind(league.get());
    const int user = league->header[CLeagueHeader::UserSchool];
    for (int school : {request.visitor, request.home})
        if (school != user) PrepareComputerSchool(engine, *league, school);

    // The saved game keeps no team names: the regular schools take the universe's, the elite
    // schools those of their home cities.
    TeamNames schools = game.startup().universe.schools;
    NameEliteSchoolsAfterCities(*league, game.startup().universe.cities, schools);
    auto school_name = [&schools](int s) {
        return s < schools.count() && !schools.names[static_cast<std::size_t>(s)].empty()
                   ? schools.names[static_cast<std::size_t>(s)]
                   : "School " + std::to_string(s);
    };
    GameNameLookup names;
    names.school_name = school_name;
    names.abbreviation = [&schools](int s) {
        return s < schools.count() && !schools.abbrevs[static_cast<std::size_t>(s)].empty()
                   ? schools.abbrevs[static_cast<std::size_t>(s)]
                   : "S" + std::to_string(s);
    };
    const auto first = TryLibrary(game.folders().install / kFirstNamesLibrary);
    const auto last = TryLibrary(game.folders().install / kLastNamesLibrary);
    if (first) names.first_name = [first](int id) { return first->String(id); };
    if (last) names.last_name = [last](int id) { return last->String(id); };
    const std::string visitor = school_name(request.visitor);
    const std::string home = school_name(request.home);
    request.site_line = request.neutral_site ? "Neutral site" : "Home field of " + home;
    request.title_line =
        "Week " + std::to_string(request.week) + ", " + std::to_string(league->header[CLeagueHeader::Year]);
    const SingleGameResult result = PlaySingleGame(*league, engine, request, names);

    const auto& folder = game.folders().universe;
    if (request.game_log) WriteText(folder, kGameLogExtension, result.game_log, kGameLogNotSaved);
    if (request.box_score) WriteText(folder, kBoxScoreExtension, result.box_score, kBoxScoreNotSaved);
    std::printf("%s\n", FinalScoreLine(result, visitor, home).c_str());
    if (!save) return 0;
    const auto outcome = SaveGameFile(*league, folder / args[0], engine, game.prompt(), game.progress());
    return outcome.game_written && outcome.record_book_written ? 0 : 1;
}

const CliRegistration kRegistration(
    "play-game",
    "play-game KEY VISITOR HOME [--neutral] [--week N] [--log] [--box] [--save]\n"
    "      play one unwatched game between two schools (indexes from 0) after their pre-game\n"
    "      steps; --log and --box write the game log (.flg) and box score (.fbx) into the\n"
    "      universe folder under the next free numbers; prints the final score; the saved\n"
    "      game is written back only with --save",
    &RunPlayGame);

}  // namespace
}  // namespace elm::cli
