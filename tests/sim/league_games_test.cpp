// Whole games between league schools: every game ends, and the figures agree with each other.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "files/record_codec.h"
#include "sim/game_engine.h"
#include "sim/game_files.h"
#include "sim/game_records.h"
#include "sim/single_game.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

// Sum of the box score's scoring lines' points by side, read from the texts.
int ScoringLinePoints(const std::string& box, const std::string& abbreviation) {
    // Scores each scoring line tagged " ABBR - ": safety 2, extra point 1, conversion 2, field
    // goal 3, anything else 6 as a touchdown.
    int points = 0;
    std::size_t at = 0;
    const std::string tag = " " + abbreviation + " - ";
    while ((at = box.find(tag, at)) != std::string::npos) {
        // If the last line has no "\r\n", end is npos, so substr takes the rest of the text and
        // the next find from npos ends the loop.
        const std::size_t end = box.find("\r\n", at);
        const std::string line = box.substr(at, end - at);
        at = end;
        // Failed tries are skipped before the other tests, so a failed extra point or conversion
        // adds nothing.
        if (line.find("failed.") != std::string::npos) continue;
        if (line.find("Safety") != std::string::npos)
            points += 2;
        else if (line.find("extra point") != std::string::npos)
            points += 1;
        else if (line.find("for conversion") != std::string::npos)
            points += 2;
        else if (line.find("field goal.") != std::string::npos)
            points += 3;
        else
            points += 6;
    }
    return points;
}

int SafetyLines(const std::string& box, const std::string& abbreviation) {
    int n = 0;
    const std::string tag = " " + abbreviation + " - Safety";
    // Searching again from at + 1 counts each occurrence once.
    for (std::size_t at = box.find(tag); at != std::string::npos; at = box.find(tag, at + 1)) ++n;
    return n;
}

// The line score row of `name`: the sum of its period columns and its final figure.
std::pair<int, int> LineScore(const std::string& box, const std::string& name) {
    // Returns {-1, -1} when the row is absent, which fails the comparisons against the score.
    const std::size_t at = box.find("\r\n" + name + "\t");
    if (at == std::string::npos) return {-1, -1};
    const std::size_t end = box.find("\r\n", at + 2);
    // Skips the leading "\r\n", the name and its tab.
    const std::string row = box.substr(at + 3 + name.size(), end - at - 3 - name.size());
    int sum = 0;
    std::size_t pos = 0;
    // Period columns are tab-separated up to the '-'. For example, "7\t3\t0\t7\t- 17" sums to 17,
    // and the final figure is read two characters past the '-', giving 17.
    while (pos < row.size() && row[pos] != '-') {
        sum += std::atoi(row.c_str() + pos);
        pos = row.find('\t', pos) + 1;
    }
    return {sum, std::atoi(row.c_str() + pos + 2)};
}

// True when, in every scope and category, each entry's value is no greater than the one before it,
// i.e. the tables run best first.
template <typename Shape>
bool TableSorted(const std::vector<int32_t>& table, int value_field) {
    for (int scope = 0; scope < RecordBook::kScopes; ++scope)
        for (int c = 0; c < Shape::kCategories; ++c)
            for (int e = 1; e < Shape::kEntries; ++e)
                if (table[static_cast<std::size_t>(scope * Shape::kScopeSize +
                                                   Shape::Index(c, value_field, e))] >
                    table[static_cast<std::size_t>(scope * Shape::kScopeSize +
                                                   Shape::Index(c, value_field, e - 1))])
                    return false;
    return true;
}

// Keeps only the scoring lines; the log and play-by-play text are dropped.
class RecordingFileSink final : public GameTextSink {
public:
    void GameLog(std::string_view) override {}
    void PlayByPlay(std::string_view) override {}
    void ScoringLine(std::string_view text) override { box += text; }
    std::string box;
};

