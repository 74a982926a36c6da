#include "shell/new_game_start.h"

#include "files/universe_files.h"

namespace elm {

NewGameOffer ReadNewGameOffer(const StartupResult& startup) {
    NewGameOffer offer;
    // The build counts the regular schools from the same table, so an index means the same school.
    offer.regular_schools = startup.universe.schools.names;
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
    for (int state = 1; state <= kHomeStates; ++state)
        offer.state_names.push_back(startup.name_libraries.StateName(state, 30));
    return offer;
}

}  // namespace elm
