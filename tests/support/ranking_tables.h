#pragma once
// Crafted rankings for tests: the standings and power tables are the rules' own, so a test that
// needs a table the rules would take a season to reach writes it here.

#include <cstddef>
#include <cstdint>

#include "engine/league_engine.h"

namespace elm {

struct RankingTablesForTests {
    static CLeagueEngine::StandingsRow& Standing(CLeagueEngine& engine, int school) {
        return engine.m_Standings[static_cast<std::size_t>(school)];
    }
    static int32_t& Power(CLeagueEngine& engine, int school, int i) { return engine.power_cell(school, i); }
    // Both tables as they are before the first ranking.
    static void Clear(CLeagueEngine& engine) {
        engine.m_Standings = {};
        engine.m_PowerMatrix = {};
    }
    static auto PowerTable(const CLeagueEngine& engine) { return engine.m_PowerMatrix; }
};

}  // namespace elm