// Plays `games` seeded games between the fixture league's schools and checks the invariants
// that tie the score, the periods, the scoring lines, the team totals and the player sums.
TEST(LeagueGames, EveryGameEndsAndTheFiguresAgree) {
    const int games = 1000;
    test::FixtureWorld world;
    League& league = world.league;
    // Every school is prepared as a computer school before any game is played.
    for (int school = 0; school < league.num_schools(); ++school)
        PrepareComputerSchool(world.engine, league, school);
    const int schools = league.num_schools();
    for (int n = 0; n < games; ++n) {
        const int home = n % schools;
        // With 4 schools, game 5 is 1 against (1 + 1 + 1) % 4 = 3. For games 12 to 15 the offset 3
        // + 1 wraps to 0, so home equals visitor and those games are skipped.
        const int visitor = (n / schools + home + 1) % schools;
        if (home == visitor) continue;
        GameSetup setup;
        setup.teams = {home, visitor};
        // Weeks cycle through 1 to 14 and weather through kinds 0 to 3.
        setup.week = 1 + n % 14;
        setup.names = {"Home", "Away"};
        setup.abbreviations = {"HOM", "AWY"};
        setup.box_score_on = true;
        setup.weather_kind = n % 4;
        RecordingFileSink sink;
        GameEngine game(league, world.engine, sink);
        game.SetUp(setup);
        // StartGame plays the whole game; the steps below read only its results.
        game.StartGame();
        const GameState& s = game.state();
        SCOPED_TRACE("game " + std::to_string(n));
        std::string body;
        // Builds the box score body that LineScore reads, holding the line score rows.
        AppendBoxScoreBody(body, game);
        ASSERT_EQ(game.play_cap_faults(), 0);
        ASSERT_EQ(s.GameStep, StepFinished);
        // A finished game is never tied.
        ASSERT_NE(s.Score[0], s.Score[1]);
        for (int side = 0; side < 2; ++side) {
            int periods = 0;
            // Period points are indexed from 1 up to the last period played, overtime included.
            for (int p = 1; p <= s.Period; ++p) periods += s.PeriodPoints[side][static_cast<std::size_t>(p)];
            EXPECT_EQ(periods, s.Score[side]);
            EXPECT_EQ(ScoringLinePoints(sink.box, setup.abbreviations[static_cast<std::size_t>(side)]),
                      s.Score[side])
                << sink.box;
            int points = 0, carries = 0, pass_td = 0, catches_td = 0;
            int rush_yards = 0, attempts = 0, completions = 0, pass_yards = 0;
            // Per-player sums over the side's slots must match the team totals one for one.
            for (int k = 0; k < kSlotsPerSide; ++k) {
                const GamePlayer& g = s.players[static_cast<std::size_t>(SideBase(side) + k)];
                points += g[GamePlayer::Points];
                carries += g[GamePlayer::Carries];
                pass_td += g[GamePlayer::PassTouchdowns];
                catches_td += g[GamePlayer::ReceivingTouchdowns];
                rush_yards += g[GamePlayer::RushYards];
                attempts += g[GamePlayer::PassAttempts];
                completions += g[GamePlayer::PassCompletions];
                pass_yards += g[GamePlayer::PassYards];
            }
            const auto& t = s.TeamGameTotals[side];
            EXPECT_EQ(t[TotalRushes], carries);
            EXPECT_EQ(t[NetRushingYards], rush_yards);
            EXPECT_EQ(t[TotalPassAttempts], attempts);
            EXPECT_EQ(t[TotalCompletions], completions);
            EXPECT_EQ(t[PassingYards], pass_yards);
            // A safety may go uncredited (a blocked punt covered in the end zone, a foul).
            const int safeties = SafetyLines(sink.box, setup.abbreviations[static_cast<std::size_t>(side)]);
            // Players may be credited fewer points than the side scored, but never more. Each
            // safety line may account for at most 2 uncredited points.
            EXPECT_LE(points, s.Score[side]) << sink.box;
            EXPECT_GE(points + 2 * safeties, s.Score[side]) << sink.box;
            // Every passing touchdown has a receiver credited with a receiving touchdown.
            EXPECT_EQ(pass_td, catches_td);
            EXPECT_EQ(s.TeamGameTotals[side][TotalPoints], s.Score[side]);
            const auto [sum, final_score] = LineScore(body, setup.names[static_cast<std::size_t>(side)]);
            EXPECT_EQ(sum, s.Score[side]);
            EXPECT_EQ(final_score, s.Score[side]);
        }
        // Time of possession adds up to the time played (overtime runs its own clocks).
        // A defensive foul on the last play of a half puts a second back for one more play.
        if (s.Period == 4) {
            const int played = s.TeamGameTotals[0][TimeOfPossession] + s.TeamGameTotals[1][TimeOfPossession];
            EXPECT_GE(played, 3600);
            EXPECT_LE(played, 3604);
        }
    }
    // The games above fill the league's record book, and its tables must stay in order.
    EXPECT_TRUE(TableSorted<GameRecordShape>(league.record_book.game, GrValue));
    EXPECT_TRUE(TableSorted<TeamGameRecordShape>(league.record_book.team_game, TgrValue));
}

