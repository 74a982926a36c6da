// elmsworth-cli play-game: plays one unwatched game between two schools of a saved game,
// as the week would, and prints the final score; with --save the current week's scheduled game,
// recorded as the week records it.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "cli/cli_game.h"
#include "cli/cli_names.h"
#include "files/saved_game.h"
#include "files/settings_file.h"
#include "season/week_rules.h"
#include "season/week_simulator.h"
#include "sim/game_day.h"
#include "sim/game_files.h"
#include "sim/single_game.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage = "play-game KEY VISITOR HOME [--neutral] [--week N] [--log] [--box] [--save]";

// The files take the settings' counters, as the week's games do, so that neither ever writes
// over the other's. A failed file shows the game's message; the game itself stands.
void WriteText(const std::filesystem::path& folder, const char* extension, int32_t& counter,
               const std::string& text, const char* failure) {
    // A number whose file is there belongs to another game, and after the last eight-digit
    // number the numbers go on from 1, as the week's games number theirs. The number is taken by
    // making its file where none is, so that another program's game never gets it as well.
    GameFileReservation file;
    const bool made = file.Take(folder, counter, extension);
    counter = file.number();
    if (made && file.Fill(text)) {
        counter = counter == kMaxFileNumber ? 1 : counter + 1;
        std::printf("%s\n", file.path().string().c_str());
    } else {
        file.Release();
        std::fprintf(stderr, "%s: %s\n", kFileCreationCaption, failure);
    }
}

// The number before `counter`, from 1 back to the last of the eight digits.
int32_t NumberBefore(int32_t counter) { return counter <= 1 ? kMaxFileNumber : counter - 1; }

// What stands in the way of recording VISITOR at HOME as the current week's game: empty when
// the week lists that very game, not yet played.
std::string SavedGameRefusal(League& league, const WeekNames& names, int visitor, int home, bool neutral,
                             int asked_week) {
    const CLeagueHeader& h = league.header;
    const int week = h[CLeagueHeader::Week];
    if (h[CLeagueHeader::Stage] > RegularSeason || week < 1 || week > kLastGameWeek)
        return "the season's games are over; --save records only a game of the current week";
    const std::string week_text = "week " + std::to_string(week);
    if (asked_week > 0 && asked_week != week)
        return "--save records only a game of the current week, " + week_text + ", not week " +
               std::to_string(asked_week);
    const ScheduleEntry& e = league.schedule_entry(visitor, week);
    if (e[ScheduleEntry::Opponent] != home + 1)
        return names.SchoolName(visitor) + " and " + names.SchoolName(home) + " do not meet in " + week_text +
               "; --save records only the week's scheduled game";
    const bool scheduled_neutral = IsNeutralSite(e[ScheduleEntry::Site]);
    // The week lists a game at a neutral site under its lower-indexed school, a home game under
    // its visitor: the game is recorded the way round the week plays it.
    const int listed_visitor = scheduled_neutral                     ? std::min(visitor, home)
                               : e[ScheduleEntry::Site] == kGameAway ? visitor
                                                                     : home;
    const int listed_home = listed_visitor == visitor ? home : visitor;
    if (listed_visitor != visitor || scheduled_neutral != neutral)
        return "in " + week_text + " the scheduled game is " + names.SchoolName(listed_visitor) +
               (scheduled_neutral ? " vs " : " at ") + names.SchoolName(listed_home) + ": play-game KEY " +
               std::to_string(listed_visitor) + " " + std::to_string(listed_home) +
               (scheduled_neutral ? " --neutral" : "") + " --save";
    if (e.played()) return "the " + week_text + " game of these schools has been played";
    return {};
}

