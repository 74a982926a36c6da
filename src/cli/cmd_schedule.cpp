// elmsworth-cli schedule: the Scheduling dialog of Progress > Schedule Request from the command
// line. It shows the user's weeks, the schools he may ask with the weeks open for both, and the
// dialog's notes (the answer to his last request, an offer waiting for him); it makes one request
// per stage, or skips a stage, with the dialog's own rules. The dialog closes when the command
// ends: once the tenth stage is done, pre-season processing runs and the new season begins.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_game.h"
#include "cli/cli_names.h"
#include "cli/year_run.h"
#include "season/scheduling_phase.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage = "schedule KEY [ask SCHOOL WEEK SITE | skip]";
constexpr const char* kCaption = "Schedule Request";

// The site words of a request, site types 0 to 3 in the dialog's order.
constexpr const char* kSiteWords[] = {"home", "away", "home-away", "away-home"};

struct Request {
    enum class Kind { Show, Ask, Skip } kind = Kind::Show;
    int school = -1;
    int week = 0;
    int site = -1;
};

// The request the words make; nothing when they make none, with `why` saying what was wrong.
std::optional<Request> ParseRequest(const CliArgs& args, std::string& why) {
    Request r;
    if (args.size() == 1) return r;
    if (args[1] == "skip") {
        r.kind = Request::Kind::Skip;
        if (args.size() == 2) return r;
        why = "skip takes nothing after it";
        return std::nullopt;
    }
    if (args[1] != "ask") {
        why = "the request is ask SCHOOL WEEK SITE or skip, not '" + args[1] + "'";
        return std::nullopt;
    }
    if (args.size() != 5) {
        why = "ask takes SCHOOL, WEEK and SITE (home, away, home-away or away-home)";
        return std::nullopt;
    }
    r.kind = Request::Kind::Ask;
    for (int t = 0; t < 4; ++t)
        if (args[4] == kSiteWords[t]) r.site = t;
    if (!ParseNumber(args[2], 0, kMaxSchools - 1, r.school))
        why = TakesNumber("SCHOOL", 0, kMaxSchools - 1) + " (a school's index, 'report KEY schools')";
    else if (!ParseNumber(args[3], 1, kSchedulingWeeks, r.week))
        why = TakesNumber("WEEK", 1, kSchedulingWeeks) + " (a week of the regular season)";
    else if (r.site < 0)
        why = "SITE is home, away, home-away or away-home, not '" + args[4] + "'";
    if (!why.empty()) return std::nullopt;
    return r;
}

std::string SchoolName(const TeamNames& names, int school) {
    if (school >= 0 && school < names.count()) return names.names[static_cast<std::size_t>(school)];
    return "School " + std::to_string(school);
}

std::string WeeksText(const std::vector<int>& weeks) {
    std::string text;
    for (const int w : weeks) text += (text.empty() ? "" : ",") + std::to_string(w);
    return text.empty() ? "-" : text;
}

// The dialog's notes as the command line gives them: its buttons are commands here.
std::string CommandLineNotes(std::string notes, const std::string& key) {
    const std::string button = "hit the Skip Remaining Stages button";
    const std::string command = "skip the remaining stages with 'schedule " + key + " skip'";
    for (auto at = notes.find(button); at != std::string::npos; at = notes.find(button, at + command.size()))
        notes.replace(at, button.size(), command);
    return notes;
}

