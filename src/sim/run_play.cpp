// Running plays.
//
// Provisional rules until the full running game is in: a run gains RandInt(-2, 8) yards with
// no fumbles or fouls. The entry points and what they leave in the game state are final.

#include <algorithm>

#include "sim/game_engine.h"
#include "sim/text_append.h"

namespace elm {

void GameEngine::ResolveRun() {
    s_.result = PlayResult{};
    s_.result.YardsGained = RandInt(-2, 8);
    s_.result.BallCarrier = 1;
    s_.result.Tackler = 5;
}

void GameEngine::RunRushingPlay() {
    const int o = s_.Possession;
    ResolveRun();
    if (s_.StartersFirstPlay[o]) {
        MarkScrimmageParticipants();
        s_.StartersFirstPlay[o] = 0;
    }
    PlayResult& r = s_.result;
    const int to_goal = YardsToGoal();
    int yards = std::min(r.YardsGained, to_goal);
    if (s_.PlayKind == kKneelKind) yards = std::max(-1, std::min(yards, 0));
    const bool touchdown = yards >= to_goal;
    const bool safety = to_goal - yards >= 100;
    if (safety) yards = to_goal - 100;
    r.TouchdownScored = touchdown ? 1 : 0;
    r.SafetyScored = safety ? 1 : 0;

    const bool turnover_on_downs = s_.Down == 4 && yards < s_.ToGo;
    int seconds;
    if (touchdown || safety || turnover_on_downs) {
        s_.Runoff = 0;
        seconds = RandInt(6, 10);
    } else {
        seconds = RandInt(6, 9);
        s_.Runoff = RandInt(22, 47) - seconds;
    }
    RunClock(seconds);

    const int carrier = s_.OnField[static_cast<std::size_t>(r.BallCarrier)];
    AppendPlayerRef(log_line_, carrier);
    log_line_ += s_.PlayKind == kKneelKind ? " dropped to one knee for " : " ran for ";
    AppendInt(log_line_, yards);
    log_line_ += yards == 1 ? " yard" : " yards";
    log_line_ += touchdown ? " and a touchdown.\r\n" : (safety ? " and a safety.\r\n" : ".\r\n");
    LogLineOut();
    ++s_.DrivePlays;
    s_.DriveYards += yards;

    GamePlayer& gp = s_.players[static_cast<std::size_t>(carrier)];
    ++gp[GamePlayer::Carries];
    gp[GamePlayer::RushYards] += yards;
    s_.TeamGameTotals[o][NetRushingYards] += yards;
    s_.BallSpot += o == 0 ? -yards : yards;

    if (touchdown) {
        s_.DriveResult = DriveTouchdown;
        ++gp[GamePlayer::RushTouchdowns];
        gp[GamePlayer::Points] += 6;
        ScorePoints(o, 6);
        RunConversionTry();
        return;
    }
    if (safety) {
        s_.DriveResult = DriveSafety;
        ScorePoints(1 - o, 2);
        SetupFreeKick();
        return;
    }
    if (yards >= s_.ToGo) {
        s_.Down = 1;
        s_.ToGo = 10;
        ++s_.TeamGameTotals[o][FirstDowns];
        s_.PossessionChange = 1;
        ApplyGoalToGo();
        return;
    }
    s_.ToGo -= yards;
    if (++s_.Down == 5) {
        ScreenText("The ball goes over on downs.\r\n");
        LogText("The ball goes over on downs.\r\n");
        ChangePossession();
        s_.Down = 1;
        s_.ToGo = 10;
        ApplyGoalToGo();
        s_.DriveResult = DriveDowns;
    }
}

}  // namespace elm
