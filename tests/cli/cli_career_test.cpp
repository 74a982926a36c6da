// elmsworth-cli show KEY offers and accept-job KEY [SCHOOL] over a fixture league saved at
// coach hiring.

#include <gtest/gtest.h>

#include "career/career_rules.h"
#include "career/coaching_opportunities.h"
#include "engine/league_engine.h"
#include "files/game_options.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/saved_game_commands.h"
#include "files/saved_game_list.h"
#include "files/startup_loader.h"
#include "platform/progress.h"
#include "platform/prompt.h"
#include "records/season_history.h"
#include "support/cli_fixture.h"
#include "support/cli_run.h"
#include "support/fixture_league.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;
using H = SeasonHistoryRecord;

constexpr int kSchools = 20;
constexpr int kUser = 10;

// Twenty schools split into four conferences.
test::FixtureOptions Options() {
    test::FixtureOptions o;
    o.schools = kSchools;
    o.conferences = 4;
    o.roster = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    return o;
}

// Twenty schools whose prestige and academic reputation fall with the index. The user (school
// 10) has done well enough to be courted at difficulty 1 by the struggling schools 3 to 7.
class CliCareerTest : public test::CliTest {
protected:
    // The league is saved twice at different stages: 00000001 at CoachHiring for the accept-job
    // tests, 00000002 at StaffHiring for the stage refusal.
    CliCareerTest() {
        names_ = InstallNamed("home", league_);

        league_.header[CLeagueHeader::UserSchool] = kUser;
        league_.header[CLeagueHeader::Difficulty] = 1;
        league_.header[CLeagueHeader::PriceLevel] = 1;
        league_.header[CLeagueHeader::Year] = 2008;
        league_.header.option(GameOptions::AutosaveAndMovement) = 0;
        league_.header.option(GameOptions::JobSecurity) = 0;
        for (int s = 0; s < kSchools; ++s) {
            SchoolRecord& school = league_.schools[static_cast<std::size_t>(s)];
            school[SchoolRecord::Prestige] = 100 - 2 * s;
            school[SchoolRecord::AcademicLevel] = 100 - s;
            // Only the user's school has goodwill set.
            school[SchoolRecord::StudentGoodwill] = s == kUser ? 1 : 0;
            school[SchoolRecord::CommunityLoyalty] = 0;
        }
        StartSeasonHistory(league_);
        // Three new seasons after the start give history entries 1 to 3 for the loop below.
        for (int k = 0; k < 3; ++k) OpenNewSeason(league_);
        for (int e = 1; e <= 3; ++e)
            for (int s = 0; s < kSchools; ++s) {
                SeasonHistory h(league_.season_history[static_cast<std::size_t>(e)]);
                const bool user = s == kUser;
                h.SetSchool(SchoolBlock::AcademicRank, s, user ? 10 : 30);
                // The user's performance rank is 13, 11 and 9 in entries 1, 2 and 3; every other
                // school ranks 30 everywhere.
                h.SetSchool(SchoolBlock::PerformanceRank, s, user ? 15 - 2 * e : 30);
                h.SetSchool(SchoolBlock::TvRank, s, user ? 10 : 30);
                h.SetSchool(SchoolBlock::RecruitingRank, s, user ? 10 : 30);
                // Each school's head coach index equals the school's index, so the user coaches
                // school 10.
                h.SetSchool(SchoolBlock::HeadCoach, s, s);
            }
        league_.season_history.back()[H::UserSchool] = kUser;

        LcgRandom rng;
        ScriptedPrompt prompt;
        NullProgress progress;
        CLeagueEngine engine(league_, rng);
        // Offers are made from this set-up before either save, so both saved games carry them.
        MakeJobOffers(league_, engine);
        league_.header[CLeagueHeader::Stage] = CoachHiring;
        Save("00000001");
        league_.header[CLeagueHeader::Stage] = StaffHiring;
        Save("00000002");
    }
    // The description "career KEY" is one the player might type; the listing test expects it to
    // stay unchanged after a move.
    void Save(const std::string& key) { SaveListed("home", league_, key, "career " + key); }
    std::unique_ptr<League> Load(const std::string& key) const {
        NullProgress progress;
        // The saved game is read back with the fixture's fixed data, and a failed read prints its
        // message.
        auto loaded = ReadSavedGame(Universe() / key, Install(), league_.fixed, progress);
        EXPECT_TRUE(loaded.ok()) << loaded.message;
        return std::move(loaded.league);
    }
    fs::path Universe() const { return CliTest::Universe("home"); }
    test::CliRun Run(const std::string& arguments) const {
        // Every run points --data at the fixture's install.
        return CliTest::Cli("home", "--data " + Install().string() + " " + arguments);
    }
    std::string Name(int s) const { return names_.names[static_cast<std::size_t>(s)]; }

    League league_ = test::BuildFixtureLeague(Options());
    TeamNames names_;
};

