// What the scheduling screen shows: its title through the stages, the user's week rows with
// the agreement behind each game, and the notes at nine and ten games and for an offer.

#include <gtest/gtest.h>

#include "season/scheduling_phase.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using Row = ScheduleRequestRow;
using SE = ScheduleEntry;

class SchedulingRowsTest : public ::testing::Test {
protected:
    SchedulingRowsTest() : world_(Options()) {
        // Every week of every school is cleared and marked open in its site, opponent and
        // conference-game fields, so no week counts as a game until a test calls Meet.
        for (auto& e : lg().schedule) {
            e.Clear();
            e[SE::Site] = e[SE::Opponent] = e[SE::ConferenceGame] = kOpenWeek;
        }
        // With Division1 at zero in every conference, week 15 is reserved only where a test sets
        // the flag for the user's conference.
        for (auto& c : lg().conferences) c[ConferenceRecord::Division1] = 0;
        for (int s = 0; s < lg().num_schools(); ++s) {
            // Names and abbreviations are "S0" to "S15", so an expected string such as "at S1"
            // follows directly from the school index.
            names_.names.push_back("S" + std::to_string(s));
            names_.abbrevs.push_back("S" + std::to_string(s));
        }
        // Year 2005 and stage 3 are the values the title and the year pairs in the week rows are
        // checked against; school 0 is the user.
        lg().header[CLeagueHeader::Year] = 2005;
        lg().header[CLeagueHeader::Stage] = Scheduling;
        lg().header[CLeagueHeader::SchedulingStage] = 3;
        lg().header[CLeagueHeader::UserSchool] = 0;
    }
    static test::FixtureOptions Options() {
        test::FixtureOptions o;
        // Sixteen schools in two conferences.
        o.schools = 16;
        o.conferences = 2;
        return o;
    }
    League& lg() { return world_.league; }
    // Each call builds a fresh phase over the league as it stands, so tests change the league
    // before calling it.
    SchedulingPhase Phase() { return SchedulingPhase(lg(), world_.engine, world_.prompt, names_); }
    // Opponents are stored one-based (index + 1); the home side gets site 1 and the visitor 0, and
    // neither counts as a conference game. Example: Meet(1, 0, 2) stores opponent 1 for school 1
    // and opponent 2 for school 0 in week 2.
    void Meet(int home, int away, int week) {
        SE& h = lg().schedule_entry(home, week);
        SE& a = lg().schedule_entry(away, week);
        h[SE::Opponent] = away + 1;
        a[SE::Opponent] = home + 1;
        h[SE::Site] = 1;
        a[SE::Site] = 0;
        h[SE::ConferenceGame] = a[SE::ConferenceGame] = 0;
    }
    // Writes into the given slot of schedule_requests; tests use scattered slots (4, 9, 3) for
    // their rows.
    void AddRow(int row, int week, int requester, int requested, int type, int status) {
        Row& r = lg().schedule_requests[static_cast<std::size_t>(row)];
        r[Row::Week] = week;
        r[Row::Requester] = requester;
        r[Row::Requested] = requested;
        r[Row::SiteType] = type;
        r[Row::Status] = status;
    }
    // Weeks are one-based, so week 1 is element 0.
    const SchedulingWeekRow& WeekRow(const SchedulingPhase& p, int week) {
        return p.view().weeks[static_cast<std::size_t>(week - 1)];
    }

    test::FixtureWorld world_;
    TeamNames names_;
};

TEST_F(SchedulingRowsTest, TitleNamesTheStageUntilThePhaseIsComplete) {
    SchedulingPhase phase = Phase();
    phase.OnInitDialog();
    EXPECT_EQ(phase.view().title, "Scheduling for 2005 season, stage 3");
    // Stage 10 is the last one: ResolveStage moves it to 11, and the title switches to "complete"
    // and skip is turned off.
    lg().header[CLeagueHeader::SchedulingStage] = 10;
    phase.ResolveStage();
    EXPECT_EQ(lg().header[CLeagueHeader::SchedulingStage], 11);
    EXPECT_EQ(phase.view().title, "Scheduling for 2005 season complete");
    EXPECT_FALSE(phase.view().skip_enabled);
}

