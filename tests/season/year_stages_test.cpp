// The year's Progress commands on a small league: their refusals, the stage they leave, the
// e-mail they post, Begin Scheduling's bookkeeping and Pre-Season Processing.

#include "season/year_stages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "career/coaching_opportunities.h"
#include "engine/mail_types.h"
#include "files/record_codec.h"
#include "season/scheduling_phase.h"
#include "support/fixture_league.h"
#include "support/recruiting_class.h"
#include "support/recruiting_tables.h"

namespace elm {
namespace {

using Row = ScheduleRequestRow;

// Holds a mail slot's type and its four arguments, with a to d standing for Arg1 to Arg4, so the
// tests can read them by field.
struct Mail {
    int type, a, b, c, d;
};
// Walks every header mail slot in slot order and copies out those of the given type. It returns an
// empty vector when none match, which lets tests check that a letter is absent as well as count
// letters that are present.
std::vector<Mail> MailOf(const League& lg, int type) {
    std::vector<Mail> found;
    for (int slot = 0; slot < CLeagueHeader::kMailSlots; ++slot) {
        const MailEntry m = lg.header.mail(slot);
        if (m[MailEntry::Type] == type)
            found.push_back({m[MailEntry::Type], m[MailEntry::Arg1], m[MailEntry::Arg2], m[MailEntry::Arg3],
                             m[MailEntry::Arg4]});
    }
    return found;
}

// Six schedule templates for `schools` schools with every week open, in a folder of their own.
std::filesystem::path TemplateFolder(int schools) {
    // The folder name carries the process id and the school count, so concurrent test processes
    // and leagues of different sizes each get their own template files.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("elm-year-templates-" + std::to_string(::getpid()) + "-" + std::to_string(schools));
    std::filesystem::create_directories(folder);
    for (int k = 1; k <= 6; ++k) {
        // Writes six files, msched01 to msched06.fdt. Each holds the header string followed by
        // schools * 13 * 3 sixteen-bit values written low byte first; for example, ten schools
        // give 390 values, or 780 bytes.
        std::ofstream out(folder / ("msched0" + std::to_string(k) + ".fdt"), std::ios::binary);
        out << "ScheduDataFile11";
        for (int i = 0; i < schools * 13 * 3; ++i)
            out.put(static_cast<char>(999 & 0xFF)).put(static_cast<char>(999 >> 8));
    }
    return folder;
}

// Sets up a fixture league for 2006 with the user at school 2, a clock fixed at 0, and
// YearServices bound to the fixture's engine, prompt and progress. Each test sets the stage it
// needs before calling a command.
class YearStagesTest : public ::testing::Test {
protected:
    // world_, progress_ and clock_ are declared before services_, so they are constructed before
    // the initializer list binds services_ to them.
    YearStagesTest()
        : clock_(0),
          services_{
              .engine = world_.engine, .prompt = world_.prompt, .progress = progress_, .clock = clock_} {
        // The templates are sized to this league's school count, so the scheduling stages read
        // files that match the league.
        services_.data_folder = TemplateFolder(league().num_schools());
        League& lg = league();
        lg.header[CLeagueHeader::Year] = 2006;
        lg.header[CLeagueHeader::UserSchool] = 2;
        // Two seasons kept; the oldest names the user's first school, whose head coach he is.
        lg.season_history.assign(2, {});
        lg.season_history.back()[SeasonHistoryRecord::UserSchool] = UserCoach();
    }
    League& league() { return world_.league; }
    // Returns the head coach slot of school 2, the user's school. Tests use it to index
    // head_coaches and mark the user fired or not.
    int UserCoach() { return league().staff_slots[2][TeamStaffSlots::HeadCoach]; }
    // Posts a type-18 mail with arguments 1 to 4, so a test can see whether a stage purges old
    // mail or keeps it.
    void AddOldMail() { world_.engine.AddMail(18, 1, 2, 3, 4); }

