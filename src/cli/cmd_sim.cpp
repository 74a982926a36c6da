// elmsworth-cli sim: carries a saved game forward headless. Weeks are played as Simulate Entire
// Week does, with the user's team left to his assistants; the year's other stages run as the
// Progress commands do with the answers a player would give to go on. The league is saved
// under its key at the end.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "cli/cli_game.h"
#include "cli/cli_names.h"
#include "cli/year_run.h"
#include "files/settings_file.h"
#include "season/week_rules.h"
#include "season/week_simulator.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage =
    "sim KEY (--weeks N | --to STAGE | --seasons N) [--no-logs] [--no-save] [--draft V] [--stop-when-fired]";
constexpr const char* kSimulateCaption = "Simulate Games";

// The user's team is his assistants' for the run; the settings file and the saved game keep
// his own choices.
constexpr GameOptions::Word kAssistantWords[] = {
    GameOptions::ScoutsManageDepthCharts, GameOptions::AssistantsMinorDecisions,
    GameOptions::AssistantsRecruit, GameOptions::ScoutsSetGamePlan, GameOptions::PresidentHiresStaff};

bool UserPlaysIn(League& league, int week) {
    const int user = league.header[CLeagueHeader::UserSchool];
    return user >= 0 && user < league.num_schools() &&
           league.schedule_entry(user, week)[ScheduleEntry::Opponent] < kOpenWeek;
}

bool ParseCount(const std::string& text, long low, long high, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

struct SimArgs {
    int weeks = -1;
    int seasons = -1;
    std::optional<SimStop> to;
    bool logs = true, save = true;
    OffSeasonOptions off_season;
};

// Nullopt on a usage error.
std::optional<SimArgs> ParseSimArgs(const CliArgs& args) {
    SimArgs a;
    int modes = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& word = args[i];
        const bool has_value = i + 1 < args.size();
        if (word == "--weeks" && has_value) {
            if (!ParseCount(args[++i], 1, kSeasonOverWeek, a.weeks)) return std::nullopt;
            ++modes;
        } else if (word == "--seasons" && has_value) {
            if (!ParseCount(args[++i], 1, 1000, a.seasons)) return std::nullopt;
            ++modes;
        } else if (word == "--to" && has_value) {
            a.to = ParseSimStop(args[++i]);
            if (!a.to) return std::nullopt;
            ++modes;
        } else if (word == "--draft" && has_value) {
            if (!ParseCount(args[++i], 1, kDraftVersions, a.off_season.draft_version)) return std::nullopt;
        } else if (word == "--no-logs") {
            a.logs = false;
        } else if (word == "--no-save") {
            a.save = false;
        } else if (word == "--stop-when-fired") {
            a.off_season.stop_when_fired = true;
        } else {
            return std::nullopt;
        }
    }
    if (modes != 1) return std::nullopt;
    return a;
}

// Plays the season's weeks one at a time; a new season gets a fresh week screen.
class WeekRun {
public:
    WeekRun(CliGame& game, League& league, const WeekSetup& setup, const CliContext& context)
        : game_(game), league_(league), setup_(setup), context_(context) {}

    // One week; the failure text when it could not be played.
    std::string PlayWeek() {
        const int current = league_.header[CLeagueHeader::Week];
        if (league_.header[CLeagueHeader::Stage] > RegularSeason || current > kLastGameWeek)
            return std::string(kSimulateCaption) + ": the season's games are over";
        if (!week_) {
            week_ = std::make_unique<WeekSimulator>(league_, setup_, LoadWeekNames(game_, league_),
                                                    *context_.rng, game_.prompt(), game_.progress());
            week_->OnInitDialog();
        }
        const int displayed = week_->displayed_week();
        week_->OnSimulateEntireWeek();
        played_any_ = played_any_ || week_->game_played();
        if (league_.header[CLeagueHeader::Week] == current) {
            return !week_->stop_message().empty()
                       ? week_->stop_caption() + ": " + week_->stop_message()
                       : std::string(kSimulateCaption) + ": week " + std::to_string(current) +
                             " has no game that can be played, so the season cannot move on";
        }
        const bool playoffs = league_.header.option(GameOptions::PostSeason) == 1;
        std::printf("%d\t%s\t%d\t%s\t%s\n", league_.header[CLeagueHeader::Year],
                    WeekRoundName(displayed, playoffs).c_str(), week_->games_played_in_command(),
                    UserRecordText(league_).c_str(),
                    UserPlaysIn(league_, current) ? week_->user_game_description().c_str() : "open");
        std::fflush(stdout);
        if (league_.header[CLeagueHeader::Week] <= kLastGameWeek)
            week_->OnNextWeek();
        else
            Close();
        return {};
    }

    // The view's side when the week screen closes, and the counters it hands back.
    void Close() {
        if (!week_) return;
        FinishSimulateGames(league_, week_->engine(), played_any_);
        setup_.game_log_counter = week_->setup().game_log_counter;
        setup_.box_score_counter = week_->setup().box_score_counter;
        setup_.game_log_count = week_->setup().game_log_count;
        setup_.box_score_count = week_->setup().box_score_count;
        week_.reset();
        played_any_ = false;
    }
    const WeekSetup& setup() const { return setup_; }

private:
    CliGame& game_;
    League& league_;
    WeekSetup setup_;
    const CliContext& context_;
    std::unique_ptr<WeekSimulator> week_;
    bool played_any_ = false;
};

