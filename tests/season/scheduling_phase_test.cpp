// The scheduling phase: the answer and request tables, one stage's resolution, the tenth
// stage's fill, the user's request form and notes, and what every finished phase leaves.

#include "season/scheduling_phase.h"

#include <gtest/gtest.h>

#include "season/schedule_checks.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using Row = ScheduleRequestRow;

// Each site type has a gap up to which the first answer is certain and a gap past which it is
// impossible. For type 0 these are 80 (100) and 121 (0); for type 2, 90 and 121; for type 3, 131
// gives 0. Type 1 gives 100 at every gap shown, and type 4 always gives 0.
TEST(SchedulingChances, FirstChanceBySiteTypeAndPrestigeGap) {
    struct Case {
        int type, d, chance;
    };
    for (const Case c : std::initializer_list<Case>{{0, 100, 50},
                                                    {2, 95, 72},
                                                    {3, 100, 60},
                                                    {1, 0, 100},
                                                    {1, 100, 100},
                                                    {1, 250, 100},
                                                    {0, 80, 100},
                                                    {0, 81, 78},
                                                    {0, 120, 20},
                                                    {0, 121, 0},
                                                    {2, 90, 100},
                                                    {2, 101, 34},
                                                    {2, 121, 0},
                                                    {3, 111, 29},
                                                    {3, 130, 10},
                                                    {3, 131, 0},
                                                    {4, 50, 0}})
        EXPECT_EQ(FirstAnswerChance(c.type, c.d), c.chance) << "type " << c.type << " D " << c.d;
}

// The gaps 100 and 101 fall in different bands: at temperament 60 the chance is 61 at 100 but 45
// at 101. A change to a band edge therefore shows up in these neighbouring rows.
TEST(SchedulingChances, SecondChanceByPrestigeGapAndTemperament) {
    struct Case {
        int d, e, chance;
    };
    for (const Case c : std::initializer_list<Case>{{100, 60, 61},
                                                    {100, 39, 43},
                                                    {100, 90, 100},
                                                    {131, 29, 100},
                                                    {131, 30, 54},
                                                    {131, 70, 10},
                                                    {116, 14, 100},
                                                    {116, 80, 20},
                                                    {116, 81, 10},
                                                    {101, 10, 100},
                                                    {101, 60, 45},
                                                    {101, 61, 43},
                                                    {85, 19, 10},
                                                    {85, 20, 20},
                                                    {85, 85, 100},
                                                    {70, 29, 9},
                                                    {70, 50, 60},
                                                    {70, 70, 100}})
        EXPECT_EQ(SecondAnswerChance(c.d, c.e), c.chance) << "D " << c.d << " E " << c.e;
}

TEST(SchedulingChances, ComputerRequestSiteTypeByDraw) {
    // D' 100: type 0 below 16, 1 below 40, 2 below 70, else 3.
    for (int r = 0; r < 100; ++r) {
        const int expected = r < 16 ? 0 : r < 40 ? 1 : r < 70 ? 2 : 3;
        EXPECT_EQ(RequestSiteType(100, r), expected) << r;
    }
    EXPECT_EQ(RequestSiteType(70, 24), 0);  // exactly 70 has a band of its own
    EXPECT_EQ(RequestSiteType(70, 25), 1);
    EXPECT_EQ(RequestSiteType(69, 0), 1);  // below 70 never asks for a plain home game
    // With a gap of 131 the draw that switches to type 3 is 98, against 70 when the gap is 100.
    EXPECT_EQ(RequestSiteType(131, 97), 2);
    EXPECT_EQ(RequestSiteType(131, 98), 3);
    // The mirror gives the same agreement seen from the other school. The offer test below answers
    // type 2 with type 3.
    EXPECT_EQ(MirrorSiteType(0), 1);
    EXPECT_EQ(MirrorSiteType(3), 2);
}

TEST(SchedulingChances, ScheduledColumnTexts) {
    EXPECT_EQ(ScheduledText(1, 2005), "Home 2005");
    EXPECT_EQ(ScheduledText(2, 2005), "Away 2005");
    // Two-season texts name the next year as the given year plus one.
    EXPECT_EQ(ScheduledText(3, 2005), "Home 2005, Away 2006");
    EXPECT_EQ(ScheduledText(4, 2005), "Away 2005, Home 2006");
    EXPECT_EQ(ScheduledText(0, 2005), "Permanent");
}

