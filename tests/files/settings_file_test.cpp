#include "files/settings_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/league_engine.h"
#include "files/atomic_file.h"
#include "files/checked_output.h"
#include "files/patterned_league.h"
#include "platform/clock.h"
#include "platform/fatal_error.h"

namespace elm {
namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    std::filesystem::path Path() const { return folder_.path() / "zebrun.fgr"; }
    test::TempFolder folder_;
    LcgRandom rng_;
    ScriptedPrompt prompt_;
    CheckedOutput output_{prompt_};
};

TEST_F(SettingsFileTest, MissingFileGivesDefaults) {
    const auto read = ReadSettingsFile(Path());
    EXPECT_FALSE(read.existed);
    EXPECT_EQ(read.settings, Settings{});
    EXPECT_EQ(read.settings.saved_game_counter, 1);
    EXPECT_EQ(read.settings.options.words, GameOptions::kDefaults);
    EXPECT_EQ(read.settings.custom_colors.components[12], 0);
    EXPECT_EQ(read.settings.time_management[37], 210);
    EXPECT_FALSE(std::filesystem::exists(Path()));  // nothing written until something saves
}

TEST_F(SettingsFileTest, DefaultFileIs466Bytes) {
    ASSERT_TRUE(WriteSettingsFile(Settings{}, Path(), output_));
    const auto bytes = test::FileBytes(Path());
    ASSERT_EQ(bytes.size(), 466u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 16), "GMRecsDataFile12");
    // An empty coach name is the two bytes 0, 0.
    EXPECT_EQ(bytes[16], 0);
    EXPECT_EQ(bytes[17], 0);
}

TEST_F(SettingsFileTest, RoundTrip) {
    Settings s;
    s.gm_records[0] = {"Alder Quince", 812, 2007, 4, 11, 1, 42, "Tarnwick", "Tue Sep 14, 2004"};
    s.gm_records[15].coach_name = "Z";
    s.saved_game_counter = 70000;
    s.game_log_counter = 40000;
    s.box_score_counter = 65535;
    s.options[GameOptions::ColorSchemeChoice] = 14;
    s.custom_colors[17] = 3;
    s.time_management[0] = 99;
    ASSERT_TRUE(WriteSettingsFile(s, Path(), output_));
    const auto read = ReadSettingsFile(Path());
    EXPECT_TRUE(read.existed);
    EXPECT_EQ(read.settings, s);
    const auto bytes = test::FileBytes(Path());
    // Counter 70,000 as the words 1 and 4,464.
    const std::size_t counters = 16 + 16 * 18 + 12 + 8 + 16 + 1;
    EXPECT_EQ(bytes[counters], 1);
    EXPECT_EQ(bytes[counters + 2], 0x70);
    EXPECT_EQ(bytes[counters + 3], 0x11);
}

TEST_F(SettingsFileTest, Version11KeepsDefaultTimesAndIsRewrittenAs12) {
    Settings s;
    s.time_management.fill(1);
    ASSERT_TRUE(WriteSettingsFile(s, Path(), output_));
    auto bytes = test::FileBytes(Path());
    bytes.resize(bytes.size() - 76);
    bytes[15] = '1';
    test::WriteBytes(Path(), bytes);
    const auto read = ReadSettingsFile(Path());
    EXPECT_EQ(read.settings.time_management, kTimeManagementDefaults);
    ASSERT_TRUE(WriteSettingsFile(read.settings, Path(), output_));
    const auto rewritten = test::FileBytes(Path());
    EXPECT_EQ(rewritten.size(), bytes.size() + 76);
    EXPECT_EQ(rewritten[15], '2');
}

// A wrong tag, or damage no cut explains (a negative text length), is fatal.
TEST_F(SettingsFileTest, DamagedFileIsFatal) {
    ASSERT_TRUE(WriteSettingsFile(Settings{}, Path(), output_));
    auto negative_text = test::FileBytes(Path());
    negative_text[16] = 0xFF, negative_text[17] = 0xFF;
    auto wrong_version = test::FileBytes(Path());
    wrong_version[15] = '3';
    for (const auto& damaged :
         {std::vector<uint8_t>{'G', 'M', 'R', 'E', 'C', 's'}, negative_text, wrong_version}) {
        test::WriteBytes(Path(), damaged);
        try {
            ReadSettingsFile(Path());
            FAIL();
        } catch (const FatalError& e) {
            EXPECT_EQ(e.message(), "The General Manager Records database has been corrupted");
            EXPECT_EQ(e.caption(), "Please Reinstall Game");
        }
    }
}

