// elmsworth-cli sim: plays whole weeks of a saved game as Simulate Entire Week does, with the
// user's team left to his assistants, and saves the league under its key.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/cli_game.h"
#include "cli/cli_names.h"
#include "files/settings_file.h"
#include "season/week_rules.h"
#include "season/week_simulator.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage = "sim KEY --weeks N [--no-logs] [--no-save]";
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

int RunSim(const CliContext& context, const CliArgs& args) {
    if (args.size() < 3) return UsageError(kUsage);
    int weeks = -1;
    bool logs = true, save = true;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--weeks" && i + 1 < args.size()) {
            char* end = nullptr;
            const long value = std::strtol(args[i + 1].c_str(), &end, 10);
            if (args[i + 1].empty() || *end != '\0' || value < 1 || value > kSeasonOverWeek)
                return UsageError(kUsage);
            weeks = static_cast<int>(value);
            ++i;
        } else if (a == "--no-logs") {
            logs = false;
        } else if (a == "--no-save") {
            save = false;
        } else {
            return UsageError(kUsage);
        }
    }
    if (weeks < 1) return UsageError(kUsage);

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
    if (!logs) setup.options[GameOptions::SaveGameLogs] = setup.options[GameOptions::SaveBoxScores] = 0;
    setup.game_log_counter = settings.game_log_counter;
    setup.box_score_counter = settings.box_score_counter;
    setup.game_log_count = game.game_log_count();
    setup.box_score_count = game.box_score_count();
    setup.base = game.folders().universe / args[0];
    setup.folder = game.folders().universe;

    WeekSimulator week(*league, setup, LoadWeekNames(game, *league), *context.rng, game.prompt(),
                       game.progress());
    std::string failure;
    bool played_any = false;
    if (league->header[CLeagueHeader::Stage] > RegularSeason ||
        league->header[CLeagueHeader::Week] > kLastGameWeek) {
        failure = std::string(kSimulateCaption) + ": the season's games are over";
    } else {
        week.OnInitDialog();
    }
    for (int n = 0; n < weeks && failure.empty(); ++n) {
        const int current = league->header[CLeagueHeader::Week];
        const int displayed = week.displayed_week();
        week.OnSimulateEntireWeek();
        played_any = played_any || week.game_played();
        if (league->header[CLeagueHeader::Week] == current) {
            failure = !week.stop_message().empty()
                          ? week.stop_caption() + ": " + week.stop_message()
                          : std::string(kSimulateCaption) + ": week " + std::to_string(current) +
                                " has no game that can be played, so the season cannot move on";
            break;
        }
        const bool playoffs = league->header.option(GameOptions::PostSeason) == 1;
        std::printf("%d\t%s\t%d\t%s\t%s\n", league->header[CLeagueHeader::Year],
                    WeekRoundName(displayed, playoffs).c_str(), week.games_played_in_command(),
                    UserRecord(*league).c_str(),
                    UserPlaysIn(*league, current) ? week.user_game_description().c_str() : "open");
        std::fflush(stdout);
        if (league->header[CLeagueHeader::Week] > kLastGameWeek) {
            if (n + 1 < weeks) failure = std::string(kSimulateCaption) + ": the season's games are over";
            break;
        }
        week.OnNextWeek();
    }

    CLeagueEngine& engine = week.engine();
    FinishSimulateGames(*league, engine, played_any);
    const WeekSetup& after = week.setup();
    if (after.game_log_counter != settings.game_log_counter ||
        after.box_score_counter != settings.box_score_counter) {
        settings.game_log_counter = after.game_log_counter;
        settings.box_score_counter = after.box_score_counter;
        WriteSettingsFile(settings, game.commands().settings_path(), engine);
    }
    bool saved = true;
    if (save) {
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
    "sim KEY --weeks N [--no-logs] [--no-save]\n"
    "      play N weeks of a saved game as Simulate Entire Week, the user's team left to the\n"
    "      assistants; one tab-separated line per week (year, round, games, the user's\n"
    "      record, his game or 'open'); game logs and box scores by the options unless\n"
    "      --no-logs; the league is saved under KEY at the end unless --no-save",
    &RunSim);

}  // namespace
}  // namespace elm::cli
