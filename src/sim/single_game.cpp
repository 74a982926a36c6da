/*
 * Plays one unwatched game from a SingleGameRequest. It fills a GameSetup with the sides, names
 * cut to size and the week's weather from the schedule, runs a GameEngine that writes its log and
 * box score into a GameFileSink, then copies score, periods, MVP and both texts into a
 * SingleGameResult. Both entry points first assert that the engine is bound to the league. Name
 * lookups left unset fall back to a prefix and the id.
 */
#include "sim/single_game.h"

#include <algorithm>

#include "sim/game_engine.h"
#include "sim/game_files.h"

namespace elm {

namespace {

std::string NameOr(const std::function<std::string(int)>& lookup, int id, const char* prefix) {
    // An unset lookup gives e.g. "School 12" for school 12.
    if (lookup) return lookup(id);
    return prefix + std::to_string(id);
}

}  // namespace

void PrepareComputerSchool(CLeagueEngine& engine, League& league, int school) {
    AssertSameLeague(league, engine);
    // A school index outside the league changes nothing.
    if (school < 0 || school >= league.num_schools()) return;
    // The school's own regional scout judges the free players it may sign.
    const int city = league.school(school)[SchoolRecord::HomeCity];
    // Home cities are numbered from 1; an unset or out-of-range city leaves default_region as it
    // was.
    if (city >= 1 && city <= static_cast<int>(league.fixed.cities.size()))
        engine.default_region = league.fixed.city(city - 1)[CityRecord::Region];
    engine.FillRosterNeeds(school);
    engine.SetDefensePlan(school);
    engine.RecommendGamePlan(school);
    // The depth chart is built last, after the signings and both plans.
    engine.AutoDepthChart(school);
}

SingleGameResult PlaySingleGame(League& league, CLeagueEngine& engine, const SingleGameRequest& request,
                                const GameNameLookup& names) {
    AssertSameLeague(league, engine);
    GameSetup setup;
    // Side 0 is always the home school and side 1 the visitor.
    setup.teams = {request.home, request.visitor};
    setup.week = request.week;
    setup.neutral_site = request.neutral_site;
    setup.watched = false;
    setup.game_log_on = request.game_log;
    setup.box_score_on = request.box_score;
    setup.attendance = request.attendance;
    for (int side = 0; side < 2; ++side) {
        const int school = setup.teams[static_cast<std::size_t>(side)];
        setup.names[static_cast<std::size_t>(side)] =
            NameOr(names.school_name, school, "School ").substr(0, 30);
        setup.abbreviations[static_cast<std::size_t>(side)] =
            NameOr(names.abbreviation, school, "S").substr(0, 5);
    }
    // The schedule keeps the week's weather as temperature + 50 + condition x 1000.
    const std::size_t entry =
        static_cast<std::size_t>(ScheduleIndex(request.home, std::clamp(request.week, 1, kWeeksPerSeason)));
    if (entry < league.schedule.size()) {
        const int weather = league.schedule[entry][ScheduleEntry::Weather];
        if (weather > 0) {
            // e.g. 2072 gives 22 degrees and condition 2; a stored value of 0 or less keeps the
            // setup's default weather.
            setup.temperature = weather % 1000 - 50;
            setup.weather_kind = std::clamp(weather / 1000, 0, 3);
        }
    }

    GameFileSink sink;
    GameEngine game(league, engine, sink);
    game.SetUp(setup);
    for (int slot = 0; slot < kGameSlots; ++slot) {
        const int idx = game.state().players[static_cast<std::size_t>(slot)][GamePlayer::PlayerIndex];
        // Slots whose player index lies outside the league's table get no names.
        if (idx < 0 || idx >= static_cast<int>(league.players.size())) continue;
        const PlayerRecord& p = league.player(idx);
        game.SetSlotNames(slot, NameOr(names.first_name, p[PlayerRecord::FirstName], "F"),
                          NameOr(names.last_name, p[PlayerRecord::LastName], "L"));
    }
    // The heads are written after SetUp, from whose state the log head reads OpeningSide, and
    // before StartGame; the box-score body only after the game.
    if (request.game_log) AppendGameLogHead(sink.log, setup, 1 - game.state().OpeningSide);
    if (request.box_score) AppendBoxScoreHead(sink.box, setup, request.site_line, request.title_line);
    game.StartGame();
    if (request.box_score) AppendBoxScoreBody(sink.box, game);

    SingleGameResult result;
    result.score = {game.state().Score[0], game.state().Score[1]};
    result.periods = game.state().Period;
    result.mvp_player = game.state().MvpPlayer;
    result.game_log = std::move(sink.log);
    result.box_score = std::move(sink.box);
    result.play_cap_faults = game.play_cap_faults();
    return result;
}

std::string FinalScoreLine(const SingleGameResult& result, const std::string& visitor,
                           const std::string& home) {
    std::string line = visitor + " " + std::to_string(result.score[1]) + ", " + home + " " +
                       std::to_string(result.score[0]) + ".";
    // Period 5 means one overtime; period 7 prints " (3 OT)".
    if (result.periods == 5) line += " (OT)";
    if (result.periods > 5) line += " (" + std::to_string(result.periods - 4) + " OT)";
    return line;
}

}  // namespace elm
