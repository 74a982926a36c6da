// The step machine: periods, halves, overtime and the end of the game.

#include "sim/game_engine.h"

namespace elm {

namespace {
constexpr const char* kQuarterNames[] = {"First Quarter", "Second Quarter", "Third Quarter",
                                         "Fourth Quarter"};
}

void GameEngine::PlayUnwatched() {
    ReadTableSizes();
    s_.GameStep = StepPlaying;
    while (s_.GameStep != StepGameOver) AdvancePeriod();
    --s_.Period;  // the last period played
    FinishGame();
}

void GameEngine::FinishGame() {
    WriteGameMvp();
    UpdatePlayersAfterGame();
    s_.GameStep = StepFinished;
    s_.GameFinished = 1;
}

// One timer tick. The tests run in order on the values the previous ones left, so a period
// change and the first play of the new period happen in one tick, and so do the last period's
// end, the game end and the finish.
void GameEngine::Tick() {
    ReadTableSizes();
    if (s_.GameStep == StepNotStarted) AdvancePeriod();
    if (s_.GameStep == StepEndOfPeriod) {
        ++s_.Period;
        AdvancePeriod();
    }
    if (s_.GameStep == StepPlaying) RunOnePlay();
    if (s_.GameStep == StepGameOver) {
        --s_.Period;
        WriteGameMvp();
        UpdatePlayersAfterGame();
        s_.GameStep = StepFinished;
    }
    if (s_.GameStep == StepFinished) s_.GameFinished = 1;
}

void GameEngine::AdvancePeriod() {
    if (s_.Period == 1) {
        s_.GameStep = StepPlaying;
        BeginPeriod();
    }
    if (s_.Period == 2) {
        s_.ClockMinutes = 15;
        s_.ClockSeconds = 0;
        s_.GameStep = StepPlaying;
        BeginPeriod();
    }
    if (s_.Period == 3) {
        // Second half: the side that received the opening kickoff now kicks.
        s_.TimeOutsLeft = {3, 3};
        s_.ClockMinutes = 15;
        s_.ClockSeconds = 0;
        s_.GameStep = StepPlaying;
        s_.Down = 1;
        s_.ToGo = 10;
        s_.WantsTimeOut = {0, 0};
        s_.TimeOutCalled = 0;
        s_.Possession = 1 - s_.OpeningSide;
        s_.BallSpot = s_.Possession == 0 ? 65 : 35;
        BeginPeriod();
    }
    if (s_.Period == 4) {
        s_.ClockMinutes = 15;
        s_.ClockSeconds = 0;
        s_.GameStep = StepPlaying;
        BeginPeriod();
    }
    if (s_.Period == 5 && s_.Score[0] == s_.Score[1]) StartOvertime();
    // The only way a game ends: after regulation with the scores apart. No game ends tied.
    if (s_.Period > 4 && s_.Score[0] != s_.Score[1]) s_.GameStep = StepGameOver;
    if (s_.Period > kMaxPeriods && s_.Score[0] == s_.Score[1]) {
        // Ninety-six overtimes without a winner means the plays cannot score; stop rather
        // than hang, and count it as the fault it is.
        ++overtime_cap_faults_;
        s_.GameStep = StepGameOver;
        return;
    }
    if (s_.Period > 5 && s_.Score[0] == s_.Score[1]) StartFurtherOvertime();
}

void GameEngine::StartOvertime() {
    s_.TimeOutsLeft = {1, 1};  // for the whole overtime
    s_.WantsTimeOut = {0, 0};
    s_.TimeOutCalled = 0;
    s_.Down = 1;
    s_.ToGo = 10;
    s_.ClockMinutes = 15;
    s_.ClockSeconds = 0;
    s_.PlayType = ScrimmagePlay;
    s_.KickoffPending = 0;
    const int winner = RandInt(0, 1);
    LogText("\r\nStart of Overtime: ");
    LogText(setup_.names[static_cast<std::size_t>(winner)]);
    LogText(" won the toss and elected to start on defense.\r\n");
    s_.OvertimePhase = 1;
    s_.OpeningSide = 1 - winner;
    s_.Possession = s_.OpeningSide;
    s_.BallSpot = s_.Possession == 0 ? 25 : 75;
    s_.GameStep = StepPlaying;
    BeginPeriod();
}

void GameEngine::StartFurtherOvertime() {
    s_.GameStep = StepPlaying;
    s_.ClockMinutes = 15;
    s_.ClockSeconds = 0;
    s_.WantsTimeOut = {0, 0};
    s_.TimeOutCalled = 0;
    s_.PlayType = ScrimmagePlay;
    s_.KickoffPending = 0;
    // A new period always starts a fresh series from the 25.
    s_.Down = 1;
    s_.ToGo = 10;
    s_.OpeningSide = 1 - s_.OpeningSide;  // the sides alternate
    s_.Possession = s_.OpeningSide;
    scratch_.clear();
    scratch_ += "\r\nStart of Overtime ";
    scratch_ += std::to_string(s_.Period - 4);
    scratch_ += ": ";
    scratch_ += setup_.names[static_cast<std::size_t>(s_.OpeningSide)];
    scratch_ += " will begin this period on offense.\r\n";
    LogText(scratch_);
    s_.OvertimePhase = 1;
    s_.BallSpot = s_.Possession == 1 ? 75 : 25;
    BeginPeriod();
}

void GameEngine::BeginPeriod() {
    scratch_.clear();
    scratch_ += "\r\nBeginning of ";
    if (s_.Period <= 4) {
        scratch_ += kQuarterNames[s_.Period - 1];
    } else {
        scratch_ += "Overtime ";
        scratch_ += std::to_string(s_.Period - 4);
    }
    scratch_ += ".\r\n";
    LogText(scratch_);
    if (s_.Period == 1 || s_.Period == 3) s_.KickoffPending = 1;
    s_.PlaysThisPeriod = 0;
    if (setup_.watched) return;
    while (s_.GameStep == StepPlaying) RunOnePlay();
    ++s_.Period;
}

// Each side has one possession from the opponent's 25 per overtime period; a score does not
// end the period early, and no kickoffs are played.
void GameEngine::RunOvertimePossessionRules() {
    if (s_.PossessionChange != 2) return;
    if (s_.OvertimePhase == 1) {
        s_.OvertimePhase = 2;
        s_.Possession = 1 - s_.OpeningSide;
        s_.ClockMinutes = 15;
        s_.ClockSeconds = 0;
        s_.WantsTimeOut = {0, 0};
        s_.TimeOutCalled = 0;
        s_.PlayType = ScrimmagePlay;
        s_.KickoffPending = 0;
        s_.GameStep = StepPlaying;
        s_.Down = 1;
        s_.ToGo = 10;
        if (s_.Score[s_.OpeningSide] < s_.Score[1 - s_.OpeningSide]) {
            s_.GameStep = StepEndOfPeriod;
        } else {
            s_.BallSpot = s_.Possession == 0 ? 25 : 75;
        }
    } else if (s_.OvertimePhase == 2) {
        s_.OvertimePhase = 3;
        s_.GameStep = StepEndOfPeriod;
    }
}

void GameEngine::LogText(std::string_view text) {
    if (setup_.game_log_on) sink_.GameLog(text);
}

// The finished log line goes to the game log; the screen gets it without the play header.
void GameEngine::LogLineOut() {
    LogText(log_line_);
    ScreenCopyOfLog();
    log_line_.clear();
}

void GameEngine::ScreenText(std::string_view text) { play_text_ += text; }

}  // namespace elm