// A settings file cut short (a full disk, a copy stopped half-way) keeps every setting it holds
// whole; the ones after the cut, and the one it goes through, take their defaults. It used to
// stop the game with "Please Reinstall Game", although reinstalling never touches it.
TEST_F(SettingsFileTest, AFileCutShortKeepsWhatIsWholeAndDefaultsTheRest) {
    // Empty texts make every head-coach record 18 bytes: the records end at 304, the counters at
    // 316, the option words at 354, the colours at 390 and the time-management values at 466.
    Settings good;
    for (int i = 0; i < kGMRecords; ++i) good.gm_records[static_cast<std::size_t>(i)].score = 100 + i;
    good.saved_game_counter = 70000;
    good.game_log_counter = 12;
    good.box_score_counter = 13;
    good.options[GameOptions::ColorSchemeChoice] = 13;
    good.options[GameOptions::SaveBoxScores] = 1;
    for (int c = 0; c < CustomColors::kComponents; ++c) good.custom_colors[c] = 10 * c + 5;
    for (auto& t : good.time_management) t = 7;
    ASSERT_TRUE(WriteSettingsFile(good, Path(), output_));
    const auto whole = test::FileBytes(Path());
    ASSERT_EQ(whole.size(), 466u);

    struct Case {
        const char* what;
        std::size_t bytes;
        std::function<void(Settings&)> kept;  // what of `good` the cut file still gives
    };
    const auto records = [&good](int n) {
        return [&good, n](Settings& s) {
            for (int i = 0; i < n; ++i)
                s.gm_records[static_cast<std::size_t>(i)] = good.gm_records[static_cast<std::size_t>(i)];
        };
    };
    const auto up_to = [&good](int part) {
        return [&good, part](Settings& s) {
            s.gm_records = good.gm_records;
            if (part >= 1) s.saved_game_counter = good.saved_game_counter;
            if (part >= 2)
                s.game_log_counter = good.game_log_counter, s.box_score_counter = good.box_score_counter;
            if (part >= 3) s.options = good.options;
            if (part >= 4) s.custom_colors = good.custom_colors;
        };
    };
    const Case cases[] = {
        {"empty", 0, [](Settings&) {}},
        {"inside the tag", 9, [](Settings&) {}},
        {"the tag alone", 16, [](Settings&) {}},
        {"inside the fourth record", 16 + 3 * 18 + 7, records(3)},
        {"inside the second counter", 304 + 6, up_to(1)},
        {"inside the first option word", 316 + 1, up_to(2)},
        {"inside the colours", 354 + 1, up_to(3)},
        {"inside the last time-management value", 465,
         [&](Settings& s) {
             up_to(4)(s);
             for (int t = 0; t + 1 < kTimeManagementValues; ++t)
                 s.time_management[static_cast<std::size_t>(t)] =
                     good.time_management[static_cast<std::size_t>(t)];
         }},
    };
    for (const Case& c : cases) {
        test::WriteBytes(Path(), {whole.begin(), whole.begin() + static_cast<long>(c.bytes)});
        Settings expected;
        c.kept(expected);
        const SettingsRead read = ReadSettingsFile(Path());
        EXPECT_TRUE(read.existed) << c.what;
        EXPECT_TRUE(read.cut_short) << c.what;
        EXPECT_EQ(read.settings, expected) << c.what;
    }
    // Some options words are kept, the rest defaulted, word by word.
    test::WriteBytes(Path(), {whole.begin(), whole.begin() + 316 + 2 * (GameOptions::ColorSchemeChoice + 1)});
    const auto words = ReadSettingsFile(Path()).settings.options.words;
    for (std::size_t w = 0; w < words.size(); ++w)
        EXPECT_EQ(words[w],
                  w <= GameOptions::ColorSchemeChoice ? good.options.words[w] : GameOptions::kDefaults[w])
            << "word " << w;
    // The whole file, and a whole file of the older version, are no cut.
    test::WriteBytes(Path(), whole);
    EXPECT_FALSE(ReadSettingsFile(Path()).cut_short);
    auto older = whole;
    older.resize(390);
    older[15] = '1';
    test::WriteBytes(Path(), older);
    EXPECT_FALSE(ReadSettingsFile(Path()).cut_short);
    EXPECT_EQ(ReadSettingsFile(Path()).settings.custom_colors, good.custom_colors);
}

TEST_F(SettingsFileTest, UnreadableFileIsTheDamagedFilesFatalError) {
    std::filesystem::create_directory(Path());
    try {
        ReadSettingsFile(Path());
        FAIL() << "a directory read as settings";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.message(), "The General Manager Records database has been corrupted");
        EXPECT_EQ(e.caption(), "Please Reinstall Game");
    }
}

TEST_F(SettingsFileTest, LongTextsAreCutToTheirSlots) {
    Settings s;
    s.gm_records[3].coach_name = std::string(60, 'a');
    s.gm_records[3].date = std::string(45, 'd');
    ASSERT_TRUE(WriteSettingsFile(s, Path(), output_));
    const auto read = ReadSettingsFile(Path()).settings;
    EXPECT_EQ(read.gm_records[3].coach_name.size(), 39u);
    EXPECT_EQ(read.gm_records[3].date.size(), 29u);
    EXPECT_EQ(read.saved_game_counter, 1);  // nothing after the long texts shifted
}

