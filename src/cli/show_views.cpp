/*
 * Implements the computed `show` views. Each entry point checks the word count and the game key
 * before loading the saved game through CliGame, checks any number against the loaded league, then
 * writes a tab-separated table to standard output. RunShowView sends "awards" to RunAwards, which
 * prints one season's award rows, and passes every other view name to LeagueViewText with the
 * game's engine. RunShowOffers prints, per school, its coach scores and the schools marked in its
 * row of job_offers, with the user's school shown as "##". Usage faults go through UsageError or
 * return kExitUsage, and a failed load returns 1.
 */
#include "cli/show_views.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "career/career_rules.h"
#include "cli/cli_game.h"
#include "shell/league_views.h"
#include "shell/new_league_files.h"

namespace elm::cli {

namespace {
constexpr const char* kUsage = "show KEY standings|power|recruits|staff SCHOOL";
constexpr const char* kAwardsUsage = "show KEY awards [SEASON]";

// The award rows of one season as the awards table keeps them: row, player id, last-name id,
// first-name id, school.
int RunAwards(const CliContext& context, const CliArgs& args) {
    // The words are KEY, "awards" and an optional SEASON, so more than three is a usage error.
    if (args.size() > 3) return UsageError(kAwardsUsage);
    // Season 0 is shown when no SEASON is given.
    int season = 0;
    if (args.size() == 3) {
        // 0..32767 is only the parse limit; the league's own season count is checked below, once
        // the league is loaded.
        if (!ParseNumber(args[2], 0, 32767, season))
            return UsageError(kAwardsUsage, TakesNumber("SEASON", 0, 32767));
    }
    if (!CheckGameKey(args[0])) return kExitUsage;
    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    // With 5 award seasons stored, 0 to 4 pass and 5 prints "award seasons 0 to 4"; with none
    // stored, every season is refused and the message ends in -1.
    if (season >= static_cast<int>(league->awards_history.size())) {
        std::fprintf(stderr, "elmsworth-cli: the game keeps award seasons 0 to %d\n",
                     static_cast<int>(league->awards_history.size()) - 1);
        return kExitUsage;
    }
    std::string text = "row\tplayer id\tlast name\tfirst name\tschool\n";
    const AwardsSeason& awards = league->awards_season(season);
    // Every season has AwardsSeason::kEntries rows, and each one is printed with its index.
    for (int row = 0; row < AwardsSeason::kEntries; ++row) {
        const AwardsEntry& e = awards.entries[static_cast<std::size_t>(row)];
        text += std::to_string(row) + '\t' + std::to_string(e[AwardsEntry::PlayerId]) + '\t' +
                std::to_string(e[AwardsEntry::LastName]) + '\t' + std::to_string(e[AwardsEntry::FirstName]) +
                '\t' + std::to_string(e[AwardsEntry::School]) + '\n';
    }
    std::fputs(text.c_str(), stdout);
    return 0;
}
}  // namespace

int RunShowView(const CliContext& context, const CliArgs& args) {
    // args[1] is read before any count check, so callers must pass at least KEY and VIEW.
    const std::string& view = args[1];
    if (view == "awards") return RunAwards(context, args);
    // ViewTakesSchool sets the word count expected: 3 with SCHOOL, 2 without.
    const bool with_school = ViewTakesSchool(view);
    if (args.size() != (with_school ? 3u : 2u)) return UsageError(kUsage);
    if (!CheckGameKey(args[0])) return kExitUsage;
    // -1 is passed for views that take no school.
    int school = -1;
    if (with_school) {
        // A number past every league's schools is told as the league's range once it is read.
        const std::optional<int> number = ParseSchoolNumber(args[2]);
        if (!number) return UsageError(kUsage, TakesSchool());
        school = *number;
    }
    CliGame game(context);
    auto league = game.Load(args[0]);
    if (!league) return 1;
    // The school is checked against this league's school count only here, because that count is
    // known only after loading.
    if (with_school && !CheckSchoolArg(*league, school)) return kExitUsage;
    CLeagueEngine& engine = game.engine();
    const auto text = LeagueViewText(engine, view, school);
    // LeagueViewText gives nothing for a view name it does not handle, and that is reported as a
    // usage error.
    if (!text) return UsageError(kUsage);
    std::fputs(text->c_str(), stdout);
    return 0;
}

int RunShowOffers(const CliContext& context, const CliArgs& args) {
    if (args.size() != 2u) return UsageError("show KEY offers");
    if (!CheckGameKey(args[0])) return kExitUsage;
    CliGame game(context);
    auto league = game.Load(args[0]);
    if (!league) return 1;
    // The scores are not saved: outside coach hiring they are worked out here to be shown.
    if (static_cast<int>(league->coach_performance.size()) != league->num_schools())
        RecomputeCoachPerformance(*league);
    const UniverseNames& names = game.startup().universe;
    // The user's school is marked with "##" in its own row and wherever it appears in another
    // row's list.
    const int user = league->header[CLeagueHeader::UserSchool];
    std::string text = "school\tname\tseason 1\tseason 2\tseason 3\tcombined\toffers post to\n";
    for (int s = 0; s < league->num_schools(); ++s) {
        const CoachPerformance& p = league->coach_performance_of(s);
        std::string name = SchoolName(*league, names.schools, names.cities, s);
        if (s == user) name = "##" + name;
        text += std::to_string(s) + "\t" + name;
        // There is one column per entry of p.seasons; the header names three.
        for (const int32_t season : p.seasons) text += "\t" + std::to_string(season);
        text += "\t" + std::to_string(p.combined) + "\t";
        std::string offers;
        // School k joins row s when job_offers.at(s, k) is 1. For example, marks at 3 and at the
        // user 7 give "3 ##7", and a row with no marks prints "-".
        for (int k = 0; k < league->num_schools(); ++k)
            if (league->job_offers.at(s, k) == 1)
                offers +=
                    (offers.empty() ? "" : " ") + std::string(k == user ? "##" : "") + std::to_string(k);
        text += (offers.empty() ? "-" : offers) + "\n";
    }
    std::fputs(text.c_str(), stdout);
    return 0;
}

}  // namespace elm::cli
