// elmsworth-cli sim: plays whole weeks of a saved game as Simulate Entire Week does, with the
// user's team left to his assistants, and carries the year on through its later stages as the
// Progress commands do; saves the league under its key.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "cli/cli_game.h"
#include "cli/cli_names.h"
#include "cli/league_snapshot.h"
#include "cli/year_run.h"
#include "files/settings_file.h"
#include "platform/fatal_error.h"
#include "season/player_of_year_vote.h"
#include "season/scheduling_phase.h"
#include "season/week_counters.h"
#include "season/week_rules.h"
#include "season/week_simulator.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage =
    "sim KEY (--weeks N | --to STAGE | --seasons N) [--no-logs] [--no-save] [--draft V] [--stop-when-fired] [--vote SEED]";
constexpr const char* kSimulateCaption = "Simulate Games";

bool UserPlaysIn(League& league, int week) {
    const int user = league.header[CLeagueHeader::UserSchool];
    return user >= 0 && user < league.num_schools() &&
           league.schedule_entry(user, week)[ScheduleEntry::Opponent] < kOpenWeek;
}

// What the command line asked for. `weeks` counts the weeks to play; `to` runs on to a stage
// of the year; `seasons` runs whole league years.
struct SimOptions {
    int weeks = -1;
    std::optional<SimStop> to;
    int seasons = -1;
    bool logs = true;
    bool save = true;
    int vote = -1;  // the seed the user votes for in the Player of the Year ballot; -1 no vote
    OffSeasonOptions off_season;
    bool to_end_season() const { return to == SimStop::EndSeason; }
    bool has_mode() const { return weeks > 0 || to || seasons > 0; }
};

// Each option's reader says in `why` what was wrong with a value it refused.
bool Refused(std::string& why, std::string text) {
    why = std::move(text);
    return false;
}

// One of --weeks, --to and --seasons is given, once, with its value.
bool ModeFree(const CliArgs& args, std::size_t i, const SimOptions& options, std::string& why) {
    if (options.has_mode()) return Refused(why, "give one of --weeks, --to and --seasons, once");
    if (i + 1 >= args.size()) return Refused(why, TakesValue(args[i]));
    return true;
}

bool ParseWeeks(const CliArgs& args, std::size_t& i, SimOptions& options, std::string& why) {
    if (!ModeFree(args, i, options, why)) return false;
    if (!ParseNumber(args[i + 1], 1, kSeasonOverWeek, options.weeks))
        return Refused(why, TakesNumber("--weeks", 1, kSeasonOverWeek));
    ++i;
    return true;
}

bool ParseTo(const CliArgs& args, std::size_t& i, SimOptions& options, std::string& why) {
    if (!ModeFree(args, i, options, why)) return false;
    options.to = ParseSimStop(args[i + 1]);
    if (!options.to) return Refused(why, "--to takes " + SimStopWords() + ", not '" + args[i + 1] + "'");
    ++i;
    return true;
}

bool ParseSeasons(const CliArgs& args, std::size_t& i, SimOptions& options, std::string& why) {
    if (!ModeFree(args, i, options, why)) return false;
    if (!ParseNumber(args[i + 1], 1, 1000, options.seasons))
        return Refused(why, TakesNumber("--seasons", 1, 1000));
    ++i;
    return true;
}

bool ParseDraft(const CliArgs& args, std::size_t& i, SimOptions& options, std::string& why) {
    if (options.off_season.draft_version > 0) return Refused(why, "--draft is given once");
    if (i + 1 >= args.size()) return Refused(why, TakesValue("--draft"));
    if (!ParseNumber(args[i + 1], 1, kDraftVersions, options.off_season.draft_version))
        return Refused(why, TakesNumber("--draft", 1, kDraftVersions));
    ++i;
    return true;
}

bool ParseVote(const CliArgs& args, std::size_t& i, SimOptions& options, std::string& why) {
    if (options.vote >= 0) return Refused(why, "--vote is given once");
    if (i + 1 >= args.size()) return Refused(why, TakesValue("--vote"));
    if (!ParseNumber(args[i + 1], 0, PlayerOfYearVote::kSeeds - 1, options.vote))
        return Refused(why, TakesNumber("--vote", 0, PlayerOfYearVote::kSeeds - 1));
    ++i;
    return true;
}