// Sixteen schools in two conferences of eight (even and odd indexes), every week open, names
// "S0".."S15", the user at school 0.
class SchedulingPhaseTest : public ::testing::Test {
protected:
    SchedulingPhaseTest() : world_(Options()) {
        League& lg = league();
        for (auto& e : lg.schedule) {
            e.Clear();
            // ConferenceGame is also set open, so untouched weeks count as neither a game nor a
            // conference game.
            e[ScheduleEntry::Site] = e[ScheduleEntry::Opponent] = e[ScheduleEntry::ConferenceGame] =
                kOpenWeek;
        }
        for (auto& h : lg.team_histories) h.Clear();
        for (int s = 0; s < lg.num_schools(); ++s) {
            names_.names.push_back("S" + std::to_string(s));
            names_.abbrevs.push_back("S" + std::to_string(s));
        }
        lg.header[CLeagueHeader::Year] = 2005;
        lg.header[CLeagueHeader::Stage] = Scheduling;
        lg.header[CLeagueHeader::SchedulingStage] = 1;
        lg.header[CLeagueHeader::UserSchool] = 0;
    }
    static test::FixtureOptions Options() {
        test::FixtureOptions o;
        o.schools = 16;
        o.conferences = 2;
        return o;
    }
    League& league() { return world_.league; }
    // Each call builds a fresh phase over the same league. Anything kept in the league survives
    // between phases; anything kept only in the phase does not.
    SchedulingPhase Phase() { return SchedulingPhase(league(), world_.engine, world_.prompt, names_); }
    // Both sides are written, home 1 and away 0, which is the site pairing ScheduleProblems
    // accepts. The week is overwritten without checking whether it was open.
    void Meet(int home, int away, int week) {
        ScheduleEntry& h = league().schedule_entry(home, week);
        ScheduleEntry& a = league().schedule_entry(away, week);
        h[ScheduleEntry::Opponent] = away + 1;
        a[ScheduleEntry::Opponent] = home + 1;
        h[ScheduleEntry::Site] = 1;
        a[ScheduleEntry::Site] = 0;
        h[ScheduleEntry::ConferenceGame] = a[ScheduleEntry::ConferenceGame] = 1;
    }
    // Conference round robin (circle method) in weeks 1.., `rounds` rounds, repeating after 7.
    void ConferenceGames(int rounds) {
        for (int r = 0; r < rounds; ++r)
            for (int conf = 0; conf < 2; ++conf)
                for (int k = 0; k < 4; ++k) {
                    // Rounds from 7 onward repeat rounds 0, 1 and so on, so with 8 or 9 rounds
                    // schools meet some conference mates twice.
                    const int round = r % 7;
                    // In round 0 the pairs are 7-0, 1-6, 2-5 and 3-4, so each of the eight
                    // positions plays once per round.
                    const int a = k == 0 ? 7 : (round + k) % 7;
                    const int b = k == 0 ? round : (round - k + 7) % 7;
                    // Position p is school 2p + conf, which puts even schools in one conference
                    // and odd schools in the other. Round r goes in week r + 2, so 7 rounds fill
                    // weeks 2 to 8 and 9 rounds fill weeks 2 to 10.
                    Meet(2 * a + conf, 2 * b + conf, r + 2);
                }
    }
    void SetPrestige(int school, int prestige) {
        league().schools[static_cast<std::size_t>(school)][SchoolRecord::Prestige] = prestige;
    }
    void SetTemperament(int school, int e) {
        // Temperament is stored on the school's head coach through its staff slot, not on the
        // school.
        const int coach = league().staff_slots[static_cast<std::size_t>(school)][TeamStaffSlots::HeadCoach];
        league().head_coaches[static_cast<std::size_t>(coach)][HeadCoachRecord::Temperament] = e;
    }
    Row& AddRow(int row, int week, int requester, int requested, int type, int status) {
        Row& r = league().schedule_requests[static_cast<std::size_t>(row)];
        r[Row::Week] = week;
        r[Row::Requester] = requester;
        r[Row::Requested] = requested;
        r[Row::SiteType] = type;
        r[Row::Status] = status;
        return r;
    }

    test::FixtureWorld world_;
    TeamNames names_;
};

TEST_F(SchedulingPhaseTest, ConferenceRoundRobinHelperGivesSevenGames) {
    ConferenceGames(7);
    SchedulingPhase phase = Phase();
    // Seven rounds give each school seven games in weeks 2 to 8, and the two sides of each game
    // agree.
    for (int s = 0; s < 16; ++s) EXPECT_EQ(phase.Games(s), 7) << s;
    EXPECT_TRUE(test::ScheduleProblems(league()).empty()) << test::ScheduleProblems(league());
}

