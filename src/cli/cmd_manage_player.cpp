// elmsworth-cli manage-player: one action of the Manage Player screen on a player of the user's
// school, answered Yes to its confirmation; prints what the screen would say and the change,
// and saves the league after a change.

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "cli/team_views.h"
#include "team/manage_player.h"
#include "team/player_names.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage =
    "manage-player KEY ID release|scholarship|time-block|redshirt|number N|position P|time S H W B R";

// Label matches are tried first, then a plain number from 1 to kPositionCount; 0 means neither
// matched, and the caller treats it as a refusal because positions start at 1. For example, "3"
// matches no label and is then read as position 3.
int PositionArg(const std::string& text) {
    for (int p = 1; p <= kPositionCount; ++p)
        if (text == PositionLabel(p)) return p;
    int p = 0;
    return ParseNumber(text, 1, kPositionCount, p) ? p : 0;
}

// Joins the labels with ", " and puts " or " before the last, so three labels A, B and C read "A,
// B or C"; the text given is quoted back at the end.
std::string PositionArgText(const std::string& text) {
    std::string labels;
    for (int p = 1; p <= kPositionCount; ++p)
        labels += std::string(p == 1                ? ""
                              : p == kPositionCount ? " or "
                                                    : ", ") +
                  std::string(PositionLabel(p));
    return "position takes a position, " + labels + ", or its number from 1 to " +
           std::to_string(kPositionCount) + ", not '" + text + "'";
}

// What is wrong with the action's words, or nothing: the action known, with its operands.
std::string ActionWordsWrong(const CliArgs& args) {
    // args[2] exists because RunManagePlayer refuses fewer than three words before calling this.
    const std::string& action = args[2];
    const bool bare =
        action == "release" || action == "scholarship" || action == "time-block" || action == "redshirt";
    // An unknown action is refused before any operand count is checked, so a misspelt action is
    // always named as such.
    if (!bare && action != "number" && action != "position" && action != "time")
        return "there is no action '" + action +
               "'; the actions are release, scholarship, time-block, redshirt, number, position and time";
    // The counts include KEY, ID and the action: bare actions take exactly 3 words, number and
    // position 4, and time 8 for its five shares.
    if (bare && args.size() != 3) return action + " takes nothing after it";
    if ((action == "number" || action == "position") && args.size() != 4)
        return action + (action == "number" ? " takes the number N" : " takes the position P");
    if (action == "time" && args.size() != 8) return "time takes the five shares S H W B R";
    return {};
}

// Why Manage Player does not offer `action` for the player now, as a player would be told.
std::string WhyNot(const League& league, const PlayerManagement& manage, const std::string& action,
                   int number) {
    // Called only after a refusal; it reads the league as it stands and returns the first cause
    // that matches, so the order of the checks decides the message.
    const PlayerRecord& p = league.player(manage.player());
    const int stage = league.header[CLeagueHeader::Stage];
    const int user = league.header[CLeagueHeader::UserSchool];
    if (action == "scholarship") {
        if (p[PlayerRecord::Scholarship] != 0) return "he already has a scholarship";
        // Reached only when he has no scholarship, so the refusal is put down to the school's
        // limit.
        return "the school has no scholarship left (it holds all " +
               std::to_string(CLeagueEngine::kScholarshipLimit) + ")";
    }
    if (action == "time-block") {
        // Stages are compared by order: any stage after RegularSeason gets this message.
        if (stage > RegularSeason) return "time blocks are given only until the season's end";
        return "the school has no time blocks left";
    }
    if (action == "redshirt") {
        // Checked in order: games played this season, then a red-shirt year already used, then his
        // status.
        if (p.season(PlayerSeasonRecord::GamesPlayed) > 0) return "he has played this season";
        if (p[PlayerRecord::RedshirtUsed] > 0) return "he has already used his red-shirt year";
        switch (p[PlayerRecord::Status]) {
            case Injured:
                return "he is injured";
            case Suspended:
                return "he is suspended";
            case AcademicProbation:
                return "he is on academic probation";
            default:
                return "his status does not allow it";
        }
    }
    if (action == "number") {
        // Looks for a teammate other than this player who already wears the number; only when none
        // does is the refusal put down to his position.
        for (const int32_t index : league.RosterOf(user)) {
            const PlayerRecord& mate = league.player(index);
            if (index != manage.player() && mate[PlayerRecord::Uniform] == number)
                return "number " + std::to_string(number) + " is in use: player " +
                       std::to_string(mate[PlayerRecord::Id]) + " wears it";
        }
        return "his position does not wear number " + std::to_string(number);
    }
    if (action == "position") {
        const auto list = manage.PositionList();
        std::string offered;
        // Starts from the list's second entry. With one entry or none, the message says his weight
        // allows no other position.
        for (std::size_t k = 1; k < list.size(); ++k)
            offered += std::string(offered.empty() ? "" : ", ") + std::string(PositionLabel(list[k]));
        return offered.empty() ? "his weight allows no other position" : "his weight allows only " + offered;
    }
    // In SeasonBegins the time action falls through to the general message at the end.
    if (action == "time" && stage != SeasonBegins)
        return "the week's time is split only before the season (stage 0, season begins)";
    return "it is not offered for this player now";
}

