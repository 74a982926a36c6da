// Game / New Game's one core path, which the window and elmsworth-cli share: the offer the
// screen opens on, and what follows the player's choices.

#include "shell/new_game.h"

#include <gtest/gtest.h>

#include "engine/game_session.h"
#include "files/patterned_league.h"
#include "files/saved_game_list.h"
#include "files/settings_file.h"
#include "files/startup_loader.h"

namespace elm {
namespace {

TEST(OfferNewGame, TheSettingsWordsAndOneDrawForTheElitePlace) {
    struct Case {
        int draw, slot;
    };
    for (const Case c : {Case{0, 0}, Case{16384, 4}, Case{32767, 7}}) {
        ScriptedRandom rng{c.draw};
        ScriptedPrompt prompt;
        Draws draws(rng);
        Settings settings;
        settings.options[GameOptions::UserSchoolKind] = 1;  // drawn even for a regular school
        settings.options[GameOptions::Difficulty] = 3;
        const NewGameChoices offered = OfferNewGame(settings, draws);
        EXPECT_EQ(offered.elite_slot, c.slot) << c.draw;
        EXPECT_EQ(rng.calls(), 1);
        EXPECT_EQ(offered.options.words, settings.options.words);
        EXPECT_TRUE(offered.first_name.empty() && offered.last_name.empty());
    }
}

TEST(StartNewGame, StoresTheScreensWordsAndFilesTheGameUnnamedWithoutWritingAnything) {
    test::TempFolder universe;
    const RunFolders folders{std::filesystem::path(ELMSWORTH_BUILD_DIR) / "bin", universe.path()};
    StartupResult startup = StartupLoader(folders).Load();
    startup.settings.own().saved_game_counter = 7;
    startup.state.named = true;  // what a game open before would have left
    startup.state.game_log_count = 3;
    startup.state.box_score_count = 4;
    const Settings before = startup.settings.own();

    LcgRandom rng(99);
    ScriptedPrompt prompt;
    NullProgress progress;
    Draws draws(rng);
    NewGameChoices choices = OfferNewGame(startup.settings.own(), draws);
    choices.first_name = "Ann";
    choices.last_name = "Lee";
    choices.options[GameOptions::Difficulty] = 2;
    choices.options[GameOptions::PostSeason] = 1;
    // Words the screen does not set stay the settings' own.
    choices.options[GameOptions::ColorSchemeChoice] = before.options[GameOptions::ColorSchemeChoice] + 1;
    choices.options[GameOptions::AssistantsRecruit] = before.options[GameOptions::AssistantsRecruit] + 1;

    GameSession session(std::make_unique<League>(), rng);
    const League& league = session.league();
    StartNewGame(choices, startup, folders, session.engine(), progress);

    for (int w = 0; w < GameOptions::kWords; ++w) {
        const bool screens = w >= GameOptions::Difficulty && w <= GameOptions::PostSeason;
        const auto i = static_cast<std::size_t>(w);
        EXPECT_EQ(startup.settings.own().options.words[i],
                  screens ? choices.options.words[i] : before.options.words[i])
            << "word " << w;
    }
    EXPECT_EQ(&session.engine().league(), &league) << "built with the new game's own engine";
    EXPECT_EQ(league.header[CLeagueHeader::Difficulty], 2);
    EXPECT_EQ(league.header[CLeagueHeader::Year], 2004);

    EXPECT_EQ(startup.names.current_base, folders.universe / "00000007");
    EXPECT_EQ(startup.names.next_base, folders.universe / "00000007");
    EXPECT_EQ(startup.settings.own().saved_game_counter, 8);
    EXPECT_TRUE(startup.state.game_open);
    EXPECT_FALSE(startup.state.named);
    EXPECT_EQ(startup.state.game_log_count, 0);
    EXPECT_EQ(startup.state.box_score_count, 0);

    // The settings file is the caller's to write (the window at once, the command line through
    // its save), and nothing is saved until the first Save As.
    EXPECT_FALSE(ReadSettingsFile(folders.universe / kSettingsFileName).existed);
    EXPECT_FALSE(std::filesystem::exists(folders.universe / "00000007.fga"));
}

}  // namespace
}  // namespace elm
