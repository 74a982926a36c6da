// The week with its games played for real, and the index files its games extend.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <tuple>

#include "engine/mail_types.h"
#include "files/index_file.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/settings_file.h"
#include "platform/test_fault.h"
#include "season/week_counters.h"
#include "season/week_world.h"
#include "sim/game_files.h"

namespace elm {
namespace {

using SE = ScheduleEntry;

TEST(WeekGames, EachGamesStandoutsFollowTheGamesBeforeIt) {
    test::WeekWorld w;
    League& lg = w.world.league;
    WeekSimulator& sim = w.Simulator();
    sim.SetGameRunner(RunGameUnwatched);
    sim.OnInitDialog();
    const std::vector<int> order = sim.order();
    for (std::size_t g = 0; g < order.size(); ++g) {
        const int row = order[g];
        const int visitor = sim.rows()[static_cast<std::size_t>(row)].listing_school;
        const int home = lg.schedule_entry(visitor, 1)[SE::Opponent] - 1;
        sim.PlayGame(row);
        ASSERT_TRUE(lg.schedule_entry(visitor, 1).played());
        for (std::size_t k = 4 * g; k < 4 * g + 4; ++k) {
            const PlayersOfWeekRow& entry = lg.players_of_week[k];
            EXPECT_NE(entry[PlayersOfWeekRow::Position], 0) << "game " << g << " entry " << k;
            const int school = entry[PlayersOfWeekRow::School];
            EXPECT_TRUE(school == visitor || school == home) << "game " << g << " entry " << k;
        }
        for (std::size_t k = 4 * g + 4; k < lg.players_of_week.size(); ++k)
            EXPECT_EQ(lg.players_of_week[k][PlayersOfWeekRow::Position], 0) << "game " << g << " entry " << k;
    }
}

TEST(WeekGames, TwoRunsFromTheSameSeedAgree) {
    auto run = [] {
        test::WeekWorld w;
        WeekSimulator& sim = w.Simulator();
        sim.SetGameRunner(RunGameUnwatched);
        sim.OnInitDialog();
        sim.OnSimulateUntilPlayoffs();
        return std::pair{w.world.league.schedule, w.world.league.players};
    };
    const auto a = run();
    const auto b = run();
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
    int played = 0;
    for (const ScheduleEntry& e : a.first) played += e.played();
    EXPECT_EQ(played, 8 * 7);
}

// With the plain runner the week plays its games on one game day it keeps; a runner making a
// new game day for every game must see the same season, game by game.
TEST(WeekGames, AKeptGameDayPlaysTheSeasonAsNewGameDaysDo) {
    auto run = [](bool kept) {
        test::WeekWorld w;
        WeekSimulator& sim = w.Simulator();
        if (kept)
            sim.SetGameRunner(RunGameUnwatched);
        else
            sim.SetGameRunner([](League& lg, CLeagueEngine& e, Prompt& p, const GameDayInputs& in) {
                return RunGameUnwatched(lg, e, p, in);
            });
        sim.OnInitDialog();
        sim.OnSimulateUntilPlayoffs();
        const League& lg = w.world.league;
        return std::tuple{lg.schedule, lg.players, lg.record_book, lg.team_histories,
                          w.world.rng.StateWord()};
    };
    const auto kept = run(true);
    const auto fresh = run(false);
    EXPECT_EQ(std::get<0>(kept), std::get<0>(fresh));
    EXPECT_EQ(std::get<1>(kept), std::get<1>(fresh));
    EXPECT_EQ(std::get<2>(kept), std::get<2>(fresh));
    EXPECT_EQ(std::get<3>(kept), std::get<3>(fresh));
    EXPECT_EQ(std::get<4>(kept), std::get<4>(fresh));
}

TEST(WeekGames, PlayerNewsNamesTheLastNameFirst) {
    // News comes by chance (1 in 11 for each walk-on who only scrimmaged): an engine seed whose
    // season brings the user's school two of them.
    test::WeekWorld w({}, 15);
    League& lg = w.world.league;
    WeekSimulator& sim = w.Simulator();
    sim.SetGameRunner(RunGameUnwatched);
    sim.OnInitDialog();
    sim.OnSimulateUntilPlayoffs();
    const int user = lg.header[CLeagueHeader::UserSchool];
    int news = 0;
    for (int slot = 0; slot < CLeagueHeader::kMailSlots; ++slot) {
        const MailEntry m = lg.header.mail(slot);
        if (m[MailEntry::Type] != kMailWantsScholarship) continue;
        ++news;
        bool named = false;
        for (const PlayerRecord& p : lg.players)
            named = named ||
                    (p[PlayerRecord::School] == user && p[PlayerRecord::LastName] == m[MailEntry::Arg1] &&
                     p[PlayerRecord::FirstName] == m[MailEntry::Arg2] &&
                     p[PlayerRecord::Position] == m[MailEntry::Arg4]);
        EXPECT_TRUE(named) << "mail in slot " << slot;
    }
    EXPECT_GT(news, 0);
}

class WeekIndexTest : public ::testing::Test {
protected:
    WeekIndexTest() {
        w.setup.options[GameOptions::SaveGameLogs] = 2;
        w.setup.options[GameOptions::SaveBoxScores] = 1;
        w.setup.game_log_counter = 40;
        w.setup.box_score_counter = 70;
        w.setup.folder = folder.path();
    }
    test::TempFolder folder;
    test::WeekWorld w;
};

TEST_F(WeekIndexTest, LoggedGamesAreIndexedAndNumberedByTheCounters) {
    w.setup.base = folder.path() / "00000003";
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    sim.OnSimulateEntireWeek();
    const int games = w.world.league.num_schools() / 2;
    EXPECT_EQ(sim.setup().game_log_counter, 40 + games);
    EXPECT_EQ(sim.setup().game_log_count, games);
    // Box scores only for the user's games: one this week.
    EXPECT_EQ(sim.setup().box_score_counter, 71);
    EXPECT_EQ(sim.setup().box_score_count, 1);
    const auto logs = ReadIndexEntries(folder.path() / "00000003.flo", kGameLogIndexTag);
    ASSERT_TRUE(logs.has_value());
    ASSERT_EQ(static_cast<int>(logs->size()), games);
    EXPECT_EQ(logs->front().number, "00000040");
    EXPECT_EQ(logs->front().description.substr(0, 15), "Week 01, 2004 -");
    EXPECT_EQ(w.inputs_seen.front().log_number, 40);
    const auto boxes = ReadIndexEntries(folder.path() / "00000003.fbo", kBoxScoreIndexTag);
    ASSERT_TRUE(boxes.has_value());
    EXPECT_EQ(boxes->front().number, "00000070");
}

// A game's log or box score that cannot be written (a write or rename of its temporary file
// refused), before kick-off or after the game, is said and listed by no index: every entry names
// a file that holds its game whole, and no empty file is left at the number, which the next game
// takes.
TEST_F(WeekIndexTest, AGameFileThatCannotBeWrittenIsSaidAndNeverListed) {
    struct Case {
        const char* what;
        int pass;  // of the game-file seam: each game writes its log, then its box score, empty
                   // before kick-off and whole after it
    };
    const Case cases[] = {
        {"the first log before kick-off", 1}, {"the first box score before kick-off", 2},
        {"the first log after the game", 3},  {"the first box score after the game", 4},
        {"the second log after the game", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path universe = folder.path() / std::to_string(c.pass);
        std::filesystem::create_directories(universe);
        test::WeekWorld world;
        world.setup.options[GameOptions::SaveGameLogs] = 2;
        world.setup.options[GameOptions::SaveBoxScores] = 2;
        world.setup.folder = universe;
        world.setup.base = universe / "00000003";
        WeekSimulator& sim = world.Simulator();
        sim.SetGameRunner(RunGameUnwatched);
        sim.OnInitDialog();
        ArmTestFault("game-file", c.pass);
        sim.OnSimulateEntireWeek();
        ArmTestFault("");

        int said = 0;
        for (const PromptRequest& asked : world.world.prompt.asked())
            said += asked.caption == kFileCreationCaption;
        EXPECT_EQ(said, 1);
        struct Index {
            const char* name;
            const char* tag;
            const char* extension;
            const char* head;
        };
        std::size_t listed = 0;
        for (const Index& index :
             {Index{"00000003.flo", kGameLogIndexTag, kGameLogExtension, "Game Log: "},
              Index{"00000003.fbo", kBoxScoreIndexTag, kBoxScoreExtension, "Box Score: "}}) {
            const auto entries = ReadIndexEntries(universe / index.name, index.tag);
            ASSERT_TRUE(entries.has_value()) << index.name;
            listed += entries->size();
            for (const IndexEntry& e : *entries) {
                const std::vector<uint8_t> bytes = test::FileBytes(universe / (e.number + index.extension));
                const std::string head(index.head);
                EXPECT_TRUE(bytes.size() > head.size() && std::equal(head.begin(), head.end(), bytes.begin()))
                    << e.number << index.extension << " is not its game's whole file";
            }
        }
        // Every game's two files but the one refused.
        const int games = world.world.league.num_schools() / 2;
        EXPECT_EQ(static_cast<int>(listed), 2 * games - 1);
        for (const auto& entry : std::filesystem::directory_iterator(universe))
            EXPECT_NE(entry.file_size(), 0u) << entry.path();
    }
}

// Another program playing another saved game of the universe may put something at the number a
// game looked up before the game takes it: its own game's file, a link, a folder. The game takes
// the next free number, its index lists that one, and what the other program put there stays.
TEST_F(WeekIndexTest, ANumberTakenBeforeKickOffGoesToTheNextFreeOne) {
    namespace fs = std::filesystem;
    w.setup.base = folder.path() / "00000003";
    const fs::path outside = folder.path() / "outside.flg";
    const std::string other_log = "Game Log: another program's game\r\n";
    const std::string other_box = "Box Score: another program's game\r\n";
    enum class Put { File, Link, Folder };
    const Put puts[] = {Put::File, Put::Link, Put::Folder};  // at the log numbers of the first games
    std::vector<fs::path> put_logs;
    fs::path put_box;
    std::size_t game = 0;
    WeekSimulator& sim = w.Simulator();
    sim.SetGameRunner([&](League& lg, CLeagueEngine& engine, Prompt& prompt, const GameDayInputs& in) {
        if (game < std::size(puts) && in.setup.game_log_on) {
            const fs::path at = GameFilePath(in.folder, in.log_number, kGameLogExtension);
            if (puts[game] == Put::File) test::WriteBytes(at, {other_log.begin(), other_log.end()});
            if (puts[game] == Put::Link) fs::create_symlink(outside, at);
            if (puts[game] == Put::Folder) fs::create_directory(at);
            put_logs.push_back(at);
        }
        if (put_box.empty() && in.setup.box_score_on) {
            put_box = GameFilePath(in.folder, in.box_number, kBoxScoreExtension);
            test::WriteBytes(put_box, {other_box.begin(), other_box.end()});
        }
        ++game;
        return RunGameUnwatched(lg, engine, prompt, in);
    });
    sim.OnInitDialog();
    sim.OnSimulateEntireWeek();

    for (const PromptRequest& asked : w.world.prompt.asked()) EXPECT_NE(asked.caption, kFileCreationCaption);
    const int games = w.world.league.num_schools() / 2;
    ASSERT_EQ(put_logs.size(), std::size(puts));
    ASSERT_FALSE(put_box.empty());
    // What the other program put at the names is as it put it, and nothing was made through the link.
    EXPECT_EQ(test::FileBytes(put_logs[0]), std::vector<uint8_t>(other_log.begin(), other_log.end()));
    EXPECT_TRUE(fs::is_symlink(put_logs[1]));
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside)));
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(put_logs[2])));
    EXPECT_EQ(test::FileBytes(put_box), std::vector<uint8_t>(other_box.begin(), other_box.end()));

    struct Index {
        const char* name;
        const char* tag;
        const char* extension;
        const char* head;
        std::vector<fs::path> others;
        int entries;
    };
    const Index indexes[] = {
        {"00000003.flo", kGameLogIndexTag, kGameLogExtension, "Game Log: ", put_logs, games},
        {"00000003.fbo", kBoxScoreIndexTag, kBoxScoreExtension, "Box Score: ", {put_box}, 1}};
    for (const Index& index : indexes) {
        SCOPED_TRACE(index.name);
        const auto entries = ReadIndexEntries(folder.path() / index.name, index.tag);
        ASSERT_TRUE(entries.has_value());
        EXPECT_EQ(static_cast<int>(entries->size()), index.entries);
        std::set<std::string> numbers;
        for (const IndexEntry& e : *entries) {
            const fs::path file = folder.path() / (e.number + index.extension);
            EXPECT_TRUE(numbers.insert(e.number).second) << e.number << " is listed twice";
            EXPECT_EQ(std::count(index.others.begin(), index.others.end(), file), 0)
                << e.number << " was the other program's";
            const std::vector<uint8_t> bytes = test::FileBytes(file);
            const std::string head(index.head);
            EXPECT_TRUE(bytes.size() > 100 && std::equal(head.begin(), head.end(), bytes.begin()))
                << e.number << index.extension << " is not its game's whole file";
        }
    }
    // Each number the other program took was passed over once.
    EXPECT_EQ(sim.setup().game_log_counter, 40 + games + static_cast<int>(std::size(puts)));
    EXPECT_EQ(sim.setup().box_score_counter, 72);
}

