// The user's post-season invitation reaches his e-mail: the week step that schedules the
// post-season also purges the e-mail in its weekly update, and the invitation must still be
// there when the week's screen comes back to the player.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "season/postseason_world.h"
#include "season/week_world.h"

namespace elm {
namespace {

using SE = ScheduleEntry;

// The full-size post-season league played to week 15 by script, its title games left for the
// week's command, with `user` as the user's school.
struct WeekFifteen {
    WeekFifteen(bool playoff, int user) : w(test::PostseasonLeagueOptions(), 3) {
        League& lg = w.world.league;
        test::MakePostseasonReady(lg);
        lg.header.option(GameOptions::PostSeason) = playoff ? 1 : 0;
        lg.header[CLeagueHeader::UserSchool] = user;
        LcgRandom script{11};
        for (int week = 1; week <= kRegularWeeks; ++week) test::ScriptWeek(lg, script, week);
        lg.header[CLeagueHeader::Week] = kChampionshipWeek;
        PostInvitations(w.world.engine, PostseasonScheduler(lg, w.world.engine).SchedulePostseason());
    }
    League& lg() { return w.world.league; }
    // The week's command: the title games are played and week 16 begins.
    void PlayWeek() {
        WeekSimulator& sim = w.Simulator();
        sim.OnInitDialog();
        sim.OnSimulateEntireWeek();
    }
    std::vector<std::pair<int, int>> Invitations() const {
        return test::PostseasonInvitations(w.world.league);
    }

    test::WeekWorld w;
};

// A school the week-16 post-season invites, and the invitation it is sent.
struct Invited {
    int school = -1;
    std::pair<int, int> invitation;
};

// The first bowl team of a bowl season, the first first-round team and the first team with a
// bye of a playoff season; the field does not depend on which school is the user's.
Invited FindInvited(bool playoff, bool bye) {
    WeekFifteen season(playoff, 0);
    season.PlayWeek();
    League& lg = season.lg();
    EXPECT_EQ(lg.header[CLeagueHeader::Week], 16);
    const int n = lg.num_schools();
    for (int s = 0; s < n; ++s) {
        for (int week = 16; week <= kLastGameWeek; ++week) {
            const ScheduleEntry& e = lg.schedule_entry(s, week);
            const bool game = e[SE::Opponent] >= 1 && e[SE::Opponent] <= n;
            if (playoff && bye) {
                const bool seeded = week == 17 && !game && e[SE::Kind] >= 1 && e[SE::Kind] <= 8 &&
                                    lg.schedule_entry(s, 16)[SE::Opponent] > n;
                if (seeded) return {s, {0, 2}};
            } else if (game && (!playoff || week == 16)) {
                return {s, {e[SE::Opponent] - 1, playoff ? 1 : BowlInvitationValue(week)}};
            }
        }
    }
    ADD_FAILURE() << "nobody is invited";
    return {};
}

TEST(PostseasonMail, TheInvitationIsInTheMailInTheWeekItsGameIsScheduled) {
    struct Case {
        const char* name;
        bool playoff, bye;
    };
    for (const Case c : {Case{"bowl", false, false}, Case{"playoff first round", true, false},
                         Case{"playoff round of 16 after a bye", true, true}}) {
        const Invited invited = FindInvited(c.playoff, c.bye);
        ASSERT_GE(invited.school, 0) << c.name;
        WeekFifteen season(c.playoff, invited.school);
        season.PlayWeek();
        ASSERT_EQ(season.lg().header[CLeagueHeader::Week], 16) << c.name;
        EXPECT_EQ(season.Invitations(), (std::vector<std::pair<int, int>>{invited.invitation})) << c.name;
        EXPECT_GT(season.lg().header[CLeagueHeader::MailCount], 0) << c.name;
    }
}

}  // namespace
}  // namespace elm
