// Kickoffs, punts, field goals and the kicked try.
//
// Provisional rules until the full kicking game is in: every kickoff and punt is a touchback,
// a field goal is good from inside 40 yards, and every kicked try is good. The entry points
// and what they leave in the game state are final.

#include "sim/game_engine.h"
#include "sim/text_append.h"

namespace elm {

void GameEngine::RunKickoff() {
    const int kicking = s_.Possession;
    s_.PlayType = KickoffPlay;
    SelectKickoffUnit();
    SelectKickReturnUnit();
    MarkParticipants();
    s_.FirstKickDone = 1;
    s_.KickoffPending = 0;

    log_line_.clear();
    AppendPlayerRef(log_line_, s_.OnField[0]);
    log_line_ += " kicked off. Touchback.\r\n";
    ScreenText(log_line_);
    LogText(log_line_);
    log_line_.clear();

    s_.Possession = 1 - kicking;
    s_.BallSpot = s_.Possession == 0 ? 80 : 20;
    s_.Down = 1;
    s_.ToGo = 10;
    s_.PossessionChange = 2;
    s_.Runoff = 0;
}

void GameEngine::RunOnsideKick() { RunKickoff(); }

void GameEngine::RunPunt() {
    const int punting = s_.Possession;
    AppendPlayerRef(log_line_, s_.OnField[0]);
    log_line_ += " punted. Touchback.\r\n";
    LogLineOut();
    s_.DriveResult = DrivePunt;
    s_.PossessionChange = 2;
    s_.Possession = 1 - punting;
    s_.BallSpot = s_.Possession == 0 ? 80 : 20;
    s_.Down = 1;
    s_.ToGo = 10;
    s_.Runoff = 0;
    RunClock(RandInt(5, 7));
}

void GameEngine::RunFieldGoal() {
    const int kicking = s_.Possession;
    const int distance = kicking == 1 ? 117 - s_.BallSpot : s_.BallSpot + 17;
    const int kicker = s_.OnField[0];
    ++s_.players[static_cast<std::size_t>(kicker)][GamePlayer::FieldGoalAttempts];
    AppendPlayerRef(log_line_, kicker);
    log_line_ += " attempted a ";
    AppendInt(log_line_, distance);
    log_line_ += " yard field goal ";
    s_.PossessionChange = 2;
    s_.Runoff = 0;
    RunClock(RandInt(5, 8));
    if (distance < 40) {
        log_line_ += "and succeeded.\r\n";
        LogLineOut();
        s_.DriveResult = DriveFieldGoal;
        ++s_.players[static_cast<std::size_t>(kicker)][GamePlayer::FieldGoalsMade];
        s_.players[static_cast<std::size_t>(kicker)][GamePlayer::Points] += 3;
        ScorePoints(kicking, 3);
        SetupKickoff();
        return;
    }
    log_line_ += "and missed wide to the left.\r\n";
    LogLineOut();
    s_.DriveResult = DriveMissedFieldGoal;
    s_.Down = 1;
    s_.ToGo = 10;
    ChangePossession();
    // The defence takes over at the line of scrimmage, or at its own 20 from inside it.
    if (s_.Possession == 0 && s_.BallSpot > 80) s_.BallSpot = 80;
    if (s_.Possession == 1 && s_.BallSpot < 20) s_.BallSpot = 20;
}

int GameEngine::ResolveExtraPoint() { return 0; }

}  // namespace elm
