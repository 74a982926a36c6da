// The player's own choices through elmsworth-cli: a hire kept through sim, the game options set
// and read back, a plan kept through play-game --save with the scouts' options off, a schedule
// request answered, and recruit refused where the week screen does not open the board.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "career/staff_hiring.h"
#include "engine/league_engine.h"
#include "files/game_options.h"
#include "files/patterned_league.h"
#include "files/record_codec.h"
#include "files/saved_game.h"
#include "files/startup_loader.h"
#include "platform/progress.h"
#include "season/scheduling_phase.h"
#include "shell/command_rules.h"
#include "shell/options_rules.h"
#include "support/cli_fixture.h"
#include "support/cli_run.h"
#include "support/fixture_league.h"
#include "support/plan_ownership.h"
#include "support/tab_rows.h"
#include "team/team_plan_editing.h"

namespace elm {
namespace {

namespace fs = std::filesystem;
using TS = TeamStaffSlots;

constexpr const char* kKey = "00000001";
constexpr int kSchools = 20;
constexpr int kUser = 10;

test::FixtureOptions Options() {
    test::FixtureOptions o;
    o.schools = kSchools;
    o.conferences = 4;
    o.roster = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    o.recruits = 12;
    return o;
}

// Twenty schools whose prestige falls with the index, the user at school 10; the league is saved
// at whatever stage a test puts it.
class CliChoicesTest : public test::CliTest {
protected:
    CliChoicesTest() {
        names_ = InstallNamed("home", league_);
        league_.header[CLeagueHeader::UserSchool] = kUser;
        league_.header[CLeagueHeader::Year] = 2008;
        for (int s = 0; s < kSchools; ++s)
            league_.schools[static_cast<std::size_t>(s)][SchoolRecord::Prestige] = 100 - 2 * s;
    }
    void Save() { ASSERT_TRUE(SaveListed("home", league_, kKey, "choices")); }
    std::unique_ptr<League> Load() const {
        NullProgress progress;
        auto loaded = ReadSavedGame(Universe() / kKey, Install(), league_.fixed, progress);
        EXPECT_TRUE(loaded.ok()) << loaded.message;
        return std::move(loaded.league);
    }
    fs::path Universe() const { return CliTest::Universe("home"); }
    std::vector<uint8_t> SavedBytes() const {
        return test::FileBytes(Universe() / (std::string(kKey) + ".fga"));
    }
    std::vector<uint8_t> SettingsBytes() const { return test::FileBytes(Universe() / kSettingsFileName); }
    test::CliRun Run(const std::string& arguments) const {
        return CliTest::Cli("home", "--data " + Install().string() + " " + arguments);
    }
    std::string Name(int s) const { return names_.names[static_cast<std::size_t>(s)]; }
    TeamStaffSlots& UserSlots() { return league_.team_staff(kUser); }
    // Every school's weeks open, the league at the first scheduling stage.
    void OpenScheduling() {
        for (auto& e : league_.schedule) {
            e.Clear();
            e[ScheduleEntry::Site] = e[ScheduleEntry::ConferenceGame] = e[ScheduleEntry::Opponent] =
                kOpenWeek;
        }
        league_.header[CLeagueHeader::Stage] = Scheduling;
        league_.header[CLeagueHeader::SchedulingStage] = 1;
    }
    // The last school outside the user's conference.
    int OtherConferenceSchool() const {
        for (int s = kSchools - 1; s >= 0; --s)
            if (league_.school(s)[SchoolRecord::Conference] !=
                league_.school(kUser)[SchoolRecord::Conference])
                return s;
        return -1;
    }

