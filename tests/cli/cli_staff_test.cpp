// elmsworth-cli hire and set-prices end to end on a league built from the shipped data and
// moved to staff hiring.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/staff_hiring.h"
#include "career/ticket_pricing.h"
#include "engine/league_engine.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/startup_loader.h"
#include "platform/paths.h"
#include "platform/progress.h"
#include "shell/list_rules.h"
#include "support/cli_fixture.h"
#include "support/cli_run.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

namespace fs = std::filesystem;
using test::CliRun;

// Key of the saved game under test. Every command line names it, and its file is this key plus
// ".fga" in the universe folder.
constexpr const char* kKey = "00000001";

// Adds to CliGameTest's Load, Save and Cli a way to put the saved game at staff hiring and a way
// to read its raw bytes.
class CliStaffTest : public test::CliGameTest {
protected:
    // The saved game at staff hiring, nobody of the user's staff hired this year.
    std::unique_ptr<League> AtStaffHiring() const {
        // The stage is set and the Employed flags cleared on the loaded league. It is saved before
        // returning, so every later command line sees the game this way.
        auto league = Load();
        league->header[CLeagueHeader::Stage] = StaffHiring;
        // Only scouts and offensive coordinators lose their Employed flag here. The staff-list
        // test clears defensive coordinators itself.
        for (auto& s : league->scouts) s[ScoutRecord::Employed] = 0;
        for (auto& c : league->offensive_coords) c[OffensiveCoordRecord::Employed] = 0;
        Save(*league);
        return league;
    }
    // Raw bytes of the saved game. A refused command is shown to have written nothing by comparing
    // these before and after it.
    std::vector<uint8_t> SavedBytes() const {
        return test::FileBytes(Folders().universe / (std::string(kKey) + ".fga"));
    }
};

TEST_F(CliStaffTest, HireAFreeScoutThenThePostIsClosed) {
    const auto league = AtStaffHiring();
    ASSERT_TRUE(league);
    const int user = league->header[CLeagueHeader::UserSchool];
    // Two free scouts of one region.
    std::vector<int> free;
    // Collects free scouts (no school) posted to region 2. The first is hired, and the second
    // proves the filled post refuses another offer.
    for (int i = 0; i < static_cast<int>(league->scouts.size()); ++i)
        if (league->scouts[static_cast<std::size_t>(i)][ScoutRecord::School] == kNoSchool &&
            league->scouts[static_cast<std::size_t>(i)][ScoutRecord::RegionPost] == 2)
            free.push_back(i);
    ASSERT_GE(free.size(), 2u);
    // The user's current scout for region 2, or negative when the post is empty. Only a holder
    // adds the "freed" row, and only a holder loses his school.
    const int holder = league->staff_slots[static_cast<std::size_t>(user)].scout(2);

    const CliRun hired = Cli(std::string("hire ") + kKey + " scout " + std::to_string(free[0]));
    ASSERT_EQ(hired.code, 0) << hired.err;
    // The binding offer's question, answered as every question the command line answers is.
    std::string expected =
        "Confirm Offer: This offer is binding. You can not hire another staff member for this position for "
        "the rest of the year. Do you wish to proceed? (answered Yes)\n"
        "hired\tscout\t" +
        std::to_string(free[0]) + "\tScout - New England\tschool " + std::to_string(user) + "\tfrom none\n";
    if (holder >= 0) expected += "freed\tscout\t" + std::to_string(holder) + "\n";
    EXPECT_EQ(hired.out, expected);

    const auto after = Load();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->staff_slots[static_cast<std::size_t>(user)].scout(2), free[0]);
    EXPECT_EQ(after->scouts[static_cast<std::size_t>(free[0])][ScoutRecord::School], user);
    EXPECT_EQ(after->scouts[static_cast<std::size_t>(free[0])][ScoutRecord::Employed], 1);
    if (holder >= 0) {
        EXPECT_EQ(after->scouts[static_cast<std::size_t>(holder)][ScoutRecord::School], kNoSchool);
    }

    // Taken before the second offer so the refusal can be checked byte for byte.
    const auto bytes = SavedBytes();
    const CliRun closed = Cli(std::string("hire ") + kKey + " scout " + std::to_string(free[1]));
    // Exit code 1 is a refusal under the game's rules. Malformed command lines in these tests give
    // 2 instead.
    EXPECT_EQ(closed.code, 1);
    EXPECT_EQ(closed.err, "Offer Job: You have already filled this position this year.\n");
    EXPECT_EQ(closed.out, "");
    EXPECT_EQ(SavedBytes(), bytes);
}