TEST_F(SchedulingPhaseTest, UserRequestIsAnsweredInTheStageItStarts) {
    SetPrestige(0, 50);
    SetPrestige(1, 50);
    SetTemperament(1, 95);  // D 100 and a keen coach: the second chance is 100 as well
    // Submitting resolves the request at once, moves the scheduling stage from 1 to 2 and writes
    // the game into both schedules.
    SchedulingPhase phase = Phase();
    phase.OnInitDialog();
    ASSERT_TRUE(phase.OnSubmitRequest(1, 12, 1));  // the user travels in week 12
    EXPECT_EQ(league().header[CLeagueHeader::SchedulingStage], 2);
    // rfind with position 0 is a starts-with test, so the answer must lead the notes.
    EXPECT_EQ(phase.view().notes.rfind("S1 accepted your offer.\r\n\r\n", 0), 0u) << phase.view().notes;
    const ScheduleEntry& mine = league().schedule_entry(0, 12);
    EXPECT_EQ(mine[ScheduleEntry::Opponent], 2);
    EXPECT_EQ(mine[ScheduleEntry::Site], 0);
    EXPECT_EQ(league().schedule_entry(1, 12)[ScheduleEntry::Site], 1);
    // The view's weeks are 0-based, so index 11 is week 12.
    EXPECT_EQ(phase.view().weeks[11].opponent, "at S1");
    EXPECT_EQ(phase.view().weeks[11].scheduled, "Away 2005");
    // The answer is told once.
    phase.Refresh();
    EXPECT_EQ(phase.view().notes.find("accepted"), std::string::npos);
}

TEST_F(SchedulingPhaseTest, UserTakesUpAnOfferByItsMirror) {
    // The row fields are row 3, week 6, requester S1, requested S0, type 2 and status 1 (waiting).
    AddRow(3, 6, 1, 0, 2, 1);  // S1 at home this season, away next
    SchedulingPhase phase = Phase();
    phase.OnInitDialog();
    EXPECT_NE(
        phase.view().notes.find("\r\n\r\nS1 offered you an away game in 2005 and a home game in 2006. To "
                                "confirm, create that request for week 6 and submit it.\r\n"),
        std::string::npos)
        << phase.view().notes;
    // Type 3 is the mirror of the row's type 2. The existing row 3 becomes accepted (2) instead of
    // a new row being added.
    ASSERT_TRUE(phase.OnSubmitRequest(1, 6, 3));
    EXPECT_EQ(league().schedule_requests[3][Row::Status], 2);
    EXPECT_EQ(league().schedule_entry(0, 6)[ScheduleEntry::Site], 0);
    EXPECT_EQ(league().schedule_entry(1, 6)[ScheduleEntry::Site], 1);
    EXPECT_EQ(phase.view().weeks[5].scheduled, "Away 2005, Home 2006");
}

TEST_F(SchedulingPhaseTest, RequestsTheFormCouldNotMakeAreRefused) {
    Meet(0, 3, 4);
    SchedulingPhase phase = Phase();
    phase.OnInitDialog();
    // Each refusal below comes before anything is written, so the stage stays at 1.
    EXPECT_FALSE(phase.OnSubmitRequest(2, 5, 0));   // same conference
    EXPECT_FALSE(phase.OnSubmitRequest(3, 5, 0));   // already an opponent
    EXPECT_FALSE(phase.OnSubmitRequest(1, 4, 0));   // the user plays in week 4
    EXPECT_FALSE(phase.OnSubmitRequest(1, 16, 0));  // not a regular-season week
    EXPECT_FALSE(phase.OnSubmitRequest(1, 5, 4));   // no such site type
    // School 99 is outside the sixteen-school league.
    EXPECT_FALSE(phase.OnSubmitRequest(99, 5, 0));
    EXPECT_EQ(league().header[CLeagueHeader::SchedulingStage], 1);
}

