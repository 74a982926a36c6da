// elmsworth-cli new: builds a league as Game / New Game does with the given choices, saves it
// under a new key as Save As does and prints the key.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "cli/cli_game.h"
#include "files/saved_game_list.h"
#include "shell/begin_new_game.h"
#include "shell/new_game.h"
#include "shell/new_league_files.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage =
    "new --first NAME --last NAME [--difficulty 0-4] [--team SCHOOL | --elite STATE] [--set WORD=VALUE ...]";

// The option words the Begin New Game screen sets, with a word each for --set.
struct OptionWord {
    int word;
    const char* name;
    int lo, hi;  // hi -1: the number of regular schools less one
};
constexpr std::array<OptionWord, 10> kOptionWords = {{
    {GameOptions::Difficulty, "difficulty", 0, 4},
    {GameOptions::AcademicReputations, "academics", 0, 1},
    {GameOptions::Suspensions, "suspensions", 0, 1},
    {GameOptions::UserSchoolKind, "outside", 0, 1},
    {GameOptions::Powerhouses, "powerhouses", 0, 1},
    {GameOptions::EliteConferences, "elite2004", 0, 1},
    {GameOptions::EliteHomeState, "homestate", 0, 49},
    {GameOptions::OutsideSchool, "team", 0, -1},
    {GameOptions::JobSecurity, "cannotbefired", 0, 1},
    {GameOptions::PostSeason, "playoff", 0, 1},
}};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::optional<int> Number(const std::string& text) { return ParseNumber(text, 0, 1000000); }

// An index from 0 given as a number or as one of the names (case does not matter).
std::optional<int> Pick(const std::string& text, const std::vector<std::string>& names) {
    if (const auto n = Number(text)) {
        if (*n >= 0 && *n < static_cast<int>(names.size())) return n;
        return std::nullopt;
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        if (Lower(names[i]) == Lower(text)) return static_cast<int>(i);
    return std::nullopt;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "elmsworth-cli: %s\n", message.c_str());
    return kExitUsage;
}

struct Request {
    std::string first_name, last_name;
    std::string team, elite;
    std::vector<std::pair<std::string, std::string>> sets;
    std::optional<int> difficulty;
    bool first_given = false, last_given = false;
};

// The choices the words make; nothing when they make none, with `why` saying what was wrong.
std::optional<Request> ParseArgs(const CliArgs& args, std::string& why) {
    Request r;
    const auto refuse = [&why](std::string text) {
        why = std::move(text);
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool known = a == "--first" || a == "--last" || a == "--difficulty" || a == "--team" ||
                           a == "--elite" || a == "--set";
        if (!known) return refuse(NoOption(a));
        if (i + 1 >= args.size()) return refuse(TakesValue(a));
        const std::string& v = args[++i];
        if (a == "--first")
            r.first_name = v, r.first_given = true;
        else if (a == "--last")
            r.last_name = v, r.last_given = true;
        else if (a == "--difficulty") {
            r.difficulty = ParseNumber(v, 0, 4);
            if (!r.difficulty) return refuse(TakesNumber("--difficulty", 0, 4));
        } else if (a == "--team")
            r.team = v;
        else if (a == "--elite")
            r.elite = v;
        else {
            const auto eq = v.find('=');
            if (eq == std::string::npos) return refuse("--set takes WORD=VALUE, not '" + v + "'");
            r.sets.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        }
    }
    if (!r.first_given || !r.last_given) return refuse("the coach's name is given with --first and --last");
    if (r.first_name.empty() || r.last_name.empty())
        return refuse("--first and --last take a name that is not empty");
    if (!r.team.empty() && !r.elite.empty()) return refuse("give --team or --elite, not both");
    return r;
}

std::optional<std::string> ApplySet(GameOptions& options, const std::string& word, const std::string& value,
                                    int regular) {
    const auto number = Number(word);
    for (const OptionWord& o : kOptionWords) {
        if (!(number ? *number == o.word : Lower(word) == o.name)) continue;
        const auto v = Number(value);
        const int hi = o.hi < 0 ? regular - 1 : o.hi;
        if (!v || *v < o.lo || *v > hi) return "--set " + TakesNumber(o.name, o.lo, hi);
        options.words[static_cast<std::size_t>(o.word)] = *v;
        return std::nullopt;
    }
    return "--set takes one of the option words 6 to 15 or their names";
}

std::vector<std::string> StateNames(const NameLibraries& libraries) {
    std::vector<std::string> names;
    for (int state = 1; state <= 50; ++state) names.push_back(libraries.StateName(state));
    return names;
}