// The staff list gives each person the two words `hire` takes, kind then index: hiring a
// listed free defensive coordinator by them brings that very person to the user's school.
TEST_F(CliStaffTest, TheStaffListGivesTheKindAndIndexThatHireTakes) {
    const auto league = AtStaffHiring();
    ASSERT_TRUE(league);
    // The defensive coordinators' Employed flags are cleared and the game saved again before the
    // list is read, since AtStaffHiring leaves them alone.
    for (auto& c : league->defensive_coords) c[DefensiveCoordRecord::Employed] = 0;
    Save(*league);
    const CliRun list = Cli(std::string("report ") + kKey + " staff-list --job 10");
    ASSERT_EQ(list.code, 0) << list.err;
    const auto rows = test::TabRows(list.out);
    ASSERT_GT(rows.size(), 2u);
    // Row 0 precedes the column heads, so people start at row 2.
    EXPECT_EQ(rows[1], (std::vector<std::string>{"Kind", "Index", "Name", "Position", "School", "Amenable"}));
    std::string kind, index, name;
    // Stops at the first listed defensive coordinator whose record has no school. Name doubles as
    // the found flag.
    for (std::size_t r = 2; r < rows.size() && name.empty(); ++r) {
        ASSERT_EQ(rows[r].size(), 6u) << list.out;
        ASSERT_EQ(rows[r][0], "defensive");
        const int at = std::stoi(rows[r][1]);
        ASSERT_LT(at, static_cast<int>(league->defensive_coords.size()));
        if (league->defensive_coords[static_cast<std::size_t>(at)][DefensiveCoordRecord::School] == kNoSchool)
            kind = rows[r][0], index = rows[r][1], name = rows[r][2];
    }
    ASSERT_FALSE(name.empty()) << list.out;
    const CliRun hired = Cli(std::string("hire ") + kKey + " " + kind + " " + index);
    ASSERT_EQ(hired.code, 0) << hired.err;
    const auto after = Load();
    ASSERT_TRUE(after);
    const int user = after->header[CLeagueHeader::UserSchool];
    EXPECT_EQ(
        after->defensive_coords[static_cast<std::size_t>(std::stoi(index))][DefensiveCoordRecord::School],
        user);
    // The list now shows the same name as the user's own man.
    const CliRun again = Cli(std::string("report ") + kKey + " staff-list --job 10");
    // After the hire the list marks the user's own man with "**" before his name, under the same
    // kind and index.
    EXPECT_NE(again.out.find("defensive\t" + index + "\t**" + name), std::string::npos) << again.out;
}

// Before hiring him the player reads a person's ratings as the Staff Member screen shows them,
// a free agent's as well; the staff view names the column of the year's hires for what it holds.
TEST_F(CliStaffTest, AStaffMembersRatingsBeforeHiring) {
    const auto league = AtStaffHiring();
    ASSERT_TRUE(league);
    // First free scout, found by his record having no school.
    int free = -1;
    for (int i = 0; i < static_cast<int>(league->scouts.size()) && free < 0; ++i)
        if (league->scouts[static_cast<std::size_t>(i)][ScoutRecord::School] == kNoSchool) free = i;
    ASSERT_GE(free, 0);
    const ScoutRecord& scout = league->scouts[static_cast<std::size_t>(free)];
    const CliRun run = Cli(std::string("show ") + kKey + " staff-member scout " + std::to_string(free));
    ASSERT_EQ(run.code, 0) << run.err;
    const auto rows = test::TabRows(run.out);
    // One name row, four rows through Amenable, the group heading, then eight position groups,
    // from Quarterbacks at row 6 to Secondary at row 13.
    ASSERT_EQ(rows.size(), 1u + 4u + 1u + 8u) << run.out;
    EXPECT_FALSE(rows[0].at(0).empty());  // his name
    EXPECT_EQ(rows[2], (std::vector<std::string>{"Team", "Available"}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{"Age", std::to_string(scout[ScoutRecord::Age])}));
    // A free scout is listed as amenable.
    EXPECT_EQ(rows[4], (std::vector<std::string>{"Amenable", "Yes"}));
    EXPECT_EQ(rows[5], (std::vector<std::string>{"Position Group", "Scouting Accuracy"}));
    EXPECT_EQ(rows[6], (std::vector<std::string>{"Quarterbacks", TenStepText(scout[ScoutRecord::SkillQB])}));
    EXPECT_EQ(rows[13],
              (std::vector<std::string>{"Secondary", TenStepText(scout[ScoutRecord::SkillDefensiveBacks])}));

    // A coordinator in a post: his school and his two groups of ratings.
    const int user = league->header[CLeagueHeader::UserSchool];
    // The coordinator already in the user's defensive post. Clearing Employed left his school in
    // place, so the view shows a school and both rating groups.
    const int coordinator =
        league->staff_slots[static_cast<std::size_t>(user)][TeamStaffSlots::DefensiveCoord];
    ASSERT_GE(coordinator, 0);
    const CliRun held =
        Cli(std::string("show ") + kKey + " staff-member defensive " + std::to_string(coordinator));
    ASSERT_EQ(held.code, 0) << held.err;
    EXPECT_NE(held.out.find("\nPlay Calling\t"), std::string::npos) << held.out;
    EXPECT_NE(held.out.find("\nPosition Group\tPlayer Development\nDefensive Linemen\t"), std::string::npos)
        << held.out;

    // A missing index is a usage error. So are a kind word that is not one of the four and an
    // index that is not a number, and both name the kinds.
    EXPECT_EQ(Cli(std::string("show ") + kKey + " staff-member scout").code, 2);
    for (const std::string args : {"scouts 0", "scout x"}) {
        const CliRun bad = Cli(std::string("show ") + kKey + " staff-member " + args);
        EXPECT_EQ(bad.code, 2) << args;
        EXPECT_NE(bad.err.find("KIND is scout, offensive, defensive or syndicate"), std::string::npos)
            << args;
    }
    // An index past the end is also code 2, and the message gives the valid range 0 to count minus
    // one.
    const CliRun past = Cli(std::string("show ") + kKey + " staff-member scout 99999");
    EXPECT_EQ(past.code, 2);
    EXPECT_EQ(past.err, "elmsworth-cli: the game has scout staff 0 to " +
                            std::to_string(league->scouts.size() - 1) + "\n");

    // The staff view's header row is read, and its seventh column must be HiredThisYear.
    const auto staff = test::TabRows(Cli(std::string("show ") + kKey + " staff " + std::to_string(user)).out);
    ASSERT_FALSE(staff.empty());
    EXPECT_EQ(staff[0].at(6), "HiredThisYear");
}