// A game nobody reads (unwatched, no log, no box score) skips building its texts; it must
// still play out exactly as the same game with its log kept: the same draws, the same figures
// for every player, the same league afterwards.
TEST(LeagueGames, GamesNobodyReadsPlayAsTheSameGamesWithTheirLogs) {
    // Two worlds are built and prepared the same way, so each engine starts from the same
    // generator state and league.
    test::FixtureWorld logged, quiet;
    for (test::FixtureWorld* world : {&logged, &quiet})
        for (int school = 0; school < world->league.num_schools(); ++school)
            PrepareComputerSchool(world->engine, world->league, school);
    const int schools = logged.league.num_schools();
    for (int n = 0; n < 40; ++n) {
        const int home = n % schools;
        const int visitor = (home + 1 + n / schools) % schools;
        if (home == visitor) continue;
        SCOPED_TRACE("game " + std::to_string(n));
        GameSetup setup;
        setup.teams = {home, visitor};
        setup.week = 1 + n % 14;
        setup.names = {"Home", "Away"};
        setup.abbreviations = {"HOM", "AWY"};
        setup.weather_kind = n % 4;
        RecordingFileSink logged_sink, quiet_sink;
        GameEngine with_log(logged.league, logged.engine, logged_sink);
        GameEngine without(quiet.league, quiet.engine, quiet_sink);
        setup.game_log_on = true;
        with_log.SetUp(setup);
        // The quiet game differs only in having no game log. Neither game is watched or keeps a
        // box score, so the quiet game takes the path that builds no texts.
        setup.game_log_on = false;
        without.SetUp(setup);
        with_log.StartGame();
        without.StartGame();
        // Equal generator states after the game show that both games made the same number of
        // draws.
        ASSERT_EQ(logged.rng.StateWord(), quiet.rng.StateWord());
        const GameState& a = with_log.state();
        const GameState& b = without.state();
        ASSERT_EQ(a.Score, b.Score);
        ASSERT_EQ(a.Period, b.Period);
        ASSERT_EQ(a.TeamGameTotals, b.TeamGameTotals);
        // Every slot's figures must match, not just the totals.
        for (int slot = 0; slot < kGameSlots; ++slot)
            ASSERT_EQ(a.players[static_cast<std::size_t>(slot)].ints(),
                      b.players[static_cast<std::size_t>(slot)].ints())
                << "slot " << slot;
    }
    // After all games, the leagues must match in their players' saved fields and in the record
    // book.
    ASSERT_EQ(logged.league.players.size(), quiet.league.players.size());
    for (std::size_t i = 0; i < logged.league.players.size(); ++i)
        ASSERT_EQ(logged.league.players[i].ints(RecordCodec::kPass),
                  quiet.league.players[i].ints(RecordCodec::kPass))
            << "player " << i;
    EXPECT_TRUE(logged.league.record_book == quiet.league.record_book);
}

}  // namespace
}  // namespace elm