// A name is one line of text: a tab or a line break would break every tab-separated listing
// and every text file that shows it.
// Begin New Game takes at most kCoachNameField bytes a name, as the saved name keeps it (an
// accented letter takes two); a longer one is refused rather than cut.
std::optional<std::string> NameError(const std::string& name, const char* option) {
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return std::string(option) +
                   " takes a name without tabs, line breaks or other control characters";
    if (name.size() > static_cast<std::size_t>(kCoachNameField))
        return std::string(option) + " takes at most " + std::to_string(kCoachNameField) +
               " bytes; an accented letter takes two, as Begin New Game stores it; the name given has " +
               std::to_string(name.size()) + " bytes";
    return std::nullopt;
}

int RunNew(const CliContext& context, const CliArgs& args) {
    std::string why;
    auto request = ParseArgs(args, why);
    if (!request) return UsageError(kUsage, why);
    for (const auto& [name, option] :
         {std::pair{&request->first_name, "--first"}, std::pair{&request->last_name, "--last"}})
        if (const auto error = NameError(*name, option)) return Fail(*error);
    CliGame game(context);
    const RunFolders& folders = game.folders();
    StartupResult& startup = game.startup();
    const TeamNames& teams = startup.universe.schools;
    const int regular = teams.count();

    // The screen's offer, drawn as the window draws it, then the player's choices over it.
    NewGameChoices choices = OfferNewGame(game.settings(), game.draws());
    choices.first_name = request->first_name;
    choices.last_name = request->last_name;
    for (const auto& [word, value] : request->sets)
        if (const auto error = ApplySet(choices.options, word, value, regular)) return Fail(*error);
    if (request->difficulty) choices.options[GameOptions::Difficulty] = *request->difficulty;
    if (!request->team.empty()) {
        const auto team = Pick(request->team, teams.names);
        if (!team)
            return Fail("--team takes a regular school's name or its number from 0 to " +
                        std::to_string(regular - 1) + " in plain digits, not '" + request->team + "'");
        choices.options[GameOptions::UserSchoolKind] = 1;
        choices.options[GameOptions::OutsideSchool] = *team;
    }
    if (!request->elite.empty()) {
        const auto state = Pick(request->elite, StateNames(game.name_libraries()));
        if (!state)
            return Fail(
                "--elite takes a home state's name or its number from 0 to 49 in plain digits, not '" +
                request->elite + "'");
        choices.options[GameOptions::UserSchoolKind] = 0;
        choices.options[GameOptions::EliteHomeState] = *state;
    }

    GameSession& session = game.Open(std::make_unique<League>());
    League& league = session.league();
    StartNewGame(choices, startup, folders, session.engine(), game.progress());
    // The settings are written by the save below once the game and its list entry are on disk,
    // so a save that fails leaves the counter in zebrun.fgr where it was. The key is the one the
    // save took: another program may have taken the counter's since this one started.
    const std::string description = OpenGameDescription(league, startup.universe, game.clock());
    const bool saved = game.commands().SaveGameAs(league, description) == SaveResult::Saved;
    if (!saved) return 1;
    std::printf("%s\n", startup.names.current_base.filename().string().c_str());
    // The game is made; settings its save could not write fail the command, as they fail a sim.
    return game.settings_written() ? 0 : 1;
}

const CliHelp kNewHelp = {
    "  --first NAME, --last NAME   the coach's name (up to 17 bytes each)\n"
    "  --difficulty 0-4            the difficulty (option word 6)\n"
    "  --team SCHOOL               coach a school outside the elite eight (name or index)\n"
    "  --elite STATE               coach the elite-eight school placed in that home state\n"
    "  --set WORD=VALUE            one of the option words 6-15 by number or name",
    "writes a new saved game (its .fga and .frc files and a list entry) into the universe folder, "
    "which it creates with the settings file when they are missing.",
    "--seed 7 new --first Pat --last Quinn --team 40",
    "The key is printed once the game is saved. When the settings file cannot be written then "
    "(another program holds it past the wait, a full disk, a file that cannot be read again), the "
    "command says why and ends with exit code 1, although the game is made and its key printed: "
    "a script that runs 'new' again on exit code 1 makes a second game. 'list' shows the game."};

const CliRegistration kRegistration(
    "new",
    "new --first NAME --last NAME [--difficulty 0-4] [--team SCHOOL | --elite STATE] [--set WORD=VALUE ...]\n"
    "      build a new league as New Game does, save it under a new key and print the key;\n"
    "      --team coaches a regular school (name or index from 0), --elite a school of the\n"
    "      elite eight placed in that home state (name or index from 0); --set any of the\n"
    "      option words 6-15 by number or name: difficulty academics suspensions outside\n"
    "      powerhouses elite2004 homestate team cannotbefired playoff",
    &RunNew, kNewHelp);

}  // namespace
}  // namespace elm::cli
