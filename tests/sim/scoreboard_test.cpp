#include "sim/scoreboard.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game_harness.h"

namespace elm {
namespace {

TEST(ScoreboardGlyphs, MapLettersDigitsAndMarks) {
    struct Case {
        char c;
        int glyph;
    };
    const Case cases[] = {{'A', 0},  {'a', 0},  {'Z', 25}, {'z', 25}, {'m', 12}, {'0', 26}, {'9', 35},
                          {':', 36}, {'-', 37}, {',', 38}, {'.', 40}, {' ', -1}, {'!', -1}, {'/', -1}};
    for (const Case& k : cases) EXPECT_EQ(ScoreboardGlyph(k.c), k.glyph) << k.c;
}

TEST(ScoreboardMessageLine, JoinsCutsAndCentres) {
    EXPECT_EQ(CentreMessageLine("DRIVE: ", "8 PLYS, 75 YDS, 3:12"), " DRIVE: 8 PLYS, 75 YDS, 3:12  ");
    EXPECT_EQ(CentreMessageLine("", ""), std::string(30, ' '));
    // 31 characters are cut to 30 with no blanks on the left.
    EXPECT_EQ(CentreMessageLine("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "12345"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    // An odd remainder puts the extra blank on the right: (30 - 5) / 2 = 12 on the left.
    const std::string line = CentreMessageLine("ABC", "DE");
    EXPECT_EQ(line.size(), 30u);
    EXPECT_EQ(line.find('A'), 12u);
}

TEST(ScoreboardBallMarker, SitsByPossession) {
    EXPECT_EQ(BallMarkerX(0, 1), 7);
    EXPECT_EQ(BallMarkerX(0, 0), 20);
    EXPECT_EQ(BallMarkerX(35, 1), 182);
    EXPECT_EQ(BallMarkerX(100, 0), 520);
    EXPECT_LE(BallMarkerX(100, 0) + board::kMarkerW, board::kWidth);
}

TEST(ScoreboardDigits, ScoresAndStatistics) {
    EXPECT_EQ(ScoreDigits(0), (std::array<int, 3>{-1, -1, 0}));
    EXPECT_EQ(ScoreDigits(7), (std::array<int, 3>{-1, -1, 7}));
    EXPECT_EQ(ScoreDigits(42), (std::array<int, 3>{-1, 4, 2}));
    EXPECT_EQ(ScoreDigits(105), (std::array<int, 3>{1, 0, 5}));
    EXPECT_EQ(StatCells(0), (std::array<int, 3>{-1, -1, 26}));
    EXPECT_EQ(StatCells(-7), (std::array<int, 3>{-1, kGlyphMinus, 33}));
    EXPECT_EQ(StatCells(-35), (std::array<int, 3>{kGlyphMinus, 29, 31}));
    EXPECT_EQ(StatCells(-250), (std::array<int, 3>{kGlyphMinus, 35, 35}));  // held at -99
    EXPECT_EQ(StatCells(1234), (std::array<int, 3>{35, 35, 35}));           // held at 999
}

TEST(ScoreboardBallOn, YardLineAndHalf) {
    EXPECT_EQ(BallOnFromSpot(35).yard_line, 35);
    EXPECT_EQ(BallOnFromSpot(35).half, -1);
    EXPECT_EQ(BallOnFromSpot(65).yard_line, 35);
    EXPECT_EQ(BallOnFromSpot(65).half, 1);
    EXPECT_EQ(BallOnFromSpot(50).half, 0);
}

TEST(ScoreboardGreeting, DrawsPickTheLine) {
    GameSetup setup;
    setup.names = {"Harwick", "Dunmore"};
    setup.attendance[0] = 523;  // hundreds
    setup.temperature = 48;
    setup.weather_kind = 2;
    EXPECT_EQ(CentreMessageLine(GreetingLine(0, setup)->first, GreetingLine(0, setup)->second),
              CentreMessageLine("Harwick welcomes you", ""));
    EXPECT_EQ(GreetingLine(1, setup)->second, "52,300");
    EXPECT_EQ(GreetingLine(2, setup)->first + GreetingLine(2, setup)->second, "Weather: Stormy, 48 degrees");
    EXPECT_FALSE(GreetingLine(3, setup).has_value());
    EXPECT_FALSE(GreetingLine(20, setup).has_value());
}

TEST(ScoreboardMessageUpdate, PendingLinesWinAndAreTakenOnce) {
    simtest::GameHarness<LcgRandom> h;
    h.Start();
    h.game.StartGame();
    ScoreboardMessage message;
    GameState& s = h.game.state();
    s.Period = 2;  // no greeting draws outside the first quarter
    message.Update(h.game);
    EXPECT_EQ(message.Line(), std::string(30, ' '));
    // A drive summary waits; it is shown and taken.
    for (int i = 0; i < 400 && s.ScoreboardMessagePending == 0 && s.GameFinished == 0; ++i) h.game.Tick();
    ASSERT_EQ(s.ScoreboardMessagePending, 1);
    s.Period = std::max(s.Period, 2);
    message.Update(h.game);
    EXPECT_EQ(message.first(), h.game.scoreboard_lines()[0]);
    EXPECT_EQ(s.ScoreboardMessagePending, 0);
    // Nothing new pending outside the first quarter: the line stays.
    const std::string kept = message.Line();
    s.ScoreboardPending = 0;
    message.Update(h.game);
    EXPECT_EQ(message.Line(), kept);
}

// The board's look comes from a stream seeded where the game's generator stands when the game
// is set up: the same game looks the same every time, different games look different, and
// setting up reads the generator without drawing from it.
TEST(ScoreboardLook, SeededFromTheGamesGeneratorWithoutDrawing) {
    const auto look_of = [](uint32_t seed) {
        simtest::GameHarness<LcgRandom> h(0, 1, true, seed);
        h.Start();
        const uint32_t after_setup = h.rng.state();
        h.game.StartGame();
        EXPECT_EQ(h.rng.state(), after_setup) << "the look drew from the game's generator";
        const auto& look = h.game.scoreboard_look();
        return std::vector<int>{look.board, look.base_colour, look.lamp_colours[0], look.lamp_colours[3]};
    };
    std::set<std::vector<int>> looks;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        EXPECT_EQ(look_of(seed), look_of(seed)) << seed;
        looks.insert(look_of(seed));
    }
    EXPECT_GT(looks.size(), 1u);
}

}  // namespace
}  // namespace elm