    test::FixtureWorld world_;
    RecordingProgress progress_;
    FixedClock clock_;
    YearServices services_;
};

TEST_F(YearStagesTest, CoachHiringOpensFromTheFourthSeasonKept) {
    GameOptions options;
    // With default options, one, two or three kept seasons all skip coach hiring.
    for (const std::size_t kept : {1u, 2u, 3u}) {
        league().season_history.resize(kept);
        EXPECT_TRUE(CoachHiringSkipped(league(), options)) << kept;
    }
    // resize fills the added records with default values; only the number of records matters to
    // the check.
    league().season_history.resize(4);
    EXPECT_FALSE(CoachHiringSkipped(league(), options));
    // Setting JobSecurity to 1 skips coach hiring even with four seasons kept.
    options[GameOptions::JobSecurity] = 1;
    EXPECT_TRUE(CoachHiringSkipped(league(), options));
}

// Weighted example: the weights 8, 6, 2, 3, 5 and 4 add up to 28. The weighted grades add up to
// 720 + 480 + 140 + 180 + 250 + 160 = 1930, and 1930 / 28 is 68 in integer division. The grades
// are read from season_history[1], the later of the two kept records.
TEST_F(YearStagesTest, GradesWeighTheSixValues) {
    SeasonHistoryRecord& h = league().season_history[1];
    h[SeasonHistoryRecord::UserPerformanceGrade] = 90;
    h[SeasonHistoryRecord::UserAcademicGrade] = 80;
    h[SeasonHistoryRecord::UserRecruitingGrade] = 70;
    h[SeasonHistoryRecord::UserTvGrade] = 60;
    h[SeasonHistoryRecord::UserDonationsGrade] = 50;
    h[SeasonHistoryRecord::UserTicketGrade] = 40;
    const YearEndGrades g = GradesOf(league());
    EXPECT_EQ(g.overall, (8 * 90 + 6 * 80 + 2 * 70 + 3 * 60 + 5 * 50 + 4 * 40) / 28);
    EXPECT_EQ(g.recruiting, 70);
    EXPECT_EQ(g.year, 2006);
}

TEST_F(YearStagesTest, EndSeasonAnsweredNoChangesNothing) {
    league().header[CLeagueHeader::Stage] = EndSeason;
    // The No answer is queued before the call, so the one confirmation is answered without input.
    world_.prompt.Queue(PromptAnswer::No);
    const auto header = league().header;
    EXPECT_FALSE(OnEndSeason(league(), services_).ran);
    // Comparing the whole header shows that declining changed nothing at all.
    EXPECT_TRUE(league().header == header);
    ASSERT_EQ(world_.prompt.asked().size(), 1u);
    EXPECT_EQ(world_.prompt.asked()[0].text, kConfirmSeasonEndText);
    EXPECT_EQ(world_.prompt.asked()[0].caption, kConfirmSeasonEndCaption);
    // Not at the end of the season: not open, no question.
    league().header[CLeagueHeader::Stage] = RegularSeason;
    // The prompt count stays at one, so outside EndSeason the command refuses before asking
    // anything.
    EXPECT_FALSE(OnEndSeason(league(), services_).ran);
    EXPECT_EQ(world_.prompt.asked().size(), 1u);
}

TEST_F(YearStagesTest, StaffHiringRefusedWhileTheUserHasNoJob) {
    league().header[CLeagueHeader::Stage] = CoachHiring;
    // In job_offers.at(row, column), row 2 is the user's school. An entry there means his school
    // is hiring someone else, which the command treats as the user having no job.
    league().job_offers.at(2, 5) = 1;  // his school wants another coach
    const auto header = league().header;
    StageResult r = OnBeginStaffHiring(league(), services_);
    EXPECT_FALSE(r.ran);
    EXPECT_EQ(r.text, kUnemployedText);
    EXPECT_EQ(r.caption, kUnemployedCaption);
    EXPECT_TRUE(league().header == header);

    // The offers are cleared so that only the Fired flag causes the second refusal. The flag is
    // reset afterwards before the last case.
    league().job_offers.Clear();
    league().head_coaches[static_cast<std::size_t>(UserCoach())][HeadCoachRecord::Fired] = 1;
    EXPECT_EQ(OnBeginStaffHiring(league(), services_).caption, kUnemployedCaption);
    league().head_coaches[static_cast<std::size_t>(UserCoach())][HeadCoachRecord::Fired] = 0;
    // An offer of his school's job to others in another school's row is no refusal.
    league().job_offers.at(4, 2) = 1;
    EXPECT_TRUE(OnBeginStaffHiring(league(), services_).ran);
}

TEST_F(YearStagesTest, StaffHiringFromCoachHiringPurgesTheMail) {
    league().header[CLeagueHeader::Stage] = CoachHiring;
    AddOldMail();
    ASSERT_TRUE(OnBeginStaffHiring(league(), services_).ran);
    // Coming from CoachHiring, the stage moves on, the type-18 mail is purged, and one
    // staff-hiring letter carries the year in its third argument.
    EXPECT_EQ(league().header[CLeagueHeader::Stage], StaffHiring);
    EXPECT_TRUE(MailOf(league(), 18).empty());
    const auto staff = MailOf(league(), kMailStaffHiringPhase);
    ASSERT_EQ(staff.size(), 1u);
    EXPECT_EQ(staff[0].c, 2006);
}

TEST_F(YearStagesTest, StaffHiringCalledFromYearEndKeepsTheMail) {
    league().header[CLeagueHeader::Stage] = StaffHiring;
    AddOldMail();
    ASSERT_TRUE(OnBeginStaffHiring(league(), services_).ran);
    // Already at StaffHiring, the old mail survives, yet exactly one staff-hiring letter is still
    // posted.
    EXPECT_EQ(MailOf(league(), 18).size(), 1u);
    EXPECT_EQ(MailOf(league(), kMailStaffHiringPhase).size(), 1u);
    league().header[CLeagueHeader::Stage] = Scheduling;
    EXPECT_FALSE(OnBeginStaffHiring(league(), services_).ran);  // not open there
}

TEST_F(YearStagesTest, IncompleteStaffListsEveryVacantPostInSlotOrder) {
    league().header[CLeagueHeader::Stage] = StaffHiring;
    // Every post from slot 1 to the last is vacated; slot 0 is left as it is.
    for (int post = 1; post < TeamStaffSlots::kSize; ++post)
        league().staff_slots[2].raw(post, RecordCodec::kPass) = TeamStaffSlots::kVacant;
    // The refusal text lists the scouts in region order and then the three coordinators. The stage
    // stays at StaffHiring.
    const StageResult r = OnBeginScheduling(league(), services_);
    EXPECT_FALSE(r.ran);
    EXPECT_EQ(r.caption, kIncompleteStaffCaption);
    EXPECT_EQ(
        r.text,
        "You can not proceed to the next level until you have a full staff of assistants in place. You do "
        "not have a scout from the Mid-Atlantic region. You do not have a scout from the Northeast region. "
        "You do not have a scout from the Great Lakes region. You do not have a scout from the Southeast "
        "region. You do not have a scout from the Deep South region. You do not have a scout from the "
        "Mid-West region. You do not have a scout from the Southwest region. You do not have a scout from "
        "the Northwest region. You do not have an offensive coordinator. You do not have a defensive "
        "coordinator. You do not have a syndicate coordinator.");
    EXPECT_EQ(league().header[CLeagueHeader::Stage], StaffHiring);
}

TEST_F(YearStagesTest, IncompleteStaffNamesOnlyTheVacantPosts) {
    // scout(6) is reported as the Mid-West scout, the sixth region in the full list of the test
    // above.
    league().staff_slots[2].scout(6) = TeamStaffSlots::kVacant;
    league().staff_slots[2][TeamStaffSlots::DefensiveCoord] = TeamStaffSlots::kVacant;
    EXPECT_EQ(
        IncompleteStaffText(league()),
        "You can not proceed to the next level until you have a full staff of assistants in place. You do "
        "not have a scout from the Mid-West region. You do not have a defensive coordinator.");
    // Filling both posts again, here with 3, makes the text empty, which means the staff is
    // complete.
    league().staff_slots[2].scout(6) = 3;
    league().staff_slots[2][TeamStaffSlots::DefensiveCoord] = 3;
    EXPECT_EQ(IncompleteStaffText(league()), "");
}

TEST_F(YearStagesTest, BeginSchedulingShiftsRevenueAndCountsCoordinatorSeasons) {
    League& lg = league();
    lg.header[CLeagueHeader::Stage] = StaffHiring;
    // For each of the four revenue pairs, the current amount moves into previous and current goes
    // to 0. School 3's TV revenue of 500 therefore replaces its 100, and school 7's 42 in
    // donations moves to previous. FifthRevenue keeps its 9.
    lg.header.revenue_current(CLeagueHeader::TvRevenue, 3) = 500;
    lg.header.revenue_previous(CLeagueHeader::TvRevenue, 3) = 100;
    lg.header.revenue_current(CLeagueHeader::AlumniDonations, 7) = 42;
    lg.header.revenue_current(CLeagueHeader::FifthRevenue, 3) = 9;  // not one of the four pairs
    const int oc = lg.staff_slots[3][TeamStaffSlots::OffensiveCoord];
    const int seasons =
        lg.offensive_coords[static_cast<std::size_t>(oc)][OffensiveCoordRecord::YearsWithFormation];
    // School 4's offensive coordinator post is vacant, yet the command still runs and still counts
    // school 3's coordinator one more season with his formation.
    lg.staff_slots[4][TeamStaffSlots::OffensiveCoord] = TeamStaffSlots::kVacant;
    AddOldMail();

    ASSERT_TRUE(OnBeginScheduling(lg, services_).ran);
    EXPECT_EQ(lg.header[CLeagueHeader::Stage], Scheduling);
    EXPECT_EQ(lg.header[CLeagueHeader::SchedulingStage], 1);
    EXPECT_EQ(lg.header.revenue_current(CLeagueHeader::TvRevenue, 3), 0);
    EXPECT_EQ(lg.header.revenue_previous(CLeagueHeader::TvRevenue, 3), 500);
    EXPECT_EQ(lg.header.revenue_previous(CLeagueHeader::AlumniDonations, 7), 42);
    EXPECT_EQ(lg.header.revenue_current(CLeagueHeader::FifthRevenue, 3), 9);
    EXPECT_EQ(lg.offensive_coords[static_cast<std::size_t>(oc)][OffensiveCoordRecord::YearsWithFormation],
              seasons + 1);
    // The old mail is purged, and a single scheduling letter carries the year 2006.
    EXPECT_TRUE(MailOf(lg, 18).empty());
    const auto mail = MailOf(lg, kMailSchedulingPhase);
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0].c, 2006);
}

