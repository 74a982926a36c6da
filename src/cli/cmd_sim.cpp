// elmsworth-cli sim: plays whole weeks of a saved game as Simulate Entire Week does, with the
// user's team left to his assistants, and saves the league under its key.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "cli/cli_game.h"
#include "cli/cli_names.h"
#include "files/settings_file.h"
#include "season/week_rules.h"
#include "season/week_simulator.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage = "sim KEY --weeks N|--to end-season [--no-logs] [--no-save]";
constexpr const char* kSimulateCaption = "Simulate Games";

// The user's record over his played weeks: "W-L", or "W-L-T" with ties.
std::string UserRecord(League& league) {
    const int user = league.header[CLeagueHeader::UserSchool];
    if (user < 0 || user >= league.num_schools()) return "0-0";
    int wins = 0, losses = 0, ties = 0;
    for (int w = 1; w <= kWeeksPerSeason; ++w) {
        const ScheduleEntry& e = league.schedule_entry(user, w);
        if (!e.played()) continue;
        const int result = e[ScheduleEntry::Result];
        wins += result == ScheduleEntry::kWin;
        losses += result == ScheduleEntry::kLoss;
        ties += result == ScheduleEntry::kTie;
    }
    std::string text = std::to_string(wins) + "-" + std::to_string(losses);
    if (ties > 0) text += "-" + std::to_string(ties);
    return text;
}

bool UserPlaysIn(League& league, int week) {
    const int user = league.header[CLeagueHeader::UserSchool];
    return user >= 0 && user < league.num_schools() &&
           league.schedule_entry(user, week)[ScheduleEntry::Opponent] < kOpenWeek;
}

// What the command line asked for. `weeks` counts the weeks to play; `to_end_season` plays
// every week left and closes the season.
struct SimOptions {
    int weeks = -1;
    bool to_end_season = false;
    bool logs = true;
    bool save = true;
};

bool ParseWeeks(const CliArgs& args, std::size_t& i, SimOptions& options) {
    if (i + 1 >= args.size() || options.weeks > 0 || options.to_end_season) return false;
    char* end = nullptr;
    const long value = std::strtol(args[i + 1].c_str(), &end, 10);
    if (args[i + 1].empty() || *end != '\0' || value < 1 || value > kSeasonOverWeek) return false;
    options.weeks = static_cast<int>(value);
    ++i;
    return true;
}

bool ParseTo(const CliArgs& args, std::size_t& i, SimOptions& options) {
    if (i + 1 >= args.size() || options.weeks > 0 || options.to_end_season) return false;
    if (args[i + 1] != "end-season") return false;
    options.to_end_season = true;
    ++i;
    return true;
}

std::optional<SimOptions> ParseSimOptions(const CliArgs& args) {
    SimOptions options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool ok = true;
        if (a == "--weeks")
            ok = ParseWeeks(args, i, options);
        else if (a == "--to")
            ok = ParseTo(args, i, options);
        else if (a == "--no-logs")
            options.logs = false;
        else if (a == "--no-save")
            options.save = false;
        else
            ok = false;
        if (!ok) return std::nullopt;
    }
    if (options.weeks < 1 && !options.to_end_season) return std::nullopt;
    return options;
}

// Headless nobody takes part in the Player of the Year vote: the vote question is answered No
// without a word; every other message goes to standard error as usual.
class HeadlessWeekPrompt final : public Prompt {
public:
    explicit HeadlessWeekPrompt(Prompt& inner) : inner_(inner) {}
    PromptAnswer Ask(const PromptRequest& request) override {
        if (request.caption == kVoteCaption && request.text == kVoteQuestion) return PromptAnswer::No;
        return inner_.Ask(request);
    }

private:
    Prompt& inner_;
};

// One tab-separated line for a finished week: year, round, games, the user's record, his game.
void PrintWeekLine(League& league, const WeekSimulator& week, int played_week, int displayed) {
    const bool playoffs = league.header.option(GameOptions::PostSeason) == 1;
    std::printf("%d\t%s\t%d\t%s\t%s\n", league.header[CLeagueHeader::Year],
                WeekRoundName(displayed, playoffs).c_str(), week.games_played_in_command(),
                UserRecord(league).c_str(),
                UserPlaysIn(league, played_week) ? week.user_game_description().c_str() : "open");
    std::fflush(stdout);
}