// --save: the game is the week's own, played as Simulate Selected Games plays one selected
// game, with the week's recruiting pass before its first game, its result, statistics and
// records, and the week's steps once it was the week's last game.
int PlayScheduledGame(CliGame& game, League& league, const std::string& key, const SingleGameRequest& request,
                      int asked_week) {
    const WeekNames week_names = LoadWeekNames(game, league);
    const std::string refusal =
        SavedGameRefusal(league, week_names, request.visitor, request.home, request.neutral_site, asked_week);
    if (!refusal.empty()) {
        std::fprintf(stderr, "elmsworth-cli: %s\n", refusal.c_str());
        return 1;
    }
    Settings& settings = game.settings();
    WeekSetup setup;
    setup.options = settings.options;
    // The files are the ones the command line asks for, as for an exhibition.
    setup.options[GameOptions::SaveGameLogs] = request.game_log ? 2 : 0;
    setup.options[GameOptions::SaveBoxScores] = request.box_score ? 2 : 0;
    setup.game_log_counter = settings.game_log_counter;
    setup.box_score_counter = settings.box_score_counter;
    setup.game_log_count = game.game_log_count();
    setup.box_score_count = game.box_score_count();
    setup.base = game.folders().universe / key;
    setup.folder = game.folders().universe;
    WeekSimulator week(game.engine(), setup, week_names, game.prompt(), game.progress());
    int periods = 4;
    week.SetGameRunner(
        [&periods](League& l, CLeagueEngine& engine, Prompt& prompt, const GameDayInputs& inputs) {
            GameDay day(l, engine, prompt);
            const GameRunResult run = RunGameUnwatchedOn(day, inputs);
            periods = day.game().state().Period;
            return run;
        });
    week.OnInitDialog();
    int row = -1;
    for (int r : week.order())
        if (week.rows()[static_cast<std::size_t>(r)].listing_school == request.visitor) row = r;
    const int played_week = league.header[CLeagueHeader::Week];
    if (row >= 0) {
        week.OnClickGame(row);
        week.OnSimulateSelectedGames();
    }
    if (row < 0 || week.games_played_in_command() != 1) {
        if (week.stop_slot() < 0) {
            std::fprintf(stderr, "elmsworth-cli: the game was not played\n");
            return 1;
        }
        std::fprintf(stderr, "%s\n", DepthChartStopLine(league, week).c_str());
        return kExitDepthChart;
    }
    FinishSimulateGames(league, week.engine(), week.game_played());

    // A counter moved on past the number its file took, which may lie past the one asked for
    // when another program's game took that one first.
    const WeekSetup& after = week.setup();
    if (after.game_log_counter != setup.game_log_counter)
        std::printf("%s\n",
                    GameFilePath(setup.folder, NumberBefore(after.game_log_counter), kGameLogExtension)
                        .string()
                        .c_str());
    if (after.box_score_counter != setup.box_score_counter)
        std::printf("%s\n",
                    GameFilePath(setup.folder, NumberBefore(after.box_score_counter), kBoxScoreExtension)
                        .string()
                        .c_str());
    if (after.game_log_counter != settings.game_log_counter ||
        after.box_score_counter != settings.box_score_counter) {
        settings.game_log_counter = after.game_log_counter;
        settings.box_score_counter = after.box_score_counter;
        game.WriteSettings(settings);
    }
    // The visitor's schedule line of the week holds the score.
    const ScheduleEntry& e = league.schedule_entry(request.visitor, played_week);
    SingleGameResult result;
    result.score = {e[ScheduleEntry::PointsAgainst], e[ScheduleEntry::PointsFor]};
    result.periods = periods;
    std::printf("%s\n", FinalScoreLine(result, week_names.SchoolName(request.visitor),
                                       week_names.SchoolName(request.home))
                            .c_str());
    const auto outcome = SaveGameFile(league, setup.base, game.output(), game.prompt(), game.progress());
    // A settings file left without the game's counters fails the run too, as it fails a sim.
    return outcome.game_written && outcome.record_book_written && game.settings_written() ? 0 : 1;
}