bool Save(CliGame& game, const League& league, const std::string& key) {
    const auto outcome =
        SaveGameFile(league, game.folders().universe / key, game.output(), game.prompt(), game.progress());
    // Both the game and the record book must be written; otherwise the command ends with 1.
    return outcome.game_written && outcome.record_book_written;
}

int RunManagePlayer(const CliContext& context, const CliArgs& args) {
    // Every word is checked and parsed before the game is loaded, so bad input never locks or
    // touches the saved game.
    if (args.size() < 3) return UsageError(kUsage, "manage-player takes KEY, ID and an action");
    if (!CheckGameKey(args[0])) return kExitUsage;
    const std::string& action = args[2];
    if (const std::string wrong = ActionWordsWrong(args); !wrong.empty()) return UsageError(kUsage, wrong);
    int number = 0, position = 0;
    std::array<int, PlayerManagement::kShares> shares{};
    if (action == "number" && !ParseNumber(args[3], 1, 99, number))
        return UsageError(kUsage, TakesNumber("number", 1, 99));
    if (action == "position" && (position = PositionArg(args[3])) == 0)
        return UsageError(kUsage, PositionArgText(args[3]));
    if (action == "time") {
        // Each share must be from 0 to 100 and all five must total exactly 100: 40 20 15 15 10
        // passes, while 50 50 10 0 0 totals 110 and ends with the usage exit code.
        int total = 0;
        for (std::size_t k = 0; k < shares.size(); ++k) {
            if (!ParseNumber(args[3 + k], 0, 100, shares[k]))
                return UsageError(kUsage, TakesNumber("each share of time", 0, 100));
            total += shares[k];
        }
        if (total != 100) {
            std::fprintf(stderr, "elmsworth-cli: the five shares must total 100\n");
            return kExitUsage;
        }
    }

    CliGame game(context);
    // Loaded for change because a successful action saves. An empty result ends the command with
    // 1.
    auto league = game.Load(args[0], LockUse::Change);
    if (!league) return 1;
    const int player = FindPlayerArg(*league, args[1]);
    // A negative index means no player matched the ID.
    if (player < 0) return kExitUsage;
    const int user = league->header[CLeagueHeader::UserSchool];
    if (league->player(player)[PlayerRecord::School] != user) {
        std::fprintf(stderr, "elmsworth-cli: Manage Player is only for players of the user's school\n");
        return 1;
    }
    CLeagueEngine& engine = game.engine();
    PrintingPrompt prompt(true);
    PlayerManagement manage(*league, engine, player);
    // The controls are read once, before any action, so the choice of allowed or refused reflects
    // the player as he was.
    const ManageControls controls = manage.Controls();
    // p is a reference into the league, so the lines printed after the action show his changed
    // fields.
    const PlayerRecord& p = league->player(player);
    bool allowed = true;
    if (action == "release") {
        allowed = controls.release;
        if (allowed) manage.OnReleasePlayer(prompt);
    } else if (action == "scholarship") {
        allowed = controls.scholarship;
        if (allowed) manage.OnGiveScholarship(prompt);
    } else if (action == "time-block") {
        allowed = controls.time_block;
        if (allowed) manage.OnGiveTimeBlock();
    } else if (action == "redshirt") {
        allowed = controls.redshirt;
        if (allowed) manage.OnRedshirt(prompt);
    } else if (action == "number") {
        // Number and position are checked against the lists the screen would offer, not against
        // the controls.
        const auto list = manage.NumberList();
        allowed = std::find(list.begin(), list.end(), number) != list.end();
        if (allowed) manage.OnChangeNumber(number);
    } else if (action == "position") {
        const auto list = manage.PositionList();
        allowed = std::find(list.begin(), list.end(), position) != list.end();
        if (allowed) manage.OnChangePosition(position, prompt);
    } else {
        // The time action is judged by the study hall entry of the controls' locks.
        allowed =
            controls.locks[PlayerManagement::kStudyHall];  // the time split is open before the season only
        if (allowed) {
            // The shares take effect only through OnOK, as on the screen, so the two calls keep
            // this order.
            manage.SetShares(shares);
            manage.OnOK(prompt);
        }
    }
    // After a refusal nothing was changed and nothing is saved.
    if (!allowed) {
        std::fprintf(stderr, "elmsworth-cli: Manage Player refuses '%s': %s\n", action.c_str(),
                     WhyNot(*league, manage, action, number).c_str());
        return 1;
    }
    std::printf("player\t%d\tschool\t%d\tnumber\t%d\tposition\t%s\tstatus\t%d\tscholarship\t%d\n",
                p[PlayerRecord::Id], p[PlayerRecord::School], p[PlayerRecord::Uniform],
                std::string(PositionLabel(p[PlayerRecord::Position])).c_str(), p[PlayerRecord::Status],
                p[PlayerRecord::Scholarship]);
    // The practice share belongs to the team plan; when the user's school has no plan entry, 0 is
    // printed.
    std::printf("time\t%d\t%d\t%d\t%d\t%d\tblocks\t%d\tpool\t%d\n",
                user < static_cast<int>(league->team_plans.size())
                    ? league->team_plan(user)[TeamPlanRecord::PracticeShare]
                    : 0,
                p[PlayerRecord::StudyShare], p[PlayerRecord::TrainingShare],
                p[PlayerRecord::FootballStudyShare], p[PlayerRecord::RelaxationShare],
                p[PlayerRecord::Tutoring], manage.BlocksAvailable());
    // An action that left the league unchanged saves nothing and still succeeds.
    if (!manage.changed()) return 0;
    return Save(game, *league, args[0]) ? 0 : 1;
}