TEST_F(CliCareerTest, OffersShowTheScoresWorkedOutAgainAfterTheLoad) {
    const test::CliRun run = Run("show 00000001 offers");
    ASSERT_EQ(run.code, 0) << run.err;
    const Rows rows = test::TabRows(run.out);
    // One header row plus one row per school.
    ASSERT_EQ(rows.size(), 1u + kSchools);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"school", "name", "season 1", "season 2", "season 3",
                                                 "combined", "offers post to"}));
    // Newest season first: performance ranks 13, 11 and 9.
    EXPECT_EQ(rows[1 + kUser],
              (std::vector<std::string>{"10", "##" + Name(kUser), "324", "288", "252", "788", "-"}));
    // School 7 offers its post to the user: the offer is marked as his.
    EXPECT_EQ(rows[1 + 7].at(6), "##10");
    EXPECT_EQ(rows[1 + 7].at(5), "6700");
}

TEST_F(CliCareerTest, AcceptJobWithoutASchoolTakesTheHighestPrestigeOffer) {
    const test::CliRun run = Run("accept-job 00000001");
    ASSERT_EQ(run.code, 0) << run.err;
    // The command's answer to the screen's question is written out as every answer is.
    EXPECT_EQ(run.out, std::string(kConfirmDecisionCaption) + ": " + kConfirmDecisionText +
                           " (answered Yes)\nAccepted Job\t" + Name(3) + " (3)\tfrom\t" + Name(kUser) +
                           " (10)\n");
    const auto lg = Load("00000001");
    // Prestige falls with the school index, so school 3 is the highest-prestige school making an
    // offer.
    EXPECT_EQ(lg->header[CLeagueHeader::UserSchool], 3);
    EXPECT_EQ(lg->staff_slots[3][TeamStaffSlots::HeadCoach], kUser);
    // The user's old school is left with its head-coach slot vacant.
    EXPECT_EQ(lg->staff_slots[kUser][TeamStaffSlots::HeadCoach], TeamStaffSlots::kVacant);
    // Every school's offer to the user is cleared, not just the accepted one.
    for (int h = 0; h < kSchools; ++h) EXPECT_EQ(lg->job_offers.at(h, kUser), 0) << h;

    // The other offers went with the first: nothing is left to accept.
    const test::CliRun again = Run("accept-job 00000001 5");
    EXPECT_EQ(again.code, 1);
    EXPECT_NE(again.err.find("has not offered you its head-coach post"), std::string::npos) << again.err;
}

TEST_F(CliCareerTest, AcceptJobTakesTheNamedSchool) {
    const test::CliRun run = Run("accept-job 00000001 6");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Load("00000001")->header[CLeagueHeader::UserSchool], 6);
}

// A listing described by the school's name (as a new game's is) follows the user to his new
// school when the game is saved; one the player described himself keeps his words.
TEST_F(CliCareerTest, AcceptJobMovesTheListingToTheNewSchool) {
    const std::string date = " on Tue Sep 14, 2004";
    league_.header[CLeagueHeader::Stage] = CoachHiring;
    ASSERT_TRUE(SaveListed("home", league_, "00000003", Name(kUser) + date));
    ASSERT_EQ(Run("accept-job 00000003 6").code, 0);
    // This listing's description does not start with the school's name, so it keeps its words.
    ASSERT_EQ(Run("accept-job 00000001 6").code, 0);
    const test::CliRun list = Run("list");
    EXPECT_NE(list.out.find("00000003\t" + Name(6) + date + "\n"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("00000001\tcareer 00000001\n"), std::string::npos) << list.out;
}

// The user's record names his school whole, however long its name.
TEST_F(CliCareerTest, YourRecordKeepsTheSchoolsNameWhole) {
    // The check below only means something if the name is longer than 21 characters.
    ASSERT_GT(Name(kUser).size(), 21u);
    const test::CliRun run = Run("report 00000001 your-record");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find(" " + Name(kUser) + " "), std::string::npos) << run.out;
}

TEST_F(CliCareerTest, AcceptJobIsRefusedWithoutTheOfferOrOutsideCoachHiring) {
    // The saved file's bytes are compared afterwards to show the refusal wrote nothing.
    const auto before = test::FileBytes(Universe() / "00000001.fga");
    const test::CliRun none = Run("accept-job 00000001 8");
    EXPECT_EQ(none.code, 1);
    EXPECT_NE(none.err.find(Name(8) + " (8) has not offered you its head-coach post"), std::string::npos)
        << none.err;
    EXPECT_EQ(test::FileBytes(Universe() / "00000001.fga"), before);

    const test::CliRun stage = Run("accept-job 00000002 3");
    EXPECT_EQ(stage.code, 1);
    // Game 00000002 was saved at StaffHiring, so the stage check refuses it and reports both stage
    // numbers.
    EXPECT_NE(stage.err.find("while coaches are being hired (stage 3); the game is at stage 4"),
              std::string::npos)
        << stage.err;

    // A missing key, a non-numeric school, an extra argument and the short key "1" are usage
    // errors that exit with 2, while the refusals above exit with 1.
    for (const char* args :
         {"accept-job", "accept-job 00000001 x", "accept-job 00000001 3 4", "accept-job 1"})
        EXPECT_EQ(Run(args).code, 2) << args;
}

}  // namespace
}  // namespace elm