std::optional<SimOptions> ParseSimOptions(const CliArgs& args, std::string& why) {
    SimOptions options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool ok = true;
        if (a == "--weeks")
            ok = ParseWeeks(args, i, options, why);
        else if (a == "--to")
            ok = ParseTo(args, i, options, why);
        else if (a == "--seasons")
            ok = ParseSeasons(args, i, options, why);
        else if (a == "--draft")
            ok = ParseDraft(args, i, options, why);
        else if (a == "--vote")
            ok = ParseVote(args, i, options, why);
        else if (a == "--stop-when-fired")
            options.off_season.stop_when_fired = true;
        else if (a == "--no-logs")
            options.logs = false;
        else if (a == "--no-save")
            options.save = options.off_season.save = false;
        else
            ok = Refused(why, NoOption(a));
        if (!ok) return std::nullopt;
    }
    if (!options.has_mode()) {
        why = "give one of --weeks, --to and --seasons";
        return std::nullopt;
    }
    return options;
}

bool IsDepthChartStop(const std::string& caption) {
    return caption == kInjuredCaption || caption == kDepthChartErrorCaption;
}

// Headless the vote question is answered by the run, Yes when it votes (--vote) and else No,
// and written out as every answered question is; the depth chart's stop is kept for the run's
// last words; every other message goes to standard error as usual.
class HeadlessWeekPrompt final : public Prompt {
public:
    HeadlessWeekPrompt(Prompt& inner, bool vote) : inner_(inner), vote_(vote) {}
    PromptAnswer Ask(const PromptRequest& request) override {
        // The depth chart's stop is told once, with its slot and player, when the run ends.
        if (IsDepthChartStop(request.caption) && !IsQuestion(request)) return PromptAnswer::Ok;
        if (request.caption == kVoteCaption && request.text == kVoteQuestion) {
            const PromptAnswer answer = vote_ ? PromptAnswer::Yes : PromptAnswer::No;
            std::fprintf(stderr, "%s\n", AnsweredQuestion(request, answer).c_str());
            return answer;
        }
        return inner_.Ask(request);
    }

private:
    Prompt& inner_;
    bool vote_;
};

// One tab-separated line for a finished week: year, round, games, the user's record, his game.
void PrintWeekLine(League& league, const WeekSimulator& week, int played_week, int displayed) {
    const bool playoffs = league.header.option(GameOptions::PostSeason) == 1;
    std::printf("%d\t%s\t%d\t%s\t%s\n", league.header[CLeagueHeader::Year],
                WeekRoundName(displayed, playoffs).c_str(), week.games_played_in_command(),
                UserRecordText(league).c_str(),
                UserPlaysIn(league, played_week) ? week.UserGameDescription(played_week).c_str() : "open");
    std::fflush(stdout);
}

// Plays the current week as Simulate Entire Week does; a week that lists no game at all (the
// post-season nobody was scheduled into) is passed with its weekly steps. Returns the failure
// text when the week could not move on. `in_play` takes the week's displayed number while it
// runs, for a run that stops in it to name.
std::string PlayOneWeek(League& league, WeekSimulator& week, bool& advanced_any, int& in_play) {
    const int current = league.header[CLeagueHeader::Week];
    const int displayed = week.displayed_week();
    in_play = displayed;
    if (!week.PassWeekWithoutGames()) week.OnSimulateEntireWeek();
    if (league.header[CLeagueHeader::Week] == current) {
        if (!week.stop_message().empty())
            return week.stop_caption() + ": " + week.stop_message() + "\n" + DepthChartStopLine(league, week);
        return std::string(kSimulateCaption) + ": week " + std::to_string(current) +
               " has no game that can be played, so the season cannot move on";
    }
    advanced_any = true;
    PrintWeekLine(league, week, current, displayed);
    return {};
}

std::string SeasonOver() { return std::string(kSimulateCaption) + ": the season's games are over"; }

// --weeks with no week to play. From coach hiring on the calendar already shows the coming
// season's week 1, so the run names the stage and the command that moves the league on.
std::string NoWeekToPlay(const League& league, const std::string& key) {
    const int stage = league.header[CLeagueHeader::Stage];
    if (stage < CoachHiring) return SeasonOver();
    return std::string(kSimulateCaption) + ": the league is at the " + StageWord(stage) +
           " stage, before the " + std::to_string(league.header[CLeagueHeader::Year]) +
           " season's first week; 'sim " + key + " --to next-season' moves it on to that week";
}

