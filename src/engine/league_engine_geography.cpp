// Home towns and distances: a random city of a state, weighted toward its larger cities,
// and miles between two points given in hundredths of a degree.

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/league_engine.h"
#include "platform/fatal_error.h"

namespace elm {

int CLeagueEngine::RandomCityInState(int state) {
    const auto& states = league_.fixed.states;
    const bool known = state >= 1 && static_cast<std::size_t>(state) <= states.size();
    const StateRecord st = known ? league_.fixed.state(state - 1) : StateRecord{};
    struct Band {
        int first, count;
    };
    const std::array<Band, 3> bands = {{
        {st[StateRecord::CityBand1First], st[StateRecord::CityBand1Count]},
        {st[StateRecord::CityBand2First], st[StateRecord::CityBand2Count]},
        {st[StateRecord::CityBand3First], st[StateRecord::CityBand3Count]},
    }};
    if (bands[0].count <= 0 && bands[1].count <= 0 && bands[2].count <= 0)
        throw FatalError("The city table lists no city for state " + std::to_string(state) + ".",
                         fatal::kReinstallCaption);

    const int g = 10 * bands[0].count + 4 * bands[1].count;
    const int h = RandInt(1, g + bands[2].count);
    std::size_t band = h < 10 * bands[0].count ? 0 : (h < g ? 1 : 2);
    // The boundary draw can land on an empty band; a city outside the state is no answer,
    // so step back to the next larger band that has cities (the small band last).
    for (std::size_t k = 0; bands[band].count <= 0 && k < 3; ++k) band = band == 0 ? 2 : band - 1;
    return RandInt(bands[band].first, bands[band].first + bands[band].count - 1);
}

int CLeagueEngine::Distance(int a1, int o1, int a2, int o2) {
    const int m = (a1 + a2) / 2;
    const int64_t scale = 76 - static_cast<int64_t>((9000 - m) * -0.038);
    const int64_t dx = scale * std::abs(static_cast<int64_t>(o1) - o2) / 500;
    const int64_t dy = static_cast<int64_t>(std::abs(static_cast<int64_t>(a1) - a2) * 0.71);
    return static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

int CLeagueEngine::SchoolDistance(int school, int latitude, int longitude) const {
    const League& lg = league_;
    if (school < 0 || static_cast<std::size_t>(school) >= lg.schools.size()) return 0;
    const int city = lg.school(school)[SchoolRecord::HomeCity];
    if (city < 1 || static_cast<std::size_t>(city) > lg.fixed.cities.size()) return 0;
    const CityRecord& c = lg.fixed.city(city - 1);
    return Distance(c[CityRecord::Latitude], c[CityRecord::Longitude], latitude, longitude);
}

}  // namespace elm