TEST_F(SchedulingPhaseTest, SchoolAboveTenGamesNeitherAsksNorAccepts) {
    ConferenceGames(7);
    // The other school in these games, school 5, also reaches 11.
    for (int w = 9; w <= 12; ++w) Meet(3, 5, w);  // school 3 plays 11
    AddRow(0, 14, 2, 3, 1, 1);                    // a certain first chance, were it not full
    SchedulingPhase phase = Phase();
    phase.OnInitDialog();
    // Row 0 names school 3 with week 14. The loop below therefore passes only if resolving the
    // refusal leaves that row with no week or with another requested school.
    phase.ResolveStage();
    for (const Row& r : league().schedule_requests) {
        EXPECT_NE(r[Row::Requester], 3);
        if (r[Row::Week] > 0) {
            EXPECT_NE(r[Row::Requested], 3);
        }
    }
    EXPECT_EQ(phase.Games(3), 11);
    // The refusal is recorded as school 3 declining school 2.
    EXPECT_TRUE(phase.Declined(3, 2));
}

TEST_F(SchedulingPhaseTest, ComputerRequestsPairEachSchoolOnce) {
    ConferenceGames(7);
    SchedulingPhase phase = Phase();
    phase.OnInitDialog();
    phase.ResolveStage();
    std::vector<int> seen(16, 0);
    int made = 0;
    for (const Row& r : league().schedule_requests) {
        // A week of 0 marks an unused row.
        if (r[Row::Week] == 0) continue;
        ++made;
        EXPECT_EQ(r[Row::Status], 1);
        EXPECT_NE(r[Row::Requester], 0) << "the user asks for himself";
        EXPECT_NE(r[Row::Requester] % 2, r[Row::Requested] % 2) << "a conference mate";
        // Each school is counted across both roles, so no school may appear in two made rows,
        // whether as asker or as asked.
        EXPECT_EQ(++seen[static_cast<std::size_t>(r[Row::Requester])], 1);
        EXPECT_EQ(++seen[static_cast<std::size_t>(r[Row::Requested])], 1);
        // The first open week in the computer's order is week 9 (slot 8 after slots 1..7 are taken).
        EXPECT_EQ(r[Row::Week], 10);
    }
    EXPECT_GT(made, 0);
}

TEST_F(SchedulingPhaseTest, TenthStageLeavesSchoolsBelowNineGames) {
    // Eight rounds leave every school on eight games.
    ConferenceGames(8);
    league().header[CLeagueHeader::SchedulingStage] = 10;
    const auto before = league().schedule;
    SchedulingPhase phase = Phase();
    phase.OnInitDialog();
    phase.ResolveStage();
    // The fill leaves these schedules unchanged, but the stage still advances to 11.
    EXPECT_TRUE(league().schedule == before);
    EXPECT_EQ(league().header[CLeagueHeader::SchedulingStage], 11);
}

TEST_F(SchedulingPhaseTest, TenthStageFillsSchedulesOneOrTwoShort) {
    // Nine rounds leave every school two games short of 11, and the tenth stage must supply both
    // of them soundly.
    ConferenceGames(9);
    league().header[CLeagueHeader::SchedulingStage] = 10;
    SchedulingPhase phase = Phase();
    phase.OnInitDialog();
    phase.ResolveStage();
    for (int s = 0; s < 16; ++s) EXPECT_EQ(phase.Games(s), 11) << s;
    EXPECT_TRUE(test::ScheduleProblems(league()).empty()) << test::ScheduleProblems(league());
}

TEST_F(SchedulingPhaseTest, FullTableKeepsItsAgreements) {
    ConferenceGames(9);
    // Every row is taken by an accepted agreement (status 2), so no row is free for a new request.
    for (int r = 0; r < kScheduleRequestRows; ++r) AddRow(r, 1, 14, 15, 2, 2);
    const auto rows = league().schedule_requests;
    SchedulingPhase phase = Phase();
    phase.OnInitDialog();
    // The submission is accepted as a form, but with no free row nothing is written to the table.
    ASSERT_TRUE(phase.OnSubmitRequest(1, 11, 1));  // no free row: the request is not made
    EXPECT_TRUE(league().schedule_requests == rows);
    league().header[CLeagueHeader::SchedulingStage] = 10;
    phase.ResolveStage();
    EXPECT_TRUE(league().schedule_requests == rows);
    // The stage-10 bookings went into both schedules without a row.
    EXPECT_EQ(phase.Games(0), 11);
    int permanent = 0;
    for (const auto& w : phase.view().weeks) permanent += w.scheduled == "Permanent";
    // The user's nine conference games and the two fill games have no request row, and all eleven
    // show as Permanent.
    EXPECT_EQ(permanent, 11);
}

