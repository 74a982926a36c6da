/*
 * Checks how saved game texts are found, ordered, read and laid out, what the instant replay
 * buttons say, and how GameDay runs a game. TempFolder gives each file test an empty folder of its
 * own. The GameDay tests build two harnesses with the same default seed. One runs the path under
 * test: ticking a watched game, or setting up a GameDay that was already used. The other runs a
 * plain reference game. The test then compares the state, the texts, the files, the league and the
 * generator between the two.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <type_traits>

#include "game_harness.h"
#include "game_text_fixture.h"
#include "sim/game_day.h"
#include "sim/game_text_index.h"
#include "sim/instant_replay.h"
#include "support/game_day_inputs.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

// Base for every fixture below that writes files; the aliases share its SetUp and TearDown.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the running test, so no two tests write into the same folder.
        dir_ = fs::temp_directory_path() /
               ("elm_gamescreens_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears anything left behind by an earlier run that stopped before TearDown, so each test
        // starts from an empty folder.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

using GameTextIndexTest = TempFolder;

TEST_F(GameTextIndexTest, ReadsEntriesInFileOrder) {
    // The writer pads each number to 8 characters with '0' and each description to 36 bytes with
    // NULs. The expected description below shows that the loader drops that NUL padding.
    simtest::WriteGameTextIndex(
        dir_ / "k.fbo", kBoxScoreIndexTag,
        {{"00000001", "Week 1: Dunmore at Harwick"}, {"00000002", "Week 2: Harwick at Oakley"}});
    const GameTextIndex index = LoadGameTextIndex(GameTextKind::BoxScore, dir_ / "k.fbo");
    ASSERT_TRUE(index.ok);
    ASSERT_EQ(index.entries.size(), 2u);
    EXPECT_EQ(index.entries[1].number, "00000002");
    EXPECT_EQ(index.entries[1].description, "Week 2: Harwick at Oakley");
}

// An index with the right tag and a count of zero still loads, with no entries. Each other case
// must fail with the message for its kind.
TEST_F(GameTextIndexTest, EmptyMissingAndWronglyTagged) {
    simtest::WriteGameTextIndex(dir_ / "k.flo", kGameLogIndexTag, {});
    const GameTextIndex empty = LoadGameTextIndex(GameTextKind::GameLog, dir_ / "k.flo");
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.entries.empty());

    struct Case {
        GameTextKind kind;
        const char* file_tag;  // nullptr: no file
        const char* message;
    };
    // A missing file and a tag from the other kind, or from neither kind, each map to the
    // "missing" or "corrupted" wording for the kind being loaded.
    const Case cases[] = {
        {GameTextKind::BoxScore, nullptr,
         "Unable to load box score manager data file. Saved game is missing."},
        {GameTextKind::BoxScore, kGameLogIndexTag,
         "Unable to load box score manager data file. Saved game is corrupted."},
        {GameTextKind::GameLog, nullptr, "Unable to load game log manager data file. Saved game is missing."},
        {GameTextKind::GameLog, "glogmadatafile11",
         "Unable to load game log manager data file. Saved game is corrupted."},
    };
    for (const Case& c : cases) {
        const fs::path path = dir_ / "case.idx";
        // The same path is reused, so the previous case's file is removed first; otherwise a
        // "missing" case would find it.
        fs::remove(path);
        if (c.file_tag) simtest::WriteGameTextIndex(path, c.file_tag, {{"00000001", "x"}});
        const GameTextIndex index = LoadGameTextIndex(c.kind, path);
        EXPECT_FALSE(index.ok);
        EXPECT_EQ(index.message, c.message);
        // Every load failure, whatever its kind or cause, shares this one caption.
        EXPECT_EQ(index.caption, "Game Load Error");
    }
    // An index cut short inside its entries is damaged, not a shorter list.
    simtest::WriteGameTextIndex(dir_ / "cut.fbo", kBoxScoreIndexTag, {{"00000001", "a"}, {"00000002", "b"}});
    // Each entry takes 8 + 36 = 44 bytes, so cutting 10 bytes lands inside the second entry while
    // the count still says 2. The loader must report a failure rather than return one entry.
    fs::resize_file(dir_ / "cut.fbo", fs::file_size(dir_ / "cut.fbo") - 10);
    EXPECT_FALSE(LoadGameTextIndex(GameTextKind::BoxScore, dir_ / "cut.fbo").ok);
}

// With flag 0 the smaller second argument sorts first; with flag 1 the larger one does. Equal
// values give 1 under both flags, so the comparison never returns 0.
TEST(GameTextOrder, FlagOneIsNewestFirstAndNeverEqual) {
    EXPECT_EQ(CompareGameTextEntries(0, 1, 2), -1);
    EXPECT_EQ(CompareGameTextEntries(0, 2, 1), 1);
    EXPECT_EQ(CompareGameTextEntries(1, 2, 1), -1);
    EXPECT_EQ(CompareGameTextEntries(1, 1, 2), 1);
    EXPECT_EQ(CompareGameTextEntries(0, 3, 3), 1);
    EXPECT_EQ(CompareGameTextEntries(1, 3, 3), 1);
    EXPECT_EQ(GameTextPath(GameTextKind::BoxScore, "/u", "00000042"), fs::path("/u/00000042.fbx"));
    EXPECT_EQ(GameTextPath(GameTextKind::GameLog, "/u", "00000042"), fs::path("/u/00000042.flg"));
}

using GameTextFileTest = TempFolder;

// "\r\n", a bare "\r" and "\r\r\n" each become a single "\n". Tabs and a 300-character line are
// kept whole. Splitting the result gives five lines, the second one empty.
TEST_F(GameTextFileTest, LineEndsMadePlainAndLongLinesKept) {
    const std::string long_line(300, 'x');
    simtest::WriteBytes(dir_ / "a.flg", "Game Log: A at B.\r\n\r\n" + long_line + "\r\r\nRed\tZone\rEnd");
    const auto text = ReadGameText(dir_ / "a.flg");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "Game Log: A at B.\n\n" + long_line + "\nRed\tZone\nEnd");
    const auto lines = ReadGameTextLines(dir_ / "a.flg");
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 5u);
    EXPECT_EQ((*lines)[2], long_line);
    // A file that cannot be read gives an empty result, not an empty string.
    EXPECT_FALSE(ReadGameText(dir_ / "missing.flg"));
}

TEST(GameTextTabs, TwelveStopsFromTheBoxWidth) {
    // A box 300 units wide with a base unit of 8: a = (300 / 15) / 2 = 10.
    const std::vector<int> stops = GameTextTabStops(300, 8);
    // With a = 10, the first stop is 3a = 30 and the twelfth is 14a = 140.
    ASSERT_EQ(stops.size(), 12u);
    EXPECT_EQ(stops.front(), 30);
    EXPECT_EQ(stops.back(), 140);
    EXPECT_EQ(GameTextTabStops(300, 2).front(), 0);  // a base unit below 4 gives no spacing, no fault
}

// The viewer's stops in pixels: a = (1080 / 15) / (8 / 4) = 36 dialog units whatever the font,
// a unit being a quarter of the box font's average character width; so a is always nine
// average characters and the stops never depend on the window.
TEST(GameTextTabs, PixelStopsAreNineCharactersApartInAnyFont) {
    struct Case {
        int font_base;
        double first, last;
    };
    // For font base 6, one step is 9 × 6 = 54 pixels, so the stops run from 3 × 54 = 162 to 14 ×
    // 54 = 756. Bases 7 and 10 scale the same way.
    for (const Case& c : {Case{6, 162.0, 756.0}, Case{7, 189.0, 882.0}, Case{10, 270.0, 1260.0}}) {
        const std::vector<double> stops = GameTextTabPixels(c.font_base);
        ASSERT_EQ(stops.size(), 12u) << c.font_base;
        EXPECT_DOUBLE_EQ(stops.front(), c.first) << c.font_base;
        EXPECT_DOUBLE_EQ(stops.back(), c.last) << c.font_base;
        for (std::size_t k = 1; k < stops.size(); ++k)
            EXPECT_DOUBLE_EQ(stops[k] - stops[k - 1], 9.0 * c.font_base) << c.font_base;
    }
}

// No caption is shown before the first press. Camera 1 gives three remarks in turn, then repeats
// the budget remark for as long as it is pressed. Another camera still gives its own caption and
// lights its own lamp.
TEST(InstantReplayCaptions, ThreeRemarksThenTheBudget) {
    InstantReplay replay;
    EXPECT_EQ(replay.caption(), "");
    EXPECT_EQ(replay.Press(1), "This is a very lovely yardage marker.");
    EXPECT_EQ(replay.Press(1), "It's a pretty shade of orange, don't you think?");
    EXPECT_EQ(replay.Press(1),
              "From this angle, I believe this is probably the nicest 20-yard-line marker I've ever seen.");
    EXPECT_EQ(replay.Press(1).rfind("I'm afraid this simple camera system", 0), 0u);
    EXPECT_EQ(replay.Press(1).rfind("I'm afraid this simple camera system", 0), 0u);
    EXPECT_EQ(replay.Press(0), "A lovely yardage marker viewed from across the field.");
    EXPECT_EQ(replay.lit_camera(), 0);
}

// Arrow buttons (6, 9) change only the view; the picture and the lit lamp stay with camera 2.
// After three moves right, a fourth is answered with the budget remark.
TEST(InstantReplayCaptions, ArrowsKeepThePictureAndLamp) {
    InstantReplay replay;
    replay.Press(2);
    EXPECT_EQ(replay.Press(6), "The camera moves up at an almost imperceptibly slow speed.");
    EXPECT_EQ(replay.view(), 6);
    EXPECT_EQ(replay.picture(), 2);
    EXPECT_EQ(replay.lit_camera(), 2);
    EXPECT_EQ(replay.Press(9), "The camera moves right at an almost imperceptibly slow speed.");
    replay.Press(9);
    replay.Press(9);
    EXPECT_EQ(replay.Press(9).rfind("I'm afraid", 0), 0u);
    // An unknown button returns the current caption unchanged.
    EXPECT_EQ(replay.Press(42), replay.caption());  // an unknown button changes nothing
}

using GameDayTest = TempFolder;

// An unwatched game plays out inside SetUp, while a watched one advances only through Tick. The
// results must be the same in the score, the texts and both files.
TEST_F(GameDayTest, WatchedTicksMatchTheUnwatchedGameAndItsFiles) {
    const fs::path a = dir_ / "a", b = dir_ / "b";
    fs::create_directories(a);
    fs::create_directories(b);
    // Both harnesses use the default seed, so their generators start from the same state.
    simtest::GameHarness<LcgRandom> h1, h2;
    GameDay unwatched(h1.league, h1.engine, h1.prompt);
    unwatched.SetUp(test::GameDayInputsFor(a, false));
    ASSERT_EQ(unwatched.game().state().GameFinished, 1);

    GameDay watched(h2.league, h2.engine, h2.prompt);
    watched.SetUp(test::GameDayInputsFor(b, true));
    int ticks = 0;
    // The 5000-tick cap ends the loop even if the game never finishes; the score check then fails
    // instead of the test hanging.
    while (watched.game().state().GameFinished == 0 && ticks < 5000) {
        watched.Tick();
        ++ticks;
    }
    EXPECT_EQ(watched.game().state().Score, unwatched.game().state().Score);
    EXPECT_EQ(watched.game_log(), unwatched.game_log());
    EXPECT_EQ(watched.box_score(), unwatched.box_score());
    // The file numbers come from GameDayInputsFor.
    EXPECT_TRUE(fs::exists(a / "00000042.flg"));
    EXPECT_TRUE(fs::exists(a / "00000007.fbx"));
    EXPECT_EQ(ReadGameText(a / "00000042.flg"), ReadGameText(b / "00000042.flg"));
    EXPECT_EQ(ReadGameText(a / "00000007.fbx"), ReadGameText(b / "00000007.fbx"));
    // An unwatched game that can write its files asks the player nothing.
    EXPECT_TRUE(h1.prompt.asked().empty());
}

// The week plays game after game on one game day: each game after the first must play as it
// would on a new game day, whatever the game before it left behind (texts, names, the
// scoreboard's look, kept ratings).
TEST_F(GameDayTest, AGameDaySetUpAgainPlaysItsNextGameAsANewOne) {
    struct Game {
        bool watched;
        bool files;
        std::array<int, 2> teams;
    };
    struct Case {
        Game first, second;
    };
    // The pairs mix watched and unwatched games and files on and off. The teams are swapped in the
    // first case, are a new pair of schools in the second, and go back to the first pair in the
    // third.
    const Case cases[] = {
        {{true, true, {0, 1}}, {false, false, {1, 0}}},
        {{false, false, {0, 1}}, {false, true, {2, 3}}},
        {{false, true, {2, 3}}, {true, true, {0, 1}}},
    };
    // ScreenText is called after every tick, as a screen would call it, so any state it touches is
    // exercised on both days.
    auto play = [](GameDay& day, const fs::path& folder, const Game& g) {
        GameDayInputs in = test::GameDayInputsFor(folder, g.watched);
        in.setup.teams = g.teams;
        in.setup.game_log_on = in.setup.box_score_on = g.files;
        day.SetUp(in);
        for (int ticks = 0; day.game().state().GameFinished == 0 && ticks < 5000; ++ticks) {
            day.Tick();
            day.ScreenText();
        }
        ASSERT_EQ(day.game().state().GameFinished, 1);
    };
    // GameState has no padding bytes, so the memcmp below compares only field values.
    static_assert(std::has_unique_object_representations_v<GameState>);
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        SCOPED_TRACE(c);
        const fs::path kept_folder = dir_ / ("kept" + std::to_string(c));
        const fs::path fresh_folder = dir_ / ("fresh" + std::to_string(c));
        fs::create_directories(kept_folder);
        fs::create_directories(fresh_folder);
        simtest::GameHarness<LcgRandom> h1, h2;
        // "kept" plays both games on one GameDay.
        GameDay kept(h1.league, h1.engine, h1.prompt);
        play(kept, kept_folder, cases[c].first);
        play(kept, kept_folder, cases[c].second);
        {
            // The reference plays the first game on a GameDay that is destroyed at the brace. The
            // second game then runs on a new GameDay over the same league, engine and generator.
            // Both sides therefore share their league and draw history, and only the reuse of the
            // GameDay differs.
            GameDay before(h2.league, h2.engine, h2.prompt);
            play(before, fresh_folder, cases[c].first);
        }
        GameDay fresh(h2.league, h2.engine, h2.prompt);
        play(fresh, fresh_folder, cases[c].second);

        const GameEngine& a = kept.game();
        const GameEngine& b = fresh.game();
        // Byte-for-byte equality of the whole game state.
        EXPECT_EQ(std::memcmp(&a.state(), &b.state(), sizeof(GameState)), 0);
        EXPECT_EQ(kept.game_log(), fresh.game_log());
        EXPECT_EQ(kept.box_score(), fresh.box_score());
        EXPECT_EQ(a.play_text(), b.play_text());
        EXPECT_EQ(a.mvp_slot(), b.mvp_slot());
        EXPECT_EQ(a.play_cap_faults(), b.play_cap_faults());
        EXPECT_EQ(a.overtime_cap_faults(), b.overtime_cap_faults());
        EXPECT_EQ(a.scoreboard_lines(), b.scoreboard_lines());
        EXPECT_EQ(a.scoreboard_name(), b.scoreboard_name());
        EXPECT_EQ(a.scoreboard_figures(), b.scoreboard_figures());
        EXPECT_EQ(a.scoreboard_look().board, b.scoreboard_look().board);
        EXPECT_EQ(a.scoreboard_look().lamp_colours, b.scoreboard_look().lamp_colours);
        for (int slot = 0; slot < kGameSlots; ++slot) {
            EXPECT_STREQ(a.first_name(slot), b.first_name(slot)) << "slot " << slot;
            EXPECT_STREQ(a.last_name(slot), b.last_name(slot)) << "slot " << slot;
        }
        // The league and the generator must also be left in the same condition after both games.
        EXPECT_EQ(h1.league.players, h2.league.players);
        EXPECT_EQ(h1.league.record_book, h2.league.record_book);
        EXPECT_EQ(h1.rng.state(), h2.rng.state());
    }
}

TEST_F(GameDayTest, AFileThatCannotBeMadeIsTurnedOffWithItsMessage) {
    simtest::GameHarness<LcgRandom> h;
    GameDay day(h.league, h.engine, h.prompt);
    // The folder does not exist, so neither file can be created.
    day.SetUp(test::GameDayInputsFor(dir_ / "no" / "such" / "folder", false));
    // One prompt for each file, the game log first, both with the same caption. The game still
    // plays to the end, unwatched, and keeps no log text.
    ASSERT_EQ(h.prompt.asked().size(), 2u);
    EXPECT_EQ(h.prompt.asked()[0].text, "Unable to save game log file. Game log will not be saved.");
    EXPECT_EQ(h.prompt.asked()[1].text, "Unable to save box score file. Box score will not be saved.");
    EXPECT_EQ(h.prompt.asked()[0].caption, "File Creation Error");
    EXPECT_EQ(day.game().state().GameFinished, 1);
    EXPECT_TRUE(day.game_log().empty());
}

TEST_F(GameDayTest, PreambleComesWithTheOpeningKickoff) {
    simtest::GameHarness<LcgRandom> h;
    GameDay day(h.league, h.engine, h.prompt);
    day.SetUp(test::GameDayInputsFor(dir_, true));
    // The first tick of a watched game plays the opening kickoff.
    day.Tick();
    ASSERT_EQ(day.game().state().FirstKickDone, 1);
    const std::string first = day.ScreenText();
    // The screen text opens with the preamble (weather, then the toss) ahead of the first play;
    // rfind at position 0 checks a prefix.
    EXPECT_EQ(first.rfind("\r\nWeather: 60 degrees, fair.\r\n", 0), 0u);
    EXPECT_NE(first.find(" won the toss and elected to receive.\r\n"), std::string::npos);
    day.Tick();
    // From the second tick on, the screen shows only the play text.
    EXPECT_EQ(day.ScreenText(), day.game().play_text());
}

}  // namespace
}  // namespace elm