// --weeks N: N weeks, stopping early (with a failure) when the season's games run out.
std::string PlayWeeks(League& league, WeekSimulator& week, int weeks, bool& advanced_any, int& in_play) {
    for (int n = 0; n < weeks; ++n) {
        const std::string failure = PlayOneWeek(league, week, advanced_any, in_play);
        if (!failure.empty()) return failure;
        if (league.header[CLeagueHeader::Week] > kLastGameWeek) return n + 1 < weeks ? SeasonOver() : "";
        week.OnNextWeek();
    }
    return {};
}

// --to end-season: every week left, through the awards of week 21.
std::string PlayToEndSeason(League& league, WeekSimulator& week, bool& advanced_any, int& in_play) {
    while (league.header[CLeagueHeader::Week] <= kLastGameWeek) {
        const std::string failure = PlayOneWeek(league, week, advanced_any, in_play);
        if (!failure.empty()) return failure;
        if (league.header[CLeagueHeader::Week] <= kLastGameWeek) week.OnNextWeek();
    }
    return {};
}

// One opening of the week screen: the weeks asked for (every week left when `weeks` is 0), then
// what the view takes back when the screen closes: the stage, mail 32 and the file counters.
// `in_play` takes the displayed number of the week being played.
std::string RunWeekScreen(CliGame& game, League& league, WeekSetup& setup, int weeks, int vote,
                          int& in_play) {
    HeadlessWeekPrompt prompt(game.prompt(), vote >= 0);
    WeekSimulator week(game.engine(), setup, LoadWeekNames(game, league), prompt, game.progress());
    // The user's vote goes to seed `vote`, and the count runs to its end.
    CountedBallot ballot(week.engine(), vote);
    if (vote >= 0) week.SetBallot(&ballot);
    // The take-back after the week screen closes counts a passed week like a played one, so a
    // season whose last weeks held no game still comes to its end.
    bool advanced_any = false;
    week.OnInitDialog();
    const std::string failure = weeks > 0 ? PlayWeeks(league, week, weeks, advanced_any, in_play)
                                          : PlayToEndSeason(league, week, advanced_any, in_play);
    FinishSimulateGames(league, week.engine(), advanced_any || week.game_played());
    Settings& settings = game.settings();
    if (TakeBackWeekCounters(week, setup, settings)) {
        game.WriteSettings(settings);
        // The universe's counters, which another program's games may have moved on meanwhile:
        // the next weeks number their files from there, and the run never sets them back.
        setup.game_log_counter = settings.game_log_counter;
        setup.box_score_counter = settings.box_score_counter;
    }
    return failure;
}

// True once a run told to stop at `stop` has got there; `year_ended` says that the last step
// was year-end processing (coach hiring, or staff hiring when coach hiring is skipped).
bool Reached(const League& league, SimStop stop, bool year_ended) {
    const int stage = league.header[CLeagueHeader::Stage];
    switch (stop) {
        case SimStop::EndSeason:
            return stage == EndSeason;
        case SimStop::CoachHiring:
            return stage == CoachHiring || year_ended;
        case SimStop::StaffHiring:
            return stage == StaffHiring;
        case SimStop::Scheduling:
            return stage == Scheduling;
        case SimStop::NextSeason:
            return stage == SeasonBegins && league.header[CLeagueHeader::Week] == 1;
    }
    return false;
}

// What a step of RunYear that stopped on an error leaves: the error's text, the step it stopped
// in, and how the league was left.
struct StoppedStep {
    std::string error;   // "CAPTION: message"
    std::string step;    // where it stopped: "End Season of 2004", "Week 6 of the 2005 season"
    std::string before;  // the step put back: "End Season of 2004", "the weeks of the 2005 season"
    // The steps run before it; false when it was the run's first step (nothing to keep).
    bool after_steps = false;
    // Put back as it stood before the step (only taken when the run saves).
    bool put_back = false;
    std::string put_back_error;  // why the step could not be taken back, when it could not
};

// Where the year's last step stands: in one of its scheduling stages, as the scheduling screen
// titles it, until they are done, then in its pre-season processing.
std::string SchedulingStepName(const League& league, int year) {
    const int stage = league.header[CLeagueHeader::SchedulingStage];
    if (league.header[CLeagueHeader::Stage] == Scheduling && stage >= 1 && stage <= kSchedulingStages)
        return SchedulingTitle(year, stage);
    return "Pre-Season Processing of " + std::to_string(year);
}

