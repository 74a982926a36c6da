// Passing plays.
//
// Provisional rules until the full passing game is in: every pass falls incomplete. The entry
// points and what they leave in the game state are final.

#include "sim/game_engine.h"

namespace elm {

void GameEngine::ResolvePass() {
    s_.result = PlayResult{};
    s_.result.PassCompleted = 0;
    s_.result.Receiver = 4;
}

void GameEngine::RunPassingPlay() {
    const int o = s_.Possession;
    ResolvePass();
    if (s_.StartersFirstPlay[o]) {
        MarkScrimmageParticipants();
        s_.StartersFirstPlay[o] = 0;
    }
    const int qb = s_.OnField[0];
    ++s_.players[static_cast<std::size_t>(qb)][GamePlayer::PassAttempts];
    AppendPlayerRef(log_line_, qb);
    log_line_ += " pass incomplete.\r\n";
    LogLineOut();
    ++s_.DrivePlays;
    s_.Runoff = 0;
    RunClock(RandInt(5, 8));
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
