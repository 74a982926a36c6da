// The blackjack table: ten thousand seeded rounds played by the advice, four decks, counting;
// and the national champion's trophy lettered with a long school name.

#include <benchmark/benchmark.h>

#include "blackjack/blackjack_table.h"
#include "engine/league_engine.h"
#include "records/champion_trophy.h"

namespace {

using namespace elm;
using namespace elm::blackjack;

// Run ticks the table's timer until the table stops it, capped at 100 ticks so a timer that never
// stops cannot hang the benchmark; each call drains what the last action started.
void Run(BlackjackTable& t) {
    for (int k = 0; k < 100 && t.TimerRunning; ++k) t.OnTimer();
}

// Each timed pass builds a new table from seed 17, so every pass plays the same rounds and passes
// stay comparable.
void BM_TenThousandAdvisedRounds(benchmark::State& state) {
    for (auto _ : state) {
        LcgRandom rng(17);
        ScriptedPrompt prompt;
        Draws draws(rng);
        BlackjackTable table(draws);
        table.OnInitDialog();
        table.OnDeckCount(4);
        Run(table);
        for (int round = 0; round < 10000; ++round) {
            // Bets cycle through 10, 20, 30, 40 and 50 by round % 5; round 7, for example, bets 10
            // + 10 * 2 = 30.
            table.OnBet(10 + 10 * (round % 5));
            Run(table);
            // Answers each decision the table stops at until the round settles, again capped at
            // 100 steps.
            for (int k = 0; k < 100 && table.TableState != TableStep::RoundSettled; ++k) {
                if (table.TableState == TableStep::OfferingInsurance)
                    table.OnPlay(table.CountIndex() > 2 ? kBuyInsurance : kRejectInsurance);
                if (table.TableState == TableStep::PlayerTurn)
                    table.OnPlay(
                        static_cast<Play>(table.HandAdvice[static_cast<std::size_t>(table.CurrentHand)]));
                Run(table);
            }
        }
        benchmark::DoNotOptimize(table.Winnings);
    }
}
BENCHMARK(BM_TenThousandAdvisedRounds)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The league is set up once outside the loop, so only the engraving is timed; the champion entry
// is 0, the index of the single name in the list.
void BM_ChampionTrophyEngraving(benchmark::State& state) {
    League league;
    league.header[CLeagueHeader::Year] = 2010;
    league.header[CLeagueHeader::Stage] = EndSeason;
    league.season_history.resize(1);
    league.season_history[0][SeasonHistoryRecord::NationalChampion] = 0;
    const std::vector<std::string> names = {"Northern Mountain State University of Wrenvale"};
    for (auto _ : state) benchmark::DoNotOptimize(EngraveChampionTrophy(league, names).glyphs.data());
}
BENCHMARK(BM_ChampionTrophyEngraving)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
