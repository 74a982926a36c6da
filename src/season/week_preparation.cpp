/*
 * Sets up one week's games before they are played. It can first refresh each school's game
 * strength. It then lists each game once, draws one weather code into both schedule entries and
 * scores the game's television interest. Last, it marks the highest-scoring games with a
 * television level. GameHostCity, DrawGameWeather and TelevisionInterestOf also work alone. When
 * strengths_already_set is true, TelevisionInterestOf reads whatever standings and ranks the
 * engine already holds.
 */
#include "season/week_preparation.h"

#include <algorithm>
#include <vector>

#include "season/week_rules.h"

namespace elm {

namespace {

using SE = ScheduleEntry;
using LE = CLeagueEngine;

// A game of the week is listed once: from the visitor's entry, or at a neutral site from the
// lower-indexed school's. Gives the opponent, or -1 when `school` does not list a game.
int ListedOpponent(const League& league, int school, int week) {
    const ScheduleEntry& e = league.schedule_entry(school, week);
    if (e[SE::Opponent] >= kOpenWeek) return -1;
    const int opponent = e[SE::Opponent] - 1;
    if (opponent < 0 || opponent >= league.num_schools()) return -1;
    if (e[SE::Site] == kGameAway || (IsNeutralSite(e[SE::Site]) && school < opponent)) return opponent;
    return -1;
}

int ConferenceValue(const League& league, int school, ConferenceRecord::Field field) {
    const int conference = league.school(school)[SchoolRecord::Conference];
    // Conferences are numbered from 1; an unset or out-of-range number reads as 0.
    if (conference < 1 || conference > kConferences) return 0;
    return league.conference(conference - 1)[field];
}

// One candidate game for the television ranking; picked keeps a game from being chosen twice.
struct Interest {
    int score = 0;
    int visitor = 0;
    int home = 0;
    bool picked = false;
};

}  // namespace

int GameHostCity(const League& league, int listing, int week) {
    const ScheduleEntry& e = league.schedule_entry(listing, week);
    if (IsNeutralSite(e[SE::Site])) return NeutralSiteCity(e[SE::Site]);
    const int opponent = e[SE::Opponent] - 1;
    // The listing school is home only when its own entry says so; any other site that is not
    // neutral makes the opponent home. A result of 0 makes DrawGameWeather return the default
    // weather.
    const int home = e[SE::Site] == kGameAtHome ? listing : opponent;
    if (home < 0 || home >= league.num_schools()) return 0;
    return league.school(home)[SchoolRecord::HomeCity];
}

GameWeather DrawGameWeather(const League& league, CLeagueEngine& engine, int city, int week) {
    AssertSameLeague(league, engine);
    GameWeather weather;
    if (city < 1 || city > static_cast<int>(league.fixed.cities.size())) return weather;
    const CityRecord& c = league.fixed.city(city - 1);
    // This blends September and December values. Week 1 gives h = 100 and week 21 or later gives
    // 0. Week 11 gives 50, so with a September high of 80 and a December high of 40 the mean is 40
    // + 40 * 50 / 100 = 60.
    const int b = std::clamp(week - 1, 0, 20);
    const int h = 100 - 5 * b;
    const int mean =
        c[CityRecord::DecemberHigh] + (c[CityRecord::SeptemberHigh] - c[CityRecord::DecemberHigh]) * h / 100;
    const int spread = c[CityRecord::DecemberVolatility] +
                       (c[CityRecord::SeptemberVolatility] - c[CityRecord::DecemberVolatility]) * h / 100;
    // The range sits mostly below the mean: with mean 60 and spread 14 it runs from 60 - 4 - 5 =
    // 51 to 60 + 5 - 7 = 58, then is clamped to -10..110.
    weather.temperature = std::clamp(engine.RandInt(mean - static_cast<int>(2.0 * spread / 7.0) - 5,
                                                    mean + static_cast<int>(10.0 * spread / 27.0) - 7),
                                     -10, 110);
    const int wet = c[CityRecord::Precipitation] + engine.RandInt(0, 50);
    if (engine.RandInt(wet - 30, wet + 30) >= 85) {
        weather.condition = 1;
        // A wet game at 56 or warmer is cooled by 15, and only then can condition 2 be drawn. The
        // cold check below sees the cooled temperature.
        if (weather.temperature >= 56) {
            weather.temperature -= 15;
            if (engine.RandInt(0, 100) < c[CityRecord::Storms] * 100 / 160) weather.condition = 2;
        }
        // Below 33 always gives condition 3; from 33 to 36 it takes a roll below 2.
        if (weather.temperature < 37 && (weather.temperature < 33 || engine.RandInt(0, 5) < 2))
            weather.condition = 3;
    }
    return weather;
}

TelevisionInterest TelevisionInterestOf(const League& league, const CLeagueEngine& engine, int visitor,
                                        int home, int week) {
    AssertSameLeague(league, engine);
    const int i = visitor, e = home;
    // For example, strengths 60 and 40 with overall ranks 10 and 20 give m = 500 + 50 - 30 = 520
    // and match_up = 676.
    const int m = 500 +
                  static_cast<int>((ConferenceValue(league, i, ConferenceRecord::Strength) +
                                    ConferenceValue(league, e, ConferenceRecord::Strength)) *
                                   0.5) -
                  engine.OverallRank(e) - engine.OverallRank(i);
    int match_up = static_cast<int>(1.3 * m);
    const auto& st_i = engine.standing(i);
    const auto& st_e = engine.standing(e);
    // Places 1 and 3 give (25 - 4) * 676 / 10 = 1419. In week 6, with both schools in the race and
    // the same conference name, v = 1419 * 9 = 12771 and stakes = 12771 * 2 / 11 = 2322. Holding v
    // in 64 bits keeps the weekly multiply in 64 bits.
    int64_t v = static_cast<int64_t>(25 - st_e[LE::StPlace] - st_i[LE::StPlace]) * match_up / 10;
    // From week 5 on, a game keeps only 40% of v when either school is out of its race or the two
    // conferences differ.
    if (week > 4 && (st_i[LE::StRaceMark] == LE::kRaceOut || st_e[LE::StRaceMark] == LE::kRaceOut ||
                     ConferenceValue(league, i, ConferenceRecord::NameIndex) !=
                         ConferenceValue(league, e, ConferenceRecord::NameIndex)))
        v = static_cast<int64_t>(0.4 * static_cast<double>(v));
    v *= week + 3;
    int stakes = static_cast<int>(static_cast<double>(v) * 2.0 / 11.0);
    if (league.school(i)[SchoolRecord::Probation] != 0 || league.school(e)[SchoolRecord::Probation] != 0) {
        stakes /= 10;
        match_up /= 10;
    }
    return {match_up, stakes};
}

void PrepareWeekGames(League& league, CLeagueEngine& engine, bool strengths_already_set) {
    AssertSameLeague(league, engine);
    // Clamping keeps schedule_entry within weeks 1..kWeeksPerSeason whatever the header holds.
    const int week = std::clamp(league.header[CLeagueHeader::Week], 1, kWeeksPerSeason);
    const int n = league.num_schools();
    if (!strengths_already_set) {
        // Standings are computed here as well because TelevisionInterestOf reads places and race
        // marks below.
        engine.ComputeStandings();
        engine.ComputePowerRatings();
        // The depth charts' strength counts only in the first five weeks; later weeks take the
        // power rating alone and leave it unworked.
        const bool blend = week <= 5;
        if (blend) engine.ComputeTeamStrength();
        for (int s = 0; s < n; ++s) {
            const int value = engine.power(s, LE::PwRating1);
            GameStrength(league, s) =
                blend ? engine.WeekBlend(value, engine.team_strength()[static_cast<std::size_t>(s)]) : value;
        }
    }

    std::vector<Interest> games;
    for (int i = 0; i < n; ++i) {
        const int e = ListedOpponent(league, i, week);
        if (e < 0) continue;
        ScheduleEntry& mine = league.schedule_entry(i, week);
        ScheduleEntry& theirs = league.schedule_entry(e, week);
        const int city = IsNeutralSite(mine[SE::Site]) ? NeutralSiteCity(theirs[SE::Site])
                                                       : league.school(e)[SchoolRecord::HomeCity];
        // Both entries get the one code, so the two schools play in the same weather. A neutral
        // site's city comes from the other school's entry.
        const int code = DrawGameWeather(league, engine, city, week).code();
        mine[SE::Weather] = code;
        theirs[SE::Weather] = code;

        games.push_back({TelevisionInterestOf(league, engine, i, e, week).score(), i, e, false});
    }

    // The count is capped by the number of listed games, so every round finds an unpicked game and
    // best is set.
    const int televised = std::min(static_cast<int>(games.size()), kTelevisedGames);
    for (int k = 0; k < televised; ++k) {
        Interest* best = nullptr;
        for (Interest& g : games)
            if (!g.picked && (best == nullptr || g.score > best->score)) best = &g;
        best->picked = true;
        // Rank 0 goes to the top score; games that are not picked keep whatever Level their
        // entries already hold.
        const int value = TelevisionValueForRank(k);
        league.schedule_entry(best->visitor, week)[SE::Level] = value;
        league.schedule_entry(best->home, week)[SE::Level] = value;
    }
}

}  // namespace elm