// A scheduling screen closed without resolving anything.
class ClosedAtOnce final : public SchedulingScreen {
public:
    // Only initialises the phase and returns, so the scheduling stage stays where the test set it.
    void Run(SchedulingPhase& phase) override { phase.OnInitDialog(); }
};

// Scheduling stage 4 lies before kSchedulingDone. The screen runs, but the stage and every request
// row stay as they were. The progress bar still takes the pre-season name and ends inactive.
TEST_F(YearStagesTest, ScheduleRequestBeforeTheLastStageRunsNoPreSeason) {
    League& lg = league();
    lg.header[CLeagueHeader::Stage] = Scheduling;
    lg.header[CLeagueHeader::SchedulingStage] = 4;
    lg.schedule_requests[7][Row::Week] = 3;
    lg.schedule_requests[7][Row::Status] = 2;
    const auto rows = lg.schedule_requests;
    ClosedAtOnce screen;
    ASSERT_TRUE(OnScheduleRequest(lg, services_, screen).ran);
    EXPECT_EQ(lg.header[CLeagueHeader::Stage], Scheduling);
    EXPECT_TRUE(lg.schedule_requests == rows);
    EXPECT_EQ(progress_.name(), kPreSeasonProgressName);
    EXPECT_FALSE(progress_.active());
}

