// Every text that names a high school, end to end on a league built from the shipped data: a
// shipped name already ends in "High School", and no text says it twice.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/league_engine.h"
#include "engine/mail_types.h"
#include "support/cli_fixture.h"
#include "support/cli_run.h"

namespace elm {
namespace {

using test::CliRun;

constexpr const char* kKey = "00000001";
// The shipped high school of San Francisco (data/high_schools.tsv, 1-based).
constexpr int kSanFrancisco = 48;
constexpr const char* kName = "San Francisco High School";

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class CliHighSchoolNamesTest : public test::CliGameTest {};

// Recruit 0 and the user's first player come from San Francisco High School, recruit 0 is an
// all-country pick, and the user has his acceptance in the mail.
TEST_F(CliHighSchoolNamesTest, EveryTextNamesAShippedHighSchoolOnce) {
    auto league = Load();
    ASSERT_TRUE(league);
    RecruitRecord& recruit = league->recruits.at(0);
    recruit[RecruitRecord::HighSchool] = kSanFrancisco;
    recruit[RecruitRecord::ValueOrHonours] = 3;
    const int user = league->header[CLeagueHeader::UserSchool];
    int player_id = -1;
    for (PlayerRecord& p : league->players) {
        if (p[PlayerRecord::School] != user) continue;
        p[PlayerRecord::HighSchool] = kSanFrancisco;
        player_id = p[PlayerRecord::Id];
        break;
    }
    ASSERT_GT(player_id, 0);
    CLeagueHeader& h = league->header;
    for (int slot = 0; slot < CLeagueHeader::kMailSlots; ++slot) h.mail(slot).Clear();
    const MailSlot accepts = h.mail(0);
    accepts[MailEntry::Type] = kMailRecruitAccepts;
    accepts[MailEntry::Arg1] = recruit[RecruitRecord::LastName];
    accepts[MailEntry::Arg2] = recruit[RecruitRecord::FirstName];
    accepts[MailEntry::Arg3] = kSanFrancisco;
    accepts[MailEntry::Arg4] = recruit[RecruitRecord::Position];
    h[CLeagueHeader::MailCount] = 1;
    h[CLeagueHeader::MailCursor] = 0;
    Save(*league);

    const std::string show = std::string("show ") + kKey + " ";
    const std::string report = std::string("report ") + kKey + " ";
    struct Case {
        std::string arguments;
        std::string shown;  // what the page shows of the high school
        int times;          // how often; 0: at least once (the roster may hold more of its players)
    };
    const Case cases[] = {
        {report + "mail", kName,
         1},  // "... from San Francisco High School in San Francisco, California, ..."
        {show + "high-school " + std::to_string(kSanFrancisco), kName, 1},  // the page's caption
        {show + "recruit 0", kName, 1},
        {report + "all-country", kName, 1},
        {show + "player " + std::to_string(player_id), kName, 1},
        // The printed roster cuts the column to its width.
        {report + "roster " + std::to_string(user), "San Francisco, CA - San Franci", 0},
        // The lists of many high schools name each with its shipped name.
        {std::string("board ") + kKey, " High School\t", 0},
        {show + "top-high-schools", " High School\t", 0},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli(c.arguments);
        ASSERT_EQ(run.code, 0) << c.arguments << ": " << run.err;
        if (c.times > 0)
            EXPECT_EQ(Count(run.out, c.shown), c.times) << c.arguments << "\n" << run.out;
        else
            EXPECT_GE(Count(run.out, c.shown), 1) << c.arguments << "\n" << run.out;
        EXPECT_EQ(Count(run.out, "High School High School"), 0) << c.arguments << "\n" << run.out;
    }
    const CliRun mail = Cli(report + "mail");
    EXPECT_NE(mail.out.find(" from San Francisco High School in San Francisco, "), std::string::npos)
        << mail.out;
    const CliRun page = Cli(show + "high-school " + std::to_string(kSanFrancisco));
    EXPECT_EQ(page.out.rfind(std::string(kName) + "\n", 0), 0u) << page.out;
}

}  // namespace
}  // namespace elm