// Before a game takes a number, the settings file has been told counters past it, so a
// program killed after the game's files and index entries never hands the number out again.
TEST_F(WeekIndexTest, EveryNumberTakenIsCoveredByTheKeptCountersFirst) {
    w.setup.base = folder.path() / "00000003";
    // Each write: how many games had run by then, and the two counters written.
    struct Kept {
        std::size_t games_before;
        int32_t log, box;
    };
    std::vector<Kept> kept;
    w.setup.keep_counters = [&](int32_t log, int32_t box) {
        kept.push_back({w.inputs_seen.size(), log, box});
        return true;
    };
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    EXPECT_FALSE(sim.counters_kept());
    for (int week = 0; week < 3; ++week) {
        sim.OnSimulateEntireWeek();
        sim.OnNextWeek();
    }
    ASSERT_FALSE(w.inputs_seen.empty());
    EXPECT_TRUE(sim.counters_kept());
    for (std::size_t game = 0; game < w.inputs_seen.size(); ++game) {
        SCOPED_TRACE(game);
        // The counters the settings file held when this game ran.
        const Kept* last = nullptr;
        for (const Kept& k : kept)
            if (k.games_before <= game) last = &k;
        ASSERT_NE(last, nullptr);
        const GameDayInputs& inputs = w.inputs_seen[game];
        if (inputs.setup.game_log_on) {
            EXPECT_LT(inputs.log_number, last->log);
        }
        if (inputs.setup.box_score_on) {
            EXPECT_LT(inputs.box_number, last->box);
        }
    }
    // One write covers many games; the counters in use stay the game's own.
    const int games = static_cast<int>(w.inputs_seen.size());
    EXPECT_LT(static_cast<int>(kept.size()), games);
    EXPECT_EQ(sim.setup().game_log_counter, 40 + games);
}

