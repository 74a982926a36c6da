#include "shell/new_game_start.h"

#include "files/name_library.h"
#include "files/new_league_files.h"
#include "files/saved_game_list.h"
#include "files/universe_files.h"

namespace elm {

NewGameOffer ReadNewGameOffer(const RunFolders& folders, const StartupResult& startup) {
    NewGameOffer offer;
    offer.regular_schools = ReadTeamNames(ChooseUniverseFile(folders, UniverseFile::TeamNames)).names;
    const auto& names = startup.universe.cities.names;
    const auto& records = startup.fixed.cities;
    for (std::size_t i = 0; i < records.size(); ++i) {
        NewGameCity city;
        city.name = i < names.size() ? names[i] : std::string();
        city.state = records[i][CityRecord::State];
        city.start_mark =
            i < startup.city_marks.size() ? startup.city_marks[i] : records[i][CityRecord::Mark];
        offer.cities.push_back(std::move(city));
    }
    const NameLibrary states = NameLibrary::Load(folders.install / kStateNamesLibrary);
    for (int id = 1; id <= kHomeStates; ++id) offer.state_names.push_back(states.String(id, 30));
    return offer;
}

std::unique_ptr<League> StartNewGame(const NewGameChoices& choices, const RunFolders& folders,
                                     StartupResult& startup, int regular_schools, CLeagueEngine& engine,
                                     SavedGameCommands& commands, Progress& progress) {
    auto league = std::make_unique<League>();
    LibraryNameSource names(startup.name_counts);
    const NewLeagueFiles files = ReadNewLeagueFiles(folders.install, startup.fixed, regular_schools);
    for (int w = GameOptions::Difficulty; w <= GameOptions::PostSeason; ++w)
        startup.settings.options.words[static_cast<std::size_t>(w)] =
            choices.options.words[static_cast<std::size_t>(w)];
    // Every city is offered as it was read, whatever the game given up had marked.
    for (std::size_t i = 0; i < startup.fixed.cities.size() && i < startup.city_marks.size(); ++i)
        startup.fixed.cities[i][CityRecord::Mark] = startup.city_marks[i];
    League* previous = engine.league();
    engine.Bind(league.get());
    try {
        BuildNewLeague(choices, files, startup.fixed, engine, names, progress);
    } catch (...) {
        engine.Bind(previous);
        throw;
    }
    engine.Bind(previous);

    // Both bases take the counter's number, which the first Save As stores the game under.
    const std::string key = FormatGameKey(startup.settings.saved_game_counter);
    startup.names.current_base = commands.BaseOf(key);
    startup.names.next_base = commands.BaseOf(key);
    startup.settings.saved_game_counter += 1;
    startup.state.game_open = true;
    startup.state.named = false;
    startup.state.game_log_count = 0;
    startup.state.box_score_count = 0;
    commands.WriteSettings();
    return league;
}

}  // namespace elm
