// Whole year ends through elmsworth-cli sim: a user who is let go goes on at another school,
// and the draft file holds the players who left.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>

#include "engine/league_engine.h"
#include "files/draft_export.h"
#include "files/patterned_league.h"
#include "files/record_codec.h"
#include "files/saved_game.h"
#include "files/startup_loader.h"
#include "platform/paths.h"
#include "platform/progress.h"
#include "support/cli_fixture.h"
#include "support/cli_run.h"
#include "support/kept_home.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

namespace fs = std::filesystem;
using H = SeasonHistoryRecord;

constexpr int kUserTeam = 3;

// What the draft file keeps of a player that also tells him apart in the player table.
// (Weights change as players develop at the year end, before the file is written.)
using PlayerMark = std::tuple<int, int, int, int>;  // last, first, height, birth year

PlayerMark MarkOf(const PlayerRecord& p) {
    return {p[PlayerRecord::LastName], p[PlayerRecord::FirstName], p[PlayerRecord::Height],
            p[PlayerRecord::BirthYear]};
}

// The test begins from a league played to the end of its third season, kept for the build.
class CliYearEndTest : public test::CliGameTest {
protected:
    std::string NewLeagueArguments() const override { return ""; }
};

// The third year end is the first that judges coaches. Two dreadful seasons before it leave
// the user's school far below what it expects of its coach, so he is offered a post at least
// (the weakest school's); his school's wish for another coach is then set in the offers.
TEST_F(CliYearEndTest, ADismissedUserGoesOnAtAnotherSchoolAndTheDraftFileHoldsTheLeavers) {
    const test::KeptHome played = test::CopyKeptHome(
        {"--seed 9 new --first A --last B --team " + std::to_string(kUserTeam),
         "--seed 9 sim 00000001 --seasons 2 --no-logs", "--seed 9 sim 00000001 --to end-season --no-logs"},
        folder_.path() / "home");
    ASSERT_TRUE(played.error.empty()) << played.error;
    for (const test::CliRun& run : played.runs) ASSERT_EQ(run.code, 0) << run.err;

    auto before = Load();
    ASSERT_TRUE(before);
    const int year = before->header[CLeagueHeader::Year];
    const int user = before->header[CLeagueHeader::UserSchool];
    ASSERT_EQ(user, kUserTeam);
    ASSERT_GE(before->season_history.size(), 3u);
    // At End Season the season just played is not counted yet: the revenue views say so before
    // the season they still show.
    for (const std::string& report :
         {std::string("revenue-summary"), "school-revenue " + std::to_string(user)}) {
        const test::CliRun revenue = Cli("report 00000001 " + report);
        ASSERT_EQ(revenue.code, 0) << report << ": " << revenue.err;
        EXPECT_EQ(revenue.out.substr(0, revenue.out.find('\n') + 1),
                  "The " + std::to_string(year) +
                      " season's revenue is counted after End Season; until then the revenue shown is the " +
                      std::to_string(year - 1) + " season's.\n")
            << report;
        EXPECT_NE(revenue.out.find("Television Revenue"), std::string::npos) << report << ": " << revenue.out;
        EXPECT_GT(std::count(revenue.out.begin(), revenue.out.end(), '\n'), 4) << report;
    }
    for (std::size_t entry : {1u, 2u})
        for (H::Field block : {H::AcademicRank, H::TvRank, H::PerformanceRank, H::RecruitingRank})
            for (int s = 0; s < before->num_schools(); ++s)
                before->season_history[entry].raw(FieldNumber(block) + s, RecordCodec::kPass) =
                    s == user ? before->num_schools() : 1;
    before->header.option(GameOptions::JobSecurity) = 0;
    Save(*before);

    const auto year_end = Cli("--seed 9 sim 00000001 --to coach-hiring --no-logs --draft 1");
    ASSERT_EQ(year_end.code, 0) << year_end.err;
    // The confirmations the run answers are shown with the answer they took.
    EXPECT_NE(year_end.err.find("Confirm Season End: Are you sure you want to end the season? "),
              std::string::npos)
        << year_end.err;
    const auto asked = year_end.err.find("Confirm Season End: ");
    ASSERT_NE(asked, std::string::npos);
    const auto line_end = year_end.err.find('\n', asked);
    EXPECT_EQ(year_end.err.substr(line_end - 15, 15), " (answered Yes)") << year_end.err;
    // The End Season line shows the record of the season it closed, not the cleared schedule's.
    int wins = 0, losses = 0;
    for (int w = 1; w <= kWeeksPerSeason; ++w) {
        const ScheduleEntry& e = before->schedule_entry(user, w);
        if (!e.played()) continue;
        wins += e[ScheduleEntry::Result] == ScheduleEntry::kWin;
        losses += e[ScheduleEntry::Result] == ScheduleEntry::kLoss;
    }
    ASSERT_GT(wins + losses, 0);
    bool end_season_line = false;
    for (const auto& row : test::TabRows(year_end.out))
        if (row.size() == 5 && row[2] == "End Season") {
            end_season_line = true;
            EXPECT_EQ(row[4].rfind(std::to_string(wins) + "-" + std::to_string(losses), 0), 0u)
                << year_end.out;
        }
    EXPECT_TRUE(end_season_line) << year_end.out;
    auto hiring = Load();
    ASSERT_TRUE(hiring);
    ASSERT_EQ(hiring->header[CLeagueHeader::Stage], CoachHiring);

    // Version 1: a 16-byte tag, a 16-bit count, then 82 bytes a player beginning with his
    // last-name id, first-name id, position, height, weight and birth year as 16-bit words.
    const auto bytes = test::FileBytes(Folders().universe / DraftDefaultFileName(1, year));
    ASSERT_GE(bytes.size(), 18u);
    const auto word = [&](std::size_t at) {
        return static_cast<int>(static_cast<int16_t>(bytes[at] | (bytes[at + 1] << 8)));
    };
    const int count = word(16);
    ASSERT_GT(count, 0);
    ASSERT_EQ(bytes.size(), 18u + 82u * static_cast<std::size_t>(count));
    std::set<PlayerMark> old_table, new_table;
    for (const auto& p : before->players) old_table.insert(MarkOf(p));
    for (const auto& p : hiring->players) new_table.insert(MarkOf(p));
    for (int k = 0; k < count; ++k) {
        const std::size_t at = 18u + 82u * static_cast<std::size_t>(k);
        const PlayerMark mark{word(at), word(at + 2), word(at + 6), word(at + 10)};
        EXPECT_TRUE(old_table.count(mark))
            << "draft entry " << k << " was not a player of the finished season";
        EXPECT_FALSE(new_table.count(mark)) << "draft entry " << k << " is still in the new player table";
    }

    bool offered = false;
    for (int s = 0; s < hiring->num_schools(); ++s) offered = offered || hiring->job_offers.at(s, user) == 1;
    ASSERT_TRUE(offered);
    hiring->job_offers.at(user, user == 0 ? 1 : 0) = 1;
    Save(*hiring);

    const auto run = Cli("--seed 9 sim 00000001 --to next-season --no-logs");
    ASSERT_EQ(run.code, 0) << run.err;
    auto after = Load();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->header[CLeagueHeader::Year], year + 1);
    EXPECT_EQ(after->header[CLeagueHeader::Stage], 0);
    EXPECT_EQ(after->header[CLeagueHeader::Week], 1);
    EXPECT_NE(after->header[CLeagueHeader::UserSchool], user);
    EXPECT_GE(after->header[CLeagueHeader::UserSchool], 0);
}

}  // namespace
}  // namespace elm
