// elmsworth-cli's views of the coaching screens on a league built from the shipped data: the
// grades as the sheet paints them and the staff, coach and hall-of-fame lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "engine/league_engine.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/settings_file.h"
#include "files/startup_loader.h"
#include "platform/paths.h"
#include "platform/progress.h"
#include "shell/list_rules.h"
#include "support/cli_fixture.h"
#include "support/cli_run.h"

namespace elm {
namespace {

using test::CliRun;

constexpr const char* kKey = "00000001";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class CliCareerViewsTest : public test::CliGameTest {
protected:
    std::string NewLeagueArguments() const override {
        return "--seed 5 new --first Avery --last Quill --team 40";
    }
    std::string Report(const std::string& view) const {
        const CliRun run = Cli(std::string("report ") + kKey + " " + view);
        EXPECT_EQ(run.code, 0) << view << ": " << run.err;
        return run.out;
    }
};

// The grade card reads as the sheet does: the caption and title, each category beside its
// grade lined up on the right, a rule, the overall grade and the professor's signature.
TEST_F(CliCareerViewsTest, GradeCardAsThePlayerReadsIt) {
    auto league = Load();
    ASSERT_TRUE(league);
    league->season_history.resize(2);
    league->awards_history.resize(2);
    SeasonHistoryRecord& h = league->season_history[1];
    h[SeasonHistoryRecord::UserPerformanceGrade] = 58;
    h[SeasonHistoryRecord::UserAcademicGrade] = 100;
    h[SeasonHistoryRecord::UserRecruitingGrade] = 7;
    h[SeasonHistoryRecord::UserTvGrade] = 40;
    h[SeasonHistoryRecord::UserDonationsGrade] = 0;
    h[SeasonHistoryRecord::UserTicketGrade] = 81;
    Save(*league);
    const CliRun run = Cli(std::string("show ") + kKey + " grades");
    ASSERT_EQ(run.code, 0) << run.err;
    // (8 x 58 + 6 x 100 + 2 x 7 + 3 x 40 + 5 x 0 + 4 x 81) / 28 = 54
    // The planted entry is the season before the one in progress.
    EXPECT_EQ(run.out, std::to_string(league->header[CLeagueHeader::Year] - 1) +
                           " Grades from Professor Vurorur\n"
                           "Report Card\n"
                           "Team Performance       58\n"
                           "Academic Performance  100\n"
                           "Recruiting              7\n"
                           "Television Revenue     40\n"
                           "Alumni Donations        0\n"
                           "Ticket Revenue         81\n"
                           "                      ---\n"
                           "Overall                54\n"
                           "Prof. Vurorur\n");
    EXPECT_EQ(Cli(std::string("show ") + kKey + " grades extra").code, 2);
}

// At End Season of a league's first season no revenue has been counted: the revenue views say
// when the season just played is counted instead of printing a table of $0.
TEST_F(CliCareerViewsTest, RevenueAtTheFirstEndSeasonSaysWhenItIsCounted) {
    auto league = Load();
    ASSERT_TRUE(league);
    league->header[CLeagueHeader::Stage] = EndSeason;
    Save(*league);
    const std::string said = "The " + std::to_string(league->header[CLeagueHeader::Year]) +
                             " season's revenue is counted after End Season; no season before it has been "
                             "counted.\n";
    for (const char* report : {"revenue-summary", "school-revenue 0"}) {
        const CliRun run = Cli(std::string("report ") + kKey + " " + report);
        ASSERT_EQ(run.code, 0) << report << ": " << run.err;
        EXPECT_EQ(run.out, said) << report;
    }
    // Before End Season the table is printed as it stands.
    league->header[CLeagueHeader::Stage] = RegularSeason;
    Save(*league);
    const CliRun before = Cli(std::string("report ") + kKey + " revenue-summary");
    EXPECT_EQ(before.out.rfind("League Revenue Summary\n", 0), 0u) << before.out;
}

// report KEY mail gives the messages in the e-mail window's words, the newest (the later
// slot) first, each subject followed by its text.
TEST_F(CliCareerViewsTest, MailReportInTheWindowsWordsNewestFirst) {
    auto league = Load();
    ASSERT_TRUE(league);
    CLeagueHeader& h = league->header;
    for (int slot = 0; slot < CLeagueHeader::kMailSlots; ++slot) h.mail(slot).Clear();
    struct Posted {
        int type, arg3, arg4;
    };
    const std::array<Posted, 2> posted = {{{6, 65, 2006}, {7, 12, 2007}}};
    for (std::size_t k = 0; k < posted.size(); ++k) {
        const MailSlot slot = h.mail(static_cast<int>(k));
        slot[MailEntry::Type] = posted[k].type;
        slot[MailEntry::Arg3] = posted[k].arg3;
        slot[MailEntry::Arg4] = posted[k].arg4;
    }
    h[CLeagueHeader::MailCount] = 2;
    h[CLeagueHeader::MailCursor] = 0;
    Save(*league);
    EXPECT_EQ(
        Report("mail"),
        "Electronic Mail Window\n"
        "\nStadium renovation\nCongratulations!\n\nThe university regents have agreed to renovate your "
        "stadium by adding 1200 seats. The project will be completed in 2007.\n"
        "\nNew stadium construction\nCongratulations!\n\nThe university regents have agreed to construct "
        "a 6,500-seat stadium, to open in 2006.\n");
    EXPECT_EQ(Cli(std::string("report ") + kKey + " mail extra").code, 2);
}

TEST_F(CliCareerViewsTest, StaffAndCoachLists) {
    const auto league = Load();
    ASSERT_TRUE(league);
    const auto all = Lines(Report("staff-list"));
    const std::size_t everybody = league->scouts.size() + league->offensive_coords.size() +
                                  league->defensive_coords.size() + league->syndicate_coords.size();
    ASSERT_EQ(all.size(), everybody + 2);
    EXPECT_EQ(all[0], "All Jobs");
    EXPECT_EQ(all[1], "Kind\tIndex\tName\tPosition\tSchool\tAmenable");
    const auto syndicate = Lines(Report("staff-list --job 11"));
    EXPECT_EQ(syndicate.size(), league->syndicate_coords.size() + 2);
    for (std::size_t i = 2; i < syndicate.size(); ++i)
        EXPECT_NE(syndicate[i].find("\tSynd. Coord.\t"), std::string::npos) << syndicate[i];
    for (std::size_t i = 2; i < syndicate.size(); ++i) EXPECT_EQ(syndicate[i].rfind("syndicate\t", 0), 0u);

    const auto coaches = Lines(Report("coach-list --sort 6"));
    ASSERT_GE(coaches.size(), 1u);
    EXPECT_EQ(coaches[0], "Coach\tTeam\tRecord\tPct.\tPost\tTitles\tSince");

    const auto record = Lines(Report("coaching-record 3"));
    ASSERT_GE(record.size(), 5u);
    EXPECT_EQ(record[1].substr(0, 13), "Current Team\t");
    // A trait prints as its rating word and value, the way the screen's rating cell reads.
    const std::string motivation =
        "Motivation\t" + TenStepText(league->head_coaches[3][HeadCoachRecord::Motivation]);
    EXPECT_NE(std::find(record.begin(), record.end(), motivation), record.end()) << motivation;

    for (const char* bad : {"coach-list --sort 7", "coach-list --sort", "staff-list --job 12",
                            "coaching-record x", "coaching-record", "hall-of-fame --sort 5"})
        EXPECT_EQ(Cli(std::string("report ") + kKey + " " + bad).code, 2) << bad;
    EXPECT_EQ(Cli(std::string("report ") + kKey + " coaching-record 999").code, 2);
}

TEST_F(CliCareerViewsTest, HallsOfFame) {
    auto league = Load();
    ASSERT_TRUE(league);
    const int year = league->header[CLeagueHeader::Year];
    HallOfFameRecord r{};
    r[HallOfFameRecord::Position] = 1;
    r[HallOfFameRecord::Year] = year;
    r[HallOfFameRecord::Vote] = 77;
    r[HallOfFameRecord::School] = 0;
    r[HallOfFameRecord::National] = 1;
    HallOfFameRecord later = r;
    later[HallOfFameRecord::Year] = year + 1;
    league->hall_of_fame = {r, later};
    Save(*league);
    const auto lines = Lines(Report("hall-of-fame"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Tarnwick  Hall of Fame");
    EXPECT_EQ(lines[3].size(), 78u);
    EXPECT_EQ(lines[3].substr(25, 8), "QB      ");
    EXPECT_EQ(lines[3].substr(68), "77%       ");

    const auto hall = Lines(Report("coach-hall"));
    ASSERT_EQ(hall.size(), 2u);  // a new universe keeps no records yet
    EXPECT_EQ(hall[0], "Single Season\tTeam\tRating\tSeason\tRecord\tDate");
    EXPECT_EQ(hall[1], "Career\tLast Team\tRating\tSeason\tRecord\tDate");
}

}  // namespace
}  // namespace elm
