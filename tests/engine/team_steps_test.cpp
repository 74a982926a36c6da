// The computer's team steps run together over a whole fixture league, as pre-season does.

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "engine/league_engine.h"
#include "files/record_codec.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using Plan = TeamPlanRecord;

// The DepthSlotKind each depth slot accepts, including the fallbacks the automatic chart uses.
int SlotKind(int slot) {
    if (slot <= 97) return 1;
    if (slot <= 100) return 2;
    if (slot <= 106) return 3;  // fullbacks and tight ends borrow from each other and the backs
    if (slot <= 111) return 5;
    if (slot <= 121) return 8;
    if (slot == 122) return 9;
    if (slot <= 124) return 10;
    if (slot <= 128) return 17;
    if (slot <= 140) return 12;
    if (slot <= 148) return 13;
    if (slot <= 157) return 15;
    return 18;
}

int Sum(const Plan& plan, int first, int last) {
    int s = 0;
    for (int i = first; i <= last; ++i) s += plan.raw(i, RecordCodec::kPass);
    return s;
}

class Preseason : public ::testing::TestWithParam<uint32_t> {};

TEST_P(Preseason, EverySchoolGetsAValidDepthChartAndBalancedPlans) {
    test::FixtureOptions options;
    options.seed = GetParam();
    options.schools = 9;
    // Thin rosters so that roster fill, fallbacks and red-shirt recalls all come into play.
    options.roster = {0, 2, 3, 1, 2, 4, 2, 4, 4, 2, 2, 4, 3, 3, 4, 4, 4};
    options.free_players_per_position = 4;
    test::FixtureWorld w(options, GetParam() + 100);
    League& lg = w.league;
    lg.header[CLeagueHeader::AssistantsDecide] = 1;
    test::RunPreseasonTeamSteps(w.engine, lg.num_schools());

    for (int s = 0; s < lg.num_schools(); ++s) {
        const Plan& plan = lg.team_plans[static_cast<std::size_t>(s)];
        for (int slot = FieldNumber(Plan::QB1); slot <= FieldNumber(Plan::ShortYardageBack); ++slot) {
            const int32_t id = plan.raw(slot, RecordCodec::kPass);
            if (Plan::IsEmptySlotValue(id)) continue;
            const int i = lg.PlayerIndexById(id);
            ASSERT_GE(i, 0) << "school " << s << " slot " << slot;
            const PlayerRecord& p = lg.players[static_cast<std::size_t>(i)];
            EXPECT_EQ(p[PlayerRecord::School], s) << "slot " << slot;
            EXPECT_EQ(p[PlayerRecord::Status], Active) << "slot " << slot;
            EXPECT_EQ(CLeagueEngine::CanPlaySlot(SlotKind(slot), p[PlayerRecord::Position]), 1)
                << "school " << s << " slot " << slot << " position " << p[PlayerRecord::Position];
        }
        // The starters on the field are eleven different men on each side.
        for (const auto& unit :
             {std::vector<int>{95, 98, 101, 104, 107, 108, 112, 113, 114, 115, 116},
              std::vector<int>{129, 130, 131, 132, 141, 142, 143, 144, 149, 150, 154, 155}}) {
            std::set<int32_t> ids;
            for (int slot : unit) ids.insert(plan.raw(slot, RecordCodec::kPass));
            EXPECT_EQ(ids.size(), unit.size()) << "school " << s;
            EXPECT_FALSE(ids.contains(0));
            EXPECT_FALSE(ids.contains(-1));
        }
        for (int v = Plan::kPlayingTimeBase; v < Plan::kPlayingTimeBase + Plan::kPlayingTimeValues; ++v) {
            EXPECT_GE(plan.raw(v, RecordCodec::kPass), 1);
            EXPECT_LE(plan.raw(v, RecordCodec::kPass), 9);
        }
        EXPECT_EQ(Sum(plan, 51, 54), 100) << "school " << s;
        EXPECT_EQ(Sum(plan, 56, 60), 100);
        EXPECT_EQ(Sum(plan, 61, 67), 100);
        EXPECT_EQ(Sum(plan, 77, 81), 100);
        // Blitz shares are each a chance of their own: a linebacker's deficit handed on to the
        // next man adds to the total, which only the 4-3 and 4-6 fronts (no second inside man to
        // start with) can leave above 100.
        const int front = plan[Plan::PrimaryDefense];
        if (front == Defense43 || front == Defense46) {
            EXPECT_GE(Sum(plan, 87, 94), 100) << "school " << s;
            EXPECT_LE(Sum(plan, 87, 94), 108) << "school " << s;
            EXPECT_EQ(Sum(plan, 87, 94) % 2, 0) << "school " << s;
        } else {
            EXPECT_EQ(Sum(plan, 87, 94), 100) << "school " << s;
        }
        EXPECT_GE(plan[Plan::PrimaryOffense], 0);
        EXPECT_LE(plan[Plan::PrimaryOffense], 11);
        EXPECT_GE(plan[Plan::PrimaryDefense], 0);
        EXPECT_LE(plan[Plan::PrimaryDefense], 3);
        for (const PlayerRecord& p : lg.players) {
            if (p[PlayerRecord::School] != s) continue;
            int split = 0;
            for (int k = 0; k < 4; ++k)
                split += p.raw(FieldNumber(PlayerRecord::StudyShare) + k, RecordCodec::kPass);
            EXPECT_EQ(split, 100 - plan[Plan::PracticeShare]);
        }
        // Every position has its quota of active players after the fill and the recalls
        // (the fixture's free pool is large enough).
        std::array<int, 17> active{};
        for (const PlayerRecord& p : lg.players)
            if (p[PlayerRecord::School] == s && p[PlayerRecord::Status] == Active)
                ++active[p[PlayerRecord::Position]];
        for (int pos = 1; pos <= kPositionCount; ++pos)
            EXPECT_GE(active[static_cast<std::size_t>(pos)],
                      std::min(CLeagueEngine::kRosterQuota[static_cast<std::size_t>(pos)],
                               options.roster[static_cast<std::size_t>(pos)]))
                << pos;
        EXPECT_LE(lg.schools[static_cast<std::size_t>(s)][SchoolRecord::ScholarshipsLeft], 60);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Preseason, ::testing::Values(1u, 2u, 3u, 17u));

}  // namespace
}  // namespace elm
