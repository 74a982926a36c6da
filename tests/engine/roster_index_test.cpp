// The per-school roster index against a scan of the whole table, through every way the table
// changes: players moved in place, appended, removed, a table replaced whole, a copied league,
// a new league, a season's weeks with players let go, and a load.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/league.h"
#include "files/checked_output.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "season/week_world.h"
#include "shell/new_league_build.h"
#include "support/fixture_league.h"
#include "support/new_league_test_world.h"

namespace elm {
namespace {

std::vector<int32_t> Scan(const League& lg, int school) {
    std::vector<int32_t> found;
    for (std::size_t i = 0; i < lg.players.size(); ++i)
        if (lg.players[i][PlayerRecord::School] == school) found.push_back(static_cast<int32_t>(i));
    return found;
}

// Every school the league has, the unsigned players' 999, and numbers no school carries.
void ExpectRostersMatchScan(const League& lg) {
    EXPECT_TRUE(lg.RosterIndexAgrees());
    std::vector<int> schools = {kNoSchool, -1, 1000, 5000};
    for (int s = 0; s < lg.num_schools(); ++s) schools.push_back(s);
    for (int s : schools) EXPECT_EQ(lg.RosterOf(s), Scan(lg, s)) << "school " << s;
}

PlayerRecord PlayerOf(int school, int id) {
    PlayerRecord p;
    p[PlayerRecord::School] = school;
    p[PlayerRecord::Id] = id;
    return p;
}

TEST(RosterIndex, FollowsTheTableThroughEveryKindOfChange) {
    League lg = test::BuildFixtureLeague();
    ExpectRostersMatchScan(lg);

    // Moved in place, with word of it.
    const int moved = lg.RosterOf(3).front();
    lg.players[static_cast<std::size_t>(moved)][PlayerRecord::School] = 5;
    lg.PlayerSchoolChanged(moved);
    ExpectRostersMatchScan(lg);
    lg.players[static_cast<std::size_t>(moved)][PlayerRecord::School] = kNoSchool;
    lg.PlayerSchoolChanged(moved);
    ExpectRostersMatchScan(lg);

    // Appended one at a time (some without moving the table), then cut short.
    lg.players.reserve(lg.players.size() + 10);
    for (int k = 0; k < 10; ++k) {
        lg.players.push_back(PlayerOf(k % 3, 90000 + k));
        ExpectRostersMatchScan(lg);
    }
    lg.players.resize(lg.players.size() - 25);
    ExpectRostersMatchScan(lg);

    // Replaced whole, in another order, as the year end's rebuild does.
    std::vector<PlayerRecord> rebuilt(lg.players.rbegin(), lg.players.rend());
    lg.players = std::move(rebuilt);
    ExpectRostersMatchScan(lg);

    // Many moved at once.
    for (PlayerRecord& p : lg.players)
        if (p[PlayerRecord::School] == 1) p[PlayerRecord::School] = 2;
    lg.PlayerSchoolChanged(RosterIndex::kEveryPlayer);
    ExpectRostersMatchScan(lg);
    EXPECT_TRUE(lg.RosterOf(1).empty());

    // A copy answers for its own table, and so does the league it was copied from.
    League copy = lg;
    const int leaving = copy.RosterOf(4).back();
    copy.players[static_cast<std::size_t>(leaving)][PlayerRecord::School] = 0;
    copy.PlayerSchoolChanged(leaving);
    ExpectRostersMatchScan(copy);
    ExpectRostersMatchScan(lg);
}

TEST(RosterIndex, APlayerGoneFromASchoolWithoutWordIsNotListedThere) {
    League lg = test::BuildFixtureLeague();
    const int gone = lg.RosterOf(2)[4];
    lg.players[static_cast<std::size_t>(gone)][PlayerRecord::School] = kNoSchool;
    EXPECT_EQ(lg.RosterOf(2), Scan(lg, 2));
    // The school he left noticed, and the index was made again for everyone.
    EXPECT_TRUE(lg.RosterIndexAgrees());
}

TEST(RosterIndex, ListsOfTwoSchoolsStayTheirsWhenTheIndexIsRebuiltBetween) {
    League lg = test::BuildFixtureLeague();
    const std::vector<int32_t>& first = lg.RosterOf(1);
    // Someone leaves the second school unannounced: asking for it rebuilds every list.
    const int gone = lg.RosterOf(6).front();
    lg.players[static_cast<std::size_t>(gone)][PlayerRecord::School] = 7;
    lg.PlayerSchoolChanged(gone);
    const std::vector<int32_t>& second = lg.RosterOf(6);
    EXPECT_EQ(first, Scan(lg, 1));
    EXPECT_EQ(second, Scan(lg, 6));
}

TEST(RosterIndex, AgreesAfterANewLeague) {
    const FixedTables fixed = test::MakeFixed();
    const NewLeagueFiles files = test::MakeFiles(fixed);
    NewGameChoices choices;
    choices.first_name = "Avery";
    choices.last_name = "Quill";
    League league;
    LcgRandom rng(3);
    ScriptedPrompt prompt;
    NullProgress progress;
    CountingNameSource names;
    CLeagueEngine engine(league, rng);
    BuildNewLeague(choices, files, fixed, engine, names, progress);
    ExpectRostersMatchScan(league);
}

// A season's weeks played for real, a player of the user's school let go before each.
TEST(RosterIndex, AgreesThroughTwentyWeeksOfGamesAndReleases) {
    test::WeekWorld w;
    League& lg = w.world.league;
    WeekSimulator& sim = w.Simulator();
    sim.SetGameRunner(RunGameUnwatched);
    sim.OnInitDialog();
    for (int week = 1; week <= 20; ++week) {
        const auto& roster = lg.RosterOf(week % lg.num_schools());
        if (!roster.empty()) {
            const int released = roster[static_cast<std::size_t>(week) % roster.size()];
            lg.players[static_cast<std::size_t>(released)][PlayerRecord::School] = kNoSchool;
            lg.PlayerSchoolChanged(released);
        }
        sim.OnSimulateEntireWeek();
        ExpectRostersMatchScan(lg);
        sim.OnNextWeek();
    }
}

TEST(RosterIndex, AgreesAfterALoad) {
    test::TempFolder folder;
    League saved = test::PatternedLeague(test::LeagueShape{.schools = 6, .players = 300});
    for (std::size_t i = 0; i < saved.players.size(); ++i)
        saved.players[i][PlayerRecord::School] = i % 7 == 0 ? kNoSchool : static_cast<int>(i % 6);
    LcgRandom rng;
    ScriptedPrompt prompt;
    NullProgress progress;
    CheckedOutput output(prompt);
    ASSERT_TRUE(SaveGameFile(saved, folder.path() / "00000001", output, prompt, progress).game_written);
    test::WriteMatchingHighSchoolFile(folder.path(), saved);
    FixedTables fixed = saved.fixed;
    for (auto& city : fixed.cities) city[CityRecord::Economy] = 0;
    const LoadedGame loaded = ReadSavedGame(folder.path() / "00000001", folder.path(), fixed, progress);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    ExpectRostersMatchScan(*loaded.league);
}

// The unsigned players not chosen still take their draw: jumping the generator over them must
// leave the same league as drawing each one.
class DrawingEveryValue final : public RandomSource {
public:
    explicit DrawingEveryValue(uint32_t seed) : lcg_(seed) {}
    int Rand() override { return lcg_.Rand(); }
    void Seed(uint32_t seed) override { lcg_.Seed(seed); }
    uint32_t StateWord() const override { return lcg_.StateWord(); }

private:
    LcgRandom lcg_;
};

TEST(RosterIndex, FillingRostersSkipsDrawsExactlyAsDrawingThem) {
    test::FixtureOptions options;
    options.free_players_per_position = 6;
    League jumped = test::BuildFixtureLeague(options);
    // Open places: every other player of school 1 leaves.
    for (std::size_t i = 0; i < jumped.players.size(); i += 2)
        if (jumped.players[i][PlayerRecord::School] == 1) jumped.players[i][PlayerRecord::School] = 800;
    jumped.PlayerSchoolChanged(RosterIndex::kEveryPlayer);
    League drawn = jumped;
    ScriptedPrompt prompt;
    LcgRandom fast(21);
    DrawingEveryValue slow(21);
    CLeagueEngine a(jumped, fast);
    CLeagueEngine b(drawn, slow);
    a.FillRosterNeeds(1);
    b.FillRosterNeeds(1);
    EXPECT_EQ(jumped.players, drawn.players);
    EXPECT_EQ(fast.StateWord(), slow.StateWord());
    EXPECT_GT(jumped.RosterOf(1).size(), Scan(drawn, 800).size() / 2) << "places were filled";
    ExpectRostersMatchScan(jumped);
}

}  // namespace
}  // namespace elm
