// Whole seasons of a league built from the shipped data, both post-season systems, played week
// by week through the week's own command with scripted scores: what the post-season writes
// keeps the schedule whole.

#include <gtest/gtest.h>

#include <map>

#include "files/patterned_league.h"
#include "files/startup_loader.h"
#include "season/postseason_schedule.h"
#include "season/week_rules.h"
#include "season/week_simulator.h"
#include "shell/new_league_files.h"

namespace elm {
namespace {

using SE = ScheduleEntry;

struct ShippedSeason {
    ShippedSeason(bool playoff, uint32_t seed) : rng(seed), script(seed * 7 + 1) {
        const RunFolders folders{std::filesystem::path(ELMSWORTH_BUILD_DIR) / "bin", universe.path()};
        const StartupResult startup = StartupLoader(folders).Load();
        NewGameChoices choices;
        choices.first_name = "Ann";
        choices.last_name = "Lee";
        choices.elite_slot = 2;
        BuildNewLeague(choices, startup, folders.install, engine, progress);
        league.header.option(GameOptions::PostSeason) = playoff ? 1 : 0;
        setup.options[GameOptions::AssistantsRecruit] = 1;
        prompt.SetDefaultAnswer(PromptAnswer::No);
        week = std::make_unique<WeekSimulator>(engine, setup, WeekNames{}, prompt, progress);
        // The game engine's overtime never leaves a game level; a scripted level game before
        // the post-season still happens, so a title game can crown nobody.
        week->SetGameRunner([this](League& lg, CLeagueEngine&, Prompt&, const GameDayInputs&) {
            GameRunResult r;
            r.played = true;
            const int home = script.Rand() % 42, visitor = script.Rand() % 42;
            const bool level_allowed = lg.header[CLeagueHeader::Week] <= kChampionshipWeek;
            r.score = {home, visitor == home && !level_allowed ? visitor + 3 : visitor};
            return r;
        });
    }

    test::TempFolder universe;
    League league;
    LcgRandom rng;
    LcgRandom script;
    ScriptedPrompt prompt;
    NullProgress progress;
    CLeagueEngine engine{league, rng};
    WeekSetup setup;
    std::unique_ptr<WeekSimulator> week;
};

// The schedule of `week` is whole: every game sits in two slots that point at each other with
// the same site, kind and game number, each game number at most once, and every post-season
// site names a city of the table that can seat a crowd.
void ExpectWeekWhole(const League& lg, int week) {
    const int n = lg.num_schools();
    std::map<int, int> slots_of_game;
    for (int s = 0; s < n; ++s) {
        const ScheduleEntry& e = lg.schedule[static_cast<std::size_t>(ScheduleIndex(s, week))];
        if (e[SE::Opponent] >= kOpenWeek) continue;
        const int o = e[SE::Opponent] - 1;
        ASSERT_TRUE(o >= 0 && o < n && o != s) << "week " << week << " school " << s;
        const ScheduleEntry& m = lg.schedule[static_cast<std::size_t>(ScheduleIndex(o, week))];
        EXPECT_EQ(m[SE::Opponent], s + 1) << "week " << week << " school " << s;
        EXPECT_EQ(m[SE::Kind], e[SE::Kind]);
        EXPECT_EQ(m[SE::PostSeasonGame], e[SE::PostSeasonGame]);
        if (e[SE::Site] >= 2) {
            EXPECT_EQ(m[SE::Site], e[SE::Site]);
        } else {
            EXPECT_EQ(m[SE::Site] + e[SE::Site], 1);
        }
        // Scheduled before the week is prepared, so every game has its weather.
        EXPECT_GT(e[SE::Weather], 0) << "week " << week << " school " << s;
        if (week < kChampionshipWeek) continue;
        EXPECT_GE(e[SE::Site], 3) << "week " << week << " school " << s;
        const int city = e[SE::Site] - 3;
        ASSERT_LT(city, static_cast<int>(lg.fixed.cities.size()));
        const int tier = lg.fixed.cities[static_cast<std::size_t>(city)][CityRecord::SizeTier];
        EXPECT_TRUE(tier >= 1 && tier <= 8) << "city " << city;
        if (week > kChampionshipWeek) {
            EXPECT_EQ(e[SE::Kind], PostseasonKindOfWeek(week));
            ++slots_of_game[e[SE::PostSeasonGame]];
        }
    }
    for (const auto& [game, slots] : slots_of_game) {
        EXPECT_EQ(slots, 2) << "week " << week << " game " << game;
        EXPECT_TRUE(game >= 1 && game <= kPostseasonGames) << game;
    }
}

void PlaySeasonAndCheck(bool playoff, uint32_t seed) {
    ShippedSeason season(playoff, seed);
    League& lg = season.league;
    WeekSimulator& week = *season.week;
    week.OnInitDialog();
    int bowl_games = 0, playoff_games = 0;
    for (int w = 1; w <= kLastGameWeek; ++w) {
        ASSERT_EQ(lg.header[CLeagueHeader::Week], w);
        week.OnSimulateEntireWeek();
        ASSERT_EQ(lg.header[CLeagueHeader::Week], w + 1) << "week " << w << " did not finish";
        if (w + 1 <= kLastGameWeek) {
            ExpectWeekWhole(lg, w + 1);
            week.OnNextWeek();
        }
    }
    for (int w = 1; w <= kLastGameWeek; ++w) {
        ExpectWeekWhole(lg, w);
        for (int s = 0; s < lg.num_schools(); ++s) {
            const ScheduleEntry& e = lg.schedule_entry(s, w);
            if (e[SE::Opponent] >= kOpenWeek) continue;
            EXPECT_TRUE(e.played()) << "week " << w << " school " << s;
            if (w > kChampionshipWeek) (playoff ? playoff_games : bowl_games) += 1;
        }
    }
    // The bowls are all written when week 16 begins; the playoff round by round.
    if (playoff)
        EXPECT_GE(playoff_games, 2 * 20);
    else
        EXPECT_GE(bowl_games, 2 * 20);
    EXPECT_EQ(lg.header[CLeagueHeader::Week], kSeasonOverWeek);
}

TEST(PostseasonSeason, PlayoffSeasonsKeepTheScheduleWhole) {
    for (uint32_t seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        PlaySeasonAndCheck(true, seed);
    }
}

TEST(PostseasonSeason, BowlSeasonsKeepTheScheduleWhole) {
    for (uint32_t seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        PlaySeasonAndCheck(false, seed);
    }
}

}  // namespace
}  // namespace elm