// Plays the current week as Simulate Entire Week does; a week that lists no game at all (the
// post-season nobody was scheduled into) is passed with its weekly steps. Returns the failure
// text when the week could not move on.
std::string PlayOneWeek(League& league, WeekSimulator& week, bool& advanced_any) {
    const int current = league.header[CLeagueHeader::Week];
    const int displayed = week.displayed_week();
    if (!week.PassWeekWithoutGames()) week.OnSimulateEntireWeek();
    if (league.header[CLeagueHeader::Week] == current) {
        if (!week.stop_message().empty()) return week.stop_caption() + ": " + week.stop_message();
        return std::string(kSimulateCaption) + ": week " + std::to_string(current) +
               " has no game that can be played, so the season cannot move on";
    }
    advanced_any = true;
    PrintWeekLine(league, week, current, displayed);
    return {};
}

std::string SeasonOver() { return std::string(kSimulateCaption) + ": the season's games are over"; }

// --weeks N: N weeks, stopping early (with a failure) when the season's games run out.
std::string PlayWeeks(League& league, WeekSimulator& week, int weeks, bool& advanced_any) {
    for (int n = 0; n < weeks; ++n) {
        const std::string failure = PlayOneWeek(league, week, advanced_any);
        if (!failure.empty()) return failure;
        if (league.header[CLeagueHeader::Week] > kLastGameWeek) return n + 1 < weeks ? SeasonOver() : "";
        week.OnNextWeek();
    }
    return {};
}

// --to end-season: every week left, through the awards of week 21.
std::string PlayToEndSeason(League& league, WeekSimulator& week, bool& advanced_any) {
    while (league.header[CLeagueHeader::Week] <= kLastGameWeek) {
        const std::string failure = PlayOneWeek(league, week, advanced_any);
        if (!failure.empty()) return failure;
        if (league.header[CLeagueHeader::Week] <= kLastGameWeek) week.OnNextWeek();
    }
    return {};
}

int RunSim(const CliContext& context, const CliArgs& args) {
    if (args.size() < 3) return UsageError(kUsage);
    const std::optional<SimOptions> options = ParseSimOptions(args);
    if (!options) return UsageError(kUsage);

    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    Settings& settings = game.startup().settings;

    WeekSetup setup;
    // The assistants run the user's team for the run; the settings file keeps his own choices.
    setup.options = settings.options;
    for (const auto word :
         {GameOptions::ScoutsManageDepthCharts, GameOptions::AssistantsMinorDecisions,
          GameOptions::AssistantsRecruit, GameOptions::ScoutsSetGamePlan, GameOptions::PresidentHiresStaff})
        setup.options[word] = 1;
    if (!options->logs)
        setup.options[GameOptions::SaveGameLogs] = setup.options[GameOptions::SaveBoxScores] = 0;
    setup.game_log_counter = settings.game_log_counter;
    setup.box_score_counter = settings.box_score_counter;
    setup.game_log_count = game.game_log_count();
    setup.box_score_count = game.box_score_count();
    setup.base = game.folders().universe / args[0];
    setup.folder = game.folders().universe;

    HeadlessWeekPrompt prompt(game.prompt());
    WeekSimulator week(*league, setup, LoadWeekNames(game, *league), *context.rng, prompt, game.progress());
    std::string failure;
    // The take-back after the week screen closes counts a passed week like a played one, so a
    // season whose last weeks held no game still comes to its end.
    bool advanced_any = false;
    if (league->header[CLeagueHeader::Stage] > RegularSeason ||
        league->header[CLeagueHeader::Week] > kLastGameWeek) {
        failure = SeasonOver();
    } else {
        week.OnInitDialog();
        failure = options->to_end_season ? PlayToEndSeason(*league, week, advanced_any)
                                         : PlayWeeks(*league, week, options->weeks, advanced_any);
    }

    CLeagueEngine& engine = week.engine();
    FinishSimulateGames(*league, engine, advanced_any || week.game_played());
    const WeekSetup& after = week.setup();
    if (after.game_log_counter != settings.game_log_counter ||
        after.box_score_counter != settings.box_score_counter) {
        settings.game_log_counter = after.game_log_counter;
        settings.box_score_counter = after.box_score_counter;
        WriteSettingsFile(settings, game.commands().settings_path(), engine);
    }
    bool saved = true;
    if (options->save) {
        const auto outcome = SaveGameFile(*league, setup.base, engine, game.prompt(), game.progress());
        saved = outcome.game_written && outcome.record_book_written;
    }
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
    }
    return saved ? 0 : 1;
}

const CliRegistration kRegistration(
    "sim",
    "sim KEY --weeks N|--to end-season [--no-logs] [--no-save]\n"
    "      play N weeks of a saved game as Simulate Entire Week, or every week left to the\n"
    "      season's end (week 21, its awards given, End Season), the user's team left to the\n"
    "      assistants; one tab-separated line per week (year, round, games, the user's\n"
    "      record, his game or 'open'); game logs and box scores by the options unless\n"
    "      --no-logs; the league is saved under KEY at the end unless --no-save",
    &RunSim);

}  // namespace
}  // namespace elm::cli
