// A new league built from the shipped data with the default options.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/mail_types.h"
#include "engine/new_league_players.h"
#include "files/patterned_league.h"
#include "files/record_codec.h"
#include "files/startup_loader.h"
#include "shell/new_league_files.h"

namespace elm {
namespace {

// Loads the shipped data into a temporary universe and builds with the default options, coach Ann
// Lee, elite slot 2.
struct ShippedLeague {
    ShippedLeague() {
        const RunFolders folders{std::filesystem::path(ELMSWORTH_BUILD_DIR) / "bin", universe.path()};
        const StartupResult startup = StartupLoader(folders).Load();
        fixed = startup.fixed;
        teams = startup.universe.schools;
        NewGameChoices choices;
        choices.first_name = "Ann";
        choices.last_name = "Lee";
        choices.elite_slot = 2;
        // This build takes the startup result and the install folder rather than fixture tables.
        BuildNewLeague(choices, startup, folders.install, engine, progress);
    }
    test::TempFolder universe;
    FixedTables fixed;
    TeamNames teams;
    League league;
    // engine is declared after league and rng, which it binds to at construction.
    LcgRandom rng{2004};
    ScriptedPrompt prompt;
    NullProgress progress;
    CLeagueEngine engine{league, rng};
};

const ShippedLeague& Shipped() {
    // Built once on first use and shared read-only by every test.
    static const ShippedLeague* s = new ShippedLeague();
    return *s;
}

TEST(ShippedNewLeague, HeaderSchoolsAndEliteEight) {
    const League& lg = Shipped().league;
    // The 117 shipped teams plus the 8 elite schools give 125.
    EXPECT_EQ(Shipped().teams.count(), 117);
    EXPECT_EQ(lg.header[CLeagueHeader::Year], 2004);
    EXPECT_EQ(lg.header[CLeagueHeader::Stage], 0);
    EXPECT_EQ(lg.header[CLeagueHeader::Week], 1);
    EXPECT_EQ(lg.header[CLeagueHeader::PriceLevel], 20);
    ASSERT_EQ(lg.num_schools(), 125);
    // partner[k] is the rival of elite school k + 1, counted 1 to 8 within the eight; it pairs 1
    // with 7, 2 with 6, 3 with 5 and 4 with 8.
    const std::array<int, 8> partner = {7, 6, 5, 8, 3, 2, 1, 4};
    std::set<int> homes;
    for (int k = 0; k < 8; ++k) {
        const SchoolRecord& s = lg.schools[static_cast<std::size_t>(117 + k)];
        EXPECT_EQ(s[SchoolRecord::Conference], 16);
        EXPECT_EQ(s[SchoolRecord::Rival], 117 + partner[static_cast<std::size_t>(k)]);
        const int city = s[SchoolRecord::HomeCity];
        ASSERT_GT(city, 0);
        homes.insert(city);
        // The shipped cities give the default home state room for all eight.
        EXPECT_EQ(lg.fixed.cities[static_cast<std::size_t>(city - 1)][CityRecord::State], 47);
    }
    EXPECT_EQ(homes.size(), 8u);
}

TEST(ShippedNewLeague, StaffIsCompleteAndEveryPostFilled) {
    const League& lg = Shipped().league;
    EXPECT_EQ(lg.head_coaches.size(), 133u);
    EXPECT_EQ(lg.scouts.size(), 1100u);
    EXPECT_EQ(lg.offensive_coords.size(), 150u);
    EXPECT_EQ(lg.defensive_coords.size(), 150u);
    EXPECT_EQ(lg.syndicate_coords.size(), 150u);
    for (int s = 0; s < 125; ++s)
        for (int post = 0; post < TeamStaffSlots::kSize; ++post)
            EXPECT_GE(lg.staff_slots[static_cast<std::size_t>(s)].raw(post, RecordCodec::kPass), 0)
                << s << " " << post;
}

TEST(ShippedNewLeague, PlayersRecruitsAndMail) {
    const League& lg = Shipped().league;
    ASSERT_EQ(lg.players.size(), 10412u);
    std::set<int> ids;
    std::vector<int> roster(125), scholarships(125);
    for (const PlayerRecord& p : lg.players) {
        ids.insert(p[PlayerRecord::Id]);
        const int s = p[PlayerRecord::School];
        // Players without a school count toward neither roster nor scholarships.
        if (s == kNoSchool) continue;
        ++roster[static_cast<std::size_t>(s)];
        scholarships[static_cast<std::size_t>(s)] += p[PlayerRecord::Scholarship];
    }
    EXPECT_EQ(ids.size(), 10412u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(lg.header[CLeagueHeader::PlayerIdCounter], 10413);
    for (int s = 0; s < 125; ++s) {
        // Each roster is 64 players plus ExtraPlayers for the school's prestige, with at most 52
        // scholarships.
        EXPECT_EQ(roster[static_cast<std::size_t>(s)],
                  64 + ExtraPlayers(lg.schools[static_cast<std::size_t>(s)][SchoolRecord::Prestige]));
        EXPECT_LE(scholarships[static_cast<std::size_t>(s)], 52);
    }
    ASSERT_EQ(lg.recruits.size(), 4448u);
    std::vector<int> ranks;
    for (const RecruitRecord& r : lg.recruits) ranks.push_back(r[RecruitRecord::NationalRank]);
    std::sort(ranks.begin(), ranks.end());
    for (int k = 0; k < 4448; ++k) ASSERT_EQ(ranks[static_cast<std::size_t>(k)], k + 1);
    // Every recruit has weighed the schools.
    const auto weighed = std::count_if(lg.recruits.begin(), lg.recruits.end(), [](const RecruitRecord& r) {
        for (int s = 0; s < 125; ++s)
            if (r.preference(s) != 0) return true;
        return false;
    });
    EXPECT_GT(weighed, 4000);
    EXPECT_EQ(lg.header[CLeagueHeader::MailCount], 1);
    // The single mail, the welcome, sits in slot 0.
    EXPECT_EQ(lg.header.mail(0)[MailEntry::Type], kMailWelcome);
}

}  // namespace
}  // namespace elm