TEST_F(YearStagesTest, PreSeasonOpensTheSeasonAndResetsTheRequests) {
    League& lg = league();
    lg.header[CLeagueHeader::Stage] = Scheduling;
    lg.header[CLeagueHeader::SchedulingStage] = kSchedulingDone;
    // Fills row r with a week-4 request from school 1 to school 6, with the given site type and
    // status.
    auto row = [&](int r, int type, int status) {
        Row& x = lg.schedule_requests[static_cast<std::size_t>(r)];
        x[Row::Week] = 4;
        x[Row::Requester] = 1;
        x[Row::Requested] = 6;
        x[Row::SiteType] = type;
        x[Row::Status] = status;
    };
    // Four accepted rows with site types 0 to 3, one each.
    row(0, 0, 2);
    row(1, 1, 2);
    row(2, 2, 2);
    row(3, 3, 2);
    AddOldMail();
    ClosedAtOnce screen;
    ASSERT_TRUE(OnScheduleRequest(lg, services_, screen).ran);
    EXPECT_EQ(lg.header[CLeagueHeader::Stage], SeasonBegins);
    EXPECT_EQ(lg.header[CLeagueHeader::SchedulingStage], 0);
    EXPECT_TRUE(MailOf(lg, 18).empty());
    const auto mail = MailOf(lg, kMailPreSeason);
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0].c, 2006);
    // Rows of types 0 and 1 are emptied to week 0, and the type-3 row ends with site type 0.
    EXPECT_EQ(lg.schedule_requests[0][Row::Week], 0);
    EXPECT_EQ(lg.schedule_requests[1][Row::Week], 0);
    // A two-season agreement comes back as next season's accepted one-season game.
    EXPECT_EQ(lg.schedule_requests[2][Row::SiteType], 1);
    EXPECT_EQ(lg.schedule_requests[2][Row::Status], 2);
    EXPECT_EQ(lg.schedule_requests[2][Row::Week], 4);
    EXPECT_EQ(lg.schedule_requests[3][Row::SiteType], 0);
}