// Numbers run to the last of the eight digits and go on from 1. Neither the counters kept ahead
// in the settings file while the week plays nor those it ends with are ever past the last
// number, which the next start would take for a damaged settings file.
TEST_F(WeekIndexTest, CountersAtTheLastNumberGoOnFromOne) {
    w.setup.base = folder.path() / "00000003";
    w.setup.game_log_counter = kMaxFileNumber - 1;
    w.setup.box_score_counter = kMaxFileNumber;
    std::vector<int32_t> kept;
    w.setup.keep_counters = [&](int32_t log, int32_t box) {
        kept.insert(kept.end(), {log, box});
        return true;
    };
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    sim.OnSimulateEntireWeek();
    const int games = w.world.league.num_schools() / 2;
    ASSERT_GE(games, 3);
    // The logs take 99999998, 99999999, then 1 on; the user's one box score takes 99999999.
    EXPECT_EQ(sim.setup().game_log_counter, games - 1);
    EXPECT_EQ(sim.setup().box_score_counter, 1);
    const auto logs = ReadIndexEntries(folder.path() / "00000003.flo", kGameLogIndexTag);
    ASSERT_TRUE(logs.has_value());
    ASSERT_EQ(static_cast<int>(logs->size()), games);
    EXPECT_EQ((*logs)[1].number, "99999999");
    EXPECT_EQ((*logs)[2].number, "00000001");
    ASSERT_FALSE(kept.empty());
    for (const int32_t counter : kept) {
        EXPECT_GE(counter, 1);
        EXPECT_LE(counter, kMaxFileNumber);
    }
}