TEST_F(SchedulingRowsTest, WeekRowsForOpenReservedAndScheduledWeeks) {
    // The user's conference plays a title game in week 15.
    const int conference = lg().schools[0][SchoolRecord::Conference] - 1;
    lg().conferences[static_cast<std::size_t>(conference)][ConferenceRecord::Division1] = 1;
    Meet(1, 0, 2);  // away, agreed as the requester's type 2 (home now, away next year)...
    AddRow(4, 2, 1, 0, SiteHomeThenAway, Row::kAccepted);
    Meet(0, 3, 3);  // ...home, the user asked for type 2 himself
    AddRow(9, 3, 0, 3, SiteHomeThenAway, Row::kAccepted);
    Meet(0, 5, 4);  // home, with no agreement behind it
    SchedulingPhase phase = Phase();
    phase.OnInitDialog();
    ASSERT_EQ(phase.view().weeks.size(), 15u);
    EXPECT_EQ(WeekRow(phase, 1).opponent, "OPEN");
    EXPECT_EQ(WeekRow(phase, 1).scheduled, " ");
    EXPECT_EQ(WeekRow(phase, 15).opponent, "Conference Championship");
    EXPECT_EQ(WeekRow(phase, 15).scheduled, "Reserved");
    // Week 2: school 1 asked for home now and away next year, so the user sees the same agreement
    // from the other side, away in 2005 and home in 2006.
    EXPECT_EQ(WeekRow(phase, 2).opponent, "at S1");
    EXPECT_EQ(WeekRow(phase, 2).scheduled, "Away 2005, Home 2006");
    EXPECT_EQ(WeekRow(phase, 3).opponent, "S3");
    EXPECT_EQ(WeekRow(phase, 3).scheduled, "Home 2005, Away 2006");
    // Week 4 has a game but no request row behind it, which shows as "Permanent".
    EXPECT_EQ(WeekRow(phase, 4).scheduled, "Permanent");
}

TEST_F(SchedulingRowsTest, NotesCountTheGamesStillToSchedule) {
    struct Case {
        int games;
        const char* start;
    };
    // Nine games leave 2 to schedule and ten leave 1, so the notes count towards eleven games; the
    // second case also checks the singular "game".
    for (const Case c :
         {Case{9, "You need to schedule 2 more games. Start a request by selecting a team."},
          Case{10, "You need to schedule 1 more game. Start a request by selecting a team."}}) {
        // The fixture is shared by both cases, so opponents and sites are reset before each one.
        for (auto& e : lg().schedule) e[SE::Opponent] = e[SE::Site] = kOpenWeek;
        // Opponents cycle over the even schools 2 to 14, never the user: w = 8 gives 2 * (7 % 7) +
        // 2 = 2 again.
        for (int w = 1; w <= c.games; ++w) Meet(0, 2 * ((w - 1) % 7) + 2, w);
        SchedulingPhase phase = Phase();
        phase.OnInitDialog();
        // rfind with position 0 matches only at the start, so this checks that the notes begin
        // with the expected text.
        EXPECT_EQ(phase.view().notes.rfind(c.start, 0), 0u) << phase.view().notes;
        EXPECT_EQ(phase.user_game_count(), c.games);
    }
}

TEST_F(SchedulingRowsTest, AnOfferTellsHowToTakeItUp) {
    // School 5's pending away-then-home request for week 7 is, from the user's side, a home game
    // in 2005 and an away game in 2006.
    AddRow(3, 7, 5, 0, SiteAwayThenHome, Row::kPending);
    SchedulingPhase phase = Phase();
    phase.OnInitDialog();
    const std::string& notes = phase.view().notes;
    const std::string offer =
        "\r\n\r\nS5 offered you a home game in 2005 and an away game in 2006. "
        "To confirm, create that request for week 7 and submit it.\r\n";
    // Guards the substr below, which would throw if the notes were shorter than the expected
    // ending.
    ASSERT_GE(notes.size(), offer.size());
    EXPECT_EQ(notes.substr(notes.size() - offer.size()), offer);
}

}  // namespace
}  // namespace elm
