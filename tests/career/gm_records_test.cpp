// The head-coach records of the settings file: best seasons and best careers.

#include <gtest/gtest.h>

#include <ctime>

#include "career/career_rules.h"
#include "career/career_world.h"
#include "files/settings_file.h"
#include "platform/clock.h"

namespace elm {
namespace {

using test::CareerWorld;
using H = SeasonHistoryRecord;

// Noon on Tuesday 14 September 2004, local time.
std::time_t September14() {
    std::tm tm{};
    tm.tm_year = 2004 - 1900;
    tm.tm_mon = 8;
    tm.tm_mday = 14;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// Every grade of a season the same, so its score is that grade.
void SetSeason(CareerWorld& w, int entry, int grade, int wins, int losses) {
    SeasonHistoryRecord& e = w.league.season_history[static_cast<std::size_t>(entry)];
    for (const H::Field f : {H::UserPerformanceGrade, H::UserAcademicGrade, H::UserRecruitingGrade,
                             H::UserTvGrade, H::UserDonationsGrade, H::UserTicketGrade})
        e[f] = grade;
    e[H::UserWins] = wins;
    e[H::UserLosses] = losses;
}

class GMRecordsTest : public ::testing::Test {
protected:
    GMRecordsTest() : clock(September14()) {
        w.league.header[CLeagueHeader::Year] = 2004;
        w.league.header[CLeagueHeader::Difficulty] = 3;
        w.league.coach_name.Set("Pat Keane");
        w.league.season_history.resize(3);
        SetSeason(w, 1, 70, 9, 3);
        SetSeason(w, 2, 50, 6, 6);
        const int seasons[8] = {60, 55, 50, 70, 50, 80, 90, 65};
        for (int k = 0; k < 8; ++k) settings.gm_records[static_cast<std::size_t>(k)].score = seasons[k];
        const int careers[8] = {40, 30, 45, 30, 50, 70, 35, 65};
        for (int k = 0; k < 8; ++k) settings.gm_records[static_cast<std::size_t>(8 + k)].score = careers[k];
    }
    GMRecord& Entry(int k) { return settings.gm_records[static_cast<std::size_t>(k)]; }

    CareerWorld w;
    Settings settings;
    FixedClock clock;
    GMRecordOwner owner{1234, "Elmsworth State"};
};

TEST_F(GMRecordsTest, ABetterSeasonReplacesTheFirstLowestEntry) {
    SetSeason(w, 1, 51, 9, 3);
    EXPECT_TRUE(UpdateGMRecords(w.league, settings, clock, owner));
    const GMRecord& r = Entry(2);
    EXPECT_EQ(r.score, 51);
    EXPECT_EQ(r.coach_name, "Pat Keane");
    EXPECT_EQ(r.school_name, "Elmsworth State");
    EXPECT_EQ(r.year, 2004);
    EXPECT_EQ(r.difficulty, 3);
    EXPECT_EQ(r.wins, 9);
    EXPECT_EQ(r.losses, 3);
    EXPECT_EQ(r.game_id, 1234);
    EXPECT_EQ(r.date, "Tue Sep 14, 2004");
    EXPECT_EQ(Entry(4).score, 50) << "the second of the equal lowest stays";
}

TEST_F(GMRecordsTest, ASeasonEqualToTheLowestStaysOut) {
    SetSeason(w, 1, 50, 9, 3);
    SetSeason(w, 2, 0, 0, 0);  // a career of 25 does not get in either
    const Settings before = settings;
    EXPECT_FALSE(UpdateGMRecords(w.league, settings, clock, owner));
    EXPECT_EQ(settings, before);
}

TEST_F(GMRecordsTest, TheCareerIsTheAverageSeasonAndTakesTheLowestPlace) {
    EXPECT_TRUE(UpdateGMRecords(w.league, settings, clock, owner));
    // Seasons 70 and 50: a career of 60, 15 wins and 9 losses, over the first 30 (entry 9).
    const GMRecord& r = Entry(9);
    EXPECT_EQ(r.score, 60);
    EXPECT_EQ(r.wins, 15);
    EXPECT_EQ(r.losses, 9);
    EXPECT_EQ(r.game_id, 1234);
    EXPECT_EQ(Entry(11).score, 30);
}

TEST_F(GMRecordsTest, ThisGamesCareerIsRewrittenInPlaceWhateverItsScore) {
    Entry(10).game_id = 1234;
    Entry(13).game_id = 1234;
    Entry(13).score = 99;
    EXPECT_TRUE(UpdateGMRecords(w.league, settings, clock, owner));
    EXPECT_EQ(Entry(13).score, 60) << "the last entry with the game's id";
    EXPECT_EQ(Entry(13).date, "Tue Sep 14, 2004");
    EXPECT_EQ(Entry(10).score, 45);
    EXPECT_EQ(Entry(9).score, 30) << "no second career entry";
}

TEST_F(GMRecordsTest, TheGameIdIsComparedAsTheFileKeepsIt) {
    Entry(12).game_id = GameIdAsStored(70000);
    owner.game_number = 70000;
    EXPECT_TRUE(UpdateGMRecords(w.league, settings, clock, owner));
    EXPECT_EQ(Entry(12).score, 60);
    EXPECT_EQ(Entry(12).game_id, GameIdAsStored(70000));
}

TEST_F(GMRecordsTest, WithoutAFinishedSeasonNothingIsWritten) {
    w.league.season_history.resize(1);
    Entry(13).game_id = 1234;
    const Settings before = settings;
    EXPECT_FALSE(UpdateGMRecords(w.league, settings, clock, owner));
    EXPECT_EQ(settings, before);
}

// The settings file is written before the game: a year end run again over the same game finds
// its season there and rewrites it in place; it never takes a second entry.
TEST_F(GMRecordsTest, AYearEndRunAgainKeepsItsSeasonOnce) {
    SetSeason(w, 1, 75, 9, 3);
    EXPECT_TRUE(UpdateGMRecords(w.league, settings, clock, owner));
    EXPECT_EQ(Entry(2).score, 75);
    EXPECT_EQ(Entry(2).year, 2004);
    // The run again may score the season otherwise (a grade drawn anew): the entry follows it.
    SetSeason(w, 1, 72, 9, 3);
    EXPECT_TRUE(UpdateGMRecords(w.league, settings, clock, owner));
    int of_2004 = 0;
    for (int k = 0; k < 8; ++k) of_2004 += Entry(k).year == 2004 && Entry(k).game_id == 1234 ? 1 : 0;
    EXPECT_EQ(of_2004, 1);
    EXPECT_EQ(Entry(2).score, 72);
    EXPECT_EQ(Entry(4).score, 50) << "the next lowest is not taken";
    // The next season of the same game, another game's season and another coach's are new.
    struct Case {
        const char* what;
        int year, game;
        const char* coach;
    };
    for (const Case c :
         {Case{"next season", 2005, 1234, "Pat Keane"}, Case{"another game", 2004, 99, "Pat Keane"},
          Case{"another coach", 2004, 1234, "Lee Marsh"}}) {
        Settings s = settings;
        w.league.header[CLeagueHeader::Year] = c.year;
        w.league.coach_name.Set(c.coach);
        GMRecordOwner other = owner;
        other.game_number = c.game;
        SetSeason(w, 1, 90, 9, 3);
        EXPECT_TRUE(UpdateGMRecords(w.league, s, clock, other)) << c.what;
        EXPECT_EQ(s.gm_records[2].score, 72) << c.what << ": the season of 2004 stays";
        EXPECT_EQ(s.gm_records[4].score, 90) << c.what << ": the new season takes the lowest place";
    }
}

}  // namespace
}  // namespace elm