TEST_F(YearStagesTest, PreSeasonRunsTheUsersTeamStepsWithTheAssistantOptionsOff) {
    League& lg = league();
    lg.header[CLeagueHeader::Stage] = Scheduling;
    lg.header[CLeagueHeader::SchedulingStage] = kSchedulingDone;
    // All three assistant options are turned off, and every depth slot of every plan is emptied
    // first.
    for (const auto word : {GameOptions::ScoutsManageDepthCharts, GameOptions::AssistantsMinorDecisions,
                            GameOptions::ScoutsSetGamePlan})
        services_.options[word] = 0;
    for (auto& plan : lg.team_plans)
        for (int k = 0; k < TeamPlanRecord::kDepthSlots; ++k) plan.slot(k) = 0;
    const TeamPlanRecord user_before = lg.team_plans[2];
    PreSeasonProcessing(lg, services_);
    // The depth chart is the assistants' always; the game plan stays the user's own.
    int filled = 0;
    // More than twenty filled slots show that the depth chart was rebuilt anyway. Every raw int
    // before kDepthChartBase must be unchanged.
    for (int k = 0; k < TeamPlanRecord::kDepthSlots; ++k) filled += lg.team_plans[2].slot(k) > 0;
    EXPECT_GT(filled, 20);
    const TeamPlanRecord& after = lg.team_plans[2];
    for (int i = 0; i < TeamPlanRecord::kDepthChartBase; ++i)
        EXPECT_EQ(after.raw(i, RecordCodec::kPass), user_before.raw(i, RecordCodec::kPass))
            << "plan int " << i;
    // The progress ends at 400 * 7 / 8 = 350.
    EXPECT_EQ(progress_.last(), 400 * 7 / 8);
}

TEST_F(YearStagesTest, YearEndWithoutCoachHiringClearsOldOffersAndHiresStaff) {
    League& lg = league();
    lg.header[CLeagueHeader::Stage] = EndSeason;
    lg.header[CLeagueHeader::Year] = 2005;
    lg.job_offers.at(2, 6) = 1;  // left over from an earlier coach hiring
    // The fixture keeps two seasons, below the four that open coach hiring. The year therefore
    // moves from 2005 to 2006, the week goes back to 1, and the stage goes straight to
    // StaffHiring. The leftover offer is cleared, and no coach-hiring letter is posted.
    YearEndProcessing(lg, services_);
    EXPECT_EQ(lg.header[CLeagueHeader::Year], 2006);
    EXPECT_EQ(lg.header[CLeagueHeader::Week], 1);
    EXPECT_EQ(lg.header[CLeagueHeader::Stage], StaffHiring);
    EXPECT_EQ(lg.job_offers.at(2, 6), 0);
    const auto mail = MailOf(lg, kMailStaffHiringPhase);
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0].c, 2006);
    EXPECT_TRUE(MailOf(lg, kMailCoachHiringPhase).empty());
}

TEST_F(YearStagesTest, YearEndClosesWithTheCoachOfTheYear) {
    League& lg = league();
    lg.header[CLeagueHeader::Stage] = EndSeason;
    YearEndProcessing(lg, services_);
    ASSERT_GE(lg.season_history.size(), 2u);
    // season_history[1] is read as the finished season. The letter's arguments are its
    // coach-of-the-year last name, first name and school, followed by the user's school.
    const SeasonHistoryRecord& finished = lg.season_history[1];
    const auto mail = MailOf(lg, kMailCoachOfTheYear);
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0].a, finished[SeasonHistoryRecord::CoachOfYearLastName]);
    EXPECT_EQ(mail[0].b, finished[SeasonHistoryRecord::CoachOfYearFirstName]);
    EXPECT_EQ(mail[0].c, finished[SeasonHistoryRecord::CoachOfYearSchool]);
    EXPECT_EQ(mail[0].d, lg.header[CLeagueHeader::UserSchool]);
    EXPECT_EQ(progress_.name(), kYearEndProgressName);
    EXPECT_FALSE(progress_.active());
}