TEST_F(CliStaffTest, HireCoordinatorFormationAndBadCommandLines) {
    auto league = AtStaffHiring();
    ASSERT_TRUE(league);
    const int user = league->header[CLeagueHeader::UserSchool];
    int oc = -1;
    for (int i = 0; i < static_cast<int>(league->offensive_coords.size()) && oc < 0; ++i)
        if (league->offensive_coords[static_cast<std::size_t>(i)][OffensiveCoordRecord::School] == kNoSchool)
            oc = i;
    ASSERT_GE(oc, 0);
    // One past the team's primary offense, wrapping at 12 (11 gives 0), so the coordinator's
    // formation always differs from the team's and the hire asks to change it.
    const int team = league->team_plans[static_cast<std::size_t>(user)][TeamPlanRecord::PrimaryOffense];
    const int specialty = (team + 1) % 12;
    league->offensive_coords[static_cast<std::size_t>(oc)][OffensiveCoordRecord::Formation] = specialty;
    Save(*league);

    // Each bad line gives code 2 before any game is touched: an unknown kind, a negative index, an
    // unknown option, a missing index and a short key.
    for (const char* bad : {"hire 00000001 boss 3", "hire 00000001 scout -1", "hire 00000001 scout 3 --now",
                            "hire 00000001 scout", "hire 123 scout 3"})
        EXPECT_EQ(Cli(bad).code, 2) << bad;
    // Unlike show's range check, hire takes an out-of-range index to the game, which refuses it
    // with code 1.
    const CliRun missing = Cli(std::string("hire ") + kKey + " syndicate 99999");
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, "Offer Job: There is no such person.\n");

    const CliRun hired =
        Cli(std::string("hire ") + kKey + " offensive " + std::to_string(oc) + " --take-formation");
    ASSERT_EQ(hired.code, 0) << hired.err;
    // Finds the Change Formation question. Its line must end with the 15 characters " (answered
    // Yes)", located just before that line's newline.
    const std::size_t asked = hired.out.find("\nChange Formation: ");
    ASSERT_NE(asked, std::string::npos) << hired.out;
    EXPECT_EQ(hired.out.substr(hired.out.find('\n', asked + 1) - 15, 15), " (answered Yes)") << hired.out;
    EXPECT_NE(hired.out.find(std::string("team formation\t") + FormationName(specialty) + "\n"),
              std::string::npos)
        << hired.out;
    const auto after = Load();
    // With --take-formation the team's primary offense becomes the coordinator's formation.
    EXPECT_EQ(after->team_plans[static_cast<std::size_t>(user)][TeamPlanRecord::PrimaryOffense], specialty);
    EXPECT_EQ(after->staff_slots[static_cast<std::size_t>(user)][TeamStaffSlots::OffensiveCoord], oc);
}

