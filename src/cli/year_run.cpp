/*
 * Runs the off-season headlessly for elmsworth-cli. The OffSeasonRun constructor wires the
 * CliGame's engine, prompt, clock, settings and save command into one YearServices bundle that
 * every stage handler receives. RunStep reads the league's current stage and runs the matching
 * handler: end season, begin staff hiring, begin scheduling or scheduling. Each successful step
 * prints a tab-separated line with the year, stage word, event, user school and record. A Step
 * carrying failure text ends the run. Free helpers parse `sim --to` words, name stages and format
 * the user's win-loss record.
 */
#include "cli/year_run.h"

#include <cstdio>
#include <functional>
#include <utility>

#include "career/career_rules.h"
#include "career/coaching_opportunities.h"
#include "career/staff_hiring.h"
#include "cli/staff_kinds.h"
#include "files/settings_file.h"
#include "platform/fatal_error.h"
#include "season/scheduling_phase.h"
#include "shell/new_league_files.h"

namespace elm::cli {
namespace {

// Pairs each word `sim --to` accepts with its SimStop; the order of kStopWords is both the lookup
// order and the order SimStopWords lists.
struct StopWord {
    const char* word;
    SimStop stop;
};
constexpr StopWord kStopWords[] = {{"end-season", SimStop::EndSeason},
                                   {"coach-hiring", SimStop::CoachHiring},
                                   {"staff-hiring", SimStop::StaffHiring},
                                   {"scheduling", SimStop::Scheduling},
                                   {"next-season", SimStop::NextSeason}};

// Builds the "CAPTION: message" form that Step.failure carries.
std::string Failure(const StageResult& r) { return r.caption + ": " + r.text; }

// The scheduling stages skipped as before; once they end, `tell` hears how many games the user's
// school has.
class SkipAndCount final : public SchedulingScreen {
public:
    // user_ is the school whose game count is reported; tell_ is called once, after every
    // remaining stage has been skipped.
    SkipAndCount(int user, std::function<void(int)> tell) : user_(user), tell_(std::move(tell)) {}
    void Run(SchedulingPhase& phase) override {
        // The stages are resolved first, so the count is taken from the finished schedule.
        SkipRemainingStages().Run(phase);
        tell_(phase.Games(user_));
    }

private:
    int user_;
    std::function<void(int)> tell_;
};

}  // namespace

// Matching is exact and case-sensitive; an unknown word gives nullopt.
std::optional<SimStop> ParseSimStop(const std::string& word) {
    for (const StopWord& w : kStopWords)
        if (word == w.word) return w.stop;
    return std::nullopt;
}

std::string SimStopWords() {
    std::string text;
    const std::size_t count = std::size(kStopWords);
    for (std::size_t k = 0; k < count; ++k)
        text += std::string(k == 0 ? "" : k + 1 == count ? " or " : ", ") + kStopWords[k].word;
    return text;
}

// A stage value outside the named ones prints "unknown" rather than failing.
const char* StageWord(int stage) {
    switch (stage) {
        case SeasonBegins:
            return "season-begins";
        case RegularSeason:
            return "regular-season";
        case EndSeason:
            return "end-season";
        case CoachHiring:
            return "coach-hiring";
        case StaffHiring:
            return "staff-hiring";
        case Scheduling:
            return "scheduling";
        default:
            return "unknown";
    }
}

std::string UserRecordText(const League& league) {
    const int user = league.header[CLeagueHeader::UserSchool];
    // An out-of-range user school gives "0-0" instead of reading the schedule.
    if (user < 0 || user >= league.num_schools()) return "0-0";
    int wins = 0, losses = 0, ties = 0;
    // Unplayed weeks are skipped, and a result that is not win, loss or tie counts toward nothing.
    // For example, 7 wins and 3 losses give "7-3"; adding one tie gives "7-3-1".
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

OffSeasonRun::OffSeasonRun(CliGame& game, League& league, const std::string& key, const GameOptions& options,
                           const TeamNames& school_names, const OffSeasonOptions& run_options)
    : game_(game),
      league_(league),
      engine_(game.engine()),
      school_names_(school_names),
      run_options_(run_options),
      grades_([this](const YearEndGrades& grades) {
          // A draft_version below 1 asks for no draft file. Otherwise the request holds the
          // version and that version's default file name for the grades' year, in the universe
          // folder.
          if (run_options_.draft_version < 1) return DraftRequest{};
          return DraftRequest{
              run_options_.draft_version,
              game_.folders().universe / DraftDefaultFileName(run_options_.draft_version, grades.year)};
      }),
      services_{.engine = engine_,
                .prompt = game.prompt(),
                .progress = game.progress(),
                .clock = game.clock(),
                .options = options,
                .settings = &game.settings(),
                .data_folder = game.folders().install,
                .school_names = &school_names_,
                .grades = &grades_},
      people_names_(game.startup().name_counts) {
    // The league and the engine must be the same one, since services_ hands both to every stage
    // handler.
    AssertSameLeague(league_, engine_);
    // people_names_ is declared after services_, so its address is stored here, once both members
    // are built.
    services_.people_names = &people_names_;
    services_.game_number = GameKeyNumber(key);
    // The startup names use the same game number as the services.
    game.startup().names.game_number = services_.game_number;
    services_.draft_names = DraftNames(game.name_libraries());
    // The autosave is the Game menu's Save Game of the game open under its key.
    game.startup().state.game_open = true;
    game.startup().state.named = true;
    game.startup().names.current_base = game.commands().BaseOf(key);
    // When run_options_.save is false, save_game stays unset.
    if (run_options_.save) services_.save_game = [&game](const League& l) { game.commands().SaveGame(&l); };
    // A year end whose head-coach records cannot be kept fails as a year end does: the run takes
    // the step back.
    services_.write_settings = [&game](const Settings& settings) {
        // Throwing FatalError lets EndSeason's catch restore gm_records before the error goes on.
        if (!game.WriteSettingsQuietly(settings))
            throw FatalError(game.SettingsNotWrittenMessage(), kSettingsNotWrittenCaption);
    };
}

void OffSeasonRun::PrintLine(const std::string& what) const { PrintLine(what, UserRecordText(league_)); }

void OffSeasonRun::PrintLine(const std::string& what, const std::string& record) const {
    const int user = league_.header[CLeagueHeader::UserSchool];
    // An out-of-range user index prints as its raw number instead of a name.
    const std::string school = user >= 0 && user < school_names_.count()
                                   ? school_names_.names[static_cast<std::size_t>(user)]
                                   : std::to_string(user);
    std::printf("%d\t%s\t%s\t%s\t%s\n", league_.header[CLeagueHeader::Year],
                StageWord(league_.header[CLeagueHeader::Stage]), what.c_str(), school.c_str(),
                record.c_str());
    // Each line is flushed so it is out before the next step runs.
    std::fflush(stdout);
}

bool OffSeasonRun::TakeOfferedPost() {
    // A negative school means no post is offered, so nothing is accepted.
    const int school = FirstCoachingOpportunity(league_);
    if (school < 0) return false;
    // The run's answer is the player's: Yes to "Confirm Decision", written beside its messages.
    PrintingPrompt yes(true, stderr);
    return CoachingOpportunities(league_).AcceptJob(school, yes) == AcceptJobOutcome::Accepted;
}

OffSeasonRun::Step OffSeasonRun::RunStep() {
    // Stages before the year end fall to default, which fails with a message that the weeks must
    // be played first.
    switch (league_.header[CLeagueHeader::Stage]) {
        case elm::EndSeason:
            return EndSeason();
        case CoachHiring:
            return BeginStaffHiring();
        case StaffHiring:
            return BeginScheduling();
        case elm::Scheduling:
            return Scheduling();
        default:
            return {"", "Progress: the season's weeks come first"};
    }
}

OffSeasonRun::Step OffSeasonRun::EndSeason() {
    // The year end clears the schedule for the coming season: the line shows the record of the
    // season it closed.
    const std::string finished = UserRecordText(league_);
    // A year end taken back takes its head-coach records back with it.
    Settings& settings = game_.settings();
    // gm_records is copied before the year end and restored if anything throws, then the exception
    // is rethrown. A failed year end therefore leaves the head-coach records as they were.
    const auto records = settings.gm_records;
    StageResult r;
    try {
        r = OnEndSeason(league_, services_);
    } catch (...) {
        settings.gm_records = records;
        throw;
    }
    // A year end that did not run is a failure, and year_ended_ stays false.
    if (!r.ran) return {"", "Confirm Season End: the season did not end"};
    // TakeYearEnded reads this flag and clears it.
    year_ended_ = true;
    PrintLine("End Season", finished);
    return {"End Season", ""};
}

OffSeasonRun::Step OffSeasonRun::BeginStaffHiring() {
    StageResult r = OnBeginStaffHiring(league_, services_);
    // This path is taken only when the refusal is the dismissal caption and stop_when_fired is
    // off. If no post can be taken, the original refusal stands and becomes the failure text.
    if (r.refused() && r.caption == kUnemployedCaption && !run_options_.stop_when_fired) {
        // Dismissed: take the best post offered, as accept-job does without a school.
        if (TakeOfferedPost()) {
            PrintLine("New Coaching Opportunities");
            // After the new post is accepted, staff hiring is tried again.
            r = OnBeginStaffHiring(league_, services_);
        }
    }
    // A refusal carries its own "CAPTION: message"; a run without one gets the generic "not open"
    // text.
    if (!r.ran) return {"", r.refused() ? Failure(r) : "Begin Staff Hiring: not open"};
    PrintLine("Begin Staff Hiring");
    return {"Begin Staff Hiring", ""};
}

void OffSeasonRun::HireForOpenPosts() {
    // One line per filled post, e.g. "Hired TITLE (scout 12)", with the staff-kind word `hire`
    // uses and the person's index.
    for (const OpenPostHire& hire : HireForUserOpenPosts(league_, engine_))
        PrintLine(std::string("Hired ") + PostTitle(hire.post) + " (" +
                  StaffKindWordOf(KindOfPost(hire.post)) + " " + std::to_string(hire.person) + ")");
}

OffSeasonRun::Step OffSeasonRun::BeginScheduling() {
    HireForOpenPosts();
    const StageResult r = OnBeginScheduling(league_, services_);
    if (!r.ran) return {"", r.refused() ? Failure(r) : "Begin Scheduling: not open"};
    PrintLine("Begin Scheduling");
    return {"Begin Scheduling", ""};
}

OffSeasonRun::Step OffSeasonRun::Scheduling() {
    // The callback prints the game count when the scheduling stages finish, before the Pre-Season
    // line.
    SkipAndCount screen(league_.header[CLeagueHeader::UserSchool], [this](int games) {
        PrintLine("Scheduling done: " + std::to_string(games) + (games == 1 ? " game" : " games"));
    });
    const StageResult r = OnScheduleRequest(league_, services_, screen);
    // Success needs both ran and the stage back at SeasonBegins; a run that leaves the stage
    // anywhere else counts as unfinished.
    if (!r.ran || league_.header[CLeagueHeader::Stage] != SeasonBegins)
        return {"", "Schedule Request: the scheduling phase did not finish"};
    PrintLine("Pre-Season Processing");
    return {"Pre-Season Processing", ""};
}

bool OffSeasonRun::ScheduleRequest(SchedulingScreen& screen) {
    // Unlike the Scheduling step, this prints no line and does not check the stage it leaves; only
    // ran is returned.
    return OnScheduleRequest(league_, services_, screen).ran;
}

}  // namespace elm::cli
