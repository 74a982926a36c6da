// The user's post-season invitation, end to end on a league built from the shipped data: after
// the run that begins week 16, the e-mail holds the invitation to the game the schedule shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/league_engine.h"
#include "engine/mail_types.h"
#include "files/checked_output.h"
#include "files/saved_game.h"
#include "files/startup_loader.h"
#include "platform/paths.h"
#include "platform/progress.h"
#include "season/postseason_schedule.h"
#include "season/week_rules.h"
#include "support/cli_fixture.h"
#include "support/kept_home.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

namespace fs = std::filesystem;
using SE = ScheduleEntry;

// Every read, show and report below addresses the saved game by this key.
constexpr const char* kKey = "00000001";

// Makes the saved game of `home` play its post-season as the 24-team playoff.
bool PlayoffSeason(const fs::path& home) {
    // These are the same folders the command line resolves for this home, and the startup data
    // loaded from them supplies the fixed tables that ReadSavedGame needs.
    const RunFolders folders = ResolveRunFolders(home.string());
    const StartupResult startup = StartupLoader(folders).Load();
    NullProgress progress;
    LoadedGame loaded = ReadSavedGame(folders.universe / kKey, folders.install, startup.fixed, progress);
    // If the read fails, the step ends with false before anything is written.
    if (!loaded.ok()) return false;
    // This runs between the league's creation and its simulation, so all 15 weeks are played with
    // the post-season set to the playoff.
    loaded.league->header.option(GameOptions::PostSeason) = 1;
    LcgRandom rng;
    ScriptedPrompt prompt;
    CheckedOutput output(prompt);
    // The step counts as done only if the save wrote its record book.
    return SaveGameFile(*loaded.league, folders.universe / kKey, output, prompt, progress)
        .record_book_written;
}

// Each test builds a home by replaying command lines, reads the saved league directly to learn
// which game the schedule gives the user, and compares that with the rows that `show KEY mail`
// prints.
class CliPostseasonMailTest : public test::CliTest {
protected:
    // A home whose league has played 15 weeks, so that week 16 has begun.
    void WeekSixteen(const std::string& home, bool playoff) {
        // The user coaches a school that the seeded season takes into a bowl, or into the playoff.
        std::vector<test::KeptStep> steps{playoff ? "--seed 5 new --first A --last B --team 7"
                                                  : "--seed 5 new --first A --last B --team 3"};
        // Steps run in order, so the option is set on the new league before the `sim` step below
        // reads it.
        if (playoff) steps.push_back({"play the post-season as the playoff", PlayoffSeason});
        // Fifteen weeks from a new league leave the header at week 16, which each test asserts
        // before it reads the mail.
        steps.push_back("--seed 5 sim 00000001 --weeks 15 --no-logs");
        // A kept-home error or a nonzero exit code from any run fails through ASSERT, which is why
        // callers wrap this in ASSERT_NO_FATAL_FAILURE.
        const test::KeptHome played = test::CopyKeptHome(steps, Home(home));
        ASSERT_TRUE(played.error.empty()) << played.error;
        for (const test::CliRun& run : played.runs) ASSERT_EQ(run.code, 0) << run.err;
    }
    // Callers assert that the returned league is set before they use it.
    std::unique_ptr<League> Load(const std::string& home) const {
        const RunFolders folders = ResolveRunFolders(Home(home).string());
        const StartupResult startup = StartupLoader(folders).Load();
        NullProgress progress;
        return ReadSavedGame(folders.universe / kKey, folders.install, startup.fixed, progress).league;
    }
    // The type-13 rows of `show KEY mail`, as (opponent, value).
    std::vector<std::pair<int, int>> InvitationsShown(const std::string& home) const {
        const test::CliRun run = Cli(home, std::string("show ") + kKey + " mail");
        EXPECT_EQ(run.code, 0) << run.err;
        std::vector<std::pair<int, int>> out;
        // Column 1 holds the mail type, and columns 4 and 5 hold the opponent and the value; the
        // size check keeps shorter rows from being indexed past their end.
        for (const auto& row : test::TabRows(run.out))
            if (row.size() >= 6 && row[1] == std::to_string(kMailPostSeasonInvitation))
                out.push_back({std::stoi(row[4]), std::stoi(row[5])});
        return out;
    }
};

TEST_F(CliPostseasonMailTest, TheBowlInvitationIsInTheMailOfWeekSixteen) {
    ASSERT_NO_FATAL_FAILURE(WeekSixteen("bowls", false));
    const auto league = Load("bowls");
    ASSERT_TRUE(league);
    ASSERT_EQ(league->header[CLeagueHeader::Week], 16);
    const int user = league->header[CLeagueHeader::UserSchool];
    std::vector<std::pair<int, int>> expected;
    // Schedule opponents are numbered from 1 up to the number of schools, and the mail holds the
    // school's index, hence the minus one: an opponent stored as 12 is expected as 11.
    for (int week = 16; week <= kLastGameWeek; ++week) {
        const ScheduleEntry& e = league->schedule_entry(user, week);
        if (e[SE::Opponent] >= 1 && e[SE::Opponent] <= league->num_schools())
            expected.push_back({e[SE::Opponent] - 1, BowlInvitationValue(week)});
    }
    // Exactly one post-season game is expected, so a schedule that shows none or several fails
    // here, before the mail is compared.
    ASSERT_EQ(expected.size(), 1u) << "the seeded user plays a bowl";
    EXPECT_EQ(InvitationsShown("bowls"), expected);
    const test::CliRun mail = Cli("bowls", std::string("report ") + kKey + " mail");
    ASSERT_EQ(mail.code, 0) << mail.err;
    EXPECT_NE(mail.out.find("\nBowl Game invitation\n"), std::string::npos) << mail.out;
    EXPECT_NE(mail.out.find("The Syndicate has invited your team to play "), std::string::npos) << mail.out;
}

// The seeded user in the playoff either plays in week 16 or has no week-16 opponent and a week-17
// entry of kind 1 to 8. The first case expects that opponent with value 1, and the second expects
// opponent 0 with value 2.
TEST_F(CliPostseasonMailTest, ThePlayoffInvitationIsInTheMailOfWeekSixteen) {
    ASSERT_NO_FATAL_FAILURE(WeekSixteen("playoff", true));
    const auto league = Load("playoff");
    ASSERT_TRUE(league);
    ASSERT_EQ(league->header[CLeagueHeader::Week], 16);
    const int user = league->header[CLeagueHeader::UserSchool];
    const int n = league->num_schools();
    const ScheduleEntry& first = league->schedule_entry(user, 16);
    const ScheduleEntry& second = league->schedule_entry(user, 17);
    std::vector<std::pair<int, int>> expected;
    // The else makes the two cases exclusive, so at most one row is expected.
    if (first[SE::Opponent] >= 1 && first[SE::Opponent] <= n)
        expected.push_back({first[SE::Opponent] - 1, 1});
    else if (second[SE::Kind] >= 1 && second[SE::Kind] <= 8)
        expected.push_back({0, 2});
    ASSERT_EQ(expected.size(), 1u) << "the seeded user plays in the playoff";
    EXPECT_EQ(InvitationsShown("playoff"), expected);
    const test::CliRun mail = Cli("playoff", std::string("report ") + kKey + " mail");
    ASSERT_EQ(mail.code, 0) << mail.err;
    EXPECT_NE(mail.out.find("\nPlayoff invitation\n"), std::string::npos) << mail.out;
}

}  // namespace
}  // namespace elm