// The step that the league calls for next, as the run's lines name it.
std::string StepName(const League& league) {
    const int year = league.header[CLeagueHeader::Year];
    switch (league.header[CLeagueHeader::Stage]) {
        case EndSeason:
            return "End Season of " + std::to_string(year);
        case CoachHiring:
            return "Begin Staff Hiring of " + std::to_string(year);
        case StaffHiring:
            return "Begin Scheduling of " + std::to_string(year);
        case Scheduling:
            return SchedulingStepName(league, year);
        default:
            return "the weeks of the " + std::to_string(year) + " season";
    }
}

// A week of the season as a run that stops in it names it: "Week 6 of the 2005 season".
std::string WeekInPlayName(int displayed, bool playoffs, int year) {
    return WeekRoundName(displayed, playoffs) + " of the " + std::to_string(year) + " season";
}

// --to STAGE past the season's end, and --seasons N: the weeks and the year's stages in turn.
// `advanced` is set once a week screen or a stage step has run through. A step that stops on an
// error (a shipped file missing, or any fault) is taken back when the run saves: before each step
// after the first the league is set aside in `snapshot`, and put back from it when the step
// throws, so that the weeks and steps before it are saved as they stood; `stopped` then says
// which step it was, and the error goes on to the caller. A step is named only when it stops.
std::string RunYear(CliGame& game, League& league, WeekSetup& setup, const SimOptions& options,
                    OffSeasonRun& off_season, bool& advanced, std::optional<LeagueSnapshot>& snapshot,
                    StoppedStep& stopped) {
    const CLeagueHeader& h = league.header;
    // A league year runs from its weeks to the next season's first week; in the stages after
    // End Season the calendar already shows the coming season.
    const int target_year =
        h[CLeagueHeader::Year] + options.seasons - (h[CLeagueHeader::Stage] >= CoachHiring ? 1 : 0);
    bool done = options.to && *options.to != SimStop::NextSeason && Reached(league, *options.to, false);
    while (!done) {
        std::string failure;
        const int stage = h[CLeagueHeader::Stage];
        const int year = h[CLeagueHeader::Year];
        const bool weeks = stage <= RegularSeason;
        int week_in_play = -1;  // the displayed week being played, once one is
        // The first step needs nothing set aside: the saved game is the league as it stood.
        const bool keep = advanced && options.save;
        const std::string before = StepName(league);
        if (keep) {
            if (!snapshot) snapshot.emplace(setup.folder);
            if (!snapshot->Take(league))
                return std::string(kSimulateCaption) + ": the league could not be set aside before " +
                       before + " (" + snapshot->error() + "), so the run stops before that step";
        }
        try {
            if (weeks) {
                failure = RunWeekScreen(game, league, setup, 0, options.vote, week_in_play);
                if (failure.empty() && h[CLeagueHeader::Stage] <= RegularSeason) failure = SeasonOver();
            } else {
                failure = off_season.RunStep().failure;
            }
        } catch (const std::exception& e) {
            stopped.error = ErrorText(e);
            stopped.before = before;
            if (week_in_play >= 0)
                stopped.step = WeekInPlayName(week_in_play, h.option(GameOptions::PostSeason) == 1, year);
            else
                stopped.step = stage == Scheduling ? SchedulingStepName(league, year) : before;
            stopped.after_steps = advanced;
            if (keep) {
                stopped.put_back = snapshot->RestoreInto(league);
                if (!stopped.put_back) stopped.put_back_error = snapshot->error();
            }
            throw;
        }
        if (!failure.empty()) return failure;
        advanced = true;
        const bool year_ended = off_season.TakeYearEnded();
        if (options.seasons > 0)
            done = Reached(league, SimStop::NextSeason, false) && h[CLeagueHeader::Year] >= target_year;
        else
            done = Reached(league, *options.to, year_ended);
    }
    return {};
}

// The line that follows a stopped step's error: which step, and what became of the league.
std::string StoppedStepText(const StoppedStep& stopped, bool save) {
    std::string text = std::string(kSimulateCaption) + ": the run stopped in " + stopped.step + "; ";
    if (!stopped.after_steps) return text + "nothing was saved";
    if (!save) return text + "the saved game is left as it was (--no-save)";
    if (!stopped.put_back)
        return text + "the league could not be put back as it stood before that step (" +
               stopped.put_back_error + "), so it was not saved";
    return text + "the league is saved as it stood before " + stopped.before;
}

// Ends a run that stopped on an error: the error, then the line that follows it.
int EndStopped(const StoppedStep& stopped, bool save) {
    std::fprintf(stderr, "%s\n%s\n", stopped.error.c_str(), StoppedStepText(stopped, save).c_str());
    return kFatalExitCode;
}