TEST_F(SchedulingPhaseTest, WeekFifteenStaysReservedForATitleGame) {
    league().conferences[0][ConferenceRecord::Division1] = 1;  // the even schools' conference
    ConferenceGames(7);
    // Week 9 pairs 2 with 1, week 10 pairs 4 with 3, and so on up to week 14 pairing 12 with 11.
    for (int w = 9; w <= 14; ++w) Meet(2 * (w - 9) + 2, 2 * (w - 9) + 1, w);  // leave only week 15 for some
    SchedulingPhase phase = Phase();
    phase.OnInitDialog();
    const auto weeks = phase.RequestWeeks(1);
    // The user at school 0 is in the conference with the title game, so week 15 must not be
    // offered for a request with school 1.
    EXPECT_TRUE(std::find(weeks.begin(), weeks.end(), 15) == weeks.end());
    EXPECT_EQ(phase.view().weeks[14].opponent, "Conference Championship");
    EXPECT_EQ(phase.view().weeks[14].scheduled, "Reserved");
    EXPECT_EQ(phase.view().weeks[0].opponent, "OPEN");
    // Each call resolves one stage, so this runs the whole phase.
    for (int k = 0; k < kSchedulingStages; ++k) phase.ResolveStage();
    for (int s = 0; s < 16; s += 2)
        EXPECT_EQ(league().schedule_entry(s, 15)[ScheduleEntry::Opponent], kOpenWeek);
    EXPECT_TRUE(test::ScheduleProblems(league()).empty()) << test::ScheduleProblems(league());
}

TEST_F(SchedulingPhaseTest, NotesFollowTheUsersSchedule) {
    SchedulingPhase phase = Phase();
    phase.OnInitDialog();
    EXPECT_EQ(phase.view().title, "Scheduling for 2005 season, stage 1");
    EXPECT_EQ(
        phase.view().notes,
        "You need to schedule 11 more games. Start a request by selecting a team. You may only make one "
        "request per stage. ");
    EXPECT_TRUE(phase.view().school_choice_enabled);
    // Only the other conference's schools (odd indexes) can be asked.
    EXPECT_EQ(phase.view().available_schools, (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15}));

    // Weeks 1 to 10 give the user ten games against even schools, and weeks 8 to 10 repeat
    // opponents 2, 4 and 6. That leaves one game to find.
    for (int w = 1; w <= 10; ++w) Meet(0, 2 * ((w - 1) % 7) + 2, w);
    league().header[CLeagueHeader::SchedulingStage] = 10;
    phase.Refresh();
    EXPECT_EQ(
        phase.view().notes,
        "You need to schedule 1 more game. Start a request by selecting a team. You may only make one "
        "request per stage. If you don't fill your schedule this stage, the Syndicate will automatically "
        "complete your schedule.");

    // The eleventh game fills the schedule, and school choice is then turned off.
    Meet(1, 0, 11);
    phase.Refresh();
    EXPECT_EQ(
        phase.view().notes,
        "You have a full schedule. You should hit the Skip Remaining Stages button to advance to the start "
        "of the regular season.\r\n");
    EXPECT_FALSE(phase.view().school_choice_enabled);

    // Stage 11 marks the finished phase.
    league().header[CLeagueHeader::SchedulingStage] = 11;
    phase.Refresh();
    EXPECT_EQ(phase.view().title, "Scheduling for 2005 season complete");
    EXPECT_FALSE(phase.view().skip_enabled);
}

TEST_F(SchedulingPhaseTest, NoTeamWithAnOpening) {
    ConferenceGames(7);
    // Every school of the other conference plays 11.
    constexpr int kOdd[4][2] = {{1, 3}, {5, 7}, {9, 11}, {13, 15}};
    // Each odd school appears once in kOdd (weeks 9 and 11) and once in kEven (weeks 10 and 12).
    // That adds four games to its seven for 11, so none of them has room.
    constexpr int kEven[4][2] = {{1, 5}, {3, 7}, {9, 13}, {11, 15}};
    for (int w = 9; w <= 12; ++w)
        for (const auto& pair : w % 2 ? kOdd : kEven) Meet(pair[0], pair[1], w);
    SchedulingPhase phase = Phase();
    phase.OnInitDialog();
    EXPECT_TRUE(phase.view().available_schools.empty());
    EXPECT_FALSE(phase.view().school_choice_enabled);
    EXPECT_EQ(phase.view().notes,
              "No teams currently have an opening. You should hit the Skip Remaining Stages button, and "
              "adjustments will be made to fill your schedule.\r\n");
}

