// elmsworth-cli accept-job: the user answers his coaching offers as New Coaching Opportunities
// does, and the league is saved.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "career/coaching_opportunities.h"
#include "cli/cli_game.h"
#include "files/saved_game.h"
#include "platform/prompt.h"
#include "shell/new_league_files.h"

namespace elm::cli {
namespace {

// Shared by every UsageError call and by the registration text, so the usage shown is the same in
// both.
constexpr const char* kUsage = "accept-job KEY [SCHOOL]";

// Labels a school by its name and then its index, e.g. "X (12)". When SchoolName returns nothing
// for school 12, the label is "School 12 (12)".
std::string NameOf(CliGame& game, const League& league, int school) {
    const UniverseNames& names = game.startup().universe;
    const std::string name = SchoolName(league, names.schools, names.cities, school);
    return (name.empty() ? "School " + std::to_string(school) : name) + " (" + std::to_string(school) + ")";
}

// Every refusal goes to standard error with the command's prefix and exits 1, which is the code
// the registration text gives for a refusal.
int Refuse(const std::string& reason) {
    std::fprintf(stderr, "accept-job: %s\n", reason.c_str());
    return 1;
}

// Arguments are checked before anything is loaded, so a bad key or school number exits with the
// usage code and leaves the saved game untouched. The league is loaded for change because it is
// saved at the end.
int RunAcceptJob(const CliContext& context, const CliArgs& args) {
    if (args.empty() || args.size() > 2) return UsageError(kUsage);
    if (!CheckGameKey(args[0])) return kExitUsage;
    int chosen = -1;
    if (args.size() == 2) {
        const std::optional<int> number = ParseSchoolNumber(args[1]);  // past every league: told as its range
        if (!number) return UsageError(kUsage, TakesSchool());
        chosen = *number;
    }

    CliGame game(context);
    auto league = game.Load(args[0], LockUse::Change);
    if (!league) return 1;
    // The school number can only be checked against the league once it is loaded, since the count
    // of schools comes from the league.
    if (!CheckSchoolArg(*league, chosen)) return kExitUsage;
    const int stage = league->header[CLeagueHeader::Stage];
    if (stage != CoachHiring)
        return Refuse(
            "offers are answered only while coaches are being hired (stage 3); the game is at stage " +
            std::to_string(stage));
    // Read before AcceptJob changes the header, so the printed line can still name the school the
    // user leaves.
    const int old_school = league->header[CLeagueHeader::UserSchool];
    // Without SCHOOL, FirstCoachingOpportunity chooses the school. A negative result means no
    // school has made an offer.
    const int school = chosen >= 0 ? chosen : FirstCoachingOpportunity(*league);
    if (school < 0) return Refuse("no school has offered you its head-coach post");

    // Offers is asked first, so a school without an offer is refused before the prompt runs or the
    // league changes.
    CoachingOpportunities opportunities(*league);
    if (!opportunities.Offers(school))
        return Refuse(NameOf(game, *league, school) + " has not offered you its head-coach post");
    // The command is the user's answer: Yes to "Confirm Decision".
    PrintingPrompt yes(true);
    // Any outcome other than Accepted is told with the same message as a missing offer.
    if (opportunities.AcceptJob(school, yes) != AcceptJobOutcome::Accepted)
        return Refuse(NameOf(game, *league, school) + " has not offered you its head-coach post");

    const auto outcome = SaveGameFile(*league, game.folders().universe / args[0], game.output(),
                                      game.prompt(), game.progress());
    // The school list follows the user only after the game file itself was written.
    if (outcome.game_written) game.FollowSchoolInList(*league, args[0]);
    // The move is printed once the save has been attempted, even when the save failed.
    std::printf("Accepted Job\t%s\tfrom\t%s\n", NameOf(game, *league, school).c_str(),
                NameOf(game, *league, old_school).c_str());
    // Exits 0 only when both the game and its record book were written.
    return outcome.game_written && outcome.record_book_written ? 0 : 1;
}

// The help's option, effect, example and notes, in that order.
const CliHelp kAcceptJobHelp = {
    "  SCHOOL   the school whose offer is taken (index from 0); without it the first offer",
    "the saved game KEY: the user becomes head coach of SCHOOL. A refusal changes nothing.",
    "accept-job 00000001 12",
    "'show KEY offers' lists the schools that offer the user their post; offers are answered only "
    "at the coach-hiring stage (stage 3 in 'show KEY header')."};

const CliRegistration kRegistration(
    "accept-job",
    std::string(kUsage) +
        "\n      while coaches are being hired (stage 3), the user takes the head-coach post\n"
        "      that SCHOOL (index from 0) offers him, as New Coaching Opportunities' Accept Job\n"
        "      with Yes to \"Confirm Decision\"; without SCHOOL the first offer in that list's\n"
        "      order (highest prestige, the lower index on a tie). Prints the move and saves;\n"
        "      a refusal (another stage, no such offer) says why, changes nothing and exits 1",
    &RunAcceptJob, kAcceptJobHelp);

}  // namespace
}  // namespace elm::cli