int RunSim(const CliContext& context, const CliArgs& args) {
    if (args.empty()) return UsageError(kUsage);
    if (!CheckGameKey(args[0])) return kExitUsage;
    std::string why;
    const std::optional<SimOptions> options = ParseSimOptions(args, why);
    if (!options) return UsageError(kUsage, why);

    CliGame game(context);
    const auto league = game.Load(args[0], LockUse::Change);
    if (!league) return 1;
    Settings& settings = game.settings();
    CLeagueHeader& header = league->header;

    WeekSetup setup;
    setup.options = settings.options;
    // The year's rules read the game's own copy of the options; it is put back before the save.
    // The assistants run what the options give them. The staff is the player's: the computer's
    // hiring never refreshes his posts during the run, and only the posts he left open are filled
    // before Begin Scheduling (the saved game keeps his own option).
    const int own_staff_option = header.option(GameOptions::PresidentHiresStaff);
    header.option(GameOptions::PresidentHiresStaff) = 0;
    if (!options->logs)
        setup.options[GameOptions::SaveGameLogs] = setup.options[GameOptions::SaveBoxScores] = 0;
    SetUpWeekCounters(setup, settings, game.game_log_count(), game.box_score_count(),
                      [&game](const Settings& s) { return game.WriteSettings(s); });
    setup.base = game.folders().universe / args[0];
    setup.folder = game.folders().universe;

    std::string failure;
    const int stage = header[CLeagueHeader::Stage];
    const bool season_over = stage > RegularSeason || header[CLeagueHeader::Week] > kLastGameWeek;
    // A step of the year that stops on an error: the weeks and steps before it are kept, saved
    // as they stood, and the run ends with the error and the step's name.
    StoppedStep stopped;
    bool stopped_on_error = false;
    bool advanced = false;
    if (options->weeks > 0) {
        int in_play = -1;
        failure = season_over ? NoWeekToPlay(*league, args[0])
                              : RunWeekScreen(game, *league, setup, options->weeks, options->vote, in_play);
    } else if (options->to_end_season() && season_over && stage <= EndSeason) {
        failure = SeasonOver();
    } else {
        const TeamNames schools = LoadWeekNames(game, *league).schools;
        OffSeasonRun off_season(game, *league, args[0], setup.options, schools, options->off_season);
        std::optional<LeagueSnapshot> snapshot;
        try {
            failure = RunYear(game, *league, setup, *options, off_season, advanced, snapshot, stopped);
        } catch (const std::exception&) {
            // Not a step's error (the run had not begun one): main() shows it.
            if (stopped.step.empty()) throw;
            stopped_on_error = true;
        }
        // The first step stopped: nothing is written, as when the run never began.
        if (stopped_on_error && !stopped.after_steps) return EndStopped(stopped, options->save);
    }

    if (setup.game_log_counter != settings.game_log_counter ||
        setup.box_score_counter != settings.box_score_counter) {
        settings.game_log_counter = setup.game_log_counter;
        settings.box_score_counter = setup.box_score_counter;
        game.WriteSettings(settings);
    }
    header.option(GameOptions::PresidentHiresStaff) = own_staff_option;
    bool saved = true;
    // A league half-way through a step that could not be taken back is never saved.
    if (options->save && !(stopped_on_error && !stopped.put_back)) {
        const auto outcome = SaveGameFile(*league, setup.base, game.output(), game.prompt(), game.progress());
        saved = outcome.game_written && outcome.record_book_written;
        // A run that changed the user's school (a dismissal and a new post) renames his listing.
        if (outcome.game_written) game.FollowSchoolInList(*league, args[0]);
    }
    if (stopped_on_error) return EndStopped(stopped, options->save);
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return IsDepthChartStop(failure.substr(0, failure.find(':'))) ? kExitDepthChart : 1;
    }
    // A settings file left without the run's last counters or records fails the run too.
    return saved && game.settings_written() ? 0 : 1;
}