TEST_F(YearStagesTest, YearEndAutosavesByOptionWordTwo) {
    // Each value gets a fresh world and a fresh save counter, so saves from one pass don't add to
    // the next. Only the odd values 1 and 3 save once.
    for (const int word : {0, 1, 2, 3}) {
        test::FixtureWorld world;
        world.league.header[CLeagueHeader::Stage] = EndSeason;
        RecordingProgress progress;
        int saves = 0;
        // The fixture's fixed clock and template folder are shared with the fresh world.
        YearServices s{.engine = world.engine, .prompt = world.prompt, .progress = progress, .clock = clock_};
        s.data_folder = services_.data_folder;
        s.options[GameOptions::AutosaveAndMovement] = word;
        s.save_game = [&](const League&) { ++saves; };
        YearEndProcessing(world.league, s);
        EXPECT_EQ(saves, word == 1 || word == 3 ? 1 : 0) << word;
    }
}

// The tables the season's recruiting passes filled week after week are let go before the year
// end's save, which is the largest thing a run holds.
TEST_F(YearStagesTest, YearEndLetsThePassTablesGoBeforeItsSave) {
    test::FixtureOptions options;
    // 120 recruits, and one recruiting pass covering every school, fill the tables.
    options.recruits = 120;
    test::FixtureWorld world(options);
    League& lg = world.league;
    test::PrepareRecruitingClass(world.engine, lg);
    {
        // The pass object is scoped so that it ends before the assertion. The assertion expects
        // the tables to be held even after the pass is gone.
        CLeagueEngine::RecruitingPass pass(world.engine);
        for (int s = 0; s < lg.num_schools(); ++s) world.engine.RecruitForSchool(s);
    }
    ASSERT_FALSE(RecruitingTablesForTests::Of(world.engine).none()) << "the week's pass keeps them";
    lg.header[CLeagueHeader::Stage] = EndSeason;
    RecordingProgress progress;
    YearServices s{.engine = world.engine, .prompt = world.prompt, .progress = progress, .clock = clock_};
    s.data_folder = services_.data_folder;
    s.options[GameOptions::AutosaveAndMovement] = 1;
    std::vector<bool> held_at_save;
    // Records, at each save, whether the tables are still held. The expected vector {false} means
    // exactly one save, made after the tables were let go.
    s.save_game = [&](const League&) {
        held_at_save.push_back(!RecruitingTablesForTests::Of(world.engine).none());
    };
    YearEndProcessing(lg, s);
    EXPECT_EQ(held_at_save, std::vector<bool>{false});
}

// Hands the grades a draft request and remembers what it was shown.
class RequestingGrades final : public GradesScreen {
public:
    // The request is stored and handed back unchanged on every Show.
    explicit RequestingGrades(DraftRequest request) : request_(std::move(request)) {}
    DraftRequest Show(const YearEndGrades& grades) override {
        // A copy of each grade set shown is kept for the test to count and inspect.
        shown.push_back(grades);
        return request_;
    }
    std::vector<YearEndGrades> shown;

private:
    DraftRequest request_;
};

TEST_F(YearStagesTest, DraftFileThatCannotBeWrittenIsReportedAndTheYearGoesOn) {
    League& lg = league();
    lg.header[CLeagueHeader::Stage] = EndSeason;
    // The draft path lies in a folder that doesn't exist, so the file can't be created.
    RequestingGrades grades({1, "/nonexistent-folder/for/draft/bkw12005.faf"});
    services_.grades = &grades;
    // The grades screen is shown once, the failure is reported through a prompt with
    // kDraftCreateFailedCaption, and the stage still advances to StaffHiring.
    YearEndProcessing(lg, services_);
    ASSERT_EQ(grades.shown.size(), 1u);
    EXPECT_EQ(lg.header[CLeagueHeader::Stage], StaffHiring);
    bool reported = false;
    for (const auto& asked : world_.prompt.asked()) reported |= asked.caption == kDraftCreateFailedCaption;
    EXPECT_TRUE(reported);
}

// A blackjack screen whose every visit returns the fixed winnings, whether positive, zero or
// negative.
class FixedWinnings final : public BlackjackScreen {
public:
    explicit FixedWinnings(int w) : w_(w) {}
    int Visit() override { return w_; }

private:
    int w_;
};