TEST_F(CliStaffTest, SetPricesStoresTheListsChoiceOrRefuses) {
    auto league = AtStaffHiring();
    ASSERT_TRUE(league);
    const int user = league->header[CLeagueHeader::UserSchool];
    // The same price lists the game offers. can_set holds only for the user's school at staff
    // hiring.
    const StadiumFacts facts = TicketPricing().FillStadiumFacts(*league, user, "");
    ASSERT_TRUE(facts.can_set);
    // A neighbour of each list's selected entry (or its single "$0").
    std::string args;
    std::array<int64_t, kSeatLocations> chosen{};
    for (int k = 0; k < kSeatLocations; ++k) {
        const PriceList& list = facts.prices[static_cast<std::size_t>(k)];
        const auto selected = static_cast<std::size_t>(list.selected);
        // A disabled list takes entry 0. Otherwise the entry after the selected one is taken, or
        // the one before when the selected is last, e.g. 3 amounts with 2 selected gives entry 1.
        const std::size_t entry = !list.enabled                        ? 0
                                  : selected + 1 < list.amounts.size() ? selected + 1
                                                                       : selected - 1;
        chosen[static_cast<std::size_t>(k)] = list.amounts[entry];
        // Typed plainly, or as the lists show it ("$4,500", quoted for the shell).
        args += k == LuxuryBoxes ? " '" + FormatMoney(list.amounts[entry]) + "'"
                                 : " " + std::to_string(list.amounts[entry]);
    }
    // A copy from before the command, for the old prices the output reports.
    const SchoolRecord before = league->schools[static_cast<std::size_t>(user)];
    const CliRun set = Cli(std::string("set-prices ") + kKey + args);
    ASSERT_EQ(set.code, 0) << set.err;
    std::string expected;
    for (int k = 0; k < kSeatLocations; ++k) {
        // Luxury box prices are stored in hundreds: a stored 45 reports as $4,500, and the chosen
        // amount is stored divided by 100.
        const int unit = k == LuxuryBoxes ? 100 : 1;
        expected += std::string(kSeatLocationNames[static_cast<std::size_t>(k)]) + "\t" +
                    FormatMoney(SeatPrice(before, k) * unit) + "\t" +
                    FormatMoney(chosen[static_cast<std::size_t>(k)]) + "\n";
    }
    // One row per seat location: its name, the old price, then the new one.
    EXPECT_EQ(set.out, expected);
    const auto after = Load();
    // Locations before LuxuryBoxes are read through SeatPrice. The luxury box field is checked raw
    // below.
    for (int k = 0; k < LuxuryBoxes; ++k)
        EXPECT_EQ(SeatPrice(after->schools[static_cast<std::size_t>(user)], k),
                  chosen[static_cast<std::size_t>(k)]);
    EXPECT_EQ(after->schools[static_cast<std::size_t>(user)][SchoolRecord::LuxuryBoxPrice],
              chosen[LuxuryBoxes] / 100);

    // A price below the list, anything but a whole number of dollars, and any price outside
    // staff hiring, change nothing.
    const auto bytes = SavedBytes();
    // Prices below every list entry are refused with code 2, and the End Zone is named first.
    const CliRun low = Cli(std::string("set-prices ") + kKey + " 1 1 1 1 1 1");
    EXPECT_EQ(low.code, 2);
    EXPECT_EQ(low.err.rfind("Set Ticket Prices: The End Zone price must be one of $", 0), 0u) << low.err;
    EXPECT_EQ(SavedBytes(), bytes);
    // Each typed over the End Zone's listed price, which alone would be taken.
    const std::string rest = args.substr(args.find(' ', 1));
    // Each string fails as a whole dollar amount: a sign, trailing letters, a decimal, a bare or
    // doubled dollar sign, or misplaced or stray commas.
    for (const char* typed : {"-25", "19abc", "8x00", "25.0", "$", "$$25", ",250", "4,50", "1,0000", "25,"}) {
        const CliRun bad = Cli(std::string("set-prices ") + kKey + " '" + typed + "'" + rest);
        EXPECT_EQ(bad.code, 2) << typed;
        EXPECT_EQ(bad.err, std::string("elmsworth-cli: the End Zone price '") + typed +
                               "' is not a whole number of dollars (as 25 or $4,500)\n")
            << typed;
        EXPECT_EQ(SavedBytes(), bytes) << typed;
    }
    // Outside staff hiring the game itself refuses the same valid prices with code 1, leaving the
    // file unchanged.
    after->header[CLeagueHeader::Stage] = Scheduling;
    Save(*after);
    const auto scheduling = SavedBytes();
    const CliRun closed = Cli(std::string("set-prices ") + kKey + args);
    EXPECT_EQ(closed.code, 1);
    EXPECT_EQ(closed.err,
              "Set Ticket Prices: Ticket prices can be set only for your own school, during the staff hiring "
              "stage.\n");
    EXPECT_EQ(SavedBytes(), scheduling);
    // Too few prices is a usage error.
    EXPECT_EQ(Cli(std::string("set-prices ") + kKey + " 1 2 3").code, 2);
}

}  // namespace
}  // namespace elm