// What a player is told before handing his school to the assistants.
const CliHelp kSimHelp = {
    "  --weeks N           play N weeks (1-21)\n"
    "  --to STAGE          run on to end-season, coach-hiring, staff-hiring, scheduling or\n"
    "                      next-season\n"
    "  --seasons N         run N whole league years\n"
    "  --no-logs           write no game logs or box scores, whatever the options say\n"
    "  --no-save           leave the saved game as it was (no save at the end, no year-end\n"
    "                      autosave)\n"
    "  --draft V           write each year end's draft file in version V (1-5)\n"
    "  --stop-when-fired   end the run (exit 1) when the user's coach is dismissed\n"
    "  --vote SEED         vote for seed SEED (0-9) in the week-20 Player of the Year ballot",
    "the saved game KEY at the end and, when the game's Autosave option asks, at each year end "
    "(neither with --no-save); the settings file's game-log and box-score counters and, at each "
    "year end, the Head Coach hall of fame; with --draft the draft files. Game logs (.flg) and box scores "
    "(.fbx) are written "
    "only when the options ask for them (Save Game Logs and Save Box Scores under Game > Options "
    "in the desktop program, off in a new universe) and never with --no-logs.",
    "sim 00000001 --weeks 3 --no-logs",
    "The user's school is left to its assistants for what the game options give them ('options "
    "KEY'): with Scouts manage depth charts and Scouts adjust game plan on, as in a new universe, "
    "they set the depth chart and the game plan before each game and replace what 'edit-plan' set; "
    "with Assistants handle recruiting and Assistants make minor decisions on they recruit and make "
    "the minor decisions. With either of the first two off, a game the user's depth chart stops "
    "(an injured, departed or missing player in it) ends the run with the depth chart's message, "
    "then the slot and its player, and exit code 3 (apart from --stop-when-fired's 1): the weeks "
    "played before it are saved; 'edit-plan KEY' mends the chart.\n"
    "The staff stays the user's: a post he filled is never changed by the run. Before Begin "
    "Scheduling the run fills only the posts he left open, one line each ('Hired POST (KIND "
    "INDEX)').\n"
    "Each scheduling stage is skipped: the user's school keeps the games its new schedule holds, "
    "and the final stage fills only a school with 9 or 10 games, so a user's school with fewer "
    "than 9 stays short of a full schedule that season. The run prints the user's games once the "
    "stages end ('Scheduling done: N games'); 'schedule KEY' makes the requests yourself.\n"
    "A step of the year that stops on an error (a damaged shipped file, or a fault in the program) "
    "ends the run with the error and the step it stopped in, the season's weeks counting as one "
    "step: the league is saved as it stood before that step, with the weeks and steps before it "
    "(with --no-save nothing is saved; when the run's first step stops, nothing is written). To "
    "take a step back, the run sets the league aside before each step after the first in a scratch "
    "file in the universe folder, taken off the folder's list the moment it is made (it holds no "
    "name, and the space goes back when the run ends).\n"
    "The stage (the Stage column of 'show KEY header') is 0 season begins (before week 1), 1 regular "
    "season (the weeks and the post-season), 2 end of season (the games over, End Season next), 3 "
    "coach hiring, 4 staff hiring, 5 scheduling (SchedulingStage then counts the scheduling stages, "
    "11 done)."};

const CliRegistration kRegistration(
    "sim",
    "sim KEY (--weeks N | --to STAGE | --seasons N) [--no-logs] [--no-save] [--draft V]\n"
    "        [--stop-when-fired] [--vote SEED]\n"
    "      carry a saved game forward, the user's team left to the assistants as the options\n"
    "      say (his staff posts only where he left them open): --weeks N\n"
    "      plays N weeks as Simulate Entire Week; --to STAGE runs on to end-season (every\n"
    "      week left, its awards given), coach-hiring (staff hiring when coach hiring is\n"
    "      skipped), staff-hiring, scheduling or next-season (week 1 of the coming season);\n"
    "      --seasons N runs N whole league years: the weeks, End Season, coach hiring, staff\n"
    "      hiring, every scheduling stage skipped and Pre-Season Processing. A dismissed\n"
    "      coach takes the best post offered (with --stop-when-fired the run ends there, exit\n"
    "      code 1). --draft V (1-5) writes each year end's draft file bkwVYYYY.faf into the\n"
    "      universe folder. One tab-separated line per week (year, round, games, the user's\n"
    "      record, his game or 'open') and per stage step (year, stage, what ran, the user's\n"
    "      school, his record); game logs and box scores by the options unless --no-logs;\n"
    "      the league is saved under KEY at the end unless --no-save. --vote SEED (0-9) answers\n"
    "      Yes to the week-20 Player of the Year question, votes for that seed and counts\n"
    "      every state; without it the answer is No",
    &RunSim, kSimHelp);

}  // namespace
}  // namespace elm::cli