TEST_F(SchedulingPhaseTest, SkipQuestionsCanBeDeclined) {
    league().header[CLeagueHeader::SchedulingStage] = 10;
    SchedulingPhase phase = Phase();
    phase.OnInitDialog();
    // Answering No to the final-stage question keeps stage 10. It is the only question asked.
    world_.prompt.Queue(PromptAnswer::No);
    phase.OnSkipStage();
    EXPECT_EQ(league().header[CLeagueHeader::SchedulingStage], 10);
    ASSERT_EQ(world_.prompt.asked().size(), 1u);
    EXPECT_EQ(world_.prompt.asked()[0].caption, kConfirmStageSkipCaption);
    EXPECT_EQ(world_.prompt.asked()[0].text, kSkipFinalStageText);

    league().header[CLeagueHeader::SchedulingStage] = 4;
    world_.prompt.Queue(PromptAnswer::No);
    phase.OnSkipRemainingStages();
    EXPECT_EQ(league().header[CLeagueHeader::SchedulingStage], 4);
    // Before the last stage, skipping one stage asks nothing and uses no queued answer.
    phase.OnSkipStage();  // no question before the last stage
    EXPECT_EQ(league().header[CLeagueHeader::SchedulingStage], 5);
    world_.prompt.Queue(PromptAnswer::Yes);
    // Yes runs every remaining stage through to 11.
    phase.OnSkipRemainingStages();
    EXPECT_EQ(league().header[CLeagueHeader::SchedulingStage], 11);
    phase.OnSkipRemainingStages();  // nothing above the tenth stage
    EXPECT_EQ(league().header[CLeagueHeader::SchedulingStage], 11);
}

TEST_F(SchedulingPhaseTest, PeekListsGamesAndWaitingRequests) {
    Meet(0, 1, 3);
    AddRow(0, 5, 2, 1, 0, 1);
    AddRow(1, 6, 4, 1, 0, 1);
    SchedulingPhase phase = Phase();
    const std::string peek = phase.PeekText();
    // Each school shows its games and then the rows that ask it. S2 asks in row 0 yet shows 0, so
    // the second figure counts requests received, not requests made.
    EXPECT_EQ(peek.rfind("S0: 1, 0; S1: 1, 2; S2: 0, 0; \nS3: 0, 0; ", 0), 0u) << peek;
}

// A whole phase on a full-size league, twice: whatever the draws, the schedules it leaves hold.
class SchedulingInvariantsTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(SchedulingInvariantsTest, TenStagesLeaveSoundSchedules) {
    test::FixtureOptions o = test::BigLeague(GetParam());
    o.roster = {};
    o.free_players_per_position = 0;
    test::FixtureWorld world(o, GetParam());
    League& lg = world.league;
    // Every third conference, starting with the first, holds a title game, so the run covers
    // schools with week 15 barred and schools with it open.
    for (int c = 0; c < kConferences; c += 3)
        lg.conferences[static_cast<std::size_t>(c)][ConferenceRecord::Division1] = 1;
    for (auto& e : lg.schedule) {
        e.Clear();
        e[ScheduleEntry::Site] = e[ScheduleEntry::Opponent] = e[ScheduleEntry::ConferenceGame] = kOpenWeek;
    }
    lg.header[CLeagueHeader::Stage] = Scheduling;
    lg.header[CLeagueHeader::SchedulingStage] = 1;
    TeamNames names;
    SchedulingPhase phase(lg, world.engine, world.prompt, names);
    phase.OnInitDialog();
    // From stage 1 this resolves all ten stages in one call.
    phase.OnSkipRemainingStages();
    EXPECT_EQ(lg.header[CLeagueHeader::SchedulingStage], 11);
    EXPECT_TRUE(test::ScheduleProblems(lg).empty()) << test::ScheduleProblems(lg);
    int games = 0;
    // The total must be above zero, so an empty schedule can't pass just because it breaks no
    // check.
    for (int s = 0; s < lg.num_schools(); ++s) games += phase.Games(s);
    EXPECT_GT(games, 0);
}

// The same seed drives both the league's build and the world's draws, so each value is one
// repeatable run.
INSTANTIATE_TEST_SUITE_P(Seeds, SchedulingInvariantsTest, ::testing::Values(3u, 11u));

}  // namespace
}  // namespace elm
