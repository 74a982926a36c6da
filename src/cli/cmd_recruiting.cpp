// elmsworth-cli board, recruit and report KEY recruiting: the user's recruiting board of a
// saved game, its actions and its printed list.

#include <array>
#include <cstdio>
#include <string>

#include "cli/recruiting_session.h"
#include "cli/views.h"
#include "cli/year_run.h"
#include "files/saved_game.h"
#include "platform/random.h"
#include "season/week_simulator.h"

namespace elm::cli {
namespace {

// The board options come after KEY, so RunBoard hands ParseBoardOptions the arguments from index 1
// on. The registration below prints this same string as the first line of its usage.
constexpr const char* kBoardUsage =
    "board KEY [--view V] [--mode M] [--committed] [--state S] [--position P] [--hide 0123] [--test LO HI] [--sort C]";
// The action word must match one of these six names exactly. The only fourth word allowed is --yes
// or --no, and without it the answer is No.
constexpr const char* kRecruitUsage =
    "recruit KEY phone|visit|request|offer|revoke|bribe RECRUIT [--yes|--no]";
// Here the board options start after the word "recruiting", at index 2.
constexpr const char* kReportUsage = "report KEY recruiting [board options]";
// Each refusal from BoardClosedText starts with this caption.
constexpr const char* kRecruitCaption = "Recruit Players";

// Why `recruit` is refused while the week screen would not open the board.
std::string BoardClosedText(const League& league, const std::string& key) {
    // Only two reasons are told apart. A stage past EndSeason gets the out-of-season text. Any
    // other stage is taken to mean the current week's games have begun, because RunRecruit calls
    // this only once RecruitingBoardOpen has said no.
    const CLeagueHeader& h = league.header;
    const int stage = h[CLeagueHeader::Stage];
    if (stage > EndSeason)
        return std::string(kRecruitCaption) +
               ": the recruiting board opens only in the season's stages, "
               "from its first week to End Season; the league is at the " +
               StageWord(stage) + " stage, and recruiting opens again in week 1 of the " +
               std::to_string(h[CLeagueHeader::Year]) + " season ('sim " + key + " --to next-season')";
    // The week named is the league header's current week, the one whose games have started.
    const int week = h[CLeagueHeader::Week];
    return std::string(kRecruitCaption) +
           ": the recruiting board opens before the week's first game, and week " + std::to_string(week) +
           "'s games have begun; it opens again once the week is played ('sim " + key + " --weeks 1')";
}

// This loads the game without the Change lock and saves nothing. The board is only opened, filled
// and printed, so the command always exits 0 once the game has loaded.
int RunBoard(const CliContext& context, const CliArgs& args) {
    if (args.empty()) return UsageError(kBoardUsage);
    if (!CheckGameKey(args[0])) return kExitUsage;
    RecruitingBoardSettings settings;
    if (!ParseBoardOptions(args, 1, settings)) return UsageError(kBoardUsage);
    CliGame game(context);
    auto league = game.Load(args[0]);
    if (!league) return 1;
    // No prompt answer is set up here, unlike in RunRecruit, because listing asks no questions.
    RecruitingBoard board(game.engine(), game.prompt(), LoadRecruitingNames(game, *league), settings);
    // The board is opened before FillList, in the same order RunReport and RunRecruit use.
    board.Open();
    const BoardList list = board.FillList();
    // Each row starts with the recruit's table index, which `recruit` takes.
    std::string out = "Recruit";
    // The heading line has one more column than the data columns, the leading "Recruit". So
    // heading k+1 sits above cell k of every row.
    for (const BoardColumn& column : list.columns) out += "\t" + column.heading;
    out += '\n';
    for (const BoardListRow& row : list.rows) {
        out += std::to_string(row.recruit);
        // Cell c is read together with list.columns[c], so each row's cells are taken one for one
        // with the list's columns.
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            out += '\t';
            // The list draws the position as a labelled tile; here it is the label.
            out += list.columns[c].position_tile
                       ? RecruitingBoard::PositionAbbreviation(board.row(row.recruit).position)
                       : row.cells[c];
        }
        out += '\n';
    }
    // After a blank line, what is left of the week's contacts, as the board shows it beside
    // the list.
    const RemainingContacts left = board.Remaining();
    // The five counts sit in the same order as kRemainingContactLabels, which the loop below
    // indexes from 0 to 4. Reordering either one mislabels the counts.
    const std::array<int, 5> values = {left.phone_calls, left.visit_requests, left.travel_budget,
                                       left.scholarships, left.class_size};
    out += '\n';
    for (std::size_t k = 0; k < values.size(); ++k)
        out += std::string(kRemainingContactLabels[k]) + '\t' + std::to_string(values[k]) + '\n';
    // The whole text is built first and then written in one call.
    std::fputs(out.c_str(), stdout);
    return 0;
}

// Unlike RunBoard, this does not check the key itself. The report command's dispatcher checks it
// before it reaches this view.
int RunReport(const CliContext& context, const CliArgs& args) {
    if (args.size() < 2 || args[1] != "recruiting") return UsageError(kReportUsage);
    RecruitingBoardSettings settings;
    if (!ParseBoardOptions(args, 2, settings)) return UsageError(kReportUsage);
    CliGame game(context);
    auto league = game.Load(args[0]);
    if (!league) return 1;
    RecruitingBoard board(game.engine(), game.prompt(), LoadRecruitingNames(game, *league), settings);
    board.Open();
    // PrintReportLines strips each line's trailing CR-LF before printing.
    PrintReportLines(board.PrintReport(board.FillList()));
    return 0;
}

// Exactly KEY, ACTION and RECRUIT are needed, with at most the one answer option after them.
int RunRecruit(const CliContext& context, const CliArgs& args) {
    if (args.size() < 3 || args.size() > 4) return UsageError(kRecruitUsage);
    if (!CheckGameKey(args[0])) return kExitUsage;
    const std::string& action = args[1];
    bool yes = false;
    if (args.size() == 4) {
        if (args[3] != "--yes" && args[3] != "--no") return UsageError(kRecruitUsage, NoOption(args[3]));
        yes = args[3] == "--yes";
    }
    int recruit = 0;
    std::string why;
    // This first range check only stops absurd numbers before loading. The real bound is the class
    // size, which is checked once the league is loaded.
    if (!ReadNumber("RECRUIT", args[2], 0, 1000000, recruit, why)) return UsageError(kRecruitUsage, why);
    using Action = RecruitReply (RecruitingBoard::*)(int);
    Action act = nullptr;
    if (action == "phone") act = &RecruitingBoard::OnPhoneRecruit;
    if (action == "visit") act = &RecruitingBoard::OnVisitHome;
    if (action == "request") act = &RecruitingBoard::OnRequestVisit;
    if (action == "offer") act = &RecruitingBoard::OnOfferScholarship;
    if (action == "revoke") act = &RecruitingBoard::OnRevokeOffer;
    if (action == "bribe") act = &RecruitingBoard::OnOfferBribe;
    if (!act)
        return UsageError(kRecruitUsage,
                          "there is no action '" + action +
                              "'; the actions are phone, visit, request, offer, revoke and bribe");

    CliGame game(context);
    // The Change lock is taken because a successful action saves the game.
    auto league = game.Load(args[0], LockUse::Change);
    if (!league) return 1;
    // An index at or past the class size is refused. For example, with 300 recruits, 300 fails
    // with "0 to 299". With no recruits at all, every index fails.
    if (recruit >= static_cast<int>(league->recruits.size())) {
        std::fprintf(stderr, "elmsworth-cli: the class has recruits 0 to %d\n",
                     static_cast<int>(league->recruits.size()) - 1);
        return kExitUsage;
    }
    // The week screen is where the board opens: outside its stages and weeks nothing is asked.
    if (!RecruitingBoardOpen(*league)) {
        std::fprintf(stderr, "%s\n", BoardClosedText(*league, args[0]).c_str());
        return 1;
    }
    // The bribe's question is answered as the command line said, and shown on standard error.
    PrintingPrompt prompt(yes, stderr);
    // The board gets the command line's prompt rather than game.prompt(), so a bribe's
    // confirmation gets the --yes or --no answer. Saving below still uses game.prompt().
    RecruitingBoard board(game.engine(), prompt, LoadRecruitingNames(game, *league));
    board.Open();
    // The board's own checks come first, as its buttons would have them.
    const RecruitReply reply = (board.*act)(recruit);
    // The board's message is printed whether or not the action went through, so a refusal still
    // shows its reason.
    if (!reply.text.empty()) std::printf("%s: %s\n", reply.caption.c_str(), reply.text.c_str());
    // A refused action returns before the save, so the saved game's files stay as they were.
    if (!reply.acted) return 1;
    const auto outcome = SaveGameFile(*league, game.folders().universe / args[0], game.output(),
                                      game.prompt(), game.progress());
    // The run fails if either the game file or the record book could not be written.
    return outcome.game_written && outcome.record_book_written ? 0 : 1;
}

// These are the option lines, the files written ("nothing"), an example and a note, in that order,
// as kRecruitHelp below lays them out.
const CliHelp kBoardHelp = {
    "  --view V       the column view, 0-5\n"
    "  --mode M       0 all players of a state or position, 1 the top 100, 2 contacted only\n"
    "  --committed    list the committed recruits instead of the uncommitted\n"
    "  --state S      only state S (1-51; 0 all)\n"
    "  --position P   only position P (1-16; 0 all)\n"
    "  --hide 0123    hide the interest colours given\n"
    "  --test LO HI   only test scores from LO to HI\n"
    "  --sort C       sort by column C of the view",
    "nothing.", "board 00000001 --mode 1 --view 4", ""};
// The usage text is the usage string followed by the long description. RunBoard runs the command.
const CliRegistration kBoard(
    "board",
    std::string(kBoardUsage) +
        "\n      the user's recruiting board of a saved game: the listed rows, "
        "tab-separated,\n      each after its recruit's index, under the column headings (V column view 0-5, "
        "M 0 all "
        "players, 1 top 100,\n      2 contacted only; S state 1-51 ('report KEY states' names them), P "
        "position 1-16, 0\n      for all; --hide the interest colours 0-3; C the sort column); then, "
        "after a blank\n      line, the calls, visits and scholarships left this week and the class size",
    &RunBoard, kBoardHelp);
// Its notes describe when the board is open, the same rule RunRecruit checks through
// RecruitingBoardOpen before it acts.
const CliHelp kRecruitHelp = {
    "  phone|visit|request|offer|revoke|bribe   the action: phone call, home visit, requested\n"
    "                                           visit, scholarship offer or its revocation, bribe\n"
    "  RECRUIT                                  the recruit's index ('board' prints it first)\n"
    "  --yes                                    answer Yes to the bribe's question (default --no)",
    "the saved game KEY: the action and the recruit's answer. A refused action changes nothing.",
    "recruit 00000001 phone 12",
    "Only where the week screen opens the board: from the season's first week to End Season, before "
    "any game of the current week is played (always at week 21). From coach hiring to the end of "
    "scheduling it is refused with the reason and nothing is written. With Assistants handle "
    "recruiting on ('options KEY') the assistants also recruit for the user's school in each "
    "week's recruiting pass."};
// The long description repeats the exit rule from RunRecruit: a refused action exits 1 and writes
// nothing.
const CliRegistration kRecruit(
    "recruit",
    std::string(kRecruitUsage) +
        "\n      one recruiting action of the user's school on recruit RECRUIT (table "
        "index\n      from 0); prints CAPTION: text and saves; a refused action "
        "changes nothing\n      and exits 1; --yes confirms a bribe (the default is No)",
    &RunRecruit, kRecruitHelp);
// This is registered as a report under the name "recruiting", which the report command matches
// against its second word.
const ReportViewRegistration kReport(
    "recruiting",
    "recruiting [board options]\n"
    "  the printed list of the recruiting board under the same options as 'board'",
    &RunReport);

}  // namespace
}  // namespace elm::cli