int RunPlayGame(const CliContext& context, const CliArgs& args) {
    if (args.size() < 3) return UsageError(kUsage);
    if (!CheckGameKey(args[0])) return kExitUsage;
    SingleGameRequest request;
    bool save = false;
    int week = -1;
    std::string why;
    for (std::size_t i = 3; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--neutral") {
            request.neutral_site = true;
        } else if (a == "--log") {
            request.game_log = true;
        } else if (a == "--box") {
            request.box_score = true;
        } else if (a == "--save") {
            save = true;
        } else if (a == "--week") {
            if (i + 1 >= args.size()) return UsageError(kUsage, TakesValue(a));
            if (!ReadNumber(a, args[++i], 1, kWeeksPerSeason, week, why)) return UsageError(kUsage, why);
        } else {
            return UsageError(kUsage, NoOption(a));
        }
    }
    if (!ParseNumber(args[1], 0, kMaxSchools - 1, request.visitor))
        return UsageError(kUsage, TakesSchool("VISITOR"));
    if (!ParseNumber(args[2], 0, kMaxSchools - 1, request.home))
        return UsageError(kUsage, TakesSchool("HOME"));

    CliGame game(context);
    const auto league = game.Load(args[0], LockUse::Change);
    if (!league) return 1;
    const int school_count = league->num_schools();
    if (request.visitor >= school_count || request.home >= school_count || request.visitor == request.home) {
        std::fprintf(stderr, "elmsworth-cli: the two schools must differ and lie between 0 and %d\n",
                     school_count - 1);
        return kExitUsage;
    }
    if (save) return PlayScheduledGame(game, *league, args[0], request, week);
    request.week =
        week > 0 ? week : std::max(1, std::min(kWeeksPerSeason, league->header[CLeagueHeader::Week]));

    Settings& settings = game.settings();
    WeekSetup setup;
    setup.options = settings.options;
    const WeekNames week_names = LoadWeekNames(game, *league);
    WeekSimulator week_rules(game.engine(), setup, week_names, game.prompt(), game.progress());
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
        std::fprintf(stderr, "%s\n", DepthChartStopLine(*league, week_rules).c_str());
        return kExitDepthChart;
    }
    request.attendance = block.ints();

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
    if (!(settings == before)) game.WriteSettings(settings);
    std::printf("%s\n", FinalScoreLine(result, visitor, home).c_str());
    return game.settings_written() ? 0 : 1;
}

const CliHelp kPlayGameHelp = {
    "  VISITOR, HOME   the two schools (indexes from 0)\n"
    "  --neutral       play at a neutral site\n"
    "  --week N        the week it is played in (1-20); with --save the current week\n"
    "  --log           write the game log (.flg)\n"
    "  --box           write the box score (.fbx)\n"
    "  --save          play it as the current week's scheduled game of VISITOR at HOME and\n"
    "                  save it with its result, statistics and records (other pairings are\n"
    "                  refused)",
    "with --log or --box the files in the universe folder and the settings file's counters; "
    "with --save the saved game KEY; without them nothing (the game is an exhibition). An "
    "exhibition's files are in no saved game's index, and the next start removes them.",
    "play-game 00000001 3 17 --log --box", ""};

const CliRegistration kRegistration(
    "play-game",
    "play-game KEY VISITOR HOME [--neutral] [--week N] [--log] [--box] [--save]\n"
    "      play one unwatched game between two schools (indexes from 0) after their pre-game\n"
    "      steps and its crowd; --log and --box write the game log (.flg) and box score (.fbx)\n"
    "      into the universe folder under the settings' counters; prints the final score. Without\n"
    "      --save it is an exhibition and the saved game is left as it was; with --save it must be\n"
    "      the current week's scheduled game of VISITOR at HOME (--neutral when the week plays it at\n"
    "      a neutral site), which is played as the week plays it and saved with its result,\n"
    "      statistics and records",
    &RunPlayGame, kPlayGameHelp);

}  // namespace
}  // namespace elm::cli
