// elmsworth-cli sim from the user's side: the record printed after each week and the options
// he keeps once the assistants have run his team.

#include <gtest/gtest.h>

#include <array>

#include "files/game_options.h"
#include "support/cli_fixture.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

using test::CliRun;

class CliSimUserTest : public test::CliGameTest {};

// "W-L", or "W-L-T" once he has tied, of the user's games played in weeks 1..last.
std::string RecordThrough(const League& league, int last) {
    const int user = league.header[CLeagueHeader::UserSchool];
    int wins = 0, losses = 0, ties = 0;
    for (int w = 1; w <= last; ++w) {
        const ScheduleEntry& e = league.schedule[static_cast<std::size_t>(ScheduleIndex(user, w))];
        if (!e.played()) continue;
        wins += e[ScheduleEntry::Result] == ScheduleEntry::kWin;
        losses += e[ScheduleEntry::Result] == ScheduleEntry::kLoss;
        ties += e[ScheduleEntry::Result] == ScheduleEntry::kTie;
    }
    return std::to_string(wins) + "-" + std::to_string(losses) + (ties > 0 ? "-" + std::to_string(ties) : "");
}

TEST_F(CliSimUserTest, EachWeeksLineCountsTheUsersWinsLossesAndTies) {
    const CliRun run = Cli("--seed 4 sim 00000001 --weeks 12 --no-logs");
    ASSERT_EQ(run.code, 0) << run.err;
    const auto lines = test::TabRows(run.out);
    ASSERT_EQ(lines.size(), 12u) << run.out;
    const auto league = Load();
    ASSERT_TRUE(league);
    const std::string final_record = RecordThrough(*league, 12);
    ASSERT_NE(final_record.find_first_not_of("0-"), std::string::npos);
    ASSERT_NE(final_record.substr(final_record.find('-') + 1, 1), "0")
        << "the run needs a loss: " << final_record;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        ASSERT_EQ(lines[k].size(), 5u);
        EXPECT_EQ(lines[k][3], RecordThrough(*league, static_cast<int>(k) + 1)) << "week " << k + 1;
    }
}

// The run hands the user's team to his assistants; the game it saves keeps the user's own
// choices of every option word.
TEST_F(CliSimUserTest, TheSavedGameKeepsTheUsersOwnOptions) {
    auto league = Load();
    ASSERT_TRUE(league);
    for (const auto word :
         {GameOptions::ScoutsManageDepthCharts, GameOptions::AssistantsMinorDecisions,
          GameOptions::AssistantsRecruit, GameOptions::ScoutsSetGamePlan, GameOptions::PresidentHiresStaff})
        league->header.option(word) = 0;
    Save(*league);
    std::array<int32_t, GameOptions::kWords> before{};
    for (int w = 0; w < GameOptions::kWords; ++w)
        before[static_cast<std::size_t>(w)] = league->header.option(w);

    for (const char* arguments :
         {"--seed 4 sim 00000001 --weeks 2 --no-logs", "--seed 4 sim 00000001 --to end-season --no-logs"}) {
        const CliRun run = Cli(arguments);
        ASSERT_EQ(run.code, 0) << run.err;
        auto after = Load();
        ASSERT_TRUE(after);
        for (int w = 0; w < GameOptions::kWords; ++w)
            EXPECT_EQ(after->header.option(w), before[static_cast<std::size_t>(w)])
                << arguments << ": word " << w;
    }
}

}  // namespace
}  // namespace elm
