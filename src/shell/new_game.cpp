#include "shell/new_game.h"

#include "engine/league_engine.h"
#include "files/saved_game_list.h"
#include "files/settings_file.h"
#include "shell/new_league_files.h"

namespace elm {

NewGameChoices OfferNewGame(const Settings& settings, Draws& draws) {
    NewGameChoices offered;
    offered.options = settings.options;
    offered.elite_slot = draws.RandInt(0, 7);
    return offered;
}

void StartNewGame(const NewGameChoices& choices, StartupResult& startup, const RunFolders& folders,
                  CLeagueEngine& engine, Progress& progress) {
    // The words the screen sets belong to this league from now on; the settings file keeps them
    // as the next screen's starting point.
    Settings& settings = startup.settings.own();
    for (int w = GameOptions::Difficulty; w <= GameOptions::PostSeason; ++w)
        settings.options.words[static_cast<std::size_t>(w)] =
            choices.options.words[static_cast<std::size_t>(w)];
    BuildNewLeague(choices, startup, folders.install, engine, progress);
    startup.game_schools =
        SchoolNameTable(engine.league(), startup.universe.schools, startup.universe.cities);

    // Both bases take the counter's number, which the first Save As then stores the game under.
    const auto base = folders.universe / FormatGameKey(settings.saved_game_counter);
    startup.names.current_base = base;
    startup.names.next_base = base;
    settings.saved_game_counter += 1;
    ViewState& state = startup.state;
    state.game_open = true;
    state.named = false;
    state.game_log_count = 0;
    state.box_score_count = 0;
}

std::string OpenGameDescription(const League& league, const UniverseNames& names, const Clock& clock) {
    const int user = league.header[CLeagueHeader::UserSchool];
    return DefaultSaveDescription(SchoolName(league, names.schools, names.cities, user), clock);
}

}  // namespace elm
