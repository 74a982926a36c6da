// elmsworth-cli show KEY class-rankings | top-high-schools: the two recruiting lists.

#include "cli/recruiting_views.h"

#include <cstdio>

#include "cli/recruiting_session.h"

namespace elm::cli {

int RunRecruitingView(const CliContext& context, const CliArgs& args) {
    // Exactly KEY and a view word. Any word other than class-rankings falls to the else branch and
    // prints the high school list.
    if (args.size() != 2) return UsageError("show KEY class-rankings|top-high-schools");
    CliGame game(context);
    auto league = game.Load(args[0]);
    if (!league) return 1;
    std::string out;
    if (args[1] == "class-rankings") {
        const RecruitingNames names = LoadRecruitingNames(game, *league);
        const ClassRanking ranking = RankRecruitingClasses(*league);
        out = "Rank\tTeam\tScore\n";
        // Ranks count from 1 in ranking.order's sequence. Each row looks up its school's name and
        // score by the school number s, not by rank.
        for (std::size_t k = 0; k < ranking.order.size(); ++k) {
            const int s = ranking.order[k];
            out += std::to_string(k + 1) + '\t' + names.school_names[static_cast<std::size_t>(s)] + '\t' +
                   std::to_string(ranking.score[static_cast<std::size_t>(s)]) + '\n';
        }
    } else {
        out = "High School\tRank\tHome City\n";
        for (const TopHighSchoolRow& row : TopHighSchools(*league, LoadHighSchoolNames(game)))
            out += row.name + '\t' + std::to_string(row.rank) + '\t' + row.home_city + '\n';
    }
    std::fputs(out.c_str(), stdout);
    return 0;
}

}  // namespace elm::cli