// What the dialog shows: its title, the user's games, his weeks, the schools he may ask with the
// weeks open for both, and the notes, after `first_note` when there is one.
void PrintView(const SchedulingPhase& phase, const TeamNames& names, const std::string& key,
               const std::string& first_note) {
    const SchedulingView& v = phase.view();
    std::string out = v.title + "\n";
    out += "Games\t" + std::to_string(phase.user_game_count()) + "\n";
    out += "Week\tOpponent\tScheduled\n";
    for (const SchedulingWeekRow& w : v.weeks) {
        std::string scheduled = w.scheduled;
        if (scheduled == " ") scheduled.clear();
        out += std::to_string(w.week) + "\t" + w.opponent + "\t" + scheduled + "\n";
    }
    out += "School\tName\tOpen weeks\n";
    if (v.school_choice_enabled)
        for (const int s : v.available_schools)
            out += std::to_string(s) + "\t" + SchoolName(names, s) + "\t" + WeeksText(phase.RequestWeeks(s)) +
                   "\n";
    // The notes as lines, without the blanks the dialog leaves at their ends.
    std::string notes;
    for (const char c : first_note + CommandLineNotes(v.notes, key)) {
        if (c == '\r') continue;
        if (c == '\n')
            while (!notes.empty() && notes.back() == ' ') notes.pop_back();
        notes += c;
    }
    while (!notes.empty() && (notes.back() == '\n' || notes.back() == ' ')) notes.pop_back();
    out += "Notes\n" + notes + "\n";
    std::fputs(out.c_str(), stdout);
}

// Why the dialog's form would not make this request; empty when it would.
std::string RequestRefusal(const SchedulingPhase& phase, const TeamNames& names, const Request& r,
                           const std::string& key) {
    const SchedulingView& v = phase.view();
    if (!v.school_choice_enabled) {
        std::string notes = CommandLineNotes(v.notes, key);
        for (auto at = notes.find("\r\n"); at != std::string::npos; at = notes.find("\r\n", at))
            notes.replace(at, 2, " ");
        return "no request can be made now: " + notes;
    }
    if (std::find(v.available_schools.begin(), v.available_schools.end(), r.school) ==
        v.available_schools.end())
        return SchoolName(names, r.school) + " (" + std::to_string(r.school) +
               ") cannot be asked: 'schedule KEY' lists the schools that can (of another conference, not "
               "yet on your schedule, with fewer than 11 games and a week open for both)";
    const std::vector<int> weeks = phase.RequestWeeks(r.school);
    if (std::find(weeks.begin(), weeks.end(), r.week) == weeks.end())
        return "week " + std::to_string(r.week) + " is not open for both you and " +
               SchoolName(names, r.school) + "; the weeks that are: " + WeeksText(weeks);
    return {};
}

// The dialog as the command line runs it: opened, one request or skip, closed.
class CliSchedulingScreen final : public SchedulingScreen {
public:
    CliSchedulingScreen(const League& league, const Request& request, const TeamNames& names,
                        const std::string& key)
        : league_(league), request_(request), names_(names), key_(key) {}
    void Run(SchedulingPhase& phase) override {
        phase.OnInitDialog();
        std::string first_note;
        if (request_.kind == Request::Kind::Ask) {
            refusal_ = RequestRefusal(phase, names_, request_, key_);
            if (!refusal_.empty()) return;
            if (!phase.OnSubmitRequest(request_.school, request_.week, request_.site))
                refusal_ = "the request was not made";
            // A request that takes up the school's own offer is agreed there and then, before
            // the stage's answers: its answer is noted as theirs are.
            else if (OpponentIn(request_.week) == request_.school &&
                     phase.view().notes.rfind(SchoolName(names_, request_.school) + " ", 0) != 0)
                first_note = SchoolName(names_, request_.school) + " accepted your offer.\r\n\r\n";
        } else if (request_.kind == Request::Kind::Skip) {
            const int stage_before = stage();
            phase.OnSkipStage();
            if (stage() == stage_before) refusal_ = "the stage was not skipped";
        }
        if (refusal_.empty()) PrintView(phase, names_, key_, first_note);
    }
    const std::string& refusal() const { return refusal_; }

private:
    int stage() const { return league_.header[CLeagueHeader::SchedulingStage]; }
    // The index of the user's opponent in `week`; no school's index for an open week.
    int OpponentIn(int week) const {
        const int user = league_.header[CLeagueHeader::UserSchool];
        return league_.schedule_entry(user, week)[ScheduleEntry::Opponent] - 1;
    }

    const League& league_;
    Request request_;
    const TeamNames& names_;
    const std::string& key_;
    std::string refusal_;
};

