/*
 * Tests how the engine rates and looks up players. It covers which slot kinds accept which
 * positions, the overall-rating weight tables and their two modes, and scout estimates that shift
 * a player's overall or attribute by a margin built from the scout's seed and skill and the
 * player's stored draws, then divide it by 3. RosterJudge is checked to return the same numbers as
 * the per-player estimate calls. Further tests cover the id-to-index map, uniform numbers, career
 * stat totals and the fixture league itself. EstimateWorld fixes player 0's draws so each worked
 * comment can be traced by hand, while UniformWorld uses an empty league and a scripted generator.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <utility>

#include "engine/league_engine.h"
#include "files/record_codec.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using test::FixtureWorld;

TEST(CanPlaySlot, KindsAcceptTheirPositions) {
    struct Case {
        int kind, position, expected;
    };
    // In these rows, kinds 0 and 19 accept nothing, and positions 0 and 17 are refused even by
    // kind 1. Kind 5 takes a running back or a receiver but not a tight end, and only kind 10 of
    // the two shown takes a kicker.
    const Case cases[] = {
        {5, RB, 1},   {5, WR, 1},   {5, TE, 0},   {19, QB, 0},  {0, QB, 0},  {1, 0, 0},    {1, 17, 0},
        {1, QB, 1},   {3, TE, 1},   {4, RB, 0},   {6, T, 1},    {8, C, 1},   {9, K, 0},    {10, K, 1},
        {11, ILB, 1}, {11, OLB, 0}, {13, OLB, 1}, {14, S, 1},   {15, CB, 1}, {16, OLB, 1}, {17, S, 1},
        {17, FB, 0},  {18, FB, 1},  {18, TE, 0},  {12, ILB, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CLeagueEngine::CanPlaySlot(c.kind, c.position), c.expected) << c.kind << "/" << c.position;
}

TEST(OverallRating, EveryWeightRowSumsTo100) {
    // Each position's row must sum to exactly 100 in both tables, since the modes below divide the
    // weighted sum by 100. The spot checks pin single entries, such as the recruit table giving a
    // quarterback's 15th attribute no weight.
    for (int pos = 1; pos <= kPositionCount; ++pos) {
        int players = 0, recruits = 0;
        for (int a = 1; a <= kRatedAttributes; ++a) {
            players += CLeagueEngine::OverallWeight(pos, a);
            recruits += CLeagueEngine::RecruitOverallWeight(pos, a);
        }
        EXPECT_EQ(players, 100) << pos;
        EXPECT_EQ(recruits, 100) << pos;
    }
    EXPECT_EQ(CLeagueEngine::RecruitOverallWeight(QB, 14), 3);
    EXPECT_EQ(CLeagueEngine::RecruitOverallWeight(QB, 15), 0);
    EXPECT_EQ(CLeagueEngine::RecruitOverallWeight(DT, 30), 3);
    EXPECT_EQ(CLeagueEngine::OverallWeight(DT, 40), 3);
}

TEST(OverallRating, ModesUsePotentialOrDevelopedValue) {
    PlayerRecord p{};
    p[PlayerRecord::Position] = C;
    p.potential(33) = 200;
    p.development(33) = 50;
    p.potential(34) = 101;
    p.development(34) = 33;  // 101 x 33 / 100 = 33.33, truncated per term
    p[PlayerRecord::Endurance] = 150;
    // mode 1: (47 x 200 + 44 x 101 + 9 x 150) / 100
    EXPECT_EQ(CLeagueEngine::OverallRatingOf(p, 1), (47 * 200 + 44 * 101 + 9 * 150) / 100);
    // Mode 0 scales each attribute by its development percentage and truncates every term: 4700 +
    // 1466 + 1350 = 7516 gives 75. Endurance has no percentage and counts in full, as it does in
    // mode 1, where the sum 15194 gives 151.
    EXPECT_EQ(CLeagueEngine::OverallRatingOf(p, 0),
              (47 * 200 * 50 / 100 + 44 * 101 * 33 / 100 + 9 * 150) / 100);
}

// A world whose player 0 belongs to school 0 and whose scouts are set by hand.
struct EstimateWorld : FixtureWorld {
    // Player 0's draws are fixed at 7, 3 and 11, with current overall 150 and potential 240. The
    // worked comments in the tests below start from these numbers.
    EstimateWorld() {
        player().raw(FieldNumber(PlayerRecord::EstimateDraw), RecordCodec::kPass) = 7;
        player().raw(FieldNumber(PlayerRecord::TransferDrawA), RecordCodec::kPass) = 3;
        player().raw(FieldNumber(PlayerRecord::TransferDrawB), RecordCodec::kPass) = 11;
        player().raw(FieldNumber(PlayerRecord::CurrentOverall), RecordCodec::kPass) = 150;
        player().raw(FieldNumber(PlayerRecord::PotentialOverall), RecordCodec::kPass) = 240;
    }
    PlayerRecord& player() { return league.players[0]; }
    int region_of(int school) { return RegionOf(league, school); }
    // Home city numbers count from 1, so city - 1 indexes the fixed city table. The region found
    // there chooses the scout post that judges the school's players.
    static int RegionOf(const League& lg, int school) {
        const int city = lg.schools[static_cast<std::size_t>(school)][SchoolRecord::HomeCity];
        return lg.fixed.cities[static_cast<std::size_t>(city - 1)][CityRecord::Region];
    }
    // Scout posts are numbered from 1, one per region, so region r is post 1 + r. The slot holds
    // an index into the league's scout table.
    ScoutRecord& scout(int judging, int region) {
        return league.scouts[static_cast<std::size_t>(
            league.staff_slots[static_cast<std::size_t>(judging)].scout(1 + region))];
    }
};

TEST(EstimatedRating, NoiseDependsOnScoutAndOwnSchool) {
    EstimateWorld w;
    ASSERT_EQ(w.player()[PlayerRecord::Position], QB);
    const int region = w.region_of(0);
    // Both schools get the same scout numbers, so the two results differ only because school 0 is
    // judging its own player.
    for (int judging : {0, 1}) {
        ScoutRecord& s = w.scout(judging, region);
        s[ScoutRecord::NoiseSeed] = 10;
        s[ScoutRecord::SkillQB] = 40;
    }
    // Own school: e = 60 / 3 = 20; g = (10 + 7) % 10 + 20 / 4 = 12; (10 + 3) % 20 = 13 >= 10: minus.
    EXPECT_EQ(w.engine.EstimatedRating(0, 0), (150 - 12) / 3);
    // Another school: e = 60; g = 7 + 15 = 22.
    EXPECT_EQ(w.engine.EstimatedRating(1, 0), (150 - 22) / 3);
    w.player()[PlayerRecord::CurrentOverall] = 320;
    EXPECT_EQ(w.engine.EstimatedRating(1, 0), 99);  // 320 - 22 = 298: only above 300 shows 100
    w.player()[PlayerRecord::TransferDrawA] = 19;   // (10 + 19) % 20 < 10: 320 + 22 -> 100
    EXPECT_EQ(w.engine.EstimatedRating(1, 0), 100);
    w.player()[PlayerRecord::CurrentOverall] = 5;
    w.player()[PlayerRecord::TransferDrawA] = 3;  // 5 - 22 < 0
    EXPECT_EQ(w.engine.EstimatedRating(1, 0), 0);
}

TEST(EstimatedRating, VacantScoutPostSeesNothing) {
    EstimateWorld w;
    w.league.staff_slots[1].scout(1 + w.region_of(0)) = TeamStaffSlots::kVacant;
    EXPECT_EQ(w.engine.EstimatedRating(1, 0), 0);
    EXPECT_EQ(w.engine.EstimatedCurrentAndFuture(1, 0), 0);
    EXPECT_EQ(w.engine.EstimatedAttribute(1, 0, 41), 0);
    EXPECT_EQ(w.engine.EstimatedAttributeFuture(1, 0, 41), 0);
    // Only school 1's post was emptied, so school 0 judging its own player still sees a rating
    // above zero.
    EXPECT_GT(w.engine.EstimatedRating(0, 0), 0);
}

TEST(EstimatedRating, FreePlayerIsJudgedByTheDefaultRegionScout) {
    EstimateWorld w;
    w.player()[PlayerRecord::School] = kNoSchool;
    // A player with no school gives no home city, so default_region 5 names the post, and school 2
    // judges through post 1 + 5.
    w.engine.default_region = 5;
    ScoutRecord& s = w.scout(2, 5);
    s[ScoutRecord::NoiseSeed] = 0;
    s[ScoutRecord::SkillQB] = 100;
    // e = 0; g = 7; (0 + 3) % 20 < 10: plus.
    EXPECT_EQ(w.engine.EstimatedRating(2, 0), (150 + 7) / 3);
}

TEST(EstimatedCurrentAndFuture, TakesTheLargerView) {
    EstimateWorld w;
    ScoutRecord& s = w.scout(0, w.region_of(0));
    s[ScoutRecord::NoiseSeed] = 0;
    s[ScoutRecord::SkillQB] = 70;  // own: e = 10
    // now: g = 7 + 2 = 9, (0 + 3) % 20 < 10: 159 -> 53. future: f = 11 + 5 = 16, 7 % 30 < 15: 256 -> 85.
    EXPECT_EQ(w.engine.EstimatedCurrentAndFuture(0, 0), 85);
    // With potential at 100, the future view drops well below the current 53, so the larger view
    // is now the current one.
    w.player()[PlayerRecord::PotentialOverall] = 100;
    EXPECT_EQ(w.engine.EstimatedCurrentAndFuture(0, 0), 53);
    w.player()[PlayerRecord::PotentialOverall] = 299;  // capped at 300
    EXPECT_EQ(w.engine.EstimatedCurrentAndFuture(0, 0), 100);
}

TEST(EstimatedAttribute, CurrentAndFutureValues) {
    EstimateWorld w;
    ScoutRecord& s = w.scout(0, w.region_of(0));
    s[ScoutRecord::NoiseSeed] = 0;
    s[ScoutRecord::SkillQB] = 70;  // own: e = 10
    // Field 25 reads attribute 5: potential 200, 60 percent developed, gives the current value 120
    // used in the comment below.
    w.player().potential(5) = 200;
    w.player().development(5) = 60;
    // field 25: v = 120; m = 7 % 15 + 10 / 3 = 10; 3 % 70 < 35: plus -> 130 / 3.
    EXPECT_EQ(w.engine.EstimatedAttribute(0, 0, 25), 130 / 3);
    // future: v = 200; m = 7 + trunc(6.66) = 13; 3 % 50 < 25: plus -> 213 / 3.
    EXPECT_EQ(w.engine.EstimatedAttributeFuture(0, 0, 25), 213 / 3);
    // Field 61 has no development percentage: its value is itself.
    w.player()[PlayerRecord::Endurance] = 90;
    // Endurance 90 raised by 10 gives 100, which divided by 3 is 33. Field 62 estimates to 0.
    EXPECT_EQ(w.engine.EstimatedAttribute(0, 0, 61), 100 / 3);
    EXPECT_EQ(w.engine.EstimatedAttribute(0, 0, 62), 0);
}

// The roster judge looks each scout up once per position; every estimate it gives must be the
// one the per-player forms give, whoever judges whom.
TEST(RosterJudge, GivesThePerPlayerEstimates) {
    FixtureWorld w;
    League& lg = w.league;
    w.engine.default_region = 3;
    // School 2's post for school 1's region is vacant, so that judge must give the same zero
    // estimates as the per-player forms.
    lg.staff_slots[2].scout(1 + EstimateWorld::RegionOf(lg, 1)) = TeamStaffSlots::kVacant;
    // Players the judge has not seen before: odd positions, and one who left for school 4.
    const std::vector<int> ones = test::PlayersOf(lg, 1, QB);
    lg.players[static_cast<std::size_t>(ones[0])][PlayerRecord::Position] = 0;
    lg.players[static_cast<std::size_t>(ones[1])][PlayerRecord::Position] = kPositionCount + 1;
    lg.players[static_cast<std::size_t>(ones[2])][PlayerRecord::School] = 4;
    struct Case {
        int judging, players_school;
    };
    // The judges are school 1 on its own players, two other schools, a free-player roster and the
    // out-of-range schools -1 and num_schools(). Every case must agree with the per-player forms.
    const Case cases[] = {{1, 1}, {0, 1}, {2, 1}, {1, kNoSchool}, {-1, 1}, {lg.num_schools(), 1}};
    for (const Case& c : cases) {
        // Each judge is built once per case and then asked about every player, including three it
        // was not built around.
        const CLeagueEngine::RosterJudge judge(w.engine, c.judging, c.players_school);
        std::vector<int> judged;
        for (int position = 1; position <= kPositionCount; ++position)
            for (int i : test::PlayersOf(lg, c.players_school, position)) judged.push_back(i);
        // The three altered quarterbacks no longer appear in school 1's position lists, so they
        // are added by hand.
        if (c.players_school == 1) judged.insert(judged.end(), ones.begin(), ones.begin() + 3);
        for (int i : judged) {
            const PlayerRecord& p = lg.players[static_cast<std::size_t>(i)];
            SCOPED_TRACE(testing::Message() << c.judging << " judges " << i << " of " << c.players_school);
            EXPECT_EQ(judge.Rating(p), w.engine.EstimatedRating(c.judging, i));
            EXPECT_EQ(judge.CurrentAndFuture(p), w.engine.EstimatedCurrentAndFuture(c.judging, i));
            EXPECT_EQ(judge.RatingAndCurrentAndFuture(p),
                      std::make_pair(judge.Rating(p), judge.CurrentAndFuture(p)));
            // Every field from 20 to 62 is compared, including 61, which has no development
            // percentage, and 62, which estimates to 0.
            for (int field = 20; field <= 62; ++field)
                EXPECT_EQ(judge.Attribute(p, field), w.engine.EstimatedAttribute(c.judging, i, field))
                    << field;
        }
    }
}

// The paired estimate shares one misjudged current overall; it must match the two single
// estimates also where that value falls off either end of the 0..300 scale.
TEST(RosterJudge, PairedEstimateMatchesBeyondTheScale) {
    FixtureWorld w;
    League& lg = w.league;
    const CLeagueEngine::RosterJudge judge(w.engine, 1, 1);
    for (int i : test::PlayersOf(lg, 1, QB)) {
        PlayerRecord& p = lg.players[static_cast<std::size_t>(i)];
        // Overalls from -40 to 340 straddle both ends of the scale. Potential is set to 340 minus
        // the overall, so one view is high whenever the other is low.
        for (const int overall : {-40, -1, 0, 2, 299, 300, 301, 340}) {
            p[PlayerRecord::CurrentOverall] = overall;
            p[PlayerRecord::PotentialOverall] = 340 - overall;
            SCOPED_TRACE(testing::Message() << i << " at " << overall);
            EXPECT_EQ(judge.RatingAndCurrentAndFuture(p),
                      std::make_pair(judge.Rating(p), judge.CurrentAndFuture(p)));
        }
    }
}

TEST(PlayerById, EmptyIdsNeverMatchAndTheLastMatchWins) {
    FixtureWorld w;
    League& lg = w.league;
    // Ids 0 and -1 are never found. EstimatedRatingById gives 0 both for id 0 and for the unknown
    // 999999.
    EXPECT_EQ(lg.PlayerIndexById(0), -1);
    EXPECT_EQ(lg.PlayerIndexById(-1), -1);
    EXPECT_EQ(lg.PlayerIndexById(lg.players[10][PlayerRecord::Id]), 10);
    EXPECT_EQ(w.engine.EstimatedRatingById(0, 0), 0);
    EXPECT_EQ(w.engine.EstimatedRatingById(0, 999999), 0);

    // A player appended with an id already in use hides the earlier one.
    PlayerRecord copy = lg.players[10];
    lg.players.push_back(copy);
    EXPECT_EQ(lg.PlayerIndexById(copy[PlayerRecord::Id]), static_cast<int>(lg.players.size()) - 1);
    // A new id is found at once.
    PlayerRecord fresh = lg.players[3];
    // The header's counter serves as an id no player holds yet, so pushing the record makes that
    // id resolve to the new last index.
    fresh[PlayerRecord::Id] = lg.header[CLeagueHeader::PlayerIdCounter];
    lg.players.push_back(fresh);
    EXPECT_EQ(lg.PlayerIndexById(fresh[PlayerRecord::Id]), static_cast<int>(lg.players.size()) - 1);
}

TEST(PlayerById, FollowsTheTableWhenItChanges) {
    FixtureWorld w;
    League& lg = w.league;
    const int32_t id5 = lg.players[5][PlayerRecord::Id];
    const int32_t id6 = lg.players[6][PlayerRecord::Id];
    ASSERT_EQ(lg.PlayerIndexById(id6), 6);
    // Erasing index 5 shifts every later record down one place. With no notice given, id6 is now
    // found at 5 and id5 not at all.
    lg.players.erase(lg.players.begin() + 5);
    EXPECT_EQ(lg.PlayerIndexById(id5), -1);
    EXPECT_EQ(lg.PlayerIndexById(id6), 5);
    // Swapping two records in place moves the ids the map remembers.
    std::swap(lg.players[0], lg.players[1]);
    EXPECT_EQ(lg.PlayerIndexById(lg.players[0][PlayerRecord::Id]), 0);
    EXPECT_EQ(lg.PlayerIndexById(lg.players[1][PlayerRecord::Id]), 1);
    // Rewriting an id in place to one the table already uses needs the notice.
    lg.players[2][PlayerRecord::Id] = id6;
    lg.PlayerIdsChanged();
    // Two records now carry id6, at 2 and 5, and the later index wins. A third copy at 7 then
    // takes over.
    EXPECT_EQ(lg.PlayerIndexById(id6), 5);
    lg.players[7][PlayerRecord::Id] = id6;
    lg.PlayerIdsChanged();
    EXPECT_EQ(lg.PlayerIndexById(id6), 7);
    // Ids far outside the counter's range still work.
    lg.players[8][PlayerRecord::Id] = 2000000000;
    lg.players[9][PlayerRecord::Id] = -55;
    lg.PlayerIdsChanged();
    EXPECT_EQ(lg.PlayerIndexById(2000000000), 8);
    EXPECT_EQ(lg.PlayerIndexById(-55), 9);
}

// Generator values for RandInt(1, n) to give k: the smallest raw value that reaches k.
int RawFor(int lo, int hi, int value) {
    for (int r = 0; r <= 32767; ++r)
        if (lo + (static_cast<long long>(r) * (hi - lo + 1)) / 32767 >= value) return r;
    return 32767;
}

// A bare league with a scripted generator, so uniform choice only sees the players Wear appends.
struct UniformWorld {
    League league;
    ScriptedRandom rng;
    ScriptedPrompt prompt;
    CLeagueEngine engine{league, rng};
    // Appends `times` blank players of the given school who all wear `number`. Only School and
    // Uniform are set.
    void Wear(int number, int times, int school = 0) {
        for (int i = 0; i < times; ++i) {
            PlayerRecord p{};
            p[PlayerRecord::School] = school;
            p[PlayerRecord::Uniform] = number;
            league.players.push_back(p);
        }
    }
};

TEST(ChooseUniformNumber, PassesFromFavouriteGroupsToAnyNumber) {
    {
        UniformWorld w;  // nobody wears anything: a quarterback picks among 1..19
        // The draw is scripted to the top of that range.
        w.rng.Push(RawFor(1, 19, 19));
        EXPECT_EQ(w.engine.ChooseUniformNumber(QB, 0), 19);
    }
    {
        UniformWorld w;  // centre: group 5 first, 0 is worn twice from the start
        for (int n = 50; n <= 59; ++n) w.Wear(n, 1);
        w.Wear(75, 1, 3);  // another school's player does not count
        w.rng.Push(RawFor(1, 30, 16));
        // Pass b: groups 5 (full), 7, 6, 9 -> 70..79, 60..69, 90..99; the 16th is 65.
        EXPECT_EQ(w.engine.ChooseUniformNumber(C, 0), 65);
    }
    {
        UniformWorld w;  // every number worn once: pass d takes the first Q groups again
        for (int n = 1; n <= 99; ++n) w.Wear(n, 1);
        // A raw 0 takes the first candidate, number 1.
        w.rng.Push(0);
        EXPECT_EQ(w.engine.ChooseUniformNumber(K, 0), 1);
    }
    {
        UniformWorld w;  // all worn twice: any number 1..99
        for (int n = 1; n <= 99; ++n) w.Wear(n, 2);
        w.rng.Push(RawFor(1, 99, 42));
        EXPECT_EQ(w.engine.ChooseUniformNumber(S, 0), 42);
        // One draw in all: the earlier passes that find no number consume no randomness.
        EXPECT_EQ(w.rng.calls(), 1);
    }
}

TEST(CareerStatTotals, SumsSeasonsAndKeepsTheLongestGain) {
    FixtureWorld w;
    League& lg = w.league;
    PlayerRecord& p = lg.players[0];
    // With all four earlier slots at -1, only the current season enters the totals.
    for (int n = 0; n < 4; ++n) p.earlier_season(n) = -1;
    p.season(PlayerSeasonRecord::Year) = 2004;
    p.season(PlayerSeasonRecord::GamesPlayed) = 5;
    p.season(PlayerSeasonRecord::PassLongest) = 40;
    w.engine.CareerStatTotals(0);
    const auto& rows = w.engine.career_totals();
    // Row 0 is the career line. Its Year reads 0, not the season's 2004.
    EXPECT_EQ(rows[0][PlayerSeasonRecord::Year], 0);
    EXPECT_EQ(rows[0][PlayerSeasonRecord::GamesPlayed], 5);
    EXPECT_EQ(rows[0][PlayerSeasonRecord::PassLongest], 40);

    PlayerSeasonRecord a{}, b{};
    a[PlayerSeasonRecord::GamesPlayed] = 11;
    a[PlayerSeasonRecord::PassLongest] = 65;
    // Field 60 is set on season a only, to show that a field outside the named ones is summed too.
    a.raw(60, RecordCodec::kPass) = 9;
    b[PlayerSeasonRecord::GamesPlayed] = 12;
    b[PlayerSeasonRecord::PassLongest] = 30;
    lg.player_seasons.push_back(a);
    // Season a goes in earlier slot 0 and season b in slot 2, leaving slot 1 at -1.
    p.earlier_season(0) = static_cast<int32_t>(lg.player_seasons.size() - 1);
    lg.player_seasons.push_back(b);
    p.earlier_season(2) = static_cast<int32_t>(lg.player_seasons.size() - 1);
    w.engine.CareerStatTotals(0);
    // Games are 5 + 11 + 12 = 28, and the longest gain is the largest of 40, 65 and 30. Row n + 1
    // holds earlier slot n, so the empty slot 1 gives row 2 zero.
    EXPECT_EQ(rows[0][PlayerSeasonRecord::GamesPlayed], 28);
    EXPECT_EQ(rows[0][PlayerSeasonRecord::PassLongest], 65);
    EXPECT_EQ(rows[0].raw(60, RecordCodec::kPass), 9);
    EXPECT_EQ(rows[1][PlayerSeasonRecord::GamesPlayed], 11);
    EXPECT_EQ(rows[2][PlayerSeasonRecord::GamesPlayed], 0);
    EXPECT_EQ(rows[3][PlayerSeasonRecord::GamesPlayed], 12);
}

// The record book reads the career line alone: it must be row 0 of the full totals, a
// missing season's zero in the longest gains included.
TEST(CareerLine, IsRowZeroOfTheCareerTotals) {
    FixtureWorld w;
    League& lg = w.league;
    PlayerRecord& p = lg.players[0];
    PlayerSeasonRecord a{};
    // Each field of season a gets its own value 3i + 1, so a field summed from the wrong place
    // would show.
    for (int i = 0; i < PlayerSeasonRecord::kSize; ++i) a.raw(i, RecordCodec::kPass) = 3 * i + 1;
    lg.player_seasons.push_back(a);
    const auto a_index = static_cast<int32_t>(lg.player_seasons.size() - 1);
    for (const auto f : FieldRun(PlayerSeasonRecord::Year, PlayerSeasonRecord::kLastField))
        p.season(f) = FieldNumber(f) % 7 - 2;  // negative longest gains
    struct Case {
        const char* name;
        std::array<int32_t, 4> earlier;
    };
    const Case cases[] = {{"no earlier season", {-1, -1, -1, -1}},
                          {"every season on file", {a_index, a_index, a_index, a_index}},
                          {"one season on file", {-1, a_index, -1, -1}},
                          {"an index past the table", {a_index, 1 << 30, -1, -1}}};
    for (const Case& c : cases) {
        for (int n = 0; n < 4; ++n) p.earlier_season(n) = c.earlier[static_cast<std::size_t>(n)];
        w.engine.CareerStatTotals(0);
        PlayerSeasonRecord line;
        // The line is pre-filled with 77, so any field CareerLine leaves unwritten fails the
        // comparison.
        line.ints(RecordCodec::kPass).fill(77);
        w.engine.CareerLine(0, line);
        EXPECT_EQ(line, w.engine.career_totals()[0]) << c.name;
    }
    PlayerSeasonRecord line;
    line.ints(RecordCodec::kPass).fill(77);
    // Index -1 names no player, and the line must come back as a default-constructed record.
    w.engine.CareerLine(-1, line);
    EXPECT_EQ(line, PlayerSeasonRecord{}) << "no such player";
}

TEST(FixtureLeague, BigLeagueHasTheFullSize) {
    const League lg = test::BuildFixtureLeague(test::BigLeague());
    EXPECT_EQ(lg.num_schools(), 125);
    EXPECT_GE(lg.players.size(), 9900u);
    EXPECT_LE(lg.players.size(), 10500u);
    EXPECT_EQ(lg.recruits.size(), 4448u);
    EXPECT_EQ(lg.schools[124][SchoolRecord::Conference], kEliteConference);
    // The schedule holds 20 weeks for every school.
    EXPECT_EQ(lg.schedule.size(), 125u * 20);
}

TEST(FixtureLeague, SameSeedSameLeague) {
    const League a = test::BuildFixtureLeague();
    const League b = test::BuildFixtureLeague();
    ASSERT_EQ(a.players.size(), b.players.size());
    for (std::size_t i = 0; i < a.players.size(); ++i) ASSERT_EQ(a.players[i], b.players[i]);
    // Schedules pair opponents both ways.
    for (int s = 0; s < a.num_schools(); ++s)
        for (int week = 1; week <= 20; ++week) {
            const auto& e = a.schedule[static_cast<std::size_t>(ScheduleIndex(s, week))];
            // An open week has no opponent to check back against.
            if (e[ScheduleEntry::Opponent] == kOpenWeek) continue;
            // Opponent fields count schools from 1, so the opponent's own entry for that week sits
            // at opponent - 1 and must name s + 1.
            const auto& back =
                a.schedule[static_cast<std::size_t>(ScheduleIndex(e[ScheduleEntry::Opponent] - 1, week))];
            EXPECT_EQ(back[ScheduleEntry::Opponent], s + 1);
        }
}

// A damaged home-city region (one past the last, or below the first) names no scout post: the
// judging school sees nothing, as through a vacant post, and nothing is read out of range.
TEST(EstimatedRating, ADamagedHomeCityRegionSeesNothing) {
    for (const int region : {kRegions, -1}) {
        EstimateWorld w;
        const int city = w.league.schools[0][SchoolRecord::HomeCity];
        // Only school 0's home city is damaged, so school 1 loses its view of player 0 in every
        // estimate form.
        w.league.fixed.cities[static_cast<std::size_t>(city - 1)][CityRecord::Region] = region;
        EXPECT_EQ(w.engine.EstimatedRating(1, 0), 0) << region;
        EXPECT_EQ(w.engine.EstimatedCurrentAndFuture(1, 0), 0) << region;
        EXPECT_EQ(w.engine.EstimatedAttribute(1, 0, 41), 0) << region;
        EXPECT_EQ(w.engine.EstimatedAttributeFuture(1, 0, 41), 0) << region;
    }
}

}  // namespace
}  // namespace elm