// Fields in order: the operands, what is written, an example and no further note.
const CliHelp kManagePlayerHelp = {
    "  ID               the player's id (the roster report and 'show KEY players SCHOOL' print it)\n"
    "  release          release him from the team\n"
    "  scholarship      give him one of the school's scholarships\n"
    "  time-block       give him an extra time block (until the season's end)\n"
    "  redshirt         place or remove the red-shirt marker (before he plays a game)\n"
    "  number N         his new number, 1-99, one his position wears and no teammate does\n"
    "  position P       his new position (QB, RB, ... or 1-16), one his weight allows\n"
    "  time S H W B R   the week's shares of practice, study hall, weights, football study and\n"
    "                   relaxation, totalling 100 (before the season only)",
    "the saved game KEY after a change. A refusal says why and changes nothing.",
    "manage-player 00000001 51234 number 12", ""};

// The registration text starts with the usage line that UsageError prints, then describes the
// action.
const CliRegistration kManagePlayer(
    "manage-player",
    std::string(kUsage) +
        "\n      one Manage Player action on the user's player with id ID, confirmed Yes: release him,\n"
        "      give a scholarship or a time block, place or remove the red-shirt marker, change his\n"
        "      number or position (a label such as WR or 1-16), or set the week's five shares\n"
        "      (practice, study hall, weights, football study, relaxation; they total 100, and the\n"
        "      practice share is the whole team's); prints the messages and the player, and saves",
    &RunManagePlayer, kManagePlayerHelp);

}  // namespace
}  // namespace elm::cli
