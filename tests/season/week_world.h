#pragma once
// A fixture league ready for its weeks: stadiums, ticket prices, climates and prepared teams,
// with a week simulator over it whose games are decided by a scripted runner unless a test
// plays them for real.

#include <deque>
#include <utility>

#include "files/record_codec.h"
#include "season/week_simulator.h"
#include "support/fixture_league.h"

namespace elm::test {

struct WeekWorld {
    explicit WeekWorld(const FixtureOptions& options = {}, uint32_t seed = 7) : world(options, seed) {
        League& lg = world.league;
        for (SchoolRecord& s : lg.schools) {
            s[SchoolRecord::Capacity] = 500;
            s[SchoolRecord::StudentSeats] = 10;
            s[SchoolRecord::LuxuryBoxCount] = 20;
            s[SchoolRecord::CommunityLoyalty] = 60;
            s[SchoolRecord::AlumniLoyalty] = 50;
            for (int k = 0; k < 6; ++k)
                s.raw(FieldNumber(SchoolRecord::EndZonePrice) + k, RecordCodec::kPass) = 20 + 5 * k;
        }
        for (CityRecord& c : lg.fixed.cities) {
            c[CityRecord::SizeTier] = 5;
            c[CityRecord::SeptemberHigh] = 80;
            c[CityRecord::SeptemberVolatility] = 14;
            c[CityRecord::DecemberHigh] = 50;
            c[CityRecord::DecemberVolatility] = 20;
            c[CityRecord::Precipitation] = 50;
            c[CityRecord::Storms] = 50;
        }
        lg.header[CLeagueHeader::PriceLevel] = 20;
        RunPreseasonTeamSteps(world.engine, lg.num_schools());
        setup.options[GameOptions::AssistantsRecruit] = 1;
    }

    // A simulator whose games end with the queued scores (visitor, home), 21-14 when none is left.
    WeekSimulator& Simulator() {
        sim = std::make_unique<WeekSimulator>(world.engine, setup, WeekNames{}, world.prompt, progress);
        sim->SetGameRunner([this](League&, CLeagueEngine&, Prompt&, const GameDayInputs& inputs) {
            GameRunResult r;
            r.played = true;
            const auto [v, h] = scores.empty() ? std::pair{21, 14} : scores.front();
            if (!scores.empty()) scores.pop_front();
            r.score = {h, v};
            r.game_log_written = inputs.setup.game_log_on;
            r.box_score_written = inputs.setup.box_score_on;
            inputs_seen.push_back(inputs);
            return r;
        });
        return *sim;
    }
    // The listed row of the game that `school` plays this week, -1 when none.
    int RowOf(int school) const {
        const int week = world.league.header[CLeagueHeader::Week];
        for (int r : sim->order()) {
            const WeekGameRow& row = sim->rows()[static_cast<std::size_t>(r)];
            const int opp =
                world.league.schedule[static_cast<std::size_t>(ScheduleIndex(row.listing_school, week))].raw(
                    FieldNumber(ScheduleEntry::Opponent), RecordCodec::kPass) -
                1;
            if (row.listing_school == school || opp == school) return r;
        }
        return -1;
    }

    FixtureWorld world;
    WeekSetup setup;
    RecordingProgress progress;
    std::deque<std::pair<int, int>> scores;
    std::vector<GameDayInputs> inputs_seen;
    std::unique_ptr<WeekSimulator> sim;
};

}  // namespace elm::test