// The window's Simulate Games and the command line's sim share one set-up and take-back of the
// counters: the week starts from the settings' counters, keeps the settings file ahead of them
// while it plays, and the settings take them back when they moved.
TEST_F(WeekIndexTest, TheCountersAreSetUpFromTheSettingsAndTakenBackWhenTheyMoved) {
    Settings settings;
    settings.game_log_counter = 40;
    settings.box_score_counter = 70;
    const std::filesystem::path settings_path = folder.path() / kSettingsFileName;
    w.setup.base = folder.path() / "00000003";
    w.setup.game_log_counter = w.setup.box_score_counter = 1;  // the settings' counters take over
    // No index file yet: the open game knows of no entries.
    SetUpWeekCounters(w.setup, settings, 0, 0,
                      [&](const Settings& s) { return WriteSettingsFile(s, settings_path, w.world.output); });
    EXPECT_EQ(w.setup.game_log_counter, 40);
    EXPECT_EQ(w.setup.box_score_counter, 70);
    EXPECT_EQ(w.setup.game_log_count, 0);
    EXPECT_EQ(w.setup.box_score_count, 0);

    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    sim.OnSimulateEntireWeek();
    ASSERT_TRUE(sim.counters_kept());
    // The settings file was written with counters ahead of every number the week took.
    const SettingsRead kept = ReadSettingsFile(settings_path);
    ASSERT_TRUE(kept.existed);
    EXPECT_GE(kept.settings.game_log_counter, sim.setup().game_log_counter);
    EXPECT_GE(kept.settings.box_score_counter, sim.setup().box_score_counter);
    EXPECT_EQ(settings.game_log_counter, 40) << "the open settings change only at the take-back";

    WeekSetup setup = w.setup;
    EXPECT_TRUE(TakeBackWeekCounters(sim, setup, settings));
    EXPECT_GT(settings.game_log_counter, 40);
    EXPECT_EQ(settings.game_log_counter, sim.setup().game_log_counter);
    EXPECT_EQ(settings.box_score_counter, sim.setup().box_score_counter);
    EXPECT_EQ(setup.game_log_counter, sim.setup().game_log_counter);
    EXPECT_EQ(setup.game_log_count, sim.setup().game_log_count);
    EXPECT_EQ(setup.box_score_count, sim.setup().box_score_count);
}