// True once the run has reached where it was told to stop.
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
            return false;
    }
    return false;
}

int RunSim(const CliContext& context, const CliArgs& args) {
    if (args.size() < 3) return UsageError(kUsage);
    const auto parsed = ParseSimArgs(args);
    if (!parsed) return UsageError(kUsage);
    const SimArgs& a = *parsed;

    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    Settings& settings = game.startup().settings;
    CLeagueHeader& header = league->header;

    GameOptions options = settings.options;
    const auto saved_header_options = header;
    for (const auto word : kAssistantWords) {
        options[word] = 1;
        // The year's rules read the game's own copy of the options as well.
        header.option(word) = 1;
    }
    if (!a.logs) options[GameOptions::SaveGameLogs] = options[GameOptions::SaveBoxScores] = 0;

    WeekSetup setup;
    setup.options = options;
    setup.game_log_counter = settings.game_log_counter;
    setup.box_score_counter = settings.box_score_counter;
    setup.game_log_count = game.game_log_count();
    setup.box_score_count = game.box_score_count();
    setup.base = game.folders().universe / args[0];
    setup.folder = game.folders().universe;
    WeekRun weeks(game, *league, setup, context);

    const WeekNames names = LoadWeekNames(game, *league);
    OffSeasonRun off_season(game, *league, args[0], options, names.schools, a.off_season);

    std::string failure;
    if (a.weeks > 0) {
        for (int n = 0; n < a.weeks && failure.empty(); ++n) {
            if (n > 0 && header[CLeagueHeader::Stage] > RegularSeason) {
                failure = std::string(kSimulateCaption) + ": the season's games are over";
                break;
            }
            failure = weeks.PlayWeek();
        }
    } else {
        const int stage = header[CLeagueHeader::Stage];
        // A league year runs from its weeks to the next season's first week; in the stages after
        // End Season the calendar already shows the coming season.
        const int target_year =
            a.seasons > 0 ? header[CLeagueHeader::Year] + a.seasons - (stage >= CoachHiring ? 1 : 0) : 0;
        const bool already = a.to && *a.to != SimStop::NextSeason && *a.to != SimStop::CoachHiring &&
                             Reached(*league, *a.to, false);
        bool done = already || (a.to == SimStop::CoachHiring && stage == CoachHiring);
        while (!done && failure.empty()) {
            if (header[CLeagueHeader::Stage] <= RegularSeason) {
                failure = weeks.PlayWeek();
            } else {
                const OffSeasonRun::Step step = off_season.RunStep();
                failure = step.failure;
            }
            const bool season_start =
                header[CLeagueHeader::Stage] == SeasonBegins && header[CLeagueHeader::Week] == 1;
            if (a.seasons > 0)
                done = season_start && header[CLeagueHeader::Year] >= target_year;
            else
                done = *a.to == SimStop::NextSeason ? season_start
                                                    : Reached(*league, *a.to, off_season.TakeYearEnded());
        }
    }
    weeks.Close();

    const WeekSetup& after = weeks.setup();
    if (after.game_log_counter != settings.game_log_counter ||
        after.box_score_counter != settings.box_score_counter) {
        settings.game_log_counter = after.game_log_counter;
        settings.box_score_counter = after.box_score_counter;
        WriteSettingsFile(settings, game.commands().settings_path(), game.engine());
    }
    for (const auto word : kAssistantWords) header.option(word) = saved_header_options.option(word);
    bool saved = true;
    if (a.save) {
        const auto outcome = SaveGameFile(*league, setup.base, game.engine(), game.prompt(), game.progress());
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
    "sim KEY (--weeks N | --to STAGE | --seasons N) [--no-logs] [--no-save] [--draft V]\n"
    "        [--stop-when-fired]\n"
    "      carry a saved game forward, the user's team left to the assistants:\n"
    "      --weeks N plays N weeks as Simulate Entire Week; --to STAGE runs on to end-season,\n"
    "      coach-hiring (staff hiring when coach hiring is skipped), staff-hiring, scheduling\n"
    "      or next-season (week 1 of the coming season); --seasons N runs N whole league\n"
    "      years: the weeks, End Season, coach hiring, staff hiring, every scheduling stage\n"
    "      skipped and Pre-Season Processing. A dismissed coach takes the best post offered\n"
    "      (with --stop-when-fired the run ends there, exit code 1). --draft V (1-5) writes\n"
    "      the year-end draft file bkwVYYYY.faf into the universe folder. One tab-separated\n"
    "      line per week (year, round, games, the user's record, his game or 'open') and per\n"
    "      step (year, stage, what ran, the user's school, his record); game logs and box\n"
    "      scores by the options unless --no-logs; the league is saved under KEY at the end\n"
    "      unless --no-save",
    &RunSim);

}  // namespace
}  // namespace elm::cli