    League league_ = test::BuildFixtureLeague(Options());
    TeamNames names_;
};

int GamesOf(const League& league, int school) {
    int games = 0;
    for (int w = 1; w <= kSchedulingWeeks; ++w)
        games += league.schedule_entry(school, w)[ScheduleEntry::Opponent] < kOpenWeek;
    return games;
}

// The player hires a weak syndicate coordinator and leaves one scout post open; his other
// coordinators are weak too, so the computer's hiring would have refreshed them. sim runs on to
// the next season: every post he held or filled stays, the open one is filled and named, and the
// run says how many games his school has once the scheduling stages end.
TEST_F(CliChoicesTest, AHireIsKeptThroughSimToTheNextSeason) {
    for (const int seed : {3, 8}) {
        league_ = test::BuildFixtureLeague(Options());
        const StartupResult startup = InstallFor("home", league_);
        league_.fixed = startup.fixed;
        league_.header[CLeagueHeader::UserSchool] = kUser;
        league_.header[CLeagueHeader::Year] = 2008;
        league_.header[CLeagueHeader::Stage] = StaffHiring;
        league_.header.option(GameOptions::PresidentHiresStaff) = 1;  // the player's own choice
        for (auto& s : league_.scouts) s[ScoutRecord::Employed] = 0;
        for (auto& c : league_.offensive_coords) c[OffensiveCoordRecord::Employed] = 0;
        for (auto& c : league_.defensive_coords) c[DefensiveCoordRecord::Employed] = 0;
        for (auto& c : league_.syndicate_coords) c[SyndicateCoordRecord::Employed] = 0;
        const int old_syndicate = UserSlots()[TS::SyndicateCoord];
        league_.syndicate_coords[static_cast<std::size_t>(old_syndicate)][SyndicateCoordRecord::School] =
            kNoSchool;
        UserSlots()[TS::SyndicateCoord] = TS::kVacant;
        const int old_scout = UserSlots().scout(3);
        league_.scouts[static_cast<std::size_t>(old_scout)][ScoutRecord::School] = kNoSchool;
        UserSlots().scout(3) = TS::kVacant;
        int hired = -1;
        for (int i = 0; i < static_cast<int>(league_.syndicate_coords.size()) && hired < 0; ++i)
            if (i != old_syndicate &&
                league_.syndicate_coords[static_cast<std::size_t>(i)][SyndicateCoordRecord::School] ==
                    kNoSchool)
                hired = i;
        ASSERT_GE(hired, 0);
        auto weaken = [](auto& record, int first, int count) {
            for (int k = 0; k < count; ++k) record.raw(first + k, RecordCodec::kPass) = 1;
        };
        weaken(league_.syndicate_coords[static_cast<std::size_t>(hired)],
               FieldNumber(SyndicateCoordRecord::Ratings), 3);
        weaken(league_.offensive_coord(UserSlots()[TS::OffensiveCoord]),
               FieldNumber(OffensiveCoordRecord::Ratings), 9);
        weaken(league_.defensive_coord(UserSlots()[TS::DefensiveCoord]),
               FieldNumber(DefensiveCoordRecord::Ratings), 7);
        Save();

        const test::CliRun hire = Run(std::string("hire ") + kKey + " syndicate " + std::to_string(hired));
        ASSERT_EQ(hire.code, 0) << hire.err;
        const auto before = Load();
        ASSERT_TRUE(before);
        const TeamStaffSlots held = before->team_staff(kUser);
        ASSERT_EQ(held[TS::SyndicateCoord], hired);

        const test::CliRun sim =
            Run("--seed " + std::to_string(seed) + " sim " + kKey + " --to next-season --no-logs");
        ASSERT_EQ(sim.code, 0) << sim.err;
        const auto after = Load();
        ASSERT_TRUE(after);
        EXPECT_EQ(after->header[CLeagueHeader::Stage], SeasonBegins);
        const TeamStaffSlots& now = after->team_staff(kUser);
        for (int post = 0; post < TS::kSize; ++post) {
            if (held.post(post) == TS::kVacant) continue;
            EXPECT_EQ(now.post(post), held.post(post)) << "seed " << seed << " post " << post;
        }
        const int filled = now.scout(3);
        ASSERT_NE(filled, TS::kVacant);
        EXPECT_EQ(after->header.option(GameOptions::PresidentHiresStaff), 1);

        // One line names the post filled; one gives the user's games once the stages end.
        const std::string hired_line =
            std::string("Hired ") + PostTitle(3) + " (scout " + std::to_string(filled) + ")";
        const std::string games_line =
            "Scheduling done: " + std::to_string(GamesOf(*after, kUser)) + " games";
        int hired_lines = 0, games_lines = 0;
        for (const auto& row : test::TabRows(sim.out)) {
            ASSERT_EQ(row.size(), 5u) << sim.out;
            hired_lines += row[2].rfind("Hired ", 0) == 0;
            games_lines += row[2].rfind("Scheduling done", 0) == 0;
            if (row[2].rfind("Hired ", 0) == 0) {
                EXPECT_EQ(row[2], hired_line);
                EXPECT_EQ(row[1], "staff-hiring");
            }
            if (row[2].rfind("Scheduling done", 0) == 0) {
                EXPECT_EQ(row[2], games_line);
                EXPECT_EQ(row[1], "scheduling");
            }
        }
        EXPECT_EQ(hired_lines, 1) << sim.out;
        EXPECT_EQ(games_lines, 1) << sim.out;
    }
}

// Every option of the screen with its word, value, button, option word and caption; set as the
// screen's buttons set them, stored in the settings file and the game's own copy, and read back.
TEST_F(CliChoicesTest, AnOptionIsSetAndReadBack) {
    Save();
    const test::CliRun shown = Run(std::string("options ") + kKey);
    ASSERT_EQ(shown.code, 0) << shown.err;
    const auto rows = test::TabRows(shown.out);
    ASSERT_EQ(rows.size(), 10u) << shown.out;
    EXPECT_EQ(rows[0], (std::vector<std::string>{"game-logs", "0", "Don't Save", "word 0", "Game Logs"}));
    EXPECT_EQ(rows[3],
              (std::vector<std::string>{"depth-charts", "1", "Yes", "word 3", "Scouts manage depth charts"}));
    EXPECT_EQ(rows[9][0], "color-scheme");

    const test::CliRun set =
        Run(std::string("options ") + kKey + " depth-charts=no game-plan=0 game-logs=save-all movement=high");
    ASSERT_EQ(set.code, 0) << set.err;
    // Each button pressed shows its legend, as on the screen.
    EXPECT_NE(set.out.find("depth-charts\t" + std::string(OptionLegend(OptionButton::DepthCharts, 0)) + "\n"),
              std::string::npos)
        << set.out;
    const test::CliRun read = Run(std::string("options ") + kKey);
    ASSERT_EQ(read.code, 0) << read.err;
    const auto back = test::TabRows(read.out);
    ASSERT_EQ(back.size(), 10u);
    EXPECT_EQ(back[0][1], "2");
    EXPECT_EQ(back[0][2], "Save All");
    EXPECT_EQ(back[3][1], "0");
    EXPECT_EQ(back[6][1], "0");
    EXPECT_EQ(back[8][2], "High");
    EXPECT_EQ(back[2][2], "Yes") << "the autosave keeps its bit beside the movement";

    const auto league = Load();
    ASSERT_TRUE(league);
    EXPECT_EQ(league->header.option(GameOptions::ScoutsManageDepthCharts), 0);
    EXPECT_EQ(league->header.option(GameOptions::ScoutsSetGamePlan), 0);
    EXPECT_EQ(league->header.option(GameOptions::AutosaveAndMovement), 3);
    const StartupResult startup = StartupLoader(RunFolders{Install(), Universe()}).Load();
    EXPECT_EQ(startup.settings.own().options[GameOptions::SaveGameLogs], 2);
    EXPECT_EQ(startup.settings.own().options[GameOptions::ScoutsSetGamePlan], 0);
}

// A word or value the screen has no button for is refused with the reason, and nothing is written.
TEST_F(CliChoicesTest, AnOptionTheScreenCannotSetChangesNothing) {
    Save();
    const auto game = SavedBytes();
    const auto settings = SettingsBytes();
    struct Case {
        const char* arguments;
        const char* said;
    };
    for (const Case& c :
         {Case{"depth-charts=maybe", "depth-charts takes 0 (no) or 1 (yes)"},
          Case{"game-logs=3", "game-logs takes 0 (dont-save), 1 (your-team) or 2 (save-all)"},
          Case{"colour=1", "there is no option 'colour'"}, Case{"autosave", "'autosave' is not WORD=VALUE"},
          Case{"game-plan=", "'game-plan=' is not WORD=VALUE"},
          Case{"color-scheme=15", "color-scheme takes a scheme from 0 to 14"},
          Case{"game-plan=no movement=fast", "movement takes 0 (low) or 1 (high)"}}) {
        const test::CliRun run = Run(std::string("options ") + kKey + " " + c.arguments);
        EXPECT_EQ(run.code, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << c.arguments << "\n" << run.err;
        EXPECT_EQ(SavedBytes(), game) << c.arguments;
        EXPECT_EQ(SettingsBytes(), settings) << c.arguments;
    }
}

// A request the school is sure to take (a trip to a much smaller school whose coach agrees to
// anything): answered in the stage it resolves, and the game stands in both schedules.
TEST_F(CliChoicesTest, AScheduleRequestIsAnsweredAndTheGameIsOnTheSchedule) {
    OpenScheduling();
    const int conference = league_.school(kUser)[SchoolRecord::Conference];
    int other = -1, same = -1;
    for (int s = kSchools - 1; s >= 0; --s) {
        if (s == kUser) continue;
        if (league_.school(s)[SchoolRecord::Conference] != conference && other < 0) other = s;
        if (league_.school(s)[SchoolRecord::Conference] == conference && same < 0) same = s;
    }
    ASSERT_GE(other, 0);
    ASSERT_GE(same, 0);
    // The user plays a school of his own conference in week 5.
    for (const auto& [self, them, site] :
         {std::tuple{kUser, same, kGameAtHome}, std::tuple{same, kUser, kGameAway}}) {
        ScheduleEntry& e = league_.schedule_entry(self, 5);
        e[ScheduleEntry::Opponent] = them + 1;
        e[ScheduleEntry::Site] = site;
        e[ScheduleEntry::ConferenceGame] = 1;
        e[ScheduleEntry::Kind] = 0;
    }
    league_.school(other)[SchoolRecord::Prestige] = 20;
    league_.head_coach(league_.team_staff(other)[TS::HeadCoach])[HeadCoachRecord::Temperament] = 100;
    Save();

    const test::CliRun shown = Run(std::string("schedule ") + kKey);
    ASSERT_EQ(shown.code, 0) << shown.err;
    EXPECT_EQ(shown.out.rfind("Scheduling for 2008 season, stage 1\nGames\t1\n", 0), 0u) << shown.out;
    EXPECT_NE(shown.out.find("\n" + std::to_string(other) + "\t" + Name(other) + "\t"), std::string::npos)
        << shown.out;
    EXPECT_EQ(shown.out.find("\n" + std::to_string(same) + "\t" + Name(same) + "\t"), std::string::npos)
        << "a school of his own conference is not asked\n"
        << shown.out;

    // Requests the dialog's form could not make: nothing is written.
    const auto bytes = SavedBytes();
    for (const std::string& refused : {std::to_string(same) + " 3 away", std::to_string(other) + " 5 away",
                                       std::to_string(kUser) + " 3 away"}) {
        const test::CliRun run = Run(std::string("schedule ") + kKey + " ask " + refused);
        EXPECT_EQ(run.code, 1) << refused;
        EXPECT_NE(run.err.find("Schedule Request: "), std::string::npos) << run.err;
        EXPECT_EQ(SavedBytes(), bytes) << refused;
    }
    EXPECT_EQ(Run(std::string("schedule ") + kKey + " ask " + std::to_string(other) + " 3 there").code, 2);

    const test::CliRun asked =
        Run(std::string("schedule ") + kKey + " ask " + std::to_string(other) + " 3 away");
    ASSERT_EQ(asked.code, 0) << asked.err;
    EXPECT_NE(asked.out.find("Notes\n" + Name(other) + " accepted your offer."), std::string::npos)
        << asked.out;
    EXPECT_NE(asked.out.find("\n3\tat " + Name(other) + "\tAway 2008\n"), std::string::npos) << asked.out;
    const auto league = Load();
    ASSERT_TRUE(league);
    EXPECT_EQ(league->header[CLeagueHeader::SchedulingStage], 2);
    EXPECT_EQ(league->schedule_entry(kUser, 3)[ScheduleEntry::Opponent], other + 1);
    EXPECT_EQ(league->schedule_entry(kUser, 3)[ScheduleEntry::Site], kGameAway);
    EXPECT_EQ(league->schedule_entry(other, 3)[ScheduleEntry::Opponent], kUser + 1);
    EXPECT_EQ(league->schedule_entry(other, 3)[ScheduleEntry::Site], kGameAtHome);

    // Skipping the final stage short of a full schedule asks first; the dialog then closes on
    // the new season, its pre-season processing run.
    league_ = *league;
    league_.header[CLeagueHeader::SchedulingStage] = kSchedulingStages;
    Save();
    const test::CliRun skipped = Run(std::string("schedule ") + kKey + " skip");
    ASSERT_EQ(skipped.code, 0) << skipped.err;
    EXPECT_NE(skipped.err.find(std::string(kConfirmStageSkipCaption) + ": " + kSkipFinalStageText),
              std::string::npos)
        << skipped.err;
    EXPECT_NE(skipped.out.find("Scheduling for 2008 season complete\n"), std::string::npos) << skipped.out;
    EXPECT_NE(skipped.out.find("\n2008\tseason-begins\tPre-Season Processing\n"), std::string::npos)
        << skipped.out;
    const auto begun = Load();
    ASSERT_TRUE(begun);
    EXPECT_EQ(begun->header[CLeagueHeader::Stage], SeasonBegins);
    EXPECT_EQ(begun->header[CLeagueHeader::SchedulingStage], 0);

    // Outside scheduling no request is made.
    const auto before_closed = SavedBytes();
    const test::CliRun closed = Run(std::string("schedule ") + kKey + " skip");
    EXPECT_EQ(closed.code, 1);
    EXPECT_NE(closed.err.find("the league is at the season-begins stage"), std::string::npos) << closed.err;
    EXPECT_EQ(SavedBytes(), before_closed);
}

// An offer taken up by asking its school back is agreed at once and noted as an answered
// request is; the notes name the command that skips the stages, not the dialog's button.
TEST_F(CliChoicesTest, ScheduleNotesTellTheAnswerAndTheCommandToSkip) {
    OpenScheduling();
    const int other = OtherConferenceSchool();
    ASSERT_GE(other, 0);
    ScheduleRequestRow& offer = league_.schedule_requests[0];
    offer[ScheduleRequestRow::Week] = 4;
    offer[ScheduleRequestRow::Requester] = other;
    offer[ScheduleRequestRow::Requested] = kUser;
    offer[ScheduleRequestRow::SiteType] = 0;  // a home game of the school that offers it
    offer[ScheduleRequestRow::Status] = ScheduleRequestRow::kPending;
    Save();
    const test::CliRun shown = Run(std::string("schedule ") + kKey);
    EXPECT_NE(shown.out.find(Name(other) + " offered you an away game in 2008"), std::string::npos)
        << shown.out;

    const test::CliRun taken =
        Run(std::string("schedule ") + kKey + " ask " + std::to_string(other) + " 4 away");
    ASSERT_EQ(taken.code, 0) << taken.err;
    EXPECT_NE(taken.out.find("\n4\tat " + Name(other) + "\tAway 2008\n"), std::string::npos) << taken.out;
    EXPECT_NE(taken.out.find("Notes\n" + Name(other) + " accepted your offer.\n"), std::string::npos)
        << taken.out;

    // Eleven games: the schedule is full, and the notes say how to move on.
    league_ = *Load();
    for (int w = 1; w <= 11; ++w) league_.schedule_entry(kUser, w)[ScheduleEntry::Opponent] = other + 1;
    Save();
    const test::CliRun full = Run(std::string("schedule ") + kKey);
    EXPECT_NE(full.out.find("You have a full schedule. You should skip the remaining stages with 'schedule " +
                            std::string(kKey) + " skip' to advance to the start of the regular season."),
              std::string::npos)
        << full.out;
    EXPECT_EQ(full.out.find("Skip Remaining Stages button"), std::string::npos) << full.out;
}

// The week screen opens the board in the season's stages, before the week's first game; recruit
// is refused elsewhere with the reason and writes nothing.
TEST_F(CliChoicesTest, RecruitIsRefusedWhereTheBoardDoesNotOpen) {
    struct Case {
        int stage;
        bool week_begun;
        const char* said;
    };
    for (const Case& c : {Case{CoachHiring, false, "the league is at the coach-hiring stage"},
                          Case{StaffHiring, false, "the league is at the staff-hiring stage"},
                          Case{Scheduling, false, "the league is at the scheduling stage"},
                          Case{RegularSeason, true, "week 1's games have begun"}}) {
        League league = league_;
        league.header[CLeagueHeader::Stage] = c.stage;
        league.header[CLeagueHeader::Week] = 1;
        if (c.week_begun) {
            const int opponent = league.schedule_entry(0, 1)[ScheduleEntry::Opponent] - 1;
            for (const int s : {0, opponent}) {
                ScheduleEntry& e = league.schedule_entry(s, 1);
                e[ScheduleEntry::Result] = ScheduleEntry::kWin;
                e[ScheduleEntry::GameScore] = 120;
            }
            ASSERT_TRUE(league.schedule_entry(0, 1).played());
        }
        ASSERT_TRUE(SaveListed("home", league, kKey, "choices"));
        const auto bytes = SavedBytes();
        const test::CliRun run = Run(std::string("recruit ") + kKey + " phone 0");
        EXPECT_EQ(run.code, 1) << c.said;
        EXPECT_NE(run.err.find(std::string("Recruit Players: the recruiting board opens")), std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(SavedBytes(), bytes) << c.said;
    }
    // Before the season's first game the board opens: the call is the board's to answer.
    league_.header[CLeagueHeader::Stage] = SeasonBegins;
    Save();
    const test::CliRun open = Run(std::string("recruit ") + kKey + " phone 0");
    EXPECT_EQ(open.err.find("the recruiting board opens"), std::string::npos) << open.err;
    EXPECT_FALSE(open.out.empty()) << open.err;
}

// The shipped league: the Select Screen's warning while the scouts hold the plan, and a plan
// kept through the week's own game once the options give it back to the player.
class CliOwnPlanTest : public test::CliGameTest {};

TEST_F(CliOwnPlanTest, APlanIsKeptThroughPlayGameSaveWithTheScoutsOptionsOff) {
    const std::string key = kGameKey;
    const std::string sets = " defense 72=77 77=1 78=1 79=1 80=1 81=0";
    const test::CliRun warned = Cli("edit-plan " + key + sets);
    ASSERT_EQ(warned.code, 0) << warned.err;
    EXPECT_NE(
        warned.err.find(
            std::string(kScoutsHandlingCaption) +
            ": You have the game options set to have your scouts manage both your game plan and your depth chart"),
        std::string::npos)
        << warned.err;

    ASSERT_EQ(Cli("options " + key + " depth-charts=no game-plan=no").code, 0);
    const test::CliRun own = Cli("edit-plan " + key + " defense 72=76 77=2 78=0 79=1 80=1 81=1");
    ASSERT_EQ(own.code, 0) << own.err;
    EXPECT_EQ(own.err.find(std::string(kScoutsHandlingCaption)), std::string::npos) << own.err;
    const auto before = Load();
    ASSERT_TRUE(before);
    const int user = before->header[CLeagueHeader::UserSchool];
    const TeamPlanRecord plan = before->team_plan(user);
    ASSERT_EQ(plan[TeamPlanRecord::GoalLinePackage], 76);

    // The user's game of the current week, the way round the week lists it.
    int week = before->header[CLeagueHeader::Week];
    while (before->schedule_entry(user, week)[ScheduleEntry::Opponent] >= kOpenWeek) {
        const test::CliRun sim = Cli("--seed 2 sim " + key + " --weeks 1 --no-logs");
        ASSERT_EQ(sim.code, 0) << sim.err;
        ++week;
    }
    const ScheduleEntry& e = before->schedule_entry(user, week);
    const int opponent = e[ScheduleEntry::Opponent] - 1;
    const bool neutral = IsNeutralSite(e[ScheduleEntry::Site]);
    const int visitor = neutral                               ? std::min(user, opponent)
                        : e[ScheduleEntry::Site] == kGameAway ? user
                                                              : opponent;
    const int home = visitor == user ? opponent : user;
    const test::CliRun played = Cli("--seed 2 play-game " + key + " " + std::to_string(visitor) + " " +
                                    std::to_string(home) + (neutral ? " --neutral" : "") + " --save");
    ASSERT_EQ(played.code, 0) << played.err;
    const auto after = Load();
    ASSERT_TRUE(after);
    ASSERT_TRUE(after->schedule_entry(user, week).played());
    for (int i = 0; i < TeamPlanRecord::kSize; ++i)
        if (test::PlanOwnerOf(i) == static_cast<int>(PlanEditorKind::DefensivePlan)) {
            EXPECT_EQ(after->team_plan(user).raw(i, RecordCodec::kPass), plan.raw(i, RecordCodec::kPass))
                << i;
        }
}

}  // namespace
}  // namespace elm