// A settings file whose option words or colours were damaged on disk loads with the default of
// each bad word or component; every word, colour and record in range is kept.
TEST_F(SettingsFileTest, DamagedOptionsAndColoursTakeTheirDefaults) {
    // Every word at the far end of its values, so that a kept word is told from a default.
    Settings good;
    for (int w = 0; w < GameOptions::kWords; ++w)
        good.options.words[static_cast<std::size_t>(w)] = kOptionRanges[static_cast<std::size_t>(w)].high;
    for (int c = 0; c < CustomColors::kComponents; ++c) good.custom_colors[c] = 10 * c + 5;
    good.gm_records[0] = {"Alder Quince", 812, 2007, 4, 11, 1, 42, "Tarnwick", "Tue Sep 14, 2004"};
    good.saved_game_counter = 12;
    good.time_management[3] = 44;

    struct Damage {
        const char* what;
        std::vector<std::pair<int, int32_t>> words;       // word, value on disk
        std::vector<std::pair<int, int32_t>> components;  // component, value on disk
        std::vector<int> bad_words;
        std::vector<int> bad_components;
    };
    const std::vector<Damage> cases = {
        {"academic reputations 256", {{7, 256}}, {}, {7}, {}},
        {"elite conferences 65", {{11, 65}}, {}, {11}, {}},
        {"game logs 3 and box scores -1", {{0, 3}, {1, -1}}, {}, {0, 1}, {}},
        {"autosave 4", {{2, 4}}, {}, {2}, {}},
        {"colour scheme 15", {{5, 15}}, {}, {5}, {}},
        {"colour scheme -1", {{5, -1}}, {}, {5}, {}},
        {"difficulty 5", {{6, 5}}, {}, {6}, {}},
        {"home state 50", {{12, 50}}, {}, {12}, {}},
        {"outside school 117 and -1 post-season", {{13, 117}, {15, -1}}, {}, {13, 15}, {}},
        {"president 2", {{18, 2}}, {}, {18}, {}},
        {"red 256, blue -1", {}, {{0, 256}, {17, -1}}, {}, {0, 17}},
        {"a word and a colour", {{16, 9}}, {{7, 30000}}, {16}, {7}},
    };
    for (const Damage& d : cases) {
        Settings on_disk = good;
        for (const auto& [w, value] : d.words) on_disk.options.words[static_cast<std::size_t>(w)] = value;
        for (const auto& [c, value] : d.components) on_disk.custom_colors[c] = value;
        ASSERT_TRUE(WriteSettingsFile(on_disk, Path(), output_)) << d.what;

        Settings expected = on_disk;
        for (const int w : d.bad_words)
            expected.options.words[static_cast<std::size_t>(w)] =
                GameOptions::kDefaults[static_cast<std::size_t>(w)];
        for (const int c : d.bad_components)
            expected.custom_colors[c] = CustomColors::kDefaults[static_cast<std::size_t>(c)];
        const SettingsRead read = ReadSettingsFile(Path());
        EXPECT_TRUE(read.existed) << d.what;
        EXPECT_EQ(read.settings.options.words, expected.options.words) << d.what;
        EXPECT_EQ(read.settings.custom_colors, expected.custom_colors) << d.what;
        EXPECT_EQ(read.settings, expected) << d.what;  // records, counters and times as written
    }
    // Zero is one of the values of every word: a file of zero words is read as it is.
    Settings zeros = good;
    zeros.options.words.fill(0);
    zeros.custom_colors.components.fill(0);
    ASSERT_TRUE(WriteSettingsFile(zeros, Path(), output_));
    EXPECT_EQ(ReadSettingsFile(Path()).settings, zeros);
}

// The folder's sync after the rename refused (a failing disk): the new file is in place, but not
// known to be on the disk, and a crash may still bring back the old one. The write is not called
// done, so that the player is told.
TEST_F(SettingsFileTest, ARenameNotKnownToBeOnTheDiskIsNoWrite) {
    Settings s;
    s.game_log_counter = 77;
    SetCommitStepHook([](CommitStep step, int) { return step != CommitStep::SyncRenames; });
    const bool written = WriteSettingsFile(s, Path(), output_);
    SetCommitStepHook(nullptr);
    EXPECT_FALSE(written);
    // The next write that reaches the disk is one.
    EXPECT_TRUE(WriteSettingsFile(s, Path(), output_));
    EXPECT_EQ(ReadSettingsFile(Path()).settings, s);
}

TEST_F(SettingsFileTest, UncreatableFileIsFatal) {
    try {
        WriteSettingsFile(Settings{}, folder_.path() / "no" / "zebrun.fgr", output_);
        FAIL();
    } catch (const FatalError& e) {
        EXPECT_EQ(e.caption(), "Data File Creation Error");
    }
}

TEST(RecordDateText, WeekdayMonthDayAndYear) {
    const FixedClock clock(1095163200);  // 14 September 2004
    const std::string now = clock.CtimeText();
    EXPECT_EQ(RecordDateText(clock), now.substr(0, 10) + ", 2004");
    EXPECT_EQ(RecordDateText(clock).size(), 16u);
}

TEST(GameIdAsStored, SixteenBits) {
    EXPECT_EQ(GameIdAsStored(42), 42);
    EXPECT_EQ(GameIdAsStored(40000), -25536);
    EXPECT_EQ(GameIdAsStored(65536 + 7), 7);
}

}  // namespace
}  // namespace elm