TEST_F(WeekIndexTest, AWeekThatTookNoNumberGivesNothingBack) {
    Settings settings;
    settings.game_log_counter = 40;
    settings.box_score_counter = 70;
    const std::filesystem::path settings_path = folder.path() / kSettingsFileName;
    SetUpWeekCounters(w.setup, settings, 5, 6,
                      [&](const Settings& s) { return WriteSettingsFile(s, settings_path, w.world.output); });
    EXPECT_EQ(w.setup.game_log_count, 5);
    EXPECT_EQ(w.setup.box_score_count, 6);
    WeekSimulator& idle = w.Simulator();
    idle.OnInitDialog();
    WeekSetup setup = w.setup;
    EXPECT_FALSE(TakeBackWeekCounters(idle, setup, settings));
    EXPECT_EQ(settings.game_log_counter, 40);
    EXPECT_EQ(settings.box_score_counter, 70);
    EXPECT_FALSE(std::filesystem::exists(settings_path));
}

TEST_F(WeekIndexTest, AnUncreatableIndexShowsItsMessageAndTheResultStands) {
    w.setup.base = folder.path() / "no-such-folder" / "00000003";
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    const int row = sim.order().front();
    const int visitor = sim.rows()[static_cast<std::size_t>(row)].listing_school;
    sim.PlayGame(row);
    EXPECT_TRUE(w.world.league.schedule_entry(visitor, 1).played());
    EXPECT_EQ(sim.setup().game_log_counter, 40);
    EXPECT_EQ(sim.setup().game_log_count, 0);
    const auto& asked = w.world.prompt.asked();
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const PromptRequest& q) {
        return q.text == kGameLogIndexFailed && q.caption == "Data File Creation Error";
    }));
}

}  // namespace
}  // namespace elm