TEST_F(YearStagesTest, DiversionInVegasAlwaysPostsTheLetter) {
    // One visit with 0 and one with -250 each post one letter. Third arguments summing to -250
    // show the winnings travel unchanged, zero included.
    FixedWinnings none(0), lost(-250);
    OnDiversionInVegas(league(), services_, none);
    OnDiversionInVegas(league(), services_, lost);
    const auto letters = MailOf(league(), kMailSyndicateLetter);
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_EQ(letters[0].c + letters[1].c, -250);
}

// The screen as a player uses it: takes the first post offered, or none.
class TakesFirstOffer final : public CoachingOpportunitiesScreen {
public:
    // Takes the first opportunity and accepts it with a fresh ScriptedPrompt. It returns the
    // user's former school, or -1 when nothing is offered or the acceptance isn't Accepted.
    int Show(League& lg) override {
        const int school = FirstCoachingOpportunity(lg);
        const int former = lg.header[CLeagueHeader::UserSchool];
        ScriptedPrompt yes;
        if (school < 0 || CoachingOpportunities(lg).AcceptJob(school, yes) != AcceptJobOutcome::Accepted)
            return -1;
        return former;
    }
};

TEST_F(YearStagesTest, DismissedCoachTakesAPostAndMayBeginStaffHiring) {
    League& lg = league();
    lg.header[CLeagueHeader::Stage] = CoachHiring;
    // Row 2, column 7 is his own school's search, and with Fired set he is out of work.
    lg.job_offers.at(2, 7) = 1;  // his school wants another coach
    lg.head_coaches[static_cast<std::size_t>(UserCoach())][HeadCoachRecord::Fired] = 1;
    TakesFirstOffer screen;
    // While no other school's row names him, the opportunities command doesn't run and staff
    // hiring is refused.
    EXPECT_FALSE(OnNewCoachingOpportunities(lg, services_, screen).ran);  // nobody offers him a post
    EXPECT_EQ(OnBeginStaffHiring(lg, services_).caption, kUnemployedCaption);
    // Once school 5 offers (row 5, column 2), he moves to school 5 and staff hiring opens.
    lg.job_offers.at(5, 2) = 1;
    EXPECT_TRUE(OnNewCoachingOpportunities(lg, services_, screen).ran);
    EXPECT_EQ(lg.header[CLeagueHeader::UserSchool], 5);
    EXPECT_TRUE(OnBeginStaffHiring(lg, services_).ran);
    EXPECT_EQ(lg.header[CLeagueHeader::Stage], StaffHiring);
}

TEST_F(YearStagesTest, AUserLetGoAndWantedElsewhereGetsOneDismissalAndALetterPerSchool) {
    League& lg = league();
    lg.job_offers.Clear();
    lg.job_offers.at(2, 4) = 1;  // his school wants two other coaches
    lg.job_offers.at(2, 6) = 1;
    lg.job_offers.at(5, 2) = 1;  // and two schools want him
    lg.job_offers.at(7, 2) = 1;
    lg.job_offers.at(7, 3) = 1;  // an offer to somebody else is none of his business
    // The two entries in his own row produce a single dismissal letter. Each other row naming
    // column 2 produces one job offer, and the offers' third arguments are schools 5 and 7,
    // summing to 12. Row 7, column 3 adds no letter. His head coach record is marked Fired.
    ReadOffersForTheUser(lg, world_.engine);
    EXPECT_EQ(MailOf(lg, kMailUserFired).size(), 1u);
    const auto offers = MailOf(lg, kMailJobOffer);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].c + offers[1].c, 5 + 7);
    EXPECT_EQ(lg.head_coaches[static_cast<std::size_t>(UserCoach())][HeadCoachRecord::Fired], 1);

    // Kept on and courted by nobody: no letter at all.
    test::FixtureWorld calm;
    // A fresh world with the user at school 2 and no offers at all posts neither letter type.
    calm.league.header[CLeagueHeader::UserSchool] = 2;
    calm.league.job_offers.Clear();
    ReadOffersForTheUser(calm.league, calm.engine);
    EXPECT_TRUE(MailOf(calm.league, kMailUserFired).empty());
    EXPECT_TRUE(MailOf(calm.league, kMailJobOffer).empty());
}

}  // namespace
}  // namespace elm