int RunSchedule(const CliContext& context, const CliArgs& args) {
    if (args.empty()) return UsageError(kUsage);
    if (!CheckGameKey(args[0])) return kExitUsage;
    std::string why;
    const auto request = ParseRequest(args, why);
    if (!request) return UsageError(kUsage, why);

    CliGame game(context);
    const auto league =
        game.Load(args[0], request->kind == Request::Kind::Show ? LockUse::Read : LockUse::Change);
    if (!league) return 1;
    const CLeagueHeader& h = league->header;
    if (h[CLeagueHeader::Stage] != Scheduling) {
        std::fprintf(stderr,
                     "%s: schedule requests are made at the scheduling stage; the league is at the %s stage "
                     "('sim %s --to scheduling' moves it there)\n",
                     kCaption, StageWord(h[CLeagueHeader::Stage]), args[0].c_str());
        return 1;
    }
    if (request->kind == Request::Kind::Ask && request->school >= league->num_schools()) {
        std::fprintf(stderr, "elmsworth-cli: the league has schools 0 to %d\n", league->num_schools() - 1);
        return kExitUsage;
    }
    const TeamNames names = LoadWeekNames(game, *league).schools;
    CliSchedulingScreen screen(*league, *request, names, args[0]);
    if (request->kind == Request::Kind::Show) {
        // Looking changes nothing: the dialog is opened and closed without its closing steps.
        CLeagueEngine& engine = game.engine();
        SchedulingPhase phase(*league, engine, game.prompt(), names);
        screen.Run(phase);
        return 0;
    }
    // The dialog closes when the command ends, as Schedule Request closes it: after the tenth
    // stage the pre-season processing runs with the program's options.
    OffSeasonRun year(game, *league, args[0], game.settings().options, names, OffSeasonOptions{});
    year.ScheduleRequest(screen);
    if (!screen.refusal().empty()) {
        std::fprintf(stderr, "%s: %s\n", kCaption, screen.refusal().c_str());
        return 1;
    }
    if (h[CLeagueHeader::Stage] == SeasonBegins)
        std::printf("%d\t%s\tPre-Season Processing\n", h[CLeagueHeader::Year], StageWord(SeasonBegins));
    const auto saved = SaveGameFile(*league, game.folders().universe / args[0], game.output(), game.prompt(),
                                    game.progress());
    return saved.game_written && saved.record_book_written ? 0 : 1;
}

const CliHelp kScheduleHelp = {
    "  ask SCHOOL WEEK SITE   request a game with SCHOOL (its index) in WEEK, SITE home, away,\n"
    "                         home-away (home this year, away the next) or away-home\n"
    "  skip                   skip this stage (Skip Stage)",
    "nothing without ask or skip; with them the saved game KEY: the request, the stage it resolves "
    "and every school's answers and requests of that stage; after the tenth stage the pre-season "
    "processing of the new season. A request the dialog would not make changes nothing.",
    "schedule 00000001 ask 12 3 away",
    "Only at the scheduling stage (stage 5; 'sim KEY --to scheduling'). Each line after the "
    "title: the user's games, his weeks 1-15 (opponent and the agreement), the schools he may ask "
    "with the weeks open for both, and the dialog's notes, which say how the last request was "
    "answered and which school has offered him a game (ask it back for that week with the site "
    "it offered, seen from your side, to take it). One request a stage: each ask or skip resolves "
    "the stage, in which every school answers and makes its requests. Skipping the final stage "
    "with fewer than 11 games asks 'Confirm Stage Skip' and answers Yes. 'sim KEY --to "
    "next-season' skips every remaining stage."};

const CliRegistration kSchedule(
    "schedule",
    "schedule KEY [ask SCHOOL WEEK SITE | skip]\n"
    "      the Scheduling dialog at the scheduling stage: prints the user's weeks, the schools\n"
    "      he may ask with the weeks open for both, and the notes (the answer to his last\n"
    "      request, offers made to him); 'ask' requests a game (SITE home, away, home-away or\n"
    "      away-home) and 'skip' skips the stage, each resolving the stage, then prints the\n"
    "      dialog again and saves the league; after the tenth stage the new season begins",
    &RunSchedule, kScheduleHelp);

}  // namespace
}  // namespace elm::cli
